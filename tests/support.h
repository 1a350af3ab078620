// Test support shared by every test: printers so that a failure shows
// values, not bytes, and the special floating values the tests draw from.
#ifndef ZO_TESTS_SUPPORT_H
#define ZO_TESTS_SUPPORT_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>

#include <zo/zo.h>

namespace zt {

// The bit pattern of a float or double, for tests where the sign of a zero
// or a NaN's payload matters.
inline std::uint32_t bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
inline std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
inline float float_from_bits(std::uint32_t u) {
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
inline double double_from_bits(std::uint64_t u) {
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// Named special values of T (float or double).
template <class T>
struct special {
    static T pos_zero() { return T(0); }
    static T neg_zero() { return -T(0); }
    static T inf() { return std::numeric_limits<T>::infinity(); }
    static T max() { return std::numeric_limits<T>::max(); }
    static T lowest() { return std::numeric_limits<T>::lowest(); }
    static T denorm_min() { return std::numeric_limits<T>::denorm_min(); }
    // A quiet NaN with a payload that a careless copy would lose.
    static T nan_payload();
};
template <>
inline float special<float>::nan_payload() {
    return float_from_bits(0x7fc12345u);
}
template <>
inline double special<double>::nan_payload() {
    return double_from_bits(0x7ff8123456789abcull);
}

}  // namespace zt

// GoogleTest printers: a failure prints the fields.
template <class T>
void PrintTo(const CzoPointT<T>& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
template <class T>
void PrintTo(const CzoRectT<T>& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
template <class T>
void PrintTo(const CzoVectorT<T>& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const zoColor4f& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

#endif  // ZO_TESTS_SUPPORT_H
