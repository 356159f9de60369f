// playoff_series.h - what league and association series share: the
// home/away patterns a series is laid out by, the bye fixture, and deciding
// a series once a team has won enough games.
#pragma once

#include <cstdint>
#include <memory>

#include "model/leagues/league_structure.h"
#include "utilities/calendar_date.h"

class TEAM;
class WORLD;

constexpr int PLAYOFF_SERIES_MAX_GAMES = 9;

// One game of a pattern: its day counted from the day the series is made
// (1 the next day), and whether it is played at team 1's park (team 1 has
// home-field advantage) or team 0's.
struct PLAYOFF_PATTERN_GAME {
    int day = 0;
    bool at_team1 = false;
};

// Series lengths with patterns: 1, 3, 5, 7 and 9 games.
bool is_playoff_series_length(int best_of);
// The patterns of a length (best of 1 has one); 0 for any other length.
int count_playoff_patterns(int best_of);
// The pattern a length plays by default; 0 for a length without patterns.
int default_playoff_pattern(int best_of);
// Such as "2 home, 2 away, 1 home"; "" for best of 1 and anything unknown.
const char *get_playoff_pattern_label(int best_of, int index);
// The games of the pattern, in order; an index outside its length's list
// plays the default. None for a length without patterns.
int get_playoff_pattern_games(int best_of, int index, PLAYOFF_PATTERN_GAME (&games)[PLAYOFF_SERIES_MAX_GAMES]);

// The world's current date (playoff_series.cpp), so this header needs no world.
CALENDAR_DATE world_today(const WORLD &world);

inline int playoff_wins_needed(int best_of)
{
    return best_of / 2 + 1;
}

// A finished fixture that team_id wins without playing, or an empty
// finished one for team_id 0.
std::unique_ptr<PLAYOFF_FIXTURE> make_bye_fixture(int32_t team_id, int round, int best_of);

// Deletes every game of the world's schedule, of any league, not deleted,
// not played and of the playoff type, between the two teams in either order.
void delete_unplayed_playoff_games(WORLD *world, int32_t team_a, int32_t team_b);

// Lays out the games of a new fixture from tomorrow on by the round's home
// pattern (the length's default unless the playoffs are custom; it becomes
// the round's pattern), handing each to add_game(date, away, home). Nothing
// for a length without patterns or without a world.
template <typename ADD_GAME>
void add_playoff_series_games(const WORLD *world, int best_of, bool custom_playoffs, uint16_t &round_pattern,
                              int32_t team_id0, int32_t team_id1, ADD_GAME add_game);

// A game added outside the schedule (a playoff or tie-breaker game) at 7:05
// pm, of the given type and league, handed to the world's schedule.
void add_extra_league_game(WORLD *world, int32_t league_id, const CALENDAR_DATE &date, int32_t away_team_id,
                           int32_t home_team_id, int16_t game_type);

// The achievement line "[A]" + text, dated today, in the history of every
// player of the team's roster (but the retired ones when asked).
void add_champion_history_lines(TEAM *team, const char *text, bool skip_retired);

template <typename ADD_GAME>
void add_playoff_series_games(const WORLD *world, int best_of, bool custom_playoffs, uint16_t &round_pattern,
                              int32_t team_id0, int32_t team_id1, ADD_GAME add_game)
{
    if (!is_playoff_series_length(best_of) || !world)
        return;
    if (!custom_playoffs)
        round_pattern = static_cast<uint16_t>(default_playoff_pattern(best_of));
    PLAYOFF_PATTERN_GAME games[PLAYOFF_SERIES_MAX_GAMES];
    const int count = get_playoff_pattern_games(best_of, round_pattern, games);
    for (int i = 0; i < count; ++i) {
        CALENDAR_DATE date = world_today(*world);
        date.add_days(games[i].day);
        if (games[i].at_team1)
            add_game(date, team_id0, team_id1);
        else
            add_game(date, team_id1, team_id0);
    }
}
