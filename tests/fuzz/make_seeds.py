#!/usr/bin/env python3
"""Writes the seed corpus of the fuzzers into corpus/queue and corpus/rect.

The seeds are small hand-picked inputs in the fuzzers' input formats (see
queue_fuzzer.cpp and rect_fuzzer.cpp): every queue operation around the
growth thresholds, and rectangles of every coordinate type built from the
named extreme values. Run it from anywhere; it rewrites the seed files.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# --- Queue: kind, slot, other, mode, a (u32), b (u32) -------------------------
PUSH, RUN, BLOCK, OWN, OTHER, POP, POPN, COPY, ASSIGN, RESET, RESERVE = range(11)


def op(kind, slot=0, other=0, mode=0, a=0, b=0):
    return struct.pack("<BBBBII", kind, slot, other, mode, a & 0xFFFFFFFF, b & 0xFFFFFFFF)


queue_seeds = {
    # Single pushes up to the last free byte, then the doubling push.
    "single-pushes-to-doubling": op(RUN, mode=1, b=1) + op(PUSH, a=7) + op(PUSH, a=8) + op(RUN, mode=3, b=9),
    # Blocks one short of the free space, exactly the free space (grows), one more.
    "block-thresholds": op(BLOCK, mode=1, b=3) + op(BLOCK, mode=2, b=4) + op(POPN, mode=0, a=10)
    + op(BLOCK, mode=3, b=5) + op(BLOCK, mode=0, a=0),
    # Negative, most negative and overflowing lengths.
    "bad-lengths": op(BLOCK, mode=0, a=20) + op(BLOCK, mode=5, a=3) + op(BLOCK, mode=6, a=1)
    + op(BLOCK, mode=7, a=0) + op(BLOCK, mode=7, a=511),
    # Blocks from the queue's own buffer and from another queue, growing.
    "own-and-other-blocks": op(BLOCK, mode=4, a=900, b=1) + op(OWN, mode=1, a=0) + op(OWN, mode=0, a=5, b=100)
    + op(OTHER, slot=1, other=0, mode=1) + op(OWN, slot=1, mode=1),
    # pop(n) with every kind of n, and pop() on an empty queue.
    "pops": op(BLOCK, mode=0, a=40) + b"".join(op(POPN, mode=m, a=7) for m in range(8)) + op(POP) + op(POP)
    + op(BLOCK, mode=0, a=3) + op(POP) + op(POPN, mode=7, a=0x80000000),
    # Copies: construction, assignment both ways, self-assignment, reset.
    "copies": op(RUN, mode=4, a=1500, b=2) + op(POPN, a=77) + op(COPY, slot=1, other=0) + op(PUSH, slot=1, a=1)
    + op(ASSIGN, slot=2, other=1) + op(ASSIGN, slot=0, other=0) + op(ASSIGN, slot=1, other=2) + op(RESET, slot=0)
    + op(ASSIGN, slot=2, other=0),
    # After a 1000-byte block and pop(999), single pushes fill the buffer and then double it.
    # reserve(n): within the capacity, exactly one byte more than fits (doubles), past twice the capacity,
    # then pushes into the reserved space, and needs beyond 32 bits.
    "reserves": op(RUN, mode=4, a=300) + op(POPN, a=100) + op(RESERVE, mode=1) + op(RESERVE, mode=12)
    + op(BLOCK, mode=1, b=6) + op(RESERVE, mode=4, a=4000) + op(RUN, mode=1, b=7) + op(RESERVE, mode=2, a=5)
    + op(RESERVE, mode=3) + op(RESERVE, mode=8),
    "popped-space-not-reused": op(BLOCK, mode=0, a=0) + op(RUN, mode=4, a=1000) + op(POPN, a=999) + op(RUN, mode=2)
    + op(PUSH, a=1),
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

for folder, seeds in (("queue", queue_seeds), ("rect", rect_seeds)):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    for seed_name, data in seeds.items():
        with open(os.path.join(path, seed_name), "wb") as f:
            f.write(data)
