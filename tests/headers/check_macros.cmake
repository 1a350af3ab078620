# Checks that a public header leaves no macro of zo's behind in its caller:
# after the #include, the only ZO_ macros defined are the public ones
# (ZO_VERSION, ZO_VERSION_MAJOR/MINOR/PATCH), ZO_STATIC (which the caller
# or zo::zo defines) and the include guards of zo's headers
# (ZO_<NAME>_H, ZO_DETAIL_<NAME>_H). The macros that the headers use inside
# (ZO_API, ZO_EMIT, ...) are undefined again by zo/detail/unmacros.h.
#
#   cmake -DCOMPILER=<c++> -DHEADER=<zo/rect.h> -DINCLUDE_DIR=<include>
#         -DGENERATED_DIR=<the build's include dir>
#         -DSOURCE=<a file that includes HEADER> [-DFLAGS=<flag;flag>]
#         -P check_macros.cmake
#
# The macros are read with -dM -E (GCC and clang print every macro defined
# at the end of the translation unit).
cmake_minimum_required(VERSION 3.20)

foreach(var COMPILER HEADER INCLUDE_DIR GENERATED_DIR SOURCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_macros: pass -D${var}=...")
  endif()
endforeach()

set(allowed ZO_VERSION ZO_VERSION_MAJOR ZO_VERSION_MINOR ZO_VERSION_PATCH ZO_STATIC)
set(includes "")
foreach(dir IN ITEMS "${INCLUDE_DIR}" "${GENERATED_DIR}")
  list(APPEND includes "-I${dir}")
  file(GLOB guarded RELATIVE "${dir}/zo" "${dir}/zo/*.h" "${dir}/zo/detail/*.h")
  foreach(path IN LISTS guarded)
    string(REGEX REPLACE "\\.h$" "_H" guard "ZO_${path}")
    string(REPLACE "/" "_" guard "${guard}")
    string(TOUPPER "${guard}" guard)
    list(APPEND allowed "${guard}")
  endforeach()
endforeach()

execute_process(
  COMMAND "${COMPILER}" ${FLAGS} ${includes} "-DZO_CHECK_HEADER=<${HEADER}>" -dM -E "${SOURCE}"
  OUTPUT_VARIABLE text
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "check_macros: ${COMPILER} -dM -E failed (${rc}):\n${err}")
endif()
string(REGEX MATCHALL "#define ZO_[A-Za-z0-9_]*" defined "${text}")
set(leaked "")
foreach(line IN LISTS defined)
  string(REPLACE "#define " "" name "${line}")
  if(NOT name IN_LIST allowed AND NOT name STREQUAL "ZO_CHECK_HEADER")
    list(APPEND leaked "${name}")
  endif()
endforeach()
if(leaked)
  list(JOIN leaked " " leaked)
  message("macros: after #include <${HEADER}> these zo macros are still defined: ${leaked}")
  message(FATAL_ERROR "macros: <${HEADER}> leaks macros into its caller")
endif()
list(LENGTH defined n)
message("macros: <${HEADER}> leaves ${n} ZO_ macros, all public or include guards")
