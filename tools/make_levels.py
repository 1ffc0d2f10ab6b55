#!/usr/bin/env python3
"""Writes content/levels/level_3..10.json from the tables below.

Levels 3, 4 and 5 keep their own station and train; 6-10 take level 5's. Each level gets its name,
route, spawner (delay, boarders, route zones), barrels, scenery theme and train speed from here, so
the campaign can be remade and retuned in one place:
    tools/make_levels.py [REPO]            (default: the repo this file is in)
"""
import copy
import json
import os
import sys

THEMES = {
    "scrub": {"ground": [0.56, 0.55, 0.38], "sky": [0.55, 0.70, 0.82], "horizon": [0.80, 0.80, 0.68],
              "ambientGround": [0.28, 0.28, 0.20],
              "colors": {"patch": [0.47, 0.50, 0.32], "foliage": [0.40, 0.48, 0.26]},
              "props": {"rocks": 2.5, "trees": 0.8, "patches": 2.5, "bushes": 4, "wrecks": 0.2}},
    "town": {"ground": [0.50, 0.49, 0.46], "sky": [0.60, 0.64, 0.68], "horizon": [0.74, 0.72, 0.68],
             "ambientGround": [0.26, 0.25, 0.24], "fog": {"start": 25, "end": 140},
             "colors": {"patch": [0.42, 0.41, 0.40], "wall": [0.62, 0.57, 0.52], "rock": [0.55, 0.53, 0.50]},
             "props": {"rocks": 2, "trees": 0.6, "patches": 1.5, "ruins": 1.6, "wrecks": 0.9, "fences": 0.5}},
    "dusk": {"ground": [0.60, 0.46, 0.34], "sky": [0.42, 0.36, 0.52], "horizon": [0.95, 0.62, 0.40],
             "ambientSky": [0.46, 0.38, 0.44], "ambientGround": [0.30, 0.22, 0.18],
             "sun": {"color": [1.0, 0.66, 0.42], "intensity": 0.9, "pitch": 18, "yaw": -60},
             "colors": {"patch": [0.52, 0.38, 0.28]},
             "props": {"rocks": 4, "trees": 1.5, "cacti": 1.2, "wrecks": 0.5}},
    "night": {"ground": [0.22, 0.25, 0.30], "sky": [0.04, 0.06, 0.14], "horizon": [0.14, 0.18, 0.28],
              "ambientSky": [0.22, 0.26, 0.40], "ambientGround": [0.10, 0.10, 0.14], "fog": {"start": 20, "end": 120},
              "sun": {"color": [0.62, 0.72, 1.0], "intensity": 0.55, "pitch": 55, "yaw": 140},
              "colors": {"rock": [0.34, 0.36, 0.42], "darkRock": [0.24, 0.26, 0.30], "patch": [0.18, 0.21, 0.26],
                         "deadWood": [0.30, 0.30, 0.34]},
              "props": {"rocks": 3, "trees": 2.5, "patches": 2, "wrecks": 0.5}},
    "snow": {"ground": [0.88, 0.90, 0.94], "sky": [0.70, 0.78, 0.88], "horizon": [0.88, 0.90, 0.94],
             "ambientSky": [0.56, 0.60, 0.68], "ambientGround": [0.44, 0.46, 0.50], "fog": {"start": 22, "end": 130},
             "sun": {"color": [0.95, 0.97, 1.0], "intensity": 0.85, "pitch": 35, "yaw": 20},
             "colors": {"patch": [0.78, 0.80, 0.86], "foliage": [0.20, 0.32, 0.26], "rock": [0.60, 0.62, 0.66]},
             "props": {"rocks": 2, "trees": 0.5, "patches": 2, "pines": 3, "fences": 0.5, "wrecks": 0.2}},
    "canyon": {"ground": [0.66, 0.40, 0.26], "sky": [0.56, 0.68, 0.80], "horizon": [0.90, 0.70, 0.56],
               "ambientGround": [0.34, 0.20, 0.14],
               "sun": {"color": [1.0, 0.90, 0.78], "intensity": 1.1, "pitch": 60, "yaw": 10},
               "colors": {"rock": [0.62, 0.34, 0.22], "darkRock": [0.48, 0.26, 0.18], "patch": [0.58, 0.34, 0.22],
                          "foliage": [0.45, 0.50, 0.30]},
               "props": {"rocks": 7, "trees": 0.4, "patches": 2, "cacti": 1.5, "wrecks": 0.3, "fences": 0.1}},
    "marsh": {"ground": [0.34, 0.38, 0.30], "sky": [0.50, 0.55, 0.52], "horizon": [0.62, 0.66, 0.60],
              "ambientSky": [0.42, 0.46, 0.44], "ambientGround": [0.22, 0.24, 0.20], "fog": {"start": 12, "end": 95},
              "sun": {"color": [0.86, 0.90, 0.82], "intensity": 0.7, "pitch": 40, "yaw": 60},
              "colors": {"patch": [0.22, 0.28, 0.26], "foliage": [0.28, 0.36, 0.24], "deadWood": [0.30, 0.28, 0.24]},
              "props": {"rocks": 1.5, "trees": 3.5, "patches": 4, "bushes": 2.5, "wrecks": 0.2, "fences": 0.2}},
    "ashes": {"ground": [0.30, 0.26, 0.24], "sky": [0.30, 0.14, 0.10], "horizon": [0.72, 0.34, 0.18],
              "ambientSky": [0.46, 0.30, 0.24], "ambientGround": [0.20, 0.14, 0.12], "fog": {"start": 25, "end": 135},
              "sun": {"color": [1.0, 0.55, 0.32], "intensity": 0.95, "pitch": 25, "yaw": -20},
              "colors": {"rock": [0.30, 0.28, 0.27], "darkRock": [0.20, 0.19, 0.19], "patch": [0.20, 0.17, 0.16],
                         "wall": [0.36, 0.32, 0.30], "deadWood": [0.20, 0.17, 0.15]},
              "props": {"rocks": 3, "trees": 2, "patches": 3, "ruins": 0.8, "wrecks": 1.0}},
}


def enemies(**counts):
    """A route zone's enemies: tough=26 means 26 of zombie_tough; tank is its own prefab."""
    return [{"prefab": kind if kind == "tank" else "zombie_" + kind, "count": n} for kind, n in counts.items() if n]


def barrels(zs, sides, damage=25, range_=4, x=6.5):
    """One barrel beside the track at each z, on the side the pattern gives in turn (-1 left, 1 right)."""
    return [{"position": [sides[i % len(sides)] * x, 0, float(z)], "damage": damage, "range": range_}
            for i, z in enumerate(zs)]


E = enemies
# route: (introStart, preFinish, finish); delay: seconds between spawns; attack: zombies that board at once.
LEVELS = {
    3: dict(name="Level 3: Scrub Line", base=3, route=(-5, 665, 720), theme="scrub", delay=0.294, attack=21,
            zones=[(60, E(tough=26, runner=6)), (150, E(tough=26, runner=14, tank=1)),
                    (260, E(tough=30, runner=18, brute=3)), (380, E(brute=8, tough=42, runner=29, tank=1)),
                    (510, E(brute=8, tough=50, runner=29, tank=2))],
            barrels=barrels([150, 230, 330, 420, 520], [-1, 1])),
    4: dict(name="Level 4: Ruined Town", base=4, route=(0, 680, 740), theme="town", delay=0.357, attack=12,
            zones=[(60, E(tough=11)), (170, E(tough=15, runner=9, tank=1)),
                    (280, E(tough=20, runner=10, brute=4, tank=1)), (420, E(tough=19, runner=10, brute=4, tank=2)),
                    (560, E(tough=15, runner=8, brute=4, tank=2))],
            barrels=barrels([260, 275, 290, 410, 425, 440], [-1, 1], x=5.5)),
    5: dict(name="Level 5: Dusk Run", base=5, route=(0, 780, 840), theme="dusk", delay=0.358, attack=12,
            zones=[(60, E(tough=11, runner=5)), (160, E(tough=14, runner=7, brute=4, tank=1)),
                    (280, E(tough=18, runner=7, brute=4, tank=2)), (400, E(tough=22, runner=11, brute=5, tank=1)),
                    (540, E(tough=22, runner=11, brute=5, tank=2)), (680, E(tough=18, runner=11, brute=5, tank=1))],
            barrels=barrels([160, 250, 370, 460, 600, 700], [-1, 1])),
    6: dict(name="Level 6: Night Runners", base=5, route=(0, 640, 700), theme="night", delay=0.24, attack=13,
            zones=[(60, E(sprinter=10, tough=7)), (150, E(sprinter=17, tough=10, tank=1)),
                    (250, E(sprinter=24, tough=14, tank=1)), (360, E(sprinter=24, tough=14, brute=4, tank=1)),
                    (470, E(sprinter=25, tough=12, brute=4, tank=2))],
            barrels=barrels([120, 200, 300, 400, 500], [1, -1], x=7.5)),
    7: dict(name="Level 7: Snowbound", base=5, route=(0, 700, 760), theme="snow", delay=0.35, attack=11, speed=5.5,
            zones=[(60, E(tough=10, runner=6)), (170, E(tough=11, armoured=1, runner=6, tank=1)),
                    (290, E(tough=13, armoured=2, runner=8, tank=1)), (420, E(tough=13, armoured=2, runner=8)),
                    (560, E(tough=14, armoured=4, runner=8, tank=1))],
            barrels=barrels([180, 300, 430, 570], [-1, -1, 1, 1], damage=40, range_=5)),
    8: dict(name="Level 8: Red Canyon", base=5, route=(0, 760, 820), theme="canyon", delay=0.425, attack=10,
            zones=[(60, E(tough=8, runner=5, tank=1)), (160, E(tough=8, runner=5, tank=1)),
                    (300, E(tough=11, runner=6, brute=2, tank=1)), (440, E(tough=11, runner=6, brute=2, tank=1)),
                    (590, E(tough=12, runner=7, brute=2, armoured=1, tank=1))],
            barrels=barrels([150, 160, 290, 300, 430, 440, 580, 590], [-1, 1], x=5.0)),
    9: dict(name="Level 9: Marsh Fog", base=5, route=(0, 800, 860), theme="marsh", delay=0.293, attack=13,
            zones=[(60, E(tough=7, runner=4)), (140, E(tough=11, sprinter=7, tank=1)),
                    (200, E(tough=13, sprinter=9, brute=3, tank=1)), (380, E(tough=7, runner=4, tank=1)),
                    (460, E(tough=13, sprinter=9, armoured=2, tank=1)), (520, E(tough=14, sprinter=10, brute=3, armoured=3, tank=1)),
                    (700, E(tough=13, sprinter=9, armoured=2, tank=1))],
            barrels=barrels([190, 210, 450, 470, 510, 530], [-1, 1], x=6.0)),
    10: dict(name="Level 10: Final Assault", base=5, route=(0, 880, 940), theme="ashes", delay=0.315, attack=12,
             zones=[(60, E(tough=7, runner=4)), (170, E(tough=9, sprinter=4, brute=2, tank=1)),
                     (300, E(tough=10, sprinter=5, brute=2, armoured=2, tank=1)), (440, E(tough=12, sprinter=5, brute=4, armoured=2, tank=1)),
                     (580, E(tough=12, sprinter=7, brute=4, armoured=2, tank=1)), (720, E(tough=19, sprinter=10, brute=4, armoured=4, tank=1))],
             barrels=barrels([160, 300, 440, 580, 700, 720, 740, 760], [-1, 1], damage=35, range_=5)),
}


def build(root, n, plan, bases):
    level = copy.deepcopy(bases[plan["base"]])
    level["name"] = plan["name"]
    intro, pre_finish, finish = plan["route"]
    level["route"] = {"introStart": float(intro), "base": 40.0, "preFinish": float(pre_finish), "finish": float(finish)}
    level["spawner"]["delay"] = plan["delay"]
    level["spawner"]["attackTrainNumber"] = plan["attack"]
    level["spawner"]["presets"] = [{"z": float(z), "enemies": e} for z, e in plan["zones"]]
    level["props"] = {"barrels": plan["barrels"]}
    level["scenery"] = copy.deepcopy(THEMES[plan["theme"]])
    if "speed" in plan:
        level["train"]["maxSpeed"] = plan["speed"]
    with open(os.path.join(root, f"content/levels/level_{n}.json"), "w") as f:
        json.dump(level, f, indent=2)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    # Read every base before writing anything: levels 3-5 are their own bases.
    bases = {}
    for n in {plan["base"] for plan in LEVELS.values()}:
        with open(os.path.join(root, f"content/levels/level_{n}.json")) as f:
            bases[n] = json.load(f)
    for n, plan in LEVELS.items():
        build(root, n, plan, bases)
    print(f"wrote levels {min(LEVELS)}-{max(LEVELS)}")


if __name__ == "__main__":
    main()
