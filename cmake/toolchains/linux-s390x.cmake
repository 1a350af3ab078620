# Linux s390x (64-bit IBM Z, big-endian), cross-built and run under qemu-user.
#   cmake --preset linux-s390x
set(ZO_LINUX_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ZO_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
