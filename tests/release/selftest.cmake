# The release check (check.cmake) on planted trees, the test release.checker:
#   cmake -DWORK=<scratch directory> -P tests/release/selftest.cmake
# A scratch repository of three commits, each tree as small as the check
# needs (CMakeLists.txt, CHANGELOG.md, README.md):
#   C1  zo 1.0.0, tagged v1.0.0;
#   C2  zo 1.1.0, tagged v1.1.0, the release commit: it pins C1 (v1.0.0);
#   C3  HEAD of main: pins C2 (v1.1.0), with an "Unreleased" section;
# and S, a commit at 1.1.0 on a branch that main does not contain. Each case
# changes that tree, or takes a clone or a copy of it, runs the check on it
# and expects it to pass, or to fail with its own message.
cmake_minimum_required(VERSION 3.21)
set(check ${CMAKE_CURRENT_LIST_DIR}/check.cmake)
find_program(GIT git)
if(NOT GIT)
  message(STATUS "zo-skip: git is not installed, so the release check's history part cannot be planted")
  return()
endif()
# The scratch repositories take no configuration of this machine's (no
# hooks, no signing) and give their commits fixed names and dates.
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{GIT_AUTHOR_NAME} zo)
set(ENV{GIT_AUTHOR_EMAIL} zo@zo.invalid)
set(ENV{GIT_COMMITTER_NAME} zo)
set(ENV{GIT_COMMITTER_EMAIL} zo@zo.invalid)
set(ENV{GIT_AUTHOR_DATE} "2026-01-01T00:00:00Z")
set(ENV{GIT_COMMITTER_DATE} "2026-01-01T00:00:00Z")
# Nothing above WORK is looked at for a clone (the build tree may lie in one).
set(ENV{GIT_CEILING_DIRECTORIES} ${WORK})

# git(<dir> <args>...): runs git there, fails on an error; git_out is its output.
function(git dir)
  execute_process(COMMAND ${GIT} -C ${dir} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "git ${command} failed in ${dir}:\n${out}${err}")
  endif()
  set(git_out "${out}" PARENT_SCOPE)
endfunction()

# tree(<dir> <version> <changelog headings> <README's pin lines>): the three
# files, each heading and pin line separated by "|".
set(unreleased "## Unreleased")
set(r100 "## 1.0.0 (2026-01-01)")
set(r110 "## 1.1.0 (2026-02-01)")
function(tree dir version headings pins)
  file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)\nproject(zo VERSION ${version} LANGUAGES CXX)\n")
  string(REPLACE "|" "\n\nA change.\n\n" headings "${headings}")
  file(WRITE ${dir}/CHANGELOG.md "# Changes\n\n${headings}\n\nA change.\n")
  string(REPLACE "|" "\n" pins "${pins}")
  file(WRITE ${dir}/README.md "# zo\n\n```cmake\nFetchContent_Declare(zo\n${pins}\n)\n```\n")
endfunction()
function(commit dir message)
  git(${dir} add -A)
  git(${dir} commit -q -m "${message}")
  git(${dir} rev-parse HEAD)
  set(commit_hash ${git_out} PARENT_SCOPE)
endfunction()

set(repo ${WORK}/repo)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${repo})
git(${repo} init -q -b main)
tree(${repo} 1.0.0 "${r100}" "  GIT_TAG 0000000000000000000000000000000000000000  # v0.0.0")
commit(${repo} "Release 1.0.0")
set(c1 ${commit_hash})
git(${repo} tag -a v1.0.0 -m "zo 1.0.0")
tree(${repo} 1.1.0 "${r110}|${r100}" "  GIT_TAG ${c1}  # v1.0.0")
commit(${repo} "Release 1.1.0")
set(c2 ${commit_hash})
git(${repo} tag -a v1.1.0 -m "zo 1.1.0")
set(good_pin "  GIT_TAG ${c2}  # v1.1.0")
set(good_headings "${unreleased}|${r110}|${r100}")
tree(${repo} 1.1.0 "${good_headings}" "${good_pin}")
commit(${repo} "Pin 1.1.0")
git(${repo} switch -q -c side ${c2})
file(APPEND ${repo}/README.md "A change on the side.\n")
commit(${repo} "A commit that main does not have")
set(side ${commit_hash})
git(${repo} switch -q main)
git(${repo} rev-parse "${c2}^{tree}")
set(c2_tree ${git_out})

# expect(<case> <dir> PASS <regex> | FAIL <regex>): the check on dir passes
# (its output matching regex) or fails with a message matching regex. A
# failure's message is looked for in its error alone, from "CMake Error" on:
# a check that only printed the message (as a status line) and failed later
# for another reason does not count.
set(failures "")
set(cases 0)
function(expect case dir outcome regex)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${dir} -P ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  set(said "${out}")
  if(outcome STREQUAL "FAIL")
    string(FIND "${out}" "CMake Error" at)
    if(at EQUAL -1)
      set(said "")
    else()
      string(SUBSTRING "${out}" ${at} -1 said)
    endif()
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat "${said}")  # CMake wraps its messages
  if((outcome STREQUAL "PASS" AND NOT rc EQUAL 0) OR (outcome STREQUAL "FAIL" AND rc EQUAL 0)
     OR NOT flat MATCHES "${regex}")
    string(APPEND failures "\n  ${case}: expected ${outcome} with '${regex}', got (${rc}):\n${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
  math(EXPR n "${cases} + 1")
  set(cases ${n} PARENT_SCOPE)
endfunction()
# planted(<case> <outcome> <regex> <version> <headings> <pins>): main's tree
# rewritten so, checked, and put back.
function(planted case outcome regex version headings pins)
  tree(${repo} ${version} "${headings}" "${pins}")
  expect(${case} ${repo} ${outcome} "${regex}")
  git(${repo} checkout -q -- .)
  set(failures "${failures}" PARENT_SCOPE)
  set(cases ${cases} PARENT_SCOPE)
endfunction()

# --- Trees that pass --------------------------------------------------------------
expect(head ${repo} PASS "pin v1.1.0 \\([0-9a-f]+: a commit of HEAD's history at 1.1.0, the tag v1.1.0\\)")
git(${repo} switch -q --detach ${c2})
expect(release_commit ${repo} PASS "zo 1.1.0: .*pin v1.0.0")  # it cannot pin itself yet
git(${repo} switch -q main)
planted(release_being_made PASS "pin v1.1.0" 1.2.0 "## 1.2.0 (2026-03-01)|${r110}|${r100}" "${good_pin}")
git(${WORK} clone -q --no-tags file://${repo} no-tags)
expect(no_tags ${WORK}/no-tags PASS "no release tags in this clone")
git(${WORK} clone -q --depth 1 file://${repo} shallow)
expect(shallow ${WORK}/shallow PASS "zo-skip: the history is not checked: a shallow clone, without the pinned commit")
foreach(archive IN ITEMS ${WORK}/archive ${repo}/unpacked)
  file(MAKE_DIRECTORY ${archive})
  file(COPY ${repo}/CMakeLists.txt ${repo}/CHANGELOG.md ${repo}/README.md DESTINATION ${archive})
endforeach()
expect(archive ${WORK}/archive PASS "zo-skip: the history is not checked: .* is not a git clone")
expect(archive_in_a_clone ${repo}/unpacked PASS "zo-skip: the history is not checked: .* is no clone of its own")
file(REMOVE_RECURSE ${repo}/unpacked)

# --- Trees that fail -------------------------------------------------------------------
planted(not_an_object FAIL "which is no object of this clone" 1.1.0 "${good_headings}"
  "  GIT_TAG 1234567890123456789012345678901234567890  # v1.1.0")
planted(a_tree FAIL "which is a tree, not a commit" 1.1.0 "${good_headings}" "  GIT_TAG ${c2_tree}  # v1.1.0")
planted(another_version FAIL "pin ${c1} as v1.1.0, but that commit is zo '1.0.0'" 1.1.0 "${good_headings}"
  "  GIT_TAG ${c1}  # v1.1.0")
planted(off_the_history FAIL "which is not in the history of HEAD" 1.1.0 "${good_headings}"
  "  GIT_TAG ${side}  # v1.1.0")
planted(stale_pin FAIL "still pin v1.0.0, but zo is 1.1.0 since before HEAD" 1.1.0 "${good_headings}"
  "  GIT_TAG ${c1}  # v1.0.0")
planted(no_comment FAIL "a pin without its version in a comment" 1.1.0 "${good_headings}" "  GIT_TAG ${c2}")
planted(a_tag_name FAIL "GIT_TAG v1.1.0 is not a commit's full hash" 1.1.0 "${good_headings}"
  "  GIT_TAG v1.1.0  # v1.1.0")
planted(two_pins FAIL "every pin names the same release" 1.1.0 "${good_headings}" "${good_pin}|  GIT_TAG ${c1}  # v1.0.0")
planted(no_pin FAIL "pin no release" 1.1.0 "${good_headings}" "  GIT_REPOSITORY https://zo.invalid/zo.git")
planted(unlisted FAIL "pin v1.0.1, which CHANGELOG.md does not list" 1.1.0 "${good_headings}"
  "  GIT_TAG ${c1}  # v1.0.1")
planted(newest_not_the_version FAIL "newest release is 1.0.0=2026-01-01, not 1.1.0" 1.1.0 "${unreleased}|${r100}"
  "${good_pin}")
planted(unreleased_below FAIL "'## Unreleased' below a release" 1.1.0 "${r110}|${unreleased}|${r100}" "${good_pin}")
planted(two_unreleased FAIL "'## Unreleased' below a release or a second time" 1.1.0
  "${unreleased}|${unreleased}|${r110}|${r100}" "${good_pin}")
git(${WORK} clone -q file://${repo} moved-tag)
git(${WORK}/moved-tag tag -f -a v1.1.0 -m "zo 1.1.0, moved" ${c1})
expect(tag_elsewhere ${WORK}/moved-tag FAIL "the tag v1.1.0 is the commit ${c1}, but the pages pin ${c2}")
git(${WORK}/moved-tag tag -f v1.1.0 ${c2})
expect(lightweight_tag ${WORK}/moved-tag FAIL "the tag v1.1.0 is a lightweight tag")
git(${WORK}/moved-tag tag -d v1.1.0)
expect(no_such_tag ${WORK}/moved-tag FAIL "pin v1.1.0, which is no tag of this clone \\(it has v1.0.0\\)")

if(failures)
  message(FATAL_ERROR "the release check did not do as expected:${failures}")
endif()
message(STATUS "the release check passed the ${cases} planted trees that are right and failed the others, "
               "each with its message")
