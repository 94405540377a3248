#!/usr/bin/env python3
"""Draws the check icons of the result windows and writes them as PNG files
into data/defaults/zvimage: Ok.png (green disc with a white tick),
exclama.png (yellow triangle with a black exclamation mark) and bad.png
(red X). Pure Python (zlib + struct), 4x4 supersampling for smooth edges.

    python3 tools/make_status_icons.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32
SS = 4  # samples per pixel along each axis


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def render(shade):
    """shade(x, y) -> (r, g, b, a) in 0..1 for a point in 0..SIZE."""
    rows = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(SS):
                for si in range(SS):
                    r, g, b, a = shade(i + (si + 0.5) / SS, j + (sj + 0.5) / SS)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                px = tuple(int(round(255 * acc[k] / acc[3])) for k in range(3)) + (int(round(255 * a)),)
            else:
                px = (0, 0, 0, 0)
            row.append(px)
        rows.append(row)
    return rows


def ok(x, y):
    c = SIZE / 2
    if math.hypot(x - c, y - c) > SIZE / 2 - 1:
        return (0, 0, 0, 0)
    w = 2.6
    if seg_dist(x, y, 8.5, 16.5, 13.5, 22) < w or seg_dist(x, y, 13.5, 22, 23.5, 10) < w:
        return (1, 1, 1, 1)
    if math.hypot(x - c, y - c) > SIZE / 2 - 2.2:
        return (0.05, 0.45, 0.1, 1)
    return (0.15, 0.68, 0.2, 1)


def exclama(x, y):
    # Triangle with rounded look: inside test by half-planes.
    top, left, right, base = (16, 2.5), (1.5, 29), (30.5, 29), 29
    def side(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    p = (x, y)
    inside = side(p, top, right) >= 0 and side(p, right, left) >= 0 and side(p, left, top) >= 0
    if not inside:
        return (0, 0, 0, 0)
    if seg_dist(x, y, 16, 11, 16, 20) < 1.9 or math.hypot(x - 16, y - 24.5) < 2.0:
        return (0, 0, 0, 1)
    edge = min(abs(side(p, top, right)) / math.hypot(right[0] - top[0], right[1] - top[1]),
               abs(side(p, left, top)) / math.hypot(top[0] - left[0], top[1] - left[1]), base - y)
    if edge < 1.3:
        return (0.55, 0.45, 0, 1)
    return (1, 0.84, 0.1, 1)


def bad(x, y):
    w = 3.4
    d = min(seg_dist(x, y, 6, 6, 26, 26), seg_dist(x, y, 26, 6, 6, 26))
    if d < w:
        return (0.85, 0.05, 0.05, 1)
    if d < w + 1:
        return (0.5, 0, 0, 1)
    return (0, 0, 0, 0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "defaults", "zvimage")
    os.makedirs(out, exist_ok=True)
    for name, shade in (("Ok.png", ok), ("exclama.png", exclama), ("bad.png", bad)):
        png(os.path.join(out, name), render(shade))


if __name__ == "__main__":
    main()
