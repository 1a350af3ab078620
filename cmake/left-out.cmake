# What a configuration leaves out, said where it is decided.
#
# zo_left_out(<what> <why> [SOURCES <file>...])
#     An optional part (a test family, a check, a benchmark peer) that this
#     configuration cannot build, typically for a missing tool or library:
#     configuring prints the line "-- zo: left out: <what>: <why>", which CI's
#     summary collects from the step's log (.ci/lib.sh), so that a family
#     missing on one machine is named, not silently absent. The test sources
#     it would have compiled are accounted for (see below).
# zo_test_sources_accounted(<why> <file>...)
#     Test sources that no target of this configuration compiles, by design:
#     the header checks' source, compiled by the tests themselves; the
#     fuzzers, built only with ZO_BUILD_FUZZERS; the Windows module test
#     elsewhere. <why> is for the reader.
#
# tests/completeness.cmake fails configuring when a test source under tests/
# is compiled by no target and accounted for by neither.

function(zo_test_sources_accounted why)
  foreach(file IN LISTS ARGN)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY ZO_TEST_SOURCES_ACCOUNTED "${file}")
  endforeach()
endfunction()

function(zo_left_out what why)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES")
  message(STATUS "zo: left out: ${what}: ${why}")
  zo_test_sources_accounted("${why}" ${arg_SOURCES})
endfunction()
