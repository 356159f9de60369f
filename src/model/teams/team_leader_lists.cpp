// team_leader_lists.cpp - a team's leader lists (one season, career with the
// team, best single seasons with the team), its season totals for the
// history reports and the summed zone rating of its fielders.
#include "model/teams/team.h"

#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/statistic_codes.h"
#include "model/world/database.h"
#include "utilities/performance_profiler.h"

namespace {

// For a 162-game season this gives 502.2, rounded to 502 plate appearances.
constexpr double PLATE_APPEARANCES_PER_GAME = 3.1;
// For 162 games this gives 53.46, rounded to 53 innings, against 162 for the other pitching lists.
constexpr double RELIEF_INNINGS_PER_GAME = 0.33;
constexpr double TEAM_LEADER_LISTS_PITCHER_FIELDING_SHARE = 0.15;   // of the games, for a list at pitcher
constexpr double TEAM_LEADER_LISTS_FIELDING_SHARE = 0.5;
constexpr int32_t TEAM_LEADER_LISTS_CAREER_PLATE_APPEARANCES_CAP = 2000;
constexpr int32_t TEAM_LEADER_LISTS_CAREER_INNINGS_CAP = 500;
constexpr int32_t CAREER_FIELDING_GAMES_CAP = 500;
// What a kind number means depends on the code's family. 1 is rookies for batting and fielding but
// relievers for pitching, 2 lifts the threshold for batting and fielding but means rookies for
// pitching, and 3 lifts it for pitching.
constexpr int LIST_KIND_ROOKIES_OR_RELIEVERS = 1;
constexpr int LIST_KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS = 2;
constexpr int LIST_KIND_EVERY_PITCHER = 3;
constexpr uint8_t SPLIT_OVERALL_LINE = 1;
constexpr int LAST_SINGLE_SEASON_BATTING_CODE = 536;
constexpr int LAST_SINGLE_SEASON_PITCHING_CODE = 668;
// Codes above this one are not sorted in the career list.
constexpr int LAST_CAREER_SORTED_CODE = 717;

// Halves away from zero, as every threshold of the lists.
int32_t team_leader_lists_round_figure(double figure) { return static_cast<int32_t>(std::lround(figure)); }

const DATABASE *team_leader_lists_main_database() { return app_state.database; }

// What one season list asks of a player.
struct SEASON_REQUEST {
    int code = 0;
    // For batting, 0 accepts any position and another value must be the player's main one. For
    // fielding it is passed on to the stat calculation, and pitching ignores it.
    int position = 0;
    int kind = 0;
    int32_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    int32_t games = 0;   // G of the thresholds
};

// More than a test: it rebuilds player.batting_totals for the requested year and team and leaves
// them on the player. Another calculation for the same player replaces them. The pitching and
// fielding tests work the same way on their own totals.
bool batting_qualifies(PLAYER &player, const SEASON_REQUEST &request)
{
    if (request.kind == LIST_KIND_ROOKIES_OR_RELIEVERS && !player.is_rookie(request.league_id))
        return false;
    if (request.position != 0
        && player.get_main_position_in_year(request.year, 0, request.team_id) != request.position)
        return false;
    player.calc_batting_stats_for_year(request.year, 0, request.team_id, ANY_SUB_LEAGUE, 0);
    // A player without a game for this team in that year is dropped, even from the lists that have
    // no threshold.
    if (player.batting_totals.g < 1)
        return false;
    // WAR is worked out only for the list that asks for it, and stored after the totals have been
    // rebuilt.
    if (request.code == BATTING_WAR_CODE)
        player.batting_totals.war
            = player.calc_batting_war(request.year, 0, 0, request.team_id, ANY_SUB_LEAGUE);
    // The threshold applies to rate statistics only. Over 162 games a rate needs at least 502
    // plate appearances, while a counting statistic needs just the one game checked above.
    if (request.kind == LIST_KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS || !is_batting_rate_code(request.code))
        return true;
    return player.batting_totals.pa >= team_leader_lists_round_figure(request.games * PLATE_APPEARANCES_PER_GAME);
}

bool pitching_qualifies(PLAYER &player, const SEASON_REQUEST &request)
{
    if (request.kind == LIST_KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS && !player.is_rookie(request.league_id))
        return false;
    player.calc_pitching_stats_for_year(request.year, 0, request.team_id, ANY_SUB_LEAGUE, 0);
    // A reference, so the WAR stored below is in the same totals that the later checks read.
    const PITCHING_STATS &totals = player.pitching_totals;
    if (totals.g < 1)
        return false;
    if (request.code == PITCHING_WAR_CODE)
        player.pitching_totals.war
            = player.calc_pitching_war(request.year, 0, 0, request.team_id, ANY_SUB_LEAGUE);
    if (request.kind == LIST_KIND_EVERY_PITCHER)
        return true;
    const bool relievers = request.kind == LIST_KIND_ROOKIES_OR_RELIEVERS;
    const int32_t innings = team_leader_lists_round_figure(request.games * (relievers ? RELIEF_INNINGS_PER_GAME : 1.0));
    const bool enough = !is_pitching_rate_code(request.code) || totals.ip >= innings;
    // Relievers must have started fewer than half their games in whole-number division. With 7
    // games the limit is 3, so 2 starts pass and 3 do not. This holds for counting statistics too,
    // unlike the innings.
    return enough && (!relievers || totals.gs < totals.g / 2);
}

bool fielding_qualifies(PLAYER &player, const SEASON_REQUEST &request)
{
    if (request.kind == LIST_KIND_ROOKIES_OR_RELIEVERS && !player.is_rookie(request.league_id))
        return false;
    player.calc_fielding_stats_for_year(request.year, 0, request.team_id, static_cast<int16_t>(request.position),
                                        ANY_SUB_LEAGUE);
    if (player.fielding_totals.g < 1)
        return false;
    if (request.kind == LIST_KIND_EVERY_BATTER_OR_ROOKIE_PITCHERS || !is_fielding_rate_code(request.code, false))
        return true;
    // Over 162 games a fielding rate needs 81 games, but only 24 at pitcher, where 24.3 is rounded
    // down.
    const double share
        = request.position == POSITION_PITCHER ? TEAM_LEADER_LISTS_PITCHER_FIELDING_SHARE : TEAM_LEADER_LISTS_FIELDING_SHARE;
    return player.fielding_totals.g >= team_leader_lists_round_figure(request.games * share);
}

// Picks the test by the code's family. A code in none of them qualifies nobody, so its list comes
// out empty.
bool season_qualifies(PLAYER &player, const SEASON_REQUEST &request)
{
    if (is_batting_code(request.code))
        return batting_qualifies(player, request);
    if (is_pitching_code(request.code))
        return pitching_qualifies(player, request);
    if (is_fielding_code(request.code))
        return fielding_qualifies(player, request);
    return false;
}

// Shared by the career and single-season lists, so both draw on the same players, in the order
// history_players returns them.
template <typename VISIT> void for_each_career_player(TEAM &team, VISIT visit)
{
    for (PLAYER *player : team.history_players())
        visit(*player);
}

// The thresholds of the career list: S archived seasons of a league of
// `games` games per team.
struct CAREER_NEEDS {
    int32_t plate_appearances = 0;
    int32_t innings = 0;
    int32_t fielding_games = 0;

    // Uses the shared qualifiers for batting and pitching and adds the one for fielding. With 5
    // seasons of 162 games, 6 * 162 / 3 is 324 and half of that asks for 162 games. With 10
    // seasons, 594 is capped at 500, which asks for 250.
    CAREER_NEEDS(int32_t seasons, int32_t games)
    {
        const TEAM_LEADER_QUALIFIERS qualifiers = team_leader_qualifiers(seasons, games);
        plate_appearances = qualifiers.career_plate_appearances;
        innings = qualifiers.career_innings;
        fielding_games = team_leader_lists_round_figure(std::min((seasons + 1) * games / 3, CAREER_FIELDING_GAMES_CAP)
                                                   * TEAM_LEADER_LISTS_FIELDING_SHARE);
    }
};

// Rebuilds the player's totals over his whole time with the team and leaves them on him. One game
// is enough for a counting statistic, while a rate must also reach the career threshold.
bool team_leader_lists_career_qualifies(PLAYER &player, int code, int32_t team_id, const CAREER_NEEDS &needs)
{
    if (is_batting_code(code)) {
        player.calc_team_batting_totals(team_id);
        return player.batting_totals.g >= 1
               && (!is_batting_rate_code(code) || player.batting_totals.pa >= needs.plate_appearances);
    }
    if (is_pitching_code(code)) {
        player.calc_team_pitching_totals(team_id);
        return player.pitching_totals.g >= 1
               && (!is_pitching_rate_code(code) || player.pitching_totals.ip >= needs.innings);
    }
    if (is_fielding_code(code)) {
        player.calc_team_fielding_totals(team_id);
        return player.fielding_totals.g >= 1
               && (!is_fielding_rate_code(code, true) || player.fielding_totals.g >= needs.fielding_games);
    }
    return false;
}

// For the two WAR codes and those past the last sorted one, the list stays in the order in which
// the players were visited.
bool career_list_sorts_by(int code)
{
    return code <= LAST_CAREER_SORTED_CODE && code != BATTING_WAR_CODE && code != PITCHING_WAR_CODE;
}

// Without a league the answer is 0, which brings the thresholds built on it down to 0 instead of
// failing.
int32_t league_games_per_team(const LEAGUE *league) { return league ? league->rules_schedule_games_per_team : 0; }

std::unique_ptr<PLAYER_LEAGUE_LEADER> season_entry(const PLAYER &player, int16_t year, double value)
{
    auto entry = std::make_unique<PLAYER_LEAGUE_LEADER>();
    // The entry's league_id carries the player's id in these lists. Whoever reads them must look
    // up a player with it, not a league.
    entry->league_id = player.player_id;
    entry->year = year;
    entry->value = value;
    return entry;
}

void add_batting_seasons(PLAYER &player, int code, int32_t team_id, int32_t games,
                         OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list)
{
    // The threshold is the full schedule's, also for a season still being played. For 162 games a
    // rate needs more than 502 plate appearances.
    const int32_t plate_appearances = team_leader_lists_round_figure(games * PLATE_APPEARANCES_PER_GAME);
    for (int32_t i = 0; i < player.batting_lines.count(); ++i) {
        const BASIC_BATTING_STATS *line = player.batting_lines.get(i);
        // Only the overall line of a season counts. Taking the split lines as well would list
        // parts of the same season as entries of their own.
        if (!line || line->team_id != team_id || line->split_id != SPLIT_OVERALL_LINE)
            continue;
        if (is_batting_rate_code(code) && line->pa <= plate_appearances)
            continue;
        // Starts from empty totals for each line, so that a value covers one season only.
        // Afterwards the player's totals hold the last line used, not his career.
        player.batting_totals = BATTING_STATS();
        player.batting_totals.add_basic_stats(*line);
        double value = 0;
        // A code for which no value can be had adds no entry.
        if (get_batting_statistic(player.batting_totals, code, &value))
            list->add(season_entry(player, line->year, value));
    }
}

void add_pitching_seasons(PLAYER &player, int code, int32_t team_id, int32_t games,
                          OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list)
{
    for (int32_t i = 0; i < player.pitching_lines.count(); ++i) {
        const BASIC_PITCHING_STATS *line = player.pitching_lines.get(i);
        if (!line || line->team_id != team_id || line->split_id != SPLIT_OVERALL_LINE)
            continue;
        // One inning per scheduled game is needed for a rate, and a line with exactly that many
        // stays in.
        if (is_pitching_rate_code(code) && line->ip < games)
            continue;
        player.pitching_totals = PITCHING_STATS();
        player.pitching_totals.add_basic_stats(*line);
        double value = 0;
        if (get_pitching_statistic(player.pitching_totals, code, &value))
            list->add(season_entry(player, line->year, value));
    }
}

} // namespace

TEAM_LEADER_QUALIFIERS team_leader_qualifiers(int32_t seasons, int32_t games)
{
    TEAM_LEADER_QUALIFIERS qualifiers;
    // Seasons is the number archived, and the one added stands for the current season. The
    // division drops the remainder: 6 * 162 / 4 is 243.
    const int32_t quarter = (seasons + 1) * games / 4;
    qualifiers.season_plate_appearances = team_leader_lists_round_figure(games * PLATE_APPEARANCES_PER_GAME);
    // The cap is applied first and the single-season need last, so a career never asks for less
    // than a season. With 162 games, 0 seasons give 124, raised to 502; 5 give 753; 20 give 2635,
    // cut to 2000.
    qualifiers.career_plate_appearances
        = std::max(std::min(team_leader_lists_round_figure(quarter * PLATE_APPEARANCES_PER_GAME),
                            TEAM_LEADER_LISTS_CAREER_PLATE_APPEARANCES_CAP),
                   qualifiers.season_plate_appearances);
    qualifiers.season_innings = games;
    // The same steps for innings: with 162 games, 0 seasons give 40, raised to 162, and 20 give
    // 850, cut to 500.
    qualifiers.career_innings = std::max(std::min(quarter, TEAM_LEADER_LISTS_CAREER_INNINGS_CAP), games);
    return qualifiers;
}

std::vector<PLAYER *> TEAM::history_players()
{
    std::vector<PLAYER *> players;
    if (PLAYER_INVOLVEMENT_CACHE *cache = player_involvement_cache.get()) {
        // The cache keeps its own reading position, so it is set back before each walk. Without
        // this a second call would go on where the last one ended. Collecting the players into a
        // vector first also keeps callers from depending on that position.
        cache->read_index = -1;
        cache->last_player_id = -1;
        const int32_t player_count = stats_list_count_players(cache);
        for (int32_t i = 0; i < player_count; ++i)
            if (PLAYER *player = stats_list_next_player(cache))
                players.push_back(player);
        return players;
    }
    const DATABASE *database = team_leader_lists_main_database();
    if (!database)
        return players;
    // Without a cache every player in the database is checked for a line with this team, which
    // costs far more than reading the cache.
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        if (player && player->has_line_with_team(team_id))
            players.push_back(player);
    }
    return players;
}

void TEAM::build_leader_list(PTRARRAY *list, int code, int position, int kind, int32_t year)
{
    const PERFORMANCE_TIMER_SCOPE timed("build_leader_list");
    // Cleared before anything can return, so a missing database leaves an empty list and not the
    // previous one.
    list->clear();
    const DATABASE *database = team_leader_lists_main_database();
    if (!database)
        return;
    const LEAGUE *league = database->get_league(league_id);
    // Has to be noted before year is replaced below. Year 0 means the current season among active
    // players, while giving the current season's number walks every player in the database.
    const bool walk_active_players = year == 0;
    if (year == 0)
        year = league ? league->season_year : 0;
    SEASON_REQUEST request;
    request.code = code;
    request.position = position;
    request.kind = kind;
    request.year = year;
    request.team_id = team_id;
    request.league_id = league_id;
    // In the current season the threshold grows with the games the team has played: after 40 games
    // a batting rate needs 124 plate appearances. For past years the league's schedule length is
    // used, the current one and not that year's.
    request.games = league && year == league->season_year ? g : league_games_per_team(league);

    const PLAYER_INVOLVEMENT_CACHE *cache = player_involvement_cache.get();
    const auto consider = [&](PLAYER *player) {
        if (!player)
            return;
        // The cheap test comes first, because season_qualifies recalculates the player's
        // statistics. With a cache the year is looked up there, otherwise in the player's own
        // lines.
        const bool in_pool = cache ? player_involvement_cache_contains_year(cache, player->player_id, year)
                                   : player->has_line_with_team_in_year(year, team_id);
        if (in_pool && season_qualifies(*player, request))
            list->add(player);
    };
    if (walk_active_players) {
        for (PLAYER *player : database->active_players)
            consider(player);
    } else {
        // Slots of the id table may be empty, which consider accepts.
        for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot)
            consider(database->players_by_id.get(slot));
    }
    // Win shares keep the walking order, like the codes that name nothing.
    if (code != BATTING_WS_CODE)
        sort_players_by_statistic(list, code);
}

void TEAM::build_career_list(PTRARRAY *list, int code)
{
    list->clear();
    const DATABASE *database = team_leader_lists_main_database();
    if (!database)
        return;
    // The thresholds are worked out once for the whole list from the number of archived seasons.
    const CAREER_NEEDS needs(history.count(), league_games_per_team(database->get_league(league_id)));
    for_each_career_player(*this, [&](PLAYER &player) {
        // The list receives the database's own player objects, and the career totals just computed
        // stay on them until something recalculates them.
        if (team_leader_lists_career_qualifies(player, code, team_id, needs))
            list->add(&player);
    });
    if (career_list_sorts_by(code))
        sort_players_by_statistic(list, code);
}

void TEAM::build_single_season_list(OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list, int code)
{
    list->clear();
    const DATABASE *database = team_leader_lists_main_database();
    // Only batting and pitching codes up to their last single-season code are served. Fielding and
    // other codes return with the list already emptied.
    const bool batting = code >= FIRST_BATTING_CODE && code <= LAST_SINGLE_SEASON_BATTING_CODE;
    const bool pitching = code >= FIRST_PITCHING_CODE && code <= LAST_SINGLE_SEASON_PITCHING_CODE;
    if (!database || (!batting && !pitching))
        return;
    const int32_t games = league_games_per_team(database->get_league(league_id));
    for_each_career_player(*this, [&](PLAYER &player) {
        if (batting)
            add_batting_seasons(player, code, team_id, games, list);
        else
            add_pitching_seasons(player, code, team_id, games, list);
    });
    // Decides the direction once, so that statistics where less is better put their lowest values
    // first.
    const bool ascending = is_ascending_statistic_code(code);
    list->sort([ascending](const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b) {
        return compare_leader_entries(a, b, ascending);
    });
}

void TEAM::compute_season_totals(int32_t year)
{
    // All four results are reset first, so a year that is neither current nor archived gives empty
    // totals. all_time_record holds the standing of the one year asked for.
    work_batting_stats = BATTING_STATS();
    work_pitching_stats = PITCHING_STATS();
    work_fielding_stats = FIELDING_STATS();
    all_time_record = TEAM_SEASON_RECORD();
    const DATABASE *database = team_leader_lists_main_database();
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    // The running season is taken from the live statistics, and the return keeps an archived
    // season of the same year from being added on top.
    if (league && year == league->season_year) {
        work_batting_stats.add_stats(season_stats.batting);
        work_pitching_stats.add_stats(season_stats.pitching);
        work_fielding_stats.add_stats(season_stats.fielding);
        all_time_record = TEAM_SEASON_RECORD{g, w, l, pos, pct, gb, streak, magic_number};
        return;
    }
    // The loop does not stop at the first match. If two archived seasons had the same year, their
    // statistics would add up, while the standing would be the later entry's.
    for (int32_t i = 0; i < history.count(); ++i) {
        const TEAM_HISTORY *season = history.get(i);
        if (!season || season->year != year)
            continue;
        work_batting_stats.add_stats(season->batting);
        work_pitching_stats.add_stats(season->pitching);
        work_fielding_stats.add_stats(season->fielding);
        all_time_record = TEAM_SEASON_RECORD{season->g,  season->w,  season->l,      season->pos,
                                             season->pct, season->gb, season->streak, season->magic_number};
    }
}

// Although const for the team, this recalculates fielding_totals on each player it counts, so
// totals left there by a list are lost.
double TEAM::sum_player_defense() const
{
    const DATABASE *database = team_leader_lists_main_database();
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    // A league is found only through a database, so past this check the database is known to be
    // present too.
    if (!league)
        return 0;
    double zone_rating = 0;
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        if (!player || !player->played_for_team_in_year(0, team_id))
            continue;
        // Position 0 is passed, not one position as the fielding lists may ask for, and the totals
        // are for this team in the league's current season.
        player->calc_fielding_stats_for_year(league->season_year, 0, team_id, 0, ANY_SUB_LEAGUE);
        zone_rating += player->fielding_totals.zr;
    }
    return zone_rating;
}
