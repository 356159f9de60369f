#!/usr/bin/env python3
"""Reads an exported draft order and pool with the csv module, checks their
columns, and fills the order's Player IDs from the pool in pool order with a
csv.reader / csv.writer round trip (default quoting).

usage: draft_csv_roundtrip.py FOLDER EXPECTED_TEAM_NAME
Exit status 0 when every check holds; the reason is printed otherwise."""
import csv
import os
import sys


def main():
    folder, team_name = sys.argv[1], sys.argv[2]
    order_path = os.path.join(folder, "draft.csv")
    pool_path = os.path.join(folder, "draft_eligible_players.csv")
    with open(order_path, newline="", encoding="latin-1") as f:
        order = list(csv.reader(f))
    with open(pool_path, newline="", encoding="latin-1") as f:
        pool = list(csv.reader(f))
    if not order[0][0].startswith("//Format") or not pool[0][0].startswith("//Format"):
        return "headers"
    names = set()
    for row in order[1:]:
        if len(row) != 7 or row[6] != "" or row[5] != "0":
            return "order row %r" % row
        int(row[0]), int(row[1]), int(row[2]), int(row[4])
        names.add(row[3])
    if team_name not in names:
        return "team name %r not among %r" % (team_name, sorted(names))
    for row in pool[1:]:
        if len(row) != 4 or row[3] != "eol":
            return "pool row %r" % row
        int(row[0])
    ids = [row[0] for row in pool[1:]]
    for i, row in enumerate(order[1:]):
        if i < len(ids):
            row[5] = ids[i]
    with open(order_path, "w", newline="", encoding="latin-1") as f:
        csv.writer(f).writerows(order)
    return None


if __name__ == "__main__":
    problem = main()
    if problem:
        print(problem)
        sys.exit(1)
