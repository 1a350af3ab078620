# Linux armhf (32-bit ARMv7, hard float, VFPv3-D16: no fused multiply-add), cross-built and run under qemu-user.
#   cmake --preset linux-armhf
set(ZO_LINUX_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ZO_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
