#!/usr/bin/python3
"""Draws the two default ballpark pictures, data/ballparks/default_grass.jpg
and default_turf.jpg (500 x 500, a field seen from behind home plate that
holds every default picture coordinate of a park), places the 87 default
ball locations of each on its own field and writes both tables as source,
src/model/world/park_ball_locations.cpp, so that pictures and tables match.
Only the standard library and ImageMagick's convert (to encode the JPEG)
are used; the output is deterministic, so run it again after a change and
commit the files."""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
SIZE = 500

HOME = (250.0, 392.0)
FIRST = (432.0, 318.0)
SECOND = (232.0, 250.0)
THIRD = (92.0, 306.0)
FENCE_RADIUS = 330.0

# The locations the park record fixes; the rest are placed below.
GIVEN = {
    'grass': {0: (357, 310), 1: (339, 326), 2: (276, 313), 3: (294, 328), 86: (316, 426)},
    'turf': {0: (356, 342), 1: (344, 359), 2: (283, 343), 3: (308, 359), 86: (332, 448)},
}
# The turf field's batted-ball spots lie a little lower on its picture.
TURF_SHIFT = (4, 24)

COLOURS = {
    'grass': {'field': (0x3C, 0x7A, 0x34), 'stripe': (0x45, 0x86, 0x3B), 'dirt': (0xA8, 0x7A, 0x4F)},
    'turf': {'field': (0x2F, 0x86, 0x4A), 'stripe': (0x33, 0x8E, 0x50), 'dirt': (0x9C, 0x6B, 0x45)},
}
STANDS = (0x5A, 0x60, 0x6B)
WARNING_TRACK = (0x8E, 0x6A, 0x48)
WALL = (0x1F, 0x4D, 0x2C)
CHALK = (0xF2, 0xF2, 0xEE)


def ball_locations(surface):
    """Locations 4..85 on a fan of nine angles and nine distances from
    home plate, then the given ones."""
    points = {}
    number = 4
    for ring in range(9):
        radius = 45 + ring * 27
        for ray in range(9):
            if number > 85:
                break
            angle = math.radians(-145 + ray * 13.75)
            x = HOME[0] + radius * math.cos(angle)
            y = HOME[1] + radius * math.sin(angle)
            if surface == 'turf':
                x += TURF_SHIFT[0]
                y += TURF_SHIFT[1]
            points[number] = (int(round(x)), int(round(y)))
            number += 1
    # The one left over: a pop-up in front of the plate.
    while number <= 85:
        points[number] = (int(HOME[0]), int(HOME[1] - 20 + (TURF_SHIFT[1] if surface == 'turf' else 0)))
        number += 1
    points.update(GIVEN[surface])
    return [points[i] for i in range(87)]


def inside_polygon(x, y, corners):
    inside = False
    for i in range(len(corners)):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % len(corners)]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            inside = not inside
    return inside


def pixel(surface, x, y):
    colours = COLOURS[surface]
    dx, dy = x - HOME[0], y - HOME[1]
    distance = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))
    fair = -160 <= angle <= -20
    if distance > FENCE_RADIUS + 8 or (distance > 105 and not (-175 <= angle <= -5)):
        return STANDS
    if distance > FENCE_RADIUS:
        return WALL
    if distance > FENCE_RADIUS - 16 and fair:
        return WARNING_TRACK
    for base in (FIRST, SECOND, THIRD):
        if abs(x - base[0]) <= 5 and abs(y - base[1]) <= 5:
            return CHALK
    if abs(dy) < 6 and abs(dx) < 6:
        return CHALK
    for line_end in (FIRST, THIRD):
        ex, ey = line_end[0] - HOME[0], line_end[1] - HOME[1]
        length = math.hypot(ex, ey)
        along = (dx * ex + dy * ey) / length
        across = abs(dx * ey - dy * ex) / length
        if across < 1.2 and along > 0:
            return CHALK
    if math.hypot(x - 252, y - 318) < 10:
        return colours['dirt']
    infield = [HOME, FIRST, SECOND, THIRD]
    grown = [(HOME[0] + (cx - HOME[0]) * 1.18, HOME[1] + (cy - HOME[1]) * 1.18) for cx, cy in infield]
    if inside_polygon(x, y, grown) and not inside_polygon(x, y, [(HOME[0], HOME[1] - 14), (FIRST[0] - 22, FIRST[1]),
                                                                    (SECOND[0], SECOND[1] + 20), (THIRD[0] + 22, THIRD[1])]):
        return colours['dirt']
    if distance < 22:
        return colours['dirt']
    return colours['stripe'] if int(distance // 24) % 2 else colours['field']


def write_picture(surface):
    rows = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            rows.extend(pixel(surface, x, y))
    target = os.path.join(ROOT, 'data', 'ballparks', 'default_%s.jpg' % surface)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix='.ppm', delete=False) as ppm:
        ppm.write(b'P6\n%d %d\n255\n' % (SIZE, SIZE) + bytes(rows))
        name = ppm.name
    try:
        subprocess.run(['convert', name, '-strip', '-quality', '88', '-sampling-factor', '4:2:0', target],
                       check=True)
    finally:
        os.unlink(name)


def write_tables():
    lines = ['// park_ball_locations.cpp - the default ball locations 0..86 of the two',
             '// default ballpark pictures. Written by scripts/make_ballpark_pictures.py,',
             '// which draws the pictures from the same field; run it again after a change.',
             '#include "model/world/park.h"', '']
    for surface, table in (('grass', 'GRASS_BALL_LOCATIONS'), ('turf', 'TURF_BALL_LOCATIONS')):
        points = ball_locations(surface)
        for x, y in points:
            assert 0 <= x < SIZE and 0 <= y < SIZE, (surface, x, y)
        lines.append('const BALL_LOCATION %s[PARK_DEFAULT_BALL_LOCATIONS] = {' % table)
        for start in range(0, len(points), 6):
            lines.append('    ' + ' '.join('{%d, %d},' % point for point in points[start:start + 6]))
        lines.append('};')
        lines.append('')
    with open(os.path.join(ROOT, 'src', 'model', 'world', 'park_ball_locations.cpp'), 'w') as out:
        out.write('\n'.join(lines[:-1]) + '\n')


if __name__ == '__main__':
    write_tables()
    for surface in ('grass', 'turf'):
        write_picture(surface)
