// person_history.h - the season rows (TEAM_HISTORY) that coaches and human
// managers keep, and what both make of them: the row of a season, league
// queries and the career score.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/teams/team_history.h"

// Games, wins and losses of a set of history rows and their winning
// percentage (wins / games, 0 without games).
struct HISTORY_TOTALS {
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    double winning_pct = 0;
};

using HISTORY_ROWS = std::vector<std::unique_ptr<TEAM_HISTORY>>;

class ID_CHANGE_TABLE;

// The ids a person's row names: the team, the league and the season's
// award winners.
void remap_history_row_ids(TEAM_HISTORY *row, const ID_CHANGE_TABLE *table);

// A row's occupation 0 or 2: a major-league season.
bool is_major_season(const TEAM_HISTORY &row);
// Wins over games; 0 without games.
double row_winning_pct(const TEAM_HISTORY &row);

// The newest row of that season and team, or null.
TEAM_HISTORY *find_history_row(const HISTORY_ROWS &rows, int32_t year, int32_t team_id);
bool has_row_of_year(const HISTORY_ROWS &rows, int32_t year);
// A new row of that season for the team, appended.
TEAM_HISTORY *append_history_row(HISTORY_ROWS *rows, int32_t year, int32_t team_id);

// The level factor by which the running career score is divided after a
// row of the team: level 2 1.5, 3 2, 4 2.5, 5 3, 6 4, any other 1. A team
// that does not exist divides by nothing.
double team_level_factor(int32_t team_id);
// The team's level, 0 when the team does not exist.
int team_level(int32_t team_id);

// The running score of the rows, newest to oldest: each adds its winning
// percentage over .450 in points, 20 for a won playoff, 10 for a playoff, 5
// for a division place below 3, less 10 when fired; after each row the
// whole running score is divided by the row's team level factor.
double running_career_score(const HISTORY_ROWS &rows);
// The step 3..10 of a mean score per row.
int career_score_step(double mean_score);
