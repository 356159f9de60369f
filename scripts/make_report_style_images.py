#!/usr/bin/python3
"""Draws the background picture of the report pages' default style,
data/templates/images/ruv_bg_Default.jpg: a narrow strip, repeated across the
page, that fades from the header's dark blue into the page colour of
styles_Default.css. Needs python3-pil; the output is deterministic for one
Pillow version, so run it again after a change and commit the file."""
import os

from PIL import Image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'templates', 'images')

WIDTH = 16
HEIGHT = 320
TOP = (0x23, 0x34, 0x4D)       # .page_header's background
BOTTOM = (0xE9, 0xEC, 0xEF)    # body's background colour
FADE_START = 70                # the header's height: solid above


def colour_at(y):
    if y < FADE_START:
        return TOP
    share = (y - FADE_START) / (HEIGHT - 1 - FADE_START)
    share = share * share * (3 - 2 * share)   # smooth at both ends
    return tuple(round(t + (b - t) * share) for t, b in zip(TOP, BOTTOM))


def main():
    image = Image.new('RGB', (WIDTH, HEIGHT))
    pixels = image.load()
    for y in range(HEIGHT):
        colour = colour_at(y)
        for x in range(WIDTH):
            pixels[x, y] = colour
    os.makedirs(ROOT, exist_ok=True)
    image.save(os.path.join(ROOT, 'ruv_bg_Default.jpg'), 'JPEG', quality=90, optimize=True)


if __name__ == '__main__':
    main()
