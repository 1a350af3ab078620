# The warning flags of zo, written once:
#   zo_warnings         every target of zo is compiled with these (the
#                       library, its tests, examples, benchmarks, fuzzers),
#                       in g++'s and clang++'s spelling;
#   zo_msvc_warnings    the same for MSVC's command line (cl, and clang-cl,
#                       which takes cl's options): level 4 and the standard
#                       conformance mode;
#   zo_caller_warnings  what a caller may add for its own code; the public
#                       headers are clean under zo_warnings and these too
#                       (tests/headers checks them). -Wfloat-equal is not
#                       among them: the rules compare floating values
#                       exactly, on purpose.
set(zo_warnings -Wall -Wextra -Wpedantic)
set(zo_msvc_warnings /W4 /permissive-)
set(zo_caller_warnings -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Wdouble-promotion)

# zo_target_warnings(<target>): zo's warnings on the target, in the
# spelling of its compiler's command line (MSVC's first: clang-cl is a
# Clang with MSVC's options). They are warnings, not errors: the presets
# make them errors through CMAKE_COMPILE_WARNING_AS_ERROR, so that a
# project that builds zo with other compilers or flags is never stopped by
# a new warning.
function(zo_target_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE ${zo_msvc_warnings})
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE ${zo_warnings})
  endif()
endfunction()
