// Points: CzoPointT<long/float/double> and the named CzoPoint, CzoPointf,
// CzoPointd. The behaviour of every member, with the extremes that matter:
// wrap-around of long at its own width, sign-flip negation, +-0 and NaN
// payloads through copies, rounding of float sums. What a caller can and
// cannot write is in contract/point.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "support/point.h"

namespace {

using zt::same_bits;
using zt::same_object;
using zt::volatile_load;

// --- Behaviour common to the three instantiations ------------------------------------

ZT_TYPED_SUITE(PointAll, zt::PointCoords, zt::CoordNames);

// The suite macro instantiates this body once per coordinate type. The check is given raw
// coordinate values, not a second point, so it does not lean on the operator== tested further
// down.
TYPED_TEST(PointAll, ConstructorStoresBothCoordinates) {
    typedef CzoPointT<TypeParam> P;
    // Different magnitudes and signs, so that swapped coordinates or a lost sign cannot pass.
    const TypeParam x = 3, y = -4;
    P p(x, y);
    EXPECT_TRUE(zt::BitsAre(p, {TypeParam(3), TypeParam(-4)}));
}

TYPED_TEST(PointAll, DefaultConstructedPointReadsBackWhatIsAssigned) {
    typedef CzoPointT<TypeParam> P;
    // Nothing is read from p or q before it is written: the test makes no claim about what a
    // default-constructed point holds.
    P p;
    p.x = 7;
    p.y = -8;
    EXPECT_TRUE(zt::BitsAre(p, {TypeParam(7), TypeParam(-8)}));
    P q;
    q.SetPoint(1, 2);
    EXPECT_EQ(q, P(1, 2));
}

TYPED_TEST(PointAll, CopyConstructorCopiesBothCoordinates) {
    typedef CzoPointT<TypeParam> P;
    const P a(5, -6);
    const P b(a);
    EXPECT_TRUE(zt::BitsAre(b, {TypeParam(5), TypeParam(-6)}));
}

TYPED_TEST(PointAll, CopyAssignmentCopiesAndReturnsTheTarget) {
    typedef CzoPointT<TypeParam> P;
    P a(1, 2);
    const P b(5, 6);
    P& r = (a = b);
    // Comparing addresses shows that the assignment returns a reference to its target; an equal
    // copy would not pass.
    EXPECT_EQ(&r, &a);
    EXPECT_TRUE(zt::BitsAre(a, {TypeParam(5), TypeParam(6)}));
    EXPECT_TRUE(zt::BitsAre(b, {TypeParam(5), TypeParam(6)}));
}

TYPED_TEST(PointAll, MoveAssignmentCopiesAndLeavesTheSourceUnchanged) {
    typedef CzoPointT<TypeParam> P;
    P a(1, 2);
    P b(5, 6);
    P& r = (a = std::move(b));
    EXPECT_EQ(&r, &a);
    EXPECT_EQ(a, P(5, 6));
    // Reading b after std::move is deliberate here. For a point a move is a plain copy, so the
    // source must still hold 5 and 6.
    EXPECT_TRUE(zt::BitsAre(b, {TypeParam(5), TypeParam(6)}));
    P& r2 = (a = P(-1, -2));
    EXPECT_EQ(&r2, &a);
    EXPECT_EQ(a, P(-1, -2));
}

TYPED_TEST(PointAll, SelfAssignmentLeavesThePointUnchanged) {
    typedef CzoPointT<TypeParam> P;
    P a(3, 4);
    // same_object hands back the point itself, so source and target are one object without the
    // statement reading as a = a.
    P& r = (a = same_object(a));
    EXPECT_EQ(&r, &a);
    EXPECT_EQ(a, P(3, 4));
    P& r2 = (a = std::move(same_object(a)));
    EXPECT_EQ(&r2, &a);
    EXPECT_EQ(a, P(3, 4));
}

TYPED_TEST(PointAll, EqualityComparesBothCoordinates) {
    typedef CzoPointT<TypeParam> P;
    // The false rows each defeat a different shortcut: a difference in y alone, in x alone,
    // swapped values with the same sum (1 + 2 and 2 + 1), a sign, and two points with the same x -
    // y (5 - 7 and 6 - 8).
    static const struct {
        int ax, ay, bx, by;
        bool equal;
    } cases[] = {
        {1, 2, 1, 2, true},  {0, 0, 0, 0, true},   {1, 2, 1, 3, false}, {1, 2, 0, 2, false},
        {1, 2, 2, 1, false}, {-1, 2, 1, 2, false}, {5, 7, 6, 8, false},
    };
    for (const auto& c : cases) {
        const P a(TypeParam(c.ax), TypeParam(c.ay));
        const P b(TypeParam(c.bx), TypeParam(c.by));
        EXPECT_EQ(a == b, c.equal) << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by;
        // Both operand orders and both operators are checked, so equality must be symmetric and !=
        // must be its exact opposite for these values.
        EXPECT_EQ(b == a, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(b != a, !c.equal);
    }
}

TYPED_TEST(PointAll, SumAndDifferenceAreComponentWiseAndLeaveTheOperands) {
    typedef CzoPointT<TypeParam> P;
    const P a(5, 7);
    const P b(2, 3);
    EXPECT_EQ(a + b, P(7, 10));
    EXPECT_EQ(b + a, P(7, 10));
    EXPECT_EQ(a - b, P(3, 4));  // this minus the operand, never the reverse
    EXPECT_EQ(b - a, P(-3, -4));
    const P d = a - b;
    EXPECT_TRUE(zt::BitsAre(d, {TypeParam(3), TypeParam(4)}));
    EXPECT_EQ(a, P(5, 7));
    EXPECT_EQ(b, P(2, 3));
}

TYPED_TEST(PointAll, NegationNegatesEachCoordinate) {
    typedef CzoPointT<TypeParam> P;
    const P a(5, -7);
    const P n = -a;
    EXPECT_TRUE(zt::BitsAre(n, {TypeParam(-5), TypeParam(7)}));
    EXPECT_EQ(a, P(5, -7));
    // Negating twice gives the start back; the wrapping case of the smallest long has its own test
    // below.
    EXPECT_EQ(-n, a);
}

TYPED_TEST(PointAll, OffsetSynonymsAgree) {
    typedef CzoPointT<TypeParam> P;
    P by_amounts(1, 2);
    P by_point(1, 2);
    P by_operator(1, 2);
    // Three points start equal and take the same amounts through the three spellings, so a
    // difference between them shows as one failing line.
    by_amounts.Offset(3, 4);
    by_point.Offset(P(3, 4));
    by_operator += P(3, 4);
    EXPECT_EQ(by_amounts, P(4, 6));
    EXPECT_EQ(by_point, P(4, 6));
    EXPECT_EQ(by_operator, P(4, 6));
    // Negative amounts move the other way; there is no subtracting Offset.
    by_amounts.Offset(-10, -20);
    by_point.Offset(P(-10, -20));
    by_operator += P(-10, -20);
    // From (4, 6): 4 - 10 = -6 and 6 - 20 = -14.
    EXPECT_EQ(by_amounts, P(-6, -14));
    EXPECT_EQ(by_point, P(-6, -14));
    EXPECT_EQ(by_operator, P(-6, -14));
}

TYPED_TEST(PointAll, SubtractAssignSubtractsTheOperand) {
    typedef CzoPointT<TypeParam> P;
    P p(5, 7);
    p -= P(2, 3);
    EXPECT_EQ(p, P(3, 4));
    // Subtracting a negative coordinate adds: 3 - (-1) = 4, while 7 - 3 - 10 = -6 in y.
    p -= P(-1, 10);
    EXPECT_EQ(p, P(4, -6));
}

TYPED_TEST(PointAll, AddingOrSubtractingThePointItself) {
    typedef CzoPointT<TypeParam> P;
    P p(3, -4);
    // Operand and target are the same object here. That is harmless as long as each coordinate is
    // computed from its own old value: (3, -4) doubles to (6, -8), then to (12, -16), and then
    // cancels to (0, 0).
    p += p;
    EXPECT_EQ(p, P(6, -8));
    p.Offset(p);
    EXPECT_EQ(p, P(12, -16));
    p -= same_object(p);  // the point itself as operand
    EXPECT_EQ(p, P(0, 0));
    P q(9, 8);
    EXPECT_EQ(q + q, P(18, 16));
    EXPECT_EQ(q - q, P(0, 0));
}

TYPED_TEST(PointAll, SetPointReplacesBothCoordinates) {
    typedef CzoPointT<TypeParam> P;
    P p(1, 2);
    p.SetPoint(-3, 9);
    EXPECT_TRUE(zt::BitsAre(p, {TypeParam(-3), TypeParam(9)}));
}

TYPED_TEST(PointAll, EachCoordinateDependsOnlyOnItsOwnInputs) {
    typedef CzoPointT<TypeParam> P;
    // The magnitudes are far apart, so a crossed coordinate is obvious: x is 100 + (-1) = 99,
    // whereas picking up b.y would give 150.
    const P a(100, 1);
    const P b(-1, 50);
    EXPECT_TRUE(zt::BitsAre((a + b), {TypeParam(99), TypeParam(51)}));
    EXPECT_TRUE(zt::BitsAre((a - b), {TypeParam(101), TypeParam(-49)}));
}

// --- long: two's complement at the width of long, wrapping around --------------------

typedef std::numeric_limits<long> LongLimits;

// Every sum and difference form on a table of operands at the limits: the
// result wraps around at the width of long.
TEST(PointLong, SumsAndDifferencesWrapAtTheFullWidth) {
    typedef CzoPointT<long> P;
    const long max = LongLimits::max(), min = LongLimits::min();
    // The expected values are written in terms of max and min, so the table holds for any width of
    // long, and none of these expressions overflows itself. With n bits, max + max is 2^n - 2,
    // which wraps to -2; min + min is -2^n, which wraps to 0; min - max is 1 - 2^n, which wraps to
    // 1.
    static const struct {
        long ax, ay, bx, by;  // the point a and the operand b
        long sx, sy;          // a + b, wrapped
        long dx, dy;          // a - b, wrapped
    } cases[] = {
        {max, max, 1, 1, min, min, max - 1, max - 1},
        {max, 0, 1, 1, min, 1, max - 1, -1},
        {0, max, 1, 1, 1, min, -1, max - 1},
        {min, 0, 1, 1, min + 1, 1, max, -1},
        {0, min, 1, 1, 1, min + 1, -1, max},
        {min, min, -1, -1, max, max, min + 1, min + 1},
        {max, min, max, min, -2, 0, 0, 0},
        {min, max, max, min, -1, -1, 1, -1},
        {max, min, min, max, -1, -1, -1, 1},
    };
    for (const auto& c : cases) {
        // Loading through volatile keeps the operands unknown at compile time, so the sums are
        // really computed at run time. The next test covers the opposite case, where the amount is
        // known.
        const P a(volatile_load(c.ax), volatile_load(c.ay));
        const P b(volatile_load(c.bx), volatile_load(c.by));
        const P sum(c.sx, c.sy), diff(c.dx, c.dy);
        // All rows share the same assertions, so the trace names the operands of the row that
        // failed.
        SCOPED_TRACE(::testing::PrintToString(a) + " and " + ::testing::PrintToString(b));
        EXPECT_EQ(a + b, sum);
        // Each in-place form changes its target, so each one starts from a fresh copy of a.
        P p = a;
        p.Offset(b.x, b.y);
        EXPECT_EQ(p, sum);
        P q = a;
        q.Offset(b);
        EXPECT_EQ(q, sum);
        P r = a;
        r += b;
        EXPECT_EQ(r, sum);
        EXPECT_EQ(a - b, diff);
        P t = a;
        t -= b;
        EXPECT_EQ(t, diff);
    }
    CzoPointT<long> self(volatile_load(max), volatile_load(min));
    // The same values as the row (max, min) plus (max, min), but with the operand aliasing the
    // target: x wraps to -2 and y to 0.
    self += self;
    EXPECT_EQ(self, CzoPointT<long>(-2, 0));
}

// The same wrap-around with the amount a literal, so that the optimiser
// knows its sign: were a sum or a negation signed overflow in C++
// (undefined), it could assume that max + 1 exceeds max, or that -x differs
// from the smallest long, and fold these comparisons into the wrong answer.
// In the comparisons below (not through EXPECT_EQ, whose out-of-line helper
// the optimiser cannot see through) that shows such a formula in a build
// without UndefinedBehaviorSanitizer.
TEST(PointLong, WrapAroundHoldsWhereTheOptimiserKnowsTheAmount) {
    typedef CzoPointT<long> P;
    // Only the starting coordinates go through volatile; the amounts added below stay literal 1s,
    // which is the point of this test.
    const long max = volatile_load(LongLimits::max());
    const long min = volatile_load(LongLimits::min());
    const P up = P(max, 0) + P(1, 1);
    EXPECT_TRUE(up.x == LongLimits::min()) << up.x;
    EXPECT_TRUE(up.x < max) << up.x;
    P offset(max, 0);
    offset.Offset(1, 1);
    EXPECT_TRUE(offset.x < max) << offset.x;
    P plus(max, 0);
    plus += P(1, 1);
    EXPECT_TRUE(plus.x == LongLimits::min()) << plus.x;
    // The mirror case: one below the smallest value wraps to the largest, so the result compares
    // greater than where it started.
    const P down = P(min, 0) - P(1, 1);
    EXPECT_TRUE(down.x == LongLimits::max()) << down.x;
    EXPECT_TRUE(down.x > min) << down.x;
    P minus(min, 0);
    minus -= P(1, 1);
    EXPECT_TRUE(minus.x > min) << minus.x;
    // x is the wrapping case and y an ordinary one, 1 to -1, so the final comparison with P(min,
    // -1) covers both at once.
    const P n = -P(min, 1);
    EXPECT_TRUE(n.x == LongLimits::min()) << n.x;  // the smallest value negates to itself
    EXPECT_TRUE(n.x == min) << n.x;
    EXPECT_TRUE(n == P(min, -1)) << ::testing::PrintToString(n);
}

TEST(PointLong, NegationIsTwosComplement) {
    const long max = volatile_load(LongLimits::max());
    const long min = volatile_load(LongLimits::min());

    const CzoPointT<long> a = -CzoPointT<long>(min, max);
    // The range has one more negative value than positive ones, so -max is min + 1 and fits; min
    // is the value with no counterpart.
    EXPECT_TRUE(zt::BitsAre(a, {LongLimits::min(), LongLimits::min() + 1}));  // the smallest value negates to itself

    const CzoPointT<long> b = -CzoPointT<long>(volatile_load(0L), volatile_load(-1L));
    // Inverting the bits and adding one takes 0 through all ones back to 0, and -1 through 0 to 1.
    EXPECT_TRUE(zt::BitsAre(b, {0L, 1L}));
}

TEST(PointLong, ComparisonIsIntegerEquality) {
    const long max = volatile_load(LongLimits::max());
    const long min = volatile_load(LongLimits::min());
    EXPECT_TRUE(CzoPointT<long>(max, min) == CzoPointT<long>(max, min));
    EXPECT_FALSE(CzoPointT<long>(max, min) == CzoPointT<long>(min, max));
    // Neighbouring values at the top of the range must stay distinct. With a 64-bit long, max and
    // max - 1 would both become 2^63 if converted to double, so a comparison through floating
    // point would fail here.
    EXPECT_TRUE(CzoPointT<long>(max, 0) != CzoPointT<long>(max - 1, 0));
    EXPECT_FALSE(CzoPointT<long>(min, 0) != CzoPointT<long>(min, 0));
}

// --- float and double: IEEE arithmetic, rounded to the coordinate type ---------------

ZT_TYPED_SUITE(PointFloat, zt::FloatCoords, zt::CoordNames);

TYPED_TEST(PointFloat, SumsAreRoundedToTheCoordinateType) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    // 2^digits + 1 is halfway between two representable values and rounds
    // to even, 2^digits (2^24 for float, 2^53 for double).
    const T big = volatile_load(T(1) * static_cast<T>(1ULL << std::numeric_limits<T>::digits));
    const T one = volatile_load(T(1));

    // The two coordinates have the operands in opposite order, so both big + 1 and 1 + big meet
    // the tie and must round to big.
    const P s = P(big, one) + P(one, big);
    EXPECT_TRUE(zt::BitsAre(s, {big, big}));

    // Each in-place form gets a fresh point at big, since the tie only arises from there.
    P a(big, big);
    a.Offset(one, one);
    EXPECT_EQ(a, P(big, big));
    P b(big, big);
    b.Offset(P(one, one));
    EXPECT_EQ(b, P(big, big));
    P c(big, big);
    c += P(one, one);
    EXPECT_EQ(c, P(big, big));
    // Subtracting -1 has the same exact result as adding 1, so it meets the same tie and also
    // leaves big.
    P d(big, big);
    d -= P(-one, -one);
    EXPECT_EQ(d, P(big, big));
    EXPECT_EQ(P(big, big) - P(-one, -one), P(big, big));
    // 2^digits + 2 is representable.
    EXPECT_EQ((P(big, big) + P(one + one, one + one)).x, big + T(2));
}

TEST(PointFloatOnly, TwoToTheTwentyFourPlusOneIsTwoToTheTwentyFour) {
    const float p24 = volatile_load(16777216.0f);
    const float one = volatile_load(1.0f);
    const CzoPointT<float> s = CzoPointT<float>(p24, one) + CzoPointT<float>(one, p24);
    // The float case of the test above with its value spelled out, independent of numeric_limits.
    EXPECT_TRUE(zt::BitsAre(s, {16777216.0f, 16777216.0f}));
    CzoPointT<float> p(p24, p24);
    p.Offset(one, one);
    EXPECT_EQ(p.x, 16777216.0f);
    // Each sum is rounded once to float: 2^24 + 1 + 1 computed in a wider
    // type would give 2^24 + 2.
    p.Offset(one, one);
    EXPECT_TRUE(zt::BitsAre(p, {16777216.0f, 16777216.0f}));
}

TEST(PointDoubleOnly, SumsAreRoundedOnceToDouble) {
    // 1 + (2^-53 + 2^-105) is just above the midpoint of 1 and 1 + 2^-52, so
    // it rounds up to 1 + 2^-52. Rounded first to a wider type (64-bit
    // significand) it would land exactly on the midpoint and then round to
    // even, 1.
    const double one = volatile_load(1.0);
    // b itself is exact: its two bits lie 52 places apart, which just fits the 53-bit significand
    // of double, so no rounding happens before the sum under test.
    const double b = volatile_load(std::ldexp(1.0, -53) + std::ldexp(1.0, -105));
    const double up = 1.0000000000000002;  // 1 + 2^-52
    // x computes 1 + b and y computes b + 1, so both operand orders must round up.
    EXPECT_TRUE(zt::BitsAre((CzoPointT<double>(one, b) + CzoPointT<double>(b, one)), {up, up}));
    // 1 - (-b) has the same exact value as 1 + b, so the difference must round up as well.
    EXPECT_EQ((CzoPointT<double>(one, one) - CzoPointT<double>(-b, -b)).y, up);
    CzoPointT<double> p(one, one);
    p.Offset(b, b);
    EXPECT_EQ(p, CzoPointT<double>(up, up));
    CzoPointT<double> q(one, one);
    q += CzoPointT<double>(b, b);
    EXPECT_EQ(q, CzoPointT<double>(up, up));
    CzoPointT<double> r(one, one);
    r -= CzoPointT<double>(-b, -b);
    EXPECT_EQ(r, CzoPointT<double>(up, up));
}

TYPED_TEST(PointFloat, NegationFlipsTheSign) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    // Not a subtraction from zero: -(+0) is -0, and a NaN keeps its payload.
    const P z = -P(volatile_load(S::pos_zero()), volatile_load(S::neg_zero()));
    // In the default rounding mode 0 - (+0) is +0, so the first coordinate tells negation from
    // subtraction. The second cannot, as 0 - (-0) is +0 too.
    EXPECT_TRUE(zt::BitsAre(z, {S::neg_zero(), S::pos_zero()}));

    const T nan = volatile_load(S::nan_payload());
    const P n = -P(nan, -nan);
    // -0 has the sign bit set and no other, which makes its bits the mask to flip.
    EXPECT_EQ(zt::bits(n.x), zt::bits(nan) ^ zt::bits(S::neg_zero()));  // only the sign bit changes
    // The second coordinate went in as -nan, so a second flip must give back the original bits. A
    // bit comparison is needed because a NaN does not equal itself.
    EXPECT_TRUE(zt::SameBits(n.y, nan));

    const P i = -P(volatile_load(S::inf()), volatile_load(-S::inf()));
    EXPECT_TRUE(zt::BitsAre(i, {-S::inf(), S::inf()}));

    const P m = -P(volatile_load(S::max()), volatile_load(S::denorm_min()));
    // The finite range is symmetric, unlike that of long, so max negates exactly to lowest. The
    // subnormal must keep its value rather than become a zero.
    EXPECT_TRUE(zt::BitsAre(m, {S::lowest(), -S::denorm_min()}));
}

TYPED_TEST(PointFloat, PlusZeroEqualsMinusZero) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    const P a(volatile_load(S::pos_zero()), T(1));
    const P b(volatile_load(S::neg_zero()), T(1));
    // Equality goes by value, not by representation: the two zeros differ in their sign bit, so
    // comparing the points as raw bytes would fail here.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == a);
    EXPECT_FALSE(a != b);
    // The same with the zeros in y, so that both coordinate comparisons are covered.
    EXPECT_TRUE(P(T(2), S::neg_zero()) == P(T(2), S::pos_zero()));
}

TYPED_TEST(PointFloat, APointWithANaNEqualsNothing) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    const T nan = volatile_load(S::nan_payload());
    // The NaN sits in x of one point and in y of the other, so that neither coordinate's
    // comparison can be skipped unnoticed.
    const P px(nan, T(1));
    const P py(T(1), nan);
    // The operands are one object, so a shortcut that returns true for equal addresses would fail.
    EXPECT_FALSE(px == px);
    EXPECT_TRUE(px != px);
    EXPECT_FALSE(py == py);
    EXPECT_TRUE(py != py);
    EXPECT_FALSE(px == P(T(1), T(1)));
    EXPECT_TRUE(P(T(1), T(1)) != py);
    // A copy of a NaN point still compares unequal; every other copy equal.
    const P copy = px;
    EXPECT_FALSE(copy == px);
    // Infinity equals itself, so unlike a NaN it does not stop a copy from comparing equal to its
    // source.
    const P finite(T(3), S::inf());
    P assigned(T(0), T(0));
    assigned = finite;
    EXPECT_TRUE(assigned == finite);
}

TYPED_TEST(PointFloat, CopiesKeepSignedZerosAndNaNPayloads) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    const T nan = volatile_load(S::nan_payload());
    const T nz = volatile_load(S::neg_zero());
    // Neither value can be checked with ==: it takes -0 for +0, and it is false for a NaN. Hence
    // the bit comparisons throughout this test.
    const P src(nz, nan);

    const P copied(src);
    EXPECT_TRUE(zt::BitsAre(copied, {nz, nan}));

    P assigned(T(1), T(1));
    assigned = src;
    EXPECT_TRUE(zt::BitsAre(assigned, {nz, nan}));

    P moved(T(1), T(1));
    // The values are swapped relative to src, so both coordinates carry a NaN and a -0 at some
    // point in the test.
    P tmp(nan, nz);
    moved = std::move(tmp);
    EXPECT_TRUE(zt::BitsAre(moved, {nan, nz}));
    EXPECT_TRUE(zt::BitsAre(tmp, {nan, nz}));

    P set(T(1), T(1));
    set.SetPoint(nan, nz);
    EXPECT_TRUE(zt::BitsAre(set, {nan, nz}));

    const P constructed(nz, nan);
    EXPECT_TRUE(zt::BitsAre(constructed, {nz, nan}));
}

TYPED_TEST(PointFloat, SubtractingThePointItself) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    P finite(T(2.5), T(-7));
    finite -= same_object(finite);  // the point itself as operand
    // A finite x - x is +0 in the default rounding mode, and comparing bits rules out -0, which ==
    // would accept.
    EXPECT_TRUE(zt::BitsAre(finite, {S::pos_zero(), S::pos_zero()}));

    P p(volatile_load(S::inf()), T(3));
    p -= same_object(p);  // the point itself as operand
    EXPECT_NE(p.x, p.x);  // inf - inf is NaN
    // 3 - 3 is still 0: the NaN made in x must not reach y.
    EXPECT_EQ(p.y, T(0));

    P q(T(1), volatile_load(S::nan_payload()));
    q -= same_object(q);  // the point itself as operand
    EXPECT_EQ(q.x, T(0));
    EXPECT_NE(q.y, q.y);

    P r(volatile_load(S::inf()), volatile_load(-S::inf()));
    // Adding infinities of the same sign is well defined, so doubling keeps both signs where the
    // subtraction above gave a NaN.
    r += r;
    EXPECT_TRUE(zt::BitsAre(r, {S::inf(), -S::inf()}));
}

TYPED_TEST(PointFloat, InfinitiesAndSubnormalsPassThrough) {
    typedef TypeParam T;
    typedef CzoPointT<T> P;
    typedef zt::special<T> S;
    const T inf = volatile_load(S::inf());
    const T tiny = volatile_load(S::denorm_min());

    // x adds opposite infinities, which gives a NaN; y adds the smallest subnormal to itself,
    // which is exact.
    const P s = P(inf, tiny) + P(-inf, tiny);
    EXPECT_NE(s.x, s.x);
    EXPECT_EQ(s.y, tiny + tiny);
    EXPECT_GT(s.y, T(0));  // subnormals are kept, not flushed

    // x cancels to +0, while y is max + max, twice the largest finite value.
    const P d = P(tiny, S::max()) - P(tiny, S::lowest());
    EXPECT_TRUE(same_bits(d.x, S::pos_zero()));
    EXPECT_EQ(d.y, inf);  // overflow rounds to infinity

    P o(tiny, T(0));
    o.Offset(-tiny, -tiny);
    EXPECT_TRUE(same_bits(o.x, S::pos_zero()));
    // 0 + (-tiny) must come out as exactly -tiny, not as a zero.
    EXPECT_EQ(o.y, -tiny);
}

// --- The named points ----------------------------------------------------------------

ZT_TYPED_SUITE(PointNamedEach, zt::NamedPoints, zt::NamedPointNames);

TYPED_TEST(PointNamedEach, ConstructorsStoreTheCoordinates) {
    typedef TypeParam N;
    // Taking the coordinate type from the member lets one body serve named points with integer and
    // floating coordinates.
    typedef decltype(N::x) T;
    const T x = 3, y = -4;
    const N p(x, y);
    EXPECT_TRUE(zt::BitsAre(p, {T(3), T(-4)}));
    const N c(p);
    EXPECT_TRUE(zt::BitsAre(c, {T(3), T(-4)}));
    N d;
    d.x = 11;
    d.y = 12;
    EXPECT_TRUE(zt::BitsAre(d, {T(11), T(12)}));
    // The class has a virtual destructor (tested below), so typeid asks for the dynamic type: a
    // copy is a full N, not just its base.
    EXPECT_TRUE(typeid(c) == typeid(N));
    EXPECT_TRUE(typeid(d) == typeid(N));
}

TYPED_TEST(PointNamedEach, AssignmentCopiesReturnsTheTargetAndKeepsTheClass) {
    typedef TypeParam N;
    N a(1, 2);
    const N b(5, 6);
    N& r = (a = b);
    EXPECT_EQ(&r, &a);
    EXPECT_TRUE(zt::BitsAre(a, {b.x, b.y}));
    // Assignment transfers coordinates; the object's class stays what it was at construction.
    EXPECT_TRUE(typeid(a) == typeid(N));
    N& r2 = (a = same_object(a));
    EXPECT_EQ(&r2, &a);
    EXPECT_EQ(a, b);
    N& r3 = (a = N(7, 8));  // from a temporary: the copy assignment
    EXPECT_EQ(&r3, &a);
    EXPECT_TRUE(zt::BitsAre(a, {7, 8}));
}

TYPED_TEST(PointNamedEach, InheritedMembersWork) {
    typedef TypeParam N;
    typedef decltype(N::x) T;
    typedef CzoPointT<T> P;
    N a(5, 7);
    const N b(2, 3);
    // The operators are inherited from the template, so their results are taken as template points
    // rather than as N.
    const P sum = a + b;
    const P diff = a - b;
    const P neg = -a;
    EXPECT_EQ(sum, P(7, 10));
    EXPECT_EQ(diff, P(3, 4));
    EXPECT_EQ(neg, P(-5, -7));
    // A named point and a template point must compare in either order, with the named one on the
    // left or on the right.
    EXPECT_TRUE(a == P(5, 7));
    EXPECT_TRUE(P(5, 7) == a);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);

    // The steps below build on one another: (5, 7) goes to (6, 8), (8, 11), (10, 14), back to (8,
    // 11), is replaced by (-1, -2) and doubled to (-2, -4). Inserting a step changes the
    // expectations after it.
    a.Offset(1, 1);
    EXPECT_EQ(a, P(6, 8));
    a.Offset(b);
    EXPECT_EQ(a, P(8, 11));
    a += b;
    EXPECT_EQ(a, P(10, 14));
    a -= b;
    EXPECT_EQ(a, P(8, 11));
    a.SetPoint(-1, -2);
    EXPECT_EQ(a, P(-1, -2));
    a += a;
    EXPECT_EQ(a, P(-2, -4));
    EXPECT_TRUE(typeid(a) == typeid(N));
    EXPECT_EQ(b, P(2, 3));
}

TEST(PointNamed, CzoPointTestSetsXToTenAndKeepsY) {
    CzoPoint p(3, 4);
    p.test();
    EXPECT_TRUE(zt::BitsAre(p, {10L, 4L}));
    // y at the largest long shows that it is left alone, and the second call shows that repeating
    // test() changes nothing more.
    CzoPoint q(LongLimits::min(), LongLimits::max());
    q.test();
    EXPECT_TRUE(zt::BitsAre(q, {10L, LongLimits::max()}));
    q.test();
    EXPECT_EQ(q, CzoPointT<long>(10, LongLimits::max()));
}

TEST(PointNamed, CzoPointComparesEqualToATemplatePoint) {
    const CzoPoint p(volatile_load(-3L), volatile_load(LongLimits::max()));
    const CzoPointT<long> t(-3, LongLimits::max());
    EXPECT_TRUE(p == t);
    EXPECT_TRUE(t == p);
    EXPECT_FALSE(p != t);
    EXPECT_TRUE(p != CzoPointT<long>(-3, 0));
}

TEST(PointNamed, CzoPointWrapsAround) {
    const CzoPoint a(volatile_load(LongLimits::max()), volatile_load(LongLimits::min()));
    const CzoPoint one(1, 1);
    // With a = (max, min): max + 1 wraps to min, while min + 1 is ordinary.
    const CzoPointT<long> s = a + one;
    EXPECT_TRUE(zt::BitsAre(s, {LongLimits::min(), LongLimits::min() + 1}));
    // Here x is ordinary, -max = min + 1, and y is the smallest value, which stays itself.
    const CzoPointT<long> n = -a;
    EXPECT_TRUE(zt::BitsAre(n, {LongLimits::min() + 1, LongLimits::min()}));
    CzoPoint b(a);
    // Now y wraps: min - 1 becomes max, while x just drops to max - 1.
    b -= one;
    EXPECT_TRUE(zt::BitsAre(b, {LongLimits::max() - 1, LongLimits::max()}));
}

TEST(PointNamed, CzoPointfSumIsASinglePrecisionTemplatePoint) {
    const float p24 = volatile_load(16777216.0f);
    const CzoPointf a(p24, volatile_load(0.1f));
    const CzoPointf b(volatile_load(1.0f), volatile_load(0.2f));
    const CzoPointT<float> s = a + b;
    EXPECT_TRUE(zt::BitsAre(s, {16777216.0f, 0.1f + 0.2f}));
    EXPECT_TRUE(zt::SameBits(s.y, 0.3f));  // single-precision sum of 0.1f and 0.2f
    // Widening a float to double is exact, so s.y keeps its single-precision rounding, about
    // 0.30000001, and cannot match the sum computed in double.
    EXPECT_NE(static_cast<double>(s.y), 0.1 + 0.2);
}

// Assignment and copy construction of the floating named points keep a -0
// and a NaN payload in either coordinate; negation flips only the sign bit.
ZT_TYPED_SUITE(PointNamedFloat, zt::NamedFloatPoints, zt::NamedPointNames);

TYPED_TEST(PointNamedFloat, CopiesKeepSignedZerosAndNaNPayloads) {
    typedef TypeParam N;
    typedef decltype(N::x) T;
    typedef zt::special<T> S;
    const T nan = volatile_load(S::nan_payload());
    const T nz = volatile_load(S::neg_zero());
    static const struct {
        bool nan_first;  // (nan, -0) rather than (-0, nan)
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        const T x = c.nan_first ? nan : nz, y = c.nan_first ? nz : nan;
        const N src(x, y);
        // The target starts with other values, so an assignment that skipped a coordinate would
        // leave 1 or 2 behind and fail.
        N dst(T(1), T(2));
        dst = src;
        EXPECT_TRUE(zt::BitsAre(dst, {x, y}));
        const N copy(src);
        EXPECT_TRUE(zt::BitsAre(copy, {x, y}));
        const CzoPointT<T> n = -src;
        // The expected bits are derived from the input, so one formula covers both rows, whichever
        // coordinate holds the NaN.
        EXPECT_EQ(zt::bits(n.x), zt::bits(x) ^ zt::bits(S::neg_zero()));
        EXPECT_EQ(zt::bits(n.y), zt::bits(y) ^ zt::bits(S::neg_zero()));
    }
}

TYPED_TEST(PointNamedEach, FieldsAreXThenY) {
    typedef TypeParam N;
    typedef decltype(N::x) T;
    N p(1, 2);
    const char* px = reinterpret_cast<const char*>(&p.x);
    const char* py = reinterpret_cast<const char*>(&p.y);
    // The distance in bytes equals the size of one coordinate, so y follows x directly with no
    // padding between them.
    EXPECT_EQ(py - px, static_cast<std::ptrdiff_t>(sizeof(T)));
    const CzoPointT<T>& base = p;
    // The template base starts exactly at x. The address of p itself is not compared: N is
    // polymorphic, and where its base lies within it is not part of this check.
    EXPECT_EQ(reinterpret_cast<const char*>(&base), px);
}

// Deleting: a named point on the heap, single and as an array.

TYPED_TEST(PointNamedEach, HeapObjectIsDeletedThroughItsOwnClass) {
    typedef TypeParam N;
    N* p = new N(3, 4);
    EXPECT_EQ(p->x, 3);
    EXPECT_EQ(p->y, 4);
    // q is a separate object, copy-constructed and then assigned from *p, so both pointers have to
    // be deleted.
    N* q = new N(*p);
    *q = *p;
    EXPECT_TRUE(typeid(*q) == typeid(N));
    delete p;
    delete q;
}

TYPED_TEST(PointNamedEach, DestructorIsVirtual) {
    typedef TypeParam N;
    typedef zt::DestructionProbe<N> Probe;
    std::vector<std::string> log;
    // The log is reached through one shared pointer, aimed at a local vector. It has to be set
    // before the delete and cleared before the vector goes out of scope, or a later probe would
    // write through a dangling pointer.
    zt::destruction_log() = &log;
    Probe* t = new Probe;
    t->id = 42;
    N* base = t;
    EXPECT_TRUE(typeid(*base) == typeid(Probe));
    delete base;  // runs the derived destructor through the virtual one
    zt::destruction_log() = nullptr;
    // The destructor's entry comes before the release of the memory, and the size passed on is
    // that of Probe, although the pointer had type N*. Both follow from dispatching through the
    // virtual destructor.
    EXPECT_EQ(log, (std::vector<std::string>{"~probe 42", "delete " + std::to_string(sizeof(Probe))}));
}

TYPED_TEST(PointNamedEach, ArrayIsDeletedThroughItsElementClass) {
    typedef TypeParam N;
    typedef decltype(N::x) T;
    const std::size_t n = 5;
    // new N[n] default-constructs the elements, so the loop below sets them before any is read.
    // The values (i, 2i) differ per element, so a wrong stride would show.
    N* a = new N[n];
    for (std::size_t i = 0; i < n; ++i)
        a[i].SetPoint(T(i), T(2 * i));
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_TRUE(zt::BitsAre(a[i], {T(i), T(2 * i)}));
        EXPECT_TRUE(typeid(a[i]) == typeid(N));
    }
    delete[] a;

    // Elements are destroyed from the last to the first.
    std::vector<std::string> log;
    // The log is attached just before the probes are made, so it records this array's destruction
    // and nothing earlier.
    zt::destruction_log() = &log;
    // The pointer keeps the element's own type: deleting an array through a pointer to its base
    // class is undefined, even with a virtual destructor.
    zt::DestructionProbe<N>* t = new zt::DestructionProbe<N>[3];
    for (int i = 0; i < 3; ++i)
        t[i].id = i;
    delete[] t;
    zt::destruction_log() = nullptr;
    // Three destructor entries in reverse order, then a single release of the whole block.
    EXPECT_EQ(log, (std::vector<std::string>{"~probe 2", "~probe 1", "~probe 0", "delete[]"}));
}

TEST(PointNamed, CzoPointdArrayHoldsItsValuesUntilDeleted) {
    CzoPointd* a = new CzoPointd[3];
    a[0] = CzoPointd(-0.0, 1.5);
    // Element to element assignment; the check on a[1] compares bits because -0.0 == 0.0 would
    // hide a lost sign.
    a[1] = a[0];
    a[2].SetPoint(zt::special<double>::nan_payload(), 2.0);
    EXPECT_TRUE(zt::SameBits(a[1].x, -0.0));
    EXPECT_EQ(a[1].y, 1.5);
    EXPECT_TRUE(zt::SameBits(a[2].x, zt::special<double>::nan_payload()));
    delete[] a;
}

}  // namespace
