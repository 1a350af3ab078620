#!/usr/bin/env bash
# zo's reliability checks, each bounded, each one's time printed:
#   reliability-fuzz      the queue and rectangle fuzzers (libFuzzer with ASan
#                         and UBSan), ZO_FUZZ_SECONDS each (default 60), run
#                         side by side;
#   reliability-tsan      the whole test suite under ThreadSanitizer;
#   reliability-valgrind  the whole test suite under Valgrind's memcheck.
# (The allocation-fault, bad-input, thread and property tests also run in
# every ordinary test run, and so under ASan and LeakSanitizer in the asan
# configuration.)
#
# Installs what the checks need first, idempotently: nothing is installed
# when everything is there. Needs CMakePresets.json to include
# cmake/presets/reliability.json. Exits non-zero if any check fails.
#
#   ZO_FUZZ_SECONDS=600 bash .ci/reliability.sh    fuzz longer
#   bash .ci/reliability.sh reliability-tsan       run only the named checks
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)
logs=$root/out/ci-reliability
mkdir -p "$logs"

fuzz_seconds=${ZO_FUZZ_SECONDS:-60}
# The bound on each check, in seconds (a check still running then fails).
bound_fuzz=$((fuzz_seconds + 600))
bound_tsan=1200
bound_valgrind=1800

# --- Tools ---------------------------------------------------------------------
packages=(g++ clang-14 libclang-rt-14-dev valgrind librapidcheck-dev libgtest-dev cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    apt-get -o DPkg::Lock::Timeout=900 update
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
fi

if ! cmake --list-presets 2>/dev/null | grep -q '"reliability-fuzz"'; then
    echo "CMakePresets.json does not include cmake/presets/reliability.json" >&2
    exit 1
fi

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

checks=(reliability-fuzz reliability-tsan reliability-valgrind)
if [ $# -gt 0 ]; then
    checks=("$@")
fi

names=()
results=()
times=()
notes=()
failed=0
for check in "${checks[@]}"; do
    echo
    echo "== $check"
    log=$logs/$check.log
    case $check in
        reliability-fuzz) bound=$bound_fuzz; command=(run_fuzz) ;;
        reliability-tsan) bound=$bound_tsan; command=(run_workflow reliability-tsan) ;;
        reliability-valgrind) bound=$bound_valgrind; command=(run_workflow reliability-valgrind) ;;
        *) echo "unknown check $check" >&2; exit 2 ;;
    esac
    start=$(date +%s.%N)
    export -f run_fuzz run_workflow
    export fuzz_seconds
    if timeout --kill-after=30 "$bound" bash -c '"$@"' _ "${command[@]}" 2>&1 | tee "$log"; then
        result=passed
    else
        result=FAILED
        failed=1
    fi
    end=$(date +%s.%N)
    note=$(sed -n 's/^\([0-9]*%\) tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\3 tests, \2 failed/p' "$log" | tail -n 1)
    if [ "$check" = reliability-fuzz ]; then
        # ctest -V prefixes a test's output with its number: pair
        # "N: stat::number_of_executed_units: R" with "Test #N: fuzz.NAME".
        runs=$(awk '
            /Test +#[0-9]+: fuzz\./ { n = $0; sub(/.*Test +#/, "", n); sub(/:.*/, "", n)
                                       t = $0; sub(/.*: fuzz\./, "", t); sub(/ .*/, "", t); name[n] = t }
            /^[0-9]+: stat::number_of_executed_units:/ { n = $1; sub(/:/, "", n); runs[n] = $3 }
            END { for (n in runs) printf "%s%s %s", (k++ ? ", " : ""), name[n], runs[n] }' "$log")
        note="${note:-no test run}; executions: ${runs:-none}"
    fi
    names+=("$check")
    results+=("$result")
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }')")
    notes+=("${note:-no test run}")
done

echo
echo "== reliability summary"
printf '%-22s %-8s %10s  %s\n' check result seconds tests
for i in "${!names[@]}"; do
    printf '%-22s %-8s %10s  %s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}" "${notes[$i]}"
done
echo "(logs in out/ci-reliability/)"
if [ "$failed" -ne 0 ]; then
    echo "reliability checks failed" >&2
    exit 1
fi
echo "reliability checks passed"
