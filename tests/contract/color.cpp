// The compile-time contract of zoColor4f beyond each member's signature
// (which contract/members.cpp checks for every row of the member list): the
// comparison and arithmetic that must not exist, triviality, the fields and
// the object model. Static assertions only; this translation unit is
// compiled and linked into nothing.
#include <cstddef>
#include <type_traits>
#include <utility>

#include <zo/color.h>

#include "support/detect.h"
#include "support/operators.h"

namespace {

using zt::call_assign;
using zt::call_eq;
using zt::call_plus;
using zt::has_move_assign;
using zt::is_detected;
typedef zoColor4f C;

// Each member's type, and that set needs a non-const colour, hold by
// contract/members.cpp for every row of the member list. One copy
// assignment, which a temporary uses too; four floats or nothing construct
// it.
static_assert(!has_move_assign<C>::value, "no move assignment of its own");
static_assert(std::is_same<call_assign<C&, C>, C&>::value, "assigning a temporary uses the copy assignment");
static_assert(!std::is_constructible<C, float, float, float>::value && !std::is_constructible<C, float>::value,
              "no colour from fewer than four floats");
static_assert(std::is_default_constructible<C>::value, "default constructor");
static_assert(!std::is_trivially_default_constructible<C>::value, "the default constructor zeroes");
static_assert(!is_detected<call_eq, const C&, const C&>::value, "no comparison");
static_assert(!is_detected<call_plus, const C&, const C&>::value, "no arithmetic");

// Object model: plain, with a non-virtual destructor of its own and an
// implicit copy constructor.
static_assert(!std::is_polymorphic<C>::value && !std::has_virtual_destructor<C>::value, "no virtual member");
static_assert(std::is_destructible<C>::value && !std::is_trivially_destructible<C>::value,
              "the destructor is the library's own");
static_assert(std::is_copy_constructible<C>::value && std::is_copy_assignable<C>::value, "copyable");
static_assert(!std::is_trivially_copy_assignable<C>::value, "the copy assignment is the library's own");

// Layout: r, g, b, a and nothing else.
static_assert(sizeof(C) == 16 && sizeof(C) == 4 * sizeof(float), "four floats, nothing else");
static_assert(std::is_standard_layout<C>::value, "standard layout");
static_assert(offsetof(C, r) == 0 && offsetof(C, g) == 4 && offsetof(C, b) == 8 && offsetof(C, a) == 12,
              "r, g, b, a in that order");
static_assert(std::is_same<decltype(C::r), float>::value && std::is_same<decltype(C::g), float>::value &&
                  std::is_same<decltype(C::b), float>::value && std::is_same<decltype(C::a), float>::value,
              "the fields are float");

}  // namespace
