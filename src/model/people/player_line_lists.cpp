// player_line_lists.cpp - lists of one player's lines of one kind, sorted
// for the player pages and reports, and his pairs for the involvement
// caches.
#include "model/people/player.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/line_keys.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"

namespace {

// Empties the list, then takes the lines the test accepts, newest first.
template <typename LINE, typename TEST>
void collect_lines(std::vector<LINE *> *list, const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    // Whatever the caller left in the list is dropped first, so one vector can be reused for
    // several queries and a query with no matches leaves it empty.
    list->clear();
    // Walks the stored array from its end to its front, so the lines come out in reverse of stored
    // order. An empty array starts the index at -1 and the loop never runs.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        LINE *line = lines.get(i);
        // Empty slots are skipped before the test runs, because the test takes a reference. The
        // list receives plain pointers to the player's own line objects, not copies, so a change
        // made through the list changes the player's line.
        if (line && test(*line))
            list->push_back(line);
    }
}

template <typename LINE, typename TEST>
void collect_sorted_lines(std::vector<LINE *> *list, const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    collect_lines(list, lines, test);
    // The sort is stable, so lines whose keys compare equal keep the reversed stored order that
    // collect_lines gave them. An unstable sort could shuffle such ties from one call to the next.
    std::stable_sort(list->begin(), list->end(),
                     [](const LINE *a, const LINE *b) { return compare_line_keys(a, b) < 0; });
}

// year 0 and level 0 take any; the split must be equal.
auto player_line_lists_season_split(int32_t year, int level, int split)
{
    // Captures by value, since the returned test outlives this function's parameters. With year 0,
    // level 0 and split 1 it accepts each split 1 line of the career; a split of 0 is matched
    // literally and is no wildcard.
    return [=](const auto &line) {
        return (year == 0 || line.year == year) && (level == 0 || line.level_id == level) && line.split_id == split;
    };
}

auto major_overall()
{
    return [](const auto &line) { return is_top_league_level(line.level_id) && line.split_id == 1; };
}

auto minor_overall()
{
    return [](const auto &line) { return !is_top_league_level(line.level_id) && line.split_id == 1; };
}

auto fielding_of(int32_t year, int level)
{
    // Fielding has no split condition, which is why it needs its own test instead of the season
    // and split one.
    return [=](const BASIC_FIELDING_STATS &line) {
        return (year == 0 || line.year == year) && (level == 0 || line.level_id == level);
    };
}

} // namespace

void PLAYER::get_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int32_t year, int level, int split) const
{
    collect_sorted_lines(list, batting_lines, player_line_lists_season_split(year, level, split));
}

void PLAYER::get_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int32_t year, int level,
                                int split) const
{
    collect_sorted_lines(list, pitching_lines, player_line_lists_season_split(year, level, split));
}

void PLAYER::get_major_batting_lines(std::vector<BASIC_BATTING_STATS *> *list) const
{
    collect_sorted_lines(list, batting_lines, major_overall());
}

void PLAYER::get_major_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list) const
{
    collect_sorted_lines(list, pitching_lines, major_overall());
}

void PLAYER::get_minor_batting_lines(std::vector<BASIC_BATTING_STATS *> *list) const
{
    collect_sorted_lines(list, batting_lines, minor_overall());
}

void PLAYER::get_minor_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list) const
{
    collect_sorted_lines(list, pitching_lines, minor_overall());
}

// Uses collect_lines without the sort, so fielding lines stay in reverse stored order and are not
// ordered by line keys as batting and pitching are.
void PLAYER::get_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int32_t year, int level) const
{
    collect_lines(list, fielding_lines, fielding_of(year, level));
}

void PLAYER::get_real_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int level, int split) const
{
    collect_sorted_lines(list, batting_lines_2, player_line_lists_season_split(0, level, split));
}

void PLAYER::get_real_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int level, int split) const
{
    collect_sorted_lines(list, pitching_lines_2, player_line_lists_season_split(0, level, split));
}

void PLAYER::get_real_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int level) const
{
    collect_lines(list, fielding_lines_2, fielding_of(0, level));
}

void PLAYER::get_neutral_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int level, int split) const
{
    collect_sorted_lines(list, batting_lines_3, player_line_lists_season_split(0, level, split));
}

void PLAYER::get_neutral_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int level, int split) const
{
    collect_sorted_lines(list, pitching_lines_3, player_line_lists_season_split(0, level, split));
}

void PLAYER::get_neutral_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int level) const
{
    collect_lines(list, fielding_lines_3, fielding_of(0, level));
}

// Records the player and year with the league and then with the team. An id that resolves to no
// league or team is passed over and does not count as failure, so the result is true even when
// neither is found. False means an add failed; if that was the team's, the league step has already
// run and is not undone here.
bool PLAYER::add_to_involvement_caches(int32_t year, int32_t league_id, int32_t team_id)
{
    if (LEAGUE *league = stats_league(league_id)) {
        // The cache is created on first use, so a null pointer here means that no player has been
        // added to it yet.
        if (!league->player_involvement_cache)
            league->player_involvement_cache = std::make_unique<PLAYER_INVOLVEMENT_CACHE>();
        if (!player_involvement_cache_add(league->player_involvement_cache.get(), this, year))
            return false;
    }
    if (TEAM *team = stats_team(team_id)) {
        if (!team->player_involvement_cache)
            team->player_involvement_cache = std::make_unique<PLAYER_INVOLVEMENT_CACHE>();
        if (!player_involvement_cache_add(team->player_involvement_cache.get(), this, year))
            return false;
    }
    return true;
}
