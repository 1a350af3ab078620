# zo as its users build with it, each way a test (label "consumer"), with
# the compiler, build type and flags of this build, and zo's kind as this
# build has it (the `static` preset covers the static library):
#   consumer.install       this build installed into a prefix (the setup of
#                          the next three);
#   consumer.find_package  find_package(zo 1) against it;
#   consumer.wrong_major   find_package(zo 2) fails against it;
#   consumer.pkg_config    its zo.pc with a plain compiler command;
#   consumer.subdirectory  add_subdirectory of zo's source tree;
#   consumer.fetchcontent  FetchContent, pointed at zo's source tree;
#   consumer.parent.default, consumer.parent.shared
#                          a project embedding zo, with BUILD_SHARED_LIBS
#                          unset and ON, that checks that zo leaves its build
#                          alone, installs and exports with it, packs itself;
#   consumer.no_gtest      zo configured as if GoogleTest were missing;
#   consumer.meson.pkg_config, consumer.meson.cmake
#                          a Meson project (meson.build) taking the install
#                          through dependency('zo'), by pkg-config and by
#                          CMake's package;
#   consumer.meson.subproject
#                          the same with zo's source tree as a CMake
#                          subproject of Meson's cmake module.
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
set(zo_consumer_modes install find_package wrong_major subdirectory fetchcontent parent.default parent.shared no_gtest)
if(ZO_PKG_CONFIG)
  list(APPEND zo_consumer_modes pkg_config)
else()
  message(STATUS "zo: pkg-config not found, consumer.pkg_config is left out (Debian: apt-get install pkg-config)")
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
  message(STATUS "zo: meson or ninja not found, the consumer.meson.* tests are left out "
                 "(Debian: apt-get install meson ninja-build)")
endif()

foreach(mode IN LISTS zo_consumer_modes)
  set(args ${zo_consumer_args})
  if(mode STREQUAL "parent.default")
    set(args "")  # no build type either: zo must not choose one
  elseif(mode STREQUAL "parent.shared")
    list(APPEND args -DBUILD_SHARED_LIBS=ON)
  elseif(mode MATCHES "^(subdirectory|fetchcontent)$")
    if(BUILD_SHARED_LIBS)
      list(APPEND args -DBUILD_SHARED_LIBS=ON)
    else()
      list(APPEND args -DBUILD_SHARED_LIBS=OFF)
    endif()
  elseif(mode MATCHES "^meson\\.")
    set(args "")  # Meson options, not CMake's; the flags go in CXX_FLAGS
    if(mode STREQUAL "meson.subproject")
      if(BUILD_SHARED_LIBS)
        set(args -Dzo_shared=true)
      else()
        set(args -Dzo_shared=false)
      endif()
    endif()
  endif()
  list(JOIN args "|" args)
  string(REGEX REPLACE "\\..*" "" script_mode ${mode})
  set(way "")  # what follows the first dot: the way of the meson.* modes
  if(mode MATCHES "\\.(.*)$")
    set(way ${CMAKE_MATCH_1})
  endif()
  add_test(NAME consumer.${mode}
    COMMAND ${CMAKE_COMMAND}
      -DMODE=${script_mode} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
      -DWORK=${zo_consumer_work}/${mode} -DPREFIX=${zo_consumer_prefix}
      -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -DCPACK=${CMAKE_CPACK_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND}
      -DPKG_CONFIG=${ZO_PKG_CONFIG} -DMESON=${ZO_MESON} -DNINJA=${ZO_NINJA} -DWAY=${way}
      "-DCXX_FLAGS=${zo_consumer_flags}" "-DARGS=${args}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/check.cmake)
  set_tests_properties(consumer.${mode} PROPERTIES LABELS consumer PROCESSORS 2 TIMEOUT 600)
  if(mode STREQUAL "install")
    set_tests_properties(consumer.${mode} PROPERTIES FIXTURES_SETUP zo_installed)
  elseif(mode MATCHES "^(find_package|wrong_major|pkg_config|meson\\.pkg_config|meson\\.cmake)$")
    set_tests_properties(consumer.${mode} PROPERTIES FIXTURES_REQUIRED zo_installed)
  endif()
endforeach()
