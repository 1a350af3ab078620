# Compares a freshly built shared library with the committed ABI baseline:
#   cmake -DABIDIFF=<abidiff> -DBASELINE=<libzo.so.N.abi> -DLIBRARY=<libzo.so>
#         -P check_abi.cmake
# Passes when the library's ABI is the baseline's or only adds to it (new
# functions, variables or types). Any other change fails: a removed or
# renamed symbol, a changed parameter, return or field type, a changed class
# layout or virtual table, a changed soname.
#
# abidiff runs with --no-added-syms, so that added functions and variables
# leave no mark on its exit status; every other change sets ABIDIFF_ABI_CHANGE
# (4), an incompatible one also ABIDIFF_ABI_INCOMPATIBLE_CHANGE (8), and an
# error sets 1 or 2. So any non-zero status fails: a change of a type that
# is still in use is reported with 4 alone, and must fail as well.
foreach(var ABIDIFF BASELINE LIBRARY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_abi: pass -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS "${BASELINE}")
  message(FATAL_ERROR "check_abi: no baseline ${BASELINE}.\n"
    "A new soname major needs its own baseline: see \"The ABI\" in CONTRIBUTING.md.")
endif()

execute_process(
  COMMAND ${ABIDIFF} --no-added-syms "${BASELINE}" "${LIBRARY}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "check_abi: ${ABIDIFF} did not run: ${status}")
endif()
if(status EQUAL 0)
  message(STATUS "check_abi: the ABI of ${LIBRARY} matches ${BASELINE} (additions allowed)")
  return()
endif()

set(what "")
if(status GREATER_EQUAL 8)
  set(what "incompatible change")
elseif(status GREATER_EQUAL 4)
  set(what "change")
else()
  set(what "abidiff error")
endif()
message(FATAL_ERROR "check_abi: ABI ${what} (abidiff exit status ${status}) against ${BASELINE}:\n"
  "${report}\n"
  "A change or a removal is allowed only with a new soname major: see \"The ABI\" in CONTRIBUTING.md.")
