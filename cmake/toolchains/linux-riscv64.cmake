# Linux riscv64 (RV64GC, double-precision float), cross-built and run under qemu-user.
#   cmake --preset linux-riscv64
set(ZO_LINUX_TRIPLE riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(ZO_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
