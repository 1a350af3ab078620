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
#                          the README's program built by each of its
#                          snippets (readme.cmake: FetchContent given this
#                          tree, find_package and pkg-config against the
#                          install), with g++ and with clang++.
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

# The README's snippets, as it has them when this build is configured (a
# change to it configures again); each test takes its snippet out of the
# README anew.
include(${CMAKE_CURRENT_LIST_DIR}/readme.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
zo_readme_snippets(${PROJECT_SOURCE_DIR}/README.md ${zo_consumer_work}/readme-snippets zo_readme_snippets)
foreach(compiler IN ITEMS g++ clang++)
  set(path ${ZO_CHECK_GXX})
  if(compiler STREQUAL "clang++")
    set(path ${ZO_CHECK_CLANGXX})
  endif()
  if(NOT path)
    zo_left_out("the README's snippets with ${compiler}" "${compiler} not found")
    continue()
  endif()
  foreach(snippet IN LISTS zo_readme_snippets)
    if(snippet MATCHES "^sh:" AND NOT ZO_PKG_CONFIG)
      continue()  # the README's commands take zo's flags from pkg-config
    endif()
    string(REGEX REPLACE "^[a-z]+:" "" name "${snippet}")
    zo_consumer_test(readme.${name}.${compiler} readme ${path} "${zo_consumer_kind}" -DSNIPPET=${snippet})
    set_tests_properties(readme.${name}.${compiler} PROPERTIES FIXTURES_REQUIRED zo_installed)
  endforeach()
endforeach()
