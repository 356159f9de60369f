#!/usr/bin/env python3
"""Makes the shipped face kit: data/faces (the face model, its textures,
detail textures, hair and beard overlays, backgrounds) and data/jerseys (the
default jersey masks). Every file is computed here from a fixed seed with
numpy and PIL; the formats are ours and data/faces/README describes them.

Run from the repository root: python3 scripts/make_face_kit.py
"""

import math
import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FACES = os.path.join(ROOT, "data", "faces")
ENDIAN = os.path.join(FACES, "little_endian")
BACKGROUND = os.path.join(FACES, "background")
JERSEYS = os.path.join(ROOT, "data", "jerseys")

SHAPE_COUNT = 16
TEXTURE_COUNT = 12
SHAPE_SPLIT = 8      # deviation band 2 starts here
TEXTURE_SPLIT = 6
TEXTURE_SIZE = 512
GRID = 32            # texture basis grid
DETAIL_MAP = 64

rng = np.random.default_rng(1913)

# ---------------------------------------------------------------- binary forms


def header(magic):
    return magic.encode("ascii") + bytes([1, 0])


def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v)


def u32(v):
    return struct.pack("<I", v)


def floats(values):
    values = np.asarray(values, dtype="<f4").ravel()
    return values.tobytes()


def delta_set(name, moves):
    """A dense delta set: one move per vertex, stored as int16 times a scale."""
    moves = np.asarray(moves, dtype=np.float64).reshape(-1, 3)
    peak = float(np.abs(moves).max()) if moves.size else 0.0
    scale = peak / 32000.0 if peak > 0 else 1.0
    quantised = np.round(moves / scale).astype("<i2")
    name = name.encode("ascii")
    return u8(len(name)) + name + floats([scale]) + u8(1) + quantised.tobytes()


def sparse_delta_set(name, moves, threshold=1e-5):
    moves = np.asarray(moves, dtype=np.float64).reshape(-1, 3)
    moved = np.nonzero(np.abs(moves).max(axis=1) > threshold)[0]
    peak = float(np.abs(moves).max()) if moves.size else 0.0
    scale = peak / 32000.0 if peak > 0 else 1.0
    name = name.encode("ascii")
    out = [u8(len(name)), name, floats([scale]), u8(0), u32(len(moved))]
    quantised = np.round(moves / scale).astype("<i2")
    for index in moved:
        out.append(u32(int(index)) + quantised[index].tobytes())
    return b"".join(out)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def mesh_file(positions, quads, uvs, difference=(), stat=()):
    positions = np.asarray(positions, dtype=np.float64).reshape(-1, 3)
    out = [header("KFMS"), u32(len(positions)), u32(0), u32(len(quads))]
    out.append(floats(positions))
    out.append(np.asarray(quads, dtype="<u4").tobytes())
    out.append(u8(1) + floats(uvs))
    out.append(u8(0))
    out.append(u32(len(difference)) + b"".join(sparse_delta_set(n, m) for n, m in difference))
    out.append(u32(len(stat)) + b"".join(sparse_delta_set(n, m) for n, m in stat))
    return b"".join(out)


def shape_file(basis):
    return header("KFSH") + u32(len(basis)) + b"".join(delta_set("shape%d" % i, m) for i, m in enumerate(basis))


def texture_basis_file(deltas):
    out = [header("KFTX"), u32(len(deltas)), u32(GRID), u32(GRID)]
    for grid in deltas:
        grid = np.asarray(grid, dtype=np.float64)
        peak = float(np.abs(grid).max())
        scale = peak / 127.0 if peak > 0 else 1.0
        out.append(floats([scale]) + np.round(grid / scale).astype("i1").tobytes())
    return b"".join(out)


def detail_map_file(weights):
    weights = np.clip(np.asarray(weights), 0, 255).astype("u1")
    return header("KFDM") + u32(weights.shape[1]) + u32(weights.shape[0]) + weights.tobytes()


# ---------------------------------------------------------------- the head
# y up, z toward the viewer, the head about 2 units tall. The face texture's
# coordinates: u = 0.5 at the front centre, stretched so that the face gets
# most of the width; v = 0 at the crown, 1 at the neck's foot.

EYE_THETA, EYE_PHI = 0.36, 0.10
CHIN_PHI = -0.95
NECK_FOOT = -1.55


def theta_to_u(theta):
    return 0.5 + 0.5 * np.sign(theta) * (np.abs(theta) / math.pi) ** 0.6


def gauss(theta, phi, t0, p0, st, sp):
    return np.exp(-(((theta - t0) / st) ** 2) - ((phi - p0) / sp) ** 2)


def head_surface(theta, phi):
    """Points of the mean head for the grid's angles (phi down to the neck)."""
    phi_head = np.maximum(phi, CHIN_PHI)
    cp, sp = np.cos(phi_head), np.sin(phi_head)
    # Narrower jaw below the cheeks, flatter front.
    jaw = 1.0 - 0.22 * np.clip(-sp, 0, 1) ** 1.5
    x = 0.80 * jaw * cp * np.sin(theta)
    y = 1.0 * sp
    z = 0.90 * jaw * cp * np.cos(theta)
    front = np.clip(np.cos(theta), 0, 1)
    bumps = (
        0.16 * gauss(theta, phi_head, 0, -0.10, 0.12, 0.16)        # nose
        - 0.06 * gauss(np.abs(theta), phi_head, EYE_THETA, EYE_PHI, 0.16, 0.09)   # eye sockets
        + 0.04 * gauss(np.abs(theta), phi_head, 0.30, 0.24, 0.25, 0.05)   # brows
        + 0.035 * gauss(theta, phi_head, 0, -0.40, 0.18, 0.05)     # lips
        + 0.05 * gauss(theta, phi_head, 0, -0.72, 0.22, 0.12)      # chin
        + 0.03 * gauss(np.abs(theta), phi_head, 0.55, -0.15, 0.20, 0.18)  # cheeks
    )
    z = z + bumps * front
    # Below the chin the head becomes the neck, a cylinder going down.
    below = np.clip((CHIN_PHI - phi) / (CHIN_PHI + math.pi / 2), 0, 1)
    neck_x = 0.42 * np.sin(theta)
    neck_z = 0.42 * np.cos(theta) - 0.10
    neck_y = math.sin(CHIN_PHI) - 0.2 + (NECK_FOOT - math.sin(CHIN_PHI) + 0.2) * below
    k = np.clip(below * 3, 0, 1)
    x = x * (1 - k) + neck_x * k
    z = z * (1 - k) + neck_z * k
    y = np.where(phi < CHIN_PHI, y * (1 - k) + neck_y * k, y)
    return np.stack([x, y, z], axis=-1)


def grid_quads(columns, rows):
    """The quads of a grid of (columns + 1) x (rows + 1) points, row by row."""
    return [(r * (columns + 1) + c, (r + 1) * (columns + 1) + c, (r + 1) * (columns + 1) + c + 1,
             r * (columns + 1) + c + 1) for r in range(rows) for c in range(columns)]


def head_grid(columns, rows):
    theta = np.linspace(-math.pi, math.pi, columns + 1)
    phi = np.linspace(math.pi / 2, -math.pi / 2, rows + 1)
    tt, pp = np.meshgrid(theta, phi)
    positions = head_surface(tt, pp).reshape(-1, 3)
    uvs = np.stack([theta_to_u(tt), (math.pi / 2 - pp) / math.pi], axis=-1).reshape(-1, 2)
    return positions, grid_quads(columns, rows), uvs, tt.ravel(), pp.ravel()


# ---------------------------------------------------------------- shape fields
# Each shape coefficient moves every part's points by one smooth field of 3D
# position, so the cap, eyes and teeth follow the face.

def field_gauss(p, centre, spread):
    d = (p - np.asarray(centre)) / np.asarray(spread)
    return np.exp(-(d ** 2).sum(axis=-1))[:, None]


def shape_fields(p):
    p = np.asarray(p, dtype=np.float64).reshape(-1, 3)
    x, y, z = p[:, 0:1], p[:, 1:2], p[:, 2:3]
    zero = np.zeros_like(p)
    front = np.clip(z, 0, None)
    lower = np.clip(-y, 0, None)
    fields = [
        np.hstack([x * 0.07, 0 * y, 0 * z]),                          # 0 width
        np.hstack([0 * x, y * 0.05, 0 * z]),                          # 1 height
        np.hstack([0 * x, 0 * y, front * 0.07]),                      # 2 face depth
        np.hstack([0 * x, 0 * y, 0.06 + 0 * z]) * field_gauss(p, (0, -0.1, 1.0), (0.15, 0.18, 0.3)),   # 3 nose
        np.hstack([x * 0.5, 0 * y, 0 * z]) * field_gauss(p, (0, -0.15, 0.95), (0.2, 0.15, 0.3)),       # 4 nose width
        np.hstack([x * 0.12, 0 * y, 0 * z]) * field_gauss(p, (0, -0.7, 0.4), (0.9, 0.3, 0.8)),         # 5 jaw
        np.hstack([0 * x, -0.08 + 0 * y, 0.03 + 0 * z]) * field_gauss(p, (0, -0.85, 0.6), (0.4, 0.25, 0.5)),  # 6 chin
        np.hstack([x * 0.1, 0 * y, 0.03 + 0 * z]) * field_gauss(p, (0, -0.25, 0.7), (0.7, 0.25, 0.4)),  # 7 cheeks
        np.hstack([0 * x, 0 * y, 0.05 + 0 * z]) * field_gauss(p, (0, 0.28, 0.9), (0.5, 0.08, 0.3)),    # 8 brow ridge
        np.hstack([np.sign(x) * 0.04, 0 * y, 0 * z]) * field_gauss(p, (0, 0.1, 0.8), (0.6, 0.15, 0.3)),  # 9 eye spacing
        np.hstack([0 * x, 0 * y, 0.04 + 0 * z]) * field_gauss(p, (0, -0.4, 0.95), (0.18, 0.06, 0.3)),   # 10 lips
        np.hstack([0 * x, 0.03 + 0 * y, -0.05 + 0 * z]) * field_gauss(p, (0, 0.7, 0.6), (0.8, 0.3, 0.5)),  # 11 forehead
    ]
    # 12-15 smooth bumps of their own.
    local = np.random.default_rng(77)
    for _ in range(4):
        centre = local.uniform((-0.6, -0.8, 0.3), (0.6, 0.8, 0.9))
        direction = local.normal(size=3)
        direction = direction / np.linalg.norm(direction) * 0.04
        fields.append(field_gauss(p, centre, (0.35, 0.35, 0.5)) * direction)
    assert len(fields) == SHAPE_COUNT
    del zero, lower
    return [f.reshape(-1, 3) for f in fields]


def rigid_shape_fields(p, centre):
    """The fields at one point, for every point (eyes move without bending)."""
    at = shape_fields(np.asarray(centre).reshape(1, 3))
    return [np.repeat(f, len(p), axis=0) for f in at]


# ---------------------------------------------------------------- textures

SKIN = np.array([205.0, 162.0, 138.0])


def uv_grid(size):
    v, u = np.mgrid[0:size, 0:size]
    return (u + 0.5) / size, (v + 0.5) / size


def u_to_theta(u):
    s = np.sign(u - 0.5)
    return s * math.pi * (np.abs(u - 0.5) * 2) ** (1 / 0.6)


def v_to_phi(v):
    return math.pi / 2 - v * math.pi


def face_texture():
    u, v = uv_grid(TEXTURE_SIZE)
    theta, phi = u_to_theta(u), v_to_phi(v)
    img = np.ones((TEXTURE_SIZE, TEXTURE_SIZE, 3)) * SKIN
    shade = 1.0 - 0.10 * (1 - np.clip(np.cos(theta), 0, 1))
    img *= shade[..., None]
    brow = gauss(np.abs(theta), phi, 0.34, 0.25, 0.17, 0.035)
    img = img * (1 - 0.65 * brow[..., None]) + np.array([70, 50, 40]) * 0.65 * brow[..., None]
    lips = gauss(theta, phi, 0, -0.40, 0.13, 0.035)
    img = img * (1 - 0.55 * lips[..., None]) + np.array([170, 85, 80]) * 0.55 * lips[..., None]
    mouth_line = gauss(theta, phi, 0, -0.40, 0.11, 0.008)
    img *= (1 - 0.5 * mouth_line)[..., None]
    lids = gauss(np.abs(theta), phi, EYE_THETA, EYE_PHI + 0.02, 0.13, 0.06)
    img *= (1 - 0.25 * lids)[..., None]
    nostrils = gauss(np.abs(theta), phi, 0.05, -0.22, 0.025, 0.015)
    img *= (1 - 0.5 * nostrils)[..., None]
    cheeks = gauss(np.abs(theta), phi, 0.55, -0.15, 0.18, 0.12)
    img = img + np.array([12, -6, -6]) * cheeks[..., None]
    rgba = np.dstack([np.clip(img, 0, 255), np.full(u.shape, 255.0)])
    return Image.fromarray(rgba.astype(np.uint8), "RGBA")


def texture_basis():
    """Per coefficient an RGB change over the texture grid, in colour units."""
    u, v = uv_grid(GRID)
    theta, phi = u_to_theta(u), v_to_phi(v)
    front = np.clip(np.cos(theta), 0, 1)
    ones = np.ones_like(u)

    def colour(weight, rgb):
        return weight[..., None] * np.asarray(rgb, dtype=np.float64)

    lower_face = gauss(theta, phi, 0, -0.6, 0.9, 0.25) * front
    bases = [
        colour(ones, (38, 36, 33)),                                            # 0 lightness
        colour(ones, (10, 0, -14)),                                            # 1 warmth
        colour(gauss(np.abs(theta), phi, 0.55, -0.15, 0.25, 0.15), (18, -4, -4)),  # 2 cheek colour
        colour(gauss(theta, phi, 0, -0.40, 0.15, 0.06), (16, -6, -4)),         # 3 lip colour
        colour(gauss(np.abs(theta), phi, 0.34, 0.25, 0.2, 0.06), (-30, -25, -20)),  # 4 brow darkness
        colour(lower_face, (-14, -12, -10)),                                   # 5 shaved shadow
        colour(gauss(np.abs(theta), phi, EYE_THETA, EYE_PHI - 0.07, 0.15, 0.05), (-14, -14, -8)),  # 6 under eyes
        colour(gauss(theta, phi, 0, 0.55, 0.5, 0.15) * front, (8, 8, 8)),     # 7 forehead shine
    ]
    local = np.random.default_rng(91)
    for _ in range(TEXTURE_COUNT - len(bases)):
        t0, p0 = local.uniform(-1.0, 1.0), local.uniform(-0.8, 0.8)
        bases.append(colour(gauss(theta, phi, t0, p0, 0.5, 0.4), local.normal(0, 8, size=3)))
    return bases


def eye_texture():
    size = 64
    u, v = uv_grid(size)
    d = np.hypot(u - 0.5, (v - 0.5) * 2)
    white = np.array([236, 232, 226], dtype=np.float64)
    iris = np.array([95, 70, 45], dtype=np.float64)
    img = np.ones((size, size, 3)) * white
    img = np.where((d < 0.12)[..., None], iris, img)
    img = np.where((d < 0.05)[..., None], np.array([15, 12, 10.0]), img)
    rgba = np.dstack([img, np.full(u.shape, 255.0)])
    return Image.fromarray(rgba.astype(np.uint8), "RGBA")


def eye_texture_basis():
    u, v = uv_grid(GRID)
    d = np.hypot(u - 0.5, (v - 0.5) * 2)
    ring = ((d > 0.05) & (d < 0.12)).astype(np.float64)
    bases = [np.zeros((GRID, GRID, 3)) for _ in range(TEXTURE_COUNT)]
    bases[4] = ring[..., None] * np.array([-30.0, -22, -12])   # darker brows, darker eyes
    bases[1] = ring[..., None] * np.array([18.0, 10, -4])
    return bases


def flat_picture(size, rgb):
    return Image.new("RGBA", size, tuple(rgb) + (255,))


def detail_picture(band, index):
    """A detail texture: grey 128 is no change; pores, and lines with age."""
    size = 256
    local = np.random.default_rng(1000 + band * 100 + index)
    noise = local.normal(0, 1, (size // 4, size // 4))
    noise = np.array(Image.fromarray(((noise * 20) + 128).clip(0, 255).astype(np.uint8)).resize(
        (size, size), Image.BILINEAR), dtype=np.float64)
    grain = local.normal(0, 4 + band * 2, (size, size))
    img = Image.fromarray(np.clip(noise * 0.5 + 64 + grain, 0, 255).astype(np.uint8), "L")
    draw = ImageDraw.Draw(img)
    lines = [0, 3, 7][band]
    for n in range(lines):
        # Forehead lines, then crow's feet and folds beside the mouth.
        y = int(size * (0.22 + 0.03 * n + local.uniform(-0.01, 0.01)))
        draw.arc((size * 0.3, y - 8, size * 0.7, y + 8), 200, 340, fill=100 - band * 12, width=1)
    if band >= 1:
        for side in (-1, 1):
            cx = size * (0.5 + side * 0.19)
            for k in range(band + 1):
                draw.line((cx + side * 14, size * 0.46 + k * 4, cx + side * 26, size * 0.44 + k * 7),
                          fill=105 - band * 10)
            mx = size * (0.5 + side * 0.09)
            draw.line((mx, size * 0.55, mx + side * 6, size * 0.64), fill=108 - band * 12, width=1 + band // 2)
    img = img.filter(ImageFilter.GaussianBlur(0.6))
    return img.convert("RGB")


def detail_map_weights():
    u, v = uv_grid(DETAIL_MAP)
    theta, phi = u_to_theta(u), v_to_phi(v)
    face = gauss(theta, phi, 0, 0.0, 1.0, 0.75) * np.clip(np.cos(theta), 0, 1)
    return face * 255


# ---------------------------------------------------------------- hair, beard

HAIR_COLOURS = {1: (38, 30, 26), 2: (96, 62, 38), 3: (150, 70, 36), 4: (206, 172, 110), 5: (168, 166, 162)}
HAIR_STYLES = [(1, "short", 0.40, 0.55), (2, "crew", 0.37, 0.50), (3, "long", 0.42, 0.80),
               (4, "receding", 0.30, 0.55), (5, "shaved_sides", 0.40, 0.42), (6, "curly", 0.44, 0.58)]


def hair_alpha(style, front_line, back_line):
    u, v = uv_grid(TEXTURE_SIZE)
    theta, phi = u_to_theta(u), v_to_phi(v)
    front = np.clip(np.cos(theta), 0, 1)
    # The hair line: high over the forehead, lower at the temples and back.
    line = front_line * front ** 2 + back_line * (1 - front ** 2)
    if style == 4:
        line = line - 0.06 * gauss(theta, phi, 0.35, 0.6, 0.25, 0.3) - 0.06 * gauss(theta, phi, -0.35, 0.6, 0.25, 0.3)
    if style == 5:
        line = np.where(np.abs(np.sin(theta)) > 0.55, 0.30, line)
    # No hair over the ears' place or in the face.
    edge = np.clip((line - v) / 0.025, 0, 1)
    ears = gauss(np.abs(theta), phi, math.pi / 2, 0.0, 0.22, 0.16)
    alpha = edge * (1 - ears)
    if style == 6:
        waves = 0.85 + 0.15 * np.sin(u * 120) * np.sin(v * 140)
        alpha = alpha * waves
    return alpha


def hair_picture(style, colour, front_line, back_line):
    alpha = hair_alpha(style, front_line, back_line)
    u, v = uv_grid(TEXTURE_SIZE)
    strands = 0.92 + 0.08 * np.sin(u * 400 + np.sin(v * 30) * 3)
    rgb = np.asarray(HAIR_COLOURS[colour], dtype=np.float64)[None, None, :] * strands[..., None]
    rgba = np.dstack([np.clip(rgb, 0, 255), alpha * 235])
    # Fewer distinct values keep the files small.
    rgba = (np.round(rgba / 4) * 4).clip(0, 255)
    return Image.fromarray(rgba.astype(np.uint8), "RGBA")


BEARD_STYLES = [(1, "stubble"), (2, "moustache"), (3, "goatee"), (4, "full"), (5, "chin_strap")]
BEARD_ORIGIN = (26, 272)
BEARD_SIZE = (460, 220)


def beard_picture(style, colour):
    w, h = BEARD_SIZE
    y, x = np.mgrid[0:h, 0:w]
    u = (x + BEARD_ORIGIN[0] + 0.5) / TEXTURE_SIZE
    v = (y + BEARD_ORIGIN[1] + 0.5) / TEXTURE_SIZE
    theta, phi = u_to_theta(u), v_to_phi(v)
    mouth = gauss(theta, phi, 0, -0.40, 0.12, 0.03)
    moustache = gauss(theta, phi, 0, -0.33, 0.16, 0.035)
    chin = gauss(theta, phi, 0, -0.62, 0.15, 0.12)
    jaw = np.clip(1 - np.abs(phi + 0.55) / 0.30, 0, 1) * np.clip(1 - np.abs(theta) / 1.3, 0, 1)
    cheeks = np.clip(1 - np.abs(phi + 0.30) / 0.35, 0, 1) * np.clip((np.abs(theta) - 0.35) / 0.3, 0, 1) \
        * np.clip(1 - np.abs(theta) / 1.35, 0, 1)
    if style == 1:
        alpha = 0.35 * np.clip(jaw + cheeks + moustache, 0, 1)
    elif style == 2:
        alpha = moustache
    elif style == 3:
        alpha = np.clip(moustache + chin, 0, 1)
    elif style == 4:
        alpha = np.clip(jaw + cheeks + moustache + chin, 0, 1)
    else:
        alpha = np.clip(jaw * np.clip((np.abs(theta) - 0.1) / 0.2, 0, 1) + chin * 0.6, 0, 1)
    alpha = np.clip(alpha * 1.3, 0, 1) * (1 - mouth)
    rgb = np.asarray(HAIR_COLOURS[colour], dtype=np.float64)[None, None, :] * np.ones((h, w, 1))
    rgba = np.dstack([rgb, alpha * 230])
    rgba = (np.round(rgba / 4) * 4).clip(0, 255)
    return Image.fromarray(rgba.astype(np.uint8), "RGBA")


# ---------------------------------------------------------------- clothing
# Masks for the three-colour filter: red, green and blue carry the first,
# second and third colour.

def cap_mesh(columns=32, rows=10):
    positions, uvs = [], []
    for r in range(rows + 1):
        phi = 0.42 + (math.pi / 2 - 0.42) * (1 - r / rows)   # crown top to brim line
        for c in range(columns + 1):
            theta = -math.pi + 2 * math.pi * c / columns
            p = head_surface(np.array(theta), np.array(phi)) * 1.06
            positions.append(p)
            uvs.append((0.21 + theta / (2 * math.pi) * 0.4, 0.25 + 0.45 * r / rows))
    quads = grid_quads(columns, rows)
    # The visor: a flat half ring in front, below the brim line.
    base = len(positions)
    brim_y = math.sin(0.42) * 1.06
    steps = 12
    for k in range(steps + 1):
        a = -1.2 + 2.4 * k / steps
        inner = (0.86 * math.sin(a), brim_y, 0.94 * math.cos(a))
        outer = (1.05 * math.sin(a), brim_y - 0.04, 1.45 * math.cos(a))
        positions += [inner, outer]
        uvs += [(0.5 + 0.48 * k / steps, 0.3), (0.5 + 0.48 * k / steps, 0.7)]
    for k in range(steps):
        a = base + 2 * k
        quads.append((a, a + 1, a + 3, a + 2))
    return np.asarray(positions, dtype=np.float64), quads, np.asarray(uvs)


def cap_mask():
    img = Image.new("RGBA", (512, 512), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rectangle((0, 128, 214, 360), fill=(255, 0, 0, 255))            # crown
    for k in range(6):                                                     # seams
        x = int(k * 214 / 6)
        draw.line((x, 128, x, 360), fill=(0, 255, 0, 255), width=2)
    draw.rectangle((0, 128, 214, 134), fill=(0, 255, 0, 255))              # button row
    draw.rectangle((256, 153, 502, 360), fill=(0, 0, 255, 255))            # visor
    return img


TORSO_CHEST = 1.35     # neck foot to the texture's last row
TORSO_LENGTH = 4.5     # the whole body, below the crop
SHOULDER_SPREAD = 1.35


def torso_mesh(columns=32, rows=12, grow=0.0):
    """Neck foot, shoulders and chest, then the body straight on down.

    The renderer frames the picture by the whole model's extent, so the
    body's length sets the head's size in the picture: this length leaves
    the cap's top inside the standard crop and the head about two thirds
    of the picture's width, the shoulders running out at its sides."""
    positions, uvs = [], []
    extra_rows = 3
    drops = [TORSO_CHEST * r / rows for r in range(rows + 1)]
    drops += [TORSO_CHEST + (TORSO_LENGTH - TORSO_CHEST) * r / extra_rows for r in range(1, extra_rows + 1)]
    for drop in drops:
        t = min(1.0, drop / TORSO_CHEST)
        y = -1.05 - drop
        shoulder = min(1.0, t / 0.35)
        half_width = 0.45 + 1.15 * SHOULDER_SPREAD * shoulder ** 0.7 + grow
        depth = 0.42 + 0.28 * shoulder + grow
        for c in range(columns + 1):
            theta = -math.pi + 2 * math.pi * c / columns
            positions.append((half_width * math.sin(theta), y, depth * math.cos(theta) - 0.15))
            uvs.append((0.68 + theta / (2 * math.pi) * 0.64, 0.2 + 0.8 * t))
    quads = grid_quads(columns, rows + extra_rows)
    return np.asarray(positions, dtype=np.float64), quads, np.asarray(uvs)


def body_mask():
    """The undershirt: black trim, white shirt, a blue band at the collar."""
    img = Image.new("RGBA", (512, 512), (0, 255, 0, 255))
    draw = ImageDraw.Draw(img)
    draw.rectangle((0, 0, 511, 112), fill=(0, 0, 255, 255))
    draw.rectangle((0, 100, 511, 112), fill=(255, 0, 0, 255))
    return img


def jacket_mask():
    img = Image.new("RGBA", (512, 512), (0, 255, 0, 255))
    draw = ImageDraw.Draw(img)
    draw.polygon([(300, 102), (400, 102), (350, 260)], fill=(255, 0, 0, 255))   # shirt in the V
    draw.line((300, 102, 350, 260), fill=(0, 0, 255, 255), width=8)           # lapels
    draw.line((400, 102, 350, 260), fill=(0, 0, 255, 255), width=8)
    return img


def jersey_mask(style):
    """Pin stripes in red, the jersey in green, trim in blue."""
    img = Image.new("RGBA", (512, 512), (0, 255, 0, 255))
    draw = ImageDraw.Draw(img)
    if style == 2:
        for x in range(0, 512, 18):
            draw.line((x, 102, x, 511), fill=(255, 0, 0, 255), width=2)
    draw.rectangle((0, 102, 511, 118), fill=(0, 0, 255, 255))                 # collar
    if style == 3:
        draw.rectangle((140, 102, 190, 511), fill=(0, 0, 255, 255))           # sleeves
        draw.rectangle((510 - 40, 102, 511, 511), fill=(0, 0, 255, 255))
    draw.line((350, 118, 350, 511), fill=(0, 0, 255, 255), width=3)           # placket
    return img


def small_mesh(centre, size, columns=8, rows=4):
    """An ellipsoid of the three half sizes: the eyes, teeth, jaw and tongue."""
    positions, uvs = [], []
    for r in range(rows + 1):
        phi = math.pi / 2 - math.pi * r / rows
        for c in range(columns + 1):
            theta = -math.pi + 2 * math.pi * c / columns
            positions.append((centre[0] + size[0] * math.cos(phi) * math.sin(theta),
                              centre[1] + size[1] * math.sin(phi),
                              centre[2] + size[2] * math.cos(phi) * math.cos(theta)))
            uvs.append((c / columns, r / rows))
    quads = grid_quads(columns, rows)
    return np.asarray(positions, dtype=np.float64), quads, np.asarray(uvs)


# ---------------------------------------------------------------- morphs

def face_morphs(positions, theta, phi):
    p = positions
    n = len(p)
    zero = np.zeros((n, 3))
    near_mouth = gauss(theta, phi, 0, -0.40, 0.28, 0.12)[:, None]
    corners = gauss(np.abs(theta), phi, 0.14, -0.40, 0.09, 0.08)[:, None]
    side = np.sign(theta)[:, None]
    upper_lip = gauss(theta, phi, 0, -0.37, 0.14, 0.03)[:, None]
    lower_lip = gauss(theta, phi, 0, -0.44, 0.14, 0.04)[:, None]
    jaw = (gauss(theta, phi, 0, -0.65, 0.5, 0.22))[:, None]
    brows = gauss(np.abs(theta), phi, 0.34, 0.25, 0.2, 0.06)[:, None]
    lid_l = gauss(theta, phi, EYE_THETA, EYE_PHI + 0.04, 0.1, 0.04)[:, None]
    lid_r = gauss(theta, phi, -EYE_THETA, EYE_PHI + 0.04, 0.1, 0.04)[:, None]
    cheeks = gauss(np.abs(theta), phi, 0.5, -0.2, 0.2, 0.12)[:, None]
    ears = gauss(np.abs(theta), phi, math.pi / 2, 0.0, 0.22, 0.16)[:, None]
    vec = lambda x, y, z: np.array([[x, y, z]], dtype=np.float64)  # noqa: E731
    morphs = [
        ("mouth_wide", corners * side * vec(0.05, 0, 0)),
        ("lips_part", lower_lip * vec(0, -0.05, 0) + upper_lip * vec(0, 0.01, 0)),
        ("frown", corners * vec(0, -0.035, 0)),
        ("mouth_open", jaw * vec(0, -0.12, -0.02) + lower_lip * vec(0, -0.03, 0)),
        ("smile_closed", corners * (vec(0, 0.035, -0.015) + side * vec(0.02, 0, 0))),
        ("smile_broad", corners * (vec(0, 0.05, -0.02) + side * vec(0.04, 0, 0)) + cheeks * vec(0, 0.02, 0.015)),
        ("blink_left", lid_l * vec(0, -0.05, 0.01)),
        ("blink_right", lid_r * vec(0, -0.05, 0.01)),
        ("brows_up", brows * vec(0, 0.04, 0)),
        ("brows_down", brows * vec(0, -0.03, 0.01)),
        ("cheeks_puff", cheeks * (side * vec(0.03, 0, 0) + vec(0, 0, 0.02))),
        ("squint", (lid_l + lid_r) * vec(0, -0.025, 0)),
        ("sneer", upper_lip * vec(0, 0.02, 0) * np.clip(theta, 0, None)[:, None]),
        ("ears_out", ears * side * vec(0.12, 0, -0.02)),
    ]
    del near_mouth, zero
    return morphs


def rotation_moves(positions, centre, axis, angle):
    q = positions - np.asarray(centre)
    c, s = math.cos(angle), math.sin(angle)
    if axis == "y":
        rotated = np.stack([q[:, 0] * c + q[:, 2] * s, q[:, 1], -q[:, 0] * s + q[:, 2] * c], axis=1)
    else:
        rotated = np.stack([q[:, 0], q[:, 1] * c - q[:, 2] * s, q[:, 1] * s + q[:, 2] * c], axis=1)
    return rotated - q


# ---------------------------------------------------------------- controls

def orthonormal(vectors):
    result = []
    for v in vectors:
        v = np.asarray(v, dtype=np.float64)
        for r in result:
            v = v - np.dot(v, r) * r
        result.append(v / np.linalg.norm(v))
    return result


def controls_file():
    shape_means, shape_spreads, tex_means, tex_spreads = [], [], [], []
    # Group 0 is all faces; 1 light, 2 dark, 3 light olive, 4 medium brown.
    tone = {0: (0.0, 0.0), 1: (0.7, -0.2), 2: (-2.4, 0.3), 3: (0.3, 0.8), 4: (-1.1, 0.4)}
    nose = {0: 0.0, 1: 0.3, 2: -0.4, 3: -0.6, 4: 0.0}
    width = {0: 0.0, 1: 0.0, 2: 0.4, 3: 0.5, 4: 0.2}
    lips = {0: 0.0, 1: -0.3, 2: 0.8, 3: 0.0, 4: 0.3}
    for group in range(5):
        sm = np.zeros(SHAPE_COUNT)
        sm[3], sm[4], sm[10] = nose[group], width[group], lips[group]
        ss = np.full(SHAPE_COUNT, 0.9)
        tm = np.zeros(TEXTURE_COUNT)
        tm[0], tm[1] = tone[group]
        ts = np.full(TEXTURE_COUNT, 0.5)
        ts[0] = 1.4 if group == 0 else 0.35
        shape_means.append(sm)
        shape_spreads.append(ss)
        tex_means.append(tm)
        tex_spreads.append(ts)
    shape_dirs = orthonormal([
        np.eye(SHAPE_COUNT)[6] * 0.6 + np.eye(SHAPE_COUNT)[7] * -0.5 + np.eye(SHAPE_COUNT)[11] * 0.4,   # age
        np.eye(SHAPE_COUNT)[5] * -0.7 + np.eye(SHAPE_COUNT)[8] * -0.6 + np.eye(SHAPE_COUNT)[0] * -0.3,  # gender
        np.eye(SHAPE_COUNT)[7] * 0.7 + np.eye(SHAPE_COUNT)[5] * 0.5 + np.eye(SHAPE_COUNT)[0] * 0.4,     # body mass
        np.eye(SHAPE_COUNT)[4] * 0.7 + np.eye(SHAPE_COUNT)[10] * 0.6 + np.eye(SHAPE_COUNT)[3] * -0.4,   # race mix
    ])
    tex_dirs = orthonormal([
        np.eye(TEXTURE_COUNT)[6] * 0.7 + np.eye(TEXTURE_COUNT)[5] * 0.3 + np.eye(TEXTURE_COUNT)[2] * -0.3,   # age
        np.eye(TEXTURE_COUNT)[5] * -0.7 + np.eye(TEXTURE_COUNT)[3] * 0.6 + np.eye(TEXTURE_COUNT)[2] * 0.3,   # gender
        np.eye(TEXTURE_COUNT)[0] * -0.8 + np.eye(TEXTURE_COUNT)[1] * 0.5,                                    # race mix
    ])
    # kind, selector, offset, scale, lowest, highest, direction
    controls = [
        (0, 0, 30.0, 15.0, 15.0, 90.0, shape_dirs[0]),
        (1, 0, 0.0, 0.6, -1.5, 1.5, shape_dirs[1]),
        (2, 0, 24.0, 4.0, 15.0, 40.0, shape_dirs[2]),
        (3, 0, 0.0, 1.0, -2.0, 2.0, shape_dirs[3]),
        (0, 1, 30.0, 15.0, 15.0, 90.0, tex_dirs[0]),
        (1, 1, 0.0, 0.6, -1.5, 1.5, tex_dirs[1]),
        (3, 1, 0.0, 1.0, -2.0, 2.0, tex_dirs[2]),
    ]
    out = [header("KFCT"), u16(SHAPE_COUNT), u16(TEXTURE_COUNT), u16(SHAPE_SPLIT), u16(TEXTURE_SPLIT)]
    for group in range(5):
        out += [floats(shape_means[group]), floats(shape_spreads[group]), floats(tex_means[group]),
                floats(tex_spreads[group])]
    out.append(u32(len(controls)))
    for kind, selector, offset, scale, low, high, direction in controls:
        out.append(u8(kind) + u8(selector) + u8(0) + floats([offset, scale, low, high]) + floats(direction))
    return b"".join(out)


def face_file():
    """The average face: group 0's means, no photo."""
    return header("KFFC") + u16(SHAPE_COUNT) + u16(TEXTURE_COUNT) + floats(np.zeros(SHAPE_COUNT)) \
        + floats(np.zeros(TEXTURE_COUNT)) + u32(0)


# ---------------------------------------------------------------- writing

def save_png(image, *path):
    image.save(os.path.join(*path), optimize=True)


def eye_centre(side):
    p = head_surface(np.array(side * EYE_THETA), np.array(EYE_PHI))
    return (float(p[0]), float(p[1]), float(p[2]) - 0.10)


def write_part(name, positions, quads, uvs, texture_basis_grids=None, detail=None, difference=(), stat=(),
               rigid_centre=None):
    write(os.path.join(ENDIAN, name + ".kmesh"), mesh_file(positions, quads, uvs, difference, stat))
    basis = rigid_shape_fields(positions, rigid_centre) if rigid_centre is not None else shape_fields(positions)
    write(os.path.join(ENDIAN, name + ".kshape"), shape_file(basis))
    if texture_basis_grids is not None:
        write(os.path.join(ENDIAN, name + ".ktexb"), texture_basis_file(texture_basis_grids))
        write(os.path.join(ENDIAN, name + ".kdetail"), detail_map_file(detail))


def main():
    for folder in (FACES, ENDIAN, BACKGROUND, JERSEYS):
        os.makedirs(folder, exist_ok=True)
    write(os.path.join(ENDIAN, "controls.kfc"), controls_file())
    write(os.path.join(ENDIAN, "face0.kff"), face_file())

    texture = face_texture()
    bases = texture_basis()
    detail = detail_map_weights()
    for name, columns, rows in (("facehi", 64, 40), ("facemed", 40, 26), ("facelo", 28, 18)):
        positions, quads, uvs, theta, phi = head_grid(columns, rows)
        write_part(name, positions, quads, uvs, bases, detail, face_morphs(positions, theta, phi))
        save_png(texture, FACES, name + ".png")

    eye_picture = eye_texture()
    eye_bases = eye_texture_basis()
    eye_detail = np.zeros((8, 8))
    for side, letter in ((1, "l"), (-1, "r")):
        centre = eye_centre(side)
        for suffix, columns, rows in (("hi", 16, 10), ("lo", 10, 6)):
            positions, quads, uvs = small_mesh(centre, (0.115, 0.115, 0.115), columns, rows)
            gaze = [("look_up", rotation_moves(positions, centre, "x", -0.3)),
                    ("look_left", rotation_moves(positions, centre, "y", -0.35)),
                    ("look_right", rotation_moves(positions, centre, "y", 0.35))]
            write_part("eye%s%s" % (letter, suffix), positions, quads, uvs, eye_bases, eye_detail, stat=gaze,
                       rigid_centre=centre)
            save_png(eye_picture, FACES, "eye%s%s.png" % (letter, suffix))

    positions, quads, uvs = cap_mesh()
    write_part("baseball_cap_base", positions, quads, uvs)
    save_png(cap_mask(), FACES, "baseball_cap_base.png")
    positions, quads, uvs = torso_mesh()
    write_part("body", positions, quads, uvs)
    save_png(body_mask(), FACES, "body.png")
    positions, quads, uvs = torso_mesh(grow=0.04)
    write_part("jacket", positions, quads, uvs)
    save_png(jacket_mask(), FACES, "jacket.png")
    for name, centre, size, colour in (("teethupper", (0, -0.36, 0.78), (0.16, 0.03, 0.08), (240, 236, 220)),
                                       ("teethlower", (0, -0.44, 0.76), (0.15, 0.03, 0.08), (236, 232, 216)),
                                       ("jaw", (0, -0.5, 0.6), (0.22, 0.06, 0.2), (150, 70, 70)),
                                       ("tongue", (0, -0.45, 0.68), (0.1, 0.02, 0.1), (190, 90, 95))):
        positions, quads, uvs = small_mesh(centre, size)
        write_part(name, positions, quads, uvs)
        save_png(flat_picture((32, 32), colour), FACES, name + ".png")

    for band, stem, count in ((0, "maleyoung", 20), (1, "malemiddle", 10), (2, "maleolder", 2)):
        for index in range(count):
            detail_picture(band, index).save(os.path.join(FACES, "%s%d.jpg" % (stem, index)), quality=80)

    for style, name, front_line, back_line in HAIR_STYLES:
        for colour in HAIR_COLOURS:
            save_png(hair_picture(style, colour, front_line, back_line), FACES,
                     "hair_%d_%d_%s.png" % (style, colour, name))
    for style, name in BEARD_STYLES:
        for colour in HAIR_COLOURS:
            save_png(beard_picture(style, colour), FACES, "beard_%d_%d_%s.png" % (style, colour, name))

    for index, (top, bottom) in enumerate((((70, 110, 160), (190, 210, 230)), ((40, 90, 50), (150, 190, 120)),
                                            ((90, 90, 95), (200, 200, 205)))):
        t = np.linspace(0, 1, 540)[:, None, None]
        img = np.asarray(top)[None, None, :] * (1 - t) + np.asarray(bottom)[None, None, :] * t
        img = np.repeat(img, 360, axis=1)
        Image.fromarray(img.astype(np.uint8), "RGB").save(os.path.join(BACKGROUND, "backdrop%d.jpg" % (index + 1)),
                                                            quality=85)

    for style, name in ((1, "plain"), (2, "pinstripes"), (3, "raglan")):
        save_png(jersey_mask(style), JERSEYS, "default_jersey_%d_%s.png" % (style, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
