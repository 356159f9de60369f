#!/usr/bin/python3
"""Draws the standard images of the report pages into data/templates/images:
backgrounds, bars, stars, the base diagrams, small share buttons and the
menus, all plain shapes in the colours of styles_Default.css. Needs
python3-pil; the output is deterministic for one Pillow version, so run it
again after a change and commit the files."""
import os

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'templates', 'images')

NAVY = (0x23, 0x34, 0x4D)
PAGE = (0xE9, 0xEC, 0xEF)
WHITE = (0xFF, 0xFF, 0xFF)
GOLD = (0xD4, 0xA0, 0x17)
SILVER = (0xA8, 0xAE, 0xB5)
GREEN = (0x3A, 0x8F, 0x4A)
RED = (0xB0, 0x30, 0x30)
GREY = (0x80, 0x80, 0x80)


def save(image, name):
    path = os.path.join(ROOT, name)
    if name.endswith('.jpg'):
        image.convert('RGB').save(path, 'JPEG', quality=90, optimize=True)
    elif name.endswith('.gif'):
        image.convert('P').save(path, 'GIF')
    else:
        image.save(path, 'PNG', optimize=True)


def fade(width, height, top, bottom):
    image = Image.new('RGB', (width, height))
    draw = ImageDraw.Draw(image)
    for y in range(height):
        share = y / max(1, height - 1)
        colour = tuple(round(t + (b - t) * share) for t, b in zip(top, bottom))
        draw.line([(0, y), (width - 1, y)], fill=colour)
    return image


def banner(width, height):
    image = fade(width, height, NAVY, (0x3C, 0x55, 0x7A))
    draw = ImageDraw.Draw(image)
    draw.line([(0, height - 3), (width, height - 3)], fill=GOLD, width=2)
    return image


def star(size, colour, half):
    image = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    centre = size / 2
    import math
    points = []
    for i in range(10):
        radius = centre - 1 if i % 2 == 0 else (centre - 1) * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append((centre + radius * math.cos(angle), centre - radius * math.sin(angle)))
    draw.polygon(points, fill=GREY + (255,))
    if half:
        left = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        ImageDraw.Draw(left).polygon(points, fill=colour + (255,))
        image.paste(left.crop((0, 0, size // 2, size)), (0, 0))
    else:
        draw.polygon(points, fill=colour + (255,))
    return image


def rating_bar(step):
    image = Image.new('RGB', (100, 8), PAGE)
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, 99, 7], outline=GREY)
    if step:
        share = step / 20
        colour = tuple(round(r + (g - r) * share) for r, g in zip(RED, GREEN))
        draw.rectangle([1, 1, max(1, step * 5 - 1), 6], fill=colour)
    return image


def bases(first, second, third):
    image = Image.new('RGBA', (30, 22), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for occupied, (x, y) in ((first, (22, 12)), (second, (15, 5)), (third, (8, 12))):
        diamond = [(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)]
        draw.polygon(diamond, fill=(GOLD if occupied else WHITE) + (255,), outline=NAVY + (255,))
    return image


def share_button(size, colour, letter_lines):
    image = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, size - 1, size - 1], radius=max(2, size // 6), fill=colour + (255,))
    for line in letter_lines:
        draw.line([(x * size, y * size) for x, y in line], fill=WHITE + (255,), width=max(1, size // 10))
    return image


def box(width, height):
    image = Image.new('RGBA', (width, height), (0, 0, 0, 0))
    ImageDraw.Draw(image).rounded_rectangle([0, 0, width - 1, height - 1], radius=6,
                                            fill=WHITE + (230,), outline=NAVY + (255,))
    return image


def tie(letter_is_hitter):
    image = Image.new('RGB', (40, 40), PAGE)
    draw = ImageDraw.Draw(image)
    draw.ellipse([10, 4, 30, 24], fill=GREY)
    draw.rectangle([6, 24, 34, 39], fill=GREY)
    if letter_is_hitter:
        draw.line([(30, 10), (38, 38)], fill=NAVY, width=3)
    else:
        draw.ellipse([30, 26, 38, 34], fill=WHITE, outline=RED)
    return image


def shadow(width, height, horizontal):
    """A soft grey shadow strip fading across its narrow side."""
    image = Image.new('RGBA', (width, height))
    span = height if horizontal else width
    for i in range(span):
        alpha = int(110 * (span - i) / span)
        for j in range(width if horizontal else height):
            image.putpixel((j, i) if horizontal else (i, j), (0, 0, 0, alpha))
    return image


def shadow_corner(size):
    image = Image.new('RGBA', (size, size))
    for i in range(size):
        for j in range(size):
            alpha = int(110 * max(0, size - max(i, j)) / size)
            image.putpixel((i, j), (0, 0, 0, alpha))
    return image


def shadow_end(size, horizontal):
    """The start of a strip: fades in along the strip so the shadow begins
    a few pixels in from the table's corner."""
    width, height = (size, 4) if horizontal else (4, size)
    image = Image.new('RGBA', (width, height), PAGE + (255,))
    return image


def panel_piece(width, height, edges):
    """A piece of the rounded white panel with a navy rim on the given edges
    (t, b, l, r)."""
    image = Image.new('RGBA', (width, height), WHITE + (255,))
    draw = ImageDraw.Draw(image)
    if 't' in edges:
        draw.rectangle([0, 0, width - 1, 1], fill=NAVY)
    if 'b' in edges:
        draw.rectangle([0, height - 2, width - 1, height - 1], fill=NAVY)
    if 'l' in edges:
        draw.rectangle([0, 0, 1, height - 1], fill=NAVY)
    if 'r' in edges:
        draw.rectangle([width - 2, 0, width - 1, height - 1], fill=NAVY)
    return image


def main():
    os.makedirs(ROOT, exist_ok=True)
    save(fade(16, 40, PAGE, NAVY), 'bg_bottom.jpg')
    logo = Image.new('RGB', (120, 40), NAVY)
    ImageDraw.Draw(logo).ellipse([4, 4, 36, 36], fill=WHITE, outline=RED)
    ImageDraw.Draw(logo).rectangle([44, 16, 116, 24], fill=GOLD)
    save(logo, 'bplogo.jpg')
    dot = Image.new('RGBA', (1, 1), NAVY + (255,))
    save(dot, 'dot1.png')
    save(Image.new('RGB', (1, 1), NAVY), 'dot1.gif')
    save(banner(980, 70), 'menu_wide.jpg')
    save(banner(760, 70), 'menu.jpg')
    save(Image.new('RGB', (1, 1), WHITE), 'pixel.gif')
    save(fade(16, 320, NAVY, PAGE), 'ruv_bg.jpg')
    save(box(200, 120), 'ruv_box.png')
    save(fade(760, 30, NAVY, (0x10, 0x18, 0x24)), 'ruv_logo_bottom.jpg')
    save(tie(True), 'tie_hitter.jpg')
    save(tie(False), 'tie_pitcher.jpg')
    save(banner(760, 90), 'report_header.jpg')
    save(banner(760, 30), 'report_header_2nd_menu.jpg')
    save(fade(760, 12, NAVY, (0x10, 0x18, 0x24)).convert('RGBA'), 'ruv_bottom_bar.png')
    for step in range(21):
        save(rating_bar(step), 'rating_bar_%02d.png' % step)
    save(star(16, GOLD, False), 'star_gold.png')
    save(star(16, GOLD, True), 'star_half_gold.png')
    save(star(16, SILVER, False), 'star_silver.png')
    save(star(16, SILVER, True), 'star_half_silver.png')
    for first in (0, 1):
        for second in (0, 1):
            for third in (0, 1):
                save(bases(first, second, third), 'base_%d_%d_%d.png' % (first, second, third))
    blue = (0x3B, 0x59, 0x98)
    sky = (0x1D, 0xA1, 0xF2)
    f_lines = [[(0.6, 0.2), (0.45, 0.2), (0.45, 0.85)], [(0.3, 0.45), (0.62, 0.45)]]
    t_lines = [[(0.25, 0.3), (0.75, 0.3)], [(0.5, 0.3), (0.5, 0.8)]]
    for size in (16, 32, 64):
        save(share_button(size, blue, f_lines), 'facebook_%d.png' % size)
        save(share_button(size, sky, t_lines), 'twitter_%d.png' % size)
    save(shadow(4, 8, False), 'shadow_right.png')
    save(shadow(8, 4, True), 'shadow_bottom.png')
    save(shadow_corner(4), 'shadow_corner.png')
    save(shadow_end(4, True), 'shadow_end_left.png')
    save(shadow_end(4, False), 'shadow_end_top.png')
    pieces = {'tl': (8, 8, 'tl'), 'tm': (8, 8, 't'), 'tr': (8, 8, 'tr'),
              'l': (8, 8, 'l'), 'm': (8, 8, ''), 'r': (8, 8, 'r'),
              'bl': (8, 8, 'bl'), 'bm': (8, 8, 'b'), 'br': (8, 8, 'br')}
    for name, (width, height, edges) in pieces.items():
        save(panel_piece(width, height, edges), 'panel1_%s.png' % name)


if __name__ == '__main__':
    main()
