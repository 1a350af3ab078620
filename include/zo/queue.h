/// \file
/// The growable first-in, first-out byte queue CzoQueue.
///
/// Its rules (growth, failures, pointer validity) are on the page of CzoQueue.
#ifndef ZO_QUEUE_H
#define ZO_QUEUE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "zo/common.h"
#include "zo/detail/queue.h"

#include "zo/detail/macros.h"

/// The growable first-in, first-out queue of bytes (char), counted in 32 bits.
///
/// The held bytes are buffer[head] .. buffer[head + count - 1], oldest first,
/// always side by side, so a run of them can be read straight from front().
/// Invariant: head + count <= capacity. The capacity starts at 1024 bytes and
/// never shrinks. Popped space before head is reused only when a pop empties
/// the queue (head returns to 0) or when the buffer grows (the held bytes move
/// to the start of the new buffer).
///
/// The buffer grows only in the pushes and reserve(), each by the test and to
/// the capacity given on its own line below; a growth moves the held bytes to
/// the start of a new buffer (head becomes 0). The fields are 32-bit, and no
/// sum of them ever wraps.
///
/// A growth whose new capacity does not fit in 32 bits throws
/// std::bad_array_new_length; a failed allocation throws std::bad_alloc.
/// Either way the queue is left exactly as it was (strong guarantee). In a
/// caller compiled without exceptions, a growth beyond 32 bits instead writes
/// one line to standard error, naming the member, such as
/// "zo: CzoQueue::reserve(n): more than 4294967295 bytes", and calls
/// std::abort(): that line is the only output zo ever makes. A failed
/// allocation there ends the program, as new does in such code.
///
/// Every growth copies all held bytes. Block pushes grow by twice the block
/// only, so accumulating n bytes in blocks of b bytes without popping copies
/// about n * n / (4 * b) bytes: quadratic (64 MiB in 4 KiB blocks copies
/// some 256 GiB). reserve(n) first makes it one growth.
///
/// The queries have const twins (front() and back() of a const queue return
/// pointers to const), and push(src, len) takes a const source too (a string
/// literal, std::string::data()); each calls its member and gives the same
/// result.
///
/// Pointers from front() and back() stay valid until the next push or
/// reserve that grows the buffer, or until the queue is destroyed. Writing
/// the public fields is outside the contract; they are public so that callers
/// can read them.
///
/// Example:
/// \snippet snippets.cpp queue
class ZO_API CzoQueue {
public:
    /// offset in buffer of the first held byte
    std::uint32_t head;
    /// number of bytes held
    std::uint32_t count;
    /// size of buffer in bytes
    std::uint32_t capacity;
    /// the storage, owned: capacity bytes
    char* buffer;

    // --- Construction, copying, destruction ---
    /// Empty, with a new 1024-byte buffer; may throw std::bad_alloc.
    CzoQueue();
    /// Deep copy: own buffer of q.capacity, same head, count and bytes.
    CzoQueue(const CzoQueue& q);
    /// Deep copy as above; on a throw, *this is unchanged.
    CzoQueue& operator=(const CzoQueue& q);
    /// Releases buffer.
    ~CzoQueue();

    // --- Pushes ---
    /// Appends c; grows to 2 * capacity first when head + count >= capacity.
    ZO_EMIT ZO_GROWS void push(char c) {
        // head and count are read once, before the byte is stored: the store
        // through char* may change any object as far as the compiler knows,
        // so "++count" after it would read count again.
        const std::uint32_t h = head, n = count;
        if (h + n >= capacity) {
            zo::detail::queue_grow_push<zo::detail::failure_mode>(*this, c);
            return;
        }
        buffer[h + n] = c;
        count = n + 1;
    }
    /// Appends the len bytes at src; grows to capacity + 2 * len first when
    /// head + count + len >= capacity.
    ///
    /// src must point to len readable bytes (only read; they may lie inside
    /// this queue's own buffer). src is read only when len > 0, so with
    /// len <= 0 it may be null: a negative len does nothing, and len == 0
    /// copies nothing (it still grows, to the same capacity, when
    /// head + count == capacity). The growth fails (see the class) when
    /// capacity + 2 * len > 4294967295, that is for len > (4294967295 -
    /// capacity) / 2: into a new queue (capacity 1024) from len = 2147483136
    /// (2^31 - 512) on; a push into room that reserve() made grows nothing and
    /// takes any len up to INT_MAX. Blocks pushed without pops cost quadratic
    /// time in the bytes held (each growth copies them all and adds only
    /// 2 * len): reserve() the total first.
    ZO_EMIT ZO_GROWS void push(char* src, int len) {
        if (len < 0) return;
        const std::uint32_t n = static_cast<std::uint32_t>(len);
        if (static_cast<std::uint64_t>(head) + count + n >= capacity) {
            zo::detail::queue_grow<zo::detail::failure_mode>(*this, capacity + 2 * static_cast<std::uint64_t>(n), src,
                                                             n, "CzoQueue::push(src, len)");
            return;
        }
        if (n != 0) std::memcpy(buffer + head + count, src, n);
        count += n;
    }
    /// \copybrief CzoQueue::push(char*, int)
    ZO_EMIT ZO_GROWS void push(const char* src, int len) { push(const_cast<char*>(src), len); }
    /// push(nullptr, len) is push(char*, len) with a null source, as it was before the const source's push
    /// (what a null source may do: above).
    ///
    /// The literals 0 and NULL, like any integer as the source, reach the deleted push(Integer, int): write nullptr.
    template <class Null ZO_ENABLE_IF(std::is_same<Null, std::nullptr_t>::value)>
    ZO_GROWS void push(Null, int len) {
        push(static_cast<char*>(nullptr), len);
    }
    /// An integer as the source does not compile: write nullptr for a null one.
    ///
    /// The compilers quote the declaration's line when a call reaches it, so
    /// that line says what to write.
    template <class Integer ZO_ENABLE_IF(std::is_integral<Integer>::value)>
    void push(Integer, int) = delete;  // an integer as the source: write nullptr for a null one

    /// Makes capacity >= head + count + n + 1 (pushes of n more bytes do not grow); grows to max(that, 2 * capacity).
    ZO_EMIT ZO_GROWS void reserve(unsigned int n) {
        const std::uint64_t needed = static_cast<std::uint64_t>(head) + count + n + 1;
        if (needed <= capacity) return;
        const std::uint64_t twice = 2 * static_cast<std::uint64_t>(capacity);
        zo::detail::queue_grow<zo::detail::failure_mode>(*this, needed > twice ? needed : twice, nullptr, 0,
                                                         "CzoQueue::reserve(n)");
    }

    // --- Queries (non-const, though they change nothing) ---
    // Each const twin calls the member before it, which only reads *this:
    // nothing is written through the cast.
    /// buffer + head: the oldest byte, or where the next byte goes when empty.
    ZO_EMIT char* front() { return buffer + head; }
    /// \copybrief CzoQueue::front()
    ZO_EMIT const char* front() const { return const_cast<CzoQueue*>(this)->front(); }

    /// The newest byte; nullptr when empty.
    ZO_EMIT char* back() { return count != 0 ? buffer + head + count - 1 : nullptr; }
    /// \copybrief CzoQueue::back()
    ZO_EMIT const char* back() const { return const_cast<CzoQueue*>(this)->back(); }

    /// count == 0.
    ZO_EMIT bool empty() { return count == 0; }
    /// \copybrief CzoQueue::empty()
    ZO_EMIT bool empty() const { return const_cast<CzoQueue*>(this)->empty(); }

    /// count.
    ZO_EMIT unsigned int size() { return count; }
    /// \copybrief CzoQueue::size()
    ZO_EMIT unsigned int size() const { return const_cast<CzoQueue*>(this)->size(); }

    // --- Pops ---
    /// Removes the oldest byte; does nothing on an empty queue.
    ZO_EMIT void pop() { pop(1); }

    /// Removes the n oldest bytes; n >= size() empties the queue, and emptying
    /// sets head to 0; a negative n does nothing.
    ZO_EMIT void pop(int n) {
        if (n < 0) return;
        if (static_cast<std::uint32_t>(n) >= count) {
            head = 0;
            count = 0;
            return;
        }
        head += static_cast<std::uint32_t>(n);
        count -= static_cast<std::uint32_t>(n);
    }
};

#include "zo/detail/unmacros.h"

#endif  // ZO_QUEUE_H
