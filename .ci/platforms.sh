#!/usr/bin/env bash
# The platform builds: every workflow preset that cmake/platform-presets.cmake
# takes for a platform by its name (the table of docs/platforms.md has a row
# for each, and the test platforms.table checks that it does). Installs what
# CI needs (.ci/packages; nothing is done when everything is there), then
# runs each one's workflow preset (configure, build once, test in parallel)
# as a step of its own (.ci/lib.sh) and prints its time; logs in
# out/ci-platforms/.
#
#   .ci/platforms.sh [preset...]    default: all of them; another name fails
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/lib.sh
ci_init out/ci-platforms

presets=("$@")

# --- Packages ------------------------------------------------------------------
# The -posix mingw-w64 compilers (the win32 thread model has no std::thread),
# wine with its 32-bit half (i386 packages), Debian's Linux cross compilers
# with qemu-user, the i386 C and C++ libraries that the i686 programs run
# with, clang 14, Emscripten (with node), and GoogleTest's sources for the
# cross builds: all in CI's one list.
ci_install_listed
ci_require_presets
list=$(cmake -P cmake/platform-presets.cmake)
mapfile -t all <<<"$list"
if [ ${#presets[@]} -eq 0 ]; then
    presets=("${all[@]}")
fi
for preset in "${presets[@]}"; do
    if ! printf '%s\n' "${all[@]}" | grep -qxF -- "$preset"; then
        echo ".ci/platforms.sh: $preset is no platform preset; they are: ${all[*]}" >&2
        exit 2
    fi
done

# --- Workflows -------------------------------------------------------------------
# Both Windows builds share one wine prefix (a 64-bit prefix runs 32- and
# 64-bit programs), created once by the first program that runs, and
# stopped after each Windows preset.
export WINEPREFIX=${WINEPREFIX:-$PWD/out/wine-prefix}

# The programs run under an emulator (wine, qemu-user, node) or are built at
# test time, and now and then the emulator, not the program, fails. So a
# preset whose tests ran and failed runs its failed tests once more: a fault
# of zo's fails both times, and the step passes only when every one of them
# passes the second time, with their names in the step's note. A failed
# configure or build is never run again.
run_platform() {
    local rc=0 failed=out/$1/Testing/Temporary/LastTestsFailed.log names
    rm -f "$failed"
    cmake --workflow --preset "$1" || rc=$?
    if [ "$rc" -ne 0 ] && [ -s "$failed" ]; then
        names=$(cut -d: -f2- "$failed" | paste -sd ' ')
        echo "== $1: running the failed tests again: $names"
        rc=0
        ctest --preset "$1" --rerun-failed || rc=$?
        if [ "$rc" -eq 0 ]; then
            echo "failed, then passed when run again: $names" >"$CI_NOTE"
        fi
    fi
    case $1 in
    windows-*) cmake/wine-run.sh --prefix "$WINEPREFIX" --stop || true ;;
    esac
    return "$rc"
}

for preset in "${presets[@]}"; do
    ci_step "$preset" run_platform "$preset"
done

ci_summary platforms
