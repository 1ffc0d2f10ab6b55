#!/usr/bin/env python3
"""Draws the on-screen joystick's sprites into content/sprites: a dark disc with a light rim (the base)
and a light knob with a dark rim. Anti-aliased by coverage; run again after changing a colour."""
import math
import os
import struct
import zlib

SIZE = 128


def disc_pixels(fill, rim, rim_width):
    """RGBA rows of a disc of colour `fill` inside a rim `rim_width` pixels wide of colour `rim`."""
    rows = []
    radius = SIZE / 2 - 1
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
            outside = min(max(d - radius, 0.0), 1.0)        # fades over the last pixel
            in_rim = min(max(d - (radius - rim_width), 0.0), 1.0)
            colour = [f + (r - f) * in_rim for f, r in zip(fill, rim)]
            colour[3] *= 1.0 - outside
            row += bytes(int(round(c * 255)) for c in colour)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + r for r in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")
    write_png(os.path.join(out, "joystick_base.png"), disc_pixels((0.05, 0.05, 0.08, 0.45), (1.0, 1.0, 1.0, 0.85), 7))
    write_png(os.path.join(out, "joystick_knob.png"), disc_pixels((0.95, 0.95, 0.95, 0.95), (0.15, 0.15, 0.18, 0.95), 5))
