#!/usr/bin/env python3
"""Kills `sim` while it plays and checks what each kill leaves in the save.

    tools/probe_kills.py BINARY [--random N] [--jobs J] [--levels 1-2]

The run: `BINARY sim --save-dir DIR --autoplay --levels LEVELS --seed 1` on a fresh save folder.
1. Every write point: with IRONHAUL_PREFS_KILL_AT_WRITE=n the store's file layer kills the process
   (SIGKILL) just before its n-th write, sync, truncate or delete, for n = 1, 2, ... until a run ends
   by itself. The saves these kills leave are the states a crash can leave at a commit.
2. Random moments: N runs killed with SIGKILL after a uniformly random time within the run's length.
After every kill the save must open without an error or warning (`prefs list`) and hold one of the
states of part 1 (or the state before the first write): never a commit applied in part.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor


def sim_command(binary, save, levels):
    return [binary, "sim", "--save-dir", save, "--autoplay", "--levels", levels, "--seed", "1"]


def save_state(binary, save):
    p = subprocess.run([binary, "prefs", "--save-dir", save, "list"], capture_output=True, text=True, timeout=30)
    clean = p.returncode == 0 and "[error]" not in p.stderr and "[warning]" not in p.stderr
    return clean, p.stdout, p.stderr


def kill_at_write(binary, levels, n):
    save = tempfile.mkdtemp(prefix="ironhaul-kill-")
    try:
        env = dict(os.environ, IRONHAUL_PREFS_KILL_AT_WRITE=str(n))
        p = subprocess.run(sim_command(binary, save, levels), env=env, capture_output=True, timeout=300)
        killed = p.returncode == -signal.SIGKILL
        clean, state, err = save_state(binary, save)
        return n, killed, clean, state, err
    finally:
        shutil.rmtree(save, ignore_errors=True)


def kill_at_random(binary, levels, delay):
    save = tempfile.mkdtemp(prefix="ironhaul-kill-")
    try:
        p = subprocess.Popen(sim_command(binary, save, levels), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(delay)
        p.send_signal(signal.SIGKILL)
        p.wait()
        clean, state, err = save_state(binary, save)
        return delay, p.returncode == -signal.SIGKILL, clean, state, err
    finally:
        shutil.rmtree(save, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--random", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--levels", default="1-2")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    findings = 0

    start = time.monotonic()
    full = tempfile.mkdtemp(prefix="ironhaul-kill-")
    subprocess.run(sim_command(args.binary, full, args.levels), capture_output=True, timeout=600, check=True)
    length = time.monotonic() - start
    final = save_state(args.binary, full)[1]
    shutil.rmtree(full, ignore_errors=True)

    # Part 1, in rounds of `jobs` write points until a run is not killed.
    states = {"": 0}
    killed_at = 0
    n = 1
    with ThreadPoolExecutor(args.jobs) as pool:
        done = False
        while not done:
            for point, killed, clean, state, err in pool.map(lambda k: kill_at_write(args.binary, args.levels, k),
                                                             range(n, n + args.jobs)):
                if not killed:
                    done = True
                    if state != final:
                        findings += 1
                        print(f"FINDING: the run past the last write point ends in another state:\n{state}", file=sys.stderr)
                    continue
                killed_at += 1
                states.setdefault(state, point)
                if not clean:
                    findings += 1
                    print(f"FINDING: killed at write point {point}, the save opens with:\n{err}", file=sys.stderr)
            n += args.jobs
    print(f"run: sim --autoplay --levels {args.levels} --seed 1, {length:.1f} s, {killed_at} write points")
    print(f"part 1: {killed_at} kills at every write point, {len(states)} distinct saves (with the empty one), "
          f"{findings} finding(s)")

    # Part 2.
    rng = random.Random(args.seed)
    delays = [rng.uniform(0.0, length) for _ in range(args.random)]
    outcomes = {"killed": 0, "ended first": 0, "a state of part 1": 0, "another state": 0, "opens with a complaint": 0}
    with ThreadPoolExecutor(args.jobs) as pool:
        for delay, killed, clean, state, err in pool.map(lambda d: kill_at_random(args.binary, args.levels, d), delays):
            outcomes["killed" if killed else "ended first"] += 1
            if not clean:
                outcomes["opens with a complaint"] += 1
                findings += 1
                print(f"FINDING: killed after {delay:.3f} s, the save opens with:\n{err}", file=sys.stderr)
            if state in states or state == final:
                outcomes["a state of part 1"] += 1
            else:
                outcomes["another state"] += 1
                findings += 1
                print(f"FINDING: killed after {delay:.3f} s, the save holds a state no commit leaves:\n{state}", file=sys.stderr)
    print(f"part 2: {args.random} kills at random moments: " + ", ".join(f"{k} {v}" for k, v in outcomes.items()))
    print(f"findings: {findings}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
