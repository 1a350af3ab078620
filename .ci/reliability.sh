#!/usr/bin/env bash
# zo's reliability checks, each bounded, each one's time printed:
#   reliability-fuzz      the queue and rectangle fuzzers (libFuzzer with ASan
#                         and UBSan), ZO_FUZZ_SECONDS each (default 60), run
#                         side by side;
#   reliability-tsan      the whole test suite under ThreadSanitizer;
#   reliability-valgrind  the whole test suite under Valgrind's memcheck.
# (The regression, allocation-fault, thread and property tests also run in
# every ordinary test run, and so under ASan and LeakSanitizer in the asan
# configuration.)
#
# Installs what CI needs first (.ci/packages; nothing is done when
# everything is there), then runs each check as a step (.ci/lib.sh); logs in
# out/ci-reliability/. Exits non-zero if any check fails.
#
#   ZO_FUZZ_SECONDS=600 bash .ci/reliability.sh    fuzz longer
#   bash .ci/reliability.sh reliability-tsan       run only the named checks
#   bash .ci/reliability.sh --list                 the checks, one a line
set -euo pipefail

cd "$(dirname "$0")/.."
checks=(reliability-fuzz reliability-tsan reliability-valgrind)
if [ "${1:-}" = --list ]; then
    printf '%s\n' "${checks[@]}"
    exit 0
fi
for check in "$@"; do
    if ! printf '%s\n' "${checks[@]}" | grep -qxF -- "$check"; then
        echo ".ci/reliability.sh: no check named $check; they are: ${checks[*]}" >&2
        exit 2
    fi
done
source .ci/lib.sh
ci_init out/ci-reliability

fuzz_seconds=${ZO_FUZZ_SECONDS:-60}
# The bound on each check, in seconds (a check still running then fails).
bound_fuzz=$((fuzz_seconds + 600))
bound_tsan=1200
bound_valgrind=1800

# --- Tools ---------------------------------------------------------------------
ci_install_listed  # CI's one list: clang 14 with its runtimes, valgrind, RapidCheck, ...
ci_require_presets

echo "== tools"
cmake --version | head -n 1
clang++-14 --version | head -n 1
valgrind --version
echo "$(nproc) cores; each fuzzer runs ${fuzz_seconds} s"

# --- Checks ----------------------------------------------------------------------
run_fuzz() {
    cmake --preset reliability-fuzz -DZO_FUZZ_SECONDS="$fuzz_seconds" &&
        cmake --build --preset reliability-fuzz &&
        ctest --preset reliability-fuzz
}
run_workflow() {
    cmake --workflow --preset "$1"
}
export -f run_fuzz run_workflow
export fuzz_seconds

# fuzz_runs LOG: each fuzzer's executions. ctest -V prefixes a test's output
# with its number: pair "N: stat::number_of_executed_units: R" with
# "Test #N: fuzz.NAME".
fuzz_runs() {
    awk '
        /Test +#[0-9]+: fuzz\./ { n = $0; sub(/.*Test +#/, "", n); sub(/:.*/, "", n)
                                   t = $0; sub(/.*: fuzz\./, "", t); sub(/ .*/, "", t); name[n] = t }
        /^[0-9]+: stat::number_of_executed_units:/ { n = $1; sub(/:/, "", n); runs[n] = $3 }
        END { for (n in runs) printf "%s%s %s", (k++ ? ", " : ""), name[n], runs[n] }' "$1"
}

if [ $# -gt 0 ]; then
    checks=("$@")
fi

for check in "${checks[@]}"; do
    case $check in
        reliability-fuzz) bound=$bound_fuzz; command=(run_fuzz) ;;
        reliability-tsan) bound=$bound_tsan; command=(run_workflow reliability-tsan) ;;
        reliability-valgrind) bound=$bound_valgrind; command=(run_workflow reliability-valgrind) ;;
        *) echo "the check $check has no command" >&2; exit 2 ;;
    esac
    ci_step "$check" timeout --kill-after=30 "$bound" bash -c '"$@"' _ "${command[@]}"
    if [ "$check" = reliability-fuzz ]; then
        runs=$(fuzz_runs "$ci_logs/$check.log")
        note=${ci_notes[-1]/#-/no test run}
        ci_notes[-1]="$note; executions: ${runs:-none}"
    fi
done

ci_summary "reliability checks"
