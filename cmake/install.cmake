# Install rules: headers, the library with its soname links, the CMake
# package (zo::zo) and a pkg-config file. The static build installs the same
# files, with ZO_STATIC in the exported interface.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zo EXPORT zoTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zo DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)

set(zo_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zo)
install(EXPORT zoTargets NAMESPACE zo:: DESTINATION ${zo_cmake_dir} COMPONENT Development)
configure_package_config_file(cmake/zoConfig.cmake.in ${PROJECT_BINARY_DIR}/zoConfig.cmake
  INSTALL_DESTINATION ${zo_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zoConfig.cmake ${PROJECT_BINARY_DIR}/zoConfigVersion.cmake
  DESTINATION ${zo_cmake_dir} COMPONENT Development)

# pkg-config: the flags that the exported target passes on.
set(ZO_PC_CFLAGS "")
if(NOT BUILD_SHARED_LIBS)
  string(APPEND ZO_PC_CFLAGS " -DZO_STATIC")
endif()
get_target_property(zo_public_options zo INTERFACE_COMPILE_OPTIONS)
if(zo_public_options)
  list(JOIN zo_public_options " " zo_public_options)
  string(APPEND ZO_PC_CFLAGS " ${zo_public_options}")
endif()
# The prefix is found relative to the installed .pc file, so that an
# install moved with `cmake --install --prefix` still resolves.
file(RELATIVE_PATH ZO_PC_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" ZO_PC_PREFIX "${ZO_PC_PREFIX}")
configure_file(cmake/zo.pc.in ${PROJECT_BINARY_DIR}/zo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
