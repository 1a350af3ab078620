# zo as its users build with it, each way a test (label "consumer"), with
# the compiler, build type and flags of this build, and zo's kind as this
# build has it (the `static` preset covers the static library):
#   consumer.install       this build installed into a prefix (the setup of
#                          the next three);
#   consumer.find_package  find_package(zo 1) against it;
#   consumer.wrong_major   find_package(zo 2) fails against it;
#   consumer.pkg_config    its zo.pc with a plain compiler command;
#   consumer.subdirectory  add_subdirectory of zo's source tree;
#   consumer.parent.default, consumer.parent.shared, consumer.parent.static_zo
#                          a project embedding zo, with BUILD_SHARED_LIBS
#                          unset, ON, and ON with ZO_BUILD_SHARED=OFF, that
#                          checks that zo leaves its build alone, installs
#                          and exports with it, packs itself without zo's
#                          files, and reads zo's version;
#   consumer.no_gtest      zo configured as if GoogleTest were missing;
#   consumer.meson.pkg_config, consumer.meson.cmake
#                          a Meson project (meson.build) taking the install
#                          through dependency('zo'), by pkg-config and by
#                          CMake's package;
#   consumer.meson.subproject
#                          the same with zo's source tree as a CMake
#                          subproject of Meson's cmake module;
#   readme.<snippet>.<compiler>
#                          the README's program built by each snippet of
#                          the README and of the pages under docs/
#                          (readme.cmake: FetchContent given this tree,
#                          find_package and pkg-config against the
#                          install), with g++ and with clang++; one whose
#                          commands use emcmake by them, as em++;
#   readme.checker.<plant>[.em++]
#                          the same command on a README with a fault
#                          planted, which must fail with its message.
# They configure and build projects of their own, on Linux, natively and
# without sanitizers (ZO_CHECK_CONSUMERS, top-level CMakeLists.txt).
if(NOT ZO_CHECK_CONSUMERS)
  return()
endif()
find_program(ZO_PKG_CONFIG pkg-config)

set(zo_consumer_work ${CMAKE_CURRENT_BINARY_DIR}/consumer)
set(zo_consumer_prefix ${zo_consumer_work}/prefix)
set(zo_consumer_args "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}")
string(TOUPPER "${CMAKE_BUILD_TYPE}" zo_consumer_type)
set(zo_consumer_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${zo_consumer_type}}")
set(zo_consumer_modes install find_package wrong_major subdirectory parent.default parent.shared parent.static_zo no_gtest)
if(ZO_PKG_CONFIG)
  list(APPEND zo_consumer_modes pkg_config)
else()
  zo_left_out("consumer.pkg_config" "pkg-config not found (Debian: pkg-config)")
endif()
# Meson runs its builds with Ninja, whatever generator this build uses.
find_program(ZO_MESON meson)
find_program(ZO_NINJA NAMES ninja ninja-build)
if(ZO_MESON AND ZO_NINJA)
  list(APPEND zo_consumer_modes meson.cmake meson.subproject)
  if(ZO_PKG_CONFIG)
    list(APPEND zo_consumer_modes meson.pkg_config)
  endif()
else()
  zo_left_out("the consumer.meson.* tests" "meson or ninja not found (Debian: meson, ninja-build)")
endif()

# zo's kind in this build, for the projects that take it as their users'.
if(ZO_BUILD_SHARED)
  set(zo_consumer_kind -DBUILD_SHARED_LIBS=ON)
else()
  set(zo_consumer_kind -DBUILD_SHARED_LIBS=OFF)
endif()

# zo_consumer_test(<test> <check.cmake mode> <compiler> <cache settings> [-D<var>=<value>...])
function(zo_consumer_test test mode cxx args)
  list(JOIN args "|" args)
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND}
      -DMODE=${mode} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
      -DWORK=${zo_consumer_work}/${test} -DPREFIX=${zo_consumer_prefix} -DVERSION=${PROJECT_VERSION}
      -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${cxx} -DCPACK=${CMAKE_CPACK_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND}
      -DPKG_CONFIG=${ZO_PKG_CONFIG} "-DCXX_FLAGS=${zo_consumer_flags}" "-DARGS=${args}" ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/check.cmake)
  set_tests_properties(${test} PROPERTIES LABELS consumer PROCESSORS 2 TIMEOUT 600)
endfunction()

foreach(mode IN LISTS zo_consumer_modes)
  set(args ${zo_consumer_args})
  if(mode STREQUAL "parent.default")
    set(args "")  # no build type either: zo must not choose one
  elseif(mode STREQUAL "parent.shared")
    list(APPEND args -DBUILD_SHARED_LIBS=ON)
  elseif(mode STREQUAL "parent.static_zo")
    list(APPEND args -DBUILD_SHARED_LIBS=ON -DZO_BUILD_SHARED=OFF)
  elseif(mode STREQUAL "subdirectory")
    list(APPEND args ${zo_consumer_kind})
  elseif(mode MATCHES "^meson\\.")
    set(args "")  # Meson options, not CMake's; the flags go in CXX_FLAGS
    if(mode STREQUAL "meson.subproject")
      if(ZO_BUILD_SHARED)
        set(args -Dzo_shared=true)
      else()
        set(args -Dzo_shared=false)
      endif()
    endif()
  endif()
  string(REGEX REPLACE "\\..*" "" script_mode ${mode})
  set(way "")  # what follows the first dot: the way of the meson.* modes
  if(mode MATCHES "\\.(.*)$")
    set(way ${CMAKE_MATCH_1})
  endif()
  zo_consumer_test(consumer.${mode} ${script_mode} ${CMAKE_CXX_COMPILER} "${args}"
    -DMESON=${ZO_MESON} -DNINJA=${ZO_NINJA} -DWAY=${way})
  if(mode STREQUAL "install")
    set_tests_properties(consumer.${mode} PROPERTIES FIXTURES_SETUP zo_installed)
  elseif(mode MATCHES "^(find_package|wrong_major|pkg_config|meson\\.pkg_config|meson\\.cmake)$")
    set_tests_properties(consumer.${mode} PROPERTIES FIXTURES_REQUIRED zo_installed)
  endif()
endforeach()

# The snippets of the README and of the pages under docs/, as they are when
# this build is configured (a change to a page configures again); each test
# takes its snippet out of the pages anew.
include(${CMAKE_CURRENT_LIST_DIR}/readme.cmake)
zo_snippet_pages(${PROJECT_SOURCE_DIR} zo_snippet_pages)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zo_snippet_pages})
zo_readme_snippets("${zo_snippet_pages}" ${zo_consumer_work}/readme-snippets zo_readme_snippets)
foreach(compiler IN ITEMS g++ clang++)
  set(path ${ZO_CHECK_GXX})
  if(compiler STREQUAL "clang++")
    set(path ${ZO_CHECK_CLANGXX})
  endif()
  if(NOT path)
    zo_left_out("the pages' snippets with ${compiler}" "${compiler} not found")
    continue()
  endif()
  foreach(snippet IN LISTS zo_readme_snippets)
    if(snippet MATCHES "^emcmake:" OR (snippet MATCHES "^sh:" AND NOT ZO_PKG_CONFIG))
      continue()  # Emscripten's, below; the pages' commands take zo's flags from pkg-config
    endif()
    string(REGEX REPLACE "^[a-z]+:" "" name "${snippet}")
    zo_consumer_test(readme.${name}.${compiler} readme ${path} "${zo_consumer_kind}" -DSNIPPET=${snippet})
    set_tests_properties(readme.${name}.${compiler} PROPERTIES FIXTURES_REQUIRED zo_installed)
  endforeach()
endforeach()
# The snippets that Emscripten builds, by their own commands (skipped, with
# the reason, where emcmake or node is missing).
foreach(snippet IN LISTS zo_readme_snippets)
  if(snippet MATCHES "^emcmake:(.*)")
    zo_consumer_test(readme.${CMAKE_MATCH_1}.em++ readme em++ "" -DSNIPPET=${snippet})
    set_tests_properties(readme.${CMAKE_MATCH_1}.em++ PROPERTIES SKIP_REGULAR_EXPRESSION "^-- zo-skip:")
  endif()
endforeach()

# The snippet checker on planted pages, readme.checker.<plant>: the README
# with a fault planted, through the same command as readme.<snippet>.g++
# (its first snippet), must fail with the message of that fault; the faults
# of what a snippet builds and prints also through the command of its
# Emscripten snippet (readme.checker.<plant>.em++, which builds it by its
# own commands).
#   wrong_output   the text block has a line that the program does not print;
#   not_compiling  the program does not compile;
#   no_snippets    no block is a snippet any more (the extraction finds none);
#   no_program     no ```cpp block.
if(ZO_CHECK_GXX)
  file(READ ${PROJECT_SOURCE_DIR}/README.md zo_readme)
  list(GET zo_readme_snippets 0 zo_first_snippet)
  set(zo_em_snippet "")
  foreach(snippet IN LISTS zo_readme_snippets)
    if(snippet MATCHES "^emcmake:" AND zo_em_snippet STREQUAL "")
      set(zo_em_snippet ${snippet})
    endif()
  endforeach()
  set(zo_plants wrong_output not_compiling no_snippets no_program)
  # Each plant: what it replaces, with what, and the message it must give
  # (whose words CMake may wrap onto new lines).
  set(zo_plant_wrong_output "```text\n" "```text\nnot what the program prints\n"
      "exited with 0 and printed:")
  set(zo_plant_not_compiling "```cpp\n" "```cpp\n#error planted: this program does not compile\n"
      "failed \\([0-9]+\\).*planted: this program does not compile")
  set(zo_plant_no_snippets "```cmake\n" "```\n" "no snippet \\(a ```cmake block")
  set(zo_plant_no_program "```cpp\n" "```\n" "no ```cpp program")
  foreach(plant IN LISTS zo_plants)
    list(GET zo_plant_${plant} 0 from)
    list(GET zo_plant_${plant} 1 to)
    list(GET zo_plant_${plant} 2 message)
    string(REPLACE " " "[ \n]+" message "${message}")
    string(REPLACE "${from}" "${to}" planted "${zo_readme}")
    if(plant STREQUAL "no_snippets")
      string(REGEX REPLACE "```sh\n(c\\+\\+ app\\.cpp )" "```\n\\1" planted "${planted}")
    endif()
    if(planted STREQUAL zo_readme)
      message(FATAL_ERROR "the plant ${plant} did not take: README.md has no ${from}")
    endif()
    set(page ${zo_consumer_work}/readme-plants/${plant}/README.md)
    file(WRITE ${page} "${planted}")
    zo_consumer_test(readme.checker.${plant} readme ${ZO_CHECK_GXX} "${zo_consumer_kind}" -DSNIPPET=${zo_first_snippet}
      -DPAGES=${page})
    set_tests_properties(readme.checker.${plant} PROPERTIES FIXTURES_REQUIRED zo_installed
      PASS_REGULAR_EXPRESSION "${message}")
    if(plant MATCHES "^(wrong_output|not_compiling)$" AND NOT zo_em_snippet STREQUAL "")
      zo_consumer_test(readme.checker.${plant}.em++ readme em++ "" -DSNIPPET=${zo_em_snippet} -DPAGES=${page})
      set_tests_properties(readme.checker.${plant}.em++ PROPERTIES PASS_REGULAR_EXPRESSION "${message}"
        SKIP_REGULAR_EXPRESSION "^-- zo-skip:")
    endif()
  endforeach()
endif()
