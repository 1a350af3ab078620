// The compile-time contract of the rectangle family: what a caller can and
// cannot write beyond each member's signature (which contract/members.cpp
// checks for every row of the member list, with what a const rectangle
// offers): the types that the named rectangles' calls give, the operand
// types and conversions that must not exist, and the object model (the
// calls that the const twins leave to their members: contract/twins.cpp).
// Static assertions only; this translation unit is compiled and linked
// into nothing.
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
using zt::call_minus;
using zt::call_minus_assign;
using zt::call_plus;
using zt::call_plus_assign;
using zt::is_detected;

// --- Call forms (the operators' are in support/operators.h) --------------------------

template <class R, class P>
using call_InflatePtr = decltype(std::declval<R>().InflateRect(std::declval<P>()));
template <class R, class P>
using call_DeflatePtr = decltype(std::declval<R>().DeflateRect(std::declval<P>()));
template <class R, class P>
using call_IntersectRect = decltype(std::declval<R>().IntersectRect(std::declval<P>(), std::declval<P>()));
template <class R, class P>
using call_UnionRect = decltype(std::declval<R>().UnionRect(std::declval<P>(), std::declval<P>()));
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

// An edit with rectangle operands: on a C& with const C* operands, the call
// compiles and has type R; on a const C&, it does not compile.
template <template <class...> class Call, class C, class R>
struct EditTakesConstOperands : std::integral_constant<bool, std::is_same<Call<C&, const C*>, R>::value &&
                                                                 !is_detected<Call, const C&, const C*>::value> {};

// What a rectangle may hold: the dispatch pointer of its virtual destructor
// and four fields.
template <class T>
struct FourFieldsAndVptr {
    // Stands for the dispatch pointer by size and alignment only. It comes first so that the
    // compiler pads before the fields as it would in a class with a leading dispatch pointer: with
    // 4-byte pointers and an 8-byte aligned double, 4 + 4 padding + 32 = 40.
    void* vptr;
    T a, b, c, d;
};

// --- CzoRectT<T> ---------------------------------------------------------------------

template <class T>
struct TemplateContract {
    // The template itself, not a named class. Results are compared with exactly this type, and the
    // named classes differ from it, notably in what an assignment gives.
    typedef CzoRectT<T> C;

    // Copying: a = b has type void, so assignments do not chain.
    static_assert(!is_detected<call_assign, call_assign<C&, const C&>, const C&>::value,
                  "(a = b) = c does not compile");

    // The rectangle operands are pointers to non-const rectangles, with a
    // twin taking pointers to const (either operand or both); the edits stay
    // non-const.
    static_assert(EditTakesConstOperands<call_InflatePtr, C, void>::value,
                  "InflateRect(const C*) on a non-const rectangle");
    static_assert(EditTakesConstOperands<call_DeflatePtr, C, void>::value,
                  "DeflateRect(const C*) on a non-const rectangle");
    static_assert(EditTakesConstOperands<call_plus_assign, C, void>::value, "+= const C* on a non-const rectangle");
    static_assert(EditTakesConstOperands<call_minus_assign, C, void>::value, "-= const C* on a non-const rectangle");
    static_assert(std::is_same<call_plus<const C&, const C*>, C>::value, "const rect + const C* gives CzoRectT<T>");
    static_assert(std::is_same<call_minus<const C&, const C*>, C>::value, "const rect - const C* gives CzoRectT<T>");
    static_assert(EditTakesConstOperands<call_IntersectRect, C, bool>::value,
                  "IntersectRect(const C*, const C*) on a non-const rectangle");
    static_assert(EditTakesConstOperands<call_UnionRect, C, bool>::value,
                  "UnionRect(const C*, const C*) on a non-const rectangle");

    // Construction and the object model: four public fields of type T and
    // the dispatch pointer of the virtual destructor, nothing more.
    static_assert(std::is_default_constructible<C>::value, "default constructor");
    // The four arguments are rvalues of T, so the constructor must take them by value or by const
    // reference; one that took T& would not match.
    static_assert(std::is_constructible<C, T, T, T, T>::value, "constructor from four edges");
    static_assert(std::is_constructible<C, const C&>::value, "copy constructor from a const reference");
    // With a virtual destructor, deleting a named rectangle through a CzoRectT<T>* runs the named
    // class's destructor first.
    static_assert(std::is_polymorphic<C>::value && std::has_virtual_destructor<C>::value, "virtual destructor");
    static_assert(!std::is_abstract<C>::value && std::is_destructible<C>::value, "concrete, public destructor");
    // A virtual destructor is not trivial, and that alone keeps the type from being trivially
    // copyable. Copying a rectangle with memcpy is therefore ruled out.
    static_assert(!std::is_trivially_copyable<C>::value, "not trivially copyable: copies go through its members");
    // With 8-byte pointers and T = int both sides are 8 + 4 * 4 = 24. A fifth int would make 28,
    // rounded up to 32, and the assertion would fail.
    static_assert(sizeof(C) == sizeof(FourFieldsAndVptr<T>), "four fields and the dispatch pointer");
    static_assert(std::is_same<decltype(C::left), T>::value && std::is_same<decltype(C::top), T>::value &&
                      std::is_same<decltype(C::right), T>::value && std::is_same<decltype(C::bottom), T>::value,
                  "the four fields have type T");
};
// An explicit instantiation makes the compiler evaluate the assertions in the struct; those that
// depend on T would otherwise go unchecked. A further coordinate type needs its own line here.
template struct TemplateContract<int>;
template struct TemplateContract<long>;
template struct TemplateContract<float>;
template struct TemplateContract<double>;

// --- The named classes: CzoRectn, CzoRect, CzoRectf, CzoRectd ------------------------

template <class N, class T>
struct NamedContract {
    typedef CzoRectT<T> B;

    // A public base CzoRectT<T>, no added field, a virtual destructor.
    static_assert(std::is_base_of<B, N>::value && std::is_convertible<N*, B*>::value, "public base CzoRectT<T>");
    static_assert(sizeof(N) == sizeof(B), "no added field");
    static_assert(std::is_polymorphic<N>::value && std::has_virtual_destructor<N>::value, "virtual destructor");
    static_assert(!std::is_abstract<N>::value, "concrete");
    // Constructors do not come with a base class unless they are asked for, so those of N are
    // checked separately from those of CzoRectT<T>.
    static_assert(std::is_default_constructible<N>::value, "default constructor");
    static_assert(std::is_constructible<N, T, T, T, T>::value, "constructor from four edges");
    static_assert(std::is_copy_constructible<N>::value, "copy constructor");
    // Here the named classes part from their base, whose assignment gives void: (a = b) = c
    // compiles for two-step assignments of N but not of CzoRectT<T>.
    static_assert(std::is_same<call_assign<N&, const N&>, N&>::value, "a = b is an lvalue of N: assignments chain");

    // No conversion from the template.
    static_assert(!std::is_constructible<N, B>::value, "no constructor from CzoRectT<T>");
    static_assert(!std::is_constructible<N, const B&>::value, "no constructor from const CzoRectT<T>&");
    // A constructor taking a non-const B& would accept this form alone, so the two checks above
    // would not notice it.
    static_assert(!std::is_constructible<N, B&>::value, "no constructor from CzoRectT<T>&");
    // Two changes could open this path: a using-declaration that brings the base's operator= into
    // N, or an implicit constructor from B, whose temporary the copy assignment of N would then
    // take.
    static_assert(!std::is_assignable<N&, B>::value, "no assignment from CzoRectT<T>");
    static_assert(!std::is_assignable<N&, const B&>::value, "no assignment from const CzoRectT<T>&");
    static_assert(!std::is_assignable<N&, B&>::value, "no assignment from CzoRectT<T>&");
    // is_convertible asks about implicit conversion, as when an argument is passed or a value
    // returned, while is_constructible above asks about direct construction.
    static_assert(!std::is_convertible<B, N>::value, "CzoRectT<T> does not convert to N");
    static_assert(!std::is_convertible<const B&, N>::value, "const CzoRectT<T>& does not convert to N");
    static_assert(!std::is_convertible<B*, N*>::value, "no implicit downcast");

    // The template's members that make a rectangle give the template type.
    static_assert(std::is_same<call_plus<const N&, N*>, B>::value, "n + &n is CzoRectT<T>");
    // The N* operand is passed as a B* through the public base. As the result is a B and a B
    // cannot be assigned to an N, a caller cannot write n = n - &m and has to keep the result as
    // CzoRectT<T>.
    static_assert(std::is_same<call_minus<const N&, N*>, B>::value, "n - &n is CzoRectT<T>");
    static_assert(std::is_same<call_MulDiv<const N&, T>, B>::value, "MulDiv is CzoRectT<T>");
    // The inherited two-coordinate PtInRect is callable on every named class.
    static_assert(std::is_same<call_PtInXY<const N&, T>, bool>::value, "PtInRect(x, y) on a named rectangle");
};
// Each name is tied to its coordinate type. int and long are distinct types even where they have
// the same size, so swapping the types of CzoRectn and CzoRect would fail here.
template struct NamedContract<CzoRectn, int>;
template struct NamedContract<CzoRect, long>;
template struct NamedContract<CzoRectf, float>;
template struct NamedContract<CzoRectd, double>;

// CzoRect (with CzoPoint) and CzoRectd (with CzoPointd): the corners of a
// const rectangle are const points; CenterPoint is const.
template <class N, class T, class P>
struct NamedWithPointsContract {
    // The const on the returned point has an effect for callers: the point's editing members, such
    // as Offset and SetPoint, cannot be called on it.
    static_assert(std::is_same<call_TopLeft<const N&>, const P>::value, "a const rectangle's TopLeft is a const P");
    // P without a reference means a copy, so moving the returned corner leaves the rectangle as it
    // was.
    static_assert(std::is_same<call_TopLeft<N&>, P>::value, "a non-const rectangle's TopLeft is a P");
    static_assert(std::is_same<call_BottomRight<const N&>, const P>::value,
                  "a const rectangle's BottomRight is a const P");
    static_assert(std::is_same<call_BottomRight<N&>, P>::value, "a non-const rectangle's BottomRight is a P");
    // Unlike the corners of a const rectangle, the centre is a non-const P, so a caller may edit
    // the returned point directly.
    static_assert(std::is_same<call_CenterPoint<const N&>, P>::value, "CenterPoint on a const rectangle gives P");
    static_assert(std::is_same<call_PtInPoint<const N&, P>, bool>::value, "PtInRect(point) on a const rectangle");
    // A PtInRect declared in N hides the base's overloads of that name whatever their parameters.
    // This call compiles only while N also makes the two-coordinate form visible, for instance by
    // a using-declaration.
    static_assert(std::is_same<call_PtInXY<const N&, T>, bool>::value, "PtInRect(x, y) is still visible on N");
};
template struct NamedWithPointsContract<CzoRect, long, CzoPoint>;
template struct NamedWithPointsContract<CzoRectd, double, CzoPointd>;

// CzoRectn and CzoRectf have no point members at all.
template <class N>
struct NamedWithoutPointsContract {
    // A const member would be callable on both forms and a non-const one on N& alone, so asking
    // about const N& only would miss a non-const TopLeft.
    static_assert(!is_detected<call_TopLeft, N&>::value && !is_detected<call_TopLeft, const N&>::value, "no TopLeft");
    static_assert(!is_detected<call_BottomRight, N&>::value && !is_detected<call_BottomRight, const N&>::value,
                  "no BottomRight");
    static_assert(!is_detected<call_CenterPoint, N&>::value && !is_detected<call_CenterPoint, const N&>::value,
                  "no CenterPoint");
    // PtInRect as a name does exist here, inherited with two coordinates; what is denied is the
    // call with a single point.
    static_assert(!is_detected<call_PtInPoint, N&, CzoPoint>::value, "no PtInRect(CzoPoint)");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointf>::value, "no PtInRect(CzoPointf)");
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointd>::value, "no PtInRect(CzoPointd)");
    // A parameter of type CzoPointT<float> would accept a CzoPointf too, but one of type CzoPointf
    // would refuse the template point. The named and the template point are therefore asked about
    // separately.
    static_assert(!is_detected<call_PtInPoint, N&, CzoPointT<float>>::value, "no PtInRect(CzoPointT<float>)");
};
template struct NamedWithoutPointsContract<CzoRectn>;
template struct NamedWithoutPointsContract<CzoRectf>;

// The named classes do not convert into one another either.
static_assert(!std::is_constructible<CzoRect, CzoRectn>::value, "");
// The two classes have different bases, CzoRectT<double> and CzoRectT<float>, so neither is a base
// of the other. A caller who needs the other type passes the four fields to its four-edge
// constructor.
static_assert(!std::is_constructible<CzoRectd, CzoRectf>::value, "");
static_assert(!std::is_assignable<CzoRectd&, CzoRectf>::value, "");
// Holds also where int and long have the same size: the classes stay unrelated even if their
// fields are laid out alike.
static_assert(!std::is_assignable<CzoRect&, CzoRectn>::value, "");

// The calls that the const twins leave to their members: contract/twins.cpp.

}  // namespace
