#!/usr/bin/env python3
"""Prints the include graph between the folders of src/ and fails when it breaks the layering.

Every folder has a rank: layers from the bottom up, and inside a layer an order of its own.
A folder may include only folders of a lower rank. Two folders that include each other, or an
include from a folder to one of a higher rank, fail the check (exit status 1).
"""
import os
import re
import sys

# Bottom to top. Inside a layer a folder may include the folders listed before it.
LAYERS = [
    ("platform", ["platform"]),
    ("runtime", ["util", "core", "save", "framework", "analytics"]),
    ("world", ["props", "combat", "train", "characters", "enemies"]),
    ("level", ["level"]),
    ("screens", ["ui", "tutorial"]),
    ("scenes", ["scenes"]),
    ("app", ["app"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def ranks():
    order = {}
    for layer, folders in LAYERS:
        for folder in folders:
            order[folder] = (len(order), layer)
    return order


def folder_of(path, src):
    rel = os.path.relpath(path, src)
    return rel.split(os.sep)[0]


def collect(src):
    edges = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            here = folder_of(path, src)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                there = target.split("/")[0]
                if "/" not in target or there == here:
                    continue
                if not os.path.isdir(os.path.join(src, there)):
                    continue
                edges.setdefault((here, there), []).append(os.path.relpath(path, src) + " -> " + target)
    return edges


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    order = ranks()
    edges = collect(src)
    present = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    folders = sorted(present, key=lambda f: (order.get(f, (99, ""))[0], f))
    problems = []
    for folder in folders:
        if folder not in order:
            problems.append(f"folder '{folder}' has no layer: add it to LAYERS in tools/folder_graph.py")
    print("Folder graph (folder [layer] -> folders it includes):")
    for folder in folders:
        targets = sorted((t for (f, t) in edges if f == folder), key=lambda t: order.get(t, (99, ""))[0])
        layer = order.get(folder, (0, "?"))[1]
        print(f"  {folder} [{layer}] -> {', '.join(targets) if targets else '(nothing)'}")
    for (here, there), sites in sorted(edges.items()):
        if here not in order or there not in order:
            continue
        if (there, here) in edges and here < there:
            problems.append(f"'{here}' and '{there}' include each other: {sites[0]}; {edges[(there, here)][0]}")
        if order[there][0] > order[here][0]:
            problems.append(f"'{here}' ({order[here][1]}) includes '{there}' ({order[there][1]}), which sits above it:")
            problems.extend("    " + s for s in sites)
    if problems:
        print("\nLayering broken:")
        for p in problems:
            print("  " + p)
        return 1
    print("\nLayering holds: every include points down, no two folders include each other.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
