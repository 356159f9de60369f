// vs_pitchers_view.h - "Batting vs. Pitchers": a batter's career at-bats,
// hits, home runs and average against every pitcher he has faced, by the
// pitchers' names, each name and current team a link.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class INDIVIDUAL_BATTING_STATS;
class PLAYER;
class WM_SCREEN_OBJECT;

// The lines' pitchers by compare_players_by_name (last name, first name,
// the higher id first on equal names), A to Z with a zero flag. Lines
// whose pitcher is missing come after all others, whatever the flag.
int compare_batting_vs_pitcher_lines(const DATABASE &database, const INDIVIDUAL_BATTING_STATS *a,
                                     const INDIVIDUAL_BATTING_STATS *b, bool descending);

// "Retired", "Free Agent" or his team's name with its nickname.
std::string vs_pitcher_team_text(const DATABASE &database, const PLAYER &pitcher);
// Hits / at-bats with three decimals (".300", "1.000"); empty without at-bats.
std::string vs_pitcher_average_text(const INDIVIDUAL_BATTING_STATS &line);

// Sorts the batter's own list in place (the order stays in his record) with
// the flag, then builds the grid from x left to holder's right edge.
void create_vs_pitchers_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, PLAYER &batter, int left,
                             bool descending);
