# Checks an ELF shared library's soname (the DT_SONAME entry of its dynamic
# section), read with readelf (GNU binutils' readelf reads the ELF of any
# processor; a cross build passes its own).
#
#   cmake -DLIBRARY=<libzo.so> -DEXPECTED=<libzo.so.N> [-DREADELF=<readelf>]
#         -P check_soname.cmake
cmake_minimum_required(VERSION 3.20)

foreach(var LIBRARY EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_soname: pass -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED READELF OR READELF STREQUAL "")
  set(READELF readelf)
endif()

execute_process(
  COMMAND "${READELF}" -d "${LIBRARY}"
  OUTPUT_VARIABLE text
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "check_soname: ${READELF} -d ${LIBRARY} failed (${rc}):\n${err}")
endif()
# "0x... (SONAME)  Library soname: [libzo.so.1]"
# (The finding is printed first, unwrapped; then the error.)
if(NOT text MATCHES "\\(SONAME\\)[ \t]+Library soname: \\[([^]\n]*)\\]")
  message("soname: ${LIBRARY} has none, expected ${EXPECTED}")
  message(FATAL_ERROR "soname: missing")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL EXPECTED)
  message("soname: ${LIBRARY} has ${CMAKE_MATCH_1}, expected ${EXPECTED}")
  message(FATAL_ERROR "soname: not the expected one")
endif()
message("soname: ${CMAKE_MATCH_1}")
