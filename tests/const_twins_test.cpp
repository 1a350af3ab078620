// The const twins: each overload for a const operand or a const object gives,
// bit for bit, the result and the stored state of the member it stands for,
// called from the same state. Which member a call resolves to is checked at
// compile time in contract/twins.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/queue.h"
#include "support/rect.h"
#include "support/vector.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::FloatCoords;
using zt::nan_;
using zt::rect_from_ints;
using zt::SameBits;

// --- Rectangles ----------------------------------------------------------------------

// What a call reads and changes: the rectangle it is made on, two operands,
// and the two values that the range tests take.
template <class T>
struct RectState {
    CzoRectT<T> s, a, b;
    double x, y;
};

// Each row is one call, written once on s (the rectangle called), a and b
// (pointers to the operands) and me (a pointer to s itself, for the rows
// where an operand is the target). The member's run binds them all
// non-const; the twin's run makes s const for a query, the pointers
// pointers to const for the others. kind: query (returns a value, s const),
// edit (returns nothing), value (returns a value, operands const).
#define ZO_RECT_TWIN_ROWS(X)               \
    X(query, s.getWidth())                 \
    X(query, s.getHeight())                \
    X(query, s.getCenter())                \
    X(query, s.getVCenter())               \
    X(query, s.getCheckWidthIn(st.x))      \
    X(query, s.getCheckHeightIn(st.y))     \
    X(query, s.getCheckAreaIn(st.x, st.y)) \
    X(edit, s.InflateRect(a))              \
    X(edit, s.InflateRect(me))             \
    X(edit, s += a)                        \
    X(edit, s.DeflateRect(a))              \
    X(edit, s.DeflateRect(me))             \
    X(edit, s -= a)                        \
    X(value, s + a)                        \
    X(value, s - a)                        \
    X(value, s.IntersectRect(a, b))        \
    X(value, s.IntersectRect(b, a))        \
    X(value, s.IntersectRect(me, b))       \
    X(value, s.IntersectRect(a, me))       \
    X(value, s.UnionRect(a, b))            \
    X(value, s.UnionRect(b, a))            \
    X(value, s.UnionRect(me, b))           \
    X(value, s.UnionRect(a, me))           \
    X(value, s.UnionRect(me, me))

#define ZO_TWIN_S_query const
#define ZO_TWIN_S_edit
#define ZO_TWIN_S_value
#define ZO_TWIN_P_query
#define ZO_TWIN_P_edit const
#define ZO_TWIN_P_value const
#define ZO_TWIN_RETURN_query(e) return e
#define ZO_TWIN_RETURN_edit(e) \
    e;                         \
    return 0
#define ZO_TWIN_RETURN_value(e) return e

// One run of a row's call on st, with s and the pointers qualified by sq and
// pq.
#define ZO_RECT_TWIN_RUN(sq, pq, kind, expression) \
    [](RectState<T>& st) {                         \
        sq CzoRectT<T>& s = st.s;                  \
        pq CzoRectT<T>* a = &st.a;                 \
        pq CzoRectT<T>* b = &st.b;                 \
        pq CzoRectT<T>* me = &st.s;                \
        (void)a;                                   \
        (void)b;                                   \
        (void)me;                                  \
        ZO_TWIN_RETURN_##kind(expression);         \
    }

// Runs member and twin on copies of start: the results and all three
// rectangles afterwards hold the same bits.
template <class T, class M, class W>
void expect_twin(const char* call, const RectState<T>& start, M member, W twin) {
    RectState<T> m(start), w(start);
    const auto from_member = member(m);
    const auto from_twin = twin(w);
    EXPECT_TRUE(SameBits(from_twin, from_member)) << call;
    EXPECT_TRUE(SameBits(w.s, m.s)) << call << ": the rectangle called";
    EXPECT_TRUE(SameBits(w.a, m.a)) << call << ": a";
    EXPECT_TRUE(SameBits(w.b, m.b)) << call << ": b";
}

template <class T>
void expect_rect_twins(const RectState<T>& start) {
#define ZO_RECT_TWIN_CHECK(kind, expression)                                \
    expect_twin(#expression, start, ZO_RECT_TWIN_RUN(, , kind, expression), \
                ZO_RECT_TWIN_RUN(ZO_TWIN_S_##kind, ZO_TWIN_P_##kind, kind, expression));
    ZO_RECT_TWIN_ROWS(ZO_RECT_TWIN_CHECK)
#undef ZO_RECT_TWIN_CHECK
}

ZT_TYPED_SUITE(RectTwinsAll, AllCoords, CoordNames);

// Width, height, the two centres and the two range tests differ on these
// rectangles, so that a twin that called another member would show; the
// operands overlap s (the first), miss it (the second) or are inverted.
TYPED_TEST(RectTwinsAll, GiveTheMembersBits) {
    typedef TypeParam T;
    const RectState<T> cases[] = {
        {rect_from_ints<T>(1, 2, 7, 11), rect_from_ints<T>(3, -4, 9, 5), rect_from_ints<T>(0, 1, 4, 13), 1.5, 9.0},
        {rect_from_ints<T>(10, 8, -2, 0), rect_from_ints<T>(20, 30, 25, 40), rect_from_ints<T>(-5, -5, 5, 5), 11.0,
         -1.0},
        {rect_from_ints<T>(-6, -3, 4, 8), rect_from_ints<T>(-6, -3, 4, 8), rect_from_ints<T>(4, 8, -6, -3), 4.0, -3.0},
    };
    for (const RectState<T>& c : cases) {
        SCOPED_TRACE(zt::show(c.s) + " with " + zt::show(c.a) + " and " + zt::show(c.b));
        expect_rect_twins(c);
    }
}

ZT_TYPED_SUITE(RectTwinsFloat, FloatCoords, CoordNames);

// Ties between -0 and +0 take a chosen operand's edge, and a NaN edge is
// kept or not depending on the operand it sits in: a twin that passed its
// operands in the other order would store other bits.
TYPED_TEST(RectTwinsFloat, KeepWhichOperandATieOrANaNComesFrom) {
    typedef TypeParam T;
    const T z = T(0), nz = -T(0), nan = nan_<T>();
    const RectState<T> cases[] = {
        {CzoRectT<T>(nz, z, T(4), T(3)), CzoRectT<T>(z, nz, T(4), T(3)), CzoRectT<T>(nz, nz, T(5), nan), 0.0, -0.0},
        {CzoRectT<T>(nan, T(1), T(2), T(6)), CzoRectT<T>(z, z, nan, T(6)), CzoRectT<T>(nz, T(1), T(2), nz), 2.0, 1.0},
    };
    for (const RectState<T>& c : cases) {
        SCOPED_TRACE(zt::show(c.s) + " with " + zt::show(c.a) + " and " + zt::show(c.b));
        expect_rect_twins(c);
    }
}

// The calls that a caller with const rectangles writes.
TEST(RectTwinCalls, AcceptConstRectangles) {
    const CzoRect ca(0, 0, 10, 10), cb(5, 5, 20, 20);
    CzoRect a;
    EXPECT_TRUE(a.IntersectRect(&ca, &cb));
    EXPECT_TRUE(zt::EdgesAre<long>(a, 5, 5, 10, 10));
    EXPECT_EQ(ca.getWidth(), 10);
    const CzoRectd cd(0.0, 0.0, 3.0, 5.0);
    EXPECT_EQ(zt::bits(cd.getVCenter()), zt::bits(2.5));
}

// --- Vectors -------------------------------------------------------------------------

typedef CzoVectorT<double> V;
typedef zoVector3d N;

// Components of different magnitudes and signs, so that a product or
// length that read another member, or took its operands in the other order,
// would differ.
const double kVectors[][3] = {{3.0, -4.0, 12.0}, {0.1, 0.7, -0.3}, {-0.0, 1e-170, 5.0}, {1e200, -2.5, 0.0}};

TEST(VectorTwins, GiveTheMembersBits) {
    for (const auto& p : kVectors) {
        for (const auto& q : kVectors) {
            V v(p[0], p[1], p[2]), w(q[0], q[1], q[2]);
            const V cv(v), cw(w);
            double k = q[1];
            const double ck = k;
            SCOPED_TRACE(zt::show(v) + " with " + zt::show(w));
            EXPECT_TRUE(SameBits(cv.Dot(cw), v.Dot(w)));
            EXPECT_TRUE(SameBits(cv.Mag(), v.Mag()));
            EXPECT_TRUE(SameBits(cv.getLength(), v.getLength()));
            EXPECT_TRUE(SameBits(cv * ck, v * k));
            EXPECT_TRUE(SameBits(cv * cw, v * w));

            N n(p[0], p[1], p[2]), m(q[0], q[1], q[2]);
            const N cn(n), cm(m);
            const N from_twin = cn * ck, from_member = n * k;
            EXPECT_TRUE(SameBits<V>(from_twin, from_member));
            const N cross_twin = cn * cm, cross_member = n * m;
            EXPECT_TRUE(SameBits<V>(cross_twin, cross_member));
            EXPECT_TRUE(SameBits(v, V(p[0], p[1], p[2]))) << "the member changed its vector";
        }
    }
}

// A literal scale binds to the twin; its result is the member's with a
// variable holding the same value.
TEST(VectorTwins, ScaleByALiteral) {
    V v(1.5, -3.0, 0.1);
    double two = 2.0;
    EXPECT_TRUE(SameBits(v * 2.0, v * two));
    N n(1.5, -3.0, 0.1);
    const N by_literal = n * 2.0, by_variable = n * two;
    EXPECT_TRUE(SameBits<V>(by_literal, by_variable));
}

// --- Queue ---------------------------------------------------------------------------

// The queue's queries on a const view give what the members give, in each
// state that changes their answer: new, holding bytes after pops, emptied
// by a pop.
TEST(QueueTwins, QueriesGiveTheMembersResults) {
    CzoQueue q;
    const CzoQueue& cq = q;
    const auto expect_same = [&](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(cq.front(), q.front());
        EXPECT_EQ(cq.back(), q.back());
        EXPECT_EQ(cq.empty(), q.empty());
        EXPECT_EQ(cq.size(), q.size());
    };
    expect_same("new");
    std::vector<char> bytes = zt::pattern(5);
    q.push(bytes.data(), 5);
    q.pop(2);
    expect_same("three bytes after two pops");
    q.pop(3);
    expect_same("emptied");
}

// push(const char*, int) leaves the queue exactly as push(char*, int) does
// from the same state: in place, growing, with a negative length, and from
// the queue's own bytes (through front() of a const view) while it grows.
TEST(QueueTwins, ConstSourcePushGivesTheMembersQueue) {
    struct Case {
        const char* name;
        std::uint32_t held;  // bytes pushed first
        int len;             // then pushed by the member and by the twin
        bool own;            // the block is the queue's own first len bytes
    } const cases[] = {
        {"in place", 10, 100, false}, {"exactly full: grows", 24, 1000, false}, {"negative length", 10, -1, false},
        {"zero length", 0, 0, false}, {"own bytes, growing", 700, 600, true},
    };
    const std::vector<char> source = zt::pattern(2000, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CzoQueue m, w;
        std::vector<char> first = zt::pattern(c.held);
        if (c.held != 0) {
            m.push(first.data(), static_cast<int>(c.held));
            w.push(first.data(), static_cast<int>(c.held));
        }
        if (c.own) {
            m.push(m.front(), c.len);
            const CzoQueue& cw = w;
            w.push(cw.front(), c.len);
        } else {
            std::vector<char> writable(source);
            m.push(writable.data(), c.len);
            w.push(source.data(), c.len);
        }
        EXPECT_TRUE(zt::FieldsAre(w, m.head, m.count, m.capacity));
        EXPECT_EQ(std::string(w.front(), w.count), std::string(m.front(), m.count));
    }
}

// The calls that a caller with literals and const strings writes.
TEST(QueueTwins, AcceptLiteralsAndConstStrings) {
    CzoQueue q;
    q.push("literal", 7);
    const std::string s = "and more";
    const int n = static_cast<int>(s.size());
    q.push(s.data(), n);
    const CzoQueue& cq = q;
    EXPECT_EQ(cq.size(), 15u);
    EXPECT_EQ(std::string(cq.front(), cq.size()), "literaland more");
    EXPECT_EQ(*cq.back(), 'e');
}

}  // namespace
