// No product is fused with a sum into a multiply-add, whatever flags the
// caller compiles with: in a single call, and in a caller's loop over an
// array, which the vectoriser turns into packed multiply-adds wherever the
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
// Whether a compiler fuses depends on the code around the call, so each
// vector member is run, row by row, in a single call three ways (inline;
// inline in a separate function that sees only its arguments; out of line,
// through a member pointer that the compiler cannot see through), and over
// the arrays two ways (inline, in a loop compiled here with the caller's
// flags; out of line, the same loop calling the member through a member
// pointer).
//
// The suites are named by the family whose members they run: Vector* for
// the vectors' products and lengths, Rect* for the rectangles' centres, so
// that a family's filter (CONTRIBUTING.md) selects these checks too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <limits>

#include "controls/declared.h"
#include "support/rect.h"
#include "support/vector.h"

namespace {

using zt::SameBits;
using zt::SameValue;
using zt::volatile_load;

typedef CzoVectorT<double> V;
typedef zoVector3d N;

#if defined(__GNUC__) || defined(__clang__)
#define ZT_NOINLINE __attribute__((noinline))
#else
#define ZT_NOINLINE
#endif

// --- The members, each returning its result as a vector ------------------------------

V dot_inline(V u, V v) { return V(u.Dot(v), 0, 0); }
V cross_inline(V u, V v) { return u * v; }
V cross_named_inline(V u, V v) {
    N a(u.x, u.y, u.z), b(v.x, v.y, v.z);
    const N r = a * b;
    return V(r.x, r.y, r.z);
}
V lengths_inline(V u, V) { return V(u.Mag(), u.getLength(), 0); }
V length_named_inline(V u, V) {
    N n(u.x, u.y, u.z);
    return V(n.getLength(), 0, 0);
}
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
V length_named_out_of_line(V u, V) {
    double (V::*volatile length)() = &N::getLength;  // inherited: a member of V
    N n(u.x, u.y, u.z);
    return V((n.*length)(), 0, 0);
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

// op on one pair, in a function that sees only its arguments.
template <V (*Op)(V, V)>
ZT_NOINLINE V apart(V u, V v) {
    return Op(u, v);
}

// --- The cases -----------------------------------------------------------------------

struct Row {
    V u, v;      // the operands
    V expected;  // the exact rounded result
};

// How scaling u by s changes the result: scaled by s (products with u as a
// factor, lengths), or not at all (a unit vector).
enum Scaling { kScales, kKeeps };

struct Member {
    const char* name;
    void (*single_calls)(const char* name, const std::vector<Row>& rows);
    void (*inline_loop)(const V*, const V*, V*, std::size_t);
    void (*out_of_line_loop)(const V*, const V*, V*, std::size_t);
    Scaling scaling;
    std::vector<Row> (*rows)();
};

V vec(double x, double y, double z) { return V(volatile_load(x), volatile_load(y), volatile_load(z)); }

struct FusionInputs {
    double a, b, one, zero;
    FusionInputs()
        : a(volatile_load(1.0 + std::ldexp(1.0, -27))),
          b(volatile_load(1.0 - std::ldexp(1.0, -27))),
          one(volatile_load(1.0)),
          zero(volatile_load(0.0)) {}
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

// getLength of the named class.
std::vector<Row> named_length_rows() {
    const V none(0, 0, 0);
    return {
        {vec(7.4161591968373006, 2.7022568788364163, 6.2360135365992768), none, V(10.059297902970297, 0, 0)},
    };
}

std::vector<Row> normalize_rows() {
    const V none(0, 0, 0);
    return {
        {vec(6.1862897989801962, 3.3102597616382097, 6.8508134694008049), none,
         V(0.63085466041566196, 0.33756789055697906, 0.6986202950793452)},
    };
}

// Each row of a member three ways, one call at a time: inline (Op is a
// template argument), apart and out of line.
template <V (*Inline)(V, V), V (*OutOfLine)(V, V)>
void single_calls(const char* name, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << name << ", row " << i);
        const Row& r = rows[i];
        EXPECT_TRUE(SameBits(Inline(r.u, r.v), r.expected)) << "inline";
        EXPECT_TRUE(SameBits(apart<Inline>(r.u, r.v), r.expected)) << "apart";
        EXPECT_TRUE(SameBits(OutOfLine(r.u, r.v), r.expected)) << "out of line";
    }
}

#define ZT_MEMBER(name, op, scaling, rows) \
    { name, single_calls<op##_inline, op##_out_of_line>, each<op##_inline>, each<op##_out_of_line>, scaling, rows }

const Member kMembers[] = {
    ZT_MEMBER("Dot", dot, kScales, dot_rows),
    ZT_MEMBER("cross product", cross, kScales, cross_rows),
    ZT_MEMBER("zoVector3d cross product", cross_named, kScales, cross_rows),
    ZT_MEMBER("Mag and getLength", lengths, kScales, length_rows),
    ZT_MEMBER("zoVector3d getLength", length_named, kScales, named_length_rows),
    ZT_MEMBER("Normalize", normalize, kKeeps, normalize_rows),
};

#undef ZT_MEMBER

// Enough elements for every vector width and an unrolled tail.
const std::size_t kElements = 67;

V scaled(const V& v, double s) { return V(v.x * s, v.y * s, v.z * s); }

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
        EXPECT_TRUE(SameBits(out[i], expected[i])) << m.name << ", element " << i;
}

TEST(VectorNoFusion, TheInputsAreSensitiveToFusion) {
    const FusionInputs in;
    EXPECT_EQ(std::fma(in.a, in.b, -1.0), -std::ldexp(1.0, -54));
    EXPECT_EQ(std::fma(-in.a, in.b, 1.0), std::ldexp(1.0, -54));
}

TEST(VectorNoFusionInACall, VectorMembersRoundEveryProduct) {
    for (const Member& m : kMembers)
        m.single_calls(m.name, m.rows());
}

// The centre of a double rectangle, (right - left) * 0.5 + left, rounds the
// product before the sum. With s the smallest subnormal double and a
// difference of 3s, the product 3s * 0.5 = 1.5s is not a double: it rounds
// (tie, to even) to 2s.
//   left s, right 4s:   unfused 2s + s = 3s;  fused 1.5s + s = 2.5s -> 2s.
//   left -s, right 2s:  unfused 2s - s = s;   fused 1.5s - s = 0.5s -> +0.
// The inputs are volatile so that the compiler cannot fold the call.
TEST(RectNoFusionInACall, DoubleCenterIsNotFusedIntoAMultiplyAdd) {
    const double s = std::numeric_limits<double>::denorm_min();
    volatile double in[] = {s, 4 * s, -s, 2 * s};
    struct Row {
        double lo, hi, want;
    };
    const Row rows[] = {
        {in[0], in[1], 3 * s},
        {in[2], in[3], s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lo " << row.lo << ", hi " << row.hi);
        CzoRectT<double> h(row.lo, in[0], row.hi, in[0]);
        EXPECT_TRUE(SameValue(h.getCenter(), row.want));
        CzoRectT<double> v(in[0], row.lo, in[0], row.hi);
        EXPECT_TRUE(SameValue(v.getVCenter(), row.want));
    }
}

TEST(RectNoFusionInACall, CzoRectdCenterRoundsTheHalvedSpanBeforeTheSum) {
    // left = dmin, right = 2 dmin (dmin the smallest subnormal): the span dmin
    // halves to 0 (ties to even), so the centre is dmin. A fused multiply-add
    // would round dmin / 2 + dmin = 1.5 dmin once, to 2 dmin.
    const double dmin = volatile_load(std::numeric_limits<double>::denorm_min());
    const CzoRectd r(dmin, dmin, volatile_load(2 * dmin), volatile_load(2 * dmin));
    EXPECT_TRUE(SameBits(r.CenterPoint(), CzoPointd(dmin, dmin)));
}

TEST(VectorNoFusionInALoop, InlineMembersRoundEveryProduct) {
    for (const Member& m : kMembers)
        expect_loop(m, m.inline_loop);
}

TEST(VectorNoFusionInALoop, OutOfLineMembersRoundEveryProduct) {
    for (const Member& m : kMembers)
        expect_loop(m, m.out_of_line_loop);
}

// --- The control: what this file's flags do to an unprotected product ----------------
//
// The tests above pass as well where the compiler would never fuse, so the
// same a*b - 1, with no barrier, compiled here with this file's flags, must
// come out fused (-2^-54) where the configuration declares that its compiler
// fuses (ZO_EXPECT_FUSION fused), and rounded first (0) where it declares
// that it does not (unfused): in one expression, and across two statements,
// which g++ fuses by default and clang only with -ffp-contract=fast.

ZT_NOINLINE double product_minus_in_one_expression(double a, double b, double c) { return a * b - c; }
ZT_NOINLINE double product_minus_across_statements(double a, double b, double c) {
    const double product = a * b;
    return product - c;
}

// What a*b - 1 of the fusion inputs gave: -2^-54 fused, 0 rounded first.
std::string fusion_outcome(double r) {
    return r == 0 ? "unfused" : r == -std::ldexp(1.0, -54) ? "fused" : "neither fused nor unfused";
}

// Whether the processor running the tests has a fused multiply-add: on x86
// as cpuid reports it; the other processors that a configuration declares
// fusion for have one in their base instruction set.
bool processor_fuses() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    return __builtin_cpu_supports("fma");
#else
    return true;
#endif
}

TEST(ControlsFusion, AnUnprotectedProductIsFusedExactlyWhereDeclared) {
    const zt::Declaration d = ZT_DECLARATION(FUSION);
    ZT_SKIP_UNLESS_DECLARED(d);
    if (std::string(d.value) == "fused" && !processor_fuses())
        GTEST_SKIP() << "this processor has no fused multiply-add (cpuid): the fusion that " << d.variable
                     << " declares cannot happen here";
    const FusionInputs in;
    const std::string one = fusion_outcome(product_minus_in_one_expression(in.a, in.b, in.one));
    const std::string across = fusion_outcome(product_minus_across_statements(in.a, in.b, in.one));
    const std::string found = one == across ? one : one + " in one expression, " + across + " across statements";
    EXPECT_TRUE(zt::found_as_declared("an unprotected a*b - 1 in the fusion tests' translation unit", d, found));
}

}  // namespace
