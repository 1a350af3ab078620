# Run by cpack on the files to be packed, before packing: the shared library
# stripped as Debian strips libraries (no debugging information, no local
# symbols, no .comment or .note section).
if(NOT CPACK_ZO_STRIP)
  message(FATAL_ERROR "The Debian packages need strip (Debian: binutils)")
endif()
file(GLOB_RECURSE zo_libraries LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*.so.*")
foreach(library IN LISTS zo_libraries)
  if(IS_SYMLINK "${library}")
    continue()
  endif()
  execute_process(
    COMMAND "${CPACK_ZO_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note "${library}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${library}")
  endif()
endforeach()
