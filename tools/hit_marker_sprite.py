#!/usr/bin/env python3
"""Draws content/sprites/hit_marker.png: four white diagonal ticks around an open centre, the mark
that flashes over the crosshair when a shot of the player's lands (tinted red for a kill)."""
import math
import os

from joystick_sprites import SIZE, write_png

INNER = 0.30   # where a tick starts, as a share of the half size (leaves the crosshair's centre clear)
OUTER = 0.92   # where it ends
HALF_WIDTH = 0.075


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def marker_pixels():
    half = SIZE / 2
    ticks = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            a = (sx * INNER / math.sqrt(2), sy * INNER / math.sqrt(2))
            b = (sx * OUTER / math.sqrt(2), sy * OUTER / math.sqrt(2))
            ticks.append((*a, *b))
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            u = (x + 0.5 - half) / half
            v = (y + 0.5 - half) / half
            d = min(segment_distance(u, v, *t) for t in ticks)
            # Anti-aliased over about one pixel at the stroke's edge.
            alpha = min(max((HALF_WIDTH - d) * half + 0.5, 0.0), 1.0)
            row += bytes((255, 255, 255, int(round(alpha * 255))))
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")
    write_png(os.path.join(out, "hit_marker.png"), marker_pixels())
