# zo_target_warnings(<target>): the warnings that every target of zo is
# compiled with (the library, its tests, examples, benchmarks and fuzzers).
# They are warnings, not errors: the presets make them errors through
# CMAKE_COMPILE_WARNING_AS_ERROR, so that a project that builds zo with
# other compilers or flags is never stopped by a new warning.
function(zo_target_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endfunction()
