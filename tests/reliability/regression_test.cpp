// Regression tests, each named after the fault it guards against.
#include <limits>

#include <gtest/gtest.h>

#include "support/rect.h"

namespace {

using zt::EdgesAre;
using zt::EdgeValuesAre;

// The comment on UnionRect in rect.h said that with this as an operand the
// result "is whether the other operand has left < right and top < bottom".
// That holds in one direction only: the union, standing in this operand's
// place, can also overlap an inverted other operand. The result is the
// overlap test of the union with the other operand.
TEST(RectRegression, UnionRectWithThisAsAnOperandCanOverlapAnInvertedOtherOperand) {
    CzoRectT<int> a(0, 0, 20, 20), b(10, 10, 5, 5);  // b is inverted
    EXPECT_TRUE(a.UnionRect(&a, &b));                // (0, 0, 20, 20) overlaps b's edges
    EXPECT_TRUE(EdgesAre(a, 0, 0, 20, 20));
    CzoRectT<int> c(0, 0, 20, 20), d(30, 30, 25, 25);  // inverted, beyond c
    EXPECT_FALSE(c.UnionRect(&c, &d)) << "the union (0, 0, 25, 25) does not overlap (30, 30, 25, 25)";
}

// The comment then said that the result "is true whenever the other operand
// has left < right and top < bottom". When this is B and one of B's edges is
// NaN, that NaN is stored into the union (a NaN in B's edge is taken), so
// the overlap test of A with the union fails although A is a proper
// rectangle.
TEST(RectRegression, UnionRectWithThisAsBKeepsANaNEdgeOfBAndAnswersFalse) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CzoRectT<float> a(0, 0, 10, 10), b(nan, 0, 5, 5);
    EXPECT_FALSE(b.UnionRect(&a, &b));
    EXPECT_TRUE(EdgeValuesAre(b, nan, 0.0f, 10.0f, 10.0f));
    // With this as A instead, A's NaN would give way to B's edge.
    CzoRectT<float> c(nan, 0, 5, 5), d(0, 0, 10, 10);
    EXPECT_TRUE(c.UnionRect(&c, &d));
    EXPECT_TRUE(EdgesAre(c, 0.0f, 0.0f, 10.0f, 10.0f));
}

}  // namespace
