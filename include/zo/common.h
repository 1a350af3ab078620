/// \file
/// The export marking and the arithmetic helpers that every family shares.
///
/// Everything in zo::detail is an implementation helper: inline, not part of
/// the interface and never exported from the library. The rules that these
/// helpers carry out (coordinates and wrap-around, no fused multiply-add,
/// float-to-integer conversion, the width of long) are stated on the main
/// page of the reference (docs/mainpage.dox).
#ifndef ZO_COMMON_H
#define ZO_COMMON_H

// Standard headers come before any exported class (a polymorphic exported
// class seen before <new> would make some tool chains export typeinfo of
// the standard exceptions).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <type_traits>
#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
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
    // infinity or a value out of range), with no branch.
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
#if defined(__SIZEOF_INT128__)
template <class T>
inline typename std::enable_if<is_int_coord<T>::value && (sizeof(T) == 8), T>::type midpoint(T lo, T d) {
    __extension__ typedef __int128 wide;
    const wide m = (2 * static_cast<wide>(lo) + d) / 2;
    return (m >= std::numeric_limits<T>::min() && m <= std::numeric_limits<T>::max()) ? static_cast<T>(m)
                                                                                      : std::numeric_limits<T>::min();
}
#endif

// --- Failures in callers without exceptions ------------------------------------
// fail<E>(failure_mode()) throws E in a translation unit compiled with
// exceptions; in one compiled without them (-fno-exceptions), where a throw
// does not compile, it calls std::abort(), which is how such code already
// ends on a failed allocation. The library itself is always built with
// exceptions, so it always throws.
//
// The choice is an overload on the mode's type, not one body picked by the
// preprocessor: an inline function whose body differed between translation
// units would be a single entity, and the linker would keep one body for the
// whole program, perhaps the aborting one for a caller that catches. Here
// the two forms are different functions, and every template that takes the
// mode as an argument is a different instantiation in each kind of caller.
struct throw_on_failure {};
struct abort_on_failure {};
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
typedef throw_on_failure failure_mode;
template <class E>
[[noreturn]] inline void fail(throw_on_failure) {
    throw E();
}
#else
typedef abort_on_failure failure_mode;
#endif
template <class E>
[[noreturn]] inline void fail(abort_on_failure) {
    std::abort();
}

}  // namespace detail
}  // namespace zo

#endif  // ZO_COMMON_H
