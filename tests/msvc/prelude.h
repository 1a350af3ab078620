// Included before anything else by the MSVC checks (CMakeLists.txt here):
// makes clang, targeting windows-msvc, see zo's headers as cl or clang-cl
// does. The C++ library is mingw-w64's libstdc++ (MSVC's own cannot be
// used here), which needs the GNU macros that -fgnuc-version defines: its
// headers come first, then those macros go, so that zo's headers take the
// paths that they take under MSVC.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#if defined(_M_X64)
#include <xmmintrin.h>
#endif

// Neither cl nor clang-cl defines these.
#undef __GNUC__
#undef __GNUC_MINOR__
#undef __GNUC_PATCHLEVEL__
#undef __GNUG__

#if defined(ZO_CHECK_CL)
// cl: no Clang, and none of the GNU macros that clang defines for this
// target; exceptions show as _CPPUNWIND only.
#undef __clang__
#undef __clang_major__
#undef __clang_minor__
#undef __clang_patchlevel__
#undef __x86_64__
#undef __i386__
#undef __SSE__
#undef __SSE2__
#undef __SSE_MATH__
#undef __SSE2_MATH__
#undef __SIZEOF_INT128__
#undef __cpp_exceptions
#undef __EXCEPTIONS
// GNU constructs that cl rejects: reaching one in zo's code is an error.
#pragma GCC poison __attribute__ __asm__ __asm asm __extension__ __int128 __builtin_expect __builtin_assoc_barrier
#endif
