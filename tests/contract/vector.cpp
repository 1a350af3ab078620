// The compile-time contract of the vectors, CzoVectorT<double> and the named
// zoVector3d, beyond each member's signature (which contract/members.cpp
// checks for every row of the member list, with what a const vector
// offers): the types that zoVector3d's calls give, the operands each
// product takes, the calls that the const twins leave to their members, the
// conversions that must not exist,
// triviality and the object model. Static
// assertions only; this translation unit is compiled and linked into
// nothing.
#include <cstddef>
#include <type_traits>
#include <utility>

#include <zo/vector.h>

#include "support/detect.h"
#include "support/operators.h"

namespace {

using zt::call_assign;
using zt::call_minus;
using zt::call_negate;
using zt::call_plus;
using zt::call_times;
using zt::has_move_assign;
using zt::is_detected;
using zt::round_up;

typedef CzoVectorT<double> V;
typedef zoVector3d N;

template <class R, class S>
using call_Dot = decltype(std::declval<R>().Dot(std::declval<S>()));
template <class R>
using call_Mag = decltype(std::declval<R>().Mag());
template <class R>
using call_getLength = decltype(std::declval<R>().getLength());
template <class R>
using call_Normalize = decltype(std::declval<R>().Normalize());

// --- CzoVectorT<double> --------------------------------------------------------------

// Each member's type, and which members a const vector offers, hold by
// contract/members.cpp for every row of the member list. Assigning a
// temporary takes the move assignment.
static_assert(std::is_same<call_assign<V&, V>, V&>::value, "move assignment gives V&");

// The products take their operand by modifiable reference, and their twins
// by const reference: a literal, a temporary or a const operand binds too.
static_assert(std::is_same<call_times<V&, double>, V>::value, "scaling by a temporary gives V");
static_assert(std::is_same<call_times<const V&, const double&>, V>::value, "scaling by a const double gives V");
static_assert(std::is_same<call_times<V&, V>, V>::value, "a cross product with a temporary gives V");
static_assert(std::is_same<call_times<const V&, const V&>, V>::value, "a cross product with a const vector gives V");

// Object model: plain, no virtual member; the copy constructor is trivial;
// the assignments and the default constructor are the library's own.
static_assert(!std::is_polymorphic<V>::value && !std::has_virtual_destructor<V>::value, "no virtual member");
static_assert(std::is_trivially_destructible<V>::value, "no destructor of its own");
static_assert(std::is_standard_layout<V>::value, "standard layout");
static_assert(std::is_trivially_copy_constructible<V>::value && std::is_trivially_move_constructible<V>::value,
              "the copy constructor is trivial");
static_assert(has_move_assign<V>::value, "a move assignment of its own");
static_assert(!std::is_trivially_copy_assignable<V>::value, "the assignments are the library's own");
static_assert(!std::is_trivially_default_constructible<V>::value, "the default constructor is the library's own");
static_assert(std::is_constructible<V, const double&, const double&, const double&>::value,
              "constructor from three components");
static_assert(!std::is_constructible<V, double>::value && !std::is_constructible<V, double, double>::value,
              "no vector from one or two components");

// Layout: x, y, z and nothing else.
static_assert(sizeof(V) == 3 * sizeof(double), "three components, nothing else");
static_assert(offsetof(V, x) == 0 && offsetof(V, y) == sizeof(double) && offsetof(V, z) == 2 * sizeof(double),
              "x, y, z in that order");
static_assert(std::is_same<decltype(V::x), double>::value && std::is_same<decltype(V::y), double>::value &&
                  std::is_same<decltype(V::z), double>::value,
              "the fields are double");

// --- zoVector3d ----------------------------------------------------------------------

static_assert(std::is_base_of<V, N>::value && std::is_convertible<N*, V*>::value, "public base CzoVectorT<double>");
static_assert(std::is_polymorphic<N>::value && std::has_virtual_destructor<N>::value, "virtual destructor");
static_assert(!std::is_abstract<N>::value, "concrete");
static_assert(!has_move_assign<N>::value, "no move assignment of its own");
static_assert(std::is_same<call_assign<N&, const N&>, N&>::value, "copy assignment gives N&");
static_assert(std::is_same<call_assign<N&, N>, N&>::value, "assignment from a temporary uses the copy assignment");
static_assert(!std::is_trivially_copy_constructible<N>::value, "the copy constructor is the library's own");
static_assert(std::is_constructible<N, const double&, const double&, const double&>::value,
              "constructor from three components");
static_assert(std::is_default_constructible<N>::value, "default constructor");

// Its own products give zoVector3d and take a modifiable operand on a
// non-const vector; their const twins take any operand on any vector; they
// hide the template's products.
static_assert(std::is_same<call_times<N&, double&>, N>::value, "scaling a zoVector3d gives zoVector3d");
static_assert(std::is_same<call_times<N&, N&>, N>::value, "the cross product of two zoVector3d is a zoVector3d");
static_assert(std::is_same<call_times<const N&, double>, N>::value &&
                  std::is_same<call_times<const N&, const N&>, N>::value,
              "the const twins give zoVector3d");
static_assert(!is_detected<call_times, N&, V&>::value, "no cross product of a zoVector3d with a template vector");

// Inherited members keep the template's types.
static_assert(std::is_same<call_plus<N&, N&>, V>::value, "zoVector3d + zoVector3d gives CzoVectorT<double>");
static_assert(std::is_same<call_minus<N&, N&>, V>::value, "zoVector3d - zoVector3d gives CzoVectorT<double>");
static_assert(std::is_same<call_negate<N&>, V>::value, "-zoVector3d gives CzoVectorT<double>");
static_assert(std::is_same<call_Dot<N&, N&>, double>::value && std::is_same<call_Mag<N&>, double>::value &&
                  std::is_same<call_getLength<N&>, double>::value && std::is_same<call_Normalize<N&>, void>::value,
              "the products and lengths are inherited");

// Nothing converts a template vector into a zoVector3d; a zoVector3d passes
// its template part by value.
static_assert(!std::is_constructible<N, V>::value && !std::is_constructible<N, const V&>::value &&
                  !std::is_constructible<N, V&>::value,
              "no zoVector3d from a template vector");
static_assert(!std::is_convertible<V, N>::value, "a template vector does not convert to zoVector3d");
static_assert(!std::is_assignable<N&, V>::value && !std::is_assignable<N&, const V&>::value,
              "no assignment from a template vector");
static_assert(std::is_convertible<N, V>::value, "a zoVector3d passes its template part by value");

// Size: the three components and the dispatch pointer.
static_assert(sizeof(N) == round_up(round_up(sizeof(void*), alignof(V)) + sizeof(V), alignof(N)),
              "the dispatch pointer and the three components");
static_assert(alignof(V) > sizeof(void*) || sizeof(N) == sizeof(V) + sizeof(void*), "");

// The calls that the const twins leave to their members: contract/twins.cpp.

}  // namespace
