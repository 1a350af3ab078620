// The named rectangle classes: CzoRectn, CzoRect, CzoRectf and
// CzoRectd: construction, copying and chained assignment, the corner and
// centre points and point containment of CzoRect and CzoRectd, and what
// the named classes do not have (no conversion from the template, no point
// members on CzoRectn and CzoRectf).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "support/rect.h"

namespace {

// --- Helpers -------------------------------------------------------------------------

using zt::EdgesAre;
using zt::show;

// Each named class, for the checks that run on all four.
ZT_TYPED_SUITE(RectNamedEach, zt::NamedRects, zt::NamedRectNames);

// --- Constructors, copying, assignment -----------------------------------------------

template <class N, class T>
void CheckNamedConstructionAndCopy() {
    // Left 10 lies beyond right 0 and top 20 beyond bottom 5, so a constructor that normalised its
    // arguments would fail the next check.
    const N a(T(10), T(20), T(0), T(5));  // nothing swapped
    EXPECT_TRUE(EdgesAre(a, T(10), T(20), T(0), T(5)));
    const N b(a);
    EXPECT_TRUE(EdgesAre(b, T(10), T(20), T(0), T(5)));
    EXPECT_TRUE(typeid(b) == typeid(N));
    N c;  // leaves the edges unset
    c.SetRect(T(1), T(2), T(3), T(4));
    EXPECT_TRUE(EdgesAre(c, T(1), T(2), T(3), T(4)));
    // The named class has to return a reference to the target: a returned copy would not bind to
    // N&, and a return of nothing, as from the template's operator=, would not compile either.
    N& ref = (c = a);
    EXPECT_EQ(&ref, &c);
    EXPECT_TRUE(EdgesAre(c, T(10), T(20), T(0), T(5)));
    EXPECT_TRUE(typeid(c) == typeid(N)) << "assignment keeps the target's class";
    // Self-assignment.
    N& alias = c;
    c = alias;
    EXPECT_TRUE(EdgesAre(c, T(10), T(20), T(0), T(5)));
    // Extremes.
    typedef std::numeric_limits<T> L;
    // lowest() is used instead of min(), because min() of a floating type is its smallest positive
    // normal value and not its most negative one.
    const N e(L::lowest(), L::max(), L::max(), L::lowest());
    N f(T(0), T(0), T(0), T(0));
    f = e;
    EXPECT_TRUE(EdgesAre(f, L::lowest(), L::max(), L::max(), L::lowest()));
}

TYPED_TEST(RectNamedEach, ConstructionCopyAndAssignmentOfEveryNamedClass) {
    CheckNamedConstructionAndCopy<TypeParam, decltype(TypeParam::left)>();
}

// Assignment groups from the right: b = c runs first, and its result is what a receives. The
// values of c differ from one another, so a misplaced edge shows.
template <class N, class T>
void CheckChainedAssignment() {
    N a(T(1), T(1), T(1), T(1));
    N b(T(2), T(2), T(2), T(2));
    const N c(T(-3), T(4), T(-5), T(6));
    N& result = (a = b = c);
    EXPECT_EQ(&result, &a);
    EXPECT_TRUE(EdgesAre(b, T(-3), T(4), T(-5), T(6)));
    EXPECT_TRUE(EdgesAre(a, T(-3), T(4), T(-5), T(6)));
    EXPECT_TRUE(a.EqualRect(&c));
    EXPECT_TRUE(b.EqualRect(&c));
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(b == c);
}

TYPED_TEST(RectNamedEach, AssignmentsChain) { CheckChainedAssignment<TypeParam, decltype(TypeParam::left)>(); }

TEST(RectNamedCopy, ChainedAssignmentOfThreeCzoRectd) {
    // a = b = c leaves a and b equal to c.
    CzoRectd a(0, 0, 0, 0), b(1, 1, 1, 1);
    const CzoRectd c(0.5, -1.25, 3e300, -0.0);
    a = b = c;
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(b == c);
    // operator== takes -0 and +0 as equal, so the sign of the zero needs this separate check on
    // the bits.
    EXPECT_TRUE(zt::SameBits(a.bottom, -0.0));
    EXPECT_TRUE(zt::SameBits(b.bottom, -0.0));
}

// The four values are ones for which == says too little: a NaN is unequal even to itself, and -0
// equals +0. Each way of copying has to carry them over unaltered, and the message after a check
// names the way that failed.
template <class N, class T>
void CheckNamedBitCopies() {
    const T nz = zt::special<T>::neg_zero();
    const T nan = zt::special<T>::nan_payload();
    const T negNan = -zt::special<T>::nan_payload();
    const T dmin = zt::special<T>::denorm_min();
    const N src(nz, nan, negNan, dmin);
    EXPECT_TRUE(EdgesAre(src, nz, nan, negNan, dmin)) << "constructor";
    const N copied(src);
    EXPECT_TRUE(EdgesAre(copied, nz, nan, negNan, dmin)) << "copy constructor";
    N assigned(T(1), T(1), T(1), T(1));
    assigned = src;
    EXPECT_TRUE(EdgesAre(assigned, nz, nan, negNan, dmin)) << "operator=";
    N chainA(T(1), T(1), T(1), T(1)), chainB(T(2), T(2), T(2), T(2));
    chainA = chainB = src;
    EXPECT_TRUE(EdgesAre(chainA, nz, nan, negNan, dmin)) << "chained operator=";
    N self(src);
    N& alias = self;
    self = alias;
    EXPECT_TRUE(EdgesAre(self, nz, nan, negNan, dmin)) << "self-assignment";
    // Through the template's members, inherited.
    N viaCopyRect(T(1), T(1), T(1), T(1));
    viaCopyRect.CopyRect(&src);
    EXPECT_TRUE(EdgesAre(viaCopyRect, nz, nan, negNan, dmin)) << "CopyRect";
}

TEST(RectNamedCopy, FloatingNamedRectanglesCopyBitForBit) {
    CheckNamedBitCopies<CzoRectf, float>();
    CheckNamedBitCopies<CzoRectd, double>();
}

TEST(RectNamedCopy, AssignmentThroughTheBaseCopiesFieldsOnly) {
    CzoRect a(1, 2, 3, 4);
    const CzoRect b(5, 6, 7, 8);
    // The static type of the left side picks the operator, so this reference reaches the
    // template's operator= although the object is a CzoRect.
    CzoRectT<long>& base = a;
    base = b;  // the template's operator=, returning nothing
    EXPECT_TRUE(EdgesAre(a, 5L, 6L, 7L, 8L));
    // typeid of a reference names the class of the object only when the static type has a virtual
    // function; otherwise it would name CzoRectT<long>.
    EXPECT_TRUE(typeid(base) == typeid(CzoRect));
}

TEST(RectNamedCopy, NamedRectangleEqualityIsTheTemplates) {
    const CzoRectd a(0.0, 1.0, 2.0, 3.0);
    const CzoRectd b(-0.0, 1.0, 2.0, 3.0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.EqualRect(&b));
    EXPECT_FALSE(a != b);
    const CzoRectd n(std::nan(""), 1.0, 2.0, 3.0);
    // One NaN edge makes a rectangle unequal to itself, so equality has to compare the edges as
    // numbers; a shortcut on equal addresses or a comparison of bytes would answer true here.
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != n);
}

// --- Template results copied into named rectangles -----------------------------------

template <class N, class T>
void CheckTemplateResultCopiedIn() {
    const N q(T(10), T(10), T(20), T(20));
    N d(T(1), T(2), T(3), T(4));
    // The operand's edges act as a margin for each side: left and top are subtracted, right and
    // bottom added. That gives 10 - 1 = 9, 10 - 2 = 8, 20 + 3 = 23 and 20 + 4 = 24.
    const CzoRectT<T> sum = q + &d;  // a plain CzoRectT<T>, also for a named q
    EXPECT_TRUE(typeid(sum) == typeid(CzoRectT<T>));
    N held;
    // CopyRect brings the result into a named rectangle, since the named classes have no
    // conversion from the template. It fills the edges and leaves the class of held as N.
    held.CopyRect(&sum);
    EXPECT_TRUE(EdgesAre(held, T(9), T(8), T(23), T(24)));
    EXPECT_TRUE(held.EqualRect(&sum));
    EXPECT_TRUE(sum.EqualRect(&held));
    EXPECT_TRUE(held == sum);
    EXPECT_TRUE(typeid(held) == typeid(N));
    const CzoRectT<T> diff = q - &d;
    held.CopyRect(&diff);
    EXPECT_TRUE(EdgesAre(held, T(11), T(12), T(17), T(16)));
    EXPECT_TRUE(held.EqualRect(&diff));
    // The inherited members accept named rectangles as their operands.
    N grow(T(0), T(0), T(10), T(10));
    grow.InflateRect(&d);
    EXPECT_TRUE(EdgesAre(grow, T(-1), T(-2), T(13), T(14)));
    grow -= &d;
    EXPECT_TRUE(EdgesAre(grow, T(0), T(0), T(10), T(10)));
    // The operand is the target itself. The result still holds because each edge depends on the
    // same edge of the operand alone: 0 - 0 for left and top, 10 + 10 for right and bottom.
    grow += &grow;
    EXPECT_TRUE(EdgesAre(grow, T(0), T(0), T(20), T(20)));
    EXPECT_TRUE(EdgesAre(q, T(10), T(10), T(20), T(20)));
    EXPECT_TRUE(EdgesAre(d, T(1), T(2), T(3), T(4)));
}

TYPED_TEST(RectNamedEach, OperatorPlusResultCopiedInWithCopyRectEqualsIt) {
    CheckTemplateResultCopiedIn<TypeParam, decltype(TypeParam::left)>();
}

TEST(RectNamedTemplateResults, MulDivOnANamedRectangleReturnsTheTemplate) {
    CzoRect r(0, 0, 100, 7);
    // 100 * 2 / 3 is 66.67 and truncates to 66; bottom, 7 * 2 / 3 = 4.67, becomes 4.
    const CzoRectT<long> s = r.MulDiv(2, 3);
    EXPECT_TRUE(typeid(s) == typeid(CzoRectT<long>));
    CzoRect held;
    held.CopyRect(&s);
    EXPECT_TRUE(held.EqualRect(&s));
    EXPECT_EQ(held.right, 66);
}

// --- TopLeft and BottomRight ---------------------------------------------------------

template <class N, class T, class P>
void CheckCorners(T l, T t, T r, T b) {
    N rect(l, t, r, b);
    // A const reference to the same object makes the corner calls run on a const rectangle as
    // well, so both kinds of call are held to the same points.
    const N& crect = rect;
    const P tl = rect.TopLeft();
    const P br = rect.BottomRight();
    const P ctl = crect.TopLeft();
    const P cbr = crect.BottomRight();
    EXPECT_TRUE(zt::BitsAre(tl, {l, t}));
    EXPECT_TRUE(zt::BitsAre(br, {r, b}));
    EXPECT_TRUE(zt::BitsAre(ctl, {l, t}));
    EXPECT_TRUE(zt::BitsAre(cbr, {r, b}));
    EXPECT_TRUE(typeid(rect.TopLeft()) == typeid(P));
    EXPECT_TRUE(typeid(crect.BottomRight()) == typeid(P));
    EXPECT_TRUE(EdgesAre(rect, l, t, r, b)) << "the corners leave the rectangle unchanged";
}

TEST(RectNamedCorners, TopLeftAndBottomRightOfCzoRect) {
    CheckCorners<CzoRect, long, CzoPoint>(1, 2, 3, 4);
    CheckCorners<CzoRect, long, CzoPoint>(10, 20, 0, 5);  // no normalising
    CheckCorners<CzoRect, long, CzoPoint>(std::numeric_limits<long>::min(), std::numeric_limits<long>::max(),
                                          std::numeric_limits<long>::max(), std::numeric_limits<long>::min());
}

TEST(RectNamedCorners, TopLeftAndBottomRightOfCzoRectd) {
    CheckCorners<CzoRectd, double, CzoPointd>(1.5, 2.5, 3.5, 4.5);
    CheckCorners<CzoRectd, double, CzoPointd>(-0.0, zt::special<double>::nan_payload(),
                                              std::numeric_limits<double>::infinity(),
                                              -zt::special<double>::nan_payload());
}

TEST(RectNamedCorners, CornersOfAConstAndANonConstCzoRectAreItsEdges) {
    CzoRect r(1, 2, 3, 4);
    const CzoRect& c = r;
    EXPECT_TRUE(zt::BitsAre(r.TopLeft(), {1, 2}));
    EXPECT_TRUE(zt::BitsAre(r.BottomRight(), {3, 4}));
    EXPECT_TRUE(zt::BitsAre(c.TopLeft(), {1, 2}));
    EXPECT_TRUE(zt::BitsAre(c.BottomRight(), {3, 4}));
    EXPECT_TRUE(r.TopLeft() == c.TopLeft());
    EXPECT_TRUE(r.BottomRight() == c.BottomRight());
}

// --- CenterPoint of CzoRect ----------------------------------------------------------

struct CenterRow {
    long in[4];
    long x, y;
};

TEST(RectNamedCenter, CzoRectHalvesTheSpanWithTruncationThenAddsTheNearEdge) {
    // In the first row the spans 3 and 5 halve to 1 and 2, and adding the near edge 1 gives 2, 3.
    // The near edge is left or top as stored, not the smaller one: {10, 20, 0, 5} gives y = 20 - 7
    // = 13, while the same edges in ascending order would give 5 + 7 = 12.
    const CenterRow rows[] = {
        {{1, 1, 4, 6}, 2, 3},     {{0, 0, -3, -5}, -1, -2},  // a span of -3 halves to -1, not -2
        {{-5, 0, 0, 0}, -3, 0},                              // -5 / 2 = -2, + -5 = -3 (getCenter gives -2)
        {{0, -5, 0, 0}, 0, -3},   {{0, 0, 0, 0}, 0, 0},
        {{10, 20, 0, 5}, 5, 13},   // inverted: span -10 -> -5, + 10; span -15 -> -7, + 20
        {{-1, -1, 0, 0}, -1, -1},  // span 1 -> 0
        {{-7, 3, 2, 10}, -3, 6},   // span 9 -> 4, + -7; span 7 -> 3, + 3
        {{7, -9, -2, -2}, 3, -6},  // span -9 -> -4, + 7; span 7 -> 3, + -9
    };
    for (const CenterRow& row : rows) {
        const CzoRect r(row.in[0], row.in[1], row.in[2], row.in[3]);
        SCOPED_TRACE(show(r));
        const CzoPoint c = r.CenterPoint();
        EXPECT_TRUE(zt::BitsAre(c, {row.x, row.y}));
        EXPECT_TRUE(EdgesAre(r, row.in[0], row.in[1], row.in[2], row.in[3]));
    }
}

TEST(RectNamedCenter, CenterPointAndGetCenterTreatANegativeMidpointDifferently) {
    CzoRect r(-5, 0, 0, 0);
    EXPECT_EQ(r.CenterPoint().x, -3);
    // The edges add up to -5, whose half truncated toward zero is -2, the value expected of
    // getCenter. CenterPoint halves the span 5 to 2 and adds -5, which gives -3, so the two are
    // not interchangeable here.
    EXPECT_EQ(r.getCenter(), -2);
    CzoRect v(0, -5, 0, 0);
    EXPECT_EQ(v.CenterPoint().y, -3);
    EXPECT_EQ(v.getVCenter(), -2);
}

TEST(RectNamedCenter, CzoRectCenterWrapsAtTheWidthOfLong) {
    // The span and the sum wrap modulo 2^N, N the width of long.
    typedef std::numeric_limits<long> L;
    const long mn = L::min(), mx = L::max();
    const long q = -(mn / 2);  // 2^(N-2)
    struct Row {
        long l, r;
        long x;
        const char* why;
    };
    // The table's own expressions stay within long; the wrapping belongs to CenterPoint. With a
    // 32-bit long, {mn, 0} has a span that wraps to -2147483648 and halves to -1073741824; adding
    // mn gives -3221225472, which wraps to 1073741824, that is q. For {mx, 0} the span -2147483647
    // halves to -1073741823, and adding mx gives 1073741824 again.
    const Row rows[] = {
        {mn, mx, mn, "span wraps to -1, halves to 0"},
        {mx, mn, mx, "span wraps to 1, halves to 0"},
        {mx, mn + 2, mn, "span wraps to 3, halves to 1, MAX + 1 wraps to MIN"},
        {0, mn, mn / 2, "span MIN halves exactly"},
        {-1, mx, mn / 2 - 1, "span MAX + 1 wraps to MIN"},
        {1, mn, mx / 2 + 1, "span MIN - 1 wraps to MAX, halves with truncation"},
        {mn, 0, q, "span -MIN wraps to MIN; MIN + MIN/2 wraps"},
        {mx, 0, q, "span -MAX halves toward zero"},
        {mx, mx, mx, "span 0"},
        {mn, mn, mn, "span 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "left " << row.l << ", right " << row.r << ": " << row.why);
        const CzoRect h(row.l, 0, row.r, 0);
        EXPECT_TRUE(zt::BitsAre(h.CenterPoint(), {row.x, 0}));
        const CzoRect v(0, row.l, 0, row.r);
        EXPECT_EQ(v.CenterPoint().y, row.x);
        EXPECT_EQ(v.CenterPoint().x, 0);
    }
}

TEST(RectNamedCenter, CzoRectCenterOfThe32BitExtremesDependsOnTheWidthOfLong) {
    // Span INT_MAX - INT_MIN: 2^32 - 1 where long is 64 bits (halves to
    // 2^31 - 1, plus INT_MIN gives -1); -1 where long is 32 bits (halves to 0,
    // giving INT_MIN).
    const long imin = std::numeric_limits<int>::min(), imax = std::numeric_limits<int>::max();
    const CzoRect r(imin, imin, imax, imax);
    const long expected = sizeof(long) > 4 ? -1L : imin;
    EXPECT_TRUE(zt::BitsAre(r.CenterPoint(), {expected, expected}));
}

// --- CenterPoint of CzoRectd ---------------------------------------------------------

TEST(RectNamedCenter, CzoRectdHalvesTheSpanBeforeAddingTheNearEdge) {
    const CzoRectd a(0, 0, 3, 5);
    EXPECT_TRUE(zt::BitsAre(a.CenterPoint(), {1.5, 2.5}));

    // left 1e308, right 1.7e308: the sum of the edges would overflow.
    const double l = zt::volatile_load(1e308), r = zt::volatile_load(1.7e308);
    const CzoRectd big(l, l, r, r);
    const CzoPointd c = big.CenterPoint();
    // The sum 2.7e308 exceeds the largest double, about 1.8e308, and would become infinity.
    // Halving the span first keeps each step in range: 0.7e308 * 0.5 + 1e308 = 1.35e308.
    EXPECT_TRUE(std::isfinite(c.x));
    EXPECT_TRUE(std::isfinite(c.y));
    EXPECT_NEAR(c.x, 1.35e308, 1.35e308 * 1e-15);
    const double span = r - l;
    EXPECT_TRUE(zt::BitsAre(c, {span * 0.5 + l, span * 0.5 + l}));

    // Both edges the largest finite double: the centre is that value.
    const double mx = zt::volatile_load(std::numeric_limits<double>::max());
    // A span of 0 leaves the near edge as it is; adding the two edges would overflow to +infinity
    // for x and -infinity for y.
    EXPECT_TRUE(zt::BitsAre(CzoRectd(mx, -mx, mx, -mx).CenterPoint(), {mx, -mx}));

    // Inverted and negative.
    EXPECT_TRUE(zt::BitsAre(CzoRectd(10, 20, 0, 5).CenterPoint(), {5.0, 12.5}));
    EXPECT_TRUE(zt::BitsAre(CzoRectd(-5, 0, 0, 0).CenterPoint(), {-2.5, 0.0}));
}

TEST(RectNamedCenter, CzoRectdCenterOfNegativeZeroEdgesIsPositiveZero) {
    // (-0 - -0) * 0.5 + -0 = +0 * 0.5 + -0 = +0; the half sum would give -0.
    const double nz = zt::volatile_load(-0.0);
    const CzoPointd c = CzoRectd(nz, nz, nz, nz).CenterPoint();
    EXPECT_TRUE(zt::BitsAre(c, {0.0, 0.0}));
}

TEST(RectNamedCenter, CzoRectdCenterWithInfinitiesAndNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = zt::special<double>::nan_payload();
    const CzoPointd a = CzoRectd(-inf, 0, inf, 0).CenterPoint();  // inf * 0.5 + -inf
    EXPECT_TRUE(std::isnan(a.x));
    EXPECT_EQ(a.y, 0.0);
    const CzoPointd b = CzoRectd(0, nan, 1, 1).CenterPoint();
    EXPECT_EQ(b.x, 0.5);
    EXPECT_TRUE(std::isnan(b.y));
    const CzoPointd c = CzoRectd(0, 0, inf, 0).CenterPoint();
    EXPECT_EQ(c.x, inf);
}

// --- PtInRect ------------------------------------------------------------------------

TEST(RectNamedPtIn, CzoRectIsStrictOnAllFourEdges) {
    // All four edges are outside, so the integer points inside run from 1 to 9 on each axis. Code
    // that counts left and top as part of the rectangle, as the usual half-open convention does,
    // would be off by a row and a column.
    const CzoRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(CzoPoint(5, 5)));
    EXPECT_TRUE(r.PtInRect(CzoPoint(9, 9)));
    EXPECT_TRUE(r.PtInRect(CzoPoint(1, 1)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(0, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(10, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(5, 0)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(5, 10)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(-1, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPoint(5, 11)));
    // The inherited two-coordinate form, on the named rectangle.
    EXPECT_TRUE(r.PtInRect(5L, 5L));
    EXPECT_FALSE(r.PtInRect(0L, 5L));
    EXPECT_FALSE(r.PtInRect(5L, 10L));
}

TEST(RectNamedPtIn, InvertedCzoRectContainsNoPoint) {
    const CzoRect r(10, 10, 0, 0);
    // Containment would need 10 < x and x < 0 at once. The loops run from -2 to 12, so points
    // between the edges, on them and beyond them on either side are tried.
    for (long x = -2; x <= 12; ++x)
        for (long y = -2; y <= 12; ++y) {
            EXPECT_FALSE(r.PtInRect(CzoPoint(x, y))) << x << ", " << y;
            EXPECT_FALSE(r.PtInRect(x, y)) << x << ", " << y;
        }
}

TEST(RectNamedPtIn, CzoRectPointAndCoordinateFormsAgree) {
    const long mn = std::numeric_limits<long>::min(), mx = std::numeric_limits<long>::max();
    const CzoRect rects[] = {CzoRect(0, 0, 10, 10), CzoRect(10, 10, 0, 0),   CzoRect(-3, 2, 4, 9),
                             CzoRect(5, 5, 5, 5),   CzoRect(mn, mn, mx, mx), CzoRect(0, 0, 1, 1)};
    const long coords[] = {mn, -4, -3, -1, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, mx};
    for (const CzoRect& r : rects)
        for (long x : coords)
            for (long y : coords) {
                // Comparing the edges directly, with no subtraction, keeps the expected answer
                // free of overflow at the ends of long. For the full-range rectangle, mn and mx
                // themselves are outside.
                const bool expected = r.left < x && x < r.right && r.top < y && y < r.bottom;
                EXPECT_EQ(r.PtInRect(CzoPoint(x, y)), expected) << show(r) << " point " << x << ", " << y;
                EXPECT_EQ(r.PtInRect(x, y), expected) << show(r) << " point " << x << ", " << y;
            }
}

TEST(RectNamedPtIn, CzoRectdIsStrictAndANaNRejectsNothing) {
    const double nan = zt::special<double>::nan_payload();
    // A point is rejected when x <= left, x >= right, y <= top or y >= bottom holds. Comparisons
    // with NaN are false, so a NaN coordinate passes its two tests and the other coordinate
    // decides: (nan, 5) is inside, while (nan, 10) is rejected by the bottom edge.
    const CzoRectd r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(CzoPointd(5, 5)));
    EXPECT_TRUE(r.PtInRect(CzoPointd(9.999, 0.001)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(0, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(10, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(5, 0)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(5, 10)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(-0.0, 5)));  // -0 <= 0
    // NaN points.
    EXPECT_TRUE(r.PtInRect(CzoPointd(nan, nan)));
    EXPECT_TRUE(r.PtInRect(CzoPointd(nan, 5)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(nan, 10)));
    EXPECT_TRUE(r.PtInRect(CzoPointd(5, nan)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(10, nan)));
    EXPECT_FALSE(r.PtInRect(CzoPointd(nan, -1)));
    // The same through the inherited two-coordinate form.
    EXPECT_TRUE(r.PtInRect(nan, nan));
    EXPECT_TRUE(r.PtInRect(nan, 5.0));
    EXPECT_FALSE(r.PtInRect(nan, 10.0));
    // A NaN edge removes that bound; an inverted or empty rectangle contains nothing.
    const CzoRectd openLeft(nan, 0, 10, 10);
    EXPECT_TRUE(openLeft.PtInRect(CzoPointd(-1e300, 5)));
    EXPECT_FALSE(openLeft.PtInRect(CzoPointd(10, 5)));
    const CzoRectd allNan(nan, nan, nan, nan);
    EXPECT_TRUE(allNan.PtInRect(CzoPointd(123, -456)));
    EXPECT_FALSE(CzoRectd(10, 10, 0, 0).PtInRect(CzoPointd(5, 5)));
    EXPECT_FALSE(CzoRectd(5, 5, 5, 5).PtInRect(CzoPointd(5, 5)));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(CzoRectd(-inf, -inf, inf, inf).PtInRect(CzoPointd(1e308, -1e308)));
    EXPECT_FALSE(CzoRectd(-inf, -inf, inf, inf).PtInRect(CzoPointd(inf, 0)));
}

TEST(RectNamedPtIn, CzoRectdPointAndCoordinateFormsAgree) {
    const double nan = zt::special<double>::nan_payload();
    const double inf = std::numeric_limits<double>::infinity();
    // The third rectangle has no left and no bottom bound, as both are NaN. The fourth has top -0
    // and bottom +0, which compare equal, so each y that is a number is rejected and a NaN y alone
    // gets through.
    const CzoRectd rects[] = {CzoRectd(0, 0, 10, 10), CzoRectd(10, 10, 0, 0), CzoRectd(nan, 0, 10, nan),
                              CzoRectd(-inf, -0.0, inf, 0.0), CzoRectd(-1.5, 2.5, 3.5, 4.5)};
    const double coords[] = {nan, -inf, -1.5, -0.0, 0.0, 0.5, 2.5, 3.0, 4.5, 5.0, 10.0, 11.0, inf};
    for (const CzoRectd& r : rects)
        for (double x : coords)
            for (double y : coords) {
                // The negated form matters: for a NaN x, !(x <= r.left) is true while r.left < x
                // is false, so the expression used for CzoRect would give the wrong expectation
                // here.
                const bool expected = !(x <= r.left) && !(x >= r.right) && !(y <= r.top) && !(y >= r.bottom);
                EXPECT_EQ(r.PtInRect(CzoPointd(x, y)), expected) << show(r) << " point " << x << ", " << y;
                EXPECT_EQ(r.PtInRect(x, y), expected) << show(r) << " point " << x << ", " << y;
            }
}

TEST(RectNamedPtIn, CzoRectnAndCzoRectfKeepTheTemplatesPtInRect) {
    const CzoRectn n(0, 0, 10, 10);
    EXPECT_TRUE(n.PtInRect(5, 5));
    EXPECT_FALSE(n.PtInRect(10, 5));
    const CzoRectf f(0, 0, 10, 10);
    EXPECT_TRUE(f.PtInRect(5.0f, 5.0f));
    EXPECT_TRUE(f.PtInRect(std::nanf(""), 5.0f));
    EXPECT_FALSE(f.PtInRect(0.0f, 5.0f));
}

// --- Destruction ---------------------------------------------------------------------

TEST(RectNamedLifetime, NamedRectanglesOnTheHeap) {
    CzoRect* a = new CzoRect(1, 2, 3, 4);
    EXPECT_TRUE(zt::BitsAre(a->TopLeft(), {1L, 2L}));
    delete a;
    // Deleting through a pointer to the template is defined only if its destructor is virtual, so
    // a change to that destructor would break the delete below.
    CzoRectT<double>* b = new CzoRectd(1, 2, 3, 4);
    EXPECT_TRUE(typeid(*b) == typeid(CzoRectd));
    // The downcast is valid because the object was created as a CzoRectd, which the typeid check
    // has just confirmed.
    EXPECT_TRUE(zt::BitsAre(static_cast<CzoRectd*>(b)->CenterPoint(), {2.0, 3.0}));
    delete b;
    // new[] leaves the edges unset, so the loop has to fill an element before it is read. The
    // array is held and deleted as CzoRectd, since delete[] through a pointer to the base class is
    // undefined.
    CzoRectd* arr = new CzoRectd[3];
    for (int i = 0; i < 3; ++i)
        arr[i] = CzoRectd(i, i, i + 2, i + 4);
    // arr[2] is (2, 2, 4, 6), so the centre is 2 * 0.5 + 2 = 3 and 4 * 0.5 + 2 = 4.
    EXPECT_TRUE(zt::BitsAre(arr[2].CenterPoint(), {3.0, 4.0}));
    delete[] arr;
}

}  // namespace
