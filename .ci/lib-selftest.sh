#!/usr/bin/env bash
# The test of .ci/lib.sh's handling of a step's status, which every CI
# script relies on: .ci/run runs it before its first step, outside any step
# (a step's status is what it tests). Each case runs steps in a subshell,
# then checks the summary's table and exit status:
#   - a step that passes is "passed", and a summary of passing steps passes;
#   - a step whose command fails, whose command fails before its last
#     command, or that fails inside a pipeline of tee, is FAILED, and the
#     summary says so, shows the end of its log and exits non-zero.
# Prints what went wrong and exits 1 on a fault, else prints one line.
set -uo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=()

# The steps' commands: shell functions, as .ci/run's are.
step_passes() { echo fine; }
step_fails() { echo planted failure; return 3; }
step_fails_midway() { false; echo the last command passes; }
step_pipeline_fails() { echo into a pipe | false; }

# summary CASE NAME:FUNCTION...: runs the steps with .ci/lib.sh in $work;
# its output and exit status go to $work/CASE.out and $work/CASE.rc.
summary() {
    local case=$1 lib
    lib=$(pwd)/.ci/lib.sh
    shift
    (
        set -euo pipefail
        cd "$work"
        source "$lib"
        ci_init "$case"
        local step
        for step in "$@"; do
            ci_step "${step%%:*}" "${step#*:}"
        done
        ci_summary "selftest"
    ) >"$work/$case.out" 2>&1
    echo $? >"$work/$case.rc"
}
expect() {  # expect CASE RC-TEST PATTERN WHAT
    local rc
    rc=$(cat "$work/$1.rc")
    if ! [ "$rc" "$2" 0 ] || ! grep -Eq "$3" "$work/$1.out"; then
        problems+=("$1: $4 (exit status $rc)")
        sed 's/^/    /' "$work/$1.out" >&2
    fi
}

summary passing good:step_passes also_good:step_passes
expect passing -eq '^good +passed ' "a passing step is not passed, or the summary does not pass"

summary failing good:step_passes bad:step_fails
expect failing -ne '^bad +FAILED ' "a failing step is not FAILED, or the summary exits 0"
expect failing -ne 'planted failure' "the summary does not show the failed step's log"

summary midway midway:step_fails_midway
expect midway -ne '^midway +FAILED ' "a command that fails before the step's last one is not seen"

summary piped piped:step_pipeline_fails
expect piped -ne '^piped +FAILED ' "a failing pipeline is not seen"

if [ ${#problems[@]} -gt 0 ]; then
    printf '.ci/lib-selftest.sh: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "== .ci/lib.sh: a failed step fails the summary, a passing one passes (.ci/lib-selftest.sh)"
