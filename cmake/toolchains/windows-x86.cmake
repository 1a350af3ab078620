# Windows 32-bit (i686) with mingw-w64: the reference platform.
#   cmake --preset windows-x86
set(ZO_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZO_WINE_LOADER wine)
include(${CMAKE_CURRENT_LIST_DIR}/windows-common.cmake)
