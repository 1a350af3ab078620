// Accumulating bytes in 4 KiB blocks without popping: CzoQueue after
// reserve(total) (one growth) beside a std::vector<char>, at 64 MiB; and
// the queue without reserve beside the vector at 4 MiB, where the block
// push's growth (by twice the block only, each growth copying everything
// held) already costs quadratic time. Each iteration fills a new container
// from the cyclic source; the bytes held afterwards (their number and a
// hash) are checked against the source's.
#include <cstdint>
#include <string>
#include <vector>

#include <zo/queue.h>

#include "bench.h"

namespace bench {
namespace {

constexpr int kBlock = 4096;
constexpr std::size_t kLarge = std::size_t(64) << 20;
constexpr std::size_t kSmall = std::size_t(4) << 20;

std::uint64_t hash(std::uint64_t h, const char* p, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        h = (h ^ static_cast<unsigned char>(p[k])) * 0x100000001b3ull;
    return h;
}
Result result_of(const char* p, std::size_t n) {
    Result r;
    r.i.push_back(static_cast<std::int64_t>(n));
    r.i.push_back(static_cast<std::int64_t>(hash(0xcbf29ce484222325ull, p, n)));
    return r;
}

// The source of the blocks: the shared queue bytes (kSourceBytes, a
// multiple of kBlock), writable because the block push takes char*.
std::vector<char>& source() {
    static std::vector<char> s(inputs().bytes.begin(), inputs().bytes.end());
    return s;
}

BENCH_KERNEL void fill_queue(CzoQueue& q, char* src, std::size_t total, bool reserve) {
    if (reserve) q.reserve(static_cast<unsigned int>(total));
    for (std::size_t done = 0; done < total; done += kBlock)
        q.push(src + done % kSourceBytes, kBlock);
}
BENCH_KERNEL void fill_vector(std::vector<char>& v, const char* src, std::size_t total) {
    for (std::size_t done = 0; done < total; done += kBlock) {
        const char* const block = src + done % kSourceBytes;
        v.insert(v.end(), block, block + kBlock);
    }
}

std::string workload(std::size_t total) { return "accumulate" + std::to_string(total >> 20) + "MiB"; }

void add_size(std::size_t total, bool plain_queue) {
    const std::string w = workload(total);
    const std::string key = w + "/queue";
    set_reference(key, [total] {
        std::vector<char> all;
        all.reserve(total);
        const std::vector<char>& src = inputs().bytes;
        for (std::size_t done = 0; done < total; done += kBlock)
            all.insert(all.end(), src.begin() + static_cast<std::ptrdiff_t>(done % kSourceBytes),
                       src.begin() + static_cast<std::ptrdiff_t>(done % kSourceBytes + kBlock));
        return result_of(all.data(), all.size());
    });
    auto queue_case = [total, key](bool reserve) {
        return [total, key, reserve](benchmark::State& st) {
            for (auto _ : st) {
                CzoQueue q;
                fill_queue(q, source().data(), total, reserve);
                benchmark::DoNotOptimize(q.buffer);
            }
            CzoQueue q;
            fill_queue(q, source().data(), total, reserve);
            verify(st, key, Expect::exact, result_of(q.front(), q.size()));
            st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * total));
        };
    };
    add(w, "queue", "zo+reserve", queue_case(true));
    if (plain_queue) add(w, "queue", "zo", queue_case(false));
    add(w, "queue", "vector", [total, key](benchmark::State& st) {
        for (auto _ : st) {
            std::vector<char> v;
            fill_vector(v, source().data(), total);
            benchmark::DoNotOptimize(v.data());
        }
        std::vector<char> v;
        fill_vector(v, source().data(), total);
        verify(st, key, Expect::peer, result_of(v.data(), v.size()));
        st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * total));
    });
}

static_assert(kSourceBytes % kBlock == 0, "the blocks tile the source");

const int registered = [] {
    add_size(kSmall, true);
    add_size(kLarge, false);
    return 0;
}();

}  // namespace
}  // namespace bench
