# A checker's own test: the checker, given a known-bad input through the same
# command as its real use, must fail, with an exit status other than 0 and
# output that names the fault. (CTest's PASS_REGULAR_EXPRESSION alone ignores
# the exit status: a checker that printed its finding and passed would pass.)
#
#   zo_add_checker_test(<name> <regex> <command>...)
#       the test <name>, labelled like the checker's other tests by the caller;
#   cmake "-DREGEX=<regex>" [-DEXPECTED=<what>] -P expect_failure.cmake -- <command>...
#       what the test runs. EXPECTED, where the checker is the one that a
#       configuration declares (a control: tests/controls/), says what was
#       expected of the configuration, and a failure says what was found.

if(CMAKE_SCRIPT_MODE_FILE)
  include(${CMAKE_CURRENT_LIST_DIR}/command_after_dashes.cmake)
  zo_command_after_dashes(command)
  if(NOT command)
    message(FATAL_ERROR "expect_failure: no command after --")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(reported OFF)
  if(out MATCHES "${REGEX}")
    set(reported ON)
  endif()
  if(reported AND NOT rc EQUAL 0)
    if(DEFINED EXPECTED)
      message(STATUS "as expected of this configuration: ${EXPECTED} (exit status ${rc})")
    else()
      message(STATUS "the checker failed on the known-bad input (${rc}), as it must")
    endif()
    return()
  endif()
  if(DEFINED EXPECTED)
    set(found "exit status ${rc}")
    if(reported)
      string(APPEND found ", with its report (a finding that does not fail the program)")
    else()
      string(APPEND found ", no report matching \"${REGEX}\"")
    endif()
    message(FATAL_ERROR "expected of this configuration: ${EXPECTED}; found: ${found}.\nThe program's output:\n${out}")
  elseif(rc EQUAL 0)
    message(FATAL_ERROR "the checker passed a known-bad input (exit status 0):\n${out}")
  endif()
  message(FATAL_ERROR "the checker failed (${rc}) but did not report the planted fault (${REGEX}):\n${out}")
endif()

set(zo_expect_failure_script ${CMAKE_CURRENT_LIST_FILE})
function(zo_add_checker_test name regex)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-DREGEX=${regex}" -P ${zo_expect_failure_script} -- ${ARGN})
endfunction()
