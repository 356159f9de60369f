#!/usr/bin/env python3
"""make_batted_ball_tables.py - writes src/engine/model/batted_ball_tables.cpp,
the engine's zone tables of batted balls: for each outcome group, batter
side and batted-ball type a list of (cumulative bound out of 100000, zone).

The tables given whole are copied as they stand. The others come from a
small model of our own: a zone's share is the group's share of its depth
times the group's share of its direction, pulled toward the batter's side
(the third-base side for a right-handed batter), times a fixed per-zone
variation so that the two sides are tables of their own and not mirror
images. Foul zones are given only to outs in the air; hits land in fair
territory. Rows are listed from the highest zone number down.

Run: python3 scripts/make_batted_ball_tables.py (no arguments).
"""
import os
import random

CODES = ["13", "13S", "15", "15S", "23", "23F", "25", "25F", "2L", "2LF", "2R", "2RF", "3", "34",
         "34D", "34S", "3D", "3DF", "3F", "3L", "3S", "3SF", "4", "4D", "4M", "4MD", "4MS", "4S", "5",
         "56", "56D", "56S", "5D", "5DF", "5F", "5L", "5S", "5SF", "6", "6D", "6M", "6MD", "6MS", "6S",
         "78D", "78M", "78S", "78XD", "7D", "7LD", "7LDF", "7LM", "7LMF", "7LS", "7LSF", "7M", "7S",
         "89D", "89M", "89S", "89XD", "8LD", "8LM", "8LS", "8LXD", "8RD", "8RM", "8RS", "8RXD", "9D",
         "9LD", "9LDF", "9LM", "9LMF", "9LS", "9LSF", "9M", "9S", "HP", "W LL", "W L", "W LC", "W C", "W RC",
         "W R", "W RL", "2F"]
Z = {code: i for i, code in enumerate(CODES)}
FOUL = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37, 50, 52, 54, 71, 73, 75}

DIRECTION = {}
for zones, d in (([28] + list(range(32, 38)) + list(range(49, 55)), 0),
                 ([2, 3, 6, 7, 8, 9, 29, 30, 31, 38, 39, 43, 48, 55, 56], 1),
                 (list(range(44, 48)), 2),
                 ([24, 25, 26, 40, 41, 42] + list(range(61, 69)), 3),
                 (list(range(57, 61)), 4),
                 ([0, 1, 4, 5, 10, 11, 13, 14, 15, 22, 23, 27, 69, 76, 77], 5),
                 ([12] + list(range(16, 22)) + list(range(70, 76)), 6)):
    for z in zones:
        DIRECTION[z] = d

# Depth classes of the model: infield zones by their row, outfield by depth.
SHALLOW = {46, 53, 54, 56, 59, 63, 67, 74, 75, 77}
MEDIUM = {45, 51, 52, 55, 58, 62, 66, 72, 73, 76}
DEEP = {44, 48, 49, 50, 57, 61, 65, 69, 70, 71}
EXTRA_DEEP = {47, 60, 64, 68}
INFIELD_DEEP = {14, 16, 17, 23, 25, 30, 32, 33, 39, 41}
INFIELD_SHALLOW = {1, 3, 15, 20, 21, 26, 27, 31, 36, 37, 42, 43}
AROUND_PLATE = set(range(0, 12))


def depth_class(z):
    if z in SHALLOW: return "shallow"
    if z in MEDIUM: return "medium"
    if z in DEEP: return "deep"
    if z in EXTRA_DEEP: return "xdeep"
    if z in AROUND_PLATE: return "plate"
    if z in INFIELD_DEEP: return "infield_deep"
    if z in INFIELD_SHALLOW: return "infield_shallow"
    return "infield"


# Share of each direction for a right-handed batter; a left-handed one
# takes the mirror (direction 6 - d).
PULL = {
    "air_out": [0.8, 1.25, 1.1, 1.0, 0.9, 0.8, 0.6],
    "hit": [1.15, 1.2, 1.1, 1.0, 0.95, 0.85, 0.8],
}

# Depth shares per (group, type); zones of a class without a share get no row.
DEPTHS = {
    ("air_out", "fly"): {"shallow": 1.2, "medium": 2.6, "deep": 2.2, "xdeep": 0.7, "infield_deep": 0.25,
                         "infield": 0.1, "foul": 0.5},
    ("air_out", "line"): {"infield": 2.6, "infield_shallow": 1.6, "infield_deep": 1.0, "plate": 0.5,
                          "shallow": 1.0, "medium": 1.4, "foul": 0.15},
    ("air_out", "popup"): {"infield": 2.0, "infield_shallow": 2.4, "infield_deep": 0.9, "plate": 1.3,
                           "shallow": 0.9, "foul": 1.1},
    ("single", "line"): {"shallow": 2.6, "medium": 2.2, "deep": 0.35, "infield": 0.35, "infield_deep": 0.6},
    ("single", "fly"): {"shallow": 2.8, "medium": 1.3, "deep": 0.15, "infield_deep": 0.2},
    ("single", "popup"): {"shallow": 3.0, "medium": 0.4, "infield_deep": 0.8, "infield": 0.25},
    ("double", "line"): {"deep": 2.4, "medium": 1.2, "xdeep": 0.9, "shallow": 0.2, "infield_deep": 0.1},
    ("double", "fly"): {"deep": 2.6, "xdeep": 1.4, "medium": 0.7},
    ("double", "popup"): {"shallow": 1.0, "infield_deep": 0.3},
    ("triple", "line"): {"deep": 1.6, "xdeep": 2.0},
    ("triple", "fly"): {"deep": 1.3, "xdeep": 2.4},
}

# Where the groups that are not given whole may go (zones of classes with a
# share, fair zones only for hits), trimmed to fit the row counts.
ROW_LIMITS = {"air_out": (47, 62), "single": (21, 34), "double": (3, 46), "triple": (3, 46)}
# Popup doubles are rare bloops down the lines.
ONLY = {("double", "popup"): {Z["7LS"], Z["9LS"], Z["78S"], Z["89S"], Z["5D"], Z["3D"], Z["8LS"], Z["8RS"]}}

# Ground-ball singles keep the shares the Part gives for their main zones.
SINGLE_GROUND_MAIN = {
    "right": {"56D": 22.7, "6MD": 17.1, "56": 8.1, "4MD": 7.5, "34D": 7.3},
    "left": {"34D": 23.3, "4MD": 16.3, "6MD": 8.8, "56D": 7.2},
}
SINGLE_GROUND_REST = ["6D", "4D", "3D", "5D", "6", "4", "5", "3", "34", "6M", "4M", "56S", "34S", "6S", "4S",
                      "6MS", "4MS", "3S", "5S", "13", "15", "13S", "15S", "23", "25", "2L", "2R", "3L", "5L"]

GIVEN = {}


def given(group, side, btype, text):
    rows = []
    for item in text.split(","):
        bound, code = item.split()
        rows.append((int(bound), Z[code.strip('"')]))
    GIVEN[(group, side, btype)] = rows


given("ground_out", "right", "ground", '875 "6S", 1554 "6MS", 1580 "6MD", 11579 "6M", 11609 "6D", 33119 "6", 38934 "5S", 41982 "5L", 41995 "5F", 46162 "56S", 46171 "56D", 57925 "56", 64184 "5", 64521 "4S", 64828 "4MS", 64849 "4MD", 69767 "4M", 69797 "4D", 79181 "4", 80458 "3S", 81047 "3L", 81060 "3F", 82008 "34S", 82034 "34D", 85377 "34", 86654 "3", 87230 "2R", 87695 "2L", 88886 "25", 90675 "23", 92780 "15S", 94987 "15", 97314 "13S", 100000 "13"')
given("ground_out", "left", "ground", '425 "6S", 955 "6MS", 977 "6MD", 8900 "6M", 8906 "6D", 16674 "6", 17978 "5S", 18072 "5L", 18078 "5D", 19995 "56S", 20001 "56D", 22228 "56", 22725 "5", 23427 "4S", 23808 "4MS", 23825 "4MD", 30416 "4M", 30532 "4D", 53560 "4", 53566 "3SF", 58555 "3S", 63174 "3L", 63185 "3F", 65516 "34S", 65604 "34D", 79372 "34", 86952 "3", 87289 "2R", 87792 "2L", 87798 "25F", 88815 "25", 90113 "23", 92157 "15S", 94229 "15", 96654 "13S", 100000 "13"')
given("double", "right", "ground", '3578 "5D", 88026 "5L", 92071 "3D", 100000 "3L"')
given("double", "left", "ground", '2213 "5D", 29428 "5L", 31010 "5", 39554 "3D", 100000 "3L"')
given("triple", "right", "ground", '5556 "5D", 38889 "5L", 100000 "3L"')
given("triple", "left", "ground", '1724 "5L", 20689 "3D", 100000 "3L"')
given("triple", "right", "popup", '25000 "9S", 50000 "9LS", 100000 "3D"')
given("triple", "left", "popup", '33333 "9LS", 66666 "7LS", 100000 "5D"')
given("home_run", "right", "line", '997 "9LD", 3323 "9D", 4320 "8RXD", 9636 "8LXD", 13290 "89XD", 13622 "89D", 37210 "7LD", 76745 "7D", 100000 "78XD"')
given("home_run", "right", "fly", '869 "9LD", 3104 "9D", 5959 "8RXD", 13718 "8LXD", 13780 "8LD", 18187 "89XD", 18311 "89D", 34698 "7LD", 73308 "7D", 99627 "78XD", 100000 "78D"')
given("home_run", "left", "line", '20812 "9LD", 59391 "9D", 62437 "8RXD", 64468 "8LXD", 64976 "8LD", 93402 "89XD", 94418 "7LS", 96956 "7LD", 98479 "7D", 99494 "78XD", 100000 "78D"')
given("home_run", "left", "fly", '16936 "9LD", 51240 "9D", 59115 "8RXD", 62675 "8LXD", 92233 "89XD", 92449 "89D", 93420 "7LD", 95685 "7D", 99676 "78XD", 100000 "78D"')


def cumulative(weights):
    """(zone, weight) pairs to (bound, zone) rows, highest zone first, the
    bounds rounded so that they strictly increase and end at 100000."""
    items = sorted(weights.items(), key=lambda item: -item[0])
    total = sum(w for _, w in items)
    rows, running, last = [], 0.0, 0
    for i, (zone, w) in enumerate(items):
        running += w
        bound = 100000 if i == len(items) - 1 else int(round(running * 100000 / total))
        bound = max(bound, last + 1)
        rows.append((bound, zone))
        last = bound
    assert rows[-1][0] == 100000
    return rows


def modelled(group, side, btype, rng):
    depths = DEPTHS[(group, btype)]
    pull = PULL["air_out" if group == "air_out" else "hit"]
    weights = {}
    for z in range(78):
        if group != "air_out" and z in FOUL:
            continue
        if (group, btype) in ONLY and z not in ONLY[(group, btype)]:
            continue
        share = depths.get("foul") if z in FOUL else depths.get(depth_class(z))
        if not share:
            continue
        d = DIRECTION[z]
        d = d if side == "right" else 6 - d
        weights[z] = share * pull[d] * rng.uniform(0.55, 1.45)
    low, high = ROW_LIMITS[group]
    # Trim the smallest shares down to the row limit.
    while len(weights) > high:
        del weights[min(weights, key=weights.get)]
    assert len(weights) >= low, (group, side, btype, len(weights))
    return cumulative(weights)


def single_ground(side, rng):
    main = {Z[c]: share for c, share in SINGLE_GROUND_MAIN[side].items()}
    rest_share = 100.0 - sum(main.values())
    rest = {}
    for code in SINGLE_GROUND_REST:
        z = Z[code]
        if z in main:
            continue
        d = DIRECTION[z] if side == "right" else 6 - DIRECTION[z]
        deep = 2.0 if z in INFIELD_DEEP else 1.0
        rest[z] = deep * PULL["hit"][d] * rng.uniform(0.4, 1.6)
    total = sum(rest.values())
    weights = dict(main)
    for z, w in rest.items():
        weights[z] = w * rest_share / total
    while len(weights) > ROW_LIMITS["single"][1]:
        smallest = min((z for z in weights if z not in main), key=weights.get)
        del weights[smallest]
    return cumulative(weights)


# ---- Fielder weight rows: per side and batted-ball type, a row of
# integer weights by fielding position (1 pitcher .. 9 right field) for
# the zones that have one; the draw size is the row's sum.
P, C, B1, B2, B3, SS, LF, CF, RF = range(1, 10)
POSITIONS = {"P": P, "C": C, "1B": B1, "2B": B2, "3B": B3, "SS": SS, "LF": LF, "CF": CF, "RF": RF}

# Ground-ball rows, given whole; "always" rows are one fielder of weight 1.
# The two-draw rows ("15", "23", "25") are the engine's own code.
GROUND_ROWS = {
    "right": {"13": "P 2, 2B 1", "13S": "P 252, C 6", "15S": "P 126, C 4, 3B 100", "2L": "P 2, C 20",
              "2R": "P 2, C 21", "3": "1B 1", "34": "1B 392, 2B 391", "34D": "2B 1", "34S": "P 20, 1B 125, 2B 10",
              "3F": "1B 1", "3L": "1B 1", "3S": "P 15, 1B 218", "4": "1B 4, 2B 2193", "4D": "2B 1",
              "4M": "P 4, 2B 1125, SS 23", "4MD": "2B 1", "4MS": "2B 60, SS 12", "4S": "P 1, 1B 1, 2B 75",
              "5": "3B 1465, SS 1", "56": "3B 2206, SS 547", "56D": "SS 1", "56S": "P 6, 3B 933, SS 8",
              "5F": "3B 1", "5L": "3B 1", "5S": "3B 1329, SS 1", "6": "3B 67, SS 4971", "6D": "SS 1",
              "6M": "2B 32, SS 2310", "6MD": "SS 1", "6MS": "2B 7, SS 152", "6S": "3B 53, SS 152"},
    "left": {"13": "P 2, 2B 1", "13S": "P 252, C 6", "15S": "P 150, C 10, 3B 70", "2L": "P 2, C 20",
             "2R": "P 2, C 21", "3": "1B 1", "34": "1B 1104, 2B 1382", "34D": "2B 1", "34S": "P 25, 1B 332, 2B 8",
             "3F": "1B 1", "3L": "1B 1", "3S": "P 28, 1B 821", "3SF": "P 1", "4": "2B 1", "4D": "2B 1",
             "4M": "2B 49, SS 1", "4MD": "2B 1", "4MS": "2B 49, SS 1", "4S": "P 4, 2B 117", "5": "3B 1",
             "56": "3B 340, SS 63", "56D": "SS 1", "56S": "P 2, 3B 310, SS 2", "5D": "3B 1", "5L": "3B 1",
             "5S": "P 1, 3B 220", "6": "SS 1", "6D": "SS 1", "6M": "2B 7, SS 1427", "6MD": "SS 1",
             "6MS": "2B 4, SS 91", "6S": "3B 34, SS 43"},
}

# Rows of the other types the game quotes; they stand as given.
QUOTED_ROWS = {
    ("right", "line"): {"34": "1B 72, 2B 23", "78D": "LF 93, CF 14", "8LD": "LF 3, CF 148", "6MD": "SS 5, CF 4",
                        "89M": "CF 7, RF 133"},
    ("right", "fly"): {"78D": "LF 518, CF 141", "6MD": "LF 1, CF 2", "7S": "SS 1, LF 174", "9S": "2B 4, RF 441",
                       "78XD": "LF 270, CF 132", "89D": "CF 173, RF 762", "8LXD": "LF 13, CF 857"},
    ("right", "popup"): {"7S": "SS 10, LF 25", "8RS": "2B 26, SS 4, CF 45, RF 7", "9LS": "1B 4, 2B 15, RF 29"},
    ("left", "popup"): {"13S": "P 18, C 2, 1B 4, 3B 5", "15S": "P 9, C 1, 3B 8", "23": "P 6, C 3, 1B 16",
                        "23F": "P 1, C 20, 1B 18", "25": "P 4, C 3, 3B 26", "25F": "P 1, C 48, 3B 62",
                        "2L": "C 15, 1B 1, 3B 9", "2R": "P 2, C 8, 1B 3, 3B 3"},
}

# With the bases loaded these rows drop the catcher (and some give the
# pitcher everything behind the test); "P 1" is all to the pitcher.
BASES_LOADED_ROWS = {
    ("right", "ground"): {"25": "P 1"},
    ("left", "ground"): {"13S": "P 1", "15S": "P 1", "25": "P 1", "2L": "P 1", "2R": "P 1"},
    ("left", "popup"): {"13S": "P 1", "15S": "P 9, 3B 9", "23": "P 6, 1B 19", "23F": "P 1", "25": "P 1",
                        "25F": "P 1, 3B 110", "2L": "1B 16, 3B 9", "2R": "P 1"},
}


def parse_row(text):
    weights = [0] * 10
    for item in text.split(","):
        name, weight = item.split()
        weights[POSITIONS[name]] = int(weight)
    return weights


def area_fielder(z):
    if z <= 3: return P
    if z <= 11 or z == 86: return C
    if z <= 21: return B1
    if z <= 27: return B2
    if z <= 37: return B3
    if z <= 43: return SS
    if z <= 56: return LF
    if z <= 68: return CF
    return RF


# Infield neighbours who may take a ball in the air to an infield zone.
INFIELD_NEIGHBOURS = {P: [C, B1, B3], C: [P, B1, B3], B1: [B2, P, C], B2: [SS, B1, P], B3: [SS, P, C],
                      SS: [B3, B2, P]}
SHALLOW_POP_SHARES = {  # shallow outfield popups shared with the infielders
    "7LS": [B3, SS], "7S": [SS], "78S": [SS, CF], "8LS": [SS, B2], "8RS": [B2, SS], "89S": [B2, CF],
    "9S": [B2, B1], "9LS": [B1, B2],
}


def outfield_row(z, btype, rng):
    w = [0] * 10
    own = area_fielder(z)
    if 44 <= z <= 47 or 57 <= z <= 60:       # gaps: the corner outfielder most
        corner = LF if z <= 47 else RF
        total = rng.randint(120, 900)
        share = rng.uniform(0.70, 0.90)
        w[corner] = max(1, round(total * share))
        w[CF] = max(1, total - w[corner])
    elif 61 <= z <= 68:                        # center field: the center fielder
        corner = LF if z <= 64 else RF
        total = rng.randint(150, 900)
        w[CF] = round(total * rng.uniform(0.91, 0.99))
        w[corner] = max(1, total - w[CF])
    else:                                      # the corner zones: their own outfielder
        total = rng.randint(100, 600)
        w[own] = total
        if rng.random() < 0.35:
            helper = CF if DIRECTION[z] in (1, 5) else (SS if own == LF else B2)
            w[helper] = max(1, total // rng.randint(60, 200))
    code = CODES[z]
    if btype == "popup" and code in SHALLOW_POP_SHARES:
        for helper in SHALLOW_POP_SHARES[code]:
            w[helper] += max(1, round(sum(w) * rng.uniform(0.2, 0.6)))
    return w


def infield_row(z, btype, rng):
    w = [0] * 10
    own = area_fielder(z)
    w[own] = rng.randint(40, 300)
    for helper in INFIELD_NEIGHBOURS[own][:rng.randint(0, 2)]:
        w[helper] = max(1, round(w[own] * rng.uniform(0.02, 0.25)))
    if btype == "fly" and z in (23, 25, 39, 41, 14, 16, 30, 32):
        # Deep infield fly balls drift to the outfielder behind.
        behind = {23: RF, 14: RF, 16: RF, 25: CF, 41: CF, 39: LF, 30: LF, 32: LF}[z]
        w[behind] = max(1, round(w[own] * rng.uniform(0.5, 2.0)))
    return w


def fielder_rows(side, btype, rng):
    rows = {}
    if btype == "ground":
        for code, text in GROUND_ROWS[side].items():
            rows[Z[code]] = parse_row(text)
        return rows
    for z in list(range(78)) + [86]:
        if btype == "line" and (z <= 11 or z in FOUL or z == 86):
            continue
        if btype == "fly" and z <= 43 and z not in INFIELD_DEEP:
            continue
        if btype == "fly" and z == 86:
            continue
        if btype == "popup" and (z in DEEP or z in EXTRA_DEEP):
            continue
        rows[z] = outfield_row(z, btype, rng) if 44 <= z <= 77 else infield_row(z, btype, rng)
    for code, text in QUOTED_ROWS.get((side, btype), {}).items():
        rows[Z[code]] = parse_row(text)
    return rows


def build_fielders():
    rng = random.Random(20312)
    return {(side, btype): fielder_rows(side, btype, rng)
            for side in ("right", "left") for btype in ("ground", "line", "fly", "popup")}


def write_fielders(tables, out):
    out.append("\n// ---- Fielder weight rows by zone: weights of positions 1..9 (index 0 unused).\nnamespace {\n\n")
    names = {}
    for (side, btype), rows in tables.items():
        for label, table in (("", rows), ("_BASES_LOADED", {Z[c]: parse_row(t) for c, t in
                                                              BASES_LOADED_ROWS.get((side, btype), {}).items()})):
            name = f"FIELDERS_{side.upper()}_{btype.upper()}{label}"
            names[(side, btype, label)] = name
            out.append(f"constexpr FIELDER_ROW {name}[] = {{\n")
            for z in sorted(table):
                weights = ", ".join(str(v) for v in table[z][1:])
                out.append(f"    {{{z}, {{0, {weights}}}}},   // \"{CODES[z] if z < len(CODES) else '2F'}\"\n")
            if not table:
                out.append("    {-1, {}},\n")
            out.append("};\n")
    out.append("\n} // namespace\n\n")
    out.append("// [side][type]: side 0 right-handed, 1 left-handed.\n")
    for label, array in (("", "FIELDER_TABLES"), ("_BASES_LOADED", "BASES_LOADED_FIELDER_TABLES")):
        out.append(f"const FIELDER_TABLE {array}[2][BATTED_BALL_TYPE_COUNT] = {{\n")
        for side in ("right", "left"):
            cells = []
            for btype in ("ground", "line", "fly", "popup"):
                name = names[(side, btype, label)]
                rows = tables[(side, btype)] if not label else BASES_LOADED_ROWS.get((side, btype), {})
                cells.append(f"{{{name}, {len(rows)}}}")
            out.append("    {" + ", ".join(cells) + "},\n")
        out.append("};\n")


GROUPS = [("ground_out", ["ground"]), ("air_out", ["fly", "line", "popup"]),
          ("single", ["ground", "fly", "line", "popup"]), ("double", ["ground", "fly", "line", "popup"]),
          ("triple", ["ground", "fly", "line", "popup"]), ("home_run", ["fly", "line"])]
TYPE_CODE = {"ground": 0, "line": 1, "fly": 2, "popup": 3}


def build():
    rng = random.Random(20311)
    tables = {}
    for group, types in GROUPS:
        for side in ("right", "left"):
            for btype in types:
                key = (group, side, btype)
                if key in GIVEN:
                    tables[key] = GIVEN[key]
                elif group == "single" and btype == "ground":
                    tables[key] = single_ground(side, rng)
                else:
                    tables[key] = modelled(group, side, btype, rng)
    return tables


def write(tables, path):
    out = []
    out.append("// batted_ball_tables.cpp - the zone tables of batted balls, written by\n")
    out.append("// scripts/make_batted_ball_tables.py; edit the script, not this file.\n")
    out.append('#include "engine/model/batted_ball_tables.h"\n\nnamespace {\n\n')
    names = {}
    for (group, side, btype), rows in tables.items():
        name = f"{group.upper()}_{side.upper()}_{btype.upper()}"
        names[(group, side, btype)] = name
        out.append(f"constexpr ZONE_ROW {name}[] = {{\n")
        line = "   "
        for bound, zone in rows:
            item = f" {{{bound}, {zone}}},"
            if len(line) + len(item) > 100:
                out.append(line + "\n")
                line = "   "
            line += item
        out.append(line + "\n};\n\n")
    out.append("} // namespace\n\n")
    out.append("// [group][side][type]: side 0 right-handed, 1 left-handed; types by code.\n")
    out.append("const ZONE_TABLE ZONE_TABLES[ZONE_GROUP_COUNT][2][BATTED_BALL_TYPE_COUNT] = {\n")
    for group, _ in GROUPS:
        out.append(f"    {{ // {group}\n")
        for side in ("right", "left"):
            cells = []
            for btype in ("ground", "line", "fly", "popup"):
                name = names.get((group, side, btype))
                cells.append(f"{{{name}, {len(tables[(group, side, btype)])}}}" if name else "{nullptr, 0}")
            out.append("        {" + ", ".join(cells) + "},\n")
        out.append("    },\n")
    out.append("};\n")
    write_fielders(build_fielders(), out)
    with open(path, "w", newline="\n") as f:
        f.write("".join(out))


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(build(), os.path.join(root, "src", "engine", "model", "batted_ball_tables.cpp"))
