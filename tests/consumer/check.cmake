# One check of zo as its users build with it, run as a test:
#   cmake -DMODE=<mode> -DSOURCE=<zo source tree> -DWORK=<scratch directory>
#         -DGENERATOR=<generator> -DCXX=<compiler> [-DARGS=<a|b|...>] -P check.cmake
# ARGS are '|'-separated cache settings for every project configured here.
# Modes (each fails on the first command that fails or prints the wrong line):
#   install        zo's build tree BUILD installed into PREFIX;
#   find_package   the consumer project against PREFIX, built and run;
#   wrong_major    find_package(zo 2) against PREFIX must fail to configure;
#   pkg_config     the consumer's source compiled with the flags of PREFIX's
#                  zo.pc (PKG_CONFIG, CXX_FLAGS) and run;
#   subdirectory   the consumer with zo's source tree as a subproject;
#   readme         the pages' program built by their snippet SNIPPET
#                  (readme.cmake; the pages PAGES, by default README.md and
#                  docs/*.md), with -Wall -Wextra -Wpedantic -Werror,
#                  FetchContent given this tree, find_package and pkg-config
#                  given PREFIX, and run: it prints what the pages say. An
#                  emcmake snippet runs its own commands (where emcmake and
#                  node are missing, it says "zo-skip:" and builds nothing);
#   no_gtest       zo itself configured as if GoogleTest were missing: it
#                  configures, says so once, and has no GoogleTest test;
#   parent         tests/consumer/parent (which checks itself as it
#                  configures, zo's version VERSION among it), built,
#                  installed and its program run, its package packed by
#                  cpack without a file of zo's, and a downstream project
#                  built against its installed package and run;
#   meson          the consumer's meson.build (MESON, NINJA), with WAY one of
#                  pkg_config and cmake (against PREFIX) or subproject (zo's
#                  source tree); ARGS are Meson options there.
cmake_minimum_required(VERSION 3.21)  # this script's policies, as zo's build has them
string(REPLACE "|" ";" args "${ARGS}")
set(consumer ${SOURCE}/tests/consumer)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${command}\n${out}")
  endif()
endfunction()
# project(<source> <build> <cache settings>...): configured and built.
function(project_build source build)
  file(REMOVE_RECURSE ${build})
  run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} ${args} ${ARGN})
  run(${CMAKE_COMMAND} --build ${build} --parallel 2)
endfunction()
# use_installed_pc(): pkg-config reads PREFIX's zo.pc; pcdir and libdir are
# its folder and the library's.
macro(use_installed_pc)
  pc_dir(pcdir)
  get_filename_component(libdir "${pcdir}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pcdir})
endmacro()
# expect_printed(<what> <exit code> <output> <line>): what ran exited with 0
# and printed the line.
function(expect_printed what rc out line)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL line)
    message(FATAL_ERROR "${what} exited with ${rc} and printed:\n${out}")
  endif()
endfunction()
# expect_line(<program> <line>): the program runs and prints the line.
function(expect_line program line)
  execute_process(COMMAND ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  expect_printed("${program}" "${rc}" "${out}" "${line}")
endfunction()
# pc_dir(<var>): the folder of zo.pc in PREFIX (lib/pkgconfig, or the
# multiarch one).
function(pc_dir var)
  file(GLOB_RECURSE pc ${PREFIX}/zo.pc)
  if(NOT pc)
    message(FATAL_ERROR "no zo.pc in ${PREFIX}")
  endif()
  get_filename_component(dir "${pc}" DIRECTORY)
  set(${var} "${dir}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
  if(NOT EXISTS ${PREFIX}/share/doc/zo/LICENSE)
    message(FATAL_ERROR "the licence was not installed into ${PREFIX}/share/doc/zo/")
  endif()
elseif(MODE STREQUAL "find_package")
  project_build(${consumer} ${WORK} -DCMAKE_PREFIX_PATH=${PREFIX})
  expect_line(${WORK}/consumer "consumer ok")
elseif(MODE STREQUAL "wrong_major")
  file(REMOVE_RECURSE ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${consumer} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} ${args}
            -DCMAKE_PREFIX_PATH=${PREFIX} -DZO_REQUIRED_MAJOR=2
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0 OR NOT out MATCHES "requested version \"2\"")
    message(FATAL_ERROR "find_package(zo 2) against zo 1 did not fail as it should (${rc}):\n${out}")
  endif()
elseif(MODE STREQUAL "pkg_config")
  use_installed_pc()
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs zo
    RESULT_VARIABLE rc OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config --cflags --libs zo failed in ${pcdir}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  file(MAKE_DIRECTORY ${WORK})
  run(${CXX} ${cxx_flags} -std=c++11 ${consumer}/main.cpp ${flags} -Wl,-rpath,${libdir} -o ${WORK}/consumer)
  expect_line(${WORK}/consumer "consumer ok")
elseif(MODE STREQUAL "subdirectory")
  project_build(${consumer} ${WORK} -DZO_SOURCE_DIR=${SOURCE})
  expect_line(${WORK}/consumer "consumer ok")
elseif(MODE STREQUAL "readme")
  include(${consumer}/readme.cmake)
  if(NOT DEFINED PAGES)
    zo_snippet_pages(${SOURCE} PAGES)
  endif()
  file(REMOVE_RECURSE ${WORK})
  zo_readme_snippets("${PAGES}" ${WORK} snippets)
  if(NOT SNIPPET IN_LIST snippets)
    message(FATAL_ERROR "the pages have no snippet ${SNIPPET} now (they have ${snippets}): configure again")
  endif()
  file(READ ${WORK}/expected.txt expected)
  string(STRIP "${expected}" expected)
  set(warnings "-Wall -Wextra -Wpedantic -Werror")
  string(REGEX REPLACE "^[a-z]+:" "" name "${SNIPPET}")
  if(SNIPPET MATCHES "^(cmake|emcmake):")
    file(COPY ${WORK}/app.cpp DESTINATION ${WORK}/${name})
  endif()
  if(SNIPPET MATCHES "^emcmake:")
    # Its commands as they stand, in the snippet's folder, with this test's
    # settings after each `cmake -S . -B build`, and NODE_PATH only as they
    # set it. All but the last line build; a marker line then separates
    # the build's output from the program's.
    find_program(emcmake emcmake)
    find_program(node node)
    if(NOT emcmake OR NOT node)
      message(STATUS "zo-skip: emcmake or node not found, the snippet is not built (Debian: apt-get install emscripten)")
      return()
    endif()
    file(READ ${WORK}/${name}/commands.sh commands)
    string(STRIP "${commands}" commands)
    string(FIND "${commands}" "\n" eol REVERSE)
    if(eol EQUAL -1)
      message(FATAL_ERROR "${SNIPPET}: its commands need lines that build and a last line that runs the program")
    endif()
    string(SUBSTRING "${commands}" 0 ${eol} build)
    math(EXPR eol "${eol} + 1")
    string(SUBSTRING "${commands}" ${eol} -1 last)
    set(settings "-DFETCHCONTENT_SOURCE_DIR_ZO='${SOURCE}' '-DCMAKE_CXX_FLAGS=${warnings}'")
    string(REPLACE "cmake -S . -B build" "cmake -S . -B build ${settings}" configured "${build}")
    if(configured STREQUAL build)
      message(FATAL_ERROR "${SNIPPET}: its commands configure no `cmake -S . -B build`:\n${build}")
    endif()
    set(marker "--- zo: what the program prints ---")
    file(WRITE ${WORK}/${name}/test.sh "set -e\ncd '${WORK}/${name}'\n${configured}\necho '${marker}'\n${last}\n")
    unset(ENV{NODE_PATH})
    set(ENV{CMAKE_BUILD_PARALLEL_LEVEL} 2)
    execute_process(COMMAND sh ${WORK}/${name}/test.sh RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "${marker}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${SNIPPET}: its commands failed (${rc}) before the last:\n${out}")
    endif()
    string(LENGTH "${marker}\n" skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${out}" ${at} -1 out)
    expect_printed("${last}" "${rc}" "${out}" "${expected}")
  elseif(SNIPPET MATCHES "^cmake:")
    project_build(${WORK}/${name} ${WORK}/${name}/build "-DCMAKE_CXX_FLAGS=${warnings}"
      -DCMAKE_PREFIX_PATH=${PREFIX} -DFETCHCONTENT_SOURCE_DIR_ZO=${SOURCE})
    expect_line(${WORK}/${name}/build/app "${expected}")
  else()
    # The command with this test's compiler and warnings in place of c++.
    use_installed_pc()
    file(READ ${WORK}/${name}.sh command)
    string(REGEX REPLACE "^c\\+\\+ " "'${CXX}' ${warnings} " command "${command}")
    run(sh -c "cd '${WORK}' && ${command}")
    set(ENV{LD_LIBRARY_PATH} ${libdir})
    expect_line(${WORK}/app "${expected}")
  endif()
elseif(MODE STREQUAL "no_gtest")
  file(REMOVE_RECURSE ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} ${args}
            -DZO_BUILD_TESTS=ON -DZO_CHECK_HEADERS=OFF -DZO_CHECK_CONSUMERS=OFF
            -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DZO_GTEST_SOURCE_DIR=${WORK}/no-googletest
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX MATCHALL "GoogleTest not found" said "${out}")
  list(LENGTH said times)
  if(NOT rc EQUAL 0 OR NOT times EQUAL 1 OR out MATCHES "CMake Error")
    message(FATAL_ERROR "configuring without GoogleTest (${rc}, the message ${times} times):\n${out}")
  endif()
  execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE tests)
  if(tests MATCHES "_NOT_BUILT|zo_tests" OR NOT tests MATCHES "example\\.tour")
    message(FATAL_ERROR "without GoogleTest the tests are not as expected:\n${tests}")
  endif()
elseif(MODE STREQUAL "parent")
  # -fno-pie: this project's code is not position-independent, so its
  # shared library links only if zo's static objects are.
  project_build(${consumer}/parent ${WORK}/build -DZO_SOURCE_DIR=${SOURCE} -DZO_EXPECTED_VERSION=${VERSION}
    -DCMAKE_CXX_FLAGS=-fno-pie -DCMAKE_EXE_LINKER_FLAGS=-no-pie)
  file(REMOVE_RECURSE ${WORK}/prefix)
  run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
  expect_line(${WORK}/prefix/bin/app "parent ok")
  file(GLOB zo_config ${WORK}/prefix/lib*/cmake/zo/zoConfig.cmake ${WORK}/prefix/lib/*/cmake/zo/zoConfig.cmake)
  if(NOT zo_config OR NOT EXISTS ${WORK}/prefix/share/doc/zo/LICENSE)
    message(FATAL_ERROR "zo's CMake package or licence was not installed with its parent")
  endif()
  # cpack packs this project: its package, and no package of zo's; in it,
  # this project's program and no file of zo's.
  file(REMOVE_RECURSE ${WORK}/build/packages)
  run(${CPACK} --config ${WORK}/build/CPackConfig.cmake -B ${WORK}/build/packages)
  file(GLOB packages RELATIVE ${WORK}/build/packages ${WORK}/build/packages/*.*)
  if(NOT packages STREQUAL "zo_parent-package.tar.gz")
    message(FATAL_ERROR "cpack made '${packages}' instead of this project's zo_parent-package.tar.gz")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${WORK}/build/packages/${packages} OUTPUT_VARIABLE packed)
  if(NOT packed MATCHES "bin/app\n" OR packed MATCHES "include/zo/|libzo|cmake/zo/|zo\\.pc|doc/zo/")
    message(FATAL_ERROR "the package should hold this project's files and none of zo's:\n${packed}")
  endif()
  project_build(${consumer}/downstream ${WORK}/downstream -DCMAKE_PREFIX_PATH=${WORK}/prefix)
  expect_line(${WORK}/downstream/downstream "parent ok")
elseif(MODE STREQUAL "meson")
  # Staged in WORK, with main.cpp, so that Meson writes nothing into zo's
  # tree and subprojects/zo can be a link to zo's source. The build type is
  # Meson's "plain": CXX_FLAGS carry this build's optimisation flags.
  file(REMOVE_RECURSE ${WORK})
  set(launcher "")
  set(stage ${WORK}/source)
  file(COPY ${consumer}/meson.build ${consumer}/meson_options.txt ${consumer}/main.cpp DESTINATION ${stage})
  set(options --buildtype=plain ${args})
  if(WAY STREQUAL "pkg_config")
    use_installed_pc()
    list(APPEND options -Dzo=pkg-config -Dpkg_config_path=${pcdir})
  elseif(WAY STREQUAL "cmake")
    # Meson links the package's library by its path and, unlike CMake, gives
    # the program no run path to it: it runs with the install's lib folder
    # on LD_LIBRARY_PATH, as it would with zo outside the system's paths.
    use_installed_pc()
    set(launcher ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir})
    list(APPEND options -Dzo=cmake -Dcmake_prefix_path=${PREFIX})
  elseif(WAY STREQUAL "subproject")
    file(MAKE_DIRECTORY ${stage}/subprojects)
    file(CREATE_LINK ${SOURCE} ${stage}/subprojects/zo SYMBOLIC)
    list(APPEND options -Dzo=subproject)
  else()
    message(FATAL_ERROR "unknown Meson WAY '${WAY}'")
  endif()
  set(env CXX=${CXX} "CXXFLAGS=${CXX_FLAGS}" NINJA=${NINJA})
  if(PKG_CONFIG)
    list(APPEND env PKG_CONFIG=${PKG_CONFIG})
  endif()
  run(${CMAKE_COMMAND} -E env ${env} ${MESON} setup ${options} ${WORK}/build ${stage})
  run(${CMAKE_COMMAND} -E env ${env} ${MESON} compile -C ${WORK}/build)
  expect_line("${launcher};${WORK}/build/consumer" "consumer ok")
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
