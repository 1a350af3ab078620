# zo_export_inline_members(<target>): exports the inline members of zo's
# classes from the DLL <target> (mingw-w64), through a module-definition
# file generated from the target's own objects just before it is linked
# (see windows-def.cmake).
function(zo_export_inline_members target)
  set(def "${CMAKE_CURRENT_BINARY_DIR}/${target}-inline.def")
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${CMAKE_COMMAND} "-DNM=${CMAKE_NM}" "-DOUTPUT=${def}"
            "-DOBJECTS=$<TARGET_OBJECTS:${target}>"
            -P "${PROJECT_SOURCE_DIR}/cmake/windows-def.cmake"
    COMMENT "Listing the inline members that ${target} exports"
    VERBATIM)
  target_link_options(${target} PRIVATE "${def}")
endfunction()
