#!/usr/bin/python3
"""Draws the default pictures a league folder gets when it is set up:
data/pictures/default_player_photo.png and default_profile_picture.png (a
plain silhouette shown for a person without a picture of his own), and
data/ballcaps/default_ballcap_texture.png (the cap texture used when a team
has none) with its readme.txt. Only the standard library is used; the
output is deterministic, so run it again after a change and commit the
files."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')

BACKGROUND_TOP = (0xD9, 0xDE, 0xE4)
BACKGROUND_BOTTOM = (0xB9, 0xC1, 0xCB)
FIGURE = (0x6B, 0x75, 0x82)
FIGURE_EDGE = (0x58, 0x61, 0x6D)
CAP = (0x4A, 0x52, 0x5D)


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a); writes an 8-bit RGBA PNG."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)   # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(rows), 9)) \
        + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as out:
        out.write(png)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def coverage(distance):
    """How much of a pixel lies inside a shape whose edge is distance away
    (negative inside), for soft edges."""
    return max(0.0, min(1.0, 0.5 - distance))


def silhouette(width, height):
    """A head and shoulders under a cap, scaled to the picture."""
    cx = width / 2.0
    head_r = width * 0.21
    head_y = height * 0.40
    shoulder_y = height * 0.95
    shoulder_rx = width * 0.46
    shoulder_ry = height * 0.30

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        colour = mix(BACKGROUND_TOP, BACKGROUND_BOTTOM, py / height)
        # Shoulders: the top half of an ellipse.
        ex = (px - cx) / shoulder_rx
        ey = (py - shoulder_y) / shoulder_ry
        shoulder = (math.hypot(ex, ey) - 1.0) * min(shoulder_rx, shoulder_ry)
        colour = mix(colour, FIGURE, coverage(shoulder))
        # Neck, then the head.
        neck = max(abs(px - cx) - width * 0.09, head_y - py, py - shoulder_y + shoulder_ry)
        colour = mix(colour, FIGURE_EDGE, coverage(neck))
        head = math.hypot(px - cx, py - head_y) - head_r
        colour = mix(colour, FIGURE, coverage(head))
        # Cap: the top of the head and a brim to the left.
        crown = max(head, py - (head_y - head_r * 0.25))
        colour = mix(colour, CAP, coverage(crown))
        brim_y = head_y - head_r * 0.25
        brim = max(abs(py - brim_y) - height * 0.012 - 0.5, px - cx, cx - head_r * 1.6 - px)
        colour = mix(colour, CAP, coverage(brim))
        return colour + (255,)

    return pixel


def ballcap_texture(size):
    """A neutral cap texture: six crown panels with seams, a button at the
    top and the visor band along the bottom, in greys that a team's colours
    can tint."""
    base = (0xC8, 0xC8, 0xC8)
    seam = (0x9A, 0x9A, 0x9A)
    visor = (0x80, 0x80, 0x80)
    button = (0x70, 0x70, 0x70)
    visor_top = size * 0.78

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if py >= visor_top:
            shade = 1.0 - 0.15 * (py - visor_top) / (size - visor_top)
            return tuple(int(c * shade) for c in visor) + (255,)
        colour = base
        panel_width = size / 6.0
        seam_distance = abs(((px + panel_width / 2) % panel_width) - panel_width / 2) - 1.0
        colour = mix(colour, seam, coverage(seam_distance))
        top = math.hypot(px - size / 2.0, py - size * 0.06) - size * 0.035
        colour = mix(colour, button, coverage(top))
        stitch = abs(py - (visor_top - size * 0.03)) - 0.6
        if int(px) % 6 < 3:
            colour = mix(colour, seam, coverage(stitch))
        return colour + (255,)

    return pixel


README = """Default ballcap texture

default_ballcap_texture.png is the picture wrapped round a player's cap
when a team has no cap picture of its own. It is drawn in greys so that the
team's cap colours can tint it: the upper part holds the six crown panels
with their seams and the button, the lowest fifth is the visor band.

A league copies this file and this note into its own "ballcaps" folder when
it is set up, and only when they are missing there, so a texture placed
in a league's folder is kept. Put a PNG of the same layout there to give
one league other caps.
"""


def main():
    write_png(os.path.join(ROOT, 'pictures', 'default_player_photo.png'), 90, 135, silhouette(90, 135))
    write_png(os.path.join(ROOT, 'pictures', 'default_profile_picture.png'), 120, 120,
              silhouette(120, 120))
    write_png(os.path.join(ROOT, 'ballcaps', 'default_ballcap_texture.png'), 256, 256, ballcap_texture(256))
    with open(os.path.join(ROOT, 'ballcaps', 'readme.txt'), 'w', newline='\n') as out:
        out.write(README)


if __name__ == '__main__':
    main()
