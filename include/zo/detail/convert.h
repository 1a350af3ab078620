// zo/detail/convert.h: the conversions and exact comparisons between
// coordinates and floating values that only the rectangles use.
#ifndef ZO_DETAIL_CONVERT_H
#define ZO_DETAIL_CONVERT_H

#include <cstdint>
#include <limits>
#include <type_traits>
#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "zo/detail/arith.h"

namespace zo {
namespace detail {

// --- Float-to-integer conversion ---------------------------------------------
// to_int<T>(v): the float v truncated toward zero when the result lies in
// T's range; a NaN, an infinity or a value outside the range gives T's most
// negative value (what the x86 truncating conversion gives). Never undefined.
//
// The range test is made on the float itself: v truncates into T's range
// if and only if -2^(N-1) <= v < 2^(N-1), both bounds exact floats (no float
// lies strictly between -2^(N-1) - 1 and -2^(N-1) for N = 32 or 64), and a
// NaN fails both. Only an in-range value is ever converted (0 stands in for
// the others). The tests are joined with & (GCC compiles && into branches)
// and both choices are selects, so that GCC vectorises a loop of them: for
// 32-bit T with SSE2, for 64-bit T where AVX-512DQ has the packed conversion.
template <class T>
inline T to_int(float v) {
#if (defined(__x86_64__) || defined(_M_X64)) && !defined(__AVX512DQ__)
    // Without a packed float-to-64-bit conversion (AVX-512DQ) no loop of
    // 64-bit results vectorises, and GCC compiles the selects below into
    // two branches per edge. There the truncating instruction is this rule
    // exactly (the truncated value, or 0x8000000000000000 for a NaN, an
    // infinity or a value out of range), with no branch. MSVC declares the
    // intrinsic in the same header (_M_X64).
    if (sizeof(T) == 8) return static_cast<T>(_mm_cvttss_si64(_mm_set_ss(v)));
#endif
    const float lo = static_cast<float>(std::numeric_limits<T>::min());  // -2^(N-1), exact
    const bool in = (v >= lo) & (v < -lo);
    const T t = static_cast<T>(in ? v : 0.0f);
    return in ? t : std::numeric_limits<T>::min();
}

// --- Exact comparison of an integer with a double ----------------------------
// le(a, x) is a <= x and ge(a, x) is a >= x, on the exact values: an integer
// edge is not rounded to double first (that matters only for 64-bit
// integers, whose values beyond 2^53 do not all fit a double). A NaN x gives
// false. For 32-bit integers and floating T this is the comparison in double.
template <class T>
inline typename std::enable_if<!(is_int_coord<T>::value && (sizeof(T) > 4)), bool>::type le(T a, double x) {
    return static_cast<double>(a) <= x;
}
template <class T>
inline typename std::enable_if<!(is_int_coord<T>::value && (sizeof(T) > 4)), bool>::type ge(T a, double x) {
    return static_cast<double>(a) >= x;
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value && (sizeof(T) > 4), bool>::type le(T a, double x) {
    const double hi = -static_cast<double>(std::numeric_limits<T>::min());  // 2^63
    if (!(x >= -hi)) return false;                                          // NaN or below every a
    if (x >= hi) return true;                                               // above every a
    const T t = static_cast<T>(x);                                          // trunc(x), exact
    // For x in [t, t + 1) (x >= 0) a <= x is a <= t; for x in (t - 1, t]
    // (x < 0) it is a < t, or a == t when x is the integer t.
    return a < t || (a == t && static_cast<double>(t) <= x);
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value && (sizeof(T) > 4), bool>::type ge(T a, double x) {
    const double hi = -static_cast<double>(std::numeric_limits<T>::min());
    if (!(x < hi)) return false;    // NaN or above every a
    if (x < -hi) return true;       // below every a
    const T t = static_cast<T>(x);  // trunc(x), exact
    return a > t || (a == t && static_cast<double>(t) >= x);
}

// --- Exact integer midpoint ---------------------------------------------------
// midpoint(lo, d): the exact value lo + d / 2 truncated toward zero, or T's
// most negative value when that lies outside T's range. For 32-bit T this is
// exactly d * 0.5 + lo computed in double and converted with to_int.
template <class T>
inline typename std::enable_if<is_int_coord<T>::value && (sizeof(T) <= 4), T>::type midpoint(T lo, T d) {
    const std::int64_t m = (2 * static_cast<std::int64_t>(lo) + d) / 2;
    return (m >= std::numeric_limits<T>::min() && m <= std::numeric_limits<T>::max()) ? static_cast<T>(m)
                                                                                      : std::numeric_limits<T>::min();
}
// 64-bit T: through the GNU 128-bit integer. Compilers without it (cl) have
// a 32-bit long, so that no coordinate type needs this form there.
#if defined(__SIZEOF_INT128__)
template <class T>
inline typename std::enable_if<is_int_coord<T>::value && (sizeof(T) == 8), T>::type midpoint(T lo, T d) {
    __extension__ typedef __int128 wide;
    const wide m = (2 * static_cast<wide>(lo) + d) / 2;
    return (m >= std::numeric_limits<T>::min() && m <= std::numeric_limits<T>::max()) ? static_cast<T>(m)
                                                                                      : std::numeric_limits<T>::min();
}
#endif

}  // namespace detail
}  // namespace zo

#endif  // ZO_DETAIL_CONVERT_H
