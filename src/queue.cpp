// The queue's construction, copying and destruction. The pushes, pops and
// queries are inline in the header (and exported through ZO_EMIT).
#include "zo/queue.h"

namespace {
const std::uint32_t initial_capacity = 1024;
}

CzoQueue::CzoQueue() : head(0), count(0), capacity(initial_capacity), buffer(new char[initial_capacity]) {}

CzoQueue::CzoQueue(const CzoQueue& q)
    : head(q.head), count(q.count), capacity(q.capacity), buffer(new char[q.capacity]) {
    if (q.count != 0) std::memcpy(buffer + q.head, q.buffer + q.head, q.count);
}

CzoQueue& CzoQueue::operator=(const CzoQueue& q) {
    if (&q == this) return *this;
    char* const copy = new char[q.capacity];  // may throw: nothing has changed yet
    if (q.count != 0) std::memcpy(copy + q.head, q.buffer + q.head, q.count);
    delete[] buffer;
    buffer = copy;
    head = q.head;
    count = q.count;
    capacity = q.capacity;
    return *this;
}

CzoQueue::~CzoQueue() { delete[] buffer; }
