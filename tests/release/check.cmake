# The release that a user pins is the one this tree is:
#   cmake -DSOURCE=<zo source tree> [-DTAGS=ON] -P check.cmake
# - CHANGELOG.md's newest entry is the project's version, and every entry
#   has a date (cmake/release.cmake reads them);
# - every GIT_TAG in the README's snippets is v<version>;
# - with TAGS=ON, where the clone has tags at all (a clone without them, a
#   source archive, pass): the tag v<version> exists and is annotated. That
#   part is CI's release step: between raising the version and tagging the
#   release commit it fails, as it should in a clone that has the tags.
cmake_minimum_required(VERSION 3.21)  # this script's policies, as zo's build has them
include(${SOURCE}/cmake/release.cmake)

file(READ ${SOURCE}/CMakeLists.txt top)
if(NOT top MATCHES "project\\(zo VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)")
  message(FATAL_ERROR "no project(zo VERSION <major>.<minor>.<patch>) in ${SOURCE}/CMakeLists.txt")
endif()
set(version ${CMAKE_MATCH_1})
set(tag v${version})

zo_releases(${SOURCE}/CHANGELOG.md releases)
list(GET releases 0 newest)
if(NOT newest MATCHES "^${version}=")
  message(FATAL_ERROR "CHANGELOG.md's newest entry is ${newest}, not ${version} with its date")
endif()

file(STRINGS ${SOURCE}/README.md pins REGEX "GIT_TAG")
if(NOT pins)
  message(FATAL_ERROR "README.md pins no GIT_TAG")
endif()
foreach(pin IN LISTS pins)
  if(NOT pin MATCHES "GIT_TAG ${tag}( |\\)|$)")
    message(FATAL_ERROR "README.md pins another release than ${tag}: ${pin}")
  endif()
endforeach()

if(TAGS)
  find_program(GIT git)
  set(tags "")
  if(GIT AND EXISTS ${SOURCE}/.git)
    execute_process(COMMAND ${GIT} -C ${SOURCE} tag --list "v*" OUTPUT_VARIABLE tags OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(tags STREQUAL "")
    message(STATUS "no release tags in this clone: ${tag} is not looked for")
  else()
    execute_process(COMMAND ${GIT} -C ${SOURCE} cat-file -t refs/tags/${tag}
      OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT kind STREQUAL "tag")
      string(REPLACE "\n" " " tags "${tags}")
      message(FATAL_ERROR "the README pins ${tag}, which is not an annotated tag of this clone (it has ${tags})")
    endif()
  endif()
endif()
message(STATUS "zo ${version}: CHANGELOG.md and the README pin ${tag}")
