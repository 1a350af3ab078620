# Linux ppc64le (64-bit POWER, little-endian), cross-built and run under qemu-user.
#   cmake --preset linux-ppc64le
set(ZO_LINUX_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(ZO_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
