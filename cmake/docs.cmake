# The API reference: `cmake --build <build dir> --target docs` runs Doxygen
# over the public headers and docs/mainpage.dox into <build dir>/docs/html
# (index.html), then checks the comments and the pages with
# docs/check.cmake (its header says what it checks), both through
# docs/reference.cmake. Any Doxygen warning, an undocumented member or a
# missing snippet among them, fails the target, and so does the check.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "zo: Doxygen not found, no `docs` target (Debian: apt-get install doxygen)")
  return()
endif()

# zo_docs(<Doxyfile> <output dir> <include dir> <main page> <command var>):
# writes docs/Doxyfile.in, configured for the headers <include dir>/zo/*.h,
# the generated <zo/version.h> and the page <main page> into <output dir>,
# as <Doxyfile>, and sets
# <command var> to the command that builds that reference and checks it.
# The `docs` target's reference, and the docs check's test (tests/docs/).
function(zo_docs doxyfile output_dir include_dir main_page command_var)
  set(ZO_DOCS_OUTPUT_DIR ${output_dir})
  set(ZO_DOCS_INCLUDE_DIR ${include_dir})
  set(ZO_DOCS_MAIN_PAGE ${main_page})
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${doxyfile} @ONLY)
  set(${command_var}
      ${CMAKE_COMMAND} -DDOXYGEN=${DOXYGEN_EXECUTABLE} -DDOXYFILE=${doxyfile} -DZO_HEADERS=${include_dir}/zo
      -DZO_VERSION_HEADER=${ZO_GENERATED_INCLUDE_DIR}/zo/version.h -DZO_DOCS=${output_dir}
      -P ${PROJECT_SOURCE_DIR}/docs/reference.cmake
      PARENT_SCOPE)
endfunction()

set(ZO_DOCS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/docs)
zo_docs(${PROJECT_BINARY_DIR}/Doxyfile ${ZO_DOCS_OUTPUT_DIR} ${PROJECT_SOURCE_DIR}/include
        ${PROJECT_SOURCE_DIR}/docs/mainpage.dox zo_docs_command)
file(GLOB zo_public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/zo/*.h)
# The stamp is written only when Doxygen and the check succeed, so that a
# failed run is repeated by the next build.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/docs.stamp
  COMMAND ${zo_docs_command}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/docs.stamp
  DEPENDS ${zo_public_headers} ${ZO_GENERATED_INCLUDE_DIR}/zo/version.h ${PROJECT_BINARY_DIR}/Doxyfile
          ${PROJECT_SOURCE_DIR}/docs/mainpage.dox
          ${PROJECT_SOURCE_DIR}/docs/DoxygenLayout.xml ${PROJECT_SOURCE_DIR}/examples/snippets.cpp
          ${PROJECT_SOURCE_DIR}/docs/check.cmake ${PROJECT_SOURCE_DIR}/docs/reference.cmake
  COMMENT "API reference (Doxygen) in ${ZO_DOCS_OUTPUT_DIR}/html"
  VERBATIM)
add_custom_target(docs DEPENDS ${PROJECT_BINARY_DIR}/docs.stamp)
