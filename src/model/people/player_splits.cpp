// player_splits.cpp - a player's batting and pitching totals for one split
// (a month, home or road, a count, last week, last season, his career ...)
// and a pitcher's opponents' batting.
#include "model/people/player.h"

#include <vector>

#include "model/people/stat_splits.h"
#include "model/people/stats_league.h"
#include "model/world/world.h"
#include "platform/scratch_loan.h"
#include "utilities/calendar_date.h"

namespace {

// The lines a split is filtered from, kept per thread: the week's awards and
// every box score ask the splits of many players. Last week and the months
// are read from the newest line back instead, as far as the period goes.
template <typename LINE> struct SPLIT_LINE_SCRATCH {
    std::vector<LINE *> lines;
    bool lent = false;
};

template <typename LINE> SPLIT_LINE_SCRATCH<LINE> &kept_split_lines()
{
    thread_local SPLIT_LINE_SCRATCH<LINE> kept;
    return kept;
}

template <typename LINE>
std::vector<LINE *> &copy_of(const OWNED_PTRARRAY<LINE> &lines, SCRATCH_LOAN<SPLIT_LINE_SCRATCH<LINE>> &loan)
{
    std::vector<LINE *> &copy = loan.get().lines;
    copy.clear();
    copy.reserve(static_cast<size_t>(lines.count()));
    for (int32_t i = 0; i < lines.count(); ++i)
        if (LINE *line = lines.get(i))
            copy.push_back(line);
    return copy;
}

// Game lines cannot tell the pitcher's hand or the situation of a plate
// appearance, so those splits, and any second split, read the plate
// appearances.
bool needs_plate_appearances(int split, int second_split)
{
    return split > SPLIT_AS_RELIEVER || split == SPLIT_VERSUS_LEFT || split == SPLIT_VERSUS_RIGHT
           || second_split > SPLIT_OVERALL;
}

int32_t years_ago(int years)
{
    const WORLD *world = stats_world();
    return (world ? world->current_date.year : 0) - years;
}

} // namespace

void PLAYER::get_batting_stats_by_type(int split, int32_t league_id, int level, int32_t team_id, int second_split)
{
    batting_totals = BATTING_STATS();
    if (split == SPLIT_LAST_YEAR || split == SPLIT_TWO_YEARS_AGO) {
        calc_batting_stats_for_year(years_ago(split == SPLIT_LAST_YEAR ? 1 : 2), league_id, team_id, -1, level);
        return;
    }
    if (split == SPLIT_CAREER) {
        calc_career_batting_stats(league_id, second_split == SPLIT_PLAYOFFS ? SPLIT_PLAYOFFS : SPLIT_OVERALL, 0, level,
                                  0);
        return;
    }
    if (needs_plate_appearances(split, second_split)) {
        SCRATCH_LOAN<SPLIT_LINE_SCRATCH<SHORT_BATTING_STATS>> loan(kept_split_lines<SHORT_BATTING_STATS>());
        std::vector<SHORT_BATTING_STATS *> &lines = loan.get().lines;
        select_plate_appearances(at_bat_lines, league_id, level, team_id, split, second_split, &lines);
        for (const SHORT_BATTING_STATS *line : lines)
            add_plate_appearance_to_batting_line(batting_totals, *line);
        return;
    }
    SCRATCH_LOAN<SPLIT_LINE_SCRATCH<BASIC_BATTING_STATS>> loan(kept_split_lines<BASIC_BATTING_STATS>());
    std::vector<BASIC_BATTING_STATS *> &lines = loan.get().lines;
    select_game_lines_of_period(game_batting_lines, split, team_id, league_id, level, &lines);
    // The rates once, after the last line's counts: the same figures as a
    // full add of every line.
    for (const BASIC_BATTING_STATS *line : lines)
        batting_totals.add_basic_counts(*line);
    if (!lines.empty())
        batting_totals.settle_rates();
}

void PLAYER::get_pitching_stats_by_type(int split, int32_t league_id, int level, int32_t team_id, int second_split)
{
    pitching_totals = PITCHING_STATS();
    if (split == SPLIT_LAST_YEAR || split == SPLIT_TWO_YEARS_AGO) {
        calc_pitching_stats_for_year(years_ago(split == SPLIT_LAST_YEAR ? 1 : 2), league_id, team_id, -1, level);
        return;
    }
    if (split == SPLIT_CAREER) {
        calc_career_pitching_stats(league_id, second_split == SPLIT_PLAYOFFS ? SPLIT_PLAYOFFS : SPLIT_OVERALL, level, 0);
        return;
    }
    // A pitcher's game lines hold no hand and no situation: those stay empty.
    if (split > SPLIT_AS_RELIEVER || split == SPLIT_VERSUS_LEFT || split == SPLIT_VERSUS_RIGHT)
        return;
    SCRATCH_LOAN<SPLIT_LINE_SCRATCH<BASIC_PITCHING_STATS>> loan(kept_split_lines<BASIC_PITCHING_STATS>());
    std::vector<BASIC_PITCHING_STATS *> &lines = loan.get().lines;
    if (second_split <= SPLIT_OVERALL) {
        select_game_lines_of_period(game_pitching_lines, split, team_id, league_id, level, &lines);
    } else {
        copy_of(game_pitching_lines, loan);
        filter_game_lines_by_league(&lines, team_id, league_id, level);
        filter_game_pitching_lines_by_period(&lines, split, second_split);
        filter_game_pitching_lines_by_period(&lines, second_split, split);
    }
    for (const BASIC_PITCHING_STATS *line : lines)
        pitching_totals.add_basic_counts(*line);
    if (!lines.empty())
        pitching_totals.settle_rates();
}

void PLAYER::sum_selected_game_batting_lines(const std::vector<SHORT_BATTING_STATS *> &lines, int split,
                                             int32_t league_id, int level, int32_t team_id, int second_split)
{
    batting_totals = BATTING_STATS();
    const bool throws_left = throws == 2;
    std::vector<SHORT_BATTING_STATS *> selected = lines;
    filter_opponent_plate_appearances_by_league(&selected, league_id, level, team_id);
    filter_opponent_plate_appearances_by_split(&selected, split, second_split, throws_left);
    if (second_split > SPLIT_OVERALL)
        filter_opponent_plate_appearances_by_split(&selected, second_split, split, throws_left);
    for (const SHORT_BATTING_STATS *line : selected)
        if (line)
            add_plate_appearance_to_batting_line(batting_totals, *line);
}
