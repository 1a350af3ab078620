// zo/detail/queue.h: the queue's growth, and fail(), how it reports a
// growth that cannot be made.
#ifndef ZO_DETAIL_QUEUE_H
#define ZO_DETAIL_QUEUE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "zo/detail/macros.h"

namespace zo {
namespace detail {

// --- Failures in callers without exceptions ------------------------------------
// fail<E>(failure_mode(), member) throws E in a translation unit compiled
// with exceptions; in one compiled without them (-fno-exceptions), where a
// throw does not compile, or where nothing could catch it (Emscripten's
// default; see ZO_DETAIL_THROWS in zo/detail/macros.h), it writes one line
// to standard error,
//   zo: <member>: more than 4294967295 bytes
// and calls std::abort(), which is how such code already ends on a failed
// allocation. That line is the only output zo ever makes, and only on this
// path, which ends the program. The library itself is always built with
// exceptions, so it throws wherever they are caught. The one cause is a
// capacity beyond 32 bits, the one failure of a growth that is not an
// allocation's.
//
// The choice is an overload on the mode's type, not one body picked by the
// preprocessor: an inline function whose body differed between translation
// units would be a single entity, and the linker would keep one body for the
// whole program, perhaps the aborting one for a caller that catches. Here
// the two forms are different functions, and every template that takes the
// mode as an argument is a different instantiation in each kind of caller.
struct throw_on_failure {};
struct abort_on_failure {};
#if defined(ZO_DETAIL_THROWS)
typedef throw_on_failure failure_mode;
template <class E>
[[noreturn]] inline void fail(throw_on_failure, const char*) {
    throw E();
}
#else
typedef abort_on_failure failure_mode;
#endif
// The line is written by one call, so that it stays whole beside other
// threads' output, and flushed, since std::abort() flushes no stream (a
// caller may have buffered stderr).
template <class E>
[[noreturn]] inline void fail(abort_on_failure, const char* member) {
    char line[96];
    std::snprintf(line, sizeof line, "zo: %s: more than 4294967295 bytes\n", member);
    std::fputs(line, stderr);
    std::fflush(stderr);
    std::abort();
}

// Moves q's held bytes to the start of a new buffer of new_capacity bytes,
// appends the len bytes at src after them (src may point into q's old
// buffer), then releases the old buffer. Fails (see fail) before changing
// anything; member is the growing member, as the failure line names it.
// The failure mode is a template argument, so that a caller without
// exceptions instantiates a growth of its own (see fail above).
// The growth is a template rather than an inline function, so that it can
// be kept out of line (an inline function may not be marked noinline
// without a warning): the pushes' hot paths then keep their registers.
template <class Mode, class Q>
ZO_COLD void queue_grow(Q& q, std::uint64_t new_capacity, const char* src, std::uint32_t len, const char* member) {
    if (new_capacity > UINT32_MAX) fail<std::bad_array_new_length>(Mode(), member);
    const std::uint32_t grown_capacity = static_cast<std::uint32_t>(new_capacity);
    char* const grown = new char[grown_capacity];
    if (q.count != 0) std::memcpy(grown, q.buffer + q.head, q.count);
    if (len != 0) std::memcpy(grown + q.count, src, len);
    delete[] q.buffer;
    q.buffer = grown;
    q.capacity = grown_capacity;
    q.head = 0;
    q.count += len;
}
// The growth of a single push takes the byte by value: passing its address
// would make every push store the byte in memory first.
template <class Mode, class Q>
ZO_COLD void queue_grow_push(Q& q, char c) {
    queue_grow<Mode>(q, 2 * static_cast<std::uint64_t>(q.capacity), &c, 1, "CzoQueue::push(c)");
}
}  // namespace detail
}  // namespace zo

#include "zo/detail/unmacros.h"

#endif  // ZO_DETAIL_QUEUE_H
