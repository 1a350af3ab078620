# The warning flags of zo, in g++'s and clang++'s spelling, written once:
#   zo_warnings         every target of zo is compiled with these (the
#                       library, its tests, examples, benchmarks, fuzzers);
#   zo_caller_warnings  what a caller may add for its own code; the public
#                       headers are clean under zo_warnings and these too
#                       (tests/headers checks them). -Wfloat-equal is not
#                       among them: the rules compare floating values
#                       exactly, on purpose.
set(zo_warnings -Wall -Wextra -Wpedantic)
set(zo_caller_warnings -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Wdouble-promotion)

# zo_target_warnings(<target>): zo_warnings on the target, with g++ and
# clang++. They are warnings, not errors: the presets make them errors
# through CMAKE_COMPILE_WARNING_AS_ERROR, so that a project that builds zo
# with other compilers or flags is never stopped by a new warning.
function(zo_target_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE ${zo_warnings})
  endif()
endfunction()
