#!/usr/bin/python3
"""Writes the shipped schedule files, data/schedules/*.lsdl, for the league
structures the schedule generator refuses (inter-league play or an
unbalanced schedule), in the format the program's schedule export writes.

ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5: two sub leagues of three five-team
divisions (teams 1-15 and 16-30), 162 games in 54 three-game series. Three
rotations within each sub league (15 rounds each, the team left over in
each sub league meeting the other sub league's) and nine interleague rounds,
placed as two interleague stretches; an off day after every two series.
Home and away follow an Euler circuit of the series, so every team has 27
home series (81 home games).

major_league_ml_c_2013: the same plan, the schedule the 2013 realignment of
an evolving league imports once its two sub leagues hold 15 teams each.
Only the standard library is used and the output is deterministic: run it
again after a change and commit the files."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'schedules')
SUB_LEAGUE = 15
SERIES = 3


def sub_league_round(r, base):
    """Round r of the circle method over the sub league's 15 teams and a
    bye slot: 7 pairs and the team that meets the bye."""
    slots = [SUB_LEAGUE] + [(r + k) % SUB_LEAGUE for k in range(SUB_LEAGUE)]
    pairs, left_over = [], None
    for k in range(8):
        a, b = slots[k], slots[15 - k]
        if SUB_LEAGUE in (a, b):
            left_over = base + (b if a == SUB_LEAGUE else a)
        else:
            pairs.append((base + a, base + b))
    return pairs, left_over


def rounds():
    intra = []
    for cycle in range(3):
        for r in range(SUB_LEAGUE):
            first, rest1 = sub_league_round(r, 1)
            second, rest2 = sub_league_round((r + 5 * cycle) % SUB_LEAGUE, 16)
            intra.append(first + second + [(rest1, rest2)])
    inter = [[(1 + i, 16 + (i + r) % SUB_LEAGUE) for i in range(SUB_LEAGUE)] for r in range(1, 10)]
    return intra[:20] + inter[:6] + intra[20:36] + inter[6:] + intra[36:]


def orient(series):
    """Home team for every series: follow an Euler circuit of the multigraph
    (every team has an even number of series), home side first."""
    edges = {}
    for index, (a, b) in enumerate(series):
        edges.setdefault(a, []).append((b, index))
        edges.setdefault(b, []).append((a, index))
    used = [False] * len(series)
    home = [None] * len(series)
    for start in sorted(edges):
        stack = [start]
        while stack:
            v = stack[-1]
            while edges[v] and used[edges[v][-1][1]]:
                edges[v].pop()
            if not edges[v]:
                stack.pop()
                continue
            w, index = edges[v].pop()
            used[index] = True
            home[index] = v
            stack.append(w)
    return home


def write_interleague_162(file_name):
    plan = rounds()
    series = [pair for round_pairs in plan for pair in round_pairs]
    home = orient(series)
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', '',
             '<SCHEDULE type="ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5" inter_league="1" balanced_games="0"'
             ' games_per_team="162">', '\t<GAMES>']
    day, index = 1, 0
    for number, round_pairs in enumerate(plan):
        for game in range(SERIES):
            for pair in round_pairs:
                h = home[index + round_pairs.index(pair)]
                a = pair[1] if h == pair[0] else pair[0]
                time = 1335 if game == SERIES - 1 else 1905
                lines.append('\t\t<GAME day="%d" time="%d" away="%d" home="%d" />' % (day + game, time, a, h))
        index += len(round_pairs)
        day += SERIES + (1 if number % 2 == 1 else 0)
    lines += ['\t</GAMES>', '</SCHEDULE>', '']
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, file_name), 'w', newline='\n') as out:
        out.write('\n'.join(lines))


if __name__ == '__main__':
    write_interleague_162('ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5.lsdl')
    write_interleague_162('major_league_ml_c_2013.lsdl')
