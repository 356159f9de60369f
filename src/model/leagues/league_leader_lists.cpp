// league_leader_lists.cpp - the season and streak leaders of a league, its
// statistics tables, its best single seasons and career leaders, and the
// best and worst team seasons of its history.
#include "model/leagues/league_leader_lists.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/stat_splits.h"
#include "model/people/statistic_codes.h"
#include "model/people/year_lines.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/performance_profiler.h"

namespace {

// Minimum per team game for a full-season rate list: 162 games * 3.1 = 502.2, rounded to 502 plate
// appearances.
constexpr double TOP_PLATE_APPEARANCES_PER_GAME = 3.1;
constexpr double TOP_INNINGS_PER_GAME = 1.0;
constexpr double FARM_PLATE_APPEARANCES_PER_GAME = 2.7;   // a league under a parent, and spring training
constexpr double FARM_INNINGS_PER_GAME = 0.8;
// Share of the innings minimum asked of relievers in overall and spring lists: 162 * 0.33 = 53.46,
// so 53 innings.
constexpr double RELIEF_INNINGS_SHARE = 0.33;
// The two fielding shares count games, not innings. At 162 games a pitcher needs 24 and any other
// fielder 81.
constexpr double LEADER_LISTS_PITCHER_FIELDING_SHARE = 0.15;
constexpr double LEADER_LISTS_FIELDING_SHARE = 0.5;
// The kind numbers change meaning with the code. Kind 1 asks for rookies among batters, fielders
// and streaks but for relievers among pitchers; kind 2 lifts the minimum for batters and fielders
// but asks for rookies among pitchers; kind 3 lifts it for pitchers.
constexpr int KIND_ROOKIES_OR_RELIEVERS = 1;
constexpr int KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS = 2;
constexpr int KIND_EVERY_PITCHER = 3;
constexpr int LEADER_LISTS_POSITION_PITCHER_CODE = 1;
constexpr int SPLIT_THIS_WEEK = 4;
constexpr int SPLIT_LAST_WEEK = 5;
// The months run on from here in calendar order, so month = split - 6 + 1 and split 10 is May.
constexpr int SPLIT_JANUARY = 6;
constexpr int SPLIT_DECEMBER = 17;
constexpr int16_t SPRING_TRAINING_GAME_TYPE = 2;
// A whole month counts as 25 days of play, so a pitcher needs 25 * 1.0 = 25 innings.
constexpr int DAYS_OF_A_MONTH_LIST = 25;
constexpr double SPRING_GAMES_BEFORE_ANY = 20;
constexpr int LEADER_LISTS_SUNDAY = 1;
constexpr int DAYS_OF_A_WEEK = 7;
// Marks a leader entry as a single season rather than one of a real sub-league.
constexpr uint8_t SINGLE_SEASON_SUB_LEAGUE = 255;
// Upper limits of the career minimums, which otherwise grow with the league's history; see
// CAREER_MINIMUMS.
constexpr int32_t LEADER_LISTS_CAREER_PLATE_APPEARANCES_CAP = 3000;
constexpr int32_t LEADER_LISTS_CAREER_INNINGS_CAP = 1000;
constexpr double CAREER_FIELDING_INNINGS_CAP = 4000;
constexpr int FIELDING_GAMES_PLAYED_CODE = 701;

// Rounds to the nearest whole number, halves away from zero: 40.5 becomes 41. Every minimum passes
// through here, so changing it moves the cut-off of all lists.
int32_t leader_lists_round_figure(double figure) { return static_cast<int32_t>(std::lround(figure)); }

// The pitching codes that need innings or batters faced in a season list.
bool is_season_pitching_rate_code(int code)
{
    return code == 605 || code == 634 || (code >= 637 && code <= 649) || code == 656 || code == 658 || code == 666;
}

// The multiplier of one split's minimum; a negative figure never qualifies.
struct SPLIT_SHARE {
    // A player is measured against games * per-game figure * this share, and the -1 default shuts
    // out every split that sets no share of its own.
    double batting = -1;
    double pitching = -1;
    // Minimum counted in batters faced, using the plate appearance figure, instead of innings.
    bool pitching_by_batters_faced = false;
    // Relievers are measured against half the team's games.
    bool pitching_halves_relief_games = false;
};

// Gives the shares of one split. The week and month splits get the -1 default too, but
// reaches_split_minimum works those out before it looks at the share.
SPLIT_SHARE split_share(int split)
{
    switch (split) {
    case SPLIT_OVERALL:
    case SPLIT_SPRING_TRAINING: return {1.0, 1.0, false, false};
    // With 162 games this asks for 162 * 3.1 * 0.25 = 125.55, so 126 plate appearances or batters
    // faced.
    case 2: return {0.25, 0.25, true, true};
    case 3: return {0.75, 0.75, true, true};
    case 25:
    case 26: return {0.5, 0.5, false, true};
    case 27: return {0.8, 0.8, false, true};
    case 28:
    case 29: return {0.2, 0.2, false, true};
    case 30: return {0.5, 0.5, false, true};
    case 33: return {0.1, -1, false, false};
    case 34: return {0.05, -1, false, false};
    case 38: return {0.02, -1, false, false};
    default: break;
    }
    // Split 38 lies between these two ranges and has already been answered by the switch with its
    // own 0.02.
    if ((split >= 35 && split <= 37) || (split >= 39 && split <= 41))
        return {0.3, -1, false, false};
    if (split >= 42 && split <= 65)
        return {0.05, -1, false, false};
    if (split >= 66 && split <= 74)
        return {0.66, -1, false, false};
    // A split not listed above lets no one qualify for a rate code; counting codes never ask for
    // the share.
    return {};
}

// What one leader list asks of its players.
struct LEADER_REQUEST {
    const LEAGUE *league = nullptr;
    const WORLD *world = nullptr;
    int code = 0;
    int32_t sub_league = LEAGUE_LIST_ALL_SUB_LEAGUES;
    // 0 stands for every position.
    int position = 0;
    int kind = 0;
    int32_t year = 0;
    bool projected = false;
    int split = SPLIT_OVERALL;
    double plate_appearances_per_game = TOP_PLATE_APPEARANCES_PER_GAME;
    double innings_per_game = TOP_INNINGS_PER_GAME;
    // The spring games of each team asked for, by team id: each is a walk
    // of the schedule, which no list's making changes.
    mutable std::vector<std::pair<int32_t, int32_t>> spring_games;
};

// Days of the week begun on Monday, today included.
int day_of_week_so_far(const WORLD *world)
{
    // Without a date the week has 0 days, which makes the minimum of this week's list 0.
    if (!world || !world->current_date.is_set())
        return 0;
    const int weekday = world->current_date.get_day_of_week();
    // Sunday is day 1 of the calendar but last of this week, so it gives 7, while Monday, day 2,
    // gives 1.
    return weekday == LEADER_LISTS_SUNDAY ? DAYS_OF_A_WEEK : weekday - 1;
}

// Whether a figure (plate appearances or innings) reaches the split's
// minimum, `per_game` being R or I and `games` the G of the list.
bool reaches_split_minimum(const LEADER_REQUEST &request, double figure, double per_game, int32_t games,
                           double share, bool pitching)
{
    // The week and month splits must be handled before the share test, because split_share knows
    // no share for them and they would otherwise be refused.
    const int split = request.split;
    if (split == SPLIT_THIS_WEEK) {
        const int days = day_of_week_so_far(request.world);
        // On a Wednesday 3 days have passed: a batter needs 3 * 3.1 * 0.8 = 7.44, so 7 plate
        // appearances, and a pitcher 3 * 1.0 * 2 = 6 innings.
        return figure >= (pitching ? leader_lists_round_figure(days * per_game * 2) : leader_lists_round_figure(days * per_game * 0.8));
    }
    // A full week asks for 10 innings, or for 7 * 3.1 * 0.8 = 17.36, so 17 plate appearances.
    if (split == SPLIT_LAST_WEEK)
        return figure >= (pitching ? leader_lists_round_figure(per_game * 10) : leader_lists_round_figure(DAYS_OF_A_WEEK * per_game * 0.8));
    if (split >= SPLIT_JANUARY && split <= SPLIT_DECEMBER) {
        const int32_t whole_month = leader_lists_round_figure(DAYS_OF_A_MONTH_LIST * per_game);
        // In the running month either minimum is enough. On the 10th a batter needs 10 * 3.1 * 0.9
        // = 27.9, so 28 plate appearances; late in the month the whole-month figure becomes the
        // lower one and takes over.
        const bool current_month = request.world && request.world->current_date.month == split - SPLIT_JANUARY + 1;
        if (current_month && figure >= leader_lists_round_figure(request.world->current_date.day * per_game * 0.9))
            return true;
        return figure >= whole_month;
    }
    // Without this test a negative share would make a negative minimum, which everyone reaches.
    if (share < 0)
        return false;
    return figure >= leader_lists_round_figure(games * per_game * share);
}

// G: the games of the player's team this season, else the league's.
int32_t games_of_player(const LEADER_REQUEST &request, const PLAYER &player, const DATABASE &database,
                        bool with_organization)
{
    const LEAGUE &league = *request.league;
    int32_t games = league.rules_schedule_games_per_team;
    // Only the running season has a game count that is still growing. Other years and projections
    // are measured against a full schedule.
    if (request.year != league.season_year || request.projected)
        return games;
    const TEAM *team = database.get_team(player.get_team_in_league(league.league_id, request.sub_league));
    // A player with no team of his own in this league may be measured by his organization's team,
    // provided that team plays here. The batting and pitching lists ask for this, the fielding
    // list does not.
    if (!team && with_organization) {
        const TEAM *organization = database.get_team(player.organization_id);
        if (organization && organization->league_id == league.league_id)
            team = organization;
    }
    if (!team)
        return games;
    if (request.split == SPLIT_SPRING_TRAINING) {
        // A request meets few teams, so a short linear search is enough. The stored figure spares
        // the walk of the schedule for each further player of the same team.
        for (const auto &[team_id, spring] : request.spring_games)
            if (team_id == team->team_id)
                return spring;
        // Spring games are not part of the team's season count, so they are taken from a record
        // built for that game type alone.
        TEAM_SEASON_RECORD record;
        team->compute_split_record(&record, SPRING_TRAINING_GAME_TYPE, 0, 0, nullptr);
        request.spring_games.emplace_back(team->team_id, record.g);
        return record.g;
    }
    return team->g;
}

// Sums the season the batting request asks for into his cached totals;
// false when he is not a candidate of the request at all.
bool sum_batting_leader_season(PLAYER &player, const LEADER_REQUEST &request)
{
    // The sums land in player.batting_totals, which the next summation of the same player
    // overwrites, so the qualifying step has to follow directly.
    const int32_t league_id = request.league->league_id;
    if (request.kind == KIND_ROOKIES_OR_RELIEVERS && !player.is_rookie(league_id))
        return false;
    // The main position of the requested year decides, not the one he plays now.
    if (request.position != 0 && player.get_main_position_in_year(request.year, league_id, 0) != request.position)
        return false;
    // A projection takes precedence over the split. The year and the sub-league are handed on only
    // for the overall split.
    if (request.projected)
        player.calc_projected_batting_totals(league_id);
    else if (request.split == SPLIT_OVERALL)
        player.calc_batting_stats_for_year(request.year, league_id, 0, request.sub_league, 0);
    else
        player.get_batting_stats_by_type(request.split, league_id, 0, 0, 0);
    // A single game or plate appearance makes him a candidate; the minimum is judged afterwards.
    return player.batting_totals.g > 0 || player.batting_totals.pa > 0;
}

// Whether the summed season qualifies for the request's code.
bool batting_season_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    // Worked out only when the list is about it, and put into the cached totals of this league and
    // year. Projected totals are left as they were summed.
    if (request.code == BATTING_WAR_CODE && !request.projected)
        player.batting_totals.war =
            player.calc_batting_war(request.year, request.league->league_id, 0, 0, request.sub_league);
    // Counting figures such as home runs need no minimum, and kind 2 waives it for rates too.
    if (request.kind == KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS || !is_batting_rate_code(request.code))
        return true;
    const int32_t games = games_of_player(request, player, database, true);
    return reaches_split_minimum(request, player.batting_totals.pa, request.plate_appearances_per_game, games,
                                 split_share(request.split).batting, false);
}

bool batting_leader_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    // The order matters: the second call reads the totals that the first one leaves in the player.
    return sum_batting_leader_season(player, request) && batting_season_qualifies(player, request, database);
}

// Sums the season the pitching request asks for into his cached totals;
// false when he is not a candidate of the request at all.
bool sum_pitching_leader_season(PLAYER &player, const LEADER_REQUEST &request)
{
    const int32_t league_id = request.league->league_id;
    // Among pitchers rookies are kind 2, since kind 1 means relievers; see
    // pitching_season_qualifies.
    if (request.kind == KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS && !player.is_rookie(league_id))
        return false;
    if (request.projected)
        player.calc_projected_pitching_totals(league_id);
    else if (request.split == SPLIT_OVERALL)
        player.calc_pitching_stats_for_year(request.year, league_id, 0, request.sub_league, 0);
    else
        player.get_pitching_stats_by_type(request.split, league_id, 0, 0, 0);
    return player.pitching_totals.g > 0 || player.pitching_totals.bf > 0;
}

// Whether the summed season qualifies for the request's code.
bool pitching_season_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    const int32_t league_id = request.league->league_id;
    // A reference to the player's own totals, so the figure stored just below is visible through
    // it as well.
    const PITCHING_STATS &totals = player.pitching_totals;
    if (request.code == PITCHING_WAR_CODE && !request.projected)
        player.pitching_totals.war = player.calc_pitching_war(request.year, league_id, 0, 0, request.sub_league);
    // Kind 3 skips both the minimum and the test of starts.
    if (request.kind == KIND_EVERY_PITCHER)
        return true;
    const bool relievers = request.kind == KIND_ROOKIES_OR_RELIEVERS;
    if (is_season_pitching_rate_code(request.code)) {
        const SPLIT_SHARE share = split_share(request.split);
        int32_t games = games_of_player(request, player, database, true);
        // Whole-number division: 81 team games count as 40 for a reliever in these splits.
        if (relievers && share.pitching_halves_relief_games)
            games /= 2;
        // Three ways to measure. Splits 2 and 3 count batters faced, the overall and spring lists
        // take innings with the relief share of 0.33, and the rest go through
        // reaches_split_minimum, where the week and month rules live.
        bool enough = false;
        if (share.pitching_by_batters_faced)
            enough = totals.bf >= leader_lists_round_figure(games * request.plate_appearances_per_game * share.pitching);
        else if (request.split == SPLIT_OVERALL || request.split == SPLIT_SPRING_TRAINING)
            enough = totals.ip
                     >= leader_lists_round_figure(games * (relievers ? RELIEF_INNINGS_SHARE : 1.0) * request.innings_per_game);
        else
            enough = reaches_split_minimum(request, totals.ip, request.innings_per_game, games, share.pitching, true);
        if (!enough)
            return false;
    }
    // A reliever starts fewer than half his games, the half rounded down: with 11 games 11 / 2 is
    // 5, so at most 4 may be starts.
    return !relievers || totals.gs < totals.g / 2;
}

bool pitching_leader_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    return sum_pitching_leader_season(player, request) && pitching_season_qualifies(player, request, database);
}

// Fielding is judged on the requested year and position alone; the split does not choose its lines
// and projections are not summed.
bool fielding_leader_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    const int32_t league_id = request.league->league_id;
    player.calc_fielding_stats_for_year(request.year, league_id, 0, static_cast<int16_t>(request.position),
                                        request.sub_league);
    if (player.fielding_totals.g < 1)
        return false;
    if (request.kind == KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS)
        return true;
    if (is_fielding_rate_code(request.code, false)) {
        // Pitchers field in far fewer games than others, hence their smaller share.
        const double share = request.position == LEADER_LISTS_POSITION_PITCHER_CODE ? LEADER_LISTS_PITCHER_FIELDING_SHARE : LEADER_LISTS_FIELDING_SHARE;
        const int32_t games = games_of_player(request, player, database, false);
        // The innings figure serves as a scale for lower leagues: 140 games * 0.5 * 0.8 asks for
        // 56 games there, where a top league asks for 70.
        if (player.fielding_totals.g < leader_lists_round_figure(games * share * request.innings_per_game))
            return false;
    }
    return request.kind != KIND_ROOKIES_OR_RELIEVERS || player.is_rookie(league_id);
}

// Sends the code to its family's test. A code of no family qualifies nobody, so its list stays
// empty.
bool leader_qualifies(PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    if (is_batting_code(request.code))
        return batting_leader_qualifies(player, request, database);
    if (is_pitching_code(request.code))
        return pitching_leader_qualifies(player, request, database);
    if (is_fielding_code(request.code))
        return fielding_leader_qualifies(player, request, database);
    return false;
}

// Whether his organization's team plays in the league (and sub league).
bool organization_plays_in(const PLAYER &player, const LEADER_REQUEST &request, const DATABASE &database)
{
    // Lets a spring list include a player who has no line in the league yet but whose organization
    // belongs to it.
    const TEAM *organization = database.get_team(player.organization_id);
    return organization && organization->league_id == request.league->league_id
           && (request.sub_league == LEAGUE_LIST_ALL_SUB_LEAGUES || organization->sub_league_id == request.sub_league);
}

template <typename VISIT> void for_each_pool_player(const DATABASE &database, bool active_only, VISIT visit)
{
    // The active list is walked in its own order and the full list by slot. Both can hold empty
    // places, which are skipped.
    if (active_only) {
        for (PLAYER *player : database.active_players)
            if (player)
                visit(*player);
        return;
    }
    for (int32_t slot = 0; slot < database.players_by_id.count(); ++slot)
        if (PLAYER *player = database.players_by_id.get(slot))
            visit(*player);
}

void build_streak_list(LEAGUE &league, PTRARRAY *list, const LEADER_REQUEST &request, const DATABASE &database,
                       int32_t given_year)
{
    // Streak codes are numbered without gaps, so the first one gives streak kind 0, the second
    // kind 1.
    const uint8_t kind = static_cast<uint8_t>(request.code - FIRST_STREAK_CODE);
    // Without a year the search covers every player, since former players can hold a streak too;
    // with a year only the active ones are asked.
    for_each_pool_player(database, given_year != 0, [&](PLAYER &player) {
        if (given_year != 0 && !player.has_batting_stats_for_year(given_year, request.sub_league, league.league_id))
            return;
        if (request.kind == KIND_ROOKIES_OR_RELIEVERS && !player.is_rookie(league.league_id))
            return;
        const int value = player.get_longest_streak_length(league.league_id, kind, given_year);
        // Someone without such a streak is left off rather than listed with 0.
        if (value <= 0)
            return;
        // Kept in the player himself, so another list that sets sort_value replaces it; the sort
        // must come before that.
        player.sort_value = value;
        list->add(&player);
    });
    list->sort(compare_players_by_streak, 0);
}

// The single-season and career pool: the league's statistics list when it
// is built, else every player with a line in the league.
template <typename VISIT> void for_each_league_player(LEAGUE &league, const DATABASE &database, VISIT visit)
{
    if (PLAYER_INVOLVEMENT_CACHE *cache = league.player_involvement_cache.get()) {
        // The cache keeps its own reading position. Both fields must go back to -1 or the walk
        // would continue where the last reader stopped. For the same reason `visit` must not start
        // another walk of this cache.
        cache->read_index = -1;
        cache->last_player_id = -1;
        const int32_t player_count = stats_list_count_players(cache);
        for (int32_t i = 0; i < player_count; ++i) {
            PLAYER *player = stats_list_next_player(cache);
            if (player && !player->deleted)
                visit(*player);
        }
        return;
    }
    // Slower way when no statistics list has been built: each player is asked for a line in the
    // league.
    for (int32_t slot = 0; slot < database.players_by_id.count(); ++slot) {
        PLAYER *player = database.players_by_id.get(slot);
        if (player && !player->deleted && player->has_stats_in_league(league.league_id))
            visit(*player);
    }
}

std::unique_ptr<PLAYER_LEAGUE_LEADER> single_season_entry(const PLAYER &player, int32_t year, double value)
{
    auto entry = std::make_unique<PLAYER_LEAGUE_LEADER>();
    // The entry's league_id field carries the player's id here, so whoever reads a single-season
    // list must look up a player with it.
    entry->league_id = player.player_id;
    entry->sub_league = SINGLE_SEASON_SUB_LEAGUE;
    entry->year = static_cast<int16_t>(year);
    entry->value = value;
    return entry;
}

// The distinct seasons of his overall lines (or fielding lines at the
// position) in the league, oldest first.
template <typename LINES, typename ACCEPT>
std::vector<int32_t> seasons_of(const LINES &lines, int32_t league_id, ACCEPT accept)
{
    std::vector<int32_t> years;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const auto *line = lines.get(i);
        // A player can have several lines in one year, for example after changing teams. The
        // search keeps each year once, so a season is not summed and listed twice.
        if (line && line->league_id == league_id && accept(*line)
            && std::find(years.begin(), years.end(), line->year) == years.end())
            years.push_back(line->year);
    }
    // Lines may stand in any order, so the years are sorted to give the oldest first.
    std::sort(years.begin(), years.end());
    return years;
}

// Goes through each season of one player and appends an entry for those that pass. One player can
// appear several times, which is why the list holds entries and not players.
void add_single_seasons(PLAYER &player, int code, int position, int32_t league_id, int32_t games,
                        OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list)
{
    if (is_batting_code(code)) {
        const auto overall = [](const BASIC_BATTING_STATS &line) { return line.split_id == SPLIT_OVERALL; };
        // At 162 games a rate asks for 502 plate appearances and a counting figure for 324. The
        // comparison below demands more than that, so 503 and 325 are the first to pass.
        const int32_t needed = leader_lists_round_figure(games * (is_batting_rate_code(code) ? 3.1 : 2.0));
        for (int32_t year : seasons_of(player.batting_lines, league_id, overall)) {
            if (position != 0 && player.get_main_position_in_year(year, league_id, 0) != position)
                continue;
            player.calc_batting_stats_for_year(year, league_id, 0, LEAGUE_LIST_ALL_SUB_LEAGUES, 0);
            if (player.batting_totals.pa <= needed)
                continue;
            // Must follow the season's summation and come before the value is fetched, as it fills
            // a field of the same totals.
            if (code == BATTING_WAR_CODE)
                player.batting_totals.war = player.calc_batting_war(year, league_id, 0, 0, LEAGUE_LIST_ALL_SUB_LEAGUES);
            double value = 0;
            // A code that has no value for these totals adds no entry.
            if (get_batting_statistic(player.batting_totals, code, &value))
                list->add(single_season_entry(player, year, value));
        }
        return;
    }
    if (is_pitching_code(code)) {
        const auto overall = [](const BASIC_PITCHING_STATS &line) { return line.split_id == SPLIT_OVERALL; };
        const bool rate = is_pitching_rate_code(code);
        for (int32_t year : seasons_of(player.pitching_lines, league_id, overall)) {
            player.calc_pitching_stats_for_year(year, league_id, 0, LEAGUE_LIST_ALL_SUB_LEAGUES, 0);
            const PITCHING_STATS &totals = player.pitching_totals;
            // Rates need at least an inning per game, 162 of them; other codes need more than a
            // quarter, 162 * 0.25 = 40.5, rounded to 41, so 42 innings pass and 41 do not.
            if (rate ? totals.ip < leader_lists_round_figure(games) : totals.ip <= leader_lists_round_figure(games * 0.25))
                continue;
            if (code == PITCHING_WAR_CODE)
                player.pitching_totals.war
                    = player.calc_pitching_war(year, league_id, 0, 0, LEAGUE_LIST_ALL_SUB_LEAGUES);
            double value = 0;
            // Shown the way box scores write it: 200 innings and ipf 2 give 200.2. That is a
            // notation, not a true fraction, though it still sorts correctly.
            if (code == INNINGS_PITCHED_CODE)
                value = totals.ip + 0.1 * totals.ipf;
            else if (!get_pitching_statistic(totals, code, &value))
                continue;
            list->add(single_season_entry(player, year, value));
        }
        return;
    }
    // Fielding figures of different positions cannot be compared, so without a position nothing is
    // added.
    if (is_fielding_code(code) && position != 0) {
        const auto at_position = [position](const BASIC_FIELDING_STATS &line) { return line.position == position; };
        const double share = position == LEADER_LISTS_POSITION_PITCHER_CODE ? 0.25 : 1.0;
        // Counted in innings: 4 * 162 = 648 for a rate and 324 for other codes, with a quarter of
        // that for pitchers, 162 and 81.
        const int32_t needed = leader_lists_round_figure((is_fielding_rate_code(code, false) ? 4 : 2) * games * share);
        for (int32_t year : seasons_of(player.fielding_lines, league_id, at_position)) {
            player.calc_fielding_stats_for_year(year, league_id, 0, static_cast<int16_t>(position),
                                                LEAGUE_LIST_ALL_SUB_LEAGUES);
            if (player.fielding_totals.ip < needed)
                continue;
            double value = 0;
            // Games are taken straight from the totals instead of through get_fielding_statistic.
            if (code == FIELDING_GAMES_PLAYED_CODE)
                value = player.fielding_totals.g;
            else if (!get_fielding_statistic(player.fielding_totals, code, &value))
                continue;
            list->add(single_season_entry(player, year, value));
        }
    }
}

// Codes whose smallest value leads the list; all others sort from the largest down.
bool single_season_ascending(int code)
{
    return code == 634 || (code >= 637 && code <= 642) || (code >= 644 && code <= 647) || code == 649 || code == 717;
}

// The career minimums of a league with `seasons` archived seasons.
struct CAREER_MINIMUMS {
    int32_t plate_appearances = 0;
    int32_t innings = 0;
    int32_t fielding_innings = 0;

    CAREER_MINIMUMS(int32_t seasons, int32_t games, int position)
    {
        // A quarter of all games a team has played, the running season included: 19 archived
        // seasons of 162 games give 20 * 162 / 4 = 810.
        const int32_t quarter = (seasons + 1) * games / 4;
        // Those 810 games ask for 2511 plate appearances, below the cap of 3000. With no archived
        // season the quarter is 40 games or 124 plate appearances, so the floor of 502 applies.
        plate_appearances
            = std::max(std::min(leader_lists_round_figure(quarter * TOP_PLATE_APPEARANCES_PER_GAME), LEADER_LISTS_CAREER_PLATE_APPEARANCES_CAP),
                       leader_lists_round_figure(games * TOP_PLATE_APPEARANCES_PER_GAME));
        // In the same example 810 innings are needed; a league without archived seasons asks for
        // 162.
        innings = std::max(std::min(quarter, LEADER_LISTS_CAREER_INNINGS_CAP), games);
        const double share = position == LEADER_LISTS_POSITION_PITCHER_CODE ? 0.25 : 1.0;
        // After 10 seasons 162 * 4 * 10 = 6480 is cut to 4000, and half of it, 2000 innings, is
        // the minimum. For pitchers the cap is 1000 and the minimum 500. At least one season is
        // counted, so a new league does not end up with 0.
        const int32_t ceiling = std::min(leader_lists_round_figure(games * 4 * share * std::max(seasons, 1)),
                                         leader_lists_round_figure(CAREER_FIELDING_INNINGS_CAP * share));
        fielding_innings = leader_lists_round_figure(ceiling * 0.5);
    }
};

// Sums the career into the player's cached totals and judges it there. build_career_list sorts by
// the same code afterwards, so the totals must stay untouched until then.
bool leader_lists_career_qualifies(PLAYER &player, int code, int position, int32_t league_id, const CAREER_MINIMUMS &needs)
{
    if (is_batting_code(code)) {
        player.calc_career_batting_stats(league_id, SPLIT_OVERALL, static_cast<int16_t>(position), 0, 0);
        if (player.batting_totals.g <= 0)
            return false;
        if (code == BATTING_WAR_CODE)
            player.batting_totals.war = player.calc_batting_war(0, league_id, 0, 0, LEAGUE_LIST_ALL_SUB_LEAGUES);
        // Only rates need the career minimum; for a counting code one game is enough.
        return !is_batting_rate_code(code) || player.batting_totals.pa >= needs.plate_appearances;
    }
    if (is_pitching_code(code)) {
        player.calc_career_pitching_stats(league_id, SPLIT_OVERALL, 0, 0);
        if (player.pitching_totals.g <= 0)
            return false;
        if (code == PITCHING_WAR_CODE)
            player.pitching_totals.war = player.calc_pitching_war(0, league_id, 0, 0, LEAGUE_LIST_ALL_SUB_LEAGUES);
        return !is_pitching_rate_code(code) || player.pitching_totals.ip >= needs.innings;
    }
    if (is_fielding_code(code)) {
        player.calc_career_fielding_stats(league_id, static_cast<int16_t>(position), 0);
        // Unlike batting and pitching, fielding applies its minimum to every code, not only to
        // rates.
        return player.fielding_totals.g > 0 && player.fielding_totals.ip >= needs.fielding_innings;
    }
    return false;
}

// The figure of a team-season code from one history row; 0 for a code
// that names nothing.
double team_season_figure(const TEAM_HISTORY &season, int code)
{
    // The codes here are numbers of the team-season list and are looked up only in this switch and
    // in team_season_smaller_is_better; a new code may need a case in both.
    const BATTING_STATS &batting = season.batting;
    const PITCHING_STATS &pitching = season.pitching;
    switch (code) {
    case 401: return season.w;
    case 402: return season.l;
    // A season without a decision yields 0 instead of a division by zero, and
    // build_team_season_lists then drops it.
    case 403: return season.w + season.l > 0 ? static_cast<double>(season.w) / (season.w + season.l) : 0;
    case 404: return season.finances.attendance;
    case 501: return batting.avg;
    case 502: return batting.obp;
    case 503: return batting.slg;
    case 504: return batting.ab;
    case 505: return batting.r;
    case 506: return batting.h;
    case 507: return batting.d;
    case 508: return batting.t;
    case 509: return batting.hr;
    case 510: return batting.bb;
    case 511: return batting.k;
    case 512: return batting.sb;
    case 601: return pitching.era;
    case 602: return pitching.ip;
    case 603: return pitching.ha;
    case 604: return pitching.r;
    case 605: return pitching.er;
    case 606: return pitching.bb;
    case 607: return pitching.k;
    case 608: return pitching.bb9;
    case 609: return pitching.h9;
    case 610: return pitching.k9;
    case 611: return pitching.whip;
    case 612: return pitching.s;
    default: return 0;
    }
}

// Decides which end of the sorted list is the best one. A code not named here is better when
// larger.
bool team_season_smaller_is_better(int code)
{
    switch (code) {
    case 511:
    case 601:
    case 603:
    case 604:
    case 605:
    case 606:
    case 608:
    case 609:
    case 611: return true;
    default: return false;
    }
}

// The spring-training games of a player's organization: its spring
// record's decisions, 20 before any; the season's games without one.
double spring_games_of(const PLAYER &player, const DATABASE &database, int32_t games_per_team)
{
    // Without an organization, or with an id that finds no team, the length of the season stands
    // in.
    const TEAM *organization = player.organization_id != 0 ? database.get_team(player.organization_id) : nullptr;
    if (!organization)
        return games_per_team;
    TEAM_SEASON_RECORD record;
    organization->compute_split_record(&record, SPRING_TRAINING_GAME_TYPE, 0, 0, nullptr);
    // Wins and losses are counted, so a tie adds nothing. Before the first decision the count
    // would be 0 and everyone would qualify, hence the assumed 20 games.
    const int32_t decided = record.w + record.l;
    return decided == 0 ? SPRING_GAMES_BEFORE_ANY : decided;
}

// Spring batting lists use this set of codes for their minimum, not is_batting_rate_code.
bool is_spring_batting_rate_code(int code)
{
    switch (code) {
    case 526:
    case 527:
    case 528:
    case 530:
    case 531:
    case 533: return true;
    default: return false;
    }
}

// Narrower than the season test: codes 638 to 641, for instance, need no minimum in spring.
bool is_spring_pitching_rate_code(int code) { return code == 634 || code == 637 || (code >= 642 && code <= 648); }

} // namespace

namespace {

// Puts the arguments into a request and settles what follows from them: the per-game figures and
// the year.
LEADER_REQUEST leader_request(LEAGUE &league, const DATABASE &database, int code, int32_t sub_league, int position,
                              int kind, int32_t year, bool projected, int split)
{
    LEADER_REQUEST request;
    request.league = &league;
    request.world = database.world.get();
    request.code = code;
    request.sub_league = sub_league;
    request.position = position;
    request.kind = kind;
    request.projected = projected;
    request.split = split;
    // Lower leagues and spring games are held to 2.7 plate appearances and 0.8 innings a game, so
    // 140 games ask for 378 and 112.
    if (league.parent_league_id != 0 || split == SPLIT_SPRING_TRAINING) {
        request.plate_appearances_per_game = FARM_PLATE_APPEARANCES_PER_GAME;
        request.innings_per_game = FARM_INNINGS_PER_GAME;
    }
    // Year 0 means the running season. Whether the caller passed 0 is lost here, so the callers
    // keep testing their own `year` argument for it.
    request.year = year == 0 ? league.season_year : year;
    return request;
}

// The active players with a line of one season, by league, in the order
// of the active players: what has_batting_stats_for_year(year, -1, league)
// accepts, for every league from one walk.
struct SEASON_CANDIDATES {
    const DATABASE *database = nullptr;
    // Year, then league id, then players. A year is filled on first demand by
    // SEASON_CANDIDATES::of.
    std::unordered_map<int32_t, std::unordered_map<int32_t, std::vector<PLAYER *>>> by_year;

    const std::vector<PLAYER *> &of(int32_t year, int32_t league_id);
};

// Set while a SEASON_CANDIDATES_SCOPE is open and null otherwise; readers must be ready for null.
SEASON_CANDIDATES *held_season_candidates = nullptr;

template <typename LINE>
void add_season_leagues(const OWNED_PTRARRAY<LINE> &lines, int32_t year, bool by_year, std::vector<int32_t> *leagues)
{
    // `leagues` is added to, not replaced, so calling this for batting and then pitching lines
    // names each league once even for a player with both.
    for_each_line_of_year(lines, year, by_year, [&](const LINE &line) {
        if (line.league_id != 0 && std::find(leagues->begin(), leagues->end(), line.league_id) == leagues->end())
            leagues->push_back(line.league_id);
    });
}

const std::vector<PLAYER *> &SEASON_CANDIDATES::of(int32_t year, int32_t league_id)
{
    // One walk over the active players sorts them into all leagues of that year, and later calls
    // for any league just look it up.
    auto found = by_year.find(year);
    if (found == by_year.end()) {
        // The year is entered before the walk, so a year in which nobody has a line is remembered
        // as empty and not walked again.
        found = by_year.emplace(year, std::unordered_map<int32_t, std::vector<PLAYER *>>()).first;
        std::vector<int32_t> leagues;
        for (PLAYER *player : database->active_players) {
            if (!player)
                continue;
            leagues.clear();
            // Tells the line walk whether this player's lines are in order of year.
            const bool ordered = player->season_lines_go_by_year();
            add_season_leagues(player->batting_lines, year, ordered, &leagues);
            add_season_leagues(player->pitching_lines, year, ordered, &leagues);
            // Players are appended in the order of the active list. Lists built from here
            // therefore start in the same order as those built by the plain walk.
            for (int32_t id : leagues)
                found->second[id].push_back(player);
        }
    }
    // A league without players still needs something to refer to, so one shared empty list serves
    // all such answers.
    static const std::vector<PLAYER *> none;
    const auto players = found->second.find(league_id);
    return players != found->second.end() ? players->second : none;
}

// The players of the request's season in the league (and sub league).
template <typename VISIT>
void for_each_leader_candidate(LEAGUE &league, const DATABASE &database, const LEADER_REQUEST &request,
                               bool current_season, VISIT visit)
{
    // The held candidates stand only for active players of the same database and for real leagues.
    // Spring lists are kept out because they also take players without a line, through their
    // organization.
    if (current_season && held_season_candidates && held_season_candidates->database == &database
        && request.split != SPLIT_SPRING_TRAINING && league.league_id != 0) {
        // A line in a sub league is a line in the league: the held
        // candidates hold every player a sub league's list would take.
        const bool every_sub_league = request.sub_league == LEAGUE_LIST_ALL_SUB_LEAGUES;
        // For a single sub-league the held list is too wide, so each player's line is checked
        // again.
        for (PLAYER *player : held_season_candidates->of(request.year, league.league_id))
            if (every_sub_league || player->has_batting_stats_for_year(request.year, request.sub_league, league.league_id))
                visit(*player);
        return;
    }
    for_each_pool_player(database, current_season, [&](PLAYER &player) {
        const bool has_line = player.has_batting_stats_for_year(request.year, request.sub_league, league.league_id);
        // The organization is asked only when there is no line, and only in spring.
        if (has_line || (request.split == SPLIT_SPRING_TRAINING && organization_plays_in(player, request, database)))
            visit(player);
    });
}

}   // namespace

// While a scope is open, leader lists of the running season share one walk of the active players.
// The candidates are plain pointers collected once, so no active player may be destroyed, nor
// lines added that should count, until it closes.
SEASON_CANDIDATES_SCOPE::SEASON_CANDIDATES_SCOPE(const DATABASE &database)
{
    // Scopes do not nest: an inner one would only repeat the walk.
    if (!held_season_candidates) {
        held_season_candidates = new SEASON_CANDIDATES;
        held_season_candidates->database = &database;
        // Only the outermost scope becomes the owner, so the end of an inner one does not take the
        // candidates away.
        owner = true;
    }
}

SEASON_CANDIDATES_SCOPE::~SEASON_CANDIDATES_SCOPE()
{
    // A scope that found candidates already held leaves them for their owner to free.
    if (owner) {
        delete held_season_candidates;
        held_season_candidates = nullptr;
    }
}

const std::vector<PLAYER *> *held_season_candidates_of(const DATABASE &database, int32_t year, int32_t league_id)
{
    // Null tells the caller to walk the players himself, which is different from an empty list,
    // meaning that nobody has a line. The list lives only as long as the scope.
    if (!held_season_candidates || held_season_candidates->database != &database || league_id == 0)
        return nullptr;
    return &held_season_candidates->of(year, league_id);
}

// Collects the candidates of one request, keeps those that qualify and sorts them. A year of 0
// asks for the running season among active players; any given year searches all players, retired
// ones included.
void LEAGUE::build_leader_list(PTRARRAY *list, int code, int32_t sub_league, int position, int kind, int32_t year,
                               bool projected, int split)
{
    const PERFORMANCE_TIMER_SCOPE timed("build_leader_list");
    // Emptied before the database is looked for, so a caller never sees the former contents.
    list->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    LEADER_REQUEST request = leader_request(*this, *database, code, sub_league, position, kind, year, projected, split);
    if (code >= FIRST_STREAK_CODE && code <= LAST_STREAK_CODE) {
        // Undoes the season year that leader_request puts in for 0, because a streak list without
        // a year covers all seasons.
        request.year = year;
        build_streak_list(*this, list, request, *database, year);
        return;
    }
    for_each_leader_candidate(*this, *database, request, year == 0, [&](PLAYER &player) {
        if (leader_qualifies(player, request, *database))
            list->add(&player);
    });
    // The sort is told only the list and the code, not the season or split, so it has to run
    // before anything sums these players anew.
    sort_players_by_statistic(list, code);
}

namespace {

// The lists of several codes of one request, each as build_leader_list
// makes it before its sort: a code is a pitching one by its number unless
// every code is taken for a batting one. Each player's batting and
// pitching seasons are summed once, for all the codes that read them.
bool gather_lists(LEAGUE &league, std::span<const int> codes, std::span<PTRARRAY> lists, int32_t sub_league,
                  int position, int kind, int32_t year, bool projected, int split, bool all_batting)
{
    const PERFORMANCE_TIMER_SCOPE timed("build_leader_list");
    // Every list is emptied, also those beyond the number of codes.
    for (PTRARRAY &list : lists)
        list.clear();
    const DATABASE *database = app_state.database;
    const size_t count = std::min(codes.size(), lists.size());
    // On false the lists are empty and the caller has nothing to sort.
    if (!database || count == 0)
        return false;
    std::vector<LEADER_REQUEST> requests;
    std::vector<bool> pitching;
    bool any_batting = false;
    bool any_pitching = false;
    // Each code gets its own request, alike in everything but the code, so that the qualifying
    // tests can be used as they are.
    for (size_t i = 0; i < count; ++i) {
        requests.push_back(leader_request(league, *database, codes[i], sub_league, position, kind, year, projected,
                                          split));
        // Any code that is not a pitching one is judged on batting totals, so fielding and streak
        // codes must not be passed in.
        pitching.push_back(!all_batting && is_pitching_code(codes[i]));
        any_batting = any_batting || !pitching.back();
        any_pitching = any_pitching || pitching.back();
    }
    // The sums read only what every request shares (the codes differ).
    for_each_leader_candidate(league, *database, requests[0], year == 0, [&](PLAYER &player) {
        // Batting and pitching are summed into separate totals of the player, so the two calls do
        // not disturb each other. A family that no code needs is not summed at all.
        const bool batted = any_batting && sum_batting_leader_season(player, requests[0]);
        const bool pitched = any_pitching && sum_pitching_leader_season(player, requests[0]);
        for (size_t i = 0; i < count; ++i) {
            // A failed summation rules the player out for every code of that family, but not for
            // the other one.
            const bool listed = pitching[i] ? pitched && pitching_season_qualifies(player, requests[i], *database)
                                            : batted && batting_season_qualifies(player, requests[i], *database);
            if (listed)
                lists[i].add(&player);
        }
    });
    return true;
}

}   // namespace

// Leaves the lists in walking order; sorting is up to the caller, and must come before the
// players' totals are summed for something else.
bool LEAGUE::gather_leader_lists(std::span<const int> codes, std::span<PTRARRAY> lists, int32_t sub_league,
                                 int position, int kind, int32_t year, bool projected, int split)
{
    return gather_lists(*this, codes, lists, sub_league, position, kind, year, projected, split, false);
}

// Takes every code for a batting code without looking at its number, and sorts each list once all
// are gathered.
void LEAGUE::build_batting_leader_lists(std::span<const int> codes, std::span<PTRARRAY> lists, int32_t sub_league,
                                        int position, int kind, int32_t year, bool projected, int split)
{
    if (!gather_lists(*this, codes, lists, sub_league, position, kind, year, projected, split, true))
        return;
    // Spare codes or spare lists are ignored, just as in gather_lists.
    const size_t count = std::min(codes.size(), lists.size());
    for (size_t i = 0; i < count; ++i)
        sort_players_by_statistic(&lists[i], codes[i]);
}

// Type 1 keeps batters who reach the plate appearance minimum and type 2 pitchers who reach the
// innings minimum; any other type sets no minimum. The list is not sorted.
void LEAGUE::build_player_stats_list(PTRARRAY *list, int type, bool rookies_only, int32_t sub_league)
{
    const LEAGUE &league = *this;
    list->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    const double per_game = league.parent_league_id != 0 ? FARM_PLATE_APPEARANCES_PER_GAME
                                                          : TOP_PLATE_APPEARANCES_PER_GAME;
    const double innings_per_game = league.parent_league_id != 0 ? FARM_INNINGS_PER_GAME : TOP_INNINGS_PER_GAME;
    for_each_pool_player(*database, false, [&](PLAYER &player) {
        if (!player.played_in_league_this_season(league.league_id, false))
            return;
        if (rookies_only && !player.is_rookie(league.league_id))
            return;
        // The team is looked up across all sub-leagues even when only one is listed. Without a
        // team the full schedule is the measure.
        const TEAM *team = database->get_team(player.get_team_in_league(league.league_id, LEAGUE_LIST_ALL_SUB_LEAGUES));
        const int32_t games = team ? team->g : league.rules_schedule_games_per_team;
        if (type == 1) {
            player.calc_batting_stats_for_year(league.season_year, league.league_id, 0, sub_league, 0);
            if (player.batting_totals.pa < leader_lists_round_figure(games * per_game))
                return;
        } else if (type == 2) {
            player.calc_pitching_stats_for_year(league.season_year, league.league_id, 0, sub_league, 0);
            if (player.pitching_totals.ip < leader_lists_round_figure(games * innings_per_game))
                return;
        }
        // Both totals are summed for the sub-league, whatever the type, and a player with no game
        // of either sort there is dropped. Without a sub-league this extra check is not needed.
        if (sub_league != LEAGUE_LIST_ALL_SUB_LEAGUES) {
            player.calc_batting_stats_for_year(league.season_year, league.league_id, 0, sub_league, 0);
            player.calc_pitching_stats_for_year(league.season_year, league.league_id, 0, sub_league, 0);
            if (player.batting_totals.g == 0 && player.pitching_totals.g == 0)
                return;
        }
        list->add(&player);
    });
}

void LEAGUE::build_spring_leader_list(PTRARRAY *list, int code, int position, int kind)
{
    list->clear();
    const DATABASE *database = app_state.database;
    // Codes from FIRST_FIELDING_CODE up belong to neither group, so the list stays empty for them.
    const bool batting = code <= LAST_BATTING_CODE;
    const bool pitching = code >= FIRST_PITCHING_CODE && code < FIRST_FIELDING_CODE;
    if (!database || (!batting && !pitching))
        return;
    // Keyed by organization id; players with none share the entry 0, whose figure is the length of
    // the season.
    std::unordered_map<int32_t, double> spring_games_by_organization;
    for_each_pool_player(*database, false, [&](PLAYER &player) {
        if (!player.played_spring_training_in_league(league_id))
            return;
        // One schedule walk per organization, not per player.
        const auto known = spring_games_by_organization.find(player.organization_id);
        const double spring_games =
            known != spring_games_by_organization.end()
                ? known->second
                : spring_games_by_organization
                      .emplace(player.organization_id,
                               spring_games_of(player, *database, rules_schedule_games_per_team))
                      .first->second;
        if (batting) {
            if (kind == KIND_ROOKIES_OR_RELIEVERS && !player.is_rookie(league_id))
                return;
            // Spring lists go by the player's present position, not by his main position in a
            // season.
            if (position != 0 && player.position != position)
                return;
            player.get_batting_stats_by_type(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            const BATTING_STATS &b = player.batting_totals;
            if (b.g <= 0)
                return;
            // Two plate appearances per spring game are needed for a rate, so 20 games ask for 40.
            if (kind != KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS && is_spring_batting_rate_code(code)
                && b.pa < leader_lists_round_figure(spring_games * 2.0))
                return;
        } else {
            if (kind == KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS && !player.is_rookie(league_id))
                return;
            player.get_pitching_stats_by_type(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            const PITCHING_STATS &p = player.pitching_totals;
            if (p.g <= 0)
                return;
            if (kind != KIND_EVERY_PITCHER) {
                // Half an inning per spring game, and half of that for relievers: 20 games ask for
                // 10 and 5 innings.
                const double share = kind == KIND_ROOKIES_OR_RELIEVERS ? 0.5 : 1.0;
                if (is_spring_pitching_rate_code(code) && p.ip < leader_lists_round_figure(spring_games * share * 0.5))
                    return;
                if (kind == KIND_ROOKIES_OR_RELIEVERS && !(p.gs < p.g / 2))
                    return;
            }
        }
        list->add(&player);
    });
    // The two wins-above-replacement codes keep the walking order.
    if (code != BATTING_WAR_CODE && code != PITCHING_WAR_CODE)
        sort_players_by_statistic(list, code);
}

// The list owns its entries, so clearing it frees those of the former call. Any pointer kept to
// one of them is then dead.
void LEAGUE::build_single_season_list(OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list, int code, int position)
{
    LEAGUE &league = *this;
    list->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t games = league.rules_schedule_games_per_team;
    // Retired players count too, since the walk takes everyone with a line in the league.
    for_each_league_player(league, *database, [&](PLAYER &player) {
        add_single_seasons(player, code, position, league.league_id, games, list);
    });
    // Decided once for the code and copied into the comparison, as all entries of a list share it.
    const bool ascending = single_season_ascending(code);
    list->sort([ascending](const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b) {
        return compare_leader_entries(a, b, ascending);
    });
}

void LEAGUE::build_career_list(PTRARRAY *list, int code, int position, bool current_players)
{
    LEAGUE &league = *this;
    list->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    // The archived histories give the number of seasons, which does not yet include the running
    // one; CAREER_MINIMUMS adds it.
    const CAREER_MINIMUMS needs(league.histories.count(), league.rules_schedule_games_per_team, position);
    const auto consider = [&](PLAYER &player) {
        if (leader_lists_career_qualifies(player, code, position, league.league_id, needs))
            list->add(&player);
    };
    // Current players must be on the active list and not retired. The minimums are the same for
    // both forms of the list.
    if (current_players) {
        for (PLAYER *player : database->active_players)
            if (player && !player->retired && !player->deleted && player->has_stats_in_league(league.league_id))
                consider(*player);
    } else {
        for_each_league_player(league, *database, consider);
    }
    sort_players_by_statistic(list, code);
}

// Both lists hold the same seasons, in opposite order. `best` owns the entries and `worst` only
// points at them, so `worst` must not be used once `best` is cleared or destroyed.
void LEAGUE::build_team_season_lists(std::vector<std::unique_ptr<TEAM_SEASON_ENTRY>> *best,
                                     std::vector<const TEAM_SEASON_ENTRY *> *worst, int code,
                                     int32_t sub_league) const
{
    const LEAGUE &league = *this;
    best->clear();
    worst->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    for (int32_t t = 0; t < database->teams.count(); ++t) {
        const TEAM *team = database->teams.get(t);
        if (!team || team->deleted)
            continue;
        for (int32_t h = 0; h < team->history.count(); ++h) {
            const TEAM_HISTORY *season = team->history.get(h);
            // The sub-league must match exactly, and the league of that season counts rather than
            // the team's present one.
            if (!season || season->league_id != league.league_id || season->sub_league_id != sub_league)
                continue;
            const double value = team_season_figure(*season, code);
            // A 0 stands for a missing figure or an unknown code; it would otherwise fill the top
            // of every list where smaller is better.
            if (value == 0)
                continue;
            auto entry = std::make_unique<TEAM_SEASON_ENTRY>();
            entry->team_id = team->team_id;
            entry->year = season->year;
            entry->value = value;
            // The pointer is taken before the entry is moved into `best`. Moving a unique_ptr does
            // not move the object, so it stays valid through the sort too.
            worst->push_back(entry.get());
            best->push_back(std::move(entry));
        }
    }
    const bool smaller_better = team_season_smaller_is_better(code);
    // Stable, so equal seasons keep the order of the teams and their history rows.
    std::stable_sort(best->begin(), best->end(), [smaller_better](const auto &a, const auto &b) {
        return smaller_better ? a->value < b->value : a->value > b->value;
    });
    // Sorted with the reversed test rather than by turning `best` around, so ties stand in the
    // same order in both lists.
    std::stable_sort(worst->begin(), worst->end(), [smaller_better](const auto *a, const auto *b) {
        return smaller_better ? a->value > b->value : a->value < b->value;
    });
}
