// A reference model of CzoQueue and a harness that applies one sequence of
// operations both to real queues and to their models, checking after each
// operation that the two agree. The queue fuzzer decodes its input into such
// operations; the property tests generate them.
//
// The model is a std::deque<char> of the held bytes plus the queue's growth
// arithmetic, written from the queue's rules:
//   - push(c) grows to 2 * capacity when head + count >= capacity;
//   - push(src, len) grows to capacity + 2 * len when
//     head + count + len >= capacity;
//   - reserve(n) grows to max(head + count + n + 1, 2 * capacity) when
//     head + count + n + 1 > capacity;
//   - growth moves the held bytes to offset 0 of a new buffer;
//   - a pop that reaches or passes the end empties the queue and sets head 0;
//   - a negative length or count does nothing;
//   - a capacity that would not fit 32 bits throws std::bad_array_new_length
//     and leaves everything unchanged.
// After every operation: the held bytes, size(), empty(), front(), back()
// and the public fields agree with the model, head + count <= capacity, the
// buffer is there and is replaced exactly when the queue grows, and no two
// queues share a buffer.
#ifndef ZO_RELIABILITY_QUEUE_MODEL_H
#define ZO_RELIABILITY_QUEUE_MODEL_H

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <ostream>
#include <typeinfo>
#include <vector>

#include <zo/queue.h>

#include "check_report.h"

namespace zt {

struct QueueModel {
    std::deque<char> bytes;
    std::uint64_t head = 0;
    std::uint64_t capacity = 1024;

    std::uint64_t count() const { return bytes.size(); }
    std::uint64_t free_after() const { return capacity - head - count(); }
};

// The capacity after a push, or 0 when the push does not grow the queue.
inline std::uint64_t grown_capacity_single(const QueueModel& m) {
    return m.head + m.count() >= m.capacity ? 2 * m.capacity : 0;
}
inline std::uint64_t grown_capacity_block(const QueueModel& m, std::uint64_t len) {
    return m.head + m.count() + len >= m.capacity ? m.capacity + 2 * len : 0;
}
inline std::uint64_t grown_capacity_reserve(const QueueModel& m, std::uint64_t n) {
    const std::uint64_t needed = m.head + m.count() + n + 1;
    return needed > m.capacity ? std::max(needed, 2 * m.capacity) : 0;
}
const std::uint64_t kCapacityLimit = 0xFFFFFFFFull;  // a capacity above this throws

// The operations, in the order of their numbers: X(kind, name), the
// enumerator and the name that a report prints. The one list of them: the
// enum and the names below, and the fuzzer's seeds (tests/fuzz/make_seeds.py
// reads the list from this file), take it from here; a new operation goes
// at the end, so that the committed seeds keep their meaning.
#define ZT_QUEUE_OPS(X)                                                                                            \
    X(kPush, "push")              /* push(char(a)) */                                                              \
    X(kPushRun, "push run")       /* many single pushes; mode picks how many (around the free space) */            \
    X(kPushBlock, "push block")   /* push(scratch, len); mode picks len (around the free space, negative, huge) */ \
    X(kPushOwn, "push own block") /* push(front() + offset, len): a block from the queue's own bytes */            \
    X(kPushOther, "push other's block") /* push from the held bytes of another queue */                            \
    X(kPop, "pop")                      /* pop() */                                                                \
    X(kPopN, "pop(n)")                  /* pop(n); mode picks n (within, exactly, past the end, negative, ...) */  \
    X(kCopyConstruct, "copy construct") /* queue[slot] = CzoQueue(queue[other]) */                                 \
    X(kCopyAssign, "copy assign")       /* queue[slot] = queue[other] (self-assignment when slot == other) */      \
    X(kReset, "reset")                  /* queue[slot] = CzoQueue() */                                             \
    X(kReserve, "reserve")              /* reserve(n); mode picks n (around the free space, beyond 32 bits) */

// One operation. How its numbers are read depends on the kind; the harness
// turns them into lengths and counts that fit the state at that moment, so
// that any sequence is a valid test.
struct QueueOp {
#define ZT_QUEUE_OP_KIND(kind, name) kind,
    enum Kind : std::uint8_t { ZT_QUEUE_OPS(ZT_QUEUE_OP_KIND) kKinds };
#undef ZT_QUEUE_OP_KIND
    Kind kind = kPush;
    std::uint8_t slot = 0;
    std::uint8_t other = 0;
    std::uint8_t mode = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
};

inline std::ostream& operator<<(std::ostream& os, const QueueOp& op) {
#define ZT_QUEUE_OP_NAME(kind, name) name,
    static const char* const names[] = {ZT_QUEUE_OPS(ZT_QUEUE_OP_NAME)};
#undef ZT_QUEUE_OP_NAME
    return os << "{" << names[op.kind % QueueOp::kKinds] << ", slot " << int(op.slot) << ", other " << int(op.other)
              << ", mode " << int(op.mode) << ", a " << op.a << ", b " << op.b << "}";
}

class QueueHarness {
public:
    static const int kSlots = 3;
    // Bounds that keep memory small: no growth beyond this capacity (pushes
    // that would grow further are skipped, unless they throw, which
    // allocates nothing) and no block longer than this.
    static const std::uint64_t kMaxCapacity = 1u << 20;
    static const std::uint32_t kMaxBlock = 1u << 14;

    QueueHarness() {
        for (auto& q : queues_)
            q.reset(new CzoQueue());
        scratch_.resize(kMaxBlock);
        for (int s = 0; s < kSlots; ++s)
            check(s, "construction");
    }

    const Report& report() const { return report_; }
    Report& report() { return report_; }
    // Operations that ran (skipped ones excluded), for statistics.
    unsigned long applied() const { return applied_; }
    // Pushes that grew a buffer, for statistics.
    unsigned long growths() const { return growths_; }

    // The operations with their arguments given, for a driver that chooses
    // them itself (apply() derives them from a QueueOp). Each is applied to
    // queue s and to its model and checked like the operations of apply().
    void push(int s, char c) { push_one(s, c, true); }
    // src readable for len bytes (never read when len < 0); it may lie in
    // any of the queues' buffers (see queue()).
    void push(int s, char* src, int len) { push_block(s, src, len, "push(src, len)"); }
    void pop(int s) { pop_one(s); }
    void pop(int s, int n) { pop_n(s, n); }
    // The queue in slot s, to take a source of a block push from its bytes.
    CzoQueue& queue(int s) { return *queues_[s]; }
    // Compare every held byte only at every n-th check and at each growth
    // (the other checks compare the fields, the queries and the bytes at
    // front() and back()), for long runs; n = 1, the default, compares them
    // at every check.
    void compare_bytes_every(unsigned n) { bytes_every_ = n != 0 ? n : 1; }

    void apply(const QueueOp& op) {
        const int s = op.slot % kSlots;
        const int o = op.other % kSlots;
        switch (op.kind % QueueOp::kKinds) {
            case QueueOp::kPush:
                push_one(s, static_cast<char>(op.a), true);
                break;
            case QueueOp::kPushRun:
                push_run(s, op);
                break;
            case QueueOp::kPushBlock:
                push_block(s, op);
                break;
            case QueueOp::kPushOwn:
                push_from(s, s, op);
                break;
            case QueueOp::kPushOther:
                push_from(s, o, op);
                break;
            case QueueOp::kPop:
                pop_one(s);
                break;
            case QueueOp::kPopN:
                pop_n(s, op);
                break;
            case QueueOp::kCopyConstruct:
                copy_construct(s, o);
                break;
            case QueueOp::kCopyAssign:
                copy_assign(s, o);
                break;
            case QueueOp::kReset:
                reset(s);
                break;
            case QueueOp::kReserve:
                reserve(s, op);
                break;
        }
    }

private:
    // --- The checks ------------------------------------------------------------------
    // The cheap part: fields, size, empty, front, back, the invariant.
    void check_fields(int s, const char* what) {
        CzoQueue& q = *queues_[s];
        const QueueModel& m = models_[s];
        if (q.head != m.head || q.count != m.count() || q.capacity != m.capacity) {
            report_.fail(format("%s: queue %d has head %u, count %u, capacity %u; expected %llu, %llu, %llu", what, s,
                                q.head, q.count, q.capacity, (unsigned long long)m.head, (unsigned long long)m.count(),
                                (unsigned long long)m.capacity));
            return;
        }
        if (q.buffer == nullptr) report_.fail(format("%s: queue %d has no buffer", what, s));
        if (static_cast<std::uint64_t>(q.head) + q.count > q.capacity)
            report_.fail(format("%s: queue %d breaks head + count <= capacity", what, s));
        if (q.size() != m.count() || q.empty() != (m.count() == 0))
            report_.fail(format("%s: queue %d size()/empty() disagree with count", what, s));
        if (q.front() != q.buffer + q.head) report_.fail(format("%s: queue %d front() is not buffer + head", what, s));
        char* const want_back = m.count() != 0 ? q.buffer + q.head + q.count - 1 : nullptr;
        if (q.back() != want_back) report_.fail(format("%s: queue %d back() is wrong", what, s));
        if (m.count() != 0 && (*q.front() != m.bytes.front() || *q.back() != m.bytes.back()))
            report_.fail(format("%s: queue %d reads a wrong byte through front() or back()", what, s));
    }
    // Everything: the fields, every held byte, no shared buffer.
    void check(int s, const char* what) {
        check_fields(s, what);
        CzoQueue& q = *queues_[s];
        const QueueModel& m = models_[s];
        const bool every_byte = grew_ || ++checks_ % bytes_every_ == 0;
        grew_ = false;
        if (every_byte && q.count == m.count()) {
            const char* const p = q.buffer + q.head;
            const auto wrong = std::mismatch(m.bytes.begin(), m.bytes.end(), p);
            if (wrong.first != m.bytes.end())
                report_.fail(format("%s: queue %d holds byte %d at position %td; expected %d", what, s, *wrong.second,
                                    wrong.second - p, *wrong.first));
        }
        for (int t = 0; t < kSlots; ++t)
            if (t != s && queues_[t]->buffer == q.buffer)
                report_.fail(format("%s: queues %d and %d share one buffer", what, s, t));
    }
    // The buffer is replaced exactly when the model grew.
    void check_buffer(int s, const char* what, const char* before, bool grew) {
        if (grew) {
            ++growths_;
            grew_ = true;
        }
        if (grew == (queues_[s]->buffer == before))
            report_.fail(
                format("%s: queue %d %s its buffer", what, s, grew ? "grew but kept" : "did not grow but replaced"));
    }

    // --- Pushes ----------------------------------------------------------------------
    // push(c) on queue s; full says whether to compare every byte afterwards.
    void push_one(int s, char c, bool full) {
        QueueModel& m = models_[s];
        const std::uint64_t grown = grown_capacity_single(m);
        if (grown > kMaxCapacity && grown <= kCapacityLimit) return;  // too big to try here
        ++applied_;
        CzoQueue& q = *queues_[s];
        const char* const before = q.buffer;
        if (grown > kCapacityLimit) {
            expect_throw(s, "push(c) beyond 32 bits", [&] { q.push(c); });
            return;
        }
        try {
            q.push(c);
        } catch (const std::exception& e) {
            report_.fail(format("push(c): unexpected %s", e.what()));
            return;
        }
        if (grown != 0) {
            m.capacity = grown;
            m.head = 0;
        }
        m.bytes.push_back(c);
        check_buffer(s, "push(c)", before, grown != 0);
        if (full)
            check(s, "push(c)");
        else
            check_fields(s, "push(c)");
    }

    // How many bytes a mode means, around the free space after the held
    // bytes: a few, one less than fits, exactly what fits, one more.
    std::uint32_t around_free(int s, std::uint8_t mode, std::uint32_t raw) const {
        const std::uint64_t free = models_[s].free_after();
        std::uint64_t n;
        switch (mode % 5) {
            case 0:
                n = raw % 65;
                break;
            case 1:
                n = free == 0 ? 0 : free - 1;
                break;
            case 2:
                n = free;
                break;
            case 3:
                n = free + 1;
                break;
            default:
                n = raw % 4097;
                break;
        }
        return static_cast<std::uint32_t>(n < kMaxBlock ? n : kMaxBlock);
    }

    void push_run(int s, const QueueOp& op) {
        const std::uint32_t n = around_free(s, op.mode, op.a);
        for (std::uint32_t i = 0; i < n && report_.ok(); ++i)
            push_one(s, static_cast<char>(op.b + i), false);
        check(s, "run of push(c)");
    }

    // push(src, len) on queue s, with src readable for len bytes (or never
    // read, when the push must throw or len is negative).
    void push_block(int s, char* src, int len, const char* what) {
        QueueModel& m = models_[s];
        CzoQueue& q = *queues_[s];
        const char* const before = q.buffer;
        if (len < 0) {
            ++applied_;
            const QueueModel kept = m;
            q.push(src, len);
            check_unchanged(s, what, kept, before);
            return;
        }
        const std::uint64_t n = static_cast<std::uint32_t>(len);
        const std::uint64_t grown = grown_capacity_block(m, n);
        if (grown > kMaxCapacity && grown <= kCapacityLimit) return;  // too big to try here
        ++applied_;
        if (grown > kCapacityLimit) {
            expect_throw(s, what, [&] { q.push(src, len); });
            return;
        }
        const std::vector<char> block(src, src + n);  // src may lie in q's own buffer
        try {
            q.push(src, len);
        } catch (const std::exception& e) {
            report_.fail(format("%s: unexpected %s", what, e.what()));
            return;
        }
        if (grown != 0) {
            m.capacity = grown;
            m.head = 0;
        }
        m.bytes.insert(m.bytes.end(), block.begin(), block.end());
        check_buffer(s, what, before, grown != 0);
        check(s, what);
    }

    void push_block(int s, const QueueOp& op) {
        int len;
        switch (op.mode % 8) {
            case 5:
                len = -1 - static_cast<int>(op.a % 1000);
                break;  // negative
            case 6:
                len = op.a % 2 ? INT_MIN : INT_MIN + 1;
                break;  // most negative
            case 7:
                len = INT_MAX - static_cast<int>(op.a % 512);
                break;  // capacity beyond 32 bits
            default:
                len = static_cast<int>(around_free(s, op.mode, op.a));
                break;
        }
        const std::uint32_t fill = len > 0 && static_cast<std::uint32_t>(len) <= kMaxBlock ? len : 0;
        for (std::uint32_t i = 0; i < fill; ++i)
            scratch_[i] = static_cast<char>(op.b + i * 7);
        push_block(s, scratch_.data(), len, "push(src, len)");
    }

    // A block taken from the held bytes of queue from (maybe s itself).
    void push_from(int s, int from, const QueueOp& op) {
        CzoQueue& src = *queues_[from];
        const std::uint32_t held = src.count;
        const std::uint32_t off = held == 0 ? 0 : op.a % held;
        std::uint32_t len = (held - off) == 0 ? 0 : op.b % (held - off + 1);
        if (op.mode % 2) len = held - off;  // everything from off to the back
        if (len > kMaxBlock) len = kMaxBlock;
        push_block(s, src.front() + off, static_cast<int>(len),
                   from == s ? "push of a block from the queue's own buffer" : "push of a block from another queue");
    }

    void reserve(int s, const QueueOp& op) {
        QueueModel& m = models_[s];
        const std::uint64_t held = m.head + m.count();
        unsigned int n;
        switch (op.mode % 4) {
            case 2:
                n = UINT32_MAX - static_cast<unsigned int>(op.a % 2048);  // beyond 32 bits unless held is tiny
                break;
            case 3:
                n = static_cast<unsigned int>(UINT32_MAX - held);  // a need of exactly 2^32
                break;
            default:
                n = around_free(s, op.mode, op.a);
                break;
        }
        const std::uint64_t grown = grown_capacity_reserve(m, n);
        if (grown > kMaxCapacity && grown <= kCapacityLimit) return;  // too big to try here
        ++applied_;
        CzoQueue& q = *queues_[s];
        if (grown > kCapacityLimit) {
            expect_throw(s, "reserve(n) beyond 32 bits", [&] { q.reserve(n); });
            return;
        }
        const char* const before = q.buffer;
        try {
            q.reserve(n);
        } catch (const std::exception& e) {
            report_.fail(format("reserve(n): unexpected %s", e.what()));
            return;
        }
        if (grown != 0) {
            m.capacity = grown;
            m.head = 0;
        }
        check_buffer(s, "reserve(n)", before, grown != 0);
        check(s, "reserve(n)");
    }

    // --- Pops ------------------------------------------------------------------------
    void pop_one(int s) {
        ++applied_;
        QueueModel& m = models_[s];
        CzoQueue& q = *queues_[s];
        const char* const before = q.buffer;
        q.pop();
        if (!m.bytes.empty()) {
            m.bytes.pop_front();
            m.head = m.bytes.empty() ? 0 : m.head + 1;
        }
        check_buffer(s, "pop()", before, false);
        check(s, "pop()");
    }

    void pop_n(int s, const QueueOp& op) {
        const std::uint32_t held = queues_[s]->count;
        int n;
        switch (op.mode % 8) {
            case 0:
                n = static_cast<int>(op.a % (held + 2u));
                break;
            case 1:
                n = static_cast<int>(held);
                break;
            case 2:
                n = static_cast<int>(held) + 1;
                break;
            case 3:
                n = -1 - static_cast<int>(op.a % 1000);
                break;
            case 4:
                n = INT_MIN;
                break;
            case 5:
                n = INT_MAX;
                break;
            case 6:
                n = 0;
                break;
            default:
                n = static_cast<int>(op.a);
                break;  // any int
        }
        pop_n(s, n);
    }

    void pop_n(int s, int n) {
        ++applied_;
        QueueModel& m = models_[s];
        CzoQueue& q = *queues_[s];
        const char* const before = q.buffer;
        q.pop(n);
        if (n >= 0) {
            if (static_cast<std::uint64_t>(n) >= m.count()) {
                m.bytes.clear();
                m.head = 0;
            } else {
                m.bytes.erase(m.bytes.begin(), m.bytes.begin() + n);
                m.head += static_cast<std::uint64_t>(n);
            }
        }
        check_buffer(s, "pop(n)", before, false);
        check(s, "pop(n)");
    }

    // --- Copies ----------------------------------------------------------------------
    void copy_construct(int s, int from) {
        ++applied_;
        std::unique_ptr<CzoQueue> copy(new CzoQueue(*queues_[from]));
        if (copy->buffer == queues_[from]->buffer) report_.fail("copy construction shares the source's buffer");
        queues_[s] = std::move(copy);
        models_[s] = models_[from];
        check(s, "copy construction");
        check(from, "source of a copy construction");
    }

    void copy_assign(int s, int from) {
        ++applied_;
        CzoQueue& target = *queues_[s];
        const CzoQueue& source = *queues_[from];
        const char* const before = target.buffer;
        CzoQueue& result = (target = source);  // self-assignment when s == from
        if (&result != &target) report_.fail("copy assignment does not return the target");
        if (s == from && target.buffer != before) report_.fail("self-assignment replaced the buffer");
        models_[s] = models_[from];
        check(s, s == from ? "self-assignment" : "copy assignment");
        check(from, "source of a copy assignment");
    }

    void reset(int s) {
        ++applied_;
        queues_[s].reset(new CzoQueue());
        models_[s] = QueueModel();
        check(s, "default construction");
    }

    // --- Failures that leave everything unchanged ------------------------------------
    void check_unchanged(int s, const char* what, const QueueModel& kept, const char* before) {
        if (queues_[s]->buffer != before) report_.fail(format("%s: the buffer changed", what));
        models_[s] = kept;
        check(s, what);
    }

    template <class F>
    void expect_throw(int s, const char* what, F f) {
        const QueueModel kept = models_[s];
        const char* const before = queues_[s]->buffer;
        try {
            f();
            report_.fail(format("%s: no exception; std::bad_array_new_length expected", what));
        } catch (const std::bad_alloc& e) {
            if (typeid(e) != typeid(std::bad_array_new_length))
                report_.fail(format("%s: threw %s, not std::bad_array_new_length", what, e.what()));
        }
        check_unchanged(s, what, kept, before);
    }

    std::unique_ptr<CzoQueue> queues_[kSlots];
    QueueModel models_[kSlots];
    std::vector<char> scratch_;
    Report report_;
    unsigned long applied_ = 0;
    unsigned long growths_ = 0;
    unsigned bytes_every_ = 1;  // see compare_bytes_every()
    unsigned long checks_ = 0;
    bool grew_ = false;  // a growth since the last check
};

}  // namespace zt

#endif  // ZO_RELIABILITY_QUEUE_MODEL_H
