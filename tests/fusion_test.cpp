// No product is fused with a sum into a multiply-add in a caller's loop over
// an array, which the vectoriser turns into packed multiply-adds wherever the
// processor has them (x86 with -march=native; arm64, ppc64le, s390x, riscv64
// and armhf with VFPv4 by default).
//
// With a = 1 + 2^-27 and b = 1 - 2^-27, a*b is 1 - 2^-54, which rounds to 1:
// a*b - 1 is 0 when the product is rounded first and -2^-54 when it is
// fused with the subtraction. The inputs are volatile loads, so that the
// compiler cannot fold the products away. Each element of the arrays is one
// row of a table scaled by a power of two (which scales the exact results,
// or leaves them, as the row says), so that the elements differ and the loop
// cannot be reduced to one computation.
//
// Each member is run two ways: inline, in a loop compiled here with the
// caller's flags, and out of line, in the same loop calling the library's
// member through a member pointer that the compiler cannot see through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "support.h"
#include "zo/vector.h"

namespace {

using zt::opaque;

typedef CzoVectorT<double> V;
typedef zoVector3d N;

#if defined(__GNUC__) || defined(__clang__)
#define ZT_NOINLINE __attribute__((noinline))
#else
#define ZT_NOINLINE
#endif

// --- The members, each returning its result as a vector -----------------------

V dot_inline(V u, V v) { return V(u.Dot(v), 0, 0); }
V cross_inline(V u, V v) { return u * v; }
V cross_named_inline(V u, V v) {
    N a(u.x, u.y, u.z), b(v.x, v.y, v.z);
    const N r = a * b;
    return V(r.x, r.y, r.z);
}
V lengths_inline(V u, V) { return V(u.Mag(), u.getLength(), 0); }
V normalize_inline(V u, V) {
    u.Normalize();
    return u;
}

V dot_out_of_line(V u, V v) {
    double (V::*volatile f)(V) = &V::Dot;
    return V((u.*f)(v), 0, 0);
}
V cross_out_of_line(V u, V v) {
    V (V::*volatile f)(V&) const = &V::operator*;
    return (u.*f)(v);
}
V cross_named_out_of_line(V u, V v) {
    N (N::*volatile f)(N&) = &N::operator*;
    N a(u.x, u.y, u.z), b(v.x, v.y, v.z);
    const N r = (a.*f)(b);
    return V(r.x, r.y, r.z);
}
V lengths_out_of_line(V u, V) {
    double (V::*volatile mag)() = &V::Mag;
    double (V::*volatile length)() = &V::getLength;
    return V((u.*mag)(), (u.*length)(), 0);
}
V normalize_out_of_line(V u, V) {
    void (V::*volatile f)() = &V::Normalize;
    (u.*f)();
    return u;
}

// out[i] = op(u[i], v[i]) for every element: the loop under test. op is a
// template argument, so that an inline member is inlined into the loop body.
template <V (*Op)(V, V)>
ZT_NOINLINE void each(const V* u, const V* v, V* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = Op(u[i], v[i]);
}

// --- The cases ----------------------------------------------------------------

struct Row {
    V u, v;      // the operands
    V expected;  // the exact rounded result
};

// How scaling u by s changes the result: scaled by s (products with u as a
// factor, lengths), or not at all (a unit vector).
enum Scaling { kScales, kKeeps };

struct Member {
    const char* name;
    void (*inline_loop)(const V*, const V*, V*, std::size_t);
    void (*out_of_line_loop)(const V*, const V*, V*, std::size_t);
    Scaling scaling;
    std::vector<Row> (*rows)();
};

V vec(double x, double y, double z) { return V(opaque(x), opaque(y), opaque(z)); }

struct FusionInputs {
    double a, b, one, zero;
    FusionInputs()
        : a(opaque(1.0 + std::ldexp(1.0, -27))),
          b(opaque(1.0 - std::ldexp(1.0, -27))),
          one(opaque(1.0)),
          zero(opaque(0.0)) {}
};

std::vector<Row> dot_rows() {
    const FusionInputs in;
    const double a = in.a, b = in.b, one = in.one, zero = in.zero;
    return {
        {V(a, one, zero), V(b, -one, zero), V(0, 0, 0)},  // the first product fused: -2^-54
        {V(one, a, zero), V(-one, b, zero), V(0, 0, 0)},  // the second product fused: -2^-54
        {V(a, -a, zero), V(b, b, zero), V(0, 0, 0)},      // either fused: +-2^-54
        {V(a, zero, -a), V(b, zero, b), V(0, 0, 0)},      // the third product fused: 2^-54
        {V(-one, zero, a), V(one, zero, b), V(0, 0, 0)},  // the third product fused: -2^-54
        // Every fused form of (x*u + y*v) + z*w differs from the rounded one.
        {vec(6.8169012746111726, 7.8896856305081027, 5.6599271476660853),
         vec(2.4722746567390659, 1.5852064107911827, 5.1499734563351565), V(58.508507074593041, 0, 0)},
        {vec(2.7071617371765067, 6.8565157834871835, 6.4753272004223552),
         vec(7.9481732558532912, 6.0148685896804208, 5.2150965261307602), V(96.527488327923379, 0, 0)},
    };
}

// Each component is a difference of two products; every row makes one or
// all of them a*b - 1*1 or a*b - a*b: 0 rounded, +-2^-54 with a product
// fused.
std::vector<Row> cross_rows() {
    const FusionInputs in;
    const double a = in.a, b = in.b, one = in.one, zero = in.zero;
    const V zeros(0, 0, 0);
    return {
        {V(a, a, a), V(b, b, b), zeros},            // every component a*b - a*b
        {V(b, b, b), V(a, a, a), zeros},            // the same, operands swapped
        {V(zero, a, one), V(zero, one, b), zeros},  // x = a*b - 1*1
        {V(zero, one, a), V(zero, b, one), zeros},  // x = 1*1 - a*b
        {V(one, zero, a), V(b, zero, one), zeros},  // y = a*b - 1*1
        {V(a, zero, one), V(one, zero, b), zeros},  // y = 1*1 - a*b
        {V(a, one, zero), V(one, b, zero), zeros},  // z = a*b - 1*1
        {V(one, a, zero), V(b, one, zero), zeros},  // z = 1*1 - a*b
    };
}

// (Mag, getLength): for each row, every fused form of the sums of squares
// gives a different root for one of the two, or both.
std::vector<Row> length_rows() {
    const V none(0, 0, 0);
    return {
        {vec(6.3983692836630013, 7.9049756655399044, 0), none, V(10.169944432635818, 10.169944432635818, 0)},
        {vec(7.0681855635962165, 5.5173684929543807, 0), none, V(8.966638291381873, 8.966638291381873, 0)},
        {vec(2.1946488742794443, 3.1765931647488959, 0), none, V(3.8609879326029284, 3.8609879326029284, 0)},
        {vec(6.1862897989801962, 3.3102597616382097, 6.8508134694008049), none,
         V(7.0162668967541055, 9.8062044828267254, 0)},
        {vec(1.8925223104592224, 3.3634134741664048, 4.2951355713180686), none,
         V(3.8592992749707866, 5.774286143740353, 0)},
    };
}

std::vector<Row> normalize_rows() {
    const V none(0, 0, 0);
    return {
        {vec(6.1862897989801962, 3.3102597616382097, 6.8508134694008049), none,
         V(0.63085466041566196, 0.33756789055697906, 0.6986202950793452)},
    };
}

const Member kMembers[] = {
    {"Dot", each<dot_inline>, each<dot_out_of_line>, kScales, dot_rows},
    {"cross product", each<cross_inline>, each<cross_out_of_line>, kScales, cross_rows},
    {"zoVector3d cross product", each<cross_named_inline>, each<cross_named_out_of_line>, kScales, cross_rows},
    {"Mag and getLength", each<lengths_inline>, each<lengths_out_of_line>, kScales, length_rows},
    {"Normalize", each<normalize_inline>, each<normalize_out_of_line>, kKeeps, normalize_rows},
};

// Enough elements for every vector width and an unrolled tail.
const std::size_t kElements = 67;

V scaled(const V& v, double s) { return V(v.x * s, v.y * s, v.z * s); }

::testing::AssertionResult SameVector(const V& got, const V& expected) {
    if (zt::same_bits(got.x, expected.x) && zt::same_bits(got.y, expected.y) && zt::same_bits(got.z, expected.z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << zt::show(got.x) << ", " << zt::show(got.y) << ", "
                                         << zt::show(got.z) << "), expected (" << zt::show(expected.x) << ", "
                                         << zt::show(expected.y) << ", " << zt::show(expected.z) << ")";
}

void expect_loop(const Member& m, void (*loop)(const V*, const V*, V*, std::size_t)) {
    const std::vector<Row> rows = m.rows();
    std::vector<V> u, v, out(kElements, V(-1, -1, -1)), expected;
    for (std::size_t i = 0; i < kElements; ++i) {
        const Row& r = rows[i % rows.size()];
        const double s = std::ldexp(1.0, static_cast<int>(i % 5) - 2);  // 1/4 .. 4
        u.push_back(scaled(r.u, s));
        v.push_back(r.v);
        expected.push_back(m.scaling == kScales ? scaled(r.expected, s) : r.expected);
    }
    loop(u.data(), v.data(), out.data(), kElements);
    for (std::size_t i = 0; i < kElements; ++i)
        EXPECT_TRUE(SameVector(out[i], expected[i])) << m.name << ", element " << i;
}

TEST(NoFusionInALoop, InlineMembersRoundEveryProduct) {
    for (const Member& m : kMembers)
        expect_loop(m, m.inline_loop);
}

TEST(NoFusionInALoop, OutOfLineMembersRoundEveryProduct) {
    for (const Member& m : kMembers)
        expect_loop(m, m.out_of_line_loop);
}

}  // namespace
