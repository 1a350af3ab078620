// Property tests (RapidCheck, run by GoogleTest): random rectangles on the
// four coordinate types, drawn from the named extremes (zeros of both signs,
// NaN payloads, infinities, subnormals, the integer limits), small values
// and raw bit patterns, half of the pairs tying on one edge (opposite-signed
// zeros, NaNs of different payloads), and random queue operation sequences. A failing
// case is shrunk to a small one before it is reported.
//
//   - The identities between rectangle members: an intersection lies inside
//     both operands; IntersectRect and UnionRect give the same overlap answer
//     on the same operands, in either order; NormalizeRect is idempotent;
//     the synonyms agree; `this` as an operand gives the stated result.
//   - Every rectangle member against the reference model (rect_checks.h).
//   - CzoQueue against its model, operation by operation (queue_model.h).
//
// CTest runs each property on 500 cases (RC_PARAMS=max_success=500).
#include <cstdint>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <zo/queue.h>
#include <zo/rect.h>

#include "generators.h"
#include "queue_model.h"
#include "support/rect.h"
#include "rect_checks.h"
#include "rect_values.h"

namespace {

using zt::Edges;

// --- Generators ----------------------------------------------------------------------

using zt::gen_coordinate;

template <class T>
rc::Gen<Edges<T>> edges_gen() {
    return rc::gen::exec([] {
        return Edges<T>{*gen_coordinate<T>(), *gen_coordinate<T>(), *gen_coordinate<T>(), *gen_coordinate<T>()};
    });
}

// A range-test argument: named, small, raw, or next to one of the edges.
template <class T>
double range_arg(const Edges<T>& a) {
    const int which = *rc::gen::inRange(0, 4);
    const T e = which == 0 ? a.l : which == 1 ? a.t : which == 2 ? a.r : a.b;
    return zt::pick_range_arg(*rc::gen::arbitrary<std::uint8_t>(), *rc::gen::arbitrary<std::uint64_t>(), e);
}

template <class T>
zt::RectCase<T> rect_case() {
    zt::RectCase<T> c;
    c.a = *edges_gen<T>();
    c.b = *edges_gen<T>();
    // Half the cases tie on one edge (opposite-signed zeros, NaN payloads),
    // where the intersection and union rules say whose edge is taken.
    if (*rc::gen::arbitrary<bool>()) zt::tie_edges(c.a, c.b, *rc::gen::arbitrary<std::uint8_t>());
    c.dx = *gen_coordinate<T>();
    c.dy = *gen_coordinate<T>();
    c.x = *gen_coordinate<T>();
    c.y = *gen_coordinate<T>();
    c.mul = *gen_coordinate<T>();
    c.div = *gen_coordinate<T>();
    c.vx = range_arg(c.a);
    c.vy = range_arg(c.a);
    return c;
}

template <class T>
CzoRectT<T> rect(const Edges<T>& e) {
    return CzoRectT<T>(e.l, e.t, e.r, e.b);
}

using zt::same_bits;
using zt::same_value;

// --- Ties ----------------------------------------------------------------------------

// Every tie that the generator makes (each edge, each kind) between an
// ordinary rectangle and its partner: the intersection and the union agree
// bit for bit with the model, which takes B's edge on a tie. Taking A's
// zero on a tie of -0 and +0 (a one-character slip in either member) fails
// here and in EveryMemberAgreesWithTheReferenceModel, which drew too few
// such ties before the generator made them.
template <class T>
void ties_follow_the_model() {
    int zero_ties = 0, nan_ties = 0;
    for (int sel = 0; sel < 256; ++sel) {
        SCOPED_TRACE(::testing::Message() << "tie selector " << sel);
        Edges<T> a = {T(-3), T(-2), T(4), T(5)}, b = {T(9), T(9), T(9), T(9)};
        zt::tie_edges(a, b, static_cast<std::uint8_t>(sel));
        const T ea[4] = {a.l, a.t, a.r, a.b}, eb[4] = {b.l, b.t, b.r, b.b};
        const int edge = sel % 4;
        if (ea[edge] != ea[edge]) {
            ASSERT_TRUE(eb[edge] != eb[edge]);
            EXPECT_NE(zt::bits(ea[edge]), zt::bits(eb[edge])) << "two different NaNs";
            ++nan_ties;
        } else if (ea[edge] == T(0) && !same_bits(ea[edge], eb[edge])) {
            EXPECT_EQ(eb[edge], T(0));
            ++zero_ties;
        }
        CzoRectT<T> ra = rect(a), rb = rect(b), i(T(7), T(7), T(7), T(7)), u(T(7), T(7), T(7), T(7));
        EXPECT_EQ(i.IntersectRect(&ra, &rb), zt::overlap(a, b));
        EXPECT_TRUE(same_bits(i, rect(zt::intersection(a, b)))) << "IntersectRect";
        u.UnionRect(&ra, &rb);
        EXPECT_TRUE(same_bits(u, rect(zt::bounds(a, b)))) << "UnionRect";
    }
    if (std::is_floating_point<T>::value) {
        EXPECT_GE(zero_ties, 64) << "ties of opposite-signed zeros on every edge";
        EXPECT_GE(nan_ties, 64) << "ties of NaNs with different payloads on every edge";
    }
}

TEST(RectTies, IntTiesFollowTheModel) { ties_follow_the_model<int>(); }
TEST(RectTies, LongTiesFollowTheModel) { ties_follow_the_model<long>(); }
TEST(RectTies, FloatTiesFollowTheModel) { ties_follow_the_model<float>(); }
TEST(RectTies, DoubleTiesFollowTheModel) { ties_follow_the_model<double>(); }

// --- Identities ----------------------------------------------------------------------

template <class T>
void intersection_lies_inside_both_operands() {
    const Edges<T> a = *edges_gen<T>(), b = *edges_gen<T>();
    CzoRectT<T> ra = rect(a), rb = rect(b), out = rect(b);
    if (!out.IntersectRect(&ra, &rb)) return;
    RC_ASSERT(out.left >= a.l && out.left >= b.l && out.top >= a.t && out.top >= b.t);
    RC_ASSERT(out.right <= a.r && out.right <= b.r && out.bottom <= a.b && out.bottom <= b.b);
}

template <class T>
void intersect_and_union_give_one_overlap_answer_in_either_order() {
    const Edges<T> a = *edges_gen<T>(), b = *edges_gen<T>();
    CzoRectT<T> ra = rect(a), rb = rect(b), i1, i2, u1, u2;
    const bool answer = i1.IntersectRect(&ra, &rb);
    RC_ASSERT(i2.IntersectRect(&rb, &ra) == answer);
    RC_ASSERT(u1.UnionRect(&ra, &rb) == answer);
    RC_ASSERT(u2.UnionRect(&rb, &ra) == answer);
}

template <class T>
void normalize_is_idempotent() {
    CzoRectT<T> r = rect(*edges_gen<T>());
    r.NormalizeRect();
    const CzoRectT<T> once = r;
    r.NormalizeRect();
    RC_ASSERT(same_bits(r, once));
}

template <class T>
void synonyms_agree() {
    const Edges<T> a = *edges_gen<T>(), b = *edges_gen<T>();
    CzoRectT<T> ra = rect(a), rb = rect(b);
    {
        CzoRectT<T> p = ra, q = ra;
        p.set(b.l, b.t, b.r, b.b);
        q.SetRect(b.l, b.t, b.r, b.b);
        RC_ASSERT(same_bits(p, q));
    }
    {
        CzoRectT<T> p = ra, q = ra;
        p.setAlign();
        q.NormalizeRect();
        RC_ASSERT(same_bits(p, q));
    }
    RC_ASSERT(zt::same_value(ra.getWidth(), ra.Width()));
    RC_ASSERT(zt::same_value(ra.getHeight(), ra.Height()));
    {
        CzoRectT<T> p = ra, q = ra;
        p += &rb;
        q.InflateRect(&rb);
        RC_ASSERT(same_value(p, q));
    }
    {
        CzoRectT<T> p = ra, q = ra;
        p -= &rb;
        q.DeflateRect(&rb);
        RC_ASSERT(same_value(p, q));
    }
    {
        CzoRectT<T> p = rb, q = rb;
        p.CopyRect(&ra);
        q = ra;
        RC_ASSERT(same_bits(p, q));
        RC_ASSERT(same_bits(p, ra));
    }
    RC_ASSERT(ra.EqualRect(&rb) == (ra == rb));
    RC_ASSERT((ra != rb) == !(ra == rb));
}

// this as an operand: IntersectRect gives what a separate target gets;
// UnionRect stores the same union, and its answer is the overlap test of
// the union (in that operand's place) with the other operand.
template <class T>
void this_as_an_operand_gives_the_stated_result() {
    const Edges<T> a = *edges_gen<T>(), b = *edges_gen<T>();
    CzoRectT<T> ra = rect(a), rb = rect(b);
    CzoRectT<T> sep;
    const bool hit = sep.IntersectRect(&ra, &rb);
    CzoRectT<T> as_a = ra, as_b = rb;
    RC_ASSERT(as_a.IntersectRect(&as_a, &rb) == hit);
    RC_ASSERT(same_bits(as_a, sep));
    RC_ASSERT(as_b.IntersectRect(&ra, &as_b) == hit);
    RC_ASSERT(same_bits(as_b, sep));

    CzoRectT<T> u;
    u.UnionRect(&ra, &rb);
    CzoRectT<T> ua = ra, ub = rb;
    const bool got_a = ua.UnionRect(&ua, &rb);
    const bool got_b = ub.UnionRect(&ra, &ub);
    RC_ASSERT(same_bits(ua, u));
    RC_ASSERT(same_bits(ub, u));
    RC_ASSERT(got_a == zt::overlap(zt::edges(u), b));
    RC_ASSERT(got_b == zt::overlap(a, zt::edges(u)));
    if (b.l < b.r && b.t < b.b) RC_ASSERT(got_a);  // B with positive extent

    CzoRectT<T> self = ra, self_sum = ra;
    self += &self;
    self_sum.InflateRect(&ra);
    RC_ASSERT(same_value(self, self_sum));
}

template <class T>
void every_member_agrees_with_the_model() {
    const zt::RectCase<T> c = rect_case<T>();
    zt::Report rep;
    zt::check_rect_case(c, rep);
    if (!rep.ok()) RC_FAIL(rep.first());
}

#define ZO_RECT_PROPERTIES(T)                                                                          \
    RC_GTEST_PROP(RectProperties_##T, IntersectionLiesInsideBothOperands, ()) {                        \
        intersection_lies_inside_both_operands<T>();                                                   \
    }                                                                                                  \
    RC_GTEST_PROP(RectProperties_##T, IntersectAndUnionGiveOneOverlapAnswerInEitherOrder, ()) {        \
        intersect_and_union_give_one_overlap_answer_in_either_order<T>();                              \
    }                                                                                                  \
    RC_GTEST_PROP(RectProperties_##T, NormalizeRectIsIdempotent, ()) { normalize_is_idempotent<T>(); } \
    RC_GTEST_PROP(RectProperties_##T, SynonymsAgree, ()) { synonyms_agree<T>(); }                      \
    RC_GTEST_PROP(RectProperties_##T, ThisAsAnOperandGivesTheStatedResult, ()) {                       \
        this_as_an_operand_gives_the_stated_result<T>();                                               \
    }                                                                                                  \
    RC_GTEST_PROP(RectProperties_##T, EveryMemberAgreesWithTheReferenceModel, ()) {                    \
        every_member_agrees_with_the_model<T>();                                                       \
    }

ZO_RECT_PROPERTIES(int)
ZO_RECT_PROPERTIES(long)
ZO_RECT_PROPERTIES(float)
ZO_RECT_PROPERTIES(double)

// --- The queue -----------------------------------------------------------------------

rc::Gen<zt::QueueOp> queue_op() {
    return rc::gen::exec([] {
        zt::QueueOp op;
        op.kind = static_cast<zt::QueueOp::Kind>(*rc::gen::inRange<int>(0, zt::QueueOp::kKinds));
        op.slot = *rc::gen::inRange<std::uint8_t>(0, zt::QueueHarness::kSlots);
        op.other = *rc::gen::inRange<std::uint8_t>(0, zt::QueueHarness::kSlots);
        op.mode = *rc::gen::arbitrary<std::uint8_t>();
        op.a = *rc::gen::arbitrary<std::uint32_t>();
        op.b = *rc::gen::arbitrary<std::uint32_t>();
        return op;
    });
}

RC_GTEST_PROP(QueueProperties, EveryOperationAgreesWithTheModel, ()) {
    const std::vector<zt::QueueOp> ops = *rc::gen::container<std::vector<zt::QueueOp>>(queue_op());
    zt::QueueHarness h;
    for (const zt::QueueOp& op : ops) {
        h.apply(op);
        if (!h.report().ok()) RC_FAIL(h.report().first());
    }
}

}  // namespace
