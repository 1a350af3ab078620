/// \file
/// zo: the export marking and the arithmetic rules that every family shares.
///
/// Coordinates:
///   - Integer coordinates (int, long) wrap around at the width of their own
///     type, two's complement. The arithmetic goes through the unsigned type
///     of the same width, so it is defined behaviour and no compiler may
///     assume that it does not overflow.
///   - Floating coordinates follow IEEE 754 in the default environment; each
///     operation is rounded to its type, and no product is ever fused with a
///     following sum into a multiply-add (see zo::detail::opaque).
///   - long is the platform's long: 64 bits on LP64 (64-bit Linux, macOS),
///     32 bits on Windows and on 32-bit Linux.
///
/// Everything in zo::detail is an implementation helper: inline, not part of
/// the interface and never exported from the library.
#ifndef ZO_COMMON_H
#define ZO_COMMON_H

// Standard headers come before any exported class (a polymorphic exported
// class seen before <new> would make some tool chains export typeinfo of
// the standard exceptions).
#include <climits>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// ZO_API marks an exported class. ZO_STATIC is defined for users of the
// static library, ZO_BUILDING while the library itself is compiled.
#if defined(ZO_STATIC)
#define ZO_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(ZO_BUILDING)
#define ZO_API __declspec(dllexport)
#else
#define ZO_API __declspec(dllimport)
#endif
#else
#define ZO_API __attribute__((visibility("default")))
#endif

// ZO_EXTERN_TEMPLATE declares an explicit instantiation that the library
// defines and exports. Windows callers do not see it: with it, a caller
// compiled without optimisation would reference inline members that the DLL
// does not export. There each caller instantiates the inline members itself.
#if defined(ZO_STATIC) || !(defined(_WIN32) || defined(__CYGWIN__)) || defined(ZO_BUILDING)
#define ZO_EXTERN_TEMPLATE(...) extern template class ZO_API __VA_ARGS__;
#else
#define ZO_EXTERN_TEMPLATE(...)
#endif

// ZO_EMIT marks an inline member of a non-template class. Such a member is
// emitted by no translation unit that does not call it out of line, so the
// library could not export it; while the library is built, this attribute
// makes each library source that sees it emit (and so export) one copy.
// Callers see nothing and inline the member as usual.
#if defined(ZO_BUILDING) && (defined(__GNUC__) || defined(__clang__))
#define ZO_EMIT __attribute__((used))
#else
#define ZO_EMIT
#endif

namespace zo {
namespace detail {

// --- Wrap-around arithmetic -------------------------------------------------
// add, sub and neg are the only arithmetic that the classes use on
// coordinates. For integer types they wrap modulo 2^N (N the width of T),
// computed in the unsigned type of that width; for floating types they are
// the plain IEEE operations, rounded to T.

template <class T>
struct is_int_coord : std::integral_constant<bool, std::is_integral<T>::value && std::is_signed<T>::value> {};

// The unsigned result converted back to T: modulo 2^N, as every supported
// compiler defines it (and C++20 requires); never undefined.
template <class T>
inline T from_unsigned(typename std::make_unsigned<T>::type u) {
    return static_cast<T>(u);
}

template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type add(T a, T b) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type sub(T a, T b) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type neg(T a) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(U(0) - static_cast<U>(a)));
}

template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type add(T a, T b) {
    return a + b;
}
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type sub(T a, T b) {
    return a - b;
}
// A change of sign, not a subtraction from zero: -(+0) is -0, a NaN keeps
// its payload.
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type neg(T a) {
    return -a;
}

// --- No fused multiply-add --------------------------------------------------
// opaque(v) makes a rounded value opaque to the optimiser, so that a product
// passed through it can no longer be fused with a following addition into a
// multiply-add. g++ fuses by default (-ffp-contract=fast) wherever the
// processor has the instruction: with -march=native on x86, and with no
// -march at all on arm64, ppc64le, s390x and riscv64 (armhf with
// -mfpu=vfpv4), also across statements; pragmas do not stop it. Every
// product that is later added goes through opaque().
//
// The device is an empty asm that claims to change the value in a register
// of the floating-point unit: it emits no instruction of its own.
// The register class is the processor's: "x" (SSE) on x86-64 and on 32-bit
// x86 with SSE2 arithmetic, "w" (SIMD and floating-point) on arm64, "f"
// (floating-point) on ppc64, s390x and riscv64 (with the D extension), and
// on 32-bit ARM with VFP "t" for a float (s0-s31) and "w" for a double
// (d0-d31). Elsewhere the value goes through memory ("m"), which stops the
// fusion too but stores and reloads every product.
//
// Checked by reading the assembly of Dot, the cross product, getLength and
// a product plus a sum, inline in a caller's loop over an array and out of
// line, at -O3 with the compiler's default contraction: g++ 12 (Debian 12)
// for x86-64 and i686 with SSE2 (Linux and mingw-w64, -march=haswell),
// arm64, armhf (VFPv3-D16 and VFPv4), ppc64le, s390x and riscv64, and
// clang++ 14 for x86-64 (-march=haswell -ffp-contract=fast). Without the
// barrier each of them fuses (but armhf with VFPv3-D16, which has no fused
// instruction); with it none has a fused instruction, and none loads
// or stores a product (the only memory accesses added are the saves of
// xmm6-7 in 64-bit Windows code, whose scalar products need more registers
// than the packed ones the barrier prevents). The fusion tests run on each
// of these targets in CI, the non-x86 ones under qemu-user.
#if defined(__GNUC__) || defined(__clang__)
#if defined(__x86_64__) || defined(__SSE2_MATH__)
#define ZO_DETAIL_FP_REGISTER "x"
#elif defined(__aarch64__)
#define ZO_DETAIL_FP_REGISTER "w"
#elif (defined(__powerpc64__) && !defined(_SOFT_FLOAT)) || defined(__s390x__) || \
    (defined(__riscv) && defined(__riscv_flen) && __riscv_flen >= 64)
#define ZO_DETAIL_FP_REGISTER "f"
#endif
#endif

#if defined(ZO_DETAIL_FP_REGISTER)
template <class T>
inline T opaque(T v) {
    __asm__("" : "+" ZO_DETAIL_FP_REGISTER(v));
    return v;
}
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__arm__) && defined(__ARM_FP) && !defined(__SOFTFP__) && \
    (__ARM_FP & 8)
// 32-bit ARM, hard float with double precision: one register class per
// width.
inline void fp_register(float& v) { __asm__("" : "+t"(v)); }
inline void fp_register(double& v) { __asm__("" : "+w"(v)); }
template <class T>
inline T opaque(T v) {
    fp_register(v);
    return v;
}
#else
template <class T>
inline T opaque(T v) {
#if defined(__GNUC__) || defined(__clang__)
    __asm__("" : "+m"(v));
#endif
    return v;
}
#endif
#undef ZO_DETAIL_FP_REGISTER

// The product a * b, rounded to T and never fused with what follows.
template <class T>
inline T mul(T a, T b) {
    return opaque<T>(a * b);
}

// --- Float-to-integer conversion ---------------------------------------------
// to_int<T>(v): v truncated toward zero when the result lies in T's range;
// a NaN, an infinity or a value outside the range gives T's most negative
// value (what the x86 truncating conversion gives). Never undefined.
template <class T>
inline T to_int(double v) {
#if defined(__x86_64__) || defined(_M_X64)
    // For 64 bits the truncating instruction is this rule exactly (the
    // truncated value, or 0x8000000000000000 for a NaN, an infinity or a
    // value out of range), with no branch.
    if (sizeof(T) == 8) return static_cast<T>(_mm_cvttsd_si64(_mm_set_sd(v)));
#endif
    // 2^(N-1) as a double, exact for every width.
    const double hi = -static_cast<double>(std::numeric_limits<T>::min());
    // Values in (-2^(N-1) - 1, 2^(N-1)) truncate into range. For N = 64 the
    // lower bound rounds to -2^(N-1) itself, which only turns -2^(N-1) into
    // the fallback, -2^(N-1): the same value.
    // & rather than &&: GCC compiles && into two branches, which cost three
    // times the whole MulDiv when some edges fall out of range.
    return ((v < hi) & (v > -hi - 1.0)) ? static_cast<T>(v) : std::numeric_limits<T>::min();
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

#endif  // ZO_COMMON_H
