#!/usr/bin/env python3
"""Writes the world records of older versions that world_fixtures_test.cpp reads.

  make_world_fixtures.py [FOLDER]   writes world_wNN.bin (default: beside this script)

Each file is one bare world record (no file header), written field by field
from the stored form as it stood in version NN, so the reader is checked
against a writer that is not its own.
"""
import base64
import os
import struct
import sys

CURRENT_SLOTS = [2, 4, 2, 9, 17, 5, 2, 7, 5, 5, 43, 6, 22, 2, 2, 64, 6, 3, 2, 2,
                 2, 3, 4, 2, 2, 2, 5, 7, 9, 5, 2, 2, 2, 3, 3, 2, 4]
NATION_ROW = 8          # 1-based row of the nation slot
OLD_NATION_VERSION = 2  # nations carrying their cities

# The pass key of the version 13 fixture, "ciphered key 13", enciphered with
# the built-in legacy world key (the default of "legacy_world_pass_key").
CIPHERED_KEY_13 = ("16b15421fdc799fa154565bea139ac6754de2df1ff5808c943c98f01e7c39444"
                   "679ea1e41e5c2bdc812bd620f5344212b77fb445fa7bca")


class Out:
    def __init__(self):
        self.data = bytearray()

    def i8(self, v): self.data += struct.pack('<b', v); return self
    def u8(self, v): self.data += struct.pack('<B', v); return self
    def i16(self, v): self.data += struct.pack('<h', v); return self
    def i32(self, v): self.data += struct.pack('<i', v); return self
    def u32(self, v): self.data += struct.pack('<I', v); return self
    def f32(self, v): self.data += struct.pack('<f', v); return self
    def f64(self, v): self.data += struct.pack('<d', v); return self

    def text(self, v):
        raw = v.encode('cp1252')
        self.i32(len(raw))
        self.data += raw
        return self

    def date(self, day, month, year):
        return self.i8(day).i8(month).i16(year).i8(0).i8(0).i8(0)

    def short_date(self, day, month, year):
        return self.i16(year).i8(month).i8(day)


def scrambled(text, first=17, last=211):
    """The platform string's scramble with fixed framing bytes."""
    if not text:
        return ''
    raw = text.encode('cp1252')
    framed = bytearray(len(raw) + 2)
    framed[0] = first
    framed[-1] = last
    for i, byte in enumerate(raw):
        key = (first * 7 + last * (2 * i + 1) + framed[i] * 13 + i) & 0xFF
        framed[i + 1] = byte ^ key
    return base64.b64encode(bytes(framed)).decode('ascii')


def old_nation(out, nation_id, name, cities):
    """A nation of record version 2 or before, its version-1 cities inside."""
    out.i32(nation_id).i32(8).text(name).text(name).text('').text(name + 'ish')
    out.i32(3).i32(0).i32(2)
    out.i32(8).i32(100)
    for _ in range(4):
        out.i32(-1).i32(0)
    out.i32(0)
    out.i32(len(cities))
    for city_id, city_name, population in cities:
        out.i32(city_id).text(city_name).text('').f64(50.0).f64(8.0).i32(population)
    out.i32(0)  # amateur pool


def base_fields(out, record_id, name, population=1000, languages=((8, 100),), main_language=8):
    out.i32(record_id).text(name).text('').i32(population).f32(1.0).u8(0)
    out.i32(0)
    out.i32(len(languages))
    for language_id, share in languages:
        out.i32(language_id).i32(share)
    out.i32(main_language)


def current_nation(out, nation_id, name, usa_flags=(0, 0), languages=((8, 100),), main_language=8):
    base_fields(out, nation_id, name, 5000000, languages, main_language)
    out.text(name).text('').i32(3).i32(0).i32(2).i32(0).i32(0).i32(0)
    out.u8(usa_flags[0]).u8(usa_flags[1]).i32(0)


def league_event(out, event_id, event_type):
    out.i32(event_id).i32(1).i32(event_type).date(1, 6, 2031).text('Event').u8(0).u8(0).u8(0)


def world_record(v, pass_key='', nations=None, states=(), cities=(), events=(), slots=None):
    out = Out()
    out.date(9, 4, 2031).i32(2029).i32(v)
    if v > 4:
        for value in (slots or CURRENT_SLOTS):
            out.i32(value)
        for _ in range(13):
            out.i32(0)
    out.text(pass_key)
    out.text('')                      # commish_pass
    out.i8(1).i8(1)                   # use_scouts, use_coaches
    for speed in (1.0, 1.25, 1.0, 1.5, 2.0):
        out.f64(speed)
    if v < 26:
        out.i8(0)
    out.i8(1)                         # injuries_enabled
    out.i32(3).i32(0).i32(0).i32(0)
    if v < 18:
        out.text('').text('').text('').i32(0).i32(0)
    out.i8(0)                         # disable_player_development
    if v < 18:
        out.text('')
    out.i8(0)                         # online_league
    if v > 35:
        out.i8(0).text('')
    if v > 37:
        out.text('')
    if v > 38:
        out.i32(314)                  # online_world_id
    if 40 <= v <= 42:
        out.i32(-99)
    if v > 40:
        out.text('league.zip').text('http://files.invalid/')
    out.i32(5)                        # position_player_fatigue
    out.i8(4).i8(4).i8(4)
    out.i8(4).i8(4).i8(1).i8(1)
    if v < 18:
        out.text('')
    out.i8(1).i8(0).i32(0).i8(1).i8(0)
    out.u8(50).u8(15).u8(5).u8(30)
    out.i16(50).i16(250).i16(10).i16(25)
    out.i8(1).i8(1).i8(1).i8(1).i8(1)
    out.u8(2).u8(0).u8(1).u8(1)
    for _ in range(7):
        out.i8(0)
    if v < 5:
        for _ in range(9):
            out.i8(0)
    out.i8(4).i8(0)
    if v < 18:
        out.text('')
    out.i8(0).i8(0).i8(0).i8(1)
    out.i8(0)                         # facegen_color_mode
    if v > 60:
        out.i8(2)
    if v > 7:
        out.u32(0)
    if v > 23:
        out.short_date(1, 1, 2030).short_date(2, 2, 2030)
    out.i8(0).i8(0)
    out.u8(0)                         # talent_change_randomness, read as 100
    out.i8(0)
    if v > 5:
        for _ in range(9):
            out.i8(1)
        out.i32(3).i32(3).i32(0)
    if v > 6:
        out.i8(1).i8(1)
    if v > 8:
        out.i8(3)
    if v > 9:
        out.i16(0)
    if v < 5:
        for _ in range(13):
            out.i8(0)
    out.i16(100)                      # no_beard_share
    out.i32(0)                        # beard-style table: no styles
    if v > 34:
        out.i32(2).i32(0)             # ethnicities
        out.i32(2).i32(0)             # continents: the default six follow
        out.i32(7)
    nation_list = nations or []
    out.i32(len(nation_list))
    for write_nation in nation_list:
        write_nation(out)
    if v > 34:
        out.i32(2).i32(len(states))
        for state_id, nation_id, name in states:
            base_fields(out, state_id, name)
            out.i32(nation_id)
        out.i32(3).i32(len(cities))
        for city_id, nation_id, state_id, name in cities:
            base_fields(out, city_id, name)
            out.f64(42.5).f64(1.5).i32(nation_id).i32(state_id).i8(0)
        out.i32(3).i32(0)             # regions
    out.i32(0)                        # leagues
    out.i32(0)                        # schedule
    out.i32(len(events))
    for event_id, event_type in events:
        league_event(out, event_id, event_type)
    if v > 15:
        out.date(1, 1, 2031)
    if v > 16:
        out.i8(1)
    if 18 <= v <= 24:
        blocks = 3 if v > 20 else 2
        for _ in range(blocks):
            for _ in range(6):
                out.text('old')
            out.i32(0).i32(0).i8(0).i8(0)
        out.text('old')
    if v > 18:
        out.i32(0)
    if v > 19:
        out.i8(0)
    if v > 25:
        out.i8(0).i8(0)
    if v > 27:
        out.i8(0)
    if v > 34:
        out.i32(2)
    if v > 28:
        out.i32(0)                    # schools
    if v > 29:
        out.i8(0)
    if v > 35:
        out.text('')
    if v > 30:
        out.text('').text('')
    if 30 < v < 37:
        out.text('old')
    if v > 44:
        out.i8(0)
    if v > 41:
        out.i16(0).i16(0).text('').text('').i16(0).i16(0)
    if v > 45:
        out.i8(0)
    if v > 48:
        out.i32(0)
    if v > 31:
        out.i32(5).i32(0)             # ongoing stories
    if v > 32:
        out.i32(0)
    if v > 44:
        out.text('')
    if v > 46:
        out.i8(1)
    if v > 51:
        out.i32(0)
    if v > 57:
        out.i32(0)
    if v > 61:
        out.i8(0)
    if v > 62:
        out.i8(0).i32(60).i8(1).i8(0)
    if v > 63:
        out.text('')
    return bytes(out.data)


def old_slots():
    slots = list(CURRENT_SLOTS)
    slots[NATION_ROW - 1] = OLD_NATION_VERSION
    return slots


def old_nations():
    """One nation with a city, one without: only the first is kept."""
    return [lambda out: old_nation(out, 5, 'Korvenland', [(40, 'Harbourton', 90000)]),
            lambda out: old_nation(out, 6, 'Emptyland', [])]


def fixtures():
    yield 'world_w04.bin', world_record(4, 'plain key 4', old_nations())
    yield 'world_w11.bin', world_record(11, 'plain key 11', old_nations(), slots=old_slots())
    yield 'world_w13.bin', world_record(13, CIPHERED_KEY_13, old_nations(), slots=old_slots())
    yield 'world_w14.bin', world_record(14, scrambled('scrambled key 14'), old_nations(), slots=old_slots())
    yield 'world_w21.bin', world_record(21, '', old_nations(), slots=old_slots())
    yield 'world_w26.bin', world_record(26, '', old_nations(), events=[(1, 25), (2, 26), (3, 29)],
                                        slots=old_slots())
    for v in (40, 41, 42):
        yield 'world_w%d.bin' % v, world_record(v, '', [lambda out: current_nation(out, 5, 'Korvenland')])
    usa_twice = [lambda out: current_nation(out, 3, 'United States'),
                 lambda out: current_nation(out, 9, 'The United States'),
                 lambda out: current_nation(out, 4, 'united states')]
    yield 'world_w47.bin', world_record(47, '', usa_twice)
    builtin = [lambda out: current_nation(out, 1, 'Andorra', languages=((7, 50), (8, 50))),
               lambda out: current_nation(out, 6, 'Albania'),
               lambda out: current_nation(out, 228, 'United States'),
               lambda out: current_nation(out, 999, 'Nowhere')]
    yield 'world_w43.bin', world_record(43, '', builtin, states=[(1, 1, 'Andorra')],
                                        cities=[(1, 1, 1, 'Andorra la Vella')])
    flagged = [lambda out: current_nation(out, 3, 'Korvenland', usa_flags=(1, 1))]
    yield 'world_w48.bin', world_record(48, '', flagged)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, data in fixtures():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
