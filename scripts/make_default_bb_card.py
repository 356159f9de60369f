#!/usr/bin/python3
"""Draws data/pictures/default_bb_card.png, the blank baseball card the card
browser shows for a person who has no card yet: a framed card with an empty
picture panel (a ball and crossed bats in outline) and a blank name banner.
Uses Pillow and the shipped DejaVu font; the output is deterministic, so run
it again after a change and commit the picture."""
import math
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')
FONT = os.path.join(ROOT, 'fonts', 'DejaVuSans-Bold.ttf')

WIDTH, HEIGHT = 250, 350   # a trading card's 2.5 by 3.5 proportions
SCALE = 4                  # drawn large, then reduced for smooth edges

CARD = (0xF4, 0xF1, 0xE8)
BORDER = (0x2F, 0x4B, 0x7C)
BORDER_LIGHT = (0x5C, 0x7C, 0xB0)
PANEL_TOP = (0xDD, 0xE4, 0xEE)
PANEL_BOTTOM = (0xB8, 0xC5, 0xD6)
LINE = (0x8A, 0x99, 0xAE)
BANNER = (0x2F, 0x4B, 0x7C)
BANNER_TEXT = (0xFF, 0xFF, 0xFF)
STITCH = (0xC0, 0x4A, 0x3C)


def s(value):
    return int(round(value * SCALE))


def gradient_panel(width, height):
    panel = Image.new('RGB', (width, height))
    draw = ImageDraw.Draw(panel)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(int(round(PANEL_TOP[i] + (PANEL_BOTTOM[i] - PANEL_TOP[i]) * t)) for i in range(3))
        draw.line([(0, y), (width, y)], fill=colour)
    return panel


def bat(draw, cx, cy, angle, length):
    """A bat as a tapering outline from its knob to its barrel."""
    dx, dy = math.cos(angle), math.sin(angle)
    nx, ny = -dy, dx
    half = length / 2
    points = []
    steps = 24
    for k in range(steps + 1):
        t = k / steps
        along = -half + length * t
        radius = 2.2 + 5.8 * t ** 1.8   # handle thin, barrel thick
        points.append((cx + dx * along + nx * radius, cy + dy * along + ny * radius))
    for k in range(steps, -1, -1):
        t = k / steps
        along = -half + length * t
        radius = 2.2 + 5.8 * t ** 1.8
        points.append((cx + dx * along - nx * radius, cy + dy * along - ny * radius))
    draw.polygon([(s(x), s(y)) for x, y in points], fill=PANEL_TOP, outline=LINE, width=s(1.6))
    knob_x, knob_y = cx - dx * half, cy - dy * half
    draw.ellipse([s(knob_x - 3.5), s(knob_y - 3.5), s(knob_x + 3.5), s(knob_y + 3.5)], fill=PANEL_TOP,
                 outline=LINE, width=s(1.6))


def ball(draw, cx, cy, radius):
    draw.ellipse([s(cx - radius), s(cy - radius), s(cx + radius), s(cy + radius)], fill=(0xFB, 0xFA, 0xF6),
                 outline=LINE, width=s(1.6))
    # The two seams, each an arc with small stitches across it.
    for side in (-1, 1):
        seam_cx = cx + side * radius * 1.35
        seam_r = radius * 0.95
        box = [s(seam_cx - seam_r), s(cy - seam_r), s(seam_cx + seam_r), s(cy + seam_r)]
        start, end = (140, 220) if side > 0 else (-40, 40)
        draw.arc(box, start, end, fill=STITCH, width=s(1.2))
        for k in range(1, 6):
            a = math.radians(start + (end - start) * k / 6)
            px, py = seam_cx + seam_r * math.cos(a), cy + seam_r * math.sin(a)
            tx, ty = -math.sin(a), math.cos(a)
            nx, ny = math.cos(a), math.sin(a)
            draw.line([(s(px - nx * 2.2 + tx * 0.8), s(py - ny * 2.2 + ty * 0.8)),
                       (s(px + nx * 2.2 - tx * 0.8), s(py + ny * 2.2 - ty * 0.8))], fill=STITCH, width=s(1.0))


def main():
    big = Image.new('RGBA', (s(WIDTH), s(HEIGHT)), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    # The card with its rounded double border.
    draw.rounded_rectangle([0, 0, s(WIDTH) - 1, s(HEIGHT) - 1], radius=s(14), fill=BORDER)
    draw.rounded_rectangle([s(6), s(6), s(WIDTH - 6) - 1, s(HEIGHT - 6) - 1], radius=s(10), fill=CARD)
    draw.rounded_rectangle([s(10), s(10), s(WIDTH - 10) - 1, s(HEIGHT - 10) - 1], radius=s(8), outline=BORDER_LIGHT,
                           width=s(1.5))

    # The picture panel.
    left, top, right, bottom = 20, 20, WIDTH - 20, HEIGHT - 78
    panel = gradient_panel(s(right - left), s(bottom - top))
    big.paste(panel, (s(left), s(top)))
    draw.rectangle([s(left), s(top), s(right), s(bottom)], outline=BORDER, width=s(2))
    cx, cy = (left + right) / 2, (top + bottom) / 2 + 4
    bat(draw, cx, cy, math.radians(-60), 150)
    bat(draw, cx, cy, math.radians(-120), 150)
    ball(draw, cx, cy + 52, 22)

    # The name banner, left blank but for the word on it.
    banner_top, banner_bottom = HEIGHT - 66, HEIGHT - 24
    draw.rounded_rectangle([s(20), s(banner_top), s(WIDTH - 20), s(banner_bottom)], radius=s(6), fill=BANNER)
    font = ImageFont.truetype(FONT, s(17))
    text = 'BASEBALL CARD'
    box = draw.textbbox((0, 0), text, font=font)
    text_width, text_height = box[2] - box[0], box[3] - box[1]
    draw.text((s(WIDTH / 2) - text_width / 2 - box[0], s((banner_top + banner_bottom) / 2) - text_height / 2 - box[1]),
              text, font=font, fill=BANNER_TEXT)

    card = big.resize((WIDTH, HEIGHT), Image.LANCZOS)
    path = os.path.join(ROOT, 'pictures', 'default_bb_card.png')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    card.save(path, optimize=True)


if __name__ == '__main__':
    main()
