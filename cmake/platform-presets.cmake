# The platform presets: the workflow presets whose name begins with the
# system they build for (windows, linux, wasm32) or with the compiler they
# build with on this machine's own system (clang), alone or followed by a
# hyphen and a variant: windows-x86, linux-armhf-vfpv4, wasm32, clang-native.
# The other workflow presets (default, test, asan, native, static, package,
# bench, reliability-*) are steps of .ci/run and .ci/reliability.sh.
#
#   cmake -P cmake/platform-presets.cmake
#       prints the platform presets, one a line, in the order the presets
#       declare them (.ci/platforms.sh runs them in that order);
#   cmake -DPAGE=docs/platforms.md -P cmake/platform-presets.cmake
#       fails unless the Preset column of the page's table (its first)
#       names each of them, and names only workflow presets (the test
#       platforms.table).

cmake_minimum_required(VERSION 3.25)  # cmake --list-presets=workflow

set(zo_platform_rule "^(windows|linux|wasm32|clang)(-[a-z0-9-]+)?$")

get_filename_component(zo_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/workflow-presets.cmake)
zo_workflow_presets("${zo_source_dir}" workflows)
set(platforms "${workflows}")
list(FILTER platforms INCLUDE REGEX "${zo_platform_rule}")
if(NOT platforms)
  message(FATAL_ERROR "no workflow preset is named by the platform rule ${zo_platform_rule}")
endif()

if(NOT DEFINED PAGE)
  foreach(name IN LISTS platforms)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}")
  endforeach()
  return()
endif()

# The backquoted names in the second column of the rows of the page's
# first table (its lines that start with "|", up to the first that does
# not).
file(STRINGS "${PAGE}" lines)
set(in_table OFF)
set(named "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\|[^|]*\\|([^|]*)\\|")
    set(in_table ON)
    string(REGEX MATCHALL "`[^`]+`" quoted "${CMAKE_MATCH_1}")
    foreach(q IN LISTS quoted)
      string(REPLACE "`" "" q "${q}")
      list(APPEND named "${q}")
    endforeach()
  elseif(in_table)
    break()
  endif()
endforeach()

set(errors "")
foreach(name IN LISTS platforms)
  if(NOT name IN_LIST named)
    string(APPEND errors "\n  the platform preset ${name} has no row: add it to the table")
  endif()
endforeach()
foreach(name IN LISTS named)
  if(NOT name IN_LIST workflows)
    string(APPEND errors "\n  the table names ${name}, which is not a workflow preset")
  endif()
endforeach()
if(errors)
  message(FATAL_ERROR "${PAGE}, its table's column Preset:${errors}")
endif()
list(LENGTH platforms n)
message(STATUS "${PAGE}: the table names all ${n} platform presets")
