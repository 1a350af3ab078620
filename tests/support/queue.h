// Helpers for the queue's tests: byte patterns without a short period,
// snapshots of the public fields, assertions on the fields and the held
// bytes, the GoogleTest printer, the fixture of the tests that catch a
// failure, and the family's table of cases of steps. C++11.
#ifndef ZO_TESTS_SUPPORT_QUEUE_H
#define ZO_TESTS_SUPPORT_QUEUE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include <zo/queue.h>

#include "catching.h"
#include "testing.h"

namespace zt {

// The fixture of the tests that catch an exception (the queue's failures,
// an allocation that fails): each is skipped where nothing could catch it,
// so that the rule is this one class, not a list of tests.
class CatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!catches()) GTEST_SKIP() << "a throw cannot be caught in this build: zo aborts instead";
    }
};

const std::uint32_t kInitial = 1024;  // a new queue's capacity

// A byte pattern with no short period (the top byte of a multiplicative
// hash), so that a shifted or repeated run of bytes does not compare equal.
inline char pat(std::uint32_t i) { return static_cast<char>((i * 2654435761u) >> 24); }

inline std::vector<char> pattern(std::uint32_t n, std::uint32_t from = 0) {
    std::vector<char> v(n);
    for (std::uint32_t i = 0; i < n; ++i)
        v[i] = pat(from + i);
    return v;
}

inline std::vector<char> concat(const std::vector<char>& a, const std::vector<char>& b) {
    std::vector<char> v(a);
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

// A snapshot of the public fields.
struct Fields {
    std::uint32_t head, count, capacity;
    char* buffer;
};
inline Fields fields(const CzoQueue& q) {
    Fields f = {q.head, q.count, q.capacity, q.buffer};
    return f;
}
inline std::string show(const Fields& f) {
    return "{head " + std::to_string(f.head) + ", count " + std::to_string(f.count) + ", capacity " +
           std::to_string(f.capacity) + "}";
}
inline std::string show(const CzoQueue& q) { return show(fields(q)); }

// head, count and capacity are exactly (h, n, c), and the invariant holds.
inline ::testing::AssertionResult FieldsAre(const CzoQueue& q, std::uint32_t h, std::uint32_t n, std::uint32_t c) {
    const Fields f = fields(q);
    if (f.head != h || f.count != n || f.capacity != c)
        return ::testing::AssertionFailure()
               << "fields are " << show(f) << ", expected " << show(Fields{h, n, c, nullptr});
    if (static_cast<std::uint64_t>(f.head) + f.count > f.capacity)
        return ::testing::AssertionFailure() << "invariant head + count <= capacity broken: " << show(f);
    if (f.count == 0 && f.head != 0) return ::testing::AssertionFailure() << "empty with head != 0: " << show(f);
    if (f.buffer == nullptr) return ::testing::AssertionFailure() << "buffer is null: " << show(f);
    return ::testing::AssertionSuccess();
}

// All four fields equal those of the snapshot (the same buffer too).
inline ::testing::AssertionResult Unchanged(const CzoQueue& q, const Fields& before) {
    const Fields f = fields(q);
    if (f.head == before.head && f.count == before.count && f.capacity == before.capacity && f.buffer == before.buffer)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fields are " << show(f)
                                         << (f.buffer != before.buffer ? " (new buffer)" : "") << ", expected "
                                         << show(before);
}

// q holds exactly the bytes of want, oldest first, and the queries agree
// with the fields.
inline ::testing::AssertionResult Holds(CzoQueue& q, const std::vector<char>& want) {
    if (q.size() != want.size())
        return ::testing::AssertionFailure() << "size() is " << q.size() << ", expected " << want.size();
    if (q.count != want.size()) return ::testing::AssertionFailure() << "count is " << q.count;
    if (q.empty() != want.empty()) return ::testing::AssertionFailure() << "empty() is " << q.empty();
    if (q.front() != q.buffer + q.head) return ::testing::AssertionFailure() << "front() is not buffer + head";
    if (want.empty()) {
        if (q.back() != nullptr) return ::testing::AssertionFailure() << "back() of an empty queue is not null";
        return ::testing::AssertionSuccess();
    }
    if (q.back() != q.buffer + q.head + q.count - 1)
        return ::testing::AssertionFailure() << "back() is not buffer + head + count - 1";
    for (std::size_t i = 0; i < want.size(); ++i)
        if (q.front()[i] != want[i])
            return ::testing::AssertionFailure()
                   << "byte " << i << " is " << int(static_cast<unsigned char>(q.front()[i])) << ", expected "
                   << int(static_cast<unsigned char>(want[i]));
    return ::testing::AssertionSuccess();
}

// p or n, through a value the compiler cannot see through: g++ warns about
// the memcpy of a block push on paths the call never takes (a null or 1-byte
// source with a negative or overflowing length).
inline char* hide(char* p) {
    char* volatile v = p;
    return v;
}
inline char* null_src() { return hide(nullptr); }
inline int hide(int n) {
    volatile int v = n;
    return v;
}

inline void push_each(CzoQueue& q, const std::vector<char>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        q.push(bytes[i]);
}
inline void push_block(CzoQueue& q, std::vector<char> bytes) {  // a copy: the source is not the queue's
    q.push(bytes.data(), static_cast<int>(bytes.size()));
}

// Restores the real fields of a queue whose fields a white-box test faked,
// before the queue is destroyed, whatever the test's outcome.
class FieldGuard {
public:
    explicit FieldGuard(CzoQueue& q) : q_(q), saved_(fields(q)) {}
    ~FieldGuard() {
        q_.head = saved_.head;
        q_.count = saved_.count;
        q_.capacity = saved_.capacity;
        q_.buffer = saved_.buffer;
    }
    FieldGuard(const FieldGuard&) = delete;
    FieldGuard& operator=(const FieldGuard&) = delete;

private:
    CzoQueue& q_;
    Fields saved_;
};

// --- The family's table: cases of steps ----------------------------------------------

// The queue's behaviour tests are rows of tables of cases, each a list of
// steps run on a new queue (run_cases()). A step is an operation, then the
// fields it must leave and whether the buffer moved. The bytes pushed are
// the pattern's, numbered on from the case's first push; after each step the
// queue must hold exactly the bytes that the pushes and pops so far leave
// (QueueBytes).
struct QueueStep {
    enum Op {
        kSingles,      // n single pushes; each but the last must leave the buffer and store its
                       // byte at head + count (checked), the last as the step says
        kBlock,        // a block push of the next n bytes from a buffer of its own (n <= 0: a
                       // source that is never read, and nothing is pushed)
        kNullBlock,    // push(src, n) with a null src (n <= 0)
        kNullLiteral,  // push(nullptr, n), as a caller writes it (n <= 0)
        kOwn,          // push(buffer + at, n): n bytes from the queue's own buffer, which hold
                       // the pattern's bytes from number `from` on
        kPop,          // pop(n)
        kPops,         // n calls of pop(); each but the last must remove the oldest byte of
                       // at least two (checked), the last as the step says
    };
    QueueStep(Op o, int len, std::uint32_t h, std::uint32_t c, std::uint32_t cap, bool g, std::uint32_t at_ = 0,
              std::uint32_t from_ = 0)
        : op(o), n(len), head(h), count(c), capacity(cap), grows(g), at(at_), from(from_) {}
    Op op;
    int n;
    std::uint32_t head, count, capacity;  // afterwards
    bool grows;                           // the buffer was replaced
    std::uint32_t at, from;               // kOwn only
};

// A case of a table: what it shows, and its steps on a new queue.
struct QueueCase {
    std::string what;
    std::vector<QueueStep> steps;
};

// The bytes that the steps so far leave in the queue; the first byte pushed
// is the pattern's number `first`.
struct QueueBytes {
    explicit QueueBytes(std::uint32_t first = 0) : next(first) {}
    std::deque<char> held;
    std::uint32_t next;  // the pattern's number of the next byte pushed
    std::vector<char> bytes() const { return std::vector<char>(held.begin(), held.end()); }
};

// Runs one step on q, checking it and each push or pop inside it.
inline void run_step(CzoQueue& q, QueueBytes& m, const QueueStep& st) {
    char* const before = q.buffer;
    switch (st.op) {
        case QueueStep::kSingles:
            for (int k = 0; k < st.n; ++k) {
                char* const buf = q.buffer;
                const std::uint32_t head = q.head, count = q.count, capacity = q.capacity;
                m.held.push_back(pat(m.next));
                q.push(pat(m.next++));
                if (k + 1 == st.n) break;  // the last push is checked below
                ASSERT_TRUE(FieldsAre(q, head, count + 1, capacity)) << "single push " << k + 1;
                ASSERT_EQ(q.buffer, buf) << "grew at single push " << k + 1;
                ASSERT_EQ(q.back(), q.buffer + head + count) << "single push " << k + 1;
                ASSERT_EQ(*q.back(), m.held.back()) << "single push " << k + 1;
            }
            break;
        case QueueStep::kBlock: {
            std::vector<char> block = pattern(st.n > 0 ? static_cast<std::uint32_t>(st.n) : 0u, m.next);
            char unread[1] = {'!'};  // the source of a block of no bytes
            q.push(st.n > 0 ? block.data() : hide(unread), hide(st.n));
            m.next += static_cast<std::uint32_t>(block.size());
            m.held.insert(m.held.end(), block.begin(), block.end());
            break;
        }
        case QueueStep::kNullBlock:
            q.push(null_src(), st.n);
            break;
        case QueueStep::kNullLiteral:
            q.push(nullptr, st.n);
            break;
        case QueueStep::kOwn: {
            q.push(q.buffer + st.at, st.n);
            const std::vector<char> block = pattern(static_cast<std::uint32_t>(st.n), st.from);
            m.held.insert(m.held.end(), block.begin(), block.end());
            break;
        }
        case QueueStep::kPop:
            q.pop(st.n);
            if (st.n > 0) m.held.erase(m.held.begin(), m.held.begin() + std::min<std::size_t>(st.n, m.held.size()));
            break;
        case QueueStep::kPops:
            for (int k = 0; k < st.n; ++k) {
                const std::uint32_t head = q.head, count = q.count;
                q.pop();
                if (!m.held.empty()) m.held.pop_front();
                if (k + 1 == st.n) break;  // the last pop is checked below
                ASSERT_TRUE(FieldsAre(q, head + 1, count - 1, st.capacity)) << "pop " << k + 1;
                ASSERT_EQ(*q.front(), m.held.front()) << "pop " << k + 1;
            }
            break;
    }
    ASSERT_TRUE(FieldsAre(q, st.head, st.count, st.capacity));
    EXPECT_EQ(q.buffer != before, st.grows) << (st.grows ? "kept its buffer" : "replaced its buffer");
    ASSERT_TRUE(Holds(q, m.bytes()));
}

// Runs the steps on q, each checked, up to the first that fails fatally.
inline void run_steps(CzoQueue& q, QueueBytes& m, const std::vector<QueueStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        run_step(q, m, steps[i]);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Runs each case of a table on a new queue.
inline void run_cases(const std::vector<QueueCase>& cases) {
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.what);
        CzoQueue q;
        QueueBytes m;
        run_steps(q, m, c.steps);
    }
}

}  // namespace zt

// The GoogleTest printer, found by argument-dependent lookup: a failure
// prints the fields, not the object's bytes.
inline void PrintTo(const CzoQueue& q, std::ostream* os) { *os << zt::show(q); }

#endif  // ZO_TESTS_SUPPORT_QUEUE_H
