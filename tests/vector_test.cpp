// Vectors: CzoVectorT<double> and the named zoVector3d. The behaviour of
// every member: exact products, sums and lengths, the plain formulas'
// overflow and underflow, and Normalize's division and zero rule (that no
// product is fused into a multiply-add is in fusion_test.cpp). What a caller
// can and cannot write is in contract/vector.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "support/vector.h"

namespace {

using zt::same_object;
using zt::volatile_load;

// The tests call one vector operation at a time on inputs built by vec, which passes the
// components through volatile_load, and compare the result with written-out constants. V is the
// template class and N the named class derived from it, so the VectorTemplate tests cover the
// arithmetic and the VectorNamed tests cover what the derived class adds or inherits. BitsAre and
// SameBits are used where the sign of a zero or a NaN's payload matters. ValuesAre is used where
// arithmetic makes the NaN, and plain EXPECT_EQ where 0 and -0.0 may count as equal.
typedef CzoVectorT<double> V;
typedef zoVector3d N;
typedef zt::special<double> S;

// --- Helpers -------------------------------------------------------------------------

V vec(double x, double y, double z) { return V(volatile_load(x), volatile_load(y), volatile_load(z)); }

// --- Construction, assignment, comparison --------------------------------------------

TEST(VectorTemplate, ConstructorAndSetStoreTheComponentsInOrder) {
    const V v(1.5, -2.0, 3.25);
    EXPECT_TRUE(zt::BitsAre(v, {1.5, -2.0, 3.25}));
    V w(0, 0, 0);
    // These three values need a comparison of bits: -0.0 == 0.0 holds, a NaN is unequal even to
    // itself, and the smallest subnormal would become 0 if subnormals were flushed.
    w.set(volatile_load(-0.0), volatile_load(S::nan_payload()), volatile_load(S::denorm_min()));
    EXPECT_TRUE(zt::BitsAre(w, {-0.0, S::nan_payload(), S::denorm_min()}));
    // A default-constructed vector is written in full before it is read, so the test relies on no
    // initial value.
    V d;
    d.x = 4;
    d.y = 5;
    d.z = 6;
    EXPECT_TRUE(zt::BitsAre(d, {4, 5, 6}));
}

TEST(VectorTemplate, CopiesAreBitForBit) {
    const V src = vec(-0.0, S::nan_payload(), -S::nan_payload());
    const V copy(src);
    EXPECT_TRUE(zt::BitsAre(copy, {-0.0, S::nan_payload(), -S::nan_payload()}));

    // The target starts with other values, so an assignment that did nothing would fail the check
    // of the bits.
    V assigned(1, 2, 3);
    // Binding the result to a reference and comparing addresses shows that the assignment returns
    // the target itself, which chained assignments depend on.
    V& r = (assigned = src);
    EXPECT_EQ(&r, &assigned);
    EXPECT_TRUE(zt::BitsAre(assigned, {-0.0, S::nan_payload(), -S::nan_payload()}));

    V moved(1, 2, 3);
    V tmp = vec(S::inf(), -0.0, S::nan_payload());
    V& r2 = (moved = std::move(tmp));
    EXPECT_EQ(&r2, &moved);
    EXPECT_TRUE(zt::BitsAre(moved, {S::inf(), -0.0, S::nan_payload()}));
    EXPECT_TRUE(zt::BitsAre(tmp, {S::inf(), -0.0, S::nan_payload()}));  // the source is unchanged
}

TEST(VectorTemplate, SelfAssignmentByCopyOrMoveLeavesTheVector) {
    V v = vec(-0.0, S::nan_payload(), 7);
    // The value holds a NaN and a -0.0, so a self-assignment that cleared or recomputed the fields
    // would show in the bits even where == could not tell.
    V& r = (v = same_object(v));
    EXPECT_EQ(&r, &v);
    EXPECT_TRUE(zt::BitsAre(v, {-0.0, S::nan_payload(), 7}));
    V& r2 = (v = std::move(same_object(v)));
    EXPECT_EQ(&r2, &v);
    EXPECT_TRUE(zt::BitsAre(v, {-0.0, S::nan_payload(), 7}));
}

TEST(VectorTemplate, EqualityIsExactOnAllThreeComponents) {
    // The unequal rows include one for each component differing alone, so a comparison that
    // skipped a component would fail. The last row differs by about 1e-15, a few units in the last
    // place of 1, which rules out a tolerance.
    static const struct {
        double a[3], b[3];
        bool equal;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},  {{0, 1, 2}, {-0.0, 1, 2}, true},       {{-0.0, -0.0, -0.0}, {0, 0, 0}, true},
        {{1, 2, 3}, {0, 2, 3}, false}, {{1, 2, 3}, {1, 0, 3}, false},         {{1, 2, 3}, {1, 2, 0}, false},
        {{1, 2, 3}, {3, 2, 1}, false}, {{1, 1, 1}, {1, 1, 1 + 1e-15}, false},
    };
    for (const auto& c : cases) {
        const V a = vec(c.a[0], c.a[1], c.a[2]);
        const V b = vec(c.b[0], c.b[1], c.b[2]);
        // Both operand orders and both operators are checked, so that == stays symmetric and !=
        // stays its exact negation.
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(b == a, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(b != a, !c.equal);
    }
}

TEST(VectorTemplate, AVectorWithANaNEqualsNothing) {
    for (int i = 0; i < 3; ++i) {
        // A fresh vector on each pass keeps the NaN in one component only, the one i selects, so a
        // component left out of the comparison is found.
        V v = vec(1, 2, 3);
        (i == 0 ? v.x : i == 1 ? v.y : v.z) = volatile_load(S::nan_payload());
        // The operands are the same object here: a shortcut that returned true for equal addresses
        // would break the NaN rule.
        EXPECT_FALSE(v == v) << i;
        EXPECT_TRUE(v != v) << i;
        EXPECT_FALSE(v == vec(1, 2, 3));
        EXPECT_TRUE(vec(1, 2, 3) != v);
    }
}

// --- Sums, differences, negation, offsets --------------------------------------------

TEST(VectorTemplate, SumAndDifferenceLeaveTheOperands) {
    const V a = vec(5, 7, 9);
    const V b = vec(1, 2, 3);
    EXPECT_EQ(a + b, V(6, 9, 12));
    EXPECT_EQ(b + a, V(6, 9, 12));
    EXPECT_TRUE(zt::BitsAre(a - b, {4, 5, 6}));  // this minus the operand, never the reverse
    EXPECT_TRUE(zt::BitsAre(b - a, {-4, -5, -6}));
    EXPECT_TRUE(zt::BitsAre(a, {5, 7, 9}));
    EXPECT_TRUE(zt::BitsAre(b, {1, 2, 3}));
}

TEST(VectorTemplate, SumsAreRoundedOnceEach) {
    const double p53 = volatile_load(9007199254740992.0);  // 2^53
    // 2^53 + 1 lies halfway between the doubles 2^53 and 2^53 + 2 and rounds to the even one,
    // 2^53. In z, -0.0 + -0.0 keeps its sign, which a sum started from +0.0 would lose.
    const V s = vec(p53, 0.1, -0.0) + vec(1, 0.2, -0.0);
    EXPECT_TRUE(zt::BitsAre(s, {p53, 0.30000000000000004, -0.0}));
    // inf - inf is a NaN whose bits are not fixed by the test, hence ValuesAre. max - lowest is
    // twice max and overflows to infinity.
    const V d = vec(S::inf(), S::max(), 0) - vec(S::inf(), S::lowest(), 0);
    EXPECT_TRUE(zt::ValuesAre(d, {zt::nan_<double>(), S::inf(), 0}));
    // 0 - 0 is +0.0 when rounding to nearest; a difference computed as the negated reverse, -(b -
    // a), would give -0.0.
    EXPECT_TRUE(zt::BitsAre(vec(0, 0, 0) - vec(0, 0, 0), {0, 0, 0}));
    // 1 + (2^-53 + 2^-105) rounds up to 1 + 2^-52; through a wider type it
    // would round twice and give 1.
    const double b = volatile_load(std::ldexp(1.0, -53) + std::ldexp(1.0, -105));
    const double up = 1.0000000000000002;
    EXPECT_TRUE(zt::BitsAre(vec(1, 1, 1) + V(b, b, b), {up, up, up}));
    // Subtracting -b is the same exact sum as adding b, so the difference must round up in the
    // same way. Offset, += and -= get the same case below, since a second rounding in one of them
    // would give 1 there.
    EXPECT_TRUE(zt::BitsAre(vec(1, 1, 1) - V(-b, -b, -b), {up, up, up}));
    V o = vec(1, 1, 1);
    o.Offset(b, b, b);
    EXPECT_TRUE(zt::BitsAre(o, {up, up, up}));
    V p = vec(1, 1, 1);
    p += V(b, b, b);
    EXPECT_TRUE(zt::BitsAre(p, {up, up, up}));
    V q = vec(1, 1, 1);
    q -= V(-b, -b, -b);
    EXPECT_TRUE(zt::BitsAre(q, {up, up, up}));
}

TEST(VectorTemplate, NegationFlipsTheSign) {
    // Negation must not be written as 0 - x: for x = 0.0 that gives +0.0, where -0.0 is wanted.
    const V n = -vec(0.0, -0.0, 1);
    EXPECT_TRUE(zt::BitsAre(n, {-0.0, 0.0, -1}));
    EXPECT_TRUE(zt::BitsAre(-vec(1, 0.0, 0.0), {-1, -0.0, -0.0}));  // each component's own sign, z too
    EXPECT_TRUE(zt::BitsAre(-vec(-0.0, 1, -0.0), {0.0, -1, 0.0}));
    const V m = -vec(S::nan_payload(), S::inf(), -S::denorm_min());
    // The bits of -0.0 are the sign bit alone, so the XOR builds the expected pattern. It is
    // compared as bits because == on a NaN would fail.
    EXPECT_EQ(zt::bits(m.x), zt::bits(S::nan_payload()) ^ zt::bits(-0.0));  // only the sign bit changes
    EXPECT_EQ(m.y, -S::inf());
    EXPECT_TRUE(zt::BitsAre(-m, {S::nan_payload(), S::inf(), -S::denorm_min()}));
}

TEST(VectorTemplate, OffsetSynonymsAgree) {
    V by_amounts = vec(10, 20, 30);
    V by_vector = vec(10, 20, 30);
    V by_operator = vec(10, 20, 30);
    by_amounts.Offset(1, 2, 3);
    by_vector.Offset(V(1, 2, 3));
    by_operator += V(1, 2, 3);
    EXPECT_TRUE(zt::BitsAre(by_amounts, {11, 22, 33}));
    EXPECT_TRUE(zt::BitsAre(by_vector, {11, 22, 33}));
    EXPECT_TRUE(zt::BitsAre(by_operator, {11, 22, 33}));
    // The second round uses values where the three forms could part: 2^53 + 1 rounds back to 2^53,
    // -0.0 + -0.0 stays -0.0, and 0 + -0.0 is +0.0.
    const double p53 = volatile_load(9007199254740992.0);
    V a = vec(p53, -0.0, 0);
    V b = a;
    V c = a;
    a.Offset(1, -0.0, -0.0);
    b.Offset(V(1, -0.0, -0.0));
    c += V(1, -0.0, -0.0);
    EXPECT_TRUE(zt::BitsAre(a, {p53, -0.0, 0}));
    EXPECT_TRUE(zt::BitsAre(b, {p53, -0.0, 0}));
    EXPECT_TRUE(zt::BitsAre(c, {p53, -0.0, 0}));
}

TEST(VectorTemplate, SubtractAssignAndTheVectorItself) {
    V v = vec(5, 7, 9);
    v -= V(1, 2, 3);
    EXPECT_TRUE(zt::BitsAre(v, {4, 5, 6}));
    // The operand is also the target, so the update must not clear or overwrite a component before
    // reading it as the operand: (4, 5, 6) becomes (8, 10, 12).
    v += v;
    EXPECT_TRUE(zt::BitsAre(v, {8, 10, 12}));
    v.Offset(v);
    EXPECT_TRUE(zt::BitsAre(v, {16, 20, 24}));
    v -= same_object(v);  // the vector itself as operand
    EXPECT_TRUE(zt::BitsAre(v, {0, 0, 0}));
    // Subtracting a vector from itself is still real arithmetic: inf - inf and NaN - NaN are NaN
    // and only 1 - 1 is 0. A shortcut that stored zeros for the same object would fail.
    V w = vec(S::inf(), S::nan_payload(), 1);
    w -= same_object(w);  // the vector itself as operand
    EXPECT_TRUE(zt::ValuesAre(w, {zt::nan_<double>(), zt::nan_<double>(), 0}));
}

// --- Scaling, cross and dot products -------------------------------------------------

TEST(VectorTemplate, ScalingReadsTheFactorOnly) {
    const V v = vec(1, -2, 0);
    double s = volatile_load(3);
    const V r = v * s;
    EXPECT_TRUE(zt::BitsAre(r, {3, -6, 0}));
    EXPECT_EQ(s, 3);
    double nz = volatile_load(-0.0);
    // The sign of a zero product follows both factors: 1 * -0.0 is -0.0, -2 * -0.0 is +0.0, and 0
    // * -0.0 is -0.0.
    EXPECT_TRUE(zt::BitsAre(v * nz, {-0.0, 0.0, -0.0}));
    double half = volatile_load(0.1);
    // 3 * 0.1 rounds to 0.30000000000000004, not to the double nearest 0.3, so the expected value
    // has to be that of the rounded product.
    EXPECT_TRUE(zt::BitsAre(vec(3, 1, -1) * half, {0.30000000000000004, 0.1, -0.1}));
}

TEST(VectorTemplate, CrossProductIsRightHanded) {
    // Taking the axes in cyclic order gives the positive third axis and swapping the operands
    // negates it. A reversed formula would fail all six checks.
    V e1 = vec(1, 0, 0), e2 = vec(0, 1, 0), e3 = vec(0, 0, 1);
    EXPECT_EQ(e1 * e2, V(0, 0, 1));
    EXPECT_EQ(e2 * e1, V(0, 0, -1));
    EXPECT_EQ(e2 * e3, V(1, 0, 0));
    EXPECT_EQ(e3 * e2, V(-1, 0, 0));
    EXPECT_EQ(e3 * e1, V(0, 1, 0));
    EXPECT_EQ(e1 * e3, V(0, -1, 0));
    const V a = vec(1, 2, 3);
    V b = vec(4, 5, 6);
    // Worked out: x = 2*6 - 3*5 = -3, y = 3*4 - 1*6 = 6, z = 1*5 - 2*4 = -3. Swapping the operands
    // below negates the three.
    EXPECT_TRUE(zt::BitsAre(a * b, {-3, 6, -3}));
    V a2 = a;
    EXPECT_TRUE(zt::BitsAre(b * a2, {3, -6, 3}));
    EXPECT_TRUE(zt::BitsAre(b, {4, 5, 6}));  // the operand is only read
}

TEST(VectorTemplate, CrossProductWithItselfIsZero) {
    // The two products of a component have the same factors, so they cancel to +0.0. 1e150 is
    // large, but its products with 1.5 and 2.25 stay finite; if they overflowed, inf - inf would
    // give NaN.
    V v = vec(1.5, -2.25, 1e150);
    EXPECT_TRUE(zt::BitsAre(v * v, {0, 0, 0}));
    // Here the products are inexact. They still cancel because both are rounded alike; if only one
    // were rounded, its rounding error would remain.
    V w = vec(0.1, 0.7, 1e-3);
    const V r = w * w;
    EXPECT_EQ(r, V(0, 0, 0));
    EXPECT_TRUE(zt::BitsAre(w, {0.1, 0.7, 1e-3}));
}

TEST(VectorTemplate, CrossProductComponentsAreDifferencesOfTwoProducts) {
    // Each product rounded, then the difference: 1e200 * 1e200 overflows.
    const V a = vec(0, 1e200, 1);
    V b = vec(0, 1, 1e200);
    const V r = a * b;
    EXPECT_TRUE(zt::BitsAre(r, {S::inf(), 0, 0}));  // x = 1e200*1e200 - 1*1
}

TEST(VectorTemplate, DotProduct) {
    V a = vec(1, 2, 3);
    // 1*4 + 2*5 + 3*6 = 32, and the dot of (1, 2, 3) with itself below is 1 + 4 + 9 = 14.
    EXPECT_EQ(a.Dot(vec(4, 5, 6)), 32);
    EXPECT_EQ(vec(4, 5, 6).Dot(a), 32);
    EXPECT_EQ(a.Dot(a), 14);
    EXPECT_EQ(vec(1, 0, 0).Dot(vec(0, 1, 0)), 0);
    EXPECT_TRUE(zt::BitsAre(a, {1, 2, 3}));
}

TEST(VectorTemplate, DotAddsTheFirstTwoProductsFirst) {
    // (2^53 + 1) - 2^53: the first sum rounds to 2^53, so the result is 0
    // (added the other way round it would be 1).
    const double p53 = volatile_load(9007199254740992.0);
    V a = vec(1, 1, 1);
    EXPECT_TRUE(zt::SameBits(a.Dot(vec(p53, 1, -p53)), 0.0));
    EXPECT_EQ(a.Dot(vec(1, p53, -p53)), 0);
    // Here the large terms cancel first, so the 1 added last survives; together with the two cases
    // above this fixes the order of the additions.
    EXPECT_EQ(a.Dot(vec(p53, -p53, 1)), 1);
}

// --- Mag, getLength, Normalize -------------------------------------------------------

TEST(VectorTemplate, MagIsPlanarAndGetLengthIsFull) {
    // Mag takes the root of 3*3 + 4*4 = 25, while getLength adds 12*12 and takes the root of 169.
    V v = vec(3, 4, 12);
    EXPECT_EQ(v.Mag(), 5);
    EXPECT_EQ(v.getLength(), 13);
    EXPECT_TRUE(zt::BitsAre(v, {3, 4, 12}));
    // With z a zero of either sign its square adds nothing, so the two lengths must agree exactly,
    // even for inexact x and y.
    V flat = vec(0.3, -0.7, 0);
    EXPECT_EQ(flat.Mag(), flat.getLength());
    V nz = vec(0.3, -0.7, -0.0);
    EXPECT_EQ(nz.Mag(), nz.getLength());
    V nanz = vec(3, 4, S::nan_payload());
    EXPECT_EQ(nanz.Mag(), 5);  // z takes no part in Mag
    EXPECT_TRUE(std::isnan(nanz.getLength()));
    // The squares of -0.0 are +0.0, so the sum and its root are +0.0 and the length does not carry
    // the sign of the components.
    V zero = vec(-0.0, -0.0, -0.0);
    EXPECT_TRUE(zt::SameBits(zero.getLength(), 0.0));
    EXPECT_TRUE(zt::SameBits(zero.Mag(), 0.0));
}

TEST(VectorTemplate, GetLengthIsTheRootOfTheDotWithItself) {
    static const double cases[][3] = {
        {1, 2, 3}, {0.1, 0.2, 0.3}, {-7.25, 1e-3, 123456.789}, {1e-150, 3e-151, 0}, {1.0 / 3, 2.0 / 3, 1e100},
    };
    for (const auto& c : cases) {
        V v = vec(c[0], c[1], c[2]);
        // The comparison is exact, so getLength has to round like the root of the plain sum of
        // squares. A scaled method such as std::hypot could differ in the last bit.
        EXPECT_TRUE(zt::SameBits(v.getLength(), std::sqrt(v.Dot(v)))) << c[0] << "," << c[1] << "," << c[2];
    }
}

TEST(VectorTemplate, SquaresOverflowAndUnderflowAsThePlainFormulaGives) {
    // The square, 1e400, is beyond the largest double, about 1.8e308, so the length is infinite
    // although the vector is finite. 1e155 in z overflows as well, but Mag does not see it.
    V big = vec(1e200, 0, 0);
    EXPECT_EQ(big.getLength(), S::inf());
    EXPECT_EQ(big.Mag(), S::inf());
    V bigz = vec(0, 0, 1e155);
    EXPECT_EQ(bigz.getLength(), S::inf());
    EXPECT_EQ(bigz.Mag(), 0);
    // 1e-340 lies below the smallest subnormal, about 4.9e-324, so the squares are 0 and a nonzero
    // vector has length 0.
    V tiny = vec(1e-170, 0, -1e-170);
    EXPECT_TRUE(zt::SameBits(tiny.getLength(), 0.0));
    EXPECT_TRUE(zt::SameBits(tiny.Mag(), 0.0));
    // 1e-320 is only about 2000 steps of the smallest subnormal, so it keeps few digits, and the
    // root is off from the sixth digit or so.
    V sub = vec(1e-160, 0, 0);  // the square is subnormal
    EXPECT_EQ(sub.getLength(), 9.9999443357584898e-161);
    EXPECT_EQ(sub.Mag(), 9.9999443357584898e-161);
    V inf = vec(0, -S::inf(), 0);
    EXPECT_EQ(inf.getLength(), S::inf());
}

// The length L as getLength gives it, then each component divided by L, or
// by 1 where L is 0: a vector whose squared length is 0 (zeros of either
// sign, components whose squares underflow) is left as it is; a subnormal
// square gives a length a little below the component; a squared length that
// overflows to infinity divides every component to a zero of its own sign.
TEST(VectorTemplate, NormalizeDividesByTheLengthOrLeavesAZeroLengthVector) {
    const double inf = S::inf();
    // The length column is checked as well as the result, since it decides the divisor. In the
    // subnormal rows the length is below the component, so the quotient passes 1: 1e-160 /
    // 9.9999443357584898e-161 = 1.0000055664551362.
    static const struct {
        double in[3];
        double length;
        double out[3];
    } cases[] = {
        {{3, 0, 4}, 5, {0.6, 0, 0.8}},
        {{0, -2, 0}, 2, {0, -1, 0}},
        {{0, 0, 0}, 0, {0, 0, 0}},
        {{-0.0, 0, 0}, 0, {-0.0, 0, 0}},
        {{0, -0.0, 0}, 0, {0, -0.0, 0}},
        {{0, 0, -0.0}, 0, {0, 0, -0.0}},
        {{-0.0, -0.0, -0.0}, 0, {-0.0, -0.0, -0.0}},
        {{1e-170, 0, 0}, 0, {1e-170, 0, 0}},
        {{-1e-170, 1e-163, -0.0}, 0, {-1e-170, 1e-163, -0.0}},
        {{1e-170, -1e-170, 1e-170}, 0, {1e-170, -1e-170, 1e-170}},
        {{1e-160, 0, 0}, 9.9999443357584898e-161, {1.0000055664551362, 0, 0}},
        {{0, 0, -1e-160}, 9.9999443357584898e-161, {0, 0, -1.0000055664551362}},
        {{1e200, 0, 0}, inf, {0, 0, 0}},
        {{-1e200, 1, -1e-300}, inf, {-0.0, 0, -0.0}},
        {{-1e200, 1e200, -1}, inf, {-0.0, 0, -0.0}},
    };
    for (const auto& c : cases) {
        V v = vec(c.in[0], c.in[1], c.in[2]);
        // The trace text is made before Normalize overwrites v, so a failure shows the input of
        // the row.
        SCOPED_TRACE(zt::show(v));
        EXPECT_TRUE(zt::SameBits(v.getLength(), c.length));
        v.Normalize();
        EXPECT_TRUE(zt::BitsAre(v, {c.out[0], c.out[1], c.out[2]}));
    }
    // An infinite component: inf / inf is NaN, the others go to 0.
    V i = vec(S::inf(), 2, -3);
    // The length is infinite, so 2 / inf gives 0 and -3 / inf gives -0.0; ValuesAre still checks
    // those signs while accepting whichever NaN inf / inf gives.
    i.Normalize();
    EXPECT_TRUE(zt::ValuesAre(i, {zt::nan_<double>(), 0, -0.0}));
}

TEST(VectorTemplate, NormalizeDividesEachComponentByTheLength) {
    // Three divisions by L, not multiplications by 1 / L: for this vector
    // each component differs between the two.
    V v = vec(4.1504002814662009, 7.0429628954678414, 6.0404745087527383);
    // The length is fixed first, so a mismatch after Normalize points to the division rather than
    // to the root.
    EXPECT_EQ(v.getLength(), 10.164471512785262);
    v.Normalize();
    EXPECT_TRUE(zt::BitsAre(v, {0.40832425731585437, 0.69290005748050276, 0.59427334723254399}));
    V w = vec(2.9455953907239802, 2.5504297001481522, 4.6301841867835316);
    w.Normalize();
    EXPECT_TRUE(zt::BitsAre(w, {0.48676005648091714, 0.42145887001459326, 0.76513859417801977}));
}

TEST(VectorTemplate, NormalizeOfAVectorWithANaNIsAllNaN) {
    for (int i = 0; i < 3; ++i) {
        V v = vec(3, 0, 4);
        (i == 0 ? v.x : i == 1 ? v.y : v.z) = volatile_load(S::nan_payload());
        // One NaN makes the sum of squares and the length NaN. NaN is not equal to 0, so the
        // zero-length rule does not apply, and dividing by it turns the other two components, the
        // 0 included, into NaN.
        v.Normalize();
        EXPECT_TRUE(zt::ValuesAre(v, {zt::nan_<double>(), zt::nan_<double>(), zt::nan_<double>()})) << i;
    }
}

// --- zoVector3d ----------------------------------------------------------------------

TEST(VectorNamed, ConstructorsStoreTheComponents) {
    const N v(volatile_load(1.5), volatile_load(-0.0), volatile_load(S::nan_payload()));
    EXPECT_TRUE(zt::BitsAre(v, {1.5, -0.0, S::nan_payload()}));
    const N c(v);
    EXPECT_TRUE(zt::BitsAre(c, {1.5, -0.0, S::nan_payload()}));
    // typeid ignores the top-level const, so a const zoVector3d compares equal to N.
    EXPECT_TRUE(typeid(c) == typeid(N));
    N d;
    d.set(1, 2, 3);
    EXPECT_TRUE(zt::BitsAre(d, {1, 2, 3}));
    EXPECT_TRUE(typeid(d) == typeid(N));
}

TEST(VectorNamed, AssignmentCopiesTheBitsReturnsTheTargetAndKeepsTheClass) {
    const N src(volatile_load(-0.0), volatile_load(S::nan_payload()), volatile_load(-S::inf()));
    N dst(1, 2, 3);
    // An N& can bind here only if the assignment returns the named class; a V& from the template's
    // assignment would not convert.
    N& r = (dst = src);
    EXPECT_EQ(&r, &dst);
    EXPECT_TRUE(zt::BitsAre(dst, {-0.0, S::nan_payload(), -S::inf()}));
    EXPECT_TRUE(typeid(dst) == typeid(N));
    N& r2 = (dst = same_object(dst));
    EXPECT_EQ(&r2, &dst);
    EXPECT_TRUE(zt::BitsAre(dst, {-0.0, S::nan_payload(), -S::inf()}));
    N& r3 = (dst = N(4, 5, 6));
    EXPECT_EQ(&r3, &dst);
    EXPECT_TRUE(zt::BitsAre(dst, {4, 5, 6}));
}

TEST(VectorNamed, ScalingReturnsAZoVector3d) {
    N v(volatile_load(1), volatile_load(-2.5), volatile_load(-0.0));
    double two = volatile_load(2);
    const N r = v * two;
    EXPECT_TRUE(typeid(r) == typeid(N));
    EXPECT_TRUE(zt::BitsAre(r, {2, -5, -0.0}));
    EXPECT_EQ(two, 2);
    EXPECT_TRUE(zt::BitsAre(v, {1, -2.5, -0.0}));
    double big = volatile_load(1e308);
    // -2.5 * 1e308 overflows to -inf, while the other components stay finite and -0.0 keeps its
    // sign.
    EXPECT_TRUE(zt::BitsAre(v * big, {1e308, -S::inf(), -0.0}));
}

TEST(VectorNamed, CrossProductReturnsAZoVector3d) {
    N a(1, 2, 3);
    N b(4, 5, 6);
    const N r = a * b;
    EXPECT_TRUE(typeid(r) == typeid(N));
    EXPECT_TRUE(zt::BitsAre(r, {-3, 6, -3}));
    EXPECT_TRUE(zt::BitsAre(b * a, {3, -6, 3}));
    EXPECT_TRUE(zt::BitsAre(a * a, {0, 0, 0}));  // the operand may be the vector itself
    EXPECT_TRUE(zt::BitsAre(a, {1, 2, 3}));
    EXPECT_TRUE(zt::BitsAre(b, {4, 5, 6}));
    N e1(1, 0, 0), e2(0, 1, 0);
    EXPECT_TRUE(zt::BitsAre(e1 * e2, {0, 0, 1}));
    EXPECT_TRUE(zt::BitsAre(e2 * e1, {0, 0, -1}));
}

TEST(VectorNamed, InheritedMembersReturnTheTemplateType) {
    N a(5, 7, 9);
    const N b(1, 2, 3);
    const V sum = a + b;
    const V diff = a - b;
    const V neg = -a;
    EXPECT_TRUE(zt::BitsAre(sum, {6, 9, 12}));
    EXPECT_TRUE(zt::BitsAre(diff, {4, 5, 6}));
    EXPECT_TRUE(zt::BitsAre(neg, {-5, -7, -9}));
    EXPECT_TRUE(a == V(5, 7, 9));
    EXPECT_TRUE(V(5, 7, 9) == a);
    EXPECT_TRUE(a != b);
    // 5*1 + 7*2 + 9*3 = 46, with the derived object passed as the template's operand.
    EXPECT_EQ(a.Dot(b), 46);
    N v(3, 4, 12);
    EXPECT_EQ(v.Mag(), 5);
    EXPECT_EQ(v.getLength(), 13);
    // b is added twice, giving (6, 9, 12) and then (7, 11, 15); the offset by 1 and the
    // subtraction of 1 after it cancel.
    a.Offset(b);
    a += b;
    a.Offset(1, 1, 1);
    a -= V(1, 1, 1);
    EXPECT_TRUE(zt::BitsAre(a, {7, 11, 15}));
    N n(3, 0, 4);
    n.Normalize();
    EXPECT_TRUE(zt::BitsAre(n, {0.6, 0, 0.8}));
    EXPECT_TRUE(typeid(n) == typeid(N));
    N z(-0.0, 0, 0);
    // The length is 0, so the components are divided by 1 and the -0.0 survives.
    z.Normalize();
    EXPECT_TRUE(zt::BitsAre(z, {-0.0, 0, 0}));
}

TEST(VectorNamed, TemplateProductsStillReachableThroughTheBase) {
    N a(1, 2, 3);
    N b(4, 5, 6);
    // Through a reference to the template class, operator* is looked up in the template, so the
    // products of zoVector3d are not considered.
    const V& base = a;
    const V r = base * b;  // the template's const product, on the base part
    EXPECT_TRUE(zt::BitsAre(r, {-3, 6, -3}));
    double s = 2;
    EXPECT_TRUE(zt::BitsAre(base * s, {2, 4, 6}));
}

TEST(VectorNamed, HeapObjectsAndArrays) {
    N* p = new N(1, 2, 3);
    EXPECT_TRUE(zt::BitsAre(*p, {1, 2, 3}));
    delete p;

    N* arr = new N[4];
    for (int i = 0; i < 4; ++i)
        arr[i].set(i, 2 * i, 3 * i);
    for (int i = 0; i < 4; ++i) {
        // The casts are needed because converting a non-constant int to double inside braces is a
        // narrowing conversion, which C++11 rejects.
        EXPECT_TRUE(zt::BitsAre(arr[i], {double(i), double(2 * i), double(3 * i)}));
        EXPECT_TRUE(typeid(arr[i]) == typeid(N));
    }
    delete[] arr;

    // The destructor is virtual: deleting through a zoVector3d pointer runs
    // the most derived destructor.
    typedef zt::DestructionProbe<N> Probe;
    std::vector<std::string> log;
    // The log is reached through a global pointer to this local vector, so the pointer has to be
    // reset before the vector goes out of scope.
    zt::destruction_log() = &log;
    Probe* t = new Probe;
    t->id = 7;
    N* base = t;
    EXPECT_TRUE(typeid(*base) == typeid(Probe));
    delete base;
    // The order is destructor first, then deallocation. The recorded size must be that of Probe,
    // not of N, even though the pointer deleted has type N*.
    EXPECT_EQ(log, (std::vector<std::string>{"~probe 7", "delete " + std::to_string(sizeof(Probe))}));

    // Array elements are destroyed from the last to the first.
    log.clear();
    Probe* ts = new Probe[3];
    for (int i = 0; i < 3; ++i)
        ts[i].id = i;
    // The array is deleted through its own element type: delete[] through a base pointer is
    // undefined even with a virtual destructor.
    delete[] ts;
    zt::destruction_log() = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"~probe 2", "~probe 1", "~probe 0", "delete[]"}));
}

TEST(VectorNamed, FieldsAreXYZInOrder) {
    N v(1, 2, 3);
    // Offsets are taken as char pointers, so they count bytes: y one double after x and z two
    // doubles after it, with no padding between.
    const char* px = reinterpret_cast<const char*>(&v.x);
    EXPECT_EQ(reinterpret_cast<const char*>(&v.y) - px, static_cast<std::ptrdiff_t>(sizeof(double)));
    EXPECT_EQ(reinterpret_cast<const char*>(&v.z) - px, static_cast<std::ptrdiff_t>(2 * sizeof(double)));
    const V& base = v;
    // The implicit conversion to the base finds the template part wherever it sits inside N, for
    // instance after a virtual table pointer. That part must begin at x, with nothing ahead of the
    // components.
    EXPECT_EQ(reinterpret_cast<const char*>(&base), px);
}

}  // namespace
