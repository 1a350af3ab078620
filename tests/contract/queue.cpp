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

// --- The const twins change no call that compiled without them -----------------------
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
using call_push = decltype(std::declval<R>().push('c'));
template <class R, class P, class L>
using call_push_sized = decltype(std::declval<R>().push(std::declval<P>(), std::declval<L>()));
template <class R>
using call_queue_queries = decltype(*std::declval<R>().front() + *std::declval<R>().back() + std::declval<R>().empty() +
                                    std::declval<R>().size());

struct QueueProbe : CzoQueue {
    using CzoQueue::push;
    void push(const char*, int) = delete;
    using CzoQueue::front;
    const char* front() const = delete;
    using CzoQueue::back;
    const char* back() const = delete;
    using CzoQueue::empty;
    bool empty() const = delete;
    using CzoQueue::size;
    unsigned int size() const = delete;
};

// char* with the lengths that callers pass reaches push(char*, int); a char
// still reaches push(char); the queries on a non-const queue reach the
// members.
static_assert(is_detected<call_push_sized, QueueProbe&, char*, int>::value, "push(char*, int)");
static_assert(is_detected<call_push_sized, QueueProbe&, char*, long>::value, "push(char*, long)");
static_assert(is_detected<call_push_sized, QueueProbe&, char*, std::size_t>::value, "push(char*, std::size_t)");
static_assert(is_detected<call_push_sized, QueueProbe&, char*, unsigned>::value, "push(char*, unsigned)");
static_assert(is_detected<call_push_sized, QueueProbe&, char (&)[4], std::size_t>::value, "push(array, sizeof array)");
static_assert(is_detected<call_push, QueueProbe&>::value, "push(c)");
static_assert(is_detected<call_queue_queries, QueueProbe&>::value, "front, back, empty, size");

static_assert(!is_detected<call_push_sized, QueueProbe&, const char*, int>::value &&
                  !is_detected<call_queue_queries, const QueueProbe&>::value,
              "the probe has no twins");

// nullptr converts to char* and const char* equally well; the push taking
// std::nullptr_t is an exact match, so push(nullptr, 0) still compiles, on the
// probe too (the twin deleted), and reaches push(char*, int).
static_assert(is_detected<call_push_sized, CzoQueue&, std::nullptr_t, int>::value &&
                  is_detected<call_push_sized, QueueProbe&, std::nullptr_t, int>::value,
              "push(nullptr, 0) compiles as before the twin");
static_assert(is_detected<call_push_sized, CzoQueue&, char*, int>::value &&
                  is_detected<call_push_sized, CzoQueue&, const char*, int>::value,
              "a typed null pointer of either kind is fine");

}  // namespace
