# zo_command_after_dashes(<out>): in a script run as
# `cmake -D... -P <script> -- <command>...`, the command after the "--", as a
# list (empty when there is none). The scripts of the checkers' own tests and
# of the controls take the command they run so.
macro(zo_command_after_dashes out)
  set(${out} "")
  set(_zo_dashes OFF)
  math(EXPR _zo_last "${CMAKE_ARGC} - 1")
  foreach(_zo_i RANGE 1 ${_zo_last})
    if(_zo_dashes)
      list(APPEND ${out} "${CMAKE_ARGV${_zo_i}}")
    elseif(CMAKE_ARGV${_zo_i} STREQUAL "--")
      set(_zo_dashes ON)
    endif()
  endforeach()
endmacro()
