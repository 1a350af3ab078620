# CI's steps against the presets and CONTRIBUTING.md, for the `ci` step of
# .ci/run, which passes its own lists:
#
#   cmake -DSOURCE=<tree> "-DSTEPS=<every step, in order>" "-DRUN=<workflow presets that CI runs>"
#         -P .ci/steps.cmake
#
# Fails, naming each disagreement, unless
#   - every workflow preset is run by a step of CI, and CI runs only
#     workflow presets that exist;
#   - CONTRIBUTING.md's table of steps (the table headed "| step |") names
#     exactly STEPS, in that order;
#   - every workflow preset has a test step, or its description says why
#     not, in a sentence that begins "No test step: ";
#   - every test preset that filters the tests (by name or label, its own
#     filter or one it inherits) says why in its description, in a sentence
#     that begins "Filtered: ".

cmake_minimum_required(VERSION 3.25)
set(errors "")

# --- Every workflow preset runs in CI ---------------------------------------------
include(${SOURCE}/cmake/workflow-presets.cmake)
zo_workflow_presets("${SOURCE}" workflows)
foreach(name IN LISTS workflows)
  if(NOT name IN_LIST RUN)
    string(APPEND errors "\n  the workflow preset ${name} is run by no step of .ci/run")
  endif()
endforeach()
foreach(name IN LISTS RUN)
  if(NOT name IN_LIST workflows)
    string(APPEND errors "\n  CI runs ${name}, which is not a workflow preset")
  endif()
endforeach()

# --- CONTRIBUTING.md's table --------------------------------------------------------
file(STRINGS ${SOURCE}/CONTRIBUTING.md rows)
set(in_table OFF)
set(table "")
foreach(row IN LISTS rows)
  if(row MATCHES "^\\| *step *\\|")
    set(in_table ON)
  elseif(in_table AND row MATCHES "^\\|([^|]*)\\|")
    string(REGEX MATCHALL "`[^`]+`" names "${CMAKE_MATCH_1}")
    foreach(name IN LISTS names)
      string(REPLACE "`" "" name "${name}")
      list(APPEND table "${name}")
    endforeach()
  elseif(in_table AND NOT row MATCHES "^\\|")
    break()
  endif()
endforeach()
list(FILTER table EXCLUDE REGEX "^-+$")
if(NOT table STREQUAL STEPS)
  string(REPLACE ";" " " has "${table}")
  string(REPLACE ";" " " wants "${STEPS}")
  string(APPEND errors "\n  CONTRIBUTING.md's table of steps names: ${has}\n  .ci/run's steps are:             ${wants}")
endif()

# --- Test steps and filters -----------------------------------------------------------
# The presets of a file and of the files it includes.
set(workflow_json "")
set(test_json "")
function(zo_read_presets file)
  file(READ ${file} json)
  get_filename_component(dir ${file} DIRECTORY)
  string(JSON n ERROR_VARIABLE none LENGTH "${json}" include)
  if(NOT none AND n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON included GET "${json}" include ${i})
      zo_read_presets(${dir}/${included})
    endforeach()
  endif()
  foreach(kind IN ITEMS workflow test)
    string(JSON n ERROR_VARIABLE none LENGTH "${json}" ${kind}Presets)
    if(NOT none AND n GREATER 0)
      math(EXPR last "${n} - 1")
      foreach(i RANGE ${last})
        string(JSON preset GET "${json}" ${kind}Presets ${i})
        string(JSON name GET "${preset}" name)
        set_property(GLOBAL PROPERTY zo_${kind}_${name} "${preset}")
        set_property(GLOBAL APPEND PROPERTY zo_${kind}_names "${name}")
      endforeach()
    endif()
  endforeach()
endfunction()
zo_read_presets(${SOURCE}/CMakePresets.json)

# zo_inherited(<test preset> <key> <out>): the key's JSON, the preset's own or
# the first that its parents give.
function(zo_inherited name key out)
  get_property(preset GLOBAL PROPERTY zo_test_${name})
  string(JSON value ERROR_VARIABLE none GET "${preset}" ${key})
  if(none)
    set(value "")
    string(JSON parents ERROR_VARIABLE none GET "${preset}" inherits)
    if(NOT none)
      string(JSON type TYPE "${preset}" inherits)
      if(type STREQUAL "STRING")
        set(parents "[\"${parents}\"]")
      endif()
      string(JSON n LENGTH "${parents}")
      if(n GREATER 0)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
          string(JSON parent GET "${parents}" ${i})
          zo_inherited(${parent} ${key} value)
          if(NOT value STREQUAL "")
            break()
          endif()
        endforeach()
      endif()
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

get_property(names GLOBAL PROPERTY zo_workflow_names)
foreach(name IN LISTS names)
  get_property(preset GLOBAL PROPERTY zo_workflow_${name})
  string(JSON n LENGTH "${preset}" steps)
  math(EXPR last "${n} - 1")
  set(tested OFF)
  foreach(i RANGE ${last})
    string(JSON type GET "${preset}" steps ${i} type)
    if(type STREQUAL "test")
      set(tested ON)
    endif()
  endforeach()
  string(JSON description ERROR_VARIABLE none GET "${preset}" description)
  if(NOT tested AND NOT description MATCHES "No test step: ")
    string(APPEND errors "\n  the workflow preset ${name} has no test step, and its description does not say why "
           "(\"No test step: ...\")")
  endif()
endforeach()

get_property(names GLOBAL PROPERTY zo_test_names)
foreach(name IN LISTS names)
  zo_inherited(${name} filter filter)
  zo_inherited(${name} description description)
  if(NOT filter STREQUAL "" AND NOT description MATCHES "Filtered: ")
    string(APPEND errors "\n  the test preset ${name} filters the tests, and its description does not say why "
           "(\"Filtered: ...\")")
  endif()
endforeach()

if(errors)
  message(FATAL_ERROR "CI's steps and the presets disagree:${errors}")
endif()
message(STATUS "CI runs every workflow preset; CONTRIBUTING.md lists the steps; every test step and filter is said")
