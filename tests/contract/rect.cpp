// The compile-time contract of the rectangle family: what a caller can and
// cannot write, which the export list and the ABI baseline (they pin each
// member's parameters and constness) do not show: the type of each call as
// a caller sees it, which members a const rectangle offers, the conversions
// that must not exist, and the object model. Static assertions only; this
// translation unit is compiled and linked into nothing.
//
// The idiom, one per family: call_<member><R, ...> is the type of the call
// written on an R (C& or const C&); is_detected<call_<member>, ...> says
// whether a caller can write it at all; one struct per class shape holds the
// assertions and is instantiated for each coordinate type.
#include <type_traits>
#include <utility>

#include <zo/rect.h>

#include "support/detect.h"
#include "support/operators.h"

namespace {

using zt::call_assign;
using zt::call_eq;
using zt::call_minus;
using zt::call_minus_assign;
using zt::call_ne;
using zt::call_plus;
using zt::call_plus_assign;
using zt::is_detected;

// --- Call forms (the operators' are in support/operators.h) ------------------------

template <class R, class P>
using call_CopyRect = decltype(std::declval<R>().CopyRect(std::declval<P>()));
template <class R, class P>
using call_EqualRect = decltype(std::declval<R>().EqualRect(std::declval<P>()));
template <class R, class P>
using call_InflatePtr = decltype(std::declval<R>().InflateRect(std::declval<P>()));
template <class R, class P>
using call_DeflatePtr = decltype(std::declval<R>().DeflateRect(std::declval<P>()));
template <class R, class P>
using call_IntersectRect = decltype(std::declval<R>().IntersectRect(std::declval<P>(), std::declval<P>()));
template <class R, class P>
using call_UnionRect = decltype(std::declval<R>().UnionRect(std::declval<P>(), std::declval<P>()));
template <class R>
using call_SetRect = decltype(std::declval<R>().SetRect(0, 0, 0, 0));
template <class R>
using call_set = decltype(std::declval<R>().set(0, 0, 0, 0));
template <class R>
using call_SetRectEmpty = decltype(std::declval<R>().SetRectEmpty());
template <class R>
using call_OffsetRect = decltype(std::declval<R>().OffsetRect(0, 0));
template <class R>
using call_MoveToX = decltype(std::declval<R>().MoveToX(0));
template <class R>
using call_MoveToY = decltype(std::declval<R>().MoveToY(0));
template <class R>
using call_MoveToXY = decltype(std::declval<R>().MoveToXY(0, 0));
template <class R>
using call_Inflate2 = decltype(std::declval<R>().InflateRect(0, 0));
template <class R>
using call_Inflate4 = decltype(std::declval<R>().InflateRect(0, 0, 0, 0));
template <class R>
using call_Deflate2 = decltype(std::declval<R>().DeflateRect(0, 0));
template <class R>
using call_Deflate4 = decltype(std::declval<R>().DeflateRect(0, 0, 0, 0));
template <class R>
using call_NormalizeRect = decltype(std::declval<R>().NormalizeRect());
template <class R>
using call_setAlign = decltype(std::declval<R>().setAlign());
template <class R>
using call_SwapLeftRight = decltype(std::declval<R>().SwapLeftRight());
template <class R>
using call_SwapTopBottom = decltype(std::declval<R>().SwapTopBottom());
template <class R>
using call_Width = decltype(std::declval<R>().Width());
template <class R>
using call_Height = decltype(std::declval<R>().Height());
template <class R>
using call_getWidth = decltype(std::declval<R>().getWidth());
template <class R>
using call_getHeight = decltype(std::declval<R>().getHeight());
template <class R>
using call_getCenter = decltype(std::declval<R>().getCenter());
template <class R>
using call_getVCenter = decltype(std::declval<R>().getVCenter());
template <class R>
using call_IsRectEmpty = decltype(std::declval<R>().IsRectEmpty());
template <class R>
using call_IsRectNull = decltype(std::declval<R>().IsRectNull());
template <class R>
using call_PtInRect = decltype(std::declval<R>().PtInRect(0, 0));
template <class R>
using call_getCheckWidthIn = decltype(std::declval<R>().getCheckWidthIn(0.0));
template <class R>
using call_getCheckHeightIn = decltype(std::declval<R>().getCheckHeightIn(0.0));
template <class R>
using call_getCheckAreaIn = decltype(std::declval<R>().getCheckAreaIn(0.0, 0.0));
template <class R, class T>
using call_MulDiv = decltype(std::declval<R>().MulDiv(std::declval<T>(), std::declval<T>()));
template <class R>
using call_TopLeft = decltype(std::declval<R>().TopLeft());
template <class R>
using call_BottomRight = decltype(std::declval<R>().BottomRight());
template <class R>
using call_CenterPoint = decltype(std::declval<R>().CenterPoint());
template <class R, class P>
using call_PtInPoint = decltype(std::declval<R>().PtInRect(std::declval<P>()));
template <class R, class X>
using call_PtInXY = decltype(std::declval<R>().PtInRect(std::declval<X>(), std::declval<X>()));

// What a rectangle may hold: the dispatch pointer of its virtual destructor
// and four fields.
template <class T>
struct FourFieldsAndVptr {
    void* vptr;
    T a, b, c, d;
};

// --- CzoRectT<T> ----------------------------------------------------------------

template <class T>
struct TemplateContract {
    typedef CzoRectT<T> C;

    // Copying: a = b has type void, so assignments do not chain.
    static_assert(std::is_same<call_assign<C&, const C&>, void>::value, "a = b has type void");
    static_assert(!is_detected<call_assign, call_assign<C&, const C&>, const C&>::value,
                  "(a = b) = c does not compile");
    static_assert(std::is_same<call_CopyRect<C&, const C*>, void>::value, "CopyRect takes a pointer to const");
    static_assert(!is_detected<call_CopyRect, const C&, const C*>::value, "no CopyRect on a const rectangle");

    // Comparisons, on const rectangles.
    static_assert(std::is_same<call_eq<const C&, const C&>, bool>::value, "== on two const rectangles gives bool");
    static_assert(std::is_same<call_ne<const C&, const C&>, bool>::value, "!= on two const rectangles gives bool");
    static_assert(std::is_same<call_EqualRect<const C&, const C*>, bool>::value, "EqualRect: const, pointer to const");

    // Editing: every member gives void and none is callable on a const
    // rectangle.
    static_assert(std::is_same<call_SetRect<C&>, void>::value && !is_detected<call_SetRect, const C&>::value,
                  "SetRect");
    static_assert(std::is_same<call_set<C&>, void>::value && !is_detected<call_set, const C&>::value, "set");
    static_assert(std::is_same<call_SetRectEmpty<C&>, void>::value && !is_detected<call_SetRectEmpty, const C&>::value,
                  "SetRectEmpty");
    static_assert(std::is_same<call_OffsetRect<C&>, void>::value && !is_detected<call_OffsetRect, const C&>::value,
                  "OffsetRect");
    static_assert(std::is_same<call_MoveToX<C&>, void>::value && !is_detected<call_MoveToX, const C&>::value,
                  "MoveToX");
    static_assert(std::is_same<call_MoveToY<C&>, void>::value && !is_detected<call_MoveToY, const C&>::value,
                  "MoveToY");
    static_assert(std::is_same<call_MoveToXY<C&>, void>::value && !is_detected<call_MoveToXY, const C&>::value,
                  "MoveToXY");
    static_assert(std::is_same<call_Inflate2<C&>, void>::value && !is_detected<call_Inflate2, const C&>::value,
                  "InflateRect(dx, dy)");
    static_assert(std::is_same<call_Inflate4<C&>, void>::value && !is_detected<call_Inflate4, const C&>::value,
                  "InflateRect(l, t, r, b)");
    static_assert(std::is_same<call_Deflate2<C&>, void>::value && !is_detected<call_Deflate2, const C&>::value,
                  "DeflateRect(dx, dy)");
    static_assert(std::is_same<call_Deflate4<C&>, void>::value && !is_detected<call_Deflate4, const C&>::value,
                  "DeflateRect(l, t, r, b)");
    static_assert(std::is_same<call_NormalizeRect<C&>, void>::value &&
                      !is_detected<call_NormalizeRect, const C&>::value,
                  "NormalizeRect");
    static_assert(std::is_same<call_setAlign<C&>, void>::value && !is_detected<call_setAlign, const C&>::value,
                  "setAlign");
    static_assert(std::is_same<call_SwapLeftRight<C&>, void>::value &&
                      !is_detected<call_SwapLeftRight, const C&>::value,
                  "SwapLeftRight");
    static_assert(std::is_same<call_SwapTopBottom<C&>, void>::value &&
                      !is_detected<call_SwapTopBottom, const C&>::value,
                  "SwapTopBottom");

    // The rectangle operands are pointers to non-const rectangles, with a
    // twin taking pointers to const; += and -= give void (no chaining) on a
    // non-const rectangle; + and - are const and give the template type.
    static_assert(std::is_same<call_InflatePtr<C&, C*>, void>::value &&
                      std::is_same<call_InflatePtr<C&, const C*>, void>::value &&
                      !is_detected<call_InflatePtr, const C&, const C*>::value,
                  "InflateRect(C*) and (const C*) on a non-const rectangle");
    static_assert(std::is_same<call_DeflatePtr<C&, C*>, void>::value &&
                      std::is_same<call_DeflatePtr<C&, const C*>, void>::value &&
                      !is_detected<call_DeflatePtr, const C&, const C*>::value,
                  "DeflateRect(C*) and (const C*) on a non-const rectangle");
    static_assert(std::is_same<call_plus_assign<C&, C*>, void>::value &&
                      std::is_same<call_plus_assign<C&, const C*>, void>::value &&
                      !is_detected<call_plus_assign, const C&, C*>::value,
                  "+= takes C* or const C* on a non-const rectangle and gives void");
    static_assert(std::is_same<call_minus_assign<C&, C*>, void>::value &&
                      std::is_same<call_minus_assign<C&, const C*>, void>::value &&
                      !is_detected<call_minus_assign, const C&, C*>::value,
                  "-= takes C* or const C* on a non-const rectangle and gives void");
    static_assert(std::is_same<call_plus<const C&, C*>, C>::value &&
                      std::is_same<call_plus<const C&, const C*>, C>::value,
                  "const rect + C* or const C* gives CzoRectT<T>");
    static_assert(std::is_same<call_minus<const C&, C*>, C>::value &&
                      std::is_same<call_minus<const C&, const C*>, C>::value,
                  "const rect - C* or const C* gives CzoRectT<T>");
    static_assert(std::is_same<call_IntersectRect<C&, C*>, bool>::value &&
                      std::is_same<call_IntersectRect<C&, const C*>, bool>::value &&
                      !is_detected<call_IntersectRect, const C&, C*>::value,
                  "IntersectRect gives bool, non-const, pointers to const or not");
    static_assert(std::is_same<call_UnionRect<C&, C*>, bool>::value &&
                      std::is_same<call_UnionRect<C&, const C*>, bool>::value &&
                      !is_detected<call_UnionRect, const C&, C*>::value,
                  "UnionRect gives bool, non-const, pointers to const or not");

    // Measures: Width, Height and the tests are const; the get- forms and the
    // range checks are not, and each has a const twin of the same type.
    static_assert(std::is_same<call_Width<const C&>, T>::value, "Width() on a const rectangle gives T");
    static_assert(std::is_same<call_Height<const C&>, T>::value, "Height() on a const rectangle gives T");
    static_assert(std::is_same<call_IsRectEmpty<const C&>, bool>::value, "IsRectEmpty on a const rectangle");
    static_assert(std::is_same<call_IsRectNull<const C&>, bool>::value, "IsRectNull on a const rectangle");
    static_assert(std::is_same<call_PtInRect<const C&>, bool>::value, "PtInRect(x, y) on a const rectangle");
    static_assert(std::is_same<call_MulDiv<const C&, T>, C>::value, "MulDiv on a const rectangle gives CzoRectT<T>");
    static_assert(std::is_same<call_getWidth<C&>, T>::value && std::is_same<call_getWidth<const C&>, T>::value,
                  "getWidth gives T");
    static_assert(std::is_same<call_getHeight<C&>, T>::value && std::is_same<call_getHeight<const C&>, T>::value,
                  "getHeight gives T");
    static_assert(std::is_same<call_getCenter<C&>, T>::value && std::is_same<call_getCenter<const C&>, T>::value,
                  "getCenter gives T");
    static_assert(std::is_same<call_getVCenter<C&>, T>::value && std::is_same<call_getVCenter<const C&>, T>::value,
                  "getVCenter gives T");
    static_assert(std::is_same<call_getCheckWidthIn<C&>, bool>::value &&
                      std::is_same<call_getCheckWidthIn<const C&>, bool>::value,
                  "getCheckWidthIn gives bool");
    static_assert(std::is_same<call_getCheckHeightIn<C&>, bool>::value &&
                      std::is_same<call_getCheckHeightIn<const C&>, bool>::value,
                  "getCheckHeightIn gives bool");
    static_assert(std::is_same<call_getCheckAreaIn<C&>, bool>::value &&
                      std::is_same<call_getCheckAreaIn<const C&>, bool>::value,
                  "getCheckAreaIn gives bool");

    // Construction and the object model: four public fields of type T and
    // the dispatch pointer of the virtual destructor, nothing more.
    static_assert(std::is_default_constructible<C>::value, "default constructor");
    static_assert(std::is_constructible<C, T, T, T, T>::value, "constructor from four edges");
    static_assert(std::is_constructible<C, const C&>::value, "copy constructor from a const reference");
    static_assert(std::is_polymorphic<C>::value && std::has_virtual_destructor<C>::value, "virtual destructor");
    static_assert(!std::is_abstract<C>::value && std::is_destructible<C>::value, "concrete, public destructor");
    static_assert(!std::is_trivially_copyable<C>::value, "not trivially copyable: copies go through its members");
    static_assert(sizeof(C) == sizeof(FourFieldsAndVptr<T>), "four fields and the dispatch pointer");
    static_assert(std::is_same<decltype(C::left), T>::value && std::is_same<decltype(C::top), T>::value &&
                      std::is_same<decltype(C::right), T>::value && std::is_same<decltype(C::bottom), T>::value,
                  "the four fields have type T");
};
template struct TemplateContract<int>;
template struct TemplateContract<long>;
template struct TemplateContract<float>;
template struct TemplateContract<double>;

// --- The named classes: CzoRectn, CzoRect, CzoRectf, CzoRectd ---------------------

template <class N, class T>
struct NamedContract {
    typedef CzoRectT<T> B;

    // A public base CzoRectT<T>, no added field, a virtual destructor.
    static_assert(std::is_base_of<B, N>::value && std::is_convertible<N*, B*>::value, "public base CzoRectT<T>");
    static_assert(sizeof(N) == sizeof(B), "no added field");
    static_assert(std::is_polymorphic<N>::value && std::has_virtual_destructor<N>::value, "virtual destructor");
    static_assert(!std::is_abstract<N>::value, "concrete");
    static_assert(std::is_default_constructible<N>::value, "default constructor");
    static_assert(std::is_constructible<N, T, T, T, T>::value, "constructor from four edges");
    static_assert(std::is_copy_constructible<N>::value, "copy constructor");
    static_assert(std::is_same<call_assign<N&, const N&>, N&>::value, "a = b is an lvalue of N: assignments chain");

    // No conversion from the template.
    static_assert(!std::is_constructible<N, B>::value, "no constructor from CzoRectT<T>");
    static_assert(!std::is_constructible<N, const B&>::value, "no constructor from const CzoRectT<T>&");
    static_assert(!std::is_constructible<N, B&>::value, "no constructor from CzoRectT<T>&");
    static_assert(!std::is_assignable<N&, B>::value, "no assignment from CzoRectT<T>");
    static_assert(!std::is_assignable<N&, const B&>::value, "no assignment from const CzoRectT<T>&");
    static_assert(!std::is_assignable<N&, B&>::value, "no assignment from CzoRectT<T>&");
    static_assert(!std::is_convertible<B, N>::value, "CzoRectT<T> does not convert to N");
    static_assert(!std::is_convertible<const B&, N>::value, "const CzoRectT<T>& does not convert to N");
    static_assert(!std::is_convertible<B*, N*>::value, "no implicit downcast");

    // The template's members that make a rectangle give the template type.
    static_assert(std::is_same<call_plus<const N&, N*>, B>::value, "n + &n is CzoRectT<T>");
    static_assert(std::is_same<call_minus<const N&, N*>, B>::value, "n - &n is CzoRectT<T>");
    static_assert(std::is_same<call_MulDiv<const N&, T>, B>::value, "MulDiv is CzoRectT<T>");
    // The inherited two-coordinate PtInRect is callable on every named class.
    static_assert(std::is_same<call_PtInXY<const N&, T>, bool>::value, "PtInRect(x, y) on a named rectangle");
};
template struct NamedContract<CzoRectn, int>;
template struct NamedContract<CzoRect, long>;
template struct NamedContract<CzoRectf, float>;
template struct NamedContract<CzoRectd, double>;

// CzoRect (with CzoPoint) and CzoRectd (with CzoPointd): the corners of a
// const rectangle are const points; CenterPoint is const.
template <class N, class T, class P>
struct NamedWithPointsContract {
    static_assert(std::is_same<call_TopLeft<const N&>, const P>::value, "a const rectangle's TopLeft is a const P");
    static_assert(std::is_same<call_TopLeft<N&>, P>::value, "a non-const rectangle's TopLeft is a P");
    static_assert(std::is_same<call_BottomRight<const N&>, const P>::value,
                  "a const rectangle's BottomRight is a const P");
    static_assert(std::is_same<call_BottomRight<N&>, P>::value, "a non-const rectangle's BottomRight is a P");
    static_assert(std::is_same<call_CenterPoint<const N&>, P>::value, "CenterPoint on a const rectangle gives P");
    static_assert(std::is_same<call_PtInPoint<const N&, P>, bool>::value, "PtInRect(point) on a const rectangle");
    static_assert(std::is_same<call_PtInXY<const N&, T>, bool>::value, "PtInRect(x, y) is still visible on N");
};
template struct NamedWithPointsContract<CzoRect, long, CzoPoint>;
template struct NamedWithPointsContract<CzoRectd, double, CzoPointd>;

// CzoRectn and CzoRectf have no point members at all.
template <class N>
struct NamedWithoutPointsContract {
    static_assert(!is_detected<call_TopLeft, N&>::value && !is_detected<call_TopLeft, const N&>::value, "no TopLeft");
    static_assert(!is_detected<call_BottomRight, N&>::value && !is_detected<call_BottomRight, const N&>::value,
                  "no BottomRight");
    static_assert(!is_detected<call_CenterPoint, N&>::value && !is_detected<call_CenterPoint, const N&>::value,
                  "no CenterPoint");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPoint>::value, "no PtInRect(CzoPoint)");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointf>::value, "no PtInRect(CzoPointf)");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointd>::value, "no PtInRect(CzoPointd)");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointT<float>>::value, "no PtInRect(CzoPointT<float>)");
};
template struct NamedWithoutPointsContract<CzoRectn>;
template struct NamedWithoutPointsContract<CzoRectf>;

// The named classes do not convert into one another either.
static_assert(!std::is_constructible<CzoRect, CzoRectn>::value, "");
static_assert(!std::is_constructible<CzoRectd, CzoRectf>::value, "");
static_assert(!std::is_assignable<CzoRectd&, CzoRectf>::value, "");
static_assert(!std::is_assignable<CzoRect&, CzoRectn>::value, "");

// --- The const twins change no call that compiled without them ----------------------
//
// Each call on non-const operands and each query on a non-const object still
// resolves to the member it resolved to before the twins. The probe of a
// class derives from it, brings in every overload of each member with a
// using-declaration and declares the member's twin deleted; a declaration in
// the derived class hides the base's one with the same parameters, so the
// probe's overload set is the class's own with the twin replaced by a
// deleted function. A call on the probe compiles exactly when overload
// resolution in the class picks the member and not the twin. Each block also
// checks that the probe catches the twin: a call that only the twin takes
// does not compile on the probe.

template <class R>
using call_rect_queries = decltype(std::declval<R>().getWidth() + std::declval<R>().getHeight() +
                                   std::declval<R>().getCenter() + std::declval<R>().getVCenter());

// C is the class called (the template or a named rectangle), T its edge type.
template <class C, class T>
struct RectProbe : C {
    typedef CzoRectT<T> R;
    using C::InflateRect;
    void InflateRect(const R*) = delete;
    using C::operator+=;
    void operator+=(const R*) = delete;
    using C::DeflateRect;
    void DeflateRect(const R*) = delete;
    using C::operator-=;
    void operator-=(const R*) = delete;
    using C::operator+;
    R operator+(const R*) const = delete;
    using C::operator-;
    R operator-(const R*) const = delete;
    using C::getWidth;
    T getWidth() const = delete;
    using C::getHeight;
    T getHeight() const = delete;
    using C::getCenter;
    T getCenter() const = delete;
    using C::getVCenter;
    T getVCenter() const = delete;
    using C::getCheckWidthIn;
    bool getCheckWidthIn(double) const = delete;
    using C::getCheckHeightIn;
    bool getCheckHeightIn(double) const = delete;
    using C::getCheckAreaIn;
    bool getCheckAreaIn(double, double) const = delete;
    using C::IntersectRect;
    bool IntersectRect(const R*, const R*) = delete;
    using C::UnionRect;
    bool UnionRect(const R*, const R*) = delete;
};

template <class C, class T>
struct RectCalls {
    typedef RectProbe<C, T> P;

    // Pointers to non-const rectangles (C*: the template's own, or a named
    // rectangle's, which converts to the base) reach the members.
    static_assert(is_detected<call_InflatePtr, P&, C*>::value, "InflateRect(C*)");
    static_assert(is_detected<call_DeflatePtr, P&, C*>::value, "DeflateRect(C*)");
    static_assert(is_detected<call_plus_assign, P&, C*>::value, "r += C*");
    static_assert(is_detected<call_minus_assign, P&, C*>::value, "r -= C*");
    static_assert(is_detected<call_plus, P&, C*>::value && is_detected<call_plus, const P&, C*>::value, "r + C*");
    static_assert(is_detected<call_minus, P&, C*>::value && is_detected<call_minus, const P&, C*>::value, "r - C*");
    static_assert(is_detected<call_IntersectRect, P&, C*>::value, "IntersectRect(C*, C*)");
    static_assert(is_detected<call_UnionRect, P&, C*>::value, "UnionRect(C*, C*)");
    // Queries on a non-const rectangle reach the members.
    static_assert(is_detected<call_rect_queries, P&>::value, "getWidth, getHeight, getCenter, getVCenter");
    static_assert(is_detected<call_getCheckWidthIn, P&>::value, "getCheckWidthIn");
    static_assert(is_detected<call_getCheckHeightIn, P&>::value, "getCheckHeightIn");
    static_assert(is_detected<call_getCheckAreaIn, P&>::value, "getCheckAreaIn");

    // The probe catches a call that takes the twin.
    static_assert(!is_detected<call_InflatePtr, P&, const C*>::value && !is_detected<call_plus, P&, const C*>::value &&
                      !is_detected<call_IntersectRect, P&, const C*>::value,
                  "the probe has no twin for const operands");
    static_assert(!is_detected<call_rect_queries, const P&>::value &&
                      !is_detected<call_getCheckAreaIn, const P&>::value,
                  "the probe has no const query");
};
template struct RectCalls<CzoRectT<int>, int>;
template struct RectCalls<CzoRectT<long>, long>;
template struct RectCalls<CzoRectT<float>, float>;
template struct RectCalls<CzoRectT<double>, double>;
template struct RectCalls<CzoRectn, int>;
template struct RectCalls<CzoRect, long>;
template struct RectCalls<CzoRectf, float>;
template struct RectCalls<CzoRectd, double>;

}  // namespace
