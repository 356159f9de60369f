#!/usr/bin/env python3
"""Writes league records of older record versions, field by field from the
league record table, for the league reader's tests. Each record carries the
values whose repairs on reading the tests check (revenue sharing 3 with a
share of 0, arbitration years above free agency, zero rounds and reveal
days, a negative champion, a stamina modifier out of range ...).

Usage: make_league_fixtures.py OUTPUT_FOLDER
Writes league_v<N>.bin for the versions in VERSIONS, little-endian.
"""
import os
import struct
import sys

VERSIONS = [6, 13, 23, 45, 48, 63]

# Stored sizes of an all-zero statistics line of the current line versions;
# the fixtures hold zero lines only.
BATTING_LINE_SIZE = 188
PITCHING_LINE_SIZE = 380
FIELDING_LINE_SIZE = 130

MINIMUM_SALARY = {6: 480000, 13: 500, 23: 501}
HIDDEN_VALUES = [11, 22, 33, 44, 55]


class Out:
    def __init__(self):
        self.data = bytearray()

    def u8(self, value):
        self.data += struct.pack('<B', value & 0xFF)

    def i16(self, value):
        self.data += struct.pack('<h', value)

    def u16(self, value):
        self.data += struct.pack('<H', value)

    def i32(self, value):
        self.data += struct.pack('<i', value)

    def u32(self, value):
        self.data += struct.pack('<I', value)

    def f64(self, value):
        self.data += struct.pack('<d', value)

    def text(self, value):
        raw = value.encode('cp1252')
        self.i32(len(raw))
        self.data += raw

    def date(self, year, month, day):
        self.u8(day)
        self.u8(month)
        self.i16(year)
        self.u8(0)
        self.u8(0)
        self.u8(0)

    def zeros(self, count):
        self.data += bytes(count)


def draft(out, v, inaugural):
    out.text('')
    for value in (1, 10, 0, 0, 1):   # current_round, rounds, reserved, reserved, current_pick
        out.i16(value)
    out.u8(0)
    out.u8(0)
    out.i32(1)                       # draft_mode
    out.i32(1 if inaugural else 0)   # draft_type
    out.i32(99)                      # league id, replaced by the league's
    out.i32(1)                       # one pick: round, pick, team
    out.i32(1)
    out.i32(1)
    out.i32(4)
    if v >= 47:
        out.u8(0)
    out.zeros(200 * 300 * 4)
    out.zeros(199 * 10 * 4)
    out.i32(0)                       # supplemental picks
    out.zeros(7 * 4 + 3)
    out.u8(0)
    out.i32(0)
    out.i32(0)                       # traded picks
    if v >= 27:
        out.i32(1)                   # one compensation pick: team, round, pick
        out.i32(6)
        out.i32(2)
        out.i32(3)
        if v >= 47:
            out.u8(0)
    if v >= 53:
        out.i32(0)


def rule_5_draft(out, v):
    out.text('')
    out.u16(1)
    out.u16(10)
    out.u16(0)
    out.u16(0)
    out.u8(0)
    out.u16(1)
    out.u8(0)
    out.u8(0)
    out.i32(99)
    out.i32(0)
    out.zeros(200 * 300 * 4)
    out.zeros(200 * 10 * 4)
    if v >= 54:
        out.i32(0)


def empty_record_book(out):
    # The lists follow from world record version 30 on; the tests read the
    # fixtures as parts of a current world.
    out.i32(0)
    out.zeros(204 * 4)


def league(v):
    out = Out()
    out.i32(5)                     # 1 league_id
    out.i32(1)
    out.i32(1)
    out.i32(0)
    out.text('Old League')         # 5
    out.text('OL')
    out.i32(3)
    for name in ('Pitcher', 'Hitter', 'Rookie', 'Defense'):
        out.text(name)
    out.u8(0)                      # 9 historical_league
    out.i32(-1)
    for _ in range(5):
        out.u8(0)
    out.u8(2)                      # 12 league_state
    out.i32(1999)
    out.u8(1)
    out.i32(0)
    out.f64(0.0)                   # 16 salary_market_factor: 0 reads 1.0
    out.u8(0)
    out.u8(0)                      # 18 draft_generate_rounds: 0 takes the rounds
    out.i32(1)                     # 19 one league value
    out.u8(3)
    out.i32(70)
    out.u8(0)                      # 20 spare
    out.u16(0)                     # 21
    out.u8(0)                      # 22 revenue_share_percent 0
    out.u8(0)                      #    soft_cap_percent
    out.u8(0)                      # 23
    for _ in range(8):             # 24
        out.u8(1)
    out.u16(2)                     # 25 preferred start day
    out.u16(25)                    #    active
    out.u16(40)
    out.u16(40)
    out.u16(172)
    out.u16(3)
    out.u16(10)
    out.u16(3)                     #    rules_fa_minimum_years
    out.u16(4)                     #    arbitration years: above free agency, reads 0
    out.u16(6)
    out.i16(0)                     # 26
    for _ in range(4):             # 27
        out.u16(0)
    out.i32(MINIMUM_SALARY.get(v, 480000))   # 28
    out.i32(0)
    out.u8(1)                      # 29
    out.u8(0)
    out.i32(30000)                 # 30
    out.u16(15)                    # 31 rules_amateur_draft_rounds
    out.i32(20000000)              # 32
    if v >= 42:                    # 33
        out.i32(1)
        out.i32(2)
        out.i32(3)
    out.u8(0)                      # 34
    out.f64(25.0)                  # 35
    out.u8(1)                      # 36
    out.u8(3)                      # 37 revenue sharing 3 reads 1
    out.i32(10000000)              # 38
    out.u8(1)                      # 39
    out.u8(1)
    out.u8(1)
    out.i32(200000)                # 40
    out.u8(0)                      # 41
    out.u8(0)
    for month in (7, 6, 12, 9, 7):   # 42
        out.date(1999, month, 1)
    out.i32(0)                     # 43
    for _ in range(8):             # 44
        out.i32(1000000)
    out.date(1999, 4, 5)           # 45
    out.date(1999, 4, 5)
    for _ in range(12):            # 46
        out.i16(0)
    for _ in range(6):             # 47
        out.f64(1.0)
    for _ in range(10):            # 48
        out.f64(1.0)
    out.i32(5000)                  # 49 ab
    out.i32(1)                     #    pa, recomputed
    out.f64(0.3)                   # 50
    out.i32(400)                   # 51 bb
    for _ in range(2):
        out.i32(0)
    out.i32(50)                    #    hp
    for _ in range(3):
        out.i32(0)
    for _ in range(8):             # 52
        out.f64(1.0)
    out.f64(27.5)                  # 53
    out.i32(50)                    # 54
    for _ in range(8 + 10):        # 55, 56
        out.i32(0)
    for _ in range(28):            # 57, 58
        out.i16(0)
    out.zeros(13 * BATTING_LINE_SIZE)   # 59
    out.zeros(PITCHING_LINE_SIZE)       # 60
    for _ in range(46):            # 61
        out.u16(7)
    out.f64(3.0)                   # 62 stamina modifier out of range: 1.0
    for r in range(50):            # 63
        out.text('Round %d' % (r + 1))
    for _ in range(4):             # 64
        out.u16(0)
    out.u8(0)                      # 65
    out.i32(-3)                    # 66 winner: reads 0
    out.i32(5)                     #    allstar_winner: reads 0
    out.u8(0)                      # 67
    out.i32(0)                     # 68 fixtures
    out.i32(1)                     # 69 one sub league of one division of two teams
    out.i32(0)
    out.text('AL')
    out.text('American')
    out.i32(0)
    out.u8(1)
    out.i32(1)
    out.i32(0)
    out.text('East')
    out.i32(0)
    out.i32(2)
    out.i32(1)
    out.i32(2)
    draft(out, v, False)           # 70
    draft(out, v, True)            # 71
    rule_5_draft(out, v)           # 72
    out.text('')                   # 73
    out.text('')
    out.i32(0)                     # 74
    out.i32(0)
    out.u8(1)                      # 75
    out.u8(1)
    out.i16(1999)                  # 76
    out.u8(1)                      # 77
    out.u8(0)
    out.text('')                   # 78
    out.i16(30)                    # 79
    for _ in range(7):             # 80
        out.i16(0)
    out.f64(4.0)                   # 81
    out.f64(0.3)
    for _ in range(4):             # 82
        out.u8(0)
    for _ in range(4):             # 83
        out.u8(0)
    out.f64(1.5)                   # 84 league_errors_modifier
    for _ in range(6):             # 85
        out.u8(0)
    if v >= 55:                    # 86
        out.u8(0)
        out.u8(3)
    for _ in range(9):             # 87
        out.u8(0)
    out.i16(0)                     # 88
    for _ in range(3):             # 89
        out.u8(0)
    out.text('')                   # 90
    out.u8(0)                      # 91 reveal days: 0 reads 30
    out.u8(20)
    out.i32(0)                     # 92 accomplishments
    out.i32(0)                     # 93 histories
    legacy_end = len(out.data)
    out.i32(4000000)               # 94
    if v >= 3:                     # 95, 96
        for _ in range(11):
            out.f64(1.0)
        out.u8(0)
    if v >= 4:
        out.u8(0)
    if v >= 5:
        out.u8(0)
        out.u8(0)
    if v >= 6:                     # 99 .. 103
        out.u8(1)
        for _ in range(50):
            out.u16(3)
        for _ in range(50):
            out.u16(0)
        rows = 11 if v == 6 else 51
        for sub_league in range(2):
            for row in range(rows):
                for position in range(50):
                    out.u8(7 if (sub_league, row, position) == (1, rows - 1, 49) else 0)
        for _ in range(512 * 10 * 2):
            out.i16(0)
            out.zeros(4)
            if v >= 54:
                out.u8(0)
    if v >= 8:                     # 104
        out.u8(0 if v == 13 else 12)
    if v >= 9:                     # 105
        out.u8(1)
    if v >= 10:
        out.u8(0)
    if v >= 11:
        out.u8(1)
    if v >= 12:
        out.u8(0)
        out.i32(0)
    if v >= 13:
        out.u8(1)
    if v >= 14:                    # 111
        for _ in range(10):
            out.f64(0.75)
            out.f64(1.25)
    if v >= 16:
        out.u32(0)
        out.u32(0)
    if v >= 17:
        out.f64(1.0)
    if v >= 18:
        out.u8(0)
    if v >= 19:
        out.u8(0)
    if v >= 20:
        out.f64(0.0)
        out.f64(0.0)
    if v >= 21:                    # 117, 118
        out.i32(0)
        for _ in range(14):
            out.i16(0)
    if v >= 22:
        out.i16(0)
    if v >= 23:
        out.u8(1)
        out.i32(1500000)
    if v >= 24:                    # 122
        out.zeros(10 * FIELDING_LINE_SIZE)
    if v >= 25:
        out.u8(0)
    if v >= 26:
        out.u8(0)
    if v >= 28:
        out.f64(1.0)
        out.i32(0)
    if v >= 29:                    # 127, 128
        empty_record_book(out)
    if v >= 30:
        empty_record_book(out)
    if v >= 31:
        out.i32(0)
        out.i32(0)
    if v >= 32:                    # 130, 131
        out.u8(0)
        for _ in range(29):
            out.u8(0)
            out.i32(0)
    if v >= 33:
        out.u8(0)
        out.i16(5)
    if v >= 34:
        out.u8(0)
    if v >= 35:
        out.i32(0)                 # notes
    if v >= 36:
        out.u8(0)
    if v >= 37:                    # 137 ten_five_rule stored 0
        out.u8(0)
    if v >= 38:
        out.u8(0)
        out.u8(0)
    if v >= 39:
        out.i32(0)                 # transactions
    if v >= 40:
        out.u8(0)
    if v >= 41:
        out.zeros(3)
    if v >= 43:
        out.u8(2)
    if v >= 44:                    # 143 .. 145
        out.u8(0)
        out.i32(0)
        out.i32(0)
    if v >= 45:
        out.u8(1)
    if v >= 46:                    # 147
        for value in HIDDEN_VALUES:
            out.i32(value)
    if v >= 48:
        out.u8(0)
    if v >= 51:                    # 149 career record book: 22 empty lists
        out.zeros(22 * 4)
    if v >= 52:
        out.i32(0)
    if v >= 56:
        out.i32(0)
    if v >= 57:
        out.u8(0)
    if v >= 58:
        out.u8(0)
    if v >= 59:
        out.u8(0)
    if v >= 60:
        out.i32(0)
    if v >= 61:
        out.u8(0)
    if v >= 62:
        out.u8(0)
    if v >= 63:
        out.u8(1)
    if v >= 64:
        out.i16(0)
    return bytes(out.data), legacy_end


def main():
    folder = sys.argv[1]
    for v in VERSIONS:
        data, legacy_end = league(v)
        with open(os.path.join(folder, 'league_v%d.bin' % v), 'wb') as f:
            f.write(data)
        if v == 6:
            with open(os.path.join(folder, 'league_v6_world_v3.bin'), 'wb') as f:
                f.write(data[:legacy_end])


if __name__ == '__main__':
    main()
