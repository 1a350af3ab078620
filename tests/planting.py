"""What the two catalogue runners share (tests/mutation/mutate.py for the
library's code, tests/wiring/wiring.py for the wiring): the catalogues'
format and the private copies of the tree that faults are planted in."""

import os
import subprocess
import time


def read_blocks(path, keys, verbatim=()):
    """The entries of a catalogue: blocks of `key: value` lines separated by
    blank lines, `#` starting a comment line; [(fields, first line)]. A value
    is the rest of the line after the colon without the surrounding blanks,
    except for the keys in verbatim, which lose only the one blank after the
    colon (a snippet keeps its indentation). Raises ValueError naming the
    line on an unknown key, a key given twice in an entry, or an id used
    twice."""
    blocks, fields, start = [], {}, 0
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, text in enumerate(lines + [""], 1):
        if text.strip() == "":
            if fields:
                blocks.append((fields, start))
                fields = {}
            continue
        if text.lstrip().startswith("#"):
            continue
        key, colon, value = text.partition(":")
        key = key.strip()
        if not colon or key not in keys:
            raise ValueError("line %d: expected one of %s, then a colon" % (number, ", ".join(keys)))
        if key in fields:
            raise ValueError("line %d: a second %s in one entry" % (number, key))
        if not fields:
            start = number
        if key in verbatim:
            fields[key] = value[1:] if value.startswith(" ") else value
        else:
            fields[key] = value.strip()
    seen = set()
    for fields, line in blocks:
        if fields.get("id") in seen:
            raise ValueError("line %d: id %s used twice" % (line, fields["id"]))
        seen.add(fields.get("id"))
    return blocks


def project_files(root):
    """The project's files as the working tree has them: git's tracked and
    new files, without what git ignores, where root is a clone; else every
    file outside out/ and .git."""
    if os.path.exists(os.path.join(root, ".git")):
        out = subprocess.run(["git", "-C", root, "ls-files", "-z", "-c", "-o", "--exclude-standard"],
                             check=True, capture_output=True).stdout
        names = out.decode().split("\0")
    else:
        names = []
        for dirpath, dirnames, filenames in os.walk(root):
            if os.path.relpath(dirpath, root) == ".":
                dirnames[:] = [d for d in dirnames if d not in ("out", ".git")]
            names += [os.path.normpath(os.path.relpath(os.path.join(dirpath, n), root)) for n in filenames]
    return sorted(set(p for p in names if p and os.path.isfile(os.path.join(root, p))))


def snapshot(root, files):
    """The files' contents and modes, read once: {path: (bytes, mode)}."""
    taken = {}
    for rel in files:
        path = os.path.join(root, rel)
        with open(path, "rb") as f:
            taken[rel] = (f.read(), os.stat(path).st_mode & 0o7777)
    return taken


def write_file(path, data):
    """Writes data with a fresh modification time, newer than any build output
    made before, so that ninja (and CMake) rebuild what depends on the file."""
    with open(path, "wb") as f:
        f.write(data)
    now = time.time()
    os.utime(path, (now, now))


def sync_tree(tree, files, keep=()):
    """Makes tree hold exactly the snapshot's files (and the top-level folders
    in keep, left as they are). A file is rewritten only when its content
    differs (a restored file keeps the newer time its restoration gave it)."""
    for rel, (data, mode) in files.items():
        dst = os.path.join(tree, rel)
        try:
            with open(dst, "rb") as f:
                same = f.read() == data
        except FileNotFoundError:
            same = False
        if not same:
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            write_file(dst, data)
        os.chmod(dst, mode)
    for dirpath, dirnames, filenames in os.walk(tree):
        if os.path.relpath(dirpath, tree) == ".":
            dirnames[:] = [d for d in dirnames if d not in keep]
        for name in filenames:
            path = os.path.join(dirpath, name)
            if os.path.relpath(path, tree) not in files:
                os.remove(path)
