// Allocation faults in CzoQueue. This program replaces the global array
// operator new[] and delete[] (the queue allocates and releases its buffer
// as an array of bytes) so that the n-th allocation fails with
// std::bad_alloc. Each scenario below runs once without a fault, to learn
// how many allocations it makes and what it ends with, and then once for
// every n from 1 to that number. Each time:
//   - the exception reaches the caller of the failing operation;
//   - the queue (and the source of a copy) holds exactly what it held
//     before: the same bytes, head, count, capacity and buffer;
//   - the same operation, tried again without a fault, then succeeds, and
//     the scenario ends exactly as the run without a fault did;
//   - nothing leaks: every array allocation is released (counted here; in
//     the sanitizer configurations LeakSanitizer checks the same).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <zo/queue.h>

#include "support/queue.h"

namespace {

// The fault plan, read by the replacement operator new[]. The tests run on
// one thread.
struct Plan {
    long long fail_at = 0;  // 0: no fault; n: the n-th allocation from now fails
    long long seen = 0;     // array allocations since the plan was set
    long long allocations = 0;
    long long releases = 0;
};
Plan plan;

}  // namespace

// The replacements of the array forms. They are not inlined: g++ would
// otherwise see free() on a pointer from new[] in the callers and warn of a
// mismatch that is none. (A sanitizer runtime that defines its own
// operator new[] strongly, as ThreadSanitizer's static one does, cannot be
// combined with them; the build leaves this program out there.)
#if defined(__GNUC__)
#define ZO_NOT_INLINED __attribute__((noinline))
#else
#define ZO_NOT_INLINED
#endif

ZO_NOT_INLINED void* operator new[](std::size_t size) {
    ++plan.seen;
    if (plan.fail_at != 0 && plan.seen == plan.fail_at) throw std::bad_alloc();
    void* const p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    ++plan.allocations;
    return p;
}
ZO_NOT_INLINED void operator delete[](void* p) noexcept {
    if (p == nullptr) return;
    ++plan.releases;
    std::free(p);
}
ZO_NOT_INLINED void operator delete[](void* p, std::size_t) noexcept { operator delete[](p); }

namespace {

// Everything observable about a queue.
struct State {
    std::uint32_t head, count, capacity;
    const char* buffer;
    std::vector<char> bytes;
};
State state_of(const CzoQueue& q) {
    return {q.head, q.count, q.capacity, q.buffer, std::vector<char>(q.buffer + q.head, q.buffer + q.head + q.count)};
}
// The same contents and fields (the buffer's address aside).
bool same_contents(const State& a, const State& b) {
    return a.head == b.head && a.count == b.count && a.capacity == b.capacity && a.bytes == b.bytes;
}
std::string describe(const State& s) {
    return "head " + std::to_string(s.head) + ", count " + std::to_string(s.count) + ", capacity " +
           std::to_string(s.capacity);
}

// One run of a scenario under a fault plan. step() runs one operation on a
// queue; when it fails, step() checks the strong guarantee, lifts the plan
// and runs the operation again.
class FaultRun {
public:
    explicit FaultRun(long long fail_at) {
        plan.fail_at = fail_at;
        plan.seen = 0;
    }
    ~FaultRun() { plan.fail_at = 0; }

    bool failed() const { return failed_; }
    long long allocations() const { return plan.seen; }

    // op changes q (and only reads source, when given).
    void step(const char* what, CzoQueue& q, const std::function<void()>& op, const CzoQueue* source = nullptr) {
        const State before = state_of(q);
        const State source_before = source ? state_of(*source) : State();
        try {
            op();
            return;
        } catch (const std::bad_alloc&) {
            EXPECT_FALSE(failed_) << what << ": a second failure although the plan has only one";
        }
        failed_ = true;
        plan.fail_at = 0;
        const State after = state_of(q);
        EXPECT_TRUE(same_contents(after, before) && after.buffer == before.buffer)
            << what << " failed and changed the queue: " << describe(after) << ", was " << describe(before);
        if (source) {
            const State source_after = state_of(*source);
            EXPECT_TRUE(same_contents(source_after, source_before) && source_after.buffer == source_before.buffer)
                << what << " failed and changed its source";
        }
        op();  // without a fault now
    }

    // A new queue; its construction may fail too.
    std::unique_ptr<CzoQueue> make(const char* what, const std::function<CzoQueue*()>& construct) {
        try {
            return std::unique_ptr<CzoQueue>(construct());
        } catch (const std::bad_alloc&) {
            EXPECT_FALSE(failed_) << what << ": a second failure although the plan has only one";
        }
        failed_ = true;
        plan.fail_at = 0;
        return std::unique_ptr<CzoQueue>(construct());
    }

private:
    bool failed_ = false;
};

char byte_at(std::uint32_t i) { return static_cast<char>(i * 31 + 7); }

// n single pushes, each one a step.
void fill(FaultRun& run, CzoQueue& q, std::uint32_t n, std::uint32_t seed) {
    for (std::uint32_t i = 0; i < n; ++i)
        run.step("push(c)", q, [&] { q.push(byte_at(seed + i)); });
}

// A scenario: operations on queues that it creates, returning their final
// states; every queue is destroyed when it returns.
typedef std::vector<State> (*Scenario)(FaultRun&);

std::vector<State> single_pushes(FaultRun& run) {
    // 5600 single pushes in runs of 700, three popped after each run: three
    // doublings (1024 -> 2048 -> 4096 -> 8192), with head away from 0, so
    // that the held bytes move.
    auto q = run.make("default construction", [] { return new CzoQueue(); });
    for (std::uint32_t i = 0; i < 5000; i += 700) {
        fill(run, *q, 700, i);
        q->pop(3);
    }
    return {state_of(*q)};
}

std::vector<State> block_pushes(FaultRun& run) {
    auto q = run.make("default construction", [] { return new CzoQueue(); });
    std::vector<char> block(4000);
    for (std::uint32_t i = 0; i < block.size(); ++i)
        block[i] = byte_at(i);
    const int lengths[] = {1000, 23, 1, 1, 3000, 0, 17, 4000, 2, 0};
    for (int len : lengths) {
        run.step("push(src, len)", *q, [&] { q->push(block.data(), len); });
        q->pop(len / 3);
    }
    // Blocks from the queue's own held bytes, growing it.
    for (int k = 0; k < 4; ++k) {
        run.step("push of the queue's own bytes", *q, [&] { q->push(q->front(), static_cast<int>(q->size() / 2)); });
    }
    // A zero-length block when the buffer is full to its end still grows it.
    q->pop(static_cast<int>(q->size()));
    while (q->head + q->count < q->capacity)
        q->push('x');  // never grows
    run.step("push(src, 0) on a full buffer", *q, [&] { q->push(block.data(), 0); });
    return {state_of(*q)};
}

std::vector<State> reserves(FaultRun& run) {
    // A reserve past twice the capacity, one within it (no allocation), one
    // that doubles, each with head away from 0, and pushes after a reserve.
    auto q = run.make("default construction", [] { return new CzoQueue(); });
    fill(run, *q, 900, 0);
    q->pop(100);
    run.step("reserve(n) beyond twice the capacity", *q, [&] { q->reserve(5000); });
    run.step("reserve(n) within the capacity", *q, [&] { q->reserve(10); });
    q->pop(50);
    run.step("reserve(n) that doubles", *q, [&] { q->reserve(q->capacity - q->head - q->count); });
    std::vector<char> block(3000);
    for (std::uint32_t i = 0; i < block.size(); ++i)
        block[i] = byte_at(i);
    run.step("reserve(n) before pushes", *q, [&] { q->reserve(20000); });
    run.step("push(src, len) after a reserve", *q, [&] { q->push(block.data(), 3000); });
    fill(run, *q, 10, 5);
    return {state_of(*q)};
}

std::vector<State> copy_construction(FaultRun& run) {
    auto q = run.make("default construction", [] { return new CzoQueue(); });
    std::unique_ptr<CzoQueue> copy;
    fill(run, *q, 3000, 0);
    q->pop(100);
    // Copies of the filled queue, of an empty one, and of a copy.
    copy = run.make("copy construction", [&] { return new CzoQueue(*q); });
    auto empty = run.make("default construction", [] { return new CzoQueue(); });
    auto copy_of_empty = run.make("copy construction of an empty queue", [&] { return new CzoQueue(*empty); });
    auto copy_of_copy = run.make("copy construction of a copy", [&] { return new CzoQueue(*copy); });
    return {state_of(*q), state_of(*copy), state_of(*copy_of_empty), state_of(*copy_of_copy)};
}

std::vector<State> copy_assignment(FaultRun& run) {
    auto small = run.make("default construction", [] { return new CzoQueue(); });
    auto large = run.make("default construction", [] { return new CzoQueue(); });
    fill(run, *small, 10, 0);
    fill(run, *large, 5000, 1);
    large->pop(7);
    // Into a smaller queue, into a larger one, onto itself, and back.
    run.step(
        "copy assignment (to a smaller queue)", *small, [&] { *small = *large; }, large.get());
    fill(run, *large, 10, 2);
    auto other = run.make("default construction", [] { return new CzoQueue(); });
    other->push('z');
    run.step(
        "copy assignment (to a larger queue)", *large, [&] { *large = *other; }, other.get());
    CzoQueue& alias = *small;
    run.step("self-assignment", *small, [&] { *small = alias; });
    run.step(
        "copy assignment (back)", *other, [&] { *other = *small; }, small.get());
    return {state_of(*small), state_of(*large), state_of(*other)};
}

struct Case {
    const char* name;
    Scenario scenario;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class QueueAllocationFaults : public zt::CatchingTest, public ::testing::WithParamInterface<Case> {};

// Every allocation of the scenario fails once, in its own run.
TEST_P(QueueAllocationFaults, EveryAllocationFailsOnceAndTheQueueKeepsTheStrongGuarantee) {
    const Scenario scenario = GetParam().scenario;
    const long long live = plan.allocations - plan.releases;
    std::vector<State> want;
    long long total = 0;
    {
        FaultRun clean(0);
        want = scenario(clean);
        total = clean.allocations();
        ASSERT_FALSE(clean.failed());
    }
    ASSERT_EQ(plan.allocations - plan.releases, live) << "the run without a fault leaks";
    ASSERT_GT(total, 0);

    for (long long n = 1; n <= total; ++n) {
        std::vector<State> got;
        bool failed = false;
        {
            FaultRun run(n);
            got = scenario(run);
            failed = run.failed();
        }
        EXPECT_TRUE(failed) << "allocation " << n << " of " << total << " did not fail";
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(same_contents(got[i], want[i]))
                << "with allocation " << n << " failing, queue " << i << " ends with " << describe(got[i])
                << " instead of " << describe(want[i]);
        EXPECT_EQ(plan.allocations - plan.releases, live) << "allocation " << n << " failing leaks";
        if (HasFailure()) break;  // one failing point tells enough
    }
    std::printf("[ fault points ] %s: %lld allocations, each failed once\n", GetParam().name, total);
    RecordProperty("fault_points", static_cast<int>(total));
}

INSTANTIATE_TEST_SUITE_P(, QueueAllocationFaults,
                         ::testing::Values(Case{"SinglePushes", single_pushes}, Case{"BlockPushes", block_pushes},
                                           Case{"Reserves", reserves}, Case{"CopyConstruction", copy_construction},
                                           Case{"CopyAssignment", copy_assignment}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The replacement itself: a planned failure throws std::bad_alloc at the
// planned allocation and no other, so the scenarios above test what they
// claim.
// An allocation that the compiler may not elide (a new[] whose pointer is
// deleted at once may be left out altogether).
char* allocate() {
    char* volatile p = new char[8];
    return p;
}

class AllocationFaultPlan : public zt::CatchingTest {};

TEST_F(AllocationFaultPlan, FailsExactlyThePlannedAllocation) {
    {
        FaultRun run(2);
        char* first = allocate();
        EXPECT_THROW(allocate(), std::bad_alloc);
        char* third = allocate();
        delete[] first;
        delete[] third;
    }
    FaultRun none(0);
    char* p = nullptr;
    EXPECT_NO_THROW(p = allocate());
    delete[] p;
}

}  // namespace
