# The API reference: `cmake --build <build dir> --target docs` runs Doxygen
# over the public headers into <build dir>/docs/html (index.html). Any
# Doxygen warning, an undocumented member among them, fails the target.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "zo: Doxygen not found, no `docs` target (Debian: apt-get install doxygen)")
  return()
endif()
set(ZO_DOCS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
file(GLOB zo_public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/zo/*.h)
# The stamp is written only when Doxygen succeeds, so that a failed run is
# repeated by the next build.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/docs.stamp
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${ZO_DOCS_OUTPUT_DIR}
  COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/docs.stamp
  DEPENDS ${zo_public_headers} ${PROJECT_BINARY_DIR}/Doxyfile
  COMMENT "API reference (Doxygen) in ${ZO_DOCS_OUTPUT_DIR}/html"
  VERBATIM)
add_custom_target(docs DEPENDS ${PROJECT_BINARY_DIR}/docs.stamp)
