#!/usr/bin/env bash
# The platform builds: Windows 32-bit (the reference platform) and 64-bit,
# cross-built with mingw-w64 and tested under wine; Linux 32-bit x86 (the
# i686 cross g++, run natively); clang++ on Linux x86-64, with default flags
# and with -O3 -march=native -ffp-contract=fast; Linux on arm64, ppc64le,
# s390x, riscv64 and armhf (also with VFPv4), cross-built at -O3 and tested
# under qemu-user. Installs what they need (Debian packages; nothing is done
# when everything is there), then runs each one's workflow preset (configure,
# build once, test in parallel) and prints its time.
#
#   .ci/platforms.sh [preset...]    default: all of them
set -uo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if [ ${#presets[@]} -eq 0 ]; then
    presets=(windows-x86 windows-x64 linux-x86 clang clang-native
             linux-arm64 linux-ppc64le linux-s390x linux-riscv64 linux-armhf linux-armhf-vfpv4)
fi

# --- Packages ------------------------------------------------------------------
# The -posix mingw-w64 compilers (the win32 thread model has no std::thread),
# wine with its 32-bit half (i386 packages), Debian's Linux cross compilers
# with qemu-user, the i386 C and C++ libraries that the i686 programs run
# with, clang 14, and GoogleTest's sources for the cross builds.
# (Not g++-multilib: it and the cross compilers remove each other.)
packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
          wine wine64 wine32:i386 clang-14 googletest
          g++-i686-linux-gnu libc6:i386 libstdc++6:i386
          g++-aarch64-linux-gnu g++-powerpc64le-linux-gnu g++-s390x-linux-gnu
          g++-riscv64-linux-gnu g++-arm-linux-gnueabihf qemu-user)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    start=$SECONDS
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
    echo "== installed in $((SECONDS - start)) s"
fi

# --- Workflows -------------------------------------------------------------------
# Both Windows builds share one wine prefix (a 64-bit prefix runs 32- and
# 64-bit programs), created once by the first program that runs.
export WINEPREFIX=${WINEPREFIX:-$PWD/out/wine-prefix}

failed=()
report=()
for preset in "${presets[@]}"; do
    echo "== workflow $preset"
    start=$SECONDS
    if cmake --workflow --preset "$preset"; then
        result=ok
    else
        result=FAILED
        failed+=("$preset")
    fi
    case $preset in
    windows-*) cmake/wine-run.sh --prefix "$WINEPREFIX" --stop ;;
    esac
    line="platform $preset: $((SECONDS - start)) s, $result"
    echo "== $line"
    report+=("$line")
done

echo "== platforms"
printf '   %s\n' "${report[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "== failed: ${failed[*]}"
    exit 1
fi
