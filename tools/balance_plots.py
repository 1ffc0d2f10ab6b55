#!/usr/bin/env python3
"""Draws the balance report from DIR/runs.csv and DIR/timeline.csv (written by `ironhaul balance`):
DIR/win_rate.png, money.png, zombies.png, damage.png and DIR/report.md."""
import argparse
import csv
import os
import statistics
import sys
from collections import defaultdict

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator  # noqa: E402


def read(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def mean(values):
    return statistics.fmean(values) if values else 0.0


def median(values):
    return statistics.median(values) if values else 0.0


def damage_share(r):
    """Health lost in an attempt as a share (%) of the player's maximum health then."""
    top = float(r.get("max_health") or 0)
    return 100.0 * float(r["damage_taken"]) / top if top > 0 else 0.0


def money_after(r):
    """Money once the level is left (its reward included); older tables have only money_end."""
    return int(float(r.get("money_after") or r["money_end"]))


def win_rates(runs, levels, policies):
    """Per policy and level: the share of level attempts won, and the number of attempts."""
    table = {}
    for p in policies:
        for lv in levels:
            rows = [r for r in runs if r["policy"] == p and int(r["level"]) == lv]
            won = sum(r["result"] == "win" for r in rows)
            table[p, lv] = (won / len(rows) if rows else None, len(rows))
    return table


def plot_win_rate(out, table, levels, policies):
    fig, ax = plt.subplots(figsize=(max(7, 0.9 * len(levels) + 2), 4.4))
    width = 0.8 / max(len(policies), 1)
    labelled = set()
    for i, p in enumerate(policies):
        colour = f"C{i}"
        for lv in levels:
            x = lv + (i - (len(policies) - 1) / 2) * width
            rate, tries = table[p, lv]
            if rate is None:
                # Nobody of this policy reached the level: a missing bar, not 0 %.
                ax.bar(x, 100, width, fill=False, edgecolor=colour, hatch="//", linewidth=0.6, alpha=0.5)
                ax.text(x, 2, "-", ha="center", va="bottom", fontsize=7, color=colour)
                continue
            ax.bar(x, rate * 100, width, color=colour, label=None if p in labelled else p)
            labelled.add(p)
            ax.text(x, rate * 100 + 1, f"{tries}", ha="center", va="bottom", fontsize=6, color="black")
    for lo, hi in ((50, 90),):
        ax.axhspan(lo, hi, color="grey", alpha=0.08)
    ax.axhline(90, color="grey", linestyle="--", linewidth=1)
    ax.set(xlabel="level (the number over a bar: attempts; hatched: nobody reached it)", ylabel="levels won (% of attempts)",
           title="Win rate per level and policy", ylim=(0, 112))
    ax.set_xticks(levels)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_rate.png"), dpi=100)
    plt.close(fig)


def money_by_level(runs, policy):
    """Per run: level -> money once the run left the level (its last attempt there, reward included)."""
    by_run = defaultdict(dict)
    for r in runs:
        if r["policy"] == policy:
            by_run[r["seed"]][int(r["level"])] = money_after(r)  # rows come in play order
    return by_run


def plot_money(out, runs, levels, policies):
    fig, ax = plt.subplots(figsize=(7, 4))
    for i, p in enumerate(policies):
        by_run = money_by_level(runs, p)
        colour = f"C{i}"
        for values in by_run.values():
            xs = [lv for lv in levels if lv in values]
            ax.plot(xs, [values[lv] for lv in xs], color=colour, alpha=0.2, linewidth=1)
        xs = [lv for lv in levels if any(lv in v for v in by_run.values())]
        means = [mean([v[lv] for v in by_run.values() if lv in v]) for lv in xs]
        ax.plot(xs, means, color=colour, linewidth=2.5, marker="o", markersize=3, label=f"{p} (mean)")
    ax.set(xlabel="level", ylabel="money after the level (reward included)", title="Money over the campaign")
    ax.set_xticks(levels)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "money.png"), dpi=100)
    plt.close(fig)


def plot_zombies(out, timeline, levels, policies):
    fig, axes = plt.subplots(len(levels), 1, figsize=(7, 2.2 * len(levels) + 0.6), squeeze=False, sharex=True)
    for ax, lv in zip(axes[:, 0], levels):
        for i, p in enumerate(policies):
            by_second = defaultdict(list)
            for r in timeline:
                if r["policy"] == p and int(r["level"]) == lv:
                    by_second[int(float(r["t"]))].append(int(r["zombies"]))
            if by_second:
                ts = sorted(by_second)
                ax.plot(ts, [mean(by_second[t]) for t in ts], color=f"C{i}", label=p)
        ax.set_ylabel(f"level {lv}")
        ax.grid(alpha=0.3)
    axes[0, 0].set_title("Zombies alive over a drive (mean over runs)")
    axes[0, 0].legend(loc="upper right")
    axes[-1, 0].set_xlabel("seconds since the train started")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "zombies.png"), dpi=100)
    plt.close(fig)


def plot_damage(out, runs, levels, policies):
    fig, ax = plt.subplots(figsize=(7, 4))
    width = 0.8 / max(len(policies), 1)
    for i, p in enumerate(policies):
        for lv in levels:
            shares = [damage_share(r) for r in runs if r["policy"] == p and int(r["level"]) == lv]
            if shares:
                ax.bar(lv + (i - (len(policies) - 1) / 2) * width, median(shares), width, color=f"C{i}",
                       label=p if lv == min(int(r["level"]) for r in runs if r["policy"] == p) else None)
    ax.axhline(20, color="grey", linestyle="--", linewidth=1)
    ax.set(xlabel="level", ylabel="health lost (% of maximum, median)", title="Damage taken", ylim=(0, 105))
    ax.set_xticks(levels)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "damage.png"), dpi=100)
    plt.close(fig)


def targets(runs, table, levels, policies):
    """The difficulty targets, level by level: met or not, with the figure that decides."""
    def rate(p, lv):
        r, n = table.get((p, lv), (None, 0))
        return r
    checks = []
    if "greedy" in policies:
        for lv in levels:
            r = rate("greedy", lv)
            checks.append((f"greedy wins level {lv} in at least 90%", r is not None and r >= 0.9, "-" if r is None else f"{r * 100:.0f}%"))
            if lv >= 4:
                d = median([damage_share(x) for x in runs if x["policy"] == "greedy" and int(x["level"]) == lv])
                checks.append((f"greedy loses a median of at least 20% of its health on level {lv}", d >= 20, f"{d:.0f}%"))
    if "saver" in policies:
        prev = None
        for lv in levels:
            r = rate("saver", lv)
            if lv >= 3:
                checks.append((f"saver wins level {lv} in 50-90%", r is not None and 0.5 <= r <= 0.9, "-" if r is None else f"{r * 100:.0f}%"))
            if prev is not None and r is not None and lv >= 3:
                checks.append((f"saver's win rate drops at most 25 points from level {lv - 1} to {lv}", prev - r <= 0.25,
                               f"{(r - prev) * 100:+.0f} points"))
            prev = r
    if "none" in policies:
        for lv in levels:
            r = rate("none", lv)
            if lv <= 2:
                checks.append((f"none wins tutorial level {lv}", r is not None and r == 1.0, "-" if r is None else f"{r * 100:.0f}%"))
            else:
                checks.append((f"none loses level {lv}", r is None or r == 0.0, "not reached" if r is None else f"{r * 100:.0f}% won"))
    for lv in levels:
        drives = [float(x["drive_time"]) for x in runs if int(x["level"]) == lv and x["result"] == "win"]
        if drives:
            d = median(drives)
            checks.append((f"a won drive of level {lv} lasts 1.5-3 minutes (median)", 90 <= d <= 180, f"{d:.0f} s"))
    met = sum(ok for _, ok, _ in checks)
    lines = ["## Targets", "", f"{met} of {len(checks)} met.", "", "| target | figure | met |", "|---|---|---|"]
    lines += [f"| {what} | {figure} | {'yes' if ok else '**no**'} |" for what, ok, figure in checks]
    return lines + [""]


def report(out, runs, table, levels, policies):
    kill_columns = [c for c in (runs[0].keys() if runs else []) if c.startswith("kills_")]
    lines = ["# Balance report", "",
             f"{len({(r['policy'], r['seed']) for r in runs})} runs, {len(runs)} level attempts; "
             "each run plays the campaign from level 1 on a fresh save.", "",
             "## Win rate (levels won / attempts)", "",
             "| level | " + " | ".join(policies) + " |", "|---|" + "---|" * len(policies)]
    for lv in levels:
        cells = []
        for p in policies:
            rate, n = table[p, lv]
            cells.append("-" if rate is None else f"{rate * 100:.0f}% of {n}")
        lines.append(f"| {lv} | " + " | ".join(cells) + " |")
    lines += ["", "![win rate](win_rate.png)", ""]
    lines += targets(runs, table, levels, policies)
    lines += ["## Per level (means over attempts; damage: median share of the maximum health)", "",
              "| policy | level | drive s | money start | money end | money after | damage % | " + " | ".join(kill_columns) + " |",
              "|---|---|---|---|---|---|---|" + "---|" * len(kill_columns)]
    for p in policies:
        for lv in levels:
            rows = [r for r in runs if r["policy"] == p and int(r["level"]) == lv]
            if not rows:
                continue
            m = lambda c: mean([float(r[c]) for r in rows])  # noqa: E731
            kills = " | ".join(f"{m(c):.1f}" for c in kill_columns)
            after = mean([money_after(r) for r in rows])
            lines.append(f"| {p} | {lv} | {m('drive_time'):.0f} | {m('money_start'):.0f} | {m('money_end'):.0f} | "
                         f"{after:.0f} | {median([damage_share(r) for r in rows]):.0f} | {kills} |")
    lines += ["", "![money over the campaign](money.png)", "", "![zombies alive over a drive](zombies.png)", "",
              "![damage taken](damage.png)", ""]
    with open(os.path.join(out, "report.md"), "w") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dir")
    parser.add_argument("--levels", default="1-5", help="FIRST-LAST: the levels to show")
    args = parser.parse_args()
    first, _, last = args.levels.partition("-")
    levels = list(range(int(first), int(last or first) + 1))
    runs = read(os.path.join(args.dir, "runs.csv"))
    timeline = read(os.path.join(args.dir, "timeline.csv"))
    policies = list(dict.fromkeys(r["policy"] for r in runs))
    if not runs:
        print("balance_plots: runs.csv has no rows", file=sys.stderr)
        return 1
    table = win_rates(runs, levels, policies)
    plot_win_rate(args.dir, table, levels, policies)
    plot_money(args.dir, runs, levels, policies)
    plot_zombies(args.dir, timeline, levels, policies)
    plot_damage(args.dir, runs, levels, policies)
    report(args.dir, runs, table, levels, policies)
    return 0


if __name__ == "__main__":
    sys.exit(main())
