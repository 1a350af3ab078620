// Helpers for the queue's tests: byte patterns without a short period,
// snapshots of the public fields, assertions on the fields and the held
// bytes, the GoogleTest printer, and the fixture of the tests that catch
// a failure. C++11.
#ifndef ZO_TESTS_SUPPORT_QUEUE_H
#define ZO_TESTS_SUPPORT_QUEUE_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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

}  // namespace zt

// The GoogleTest printer, found by argument-dependent lookup: a failure
// prints the fields, not the object's bytes.
inline void PrintTo(const CzoQueue& q, std::ostream* os) { *os << zt::show(q); }

#endif  // ZO_TESTS_SUPPORT_QUEUE_H
