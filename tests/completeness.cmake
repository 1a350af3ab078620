# Every test source is compiled and every test program runs, by rule:
#
# zo_check_test_sources()
#     at the end of tests/CMakeLists.txt: each *.cpp under tests/ is a source
#     of a target of this configuration, or accounted for where the
#     configuration leaves it out (cmake/left-out.cmake), or part of a project
#     of its own (a folder with a meson.build, or a CMakeLists.txt that calls
#     project(): the consumer projects, which the consumer tests build).
#     Anything else fails configuring, naming the file.
# zo_test_programs(<out> [GTEST])
#     the executables under tests/ and examples/ (with GTEST: only those that
#     link GoogleTest's main), for the memcheck tests and the test below.
# zo_add_registration_test()
#     the test tests.registered: every such executable is run by some CTest
#     test (its path is on the command line of one, natively or under an
#     emulator or Valgrind). It runs this file as a script:
#       cmake -DCTEST=<ctest> -DBUILD=<build dir> -DPROGRAMS=<file> -P completeness.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed in ${BUILD} (${rc}):\n${err}")
  endif()
  file(STRINGS ${PROGRAMS} programs)
  set(unrun "")
  foreach(program IN LISTS programs)
    string(FIND "${listing}" "\"${program}\"" at)
    if(at EQUAL -1)
      string(APPEND unrun "\n  ${program}")
    endif()
  endforeach()
  if(unrun)
    message(FATAL_ERROR "these test programs are built and run by no CTest test:${unrun}\n"
                        "Register each (gtest_discover_tests or add_test), or stop building it.")
  endif()
  message(STATUS "every test program is run by a CTest test")
  return()
endif()

set(zo_completeness_script ${CMAKE_CURRENT_LIST_FILE})

# The targets defined in dir and below it.
function(zo_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zo_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets of zo's own tests/ and examples/ (not GoogleTest's).
function(zo_test_targets out)
  zo_targets_below(${PROJECT_SOURCE_DIR} all)
  set(mine "")
  foreach(target IN LISTS all)
    get_target_property(dir ${target} SOURCE_DIR)
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/(tests|examples)(/|$)")
      list(APPEND mine ${target})
    endif()
  endforeach()
  set(${out} ${mine} PARENT_SCOPE)
endfunction()

function(zo_test_programs out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "" "")
  zo_test_targets(targets)
  set(programs "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    if(arg_GTEST)
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(NOT "GTest::gtest_main" IN_LIST libraries)
        continue()
      endif()
    endif()
    list(APPEND programs ${target})
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

# Whether file lies in a project of its own below tests/.
function(zo_in_own_project file out)
  get_filename_component(dir "${file}" DIRECTORY)
  while(dir MATCHES "^${PROJECT_SOURCE_DIR}/tests/.")
    if(EXISTS ${dir}/meson.build)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(EXISTS ${dir}/CMakeLists.txt)
      file(STRINGS ${dir}/CMakeLists.txt calls REGEX "^[ \t]*project\\(")
      if(calls)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} OFF PARENT_SCOPE)
endfunction()

function(zo_check_test_sources)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
  get_property(compiled GLOBAL PROPERTY ZO_TEST_SOURCES_ACCOUNTED)
  zo_test_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(files ${target} SOURCES)
    foreach(file IN LISTS files)
      if(NOT file MATCHES "^\\$<")
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${dir}")
        list(APPEND compiled "${file}")
      endif()
    endforeach()
  endforeach()
  set(unbuilt "")
  foreach(source IN LISTS sources)
    if(source IN_LIST compiled)
      continue()
    endif()
    zo_in_own_project("${source}" own)
    if(NOT own)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} "${source}")
      string(APPEND unbuilt "\n  ${rel}")
    endif()
  endforeach()
  if(unbuilt)
    message(FATAL_ERROR "zo: these test sources are compiled by no target of this configuration:${unbuilt}\n"
                        "Add each to a test program, or, where a configuration leaves it out on purpose, "
                        "say so there (zo_left_out or zo_test_sources_accounted, cmake/left-out.cmake).")
  endif()
endfunction()

function(zo_add_registration_test)
  zo_test_programs(programs)
  set(paths "")
  foreach(program IN LISTS programs)
    string(APPEND paths "$<TARGET_FILE:${program}>\n")
  endforeach()
  set(list ${CMAKE_CURRENT_BINARY_DIR}/test-programs.txt)
  file(GENERATE OUTPUT ${list} CONTENT "${paths}")
  add_test(NAME tests.registered
    COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPROGRAMS=${list}
            -P ${zo_completeness_script})
endfunction()
