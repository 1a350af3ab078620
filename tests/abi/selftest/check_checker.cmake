# The ABI checker's own test: a baseline taken from the base probe library
# with abidw, then check_abi.cmake against each variant. The added variant
# must pass; the changed and removed variants must fail.
#   cmake -DABIDW=... -DABIDW_OPTIONS=<abidw's options for a baseline>
#         -DABIDIFF=... -DCHECKER=<check_abi.cmake> -DWORK=<dir>
#         -DBASE=<lib> -DADDED=<lib> -DCHANGED=<lib> -DREMOVED=<lib>
#         -P check_checker.cmake
set(baseline ${WORK}/probe.abi)
execute_process(COMMAND ${ABIDW} ${ABIDW_OPTIONS} --out-file ${baseline} ${BASE}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "abidw failed (${rc}): ${err}")
endif()

set(failures "")
foreach(pair "BASE;0" "ADDED;0" "CHANGED;1" "REMOVED;1")
  list(GET pair 0 variant)
  list(GET pair 1 must_fail)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DABIDIFF=${ABIDIFF} -DBASELINE=${baseline} -DLIBRARY=${${variant}} -P ${CHECKER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(must_fail AND rc EQUAL 0)
    string(APPEND failures "the ${variant} variant passed the check, but must fail\n")
  elseif(NOT must_fail AND NOT rc EQUAL 0)
    string(APPEND failures "the ${variant} variant failed the check, but must pass:\n${out}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the ABI checker passes additions and fails changes and removals")
