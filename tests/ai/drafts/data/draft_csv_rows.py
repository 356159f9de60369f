#!/usr/bin/env python3
"""Reads an exported draft order and pool with the csv module and writes the
fields of every row, as the module parsed them, to csv_rows.txt in the same
folder: one row a line, the fields joined by " | ", the order's rows first,
then a line "--", then the pool's.

usage: draft_csv_rows.py FOLDER"""
import csv
import os
import sys


def rows(path):
    with open(path, newline="", encoding="latin-1") as f:
        return [" | ".join(row) for row in csv.reader(f)]


def main():
    folder = sys.argv[1]
    lines = rows(os.path.join(folder, "draft.csv"))
    lines.append("--")
    lines += rows(os.path.join(folder, "draft_eligible_players.csv"))
    with open(os.path.join(folder, "csv_rows.txt"), "w", encoding="latin-1") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
