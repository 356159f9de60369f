// coach_history.cpp - the coach's season rows: the row of a season, league
// queries and his career rating.
#include "model/people/coach.h"

#include "model/people/person_history.h"
#include "utilities/game_random.h"

// Keeps a coach's season rows and answers questions from them, one row for each year and team.
// get_history_entry adds rows and raises his experience only for a year that had none; the other
// methods just read. A league id of 0 means any league in the totals and the major league queries,
// but not in the plain season counts.
TEAM_HISTORY *COACH::get_history_entry(int32_t year, int32_t team_id, bool create)
{
    TEAM_HISTORY *row = find_history_row(history, year, team_id);
    if (row || !create)
        return row;
    // A second team in the same season is no further season in the business.
    if (!has_row_of_year(history, year) && experience < UINT8_MAX)
        ++experience;
    row = append_history_row(&history, year, team_id);
    changed = 1;
    return row;
}

void COACH::sum_history(HISTORY_TOTALS *totals, bool major_only, int32_t league_id) const
{
    *totals = HISTORY_TOTALS();
    for (const std::unique_ptr<TEAM_HISTORY> &row : history) {
        if (league_id != 0 && row->league_id != league_id)
            continue;
        if (major_only && !is_major_season(*row))
            continue;
        totals->games += row->g;
        totals->wins += row->w;
        totals->losses += row->l;
    }
    // With no games the winning percentage keeps its starting value instead of dividing by zero.
    if (totals->games > 0)
        totals->winning_pct = static_cast<double>(totals->wins) / totals->games;
}

namespace {

bool is_major_row_of_league(const TEAM_HISTORY &row, int32_t league_id)
{
    return (league_id == 0 || row.league_id == league_id) && is_major_season(row);
}

} // namespace

bool COACH::has_major_history(int32_t league_id) const
{
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (is_major_row_of_league(*row, league_id))
            return true;
    return false;
}

int32_t COACH::first_year_in_league(int32_t league_id) const
{
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (is_major_row_of_league(*row, league_id))
            return row->year;
    return 0;
}

int32_t COACH::last_year_in_league(int32_t league_id) const
{
    // Searching from the back finds the latest year only while the rows stand in year order, as
    // first_year_in_league needs too.
    for (auto row = history.rbegin(); row != history.rend(); ++row)
        if (is_major_row_of_league(**row, league_id))
            return (*row)->year;
    return 0;
}

int32_t COACH::count_seasons_in_league(int32_t league_id) const
{
    // Rows are counted, not years: two teams of one league in the same season count twice, and
    // minor seasons count as well.
    int32_t count = 0;
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (row->league_id == league_id)
            ++count;
    return count;
}

int32_t COACH::count_seasons_with_team(int32_t team_id) const
{
    int32_t count = 0;
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (row->team_id == team_id)
            ++count;
    return count;
}

int COACH::calc_career_rating() const
{
    const int rows = static_cast<int>(history.size());
    // Too few rows to judge: the count itself, 0 to 2, is the rating.
    if (rows < 3)
        return rows;
    const int step = career_score_step(running_career_score(history) / rows);
    // Up to six rows the step is pulled halfway towards 6: a step of 10 becomes 8, a step of 2
    // becomes 4. From seven rows on it stands alone.
    return rows <= 6 ? round_to_int((step + 6) / 2.0) : step;
}
