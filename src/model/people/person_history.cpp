// person_history.cpp - season rows of coaches and human managers.
#include "model/people/person_history.h"

#include "model/links/id_change_table.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"

namespace {

// Finds, adds and scores the season rows in a person's history. Rows are appended at the end, so
// the searches for the newest and the career score walk backwards. The score takes each team's
// level from the loaded league, and career_score_step turns a mean of such scores into a step.
constexpr double AVERAGE_WINNING_PCT = 0.45;

struct SCORE_STEP {
    double below;
    int step;
};
// Ordered by rising limit, as the first limit above the score decides: -7 is not below -7 and
// gives step 4.
constexpr SCORE_STEP SCORE_STEPS[] = {{-7, 3}, {-2, 4}, {3, 5}, {7, 6}, {15, 7}, {20, 8}, {25, 9}};

} // namespace

bool is_major_season(const TEAM_HISTORY &row)
{
    return row.occupation == 0 || row.occupation == 2;
}

double row_winning_pct(const TEAM_HISTORY &row)
{
    // The cast keeps the fraction, which whole-number division would drop.
    return row.g > 0 ? static_cast<double>(row.w) / row.g : 0.0;
}

TEAM_HISTORY *find_history_row(const HISTORY_ROWS &rows, int32_t year, int32_t team_id)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if ((*row)->team_id == team_id && (*row)->year == year)
            return row->get();
    return nullptr;
}

bool has_row_of_year(const HISTORY_ROWS &rows, int32_t year)
{
    for (const std::unique_ptr<TEAM_HISTORY> &row : rows)
        if (row->year == year)
            return true;
    return false;
}

// Does not look for an existing row: a second call for the same year and team adds a duplicate,
// which find_history_row then returns. The list owns the row, and the pointer stays good when the
// list grows.
TEAM_HISTORY *append_history_row(HISTORY_ROWS *rows, int32_t year, int32_t team_id)
{
    auto row = std::make_unique<TEAM_HISTORY>(team_id);
    row->year = year;
    rows->push_back(std::move(row));
    return rows->back().get();
}

int team_level(int32_t team_id)
{
    const TEAM *team = get_loaded_team(team_id);
    return team ? team->level : 0;
}

double team_level_factor(int32_t team_id)
{
    switch (team_level(team_id)) {
    case 2: return 1.5;
    case 3: return 2;
    case 4: return 2.5;
    case 5: return 3;
    case 6: return 4;
    default: return 1;
    }
}

double running_career_score(const HISTORY_ROWS &rows)
{
    double score = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const TEAM_HISTORY &season = **row;
        // A row without games counts as .000 and takes off 45 points.
        score += (row_winning_pct(season) - AVERAGE_WINNING_PCT) * 100;
        if (season.won_playoffs)
            score += 20;
        else if (season.made_playoffs)
            score += 10;
        else if (season.position_in_division < 3)
            score += 5;
        if (season.fired)
            score -= 10;
        // Newer rows are divided again by the factor of every older one. A .550 title season at
        // level 2 gives (10 + 20) / 1.5 = 20; an older .500 season at level 3 with no bonus makes
        // it (20 + 5) / 2 = 12.5.
        score /= team_level_factor(season.team_id);
    }
    return score;
}

int career_score_step(double mean_score)
{
    for (const SCORE_STEP &step : SCORE_STEPS)
        if (mean_score < step.below)
            return step.step;
    return 10;
}

// Changes the row in place, including its roster and series opponents.
void remap_history_row_ids(TEAM_HISTORY *row, const ID_CHANGE_TABLE *table)
{
    change_id(&row->team_id, ID_KIND::TEAM, table);
    change_id(&row->league_id, ID_KIND::LEAGUE, table);
    change_id(&row->best_hitter_id, ID_KIND::PLAYER, table);
    change_id(&row->best_pitcher_id, ID_KIND::PLAYER, table);
    change_id(&row->best_rookie_id, ID_KIND::PLAYER, table);
    for (int32_t &player : row->roster_ids)
        change_id(&player, ID_KIND::PLAYER, table);
    for (TEAM_HISTORY_SERIES &series : row->series)
        change_id(&series.opponent_team_id, ID_KIND::TEAM, table);
}
