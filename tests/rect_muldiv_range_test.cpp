// Integer MulDiv at the ends of the coordinate's range: the float quotient
// is truncated when -2^n <= q < 2^n (n = 31 or 63, the value bits of the
// coordinate) and gives the most negative value otherwise; the edge, the
// multiplier and the divisor are each rounded to float once.
//
// The table is written in terms of n, so that one table holds for int, for
// a 64-bit long and for a 32-bit long. Floats in [2^k, 2^(k+1)) lie 2^(k-23)
// apart; every expected value follows from that.
#include <gtest/gtest.h>

#include <limits>

#include "support.h"

namespace {

template <class T>
class RectMulDivRange : public ::testing::Test {};
TYPED_TEST_SUITE(RectMulDivRange, zt::IntCoords, );

TYPED_TEST(RectMulDivRange, QuotientAtTheEndsOfTheRange) {
    typedef TypeParam T;
    const int n = std::numeric_limits<T>::digits;
    const T mn = std::numeric_limits<T>::min();
    // 2^k as a T; k < n.
    auto p = [](int k) { return static_cast<T>(static_cast<T>(1) << k); };
    struct Row {
        T e, m, d, want;
        const char* why;
    };
    const Row rows[] = {
        {static_cast<T>(-p(n - 1) - p(n - 24)), 2, 1, mn, "-2^n - 2^(n-23), the float below -2^n: out of range"},
        {static_cast<T>(-p(n - 1)), 2, 1, mn, "-2^n: in range, the most negative value itself"},
        {static_cast<T>(-(mn + p(n - 24))), -1, 1, static_cast<T>(mn + p(n - 24)),
         "-2^n + 2^(n-24), the float above -2^n: in range"},
        {static_cast<T>(p(n - 1) - p(n - 25)), 2, 1, static_cast<T>(-(mn + p(n - 24))),
         "2^n - 2^(n-24), the float below 2^n: in range"},
        {p(n - 1), 2, 1, mn, "2^n: out of range"},
        // For a 64-bit long: 2^60 + 2^36 + 1 (1152921573326323713) is
        // 2^60 + 2^37 (1152921642045800448) in float; rounded to double
        // first, it would become 2^60 + 2^36 and then, a tie to even, 2^60.
        {1, static_cast<T>(p(n - 3) + p(n - 27) + 1), 1, static_cast<T>(p(n - 3) + p(n - 26)),
         "the multiplier 2^(n-3) + 2^(n-27) + 1 is rounded once: 2^(n-3) + 2^(n-26)"},
        {static_cast<T>(p(n - 3) + p(n - 27) + 1), 1, 1, static_cast<T>(p(n - 3) + p(n - 26)),
         "the edge is rounded once, as the multiplier"},
        // 2^(n-2) / (2^(n-3) (1 + 2^-23)) is 2 - 2^-22 in float, which
        // truncates to 1 (through double the divisor would be 2^(n-3): 2).
        {p(n - 2), 1, static_cast<T>(p(n - 3) + p(n - 27) + 1), 1, "the divisor is rounded once"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.e << " * " << row.m << " / " << row.d << ": " << row.why);
        const CzoRectT<T> got = CzoRectT<T>(row.e, row.e, row.e, row.e).MulDiv(row.m, row.d);
        EXPECT_EQ(got.left, row.want);
        EXPECT_EQ(got.top, row.want);
        EXPECT_EQ(got.right, row.want);
        EXPECT_EQ(got.bottom, row.want);
    }
}

}  // namespace
