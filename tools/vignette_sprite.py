#!/usr/bin/env python3
"""Draws content/sprites/vignette.png: white, clear in the middle and opaque towards the edges, so an
image stretched over the screen and tinted (the low-health warning's red) darkens only its rim."""
import math
import os

from joystick_sprites import SIZE, write_png


def vignette_pixels():
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            # 0 in the centre, 1 at the middle of each edge, about 1.4 in the corners.
            u = abs(x + 0.5 - SIZE / 2) / (SIZE / 2)
            v = abs(y + 0.5 - SIZE / 2) / (SIZE / 2)
            d = math.hypot(u ** 3, v ** 3) ** (1 / 3)
            t = min(max((d - 0.7) / 0.3, 0.0), 1.0)
            alpha = t * t * (3 - 2 * t)
            row += bytes((255, 255, 255, int(round(alpha * 255))))
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")
    write_png(os.path.join(out, "vignette.png"), vignette_pixels())
