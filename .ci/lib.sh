# shellcheck shell=bash
# Shared by zo's CI scripts (.ci/run, .ci/platforms.sh, .ci/reliability.sh):
# installing Debian packages, running timed steps with their logs, CTest
# totals and the summary table. Source it after `cd` to the source tree:
#
#   source .ci/lib.sh
#   ci_init out/ci                 # logs in out/ci/<step>.log
#   ci_install_listed              # every package of .ci/packages, if missing
#   ci_install g++ cmake ...       # Debian packages, installed if missing
#   ci_step NAME COMMAND...        # timed, logged, recorded
#   ci_summary "CI"                # the table; fails if a step failed
#
# .ci/lib-selftest.sh checks that a failed step fails the summary.

# Builds and CTest runs use every core of the machine, unless the caller has
# set its own level: the presets fix no job count, and CTest runs one test
# at a time when CTEST_PARALLEL_LEVEL is unset.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# ci_init LOGDIR: where the steps' logs go; starts an empty table.
ci_init() {
    ci_logs=$(pwd)/$1
    mkdir -p "$ci_logs"
    ci_names=()
    ci_results=()
    ci_times=()
    ci_notes=()
    ci_left_out=()
    ci_failed=0
}

# ci_install_listed: every Debian package of .ci/packages (the one list of
# what CI uses), each installed if missing.
ci_install_listed() {
    local packages=()
    mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' .ci/packages)
    ci_install "${packages[@]}"
}

# ci_install PACKAGE...: installs the Debian packages that are not installed
# yet, with one apt-get update, waiting for another apt's lock up to 15
# minutes; does nothing when every one is there. A PACKAGE:ARCH of a
# foreign architecture adds that architecture first.
ci_install() {
    local missing=() p arch sudo=
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "== installing: ${missing[*]}"
    local start=$SECONDS
    for p in "${missing[@]}"; do
        case $p in
        *:*)
            arch=${p#*:}
            if [ "$arch" != "$(dpkg --print-architecture)" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
                $sudo dpkg --add-architecture "$arch"
            fi
            ;;
        esac
    done
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing[@]}"
    echo "== installed in $((SECONDS - start)) s"
}

# ci_require_presets: the workflow presets need CMake 3.25.
ci_require_presets() {
    local version
    version=$(cmake --version | sed -n 's/^cmake version \([0-9.]*\).*/\1/p')
    if [ "$(printf '%s\n' 3.25 "$version" | sort -V | head -n 1)" != 3.25 ]; then
        echo "CMake $version is too old: the presets need 3.25 or later" >&2
        exit 1
    fi
}

# ci_ctest_totals LOG: "N tests, M failed", summed over every CTest run in
# the log (a step may run several), or nothing when none ran.
ci_ctest_totals() {
    sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\2 \1/p' "$1" |
        awk '{ n += $1; f += $2 } END { if (NR) printf "%d tests, %d failed", n, f }'
}

# ci_step NAME COMMAND...: runs the command in a subshell that stops at its
# first failure, its output on the terminal and in <logs>/NAME.log, then
# prints and records its result, time and note. The note is the CTest
# totals of the log and whatever the command wrote to the file $CI_NOTE.
# The optional parts that configuring left out (the lines "-- zo: left out:
# ..." of cmake/left-out.cmake) are recorded for the summary.
# (Never call ci_step after && or in a condition: bash would then ignore
# set -e inside it.)
ci_step() {
    local name=$1
    shift
    local log=$ci_logs/$name.log start end rc result seconds note extra
    export CI_NOTE=$ci_logs/$name.note
    rm -f "$CI_NOTE"
    echo
    echo "== $name: $*"
    start=$(date +%s.%N)
    set +e
    (
        set -e
        "$@"
    ) 2>&1 | tee "$log"
    rc=${PIPESTATUS[0]}
    set -e
    end=$(date +%s.%N)
    if [ "$rc" -eq 0 ]; then
        result=passed
    else
        result=FAILED
        ci_failed=1
    fi
    seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }')
    note=$(ci_ctest_totals "$log")
    if [ -f "$CI_NOTE" ]; then
        extra=$(cat "$CI_NOTE")
        note=${note:+$note; }$extra
    fi
    echo "== $name: $result in $seconds s${note:+ ($note)}"
    ci_names+=("$name")
    ci_results+=("$result")
    ci_times+=("$seconds")
    ci_notes+=("${note:--}")
    local line
    while IFS= read -r line; do
        ci_left_out+=("$name: $line")
    done < <(sed -n 's/^-- zo: left out: //p' "$log" | sort -u)
}

# ci_failed_tests LOG: each test that CTest reports as failed in the log,
# under a "-- " line with its name, with the first 40 lines of its output;
# nothing when none failed.
ci_failed_tests() {
    awk '
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .*\*\*\*(Failed|Timeout|Exception|Not Run)/ {
            name = $0
            sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
            sub(/ \.+ */, " ", name)
            print "-- " name
            show = 1
            n = 0
            next
        }
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / || /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ || /^The following tests FAILED/ {
            show = 0
            next
        }
        show && n < 40 { print "   " $0; n++ }
    ' "$1"
}

# ci_summary TITLE: the table of every step run, then, for each failed step,
# the tests that failed with their output (or, when no test failed, the end
# of its log), so that the end of a long run says what went wrong; then
# "TITLE passed", or "TITLE failed" and a non-zero exit status.
ci_summary() {
    local i log tests
    echo
    echo "== $1: summary"
    printf '%-22s %-8s %10s  %s\n' step result seconds notes
    for i in "${!ci_names[@]}"; do
        printf '%-22s %-8s %10s  %s\n' "${ci_names[$i]}" "${ci_results[$i]}" "${ci_times[$i]}" "${ci_notes[$i]}"
    done
    echo "(logs in ${ci_logs#"$(pwd)"/}/)"
    if [ ${#ci_left_out[@]} -gt 0 ]; then
        echo
        echo "== $1: left out by configuring (a tool or library missing, or not for that build)"
        printf '  %s\n' "${ci_left_out[@]}"
    fi
    for i in "${!ci_names[@]}"; do
        [ "${ci_results[$i]}" = FAILED ] || continue
        log=$ci_logs/${ci_names[$i]}.log
        tests=$(ci_failed_tests "$log")
        echo
        if [ -n "$tests" ]; then
            echo "== ${ci_names[$i]}: the tests that failed"
            echo "$tests"
        else
            echo "== ${ci_names[$i]}: the end of its log"
            tail -n 30 "$log"
        fi
    done
    if [ "$ci_failed" -ne 0 ]; then
        echo "$1 failed" >&2
        return 1
    fi
    echo "$1 passed"
}
