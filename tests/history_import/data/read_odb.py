#!/usr/bin/env python3
"""Reads a packed historical database as its layout is documented and
writes what it holds into the second file named, for the tests to
compare with the game's reader:
    line count, then "kind count" per kind present, then the fields of the
    first line of kind 0 after its header, joined by "|".
Exits 1 when the layout does not hold (a text not ended by a tab, bytes
left over, a count that does not match)."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
swap = data[0] != 0
order = ">" if swap else "<"
(count,) = struct.unpack(order + "i", data[1:5])
at = 5
kinds = {}
first_master = []
for _ in range(count):
    kind = data[at]
    (length,) = struct.unpack(order + "H", data[at + 1:at + 3])
    text = data[at + 3:at + 3 + length]
    at += 3 + length
    if length and not text.endswith(b"\t"):
        sys.exit(1)
    kinds[kind] = kinds.get(kind, 0) + 1
    if kind == 0 and kinds[kind] == 2:
        first_master = text.decode("latin-1").split("\t")[:-1]
if at != len(data):
    sys.exit(1)
with open(sys.argv[2], "w") as out:
    out.write("%d\n" % count)
    for kind in sorted(kinds):
        out.write("%d %d\n" % (kind, kinds[kind]))
    out.write("|".join(first_master) + "\n")
