# Runs the docs command on a fixture's faulty header (<fixture>/include/zo/)
# and compares the problems that it names with <fixture>/expected.txt, one
# per line (# starts a comment): each expected one must be named, and
# nothing else.
#
#   cmake -DCOMMAND=<the command, its arguments separated by |> -DEXPECTED=<expected.txt> -P check_faults.cmake
cmake_minimum_required(VERSION 3.20)

string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "docs.check: the docs command passed a header full of faults:\n${out}${err}")
endif()
if(NOT err MATCHES "docs check: ")
  message(FATAL_ERROR "docs.check: the docs command failed before its check ran:\n${out}${err}")
endif()

# lines_naming_a_place(OUT text): the lines of text that start with a place
# (<file>:<line>: or <page>:), without their indentation. A semicolon, which
# would split a line as a list element, becomes "<semicolon>".
function(lines_naming_a_place out text)
  string(REPLACE ";" "<semicolon>" text "\n${text}")
  string(REGEX MATCHALL "\n[ ]*[A-Za-z0-9_./*]+(\\.h:[0-9?]+|\\.html|\\.js): [^\n]*" found "${text}")
  set(lines "")
  foreach(line IN LISTS found)
    string(STRIP "${line}" line)
    list(APPEND lines "${line}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

lines_naming_a_place(named "${err}")
file(READ "${EXPECTED}" text)
lines_naming_a_place(expected "${text}")
set(missing "")
foreach(line IN LISTS expected)
  if(NOT line IN_LIST named)
    string(APPEND missing "  ${line}\n")
  endif()
endforeach()
set(extra "")
foreach(line IN LISTS named)
  if(NOT line IN_LIST expected)
    string(APPEND extra "  ${line}\n")
  endif()
endforeach()
if(missing OR extra)
  message(FATAL_ERROR "docs.check: the docs check did not name the faults that ${EXPECTED} lists.\n"
                      "Not named:\n${missing}Named but not expected:\n${extra}Its output:\n${err}")
endif()
list(LENGTH expected n)
message("docs.check: the docs command fails on the faulty header, naming its ${n} faults and nothing else")
