#!/usr/bin/env python3
"""allocation_sites.py FILE [TOP [THROUGH]] - names the allocation sites a bench kept.

A bench run with KVRN_ALLOCATION_SITES=N writes one sampled stack a line
(count, then module+offset frames; see allocation_counter.cpp). This prints
the functions that most allocations pass through (inclusive), the nearest
caller outside the containers and the platform layer, and the top stacks,
each scaled back by N to whole-run allocations. THROUGH, a regular
expression, keeps only the stacks with a function it finds (e.g.
advance_world for a year's days)."""
import collections
import re
import subprocess
import sys


def name_frames(frames):
    """{(module, offset): [(function, file:line), ...innermost first]}"""
    by_module = collections.defaultdict(set)
    for frame in frames:
        module, _, offset = frame.rpartition("+")
        if module != "?":
            by_module[module].add(int(offset, 16))
    named = {}
    for module, offsets in by_module.items():
        offsets = sorted(offsets)
        # Return addresses: the call is the byte before.
        text = subprocess.run(["addr2line", "-a", "-f", "-C", "-i", "-e", module] +
                              ["0x%x" % (o - 1) for o in offsets],
                              capture_output=True, text=True, check=True).stdout.splitlines()
        current = None
        i = 0
        while i < len(text):
            line = text[i]
            if re.fullmatch(r"0x[0-9a-f]+", line):
                current = (module, int(line, 16) + 1)
                named[current] = []
                i += 1
                continue
            function = line
            where = text[i + 1] if i + 1 < len(text) else "??"
            named[current].append((function, re.sub(r"^.*/(src|bench|tests)/", r"\1/", where)))
            i += 2
    return named


def key_of(frame):
    module, _, offset = frame.rpartition("+")
    return (module, int(offset, 16)) if module != "?" else None


def outside_containers(function, where):
    return (where.startswith("src/") and not where.startswith("src/platform/")
            and not function.startswith(("std::", "__gnu_cxx")))


def main():
    path = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    through = re.compile(sys.argv[3]) if len(sys.argv) > 3 else None
    with open(path) as f:
        head = f.readline().split()
        every = int(head[1])
        stacks = []
        for line in f:
            parts = line.split()
            stacks.append((int(parts[0]), parts[1:]))
    named = name_frames({frame for _, frames in stacks for frame in frames})
    total = 0
    inclusive = collections.Counter()
    nearest = collections.Counter()
    first_project = collections.Counter()
    chains = collections.Counter()
    for count, frames in stacks:
        chain = []
        for frame in frames:
            chain.extend(named.get(key_of(frame), [("??", "??")]))
        if through and not any(through.search(function) for function, _ in chain):
            continue
        total += count
        for function in {function for function, _ in chain}:
            inclusive[function] += count
        near = next(((f, w) for f, w in chain if outside_containers(f, w)), ("??", "??"))
        nearest["%s  (%s)" % near] += count
        first = next(((f, w) for f, w in chain if w.startswith("src/")), ("??", "??"))
        first_project["%s  (%s)" % first] += count
        shown = [f for f, w in chain if w.startswith("src/")][:8]
        chains[" <- ".join(shown)] += count
    print("%d samples, one in %d: about %d allocations; lost %s" % (total, every, total * every, head[3]))
    for title, table in (("through (inclusive)", inclusive),
                         ("nearest caller outside the containers", nearest),
                         ("first project frame", first_project),
                         ("stacks (project frames, innermost first)", chains)):
        print("\n== %s" % title)
        for what, count in table.most_common(top):
            print("%10d %5.1f%%  %s" % (count * every, 100.0 * count / total, what))


if __name__ == "__main__":
    main()
