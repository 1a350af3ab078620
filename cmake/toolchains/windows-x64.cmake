# Windows 64-bit (x86-64) with mingw-w64.
#   cmake --preset windows-x64
set(ZO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ZO_WINE_LOADER wine64)
include(${CMAKE_CURRENT_LIST_DIR}/windows-common.cmake)
