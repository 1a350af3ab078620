# Install rules: headers, the library with its soname links, the CMake
# package (zo::zo) and a pkg-config file. The static build installs the same
# files, with ZO_STATIC in the exported interface. The install components
# are zo_Runtime (the shared library), zo_Development (everything a build
# against zo needs) and zo_License, prefixed so that a parent project's
# components of the same plain names never take zo's files in, and so that
# a parent can leave them out of its own packages (CPACK_COMPONENTS_ALL).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zo EXPORT zoTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT zo_Runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT zo_Runtime NAMELINK_COMPONENT zo_Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT zo_Development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zo ${ZO_GENERATED_INCLUDE_DIR}/zo
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT zo_Development)
# The licence, in share/doc/zo/ (named here: CMAKE_INSTALL_DOCDIR would be
# the parent project's when zo is a subproject). The Debian packages carry
# it in their copyright files instead.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zo COMPONENT zo_License)

set(zo_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zo)
install(EXPORT zoTargets NAMESPACE zo:: DESTINATION ${zo_cmake_dir} COMPONENT zo_Development)
configure_package_config_file(cmake/zoConfig.cmake.in ${PROJECT_BINARY_DIR}/zoConfig.cmake
  INSTALL_DESTINATION ${zo_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zoConfig.cmake ${PROJECT_BINARY_DIR}/zoConfigVersion.cmake
  DESTINATION ${zo_cmake_dir} COMPONENT zo_Development)

# pkg-config: the flags that the exported target passes on.
set(ZO_PC_CFLAGS "")
if(NOT ZO_BUILD_SHARED)
  string(APPEND ZO_PC_CFLAGS " -DZO_STATIC")
endif()
get_target_property(zo_public_options zo INTERFACE_COMPILE_OPTIONS)
if(zo_public_options)
  list(JOIN zo_public_options " " zo_public_options)
  string(APPEND ZO_PC_CFLAGS " ${zo_public_options}")
endif()
# The prefix is found relative to the installed .pc file, so that an
# install moved with `cmake --install --prefix` still resolves; under /usr,
# where the Debian packages install and nothing is moved, it is written as
# it is (pkg-config then prints -I/usr/include, which it leaves out).
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZO_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH zo_pc_up "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
  string(REGEX REPLACE "/$" "" zo_pc_up "${zo_pc_up}")
  set(ZO_PC_PREFIX "\${pcfiledir}/${zo_pc_up}")
endif()
configure_file(cmake/zo.pc.in ${PROJECT_BINARY_DIR}/zo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT zo_Development)
