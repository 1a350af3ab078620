# Linux arm64 (AArch64), cross-built with Debian's g++ and run under qemu-user.
#   cmake --preset linux-arm64
set(ZO_LINUX_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZO_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
