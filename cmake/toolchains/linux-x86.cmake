# Linux 32-bit (i686) with Debian's cross g++ (g++-i686-linux-gnu, which
# sits beside the other cross compilers, where g++-multilib cannot).
#   cmake --preset linux-x86
# The SSE2 arithmetic (-msse2 -mfpmath=sse) comes from the zo target itself,
# which passes it on to every caller. The programs run natively (the i386 C
# library comes with Debian's i386 packages); no emulator.
set(ZO_LINUX_TRIPLE i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
