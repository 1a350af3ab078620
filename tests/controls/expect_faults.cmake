# The cases that an emulator's exclusions leave out are faults of that
# emulator: run under it alone, every one of them runs and fails, and none
# passes. A list widened to cases that work under the emulator (tests left
# out for nothing) fails here, naming them.
#   cmake -DEMULATOR=<name> -DFAULTS=<GoogleTest filter> -DLAUNCHER=<launcher, its words joined by |>
#         -P expect_faults.cmake -- <zo_tests>
include(${CMAKE_CURRENT_LIST_DIR}/../command_after_dashes.cmake)
zo_command_after_dashes(program)
if(NOT program OR NOT EMULATOR OR NOT FAULTS OR NOT LAUNCHER)
  message(FATAL_ERROR "usage: cmake -DEMULATOR=... -DFAULTS=... -DLAUNCHER=... -P expect_faults.cmake -- program")
endif()
string(REPLACE "|" ";" command "${LAUNCHER}")
list(APPEND command ${program})

execute_process(COMMAND ${command} --gtest_filter=${FAULTS} OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "\n\\[       OK \\] [^ \n]+" passed "${out}")
string(REGEX MATCHALL "\n\\[  FAILED  \\] [A-Za-z_][^ \n,]*" failed "${out}")
list(REMOVE_DUPLICATES failed)  # each is named again in the summary
string(REPLACE "\n[       OK ] " "\n  " passed "${passed}")
set(expected "each case that the exclusions leave out under ${EMULATOR} (${FAULTS}) runs and fails there")
if(passed)
  message(FATAL_ERROR "expected of this configuration: ${expected}; found passing:${passed}\n"
                      "Take them out of the list (tests/emulator_faults.cmake): they work under ${EMULATOR}.")
endif()
if(NOT failed)
  message(FATAL_ERROR "expected of this configuration: ${expected}; found none run. The output:\n${out}")
endif()
list(LENGTH failed n)
message(STATUS "the ${n} cases left out under ${EMULATOR} each fail there, as its faults")
