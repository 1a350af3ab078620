// Values as text for failure messages, shared by the GoogleTest programs
// (testing.h), the property tests and the fuzzers (no GoogleTest): a
// coordinate, a floating one with its bits ("-0 [0x80000000]"), and zo's
// classes field by field. C++11.
#ifndef ZO_TESTS_SUPPORT_SHOW_H
#define ZO_TESTS_SUPPORT_SHOW_H

#include <cstdio>
#include <string>

#include <zo/zo.h>

#include "bits.h"

namespace zt {

// printf-style formatting into a std::string.
template <class... A>
std::string format(const char* fmt, A... a) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, a...);
    return buf;
}

// A coordinate; a floating one with enough digits to tell it from its
// neighbours, and its bits.
inline std::string show(int v) { return format("%d", v); }
inline std::string show(long v) { return format("%ld", v); }
inline std::string show(float v) {
    return format("%.9g [0x%08lx]", static_cast<double>(v), static_cast<unsigned long>(bits(v)));
}
inline std::string show(double v) { return format("%.17g [0x%016llx]", v, static_cast<unsigned long long>(bits(v))); }

template <class T>
std::string show(const CzoRectT<T>& r) {
    return "(" + show(r.left) + ", " + show(r.top) + ", " + show(r.right) + ", " + show(r.bottom) + ")";
}
template <class T>
std::string show(const CzoPointT<T>& p) {
    return "(" + show(p.x) + ", " + show(p.y) + ")";
}
template <class T>
std::string show(const CzoVectorT<T>& v) {
    return "(" + show(v.x) + ", " + show(v.y) + ", " + show(v.z) + ")";
}
inline std::string show(const zoColor4f& c) {
    return "(" + show(c.r) + ", " + show(c.g) + ", " + show(c.b) + ", " + show(c.a) + ")";
}
inline std::string show(const CzoQueue& q) {
    return "{head " + std::to_string(q.head) + ", count " + std::to_string(q.count) + ", capacity " +
           std::to_string(q.capacity) + "}";
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_SHOW_H
