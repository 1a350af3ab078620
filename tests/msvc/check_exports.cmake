# Checks, for a caller built against zo.dll as MSVC builds it, that every
# member of zo's classes that the caller references is exported by the
# library's objects (their /EXPORT directives, which dllexport writes):
#   cmake "-DCOMPILE=<compiler and flags for the target>" "-DLIBRARY=<src;src;...>"
#         "-DLIBRARY_FLAGS=<flags>" -DCALLER=<src> "-DCALLER_FLAGS=<flags>"
#         -DWORK=<dir> -DREADOBJ=<llvm-readobj> -DNM=<llvm-nm> -P check_exports.cmake
# MSVC exports every member of a dllexport class, the inline ones included,
# and a caller built without optimisation calls them out of line: a member
# missing from the objects' directives would be missing from zo.dll.
cmake_minimum_required(VERSION 3.21)
foreach(var COMPILE LIBRARY LIBRARY_FLAGS CALLER CALLER_FLAGS WORK READOBJ NM)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_exports.cmake: ${var} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/exports.cmake)

# A name of MSVC's decoration that names one of zo's classes: the class
# name, ended by '@', after the '@' of a member's name ("?Dot@CzoVectorT..."),
# the "?$" of a template, or the code of a special member at the start
# ("??0CzoPoint@@" for a constructor, "??_7" for a virtual table, ...).
list(JOIN ZO_CLASS_PREFIXES "|" prefixes)
set(zo_name "(^\\?\\?_?[0-9A-Z]|@|\\?\\$)(${prefixes})[A-Z][A-Za-z0-9_]*@")

function(compile source flags object)
  execute_process(COMMAND ${COMPILE} ${flags} -c ${source} -o ${object} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "compiling ${source} failed (${rc}):\n${err}")
  endif()
endfunction()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(objects "")
foreach(source IN LISTS LIBRARY)
  get_filename_component(name ${source} NAME_WE)
  compile(${source} "${LIBRARY_FLAGS}" ${WORK}/${name}.obj)
  list(APPEND objects ${WORK}/${name}.obj)
endforeach()
compile(${CALLER} "${CALLER_FLAGS}" ${WORK}/caller.obj)

# output(<var> <command>...): what the command prints; it must succeed.
function(output var)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGV1} failed (${rc})")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

output(directives ${READOBJ} --coff-directives ${objects})
string(REGEX MATCHALL "/EXPORT:(\"[^\"]+\"|[^ ,\n]+)" items "${directives}")
set(exported "")
foreach(item IN LISTS items)
  string(REGEX REPLACE "^/EXPORT:\"?([^\"]+)\"?$" "\\1" name "${item}")
  list(APPEND exported "${name}")
endforeach()

output(undefined ${NM} --undefined-only --just-symbol-name ${WORK}/caller.obj)
string(REPLACE "\n" ";" undefined "${undefined}")
set(used 0)
set(missing "")
foreach(symbol IN LISTS undefined)
  string(REGEX REPLACE "^__imp_" "" name "${symbol}")
  if(NOT name MATCHES "${zo_name}")
    continue()
  endif()
  math(EXPR used "${used} + 1")
  if(NOT name IN_LIST exported)
    list(APPEND missing "${symbol}")
  endif()
endforeach()
if(used EQUAL 0)
  message(FATAL_ERROR "the caller references no member of zo's classes: nothing was checked")
endif()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "referenced by the caller but not exported:\n  ${missing}")
endif()
list(REMOVE_DUPLICATES exported)
list(LENGTH exported count)
message(STATUS "${used} references of the caller, all among the ${count} exports")
