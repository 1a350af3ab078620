// MulDiv of CzoRectT<T>: every edge float(edge) * float(multiplier) /
// float(divisor) in single precision, an integer quotient truncated toward
// zero or T's minimum when it is NaN, infinite or out of range, and double
// widened back from the float quotient.
//
// long is the platform's long: the tests that depend on its width hold one
// table with a column for a 32-bit long and one for a 64-bit long (the same
// rules at their own width), and pick the column by numeric_limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "support/rect.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgesAre;
using zt::EdgeValuesAre;
using zt::FloatCoords;
using zt::inf_;
using zt::IntCoords;
using zt::long_is_64;
using zt::long_width_ok;
using zt::nan_;

ZT_TYPED_SUITE(RectMulDivAll, AllCoords, CoordNames);
ZT_TYPED_SUITE(RectMulDivInt, IntCoords, CoordNames);
ZT_TYPED_SUITE(RectMulDivFloat, FloatCoords, CoordNames);

// --- MulDiv --------------------------------------------------------------------------

TYPED_TEST(RectMulDivAll, MulDivMultipliesThenDividesInFloat) {
    typedef TypeParam T;
    struct Row {
        double l, t, r, b, m, d, wl, wt, wr, wb;
        const char* why;
    };
    const Row rows[] = {
        {2, 4, 6, -8, 3, 2, 3, 6, 9, -12, ""},
        {1, 2, 3, 4, 10, 1, 10, 20, 30, 40, "each edge in its own position"},
        {0, 0, 0, 0, 5, 7, 0, 0, 0, 0, ""},
        {95, -95, 190, 0, 3, 19, 15, -15, 30, 0, "multiply first: 95 * (3 / 19) in float would be 14.999999"},
        {4097, -4097, 1, 0, 4097, 1, 16785408, -16785408, 4097, 0,
         "the product 16785409 is rounded to float: 16785408"},
        {16785408, -16785408, 0, 4097, 1, 4097, 4097, -4097, 0, 1, "the quotient 4096.99976 is rounded to float: 4097"},
        {16777217, -16777217, 16777219, 0, 1, 1, 16777216, -16777216, 16777220, 0,
         "the edge is rounded to float, ties to even"},
        {1, -1, 2, 0, 16777217, 1, 16777216, -16777216, 33554432, 0, "the multiplier is rounded to float"},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> src(T(row.l), T(row.t), T(row.r), T(row.b));
        SCOPED_TRACE(::testing::Message()
                     << ::testing::PrintToString(src) << " by " << row.m << " / " << row.d << ": " << row.why);
        const CzoRectT<T> got = src.MulDiv(T(row.m), T(row.d));
        EXPECT_TRUE(EdgeValuesAre(got, T(row.wl), T(row.wt), T(row.wr), T(row.wb)));
        EXPECT_TRUE(EdgeValuesAre(src, T(row.l), T(row.t), T(row.r), T(row.b)));  // this is unchanged
    }
}

TEST(RectMulDiv, MulDivOnNamedRectanglesScalesTheirEdges) {
    const CzoRectn n(7, -7, 100, 1);
    EXPECT_TRUE(EdgeValuesAre(n.MulDiv(1, 2), 3, -3, 50, 0));
    const CzoRect l(7, -7, 100, 1);
    EXPECT_TRUE(EdgeValuesAre(l.MulDiv(1, 2), 3L, -3L, 50L, 0L));
    const CzoRectf f(7, -7, 100, 1);
    EXPECT_TRUE(EdgeValuesAre(f.MulDiv(1, 2), 3.5f, -3.5f, 50.0f, 0.5f));
    const CzoRectd d(7, -7, 100, 1);
    EXPECT_TRUE(EdgeValuesAre(d.MulDiv(1, 2), 3.5, -3.5, 50.0, 0.5));
}

TYPED_TEST(RectMulDivInt, MulDivTruncatesTowardZero) {
    typedef TypeParam T;
    const CzoRectT<T> a(T(7), T(-7), T(100), T(-100));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(1), T(2)), T(3), T(-3), T(50), T(-50)));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(2), T(3)), T(4), T(-4), T(66), T(-66)));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(-1), T(2)), T(-3), T(3), T(-50), T(50)));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(1), T(-8)), T(0), T(0), T(-12), T(12)));
}

TYPED_TEST(RectMulDivInt, MulDivOutOfRangeGivesTheMinimum) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    const int n = std::numeric_limits<T>::digits;  // 31 or 63
    // The largest float below 2^n, and the value halfway from it to 2^n.
    const T top_float = static_cast<T>(std::ldexp(1.0, n) - std::ldexp(1.0, n - 24));
    const T halfway = static_cast<T>(std::ldexp(1.0, n) - std::ldexp(1.0, n - 25));
    auto p = [](int k) { return static_cast<T>(static_cast<T>(1) << k); };  // 2^k as a T; k < n
    struct Row {
        T e, m, d, want;
        const char* why;
    };
    const Row rows[] = {
        {mx, T(1), T(1), mn, "max rounds to the float 2^n: out of range"},
        {mn, T(1), T(1), mn, "-2^n is in range"},
        {T(mn + 1), T(1), T(1), mn, "rounds to -2^n"},
        {mn, T(-1), T(1), mn, "2^n is out of range"},
        {top_float, T(1), T(1), top_float, "the largest float below 2^n"},
        {T(halfway - 1), T(1), T(1), top_float, "rounds down to it"},
        {halfway, T(1), T(1), mn, "a tie, to even: 2^n"},
        {T(-halfway), T(1), T(1), mn, "-2^n: in range"},
        {T(mx / 2), T(4), T(1), mn, "a product beyond the range"},
        {T(5), T(1), T(0), mn, "+infinity"},
        {T(-5), T(1), T(0), mn, "-infinity"},
        {T(0), T(1), T(0), mn, "NaN"},
        {T(5), T(0), T(0), mn, "NaN"},
        {T(1), mx, T(1), mn, "the multiplier rounds to 2^n"},
        {T(1), T(1), mx, T(0), "the divisor rounds to 2^n"},
        // The float quotient at the ends of the range: floats in
        // [2^k, 2^(k+1)) lie 2^(k-23) apart.
        {T(-p(n - 1) - p(n - 24)), T(2), T(1), mn, "-2^n - 2^(n-23), the float below -2^n: out of range"},
        {T(-p(n - 1)), T(2), T(1), mn, "-2^n: in range, the most negative value itself"},
        {T(-(mn + p(n - 24))), T(-1), T(1), T(mn + p(n - 24)), "-2^n + 2^(n-24), the float above -2^n: in range"},
        {T(p(n - 1) - p(n - 25)), T(2), T(1), T(-(mn + p(n - 24))), "2^n - 2^(n-24), the float below 2^n: in range"},
        {p(n - 1), T(2), T(1), mn, "2^n: out of range"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.e << " by " << row.m << " / " << row.d << ": " << row.why);
        const CzoRectT<T> src(row.e, T(0), row.e, T(1));
        const CzoRectT<T> got = src.MulDiv(row.m, row.d);
        EXPECT_EQ(got.left, row.want);
        EXPECT_EQ(got.right, row.want);
        const CzoRectT<T> vert(T(0), row.e, T(1), row.e);
        const CzoRectT<T> vgot = vert.MulDiv(row.m, row.d);
        EXPECT_EQ(vgot.top, row.want);
        EXPECT_EQ(vgot.bottom, row.want);
    }
}

// The edge, the multiplier and the divisor are each rounded to float once
// (through double first, a 64-bit value would be rounded twice).
TYPED_TEST(RectMulDivInt, MulDivRoundsEachOperandToFloatOnce) {
    typedef TypeParam T;
    const int n = std::numeric_limits<T>::digits;                           // 31 or 63
    auto p = [](int k) { return static_cast<T>(static_cast<T>(1) << k); };  // 2^k as a T; k < n
    struct Row {
        T e, m, d, want;
        const char* why;
    };
    const Row rows[] = {
        // For a 64-bit long: 2^60 + 2^36 + 1 (1152921573326323713) is
        // 2^60 + 2^37 (1152921642045800448) in float; rounded to double
        // first, it would become 2^60 + 2^36 and then, a tie to even, 2^60.
        {T(1), T(p(n - 3) + p(n - 27) + 1), T(1), T(p(n - 3) + p(n - 26)),
         "the multiplier 2^(n-3) + 2^(n-27) + 1 is rounded once: 2^(n-3) + 2^(n-26)"},
        {T(p(n - 3) + p(n - 27) + 1), T(1), T(1), T(p(n - 3) + p(n - 26)),
         "the edge is rounded once, as the multiplier"},
        // 2^(n-2) / (2^(n-3) (1 + 2^-23)) is 2 - 2^-22 in float, which
        // truncates to 1 (through double the divisor would be 2^(n-3): 2).
        {p(n - 2), T(1), T(p(n - 3) + p(n - 27) + 1), T(1), "the divisor is rounded once"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.e << " * " << row.m << " / " << row.d << ": " << row.why);
        EXPECT_TRUE(EdgeValuesAre(CzoRectT<T>(row.e, row.e, row.e, row.e).MulDiv(row.m, row.d), row.want, row.want,
                                  row.want, row.want));
    }
}

TEST(RectMulDiv, IntMulDivOutOfRangeGivesIntMin) {
    const int mn = std::numeric_limits<int>::min();
    // Each edge becomes a float before it is scaled: 2^31 - 1 becomes 2^31,
    // which int cannot hold, so the edge is int's minimum.
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<int>(2147483647, 0, 0, 2147483647).MulDiv(1, 1), mn, 0, 0, mn));
    EXPECT_TRUE(
        EdgeValuesAre(CzoRectT<int>(1073741824, 1073741824, 1073741824, 1073741824).MulDiv(2, 1), mn, mn, mn, mn));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<int>(1073741824, 0, 0, 0).MulDiv(-2, 1), mn, 0, 0, 0));  // -2^31 fits
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<int>(1073741824, 0, 0, 0).MulDiv(3, 1), mn, 0, 0, 0));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<int>(2147483583, 2147483584, 0, 0).MulDiv(1, 1), 2147483520, mn, 0, 0));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<int>(5, -5, 0, 1).MulDiv(1, 0), mn, mn, mn, mn));
}

TEST(RectMulDiv, LongMulDivByTheWidthOfLong) {
    long_width_ok();
    const long lmax = std::numeric_limits<long>::max(), lmin = std::numeric_limits<long>::min();
    struct Row {
        long e, m, d;
        long long want32, want64;
        const char* why;
    };
    const Row rows[] = {
        {2147483647L, 1, 1, -2147483647LL - 1, 2147483648LL, "2^31 - 1 becomes the float 2^31"},
        {lmax, 1, 1, lmin, lmin, "LONG_MAX becomes the float 2^31 or 2^63"},
        {lmin, 1, 1, lmin, lmin, ""},
        {lmin, -1, 1, lmin, lmin, ""},
        {2147483583L, 1, 1, 2147483520LL, 2147483520LL, "rounds down to the float 2^31 - 128"},
        {2147483584L, 1, 1, -2147483647LL - 1, 2147483648LL, "a tie, to even: 2^31"},
        {1073741824L, 3, 1, -2147483647LL - 1, 3221225472LL, ""},
        {1073741824L, -2, 1, -2147483647LL - 1, -2147483647LL - 1, "-2^31 fits both"},
        {1073741824L, -3, 1, -2147483647LL - 1, -3221225472LL, ""},
        {16777217L, 1, 1, 16777216LL, 16777216LL, ""},
        {5, 1, 0, lmin, lmin, "+infinity"},
        {0, 1, 0, lmin, lmin, "NaN"},
        {7, 1, 2, 3, 3, ""},
        {-7, 1, 2, -3, -3, ""},
        {100, 2, 3, 66, 66, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.e << " by " << row.m << " / " << row.d << ": " << row.why);
        const long long want = long_is_64() ? row.want64 : row.want32;
        const CzoRectT<long> src(row.e, 0, row.e, 1);
        const CzoRectT<long> got = src.MulDiv(row.m, row.d);
        EXPECT_EQ(static_cast<long long>(got.left), want);
        EXPECT_EQ(static_cast<long long>(got.right), want);
        EXPECT_EQ(src.left, row.e);
    }
}

TYPED_TEST(RectMulDivFloat, MulDivFollowsIeeeInFloat) {
    typedef TypeParam T;
    const T nan = nan_<T>(), inf = inf_<T>();
    const CzoRectT<T> a(T(5), T(-5), T(0), T(5));
    // A zero divisor: +-infinity by the sign of the product, NaN for a zero
    // product.
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(1), T(0)), inf, -inf, nan, inf));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(-1), T(0)), -inf, inf, nan, -inf));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(1), -T(0)), -inf, inf, nan, -inf));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(T(0), T(0)), nan, nan, nan, nan));
    EXPECT_TRUE(EdgeValuesAre(a.MulDiv(nan, T(1)), nan, nan, nan, nan));
    // Multiply first: 1e30 * 1e10 overflows in float.
    EXPECT_TRUE(
        EdgeValuesAre(CzoRectT<T>(T(1e30), T(-1e30), T(1), T(0)).MulDiv(T(1e10), T(1e10)), inf, -inf, T(1), T(0)));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<T>(inf, -inf, nan, -T(0)).MulDiv(T(1), T(2)), inf, -inf, nan, -T(0)));
    // 1 / 3 in float, widened.
    const T third = T(1.0f / 3.0f);
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<T>(T(1), T(-1), T(0), T(3)).MulDiv(T(1), T(3)), third, -third, T(0), T(1)));
    EXPECT_EQ(static_cast<double>(third), 0.3333333432674408);
    // 200 / 3 in float.
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<T>(T(100), T(0), T(0), T(0)).MulDiv(T(2), T(3)), T(66.66666412353515625), T(0),
                              T(0), T(0)));
}

TEST(RectMulDiv, DoubleMulDivKeepsOnlySinglePrecision) {
    const double inf = std::numeric_limits<double>::infinity();
    const double f01 = 0.100000001490116119384765625;  // the float nearest 0.1
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(0.1, -0.1, 1e39, -1e39).MulDiv(1.0, 1.0), f01, -f01, inf, -inf));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1.0, -1.0, 3.0, 0.0).MulDiv(1.0, 3.0), 0.3333333432674408,
                              -0.3333333432674408, 1.0, 0.0));
    // The multiplier and the divisor are rounded to float too.
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1.0, 2.0, 0.0, 1.0).MulDiv(0.1, 1.0), f01, 2 * f01, 0.0, f01));
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1.0, -1.0, 0.0, 1.0).MulDiv(1.0, 1e-46), inf, -inf,
                              std::numeric_limits<double>::quiet_NaN(), inf));  // 1e-46 becomes +0
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1.0, 0.0, 0.0, 0.0).MulDiv(1e39, 1e39),
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::quiet_NaN()));  // inf * 1 / inf, 0 * inf / inf
    // An edge below the float range becomes a zero of its sign first.
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1e-46, -1e-46, 16777217.0, 0.1).MulDiv(1e10, 1.0), 0.0, -0.0,
                              1.6777216e17, 1.0e9));
    // 1e30 * 1e10 overflows in float, not in double.
    EXPECT_TRUE(EdgeValuesAre(CzoRectT<double>(1e30, 0.0, 0.0, 0.0).MulDiv(1e10, 1e10), inf, 0.0, 0.0, 0.0));
}

// The ends of float's range on a CzoRectd edge, scaled by 1 / 1: 2^128 -
// 2^103 lies halfway between FLT_MAX (2^128 - 2^104, odd significand) and
// 2^128, and so rounds to 2^128, infinity; the double below it rounds to
// FLT_MAX. 2^-150 lies halfway between 0 and 2^-149 and rounds to 0; the
// double above it rounds to 2^-149.
TEST(RectMulDiv, DoubleMulDivEdgesAtTheEndsOfFloatsRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double big = std::ldexp(1.0, 128) - std::ldexp(1.0, 103),
                 flt_max = std::ldexp(1.0, 128) - std::ldexp(1.0, 104);
    const double tiny = std::ldexp(1.0, -150), least = std::ldexp(1.0, -149);
    EXPECT_TRUE(EdgesAre(CzoRectd(big, -big, 1e300, -1e300).MulDiv(1, 1), inf, -inf, inf, -inf));
    EXPECT_TRUE(EdgesAre(CzoRectd(std::nextafter(big, 0.0), -std::nextafter(big, 0.0), 0, 0).MulDiv(1, 1), flt_max,
                         -flt_max, 0.0, 0.0));
    EXPECT_TRUE(EdgesAre(CzoRectd(tiny, -tiny, std::nextafter(tiny, 1.0), -std::nextafter(tiny, 1.0)).MulDiv(1, 1), 0.0,
                         -0.0, least, -least));
}

TEST(RectMulDiv, FloatMulDivByZeroDividesAsIEEE) {
    // A zero divisor divides as IEEE 754 does: a positive edge with a
    // positive multiplier gives +infinity, a zero edge NaN.
    const CzoRectT<float> r(2.0f, 0.0f, 3.0f, -0.0f);
    const CzoRectT<float> got = r.MulDiv(4.0f, 0.0f);
    EXPECT_EQ(got.left, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(got.top));
    EXPECT_EQ(got.right, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(got.bottom));
}

}  // namespace
