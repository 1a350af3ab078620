// The byte queue, with the faults it mends (own-buffer pushes, negative
// lengths, 32-bit overflow, over-popping, empty reads): the growth arithmetic read
// through the public fields, byte order across growth, pops, queries, block
// pushes from the queue's own bytes, the 32-bit overflow guard, deep copies,
// and a seeded random run against the reference model. What a caller can
// and cannot write is in contract/queue.cpp.
//
// The block pushes from the queue's own buffer are the regression tests of
// "src released before it is read"; a wrong implementation may still pass
// them without a sanitizer (the freed bytes often survive), so CI runs this
// file under AddressSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "reliability/queue_model.h"
#include "support/testing.h"

namespace {

// --- Helpers ------------------------------------------------------------------

typedef CzoQueue Q;

const std::uint32_t kInitial = 1024;

// A byte pattern with no short period (the top byte of a multiplicative
// hash), so that a shifted or repeated run of bytes does not compare equal.
char pat(std::uint32_t i) { return static_cast<char>((i * 2654435761u) >> 24); }

std::vector<char> pattern(std::uint32_t n, std::uint32_t from = 0) {
    std::vector<char> v(n);
    for (std::uint32_t i = 0; i < n; ++i)
        v[i] = pat(from + i);
    return v;
}

std::vector<char> concat(const std::vector<char>& a, const std::vector<char>& b) {
    std::vector<char> v(a);
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

// A snapshot of the public fields.
struct Fields {
    std::uint32_t head, count, capacity;
    char* buffer;
};
Fields fields(const Q& q) {
    Fields f = {q.head, q.count, q.capacity, q.buffer};
    return f;
}
std::string show(const Fields& f) {
    return "{head " + std::to_string(f.head) + ", count " + std::to_string(f.count) + ", capacity " +
           std::to_string(f.capacity) + "}";
}

// head, count and capacity are exactly (h, n, c), and the invariant holds.
::testing::AssertionResult FieldsAre(const Q& q, std::uint32_t h, std::uint32_t n, std::uint32_t c) {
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
::testing::AssertionResult Unchanged(const Q& q, const Fields& before) {
    const Fields f = fields(q);
    if (f.head == before.head && f.count == before.count && f.capacity == before.capacity && f.buffer == before.buffer)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fields are " << show(f)
                                         << (f.buffer != before.buffer ? " (new buffer)" : "") << ", expected "
                                         << show(before);
}

// q holds exactly the bytes of want, oldest first, and the queries agree
// with the fields.
::testing::AssertionResult Holds(Q& q, const std::vector<char>& want) {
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
char* hide(char* p) {
    char* volatile v = p;
    return v;
}
char* null_src() { return hide(nullptr); }
int hide(int n) {
    volatile int v = n;
    return v;
}

void push_each(Q& q, const std::vector<char>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        q.push(bytes[i]);
}
void push_block(Q& q, std::vector<char> bytes) {  // a copy: the source is not the queue's
    q.push(bytes.data(), static_cast<int>(bytes.size()));
}

// Restores the real fields of a queue whose fields a white-box test faked,
// before the queue is destroyed, whatever the test's outcome.
class FieldGuard {
public:
    explicit FieldGuard(Q& q) : q_(q), saved_(fields(q)) {}
    ~FieldGuard() {
        q_.head = saved_.head;
        q_.count = saved_.count;
        q_.capacity = saved_.capacity;
        q_.buffer = saved_.buffer;
    }
    FieldGuard(const FieldGuard&) = delete;
    FieldGuard& operator=(const FieldGuard&) = delete;

private:
    Q& q_;
    Fields saved_;
};

// --- Construction ---------------------------------------------------------------

TEST(QueueConstruct, NewQueueIsEmptyWithA1024ByteBuffer) {
    Q q;
    EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial));
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.size(), 0u);
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), nullptr);
    // The buffer is writable over its whole capacity (ASan checks the extent).
    q.buffer[0] = 'x';
    q.buffer[kInitial - 1] = 'y';
}

TEST(QueueConstruct, EachQueueOwnsItsBuffer) {
    Q a, b;
    EXPECT_NE(a.buffer, b.buffer);
    Q* h = new Q;
    EXPECT_TRUE(FieldsAre(*h, 0, 0, kInitial));
    h->push('z');
    delete h;
}

TEST(QueueConstruct, QueriesChangeNothing) {
    Q q;
    push_block(q, pattern(10));
    q.pop(3);
    const Fields before = fields(q);
    for (int i = 0; i < 3; ++i) {
        (void)q.front();
        (void)q.back();
        (void)q.empty();
        (void)q.size();
    }
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(Holds(q, pattern(7, 3)));
}

// --- Single pushes ----------------------------------------------------------------

TEST(QueuePush, AbcThenPopOne) {
    Q q;
    q.push('a');
    q.push('b');
    q.push('c');
    q.pop();
    EXPECT_EQ(q.size(), 2u);
    EXPECT_FALSE(q.empty());
    EXPECT_TRUE(FieldsAre(q, 1, 2, kInitial));
    ASSERT_NE(q.back(), nullptr);
    EXPECT_EQ(*q.front(), 'b');
    EXPECT_EQ(*q.back(), 'c');
    EXPECT_EQ(q.front(), q.buffer + 1);
    EXPECT_EQ(q.back(), q.buffer + 2);
}

TEST(QueuePush, StoresAtHeadPlusCount) {
    Q q;
    q.push('p');
    q.pop();  // empties: head back to 0
    push_block(q, pattern(5));
    q.pop(2);
    for (std::uint32_t i = 0; i < 10; ++i) {
        const std::uint32_t at = q.head + q.count;
        q.push(pat(100 + i));
        EXPECT_EQ(q.buffer[at], pat(100 + i));
        EXPECT_EQ(q.back(), q.buffer + at);
        EXPECT_TRUE(FieldsAre(q, 2, 3 + i + 1, kInitial));
    }
}

TEST(QueuePush, EveryByteValueRoundTrips) {
    Q q;
    std::vector<char> all;
    for (int v = 0; v < 256; ++v)
        all.push_back(static_cast<char>(static_cast<unsigned char>(v)));
    push_each(q, all);
    EXPECT_TRUE(Holds(q, all));
    for (int v = 0; v < 256; ++v) {
        ASSERT_EQ(static_cast<unsigned char>(*q.front()), v);
        q.pop();
    }
    EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial));
}

// --- Growth thresholds -------------------------------------------------------------

// One step of a growth case: a run of n single pushes (none of which may
// grow the buffer but the last, as the step says), a block push of n bytes,
// or pop(n); then the fields it must leave and whether the buffer moved.
struct GrowthStep {
    enum Op { kSingles, kBlock, kPop } op;
    std::uint32_t n;
    std::uint32_t head, count, capacity;
    bool grows;
};

// The single push grows to 2 * capacity when head + count >= capacity; the
// block push grows to capacity + 2 * len when head + count + len >=
// capacity, so a block that would exactly fill the buffer grows it, and a
// block of 0 bytes moves the held bytes to a new buffer of the same size
// when none is free. Popped space before head never stops a growth.
TEST(QueueGrowth, EachPushGrowsExactlyAtItsThreshold) {
    typedef GrowthStep G;
    static const struct {
        const char* what;
        std::vector<GrowthStep> steps;
    } cases[] = {
        {"1024 single pushes fit; the next doubles",
         {{G::kSingles, 1024, 0, 1024, kInitial, false}, {G::kSingles, 1, 0, 1025, 2 * kInitial, true}}},
        {"single pushes keep doubling",
         {{G::kSingles, 1024, 0, 1024, kInitial, false},
          {G::kSingles, 1, 0, 1025, 2 * kInitial, true},
          {G::kSingles, 1023, 0, 2048, 2 * kInitial, false},
          {G::kSingles, 1, 0, 2049, 4 * kInitial, true},
          {G::kSingles, 2047, 0, 4096, 4 * kInitial, false},
          {G::kSingles, 1, 0, 4097, 8 * kInitial, true},
          {G::kSingles, 4095, 0, 8192, 8 * kInitial, false},
          {G::kSingles, 1, 0, 8193, 16 * kInitial, true},
          {G::kSingles, 807, 0, 9000, 16 * kInitial, false}}},
        {"with 1023 held a single push fills the last byte",
         {{G::kBlock, 1023, 0, 1023, kInitial, false}, {G::kSingles, 1, 0, 1024, kInitial, false}}},
        {"a 1023-byte block fits", {{G::kBlock, 1023, 0, 1023, kInitial, false}}},
        {"a 1024-byte block triples the capacity", {{G::kBlock, 1024, 0, 1024, 3 * kInitial, true}}},
        {"with 1023 held one-byte blocks grow by 2, fit, grow by 2",
         {{G::kSingles, 1023, 0, 1023, kInitial, false},
          {G::kBlock, 1, 0, 1024, 1026, true},
          {G::kBlock, 1, 0, 1025, 1026, false},
          {G::kBlock, 1, 0, 1026, 1028, true}}},
        {"a block that would exactly fill grows",
         {{G::kBlock, 1000, 0, 1000, kInitial, false},
          {G::kBlock, 24, 0, 1024, kInitial + 48, true},
          {G::kBlock, 47, 0, 1071, kInitial + 48, false}}},
        {"block growth adds twice the length to the current capacity",
         {{G::kBlock, 1024, 0, 1024, 3 * kInitial, true},
          {G::kBlock, 2000, 0, 3024, 3 * kInitial, false},
          {G::kBlock, 100, 0, 3124, 3 * kInitial + 200, true}}},
        {"block growth moves the held bytes to the start, though 990 bytes before head are free",
         {{G::kBlock, 1000, 0, 1000, kInitial, false},
          {G::kPop, 990, 990, 10, kInitial, false},
          {G::kBlock, 30, 0, 40, kInitial + 60, true}}},
        {"after a 1000-byte block and pop(999), 24 singles fit and the 25th doubles",
         {{G::kBlock, 1000, 0, 1000, kInitial, false},
          {G::kPop, 999, 999, 1, kInitial, false},
          {G::kSingles, 24, 999, 25, kInitial, false},
          {G::kSingles, 1, 0, 26, 2 * kInitial, true}}},
        {"a zero-length block on a new queue copies nothing", {{G::kBlock, 0, 0, 0, kInitial, false}}},
        {"a zero-length block with room does not grow",
         {{G::kBlock, 1023, 0, 1023, kInitial, false},
          {G::kPop, 5, 5, 1018, kInitial, false},
          {G::kBlock, 0, 5, 1018, kInitial, false}}},
        {"a zero-length block on a full buffer moves the bytes to a new buffer of the same size",
         {{G::kSingles, 1024, 0, 1024, kInitial, false},
          {G::kBlock, 0, 0, 1024, kInitial, true},
          {G::kPop, 100, 100, 924, kInitial, false},
          {G::kBlock, 0, 0, 924, kInitial, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q q;
        std::deque<char> want;
        std::uint32_t next = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const GrowthStep& st = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            char* const before = q.buffer;
            if (st.op == G::kSingles) {
                for (std::uint32_t k = 0; k < st.n; ++k) {
                    char* const buf = q.buffer;
                    const std::uint32_t head = q.head, count = q.count, capacity = q.capacity;
                    want.push_back(pat(next));
                    q.push(pat(next++));
                    if (k + 1 == st.n) break;  // the last push is checked below
                    ASSERT_TRUE(FieldsAre(q, head, count + 1, capacity)) << "single push " << k + 1;
                    ASSERT_EQ(q.buffer, buf) << "grew at single push " << k + 1;
                }
            } else if (st.op == G::kBlock) {
                std::vector<char> block = pattern(st.n, next);
                next += st.n;
                want.insert(want.end(), block.begin(), block.end());
                char src[1] = {'!'};  // the source of the zero-length block
                q.push(st.n != 0 ? block.data() : src, static_cast<int>(st.n));
            } else {
                q.pop(static_cast<int>(st.n));
                want.erase(want.begin(), want.begin() + st.n);
            }
            ASSERT_TRUE(FieldsAre(q, st.head, st.count, st.capacity));
            EXPECT_EQ(q.buffer != before, st.grows) << (st.grows ? "kept its buffer" : "replaced its buffer");
            ASSERT_TRUE(Holds(q, std::vector<char>(want.begin(), want.end())));
        }
    }
}

// --- Block pushes ---------------------------------------------------------------

TEST(QueueBlockPush, OrderPreservedAcrossMixedPushesAndGrowths) {
    Q q;
    std::vector<char> want;
    std::uint32_t next = 0;
    for (int round = 0; round < 40; ++round) {
        const std::uint32_t len = static_cast<std::uint32_t>(round * 37 % 500);
        const std::vector<char> block = pattern(len, next);
        next += len;
        push_block(q, block);
        want.insert(want.end(), block.begin(), block.end());
        for (int i = 0; i < round % 7; ++i) {
            q.push(pat(next));
            want.push_back(pat(next++));
        }
        ASSERT_TRUE(Holds(q, want)) << "round " << round;
    }
}

TEST(QueueBlockPush, NegativeLengthDoesNothing) {
    Q q;
    push_block(q, pattern(300));
    q.pop(20);
    char src[4] = {'w', 'x', 'y', 'z'};
    const Fields before = fields(q);
    const int lens[] = {-1, -2, -1024, INT_MIN};
    for (int len : lens) {
        q.push(src, len);
        EXPECT_TRUE(Unchanged(q, before)) << "len " << len;
        q.push(null_src(), len);  // src is not read
        EXPECT_TRUE(Unchanged(q, before)) << "len " << len;
    }
    EXPECT_TRUE(Holds(q, pattern(280, 20)));
}

// Checked after each push: a negative length taken as 0 would grow a full
// buffer to a new one of the same size, and a second such growth may get
// the first buffer back from the allocator, so a check after both pushes
// could see the same fields and buffer again.
TEST(QueueBlockPush, NegativeLengthOnAFullOrEmptyQueueDoesNotGrow) {
    Q q;
    char src[1] = {'!'};
    Fields before = fields(q);
    q.push(src, -1);
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(q.empty());

    push_each(q, pattern(1024));  // head + count == capacity
    before = fields(q);
    for (int len : {-1, INT_MIN, -1024}) {
        q.push(src, len);
        EXPECT_TRUE(Unchanged(q, before)) << "len " << len;
    }
    EXPECT_TRUE(Holds(q, pattern(1024)));
}

// --- Block pushes from the queue's own bytes (run under ASan) ------------------

TEST(QueueSelfPush, FromOwnBytesWithoutGrowth) {
    Q q;
    push_block(q, pattern(100));
    char* const buf = q.buffer;
    q.push(q.front(), 50);
    EXPECT_TRUE(FieldsAre(q, 0, 150, kInitial));
    EXPECT_EQ(q.buffer, buf);
    EXPECT_TRUE(Holds(q, concat(pattern(100), pattern(50))));
}

TEST(QueueSelfPush, AllHeldBytesWhenThePushGrows) {
    Q q;
    push_each(q, pattern(1024));
    char* const buf = q.buffer;
    q.push(q.front(), 1024);  // 2048 >= 1024: grows to 1024 + 2048
    EXPECT_TRUE(FieldsAre(q, 0, 2048, 3 * kInitial));
    EXPECT_NE(q.buffer, buf);
    EXPECT_TRUE(Holds(q, concat(pattern(1024), pattern(1024))));
}

TEST(QueueSelfPush, AMiddleRunWithHeadAboveZeroWhenThePushGrows) {
    Q q;
    push_block(q, pattern(1000));
    q.pop(500);
    push_each(q, pattern(24, 1000));  // head 500, count 524: full to the end
    ASSERT_TRUE(FieldsAre(q, 500, 524, kInitial));
    q.push(q.front() + 10, 300);  // 500 + 524 + 300 >= 1024: 1024 + 600
    EXPECT_TRUE(FieldsAre(q, 0, 824, kInitial + 600));
    EXPECT_TRUE(Holds(q, concat(pattern(524, 500), pattern(300, 510))));
}

TEST(QueueSelfPush, TheLastByteWhenThePushGrows) {
    Q q;
    push_each(q, pattern(1024));
    q.push(q.back(), 1);  // grows by 2
    EXPECT_TRUE(FieldsAre(q, 0, 1025, kInitial + 2));
    std::vector<char> want = pattern(1024);
    want.push_back(pat(1023));
    EXPECT_TRUE(Holds(q, want));
}

TEST(QueueSelfPush, PoppedBytesBeforeHeadWhenThePushGrows) {
    Q q;
    push_each(q, pattern(1024));
    q.pop(1000);            // head 1000, count 24; buffer[0..1000) still holds the popped bytes
    q.push(q.buffer, 100);  // 1000 + 24 + 100 >= 1024: 1024 + 200
    EXPECT_TRUE(FieldsAre(q, 0, 124, kInitial + 200));
    EXPECT_TRUE(Holds(q, concat(pattern(24, 1000), pattern(100))));
}

TEST(QueueSelfPush, RepeatedDoublingFromItself) {
    Q q;
    push_block(q, pattern(16));
    std::vector<char> want = pattern(16);
    for (int i = 0; i < 10; ++i) {  // 16 -> 16384 bytes, growing several times
        q.push(q.front(), static_cast<int>(q.size()));
        want = concat(want, want);
        ASSERT_TRUE(Holds(q, want)) << "round " << i;
    }
}

// --- Overflow of the 32-bit fields ------------------------------------------------

TEST(QueueOverflow, BlockOfIntMaxOnANewQueueThrowsAndChangesNothing) {
    Q q;
    char src[1] = {'!'};  // never read
    const Fields before = fields(q);
    EXPECT_THROW(q.push(hide(src), hide(INT_MAX)), std::bad_array_new_length);  // 1024 + 2 * (2^31 - 1) > 2^32 - 1
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(q.empty());
    q.push('a');  // still usable
    EXPECT_TRUE(Holds(q, std::vector<char>(1, 'a')));
}

TEST(QueueOverflow, SmallestOverflowingBlockThrowsABadAlloc) {
    Q q;
    char src[1] = {'!'};
    const Fields before = fields(q);
    // 1024 + 2 * (2^31 - 512) == 2^32: the first length whose capacity does not fit.
    const int len = hide(INT_MAX - 511);
    bool caught = false;
    try {
        q.push(hide(src), len);
    } catch (const std::bad_alloc&) {  // bad_array_new_length is the one failure the queue reports
        caught = true;
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_THROW(q.push(hide(src), len), std::bad_array_new_length);
    EXPECT_TRUE(Unchanged(q, before));
}

TEST(QueueOverflow, BlockOverflowFromALargerCapacityWithHeldBytes) {
    Q q;
    push_block(q, pattern(1024));  // capacity 3072
    q.pop(7);
    const Fields before = fields(q);
    char src[1] = {'!'};
    // 3072 + 2 * (2^31 - 1536) == 2^32.
    EXPECT_THROW(q.push(hide(src), hide(INT_MAX - 1535)), std::bad_array_new_length);
    EXPECT_TRUE(Unchanged(q, before));  // head not reset, buffer kept
    EXPECT_TRUE(Holds(q, pattern(1017, 7)));
}

TEST(QueueOverflow, SinglePushOnAFakeFull2To31BufferThrowsAndChangesNothing) {
    Q q;
    push_block(q, pattern(10));
    {
        FieldGuard guard(q);
        q.head = 0;
        q.count = 0x80000000u;
        q.capacity = 0x80000000u;  // 2 * capacity == 2^32 does not fit
        const Fields faked = fields(q);
        EXPECT_THROW(q.push('x'), std::bad_array_new_length);
        EXPECT_TRUE(Unchanged(q, faked));

        q.head = 0x7ffffff0u;
        q.count = 0x10u;
        const Fields faked2 = fields(q);
        EXPECT_THROW(q.push('x'), std::bad_array_new_length);
        EXPECT_TRUE(Unchanged(q, faked2));

        q.head = 0;
        q.count = UINT32_MAX;
        q.capacity = UINT32_MAX;
        const Fields faked3 = fields(q);
        EXPECT_THROW(q.push('x'), std::bad_array_new_length);
        EXPECT_TRUE(Unchanged(q, faked3));
    }
    EXPECT_TRUE(FieldsAre(q, 0, 10, kInitial));
    EXPECT_TRUE(Holds(q, pattern(10)));
}

TEST(QueueOverflow, BlockPushWhoseSumWouldWrapThrowsInsteadOfWriting) {
    Q q;
    push_block(q, pattern(10));
    {
        FieldGuard guard(q);
        // A faked buffer of 2^32 - 1 bytes holding 2^32 - 11: in 32-bit
        // arithmetic head + count + 20 would wrap to 9 and "fit".
        q.head = 0;
        q.count = UINT32_MAX - 10;
        q.capacity = UINT32_MAX;
        const Fields faked = fields(q);
        char src[20] = {0};
        EXPECT_THROW(q.push(src, 20), std::bad_array_new_length);
        EXPECT_TRUE(Unchanged(q, faked));

        q.head = UINT32_MAX - 1;
        q.count = 1;
        const Fields faked2 = fields(q);
        EXPECT_THROW(q.push(src, 1), std::bad_array_new_length);
        EXPECT_TRUE(Unchanged(q, faked2));
    }
    EXPECT_TRUE(Holds(q, pattern(10)));
}

// --- Pops -------------------------------------------------------------------------

TEST(QueuePop, PopRemovesTheOldestWithoutMovingBytes) {
    Q q;
    push_block(q, pattern(10));
    char* const buf = q.buffer;
    char* const f = q.front();
    char* const b = q.back();
    q.pop();
    EXPECT_TRUE(FieldsAre(q, 1, 9, kInitial));
    EXPECT_EQ(q.buffer, buf);
    EXPECT_EQ(q.front(), f + 1);
    EXPECT_EQ(q.back(), b);
    q.pop(4);
    EXPECT_TRUE(FieldsAre(q, 5, 5, kInitial));
    EXPECT_EQ(q.front(), f + 5);
    EXPECT_TRUE(Holds(q, pattern(5, 5)));
}

TEST(QueuePop, OneAtATimeSetsHeadToZeroAtTheLastPop) {
    Q q;
    push_block(q, pattern(50));
    for (std::uint32_t i = 1; i < 50; ++i) {
        q.pop();
        ASSERT_TRUE(FieldsAre(q, i, 50 - i, kInitial));
        ASSERT_EQ(*q.front(), pat(i));
    }
    q.pop();
    EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial));
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), nullptr);
}

TEST(QueuePop, PopSizeEmptiesAndTheNextPushStoresAtTheStart) {
    Q q;
    push_block(q, pattern(600));
    q.pop(100);
    char* const buf = q.buffer;
    q.pop(static_cast<int>(q.size()));
    EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial));
    EXPECT_TRUE(q.empty());
    q.push('n');
    EXPECT_TRUE(FieldsAre(q, 0, 1, kInitial));
    EXPECT_EQ(q.buffer, buf);
    EXPECT_EQ(q.buffer[0], 'n');
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), q.buffer);
}

TEST(QueuePop, EmptyingReclaimsThePoppedSpaceWithoutGrowth) {
    Q q;
    char* const buf = q.buffer;
    for (int round = 0; round < 5; ++round) {
        push_block(q, pattern(1000, static_cast<std::uint32_t>(round)));
        q.pop(1000);
        ASSERT_TRUE(FieldsAre(q, 0, 0, kInitial));
    }
    EXPECT_EQ(q.buffer, buf);
}

TEST(QueuePop, PopZeroDoesNothing) {
    Q q;
    push_block(q, pattern(20));
    q.pop(3);
    Fields before = fields(q);
    q.pop(0);
    EXPECT_TRUE(Unchanged(q, before));
    Q e;
    before = fields(e);
    e.pop(0);
    EXPECT_TRUE(Unchanged(e, before));
}

TEST(QueuePop, PopOnEmptyDoesNothing) {
    Q q;
    Fields before = fields(q);
    q.pop();
    q.pop();
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(q.empty());
    q.push('a');
    q.pop();
    before = fields(q);
    q.pop();
    EXPECT_TRUE(Unchanged(q, before));
    q.push('b');
    EXPECT_TRUE(FieldsAre(q, 0, 1, kInitial));
    EXPECT_TRUE(Holds(q, std::vector<char>(1, 'b')));
}

TEST(QueuePop, OverPoppingEmptiesWithHeadZero) {
    const int ns[] = {31, 32, 1000, 1024, 5000, INT_MAX};
    for (int n : ns) {
        Q q;
        push_block(q, pattern(40));
        q.pop(10);  // head 10, count 30
        const char* const buf = q.buffer;
        q.pop(n);
        EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial)) << "pop(" << n << ")";
        EXPECT_EQ(q.buffer, buf);
        EXPECT_EQ(q.front(), q.buffer);
        EXPECT_EQ(q.back(), nullptr);
        q.push('z');  // the next byte goes to the start of the buffer
        EXPECT_TRUE(FieldsAre(q, 0, 1, kInitial)) << "pop(" << n << ")";
        EXPECT_EQ(q.buffer[0], 'z');
    }
    Q e;
    e.pop(5);
    EXPECT_TRUE(FieldsAre(e, 0, 0, kInitial));
}

TEST(QueuePop, NegativeCountDoesNothing) {
    const int ns[] = {-1, -2, -30, -1024, INT_MIN};
    for (int n : ns) {
        Q q;
        push_block(q, pattern(40));
        q.pop(10);
        const Fields before = fields(q);
        q.pop(n);
        EXPECT_TRUE(Unchanged(q, before)) << "pop(" << n << ")";
        EXPECT_TRUE(Holds(q, pattern(30, 10)));
        Q e;
        const Fields eb = fields(e);
        e.pop(n);
        EXPECT_TRUE(Unchanged(e, eb)) << "pop(" << n << ") on empty";
    }
}

// --- Queries --------------------------------------------------------------------

TEST(QueueQuery, FrontOnEmptyIsTheStartOfTheBufferBackIsNull) {
    Q q;
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.front(), q.buffer + q.head);
    EXPECT_EQ(q.back(), nullptr);
    char dst[1] = {'d'};
    std::memcpy(dst, q.front(), 0);  // a zero-length read from front() is safe
    EXPECT_EQ(dst[0], 'd');

    // Emptied from a head far from 0, by either pop.
    push_block(q, pattern(700));
    q.pop(600);
    q.pop(100);
    EXPECT_EQ(q.head, 0u);
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), nullptr);
    push_block(q, pattern(700));
    q.pop(699);
    q.pop();
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), nullptr);
    q.push('q');  // front() of the empty queue was where the next byte goes
    EXPECT_EQ(*q.buffer, 'q');
    q.pop();

    // After a growth too.
    push_block(q, pattern(5000));
    q.pop(5000);
    EXPECT_TRUE(FieldsAre(q, 0, 0, kInitial + 10000));
    EXPECT_EQ(q.front(), q.buffer);
    EXPECT_EQ(q.back(), nullptr);
}

TEST(QueueQuery, EmptyAndSizeFollowCount) {
    Q q;
    for (std::uint32_t i = 1; i <= 2000; ++i) {
        q.push(pat(i));
        ASSERT_EQ(q.size(), i);
        ASSERT_FALSE(q.empty());
    }
    for (std::uint32_t i = 2000; i > 0; i -= 100) {
        ASSERT_EQ(q.size(), i);
        q.pop(100);
    }
    EXPECT_EQ(q.size(), 0u);
    EXPECT_TRUE(q.empty());
}

TEST(QueueQuery, FrontAndBackStayValidUntilAGrowingPush) {
    Q q;
    push_block(q, pattern(10));
    char* const f = q.front();
    char* const b = q.back();
    push_block(q, pattern(500, 10));
    q.push('x');
    EXPECT_EQ(q.front(), f);
    EXPECT_EQ(*f, pat(0));
    EXPECT_EQ(*b, pat(9));
    // A read of a run straight from front().
    EXPECT_EQ(std::memcmp(f, pattern(510).data(), 510), 0);
}

// --- Copies -----------------------------------------------------------------------

// a and b have equal fields (other than the buffer, which must differ) and
// the same held bytes at the same offsets.
::testing::AssertionResult SameButOwnBuffer(Q& a, Q& b) {
    if (a.head != b.head || a.count != b.count || a.capacity != b.capacity)
        return ::testing::AssertionFailure() << show(fields(a)) << " vs " << show(fields(b));
    if (a.buffer == b.buffer) return ::testing::AssertionFailure() << "the two queues share one buffer";
    if (a.count != 0 && std::memcmp(a.buffer + a.head, b.buffer + b.head, a.count) != 0)
        return ::testing::AssertionFailure() << "held bytes differ";
    return ::testing::AssertionSuccess();
}

// A source with head > 0 and a capacity above the initial one.
void make_source(Q& s) {
    push_block(s, pattern(1024));  // capacity 3072
    s.pop(999);                    // head 999, count 25
}

TEST(QueueCopy, ConstructionIsDeepWithTheSameFields) {
    Q s;
    make_source(s);
    const Fields before = fields(s);
    Q c(s);
    EXPECT_TRUE(SameButOwnBuffer(c, s));
    EXPECT_TRUE(FieldsAre(c, 999, 25, 3 * kInitial));
    EXPECT_TRUE(Unchanged(s, before));
    EXPECT_TRUE(Holds(c, pattern(25, 999)));
    c.buffer[c.capacity - 1] = 'e';  // the copy's buffer has the source's capacity (ASan checks)
}

TEST(QueueCopy, ConstructionFromNewAndFromEmptied) {
    Q n;
    Q c(n);
    EXPECT_TRUE(SameButOwnBuffer(c, n));
    EXPECT_TRUE(FieldsAre(c, 0, 0, kInitial));
    EXPECT_EQ(c.back(), nullptr);

    Q s;
    push_block(s, pattern(2000));
    s.pop(2000);
    Q d(s);
    EXPECT_TRUE(FieldsAre(d, 0, 0, kInitial + 4000));
    EXPECT_NE(d.buffer, s.buffer);
}

// Every small held count, with head 0 and above, by construction and by
// assignment; each source is filled twice with different bytes, so that a
// copy that skips its bytes cannot pass on what a recycled buffer held.
TEST(QueueCopy, EveryHeldCountIsCopied) {
    static const struct {
        std::uint32_t pushed, popped;  // a block of pushed bytes, then pop(popped)
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {3, 2}, {1030, 1029}, {1030, 1028}, {1030, 0}};
    for (const auto& c : cases) {
        for (std::uint32_t from : {0u, 128u}) {
            Q s;
            push_block(s, pattern(c.pushed, from));
            s.pop(static_cast<int>(c.popped));
            const std::vector<char> held = pattern(c.pushed - c.popped, from + c.popped);
            const Q& source = s;
            Q constructed(source);
            EXPECT_TRUE(SameButOwnBuffer(constructed, s)) << c.pushed << " pushed, " << c.popped << " popped";
            EXPECT_TRUE(Holds(constructed, held)) << c.pushed << " pushed, " << c.popped << " popped";
            Q assigned;
            push_block(assigned, pattern(7, 9000));
            assigned = source;
            EXPECT_TRUE(SameButOwnBuffer(assigned, s)) << c.pushed << " pushed, " << c.popped << " popped";
            EXPECT_TRUE(Holds(assigned, held)) << c.pushed << " pushed, " << c.popped << " popped";
        }
    }
}

TEST(QueueCopy, CopiesAreIndependent) {
    Q s;
    make_source(s);
    Q c(s);
    c.front()[0] = '#';
    c.push('c');
    c.pop(3);
    EXPECT_TRUE(FieldsAre(s, 999, 25, 3 * kInitial));
    EXPECT_TRUE(Holds(s, pattern(25, 999)));
    s.push('s');
    s.pop();
    EXPECT_TRUE(FieldsAre(c, 1002, 23, 3 * kInitial));
    std::vector<char> want = pattern(22, 1002);
    want.push_back('c');
    EXPECT_TRUE(Holds(c, want));
}

TEST(QueueCopy, CopyOutlivesItsSource) {
    Q* s = new Q;
    make_source(*s);
    Q c(*s);
    Q a;
    a = *s;
    delete s;
    EXPECT_TRUE(Holds(c, pattern(25, 999)));
    EXPECT_TRUE(Holds(a, pattern(25, 999)));
    c.push('x');
    a.push('y');
}

// Applies one scripted sequence to both queues and checks after each step
// that they agree field for field (so they grow at the same push).
void same_future(Q& a, Q& b) {
    char blk[64];
    for (int i = 0; i < 64; ++i)
        blk[i] = pat(5000 + static_cast<std::uint32_t>(i));
    for (int step = 0; step < 3000; ++step) {
        switch (step % 9) {
            case 0:
            case 1:
            case 2:
            case 3:
                a.push(pat(static_cast<std::uint32_t>(step)));
                b.push(pat(static_cast<std::uint32_t>(step)));
                break;
            case 4:
                a.push(blk, step % 64);
                b.push(blk, step % 64);
                break;
            case 5:
                a.pop(step % 13);
                b.pop(step % 13);
                break;
            case 6:
                a.pop();
                b.pop();
                break;
            case 7:
                a.push(blk, 0);
                b.push(blk, 0);
                break;
            default:
                a.push(blk, 1);
                b.push(blk, 1);
                break;
        }
        ASSERT_TRUE(SameButOwnBuffer(a, b)) << "step " << step;
    }
}

TEST(QueueCopy, TheCopyGrowsWhereTheSourceGrows) {
    Q s;
    push_block(s, pattern(1000));
    s.pop(999);
    Q c(s);  // head 999 kept: 24 singles fit, the 25th doubles
    for (int i = 0; i < 24; ++i)
        c.push('.');
    EXPECT_TRUE(FieldsAre(c, 999, 25, kInitial));
    c.push('.');
    EXPECT_TRUE(FieldsAre(c, 0, 26, 2 * kInitial));
}

TEST(QueueCopy, ConstructedCopyBehavesAsTheSource) {
    Q s;
    make_source(s);
    Q c(s);
    same_future(s, c);
}

TEST(QueueCopy, AssignmentIsDeepAndReturnsTheTarget) {
    Q s;
    make_source(s);
    const Fields before = fields(s);
    Q t;
    push_block(t, pattern(100, 7000));
    Q& r = (t = s);
    EXPECT_EQ(&r, &t);
    EXPECT_TRUE(SameButOwnBuffer(t, s));
    EXPECT_TRUE(Unchanged(s, before));
    EXPECT_TRUE(Holds(t, pattern(25, 999)));
    t.buffer[t.capacity - 1] = 'e';  // own buffer of the source's capacity (ASan checks)
}

TEST(QueueCopy, AssignmentTakesTheSourceCapacityEvenWhenSmaller) {
    Q s;
    push_block(s, pattern(30));
    s.pop(4);
    Q t;
    push_block(t, pattern(5000));  // capacity 11024
    t.pop(17);
    t = s;
    EXPECT_TRUE(FieldsAre(t, 4, 26, kInitial));
    EXPECT_TRUE(SameButOwnBuffer(t, s));
    EXPECT_TRUE(Holds(t, pattern(26, 4)));
}

TEST(QueueCopy, AssignmentFromAnEmptyQueue) {
    Q s;
    Q t;
    push_block(t, pattern(300));
    t = s;
    EXPECT_TRUE(FieldsAre(t, 0, 0, kInitial));
    EXPECT_TRUE(SameButOwnBuffer(t, s));
    EXPECT_EQ(t.back(), nullptr);
    EXPECT_EQ(t.front(), t.buffer);
}

TEST(QueueCopy, AssignedCopyIsIndependentAndBehavesAsTheSource) {
    Q s;
    make_source(s);
    Q t;
    t = s;
    t.front()[1] = '#';
    t.pop();
    EXPECT_TRUE(Holds(s, pattern(25, 999)));
    Q u;
    u = s;
    same_future(s, u);
}

TEST(QueueCopy, ChainedAssignment) {
    Q s;
    make_source(s);
    Q a, b;
    a = b = s;
    EXPECT_TRUE(SameButOwnBuffer(a, s));
    EXPECT_TRUE(SameButOwnBuffer(b, s));
    EXPECT_NE(a.buffer, b.buffer);
}

TEST(QueueCopy, SelfAssignmentLeavesTheQueueUnchanged) {
    Q q;
    make_source(q);
    const Fields before = fields(q);
    Q& alias = q;  // through a reference, so that no compiler warns of q = q
    Q& r = (q = alias);
    EXPECT_EQ(&r, &q);
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(Holds(q, pattern(25, 999)));

    Q e;
    const Fields eb = fields(e);
    Q& ealias = e;
    e = ealias;
    EXPECT_TRUE(Unchanged(e, eb));
}

// --- Against the reference model -------------------------------------------------

// A small deterministic generator (xorshift32), so that the run is the same
// on every platform.
struct Rng {
    explicit Rng(std::uint32_t seed) : s(seed) {}
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// The weights of the operations of a random run, out of 100, cumulated in
// this order; max_block bounds the block lengths (and pop(n) takes n up to
// 2 * max_block + 1).
struct Mix {
    std::uint32_t single, block, self_block, negative_block, pop_one, pop_n, pop_negative;  // the rest: pop(size() + k)
    std::uint32_t max_block;
};

// Runs a random mix of every operation (single and block pushes, block
// pushes from the queue's own held bytes, negative lengths with a null
// source, all pops) on a queue and on the reference model of
// reliability/queue_model.h, which checks after each step that the fields
// and the queries agree exactly and that the buffer moves exactly at a
// growth, and every held byte at every 16th step and at each growth.
// Returns the number of growths.
unsigned long run_model(std::uint32_t seed, const Mix& mix, int steps) {
    const std::uint32_t max_block = mix.max_block;
    const std::uint32_t t_single = mix.single, t_block = t_single + mix.block, t_self = t_block + mix.self_block,
                        t_neg = t_self + mix.negative_block, t_pop1 = t_neg + mix.pop_one, t_popn = t_pop1 + mix.pop_n,
                        t_popneg = t_popn + mix.pop_negative;
    zr::QueueHarness h;
    h.compare_bytes_every(16);
    Q& q = h.queue(0);
    Rng rng(seed);
    std::uint32_t next = 0;
    for (int step = 0; step < steps && h.report().ok(); ++step) {
        const std::uint32_t op = rng.below(100);
        if (op < t_single) {
            h.push(0, pat(next++));
        } else if (op < t_block) {
            const int len = static_cast<int>(rng.below(max_block + 1));
            std::vector<char> src = pattern(static_cast<std::uint32_t>(len), next);
            next += static_cast<std::uint32_t>(len);
            h.push(0, src.data(), len);
        } else if (op < t_self && q.count != 0) {
            // A run of the queue's own held bytes.
            const std::uint32_t from = rng.below(q.count);
            const std::uint32_t room = std::min(q.count - from, max_block);
            h.push(0, q.front() + from, static_cast<int>(rng.below(room + 1)));
        } else if (op < t_neg) {
            h.push(0, null_src(), -static_cast<int>(rng.below(1000)) - 1);
        } else if (op < t_pop1) {
            h.pop(0);
        } else if (op < t_popn) {
            h.pop(0, static_cast<int>(rng.below(2 * max_block + 2)));
        } else if (op < t_popneg) {
            h.pop(0, -static_cast<int>(rng.below(100)) - 1);
        } else {
            h.pop(0, static_cast<int>(q.size()) + static_cast<int>(rng.below(3)));
        }
        EXPECT_TRUE(h.report().ok()) << "step " << step << ", op " << op << ": " << h.report().first();
    }
    return h.growths();
}

TEST(QueueModel, RandomOperationsWithLargeBlocksFollowTheRulesExactly) {
    const Mix mix = {40, 20, 6, 2, 12, 17, 2, 300};
    EXPECT_GE(run_model(2463534242u, mix, 20000), 10u);  // the run exercised growth
}

TEST(QueueModel, RandomOperationsWithSmallBlocksFollowTheRulesExactly) {
    const Mix mix = {50, 25, 5, 2, 8, 8, 2, 6};  // never pop(size() + k): the queue fills up
    EXPECT_GE(run_model(88172645u, mix, 40000), 10u);
}

}  // namespace
