// A reference model of the point rules, written from the rules and not from
// the library's code: an integer sum, difference or negation is computed
// exactly in 128 bits and then reduced modulo 2^N by arithmetic; a floating
// sum or difference is computed in a format of more than twice the
// precision (double for float, a 113-bit format for double) and rounded
// once to the coordinate type, which gives the correctly rounded result
// (a wider format of at least 2p + 2 bits rounds the same as one rounding);
// negation flips the sign bit; equality is decided from the bit patterns.
//
// Build the users of this header with -ffp-contract=off.
#ifndef ZO_RELIABILITY_POINT_MODEL_H
#define ZO_RELIABILITY_POINT_MODEL_H

#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "support/bits.h"

namespace zt {

__extension__ typedef __int128 wide128;

// A binary floating format with at least 113 significand bits.
#if LDBL_MANT_DIG >= 113
typedef long double quad;
#elif defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 quad;
#else
#error "the point and vector models need a floating format of at least 113 significand bits"
#endif

// The format in which one operation on T is exact or rounds only once
// before the final rounding to T: double for float, quad for double.
template <class T>
struct wider;
template <>
struct wider<float> {
    typedef double type;
};
template <>
struct wider<double> {
    typedef quad type;
};

// v reduced modulo 2^N into T (N the width of T), by arithmetic on the
// exact value.
template <class T>
T wrap_exact(wide128 v) {
    const int n = std::numeric_limits<T>::digits + 1;
    const wide128 m = wide128(1) << n;
    v %= m;  // in (-m, m)
    if (v < 0) v += m;
    if (v > static_cast<wide128>(std::numeric_limits<T>::max())) v -= m;
    return static_cast<T>(v);
}

template <class T>
typename std::enable_if<std::is_integral<T>::value, T>::type model_plus(T a, T b) {
    return wrap_exact<T>(wide128(a) + wide128(b));
}
template <class T>
typename std::enable_if<std::is_integral<T>::value, T>::type model_minus(T a, T b) {
    return wrap_exact<T>(wide128(a) - wide128(b));
}
template <class T>
typename std::enable_if<std::is_integral<T>::value, T>::type model_negate(T a) {
    return wrap_exact<T>(-wide128(a));
}
template <class T>
typename std::enable_if<std::is_integral<T>::value, bool>::type model_equal(T a, T b) {
    return wide128(a) - wide128(b) == 0;
}

template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type model_plus(T a, T b) {
    typedef typename wider<T>::type W;
    const W s = static_cast<W>(a) + static_cast<W>(b);
    return static_cast<T>(s);
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type model_minus(T a, T b) {
    typedef typename wider<T>::type W;
    const W d = static_cast<W>(a) - static_cast<W>(b);
    return static_cast<T>(d);
}

// The sign bit, and the bits without it, of a float or double.
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, decltype(zt::bits(T()))>::type sign_bit() {
    typedef decltype(zt::bits(T())) U;
    return U(1) << (8 * sizeof(T) - 1);
}
inline float float_with_bits(float, std::uint32_t u) { return zt::float_from_bits(u); }
inline double float_with_bits(double, std::uint64_t u) { return zt::double_from_bits(u); }
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type model_negate(T a) {
    return float_with_bits(a, zt::bits(a) ^ sign_bit<T>());
}
template <class T>
bool model_is_nan(T a) {
    typedef decltype(zt::bits(T())) U;
    const U magnitude = zt::bits(a) & ~sign_bit<T>();
    const U inf = zt::bits(std::numeric_limits<T>::infinity());
    return magnitude > inf;
}
// IEEE equality: no NaN, and the same bits or two zeros.
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, bool>::type model_equal(T a, T b) {
    if (model_is_nan(a) || model_is_nan(b)) return false;
    const auto mag = ~sign_bit<T>();
    return zt::bits(a) == zt::bits(b) || ((zt::bits(a) & mag) == 0 && (zt::bits(b) & mag) == 0);
}

// A point of the model.
template <class T>
struct PointValue {
    T x, y;
};

template <class T>
PointValue<T> model_plus(PointValue<T> a, PointValue<T> b) {
    return {model_plus(a.x, b.x), model_plus(a.y, b.y)};
}
template <class T>
PointValue<T> model_minus(PointValue<T> a, PointValue<T> b) {
    return {model_minus(a.x, b.x), model_minus(a.y, b.y)};
}
template <class T>
PointValue<T> model_negate(PointValue<T> a) {
    return {model_negate(a.x), model_negate(a.y)};
}
template <class T>
bool model_equal(PointValue<T> a, PointValue<T> b) {
    return model_equal(a.x, b.x) && model_equal(a.y, b.y);
}

}  // namespace zt

#endif  // ZO_RELIABILITY_POINT_MODEL_H
