# Linux armhf with -mfpu=vfpv4, which has the fused multiply-add (vfma) that
# g++ then contracts a*b+c into; otherwise as linux-armhf.
#   cmake --preset linux-armhf-vfpv4
set(CMAKE_C_FLAGS_INIT -mfpu=vfpv4)
set(CMAKE_CXX_FLAGS_INIT -mfpu=vfpv4)
include(${CMAKE_CURRENT_LIST_DIR}/linux-armhf.cmake)
