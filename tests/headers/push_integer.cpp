// A block push whose source is an integer: the call ZT_SOURCE, ZT_LENGTH
// does not compile, and the compiler's message shows the line of the
// deleted push that it reaches, which says to write nullptr (the tests
// headers.<compiler>.push_integer.*; their control, nullptr, compiles).
#include <cstddef>

#include <zo/queue.h>

void push_from(CzoQueue& q, int n) {
    static_cast<void>(n);
    q.push(ZT_SOURCE, ZT_LENGTH);
}
