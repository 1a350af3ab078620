#!/usr/bin/env python3
"""Mutation testing: how many planted faults the test suite catches.

Each entry of catalogue.txt is a one-line fault in one member of the member
list (tests/exports/expected.txt) or in one helper: a snippet of that
member's or helper's definition (found wherever it stands in include/ and
src/, and there it must occur exactly once) and its replacement, with the
build whose tests can catch it. For each entry
the script plants the fault in a private copy of the tree (never in the
working tree), rebuilds the test programs incrementally in a build directory
kept per worker and build, runs them with ctest and records

  killed           a test failed (or a test program crashed while it was
                   listing its tests),
  survived         every test passed,
  did not compile  the mutated library or a test did not build (counted
                   apart: the compiler caught it, not the tests),

then puts the snippet back. An entry whose snippet matches zero or several
times in its member or helper is reported as stale and not run: the
catalogue must follow the code. A member of the list with no entry, or (in a
run) none of whose entries was killed, fails the run, named in the report;
so does --check, which builds nothing, for a member with no entry.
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
  tests/mutation/mutate.py --check           only validate the catalogue: no
                                             stale entry, no member without one
  tests/mutation/mutate.py --resume          after an interrupted run: keep
                                             its results (same tree only)

Exit status 0 when no entry is stale, every baseline passed, no entry that is
not marked equivalent survived, no equivalent entry was killed and every
member has a killed entry (of those run); else 1.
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
MEMBER_LIST = os.path.join(ROOT, "tests", "exports", "expected.txt")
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
# and arm64 leave out (no packed doubles), again at -O0 (no fusion either,
# which it declares for the fusion control in place of the preset's fused).
BUILDS = {
    "default": {"preset": "test", "define": {"CMAKE_CXX_FLAGS_RELWITHDEBINFO": "-O0 -DNDEBUG"}},
    "native": {"preset": "native", "define": {"CMAKE_CXX_FLAGS": "-march=native -ffp-contract=fast"}},
    "asan": {"preset": "asan", "define": {"CMAKE_CXX_FLAGS_DEBUG": "-O0"}},
    "riscv64": {"preset": "linux-riscv64", "define": {"CMAKE_CXX_FLAGS_RELEASE": "-O0 -DNDEBUG",
                                                      "ZO_EXPECT_FUSION": "unfused"}},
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
        self.member = fields.get("member")
        self.helper = fields.get("helper")
        if bool(self.member) == bool(self.helper):
            raise CatalogueError("line %d: %s names no member and no helper, or both" % (line, self.id))
        if self.family not in FAMILIES:
            raise CatalogueError("line %d: family %s is not one of %s" % (line, self.family, ", ".join(FAMILIES)))
        if self.build not in BUILDS:
            raise CatalogueError("line %d: build %s is not one of %s" % (line, self.build, ", ".join(BUILDS)))
        if self.find == self.replace:
            raise CatalogueError("line %d: %s replaces its snippet by itself" % (line, self.id))
        self.path = None  # relative path of the file that holds the snippet
        self.offset = None  # where the snippet starts in that file


def read_catalogue(path):
    """The catalogue's entries (tests/planting.py reads its format); an
    empty replace deletes the snippet."""
    keys = ("id", "family", "build", "member", "helper", "find", "replace", "equivalent")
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


# --- Where an entry's snippet may lie: the bodies of the members and helpers ---------


def mask(text):
    """text with its comments, string and character literals and preprocessor
    lines blanked (newlines kept), so that offsets stay those of text."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":  # a directive, with its continuation lines
            j = i
            while j < n and text[j] != "\n":
                j = text.find("\n", j)
                if j < 0:
                    j = n
                elif text[j - 1] == "\\":
                    j += 1
            for k in range(i, j):
                out[k] = " "
            i = j
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
        else:
            if c == "\n":
                line_start = True
            i += 1
    return "".join(out)


TYPE_WORDS = {"int", "long", "float", "double", "char", "bool", "short", "unsigned", "signed", "void", "const"}


def spell_parameter(p, cls, tparam):
    """A parameter as the member list spells it (c++filt's form): no name, no
    default, const after the type, the class template's own name and its
    parameter as Cls<{T}> and {T}."""
    p = p.split("=")[0]
    toks = re.findall(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*|&&|[*&<>,]", p)
    if len(toks) >= 2 and re.match(r"[A-Za-z_]\w*$", toks[-1]) and toks[-1] not in TYPE_WORDS \
            and toks[-1] != tparam:
        toks = toks[:-1]
    const = "const" in toks
    toks = [t for t in toks if t != "const"]
    suffix = "".join(t for t in toks if t in ("*", "&", "&&"))
    words = []
    for t in toks:
        if t in ("*", "&", "&&"):
            continue
        if tparam and t == tparam:
            t = "{T}"
        elif tparam and t == cls:
            t = cls + "<{T}>"
        words.append(t)
    return " ".join(words) + (" const" if const else "") + suffix


class Definition:
    """A function defined in the source (head and body, start to end), or a
    macro, type or variable given a name at namespace scope."""

    def __init__(self, path, start, end, name, symbol=None):
        self.path, self.start, self.end = path, start, end
        self.name = name  # qualified: zo::detail::to_int, CzoRectT::SetRect, ZO_GROWS
        self.symbol = symbol  # a member's symbol as the member list spells it, else None


HEAD_CLASS = re.compile(r"(?:\btemplate\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*)?"
                        r"\b(?:class|struct)\s+(?:ZO_API\s+)?(\w+)\s*(?::[^{;()]*)?$")
HEAD_NAMESPACE = re.compile(r"\bnamespace\s*(\w*)\s*$")
FUNCTION_NAME = re.compile(r"((?:[A-Za-z_]\w*::)*(?:operator\s*[-+*/=!<>&|^%~]+|~?[A-Za-z_]\w*))\s*$")


def top_level_paren(head):
    """The offset of the first '(' in head outside template arguments."""
    angle = paren = 0
    for i, c in enumerate(head):
        if c == "(":
            if paren == 0 and angle == 0:
                return i
            paren += 1
        elif c == ")":
            paren -= 1
        elif paren == 0 and c == "<" and not head[:i].rstrip().endswith("operator"):
            angle += 1
        elif paren == 0 and c == ">" and angle > 0 and head[i - 1] != "-":
            angle -= 1
    return -1


def function_definitions(path, text):
    """Every function defined in text, with its scope: namespaces, and the
    class for one defined in its class's body."""
    code = mask(text)
    found = []
    scopes = []  # (kind, name, template parameter)
    head_start = 0
    i = 0
    while i < len(code):
        c = code[i]
        if c in ";":
            head_start = i + 1
        elif c == "}":
            if scopes:
                scopes.pop()
            head_start = i + 1
        elif c == "{":
            head = code[head_start:i]
            kind = ("block", "", None)
            if any(k == "function" for k, _, _ in scopes) or any(k == "block" for k, _, _ in scopes):
                pass
            elif HEAD_NAMESPACE.search(head):
                kind = ("namespace", HEAD_NAMESPACE.search(head).group(1), None)
            elif HEAD_CLASS.search(head):
                m = HEAD_CLASS.search(head)
                kind = ("class", m.group(2), m.group(1))
            else:
                p = top_level_paren(head)
                named = FUNCTION_NAME.search(head[:p]) if p >= 0 else None
                if named:
                    depth, j = 0, p
                    while j < len(head):
                        depth += {"(": 1, ")": -1}.get(head[j], 0)
                        if depth == 0:
                            break
                        j += 1
                    params = head[p + 1:j]
                    is_const = re.match(r"\s*const\b", head[j + 1:]) is not None
                    end = matching_brace(code, i)
                    start = head_start + len(head) - len(head.lstrip())
                    label = re.match(r"(?:public|private|protected)\s*:\s*", code[start:i])
                    if label:
                        start += label.end()
                    found.append(make_definition(path, start, end, named.group(1), params, is_const, scopes))
                    kind = ("function", named.group(1), None)
            scopes.append(kind)
            head_start = i + 1
        i += 1
    return found


def matching_brace(code, i):
    depth = 0
    for j in range(i, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return j + 1
    return len(code)


def make_definition(path, start, end, name, params, is_const, scopes):
    namespaces = [n for k, n, _ in scopes if k == "namespace" and n]
    classes = [(n, t) for k, n, t in scopes if k == "class"]
    parts = name.split("::")
    if classes:
        cls, tparam = classes[-1]
    elif len(parts) > 1:
        cls, tparam = parts[-2], None
    else:
        return Definition(path, start, end, "::".join(namespaces + parts))
    name = parts[-1]
    split = []
    depth, cur = 0, ""
    for ch in params:
        depth += {"<": 1, ">": -1, "(": 1, ")": -1}.get(ch, 0)
        if ch == "," and depth == 0:
            split.append(cur)
            cur = ""
        else:
            cur += ch
    if cur.strip():
        split.append(cur)
    spelled = [spell_parameter(p, cls, tparam) for p in split]
    row_class = cls + "<{T}>" if tparam else cls
    symbol = "%s::%s(%s)%s" % (row_class, name, ", ".join(spelled), " const" if is_const else "")
    return Definition(path, start, end, "::".join(namespaces + [cls, name]), symbol)


def named_declarations(path, text, name):
    """Where a macro, a type or a variable called name is given its meaning:
    each conditional block (#if to #endif) around a definition of it, or the
    definition's own line where it stands outside any."""
    bare = name.split("::")[-1]
    pattern = re.compile(r"^\s*#\s*define\s+%s\b|\btypedef\b[^;]*\b%s\s*;|\b%s\s*=[^=]" % ((re.escape(bare),) * 3), re.M)
    lines = text.split("\n")
    offsets = [0]
    for line in lines:
        offsets.append(offsets[-1] + len(line) + 1)
    regions = []
    for m in pattern.finditer(text):
        row = text.count("\n", 0, m.start())
        opened = []  # line numbers of the #if lines enclosing row
        for k, line in enumerate(lines[:row]):
            d = line.strip()
            if re.match(r"#\s*if", d):
                opened.append(k)
            elif re.match(r"#\s*endif", d) and opened:
                opened.pop()
        if opened:
            first, depth = opened[-1], 0
            for k in range(first, len(lines)):
                d = lines[k].strip()
                if re.match(r"#\s*if", d):
                    depth += 1
                elif re.match(r"#\s*endif", d):
                    depth -= 1
                    if depth == 0:
                        break
            regions.append((offsets[first], offsets[k + 1]))
        else:
            regions.append((offsets[row], offsets[row + 1]))
    return [Definition(path, s, e, name) for s, e in sorted(set(regions))]


def read_members(path=MEMBER_LIST):
    """The member list's functions (constructors, destructors and the other
    members; not the virtual tables and type information), as {row: line}."""
    members = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            row = line.strip()
            if row and not row.startswith(("#", "@")) and "::" in row and "(" in row:
                members[row] = number
    return members


def member_symbol(row):
    """A row of the member list without its return type: the symbol."""
    colons = row.index("::")
    return row[row.rfind(" ", 0, colons) + 1:]


class Sources:
    """The definitions in include/ and src/, by member and by helper."""

    def __init__(self, tree):
        self.texts = {}
        self.functions = []
        for rel in source_files(tree):
            with open(os.path.join(tree, rel), encoding="utf-8", errors="surrogateescape") as f:
                self.texts[rel] = f.read()
            self.functions += function_definitions(rel, self.texts[rel])
        self.by_symbol = {}
        for d in self.functions:
            if d.symbol:
                self.by_symbol.setdefault(d.symbol, []).append(d)

    def regions(self, m):
        """The definitions in which m's snippet may lie: its member's, or
        every definition of its helper (all overloads of a function; for a
        macro, a type or a variable, the conditional blocks that define it)."""
        if m.member:
            return self.by_symbol.get(member_symbol(m.member), [])
        found = [d for d in self.functions if not d.symbol and d.name == m.helper]
        if not found:
            for rel, text in self.texts.items():
                found += named_declarations(rel, text, m.helper)
        return found


def locate(mutants, tree, members):
    """Sets each mutant's path and offset; returns the stale ones with what
    is wrong with each."""
    sources = Sources(tree)
    stale = []
    for m in mutants:
        if m.member and m.member not in members:
            stale.append((m, "member: is not a row of %s" % os.path.relpath(MEMBER_LIST, ROOT)))
            continue
        regions = sources.regions(m)
        if not regions:
            stale.append((m, "no definition of %s in %s" % (m.member or m.helper, " or ".join(SEARCHED))))
            continue
        hits = []
        for d in regions:
            text = sources.texts[d.path]
            at = text.find(m.find, d.start, d.end)
            while at >= 0 and at + len(m.find) <= d.end:
                hits.append((d.path, at))
                at = text.find(m.find, at + 1, d.end)
        if len(hits) == 1:
            m.path, m.offset = hits[0]
        else:
            stale.append((m, "the snippet matches %d times in %s" % (len(hits), m.member or m.helper)))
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
                # The tests that failed, not those that were skipped (CTest
                # lists both the same way, the skipped ones first).
                failed = re.findall(r"^\s*\d+ - (.+) \((?!Skipped\)|Disabled\))[^()]*\)\s*$", out, re.M)
                return "killed", (failed[0] if failed else "ctest failed")
        return "survived", ""

    def mutate(self, m):
        """Plants m, tests, restores; (status, detail, seconds)."""
        start = time.time()
        path = os.path.join(self.tree, m.path)
        with open(path, "rb") as f:
            original = f.read()
        text = original.decode("utf-8", errors="surrogateescape")
        end = m.offset + len(m.find)
        if text[m.offset:end] != m.find:
            return "stale", "the private copy of %s no longer holds the snippet there" % m.path, 0.0
        log = self.log(m.id)
        if os.path.exists(log):
            os.remove(log)
        try:
            planting.write_file(path, (text[:m.offset] + m.replace + text[end:]).encode("utf-8", errors="surrogateescape"))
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
    parser.add_argument("--check", action="store_true",
                        help="only check that every snippet matches once in its member and every member has an entry")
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
    members = read_members()
    stale = locate(selected, ROOT, members)
    for m, why in stale:
        print("STALE %s (line %d): %s: %s" % (m.id, m.line, why, m.find))
    runnable = [m for m in selected if m.path]
    # With the whole catalogue, every member of the list needs an entry.
    whole = not (ids or args.family or args.build)
    named = set(m.member for m in mutants if m.member)
    missing = sorted((line, row) for row, line in members.items() if row not in named) if whole else []
    for line, row in missing:
        print("NO ENTRY for %s (%s:%d): add its faults to %s" %
              (row, os.path.relpath(MEMBER_LIST, ROOT), line, os.path.relpath(CATALOGUE, ROOT)))
    if args.list:
        for m in runnable:
            print("%-40s %-7s %-8s %s%s" % (m.id, m.family, m.build, m.path, "  (equivalent)" if m.equivalent else ""))
    if args.check or args.list:
        print("%d entries, %d stale; %d members, %d without an entry" %
              (len(selected), len(stale), len(members), len(missing)))
        return 1 if stale or missing else 0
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

    # Per member: a member is covered when one of its entries, not marked
    # equivalent, was killed.
    by_member = {}
    for m, status, _, _ in results:
        if m.member:
            by_member.setdefault(m.member, []).append("equivalent" if m.equivalent and status == "survived" else status)
    for m, _ in stale:
        if m.member:
            by_member.setdefault(m.member, []).append("stale")
    uncovered = sorted((members.get(row, 0), row) for row, statuses in by_member.items() if "killed" not in statuses)
    uncovered += missing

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
    lines.append("members          %d  (%d with an entry run here, %d of them without a killed entry%s)" %
                 (len(members), len(by_member), len(uncovered) - len(missing),
                  ", %d without any entry" % len(missing) if missing else ""))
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
    if uncovered:
        lines.append("")
        lines.append("members without a killed entry (write the test that catches one, or the entry):")
        for line, row in sorted(uncovered):
            statuses = by_member.get(row, [])
            lines.append("  %s (%s:%d): %s" % (row, os.path.relpath(MEMBER_LIST, ROOT), line,
                                              ", ".join(statuses) if statuses else "no entry"))
    report = "\n".join(lines) + "\n"
    print()
    print(report, end="")
    os.makedirs(WORK, exist_ok=True)
    with open(os.path.join(WORK, "report.txt"), "w", encoding="utf-8") as f:
        f.write(report)
    with open(os.path.join(WORK, "members.tsv"), "w", encoding="utf-8") as f:
        f.write("member\tkilled\tsurvived\tequivalent\tdid not compile\tstale\n")
        for row in sorted(by_member, key=lambda r: members.get(r, 0)):
            statuses = by_member[row]
            f.write("%s\t%s\n" % (row, "\t".join(str(statuses.count(k)) for k in
                                               ("killed", "survived", "equivalent", "did not compile", "stale"))))
    with open(os.path.join(WORK, "results.tsv"), "w", encoding="utf-8") as f:
        f.write("id\tfamily\tbuild\tmember or helper\tstatus\tequivalent\tseconds\tdetail\n")
        for m, status, detail, seconds in results:
            f.write("%s\t%s\t%s\t%s\t%s\t%s\t%.1f\t%s\n" % (m.id, m.family, m.build, m.member or m.helper, status,
                                                        "yes" if m.equivalent else "", seconds, detail))
    bad = (stale or late_stale or failures or survivors or wrong or uncovered
           or len(results) + len(stale) < len(selected))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
