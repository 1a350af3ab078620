// Bits and values of the coordinate types, for every test, model and fuzzer
// (no GoogleTest, no zo header): the bit pattern of a value, the named
// special values (one NaN with a payload), the two comparisons the tests
// use, and a load the compiler cannot fold. C++11.
#ifndef ZO_TESTS_SUPPORT_BITS_H
#define ZO_TESTS_SUPPORT_BITS_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace zt {

// The bit pattern of a value, for tests where the sign of a zero or a NaN's
// payload matters; an integer gives its two's complement pattern.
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
inline std::uint32_t bits(int v) { return static_cast<std::uint32_t>(v); }
inline std::uint64_t bits(long v) { return static_cast<std::uint64_t>(static_cast<unsigned long>(v)); }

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
    // The quiet NaN with a payload that a careless copy would lose (the one
    // payload NaN of the tests; the models' value lists add others).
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

// The default quiet NaN and +infinity of T.
template <class T>
T nan_() {
    return std::numeric_limits<T>::quiet_NaN();
}
template <class T>
T inf_() {
    return std::numeric_limits<T>::infinity();
}

// --- The two comparisons -------------------------------------------------------------

// Identical bits: what a copy, an exchange or a selection must give (so -0
// differs from +0 and a NaN's payload counts); for integers, equality.
template <class T>
typename std::enable_if<std::is_arithmetic<T>::value, bool>::type same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The value an arithmetic rule fixes: identical bits (so the sign of a zero
// counts), except that any NaN matches any NaN, since IEEE 754 does not fix
// which payload an operation on NaNs passes on.
template <class T>
typename std::enable_if<std::is_arithmetic<T>::value, bool>::type same_value(T a, T b) {
    if (std::is_floating_point<T>::value && a != a && b != b) return true;
    return same_bits(a, b);
}

// --- Keeping the compiler out of the arithmetic --------------------------------------

// v loaded through a volatile, so that the compiler cannot fold the
// arithmetic under test into a constant: the code under test, not the
// constant folder, does the arithmetic.
template <class T>
T volatile_load(T v) {
    volatile T t = v;
    return t;
}

// The argument itself, through a call the compiler does not treat as
// self-assignment or self-subtraction.
template <class P>
P& same_object(P& p) {
    return p;
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_BITS_H
