// The const twins: each overload for a const operand or a const object gives,
// bit for bit, the result and the stored state of the member it stands for,
// called from the same state. The twins are the member list's
// (ZT_TWINS_<class>, written from tests/exports/expected.txt by
// tests/exports/members.cmake), so that a new twin is tested here as soon as
// its row is listed; which member a call resolves to is checked at compile
// time in contract/twins.cpp. Every floating operand of a twin meets a -0
// and a NaN with a payload, so that a twin that changes its operand on the
// way (s + 0 turns -0 into +0) gives other bits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "support/queue.h"
#include "support/rect.h"
#include "support/vector.h"
#include "zt_members.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::FloatCoords;
using zt::rect_from_ints;
using zt::SameBits;

// --- One runner for every twin -------------------------------------------------------

// A state S holds the object called and the operands; TwinArg<S, P>::get(st,
// i) is the argument of type P at position i, taken from st, and seen(st, r)
// what a result r says (a pointer into the queue as its offset). Each twin
// and its member run on copies of one start; the results and the states
// afterwards must hold the same bits.
template <class S, class P>
struct TwinArg;

template <class S, class R>
R seen(const S&, R r) {
    return r;
}
template <class S>
int seen(const S&, bool b) {
    return b;
}

template <class S, class F>
auto run(S& st, F f) -> typename std::enable_if<!std::is_void<decltype(f())>::value, decltype(seen(st, f()))>::type {
    return seen(st, f());
}
template <class S, class F>
auto run(S&, F f) -> typename std::enable_if<std::is_void<decltype(f())>::value, int>::type {
    f();
    return 0;
}

template <class S, class M, class W>
void expect_twin(const char* twin, const S& start, M member, W call_twin) {
    S m(start), w(start);
    const auto from_member = member(m);
    const auto from_twin = call_twin(w);
    EXPECT_TRUE(SameBits(from_twin, from_member)) << twin;
    EXPECT_TRUE(same_state(w, m)) << twin << ": the state afterwards";
}

#define ZT_ARG(P, i) TwinArg<S, P>::get(st, i)
#define ZT_TWIN_SELF_ st.s
#define ZT_TWIN_SELF_const static_cast<const decltype(st.s)&>(st.s)
#define ZT_TWIN_CHECK(line, entry, ret, name, params, quals, args, mline, mentry, mret, mname, mparams, mquals, margs) \
    expect_twin(                                                                                                       \
        entry, start, [](S& st) { return run(st, [&]() { return ZT_TWIN_SELF_##mquals.name margs; }); },               \
        [](S& st) { return run(st, [&]() { return ZT_TWIN_SELF_##quals.name args; }); });

// --- Rectangles ----------------------------------------------------------------------

// What a call reads and changes: the rectangle it is made on, two operands,
// the two values that the range tests take, and which rectangle each
// operand position points to (pairing: a and b in either order, or the
// rectangle called itself in either place or both).
template <class C, class T>
struct RectState {
    C s;
    CzoRectT<T> a, b;
    double x, y;
    int pairing;
    CzoRectT<T>* operand(int i) {
        CzoRectT<T>* const choices[5][2] = {{&a, &b}, {&b, &a}, {&s, &b}, {&a, &s}, {&s, &s}};
        return choices[pairing][i];
    }
};
const int kPairings = 5;

template <class C, class T>
struct TwinArg<RectState<C, T>, CzoRectT<T>*> {
    static CzoRectT<T>* get(RectState<C, T>& st, int i) { return st.operand(i); }
};
template <class C, class T>
struct TwinArg<RectState<C, T>, CzoRectT<T> const*> {
    static const CzoRectT<T>* get(RectState<C, T>& st, int i) { return st.operand(i); }
};
template <class C, class T>
struct TwinArg<RectState<C, T>, double> {
    static double get(const RectState<C, T>& st, int i) { return i == 0 ? st.x : st.y; }
};

template <class C, class T>
bool same_state(const RectState<C, T>& w, const RectState<C, T>& m) {
    return SameBits<CzoRectT<T>>(w.s, m.s) && SameBits(w.a, m.a) && SameBits(w.b, m.b);
}
template <class S>
CzoPointT<long> seen(const S&, const CzoPoint& p) {
    return p;
}
template <class S>
CzoPointT<double> seen(const S&, const CzoPointd& p) {
    return p;
}

// The twins of each named rectangle (the other two have none), on that
// rectangle.
#define ZT_NAMED_RECT_TWINS(N, T)                                     \
    void expect_named_twins(const RectState<N, T>& start) {           \
        typedef RectState<N, T> S;                                    \
        (void)sizeof(S);                                              \
        (void)start;                                                  \
        ZT_TWINS_##N(ZT_TWIN_CHECK)                                   \
    }                                                                 \
    RectState<N, T> named_state(const RectState<CzoRectT<T>, T>& c) { \
        RectState<N, T> n = {N(), c.a, c.b, c.x, c.y, c.pairing};     \
        n.s.CopyRect(&c.s);                                           \
        return n;                                                     \
    }
ZT_NAMED_RECT_TWINS(CzoRectn, int)
ZT_NAMED_RECT_TWINS(CzoRect, long)
ZT_NAMED_RECT_TWINS(CzoRectf, float)
ZT_NAMED_RECT_TWINS(CzoRectd, double)

// Every twin of the template, and of the named rectangle of T, from start
// in each pairing.
template <class T>
void expect_rect_twins(const RectState<CzoRectT<T>, T>& from) {
    for (int pairing = 0; pairing < kPairings; ++pairing) {
        SCOPED_TRACE(::testing::Message() << "pairing " << pairing);
        typedef RectState<CzoRectT<T>, T> S;
        S start(from);
        start.pairing = pairing;
        ZT_TWINS_CzoRectT(ZT_TWIN_CHECK) expect_named_twins(named_state(start));
    }
}

template <class T>
void expect_rect_twins_on(const std::vector<RectState<CzoRectT<T>, T>>& cases) {
    for (const RectState<CzoRectT<T>, T>& c : cases) {
        SCOPED_TRACE(zt::show(c.s) + " with " + zt::show(c.a) + " and " + zt::show(c.b) + ", x " + zt::show(c.x) +
                     ", y " + zt::show(c.y));
        expect_rect_twins(c);
    }
}

ZT_TYPED_SUITE(RectTwinsAll, AllCoords, CoordNames);

// Width, height, the two centres and the two range tests differ on these
// rectangles, so that a twin that called another member would show; the
// operands overlap s (the first), miss it (the second) or are inverted. The
// range tests' x and y are also -0 and NaN.
TYPED_TEST(RectTwinsAll, GiveTheMembersBits) {
    typedef TypeParam T;
    const double nan = zt::special<double>::nan_payload();
    expect_rect_twins_on<T>({
        {rect_from_ints<T>(1, 2, 7, 11), rect_from_ints<T>(3, -4, 9, 5), rect_from_ints<T>(0, 1, 4, 13), 1.5, 9.0, 0},
        {rect_from_ints<T>(10, 8, -2, 0), rect_from_ints<T>(20, 30, 25, 40), rect_from_ints<T>(-5, -5, 5, 5), 11.0,
         -1.0, 0},
        {rect_from_ints<T>(-6, -3, 4, 8), rect_from_ints<T>(-6, -3, 4, 8), rect_from_ints<T>(4, 8, -6, -3), 4.0, -3.0,
         0},
        {rect_from_ints<T>(-1, 0, 1, 2), rect_from_ints<T>(0, 0, 3, 3), rect_from_ints<T>(-2, -2, 0, 0), -0.0, nan, 0},
        {rect_from_ints<T>(0, -1, 2, 1), rect_from_ints<T>(0, 0, 3, 3), rect_from_ints<T>(-2, -2, 0, 0), nan, -0.0, 0},
    });
}

ZT_TYPED_SUITE(RectTwinsFloat, FloatCoords, CoordNames);

// Every edge of the rectangle called and of both operands is -0 in one case
// and a NaN with a payload in another, beside ordinary edges: a twin that
// changed an edge on the way (to +0, or to another NaN) would store other
// bits. A NaN never meets another NaN in a sum or a product, since IEEE 754
// does not fix which payload it passes on (the comparisons and choices may
// meet two). Ties between -0 and +0 take a chosen operand's edge, and a NaN edge
// is kept or not depending on the operand it sits in: a twin that passed
// its operands in the other order would store other bits too.
TYPED_TEST(RectTwinsFloat, KeepTheSignOfAZeroAndTheNaNOfEachOperand) {
    typedef TypeParam T;
    const T z = T(0), nz = -T(0), nan = zt::special<T>::nan_payload(), nan2 = -zt::special<T>::nan_payload();
    const double dnan = zt::special<double>::nan_payload();
    expect_rect_twins_on<T>({
        {CzoRectT<T>(nz, nz, nz, nz), CzoRectT<T>(nz, nz, nz, nz), CzoRectT<T>(nz, nz, nz, nz), -0.0, -0.0, 0},
        {CzoRectT<T>(T(1), T(2), nan, nan2), CzoRectT<T>(nz, T(1), nz, T(2)), CzoRectT<T>(T(3), nz, T(4), nz), dnan,
         dnan, 0},
        {CzoRectT<T>(T(1), T(2), T(7), T(11)), CzoRectT<T>(nan2, nan, nan2, nan), CzoRectT<T>(nan, nan, nan2, nan2),
         1.5, dnan, 0},
        {CzoRectT<T>(T(1), T(2), T(7), T(11)), CzoRectT<T>(nan, nz, nan2, T(6)), CzoRectT<T>(nz, nan, T(4), nan2), 1.5,
         dnan, 0},
        {CzoRectT<T>(nz, z, T(4), T(3)), CzoRectT<T>(z, nz, T(4), T(3)), CzoRectT<T>(nz, nz, T(5), nan), 0.0, -0.0, 0},
        {CzoRectT<T>(nan, T(1), T(2), T(6)), CzoRectT<T>(z, z, nan, T(6)), CzoRectT<T>(nz, T(1), T(2), nz), 2.0, 1.0,
         0},
    });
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

// The vector called (s), the operand vector (w) and the scale (k).
template <class C>
struct VectorState {
    C s, w;
    double k;
};
template <class C>
struct TwinArg<VectorState<C>, double&> {
    static double& get(VectorState<C>& st, int) { return st.k; }
};
template <class C>
struct TwinArg<VectorState<C>, double const&> {
    static const double& get(VectorState<C>& st, int) { return st.k; }
};
template <class C>
struct TwinArg<VectorState<C>, C&> {
    static C& get(VectorState<C>& st, int) { return st.w; }
};
template <class C>
struct TwinArg<VectorState<C>, C const&> {
    static const C& get(VectorState<C>& st, int) { return st.w; }
};
template <class C>
struct TwinArg<VectorState<C>, C> {
    static C get(VectorState<C>& st, int) { return st.w; }
};
template <class C>
bool same_state(const VectorState<C>& w, const VectorState<C>& m) {
    return SameBits<CzoVectorT<double>>(w.s, m.s) && SameBits<CzoVectorT<double>>(w.w, m.w) && SameBits(w.k, m.k);
}
template <class S>
CzoVectorT<double> seen(const S&, const zoVector3d& v) {
    return v;
}

// Components of different magnitudes and signs, so that a product or
// length that read another member, or took its operands in the other order,
// would differ; and vectors of -0 and of NaNs with payloads. Each pair is
// scaled by an ordinary value, by -0 and by a NaN with a payload.
TEST(VectorTwins, GiveTheMembersBits) {
    typedef double T;  // the coordinate type of the template's rows
    const double nan = zt::special<double>::nan_payload(), nan2 = -nan;
    const double vectors[][3] = {{3.0, -4.0, 12.0},  {0.1, 0.7, -0.3}, {-0.0, 1e-170, 5.0}, {1e200, -2.5, 0.0},
                                 {-0.0, -0.0, -0.0}, {nan, 1.5, -2.0}, {-1.0, nan2, 0.5}};
    const auto has_nan = [](const double(&v)[3]) { return v[0] != v[0] || v[1] != v[1] || v[2] != v[2]; };
    for (const auto& p : vectors) {
        for (const auto& q : vectors) {
            for (const double k : {q[1], -0.0, nan}) {
                // No NaN meets another in a product or sum (see RectTwinsFloat).
                if (has_nan(p) + has_nan(q) + (k != k) > 1) continue;
                SCOPED_TRACE(zt::show(CzoVectorT<double>(p[0], p[1], p[2])) + " with " +
                             zt::show(CzoVectorT<double>(q[0], q[1], q[2])) + ", k " + zt::show(k));
                {
                    typedef VectorState<CzoVectorT<double>> S;
                    const S start = {{p[0], p[1], p[2]}, {q[0], q[1], q[2]}, k};
                    ZT_TWINS_CzoVectorT(ZT_TWIN_CHECK)
                }
                typedef VectorState<zoVector3d> S;
                const S start = {{p[0], p[1], p[2]}, {q[0], q[1], q[2]}, k};
                ZT_TWINS_zoVector3d(ZT_TWIN_CHECK)
            }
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

// The queue, filled with held bytes and then popped, and a block push's
// source: len bytes of src, or (own) the queue's own bytes from front().
struct QueueState {
    CzoQueue s;
    std::vector<char> src;
    int len;
    bool own;
    char* source() { return own ? s.front() : src.data(); }
};
template <>
struct TwinArg<QueueState, char*> {
    static char* get(QueueState& st, int) { return st.source(); }
};
template <>
struct TwinArg<QueueState, char const*> {
    static const char* get(QueueState& st, int) { return st.source(); }
};
template <>
struct TwinArg<QueueState, int> {
    static int get(const QueueState& st, int) { return st.len; }
};
// A pointer into the queue, as its offset from the buffer (-1 for null); a
// size, as a long.
long seen(const QueueState& st, const char* p) { return p ? p - st.s.buffer : -1; }
long seen(const QueueState& st, char* p) { return seen(st, static_cast<const char*>(p)); }
long seen(const QueueState&, unsigned int n) { return n; }
bool same_state(const QueueState& w, const QueueState& m) {
    return zt::FieldsAre(w.s, m.s.head, m.s.count, m.s.capacity) &&
           std::string(w.s.front(), w.s.count) == std::string(m.s.front(), m.s.count);
}

// Each twin in each state that changes its answer: new, holding bytes after
// pops, emptied by a pop; and push(const char*, int) in place, growing, with
// a negative and a zero length, and from the queue's own bytes while it
// grows.
TEST(QueueTwins, GiveTheMembersResults) {
    struct Case {
        const char* name;
        std::uint32_t held;    // bytes pushed first
        std::uint32_t popped;  // then popped
        int len;               // the block pushed
        bool own;              // the block is the queue's own first len bytes
    } const cases[] = {
        {"new", 0, 0, 100, false},
        {"three bytes after two pops", 5, 2, 100, false},
        {"emptied", 5, 5, 100, false},
        {"exactly full: grows", 24, 0, 1000, false},
        {"negative length", 10, 0, -1, false},
        {"zero length", 0, 0, 0, false},
        {"own bytes, growing", 700, 0, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typedef QueueState S;
        S start = {CzoQueue(), zt::pattern(2000, 7), c.len, c.own};
        std::vector<char> first = zt::pattern(c.held);
        start.s.push(first.data(), static_cast<int>(c.held));
        start.s.pop(static_cast<int>(c.popped));
        ZT_TWINS_CzoQueue(ZT_TWIN_CHECK)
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
