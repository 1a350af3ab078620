// The part of the program built with exceptions: a growth beyond 32 bits
// throws std::bad_array_new_length here, although uses.cpp, built without
// exceptions, holds copies of the same members that abort.
#include <cstdio>
#include <new>

#include <zo/queue.h>

#include "support/catching.h"

// Whether this part can catch at all (not in Emscripten's default build).
bool catching_with_exceptions() { return zt::catches(); }

// A growth beyond 32 bits in this part's own copy of reserve: where nothing
// can catch (Emscripten's default build), zo aborts here too, instead of
// throwing what the runtime would turn into an abort of its own.
void reserve_beyond_32_bits_with_exceptions() {
    void (CzoQueue::*volatile reserve)(unsigned int) = &CzoQueue::reserve;
    CzoQueue q;
    (q.*reserve)(0xFFFFFFFFu);
}

// The member is called through a pointer, so that this translation unit
// keeps an out-of-line copy of its own, as an unoptimised build would.
bool reserve_throws_with_exceptions() {
    void (CzoQueue::*volatile reserve)(unsigned int) = &CzoQueue::reserve;
    CzoQueue q;
    q.push('a');
    try {
        (q.*reserve)(0xFFFFFFFFu);
    } catch (const std::bad_array_new_length&) {
        return q.size() == 1 && q.capacity == 1024;
    }
    std::puts("reserve beyond 32 bits did not throw where exceptions are on");
    return false;
}
