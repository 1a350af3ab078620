#!/usr/bin/env bash
# Builds the consumer project three ways against zo and runs it each time:
# find_package against an install prefix, pkg-config with a plain compiler
# command, and zo's source tree as a subproject. Asking find_package for
# major version 2 must fail to configure.
#   tests/consumer/check.sh <zo source dir> <scratch dir> [extra cmake args for zo]
set -euo pipefail
src=$(cd "$1" && pwd)
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

expect_ok() {  # runs the consumer and checks its line
    local out
    out=$("$@")
    [ "$out" = "consumer ok" ] || { echo "consumer printed: $out"; exit 1; }
}

echo "== zo installed into $prefix"
cmake -S "$src" -B "$work/zo" -G Ninja -DZO_BUILD_TESTS=OFF -DZO_BUILD_EXAMPLES=OFF "$@" >/dev/null
cmake --build "$work/zo" >/dev/null
cmake --install "$work/zo" --prefix "$prefix" >/dev/null

echo "== find_package(zo 1)"
cmake -S "$src/tests/consumer" -B "$work/find" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/find" >/dev/null
expect_ok "$work/find/consumer"

echo "== find_package(zo 2) must fail"
if cmake -S "$src/tests/consumer" -B "$work/wrong" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DZO_REQUIRED_MAJOR=2 >/dev/null 2>&1; then
    echo "find_package(zo 2) configured against zo 1"
    exit 1
fi

echo "== pkg-config"
libdir=$(dirname "$(find "$prefix" -name zo.pc | head -n 1)")
flags=$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs zo)
# shellcheck disable=SC2086
${CXX:-c++} -std=c++11 "$src/tests/consumer/main.cpp" $flags -Wl,-rpath,"$libdir/.." -o "$work/pkgconfig-consumer"
expect_ok "$work/pkgconfig-consumer"

echo "== add_subdirectory"
cmake -S "$src/tests/consumer" -B "$work/sub" -G Ninja -DZO_SOURCE_DIR="$src" "$@" >/dev/null
cmake --build "$work/sub" >/dev/null
expect_ok "$work/sub/consumer"
echo "consumers: all passed"
