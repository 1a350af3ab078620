# Test cases that an emulator, not zo, gets wrong. Each is excluded by name
# only where that emulator runs the tests; natively and on every other
# target it is asserted. The names are GoogleTest filters (':'-separated
# globs), for --gtest_filter=-<list>.
#
# Conversion of a 64-bit integer to float (the edges of the long rectangles'
# MulDiv): Valgrind's CPU emulation on x86-64 and qemu-ppc64le round it
# twice, through double, where the hardware instruction (cvtsi2ss, fcfids)
# rounds once; for example 9223371761976868863 gives 2^63 under them and
# 9223371487098961920 on hardware. (The long instances, where long is 64 bits;
# the int case converts from 32 bits and is right everywhere.)
set(ZO_INT64_TO_FLOAT_TESTS
    "RectMulDivInt/long.MulDivOutOfRangeGivesTheMinimum:RectMulDivInt/long.MulDivRoundsEachOperandToFloatOnce")

# Per emulator: Valgrind's memcheck (ZO_MEMCHECK), and qemu-user per target.
set(ZO_MEMCHECK_FAULTS "${ZO_INT64_TO_FLOAT_TESTS}")
set(ZO_QEMU_PPC64LE_FAULTS "${ZO_INT64_TO_FLOAT_TESTS}")

# Each list is shown to hold faults of its emulator only: the control
# controls.emulator_faults (tests/controls/) runs the cases it names under
# that emulator, and every one must fail there.
#
# zo_emulator_faults(OUT): the cases that the configured
# CMAKE_CROSSCOMPILING_EMULATOR gets wrong, or "" when there are none (no
# emulator, or one without faults).
function(zo_emulator_faults out)
  set(faults "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    get_filename_component(emulator "${emulator}" NAME)
    string(TOUPPER "${emulator}" emulator)
    string(REPLACE "-" "_" emulator "${emulator}")
    if(DEFINED ZO_${emulator}_FAULTS)
      set(faults "${ZO_${emulator}_FAULTS}")
    endif()
  endif()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# zo_emulator_filter(OUT): the GoogleTest filter that leaves those cases
# out, or "" when there are none.
function(zo_emulator_filter out)
  zo_emulator_faults(faults)
  if(faults)
    set(${out} "-${faults}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
