#!/usr/bin/env python3
"""Damages a real save file in every way listed below and counts what the game keeps of it.

    tools/probe_store_damage.py BINARY SAVE_DIR [--jobs N] [--stride K] [--markdown]

SAVE_DIR holds a prefs.sqlite written by the game (e.g. after `sim --autoplay --levels 1-3`). Each
case copies it, damages the copy, and runs `BINARY prefs --save-dir COPY list` (a hang: 60 s of
processor time, or 600 s of waiting; a busy machine can take seconds where a quiet one takes a tenth). The
rows the game lists are compared with the original rows and with the rows that SQLite itself can
still read from the damaged copy (a plain scan and a scan in key order, each up to its first error),
so "readable progress lost" means a row another reader could get back that the game did not keep.

Damages: each byte flipped (every K-th byte with --stride K), the file cut to every length in steps
of 16 bytes and one byte short, each 512-byte block zeroed, each page zeroed, each page filled with
random bytes.
"""
import argparse
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

PAGE = 4096


def read_rows(path):
    """Rows SQLite can read from a file without changing it: the union of two scans, each to its first error."""
    rows = {}
    try:
        con = sqlite3.connect("file:" + path + "?immutable=1", uri=True)
        con.text_factory = lambda b: b.decode("utf-8", "replace")
    except sqlite3.Error:
        return rows
    for sql in ("SELECT key, value FROM prefs", "SELECT key, value FROM prefs ORDER BY key"):
        try:
            for key, value in con.execute(sql):
                if isinstance(key, str):
                    rows.setdefault(key, value)
        except (sqlite3.Error, UnicodeDecodeError):
            pass
    con.close()
    return rows


def damages(size, stride, rng):
    for offset in range(0, size, stride):
        yield "flip a byte", ("flip", offset)
    for length in sorted(set(list(range(0, size, 16)) + [size - 1])):
        yield "cut the file short", ("cut", length)
    for block in range(0, size, 512):
        yield "zero a 512-byte block", ("zero", block, 512)
    for page in range(0, size, PAGE):
        yield "zero a page", ("zero", page, PAGE)
    for page in range(0, size, PAGE):
        yield "random bytes over a page", ("random", page, PAGE, rng.randrange(1 << 30))


def apply(data, damage):
    data = bytearray(data)
    kind = damage[0]
    if kind == "flip":
        data[damage[1]] ^= 0xFF
    elif kind == "cut":
        del data[damage[1]:]
    elif kind == "zero":
        data[damage[1]:damage[1] + damage[2]] = bytes(min(damage[2], len(data) - damage[1]))
    elif kind == "random":
        r = random.Random(damage[3])
        n = min(damage[2], len(data) - damage[1])
        data[damage[1]:damage[1] + n] = bytes(r.randrange(256) for _ in range(n))
    return bytes(data)


args_timeout = 60


def run_case(binary, original, data, damage):
    work = tempfile.mkdtemp(prefix="ironhaul-damage-")
    try:
        path = os.path.join(work, "prefs.sqlite")
        with open(path, "wb") as f:
            f.write(apply(data, damage))
        readable = read_rows(path)
        # A hang is a minute of processor time (a loaded machine cannot fake one), or ten of waiting.
        def limit_cpu():
            resource.setrlimit(resource.RLIMIT_CPU, (args_timeout, args_timeout + 5))
        try:
            p = subprocess.run([binary, "prefs", "--save-dir", work, "list"], capture_output=True, text=True,
                               errors="replace", timeout=10 * args_timeout, preexec_fn=limit_cpu)
        except subprocess.TimeoutExpired:
            return "hang", damage
        if p.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
            return "hang", damage
        if p.returncode < 0 or p.returncode >= 128:
            return "crash", damage
        kept = {}
        for line in p.stdout.splitlines():
            key, _, value = line.rpartition("=")
            kept[key] = int(value)
        lost = [k for k, v in readable.items() if original.get(k) == v and kept.get(k) != v]
        altered = [k for k, v in kept.items() if original.get(k) != v]
        if lost:
            return "readable progress lost", damage
        if altered:
            return "a value altered by the damage itself", damage
        if kept == original:
            return "every row kept", damage
        if kept:
            return "every readable row kept, some rows unreadable", damage
        return "nothing readable: fresh store", damage
    finally:
        shutil.rmtree(work, ignore_errors=True)


OUTCOMES = ["every row kept", "every readable row kept, some rows unreadable", "nothing readable: fresh store",
            "a value altered by the damage itself", "readable progress lost", "crash", "hang"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("save_dir")
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--stride", type=int, default=1)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    source = os.path.join(args.save_dir, "prefs.sqlite")
    with open(source, "rb") as f:
        data = f.read()
    original = read_rows(source)
    cases = list(damages(len(data), args.stride, random.Random(args.seed)))
    counts = {}
    with ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda c: (c[0],) + run_case(args.binary, original, data, c[1]), cases)
        for kind, outcome, damage in results:
            counts.setdefault(kind, {}).setdefault(outcome, 0)
            counts[kind][outcome] += 1
            if outcome in ("readable progress lost", "crash", "hang"):
                print(f"FINDING: {kind} {damage}: {outcome}", file=sys.stderr)
    print(f"{os.path.basename(args.binary)} on a save of {len(original)} rows, {len(data)} bytes")
    print("| damage | cases | " + " | ".join(OUTCOMES) + " |")
    print("|---|---:|" + "---:|" * len(OUTCOMES))
    for kind, c in counts.items():
        print(f"| {kind} | {sum(c.values())} | " + " | ".join(str(c.get(o, 0)) for o in OUTCOMES) + " |")
    bad = sum(c.get(o, 0) for c in counts.values() for o in ("readable progress lost", "crash", "hang"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
