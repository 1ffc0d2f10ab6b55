#!/usr/bin/env python3
"""Draws the tutorial's sprites into content/sprites/: the hand (a pointing finger, tip at the top
centre) as hand.png, and the screen-edge arrow in eight directions as edge_arrow_<deg>.png (0 points
right, 90 up).

Shapes are unions of rounded capsules with a dark outline; only the standard library is used
(zlib + struct write the PNG). Run it again after changing a shape."""
import math
import os
import struct
import zlib

SIZE = 128
# Capsules (x0, y0, x1, y1, radius) in pixels, y down: the index finger up from the palm, three
# folded fingers and the thumb.
CAPSULES = [
    (64, 14, 64, 70, 11),   # index finger, tip at the top
    (80, 62, 80, 84, 10),   # folded middle finger
    (94, 68, 94, 88, 9),    # folded ring finger
    (106, 74, 106, 92, 8),  # folded little finger
    (46, 80, 36, 64, 9),    # thumb
    (56, 86, 92, 100, 22),  # palm
]
OUTLINE = 4.0


# The edge arrow pointing right: a shaft and two barbs, rotated for the other directions.
ARROW = [(30, 64, 96, 64, 9), (96, 64, 72, 40, 9), (96, 64, 72, 88, 9)]


def rotated(capsules, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    def turn(x, y):  # about the centre; y runs down, so a positive angle turns counter-clockwise on screen
        dx, dy = x - 64, y - 64
        return 64 + c * dx + s * dy, 64 - s * dx + c * dy
    return [(*turn(x0, y0), *turn(x1, y1), r) for x0, y0, x1, y1, r in capsules]


def distance(px, py, capsules):
    best = 1e9
    for x0, y0, x1, y1, r in capsules:
        dx, dy = x1 - x0, y1 - y0
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - r)
    return best


def pixel(x, y, capsules, color):
    d = distance(x + 0.5, y + 0.5, capsules)
    if d > OUTLINE + 1:
        return (0, 0, 0, 0)
    fill = max(0.0, min(1.0, 0.5 - d))                # inside the hand
    edge = max(0.0, min(1.0, OUTLINE + 0.5 - d))      # inside hand + outline
    shade = 1.0 - 0.16 * max(0.0, min(1.0, (y - 20) / 100))
    r, g, b = (int(c * shade * fill + 30 * (1 - fill)) for c in color)
    return (r, g, b, int(255 * edge))


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sprites = {"hand": (CAPSULES, (255, 255, 255))}
    for degrees in range(0, 360, 45):
        sprites[f"edge_arrow_{degrees}"] = (rotated(ARROW, degrees), (255, 214, 51))
    for name, (capsules, color) in sprites.items():
        out = os.path.join(root, "content", "sprites", name + ".png")
        write_png(out, [[pixel(x, y, capsules, color) for x in range(SIZE)] for y in range(SIZE)])
        print("wrote", out)
