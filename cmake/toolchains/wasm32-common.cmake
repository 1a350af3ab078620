# Shared part of the WebAssembly toolchains: Emscripten's own toolchain file
# (its em++, a static library only, long of 32 bits), with the programs run
# under node. The including file sets CMAKE_CXX_FLAGS_INIT for its variant.
#
# Emscripten's toolchain file is found beside em++ (Debian:
# /usr/share/emscripten), or under $EMSCRIPTEN, or through
# ZO_EMSCRIPTEN_TOOLCHAIN on the command line.
if(NOT ZO_EMSCRIPTEN_TOOLCHAIN)
  find_program(_zo_emxx em++)
  set(_zo_em_roots $ENV{EMSCRIPTEN})
  if(_zo_emxx)
    get_filename_component(_zo_emxx_real ${_zo_emxx} REALPATH)
    get_filename_component(_zo_em_dir ${_zo_emxx_real} DIRECTORY)
    list(APPEND _zo_em_roots ${_zo_em_dir})
  endif()
  find_file(ZO_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
    PATHS ${_zo_em_roots} PATH_SUFFIXES cmake/Modules/Platform NO_DEFAULT_PATH NO_CACHE)
  if(NOT ZO_EMSCRIPTEN_TOOLCHAIN)
    message(FATAL_ERROR "Emscripten's toolchain file (cmake/Modules/Platform/Emscripten.cmake) not found "
                        "beside em++ or under $EMSCRIPTEN (Debian: apt-get install emscripten)")
  endif()
endif()

# Programs (and gtest_discover_tests) run under node. Node 18 and later have
# a global fetch(), which the loader of this Emscripten then tries on the
# .wasm file's path, and fails; without it the loader reads the file.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(_zo_node NAMES node nodejs REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${_zo_node};--no-experimental-fetch")
endif()

# Linking runs Emscripten's JavaScript optimiser, which needs the acorn
# module; a node that is not the distribution's own does not look in the
# distribution's module folder, so the links are given it: those of the
# build (a launcher), and those that CMake tries while it configures (the
# environment, which the tried projects inherit).
if(EXISTS /usr/share/nodejs/acorn)
  set(ENV{NODE_PATH} /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=$ENV{NODE_PATH})
endif()

# The heap grows as the programs need (it is 16 MiB otherwise, and the
# queue's tests hold buffers of several hundred MiB), up to wasm32's 4 GiB;
# the programs read and write the host's files directly (the tests that
# write a file, GoogleTest's output).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB -sNODERAWFS=1")

include(${ZO_EMSCRIPTEN_TOOLCHAIN})
