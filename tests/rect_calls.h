// The one list of calls on every member of CzoRectT<T>, for the tests that
// must reach each member: the int/long agreement (rect_core_test.cpp) and
// the check that no member but the destructor is virtual
// (rect_object_test.cpp). A new member gets its line here.
#ifndef ZO_TESTS_RECT_CALLS_H
#define ZO_TESTS_RECT_CALLS_H

#include <vector>

#include <zo/rect.h>

// X(arithmetic, expression): one call of one member on r (non-const) or cr
// (r seen as const), with d another rectangle, b a copy of r's starting
// value and x0..x3 values of T. arithmetic marks the calls whose results
// wrap for integers; the others only store, exchange, compare or test.
#define ZO_RECT_CALLS(X)                   \
    X(false, r = d)                        \
    X(false, r.CopyRect(&d))               \
    X(false, cr == d)                      \
    X(false, cr == b)                      \
    X(false, cr.EqualRect(&d))             \
    X(false, cr != d)                      \
    X(false, r.SetRect(x0, x1, x2, x3))    \
    X(false, r.set(x3, x2, x1, x0))        \
    X(false, r.SetRectEmpty())             \
    X(false, r.NormalizeRect())            \
    X(false, r.setAlign())                 \
    X(false, r.SwapLeftRight())            \
    X(false, r.SwapTopBottom())            \
    X(false, cr.IsRectNull())              \
    X(false, cr.PtInRect(x0, x1))          \
    X(false, cr.PtInRect(x2, x3))          \
    X(false, r.getCheckWidthIn(x0))        \
    X(false, r.getCheckWidthIn(x2 + 0.5))  \
    X(false, r.getCheckHeightIn(x1))       \
    X(false, r.getCheckHeightIn(x3 - 0.5)) \
    X(false, r.getCheckAreaIn(x0, x1))     \
    X(false, r.getCheckAreaIn(x2, x3))     \
    X(false, r.IntersectRect(&b, &d))      \
    X(false, r.UnionRect(&b, &d))          \
    X(false, r.IntersectRect(&d, &b))      \
    X(false, r.UnionRect(&d, &b))          \
    X(true, r.OffsetRect(x0, x1))          \
    X(true, r.MoveToX(x2))                 \
    X(true, r.MoveToY(x3))                 \
    X(true, r.MoveToXY(x0, x3))            \
    X(true, r.InflateRect(x0, x1))         \
    X(true, r.InflateRect(x0, x1, x2, x3)) \
    X(true, r.InflateRect(&d))             \
    X(true, r += &d)                       \
    X(true, r.DeflateRect(x0, x1))         \
    X(true, r.DeflateRect(x0, x1, x2, x3)) \
    X(true, r.DeflateRect(&d))             \
    X(true, r -= &d)                       \
    X(true, cr + &d)                       \
    X(true, cr - &d)                       \
    X(true, r += &r)                       \
    X(true, cr.Width())                    \
    X(true, cr.Height())                   \
    X(true, r.getWidth())                  \
    X(true, r.getHeight())                 \
    X(true, r.getCenter())                 \
    X(true, r.getVCenter())                \
    X(true, cr.IsRectEmpty())              \
    X(true, cr.MulDiv(T(2), T(3)))         \
    X(true, cr.MulDiv(T(-1), T(2)))        \
    X(true, cr.MulDiv(x0 == T(0) ? T(1) : x0, x1 == T(0) ? T(7) : x1))

namespace zt {

// Makes every call of ZO_RECT_CALLS on r, each from the edges of start
// (written as fields, so that no member runs in between), and hands
// sink(arithmetic, text, call) each call as a function to run.
template <class T, class R, class Sink>
void call_every_member(R& r, const CzoRectT<T>& start, const CzoRectT<T>& other, const T (&x)[4], Sink& sink) {
    const R& cr = r;
    CzoRectT<T> b(start);
    CzoRectT<T> d(other);
    const T x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
#define ZO_RECT_CALL(arithmetic, expression) \
    r.left = start.left;                     \
    r.top = start.top;                       \
    r.right = start.right;                   \
    r.bottom = start.bottom;                 \
    sink(arithmetic, #expression, [&]() { return expression; });
    ZO_RECT_CALLS(ZO_RECT_CALL)
#undef ZO_RECT_CALL
    (void)cr;
    (void)x0;
    (void)x1;
    (void)x2;
    (void)x3;
}

// The number of calls in ZO_RECT_CALLS.
inline int rect_call_count() {
    int n = 0;
#define ZO_RECT_COUNT(arithmetic, expression) ++n;
    ZO_RECT_CALLS(ZO_RECT_COUNT)
#undef ZO_RECT_COUNT
    return n;
}

}  // namespace zt

#endif  // ZO_TESTS_RECT_CALLS_H
