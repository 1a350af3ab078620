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

// --- Growth thresholds ---------------------------------------------------------------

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

// A zero-length block never reads src, so a null src is allowed: it copies
// nothing and follows the growth test as any zero-length block does. The
// asan preset's UndefinedBehaviorSanitizer reports a memcpy from a null
// pointer even of zero bytes, on the push's own copy and on the growth's.
TEST(QueueBlockPush, ZeroLengthFromANullSourceCopiesNothing) {
    Q q;
    push_block(q, pattern(300));
    q.pop(20);
    const Fields before = fields(q);
    q.push(null_src(), 0);
    EXPECT_TRUE(Unchanged(q, before));
    q.push(nullptr, 0);  // the literal, as a caller writes it
    EXPECT_TRUE(Unchanged(q, before));

    Q full;
    push_each(full, pattern(1024));  // head + count == capacity: the push grows, to the same capacity
    full.pop(24);
    full.push(null_src(), 0);
    EXPECT_TRUE(FieldsAre(full, 0, 1000, 1024));
    EXPECT_TRUE(Holds(full, pattern(1000, 24)));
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

// --- Block pushes from the queue's own bytes (run under ASan) ------------------------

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

// --- Overflow of the 32-bit fields ---------------------------------------------------

class QueueOverflow : public zt::CatchingTest {};

TEST_F(QueueOverflow, BlockOfIntMaxOnANewQueueThrowsAndChangesNothing) {
    Q q;
    char src[1] = {'!'};  // never read
    const Fields before = fields(q);
    EXPECT_THROW(q.push(hide(src), hide(INT_MAX)), std::bad_array_new_length);  // 1024 + 2 * (2^31 - 1) > 2^32 - 1
    EXPECT_TRUE(Unchanged(q, before));
    EXPECT_TRUE(q.empty());
    q.push('a');  // still usable
    EXPECT_TRUE(Holds(q, std::vector<char>(1, 'a')));
}

TEST_F(QueueOverflow, SmallestOverflowingBlockThrowsABadAlloc) {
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

TEST_F(QueueOverflow, BlockOverflowFromALargerCapacityWithHeldBytes) {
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

TEST_F(QueueOverflow, SinglePushOnAFakeFull2To31BufferThrowsAndChangesNothing) {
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

TEST_F(QueueOverflow, BlockPushWhoseSumWouldWrapThrowsInsteadOfWriting) {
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

// --- Pops ----------------------------------------------------------------------------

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
