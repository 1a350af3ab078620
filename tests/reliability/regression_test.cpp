// Regression tests, each named after the fault it guards against.
#include <gtest/gtest.h>

#include <zo/rect.h>

namespace {

// The comment on UnionRect in rect.h said that with this as an operand the
// result "is whether the other operand has left < right and top < bottom".
// That holds in one direction only: the union, standing in this operand's
// place, can also overlap an inverted other operand. The result is the
// overlap test of the union with the other operand.
TEST(Regression, UnionRectWithThisAsAnOperandCanOverlapAnInvertedOtherOperand) {
    CzoRectT<int> a(0, 0, 20, 20), b(10, 10, 5, 5);  // b is inverted
    EXPECT_TRUE(a.UnionRect(&a, &b));  // (0, 0, 20, 20) overlaps b's edges
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(a.right, 20);
    EXPECT_EQ(a.bottom, 20);
    CzoRectT<int> c(0, 0, 20, 20), d(30, 30, 25, 25);  // inverted, beyond c
    EXPECT_FALSE(c.UnionRect(&c, &d)) << "the union (0, 0, 25, 25) does not overlap (30, 30, 25, 25)";
}

}  // namespace
