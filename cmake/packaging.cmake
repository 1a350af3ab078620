# Debian packages, built with CPack from the install rules' two components:
#   libzo1     the shared library (component zo_Runtime), section libs;
#   libzo-dev  headers, CMake package, pkg-config file and the libzo.so link
#              (component zo_Development), section libdevel, depending on
#              libzo1 of the same version.
# Configure with -DCMAKE_INSTALL_PREFIX=/usr (the `package` preset does), so
# that the library lands in Debian's multiarch directory, then run `cpack`
# in the build directory (or `cmake --workflow --preset package`). Runtime
# dependencies come from dpkg-shlibdeps.
#
# Both packages are Multi-Arch: same (the development files lie in the
# multiarch directory or are the same on every architecture), and two
# builds of one tree give byte-identical packages: every time stamp is the
# release's (SOURCE_DATE_EPOCH, unless the environment sets it), the
# changelog is compressed without name or time, and dpkg-deb writes the
# archives in sorted order.
# (Included for a shared library on Linux, zo at the top level.)
# ZO_PACKAGE_MAINTAINER and ZO_PACKAGE_RELEASE: see the top-level
# CMakeLists.txt.
set(zo_deb_version ${PROJECT_VERSION}-${ZO_PACKAGE_RELEASE})
# The releases with their dates, from CHANGELOG.md: this version's date
# (00:00 UTC) is the time stamp of every file in the packages, and each
# release is an entry of the Debian changelog.
include(${PROJECT_SOURCE_DIR}/cmake/release.cmake)
zo_releases(${PROJECT_SOURCE_DIR}/CHANGELOG.md zo_releases)
list(GET zo_releases 0 zo_newest)
string(REPLACE "=" ";" zo_newest "${zo_newest}")
list(GET zo_newest 0 zo_newest_version)
list(GET zo_newest 1 zo_newest_date)
if(NOT zo_newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest entry is ${zo_newest_version}, the project is ${PROJECT_VERSION}")
endif()
zo_date_epoch(${zo_newest_date} zo_release_epoch)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zo)
set(CPACK_PACKAGE_VENDOR "zo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The steps that CPack's DEB generator leaves out (cmake/deb-*.cmake): the
# time stamps, stripping as Debian strips, and the Multi-Arch field.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/deb-config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-strip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-finish.cmake)
set(CPACK_ZO_SOURCE_DATE_EPOCH ${zo_release_epoch})
set(CPACK_ZO_STRIP ${CMAKE_STRIP})
find_program(ZO_DPKG_DEB dpkg-deb)
set(CPACK_ZO_DPKG_DEB ${ZO_DPKG_DEB})

# One package per component group: the group Runtime is the component
# zo_Runtime plus zo_RuntimeDoc (its Debian copyright and changelog); the
# same for Development. Each group's package is named and described below.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL zo_Runtime zo_RuntimeDoc zo_Development zo_DevelopmentDoc)
set(CPACK_COMPONENT_ZO_RUNTIME_GROUP Runtime)
set(CPACK_COMPONENT_ZO_RUNTIMEDOC_GROUP Runtime)
set(CPACK_COMPONENT_ZO_DEVELOPMENT_GROUP Development)
set(CPACK_COMPONENT_ZO_DEVELOPMENTDOC_GROUP Development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A shlibs file (and the ldconfig trigger) for libzo1, so that packages built
# against it depend on libzo1 (>= this version).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libzo${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# Debian refreshes the linker cache through dpkg's ldconfig trigger, which
# a library package must activate. (CPack's own postinst and postrm, which
# only call ldconfig, are removed again by cmake/deb-finish.cmake.)
file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/runtime/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "geometric value types for C++ - shared library
zo is a small C++ library of geometric value types for code that lays out
and draws two-dimensional things: points and rectangles of integer and
floating coordinates, three-component double vectors, a colour record of
four floats and a growable byte queue.
.
This package contains the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzo-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME} (= ${zo_deb_version})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "geometric value types for C++ - development files
zo is a small C++ library of geometric value types for code that lays out
and draws two-dimensional things: points and rectangles of integer and
floating coordinates, three-component double vectors, a colour record of
four floats and a growable byte queue.
.
This package contains the headers, the CMake package (find_package(zo),
target zo::zo) and the pkg-config file.")

# Each package carries its copyright file and changelog in
# /usr/share/doc/<package>/, in components of their own that belong to the
# packages only: `cmake --install` leaves them out (EXCLUDE_FROM_ALL), also
# with --component zo_Runtime; CPack installs each component by name.
set(zo_deb_doc ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${zo_deb_doc})
# The licence's text from LICENSE, after its title and copyright line, as
# the copyright format writes it: indented by one space, "." for an empty
# line.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE zo_license_lines)
set(zo_license_text "")
set(zo_license_body OFF)
foreach(line IN LISTS zo_license_lines)
  if(line MATCHES "^Permission")
    set(zo_license_body ON)
  endif()
  if(zo_license_body)
    if(line STREQUAL "")
      string(APPEND zo_license_text "\n .")
    else()
      string(APPEND zo_license_text "\n ${line}")
    endif()
  endif()
endforeach()
file(WRITE ${zo_deb_doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zo

Files: *
Copyright: 2026 The zo authors
License: Expat

License: Expat${zo_license_text}
")
# The changelog of this packaging, one entry per release of CHANGELOG.md,
# compressed as Debian wants it (gzip -9n: no name or time stamp in the
# header, so the package is reproducible).
set(zo_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(zo_deb_changelog "")
set(zo_deb_revision ${ZO_PACKAGE_RELEASE})  # this release's; the earlier ones were packed as -1
foreach(zo_release IN LISTS zo_releases)
  string(REPLACE "=" ";" zo_release "${zo_release}")
  list(GET zo_release 0 zo_release_version)
  list(GET zo_release 1 zo_release_date)
  zo_date_epoch(${zo_release_date} zo_entry_epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${zo_entry_epoch})
  string(TIMESTAMP zo_entry_stamp "%a, %d %b %Y %H:%M:%S +0000" UTC)
  if(zo_deb_changelog)
    string(APPEND zo_deb_changelog "\n")
  endif()
  string(APPEND zo_deb_changelog "zo (${zo_release_version}-${zo_deb_revision}) unstable; urgency=medium

  * zo ${zo_release_version} (see CHANGELOG.md in the source tree).

 -- ${ZO_PACKAGE_MAINTAINER}  ${zo_entry_stamp}
")
  set(zo_deb_revision 1)
endforeach()
set(ENV{SOURCE_DATE_EPOCH} "${zo_saved_epoch}")
file(WRITE ${zo_deb_doc}/changelog.Debian "${zo_deb_changelog}")
find_program(ZO_GZIP gzip)
if(ZO_GZIP)
  execute_process(COMMAND ${ZO_GZIP} -9nf ${zo_deb_doc}/changelog.Debian RESULT_VARIABLE zo_gzip_result)
endif()
foreach(component Runtime Development)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  install(FILES ${zo_deb_doc}/copyright
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT zo_${component}Doc EXCLUDE_FROM_ALL)
  if(EXISTS ${zo_deb_doc}/changelog.Debian.gz)
    install(FILES ${zo_deb_doc}/changelog.Debian.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT zo_${component}Doc EXCLUDE_FROM_ALL)
  endif()
endforeach()

include(CPack)
