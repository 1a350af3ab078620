// Copies of the byte queue: construction and assignment are deep, give the
// copy the source's capacity, head, count and bytes, leave the source
// unchanged, and make a copy that behaves as the source in every later call.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/queue.h"

namespace {

typedef CzoQueue Q;
typedef zt::QueueStep S;
typedef zt::QueueBytes Bytes;
using zt::Fields;
using zt::fields;
using zt::FieldsAre;
using zt::Holds;
using zt::kInitial;
using zt::pat;
using zt::pattern;
using zt::push_block;
using zt::run_steps;
using zt::Unchanged;

// a and b have equal fields (other than the buffer, which must differ) and
// the same held bytes at the same offsets.
::testing::AssertionResult SameButOwnBuffer(Q& a, Q& b) {
    if (a.head != b.head || a.count != b.count || a.capacity != b.capacity)
        return ::testing::AssertionFailure() << zt::show(fields(a)) << " vs " << zt::show(fields(b));
    if (a.buffer == b.buffer) return ::testing::AssertionFailure() << "the two queues share one buffer";
    if (a.count != 0 && std::memcmp(a.buffer + a.head, b.buffer + b.head, a.count) != 0)
        return ::testing::AssertionFailure() << "held bytes differ";
    return ::testing::AssertionSuccess();
}

// A source with head > 0 and a capacity above the initial one: the steps,
// and the same on a queue.
const std::vector<S> kSource = {{S::kBlock, 1024, 0, 1024, 3 * kInitial, true},
                                {S::kPop, 999, 999, 25, 3 * kInitial, false}};
void make_source(Q& s) {
    Bytes held;
    run_steps(s, held, kSource);
}

// The copy, constructed or assigned, has the source's head, count and
// capacity (also where the target's was larger) and its bytes, in a buffer
// of its own of the source's capacity; the source is unchanged, and an
// assignment returns its target.
TEST(QueueCopy, EachCopyHasTheSourcesFieldsAndBytesInABufferOfItsOwn) {
    const struct {
        const char* what;
        std::vector<S> source;  // on a new queue
        bool assigned;          // else constructed
        std::vector<S> target;  // assigned: the target's steps first, on a new queue, its bytes numbered from 7000
        std::uint32_t head, count, capacity;
    } cases[] = {
        {"constructed from a source with head 999 and capacity 3072", kSource, false, {}, 999, 25, 3 * kInitial},
        {"constructed from a new queue", {}, false, {}, 0, 0, kInitial},
        {"constructed from a queue emptied after a growth",
         {{S::kBlock, 2000, 0, 2000, kInitial + 4000, true}, {S::kPop, 2000, 0, 0, kInitial + 4000, false}},
         false,
         {},
         0,
         0,
         kInitial + 4000},
        {"assigned from a source with head 999 and capacity 3072 over 100 bytes",
         kSource,
         true,
         {{S::kBlock, 100, 0, 100, kInitial, false}},
         999,
         25,
         3 * kInitial},
        {"assigned from a smaller capacity",
         {{S::kBlock, 30, 0, 30, kInitial, false}, {S::kPop, 4, 4, 26, kInitial, false}},
         true,
         {{S::kBlock, 5000, 0, 5000, kInitial + 10000, true}, {S::kPop, 17, 17, 4983, kInitial + 10000, false}},
         4,
         26,
         kInitial},
        {"assigned from an empty queue", {}, true, {{S::kBlock, 300, 0, 300, kInitial, false}}, 0, 0, kInitial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q s;
        Bytes held;
        run_steps(s, held, c.source);
        const Fields before = fields(s);
        const auto check = [&](Q& copy) {
            EXPECT_TRUE(SameButOwnBuffer(copy, s));
            EXPECT_TRUE(FieldsAre(copy, c.head, c.count, c.capacity));
            EXPECT_TRUE(Unchanged(s, before));
            EXPECT_TRUE(Holds(copy, held.bytes()));
            copy.buffer[copy.capacity - 1] = 'e';  // the copy's buffer has the source's capacity (ASan checks)
        };
        if (!c.assigned) {
            Q constructed(s);
            check(constructed);
            continue;
        }
        Q t;
        Bytes old(7000);
        run_steps(t, old, c.target);
        Q& r = (t = s);
        EXPECT_EQ(&r, &t);
        check(t);
    }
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

}  // namespace
