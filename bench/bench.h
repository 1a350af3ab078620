// zo benchmarks: what every benchmark source shares.
//
// Each workload runs a kernel over arrays of N elements (large enough to
// leave the L1 cache) built from inputs that data.cpp makes at run time, so
// that the compiler can fold nothing. A kernel is a function of its own that
// the optimiser may not look into from its callers (BENCH_KERNEL): the loop
// inside it is what a caller's inner loop would be, with the library's
// members inlined into it, and the benchmark body only calls it. The result
// of every kernel is checked against the limit's (see verify below).
//
// Names are "<workload>/<family>/<implementation>": the implementation is
// "zo", "limit" (a plain struct with the same fields, the virtual table
// pointer included where the zo class has one, and the same rule written
// inline, compiled without floating-point contraction), "bare" (the same
// without the virtual table pointer) or a peer library.
#ifndef ZO_BENCH_BENCH_H
#define ZO_BENCH_BENCH_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#if defined(__clang__)
#define BENCH_KERNEL __attribute__((noinline))
#elif defined(__GNUC__)
#define BENCH_KERNEL __attribute__((noipa))
#else
#define BENCH_KERNEL
#endif

#if defined(__GNUC__) || defined(__clang__)
#define BENCH_COLD __attribute__((noinline, cold))
#else
#define BENCH_COLD
#endif

namespace bench {

// Elements per array.
constexpr std::size_t N = 65536;
// Bytes streamed through a queue per iteration.
constexpr std::size_t kStreamBytes = std::size_t(64) << 20;
// Bytes streamed through a queue in a counted run (bench/gate): the counts
// per byte need no more.
constexpr std::size_t kCountBytes = std::size_t(1) << 20;
// Bytes of the cyclic source the queue workloads read (a power of two).
constexpr std::size_t kSourceBytes = 65536;

// The hit tests' rectangles: the normal one (timed and counted), and two
// counted only.
enum class HitRect { normal, empty, inverted };

// The raw inputs, made once at run time by data.cpp. Every implementation
// builds its own arrays from these, outside the timed loop.
struct Inputs {
    // Rectangles as (left, top, right, bottom), left < right, top < bottom,
    // for intersection, union and editing. The integer ones fit 32 bits;
    // the double ones are the same values divided by 4 (exact, and so are
    // their sums and differences, which keeps x-y-width-height peers exact).
    std::vector<std::int64_t> rect_a, rect_b;
    std::vector<double> rectd_a, rectd_b;
    // Counted only (bench/gate), since some peers keep no inverted or empty
    // rectangle: the same rectangles with exactly one in four made empty
    // (an eighth of zero width, an eighth of zero height) and one in four
    // inverted (an eighth with left > right, an eighth with top > bottom),
    // the kinds in an order of fixed seed that no branch predictor learns.
    std::vector<std::int64_t> mixed_a, mixed_b;
    std::vector<double> mixedd_a, mixedd_b;
    // The rectangles of the hit tests, by HitRect (the normal one, and,
    // counted only, an empty and an inverted one), and N points, integer
    // and double (the double ones divided by 4), with many points on the
    // normal rectangle's edges.
    std::int64_t hit_rect[3][4];
    double hitd_rect[3][4];
    std::vector<std::int64_t> pts;  // x0, y0, x1, y1, ...
    std::vector<double> ptsd;
    // Edge offsets for OffsetRect and InflateRect.
    std::int64_t dx, dy;
    double ddx, ddy;
    // MulDiv: edges for 32-bit and for 64-bit rectangles, some of which
    // scale beyond the range (they give the most negative value), and the
    // multiplier and divisor.
    std::vector<std::int64_t> md32, md64;
    std::int64_t mul, div;
    // Counted only: the same edges with mixed_a's shares of empty and
    // inverted rectangles (in orders of their own), normalised first, so
    // that the other half has left < right and top < bottom.
    std::vector<std::int64_t> md32_mixed, md64_mixed;
    // Vectors: 3 * N components each, a few of them zero vectors.
    std::vector<double> va, vb;
    // The queue's source bytes and the block length.
    std::vector<char> bytes;
    int block;
};
const Inputs& inputs();

// --- Checking results --------------------------------------------------------
// A kernel's result, flattened: integers and doubles in the kernel's order.
struct Result {
    std::vector<std::int64_t> i;
    std::vector<double> d;
};

// How a benchmark's result must relate to the limit's. zo, the limit and
// the bare struct must give it bit for bit ("exact"); a peer is reported
// as it is ("peer"): exact, within some units in the last place, or
// different, with the reason given in the note.
enum class Expect { exact, peer };

// The limit registers, for each "<workload>/<family>", how to compute the
// reference result.
void set_reference(const std::string& key, std::function<Result()> f);
// Compares r with the reference of key, and puts the verdict in the
// benchmark's label and a checksum in its counter "chk". A mismatch where
// exactness is expected is also recorded: the program then exits with 1.
void verify(benchmark::State& st, const std::string& key, Expect e, const Result& r, const char* note = "");
// Whether any exact comparison failed.
bool any_wrong();

// Registers fn under "<workload>/<family>/<impl>" with items per second.
void add(const std::string& workload, const std::string& family, const std::string& impl,
         std::function<void(benchmark::State&)> fn);

// Registers the run of a kernel on n items, run(n, out), which stores the
// run's result in *out unless out is null, under the benchmark's name, for
// the counting mode (zo_bench --count, which bench/gate runs under
// Valgrind): each kernel is run on items / 2 items twice (the first run
// trains the simulated branch predictor), then on items items, whose
// result must equal the limit's bit for bit.
void add_count(const std::string& name, std::function<void(std::size_t, Result*)> run, std::size_t items);

}  // namespace bench

#endif  // ZO_BENCH_BENCH_H
