// zo/detail/fp.h: the barrier that keeps a product from being fused into a
// multiply-add, and the product that goes through it.
#ifndef ZO_DETAIL_FP_H
#define ZO_DETAIL_FP_H

namespace zo {
namespace detail {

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
#elif defined(__wasm__)
// WebAssembly has no fused multiply-add instruction, so nothing can fuse a
// product: the value passes as it is, at no cost (an asm would stop the
// vectoriser). Relaxed SIMD's madd is not contracted into either (checked
// with Emscripten 3.1.6, -msimd128 -mrelaxed-simd -ffp-contract=fast -O3).
template <class T>
inline T opaque(T v) {
    return v;
}
#else
// The memory form with a GNU compiler; with cl (MSVC), which has no GNU
// inline assembly, the value itself: Visual Studio 2022 (17.0) and later
// never contract under /fp:precise, their default. /fp:fast, /fp:contract
// and older versions do, and no barrier in a header can stop them; what a
// caller must do there is in docs/toolchains.md ("MSVC, on paper"). clang-cl is a Clang
// and takes the register forms above.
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

}  // namespace detail
}  // namespace zo

#endif  // ZO_DETAIL_FP_H
