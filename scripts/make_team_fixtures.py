#!/usr/bin/env python3
"""make_team_fixtures.py - writes team records of the league's team file,
field by field from the team record's file table, for the reader tests of
older record versions; it knows nothing of the C++ writer.

    scripts/make_team_fixtures.py            writes tests/model/teams/data/*.bin
    scripts/make_team_fixtures.py check F    checks the leading block of a
                                             record the program wrote back
                                             after reading team_v22.bin

Values follow fixed rules so that a test can check them: every id and money
field of a part holds a number derived from its place. All numbers are
little-endian; strings are an int32 length and the bytes; dates 7 bytes.
"""
import os
import struct
import sys

LEADING_BLOCK_SIZE = 5651
BATTING_STATS_SIZE = 188
PITCHING_STATS_SIZE = 380
FIELDING_STATS_SIZE = 130
STRATEGY_FILE_ORDER = [10, 9, 7, 20, 17, 11, 12, 16, 6, 5, 18, 15, 8, 19, 4, 3, 2, 14, 1, 21, 22, 13, 0]


class Writer:
    def __init__(self):
        self.data = bytearray()

    def i8(self, v):
        self.data += struct.pack('<B', v & 0xFF)

    def i16(self, v):
        self.data += struct.pack('<h', v)

    def i32(self, v):
        self.data += struct.pack('<i', v)

    def u32(self, v):
        self.data += struct.pack('<I', v)

    def f64(self, v):
        self.data += struct.pack('<d', v)

    def text(self, s):
        raw = s.encode('latin-1')
        self.i32(len(raw))
        self.data += raw

    def date(self, day, month, year):
        self.data += struct.pack('<bbhbbb', day, month, year, 0, 0, 0)

    def zeros(self, n):
        self.data += bytes(n)


def leading_block(w, next_starter):
    """Depth chart ids 1000*kind + position*10 + slot, starts = slot; lineups
    2000 + spot; daily lineups 3000 + day*10 + spot; the staff 4000 +; the
    strategy value of coach index i in entry e is e*100 + i."""
    for kind in range(4):
        for position in range(13):
            w.i32(1000 * kind + position * 10)
            for slot in range(1, 5):
                w.i32(1000 * kind + position * 10 + slot)
                w.i16(slot)
                w.i16(0)
    for spot in range(36):
        w.i32(2000 + spot)
        w.i8(spot % 10 + 1)
    for day in range(4):
        for spot in range(9):
            w.i32(3000 + day * 10 + spot)
            w.i8(spot + 1)
    for i in range(6):
        w.i32(4000 + i)                 # rotation
    for i in range(2):
        w.i32(4100 + i)                 # spot starters
        w.i8(30 + i)
    for i in range(12):
        w.i32(4200 + i)                 # mop-up 2, middle 4, setup 4, closers 2
    w.i8(next_starter)                  # second flag: next starter
    w.i8(2)                             # third: rotation mode
    w.i8(5)                             # first: rotation size
    for entry in range(36):
        for index in STRATEGY_FILE_ORDER:
            w.i32(entry * 100 + index)
    for index in [1, 2, 0, 4, 3]:
        w.i32(50 + index)
    for index in [1, 0]:
        w.i8(60 + index)
    assert len(w.data) == LEADING_BLOCK_SIZE, len(w.data)


def season_finances(w, base):
    """Money m = base + n for the n-th int32 field; int16 fields 10 + n."""
    for n, kind in enumerate(['i', 'i', 'i', 'i', 'i', 'i', 'i', 'd', 'i', 'i', 'i', 'h', 'h', 'h',
                              'i', 'i', 'h', 'i', 'i', 'h']):
        if kind == 'i':
            w.i32(base + n)
        elif kind == 'h':
            w.i16(10 + n)
        else:
            w.f64(25.5)


def team_record(version, nations=3):
    w = Writer()
    leading_block(w, next_starter=0)
    w.zeros(BATTING_STATS_SIZE + 3 * PITCHING_STATS_SIZE + FIELDING_STATS_SIZE)
    for v in (162, 90, 72, 2):
        w.i16(v)
    w.f64(0.5555)
    w.f64(4.5)
    w.i16(3)
    w.i16(0)
    season_finances(w, 100000)
    season_finances(w, 200000)
    for list_base in (5000, 6000):      # active, 40-man
        for slot in range(200):
            w.i32(list_base + slot if slot < 25 else 0)
    for slot in range(166):             # disabled list
        w.i32(7000 + slot if slot in (0, 165) else 0)
    w.i8(0)                             # beards
    for day in range(4, 7):
        for spot in range(9):
            w.i32(3000 + day * 10 + spot)
            w.i8(spot + 1)
    for slot in range(200):
        w.i32(8000 + slot if slot < 40 else 0)
    for i in range(13):                 # head scout .. doctor
        w.i32(9000 + i)
    w.i32(7)                            # team id
    w.i8(0)                             # deleted
    for s in ('Dayton', 'DAY', 'Flyers', 'dayton.png'):
        w.text(s)
    for v in (1, 11, 12, 13, 1, 14):    # gender, city, park, league, sub league, nation
        w.i32(v)
    w.i8(1)                             # human team
    w.i32(15)                           # human id
    w.i8(0)                             # prevent moves
    for v in (0xFF102030, 0xFF405060, 0xFFFFFFFF):
        w.u32(v)
    w.i32(1)                            # level
    w.i32(0)                            # parent
    for i in range(20):
        w.i32(20 + i if i < 2 else 0)
    for v in (1, 0, 1, 0):
        w.i8(v)                         # fired flags
    for i in range(5):
        w.i32(0)
    w.i8(0)                             # all-star team
    w.text('DAY1')
    w.i16(4)                            # power ranking
    w.i8(1)
    w.text('')
    w.i8(0)
    w.i8(2)
    w.i8(1)
    for v in (1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1):
        w.i8(v)                         # lineup options, seven days vs. LHP
    w.text('DAYF')
    w.date(3, 4, 2031)
    for s in ('moves', 'all moves', 'league all', 'league moves'):
        w.text(s)
    w.i32(-500)
    w.i32(-600)
    for v in (0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005):
        w.u32(v)
    w.i16(3)                            # jersey style
    w.i8(1)                             # team file imported
    w.zeros(12)
    w.i32(2)                            # game results
    for game in range(2):
        w.i8(5 + game)
        w.i8(4)
        w.i32(20 + game)
        w.i8(3)
        w.i8(game)
        w.i8(game)
    w.i32(0)                            # history
    w.i32(0)                            # scouting reports
    for i in range(10):
        w.i32(300000 + i)               # scouting budgets, this and last season
    if version > 2:
        w.i32(1)
        w.i32(44)
        w.i32(2)
        w.i32(7)
        w.i8(1)
    if version > 3:
        for i in range(7):
            w.i32(4300 + i)
        w.i8(1)
    if version > 4:
        w.i32(750000)
    if version > 5:
        w.i32(9)
    if version > 7:
        w.i32(2)
        w.i32(61)
        w.i32(62)
    if version > 8:
        w.i8(3)
        w.i8(1)
    if version > 9:
        w.i32(17)                       # record book leading value
        for _ in range(204):
            w.i32(0)
    if version > 10:
        for v in (1001, 1002, 2001, 2002):
            w.i32(v)
    if version > 11:
        for v in (1011, 1012, 1013, 2011, 2012, 2013):
            w.i32(v)
    if version > 12:
        w.i32(1021)
        w.i32(2021)
    if version > 13:
        w.i32(1031)
        w.i32(2031)
    if version > 16:
        w.i8(2)
    if version > 17:
        for slot in range(200):
            w.i32(5000 + slot if slot < 25 else 0)
        w.i32(0)
        w.i32(3)
    if version > 18:
        w.i32(nations)
        for i in range(nations):
            w.i32(100 + i)
    if version > 19:
        w.i8(1)
    if version > 20:
        w.i8(1)
        w.i8(4)
    if version > 21:
        w.i32(123456)
    w.i32(0x5A5A5A5A)                   # a marker after the record
    return bytes(w.data)


def check(path):
    """A record the program wrote after reading team_v22.bin: its leading
    block must be the fixture's, with the stored next starter 0 read as 1."""
    data = open(path, 'rb').read()
    want = bytearray(team_record(22)[:LEADING_BLOCK_SIZE])
    want[2314] = 1
    if len(data) < LEADING_BLOCK_SIZE:
        sys.exit('%s: %d bytes, shorter than the leading block' % (path, len(data)))
    for offset in range(LEADING_BLOCK_SIZE):
        if data[offset] != want[offset]:
            sys.exit('%s: leading block differs at offset %d' % (path, offset))
    flags = struct.unpack_from('<BBB', data, 2314)
    print('%s: leading block agrees; flags next starter, mode, size = %r' % (path, flags))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == 'check':
        check(sys.argv[2])
        return
    out = os.path.join(os.path.dirname(__file__), '..', 'tests', 'model', 'teams', 'data')
    os.makedirs(out, exist_ok=True)
    fixtures = {
        'team_v6.bin': team_record(6),
        'team_v8.bin': team_record(8),
        'team_v13.bin': team_record(13),
        'team_v22.bin': team_record(22),
        'team_v22_300_nations.bin': team_record(22, nations=300),
    }
    for name, data in fixtures.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
