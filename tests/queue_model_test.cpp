// The byte queue on seeded random runs of every operation, against the
// reference model of reliability/queue_model.h (the one model of the queue's
// rules, which the property tests and the fuzzer use too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "reliability/queue_model.h"
#include "support/queue.h"

namespace {

typedef CzoQueue Q;
using zt::null_src;
using zt::pat;
using zt::pattern;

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
    zt::QueueHarness h;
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
