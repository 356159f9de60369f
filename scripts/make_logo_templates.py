#!/usr/bin/env python3
"""Draws the logo templates into data/logo_templates.

Each template is a 150 x 150 RGBA PNG drawn only in pure red, green and blue
(and transparency): the logo generator recolours red, green and blue with a
team's or league's colours, keeping the alpha. Standard library only.
Run: scripts/make_logo_templates.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 150
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'logo_templates')


def write_png(path, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b''.join(b'\x00' + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                  chunk(b'IEND', b''))


def draw(shape):
    """shape(x, y) gives a colour or None (transparent) for a pixel centre."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            colour = shape(x + 0.5, y + 0.5)
            row.append(colour + (255,) if colour else (0, 0, 0, 0))
        rows.append(row)
    return rows


def distance(x, y):
    return math.hypot(x - SIZE / 2, y - SIZE / 2)


def roundel(x, y):
    d = distance(x, y)
    if d > 72:
        return None
    if d > 66:
        return BLUE
    return GREEN if d > 62 else RED


def shield(x, y):
    # A flat top, straight sides and a pointed bottom.
    if not (10 <= y <= 140 and 18 <= x <= 132):
        return None
    if y > 95 and abs(x - SIZE / 2) > (140 - y) * 57 / 45:
        return None
    inner = 24 <= x <= 126 and 16 <= y <= 134 and (y <= 95 or abs(x - SIZE / 2) < (134 - y) * 51 / 39)
    if not inner:
        return BLUE
    return GREEN if y < 30 else RED


def diamond(x, y):
    d = abs(x - SIZE / 2) + abs(y - SIZE / 2)
    if d > 74:
        return None
    if d > 68:
        return BLUE
    return GREEN if d > 63 else RED


def pennant_disc(x, y):
    d = distance(x, y)
    if d > 73:
        return None
    if d > 69:
        return GREEN
    if d > 65:
        return BLUE
    return RED


def banner(x, y):
    if not (20 <= y <= 130):
        return None
    if y < 28 or y > 122:
        return BLUE
    if x < 6 or x > 144:
        return None
    return GREEN if x < 12 or x > 138 else RED


TEMPLATES = {
    'team_logo_roundel.png': roundel,
    'team_logo_shield.png': shield,
    'team_logo_diamond.png': diamond,
    'league_logo_disc.png': pennant_disc,
    'league_logo_banner.png': banner,
}


def main():
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ROOT)
    os.makedirs(root, exist_ok=True)
    for name, shape in TEMPLATES.items():
        write_png(os.path.join(root, name), draw(shape))


if __name__ == '__main__':
    main()
