# The release that a user pins is a release of this tree's history:
#   cmake -DSOURCE=<zo source tree> -P tests/release/check.cmake
# The pages (README.md and docs/*.md, as tests/consumer/readme.cmake lists
# them) pin a release on each line that names GIT_TAG, by its commit's full
# hash with the version in a comment:
#   GIT_TAG <40 hex digits>  # v<major>.<minor>.<patch>
# The check fails unless
# - CHANGELOG.md's newest release (below its "## Unreleased" section, if it
#   has one) is the project's version, and every entry has a date
#   (cmake/release.cmake reads them);
# - every pin names the same hash and a release of CHANGELOG.md: the
#   project's version, or the release before it while the release commit
#   of the version is being made or is HEAD (a commit cannot name its own
#   hash; the next commit pins it);
# - in a git clone whose top is SOURCE: the hash is a commit of HEAD's
#   history whose CMakeLists.txt has the pinned version; the release before
#   the project's version is pinned only where HEAD's parent is not at the
#   project's version yet; and where the clone has release tags, v<version>
#   is an annotated tag of that commit.
# Where there is no such clone (a source archive, git missing) or the clone
# is shallow and lacks the commit, the history part is skipped, saying why
# on a line that starts with "zo-skip:" (the test release.pinned then counts
# as skipped). tests/release/selftest.cmake runs this check on planted trees.
cmake_minimum_required(VERSION 3.21)  # this script's policies, as zo's build has them
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/release.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../consumer/readme.cmake)

# version_of(<CMakeLists.txt text> <out>): its project(zo VERSION ...), or "".
function(version_of text out)
  set(${out} "" PARENT_SCOPE)
  if(text MATCHES "project\\(zo VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

file(READ ${SOURCE}/CMakeLists.txt top)
version_of("${top}" version)
if(version STREQUAL "")
  message(FATAL_ERROR "no project(zo VERSION <major>.<minor>.<patch>) in ${SOURCE}/CMakeLists.txt")
endif()

zo_releases(${SOURCE}/CHANGELOG.md releases)
list(GET releases 0 newest)
if(NOT newest MATCHES "^${version}=")
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest}, not ${version} with its date")
endif()

# --- The pins -----------------------------------------------------------------
zo_snippet_pages(${SOURCE} pages)
set(hash "")
foreach(page IN LISTS pages)
  file(STRINGS ${page} lines REGEX "GIT_TAG")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "GIT_TAG ([^ )]*)\\)? +# v([0-9]+\\.[0-9]+\\.[0-9]+)$")
      message(FATAL_ERROR "${page}: a pin without its version in a comment: '${line}' "
                          "(write GIT_TAG <the release commit's full hash>  # v<version>)")
    endif()
    set(pin "${CMAKE_MATCH_1}")
    set(pinned "${CMAKE_MATCH_2}")
    string(LENGTH "${pin}" length)
    if(NOT pin MATCHES "^[0-9a-f]+$" OR NOT length EQUAL 40)
      message(FATAL_ERROR "${page}: GIT_TAG ${pin} is not a commit's full hash (40 hex digits): '${line}'")
    endif()
    if(hash STREQUAL "")
      set(hash ${pin})
      set(pinned_version ${pinned})
    elseif(NOT pin STREQUAL hash OR NOT pinned STREQUAL pinned_version)
      message(FATAL_ERROR "${page} pins ${pin} (v${pinned}), another page or line ${hash} (v${pinned_version}): "
                          "every pin names the same release")
    endif()
  endforeach()
endforeach()
if(hash STREQUAL "")
  message(FATAL_ERROR "the pages (${pages}) pin no release: no line names GIT_TAG")
endif()
set(tag v${pinned_version})
set(versions "${releases}")
list(TRANSFORM versions REPLACE "=.*" "")  # the entries are <version>=<date>
list(FIND versions ${pinned_version} index)
if(index EQUAL -1)
  message(FATAL_ERROR "the pages pin ${tag}, which CHANGELOG.md does not list as a release")
elseif(index GREATER 1)
  message(FATAL_ERROR "the pages pin ${tag}, an older release than the one before ${version}: pin ${version}'s")
endif()
set(pins_previous OFF)
if(index EQUAL 1)
  set(pins_previous ON)  # allowed at the release commit only: below
endif()

# --- The history --------------------------------------------------------------
# git(<out> <args>...): git's output in SOURCE, "" when it fails.
function(git out)
  execute_process(COMMAND ${GIT} -C ${SOURCE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    set(text "")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(skip "")
find_program(GIT git)
if(NOT GIT)
  set(skip "git is not installed")
else()
  git(clone_top rev-parse --show-toplevel)
  get_filename_component(source_real ${SOURCE} REALPATH)
  if(NOT clone_top STREQUAL "")
    get_filename_component(clone_top ${clone_top} REALPATH)
  endif()
  if(clone_top STREQUAL "")
    set(skip "${SOURCE} is not a git clone (a source archive?)")
  elseif(NOT clone_top STREQUAL source_real)
    set(skip "${SOURCE} is no clone of its own: it lies in the clone ${clone_top} (a source archive unpacked there?)")
  endif()
endif()

if(skip STREQUAL "")
  git(kind cat-file -t ${hash})
  git(shallow rev-parse --is-shallow-repository)
  if(kind STREQUAL "" AND shallow STREQUAL "true")
    set(skip "a shallow clone, without the pinned commit ${hash}")
  endif()
endif()

if(skip STREQUAL "")
  if(kind STREQUAL "")
    message(FATAL_ERROR "the pages pin ${hash} (${tag}), which is no object of this clone: not a commit")
  elseif(NOT kind STREQUAL "commit")
    message(FATAL_ERROR "the pages pin ${hash} (${tag}), which is a ${kind}, not a commit")
  endif()
  execute_process(COMMAND ${GIT} -C ${SOURCE} merge-base --is-ancestor ${hash} HEAD RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the pages pin ${hash} (${tag}), which is not in the history of HEAD")
  endif()
  git(pinned_top show ${hash}:CMakeLists.txt)
  version_of("${pinned_top}" version_at_pin)
  if(NOT version_at_pin STREQUAL pinned_version)
    message(FATAL_ERROR "the pages pin ${hash} as ${tag}, but that commit is zo '${version_at_pin}'")
  endif()
  if(pins_previous)
    git(parent_top show HEAD^:CMakeLists.txt)
    version_of("${parent_top}" version_at_parent)
    if(version_at_parent STREQUAL version)
      message(FATAL_ERROR "the pages still pin ${tag}, but zo is ${version} since before HEAD: pin the release "
                          "commit of ${version} (its tag v${version}; CONTRIBUTING.md, \"Releasing\")")
    endif()
  endif()
  set(found "a commit of HEAD's history at ${pinned_version}")
  git(tags tag --list "v*")
  if(tags STREQUAL "")
    string(APPEND found "; no release tags in this clone, so ${tag} is not looked for")
  else()
    string(APPEND found ", the tag ${tag}")
    string(REPLACE "\n" " " tags "${tags}")
    git(tagged rev-parse -q --verify "refs/tags/${tag}^{commit}")
    git(tag_kind cat-file -t refs/tags/${tag})
    if(tagged STREQUAL "")
      message(FATAL_ERROR "the pages pin ${tag}, which is no tag of this clone (it has ${tags})")
    elseif(NOT tagged STREQUAL hash)
      message(FATAL_ERROR "the tag ${tag} is the commit ${tagged}, but the pages pin ${hash}")
    elseif(NOT tag_kind STREQUAL "tag")
      message(FATAL_ERROR "the tag ${tag} is a lightweight tag: a release's tag is annotated")
    endif()
  endif()
else()
  message(STATUS "zo-skip: the history is not checked: ${skip}")
  set(found "the history not checked")
endif()
string(SUBSTRING ${hash} 0 12 short)
message(STATUS "zo ${version}: CHANGELOG.md's newest release; the pages pin ${tag} (${short}: ${found})")
