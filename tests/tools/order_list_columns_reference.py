#!/usr/bin/env python3
"""Orders the players of a CSV dump by the player table's rating, pitch,
position, running, contract and name columns, for both direction bytes,
with rules and keys of its own, for the list sort check.

Input: id,first,last, then raw fields named as in table() below (or, with
--coaches, coach_table()). Names are Latin-1. Output: one line a column and
byte: "column byte id id ...". With --position N only rows of that position
are ordered, and with --keep FIELD:LOW:HIGH only those whose field shows
LOW to HIGH on the 1 to 20 scale (the coach lists' filter).

The rules: the view's byte is the comparator's flag, negated for the name
columns. With flag 0 the larger key comes first. Ratings shown on a display
scale compare by the shown number (current ratings on 20 to 80, potentials
on 1 to 20, fielding and running on 2 to 8), equal numbers by name; names
compare last, then first name, accent-folded and case ignored, A to Z with
flag 0 and Z to A otherwise, equal names the larger id first."""
import csv
import sys
import unicodedata


def fold(text):
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


def sign(a, b):
    return (a > b) - (a < b)


def half_away(value):
    return int(value + 0.5) if value > 0 else -int(-value + 0.5)


def shown(raw, scale):
    if raw == 0:
        return 0
    if scale == "20-80":
        value = (half_away(raw / 3.33 + 20) + 2) // 5 * 5
    elif scale == "1-20":
        value = raw // 10 + 1
    else:  # 2-8
        value = raw // 31 + 2
    return max(value, 1)


CURRENT, POTENTIAL, OTHER = "20-80", "1-20", "2-8"


def table():
    columns = {}
    batting = ["contact", "gap", "power", "eye", "ks"]
    for first, split, scale in ((101, "overall", CURRENT), (106, "vsl", CURRENT), (111, "vsr", CURRENT),
                                (116, "talent", POTENTIAL)):
        for offset, rating in enumerate(batting):
            columns[first + offset] = ("shown", "b_%s_%s" % (split, rating), scale)
    pitching = ["stuff", "movement", "control"]
    for first, split, scale in ((201, "overall", CURRENT), (204, "vsl", CURRENT), (207, "vsr", CURRENT),
                                (210, "talent", POTENTIAL)):
        for offset, rating in enumerate(pitching):
            columns[first + offset] = ("shown", "p_%s_%s" % (split, rating), scale)
    for column, field in ((213, "velocity"), (214, "stamina"), (216, "ground_fly"), (217, "hold")):
        columns[column] = ("raw", field, "name")
    for pitch in range(12):
        columns[218 + pitch] = ("raw", "pitch_%d" % pitch, "velocity")
        columns[230 + pitch] = ("raw", "pitch_talent_%d" % pitch, "velocity")
    fielding = ["infield_range", "infield_arm", "turn_dp", "infield_error", "outfield_range", "outfield_arm",
                "outfield_error", "catcher_arm", "catcher_ability"]
    for offset, rating in enumerate(fielding):
        columns[301 + offset] = ("shown", "f_" + rating, OTHER)
    for position in range(1, 10):
        columns[310 + position] = ("raw", "at_%d" % position, "name")
    for offset, rating in enumerate(["speed", "stealing", "baserunning"]):
        columns[401 + offset] = ("shown", "r_" + rating, OTHER)
    columns[16] = ("raw", "position", "role")
    columns[17] = ("first_known", "role", None)
    columns[31] = ("first_known", "uniform", None)
    for column, field in ((803, "contract_total"), (804, "contract_years"), (805, "extension_total"),
                          (806, "extension_years"), (807, "ml_years"), (808, "ml_days"), (809, "sec_days"),
                          (810, "sec_years"), (811, "pro_years"), (812, "options"), (813, "demand"),
                          (814, "fa_type")):
        columns[column] = ("raw", field, "name")
    columns[801] = ("salary", None, None)
    for column, first_name_first in ((1, True), (2, False), (4, False), (5, False)):
        columns[column] = ("name", first_name_first, None)
    return columns


def coach_table():
    columns = {1001: "position", 1002: "position", 1009: "age", 1010: "city", 1101: "experience"}
    skills = {1201: "scout_major", 1202: "scout_minor", 1203: "scout_international", 1204: "scout_amateur",
              1205: "scout_amateur_preference", 1301: "teach_hitting", 1302: "teach_pitching",
              1303: "teach_fielding", 1304: "handle_veterans", 1305: "handle_rookies", 1306: "handle_players",
              1401: "heal_legs", 1402: "heal_arms", 1403: "heal_back", 1404: "heal_other", 1405: "heal_rest"}
    columns.update(skills)
    table = {column: ("raw", field, "name") for column, field in columns.items()}
    # Coach names: folded last then first (1003, 1004), or exact bytes, case
    # counting (1006 last then first, 1007 first then last).
    table[1003] = ("name", False, None)
    table[1004] = ("name", False, None)
    table[1006] = ("exact", ("last_bytes", "first_bytes"), None)
    table[1007] = ("exact", ("first_bytes", "last_bytes"), None)
    return table


def main(source, target, coaches=False, position=None, keep=None):
    with open(source, newline="", encoding="latin-1") as handle:
        rows = list(csv.reader(handle))
    header, rows = rows[0], rows[1:]
    players = []
    for row in rows:
        record = dict(zip(header, row))
        for field in header:
            if field not in ("first", "last"):
                record[field] = int(record[field])
        record["names"] = (fold(record["last"]), fold(record["first"]))
        record["first_names"] = (fold(record["first"]), fold(record["last"]))
        record["last_bytes"] = record["last"].encode("latin-1")
        record["first_bytes"] = record["first"].encode("latin-1")
        if position is not None and record["position"] != position:
            continue
        if keep is not None and not keep[1] <= shown(record[keep[0]], "1-20") <= keep[2]:
            continue
        players.append(record)

    # Each rule's order as a sort key, which sorts at the speed of tuples
    # rather than of a comparison call per pair. Names and byte pairs go by
    # their rank among all rows, so that Z to A is a negated number.
    def ranks(value_of):
        values = sorted({value_of(player) for player in players})
        return {value: rank for rank, value in enumerate(values)}

    name_ranks = {False: ranks(lambda p: p["names"]), True: ranks(lambda p: p["first_names"])}

    def number(value, flag):
        return -value if flag == 0 else value   # flag 0: the larger first

    def by_name(p, flag, first_name_first=False):
        rank = name_ranks[bool(first_name_first)][p["first_names" if first_name_first else "names"]]
        return (rank if flag == 0 else -rank, -p["id"])   # equal names: the larger id first

    def first_known(p, flag, field):
        return (0 if p[field] == 0 else 1, number(p[field], flag)) + by_name(p, 0)

    def by_velocity(p, flag):
        return (number(p["velocity"], flag),) + by_name(p, flag)

    ties = {"name": by_name, "velocity": by_velocity,
            "role": lambda p, flag: first_known(p, flag, "role")}

    def salary(player):
        return player["salary_%d" % player["current_year"]] if player["is_major"] else 0

    def key_for(rule, flag):
        kind, field, extra = rule
        if kind == "shown":
            return lambda p: (number(shown(p[field], extra), flag),) + by_name(p, flag)
        if kind == "raw":
            return lambda p: (number(p[field], flag),) + ties[extra](p, flag)
        if kind == "first_known":
            return lambda p: first_known(p, flag, field)
        if kind == "salary":
            # Two without a salary go by their free agent type.
            return lambda p: ((number(salary(p), flag), number(p["fa_type"], flag) if salary(p) == 0 else 0)
                              + by_name(p, flag))
        if kind == "exact":
            exact_ranks = ranks(lambda p: (p[field[0]], p[field[1]]))

            def exact(p):
                rank = exact_ranks[(p[field[0]], p[field[1]])]
                return (rank if flag == 0 else -rank, -p["id"])
            return exact
        return lambda p: by_name(p, flag, field)

    with open(target, "w") as out:
        for column, rule in sorted((coach_table() if coaches else table()).items()):
            for byte in (0, 1):
                flag = (1 - byte) if rule[0] in ("name", "exact") else byte
                ordered = sorted(players, key=key_for(rule, flag))
                out.write("%d %d %s\n" % (column, byte, " ".join(str(p["id"]) for p in ordered)))


def option(name):
    arguments = sys.argv[3:]
    return arguments[arguments.index(name) + 1] if name in arguments[:-1] else None


if __name__ == "__main__":
    wanted_position = option("--position")
    kept = option("--keep")
    if kept is not None:
        field, low, high = kept.split(":")
        kept = (field, min(int(low), int(high)), max(int(low), int(high)))
    main(sys.argv[1], sys.argv[2], "--coaches" in sys.argv[3:],
         int(wanted_position) if wanted_position is not None else None, kept)
