// Every rectangle member, and the identities between members, checked on one
// case (two operand rectangles and the scalar arguments) against the
// reference model in rect_model.h. The rectangle fuzzer decodes its input
// into cases; the property tests generate them.
//
// Results that are copies, exchanges or selections of stored edges are
// compared bit for bit (the sign of a zero, a NaN's payload). Results of
// arithmetic are compared bit for bit too, except that any NaN matches any
// NaN (IEEE 754 leaves the payload of a computed NaN open).
#ifndef ZO_RELIABILITY_RECT_CHECKS_H
#define ZO_RELIABILITY_RECT_CHECKS_H

#include <ostream>
#include <string>

#include <zo/rect.h>

#include "check_report.h"
#include "rect_model.h"

namespace zt {

// A case holds everything one check run reads, and nothing in it is modified. check_rect_case
// hands it to a RectChecker, whose run() goes through the groups of checks; each group builds
// fresh library rectangles from the operands, calls the members, and compares the results with the
// model's answer for the same plain edges. Mismatches go to the shared Report together with the
// whole case as text. The groups share no rectangle, so their order affects only the order of the
// reports.
template <class T>
struct RectCase {
    Edges<T> a, b;  // the operands
    // In the four-margin calls of InflateRect and DeflateRect these two are the left and top
    // margins.
    T dx, dy;       // amounts (offsets, margins)
    // These also serve as the right and bottom margins of the four-margin calls.
    T x, y;         // a point, move targets
    T mul, div;     // MulDiv's factors
    // They are double for every T, so integer rectangles are also tested against fractional bounds
    // and values that T cannot hold.
    double vx, vy;  // arguments of the range tests
};

// Maps a coordinate type to its named rectangle class and to the word used in messages. The
// primary template is left undefined, so a coordinate type without a specialisation does not
// compile.
template <class T>
struct Named;
template <>
struct Named<int> {
    typedef CzoRectn type;
    static const char* name() { return "int"; }
};
template <>
struct Named<long> {
    typedef CzoRect type;
    static const char* name() { return "long"; }
};
template <>
struct Named<float> {
    typedef CzoRectf type;
    static const char* name() { return "float"; }
};
template <>
struct Named<double> {
    typedef CzoRectd type;
    static const char* name() { return "double"; }
};

// Takes plain edges to the library's type in the order left, top, right, bottom. Nothing is
// normalised here, so inverted and NaN edges are passed to the constructor as they are.
template <class T>
CzoRectT<T> make(Edges<T> e) {
    return CzoRectT<T>(e.l, e.t, e.r, e.b);
}
// Reads the stored members directly, so a comparison does not depend on any of the methods under
// test.
template <class T>
Edges<T> edges(const CzoRectT<T>& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The edges and the case as text (the coordinates by show.h), for failure
// messages.
template <class T>
std::string show(Edges<T> e) {
    return "(" + show(e.l) + ", " + show(e.t) + ", " + show(e.r) + ", " + show(e.b) + ")";
}
template <class T>
std::string show(const RectCase<T>& c) {
    return std::string(Named<T>::name()) + " case: a " + show(c.a) + ", b " + show(c.b) + ", dx " + show(c.dx) +
           ", dy " + show(c.dy) + ", x " + show(c.x) + ", y " + show(c.y) + ", mul " + show(c.mul) + ", div " +
           show(c.div) + ", vx " + show(c.vx) + ", vy " + show(c.vy);
}

template <class T>
std::ostream& operator<<(std::ostream& os, const Edges<T>& e) {
    return os << show(e);
}

// Use bits where an edge is only moved or selected, and value where it was computed. The value
// mode has no tolerance: a result that is off in the last place still fails.
enum class Match { bits, value };

template <class T>
class RectChecker {
public:
    RectChecker(const RectCase<T>& c, Report& rep) : c_(c), rep_(rep) {}

    void run() {
        copies();
        equality();
        editing();
        normalising();
        measures();
        tests();
        scaling();
        check_intersection();
        check_union();
        named();
    }

private:
    typedef CzoRectT<T> R;

    // Adds the complete case to each message, so that a failure can be reproduced from the report
    // alone.
    void fail(const std::string& what) { rep_.fail(what + "\n  " + show(c_)); }

    void expect(const char* what, Edges<T> got, Edges<T> want, Match m) {
        const bool ok = m == Match::bits ? (same_bits(got.l, want.l) && same_bits(got.t, want.t) &&
                                            same_bits(got.r, want.r) && same_bits(got.b, want.b))
                                         : (same_value(got.l, want.l) && same_value(got.t, want.t) &&
                                            same_value(got.r, want.r) && same_value(got.b, want.b));
        if (!ok) fail(std::string(what) + ": got " + show(got) + ", expected " + show(want));
    }
    // Unpacks the library rectangle, so that it and the model are compared and printed in the same
    // form.
    void expect(const char* what, const R& got, Edges<T> want, Match m) { expect(what, edges(got), want, m); }
    void expect_value(const char* what, T got, T want) {
        if (!same_value(got, want)) fail(std::string(what) + ": got " + show(got) + ", expected " + show(want));
    }
    void expect_bool(const char* what, bool got, bool want) {
        if (got != want) fail(format("%s: got %s, expected %s", what, got ? "true" : "false", want ? "true" : "false"));
    }

    // --- Construction and copies: bit for bit, also onto itself ----------------------
    void copies() {
        const Edges<T> a = c_.a;
        R r = make(a);
        expect("constructor", r, a, Match::bits);
        const R copy(r);
        expect("copy constructor", copy, a, Match::bits);
        // The target starts with B's edges, so an assignment that skips an edge shows up whenever
        // A and B differ there.
        R assigned = make(c_.b);
        assigned = r;
        expect("operator=", assigned, a, Match::bits);
        R copied = make(c_.b);
        copied.CopyRect(&r);
        expect("CopyRect", copied, a, Match::bits);
        r.CopyRect(&r);
        expect("CopyRect of itself", r, a, Match::bits);
        const R& alias = r;
        r = alias;
        expect("self-assignment", r, a, Match::bits);
        // The named class is checked separately from CzoRectT because it has a type of its own and
        // thus its own assignment, which must also return its target for chaining.
        typedef typename Named<T>::type N;
        N n(a.l, a.t, a.r, a.b), n2(c_.b.l, c_.b.t, c_.b.r, c_.b.b);
        N& back = (n2 = n);
        if (&back != &n2) fail("named operator= does not return the target");
        expect("named operator=", n2, a, Match::bits);
    }

    // --- Equality: exact, +0 == -0, a NaN unequal; synonyms agree --------------------
    void equality() {
        const Edges<T> a = c_.a, b = c_.b;
        const R ra = make(a), rb = make(b);
        // Written out on the raw edges with the built-in comparison, which already treats +0 and
        // -0 as equal and a NaN as unequal to everything.
        const bool want = a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b;
        expect_bool("operator==", ra == rb, want);
        expect_bool("EqualRect (synonym of operator==)", ra.EqualRect(&rb), want);
        expect_bool("operator!=", ra != rb, !want);
        // A rectangle with a NaN edge must differ even from itself, so an identity shortcut such
        // as comparing addresses would fail here: (NaN, 0, 1, 1) == itself is expected to be
        // false.
        const bool self = a.l == a.l && a.t == a.t && a.r == a.r && a.b == a.b;  // no NaN edge
        expect_bool("operator== on itself", ra == ra, self);
        expect_bool("EqualRect of itself", ra.EqualRect(&ra), self);
    }

    // --- Editing ---------------------------------------------------------------------
    void editing() {
        const Edges<T> a = c_.a, b = c_.b;
        const T dx = c_.dx, dy = c_.dy, x = c_.x, y = c_.y;
        {
            R r = make(a), s = make(a);
            r.SetRect(b.l, b.t, b.r, b.b);
            s.set(b.l, b.t, b.r, b.b);
            expect("SetRect", r, b, Match::bits);
            expect("set (synonym of SetRect)", s, b, Match::bits);
            // The expected zeros are +0 and the match is by bits, so a floating rectangle emptied
            // to -0 fails. It runs after SetRect has put B's edges in r, not on a fresh rectangle.
            r.SetRectEmpty();
            expect("SetRectEmpty", r, Edges<T>{T(0), T(0), T(0), T(0)}, Match::bits);
        }
        {
            R r = make(a);
            r.OffsetRect(dx, dy);
            expect("OffsetRect", r, offset(a, dx, dy), Match::value);
        }
        {
            R r = make(a), s = make(a), u = make(a);
            // A move keeps the signed width or height: with a = (10, 20, 30, 50) and x = 5,
            // MoveToX must give (5, 20, 25, 50). For floats the far edge is the rounded width plus
            // x, which may differ from the old edge even when x equals the old left.
            r.MoveToX(x);
            s.MoveToY(y);
            u.MoveToXY(x, y);
            expect("MoveToX", r, move_to_x(a, x), Match::value);
            expect("MoveToY", s, move_to_y(a, y), Match::value);
            // The axes are independent, so moving both at once must equal the two single moves
            // applied one after the other.
            expect("MoveToXY", u, move_to_y(move_to_x(a, x), y), Match::value);
        }
        R rb = make(b);
        {
            R r = make(a), s = make(a), u = make(a), v = make(a);
            r.InflateRect(dx, dy);
            s.InflateRect(dx, dy, x, y);
            u.InflateRect(&rb);
            v += &rb;
            expect("InflateRect(dx, dy)", r, inflate(a, dx, dy, dx, dy), Match::value);
            expect("InflateRect(l, t, r, b)", s, inflate(a, dx, dy, x, y), Match::value);
            expect("InflateRect(rect)", u, inflate(a, b.l, b.t, b.r, b.b), Match::value);
            expect("operator+= (synonym of InflateRect(rect))", v, edges(u), Match::value);
            // rb has been passed by address to both InflateRect and operator+= by now, and neither
            // may have written to it.
            expect("operator+= of a rectangle's operand", rb, b, Match::bits);
            R w = make(a);
            const R sum = w + &rb;
            expect("operator+", sum, inflate(a, b.l, b.t, b.r, b.b), Match::value);
            expect("operator+ leaves this", w, a, Match::bits);
            // With the rectangle as its own margins, every edge must be computed from its original
            // value. For (1, 2, 3, 4) inflating gives (0, 0, 6, 8): left and top cancel, right and
            // bottom double.
            R self = make(a), self2 = make(a);
            self.InflateRect(&self);
            self2 += &self2;
            expect("InflateRect of itself", self, inflate(a, a.l, a.t, a.r, a.b), Match::value);
            expect("operator+= of itself", self2, inflate(a, a.l, a.t, a.r, a.b), Match::value);
        }
        {
            R r = make(a), s = make(a), u = make(a), v = make(a);
            r.DeflateRect(dx, dy);
            s.DeflateRect(dx, dy, x, y);
            u.DeflateRect(&rb);
            v -= &rb;
            expect("DeflateRect(dx, dy)", r, deflate(a, dx, dy, dx, dy), Match::value);
            expect("DeflateRect(l, t, r, b)", s, deflate(a, dx, dy, x, y), Match::value);
            expect("DeflateRect(rect)", u, deflate(a, b.l, b.t, b.r, b.b), Match::value);
            expect("operator-= (synonym of DeflateRect(rect))", v, edges(u), Match::value);
            R w = make(a);
            const R diff = w - &rb;
            expect("operator-", diff, deflate(a, b.l, b.t, b.r, b.b), Match::value);
            expect("operator- leaves this", w, a, Match::bits);
            // The mirror of the inflating case: (1, 2, 3, 4) deflated by itself is (2, 4, 0, 0).
            // operator- reads self without changing it, while self2 is modified in place.
            R self = make(a), self2 = make(a);
            const R selfdiff = self - &self;
            self2 -= &self2;
            expect("operator- of itself", selfdiff, deflate(a, a.l, a.t, a.r, a.b), Match::value);
            expect("operator-= of itself", self2, deflate(a, a.l, a.t, a.r, a.b), Match::value);
        }
    }

    // --- Normalising and exchanges: moves, bit for bit -------------------------------
    void normalising() {
        const Edges<T> a = c_.a;
        R r = make(a), s = make(a);
        r.NormalizeRect();
        s.setAlign();
        // Each axis is exchanged on its own, and only when its first edge is strictly greater:
        // (30, 5, 10, 1) becomes (10, 1, 30, 5). An axis with a NaN edge compares false and stays
        // as it is.
        expect("NormalizeRect", r, normalized(a), Match::bits);
        // This compares with r after exactly one normalisation, so it has to come before r is
        // normalised again.
        expect("setAlign (synonym of NormalizeRect)", s, edges(r), Match::bits);
        r.NormalizeRect();
        expect("NormalizeRect twice (idempotent)", r, normalized(a), Match::bits);
        R u = make(a);
        u.SwapLeftRight();
        expect("SwapLeftRight", u, Edges<T>{a.r, a.t, a.l, a.b}, Match::bits);
        // The second swap restores A in u, which the top and bottom checks below rely on as their
        // starting point.
        u.SwapLeftRight();
        expect("SwapLeftRight twice", u, a, Match::bits);
        u.SwapTopBottom();
        expect("SwapTopBottom", u, Edges<T>{a.l, a.b, a.r, a.t}, Match::bits);
        u.SwapTopBottom();
        expect("SwapTopBottom twice", u, a, Match::bits);
    }

    // --- Measures --------------------------------------------------------------------
    void measures() {
        const Edges<T> a = c_.a;
        R r = make(a);
        // Integer spans wrap instead of saturating: from the smallest to the largest int the exact
        // difference is 2^32 - 1, so the expected width is -1.
        expect_value("Width", r.Width(), minus(a.r, a.l));
        expect_value("getWidth (synonym of Width)", r.getWidth(), r.Width());
        expect_value("Height", r.Height(), minus(a.b, a.t));
        expect_value("getHeight (synonym of Height)", r.getHeight(), r.Height());
        // The integer centre truncates toward zero: for edges -3 and 0 the midpoint -1.5 gives -1.
        // It starts from the wrapped span, so a width that overflowed moves the centre too.
        expect_value("getCenter", r.getCenter(), center(a.l, a.r));
        expect_value("getVCenter", r.getVCenter(), center(a.t, a.b));
        literal_centre(r);
        expect("the measures leave this", r, a, Match::bits);
    }
    // For 32-bit integers the centre is also the literal computation in double.
    template <class U = T>
    typename std::enable_if<is_int<U>::value && sizeof(U) == 4>::type literal_centre(R& r) {
        const Edges<T> a = c_.a;
        expect_value("getCenter (in double)", r.getCenter(), double_midpoint32(a.l, minus(a.r, a.l)));
        expect_value("getVCenter (in double)", r.getVCenter(), double_midpoint32(a.t, minus(a.b, a.t)));
    }
    // The empty counterpart for floating types and wider integers, which lets measures() call
    // literal_centre for every T.
    template <class U = T>
    typename std::enable_if<!(is_int<U>::value && sizeof(U) == 4)>::type literal_centre(R&) {}

    // --- Tests -----------------------------------------------------------------------
    void tests() {
        const Edges<T> a = c_.a;
        R r = make(a);
        // Empty means a zero extent on either axis, not a negative one: (5, 0, 5, 9) is empty, but
        // the inverted (9, 0, 5, 9) is not.
        expect_bool("IsRectEmpty", r.IsRectEmpty(), is_empty(a));
        expect_bool("IsRectNull", r.IsRectNull(), is_null(a));
        expect_bool("PtInRect", r.PtInRect(c_.x, c_.y), pt_in(a, c_.x, c_.y));
        // The bounds are exclusive, so the corner counts as outside. The exception is a floating
        // rectangle whose left and top are both NaN: no comparison rejects the point then, and the
        // expected answer is true.
        expect_bool("PtInRect at the corner (left, top)", r.PtInRect(a.l, a.t), pt_in(a, a.l, a.t));
        // The range is closed and works for either order of the edges, so unlike PtInRect it
        // accepts values on an edge and inverted rectangles. Any NaN gives false.
        const bool w = in_closed_range(a.l, a.r, c_.vx), h = in_closed_range(a.t, a.b, c_.vy);
        expect_bool("getCheckWidthIn", r.getCheckWidthIn(c_.vx), w);
        expect_bool("getCheckHeightIn", r.getCheckHeightIn(c_.vy), h);
        expect_bool("getCheckAreaIn", r.getCheckAreaIn(c_.vx, c_.vy), w && h);
        expect("the tests leave this", r, a, Match::bits);
    }

    // --- Scaling ---------------------------------------------------------------------
    void scaling() {
        const Edges<T> a = c_.a;
        const R r = make(a);
        // The scaling runs in float even for integers and double, so precision is lost by rule: an
        // int edge 16777217 times 1 over 1 becomes 16777216. Integers truncate, so 7 * 3 / 2 gives
        // 10, and a zero divisor or a result out of range gives the type's minimum.
        const R s = r.MulDiv(c_.mul, c_.div);
        expect("MulDiv", s, muldiv(a, c_.mul, c_.div), Match::value);
        expect("MulDiv leaves this", r, a, Match::bits);
    }

    // --- Intersection ----------------------------------------------------------------
    // The same answer in either order, inside both operands, the same result
    // when this is an operand.
    void check_intersection() {
        const Edges<T> a = c_.a, b = c_.b;
        R ra = make(a), rb = make(b);
        const bool want = overlap(a, b);
        // Both expectations are taken from the plain edges before any library call, so the
        // aliasing checks below still compare with the original operands. Example: (0, 0, 10, 10)
        // and (5, 5, 20, 20) give true and (5, 5, 10, 10), while rectangles that only touch give
        // false and four zeros.
        const Edges<T> overlap_ab = intersection(a, b);
        R t = make(b);
        expect_bool("IntersectRect", t.IntersectRect(&ra, &rb), want);
        expect("IntersectRect", t, overlap_ab, Match::bits);
        R t2 = make(a);
        expect_bool("IntersectRect in the other order", t2.IntersectRect(&rb, &ra), want);
        // The model is called with the operands exchanged as well, because a tie takes the second
        // operand's edge. With left edges -0 and +0 the two orders yield zeros of different sign,
        // which a match by bits tells apart.
        expect("IntersectRect in the other order", t2, intersection(b, a), Match::bits);
        // Only a true answer is held to this, since the four zeros stored otherwise need not lie
        // inside either operand.
        if (want) {
            const bool inside = t.left >= a.l && t.left >= b.l && t.top >= a.t && t.top >= b.t && t.right <= a.r &&
                                t.right <= b.r && t.bottom <= a.b && t.bottom <= b.b;
            if (!inside) fail("IntersectRect: the overlap does not lie inside both operands");
        }
        // The target is also an input here, so writing an edge before all tests and selections
        // have read it would give a wrong answer.
        R as_a = make(a);
        expect_bool("IntersectRect with this as A", as_a.IntersectRect(&as_a, &rb), want);
        expect("IntersectRect with this as A", as_a, overlap_ab, Match::bits);
        R as_b = make(b);
        expect_bool("IntersectRect with this as B", as_b.IntersectRect(&ra, &as_b), want);
        expect("IntersectRect with this as B", as_b, overlap_ab, Match::bits);
        R t3 = make(b);
        // A rectangle overlaps itself only when its width and height are both positive; an
        // inverted or flat one gives false and zeros.
        expect_bool("IntersectRect of A with itself", t3.IntersectRect(&ra, &ra), overlap(a, a));
        expect("IntersectRect of A with itself", t3, intersection(a, a), Match::bits);
        R all = make(a);
        expect_bool("IntersectRect with this as both", all.IntersectRect(&all, &all), overlap(a, a));
        expect("IntersectRect with this as both", all, intersection(a, a), Match::bits);
        expect("IntersectRect leaves A", ra, a, Match::bits);
        expect("IntersectRect leaves B", rb, b, Match::bits);
    }

    // --- Union: stores first, then tests; the same answer as IntersectRect -----------
    void check_union() {
        const Edges<T> a = c_.a, b = c_.b;
        R ra = make(a), rb = make(b);
        const bool want = overlap(a, b);
        const Edges<T> u_ab = bounds(a, b);
        R u = make(b);
        const bool got = u.UnionRect(&ra, &rb);
        // The return value tells whether the operands overlap, not whether the union has any
        // extent. For (0, 0, 1, 1) and (5, 5, 6, 6) the target must hold (0, 0, 6, 6) although the
        // answer is false.
        expect_bool("UnionRect", got, want);
        expect("UnionRect", u, u_ab, Match::bits);
        R u2 = make(a);
        expect_bool("UnionRect in the other order", u2.UnionRect(&rb, &ra), want);
        expect("UnionRect in the other order", u2, bounds(b, a), Match::bits);
        R i = make(a);
        expect_bool("UnionRect and IntersectRect give the same answer", got, i.IntersectRect(&ra, &rb));
        // this as an operand: the test sees the union in that operand's place.
        R as_a = make(a);
        const bool got_a = as_a.UnionRect(&as_a, &rb);
        expect("UnionRect with this as A", as_a, u_ab, Match::bits);
        // By the time of the test, A has been replaced by the union. In the example of two
        // separate squares, (0, 0, 6, 6) is tested against (5, 5, 6, 6), so the answer turns from
        // false to true.
        expect_bool("UnionRect with this as A", got_a, overlap(u_ab, b));
        // Holds without the model's overlap: the union reaches at least as far as B on all sides,
        // so a B of positive extent must overlap it. NaN edges in A do not disturb this, because
        // bounds then selects B's edge.
        if (b.l < b.r && b.t < b.b && !got_a) fail("UnionRect with this as A: false although B has positive extent");
        R as_b = make(b);
        const bool got_b = as_b.UnionRect(&ra, &as_b);
        expect("UnionRect with this as B", as_b, u_ab, Match::bits);
        expect_bool("UnionRect with this as B", got_b, overlap(a, u_ab));
        // (A NaN edge of B itself survives into the union when this is B.)
        const bool b_ordered = !is_nan(b.l) && !is_nan(b.t) && !is_nan(b.r) && !is_nan(b.b);
        if (a.l < a.r && a.t < a.b && b_ordered && !got_b)
            fail("UnionRect with this as B: false although A has positive extent");
        R t3 = make(b);
        expect_bool("UnionRect of A with itself", t3.UnionRect(&ra, &ra), overlap(a, a));
        // Each selection is between an edge and itself, so the result is A bit for bit, including
        // inverted and NaN edges that IntersectRect would turn into zeros.
        expect("UnionRect of A with itself", t3, a, Match::bits);
        R all = make(a);
        expect_bool("UnionRect with this as both", all.UnionRect(&all, &all), overlap(a, a));
        expect("UnionRect with this as both", all, a, Match::bits);
        expect("UnionRect leaves A", ra, a, Match::bits);
        expect("UnionRect leaves B", rb, b, Match::bits);
    }

    // --- The corner and centre points of CzoRect and CzoRectd ------------------------
    template <class P>
    void named_points(typename Named<T>::type& m) {
        const Edges<T> a = c_.a;
        const typename Named<T>::type& n = m;
        const P tl = n.TopLeft(), br = n.BottomRight(), cp = n.CenterPoint();
        const P tl2 = m.TopLeft(), br2 = m.BottomRight();
        if (!same_bits(tl.x, a.l) || !same_bits(tl.y, a.t) || !same_bits(tl2.x, a.l) || !same_bits(tl2.y, a.t))
            fail("TopLeft is not (left, top)");
        if (!same_bits(br.x, a.r) || !same_bits(br.y, a.b) || !same_bits(br2.x, a.r) || !same_bits(br2.y, a.b))
            fail("BottomRight is not (right, bottom)");
        // This uses center_point and not center, because for long the two round differently: from
        // -3 to 0 the span 3 is halved to 1 before the near edge is added, giving -2, where
        // getCenter gives -1.
        expect_value("CenterPoint x", cp.x, center_point(a.l, a.r));
        expect_value("CenterPoint y", cp.y, center_point(a.t, a.b));
        expect_bool("PtInRect(point)", n.PtInRect(P(c_.x, c_.y)), pt_in(a, c_.x, c_.y));
    }
    template <class U = T>
    typename std::enable_if<std::is_same<U, long>::value>::type named() {
        CzoRect n(c_.a.l, c_.a.t, c_.a.r, c_.a.b);
        named_points<CzoPoint>(n);
    }
    template <class U = T>
    typename std::enable_if<std::is_same<U, double>::value>::type named() {
        CzoRectd n(c_.a.l, c_.a.t, c_.a.r, c_.a.b);
        named_points<CzoPointd>(n);
    }
    template <class U = T>
    typename std::enable_if<!std::is_same<U, long>::value && !std::is_same<U, double>::value>::type named() {}

    // Held by reference, so the case and the report must both outlive the checker.
    const RectCase<T>& c_;
    Report& rep_;
};

// The entry point for callers. The checker is a temporary that lives only until run() returns, so
// its references to the arguments cannot outlast them.
template <class T>
void check_rect_case(const RectCase<T>& c, Report& rep) {
    RectChecker<T>(c, rep).run();
}

}  // namespace zt

#endif  // ZO_RELIABILITY_RECT_CHECKS_H
