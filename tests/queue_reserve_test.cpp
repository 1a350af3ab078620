// CzoQueue::reserve(n): afterwards capacity >= head + count + n + 1, so that
// pushes of n more bytes, in any mix of single and block pushes, do not grow
// the buffer; when it must grow, the held bytes move to the start of a new
// buffer of the larger of that and twice the old capacity; otherwise nothing
// changes. A capacity beyond 32 bits throws std::bad_array_new_length and
// leaves the queue as it was. (The allocation faults are in
// reliability/alloc_fault_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/queue.h"

namespace {

using zt::Holds;
using zt::kInitial;
using zt::pat;

// A queue with `count` bytes held from offset `head` of a buffer of
// `capacity` (a power of two from 1024 up), built by pushes and pops only.
struct Start {
    std::uint32_t capacity, head, count;
};
void build(CzoQueue& q, const Start& s) {
    while (q.capacity < s.capacity)  // single pushes double it
        q.push('g');
    q.pop(static_cast<int>(q.size()));  // empty: head 0
    for (std::uint32_t i = 0; i < s.head + s.count; ++i)
        q.push(pat(i));
    q.pop(static_cast<int>(s.head));
    ASSERT_EQ(q.capacity, s.capacity);
    ASSERT_EQ(q.head, s.head);
    ASSERT_EQ(q.count, s.count);
}
void PrintTo(const Start& s, std::ostream* os) {
    *os << "capacity " << s.capacity << ", head " << s.head << ", count " << s.count;
}
// The bytes q holds, oldest first.
std::vector<char> held(const CzoQueue& q) { return std::vector<char>(q.buffer + q.head, q.buffer + q.head + q.count); }

// --- Growth sizes --------------------------------------------------------------------

struct GrowthCase {
    Start start;
    unsigned int n;
    std::uint32_t capacity;  // expected afterwards
    bool grows;
};

void PrintTo(const GrowthCase& c, std::ostream* os) {
    PrintTo(c.start, os);
    *os << ", reserve(" << c.n << ")";
}

class QueueReserveGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(QueueReserveGrowth, GrowsToTheLargerOfTheNeedAndTwiceTheCapacityOrDoesNothing) {
    const GrowthCase& c = GetParam();
    CzoQueue q;
    build(q, c.start);
    const std::vector<char> bytes = held(q);
    char* const before = q.buffer;
    q.reserve(c.n);
    EXPECT_EQ(q.capacity, c.capacity);
    EXPECT_EQ(q.count, c.start.count);
    EXPECT_EQ(q.buffer != before, c.grows);
    EXPECT_EQ(q.head, c.grows ? 0u : c.start.head);  // a growth moves the bytes to the start
    EXPECT_TRUE(Holds(q, bytes));
}

// need = head + count + n + 1; it grows when need > capacity, to
// max(need, 2 * capacity).
INSTANTIATE_TEST_SUITE_P(, QueueReserveGrowth,
                         ::testing::Values(GrowthCase{{kInitial, 0, 0}, 0, kInitial, false},
                                           GrowthCase{{kInitial, 0, 0}, 1023, kInitial, false},  // need 1024
                                           GrowthCase{{kInitial, 0, 0}, 1024, 2048, true},       // need 1025
                                           GrowthCase{{kInitial, 0, 0}, 2047, 2048, true},       // need 2048
                                           GrowthCase{{kInitial, 0, 0}, 2048, 2049, true},       // need 2049
                                           GrowthCase{{kInitial, 0, 0}, 5000, 5001, true},
                                           // popped space before head counts as used
                                           GrowthCase{{kInitial, 100, 900}, 23, kInitial, false},  // need 1024
                                           GrowthCase{{kInitial, 100, 900}, 24, 2048, true},       // need 1025
                                           GrowthCase{{kInitial, 100, 900}, 3000, 4001, true},
                                           GrowthCase{{4096, 1000, 3000}, 95, 4096, false},  // need 4096
                                           GrowthCase{{4096, 1000, 3000}, 96, 8192, true},
                                           GrowthCase{{4096, 1000, 3000}, 70000, 74001, true}));

// --- The guarantee -------------------------------------------------------------------

// After reserve(n), n bytes pushed in the given pieces (0: a single push;
// k > 0: a block of k bytes) keep the buffer; the bytes arrive in order.
struct MixCase {
    const char* name;
    Start start;
    std::vector<int> pieces;  // sum is n
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class QueueReserveGuarantee : public ::testing::TestWithParam<MixCase> {};

TEST_P(QueueReserveGuarantee, PushesOfTheReservedBytesDoNotGrow) {
    const MixCase& c = GetParam();
    CzoQueue q;
    build(q, c.start);
    std::uint32_t n = 0;
    for (int piece : c.pieces)
        n += piece == 0 ? 1u : static_cast<std::uint32_t>(piece);
    std::vector<char> want = held(q);
    q.reserve(n);
    ASSERT_GE(static_cast<std::uint64_t>(q.capacity), static_cast<std::uint64_t>(q.head) + q.count + n + 1);
    const char* const buffer = q.buffer;
    const std::uint32_t capacity = q.capacity;
    std::uint32_t next = 0;
    for (int piece : c.pieces) {
        if (piece == 0) {
            want.push_back(pat(next));
            q.push(pat(next++));
        } else {
            std::vector<char> block(static_cast<std::size_t>(piece));
            for (char& b : block)
                b = pat(next++);
            want.insert(want.end(), block.begin(), block.end());
            q.push(block.data(), piece);
        }
        ASSERT_EQ(q.buffer, buffer) << "a push of reserved bytes grew the queue";
        ASSERT_EQ(q.capacity, capacity);
    }
    EXPECT_TRUE(Holds(q, want));
}

std::vector<int> singles(int n) { return std::vector<int>(static_cast<std::size_t>(n), 0); }
std::vector<int> blocks(int n, int size) { return std::vector<int>(static_cast<std::size_t>(n / size), size); }

// The first cases reserve past twice the capacity, so the capacity is exactly
// head + count + n + 1 and the last push fills the buffer to one byte short
// of its end: with one byte less, it would grow.
INSTANTIATE_TEST_SUITE_P(
    , QueueReserveGuarantee,
    ::testing::Values(MixCase{"OneBlock", {kInitial, 0, 0}, {5000}},
                      MixCase{"BlocksOf4KiB", {kInitial, 0, 0}, blocks(64 * 4096, 4096)},
                      MixCase{"Singles", {kInitial, 0, 0}, singles(3000)},
                      MixCase{"BlocksAfterAPoppedHead", {kInitial, 300, 500}, blocks(6000, 1000)},
                      MixCase{"SinglesAndBlocksMixed", {kInitial, 7, 1000}, {0, 1, 0, 2047, 0, 0, 1, 1000, 0}},
                      MixCase{"FewSingles", {kInitial, 0, 0}, {0, 0, 0}},  // no growth needed
                      MixCase{"WithinTheCapacity", {4096, 1000, 1000}, {1000, 0, 0, 998}}),
    [](const ::testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

// A zero-length block push grows a buffer full to its end; reserve(0) on
// such a queue grows it, so that the empty push no longer does.
TEST(QueueReserve, ReserveZeroMakesRoomForAnEmptyBlockPush) {
    CzoQueue q;
    build(q, {kInitial, 0, kInitial});
    q.reserve(0);
    EXPECT_EQ(q.capacity, 2 * kInitial);  // need 1025
    const char* const buffer = q.buffer;
    char unused = 0;
    q.push(&unused, 0);
    EXPECT_EQ(q.buffer, buffer);
    EXPECT_EQ(q.count, kInitial);
}

// --- 32 bits -------------------------------------------------------------------------

struct OverflowCase {
    Start start;
    unsigned int n;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    PrintTo(c.start, os);
    *os << ", reserve(" << c.n << ")";
}

class QueueReserveOverflow : public zt::CatchingTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(QueueReserveOverflow, ThrowsBadArrayNewLengthAndChangesNothing) {
    const OverflowCase& c = GetParam();
    CzoQueue q;
    build(q, c.start);
    const std::vector<char> bytes = held(q);
    char* const buffer = q.buffer;
    try {
        q.reserve(c.n);
        ADD_FAILURE() << "no exception";
    } catch (const std::bad_alloc& e) {
        EXPECT_EQ(typeid(e), typeid(std::bad_array_new_length));
    }
    EXPECT_EQ(q.buffer, buffer);
    EXPECT_EQ(q.capacity, c.start.capacity);
    EXPECT_EQ(q.head, c.start.head);
    EXPECT_TRUE(Holds(q, bytes));
}

// A need of exactly 2^32 - 1 is the largest capacity, not an overflow: the
// reserve gets it, or, where the memory is not there, a plain bad_alloc.
class QueueReserveLimits : public zt::CatchingTest {};

TEST_F(QueueReserveLimits, CapacityTwoToThe32MinusOneFits) {
    CzoQueue q;
    q.push('a');
    try {
        q.reserve(UINT32_MAX - 2);  // need 0 + 1 + (2^32 - 3) + 1
        EXPECT_EQ(q.capacity, UINT32_MAX);
        EXPECT_EQ(q.count, 1u);
        EXPECT_EQ(q.front()[0], 'a');
    } catch (const std::bad_alloc& e) {
        EXPECT_EQ(typeid(e), typeid(std::bad_alloc)) << "the capacity 2^32 - 1 was refused as too long";
        EXPECT_EQ(q.capacity, kInitial);
    }
}

// Twice a capacity of 2^31 is 2^32, which does not fit: a reserve that must
// grow throws, even where the need alone would fit (in 32-bit arithmetic
// twice the capacity would wrap to 0 and the need would win). The capacity
// is faked; the guard puts the real fields back.
TEST_F(QueueReserveLimits, GrowthFromACapacityOf2To31Throws) {
    CzoQueue q;
    for (char c = 0; c < 10; ++c)
        q.push(c);
    const std::vector<char> bytes = held(q);
    {
        zt::FieldGuard guard(q);
        q.capacity = 0x80000000u;
        const zt::Fields faked = zt::fields(q);
        EXPECT_THROW(q.reserve(0x80000000u), std::bad_array_new_length);  // need 2^31 + 11
        EXPECT_TRUE(zt::Unchanged(q, faked));
    }
    EXPECT_TRUE(Holds(q, bytes));
}

// The need head + count + n + 1 is 2^32 or more; in 32-bit arithmetic it
// would wrap to a small number and look satisfied.
INSTANTIATE_TEST_SUITE_P(, QueueReserveOverflow,
                         ::testing::Values(OverflowCase{{kInitial, 0, 0}, UINT32_MAX},             // need 2^32
                                           OverflowCase{{kInitial, 0, 100}, UINT32_MAX - 100},     // need 2^32
                                           OverflowCase{{kInitial, 600, 400}, UINT32_MAX - 999},   // need 2^32
                                           OverflowCase{{kInitial, 600, 400}, UINT32_MAX - 500},   // wraps to 500
                                           OverflowCase{{2048, 1000, 1000}, UINT32_MAX - 1500}));  // wraps to 500

}  // namespace
