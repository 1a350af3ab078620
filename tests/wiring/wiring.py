#!/usr/bin/env python3
"""The wiring catalogue: slips planted in zo's build and CI wiring.

Each entry of catalogue.txt is a one-line slip in a build file, a preset, a
toolchain file, a CI script or a checker's own script, with the step of
`bash .ci/run` that must fail on it. For each entry the runner copies the
tree into a worker's scratch tree (never touching the working tree), plants
the slip there, runs the step and records

  killed    the step failed (and, where the entry has `expect`, its log
            shows that text: the slip was caught by what guards it),
  survived  the step passed: the slip would reach main unseen,

then puts the file back. The files are read once, when the run starts:
edits made while it runs do not reach it. An entry whose snippet does not
occur exactly once in its file is reported as stale and not run.

Each worker runs a step once without any slip before its first entry of that
step (its baseline: a step that fails by itself would kill every slip), and
keeps its build folders between entries: before each run every configured
build under the scratch tree's out/ loses its cache and configure state, as
`cmake --fresh` would, so that the configuration is always made anew from
the planted files and only object files whose compile commands and inputs
are unchanged are reused. A step `platforms P...` runs .ci/platforms.sh and
`reliability C...` .ci/reliability.sh with those names, as .ci/run does.
A run of the package step waits for the machine's other package steps,
since it installs into /usr (.ci/run takes /tmp/zo-dpkg.lock itself).

  tests/wiring/wiring.py                     the self-test, then every entry
  tests/wiring/wiring.py --id ID[,ID...]     chosen entries
  tests/wiring/wiring.py --class step        one class (repeatable)
  tests/wiring/wiring.py --workers 3 --jobs 4   entries at once, jobs each
  tests/wiring/wiring.py --check             only validate the catalogue
  tests/wiring/wiring.py --self-test         only the runner's own test

Exit status 0 when the self-test passed, no entry is stale, every baseline
passed and every entry was killed; else 1.
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import signal
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests"))
import planting  # noqa: E402  (the catalogue's format, the scratch trees)
CATALOGUE = os.path.join(ROOT, "tests", "wiring", "catalogue.txt")
WORK = os.path.join(ROOT, "out", "wiring")
KEYS = ("id", "class", "file", "find", "replace", "step", "why", "expect")
REQUIRED = ("id", "class", "file", "find", "step", "why")
STEP_TIMEOUT = 3600  # seconds for one run of a step


class CatalogueError(Exception):
    pass


class Entry:
    def __init__(self, fields, line):
        for key in REQUIRED:
            if not fields.get(key):
                raise CatalogueError("line %d: no %s" % (line, key))
        if "replace" not in fields:
            raise CatalogueError("line %d: no replace" % line)
        self.line = line
        self.id = fields["id"]
        self.cls = fields["class"]
        self.file = fields["file"]
        self.find = fields["find"]
        self.replace = fields["replace"]
        self.step = fields["step"]
        self.why = fields["why"]
        self.expect = fields.get("expect")
        if self.find == self.replace:
            raise CatalogueError("line %d: %s replaces its snippet by itself" % (line, self.id))


def read_catalogue(path):
    """The catalogue's entries (tests/planting.py reads its format); find and
    replace keep their indentation."""
    try:
        return [Entry(fields, line) for fields, line in planting.read_blocks(path, KEYS, ("find", "replace"))]
    except ValueError as e:
        raise CatalogueError(str(e))


def stale_entries(entries, tree):
    """The entries whose snippet does not occur exactly once in their file,
    with the count (None: no such file)."""
    stale = []
    for e in entries:
        path = os.path.join(tree, e.file)
        if not os.path.isfile(path):
            stale.append((e, None))
            continue
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            n = f.read().count(e.find)
        if n != 1:
            stale.append((e, n))
    return stale


# --- The scratch trees ----------------------------------------------------------------


def forget_configurations(tree):
    """What `cmake --fresh` removes, in every build folder directly under
    tree/out/: the cache and the configure state; object files stay."""
    out = os.path.join(tree, "out")
    if not os.path.isdir(out):
        return
    for name in os.listdir(out):
        build = os.path.join(out, name)
        cache = os.path.join(build, "CMakeCache.txt")
        if not os.path.isfile(cache):
            continue
        os.remove(cache)
        files = os.path.join(build, "CMakeFiles")
        if os.path.isdir(files):
            for item in os.listdir(files):
                path = os.path.join(files, item)
                if item == "cmake.check_cache" or (item[:1].isdigit() and os.path.isdir(path)):
                    shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)


def step_command(step):
    """The command that runs a step given as .ci/run's arguments."""
    words = shlex.split(step)
    if words[0] == "platforms" and len(words) > 1:
        command = ["bash", ".ci/platforms.sh"] + words[1:]
    elif words[0] == "reliability" and len(words) > 1:
        command = ["bash", ".ci/reliability.sh"] + words[1:]
    else:
        command = ["bash", ".ci/run"] + words
    return command


# The steps running now, each in a process group of its own (a step starts
# builds and tests of its own): a timeout, or the runner's own end by a
# signal, stops their whole groups.
RUNNING = set()
RUNNING_LOCK = threading.Lock()


def stop(p):
    try:
        os.killpg(p.pid, signal.SIGTERM)
        p.wait(timeout=30)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def stop_all(signum, frame):
    with RUNNING_LOCK:
        running = list(RUNNING)
    for p in running:
        stop(p)
    sys.exit(128 + signum)


class Worker:
    def __init__(self, root, jobs):
        self.root = root
        self.tree = os.path.join(root, "src")
        self.jobs = jobs
        self.ready = set()  # steps whose baseline passed here

    def run_step(self, step, log):
        """Runs the step in the scratch tree; (passed, seconds, timed out)."""
        forget_configurations(self.tree)
        env = dict(os.environ)
        env.pop("WINEPREFIX", None)
        env.update({"CMAKE_BUILD_PARALLEL_LEVEL": str(self.jobs), "CTEST_PARALLEL_LEVEL": str(self.jobs),
                    "GIT_CEILING_DIRECTORIES": self.root, "CI": "true"})
        os.makedirs(os.path.dirname(log), exist_ok=True)
        start = time.time()
        with open(log, "w", encoding="utf-8") as f:
            command = step_command(step)
            f.write("$ %s\n" % " ".join(command))
            f.flush()
            p = subprocess.Popen(command, cwd=self.tree, env=env, stdin=subprocess.DEVNULL, stdout=f,
                                 stderr=subprocess.STDOUT, start_new_session=True)
            with RUNNING_LOCK:
                RUNNING.add(p)
            try:
                p.wait(timeout=STEP_TIMEOUT)
                return p.returncode == 0, time.time() - start, False
            except subprocess.TimeoutExpired:
                stop(p)
                return False, time.time() - start, True
            finally:
                with RUNNING_LOCK:
                    RUNNING.discard(p)

    def baseline(self, step, files, logs):
        planting.sync_tree(self.tree, files, keep=("out",))
        passed, seconds, timed_out = self.run_step(step, os.path.join(logs, "baseline", slug(step) + ".log"))
        if passed:
            self.ready.add(step)
        return passed, seconds

    def plant(self, e, files, logs):
        """Plants the entry, runs its step, puts the file back; (status, seconds)."""
        planting.sync_tree(self.tree, files, keep=("out",))
        path = os.path.join(self.tree, e.file)
        with open(path, "rb") as f:
            original = f.read()
        text = original.decode("utf-8", errors="surrogateescape")
        if text.count(e.find) != 1:
            return "stale", 0.0
        log = os.path.join(logs, e.id + ".log")
        try:
            planting.write_file(path, text.replace(e.find, e.replace).encode("utf-8", errors="surrogateescape"))
            passed, seconds, timed_out = self.run_step(e.step, log)
        finally:
            planting.write_file(path, original)
        if timed_out:
            return "timed out", seconds
        if passed:
            return "survived", seconds
        if e.expect:
            with open(log, encoding="utf-8", errors="replace") as f:
                if e.expect not in f.read():
                    return "failed otherwise", seconds
        return "killed", seconds


def slug(step):
    return step.replace(" ", "_")


class Scheduler:
    """Hands out the entries, grouped by step: a worker keeps to the steps it
    has prepared while they have entries; then it takes the step with the most
    entries per worker on it, at most one worker per SHARE entries."""

    SHARE = 4

    def __init__(self, entries):
        self.lock = threading.Lock()
        self.queues = {}
        for e in entries:
            self.queues.setdefault(e.step, []).append(e)
        self.on = {s: 0 for s in self.queues}

    def next(self, worker):
        with self.lock:
            mine = [s for s in worker.ready if self.queues.get(s)]
            if mine:
                return self.queues[mine[0]].pop(0)
            open_steps = [s for s in self.queues
                          if self.queues[s] and self.on[s] < -(-(len(self.queues[s]) + self.on[s]) // self.SHARE)]
            if not open_steps:
                open_steps = [s for s in self.queues if self.queues[s]]
            if not open_steps:
                return None
            step = max(open_steps, key=lambda s: len(self.queues[s]) / (1 + self.on[s]))
            self.on[step] += 1
            return self.queues[step].pop(0)

    def drop(self, step):
        """The entries of a step whose baseline failed."""
        with self.lock:
            left, self.queues[step] = self.queues[step], []
            return left


def run(entries, work, workers_n, jobs, quiet=False):
    """Plants every entry; returns (results, baseline failures, seconds)."""
    say = (lambda *a: None) if quiet else (lambda text: (print(text), sys.stdout.flush()))
    started = time.time()
    files = planting.snapshot(ROOT, planting.project_files(ROOT))
    logs = os.path.join(work, "logs")
    workers = [Worker(os.path.join(work, "w%d" % i), jobs) for i in range(max(1, min(workers_n, len(entries))))]
    scheduler = Scheduler(entries)
    results, failures = [], []
    lock = threading.Lock()
    say("== %d entries, %d workers, %d jobs each; logs in %s" % (len(entries), len(workers), jobs, logs))

    def work_loop(w):
        while True:
            e = scheduler.next(w)
            if e is None:
                return
            if e.step not in w.ready:
                passed, seconds = w.baseline(e.step, files, logs)
                with lock:
                    say("-- baseline of `%s` in %s: %s in %.0f s" % (e.step, os.path.basename(w.root),
                                                                    "passed" if passed else "FAILED", seconds))
                if not passed:
                    with lock:
                        failures.append(e.step)
                        for dropped in [e] + scheduler.drop(e.step):
                            results.append((dropped, "not run", 0.0))
                    continue
            status, seconds = w.plant(e, files, logs)
            with lock:
                results.append((e, status, seconds))
                say("[%2d/%d] %-16s %-44s %6.0f s  (%s)" % (len(results), len(entries), status, e.id, seconds,
                                                          e.step))

    threads = [threading.Thread(target=work_loop, args=(w,), daemon=True) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return results, failures, time.time() - started


def report(entries, stale, results, failures, seconds, workers_n):
    order = {e.id: i for i, e in enumerate(entries)}
    results.sort(key=lambda r: order[r[0].id])
    by_status = {}
    for e, status, _ in results:
        by_status.setdefault(status, []).append(e)
    lines = ["== wiring report (%s, %d min %02d s, %d workers)" %
             (time.strftime("%Y-%m-%d %H:%M"), seconds // 60, seconds % 60, workers_n),
             "entries   %d" % (len(results) + len(stale)),
             "killed    %d" % len(by_status.get("killed", [])),
             "survived  %d" % len(by_status.get("survived", [])),
             "stale     %d" % len(stale)]
    for status in ("failed otherwise", "timed out", "not run", "stale"):
        if by_status.get(status):
            lines.append("%-9s %d" % (status, len(by_status[status])))
    classes = {}
    for e, status, _ in results:
        classes.setdefault(e.cls, []).append(status)
    lines.append("")
    lines.append("by class:")
    for cls in sorted(classes):
        lines.append("  %-16s %d entries, %d killed" % (cls, len(classes[cls]), classes[cls].count("killed")))
    lines.append("")
    lines.append("entries:")
    for e, status, secs in results:
        lines.append("  %-16s %-44s %6.0f s  %s" % (status, e.id, secs, e.step))
    for e, n in stale:
        lines.append("  %-16s %-44s %s" % ("stale", e.id, "no file %s" % e.file if n is None else
                                           "%d matches in %s" % (n, e.file)))
    bad = [r for r in results if r[1] != "killed"]
    if bad:
        lines.append("")
        lines.append("not killed:")
        for e, status, _ in bad:
            lines.append("  %s (%s) [%s] %s: %s" % (e.id, status, e.step, e.file, e.why))
    for step in failures:
        lines.append("BASELINE FAILED: `bash .ci/run %s` fails without any slip" % step)
    return "\n".join(lines) + "\n", bool(stale or bad or failures)


def self_test(work, jobs):
    """The runner must fail on an entry that surely survives and on a stale
    entry; it must pass an entry that is killed."""
    entries = read_catalogue_text("""
id: survives
class: selftest
file: LICENSE
find: MIT License
replace: MIT Licence
step: release
why: the release step does not read the licence

id: killed
class: selftest
file: CMakeLists.txt
find: project(zo VERSION
replace: project(zo VERSION 0.0.1) #
step: release
why: the release step checks the version against the changelog

id: stale
class: selftest
file: LICENSE
find: this snippet is nowhere
replace:
step: release
why: a snippet that does not occur
""")
    stale = stale_entries(entries, ROOT)
    runnable = [e for e in entries if e not in [s for s, _ in stale]]
    results, failures, _ = run(runnable, os.path.join(work, "selftest"), 1, jobs, quiet=True)
    status = {e.id: s for e, s, _ in results}
    _, bad = report(entries, stale, results, failures, 0, 1)
    problems = []
    if [e.id for e, _ in stale] != ["stale"]:
        problems.append("the stale entry was not found stale")
    if status.get("survives") != "survived":
        problems.append("the entry that survives was %s" % status.get("survives"))
    if status.get("killed") != "killed":
        problems.append("the entry that is killed was %s" % status.get("killed"))
    if not bad:
        problems.append("the report did not fail")
    return problems


def read_catalogue_text(text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
    try:
        return read_catalogue(f.name)
    finally:
        os.remove(f.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--id", action="append", default=[], help="run these entries (comma-separated, repeatable)")
    parser.add_argument("--class", dest="classes", action="append", default=[], help="run one class (repeatable)")
    parser.add_argument("--workers", type=int, default=3, help="entries run at once (default 3)")
    parser.add_argument("--jobs", type=int, default=4, help="build and test jobs of each worker (default 4)")
    parser.add_argument("--catalogue", default=CATALOGUE, help="another catalogue file")
    parser.add_argument("--check", action="store_true", help="only check the catalogue and its snippets")
    parser.add_argument("--self-test", action="store_true", help="only the runner's own test")
    parser.add_argument("--no-self-test", action="store_true", help="leave the runner's own test out")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, stop_all)
    signal.signal(signal.SIGINT, stop_all)

    try:
        entries = read_catalogue(args.catalogue)
    except CatalogueError as e:
        print("%s: %s" % (os.path.relpath(args.catalogue, ROOT), e), file=sys.stderr)
        return 1
    ids = set(i for group in args.id for i in group.split(",") if i)
    unknown = ids - set(e.id for e in entries)
    if unknown:
        print("no entry %s in the catalogue" % ", ".join(sorted(unknown)), file=sys.stderr)
        return 1
    selected = [e for e in entries if (not ids or e.id in ids) and (not args.classes or e.cls in args.classes)]
    stale = stale_entries(selected, ROOT)
    for e, n in stale:
        print("STALE %s (line %d): %s" % (e.id, e.line, "no file %s" % e.file if n is None else
                                           "the snippet occurs %d times in %s: %s" % (n, e.file, e.find)))
    if args.check:
        print("%d entries, %d stale" % (len(selected), len(stale)))
        return 1 if stale else 0

    if not args.no_self_test:
        start = time.time()
        problems = self_test(WORK, args.jobs)
        for p in problems:
            print("SELF-TEST FAILED: %s" % p)
        print("== self-test of the runner: %s in %.0f s" % ("FAILED" if problems else "passed", time.time() - start))
        if problems or args.self_test:
            return 1 if problems else 0

    runnable = [e for e in selected if e not in [s for s, _ in stale]]
    results, failures, seconds = run(runnable, WORK, args.workers, args.jobs)
    text, bad = report(selected, stale, results, failures, seconds, args.workers)
    print()
    print(text, end="")
    os.makedirs(WORK, exist_ok=True)
    with open(os.path.join(WORK, "report.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
