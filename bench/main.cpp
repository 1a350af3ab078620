// The benchmark program: registration, the check of every result against
// the limit's, and main.
//
// Exit status: 0 when every zo, limit and bare result equalled the limit's
// reference bit for bit, 1 otherwise (timings never decide it).
//
// zo_bench --count runs the kernels of zo, the limit and the bare struct
// instead, each on a fresh case of items / 2 and then of items items, and
// after each run asks Valgrind's callgrind for a dump of what it counted,
// labelled "<workload>/<family>/<impl> <n>". bench/gate runs it so, with
// the counting on inside the kernels only (--toggle-collect), and takes
// the difference of the two runs as the cost of items / 2 items. It exits
// with 1 when the result of a kernel's run of items items differs from the
// limit's of the same workload and family, so that the gate stops rather
// than count a wrong kernel.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZO_BENCH_CALLGRIND 1
#endif
#endif

#include "bench.h"

namespace bench {
namespace {

// One reference: how to compute it, and its result once computed. value stays null until the first
// verify of the key runs make; later checks of that key reuse it.
struct Reference {
    std::function<Result()> make;
    std::unique_ptr<Result> value;
};

// The map is built on first call because set_reference runs from namespace-scope initialisers in
// other source files, whose order relative to this one is not fixed.
std::map<std::string, Reference>& references() {
    static std::map<std::string, Reference> m;
    return m;
}

bool g_wrong = false;

struct Count {
    std::function<void(std::size_t, Result*)> run;
    std::size_t items;
};

std::map<std::string, Count>& counts() {
    static std::map<std::string, Count> m;
    return m;
}

#if defined(ZO_BENCH_CALLGRIND)
// Whether a and b are the same, bit for bit.
bool same(const Result& a, const Result& b) {
    return a.i == b.i && a.d.size() == b.d.size() &&
           (a.d.empty() || std::memcmp(a.d.data(), b.d.data(), a.d.size() * sizeof(double)) == 0);
}

// 1 when a result of the kernels of group ("<workload>/<family>", by name)
// differs from the limit's, each such kernel named on stderr; 0 otherwise.
int compare_results(const std::string& group, const std::map<std::string, Result>& results) {
    if (results.empty()) return 0;
    const auto limit = results.find(group + "/limit");
    if (limit == results.end()) {
        std::fprintf(stderr, "zo_bench --count: WRONG: %s has no limit to compare its results with\n", group.c_str());
        return 1;
    }
    int status = 0;
    for (const auto& r : results) {
        if (same(r.second, limit->second)) continue;
        std::fprintf(stderr, "zo_bench --count: WRONG: the result of %s differs from the limit's\n", r.first.c_str());
        status = 1;
    }
    return status;
}
#endif

// The counting mode (see the head of this file). It prints whether the
// build's flags let the compiler fuse a product and a sum (the target has
// the fused instruction, which GCC and clang define __FP_FAST_FMA for and
// use by default): bench/gate then takes the limit of the vector loops in
// its barrier form.
int count_kernels() {
#if defined(ZO_BENCH_CALLGRIND)
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "zo_bench --count: run it under valgrind --tool=callgrind (bench/gate does)\n");
        return 2;
    }
#if defined(__FP_FAST_FMA)
    std::printf("fusion: yes\n");
#else
    std::printf("fusion: no\n");
#endif
    // A first run of items / 2 items trains the simulated branch predictor
    // on the kernel; its dump is labelled "warm-up", and only the two runs
    // after it are compared. The last run's result is kept (it is taken
    // outside the kernel, where nothing is counted) until every kernel of
    // its "<workload>/<family>" has run: the map's order keeps them together.
    int status = 0;
    std::string group;
    std::map<std::string, Result> results;
    for (auto& c : counts()) {
        const std::string key = c.first.substr(0, c.first.rfind('/'));
        if (key != group) {
            status |= compare_results(group, results);
            results.clear();
            group = key;
        }
        const std::size_t half = c.second.items / 2;
        const std::string labels[3] = {c.first + " warm-up", c.first + " " + std::to_string(half),
                                       c.first + " " + std::to_string(c.second.items)};
        const std::size_t sizes[3] = {half, half, c.second.items};
        for (int k = 0; k < 3; ++k) {
            c.second.run(sizes[k], k == 2 ? &results[c.first] : nullptr);
            CALLGRIND_DUMP_STATS_AT(labels[k].c_str());
        }
    }
    return status | compare_results(group, results);
#else
    std::fprintf(stderr, "zo_bench --count: built without <valgrind/callgrind.h> (Debian: valgrind)\n");
    return 2;
#endif
}

// The running hash is passed in, so successive calls hash several arrays as one byte sequence; n
// == 0 returns h unchanged without touching p.
std::uint64_t fnv(std::uint64_t h, const void* p, std::size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (std::size_t k = 0; k < n; ++k)
        h = (h ^ b[k]) * 0x100000001b3ull;
    return h;
}

std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Distance in units in the last place between two finite doubles.
std::uint64_t ulps(double a, double b) {
    // Maps the sign-magnitude bits to integers that rise with the value: both zeros give 0, the
    // smallest negative subnormal gives -1 and the smallest positive one 1, so those two are 2
    // apart.
    auto key = [](double v) {
        const std::int64_t s = static_cast<std::int64_t>(bits(v));
        return s < 0 ? std::int64_t(0x8000000000000000ull - static_cast<std::uint64_t>(s)) : s;
    };
    const std::int64_t ka = key(a), kb = key(b);
    return ka > kb ? static_cast<std::uint64_t>(ka - kb) : static_cast<std::uint64_t>(kb - ka);
}

}  // namespace

void set_reference(const std::string& key, std::function<Result()> f) { references()[key].make = std::move(f); }

bool any_wrong() { return g_wrong; }

void verify(benchmark::State& st, const std::string& key, Expect e, const Result& r, const char* note) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = fnv(h, r.i.data(), r.i.size() * sizeof(std::int64_t));
    h = fnv(h, r.d.data(), r.d.size() * sizeof(double));
    // Folded to 24 bits, which a double counter holds exactly.
    st.counters["chk"] = static_cast<double>((h ^ (h >> 32)) & 0xffffff);

    auto it = references().find(key);
    if (it == references().end()) {
        st.SetLabel("no reference");
        if (e == Expect::exact) g_wrong = true;
        return;
    }
    Reference& ref = it->second;
    if (!ref.value) ref.value.reset(new Result(ref.make()));
    const Result& x = *ref.value;

    char label[200];
    // Equal shapes are required before the loops below, which index both results by the
    // reference's sizes.
    if (x.i.size() != r.i.size() || x.d.size() != r.d.size()) {
        std::snprintf(label, sizeof label, "WRONG: result of another shape");
        st.SetLabel(label);
        g_wrong = g_wrong || e == Expect::exact;
        return;
    }
    std::size_t differ = 0, far = 0;
    std::uint64_t max_ulp = 0;
    for (std::size_t k = 0; k < x.i.size(); ++k)
        differ += x.i[k] != r.i[k];
    // Integers get no tolerance: each one that differs already counts as far.
    far = differ;
    for (std::size_t k = 0; k < x.d.size(); ++k) {
        // Comparing bits, not values, makes +0.0 and -0.0 differ and lets identical NaNs match.
        if (bits(x.d[k]) == bits(r.d[k])) continue;
        ++differ;
        // NaNs and infinities have no useful distance, so a mismatch involving one is far, as is
        // any beyond 64 units.
        if (std::isfinite(x.d[k]) && std::isfinite(r.d[k]) && ulps(x.d[k], r.d[k]) <= 64) {
            const std::uint64_t u = ulps(x.d[k], r.d[k]);
            max_ulp = u > max_ulp ? u : max_ulp;
        } else {
            ++far;
        }
    }
    const std::size_t total = x.i.size() + x.d.size();
    if (differ == 0) {
        std::snprintf(label, sizeof label, "exact");
    } else if (total == 1 && x.i.size() == 1) {
        std::snprintf(label, sizeof label, "%s%" PRId64 " where the limit has %" PRId64 "%s%s",
                      e == Expect::exact ? "WRONG: " : "", r.i[0], x.i[0], *note ? ": " : "", note);
        g_wrong = g_wrong || e == Expect::exact;
    } else if (e == Expect::exact) {
        std::snprintf(label, sizeof label, "WRONG: %zu of %zu values differ from the limit", differ, total);
        g_wrong = true;
    } else if (far == 0) {
        // Only peers get here. Three differences of 1, 2 and 5 units among 100 values read "3 of
        // 100 within 5 ulp"; were one of them 70 units, far would be 1 and the label "3 of 100
        // differ".
        std::snprintf(label, sizeof label, "%zu of %zu within %" PRIu64 " ulp%s%s", differ, total, max_ulp,
                      *note ? ": " : "", note);
    } else {
        std::snprintf(label, sizeof label, "%zu of %zu differ%s%s", differ, total, *note ? ": " : "", note);
    }
    st.SetLabel(label);
}

void add_count(const std::string& name, std::function<void(std::size_t, Result*)> run, std::size_t items) {
    counts()[name] = Count{std::move(run), items};
}

void add(const std::string& workload, const std::string& family, const std::string& impl,
         std::function<void(benchmark::State&)> fn) {
    const std::string name = workload + "/" + family + "/" + impl;
    // The lambda owns a copy of fn, since the benchmark runs long after add has returned.
    benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& st) { fn(st); })->Unit(benchmark::kMicrosecond);
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--count") == 0) return bench::count_kernels();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bench::any_wrong()) {
        std::fprintf(stderr, "zo_bench: a zo, limit or bare result differs from the limit's reference\n");
        return 1;
    }
    return 0;
}
