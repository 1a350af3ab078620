# The API reference: `cmake --build <build dir> --target docs` runs Doxygen
# over the public headers and docs/mainpage.dox into <build dir>/docs/html
# (index.html), then checks the pages with docs/check.cmake (its header says
# what it checks). Any Doxygen warning, an undocumented member or a missing
# snippet among them, fails the target, and so does the check.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "zo: Doxygen not found, no `docs` target (Debian: apt-get install doxygen)")
  return()
endif()
set(ZO_DOCS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
file(GLOB zo_public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/zo/*.h)
# The stamp is written only when Doxygen and the check succeed, so that a
# failed run is repeated by the next build.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/docs.stamp
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${ZO_DOCS_OUTPUT_DIR}
  COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
  COMMAND ${CMAKE_COMMAND} -DZO_HEADERS=${PROJECT_SOURCE_DIR}/include/zo
          -DZO_VERSION_HEADER=${ZO_GENERATED_INCLUDE_DIR}/zo/version.h -DZO_HTML=${ZO_DOCS_OUTPUT_DIR}/html
          -P ${PROJECT_SOURCE_DIR}/docs/check.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/docs.stamp
  DEPENDS ${zo_public_headers} ${ZO_GENERATED_INCLUDE_DIR}/zo/version.h ${PROJECT_BINARY_DIR}/Doxyfile ${PROJECT_SOURCE_DIR}/docs/mainpage.dox
          ${PROJECT_SOURCE_DIR}/docs/DoxygenLayout.xml ${PROJECT_SOURCE_DIR}/examples/snippets.cpp
          ${PROJECT_SOURCE_DIR}/docs/check.cmake
  COMMENT "API reference (Doxygen) in ${ZO_DOCS_OUTPUT_DIR}/html"
  VERBATIM)
add_custom_target(docs DEPENDS ${PROJECT_BINARY_DIR}/docs.stamp)
