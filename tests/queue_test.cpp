// The byte queue, with the faults it mends (own-buffer pushes, negative
// lengths, 32-bit overflow, over-popping, empty reads): the growth arithmetic read
// through the public fields, byte order across growth, pops, queries, block
// pushes from the queue's own bytes and the 32-bit overflow guard. The
// copies are in queue_copy_test.cpp, a seeded random run against the
// reference model in queue_model_test.cpp, and what a caller can and cannot
// write in contract/queue.cpp.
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
#include <vector>

#include "support/queue.h"

namespace {

typedef CzoQueue Q;
typedef zt::QueueStep S;
typedef zt::QueueCase Case;
typedef zt::QueueBytes Bytes;
using zt::concat;
using zt::FieldGuard;
using zt::Fields;
using zt::fields;
using zt::FieldsAre;
using zt::hide;
using zt::Holds;
using zt::kInitial;
using zt::null_src;
using zt::pat;
using zt::pattern;
using zt::push_block;
using zt::push_each;
using zt::run_cases;
using zt::run_steps;
using zt::Unchanged;

// --- Construction --------------------------------------------------------------------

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

// --- Single pushes -------------------------------------------------------------------

// A single push stores its byte at head + count; it grows only as "Growth
// thresholds" says.
TEST(QueuePush, EachSinglePushStoresItsByteAtHeadPlusCount) {
    run_cases({
        {"three single pushes, then pop()",
         {{S::kSingles, 3, 0, 3, kInitial, false}, {S::kPops, 1, 1, 2, kInitial, false}}},
        {"ten single pushes onto a queue emptied, then refilled from head 2",
         {{S::kSingles, 1, 0, 1, kInitial, false},
          {S::kPops, 1, 0, 0, kInitial, false},  // empties: head back to 0
          {S::kBlock, 5, 0, 5, kInitial, false},
          {S::kPop, 2, 2, 3, kInitial, false},
          {S::kSingles, 10, 2, 13, kInitial, false}}},
    });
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

// --- Growth thresholds ---------------------------------------------------------------

// The single push grows to 2 * capacity when head + count >= capacity; the
// block push grows to capacity + 2 * len when head + count + len >=
// capacity, so a block that would exactly fill the buffer grows it, and a
// block of 0 bytes moves the held bytes to a new buffer of the same size
// when none is free. Popped space before head never stops a growth.
TEST(QueueGrowth, EachPushGrowsExactlyAtItsThreshold) {
    run_cases({
        {"1024 single pushes fit; the next doubles",
         {{S::kSingles, 1024, 0, 1024, kInitial, false}, {S::kSingles, 1, 0, 1025, 2 * kInitial, true}}},
        {"single pushes keep doubling",
         {{S::kSingles, 1024, 0, 1024, kInitial, false},
          {S::kSingles, 1, 0, 1025, 2 * kInitial, true},
          {S::kSingles, 1023, 0, 2048, 2 * kInitial, false},
          {S::kSingles, 1, 0, 2049, 4 * kInitial, true},
          {S::kSingles, 2047, 0, 4096, 4 * kInitial, false},
          {S::kSingles, 1, 0, 4097, 8 * kInitial, true},
          {S::kSingles, 4095, 0, 8192, 8 * kInitial, false},
          {S::kSingles, 1, 0, 8193, 16 * kInitial, true},
          {S::kSingles, 807, 0, 9000, 16 * kInitial, false}}},
        {"with 1023 held a single push fills the last byte",
         {{S::kBlock, 1023, 0, 1023, kInitial, false}, {S::kSingles, 1, 0, 1024, kInitial, false}}},
        {"a 1023-byte block fits", {{S::kBlock, 1023, 0, 1023, kInitial, false}}},
        {"a 1024-byte block triples the capacity", {{S::kBlock, 1024, 0, 1024, 3 * kInitial, true}}},
        {"with 1023 held one-byte blocks grow by 2, fit, grow by 2",
         {{S::kSingles, 1023, 0, 1023, kInitial, false},
          {S::kBlock, 1, 0, 1024, 1026, true},
          {S::kBlock, 1, 0, 1025, 1026, false},
          {S::kBlock, 1, 0, 1026, 1028, true}}},
        {"a block that would exactly fill grows",
         {{S::kBlock, 1000, 0, 1000, kInitial, false},
          {S::kBlock, 24, 0, 1024, kInitial + 48, true},
          {S::kBlock, 47, 0, 1071, kInitial + 48, false}}},
        {"block growth adds twice the length to the current capacity",
         {{S::kBlock, 1024, 0, 1024, 3 * kInitial, true},
          {S::kBlock, 2000, 0, 3024, 3 * kInitial, false},
          {S::kBlock, 100, 0, 3124, 3 * kInitial + 200, true}}},
        {"block growth moves the held bytes to the start, though 990 bytes before head are free",
         {{S::kBlock, 1000, 0, 1000, kInitial, false},
          {S::kPop, 990, 990, 10, kInitial, false},
          {S::kBlock, 30, 0, 40, kInitial + 60, true}}},
        {"after a 1000-byte block and pop(999), 24 singles fit and the 25th doubles",
         {{S::kBlock, 1000, 0, 1000, kInitial, false},
          {S::kPop, 999, 999, 1, kInitial, false},
          {S::kSingles, 24, 999, 25, kInitial, false},
          {S::kSingles, 1, 0, 26, 2 * kInitial, true}}},
        {"a zero-length block on a new queue copies nothing", {{S::kBlock, 0, 0, 0, kInitial, false}}},
        {"a zero-length block with room does not grow",
         {{S::kBlock, 1023, 0, 1023, kInitial, false},
          {S::kPop, 5, 5, 1018, kInitial, false},
          {S::kBlock, 0, 5, 1018, kInitial, false}}},
        {"a zero-length block on a full buffer moves the bytes to a new buffer of the same size",
         {{S::kSingles, 1024, 0, 1024, kInitial, false},
          {S::kBlock, 0, 0, 1024, kInitial, true},
          {S::kPop, 100, 100, 924, kInitial, false},
          {S::kBlock, 0, 0, 924, kInitial, true}}},
    });
}

// --- Block pushes --------------------------------------------------------------------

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

// A negative length does nothing, not even a growth of a full buffer (which
// a length taken as 0 would do), and src is not read; a zero-length block
// never reads src either, so a null src is allowed: it copies nothing and
// follows the growth test as any zero-length block does. The asan preset's
// UndefinedBehaviorSanitizer reports a memcpy from a null pointer even of
// zero bytes, on the push's own copy and on the growth's. Each push is
// checked on its own: a second growth to the same size may get the first
// buffer back from the allocator, so a check after both could see the same
// fields and buffer again.
TEST(QueueBlockPush, ANegativeOrZeroLengthCopiesNothing) {
    std::vector<Case> cases;
    Case held{"negative lengths with 280 bytes held from head 20",
              {{S::kBlock, 300, 0, 300, kInitial, false}, {S::kPop, 20, 20, 280, kInitial, false}}};
    for (int len : {-1, -2, -1024, INT_MIN}) {
        held.steps.push_back({S::kBlock, len, 20, 280, kInitial, false});
        held.steps.push_back({S::kNullBlock, len, 20, 280, kInitial, false});  // src is not read
    }
    cases.push_back(held);
    cases.push_back({"a zero-length block from a null source, with room",
                     {{S::kBlock, 300, 0, 300, kInitial, false},
                      {S::kPop, 20, 20, 280, kInitial, false},
                      {S::kNullBlock, 0, 20, 280, kInitial, false},
                      {S::kNullLiteral, 0, 20, 280, kInitial, false}}});
    cases.push_back({"a zero-length block from a null source grows a full buffer, to the same capacity",
                     {{S::kSingles, 1024, 0, 1024, kInitial, false},
                      {S::kPop, 24, 24, 1000, kInitial, false},
                      {S::kNullBlock, 0, 0, 1000, kInitial, true}}});
    Case ends{"negative lengths on a new queue and on a full one",
              {{S::kBlock, -1, 0, 0, kInitial, false}, {S::kSingles, 1024, 0, 1024, kInitial, false}}};
    for (int len : {-1, INT_MIN, -1024})
        ends.steps.push_back({S::kBlock, len, 0, 1024, kInitial, false});
    cases.push_back(ends);
    run_cases(cases);
}

// --- Block pushes from the queue's own bytes (run under ASan) ------------------------

// A block whose source lies in the queue's own buffer is copied before that
// buffer is released, also when the push grows it: the held bytes, a run in
// the middle with head above zero, the last byte, and popped bytes before
// head (which the buffer still holds).
TEST(QueueSelfPush, EachBlockFromTheQueuesOwnBufferIsCopiedBeforeTheBufferIsReleased) {
    run_cases({
        {"50 held bytes, without growth",
         {{S::kBlock, 100, 0, 100, kInitial, false}, {S::kOwn, 50, 0, 150, kInitial, false, 0, 0}}},
        {"all 1024 held bytes, when the push grows (2048 >= 1024: to 1024 + 2048)",
         {{S::kSingles, 1024, 0, 1024, kInitial, false}, {S::kOwn, 1024, 0, 2048, 3 * kInitial, true, 0, 0}}},
        {"a middle run with head above zero, when the push grows (500 + 524 + 300 >= 1024: to 1024 + 600)",
         {{S::kBlock, 1000, 0, 1000, kInitial, false},
          {S::kPop, 500, 500, 500, kInitial, false},
          {S::kSingles, 24, 500, 524, kInitial, false},  // full to the end
          {S::kOwn, 300, 0, 824, kInitial + 600, true, 510, 510}}},
        {"the last byte, when the push grows by 2",
         {{S::kSingles, 1024, 0, 1024, kInitial, false}, {S::kOwn, 1, 0, 1025, kInitial + 2, true, 1023, 1023}}},
        {"100 popped bytes before head, when the push grows (1000 + 24 + 100 >= 1024: to 1024 + 200)",
         {{S::kSingles, 1024, 0, 1024, kInitial, false},
          {S::kPop, 1000, 1000, 24, kInitial, false},  // buffer[0..1000) still holds the popped bytes
          {S::kOwn, 100, 0, 124, kInitial + 200, true, 0, 0}}},
    });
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

// --- Overflow of the 32-bit fields ---------------------------------------------------

class QueueOverflow : public zt::CatchingTest {};

// A growth whose capacity, or whose head + count + len, does not fit in 32
// bits throws std::bad_array_new_length, which a caller catches as the
// std::bad_alloc it is, and leaves the queue exactly as it was: the real
// ones, from the smallest length whose capacity reaches 2^32 up, and, on a
// queue whose fields are faked to hold almost 2^32 bytes, the single push
// whose doubling would not fit and the block pushes whose sums would wrap in
// 32 bits (to a few bytes that "fit").
TEST_F(QueueOverflow, EachPushBeyond32BitsThrowsAndChangesNothing) {
    struct Faked {
        bool faked;
        std::uint32_t head, count, capacity;
    };
    const Faked real = {false, 0, 0, 0};
    const struct {
        const char* what;
        std::vector<S> steps;  // before the push
        Faked fields;          // then faked, if at all
        int len;               // the block's length; 0: a single push
    } cases[] = {
        {"a block of INT_MAX on a new queue (1024 + 2 * (2^31 - 1) > 2^32 - 1)", {}, real, INT_MAX},
        {"the smallest overflowing block (1024 + 2 * (2^31 - 512) == 2^32)", {}, real, INT_MAX - 511},
        {"a block from a larger capacity with bytes held (3072 + 2 * (2^31 - 1536) == 2^32)",
         {{S::kBlock, 1024, 0, 1024, 3 * kInitial, true}, {S::kPop, 7, 7, 1017, 3 * kInitial, false}},
         real,
         INT_MAX - 1535},
        {"a single push on a full buffer of 2^31 (2 * capacity == 2^32)",
         {{S::kBlock, 10, 0, 10, kInitial, false}},
         {true, 0, 0x80000000u, 0x80000000u},
         0},
        {"a single push on a buffer of 2^31 full from head 2^31 - 16",
         {{S::kBlock, 10, 0, 10, kInitial, false}},
         {true, 0x7ffffff0u, 0x10u, 0x80000000u},
         0},
        {"a single push on a full buffer of 2^32 - 1",
         {{S::kBlock, 10, 0, 10, kInitial, false}},
         {true, 0, UINT32_MAX, UINT32_MAX},
         0},
        {"a block of 20 that head + count + 20 would wrap to 9",
         {{S::kBlock, 10, 0, 10, kInitial, false}},
         {true, 0, UINT32_MAX - 10, UINT32_MAX},
         20},
        {"a block of 1 on a buffer of 2^32 - 1 full from head 2^32 - 2",
         {{S::kBlock, 10, 0, 10, kInitial, false}},
         {true, UINT32_MAX - 1, 1, UINT32_MAX},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q q;
        Bytes m;
        run_steps(q, m, c.steps);
        const Fields real_fields = fields(q);
        {
            FieldGuard guard(q);  // restores the real fields, whatever happens
            if (c.fields.faked) {
                q.head = c.fields.head;
                q.count = c.fields.count;
                q.capacity = c.fields.capacity;
            }
            const Fields before = fields(q);
            char src[20] = {0};  // never read
            const auto push = [&] {
                if (c.len == 0)
                    q.push('x');
                else
                    q.push(hide(src), hide(c.len));
            };
            bool caught = false;
            try {
                push();
            } catch (const std::bad_alloc&) {  // bad_array_new_length is the one failure the queue reports
                caught = true;
            }
            EXPECT_TRUE(caught);
            EXPECT_TRUE(Unchanged(q, before));  // head not reset, buffer kept
            EXPECT_THROW(push(), std::bad_array_new_length);
            EXPECT_TRUE(Unchanged(q, before));
        }
        EXPECT_TRUE(Unchanged(q, real_fields));
        EXPECT_TRUE(Holds(q, m.bytes()));
        q.push('a');  // still usable
        m.held.push_back('a');
        EXPECT_TRUE(Holds(q, m.bytes()));
    }
}

// --- Pops ----------------------------------------------------------------------------

// pop() removes the oldest byte, pop(n) the n oldest, without moving the
// others; emptying sets head to 0, so that the next push stores at the start
// and the popped space is reused without growth; pop() on an empty queue,
// pop(0) and a negative n do nothing; n >= size() empties.
TEST(QueuePop, EachPopRemovesTheOldestBytesOrNothing) {
    std::vector<Case> cases = {
        {"pop() then pop(4) remove the oldest without moving the others",
         {{S::kBlock, 10, 0, 10, kInitial, false},
          {S::kPops, 1, 1, 9, kInitial, false},
          {S::kPop, 4, 5, 5, kInitial, false}}},
        {"pop() one at a time sets head to 0 at the last",
         {{S::kBlock, 50, 0, 50, kInitial, false}, {S::kPops, 50, 0, 0, kInitial, false}}},
        {"pop(size()) empties, and the next push stores at the start of the same buffer",
         {{S::kBlock, 600, 0, 600, kInitial, false},
          {S::kPop, 100, 100, 500, kInitial, false},
          {S::kPop, 500, 0, 0, kInitial, false},
          {S::kSingles, 1, 0, 1, kInitial, false}}},
        {"emptying reclaims the popped space without growth", {}},
        {"pop(0) does nothing",
         {{S::kBlock, 20, 0, 20, kInitial, false},
          {S::kPop, 3, 3, 17, kInitial, false},
          {S::kPop, 0, 3, 17, kInitial, false}}},
        {"pop(0) on a new queue does nothing", {{S::kPop, 0, 0, 0, kInitial, false}}},
        {"pop() on an empty queue does nothing",
         {{S::kPops, 1, 0, 0, kInitial, false},
          {S::kPops, 1, 0, 0, kInitial, false},
          {S::kSingles, 1, 0, 1, kInitial, false},
          {S::kPops, 1, 0, 0, kInitial, false},
          {S::kPops, 1, 0, 0, kInitial, false},
          {S::kSingles, 1, 0, 1, kInitial, false}}},
        {"pop(5) on a new queue empties it", {{S::kPop, 5, 0, 0, kInitial, false}}},
    };
    for (int round = 0; round < 5; ++round) {
        cases[3].steps.push_back({S::kBlock, 1000, 0, 1000, kInitial, false});
        cases[3].steps.push_back({S::kPop, 1000, 0, 0, kInitial, false});
    }
    for (int n : {31, 32, 1000, 1024, 5000, INT_MAX})
        cases.push_back({"pop(" + std::to_string(n) + ") beyond size() empties with head 0",
                         {{S::kBlock, 40, 0, 40, kInitial, false},
                          {S::kPop, 10, 10, 30, kInitial, false},
                          {S::kPop, n, 0, 0, kInitial, false},
                          {S::kSingles, 1, 0, 1, kInitial, false}}});  // the next byte goes to the start
    for (int n : {-1, -2, -30, -1024, INT_MIN}) {
        cases.push_back({"pop(" + std::to_string(n) + ") does nothing",
                         {{S::kBlock, 40, 0, 40, kInitial, false},
                          {S::kPop, 10, 10, 30, kInitial, false},
                          {S::kPop, n, 10, 30, kInitial, false}}});
        cases.push_back(
            {"pop(" + std::to_string(n) + ") on a new queue does nothing", {{S::kPop, n, 0, 0, kInitial, false}}});
    }
    run_cases(cases);
}

// --- Queries -------------------------------------------------------------------------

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

}  // namespace
