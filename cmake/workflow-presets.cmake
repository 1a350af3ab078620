# zo_workflow_presets(<source dir> <out>): the names of the tree's workflow
# presets, in the order the presets declare them (cmake --list-presets), for
# the scripts that check them (cmake/platform-presets.cmake, .ci/steps.cmake).
function(zo_workflow_presets source out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --list-presets=workflow
    WORKING_DIRECTORY "${source}"
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --list-presets=workflow failed in ${source}")
  endif()
  # Its lines are `  "name"` or `  "name" - display name`.
  string(REGEX MATCHALL "\n  \"[^\"]+\"" lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n  \"(.*)\"$" "\\1" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
