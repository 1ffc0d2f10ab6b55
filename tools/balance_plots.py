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
    fig, ax = plt.subplots(figsize=(7, 4))
    width = 0.8 / max(len(policies), 1)
    for i, p in enumerate(policies):
        xs = [lv + (i - (len(policies) - 1) / 2) * width for lv in levels]
        ys = [(table[p, lv][0] or 0.0) * 100 for lv in levels]
        ax.bar(xs, ys, width, label=p)
    ax.axhline(80, color="grey", linestyle="--", linewidth=1)
    ax.set(xlabel="level", ylabel="levels won (% of attempts)", title="Win rate per level and policy", ylim=(0, 105))
    ax.set_xticks(levels)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_rate.png"), dpi=100)
    plt.close(fig)


def plot_money(out, runs, policies):
    fig, ax = plt.subplots(figsize=(7, 4))
    for i, p in enumerate(policies):
        by_run = defaultdict(list)
        for r in runs:
            if r["policy"] == p:
                by_run[r["seed"]].append(int(r["money_end"]))
        colour = f"C{i}"
        for values in by_run.values():
            ax.plot(range(1, len(values) + 1), values, color=colour, alpha=0.25, linewidth=1)
        longest = max((len(v) for v in by_run.values()), default=0)
        means = [mean([v[k] for v in by_run.values() if len(v) > k]) for k in range(longest)]
        ax.plot(range(1, longest + 1), means, color=colour, linewidth=2.5, label=f"{p} (mean)")
    ax.set(xlabel="level played (attempts in campaign order)", ylabel="money at the level's end",
           title="Money over the campaign")
    ax.xaxis.set_major_locator(MaxNLocator(integer=True))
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
        xs = [lv + (i - (len(policies) - 1) / 2) * width for lv in levels]
        ys = [mean([float(r["damage_taken"]) for r in runs if r["policy"] == p and int(r["level"]) == lv]) for lv in levels]
        ax.bar(xs, ys, width, label=p)
    ax.set(xlabel="level", ylabel="player health lost per attempt (mean)", title="Damage taken")
    ax.set_xticks(levels)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "damage.png"), dpi=100)
    plt.close(fig)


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
    lines += ["", "![win rate](win_rate.png)", "", "## Per level (means over attempts)", "",
              "| policy | level | drive s | money start | money end | damage | " + " | ".join(kill_columns) + " |",
              "|---|---|---|---|---|---|" + "---|" * len(kill_columns)]
    for p in policies:
        for lv in levels:
            rows = [r for r in runs if r["policy"] == p and int(r["level"]) == lv]
            if not rows:
                continue
            m = lambda c: mean([float(r[c]) for r in rows])  # noqa: E731
            kills = " | ".join(f"{m(c):.1f}" for c in kill_columns)
            lines.append(f"| {p} | {lv} | {m('drive_time'):.0f} | {m('money_start'):.0f} | {m('money_end'):.0f} | "
                         f"{m('damage_taken'):.0f} | {kills} |")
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
    plot_money(args.dir, runs, policies)
    plot_zombies(args.dir, timeline, levels, policies)
    plot_damage(args.dir, runs, levels, policies)
    report(args.dir, runs, table, levels, policies)
    return 0


if __name__ == "__main__":
    sys.exit(main())
