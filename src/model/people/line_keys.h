// line_keys.h - what the kinds of statistics line share about their keys:
// the order a player's lines are listed in, and taking the keys of a line
// added into a full one.
#pragma once

// Year, then stint (for the kinds that have one) ascending, then level and
// league descending; 0 when either line is missing.
template <typename LINE> int compare_line_keys(const LINE *line_a, const LINE *line_b)
{
    if (!line_a || !line_b)
        return 0;
    if (line_a->year != line_b->year)
        return line_a->year < line_b->year ? -1 : 1;
    if constexpr (requires { line_a->stint; }) {
        if (line_a->stint != line_b->stint)
            return line_a->stint < line_b->stint ? -1 : 1;
    }
    if (line_a->level_id != line_b->level_id)
        return line_a->level_id > line_b->level_id ? -1 : 1;
    if (line_a->league_id != line_b->league_id)
        return line_a->league_id > line_b->league_id ? -1 : 1;
    return 0;
}

// The keys of a batting or pitching line added into a full line.
template <typename TARGET, typename SOURCE> void take_line_keys(TARGET &line, const SOURCE &other)
{
    line.year = other.year;
    line.team_id = other.team_id;
    line.game_id = other.game_id;
    line.league_id = other.league_id;
    line.level_id = other.level_id;
    line.split_id = other.split_id;
}

// The keys of a line as made, as an out added alone leaves them.
template <typename LINE> void clear_line_keys(LINE &line)
{
    line.year = 0;
    line.team_id = 0;
    line.game_id = 0;
    line.league_id = 0;
    line.level_id = 0;
    line.split_id = 0;
}
