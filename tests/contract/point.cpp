// The compile-time contract of the points, CzoPointT<long/float/double> and
// the named CzoPoint, CzoPointf, CzoPointd, beyond each member's signature
// (which contract/members.cpp checks for every row of the member list, with
// what a const point offers): the types that the named points' inherited
// calls give, the conversions that must not exist, triviality and the
// object model. Static assertions only; this
// translation unit is compiled and linked into nothing.
#include <cstddef>
#include <type_traits>
#include <utility>

#include <zo/point.h>

#include "support/detect.h"
#include "support/operators.h"

namespace {

using zt::call_assign;
using zt::call_eq;
using zt::call_minus;
using zt::call_minus_assign;
using zt::call_ne;
using zt::call_negate;
using zt::call_plus;
using zt::call_plus_assign;
using zt::has_move_assign;
using zt::is_detected;
using zt::round_up;

template <class R>
using call_Offset2 = decltype(std::declval<R>().Offset(0, 0));
template <class R>
using call_SetPoint = decltype(std::declval<R>().SetPoint(0, 0));
template <class R>
using call_test = decltype(std::declval<R>().test());

// --- CzoPointT<T> --------------------------------------------------------------------

template <class T>
struct TemplateContract {
    typedef CzoPointT<T> P;

    // Each member's type, and which members a const point offers, hold by
    // contract/members.cpp for every row of the member list. Assigning a
    // temporary takes the move assignment; test() is CzoPoint's alone.
    static_assert(std::is_same<call_assign<P&, P>, P&>::value, "move assignment gives P&");
    static_assert(!is_detected<call_test, P&>::value, "test() is CzoPoint's alone");

    // Object model: plain, no virtual member, no destructor of its own; the
    // copy constructor is implicit in effect (trivial); the assignments and
    // the default constructor are the library's own (exported) members.
    static_assert(!std::is_polymorphic<P>::value && !std::has_virtual_destructor<P>::value, "no virtual member");
    static_assert(std::is_trivially_destructible<P>::value, "no destructor of its own");
    static_assert(std::is_standard_layout<P>::value, "standard layout");
    static_assert(std::is_trivially_copy_constructible<P>::value && std::is_trivially_move_constructible<P>::value,
                  "the copy constructor is trivial");
    static_assert(has_move_assign<P>::value, "a move assignment of its own");
    static_assert(!std::is_trivially_copy_assignable<P>::value && !std::is_trivially_move_assignable<P>::value,
                  "the assignments are the library's own");
    static_assert(std::is_default_constructible<P>::value && !std::is_trivially_default_constructible<P>::value,
                  "the default constructor is the library's own");

    // Construction: from two coordinates, a copy, or nothing.
    static_assert(std::is_constructible<P, const T&, const T&>::value, "constructor from two coordinates");
    static_assert(!std::is_constructible<P, T>::value && !std::is_convertible<T, P>::value, "no point from one T");

    // Layout: x then y, nothing else.
    static_assert(sizeof(P) == 2 * sizeof(T), "two coordinates, nothing else");
    static_assert(offsetof(P, x) == 0 && offsetof(P, y) == sizeof(T), "x then y");
    static_assert(std::is_same<decltype(P::x), T>::value && std::is_same<decltype(P::y), T>::value,
                  "the fields have type T");
};
template struct TemplateContract<long>;
template struct TemplateContract<float>;
template struct TemplateContract<double>;

// No conversion between the instantiations.
static_assert(!std::is_constructible<CzoPointT<float>, CzoPointT<double>>::value, "");
static_assert(!std::is_constructible<CzoPointT<double>, CzoPointT<float>>::value, "");
static_assert(!std::is_constructible<CzoPointT<double>, CzoPointT<long>>::value, "");
static_assert(!std::is_assignable<CzoPointT<long>&, CzoPointT<double>>::value, "");

// --- The named points ----------------------------------------------------------------

template <class N, class T>
struct NamedContract {
    typedef CzoPointT<T> P;

    static_assert(std::is_base_of<P, N>::value && std::is_convertible<N*, P*>::value, "public base CzoPointT<T>");
    static_assert(std::is_polymorphic<N>::value && std::has_virtual_destructor<N>::value, "virtual destructor");
    static_assert(!std::is_abstract<N>::value, "concrete");

    // Its own copy assignment and no other: no move assignment, and the
    // template's assignments are hidden; a temporary uses the copy.
    static_assert(!has_move_assign<N>::value, "no move assignment of its own");
    static_assert(std::is_same<call_assign<N&, const N&>, N&>::value, "copy assignment gives N&");
    static_assert(std::is_same<call_assign<N&, N>, N&>::value, "assignment from a temporary uses the copy assignment");

    // Copy construction is the library's own, not trivial.
    static_assert(std::is_copy_constructible<N>::value && !std::is_trivially_copy_constructible<N>::value,
                  "the copy constructor is the library's own");
    static_assert(std::is_constructible<N, const T&, const T&>::value, "constructor from two coordinates");
    static_assert(std::is_default_constructible<N>::value, "default constructor");

    // Nothing converts a template point into a named one; a named point
    // passes its template part where a point is taken.
    static_assert(!std::is_constructible<N, P>::value && !std::is_constructible<N, const P&>::value &&
                      !std::is_constructible<N, P&>::value,
                  "no named point from a template point");
    static_assert(!std::is_convertible<P, N>::value && !std::is_convertible<const P&, N>::value,
                  "a template point does not convert to a named one");
    static_assert(!std::is_assignable<N&, P>::value && !std::is_assignable<N&, const P&>::value,
                  "no assignment from a template point");
    static_assert(std::is_convertible<N, P>::value && std::is_assignable<P&, const N&>::value,
                  "a named point passes its template part");

    // Inherited members that make a new point give the template type also
    // on a named point.
    static_assert(std::is_same<call_plus<N&, N&>, P>::value && std::is_same<call_plus<const N&, const N&>, P>::value,
                  "named + named gives CzoPointT<T>");
    static_assert(std::is_same<call_minus<N&, N&>, P>::value, "named - named gives CzoPointT<T>");
    static_assert(std::is_same<call_negate<N&>, P>::value, "-named gives CzoPointT<T>");
    static_assert(std::is_same<call_eq<N&, P&>, bool>::value && std::is_same<call_ne<const N&, N>, bool>::value,
                  "the inherited comparisons");
    static_assert(std::is_same<call_plus_assign<N&, N>, void>::value &&
                      std::is_same<call_minus_assign<N&, N>, void>::value,
                  "the inherited edits give void");
    static_assert(std::is_same<call_SetPoint<N&>, void>::value && std::is_same<call_Offset2<N&>, void>::value,
                  "SetPoint and Offset are inherited");

    // Size: the two coordinates and the dispatch pointer, nothing more.
    static_assert(sizeof(N) == round_up(round_up(sizeof(void*), alignof(P)) + sizeof(P), alignof(N)),
                  "the dispatch pointer and the two coordinates");
};
template struct NamedContract<CzoPoint, long>;
template struct NamedContract<CzoPointf, float>;
template struct NamedContract<CzoPointd, double>;

static_assert(!is_detected<call_test, CzoPointf&>::value && !is_detected<call_test, CzoPointd&>::value,
              "only CzoPoint has test()");
static_assert(sizeof(CzoPointf) == sizeof(CzoPointT<float>) + sizeof(void*), "");
static_assert(sizeof(CzoPoint) == sizeof(CzoPointT<long>) + sizeof(void*), "");
static_assert(alignof(CzoPointT<double>) > sizeof(void*) ||
                  sizeof(CzoPointd) == sizeof(CzoPointT<double>) + sizeof(void*),
              "");

// No conversion between the named classes.
static_assert(!std::is_constructible<CzoPoint, CzoPointf>::value, "");
static_assert(!std::is_constructible<CzoPointf, CzoPointd>::value, "");
static_assert(!std::is_constructible<CzoPointd, CzoPointf>::value, "");
static_assert(!std::is_constructible<CzoPointd, CzoPoint>::value, "");
static_assert(!std::is_assignable<CzoPointd&, CzoPointf>::value, "");
static_assert(!std::is_assignable<CzoPointf&, CzoPointd>::value, "");
static_assert(!std::is_assignable<CzoPoint&, CzoPointd>::value, "");
static_assert(!std::is_convertible<CzoPointf, CzoPointd>::value, "");

}  // namespace
