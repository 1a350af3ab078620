// The benchmark program: registration, the check of every result against
// the limit's, and main.
//
// Exit status: 0 when every zo, limit and bare result equalled the limit's
// reference bit for bit, 1 otherwise (timings never decide it).
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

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

void add(const std::string& workload, const std::string& family, const std::string& impl,
         std::function<void(benchmark::State&)> fn) {
    const std::string name = workload + "/" + family + "/" + impl;
    // The lambda owns a copy of fn, since the benchmark runs long after add has returned.
    benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& st) { fn(st); })->Unit(benchmark::kMicrosecond);
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Tested after the whole run, so one mismatch does not keep the remaining benchmarks from
    // reporting.
    if (bench::any_wrong()) {
        std::fprintf(stderr, "zo_bench: a zo, limit or bare result differs from the limit's reference\n");
        return 1;
    }
    return 0;
}
