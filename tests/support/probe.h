// The destruction probe: a class derived from one of zo's classes whose
// destructor and class-specific deallocation functions record that they
// ran, so that a delete through a base pointer shows which destructor and
// which deallocation function it reached (no GoogleTest). C++11.
#ifndef ZO_TESTS_SUPPORT_PROBE_H
#define ZO_TESTS_SUPPORT_PROBE_H

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace zt {

// Where the probes record, while a test points it at its own log; null
// records nothing.
inline std::vector<std::string>*& destruction_log() {
    static std::vector<std::string>* log = nullptr;
    return log;
}

// The probe's storage comes from malloc and goes back to free, called through
// pointers that the optimiser cannot follow, so that a sanitizer's
// allocation checks see only the probe's own functions, which match.
typedef void* (*probe_alloc_fn)(std::size_t);
typedef void (*probe_release_fn)(void*);
inline probe_alloc_fn volatile& probe_alloc() {
    static probe_alloc_fn volatile f = std::malloc;
    return f;
}
inline probe_release_fn volatile& probe_release() {
    static probe_release_fn volatile f = std::free;
    return f;
}

// Records "~probe <id>" when destroyed, "delete <size>" when a single
// object's storage is released and "delete[]" when an array's is.
template <class Base>
struct DestructionProbe : Base {
    long id = 0;
    DestructionProbe() {}
    ~DestructionProbe() {
        if (destruction_log()) destruction_log()->push_back("~probe " + std::to_string(id));
    }
    static void* operator new(std::size_t n) { return checked(probe_alloc()(n)); }
    static void* operator new[](std::size_t n) { return checked(probe_alloc()(n)); }
    static void operator delete(void* p, std::size_t n) {
        if (destruction_log()) destruction_log()->push_back("delete " + std::to_string(n));
        probe_release()(p);
    }
    static void operator delete[](void* p) {
        if (destruction_log()) destruction_log()->push_back("delete[]");
        probe_release()(p);
    }
    static void* checked(void* p) {
        if (!p) throw std::bad_alloc();
        return p;
    }
};

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_PROBE_H
