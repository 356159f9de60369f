#!/usr/bin/python3
"""Writes small skin.bin files of the older versions 14, 16 and 26 (and a
version 28 one that must be refused) into tests/ui/toolkit/data, each in the
layout its version had. Every file holds one style set, one font, one
colour, one image, one constant and one area with one page and one object;
the values are those the reader test expects.

Versions 5 and 7 come from before the named lists: the scalar block, one
area with one page whose objects are a button holding a label in the legacy
object form, then S9."""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'ui', 'toolkit',
                   'data')


class Writer:
    def __init__(self):
        self.data = bytearray()

    def b(self, v): self.data += struct.pack('<B', v)
    def i16(self, v): self.data += struct.pack('<h', v)
    def u16(self, v): self.data += struct.pack('<H', v)
    def i32(self, v): self.data += struct.pack('<i', v)
    def u32(self, v): self.data += struct.pack('<I', v)
    def u64(self, v): self.data += struct.pack('<Q', v)

    def text(self, s):
        raw = s.encode('latin-1') if s else b''
        self.i32(len(raw))
        self.data += raw

    def path(self, s):
        raw = s.encode('latin-1')
        self.data += raw + b'\0' * (2048 - len(raw))


def style_set(w, name, fg=0, font_id=255):
    w.b(1)              # stream version
    w.text(name)
    w.text('')          # image_filename
    w.b(0); w.b(1)      # shading_type, visible
    for index in range(15):
        w.u32(fg if index == 0 else 0)
    w.u32(0); w.u32(0); w.u16(0)
    w.b(font_id)
    for _ in range(15):
        w.i16(-1)
    w.b(0)              # no frame sets


def write_fixture(version):
    w = Writer()
    w.b(0)              # byte order: as written
    w.u16(version)
    if version >= 15:
        if version >= 26:
            w.b(1)                  # an (empty) image cache follows
            w.b(2); w.i32(0)
        else:
            w.b(0)
    v = version
    w.text('old skin v%d' % v)
    w.i16(1024); w.i16(768); w.b(3); w.b(14); w.u32(701)
    if v >= 17:
        w.i32(11)
    w.u32(0xFF111111); w.u32(0xFF101010); w.u32(0xFF121212)      # S7, S10, S11
    w.b(4)                                                       # S4
    if v >= 23:
        w.b(5); w.b(6)
    w.i16(208); w.i32(9); w.u32(0xFF131313); w.u32(0xFF141414)   # S8, S9, S12, S13
    if v <= 17:
        w.b(0); w.b(0)
    if v > 24:
        w.i32(17); w.u16(0x31); w.u32(19); w.u32(20); w.b(21); w.u16(0x32); w.u32(23)
        w.u32(24); w.b(25)
        style_set(w, 'A')
        w.u16(26); w.u32(27); w.u32(28); w.b(29)
    else:
        w.i32(17)
        w.data += bytes([1, 0, 1, 0])    # S18 = 0x10 + 0x01
        w.data += bytes([0, 1, 0, 1])    # S22 = 0x20 + 0x02
        style_set(w, 'A')
    style_set(w, 'B'); style_set(w, 'C'); style_set(w, 'D')
    if v > 24:
        w.b(32); w.b(33)
    w.b(30)
    if v > 17:
        w.b(31)
    # style sets
    w.i32(1); style_set(w, 'old_button', fg=0xFF223344, font_id=40)
    # fonts
    w.i32(1); w.text('DejaVuSans'); w.text('DejaVuSans.ttf')
    if v > 15:
        w.path('$MYAPPDATA/fonts')
    else:
        w.b(255); w.path('$MYAPPDATA/fonts')   # a FOLDER record
    w.b(40)
    # colours
    w.i32(1); w.text('ACCENT'); w.u32(0xFF2F6F9F)
    # images
    w.i32(1); w.text('ARROW'); w.text('arrow.png')
    if v > 15:
        w.path('$MYAPPDATA/images')
    else:
        w.b(255); w.path('$MYAPPDATA/images')
    # constants
    w.i32(1); w.text('UPPER_AREA_HEIGHT')
    if v > 16:
        w.b(8); w.text('24'); w.text(''); w.text('')
    else:
        w.i32(24)
    if v > 23:
        w.i32(0)        # dialogs
    # areas
    w.i32(1); w.text('main'); w.i16(0); w.i16(0); w.i16(1024); w.i16(768); w.i32(2)
    w.i32(1)            # pages
    w.u32(0xAB); w.text('page text')
    if v < 17:
        w.text('page.png')
    else:
        w.i32(0); w.i32(3)
    if v >= 26:
        w.i32(5); w.data += b'extra'
    w.i32(1)            # objects
    if v > 21:
        w.b(1)
    w.u32(2)            # kind (u32 from 13 to 26)
    w.text('caption'); w.i32(4); w.i32(5); w.text('six'); w.i32(7)
    w.i16(8); w.i16(9); w.i16(10); w.i16(11)
    if 11 <= v <= 17:
        w.i32(0)
    w.b(0)              # no own style set
    w.text('thirteen')
    if v >= 26:
        w.i32(8); w.data += b'fourteen'
    w.i32(0)            # O15: the first style set
    if v >= 21:
        w.i32(16)
    w.text('seventeen'); w.b(18); w.b(19)
    if v >= 19:
        w.b(1); w.i32(20)
    w.b(21); w.b(22)
    if v > 16:
        w.i32(0)        # O23: the first image
    if v > 20:
        w.i16(24); w.i16(25); w.text('twenty-six'); w.i32(-1)
    if v >= 20:
        w.i16(28); w.i16(29)
    w.i32(0)            # children
    if 8 <= v <= 17:
        w.b(0); w.b(0)  # the area's dropped bytes
    return bytes(w.data)


def legacy_object(w, v, kind, children):
    """An object of the legacy form (versions below 8)."""
    w.i32(kind)                                  # O2 as i32: 2 button, else label
    w.i32(3 if kind == 2 else 0)                 # shading_type
    w.i32(4); w.i32(5); w.i32(7)                 # O4, O5, O7
    w.b(1)                                       # visible
    w.i16(8); w.i16(9); w.i16(10); w.i16(11)     # O8 to O11
    if v >= 2:
        w.text('caption' if kind == 2 else 'label'); w.text('six')
    if kind == 2:
        w.text('thirteen')
        if v >= 7:
            w.text('seventeen')
        for colour in range(1, 7):               # bg, fg, fading, active, highlight, hl text
            w.u32(0xFF000000 | colour * 0x010101)
        w.i32(0)                                 # dropped
        flags = 0x1 | 0x10 | 0x200 | 0x1000 | 0x100000
        if v < 5:
            w.u16(flags & 0xFFFF)
        else:
            w.u32(flags)
        w.u16(0x000F)                            # shading_flags
        w.b(0); w.b(1)                           # dropped byte, B
        if v > 2:
            w.text('ok_button')
        if v >= 4:
            w.b(0)                               # O18
        if v >= 6:
            w.b(40); w.i16(12); w.i16(14)
    else:
        w.text('label text')
        for colour in (0xFF0A0A0A, 0xFF0B0B0B, 0xFF0C0C0C):
            w.u32(colour)
        w.u16(0x1 | 0x800)                       # G
        w.u16(0)                                 # shading_flags
        if v >= 6:
            w.b(41); w.i16(10); w.i16(11)
    w.i32(len(children))
    for child in children:
        legacy_object(w, v, child, [])


def write_legacy_fixture(version):
    v = version
    w = Writer()
    w.b(0)              # byte order: as written
    w.u16(v)            # no image cache before 15
    w.text('old skin v%d' % v)
    w.i16(1024); w.i16(768); w.b(3); w.b(14); w.u32(701)
    w.u32(0xFF111111); w.u32(0xFF101010); w.u32(0xFF121212)      # S7, S10, S11
    for index in range(8):                       # into the fixed style sets B, C, D
        w.u32(0xFF200000 + index)
    w.b(30)                                      # S30
    # areas, right after the scalar block
    w.i32(1); w.text('main'); w.i16(0); w.i16(0); w.i16(1024); w.i16(768); w.i32(2)
    w.i32(1)            # pages
    w.u32(0xAB); w.text('page text'); w.text('page.png')
    w.i32(1)            # objects: a button holding a label
    legacy_object(w, v, 2, [16])
    w.i32(9)            # S9 in place of the lists
    return bytes(w.data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for version in (5, 7):
        with open(os.path.join(out, 'skin_v%d.bin' % version), 'wb') as f:
            f.write(write_legacy_fixture(version))
    for version in (14, 16, 26):
        with open(os.path.join(out, 'skin_v%d.bin' % version), 'wb') as f:
            f.write(write_fixture(version))
    with open(os.path.join(out, 'skin_v28.bin'), 'wb') as f:
        f.write(bytes([0]) + struct.pack('<H', 28) + write_fixture(26)[3:])


if __name__ == '__main__':
    main()
