# Compares a shared library's exported symbols with the member list, in
# both directions: every listed symbol is exported, and nothing else is.
#
#   cmake -DLIBRARY=<libzo.so> -DEXPECTED=<expected.txt> [-DFORMAT=elf]
#         [-DNM=<nm>] [-DCLASS_NAMES=<cmake/exports.cmake>] -P check_exports.cmake
#
# With CLASS_NAMES, every class of the list must also be named by the class
# naming that selects the exports (ZO_CLASS_REGEX in that file).
#
# EXPECTED is in demangled form, each member with its return type, which the
# comparison drops (see the head of expected.txt for its format).
# FORMAT names the reader of the library's export table:
#   elf  the dynamic symbol table, `nm -DC --defined-only` (GNU or LLVM nm).
#   pe   a Windows DLL's export table: the names of `objdump -p` (its
#        "[Ordinal/Name Pointer] Table"), demangled with c++filt; pass
#        -DOBJDUMP=<objdump> -DCXXFILT=<c++filt>. A DLL exports the type
#        information of the polymorphic classes with their virtual tables
#        only: not the type-name strings ("typeinfo name for"), nor the
#        typeinfo of a class without a virtual table; those lines of the list
#        are not expected from it.
#
# For the checker's own tests: ADD_EXPECTED and DROP_EXPECTED add symbols to
# the list or remove them from it (one a line), so that a mismatch in either
# direction can be shown to fail.
cmake_minimum_required(VERSION 3.20)

foreach(var LIBRARY EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_exports: pass -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED FORMAT)
  set(FORMAT elf)
endif()
if(NOT DEFINED NM OR NM STREQUAL "")
  set(NM nm)
endif()
if(NOT DEFINED OBJDUMP OR OBJDUMP STREQUAL "")
  set(OBJDUMP objdump)
endif()
if(NOT DEFINED CXXFILT OR CXXFILT STREQUAL "")
  set(CXXFILT c++filt)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/member_list.cmake")

# --- Readers of the export table ----------------------------------------------
# Each sets out to the library's exported symbols, demangled and encoded,
# without duplicates (constructors and destructors appear once per variant).

function(zo_read_exports_elf library out)
  execute_process(
    COMMAND "${NM}" -DC --defined-only "${library}"
    OUTPUT_VARIABLE text
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_exports: ${NM} -DC --defined-only ${library} failed (${rc}):\n${err}")
  endif()
  zo_split_lines("${text}" lines)
  set(result "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    # "<address> <type letter> <demangled name>"
    if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
      zo_decode("${line}" line)
      message(FATAL_ERROR "check_exports: cannot read this line of ${NM}'s output:\n  ${line}")
    endif()
    list(APPEND result "${CMAKE_MATCH_1}")
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(zo_read_exports_pe library out)
  execute_process(
    COMMAND "${OBJDUMP}" -p "${library}"
    OUTPUT_VARIABLE text
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_exports: ${OBJDUMP} -p ${library} failed (${rc}):\n${err}")
  endif()
  zo_split_lines("${text}" lines)
  set(names "")
  set(in_table FALSE)
  foreach(line IN LISTS lines)
    # (zo_split_lines has encoded the brackets)
    if(line MATCHES "^${zo_lsqb}Ordinal/Name Pointer${zo_rsqb} Table")
      set(in_table TRUE)
    elseif(in_table AND line MATCHES "^[ \t]*${zo_lsqb} *[0-9]+${zo_rsqb} ([^ \t]+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(in_table)
      break()  # the blank line after the table
    endif()
  endforeach()
  # Mangled names hold no brackets or semicolons; the demangled ones are
  # encoded by zo_split_lines.
  set(result "")
  if(names)
    execute_process(
      COMMAND "${CXXFILT}" -n ${names}  # -n: the names carry no symbol prefix to strip
      OUTPUT_VARIABLE text
      ERROR_VARIABLE err
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "check_exports: ${CXXFILT} failed (${rc}):\n${err}")
    endif()
    zo_split_lines("${text}" result)
    list(REMOVE_ITEM result "")
    list(REMOVE_DUPLICATES result)
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

if(NOT COMMAND zo_read_exports_${FORMAT})
  message(FATAL_ERROR "check_exports: no reader for FORMAT=${FORMAT}")
endif()
if(NOT EXISTS "${LIBRARY}")
  message(FATAL_ERROR "check_exports: ${LIBRARY} does not exist")
endif()

# --- The comparison --------------------------------------------------------------
zo_read_expected("${EXPECTED}" expected)
zo_split_lines("${ADD_EXPECTED}" add)

# Every class of the list is named by zo's class naming (CLASS_NAMES, the
# file that holds it): the version script and the .def file export no other.
if(DEFINED CLASS_NAMES)
  include("${CLASS_NAMES}")
  set(outside "")
  foreach(symbol IN LISTS expected add)
    string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name) for " "" class "${symbol}")
    string(REGEX REPLACE "(<|::).*$" "" class "${class}")
    if(NOT class MATCHES "${ZO_CLASS_REGEX}")
      zo_decode("${symbol}" symbol)
      string(APPEND outside "\n  ${symbol}")
    endif()
  endforeach()
  if(outside)
    message("exports: these listed symbols belong to no class named by ${CLASS_NAMES} "
            "(ZO_CLASS_REGEX ${ZO_CLASS_REGEX}), which the library could not export:${outside}")
    message(FATAL_ERROR "exports: ${EXPECTED} lists classes outside zo's class naming")
  endif()
endif()

if(FORMAT STREQUAL "pe")
  # What a DLL does not export (see the head of this file).
  set(kept "")
  foreach(symbol IN LISTS expected)
    if(symbol MATCHES "^typeinfo name for ")
      continue()
    endif()
    if(symbol MATCHES "^typeinfo for (.*)$")
      if(NOT "vtable for ${CMAKE_MATCH_1}" IN_LIST expected)
        continue()
      endif()
    endif()
    list(APPEND kept "${symbol}")
  endforeach()
  set(expected "${kept}")
endif()
zo_split_lines("${DROP_EXPECTED}" drop)
list(APPEND expected ${add})
if(drop)
  list(REMOVE_ITEM expected ${drop})
endif()
cmake_language(CALL zo_read_exports_${FORMAT} "${LIBRARY}" actual)

set(missing "${expected}")
if(actual)
  list(REMOVE_ITEM missing ${actual})
endif()
set(unexpected "${actual}")
if(expected)
  list(REMOVE_ITEM unexpected ${expected})
endif()

list(LENGTH expected n_expected)
list(LENGTH actual n_actual)
if(NOT missing AND NOT unexpected)
  message("exports: ${n_actual} symbols exported, exactly the ${n_expected} expected")
  return()
endif()

set(report "exports: ${n_actual} symbols exported, ${n_expected} expected")
if(missing)
  list(SORT missing)
  list(LENGTH missing n)
  string(APPEND report "\n${n} missing from the library:")
  foreach(symbol IN LISTS missing)
    zo_decode("${symbol}" symbol)
    string(APPEND report "\n  ${symbol}")
  endforeach()
endif()
if(unexpected)
  list(SORT unexpected)
  list(LENGTH unexpected n)
  string(APPEND report "\n${n} exported but not expected:")
  foreach(symbol IN LISTS unexpected)
    zo_decode("${symbol}" symbol)
    string(APPEND report "\n  ${symbol}")
  endforeach()
endif()
message("${report}")
message(FATAL_ERROR "exports: the library's export table differs from ${EXPECTED}")
