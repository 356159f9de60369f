// storyline_player_stats_conditions.cpp - what the player conditions read
// of his statistics: this season's totals in his league, and the windows
// just short of the milestones.
#include "news/storylines/storyline_condition_tests.h"

#include <cmath>

#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_league.h"

namespace {


// Has the player recalculate his totals for the season in his present league, then reads single
// figures from the result. The totals live inside the player and are returned by reference, so
// each calculation overwrites the one before, and a figure needed later must be copied out first.
// The innings and at-bats readers fall back on the previous year, the milestone readers compare a
// total with a table of windows, and the average and earned run readers scale to whole numbers.
const BATTING_STATS &season_batting(const STORYLINE_CONDITION_SUBJECT &subject)
{
    PLAYER &player = *subject.player;
    player.calc_season_batting_stats(player.league_id, 0, 0, SPLIT_OVERALL, ANY_SUB_LEAGUE);
    return player.batting_totals;
}

// Works like season_batting but fills pitching_totals, so a batting and a pitching calculation do
// not disturb each other's result.
const PITCHING_STATS &season_pitching(const STORYLINE_CONDITION_SUBJECT &subject)
{
    PLAYER &player = *subject.player;
    player.calc_season_pitching_stats(player.league_id, 0, 0, SPLIT_OVERALL, ANY_SUB_LEAGUE);
    return player.pitching_totals;
}

// The last few values below each milestone: from milestone - width to
// milestone - 1, for the milestones first, first + step, ... up to last.
struct MILESTONE_WINDOWS {
    // Kept smaller than step in the tables below, so neighbouring windows never overlap.
    int32_t width;
    int32_t first;
    // Must be above 0, or the loop in within_windows would not advance.
    int32_t step;
    int32_t last;
};

CONDITION_VALUE within_windows(int32_t total, const MILESTONE_WINDOWS &windows)
{
    // The milestone itself is outside its window. With HIT_WINDOWS a total of 2993 matches (3000 -
    // 7), 2999 still does, and 2992 and 3000 do not. A total beyond the last milestone matches
    // nothing.
    for (int32_t milestone = windows.first; milestone <= windows.last; milestone += windows.step)
        if (total >= milestone - windows.width && total < milestone)
            return condition_flag(true);
    return condition_flag(false);
}

// The windows as the storylines' names promise them, but for wins and
// saves (five below each hundred, not one) and strikeouts (ten below each
// thousand from 1000, not fifteen from 2000).
constexpr MILESTONE_WINDOWS HIT_WINDOWS = {7, 2000, 1000, 5000};
// Windows 295 to 299, 395 to 399 and so on up to 995 to 999.
constexpr MILESTONE_WINDOWS HOME_RUN_WINDOWS = {5, 300, 100, 1000};
constexpr MILESTONE_WINDOWS RBI_WINDOWS = {10, 1000, 1000, 5000};
constexpr MILESTONE_WINDOWS STOLEN_BASE_WINDOWS = {5, 500, 100, 1300};
constexpr MILESTONE_WINDOWS WIN_WINDOWS = {5, 200, 100, 1000};
constexpr MILESTONE_WINDOWS STRIKEOUT_WINDOWS = {10, 1000, 1000, 6000};
// Shares the table for wins, so a change to that one moves the save windows as well.
constexpr MILESTONE_WINDOWS SAVE_WINDOWS = WIN_WINDOWS;

}  // namespace

CONDITION_VALUE read_player_innings_pitched(const STORYLINE_CONDITION_SUBJECT &subject)
{
    PLAYER &player = *subject.player;
    // Copied as a number, because the fallback below recalculates the same totals.
    const int32_t innings = season_pitching(subject).ip;
    if (innings != 0)
        return condition_value(innings);
    // Nothing pitched yet this season, as before opening day, so last year's innings in the same
    // league are used. If those are 0 as well, the value is 0.
    player.calc_pitching_stats_for_year(stats_league_year(player.league_id) - 1, player.league_id, 0, ANY_SUB_LEAGUE,
                                        0);
    return condition_value(player.pitching_totals.ip);
}

CONDITION_VALUE read_player_at_bats(const STORYLINE_CONDITION_SUBJECT &subject)
{
    PLAYER &player = *subject.player;
    const int32_t at_bats = season_batting(subject).ab;
    if (at_bats != 0)
        return condition_value(at_bats);
    // The same fallback for batters; read_player_season_at_bats has none and stays at 0 until he
    // bats.
    player.calc_batting_stats_for_year(stats_league_year(player.league_id) - 1, player.league_id, 0, ANY_SUB_LEAGUE,
                                       0);
    return condition_value(player.batting_totals.ab);
}

CONDITION_VALUE read_player_near_hit_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_batting(subject).h, HIT_WINDOWS);
}

CONDITION_VALUE read_player_near_home_run_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_batting(subject).hr, HOME_RUN_WINDOWS);
}

CONDITION_VALUE read_player_near_rbi_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_batting(subject).rbi, RBI_WINDOWS);
}

CONDITION_VALUE read_player_near_stolen_base_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_batting(subject).sb, STOLEN_BASE_WINDOWS);
}

CONDITION_VALUE read_player_near_win_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_pitching(subject).w, WIN_WINDOWS);
}

CONDITION_VALUE read_player_near_strikeout_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_pitching(subject).k, STRIKEOUT_WINDOWS);
}

CONDITION_VALUE read_player_near_save_milestone(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return within_windows(season_pitching(subject).s, SAVE_WINDOWS);
}

CONDITION_VALUE read_player_season_batting_avg(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // The average becomes whole thousandths, so .2996 gives 299.6 and rounds to 300. Conditions on
    // it must use that scale.
    return condition_value(std::round(season_batting(subject).avg * 1000));
}

CONDITION_VALUE read_player_season_at_bats(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(season_batting(subject).ab);
}

CONDITION_VALUE read_player_season_era(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // Scaled to hundredths: an earned run average of 3.456 becomes 345.6 and rounds to 346.
    return condition_value(std::round(season_pitching(subject).era * 100));
}

CONDITION_VALUE read_player_season_innings(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // This season only, so 0 here can go with a higher value from read_player_innings_pitched.
    return condition_value(season_pitching(subject).ip);
}
