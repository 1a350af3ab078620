// A tiny shared library in four variants, for the ABI checker's own test:
//   PROBE_BASE      the baseline;
//   PROBE_ADDED     the baseline plus a new function and a new class (passes);
//   PROBE_CHANGED   a field added to an exported struct (fails; abidiff calls
//                   this a change, not an incompatible one);
//   PROBE_REMOVED   a function removed (fails).
#define PROBE_API __attribute__((visibility("default")))

struct PROBE_API Probe {
    int a;
#if defined(PROBE_CHANGED)
    int b;
#endif
    int get() const;
};

PROBE_API int Probe::get() const { return a; }
#if !defined(PROBE_REMOVED)
PROBE_API int probe_twice(const Probe& p) { return 2 * p.get(); }
#endif
#if defined(PROBE_ADDED)
struct PROBE_API Extra {
    long v;
    long value() const;
};
PROBE_API long Extra::value() const { return v; }
PROBE_API int probe_thrice(const Probe& p) { return 3 * p.get(); }
#endif
