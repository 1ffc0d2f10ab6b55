#!/usr/bin/env python3
"""Mutates the shipped content files in many ways and runs the game on each mutation.

    tools/probe_content_mutations.py BINARY [--content DIR] [--mutations N] [--jobs J] [--seed S]
        [--sim-every K] [--bot-every B] [--timeout SECONDS] [--markdown]

Each mutation edits one content file (chosen at random) in a private copy of the content folder:
nests a value 100, 1,000 or 30,000 levels deep; repeats a key; removes a member or an element; adds
an unknown member; replaces a value by one of another type, an extreme number, a hostile string or an
empty array; makes an array 10,000 elements long; truncates the file; or overwrites 1 to 8 bytes.
Every mutation runs `check-content --content COPY`; every K-th one also a short `sim` of the scene the
file belongs to (600 frames), and every B-th one the bot through level 1 on a fresh save.

A crash is a signal, an exit status of 128 or more, or a sanitizer report on standard error; a hang is
the timeout. A refusal must say why on standard error. A sim that plays (exit 0) a mutation that
check-content refused breaks the rule that one set of checks applies everywhere. Each of these is a
finding: the table lists them and the script exits 1.

The mutations follow from --seed alone: the same seed gives the same mutations on any --jobs.
`--write N DIR` writes the content folder of mutation N to DIR instead, to run the game on it.
"""
import argparse
import collections
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

KINDS = ["deep", "repeat a key", "remove", "unknown member", "type", "number", "string", "empty array",
         "long array", "truncate", "bytes"]
NUMBERS = ["-1", "0", "-0", "0.5", "1e308", "-1e308", "1e400", "-1e400", "1e-400", "1e-300", "2147483648",
           "-2147483649", "9223372036854775808", "18446744073709551616", "99999999999", "NaN", "Infinity"]
STRINGS = ["", "../../../etc/passwd", "/dev/zero", "/", "levels/../build.json", "Nowhere", "a" * 5000,
           "\u0000", "\ud800", "C:\\content", "build.json"]
TYPES = [None, True, False, "x", "5", {}, [], 0, 1.5]
MARK = "\u0001MUTATION\u0001"
SANITIZER_MARKS = (b"Sanitizer", b"runtime error:")


def value_paths(value, path=()):
    yield path
    if isinstance(value, dict):
        for k, v in value.items():
            yield from value_paths(v, path + (k,))
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from value_paths(v, path + (i,))


def at(value, path):
    for step in path:
        value = value[step]
    return value


def replaced(doc, path, raw):
    """The document's text with the value at `path` replaced by the raw JSON text `raw`."""
    copy = json.loads(json.dumps(doc))
    if not path:
        return raw
    at(copy, path[:-1])[path[-1]] = MARK
    return json.dumps(copy, indent=1).replace(json.dumps(MARK), raw, 1)


def nested(depth, rng):
    if rng.random() < 0.5:
        return "[" * depth + "]" * depth
    return '{"a":' * depth + "0" + "}" * depth


def mutate(data, rng):
    """(kind, mutated bytes) for the file `data`."""
    kind = rng.choice(KINDS)
    if kind == "truncate":
        return kind, data[:rng.randrange(len(data))]
    if kind == "bytes":
        b = bytearray(data)
        for _ in range(rng.randint(1, 8)):
            b[rng.randrange(len(b))] = rng.randrange(256)
        return kind, bytes(b)
    doc = json.loads(data)
    paths = list(value_paths(doc))
    objects = [p for p in paths if isinstance(at(doc, p), dict) and at(doc, p)]
    arrays = [p for p in paths if isinstance(at(doc, p), list) and at(doc, p)]
    path = rng.choice(paths)
    if kind == "deep":
        raw = nested(rng.choice([100, 1000, 30000]), rng)
    elif kind == "repeat a key":
        if not objects:
            return kind, data
        path = rng.choice(objects)
        obj = at(doc, path)
        key = rng.choice(list(obj))
        again = obj[key] if rng.random() < 0.5 else rng.choice(TYPES)
        raw = json.dumps(obj)[:-1] + ", " + json.dumps(key) + ": " + json.dumps(again) + "}"
    elif kind == "remove":
        members = [p for p in paths if p]
        if not members:
            return kind, data
        path = rng.choice(members)
        copy = json.loads(json.dumps(doc))
        del at(copy, path[:-1])[path[-1]]
        return kind, json.dumps(copy, indent=1).encode()
    elif kind == "unknown member":
        if not objects:
            return kind, data
        path = rng.choice(objects)
        obj = dict(at(doc, path))
        obj["unexpectedMember"] = rng.choice(TYPES)
        raw = json.dumps(obj)
    elif kind == "type":
        raw = json.dumps(rng.choice(TYPES))
    elif kind == "number":
        raw = rng.choice(NUMBERS)
    elif kind == "string":
        raw = json.dumps(rng.choice(STRINGS))
    elif kind == "empty array":
        raw = "[]"
    else:  # long array
        if not arrays:
            return kind, data
        path = rng.choice(arrays)
        items = at(doc, path)
        raw = json.dumps([items[i % len(items)] for i in range(10000)])
    return kind, replaced(doc, path, raw).encode("utf-8", "surrogatepass")


def outcome(cmd, timeout):
    """'crash', 'hang', 'silent' (refused with nothing said) or 'exitN', and the first stderr line.

    A hang is `timeout` seconds of processor time (so a loaded machine does not fake one), or ten
    times that of waiting (a run blocked on something)."""
    def limit_cpu():
        resource.setrlimit(resource.RLIMIT_CPU, (int(timeout), int(timeout) + 5))
    try:
        r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=10 * timeout,
                           preexec_fn=limit_cpu)
    except subprocess.TimeoutExpired:
        return "hang", "no end after %.0f s" % (10 * timeout)
    first = r.stderr.decode("utf-8", "replace").strip().split("\n")[0][:200]
    if r.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
        return "hang", "%.0f s of processor time" % timeout
    if r.returncode < 0 or r.returncode >= 128 or any(m in r.stderr for m in SANITIZER_MARKS):
        return "crash", first
    if r.returncode != 0 and not r.stderr.strip():
        return "silent", first
    return f"exit{r.returncode}", first


class Worker:
    """A private copy of the content folder and a save folder, one mutation at a time."""

    def __init__(self, pristine, root):
        self.pristine = pristine
        self.content = os.path.join(root, "content")
        self.save = os.path.join(root, "save")
        shutil.copytree(pristine, self.content)

    def run(self, args, index, name, scenes):
        rng = random.Random(f"{args.seed}:{index}")
        original = open(os.path.join(self.pristine, name), "rb").read()
        kind, text = mutate(original, rng)
        target = os.path.join(self.content, name)
        with open(target, "wb") as f:
            f.write(text)
        results = {"check": outcome([args.binary, "check-content", "--content", self.content], args.timeout)}
        if index % args.sim_every == 0:
            scene = scenes.get(name, str(rng.randrange(max(1, len(scenes) + 1))))
            shutil.rmtree(self.save, ignore_errors=True)
            results["sim"] = outcome([args.binary, "sim", "--content", self.content, "--save-dir", self.save,
                                      "--scene", scene, "--frames", "600"], args.timeout)
        if args.bot_every and index % args.bot_every == 0:
            results["bot"] = outcome([args.binary, "sim", "--content", self.content, "--fresh-save", "--autoplay",
                                      "--levels", "1-1", "--seconds", "600"], args.timeout)
        with open(target, "wb") as f:
            f.write(original)
        return index, name, kind, results


def scene_of_file(content):
    """Build index of each level file, from build.json."""
    try:
        scenes = json.load(open(os.path.join(content, "build.json")))["scenes"]
    except (OSError, ValueError, KeyError):
        return {}
    return {s["level"]: str(i) for i, s in enumerate(scenes) if isinstance(s, dict) and "level" in s}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    ap.add_argument("--mutations", type=int, default=2000)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--seed", type=int, default=27)
    ap.add_argument("--sim-every", type=int, default=2)
    ap.add_argument("--bot-every", type=int, default=20, help="0: no bot runs")
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--markdown", action="store_true", help="print the tables as markdown")
    ap.add_argument("--write", nargs=2, metavar=("N", "DIR"), help="write mutation N's content folder to DIR")
    args = ap.parse_args()
    args.binary = os.path.abspath(args.binary)
    content = os.path.abspath(args.content)
    files = sorted(os.path.relpath(os.path.join(d, f), content)
                   for d, _, fs in os.walk(content) for f in fs if f.endswith(".json"))
    if not files:
        sys.exit(f"probe_content_mutations: no content files (*.json) in {content}")
    scenes = scene_of_file(content)
    pick = random.Random(args.seed)
    plan = [(i, pick.choice(files)) for i in range(max(args.mutations, int(args.write[0]) + 1 if args.write else 0))]
    if args.write:
        index, name = plan[int(args.write[0])]
        shutil.copytree(content, args.write[1])
        kind, text = mutate(open(os.path.join(content, name), "rb").read(), random.Random(f"{args.seed}:{index}"))
        with open(os.path.join(args.write[1], name), "wb") as f:
            f.write(text)
        print(f"mutation {index}: {name} ({kind})")
        return

    work = tempfile.mkdtemp(prefix="content-mutations-")
    stats = collections.Counter()
    findings = []
    lock = threading.Lock()
    local = threading.local()
    workers = []

    def one(item):
        if not hasattr(local, "worker"):
            with lock:
                local.worker = Worker(content, os.path.join(work, str(len(workers))))
                workers.append(local.worker)
        index, name, kind, results = local.worker.run(args, item[0], item[1], scenes)
        with lock:
            stats[("all", kind)] += 1
            for run, (tag, first) in results.items():
                stats[(run, kind, tag)] += 1
                if tag in ("crash", "hang", "silent"):
                    findings.append((index, name, kind, run, tag, first))
            check = results["check"][0]
            for run in ("sim", "bot"):
                if results.get(run, ("",))[0] == "exit0" and check != "exit0":
                    stats[("played refused", kind)] += 1
                    findings.append((index, name, kind, run, "played what check-content refused", ""))
                if check == "exit0" and results.get(run, ("exit0",))[0] == "exit2":
                    stats[("refused passed", kind)] += 1
            done = stats["done"] = stats["done"] + 1
            if done % 500 == 0:
                print(f"... {done} mutations, {len(findings)} finding(s)", file=sys.stderr, flush=True)

    try:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            list(pool.map(one, plan))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    report(stats, findings, args)
    sys.exit(1 if findings else 0)


def report(stats, findings, args):
    bar = "|" if args.markdown else ""
    sep = " | " if args.markdown else "  "

    def row(cells):
        print(bar + sep.join(str(c) for c in cells) + bar)

    def table(head, rows):
        row(head)
        if args.markdown:
            row(["---"] + ["---:"] * (len(head) - 1))
        for r in rows:
            row(r)
        print()

    def count(run, kind, tags):
        return sum(stats[(run, kind, t)] for t in tags)

    rows = []
    for kind in KINDS + ["all"]:
        kinds = KINDS if kind == "all" else [kind]

        def total(f):
            return sum(f(k) for k in kinds)
        rows.append([kind, total(lambda k: stats[("all", k)]),
                     total(lambda k: count("check", k, ["exit1", "exit2"])),
                     total(lambda k: count("check", k, ["exit0"])),
                     total(lambda k: sum(count("sim", k, [t]) for t in ("exit0", "exit1", "exit2"))),
                     total(lambda k: count("sim", k, ["exit2"])),
                     total(lambda k: count("sim", k, ["exit0", "exit1"])),
                     total(lambda k: sum(count("bot", k, [t]) for t in ("exit0", "exit1", "exit2"))),
                     total(lambda k: count("bot", k, ["exit2"])),
                     total(lambda k: count("bot", k, ["exit0", "exit1"])),
                     total(lambda k: stats[("refused passed", k)]),
                     total(lambda k: sum(count(r, k, ["crash"]) for r in ("check", "sim", "bot"))),
                     total(lambda k: sum(count(r, k, ["hang"]) for r in ("check", "sim", "bot"))),
                     total(lambda k: sum(count(r, k, ["silent"]) for r in ("check", "sim", "bot"))
                           + stats[("played refused", k)])])
    table(["mutation", "cases", "check-content refused", "passed", "sims", "sim refused", "sim played",
           "bot runs", "bot refused", "bot played", "passed check, refused by a run", "crash", "hang",
           "other findings"], rows)
    print(f"{len(findings)} finding(s)")
    for f in findings[:40]:
        print("  mutation %d of %s (%s): %s %s %s" % f)


if __name__ == "__main__":
    main()
