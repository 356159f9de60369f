// player_membership.cpp - whether a player played for a team, in a league,
// at a level or in a year, and the first and last years of his lines.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/involvement_cache.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/people/year_lines.h"
#include "model/teams/team.h"

namespace {

// Newest line first; the first line the test accepts ends the walk.
template <typename LINE, typename TEST> const LINE *find_newest(const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (line && test(*line))
            return line;
    }
    return nullptr;
}

// Oldest means lowest index, not smallest year: the two agree only while the list goes by year,
// and nothing here checks that.
template <typename LINE, typename TEST> const LINE *find_oldest(const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (line && test(*line))
            return line;
    }
    return nullptr;
}

// Equal neighbours are in order, since a season can have several lines: 2019, 2020, 2020 passes,
// while 2020, 2019 fails at the second line. Null slots are passed over, and an empty list counts
// as in order.
template <typename LINE> bool goes_by_year(const OWNED_PTRARRAY<LINE> &lines)
{
    int32_t previous = INT32_MIN;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (!line)
            continue;
        if (line->year < previous)
            return false;
        previous = line->year;
    }
    return true;
}

// The batting list, then the pitching list.
template <typename TEST>
bool any_line(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &batting,
              const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &pitching, TEST test)
{
    // The test is called with both line types, so it must be generic and read only fields the two
    // share. A hit in the batting list leaves the pitching list unwalked.
    return find_newest(batting, test) || find_newest(pitching, test);
}

template <typename LINE, typename TEST> int count_lines(const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    int count = 0;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (line && test(*line))
            ++count;
    }
    return count;
}

// The team into the set once; past its capacity the set only counts.
void add_season_team(PLAYER::SEASON_TEAMS *teams, int32_t team_id)
{
    constexpr int CAPACITY = PLAYER::SEASON_TEAMS::CAPACITY;
    // A count of CAPACITY + 1 marks an overflowed set. That check must come first: the search runs
    // to team_id + count, which would then reach beyond the array.
    if (teams->count > CAPACITY || std::find(teams->team_id, teams->team_id + teams->count, team_id)
                                       != teams->team_id + teams->count)
        return;
    // With the array full, a new team is not stored but still counted, taking count from CAPACITY
    // to CAPACITY + 1. That tells readers the array is incomplete.
    if (teams->count < CAPACITY)
        teams->team_id[teams->count] = team_id;
    ++teams->count;
}

// The teams of the year's lines.
template <typename LINE>
void add_season_teams(const OWNED_PTRARRAY<LINE> &lines, int32_t year, bool by_year, PLAYER::SEASON_TEAMS *teams)
{
    for_each_line_of_year(lines, year, by_year, [&](const LINE &line) { add_season_team(teams, line.team_id); });
}

// No year is asked for: whatever the game lists hold is taken as this season's.
template <typename LINE> void add_game_teams(const OWNED_PTRARRAY<LINE> &lines, PLAYER::SEASON_TEAMS *teams)
{
    for (int32_t i = 0; i < lines.count(); ++i)
        if (const LINE *line = lines.get(i))
            add_season_team(teams, line->team_id);
}

// Zero stands for no line, so get_first_year, get_last_year and get_last_real_year return 0 for a
// player without a matching one.
template <typename LINE> int32_t year_of(const LINE *line)
{
    return line ? line->year : 0;
}

} // namespace

// Year 0 asks about the current season of the team's league, or of league 0 when the team isn't
// found, and then game lines count too. A year given outright is looked up in the season lines
// alone.
bool PLAYER::played_for_team_in_year(int32_t year, int32_t team_id) const
{
    if (year == 0) {
        const TEAM *team = stats_team(team_id);
        return played_for_team_this_season(stats_league_year(team ? team->league_id : 0), team_id);
    }
    return has_season_line_with_team(year, team_id);
}

// Answers from a kept set of team ids, remade when the year or the revision of one of the four
// lists differs from when it was taken. Repeated asks about other teams then cost a few compares.
// A list changed without a new revision would leave the set stale.
bool PLAYER::played_for_team_this_season(int32_t year, int32_t team_id) const
{
    const SEASON_TEAMS &teams = season_teams;
    if (!teams.known || teams.year != year || teams.batting_revision != batting_lines.revision()
        || teams.pitching_revision != pitching_lines.revision()
        || teams.game_batting_revision != game_batting_lines.revision()
        || teams.game_pitching_revision != game_pitching_lines.revision())
        take_season_teams(year);
    // An overflowed set has teams missing from its array, so a miss there would prove nothing; the
    // lines are walked instead.
    if (teams.count > SEASON_TEAMS::CAPACITY)
        return has_line_of_this_season(year, team_id);
    // Most free agents played for no team this season.
    for (int i = 0; i < teams.count; ++i)
        if (teams.team_id[i] == team_id)
            return true;
    return false;
}

// Out of line, as is the set's making: the question's own few steps then
// save no registers for the calls.
[[gnu::noinline]] bool PLAYER::has_line_of_this_season(int32_t year, int32_t team_id) const
{
    if (has_season_line_with_team(year, team_id))
        return true;
    // Game lines of this season may not have reached a season line yet.
    const auto of_team = [&](const auto &line) { return line.team_id == team_id; };
    return find_newest(game_batting_lines, of_team) || find_newest(game_pitching_lines, of_team);
}

[[gnu::noinline]] void PLAYER::take_season_teams(int32_t year) const
{
    SEASON_TEAMS &teams = season_teams;
    // add_season_team appends and drops repeats against what is already there, so the teams of the
    // former taking must go first.
    teams.count = 0;
    const bool by_year = season_lines_go_by_year();
    add_season_teams(batting_lines, year, by_year, &teams);
    add_season_teams(pitching_lines, year, by_year, &teams);
    add_game_teams(game_batting_lines, &teams);
    add_game_teams(game_pitching_lines, &teams);
    teams.known = true;
    teams.year = year;
    teams.batting_revision = batting_lines.revision();
    teams.pitching_revision = pitching_lines.revision();
    teams.game_batting_revision = game_batting_lines.revision();
    teams.game_pitching_revision = game_pitching_lines.revision();
}

bool PLAYER::has_season_line_with_team(int32_t year, int32_t team_id) const
{
    // The signing passes ask this of every free agent for every team: the
    // walk stops at the first older line while the lists go by year.
    const bool by_year = season_lines_go_by_year();
    // The year is tested here as well, so a line of another year can't match even when the lists
    // are out of order and the walk has no early stop.
    const auto of_year_and_team = [&](const auto &line) { return line.year == year && line.team_id == team_id; };
    return find_newest_in_year(batting_lines, year, by_year, of_year_and_team)
           || find_newest_in_year(pitching_lines, year, by_year, of_year_and_team);
}

// The team's cache, when there is one, settles the answer and the lines aren't consulted. Without
// one, a miss walks both season lists whole.
bool PLAYER::played_for_team_in_year_cached(int32_t year, const TEAM *team) const
{
    if (!team)
        return false;
    if (team->player_involvement_cache)
        return player_involvement_cache_contains_year(team->player_involvement_cache.get(), player_id, year);
    return has_line_with_team_in_year(year, team->team_id);
}

bool PLAYER::has_line_with_team_in_year(int32_t year, int32_t team_id) const
{
    return any_line(batting_lines, pitching_lines,
                    [&](const auto &line) { return line.year == year && line.team_id == team_id; });
}

// A negative lines_by_year_known means not worked out yet; 0 or 1 holds only for the two revisions
// stored beside it. One answer covers both lists: a single line out of order in either turns off
// the early stop for both.
bool PLAYER::season_lines_go_by_year() const
{
    if (lines_by_year_known >= 0 && lines_by_year_batting_revision == batting_lines.revision()
        && lines_by_year_pitching_revision == pitching_lines.revision())
        return lines_by_year_known != 0;
    const bool by_year = goes_by_year(batting_lines) && goes_by_year(pitching_lines);
    lines_by_year_batting_revision = batting_lines.revision();
    lines_by_year_pitching_revision = pitching_lines.revision();
    lines_by_year_known = by_year ? 1 : 0;
    return by_year;
}

bool PLAYER::played_in_league_this_season(int32_t league_id, bool with_affiliates) const
{
    const int32_t year = stats_league_year(league_id);
    const bool by_year = season_lines_go_by_year();
    const auto of_league = [&](const auto &line) {
        if (line.year != year)
            return false;
        if (line.league_id == league_id)
            return true;
        if (!with_affiliates)
            return false;
        // Looked up only for lines of the right year in another league. One step up is followed:
        // with league 3 under 2 and 2 under 1, a line in 3 counts for 2 but not for 1.
        const LEAGUE *league = stats_league(line.league_id);
        return league && league->parent_league_id == league_id;
    };
    return find_newest_in_year(batting_lines, year, by_year, of_league)
           || find_newest_in_year(pitching_lines, year, by_year, of_league);
}

bool PLAYER::played_in_league_cached(const LEAGUE *league) const
{
    if (!league)
        return false;
    if (league->player_involvement_cache)
        return player_involvement_cache_contains(league->player_involvement_cache.get(), player_id);
    return has_stats_in_league(league->league_id);
}

bool PLAYER::has_stats_in_league(int32_t league_id) const
{
    return any_line(batting_lines, pitching_lines, [&](const auto &line) { return line.league_id == league_id; });
}

bool PLAYER::has_line_at_level(int32_t level, int32_t year) const
{
    return any_line(batting_lines, pitching_lines, [&](const auto &line) {
        return line.level_id == level && (year == 0 || line.year == year);
    });
}

bool PLAYER::has_line_with_team(int32_t team_id) const
{
    return any_line(batting_lines, pitching_lines, [&](const auto &line) { return line.team_id == team_id; });
}

bool PLAYER::has_top_level_line() const
{
    return any_line(batting_lines, pitching_lines, [](const auto &line) { return is_top_league_level(line.level_id); });
}

bool PLAYER::played_spring_training_in_league(int32_t league_id) const
{
    const auto spring_game_of_league = [&](const auto &line) {
        if (line.league_id != league_id)
            return false;
        // The league test above spares this lookup for other leagues' lines. A line whose game
        // isn't found doesn't count.
        const SCHEDULED_GAME *game = stats_game(line.game_id);
        return game && game->game_type == GT_SPRING;
    };
    return find_newest(game_batting_lines, spring_game_of_league)
           || find_newest(game_pitching_lines, spring_game_of_league);
}

// Counts lines whose split_id is 1, so a season's other splits don't add to it. Position picks the
// one list counted: a pitcher's batting lines are ignored.
int PLAYER::count_seasons_with_team(int32_t team_id) const
{
    const auto overall_of_team = [&](const auto &line) { return line.split_id == 1 && line.team_id == team_id; };
    return position == POSITION_PITCHER ? count_lines(pitching_lines, overall_of_team)
                                        : count_lines(batting_lines, overall_of_team);
}

// The team isn't part of the test, so a player with such lines for two teams of the league in one
// year gives 2.
int PLAYER::count_season_lines(int32_t league_id, int32_t year) const
{
    const auto overall_of_season = [&](const auto &line) {
        return line.split_id == 1 && line.year == year && line.league_id == league_id;
    };
    return position == POSITION_PITCHER ? count_lines(pitching_lines, overall_of_season)
                                        : count_lines(batting_lines, overall_of_season);
}

// The batting list settles it whenever it holds a line of the league; pitching lines are asked
// only when it holds none. With batting from 2015 and pitching from 2013, the year 2015 gets true
// and 2013 false. League 0 means any league.
bool PLAYER::first_line_in_league_has_year(int32_t year, int32_t league_id) const
{
    const auto of_league = [&](const auto &line) { return league_id == 0 || line.league_id == league_id; };
    if (const BASIC_BATTING_STATS *line = find_oldest(batting_lines, of_league))
        return line->year == year;
    const BASIC_PITCHING_STATS *line = find_oldest(pitching_lines, of_league);
    return line && line->year == year;
}

// Strictly later: a line of 2020 doesn't count as after 2020.
bool PLAYER::has_real_line_after(int32_t year) const
{
    return any_line(batting_lines_2, pitching_lines_2, [&](const auto &line) { return line.year > year; });
}

bool PLAYER::has_real_line_in_year(int32_t year) const
{
    return any_line(batting_lines_2, pitching_lines_2, [&](const auto &line) { return line.year == year; });
}

// With several teams in the year, the one earliest in the list is returned, and batting lines go
// before pitching lines whatever the position. Zero means no line of that year.
int32_t PLAYER::get_real_team_in_year(int32_t year) const
{
    const auto of_year = [&](const auto &line) { return line.year == year; };
    if (const BASIC_BATTING_STATS *line = find_oldest(batting_lines_2, of_year))
        return line->team_id;
    const BASIC_PITCHING_STATS *line = find_oldest(pitching_lines_2, of_year);
    return line ? line->team_id : 0;
}

// Takes the first matching line rather than the smallest year, so it leans on the list going by
// year. League 0 takes any league.
int32_t PLAYER::get_first_year(int32_t league_id) const
{
    const auto of_league = [&](const auto &line) { return league_id == 0 || line.league_id == league_id; };
    if (position == POSITION_PITCHER)
        return year_of(find_oldest(pitching_lines, of_league));
    return year_of(find_oldest(batting_lines, of_league));
}

int32_t PLAYER::get_last_year(int32_t league_id) const
{
    const auto of_league = [&](const auto &line) { return league_id == 0 || line.league_id == league_id; };
    if (position == POSITION_PITCHER)
        return year_of(find_newest(pitching_lines, of_league));
    return year_of(find_newest(batting_lines, of_league));
}

int32_t PLAYER::get_last_real_year() const
{
    const auto any = [](const auto &) { return true; };
    if (position == POSITION_PITCHER)
        return year_of(find_newest(pitching_lines_2, any));
    return year_of(find_newest(batting_lines_2, any));
}

int32_t PLAYER::get_last_year_played() const
{
    return get_last_year(0);
}

// Pitching lines answer as well as batting lines. League 0 and sub-league -1 each lift their
// condition, while sub-league 0 is matched like any other number.
bool PLAYER::has_batting_stats_for_year(int32_t year, int32_t sub_league, int32_t league_id) const
{
    const bool by_year = season_lines_go_by_year();
    const auto of_year = [&](const auto &line) {
        if (line.year != year || (league_id != 0 && line.league_id != league_id))
            return false;
        return sub_league == -1 || stats_team_sub_league(line.team_id) == sub_league;
    };
    return find_newest_in_year(batting_lines, year, by_year, of_year)
           || find_newest_in_year(pitching_lines, year, by_year, of_year);
}

// Goes by the league the team belongs to, not the league_id on the line, and over all years: the
// newest line that fits wins.
int32_t PLAYER::get_team_in_league(int32_t league_id, int32_t sub_league) const
{
    const auto of_league = [&](const auto &line) {
        const TEAM *team = stats_team(line.team_id);
        if (!team || (league_id != 0 && team->league_id != league_id))
            return false;
        return sub_league == -1 || stats_team_sub_league(line.team_id) == sub_league;
    };
    // A non-pitcher without a fitting batting line falls through to his pitching lines; a
    // pitcher's batting lines are never tried.
    if (position != POSITION_PITCHER)
        if (const BASIC_BATTING_STATS *line = find_newest(batting_lines, of_league))
            return line->team_id;
    const BASIC_PITCHING_STATS *line = find_newest(pitching_lines, of_league);
    return line ? line->team_id : 0;
}
