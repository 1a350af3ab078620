// IntersectRect and UnionRect of CzoRectT<T>: the strict overlap
// test, which operand's edge a tie takes, NaN and signed zeros, and `this`
// aliasing either operand or both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "support/rect.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::FloatCoords;
using zt::inf_;
using zt::IntCoords;
using zt::nan_;
using zt::rect_from_ints;
using zt::SameBits;

// A target whose edges must all be overwritten.
template <class T>
CzoRectT<T> stale() {
    // The four values are distinct and occur in no expected rectangle of these tests, so an edge
    // that a call forgets to store shows up as a mismatch with want.
    return CzoRectT<T>(T(99), T(-98), T(97), T(-96));
}

template <class T>
CzoRectT<T> zeros() {
    // For floating types T(0) is +0.0, so a comparison by bits against this rectangle also rejects
    // a stored -0.0.
    return CzoRectT<T>(T(0), T(0), T(0), T(0));
}

// IntersectRect of a and b into a separate target, into a copy of a as
// `this`, and into a copy of b as `this`: all three store want and return
// hit, and the operands that are not `this` are unchanged.
template <class T>
void check_intersect(const CzoRectT<T>& a, const CzoRectT<T>& b, const CzoRectT<T>& want, bool hit) {
    {
        // The call works on copies, so a and b stay untouched as the reference the operands are
        // compared with afterwards. t starts out stale, which makes a missed store visible.
        CzoRectT<T> ca(a), cb(b), t(stale<T>());
        EXPECT_EQ(t.IntersectRect(&ca, &cb), hit) << "separate target";
        EXPECT_TRUE(SameBits(t, want)) << "separate target";
        EXPECT_TRUE(SameBits(ca, a)) << "A is only read";
        EXPECT_TRUE(SameBits(cb, b)) << "B is only read";
    }
    {
        // Here each store into `this` also changes operand A, so the overlap test has to read the
        // edges before they are overwritten. With A (0,0,10,10) and B (8,8,2,2), storing left 8
        // first and then comparing it with B.right 2 would turn the expected hit into a miss.
        CzoRectT<T> ca(a), cb(b);
        EXPECT_EQ(ca.IntersectRect(&ca, &cb), hit) << "this == A";
        EXPECT_TRUE(SameBits(ca, want)) << "this == A";
        EXPECT_TRUE(SameBits(cb, b)) << "this == A: B is only read";
    }
    {
        // Fresh copies are needed because the block above overwrote its own ca. The same hazard
        // applies with B as the target: an edge of B stored too early would be read back as an
        // operand.
        CzoRectT<T> ca(a), cb(b);
        EXPECT_EQ(cb.IntersectRect(&ca, &cb), hit) << "this == B";
        EXPECT_TRUE(SameBits(cb, want)) << "this == B";
        EXPECT_TRUE(SameBits(ca, a)) << "this == B: A is only read";
    }
}

// The tests that use only small whole numbers run for every coordinate type. Those that need the
// integer limits, or NaN, infinities and signed zeros, run in the two narrower suites, since those
// values do not exist or behave differently in the other types.
ZT_TYPED_SUITE(RectSetOpAll, AllCoords, CoordNames);
ZT_TYPED_SUITE(RectSetOpInt, IntCoords, CoordNames);
ZT_TYPED_SUITE(RectSetOpFloat, FloatCoords, CoordNames);

// --- IntersectRect -------------------------------------------------------------------

TYPED_TEST(RectSetOpAll, IntersectTable) {
    typedef TypeParam T;
    // The rows hold plain ints so that one table serves every T through rect_from_ints. Keep new
    // values small enough for each coordinate type, float included, to represent exactly.
    struct Row {
        int a[4], b[4], want[4];
        bool hit;
        const char* why;
    };
    // A row hits when A.left < B.right and B.left < A.right, and likewise for tops and bottoms,
    // all strict. Touching at 10 fails on 10 < 10 and expects four zeros. B (8,8,2,2) passes on 0
    // < 2 and 8 < 10, and the larger left 8 with the smaller right 2 gives an inverted result; B
    // (12,12,2,2) fails on 12 < 10.
    const Row rows[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, false, "touching along a vertical edge"},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, false, "touching along a horizontal edge"},
        {{0, 0, 10, 10}, {10, 10, 20, 20}, {0, 0, 0, 0}, false, "touching at a corner"},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, false, "apart"},
        {{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 0, 0}, false, "apart horizontally only"},
        {{0, 0, 10, 10}, {0, 20, 10, 30}, {0, 0, 0, 0}, false, "apart vertically only"},
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, true, "overlap"},
        {{0, 0, 10, 10}, {2, 2, 8, 8}, {2, 2, 8, 8}, true, "containment"},
        {{0, 0, 10, 10}, {-5, 3, 5, 7}, {0, 3, 5, 7}, true, ""},
        {{0, 0, 10, 10}, {9, 9, 11, 11}, {9, 9, 10, 10}, true, "overlap of one unit"},
        {{-10, -10, -2, -2}, {-5, -20, 5, -4}, {-5, -10, -2, -4}, true, "negative coordinates"},
        {{0, 0, 10, 10}, {8, 8, 2, 2}, {8, 8, 2, 2}, true, "an inverted operand passes and gives an inverted result"},
        {{0, 0, 10, 10}, {12, 12, 2, 2}, {0, 0, 0, 0}, false, "inverted, B.left beyond A.right"},
        {{5, 0, 5, 10}, {0, 0, 10, 10}, {5, 0, 5, 10}, true, "a zero-width operand is not tested for emptiness"},
        {{0, 0, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, false, "all-zero operand on a corner"},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true, "equal operands"},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> a = rect_from_ints<T>(row.a), b = rect_from_ints<T>(row.b),
                          want = rect_from_ints<T>(row.want);
        {
            SCOPED_TRACE(::testing::Message()
                         << ::testing::PrintToString(a) << " & " << ::testing::PrintToString(b) << ": " << row.why);
            check_intersect(a, b, want, row.hit);
        }
        {
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(b) << " & " << ::testing::PrintToString(a)
                                              << ": " << row.why << " (operands exchanged)");
            // The same want serves both orders: the tie rule picks an operand, but tied edges in
            // this table have identical bits. Only signed zeros can tell the operands apart, and
            // they have their own test below.
            check_intersect(b, a, want, row.hit);
        }
    }
}

// With A == B the overlap test shrinks to left < right and top < bottom. So (5,0,5,10) misses here
// on 5 < 5, although the same rectangle hits against (0,0,10,10) in the table above.
TYPED_TEST(RectSetOpAll, IntersectWithItself) {
    typedef TypeParam T;
    struct Row {
        int a[4];
        bool hit;
    };
    const Row rows[] = {
        {{0, 0, 10, 10}, true},  {{-3, 4, 5, 9}, true}, {{5, 0, 5, 10}, false},  // zero width
        {{0, 5, 10, 5}, false},                                                  // zero height
        {{10, 0, 0, 10}, false},                                                 // left > right
        {{0, 10, 10, 0}, false},                                                 // top > bottom
        {{0, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> a = rect_from_ints<T>(row.a);
        // On a hit the larger and the smaller of two equal edges are that edge, so the result is a
        // itself. On a miss the target is zeroed rather than left alone.
        const CzoRectT<T> want = row.hit ? a : zeros<T>();
        SCOPED_TRACE(::testing::PrintToString(a));
        CzoRectT<T> ca(a), t(stale<T>());
        EXPECT_EQ(t.IntersectRect(&ca, &ca), row.hit) << "A == B, separate target";
        EXPECT_TRUE(SameBits(t, want));
        EXPECT_TRUE(SameBits(ca, a));
        // This call has to come last, because it overwrites its own operand: for (10,0,0,10) ca
        // turns into zeros, and the check that ca still equals a would no longer hold.
        EXPECT_EQ(ca.IntersectRect(&ca, &ca), row.hit) << "this == A == B";
        EXPECT_TRUE(SameBits(ca, want));
    }
}

TYPED_TEST(RectSetOpInt, IntersectAtTheExtremes) {
    typedef TypeParam T;
    // min() is the most negative value only for integers; for floating types it is the smallest
    // positive normal number, which is why this test belongs to the integer suite.
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    // The width mx - mn does not fit in T, so these cases pass only if the edges are compared
    // directly. An overlap test built on subtracted edges would overflow.
    check_intersect(CzoRectT<T>(mn, mn, mx, mx), CzoRectT<T>(T(0), T(0), T(10), T(10)),
                    CzoRectT<T>(T(0), T(0), T(10), T(10)), true);
    check_intersect(CzoRectT<T>(mn, mn, mx, mx), CzoRectT<T>(mn, mn, mx, mx), CzoRectT<T>(mn, mn, mx, mx), true);
    // Both rectangles end at 0, so 0 < 0 fails and they only touch, however large they are. The
    // next call repeats this with the operands exchanged.
    check_intersect(CzoRectT<T>(mn, mn, T(0), T(0)), CzoRectT<T>(T(0), T(0), mx, mx), zeros<T>(), false);
    check_intersect(CzoRectT<T>(T(0), T(0), mx, mx), CzoRectT<T>(mn, mn, T(0), T(0)), zeros<T>(), false);
    // The overlap is one unit wide and one unit high at a corner of the range: left is the larger
    // of mx - 1 and mn, bottom the smaller of mx and mn + 1. Both strict tests pass by exactly
    // one.
    check_intersect(CzoRectT<T>(T(mx - 1), mn, mx, mx), CzoRectT<T>(mn, mn, mx, T(mn + 1)),
                    CzoRectT<T>(T(mx - 1), mn, mx, T(mn + 1)), true);
}

TYPED_TEST(RectSetOpFloat, IntersectWithANaNEdgeStoresPositiveZeros) {
    typedef TypeParam T;
    const CzoRectT<T> a(T(0), T(0), T(10), T(10)), b(T(5), T(5), T(15), T(15));
    const CzoRectT<T> pz(T(0), T(0), T(0), T(0));
    // A comparison with NaN is false whatever the NaN's sign or payload, so the three variants
    // must behave alike and none of their bits may reach the result.
    for (T nan : {nan_<T>(), zt::special<T>::nan_payload(), -nan_<T>()}) {
        // Values 0 to 3 put the NaN into A and 4 to 7 into B, with i % 4 choosing the edge; i = 6
        // is edge 2 of B. Each of the eight edges takes part in one of the four overlap
        // comparisons, so a single NaN is enough to make the whole test fail.
        for (int i = 0; i < 8; ++i) {
            CzoRectT<T> na(a), nb(b);
            zt::edge(i < 4 ? na : nb, i % 4) = nan;
            SCOPED_TRACE(::testing::Message() << "NaN in " << (i < 4 ? "A" : "B") << "." << zt::kEdgeName[i % 4]);
            check_intersect(na, nb, pz, false);
            check_intersect(nb, na, pz, false);
            // A target holding -0 and NaN gets four +0.0.
            CzoRectT<T> t(-T(0), nan, -T(0), nan);
            EXPECT_FALSE(t.IntersectRect(&na, &nb));
            // A comparison with == would accept an edge still holding -0, since -0 == +0.
            // Comparing bits proves that all four edges were written.
            EXPECT_TRUE(SameBits(t, pz));
        }
    }
    // All NaN, and a rectangle with a NaN edge intersected with itself.
    CzoRectT<T> all(nan_<T>(), nan_<T>(), nan_<T>(), nan_<T>());
    EXPECT_FALSE(all.IntersectRect(&all, &all));
    EXPECT_TRUE(SameBits(all, pz));
    // Top and bottom alone would pass with 0 < 10; the NaN left edge fails against right, and that
    // discards the good edges too.
    CzoRectT<T> one(nan_<T>(), T(0), T(10), T(10));
    EXPECT_FALSE(one.IntersectRect(&one, &one));
    EXPECT_TRUE(SameBits(one, pz));
}

TYPED_TEST(RectSetOpFloat, IntersectTieTakesBsEdge) {
    typedef TypeParam T;
    // The two zeros compare equal and differ only in the sign bit, so they reveal which operand a
    // tied edge was copied from. Negation is needed to get -0: T(0) - T(0) would give +0.
    const T p = T(0), m = -T(0);
    // Lefts and tops tie at zero: the larger is B's.
    check_intersect(CzoRectT<T>(m, m, T(10), T(10)), CzoRectT<T>(p, p, T(10), T(10)), CzoRectT<T>(p, p, T(10), T(10)),
                    true);
    // The same tie with the signs exchanged. Passing both ways shows that the choice follows the
    // operand's position and not the sign of the zero.
    check_intersect(CzoRectT<T>(p, p, T(10), T(10)), CzoRectT<T>(m, m, T(10), T(10)), CzoRectT<T>(m, m, T(10), T(10)),
                    true);
    // Rights and bottoms tie at zero: the smaller is B's.
    check_intersect(CzoRectT<T>(T(-10), T(-10), m, m), CzoRectT<T>(T(-10), T(-10), p, p),
                    CzoRectT<T>(T(-10), T(-10), p, p), true);
    check_intersect(CzoRectT<T>(T(-10), T(-10), p, p), CzoRectT<T>(T(-10), T(-10), m, m),
                    CzoRectT<T>(T(-10), T(-10), m, m), true);
    // Mixed: each edge on its own.
    check_intersect(CzoRectT<T>(m, p, m, p), CzoRectT<T>(p, m, p, m), zeros<T>(), false);  // no overlap: +0.0
    // A tie is settled per edge: left takes B's +0 while top takes B's -0. Right and bottom are 5
    // so that the rectangles overlap; otherwise the result would be zeroed and the signs lost.
    check_intersect(CzoRectT<T>(m, p, T(5), T(5)), CzoRectT<T>(p, m, T(5), T(5)), CzoRectT<T>(p, m, T(5), T(5)), true);
    check_intersect(CzoRectT<T>(T(-5), T(-5), p, m), CzoRectT<T>(T(-5), T(-5), m, p), CzoRectT<T>(T(-5), T(-5), m, p),
                    true);
    // A strictly beyond B is taken from A.
    check_intersect(CzoRectT<T>(p, p, T(10), T(10)), CzoRectT<T>(T(-1), T(-1), T(11), T(11)),
                    CzoRectT<T>(p, p, T(10), T(10)), true);
    // B does not win as a rule, only on a tie: -0 > -1 holds, so A's left is stored with its sign
    // intact, and 10 < 11 keeps A's right.
    check_intersect(CzoRectT<T>(m, m, T(10), T(10)), CzoRectT<T>(T(-1), T(-1), T(11), T(11)),
                    CzoRectT<T>(m, m, T(10), T(10)), true);
}

TYPED_TEST(RectSetOpFloat, IntersectWithInfinities) {
    typedef TypeParam T;
    const T inf = inf_<T>();
    const CzoRectT<T> everything(-inf, -inf, inf, inf), box(T(0), T(0), T(10), T(10));
    // Infinities need no special case, as they order normally: 0 > -inf and 10 < inf select the
    // edges of box.
    check_intersect(everything, box, box, true);
    check_intersect(box, everything, box, true);
    check_intersect(everything, everything, everything, true);
    check_intersect(CzoRectT<T>(-inf, T(0), T(0), T(10)), box, zeros<T>(), false);  // touching at 0
    // A sits entirely at infinity on the horizontal axis. A.left < B.right becomes inf < inf,
    // which is false, so equal infinities count as touching.
    check_intersect(CzoRectT<T>(inf, T(0), inf, T(10)), CzoRectT<T>(T(0), T(0), inf, T(10)), zeros<T>(), false);
    check_intersect(CzoRectT<T>(T(0), T(0), inf, inf), CzoRectT<T>(T(5), T(5), inf, inf),
                    CzoRectT<T>(T(5), T(5), inf, inf), true);
    // The operand has no extent: B.left < A.right is -inf < -inf and fails, even though the other
    // rectangle spans everything.
    check_intersect(CzoRectT<T>(-inf, -inf, -inf, -inf), everything, zeros<T>(), false);
    // lowest() is the most negative finite value; min() would be a tiny positive number for a
    // floating type. Both finite limits lie strictly inside the infinities, so each edge of the
    // result comes from the finite operand.
    const T mx = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::lowest();
    check_intersect(CzoRectT<T>(lo, lo, mx, mx), everything, CzoRectT<T>(lo, lo, mx, mx), true);
}

// --- UnionRect -----------------------------------------------------------------------

// UnionRect of a and b into a separate target, into a copy of a as `this`
// and into a copy of b as `this`: each stores want, and returns sep, this_a
// and this_b.
template <class T>
void check_union(const CzoRectT<T>& a, const CzoRectT<T>& b, const CzoRectT<T>& want, bool sep, bool this_a,
                 bool this_b) {
    {
        // The stored edges are the same in all three blocks, because each union edge depends only
        // on the same edge of A and B. Only the returned value varies with aliasing, hence three
        // expected flags but one want.
        CzoRectT<T> ca(a), cb(b), t(stale<T>());
        EXPECT_EQ(t.UnionRect(&ca, &cb), sep) << "separate target";
        EXPECT_TRUE(SameBits(t, want)) << "separate target";
        EXPECT_TRUE(SameBits(ca, a)) << "A is only read";
        EXPECT_TRUE(SameBits(cb, b)) << "B is only read";
    }
    {
        // The overlap test reads A after the union has been stored there. For A (0,0,10,10) and B
        // (20,20,30,30) the separate target gives false, but here A has become (0,0,30,30), which
        // overlaps B, and the result is true. Testing before the store, or on saved copies, would
        // change this.
        CzoRectT<T> ca(a), cb(b);
        EXPECT_EQ(ca.UnionRect(&ca, &cb), this_a) << "this == A";
        EXPECT_TRUE(SameBits(ca, want)) << "this == A";
        EXPECT_TRUE(SameBits(cb, b)) << "this == A: B is only read";
    }
    {
        // Now B holds the union when the test runs. For A (5,0,5,10) and B (20,0,30,10), B becomes
        // (5,0,30,10); B.left < A.right is 5 < 5, so the result is false, while `this` == A gives
        // true for the same pair.
        CzoRectT<T> ca(a), cb(b);
        EXPECT_EQ(cb.UnionRect(&ca, &cb), this_b) << "this == B";
        EXPECT_TRUE(SameBits(cb, want)) << "this == B";
        EXPECT_TRUE(SameBits(ca, a)) << "this == B: A is only read";
    }
}

TYPED_TEST(RectSetOpAll, UnionTable) {
    typedef TypeParam T;
    // sep, this_a and this_b are the returned values for a separate target, for `this` == A and
    // for `this` == B. They are listed separately because the three can disagree for one pair of
    // operands.
    struct Row {
        int a[4], b[4], want[4];
        bool sep, this_a, this_b;
        const char* why;
    };
    // With `this` distinct, the result is whether A and B overlap. With
    // `this` == A the test sees the union in A's place: true whenever B has
    // positive width and height; likewise for `this` == B.
    const Row rows[] = {
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 30, 30}, false, true, true, "apart"},
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {0, 0, 15, 15}, true, true, true, "overlap"},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 20, 10}, false, true, true, "touching"},
        {{0, 0, 10, 10}, {2, 2, 8, 8}, {0, 0, 10, 10}, true, true, true, "containment"},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true, true, true, "equal operands"},
        {{0, 0, 0, 0}, {5, 5, 10, 10}, {0, 0, 10, 10}, false, true, false, "the all-zero operand is not ignored"},
        {{10, 10, 0, 0},
         {20, 20, 30, 30},
         {10, 10, 30, 30},
         false,
         true,
         false,
         "an inverted operand's right edge does not become the left"},
        {{0, 0, 5, 5}, {20, 20, 10, 10}, {0, 0, 10, 10}, false, false, true, "B inverted, apart"},
        {{0, 0, 10, 10}, {8, 8, 2, 2}, {0, 0, 10, 10}, true, true, true, "B inverted, overlapping"},
        {{5, 0, 5, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true, true, true, "zero-width A"},
        {{5, 0, 5, 10}, {20, 0, 30, 10}, {5, 0, 30, 10}, false, true, false, "zero-width A, apart"},
        {{-10, -10, -2, -2}, {-5, -20, 5, -4}, {-10, -20, 5, -2}, true, true, true, "negative coordinates"},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> a = rect_from_ints<T>(row.a), b = rect_from_ints<T>(row.b),
                          want = rect_from_ints<T>(row.want);
        {
            SCOPED_TRACE(::testing::Message()
                         << ::testing::PrintToString(a) << " | " << ::testing::PrintToString(b) << ": " << row.why);
            check_union(a, b, want, row.sep, row.this_a, row.this_b);
        }
        {
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(b) << " | " << ::testing::PrintToString(a)
                                              << ": " << row.why << " (operands exchanged)");
            // The two aliasing flags change places because the former A is now passed as B. The
            // row with the zero-width A apart has this_a true and this_b false, and is checked
            // here with false and true. sep stays, since overlap does not depend on the order.
            check_union(b, a, want, row.sep, row.this_b, row.this_a);
        }
    }
}

// The edges are stored whether or not the test passes. An empty or inverted rectangle therefore
// survives a union with itself, where an intersection with itself would replace it with zeros.
TYPED_TEST(RectSetOpAll, UnionWithItself) {
    typedef TypeParam T;
    struct Row {
        int a[4];
        bool hit;  // left < right and top < bottom
    };
    const Row rows[] = {
        {{0, 0, 10, 10}, true},  {{-3, 4, 5, 9}, true},   {{5, 0, 5, 10}, false},
        {{10, 10, 0, 0}, false}, {{0, 10, 10, 0}, false}, {{0, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        const CzoRectT<T> a = rect_from_ints<T>(row.a);
        SCOPED_TRACE(::testing::PrintToString(a));
        CzoRectT<T> ca(a), t(stale<T>());
        EXPECT_EQ(t.UnionRect(&ca, &ca), row.hit) << "A == B, separate target";
        EXPECT_TRUE(SameBits(t, a));
        EXPECT_EQ(ca.UnionRect(&ca, &ca), row.hit) << "this == A == B";
        // One check covers both calls: had the call with the separate target altered ca, the union
        // of ca with itself would have kept the altered edges.
        EXPECT_TRUE(SameBits(ca, a));
    }
}

// With `this` == A, the union contains B, so the test passes whenever B has
// positive width and height, whatever A is; likewise with `this` == B.
TYPED_TEST(RectSetOpAll, UnionIntoAnOperandIsTrueWhenTheOtherIsPositive) {
    typedef TypeParam T;
    const int set[][4] = {
        {0, 0, 10, 10}, {20, 20, 30, 30}, {10, 10, 0, 0}, {0, 0, 0, 0},    {5, 0, 5, 10},    {-30, 5, -20, 6},
        {0, 10, 10, 0}, {3, 3, 4, 4},     {-8, -8, 8, 8}, {15, -5, 25, 1}, {40, 40, 41, 50},
    };
    // Every rectangle is paired with every other and with itself, in both orders, so positive,
    // flat and inverted ones all meet as A and as B.
    for (const auto& x : set) {
        for (const auto& y : set) {
            const CzoRectT<T> a = rect_from_ints<T>(x), b = rect_from_ints<T>(y);
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(a) << " | " << ::testing::PrintToString(b));
            CzoRectT<T> ca(a), cb(b);
            // The condition is sufficient but not necessary, so nothing is asserted when it fails.
            // In the table above, B (8,8,2,2) is inverted and the union into A (0,0,10,10) still
            // returns true.
            if (b.left < b.right && b.top < b.bottom) {
                EXPECT_TRUE(ca.UnionRect(&ca, &cb)) << "this == A";
            }
            // The union above may have overwritten ca, so it is reset before it serves as operand
            // A again. cb was only read and still equals b.
            ca = a;
            if (a.left < a.right && a.top < a.bottom) {
                EXPECT_TRUE(cb.UnionRect(&ca, &cb)) << "this == B";
            }
        }
    }
}

TYPED_TEST(RectSetOpInt, UnionAtTheExtremes) {
    typedef TypeParam T;
    const T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    check_union(CzoRectT<T>(mn, mn, T(0), T(0)), CzoRectT<T>(T(0), T(0), mx, mx), CzoRectT<T>(mn, mn, mx, mx), false,
                true, true);
    // A is inverted to the limits, so it adds nothing to a union: the smaller of mx and 0 is 0,
    // the larger of mn and 1 is 1, and B comes back unchanged. Only with `this` == A is the
    // inverted rectangle gone before the test, which makes that result true.
    check_union(CzoRectT<T>(mx, mx, mn, mn), CzoRectT<T>(T(0), T(0), T(1), T(1)), CzoRectT<T>(T(0), T(0), T(1), T(1)),
                false, true, false);
    check_union(CzoRectT<T>(mn, mn, mx, mx), CzoRectT<T>(T(0), T(0), T(10), T(10)), CzoRectT<T>(mn, mn, mx, mx), true,
                true, true);
}

TYPED_TEST(RectSetOpFloat, UnionNaNInATakesBsEdgeNaNInBIsStored) {
    typedef TypeParam T;
    const CzoRectT<T> a(T(0), T(0), T(10), T(10)), b(T(5), T(5), T(15), T(15));
    // A NaN with its own payload lets the comparison by bits show that the stored NaN is the one
    // put into B, and not some other NaN.
    const T nan = zt::special<T>::nan_payload();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(::testing::Message() << "NaN in " << zt::kEdgeName[i]);
        {
            // NaN in A: A's edge is never strictly beyond B's, so B's is taken.
            // `this` == A then holds no NaN and contains B: true.
            CzoRectT<T> na(a);
            zt::edge(na, i) = nan;
            // This is the union of a and b without any NaN; the next line then corrects the one
            // affected edge. A NaN in A.left makes want (5,0,15,15), because B's 5 is taken
            // instead of the smaller 0.
            CzoRectT<T> want(T(0), T(0), T(15), T(15));
            zt::edge(want, i) = zt::edge(b, i);
            // Only the middle flag is true: with `this` == A the NaN is overwritten before the
            // overlap test. In the other two cases A still holds it, and the comparison that uses
            // it fails.
            check_union(na, b, want, false, true, false);
        }
        {
            // NaN in B: the comparison fails, so B's NaN is stored.
            CzoRectT<T> nb(b);
            zt::edge(nb, i) = nan;
            CzoRectT<T> want(T(0), T(0), T(15), T(15));
            zt::edge(want, i) = nan;
            // No choice of target helps here: B either keeps its NaN or, as `this`, receives it
            // back from the union, so the overlap test fails in all three cases.
            check_union(a, nb, want, false, false, false);
        }
    }
}

TYPED_TEST(RectSetOpFloat, UnionTakesBsEdgeWhenAsIsNaN) {
    typedef TypeParam T;
    // The union takes A's edge only when it is strictly beyond B's: a NaN
    // left in A is beyond nothing, so lefts NaN (A) and 5 (B) give 5; 5 (A)
    // and NaN (B) give B's NaN.
    const T nan = nan_<T>();
    CzoRectT<T> a(nan, T(0), T(10), T(10)), b(T(5), T(0), T(10), T(10)), t(stale<T>());
    t.UnionRect(&a, &b);
    EXPECT_EQ(t.left, T(5));
    CzoRectT<T> a2(T(5), T(0), T(10), T(10)), b2(nan, T(0), T(10), T(10)), t2(stale<T>());
    // A minimum that skips NaN, such as std::fmin, would give 5 in both orders. Here the result
    // depends on which operand holds the NaN, so the operands cannot be exchanged freely.
    t2.UnionRect(&a2, &b2);
    EXPECT_TRUE(std::isnan(t2.left));
    // Both NaN: B's.
    CzoRectT<T> a3(nan_<T>(), nan_<T>(), nan_<T>(), nan_<T>()),
        b3(zt::special<T>::nan_payload(), zt::special<T>::nan_payload(), zt::special<T>::nan_payload(),
           zt::special<T>::nan_payload()),
        t3(stale<T>());
    // The operands carry different NaNs, so the comparison by bits can tell that all four edges
    // came from B.
    EXPECT_FALSE(t3.UnionRect(&a3, &b3));
    EXPECT_TRUE(SameBits(t3, b3));
}

TYPED_TEST(RectSetOpFloat, UnionTieTakesBsEdge) {
    typedef TypeParam T;
    const T p = T(0), m = -T(0);
    // -0 and +0 compare equal, so a tie, and a tie takes B's edge: lefts -0
    // (A) and +0 (B) give +0; exchanged, -0. Every edge likewise.
    check_union(CzoRectT<T>(m, m, m, m), CzoRectT<T>(p, p, p, p), CzoRectT<T>(p, p, p, p), false, false, false);
    // All edges are zero, so the union has no extent either and 0 < 0 fails however `this` is
    // aliased; all three results are false.
    check_union(CzoRectT<T>(p, p, p, p), CzoRectT<T>(m, m, m, m), CzoRectT<T>(m, m, m, m), false, false, false);
    check_union(CzoRectT<T>(m, p, m, p), CzoRectT<T>(p, m, p, m), CzoRectT<T>(p, m, p, m), false, false, false);
    // Two rules meet in one call: the lefts tie and take B's +0, while A.right 10 is strictly
    // beyond 5 and stays A's.
    check_union(CzoRectT<T>(m, m, T(10), T(10)), CzoRectT<T>(p, p, T(5), T(5)), CzoRectT<T>(p, p, T(10), T(10)), true,
                true, true);
    // The tie is now on the right and bottom edges, which take B's -0, while the strictly smaller
    // -10 keeps A's left and top.
    check_union(CzoRectT<T>(T(-10), T(-10), p, p), CzoRectT<T>(T(-5), T(-5), m, m), CzoRectT<T>(T(-10), T(-10), m, m),
                true, true, true);
    // A strictly beyond B is taken from A.
    check_union(CzoRectT<T>(m, m, T(1), T(1)), CzoRectT<T>(T(1), T(1), T(2), T(2)), CzoRectT<T>(m, m, T(2), T(2)),
                false, true, true);
}

TYPED_TEST(RectSetOpFloat, UnionWithInfinities) {
    typedef TypeParam T;
    const T inf = inf_<T>();
    check_union(CzoRectT<T>(-inf, T(0), T(10), T(10)), CzoRectT<T>(T(0), T(0), inf, T(10)),
                CzoRectT<T>(-inf, T(0), inf, T(10)), true, true, true);
    // A lies at infinity, so the union runs from B's 0 to A's inf. With `this` == B the test
    // compares A.left with the new B.right, and inf < inf is false; with `this` == A the union
    // replaces A first and overlaps B.
    check_union(CzoRectT<T>(inf, inf, inf, inf), CzoRectT<T>(T(0), T(0), T(1), T(1)), CzoRectT<T>(T(0), T(0), inf, inf),
                false, true, false);
    check_union(CzoRectT<T>(-inf, -inf, inf, inf), CzoRectT<T>(-inf, -inf, inf, inf), CzoRectT<T>(-inf, -inf, inf, inf),
                true, true, true);
    const T mx = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::lowest();
    // The finite counterpart of two halves touching at 0: 0 < 0 makes the separate result false,
    // and the union reaches both limits without computing a width that would overflow to infinity.
    check_union(CzoRectT<T>(lo, lo, T(0), T(0)), CzoRectT<T>(T(0), T(0), mx, mx), CzoRectT<T>(lo, lo, mx, mx), false,
                true, true);
}

}  // namespace
