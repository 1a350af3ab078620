# Builds the API reference from a configured Doxyfile and checks it with
# docs/check.cmake: the comments' form before Doxygen, the reference after.
# The command of the `docs` target (cmake/docs.cmake) and of the docs
# check's own test (tests/docs/), which runs it on a header with known
# faults.
#
#   cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<Doxyfile> -DZO_HEADERS=<include/zo>
#         -DZO_VERSION_HEADER=<the generated zo/version.h>
#         -DZO_DOCS=<the Doxyfile's OUTPUT_DIRECTORY> [-DZO_ROOT=<dir>] -P docs/reference.cmake
cmake_minimum_required(VERSION 3.20)

foreach(var DOXYGEN DOXYFILE ZO_HEADERS ZO_VERSION_HEADER ZO_DOCS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "docs: pass -D${var}=...")
  endif()
endforeach()
set(ZO_PART form)
include("${CMAKE_CURRENT_LIST_DIR}/check.cmake")
file(REMOVE_RECURSE "${ZO_DOCS}")
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "docs: Doxygen failed (${rc}); any warning fails it (WARN_AS_ERROR in docs/Doxyfile.in)")
endif()
set(ZO_PART reference)
include("${CMAKE_CURRENT_LIST_DIR}/check.cmake")
