#!/usr/bin/env python3
"""Orders the players of a CSV dump by every statistic column in both
directions, with keys of its own, for the players' sort check.

Input: id,first,last then one column per statistic code; the innings codes
have a further "<code>_outs" column. Names are Latin-1. Output: one line a
code and flag: "code flag id id id ...".

The rule: with flag 0 the larger value comes first, with flag 1 the smaller;
equal values (and, for innings, equal outs) go by last name, then first
name, accent-folded and case ignored, A to Z with flag 0 and Z to A with
flag 1; equal names put the larger id first either way."""
import csv
import functools
import sys
import unicodedata


def fold(text):
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


def sign(a, b):
    return (a > b) - (a < b)


def main(source, target):
    with open(source, newline="", encoding="latin-1") as handle:
        rows = list(csv.reader(handle))
    header, rows = rows[0], rows[1:]
    players = []
    for row in rows:
        record = dict(zip(header, row))
        record["id"] = int(record["id"])
        record["names"] = (fold(record["last"]), fold(record["first"]))
        players.append(record)
    codes = [column for column in header[3:] if not column.endswith("_outs")]
    with open(target, "w") as out:
        for code in codes:
            outs = code + "_outs" if code + "_outs" in header else None
            for flag in (0, 1):
                def compare(a, b):
                    order = sign(float(a[code]), float(b[code]))
                    if order == 0 and outs:
                        order = sign(int(a[outs]), int(b[outs]))
                    if order != 0:
                        return -order if flag == 0 else order
                    order = sign(a["names"], b["names"])
                    if order != 0:
                        return order if flag == 0 else -order
                    return sign(b["id"], a["id"])
                ordered = sorted(players, key=functools.cmp_to_key(compare))
                out.write("%s %d %s\n" % (code, flag, " ".join(str(p["id"]) for p in ordered)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
