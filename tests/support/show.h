// Values as text for failure messages, shared by the GoogleTest programs
// (testing.h), the property tests and the fuzzers (no GoogleTest, no zo
// header): a coordinate, a floating one with its bits ("-0 [0x80000000]"),
// and zo's classes field by field (fields.h). C++11.
#ifndef ZO_TESTS_SUPPORT_SHOW_H
#define ZO_TESTS_SUPPORT_SHOW_H

#include <cstdio>
#include <string>

#include "bits.h"
#include "fields.h"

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

// A class of fields_of: "(f0, f1, ...)".
template <class V>
std::string show(const V& v, typename fields_of<V>::type* = nullptr) {
    std::string s = "(";
    for (int i = 0; i < fields_of<V>::count; ++i)
        s += (i ? ", " : "") + show(field(v, i));
    return s + ")";
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_SHOW_H
