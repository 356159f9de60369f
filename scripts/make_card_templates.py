#!/usr/bin/python3
"""Writes the baseball card template set "kvrn13" into
data/bb_cards/templates/kvrn13/: one XML picture template per card kind
(default, all_star, hof, hitter_award, pitcher_award, rookie_award,
defense_award) and, in images/, the card background and one frame per kind
whose picture window is transparent. Uses Pillow; the output is
deterministic, so run it again after a change and commit what it writes."""
import os

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'bb_cards', 'templates', 'kvrn13')
IMAGES = os.path.join(ROOT, 'images')

WIDTH, HEIGHT = 250, 350
WINDOW = (50, 34, 200, 259)   # the face picture's panel, 150 x 225
BANNER = (16, 268, 234, 334)

# Frame colour and the title the card kind shows (empty: none).
KINDS = {
    'default': ((0x2F, 0x4B, 0x7C), ''),
    'all_star': ((0xB0, 0x20, 0x30), 'ALL-STAR'),
    'hof': ((0xB8, 0x8A, 0x1E), 'HALL OF FAME'),
    'hitter_award': ((0x1F, 0x6E, 0x43), ''),
    'pitcher_award': ((0x3A, 0x3A, 0x8C), ''),
    'rookie_award': ((0x2A, 0x7F, 0x9E), ''),
    'defense_award': ((0x6B, 0x4A, 0x2A), ''),
}


def lighter(colour, share):
    return tuple(int(c + (255 - c) * share) for c in colour)


def background():
    picture = Image.new('RGBA', (WIDTH, HEIGHT), (0xF4, 0xF1, 0xE8, 255))
    draw = ImageDraw.Draw(picture)
    left, top, right, bottom = WINDOW
    for y in range(top, bottom):
        share = (y - top) / (bottom - top)
        shade = tuple(int(a + (b - a) * share) for a, b in zip((0xDD, 0xE4, 0xEE), (0xB8, 0xC5, 0xD6)))
        draw.line([(left, y), (right - 1, y)], fill=shade + (255,))
    return picture


def frame(colour):
    picture = Image.new('RGBA', (WIDTH, HEIGHT), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    draw.rectangle([0, 0, WIDTH - 1, HEIGHT - 1], outline=colour + (255,), width=10)
    draw.rectangle([10, 10, WIDTH - 11, HEIGHT - 11], outline=lighter(colour, 0.45) + (255,), width=2)
    left, top, right, bottom = WINDOW
    draw.rectangle([left - 4, top - 4, right + 3, bottom + 3], outline=colour + (255,), width=4)
    draw.rounded_rectangle(BANNER, radius=8, fill=colour + (255,))
    return picture


def element(**attributes):
    text = ' '.join('%s="%s"' % (name, value) for name, value in attributes.items())
    return '  <ELEMENT %s/>\n' % text


def template(kind, title):
    left, top, right, bottom = WINDOW
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>\n',
             '<!-- Baseball card of the kvrn13 set: %s. -->\n' % kind,
             '<PICTURE width="%d" height="%d">\n' % (WIDTH, HEIGHT)]
    lines.append(element(type='image', content='background.png', x=0, y=0, zorder=0))
    lines.append(element(type='image', content='PICTURE', default_content='background.png', x=left, y=top,
                         width=right - left, height=bottom - top, zorder=1, add_background=1))
    lines.append(element(type='image', content='frame_%s.png' % kind, x=0, y=0, zorder=2))
    lines.append(element(type='image', content='TEAM_LOGO', has_team=1, x=176, y=214, width=44, height=44,
                         zorder=3))
    lines.append(element(type='text', content='[%PERSON_NAME]', x=BANNER[0] + 6, y=BANNER[1] + 4,
                         width=BANNER[2] - BANNER[0] - 12, height=24, zorder=4, font_name='DejaVuSans-Bold',
                         font_x_size=22, font_y_size=22, font_color='#FFFFFF', align='shrink', valign='middle'))
    lines.append(element(type='text', content='[%POSITION] - [%TEAM_NAME_NICK]', has_team=1,
                         x=BANNER[0] + 6, y=BANNER[1] + 30, width=BANNER[2] - BANNER[0] - 12, height=16,
                         zorder=4, font_name='vera', font_x_size=13, font_y_size=13, font_color='#FFFFFF',
                         align='shrink', valign='middle'))
    lines.append(element(type='text', content='[%POSITION] - Free Agent', has_team=0,
                         x=BANNER[0] + 6, y=BANNER[1] + 30, width=BANNER[2] - BANNER[0] - 12, height=16,
                         zorder=4, font_name='vera', font_x_size=13, font_y_size=13, font_color='#FFFFFF',
                         align='shrink', valign='middle'))
    lines.append(element(type='text', content='[%YEAR]', x=16, y=14, width=60, height=18, zorder=4,
                         font_name='DejaVuSans-Bold', font_x_size=14, font_y_size=14, font_color='#303030',
                         align='left', valign='middle'))
    if title:
        lines.append(element(type='text', content=title, x=80, y=14, width=154, height=18, zorder=4,
                             font_name='DejaVuSans-Bold', font_x_size=14, font_y_size=14, font_color='#303030',
                             align='right', valign='middle'))
    lines.append('</PICTURE>\n')
    return ''.join(lines)


def main():
    os.makedirs(IMAGES, exist_ok=True)
    background().save(os.path.join(IMAGES, 'background.png'), optimize=True)
    for kind, (colour, title) in KINDS.items():
        frame(colour).save(os.path.join(IMAGES, 'frame_%s.png' % kind), optimize=True)
        with open(os.path.join(ROOT, kind + '.xml'), 'w', encoding='latin-1', newline='\n') as file:
            file.write(template(kind, title))


if __name__ == '__main__':
    main()
