// The compile-time contract of CzoQueue beyond each member's signature
// (which contract/members.cpp checks for every row of the member list, with
// what a const queue offers): the pointers the block push takes, the calls
// that the const twins leave to their members, the fields and the object
// model. Static
// assertions only; this translation unit is compiled and linked into
// nothing.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <zo/queue.h>

#include "support/detect.h"

namespace {

using zt::is_detected;
typedef CzoQueue Q;

template <class R, class P>
using call_push_block = decltype(std::declval<R>().push(std::declval<P>(), 0));

// Each member's type, and that none is callable on a const queue, hold by
// contract/members.cpp for every row of the member list.
static_assert(sizeof(unsigned int) == 4, "size() gives a 32-bit unsigned int");

// The block push takes char* or const char*, no other kind of pointer.
static_assert(!is_detected<call_push_block, Q&, const signed char*>::value &&
                  !is_detected<call_push_block, Q&, const unsigned char*>::value &&
                  !is_detected<call_push_block, Q&, const void*>::value,
              "no push from another pointer type");

// The fields: their types, in the declared order head, count, capacity,
// buffer.
static_assert(std::is_same<decltype(Q::head), std::uint32_t>::value, "head is std::uint32_t");
static_assert(std::is_same<decltype(Q::count), std::uint32_t>::value, "count is std::uint32_t");
static_assert(std::is_same<decltype(Q::capacity), std::uint32_t>::value, "capacity is std::uint32_t");
static_assert(std::is_same<decltype(Q::buffer), char*>::value, "buffer is char*");
static_assert(std::is_standard_layout<Q>::value, "plain class: offsetof is meaningful");
static_assert(offsetof(Q, head) == 0, "head is the first field");
static_assert(offsetof(Q, head) < offsetof(Q, count) && offsetof(Q, count) < offsetof(Q, capacity) &&
                  offsetof(Q, capacity) < offsetof(Q, buffer),
              "head, count, capacity, buffer in that order");

// The object model: a plain class with a public non-virtual destructor that
// releases the buffer, deep copies from a const reference, and no
// constructor taking a capacity.
static_assert(!std::is_polymorphic<Q>::value, "CzoQueue is not polymorphic");
static_assert(std::is_destructible<Q>::value && !std::has_virtual_destructor<Q>::value,
              "public, non-virtual destructor");
static_assert(!std::is_trivially_destructible<Q>::value, "the destructor releases the buffer");
static_assert(std::is_default_constructible<Q>::value, "default constructor");
static_assert(std::is_constructible<Q, const Q&>::value && std::is_assignable<Q&, const Q&>::value,
              "copies take a const reference");
static_assert(!std::is_trivially_copy_constructible<Q>::value && !std::is_trivially_copy_assignable<Q>::value,
              "copies are deep, not member-wise");
static_assert(!std::is_constructible<Q, int>::value && !std::is_constructible<Q, std::uint32_t>::value,
              "no constructor taking a capacity");

// The calls that the const twins leave to their members, and that a deleted
// push(Integer, int) leaves to the pushes: contract/twins.cpp.

}  // namespace
