// The measures and tests of CzoRectT<T> (Width, Height, getCenter,
// getVCenter, IsRectEmpty, IsRectNull, PtInRect and the closed range
// tests), with the rules for coordinate width, conversions to an integer
// and floating-point exactness. MulDiv is in rect_muldiv_test.cpp.
//
// long is the platform's long: the tests that depend on its width hold one
// table with a column for a 32-bit long and one for a 64-bit long (the same
// rules at their own width), and pick the column by numeric_limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "support/rect.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgeValuesAre;
using zt::FloatCoords;
using zt::inf_;
using zt::IntCoords;
using zt::long_is_64;
using zt::long_width_ok;
using zt::nan_;
using zt::SameValue;
using zt::show;

// A long from a long long value, converted at run time (only called where
// the value fits).
long as_long(long long v) { return static_cast<long>(v); }

// --- Width and Height ----------------------------------------------------------------

ZT_TYPED_SUITE(RectMeasureAll, AllCoords, CoordNames);
// The three suites divide the rules by coordinate type: this one holds what depends on a
// fixed-width integer (wrapping, truncation, the limits), the float suite what depends on NaN,
// infinity and signed zero, and the suite over all coordinate types only rows whose small whole
// numbers mean the same in every T.
ZT_TYPED_SUITE(RectMeasureInt, IntCoords, CoordNames);
ZT_TYPED_SUITE(RectMeasureFloat, FloatCoords, CoordNames);

// The size is right - left and bottom - top with its sign kept, so {-20, -7, -30, -1} gives -30 -
// (-20) = -10 and -1 - (-7) = 6. The rows are plain ints cast to T, so a new row must hold values
// that every coordinate type can represent.
TYPED_TEST(RectMeasureAll, WidthAndHeightAreSignedDifferences) {
    typedef TypeParam T;
    struct Row {
        int l, t, r, b, w, h;
    };
    const Row rows[] = {
        {10, 0, 4, 5, -6, 5},    // right < left: negative width, no absolute value
        {3, 0, 3, 5, 0, 5},      // zero width
        {0, 10, 5, 2, 5, -8},    // bottom < top: negative height
        {-5, -5, 5, 5, 10, 10},  // across zero
        {0, 0, 0, 0, 0, 0},      // all zero
        {-20, -7, -30, -1, -10, 6},
    };
    for (const Row& row : rows) {
        CzoRectT<T> r(T(row.l), T(row.t), T(row.r), T(row.b));
        // Width and Height are called through a const reference, so the test stops compiling if
        // either loses its const. getWidth and getHeight are called on the non-const object and
        // must agree with them.
        const CzoRectT<T>& cr = r;
        SCOPED_TRACE(::testing::PrintToString(r));
        EXPECT_EQ(cr.Width(), T(row.w));
        EXPECT_EQ(cr.Height(), T(row.h));
        EXPECT_EQ(r.getWidth(), T(row.w));
        EXPECT_EQ(r.getHeight(), T(row.h));
        // Nothing is changed.
        EXPECT_TRUE(zt::EdgesAre(r, T(row.l), T(row.t), T(row.r), T(row.b)));
    }
}

// The difference is taken modulo 2^N and read as a signed T. For a 32-bit T, 2147483647 -
// (-2147483648) = 4294967295, which is 2^32 - 1 and reads as -1. The centre tests below build on
// this wrapped value, so a width that saturated or widened instead would change their results too.
TYPED_TEST(RectMeasureInt, WidthAndHeightWrapAtTheWidthOfT) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    struct Row {
        T lo, hi, want;
    };
    const Row rows[] = {
        {mn, mx, T(-1)},  // max - min = 2^N - 1, wraps to -1
        {mx, mn, T(1)},   // min - max wraps to 1
        {T(-1), mx, mn},  // max + 1 wraps to min
        {T(1), mn, mx},   // min - 1 wraps to max
        {mn, T(0), mn},   // 0 - min wraps to min
        {mx, mx, T(0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi);
        // Each row is tried once as left and right and once as top and bottom. The other axis
        // keeps 3 and 9, so its size of 6 shows that a wrap on one axis does not leak into the
        // other.
        CzoRectT<T> h(row.lo, T(3), row.hi, T(9));
        EXPECT_EQ(h.Width(), row.want);
        EXPECT_EQ(h.getWidth(), row.want);
        EXPECT_EQ(h.Height(), T(6));
        CzoRectT<T> v(T(3), row.lo, T(9), row.hi);
        EXPECT_EQ(v.Height(), row.want);
        EXPECT_EQ(v.getHeight(), row.want);
        EXPECT_EQ(v.Width(), T(6));
    }
}

// SameValue is used here and not EXPECT_EQ, because NaN does not compare equal to itself and +0 ==
// -0 is true: a plain comparison would fail the NaN rows and could not tell the last two rows
// apart.
TYPED_TEST(RectMeasureFloat, WidthAndHeightFollowIeeeArithmetic) {
    typedef TypeParam T;
    const T mx = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::lowest();
    struct Row {
        T l, r, want;
    };
    const Row rows[] = {
        {lo, mx, inf_<T>()},   // overflows to +infinity
        {mx, lo, -inf_<T>()},  // overflows to -infinity
        {inf_<T>(), inf_<T>(), nan_<T>()},
        {-inf_<T>(), T(0), inf_<T>()},
        {nan_<T>(), T(1), nan_<T>()},
        {T(1), nan_<T>(), nan_<T>()},
        {-T(0), T(0), T(0)},   // +0 - -0 = +0
        {T(0), -T(0), -T(0)},  // -0 - +0 = -0
    };
    for (const Row& row : rows) {
        CzoRectT<T> h(row.l, T(0), row.r, T(1));
        CzoRectT<T> v(T(0), row.l, T(1), row.r);
        SCOPED_TRACE(::testing::PrintToString(h));
        EXPECT_TRUE(SameValue(h.Width(), row.want));
        EXPECT_TRUE(SameValue(h.getWidth(), row.want));
        EXPECT_TRUE(SameValue(v.Height(), row.want));
        EXPECT_TRUE(SameValue(v.getHeight(), row.want));
    }
}

TEST(RectMeasure, FloatWidthIsRoundedToFloat) {
    // 1 - (-2^-30) = 1 + 2^-30, which rounds to 1 in float and is exact in
    // double.
    const float l = -std::ldexp(1.0f, -30);
    // Floats just above 1 are 2^-23 apart, so the extra 2^-30 is far less than half a step and is
    // rounded away. A Width that returned the difference in double would give 1 + 2^-30 here and
    // fail.
    CzoRectT<float> f(l, l, 1.0f, 1.0f);
    EXPECT_EQ(f.Width(), 1.0f);
    EXPECT_EQ(f.Height(), 1.0f);
    // Widening l to double is exact, so both rectangles have the same edges and only the type of
    // the result differs. 1 + 2^-30 needs 31 significant bits, which a double holds.
    CzoRectT<double> d(static_cast<double>(l), static_cast<double>(l), 1.0, 1.0);
    EXPECT_EQ(d.Width(), 1.0 + std::ldexp(1.0, -30));
    EXPECT_EQ(d.Height(), 1.0 + std::ldexp(1.0, -30));
}

// --- getCenter and getVCenter --------------------------------------------------------

TYPED_TEST(RectMeasureInt, CenterIsTheExactMidpointTruncatedTowardZero) {
    // The centre is lo + d / 2, where d is hi - lo wrapped to T. The half is added exactly and the
    // sum is cut toward zero once, at the end. For 100 and 301, d is 201 and 100 + 100.5 = 200.5
    // gives 200. For -7 and 0, -7 + 3.5 = -3.5 gives -3. Cutting d / 2 first would give -7 + 3 =
    // -4.
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    // A midpoint that T cannot hold is expected as T's minimum. The range is judged after
    // truncation, not before: max + 0.5 still gives max, while max + 1 gives min. A result of min
    // therefore has two meanings, since the row from min + 1 to max has a true midpoint of min.
    struct Row {
        T lo, hi, want;
        const char* why;
    };
    // The rows near the limits rest on the wrapped difference. For the row from max - 1 to min +
    // 1, (min + 1) - (max - 1) wraps to 3, and max - 1 + 1.5 = max + 0.5 gives max. In the row
    // from min / 2, a 32-bit T has -1073741824 and 1073741825; their difference 2147483649 wraps
    // to -2147483647, and -1073741824 - 1073741823.5 = -2147483647.5 is cut to -2147483647, which
    // is min + 1.
    const Row rows[] = {
        {0, 5, 2, "2.5"},
        {-5, 0, -2, "-2.5 truncates toward zero, not down"},
        {5, 0, 2, "inverted: 5 + (-5) * 0.5 = 2.5"},
        {-1, 0, 0, "-0.5"},
        {0, -1, 0, "-0.5"},
        {-7, 0, -3, "-3.5"},
        {0, 0, 0, "zero width"},
        {-3, -3, -3, "zero width"},
        {100, 301, 200, "200.5"},
        {mx, mn, mx, "wrapped difference 1: max + 0.5 truncates to max"},
        {mn, mx, mn, "wrapped difference -1: min - 0.5 truncates to min"},
        {mx, T(mn + 1), mn, "wrapped difference 2: max + 1 is out of range"},
        {T(mx - 1), T(mn + 1), mx, "wrapped difference 3: max + 0.5"},
        {mn, T(mx - 1), mn, "wrapped difference -2: min - 1 is out of range"},
        {T(mn + 1), mx, mn, "wrapped difference -2 from -max: min, which fits"},
        {T(mn + 3), mn, T(mn + 2), "min + 1.5 truncates toward zero"},
        {T(mn + 1), T(mn + 4), T(mn + 3), "min + 2.5 truncates toward zero"},
        {T(mx - 4), T(mx - 1), T(mx - 3), "max - 2.5, exact at every width"},
        {T(mx - 1), T(mx - 4), T(mx - 3), "max - 2.5, inverted"},
        {T(mn / 2), T(mx / 2 + 2), T(mn + 1),
         "difference 2^(N-1) + 1 wraps to min + 1: min + 0.5 truncates to min + 1"},
        {T(mx / 2), T(mn / 2), T(0), "difference -2^(N-1) + 1 (no wrap): midpoint -0.5 truncates to 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi << ": " << row.why);
        // The fixed edges differ between the two rectangles (11 and 13 here, 17 and 19 for v), so
        // the other axis has the known centres 12 and 18. A getter that reads an edge of the wrong
        // axis cannot match both.
        CzoRectT<T> h(row.lo, T(11), row.hi, T(13));
        EXPECT_EQ(h.getCenter(), row.want);
        CzoRectT<T> v(T(17), row.lo, T(19), row.hi);
        EXPECT_EQ(v.getVCenter(), row.want);
        // Each reads its own axis only.
        EXPECT_EQ(h.getVCenter(), T(12));
        EXPECT_EQ(v.getCenter(), T(18));
    }
}

TEST(RectMeasure, IntCenterOutOfRangeGivesIntMin) {
    // The centre is the exact midpoint of left and left + (right - left,
    // wrapped): the difference -2147483647 - 2147483647 wraps to 2, so the
    // midpoint is 2147483647 + 1, which int cannot hold: the result is
    // int's minimum.
    CzoRectT<int> r(2147483647, 2147483647, -2147483647, -2147483647);
    // Left equals top and right equals bottom, so both getters meet the same overflow and must
    // give the same minimum.
    EXPECT_EQ(r.getCenter(), std::numeric_limits<int>::min());
    EXPECT_EQ(r.getVCenter(), std::numeric_limits<int>::min());
}

TEST(RectMeasure, LongCenterByTheWidthOfLong) {
    long_width_ok();
    const long lmax = std::numeric_limits<long>::max(), lmin = std::numeric_limits<long>::min();
    // The expected values are long long so that one table compiles at either width of long. The
    // edges stay long, so each must fit in 32 bits; a larger one belongs in the test that is
    // skipped for a 32-bit long.
    struct Row {
        long lo, hi;
        long long want32, want64;
        const char* why;
    };
    // The 32-bit minimum is written as -2147483647L - 1 because 2147483648 does not fit a 32-bit
    // long, and the minus sign is applied only after the literal has its type. In the row from
    // 1073741824, the difference is -3221225472. With a 32-bit long, adding 2^32 gives 1073741824,
    // and half of it plus the left edge is 1610612736. With 64 bits nothing wraps: 1073741824 -
    // 1610612736 = -536870912.
    const Row rows[] = {
        {2147483647L, -2147483647L, -2147483647LL - 1, 0,
         "32: difference wraps to 2, 2^31 is out of range; 64: no wrap, midpoint 0"},
        {lmax, lmin, lmax, lmax, "difference wraps to 1 at every width: max + 0.5 truncates to max"},
        {2147483647L, -2147483647L - 1, 2147483647LL, 0, "32: difference 1; 64: midpoint -0.5"},
        {-2147483647L - 1, 2147483647L, -2147483647LL - 1, 0, "32: difference -1; 64: midpoint -0.5"},
        {1073741824L, -2147483647L - 1, 1610612736LL, -536870912LL,
         "32: difference wraps to 2^30; 64: difference -3 * 2^30"},
        {0, 5, 2, 2, "2.5"},
        {-5, 0, -2, -2, "-2.5"},
    };
    for (const Row& row : rows) {
        // Only the column for the platform's own long is checked in a run, so a change to the
        // other column goes untested until the test is built where long has that width.
        const long long want = long_is_64() ? row.want64 : row.want32;
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi << ": " << row.why);
        CzoRectT<long> h(row.lo, 0, row.hi, 0);
        EXPECT_EQ(static_cast<long long>(h.getCenter()), want);
        CzoRectT<long> v(0, row.lo, 0, row.hi);
        EXPECT_EQ(static_cast<long long>(v.getVCenter()), want);
    }
}

TEST(RectMeasure, LongCenterIsExactBeyondTwoToThe53) {
    long_width_ok();
    // GTEST_SKIP returns from the test, so the as_long calls below run only where long has 64 bits
    // and can hold the table's values.
    if (!long_is_64()) GTEST_SKIP() << "long is 32 bits: every value is exact in double";
    // The table uses long long so that shifts such as 1LL << 62 are valid even where long has 32
    // bits and the test is skipped at run time: the code must still compile there.
    struct Row {
        long long lo, hi, want;
    };
    // Through double these edges would round to multiples of 2 or more.
    const Row rows[] = {
        {(1LL << 62) + 1, (1LL << 62) + 4, (1LL << 62) + 2},     // 2^62 + 2.5
        {(1LL << 53) + 1, (1LL << 53) + 2, (1LL << 53) + 1},     // 2^53 + 1.5
        {-(1LL << 53) - 1, -(1LL << 53) - 2, -(1LL << 53) - 1},  // -2^53 - 1.5 toward zero
        // The difference -2^63 - 3 wraps to 2^63 - 3: 2^63 - 0.5 truncates to
        // LONG_MAX, which is in range.
        {(1LL << 62) + 1, -(1LL << 62) - 2, std::numeric_limits<long long>::max()},
    };
    // The first row shows the precision needed: from 2^62 on, doubles are 1024 apart, so 2^62 + 1
    // and 2^62 + 4 would both become 2^62 and the centre would lose its + 2. In the last row, half
    // of 2^63 - 3 is 2^62 - 1.5, and adding 2^62 + 1 gives 2^63 - 0.5. Rounded to double before
    // truncation, that would be 2^63 and out of range.
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi);
        CzoRectT<long> h(as_long(row.lo), 0, as_long(row.hi), 0);
        EXPECT_EQ(static_cast<long long>(h.getCenter()), row.want);
        CzoRectT<long> v(0, as_long(row.lo), 0, as_long(row.hi));
        EXPECT_EQ(static_cast<long long>(v.getVCenter()), row.want);
    }
}

// The float centre is (hi - lo) * 0.5 + lo, and the order of these steps shows in the results. For
// max and max the difference is 0 and the centre stays max, where max + max would overflow. From
// lowest to max it is the other way round: the half sum would be 0, but the difference is already
// infinite.
TYPED_TEST(RectMeasureFloat, CenterIsHalfTheDifferencePlusLeft) {
    typedef TypeParam T;
    const T mx = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::lowest();
    struct Row {
        T lo, hi, want;
        const char* why;
    };
    const Row rows[] = {
        {T(0), T(5), T(2.5), ""},
        {T(-5), T(0), T(-2.5), ""},
        {T(5), T(0), T(2.5), "inverted"},
        {T(-1), T(0), T(-0.5), ""},
        {mx, mx, mx, "never the half sum, which would overflow"},
        {lo, mx, inf_<T>(), "the difference overflows to +infinity"},
        {mx, lo, -inf_<T>(), "the difference overflows to -infinity"},
        {T(0), inf_<T>(), inf_<T>(), ""},
        {-inf_<T>(), T(0), nan_<T>(), "inf * 0.5 + -inf"},
        {inf_<T>(), inf_<T>(), nan_<T>(), "inf - inf"},
        {nan_<T>(), T(0), nan_<T>(), ""},
        {T(0), nan_<T>(), nan_<T>(), ""},
        {-T(0), -T(0), T(0), "(+0) * 0.5 + (-0) is +0, where the half sum would be -0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi << " " << row.why);
        CzoRectT<T> h(row.lo, T(1), row.hi, T(2));
        EXPECT_TRUE(SameValue(h.getCenter(), row.want));
        CzoRectT<T> v(T(1), row.lo, T(2), row.hi);
        EXPECT_TRUE(SameValue(v.getVCenter(), row.want));
        // The other axis runs from 1 to 2, so its centre must be exactly 1.5 even when the tested
        // axis gives NaN or infinity.
        EXPECT_TRUE(SameValue(h.getVCenter(), T(1.5)));
        EXPECT_TRUE(SameValue(v.getCenter(), T(1.5)));
    }
}

TEST(RectMeasure, FloatCenterRoundsTheDifferenceToFloatAndTheSumOnce) {
    // s is the step between neighbouring subnormal floats, so 2 * s and 3 * s are exact. The edges
    // carry no rounding of their own, and a wrong result can only come from the arithmetic of the
    // centre.
    const float s = std::numeric_limits<float>::denorm_min();
    struct Row {
        float lo, hi, want;
        const char* why;
    };
    const Row rows[] = {
        // The difference is rounded to float, then difference * 0.5 + left is
        // computed in double and rounded once to float: 1 * s * 0.5 + s =
        // 1.5 s, a tie between s and 2s, rounds to even: 2s. All in float, s * 0.5
        // would round to 0 and give s.
        {s, 2 * s, 2 * s, "smallest subnormal"},
        // Difference -3s; -1.5s + 3s = 1.5s in double, rounds to 2s. All in
        // float: -3s * 0.5 rounds to -2s, and -2s + 3s = s.
        {3 * s, 0.0f, 2 * s, "3s to 0"},
        // 2^24 - (-1) = 2^24 + 1 rounds to 2^24 in float; 2^23 - 1 = 8388607.
        // With the difference in double: 8388607.5, a float.
        {-1.0f, 16777216.0f, 8388607.0f, "the difference is rounded to float first"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.why);
        CzoRectT<float> h(row.lo, 0.0f, row.hi, 0.0f);
        EXPECT_TRUE(SameValue(h.getCenter(), row.want));
        CzoRectT<float> v(0.0f, row.lo, 0.0f, row.hi);
        EXPECT_TRUE(SameValue(v.getVCenter(), row.want));
    }
}

// --- IsRectEmpty and IsRectNull ------------------------------------------------------

TYPED_TEST(RectMeasureAll, EmptyMeansZeroWidthOrZeroHeight) {
    typedef TypeParam T;
    // Empty means a size equal to zero, not zero or less, so {10, 0, 4, 5} with width -6 is not
    // empty. This differs from the Win32 function of the same name, which also counts a rectangle
    // with right below left as empty. Code that wants to exclude inverted rectangles needs its own
    // check.
    struct Row {
        int l, t, r, b;
        bool want;
    };
    const Row rows[] = {
        {10, 0, 4, 5, false},                                               // negative width is not empty
        {3, 0, 3, 5, true},                                                 // zero width
        {0, 3, 5, 3, true},                                                 // zero height
        {0, 0, 0, 0, true},   {5, 5, -5, -5, false},                        // inverted on both axes
        {0, 0, 1, 1, false},  {2, 7, 2, 7, true},    {0, 5, 10, 0, false},  // negative height is not empty
    };
    for (const Row& row : rows) {
        const CzoRectT<T> r(T(row.l), T(row.t), T(row.r), T(row.b));
        SCOPED_TRACE(::testing::PrintToString(r));
        EXPECT_EQ(r.IsRectEmpty(), row.want);
    }
}

TYPED_TEST(RectMeasureInt, EmptyAtTheExtremes) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    EXPECT_FALSE(CzoRectT<T>(mn, T(0), mx, T(1)).IsRectEmpty());  // width wraps to -1, not 0
    EXPECT_FALSE(CzoRectT<T>(mx, T(0), mn, T(1)).IsRectEmpty());
    // One zero size is enough: the width here is min - min = 0, while the height wraps to -1.
    // Wrapping cannot produce a false zero, because a difference taken modulo 2^N is zero only
    // when the two edges are equal.
    EXPECT_TRUE(CzoRectT<T>(mn, mn, mn, mx).IsRectEmpty());
    EXPECT_TRUE(CzoRectT<T>(mn, mx, mx, mx).IsRectEmpty());
}

TYPED_TEST(RectMeasureFloat, EmptyTestsTheDifferences) {
    typedef TypeParam T;
    // The rows with infinite edges tell a test of the difference from a test of the edges: inf ==
    // inf is true, but inf - inf is NaN, which is not equal to 0, so {inf, 0, inf, 5} is not
    // empty. Rewriting the check as left == right would change these answers, though it would
    // agree for finite edges.
    const T nan = nan_<T>(), inf = inf_<T>(), s = std::numeric_limits<T>::denorm_min();
    struct Row {
        T l, t, r, b;
        bool want;
        const char* why;
    };
    // The two sizes are joined by "or", so a NaN width neither makes the rectangle empty nor hides
    // a zero height: {nan, 3, 7, 3} is still empty because 3 - 3 = 0.
    const Row rows[] = {
        {-T(0), T(0), T(0), T(5), true, "-0 and +0 edges are equal"},
        {T(0), T(0), -T(0), T(5), true, "+0 and -0 edges are equal"},
        {T(0), -T(0), T(5), T(0), true, "-0 and +0 in top and bottom"},
        {inf, T(0), inf, T(5), false, "inf - inf is NaN"},
        {-inf, T(0), -inf, T(5), false, "-inf - -inf is NaN"},
        {T(0), inf, T(5), inf, false, "inf - inf in height"},
        {T(0), -inf, T(5), -inf, false, "-inf - -inf in height"},
        {inf, T(3), inf, T(3), true, "the width does not count, the height does"},
        {nan, T(0), nan, T(5), false, "a NaN edge never counts"},
        {nan, T(0), T(1), T(5), false, ""},
        {T(0), T(0), nan, T(5), false, ""},
        {nan, T(3), T(7), T(3), true, "a NaN width, a zero height"},
        {nan, T(3), nan, T(3), true, "two NaN edges in the width: the height alone decides"},
        {T(0), nan, T(5), nan, false, ""},
        {nan, nan, nan, nan, false, ""},
        {s, T(0), T(0), T(5), false, "a subnormal difference is not zero"},
        {-inf, T(0), inf, T(5), false, ""},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> r(row.l, row.t, row.r, row.b);
        SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(r) << " " << row.why);
        EXPECT_EQ(r.IsRectEmpty(), row.want);
    }
}

TYPED_TEST(RectMeasureAll, NullMeansAllFourEdgesZero) {
    typedef TypeParam T;
    EXPECT_TRUE(CzoRectT<T>(T(0), T(0), T(0), T(0)).IsRectNull());
    // One edge at a time is set to 1 and to -1 with the other three at zero. This catches a check
    // that leaves out an edge or that looks for positive values only.
    for (int i = 0; i < 4; ++i) {
        for (int v : {1, -1}) {
            T e[4] = {T(0), T(0), T(0), T(0)};
            e[i] = T(v);
            const CzoRectT<T> r(e[0], e[1], e[2], e[3]);
            SCOPED_TRACE(::testing::PrintToString(r));
            EXPECT_FALSE(r.IsRectNull());
        }
    }
}

TYPED_TEST(RectMeasureFloat, NullCountsNegativeZeroNotNaN) {
    typedef TypeParam T;
    // -T(0) negates a floating zero and gives -0, whereas T(-0) would convert the integer 0 and
    // give +0. Since -0 == 0, such edges still count as null, which a bytewise comparison with
    // zero would get wrong.
    EXPECT_TRUE(CzoRectT<T>(-T(0), T(0), T(0), T(0)).IsRectNull());
    EXPECT_TRUE(CzoRectT<T>(-T(0), -T(0), -T(0), -T(0)).IsRectNull());
    // Each of these values differs from zero under ==, whichever edge holds it. denorm_min is the
    // smallest positive value of T, so a check with any tolerance would fail on it.
    for (T odd : {nan_<T>(), zt::special<T>::nan_payload(), std::numeric_limits<T>::denorm_min(), inf_<T>()}) {
        for (int i = 0; i < 4; ++i) {
            T e[4] = {T(0), T(0), T(0), T(0)};
            e[i] = odd;
            const CzoRectT<T> r(e[0], e[1], e[2], e[3]);
            SCOPED_TRACE(::testing::PrintToString(r));
            EXPECT_FALSE(r.IsRectNull());
        }
    }
}

// --- PtInRect ------------------------------------------------------------------------

TYPED_TEST(RectMeasureAll, PointInsideIsStrictOnAllFourEdges) {
    typedef TypeParam T;
    // All four edges lie outside, so with whole numbers the square from 0 to 10 holds 1 to 9 on
    // each axis. The Win32 function of the same name counts the left and top edges as inside; this
    // one does not. An inverted rectangle holds no ordered point, since x would have to be above
    // 10 and below 0 at once.
    struct Row {
        int l, t, r, b, x, y;
        bool want;
    };
    const Row rows[] = {
        {0, 0, 10, 10, 0, 5, false},   // on the left edge
        {0, 0, 10, 10, 10, 5, false},  // on the right edge
        {0, 0, 10, 10, 5, 0, false},   // on the top edge
        {0, 0, 10, 10, 5, 10, false},  // on the bottom edge
        {0, 0, 10, 10, 0, 0, false},   // corners
        {0, 0, 10, 10, 10, 10, false},    {0, 0, 10, 10, 1, 1, true},    {0, 0, 10, 10, 9, 9, true},
        {0, 0, 10, 10, 5, 5, true},       {0, 0, 10, 10, -1, 5, false},  {0, 0, 10, 10, 5, 11, false},
        {10, 10, 0, 0, 5, 5, false},  // inverted: contains nothing
        {10, 10, 0, 0, 0, 0, false},      {10, 10, 0, 0, 10, 10, false}, {10, 10, 0, 0, 15, 15, false},
        {10, 0, 0, 10, 5, 5, false},  // inverted horizontally
        {0, 10, 10, 0, 5, 5, false},  // inverted vertically
        {5, 0, 5, 10, 5, 5, false},   // zero width
        {0, 5, 10, 5, 5, 5, false},   // zero height
        {-10, -10, -2, -2, -5, -5, true},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> r(T(row.l), T(row.t), T(row.r), T(row.b));
        SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(r) << " at (" << row.x << ", " << row.y << ")");
        EXPECT_EQ(r.PtInRect(T(row.x), T(row.y)), row.want);
    }
}

TYPED_TEST(RectMeasureInt, PointInsideAtTheExtremes) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    // The width and height of this rectangle wrap to -1, yet it holds every point strictly between
    // the limits. The test must compare the point with the edges directly; one that went through
    // Width or Height would reject everything here.
    const CzoRectT<T> r(mn, mn, mx, mx);
    EXPECT_TRUE(r.PtInRect(T(mn + 1), T(mx - 1)));
    EXPECT_TRUE(r.PtInRect(T(0), T(0)));
    EXPECT_FALSE(r.PtInRect(mn, T(0)));
    EXPECT_FALSE(r.PtInRect(mx, T(0)));
    EXPECT_FALSE(r.PtInRect(T(0), mn));
    EXPECT_FALSE(r.PtInRect(T(0), mx));
    const CzoRectT<T> inv(mx, mx, mn, mn);
    EXPECT_FALSE(inv.PtInRect(T(0), T(0)));
}

// Each rejection (x <= left, x >= right, y <= top, y >= bottom) is false
// when a NaN takes part in it, so a NaN rejects nothing.
template <class T>
void ExpectAPointWithANaNRejectsNothing(T nan) {
    const T inf = inf_<T>(), mx = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::lowest();
    struct Row {
        T l, t, r, b, x, y;
        bool want;
        const char* why;
    };
    // These results depend on the form of the comparisons. Written as x > left && x < right, the
    // check would agree for ordered numbers but be false for every NaN, so the two forms cannot be
    // exchanged. With a NaN left edge and x = 10, 10 <= NaN is false and rejects nothing, but 10
    // >= 10 at the right edge still rejects.
    const Row rows[] = {
        {T(0), T(0), T(10), T(10), nan, T(5), true, "a NaN x leaves it to y"},
        {T(0), T(0), T(10), T(10), nan, T(20), false, "y rejects"},
        {T(0), T(0), T(10), T(10), T(5), nan, true, "a NaN y leaves it to x"},
        {T(0), T(0), T(10), T(10), T(20), nan, false, "x rejects"},
        {T(0), T(0), T(10), T(10), nan, nan, true, "(NaN, NaN) is inside"},
        {nan, T(0), T(10), T(10), T(-100), T(5), true, "a NaN left removes the lower bound"},
        {nan, T(0), T(10), T(10), T(10), T(5), false, "the right edge still rejects"},
        {T(0), T(0), nan, T(10), T(1e30), T(5), true, "a NaN right removes the upper bound"},
        {T(0), T(0), nan, T(10), T(0), T(5), false, ""},
        {T(0), nan, T(10), T(10), T(5), T(-100), true, "a NaN top"},
        {T(0), nan, T(10), T(10), T(5), T(10), false, ""},
        {T(0), T(0), T(10), nan, T(5), T(1e30), true, "a NaN bottom"},
        {T(0), T(0), T(10), nan, T(5), T(0), false, ""},
        {nan, nan, nan, nan, T(5), T(5), true, "all NaN"},
        {T(10), T(10), T(0), T(0), T(5), T(5), false, "inverted: no ordered point"},
        {T(10), T(10), T(0), T(0), nan, nan, true, "inverted, but a NaN point rejects nothing"},
        {-inf, -inf, inf, inf, mx, lo, true, ""},
        {-inf, -inf, inf, inf, inf, T(0), false, ""},
        {-inf, -inf, inf, inf, -inf, T(0), false, ""},
        {T(0), T(0), inf, inf, T(1e30), T(1e30), true, ""},
        {-T(0), -T(0), T(10), T(10), T(0), T(5), false, "+0 lies on a -0 edge"},
        {T(0), T(0), T(10), T(10), std::numeric_limits<T>::denorm_min(), T(5), true, ""},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> r(row.l, row.t, row.r, row.b);
        SCOPED_TRACE(::testing::Message()
                     << ::testing::PrintToString(r) << " at (" << row.x << ", " << row.y << "): " << row.why);
        EXPECT_EQ(r.PtInRect(row.x, row.y), row.want);
    }
}

TYPED_TEST(RectMeasureFloat, PointInsideNaNRejectsNothing) {
    typedef TypeParam T;
    // The same table runs for two NaN values, as the answer must come from how NaN compares and
    // not from one particular bit pattern.
    for (const T nan : {nan_<T>(), zt::special<T>::nan_payload()})
        ExpectAPointWithANaNRejectsNothing(nan);
}

// --- getCheckWidthIn, getCheckHeightIn, getCheckAreaIn -------------------------------

TYPED_TEST(RectMeasureAll, RangeTestsAreClosedAndOrientationFree) {
    typedef TypeParam T;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The point is held in double for every T, because the range tests must see the value as
    // given. An integer T would turn 10.5 into 10 and accept it.
    struct Row {
        double x, y;
        bool wx, wy;  // x in [0, 10], y in [0, 10]
    };
    const Row rows[] = {
        {0, 0, true, true},           {10, 10, true, true},        {5, 5, true, true},
        {0, 10, true, true},          {10, 0, true, true},         {-0.0, 5, true, true},
        {10.5, 5, false, true},       {5, 10.5, true, false},      {-0.5, 5, false, true},
        {5, -0.5, true, false},       {nan, 5, false, true},       {5, nan, true, false},
        {nan, nan, false, false},     {inf, 5, false, true},       {5, -inf, true, false},
        {-1e-300, 5, false, true},     // never narrowed to T: as T it would be 0
        {10 + 1e-12, 5, false, true},  // as a float it would be 10
        {5, 10 + 1e-12, true, false}, {-1e-300, 11, false, false},
    };
    // These are the same square in its four orientations: upright, inverted on both axes, and
    // inverted on one axis each. All must give the same answers, so the range tests order the two
    // edges first, while PtInRect holds no ordered point in an inverted rectangle.
    const CzoRectT<T> shapes[] = {
        CzoRectT<T>(T(0), T(0), T(10), T(10)),
        CzoRectT<T>(T(10), T(10), T(0), T(0)),
        CzoRectT<T>(T(10), T(0), T(0), T(10)),
        CzoRectT<T>(T(0), T(10), T(10), T(0)),
    };
    for (const CzoRectT<T>& shape : shapes) {
        for (const Row& row : rows) {
            // The range tests are called on a non-const copy, so this test does not require them
            // to be const members.
            CzoRectT<T> r(shape);
            SCOPED_TRACE(::testing::Message()
                         << ::testing::PrintToString(r) << " at (" << row.x << ", " << row.y << ")");
            EXPECT_EQ(r.getCheckWidthIn(row.x), row.wx);
            EXPECT_EQ(r.getCheckHeightIn(row.y), row.wy);
            // The area test has no column of its own: it must be the "and" of the two axis tests.
            // A NaN coordinate makes its axis false and so the area too, the opposite of PtInRect,
            // where a NaN rejects nothing.
            EXPECT_EQ(r.getCheckAreaIn(row.x, row.y), row.wx && row.wy);
        }
    }
}

TYPED_TEST(RectMeasureAll, RangeTestsUseTheirOwnAxis) {
    typedef TypeParam T;
    // The argument of getCheckWidthIn is a position between left and right, not a size, and
    // getCheckHeightIn takes one between top and bottom. The ranges 0 to 10 and 100 to 200 do not
    // overlap, so reading the wrong axis or swapping the arguments turns an answer around.
    CzoRectT<T> r(T(0), T(100), T(10), T(200));
    EXPECT_FALSE(r.getCheckWidthIn(150));
    EXPECT_TRUE(r.getCheckWidthIn(5));
    EXPECT_TRUE(r.getCheckHeightIn(150));
    EXPECT_FALSE(r.getCheckHeightIn(5));
    EXPECT_TRUE(r.getCheckAreaIn(5, 150));
    EXPECT_FALSE(r.getCheckAreaIn(150, 5));
    EXPECT_FALSE(r.getCheckAreaIn(5, 5));
    EXPECT_FALSE(r.getCheckAreaIn(150, 150));
}

TYPED_TEST(RectMeasureAll, ZeroWidthRangeHoldsItsOneValue) {
    typedef TypeParam T;
    // A range whose edges are equal still holds that one value, although IsRectEmpty is true for
    // such a rectangle and PtInRect has no room between the edges. The offsets of 1e-9 would
    // vanish if the argument were narrowed, since floats near 3 are about 2.4e-7 apart and an
    // integer would turn 3 + 1e-9 into 3.
    CzoRectT<T> r(T(3), T(-4), T(3), T(-4));
    EXPECT_TRUE(r.getCheckWidthIn(3));
    EXPECT_FALSE(r.getCheckWidthIn(3 + 1e-9));
    EXPECT_FALSE(r.getCheckWidthIn(3 - 1e-9));
    EXPECT_TRUE(r.getCheckHeightIn(-4));
    EXPECT_FALSE(r.getCheckHeightIn(-4 + 1e-9));
    EXPECT_FALSE(r.getCheckHeightIn(-4 - 1e-9));
    EXPECT_TRUE(r.getCheckAreaIn(3, -4));
    EXPECT_FALSE(r.getCheckAreaIn(-4, 3));
}

TYPED_TEST(RectMeasureInt, RangeTestsAtTheExtremes) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Left and right are inverted while top and bottom are upright, so both orders of the extreme
    // edges are covered.
    CzoRectT<T> r(mx, mn, mn, mx);
    EXPECT_TRUE(r.getCheckWidthIn(static_cast<double>(mn)));  // -2^(N-1) is exact in double
    EXPECT_TRUE(r.getCheckWidthIn(0));
    // Twice the minimum is -2^N and its negation is 2^N, both exact in double and outside T at
    // every width. The maximum itself is left to the int and long tests below, because whether
    // 2^(N-1) - 1 is exact in double depends on N.
    EXPECT_FALSE(r.getCheckWidthIn(2 * static_cast<double>(mn)));
    EXPECT_FALSE(r.getCheckWidthIn(-2 * static_cast<double>(mn)));
    EXPECT_FALSE(r.getCheckWidthIn(inf));
    EXPECT_FALSE(r.getCheckWidthIn(-inf));
    EXPECT_FALSE(r.getCheckWidthIn(nan));
    EXPECT_TRUE(r.getCheckHeightIn(static_cast<double>(mn)));
    EXPECT_FALSE(r.getCheckHeightIn(inf));
    EXPECT_FALSE(r.getCheckHeightIn(nan));
    EXPECT_FALSE(r.getCheckAreaIn(0, nan));
    EXPECT_TRUE(r.getCheckAreaIn(0, 0));
}

TEST(RectMeasure, IntRangeTestAtIntMaxIsInDouble) {
    CzoRectT<int> r(0, 0, 2147483647, 2147483647);
    EXPECT_TRUE(r.getCheckWidthIn(2147483647.0));
    // Converted to int, 2147483647.5 would become 2147483647 and be accepted. In double it lies
    // above the edge and is rejected.
    EXPECT_FALSE(r.getCheckWidthIn(2147483647.5));
    EXPECT_TRUE(r.getCheckHeightIn(2147483646.5));
    EXPECT_FALSE(r.getCheckHeightIn(2147483648.0));
}

// The closed range tests treat NaN the opposite way from PtInRect: there a NaN edge removes a
// bound, here it makes the whole range false. If the edges are put in order with a comparison or a
// min and max, this must still hold whichever of the two edges is NaN.
template <class T>
void ExpectARangeWithANaNEdgeIsFalse(T nan) {
    // A NaN in either edge of the pair makes that range false; the other
    // axis is unaffected.
    CzoRectT<T> l(nan, T(0), T(10), T(10));
    CzoRectT<T> r(T(0), T(0), nan, T(10));
    CzoRectT<T> t(T(0), nan, T(10), T(10));
    CzoRectT<T> b(T(0), T(0), T(10), nan);
    // The values lie below, on, inside and above the range from 0 to 10, so no position gets
    // through a NaN edge.
    for (double v : {-1.0, 0.0, 5.0, 10.0, 11.0}) {
        SCOPED_TRACE(::testing::Message() << "at " << v);
        EXPECT_FALSE(l.getCheckWidthIn(v));
        EXPECT_FALSE(r.getCheckWidthIn(v));
        EXPECT_FALSE(t.getCheckHeightIn(v));
        EXPECT_FALSE(b.getCheckHeightIn(v));
        // The other coordinate is 5, which lies inside its own range, so a false area can only
        // come from the axis with the NaN.
        EXPECT_FALSE(l.getCheckAreaIn(v, 5));
        EXPECT_FALSE(r.getCheckAreaIn(v, 5));
        EXPECT_FALSE(t.getCheckAreaIn(5, v));
        EXPECT_FALSE(b.getCheckAreaIn(5, v));
    }
    EXPECT_TRUE(l.getCheckHeightIn(5));
    EXPECT_TRUE(r.getCheckHeightIn(5));
    EXPECT_TRUE(t.getCheckWidthIn(5));
    EXPECT_TRUE(b.getCheckWidthIn(5));
    CzoRectT<T> all(nan, nan, nan, nan);
    EXPECT_FALSE(
        all.getCheckAreaIn(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()));
}

TYPED_TEST(RectMeasureFloat, RangeTestNaNInEitherEdgeIsFalse) {
    typedef TypeParam T;
    for (const T nan : {nan_<T>(), zt::special<T>::nan_payload()}) {
        // The trace says which of the two NaN values was in use, as the failure messages inside
        // the helper do not.
        SCOPED_TRACE(show(nan));
        ExpectARangeWithANaNEdgeIsFalse(nan);
    }
}

TYPED_TEST(RectMeasureFloat, RangeTestsWithInfiniteEdges) {
    typedef TypeParam T;
    const T inf = inf_<T>();
    const double dinf = std::numeric_limits<double>::infinity();
    // The width range is closed at both infinities, so the infinities themselves are inside, while
    // NaN is not. The height range is the single value 0: it holds -0.0, which compares equal, but
    // not 1e-300, which would become 0 if narrowed to float.
    CzoRectT<T> r(-inf, T(0), inf, T(0));
    EXPECT_TRUE(r.getCheckWidthIn(1e300));  // beyond the float range, still below +inf
    EXPECT_TRUE(r.getCheckWidthIn(-1e300));
    EXPECT_TRUE(r.getCheckWidthIn(dinf));
    EXPECT_TRUE(r.getCheckWidthIn(-dinf));
    EXPECT_FALSE(r.getCheckWidthIn(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(r.getCheckHeightIn(-0.0));
    EXPECT_FALSE(r.getCheckHeightIn(1e-300));
    // Both edges are +infinity, and infinity <= infinity is true, so the range holds that one
    // value. A test through differences would meet inf - inf = NaN. The largest double must stay
    // outside even for a float T, though it is far beyond the float range.
    CzoRectT<T> at_inf(inf, inf, inf, inf);
    EXPECT_TRUE(at_inf.getCheckAreaIn(dinf, dinf));
    EXPECT_FALSE(at_inf.getCheckWidthIn(std::numeric_limits<double>::max()));
}

TEST(RectMeasure, FloatRangeTestWidensTheEdgeNotTheArgument) {
    // The float nearest 0.1 is 0.100000001490116..., above the double 0.1.
    const float f = 0.1f;
    CzoRectT<float> r(f, f, 1.0f, 1.0f);
    EXPECT_FALSE(r.getCheckWidthIn(0.1));
    EXPECT_FALSE(r.getCheckHeightIn(0.1));
    EXPECT_FALSE(r.getCheckAreaIn(0.1, 0.5));
    EXPECT_TRUE(r.getCheckWidthIn(static_cast<double>(f)));
    // This literal is the exact value of the float 0.1f written out, so it lies on the closed edge
    // just as the widened f does.
    EXPECT_TRUE(r.getCheckWidthIn(0.100000001490116119384765625));
    EXPECT_FALSE(r.getCheckWidthIn(1.00000001));  // as a float it would be 1
    // With double edges the same 0.1 is on the edge, because argument and edge are then the same
    // double.
    CzoRectT<double> d(0.1, 0.1, 1.0, 1.0);
    EXPECT_TRUE(d.getCheckWidthIn(0.1));
    EXPECT_TRUE(d.getCheckAreaIn(0.1, 0.1));
}

TEST(RectMeasure, LongRangeTestByTheWidthOfLong) {
    long_width_ok();
    const long lmax = std::numeric_limits<long>::max(), lmin = std::numeric_limits<long>::min();
    struct Row {
        long lo, hi;
        double x;
        bool want32, want64;
        const char* why;
    };
    // With a 64-bit long, LONG_MAX = 2^63 - 1 has no double of its own, and the cast in the table
    // rounds it up to 2^63. The value passed in is really above the edge, so the right answer is
    // false. Converting the edge to double as well would make the two equal and give true.
    const Row rows[] = {
        {0, lmax, static_cast<double>(lmax), true, false,
         "32: 2^31 - 1 is exact; 64: LONG_MAX as a double is 2^63, above LONG_MAX"},
        {lmax, 0, static_cast<double>(lmax), true, false, "inverted"},
        {lmin, 0, static_cast<double>(lmin), true, true, "-2^(N-1) is exact"},
        {0, 2147483647L, 2147483647.0, true, true, ""},
        {0, 2147483647L, 2147483647.5, false, false, ""},
        {-2147483647L - 1, 0, -2147483648.5, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "lo " << row.lo << ", hi " << row.hi << ", x " << row.x << ": " << row.why);
        const bool want = long_is_64() ? row.want64 : row.want32;
        CzoRectT<long> h(row.lo, 0, row.hi, 0);
        EXPECT_EQ(h.getCheckWidthIn(row.x), want);
        // The other axis is the single value 0 and is given 0, so it is true and the area must
        // repeat the result of the tested axis.
        EXPECT_EQ(h.getCheckAreaIn(row.x, 0), want);
        CzoRectT<long> v(0, row.lo, 0, row.hi);
        EXPECT_EQ(v.getCheckHeightIn(row.x), want);
        EXPECT_EQ(v.getCheckAreaIn(0, row.x), want);
    }
}

TEST(RectMeasure, LongRangeTestIsExactBeyondTwoToThe53) {
    long_width_ok();
    if (!long_is_64()) GTEST_SKIP() << "long is 32 bits: every edge is exact in double";
    const long long p53 = 1LL << 53, p60 = 1LL << 60, lmax = std::numeric_limits<long long>::max(),
                    lmin = std::numeric_limits<long long>::min();
    // Both powers of two are exact in double, and so are the neighbours the table builds from
    // them: doubles are 2 apart just above 2^53, 1024 apart just below 2^63 and 2048 apart just
    // above it.
    const double d53 = std::ldexp(1.0, 53), d63 = std::ldexp(1.0, 63);
    struct Row {
        long long lo, hi;
        double x;
        bool want;
        const char* why;
    };
    // The rows sit where an edge and its nearest double differ. 2^53 + 1 is no double, so the
    // range holding only that value rejects both neighbours, 2^53 and 2^53 + 2. Near the top, 2^63
    // - 1024 equals LONG_MAX - 1023: it is on the edge of one row and one below the lower edge of
    // the next. Converting 2^63, an infinity or NaN to long is undefined in C++, so the false
    // answers for them must not depend on such a conversion.
    const Row rows[] = {
        {p53 + 1, p53 + 1, d53, false, "2^53 < 2^53 + 1, which as a double would be 2^53"},
        {p53 + 1, p53 + 1, d53 + 2, false, ""},
        {p53 + 1, p60, d53, false, ""},
        {p60, p53 + 1, d53, false, "inverted"},
        {p53 + 1, p60, d53 + 2, true, ""},
        {p53 + 1, p60, std::ldexp(1.0, 60), true, ""},
        {p53 + 1, p60, std::ldexp(1.0, 60) + 256, false, "the next double above 2^60"},
        {p53 - 1, p53 + 1, d53, true, ""},
        {p53 + 1, 0, d53, true, "inverted, 2^53 below the upper edge"},
        {-(p53 + 1), 0, -d53, true, ""},
        {-(p53 + 1), 0, -(d53 + 2), false, ""},
        {-(p53 + 1), -(p53 + 1), -d53, false, ""},
        {-(p53 + 1), -(p53 + 1), -(d53 + 2), false, ""},
        {lmax - 1, lmax, d63, false, "2^63 is above LONG_MAX"},
        {lmax - 1023, lmax, d63 - 1024, true, "the largest double below 2^63"},
        {lmax - 1022, lmax, d63 - 1024, false, ""},
        {lmin, lmin + 1, -d63, true, "-2^63 is LONG_MIN exactly"},
        {lmin, lmin + 1, -d63 - 2048, false, "the next double below -2^63"},
        {lmin + 1, lmin + 2, -d63, false, ""},
        {lmin, lmax, std::numeric_limits<double>::infinity(), false, ""},
        {lmin, lmax, -std::numeric_limits<double>::infinity(), false, ""},
        {lmin, lmax, std::numeric_limits<double>::quiet_NaN(), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "lo " << row.lo << ", hi " << row.hi << ", x " << row.x << ": " << row.why);
        // As in the centre test, each pair of edges is tried on both axes with the other axis at
        // 0, which keeps the area result equal to that of the tested axis.
        CzoRectT<long> h(as_long(row.lo), 0, as_long(row.hi), 0);
        EXPECT_EQ(h.getCheckWidthIn(row.x), row.want);
        EXPECT_EQ(h.getCheckAreaIn(row.x, 0), row.want);
        CzoRectT<long> v(0, as_long(row.lo), 0, as_long(row.hi));
        EXPECT_EQ(v.getCheckHeightIn(row.x), row.want);
        EXPECT_EQ(v.getCheckAreaIn(0, row.x), row.want);
    }
}

}  // namespace
