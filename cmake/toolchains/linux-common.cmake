# Shared part of the Linux toolchains built with Debian's cross compilers.
# The including file sets ZO_LINUX_TRIPLE (the compilers' prefix and the
# target's folder under /usr), CMAKE_SYSTEM_PROCESSOR and, where the
# programs need one, ZO_QEMU (the qemu-user program that runs them). Extra
# compiler flags of a variant go in CMAKE_C_FLAGS_INIT / CMAKE_CXX_FLAGS_INIT
# before the include.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${ZO_LINUX_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZO_LINUX_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ZO_LINUX_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and gtest_discover_tests) run under qemu-user, with the
# target's C and C++ libraries from /usr/<triple>.
if(ZO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${ZO_QEMU};-L;/usr/${ZO_LINUX_TRIPLE}")
endif()

# The header checks compile for the target: with this g++, and with clang++
# called through a link named after the triple (clang takes its target from
# its name, and finds the same cross libraries).
set(ZO_CHECK_GXX /usr/bin/${ZO_LINUX_TRIPLE}-g++ CACHE FILEPATH "g++ for the header checks")
if(NOT DEFINED ZO_CHECK_CLANGXX)
  find_program(_zo_host_clangxx NAMES clang++-14 clang++)
  if(_zo_host_clangxx)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cross-bin)
    file(CREATE_LINK ${_zo_host_clangxx} ${CMAKE_BINARY_DIR}/cross-bin/${ZO_LINUX_TRIPLE}-clang++ SYMBOLIC)
    set(ZO_CHECK_CLANGXX ${CMAKE_BINARY_DIR}/cross-bin/${ZO_LINUX_TRIPLE}-clang++ CACHE FILEPATH
      "clang++ for the header checks")
  endif()
endif()
