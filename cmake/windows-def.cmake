# Writes the module-definition file that exports the inline members of zo's
# classes from zo.dll. Run as a pre-link step of the library:
#   cmake -DNM=<nm> -DOUTPUT=<file.def> -DOBJECTS=<obj;obj;...> -P windows-def.cmake
#
# mingw-w64 exports through dllexport only the members defined out of line.
# The inline members of an exported class, and every member of an exported
# explicit instantiation (all inline here), are emitted into the library's
# objects but left out of the export table; the .def file adds them. It is
# read from the objects themselves, so that it names exactly the functions
# that the library emits, with their mangled names:
#   - defined functions (nm type T) only: the virtual tables and type
#     information are exported by dllexport already;
#   - members of global classes named by the library's class naming
#     (ZO_CLASS_REGEX, from cmake/exports.cmake), including constructors,
#     destructors and operators. Helpers in namespace zo, standard library
#     code and DllMain are left out.
foreach(var NM OUTPUT OBJECTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows-def.cmake: ${var} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/exports.cmake)

execute_process(COMMAND ${NM} --defined-only ${OBJECTS}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windows-def.cmake: ${NM} failed (${status})")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
  # "<address> T <symbol>"; on i686 the symbol carries the C prefix "_".
  if(NOT line MATCHES "^[0-9a-fA-F]+ T _?(_Z[^ ]+)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  # _ZN [K] <length> <class name> ...: a member of a global class.
  if(NOT symbol MATCHES "^_ZNK?([0-9]+)(.*)$")
    continue()
  endif()
  set(length "${CMAKE_MATCH_1}")
  set(rest "${CMAKE_MATCH_2}")
  string(LENGTH "${rest}" rest_length)
  if(length GREATER rest_length)
    continue()
  endif()
  string(SUBSTRING "${rest}" 0 ${length} class)
  if(class MATCHES "${ZO_CLASS_REGEX}")
    list(APPEND names "${symbol}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "windows-def.cmake: no inline member found in ${OBJECTS}")
endif()

set(text "; The inline members of zo's classes, exported from zo.dll.\n")
string(APPEND text "; Generated from the library's objects by cmake/windows-def.cmake.\nEXPORTS\n")
foreach(name IN LISTS names)
  string(APPEND text "    ${name}\n")
endforeach()
# Rewritten only when it changes.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
