# Runs a program that plants a fault (the arguments after --) and passes
# only when the checker that the configuration declares reported the fault
# and failed the program: its report in the output and a non-zero status.
# Otherwise it says what was expected of the configuration and what it found.
#   cmake -DCHECKER=<checker> -DFAULT=<fault> -DREPORT=<regex> -P expect_report.cmake -- <command>...
set(command "")
set(dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(dashes ON)
  endif()
endforeach()
if(NOT command OR NOT CHECKER OR NOT FAULT OR NOT REPORT)
  message(FATAL_ERROR "usage: cmake -DCHECKER=... -DFAULT=... -DREPORT=... -P expect_report.cmake -- command...")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(reported OFF)
if(output MATCHES "${REPORT}")
  set(reported ON)
endif()
if(reported AND NOT status STREQUAL "0")
  message(STATUS "${CHECKER} reported the planted ${FAULT} and failed the program (status ${status})")
  return()
endif()
set(found "exit status ${status}")
if(reported)
  string(APPEND found ", with its report (a finding that does not fail the program)")
else()
  string(APPEND found ", no report matching \"${REPORT}\"")
endif()
message(FATAL_ERROR "expected of this configuration: ${CHECKER} active, reporting the planted ${FAULT} and "
                    "failing the program; found: ${found}.\nThe program's output:\n${output}")
