# Shared part of the Windows cross toolchains (mingw-w64, run under wine).
# The including file sets ZO_MINGW_TRIPLE, CMAKE_SYSTEM_PROCESSOR and
# ZO_WINE_LOADER (wine's loader for the target's programs).
#
# The -posix compilers are named in full: the unsuffixed ones use the win32
# thread model, which has no std::thread or std::mutex in GCC 12 (and so no
# GoogleTest).
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${ZO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The folders of the compiler's runtime DLLs (libstdc++, libgcc_s,
# winpthread), which the test programs load at run time. The wrapper puts
# them on wine's search path, so that nothing is copied beside the programs.
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE _zo_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_zo_gcc_runtime_dir "${_zo_libstdcxx}" DIRECTORY)

# Programs run under wine through a wrapper (see cmake/wine-run.sh), with a
# prefix of their own in the build tree unless WINEPREFIX is set.
set(CMAKE_CROSSCOMPILING_EMULATOR
  "${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh;--prefix;${CMAKE_BINARY_DIR}/wine-prefix;--path;${_zo_gcc_runtime_dir}:/usr/${ZO_MINGW_TRIPLE}/lib;--loader;${ZO_WINE_LOADER};--")
