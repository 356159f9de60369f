#!/usr/bin/env python3
"""Filters and orders a player list the way the player table shows it, with
rules and keys of its own, for the player list's fill check.

Input: a CSV dump "id,first,last,position,role,avg,contact" (names
Latin-1, contact the raw 0-200 rating) and a file of cases, one a line:
"column byte position_filter contact_at_least" (-1: no condition).
Output: one line a case, "column byte position_filter contact_at_least"
followed by the listed ids in order.

The rules. Position filters: 0 everyone, 14 all but pitchers, 17 positions
3 to 6, 18 positions 7 to 9, 19 pitchers whose role is above 11 (relievers
and closers), another value that position, or pitchers of that role. The
condition compares the contact rating as shown on the 20 to 80 scale.
Order: the view's byte is the comparator's flag, negated for the name
column 2; with flag 0 the larger key comes first; equal keys go by last,
then first name, accent-folded and case ignored, A to Z with flag 0 and Z
to A otherwise; equal names put the larger id first."""
import csv
import functools
import sys
import unicodedata


def fold(text):
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


def sign(a, b):
    return (a > b) - (a < b)


def shown_20_80(raw):
    if raw == 0:
        return 0
    value = raw / 3.33 + 20
    rounded = int(value + 0.5)
    return max((rounded + 2) // 5 * 5, 1)


def passes_position(player, wanted):
    position, role = player["position"], player["role"]
    if wanted == 0:
        return True
    if wanted == 14:
        return position != 1
    if wanted == 17:
        return 3 <= position <= 6
    if wanted == 18:
        return 7 <= position <= 9
    if wanted == 19:
        return position == 1 and role > 11
    return position == wanted or (position == 1 and role == wanted)


def ordered(players, column, byte):
    flag = 1 - byte if column == 2 else byte

    def key(player):
        if column == 526:
            return player["avg"]
        if column == 101:
            return shown_20_80(player["contact"])
        return None

    def compare(a, b):
        if column != 2:
            result = sign(key(b), key(a))
            if flag:
                result = -result
            if result:
                return result
        result = sign(a["names"], b["names"])
        if flag:
            result = -result
        return result or sign(b["id"], a["id"])

    return sorted(players, key=functools.cmp_to_key(compare))


def main(source, cases, target):
    with open(source, newline="", encoding="latin-1") as handle:
        rows = list(csv.DictReader(handle))
    players = []
    for row in rows:
        players.append({"id": int(row["id"]), "position": int(row["position"]), "role": int(row["role"]),
                        "avg": float(row["avg"]), "contact": int(row["contact"]),
                        "names": (fold(row["last"]), fold(row["first"]))})
    with open(cases) as handle, open(target, "w") as out:
        for line in handle:
            if not line.strip():
                continue
            column, byte, position, at_least = (int(field) for field in line.split())
            listed = [p for p in players if passes_position(p, position)
                      and (at_least < 0 or shown_20_80(p["contact"]) >= at_least)]
            ids = " ".join(str(p["id"]) for p in ordered(listed, column, byte))
            out.write("%d %d %d %d %s\n" % (column, byte, position, at_least, ids))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
