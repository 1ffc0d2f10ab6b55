#!/usr/bin/env python3
"""Who deals the damage on the train's side: runs the bot over levels on fresh saves (one headless run a
seed, in parallel) and sums, per level, the health that each single weapon took from enemies. A weapon
is the gun the player mans ("player gun", whichever turret it is), each turret while a mechanic mans
it, each soldier's gun, and the player's melee. Prints each level's shares, largest first.

  tools/damage_shares.py [--binary build/ironhaul] [--seeds 6] [--levels 1-5] [--policy greedy]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import subprocess
import tempfile


def run(binary, seed, levels, policy):
    with tempfile.NamedTemporaryFile("r", suffix=".jsonl") as events:
        subprocess.run([binary, "sim", "--autoplay", "--fresh-save", "--levels", levels, "--policy", policy,
                        "--seed", str(seed), "--events", events.name, "--seconds", "3000"],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # a run that stops early still counts
        return [json.loads(line) for line in events if line.strip()]


def weapon_of(event):
    unit = re.sub(r"_\d+$", "", event["unit"].split("/")[-1]) if event["unit"] else "?"
    if event["by"] == "player":
        return "player gun"
    if event["by"] == "mechanic":
        return "mechanic " + event["unit"].split("/")[-1].lower() + " @" + event["unit"].split("/")[-2]
    return event["unit"].split("/")[-1].lower() + (" (unmanned)" if event["by"] == "none" else "")


def tally(lines):
    """{level: {weapon: dealt}} of one run; a level counts from its scene load to its end."""
    out = collections.defaultdict(collections.Counter)
    level = None
    for e in lines:
        t = e.get("type")
        if t == "scene_load":
            level = e.get("index", e.get("scene"))
        elif t == "shot_hit" and level is not None:
            out[level][weapon_of(e)] += float(e.get("dealt", 0))
        elif t == "damage" and level is not None and e.get("kind") == "Enemy" and e.get("source") == "melee":
            out[level]["player melee"] += float(e.get("amount", 0))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default=os.path.join(here, "..", "build", "ironhaul"))
    ap.add_argument("--seeds", type=int, default=6)
    ap.add_argument("--levels", default="1-5")
    ap.add_argument("--policy", default="greedy")
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    total = collections.defaultdict(collections.Counter)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for lines in pool.map(lambda s: run(a.binary, s, a.levels, a.policy), range(1, a.seeds + 1)):
            for level, weapons in tally(lines).items():
                total[level].update(weapons)
    for level in sorted(total, key=lambda l: int(l)):
        weapons = total[level]
        whole = sum(weapons.values()) or 1.0
        shares = ", ".join(f"{w} {100.0 * d / whole:.0f}%" for w, d in weapons.most_common())
        print(f"level {level}: {shares}")


if __name__ == "__main__":
    main()
