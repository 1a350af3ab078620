#!/usr/bin/env python3
"""Mutation testing: how many planted faults the test suite catches.

Each entry of catalogue.txt is a one-line fault: a snippet of the library's
source (searched across include/ and src/, where it must occur exactly once)
and its replacement, with the build whose tests can catch it. For each entry
the script plants the fault in a private copy of the tree (never in the
working tree), rebuilds the test programs incrementally in a build directory
kept per worker and build, runs them with ctest and records

  killed           a test failed (or a test program crashed while it was
                   listing its tests),
  survived         every test passed,
  did not compile  the mutated library or a test did not build (counted
                   apart: the compiler caught it, not the tests),

then puts the snippet back. An entry whose snippet matches zero or several
times is reported as stale and not run: the catalogue must follow the code.
Entries marked `equivalent:` change nothing observable (the reason is given);
they are run too, and one that is killed is reported as a catalogue error.

The test programs are built in two stages: zo_tests first, whose failure
settles most mutants, then the reliability programs. Several workers run at
once, each with its own copy of the tree and its own build directories
(out/mutation/w<N>/); they persist, so a second run rebuilds only what
changed. Before its first mutant in a build, a worker checks that the
unmutated tree passes there.

  tests/mutation/mutate.py                   every entry
  tests/mutation/mutate.py --family queue    one family (repeatable)
  tests/mutation/mutate.py --id ID[,ID...]   chosen entries
  tests/mutation/mutate.py --workers 4 --jobs 8   (default: 8 workers, 8 jobs)
  tests/mutation/mutate.py --check           only validate the catalogue
  tests/mutation/mutate.py --resume          after an interrupted run: keep
                                             its results (same tree only)

Exit status 0 when no entry is stale, every baseline passed, no entry that is
not marked equivalent survived and no equivalent entry was killed; else 1.
"""

import argparse
import fcntl
import hashlib
import json
import os
import re
import resource
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests"))
import planting  # noqa: E402  (the catalogue's format, the private trees)
CATALOGUE = os.path.join(ROOT, "tests", "mutation", "catalogue.txt")
WORK = os.path.join(ROOT, "out", "mutation")
SEARCHED = ("include", "src")  # where a snippet is looked for
FAMILIES = ("common", "point", "colour", "rect", "vector", "queue")

# The builds a mutant may name: a configure preset of CMakePresets.json (its
# test preset of the same name gives the environment), plus settings that
# make the build cheaper or, for native, let the compiler fuse products into
# multiply-adds wherever the code permits it. The default build compiles at
# -O0 without debug information (a third of the -O2 compile time): every
# fault it is named for is defined behaviour, which no optimisation level
# changes, and the x86-64 baseline has no multiply-add to fuse into; the
# faults that need the optimiser or undefined behaviour name native or asan.
# asan keeps the preset's sanitizer flags (CMAKE_CXX_FLAGS) as they are and
# only drops the debug information. riscv64 is the cross build of that
# preset, its programs run under qemu-user: it compiles the code that x86
# and arm64 leave out (no packed doubles), again at -O0 (no fusion either).
BUILDS = {
    "default": {"preset": "test", "define": {"CMAKE_CXX_FLAGS_RELWITHDEBINFO": "-O0 -DNDEBUG"}},
    "native": {"preset": "native", "define": {"CMAKE_CXX_FLAGS": "-march=native -ffp-contract=fast"}},
    "asan": {"preset": "asan", "define": {"CMAKE_CXX_FLAGS_DEBUG": "-O0"}},
    "riscv64": {"preset": "linux-riscv64", "define": {"CMAKE_CXX_FLAGS_RELEASE": "-O0 -DNDEBUG"}},
}
# Only the test programs are built: no examples, header checks or install.
COMMON_DEFINE = {"ZO_BUILD_EXAMPLES": "OFF", "ZO_CHECK_HEADERS": "OFF", "ZO_INSTALL": "OFF"}
# The test programs, in the order they are built and run; a program that a
# build does not define is skipped. The second stage also runs the tests of
# the shared library's export list (they read the library that the first
# stage built): only they see a change of the exported names.
STAGES = (("zo_tests",),
          ("zo_regression_tests", "zo_thread_tests", "zo_alloc_fault_tests", "zo_property_tests", "zo_no_exceptions",
           "zo_no_rtti"))
STAGE_TESTS = ((), ("exports.",))  # per stage, the prefixes of the names of further tests
TEST_TIMEOUT = 120  # seconds per test: a mutant may loop forever
MEMORY_LIMIT = 8 << 30  # address space per test outside ASan: a mutant may grow forever


class CatalogueError(Exception):
    pass


class BaselineError(Exception):
    pass


# --- The catalogue -------------------------------------------------------------


class Mutant:
    def __init__(self, fields, line):
        self.line = line
        for key in ("id", "family", "build", "find"):
            if not fields.get(key):
                raise CatalogueError("line %d: no %s" % (line, key))
        if "replace" not in fields:
            raise CatalogueError("line %d: no replace" % line)
        self.id = fields["id"]
        self.family = fields["family"]
        self.build = fields["build"]
        self.find = fields["find"]
        self.replace = fields["replace"]
        self.equivalent = fields.get("equivalent")
        if self.family not in FAMILIES:
            raise CatalogueError("line %d: family %s is not one of %s" % (line, self.family, ", ".join(FAMILIES)))
        if self.build not in BUILDS:
            raise CatalogueError("line %d: build %s is not one of %s" % (line, self.build, ", ".join(BUILDS)))
        if self.find == self.replace:
            raise CatalogueError("line %d: %s replaces its snippet by itself" % (line, self.id))
        self.path = None  # relative path of the file that holds the snippet


def read_catalogue(path):
    """The catalogue's entries (tests/planting.py reads its format); an
    empty replace deletes the snippet."""
    keys = ("id", "family", "build", "find", "replace", "equivalent")
    try:
        return [Mutant(fields, line) for fields, line in planting.read_blocks(path, keys)]
    except ValueError as e:
        raise CatalogueError(str(e))


def source_files(tree):
    """The files searched for snippets, relative to tree."""
    found = []
    for top in SEARCHED:
        for dirpath, dirnames, filenames in os.walk(os.path.join(tree, top)):
            dirnames.sort()
            for name in sorted(filenames):
                found.append(os.path.relpath(os.path.join(dirpath, name), tree))
    return found


def locate(mutants, tree):
    """Sets each mutant's path; returns the stale ones with their match count."""
    texts = {}
    for rel in source_files(tree):
        with open(os.path.join(tree, rel), encoding="utf-8", errors="surrogateescape") as f:
            texts[rel] = f.read()
    stale = []
    for m in mutants:
        hits = [(rel, text.count(m.find)) for rel, text in texts.items() if m.find in text]
        total = sum(n for _, n in hits)
        if total == 1:
            m.path = hits[0][0]
        else:
            stale.append((m, total, [rel for rel, _ in hits]))
    return stale


# --- The private trees -----------------------------------------------------------


def preset_environment(tree, preset):
    """The environment that the test preset of that name sets."""
    with open(os.path.join(tree, "CMakePresets.json"), encoding="utf-8") as f:
        presets = json.load(f)
    for p in presets.get("testPresets", []):
        if p.get("name") == preset:
            return dict(p.get("environment", {}))
    return {}


class Worker:
    def __init__(self, index, jobs):
        self.index = index
        self.jobs = jobs
        self.root = os.path.join(WORK, "w%d" % index)
        self.tree = os.path.join(self.root, "src")
        self.ready = set()  # builds whose baseline passed in this run
        self.programs = {}  # build -> stages of the programs that build defines

    def build_dir(self, build):
        return os.path.join(self.root, "build-" + build)

    def log(self, name):
        return os.path.join(self.root, "logs", name + ".log")

    def run(self, args, log, env=None, limit=False):
        def restrict():
            resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))

        os.makedirs(os.path.dirname(log), exist_ok=True)
        full_env = dict(os.environ, **(env or {}))
        with open(log, "a", encoding="utf-8") as f:
            f.write("$ %s\n" % " ".join(args))
            f.flush()
            p = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=full_env,
                               preexec_fn=restrict if limit else None)
            out = p.stdout.decode(errors="replace")
            f.write(out)
        return p.returncode, out

    def prepare(self, build, log):
        """Configures the build if needed and checks the unmutated tree."""
        config, bdir = BUILDS[build], self.build_dir(build)
        if not os.path.exists(os.path.join(bdir, "build.ninja")):
            args = ["cmake", "--preset", config["preset"], "-S", self.tree, "-B", bdir]
            for k, v in sorted(dict(COMMON_DEFINE, **config["define"]).items()):
                args.append("-D%s=%s" % (k, v))
            rc, _ = self.run(args, log)
            if rc != 0:
                raise BaselineError("%s: configuring failed (%s)" % (build, log))
        rc, out = self.run(["ninja", "-C", bdir, "-t", "targets", "all"], log)
        defined = set(line.split(":")[0] for line in out.splitlines())
        self.programs[build] = [([p for p in stage if p in defined], names) for stage, names in zip(STAGES, STAGE_TESTS)]
        if "zo_tests" not in defined:
            raise BaselineError("%s: the build defines no zo_tests (%s)" % (build, log))
        status, detail = self.test(build, log)
        if status != "survived":
            raise BaselineError("%s: the unmutated tree does not pass (%s: %s; see %s)" % (build, status, detail, log))
        self.ready.add(build)

    def test(self, build, log):
        """Builds and runs each stage; (status, detail) as for a mutant."""
        bdir = self.build_dir(build)
        env = preset_environment(self.tree, BUILDS[build]["preset"])
        for programs, names in self.programs[build]:
            if not programs:
                continue
            rc, out = self.run(["ninja", "-C", bdir, "-j", str(self.jobs)] + programs, log)
            if rc != 0:
                failed = re.findall(r"^FAILED: (.*)$", out, re.M)
                if not any(f.endswith(".o") for f in failed) and "Error running test executable" in out:
                    return "killed", "crashed while listing its tests: %s" % " ".join(failed)
                return "did not compile", " ".join(failed)[:200]
            rc, out = self.run(["ctest", "--test-dir", bdir, "--show-only=json-v1"], log + ".json")
            tests = json.loads(out[out.index("{"):])["tests"]
            chosen = [str(i) for i, t in enumerate(tests, 1)
                      if any(os.path.basename(c) in programs for c in t.get("command", []))  # also under qemu
                      or t.get("name", "").startswith(names)]
            if not chosen:
                return "did not compile", "no test of %s" % " ".join(programs)
            rc, out = self.run(["ctest", "--test-dir", bdir, "-j", str(self.jobs), "--timeout", str(TEST_TIMEOUT),
                                "--stop-on-failure", "-I", "0,0,0," + ",".join(chosen)], log, env=env,
                               limit=build != "asan")
            if rc != 0:
                failed = re.findall(r"^\s*\d+ - (.+) \([^()]*\)\s*$", out, re.M)
                return "killed", (failed[0] if failed else "ctest failed")
        return "survived", ""

    def mutate(self, m):
        """Plants m, tests, restores; (status, detail, seconds)."""
        start = time.time()
        path = os.path.join(self.tree, m.path)
        with open(path, "rb") as f:
            original = f.read()
        text = original.decode("utf-8", errors="surrogateescape")
        if text.count(m.find) != 1:
            return "stale", "the private copy of %s no longer matches once" % m.path, 0.0
        log = self.log(m.id)
        if os.path.exists(log):
            os.remove(log)
        try:
            planting.write_file(path, text.replace(m.find, m.replace).encode("utf-8", errors="surrogateescape"))
            status, detail = self.test(m.build, log)
        finally:
            planting.write_file(path, original)
        return status, detail, time.time() - start


# --- The run -------------------------------------------------------------------------


class Scheduler:
    """Hands out the mutants. Preparing a build costs a whole build, so the
    builds with few mutants get few workers (one per MINOR_SHARE mutants),
    and from the start, so that their first build overlaps the rest; the
    build with the most mutants gets every other worker. A worker keeps to
    the builds it has prepared while they have work; then it takes the build
    with the most work per worker on it that still admits one."""

    MINOR_SHARE = 5

    def __init__(self, mutants, workers):
        self.lock = threading.Lock()
        self.queues = {}
        for m in mutants:
            self.queues.setdefault(m.build, []).append(m)
        self.on = {b: 0 for b in self.queues}
        by_size = sorted(self.queues, key=lambda b: -len(self.queues[b]))
        self.cap = {b: -(-len(self.queues[b]) // self.MINOR_SHARE) for b in by_size[1:]}
        self.cap[by_size[0]] = workers
        # The last workers start on the minor builds.
        self.home = {}
        index = workers - 1
        for b in by_size[1:]:
            for _ in range(self.cap[b]):
                if index > 0:
                    self.home[index] = b
                    index -= 1

    def next(self, worker):
        with self.lock:
            mine = [b for b in worker.ready if self.queues.get(b)]
            if mine:
                return self.queues[max(mine, key=lambda b: len(self.queues[b]))].pop(0)
            home = self.home.pop(worker.index, None)
            if home is not None and self.queues[home]:
                build = home
            else:
                open_builds = [b for b in self.queues if self.queues[b] and self.on[b] < self.cap[b]]
                if not open_builds:
                    return None
                build = max(open_builds, key=lambda b: len(self.queues[b]) / (1 + self.on[b]))
            self.on[build] += 1
            return self.queues[build].pop(0)


def read_journal(path, tree_line):
    """The results of an earlier run on the same tree, by id: (build, find,
    replace, status, detail, seconds)."""
    done = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.readline() != tree_line:
                return {}
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 7:
                    done[parts[0]] = (parts[1], parts[2], parts[3], parts[4], parts[6], float(parts[5]))
    return done


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--id", action="append", default=[], help="run these entries (comma-separated, repeatable)")
    parser.add_argument("--family", action="append", default=[], choices=FAMILIES, help="run one family (repeatable)")
    parser.add_argument("--build", action="append", default=[], choices=sorted(BUILDS), help="run one build's entries")
    parser.add_argument("--workers", type=int, default=8, help="mutants tested at once (default 8)")
    parser.add_argument("--jobs", type=int, default=8, help="compile and test jobs shared by the workers (default 8)")
    parser.add_argument("--resume", action="store_true",
                        help="keep the results of the last run for the entries it finished")
    parser.add_argument("--check", action="store_true", help="only check that every snippet matches exactly once")
    parser.add_argument("--list", action="store_true", help="list the selected entries and exit")
    args = parser.parse_args()

    started = time.time()
    try:
        mutants = read_catalogue(CATALOGUE)
    except CatalogueError as e:
        print("catalogue.txt: %s" % e, file=sys.stderr)
        return 1
    ids = set(i for group in args.id for i in group.split(",") if i)
    unknown = ids - set(m.id for m in mutants)
    if unknown:
        print("no entry %s in the catalogue" % ", ".join(sorted(unknown)), file=sys.stderr)
        return 1
    selected = [m for m in mutants
                if (not ids or m.id in ids) and (not args.family or m.family in args.family)
                and (not args.build or m.build in args.build)]
    stale = locate(selected, ROOT)
    for m, total, where in stale:
        print("STALE %s (line %d): the snippet matches %d times%s: %s" %
              (m.id, m.line, total, " (in %s)" % ", ".join(where) if where else "", m.find))
    runnable = [m for m in selected if m.path]
    if args.list:
        for m in runnable:
            print("%-40s %-7s %-8s %s%s" % (m.id, m.family, m.build, m.path, "  (equivalent)" if m.equivalent else ""))
    if args.check or args.list:
        print("%d entries, %d stale" % (len(selected), len(stale)))
        return 1 if stale else 0
    if not runnable:
        print("nothing to run")
        return 1

    # One run at a time: a second one would write into the same private trees.
    os.makedirs(WORK, exist_ok=True)
    lock = open(os.path.join(WORK, "lock"), "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("another run is using %s" % os.path.relpath(WORK, ROOT), file=sys.stderr)
        return 1

    # Each result goes to the journal as it comes; --resume takes from it
    # the entries whose build and snippets are unchanged, when the tree
    # (code and tests) is the same as in that run.
    files = planting.project_files(ROOT)
    digest = hashlib.sha256()
    for rel in files:
        if rel.startswith(("tests/mutation/", "docs/", ".ci/")) or rel.endswith(".md"):
            continue  # these do not change what the tests catch
        with open(os.path.join(ROOT, rel), "rb") as f:
            digest.update(rel.encode() + b"\0" + f.read() + b"\0")
    tree_line = "# tree %s\n" % digest.hexdigest()
    journal_path = os.path.join(WORK, "journal.tsv")
    done = read_journal(journal_path, tree_line) if args.resume else {}
    results = []
    todo = []
    for m in runnable:
        old = done.get(m.id)
        if old and old[:3] == (m.build, m.find, m.replace):
            results.append((m, old[3], old[4], old[5]))
        else:
            todo.append(m)
    if done:
        journal = open(journal_path, "a", encoding="utf-8")
    else:
        journal = open(journal_path, "w", encoding="utf-8")
        journal.write(tree_line)
    if results:
        print("-- %d results taken from the journal of an earlier run" % len(results))

    workers_n = max(1, min(args.workers, len(todo)))
    jobs = max(1, args.jobs // workers_n)
    workers = [Worker(i, jobs) for i in range(workers_n)] if todo else []
    tree_files = planting.snapshot(ROOT, files)
    for w in workers:
        planting.sync_tree(w.tree, tree_files)
    print("== %d mutants (%d stale left out), %d to run, %d workers, %d jobs each; logs in %s" %
          (len(runnable), len(stale), len(todo), len(workers), jobs, os.path.relpath(WORK, ROOT)))
    sys.stdout.flush()

    scheduler = Scheduler(todo, workers_n) if todo else None
    failures = []
    results_lock = threading.Lock()

    def work(w):
        while True:
            m = scheduler.next(w)
            if m is None or failures:
                return
            try:
                if m.build not in w.ready:
                    w.prepare(m.build, w.log("baseline-" + m.build))
                status, detail, seconds = w.mutate(m)
            except BaselineError as e:
                with results_lock:
                    failures.append("worker %d: %s" % (w.index, e))
                return
            with results_lock:
                results.append((m, status, detail, seconds))
                journal.write("\t".join([m.id, m.build, m.find, m.replace, status, "%.1f" % seconds,
                                         detail.replace("\t", " ")]) + "\n")
                journal.flush()
                print("[%3d/%d] %-16s %-40s %5.0f s  %s" %
                      (len(results), len(runnable), status, m.id, seconds, detail))
                sys.stdout.flush()

    threads = [threading.Thread(target=work, args=(w,)) for w in workers]  # none when all resumed
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for f in failures:
        print("BASELINE FAILED, %s" % f)

    elapsed = time.time() - started
    order = {m.id: i for i, m in enumerate(mutants)}
    results.sort(key=lambda r: order[r[0].id])
    count = lambda pred: sum(1 for r in results if pred(r))
    killed = count(lambda r: r[1] == "killed")
    survivors = [r for r in results if r[1] == "survived" and not r[0].equivalent]
    equivalent = [r for r in results if r[1] == "survived" and r[0].equivalent]
    wrong = [r for r in results if r[1] == "killed" and r[0].equivalent]
    dnc = [r for r in results if r[1] == "did not compile"]
    late_stale = [r for r in results if r[1] == "stale"]

    lines = ["== mutation report (%s, %d min %02d s, %d workers)" %
             (time.strftime("%Y-%m-%d %H:%M"), elapsed // 60, elapsed % 60, workers_n),
             "mutants          %d" % (len(results) + len(stale)),
             "killed           %d" % killed,
             "survived         %d" % len(survivors),
             "equivalent       %d  (marked equivalent in the catalogue, survived)" % len(equivalent),
             "did not compile  %d" % len(dnc),
             "stale            %d" % (len(stale) + len(late_stale))]
    if len(results) + len(stale) < len(selected):
        lines.append("not run          %d  (a baseline failed)" % (len(selected) - len(results) - len(stale)))
    for title, group in (("survivors", survivors), ("marked equivalent but killed (fix the catalogue)", wrong),
                         ("did not compile", dnc)):
        if group:
            lines.append("")
            lines.append("%s:" % title)
            for m, status, detail, _ in group:
                lines.append("  %s [%s build] %s" % (m.id, m.build, m.path))
                lines.append("      find:    %s" % m.find)
                lines.append("      replace: %s" % m.replace)
                if status == "killed":
                    lines.append("      killed by %s" % detail)
    report = "\n".join(lines) + "\n"
    print()
    print(report, end="")
    os.makedirs(WORK, exist_ok=True)
    with open(os.path.join(WORK, "report.txt"), "w", encoding="utf-8") as f:
        f.write(report)
    with open(os.path.join(WORK, "results.tsv"), "w", encoding="utf-8") as f:
        f.write("id\tfamily\tbuild\tstatus\tequivalent\tseconds\tdetail\n")
        for m, status, detail, seconds in results:
            f.write("%s\t%s\t%s\t%s\t%s\t%.1f\t%s\n" % (m.id, m.family, m.build, status, "yes" if m.equivalent else "",
                                                    seconds, detail))
    bad = stale or late_stale or failures or survivors or wrong or len(results) + len(stale) < len(selected)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
