#!/usr/bin/env bash
# Runs a Windows program under wine for CTest and gtest_discover_tests (the
# Windows toolchain files name this script as CMAKE_CROSSCOMPILING_EMULATOR).
#
#   wine-run.sh --prefix DIR [--path DIR:DIR...] [--loader wine64] -- program.exe [args...]
#   wine-run.sh --prefix DIR --init     create the prefix, then return
#   wine-run.sh --prefix DIR --stop     stop the prefix's wineserver
#
# WINEPREFIX, when set, wins over --prefix. --path lists the folders of the
# compiler's runtime DLLs; they are put on wine's DLL search path. --loader
# names wine's loader for the programs: wine64 for 64-bit programs, which
# plain `wine` (on Debian its 32-bit loader) would only hand on to wine64,
# at twice the cost of a start.
#
# Why a wrapper:
#   - The wine server that the first program starts outlives it by a few
#     seconds and inherits its standard output and error. Run straight from
#     CTest, every test would then wait for the server to let go of CTest's
#     pipes. Here wine writes to temporary files, which are printed once wine
#     has exited: a test costs about what it costs natively.
#   - A new prefix takes 10 to 15 s to create, and programs started in
#     parallel (tests, or the test discovery of several targets) must not
#     create it at the same time; the first caller creates it under a lock.
#   - wine's console writes line ends as CR LF; they are turned into LF so
#     that the test discovery reads test names without a trailing CR.
set -u

prefix=
dllpath=
loader=wine
action=run
while [ $# -gt 0 ]; do
    case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --path) dllpath=$2; shift 2 ;;
    --loader) loader=$2; shift 2 ;;
    --init) action=init; shift ;;
    --stop) action=stop; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done

export WINEPREFIX=${WINEPREFIX:-$prefix}
if [ -z "$WINEPREFIX" ]; then
    echo "wine-run.sh: no prefix (give --prefix or set WINEPREFIX)" >&2
    exit 2
fi
# Quiet, except that a DLL that cannot be found or loaded is named (with
# -all alone a program would just exit with status 53).
export WINEDEBUG=${WINEDEBUG:--all,err+module}
# No .NET or HTML engine: the tests need neither, and without this the first
# start tries to install them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=}

if [ "$action" = stop ]; then
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    exit 0
fi

# Create the prefix once. wine does not create the prefix's parent folder.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            wine cmd /c exit >/dev/null 2>&1 </dev/null 9>&-
            wineserver -w >/dev/null 2>&1 9>&-
        fi
    ) 9>"$WINEPREFIX.lock"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine-run.sh: could not create the wine prefix $WINEPREFIX" >&2
        exit 2
    fi
fi
[ "$action" = init ] && exit 0

if [ $# -eq 0 ]; then
    echo "wine-run.sh: no program to run" >&2
    exit 2
fi
if ! command -v "$loader" >/dev/null; then
    if [ -x "/usr/lib/wine/$loader" ]; then  # Debian keeps wine64 there
        loader=/usr/lib/wine/$loader
    else
        loader=wine
    fi
fi

# wine's search path takes Windows paths; the root of the Unix file system
# is drive Z: in every prefix.
if [ -n "$dllpath" ]; then
    winpath=
    IFS=: read -r -a dirs <<<"$dllpath"
    for d in "${dirs[@]}"; do
        winpath="$winpath${winpath:+;}Z:${d//\//\\}"
    done
    export WINEPATH="$winpath${WINEPATH:+;$WINEPATH}"
fi

# Keep the wine server (and wine's own service processes) up between
# programs. By default it shuts down as soon as no program runs, and
# restarting it costs every program about 0.1 s; a program that starts while
# it shuts down can lose its connection ("recvmsg: Connection reset by
# peer"). An already running server makes this a no-op; this one exits by
# itself once no program has run for ZO_WINESERVER_LINGER seconds.
wineserver -p"${ZO_WINESERVER_LINGER:-10}" </dev/null >/dev/null 2>&1

out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
# wine's 32-bit loader (wine 8) now and then dies of SIGSEGV in its own
# thread teardown as the program exits, when several programs run at once:
# the program has finished, but its exit status is lost. A fault in the
# Windows program itself never shows up so (wine reports it as status 5,
# 0xC0000005), so on 139 (128 + SIGSEGV) the program is run again.
# Rarely, under load, wine also gives up before the program starts: a
# failure with no output at all (every test program prints before it
# tests). That is run again too. Either way a real fault fails every run.
attempt=1
while :; do
    "$loader" "$@" >"$out" 2>"$err" </dev/null
    status=$?
    if [ $status -eq 0 ] || [ $attempt -ge 3 ]; then
        break
    fi
    if [ $status -eq 139 ]; then
        echo "wine-run.sh: wine itself crashed (SIGSEGV) on run $attempt of $*; running it again" >&2
    elif [ ! -s "$out" ] && [ ! -s "$err" ]; then
        echo "wine-run.sh: wine ended with status $status and no output on run $attempt of $*; running it again" >&2
    else
        break
    fi
    attempt=$((attempt + 1))
done
sed 's/\r$//' "$out"
sed 's/\r$//' "$err" >&2
exit $status
