#!/usr/bin/env python3
"""Writes the seed corpus of the fuzzers into corpus/queue and corpus/rect.

The seeds are small hand-picked inputs in the fuzzers' input formats (see
queue_fuzzer.cpp and rect_fuzzer.cpp): every queue operation around the
growth thresholds, and rectangles of every coordinate type built from the
named extreme values. Run it from anywhere; it rewrites the seed files.
The queue operations' numbers come from the model's list of them
(ZT_QUEUE_OPS in tests/reliability/queue_model.h). With --check it writes
nothing and fails when a committed seed differs from what it would write
(the test fuzz.seeds).
"""
import argparse
import os
import re
import struct
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))

# --- Queue: kind, slot, other, mode, a (u32), b (u32) -------------------------


def queue_operations():
    """The numbers of the queue model's operations, from their one list,
    ZT_QUEUE_OPS in tests/reliability/queue_model.h: Q.PUSH_RUN for kPushRun."""
    path = os.path.join(HERE, "..", "reliability", "queue_model.h")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"#define ZT_QUEUE_OPS\(X\)(.*?)\n\n", text, re.S)
    if not block:
        sys.exit("%s: no ZT_QUEUE_OPS list" % path)
    kinds = re.findall(r"\bX\((k\w+),", block.group(1))
    names = {re.sub(r"(?<!^)(?=[A-Z])", "_", k[1:]).upper(): n for n, k in enumerate(kinds)}
    return types.SimpleNamespace(**names)


Q = queue_operations()


def op(kind, slot=0, other=0, mode=0, a=0, b=0):
    return struct.pack("<BBBBII", kind, slot, other, mode, a & 0xFFFFFFFF, b & 0xFFFFFFFF)


queue_seeds = {
    # Single pushes up to the last free byte, then the doubling push.
    "single-pushes-to-doubling": op(Q.PUSH_RUN, mode=1, b=1) + op(Q.PUSH, a=7) + op(Q.PUSH, a=8)
    + op(Q.PUSH_RUN, mode=3, b=9),
    # Blocks one short of the free space, exactly the free space (grows), one more.
    "block-thresholds": op(Q.PUSH_BLOCK, mode=1, b=3) + op(Q.PUSH_BLOCK, mode=2, b=4) + op(Q.POP_N, mode=0, a=10)
    + op(Q.PUSH_BLOCK, mode=3, b=5) + op(Q.PUSH_BLOCK, mode=0, a=0),
    # Negative, most negative and overflowing lengths.
    "bad-lengths": op(Q.PUSH_BLOCK, mode=0, a=20) + op(Q.PUSH_BLOCK, mode=5, a=3) + op(Q.PUSH_BLOCK, mode=6, a=1)
    + op(Q.PUSH_BLOCK, mode=7, a=0) + op(Q.PUSH_BLOCK, mode=7, a=511),
    # Blocks from the queue's own buffer and from another queue, growing.
    "own-and-other-blocks": op(Q.PUSH_BLOCK, mode=4, a=900, b=1) + op(Q.PUSH_OWN, mode=1, a=0)
    + op(Q.PUSH_OWN, mode=0, a=5, b=100)
    + op(Q.PUSH_OTHER, slot=1, other=0, mode=1) + op(Q.PUSH_OWN, slot=1, mode=1),
    # pop(n) with every kind of n, and pop() on an empty queue.
    "pops": op(Q.PUSH_BLOCK, mode=0, a=40) + b"".join(op(Q.POP_N, mode=m, a=7) for m in range(8)) + op(Q.POP)
    + op(Q.POP)
    + op(Q.PUSH_BLOCK, mode=0, a=3) + op(Q.POP) + op(Q.POP_N, mode=7, a=0x80000000),
    # Copies: construction, assignment both ways, self-assignment, reset.
    "copies": op(Q.PUSH_RUN, mode=4, a=1500, b=2) + op(Q.POP_N, a=77) + op(Q.COPY_CONSTRUCT, slot=1, other=0)
    + op(Q.PUSH, slot=1, a=1)
    + op(Q.COPY_ASSIGN, slot=2, other=1) + op(Q.COPY_ASSIGN, slot=0, other=0) + op(Q.COPY_ASSIGN, slot=1, other=2)
    + op(Q.RESET, slot=0)
    + op(Q.COPY_ASSIGN, slot=2, other=0),
    # After a 1000-byte block and pop(999), single pushes fill the buffer and then double it.
    # reserve(n): within the capacity, exactly one byte more than fits (doubles), past twice the capacity,
    # then pushes into the reserved space, and needs beyond 32 bits.
    "reserves": op(Q.PUSH_RUN, mode=4, a=300) + op(Q.POP_N, a=100) + op(Q.RESERVE, mode=1) + op(Q.RESERVE, mode=12)
    + op(Q.PUSH_BLOCK, mode=1, b=6) + op(Q.RESERVE, mode=4, a=4000) + op(Q.PUSH_RUN, mode=1, b=7)
    + op(Q.RESERVE, mode=2, a=5)
    + op(Q.RESERVE, mode=3) + op(Q.RESERVE, mode=8),
    "popped-space-not-reused": op(Q.PUSH_BLOCK, mode=0, a=0) + op(Q.PUSH_RUN, mode=4, a=1000) + op(Q.POP_N, a=999)
    + op(Q.PUSH_RUN, mode=2)
    + op(Q.PUSH, a=1),
}

# --- Rectangles: type, then values (selector + 8 raw bytes) ---------------------
INT, LONG, FLOAT, DOUBLE = range(4)


def named(i):
    return struct.pack("<BQ", i, 0)


def small(v):
    return struct.pack("<BQ", 100, v & 0xFFFFFFFFFFFFFFFF)


def raw(bits):
    return struct.pack("<BQ", 200, bits)


def range_arg(sel, which=0, bits=0):
    return struct.pack("<BBQ", sel, which, bits)


def case(kind, a, b, dx, dy, x, y, mul, div, vx, vy):
    return bytes([kind]) + b"".join(a) + b"".join(b) + dx + dy + x + y + mul + div + vx + vy


def rect(*vals):
    return list(vals)


rect_seeds = {}
for kind, name in ((INT, "int"), (LONG, "long"), (FLOAT, "float"), (DOUBLE, "double")):
    plain = case(kind, rect(small(0), small(0), small(10), small(10)), rect(small(5), small(5), small(15), small(15)),
                 small(2), small(3), small(1), small(9), small(2), small(3), range_arg(3, 2), range_arg(4, 1))
    inverted = case(kind, rect(small(10), small(10), small(0), small(0)), rect(small(8), small(8), small(2), small(2)),
                    small(-6), small(6), small(5), small(5), small(1), small(0), range_arg(6, 0), range_arg(7, 3))
    # Named extremes: for integers the limits, for floats zeros, NaNs, infinities, subnormals.
    extremes = case(kind, rect(named(8), named(9), named(10), named(11)), rect(named(1), named(2), named(8), named(9)),
                    named(1), named(2), named(8), named(9), named(3), named(4), range_arg(0, 0), range_arg(5, 2))
    specials = case(kind, rect(named(11), named(1), named(14), named(15)), rect(named(26), named(12), named(16), named(0)),
                    named(17), named(18), named(11), named(26), named(19), named(0), range_arg(8 * 11, 0),
                    range_arg(2, 0, 0x7FF8000000000001))
    rect_seeds["%s-plain" % name] = plain
    rect_seeds["%s-inverted" % name] = inverted
    rect_seeds["%s-extremes" % name] = extremes + specials
rect_seeds["all-types"] = b"".join(rect_seeds["%s-extremes" % n] for n in ("int", "long", "float", "double"))

parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
parser.add_argument("--check", action="store_true", help="only compare the seeds with the files in corpus/")
args = parser.parse_args()
differ = []
for folder, seeds in (("queue", queue_seeds), ("rect", rect_seeds)):
    path = os.path.join(HERE, "corpus", folder)
    if args.check:
        for seed_name, data in seeds.items():
            seed = os.path.join(path, seed_name)
            if not os.path.exists(seed) or open(seed, "rb").read() != data:
                differ.append(os.path.relpath(seed, os.path.join(HERE, "..", "..")))
        continue
    os.makedirs(path, exist_ok=True)
    for seed_name, data in seeds.items():
        with open(os.path.join(path, seed_name), "wb") as f:
            f.write(data)
if differ:
    sys.exit("not as tests/fuzz/make_seeds.py writes them (run it, and commit the seeds):\n  " + "\n  ".join(differ))
