// league_new_season.cpp - the league made ready for a new season before its
// season_year moves on: award winners into the history, the players' yearly
// counters, the teams' and the league's season totals, the postseason and
// schedule, and the yearly text logs archived under the finished season.
#include "model/leagues/league.h"

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/yearly_logs.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/txt_file_cache.h"

namespace {

// Zeroes the counters of a league total line; its year, team, league,
// level, split (and position) stay.
template <typename LINE> void zero_counts(LINE *line)
{
    LINE cleared;
    cleared.year = line->year;
    cleared.team_id = line->team_id;
    cleared.league_id = line->league_id;
    cleared.level_id = line->level_id;
    cleared.split_id = line->split_id;
    if constexpr (requires { line->game_id; })
        cleared.game_id = line->game_id;
    if constexpr (requires { line->position; })
        cleared.position = line->position;
    *line = cleared;
}

// His league's top league: the league itself, or its parent when it has one;
// 0 for an unknown league.
int32_t league_new_season_top_league_id(const DATABASE &database, int32_t league_id)
{
    const LEAGUE *league = database.get_league(league_id);
    if (!league)
        return 0;
    return league->parent_league_id > 0 ? league->parent_league_id : league->league_id;
}

void reset_yearly_counters(PLAYER *player)
{
    player->dl_days_this_year = 0;
    if (player->days_on_waivers_left == 0 && player->claimed_team_id == 0)
        player->is_on_waivers = 0;
    player->aux_22 = player->mlb_service_days_this_year;   // last year's service days
    player->mlb_service_days_this_year = 0;
    player->secondary_service_days_this_year = 0;
}

} // namespace

void LEAGUE::reset_for_new_season()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t year = season_year;
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    record_season_awards_in_history();

    const bool top_league = parent_league_id == 0;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        // His season's working records in this league: the game and
        // plate-appearance lines and the splits the world does not keep.
        player->prune_game_statistics(league_id);
        const int32_t own_top = league_new_season_top_league_id(*database, player->league_id);
        if (top_league && (own_top == league_id || player->free_agent))
            reset_yearly_counters(player);
        const int32_t last_top = own_top ? own_top : league_new_season_top_league_id(*database, player->last_league_id);
        if (last_top == league_id) {
            player->playoff_eligible() = 0;
            player->playoff_replacement_eligible() = 0;
        }
    }

    const uint8_t keep_news = database->world ? database->world->keep_news_logs : 0;
    const uint8_t keep_injuries = database->world ? database->world->keep_injury_logs : 0;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->clear_season_stats();
        team->clear_game_results();
        archive_yearly_log(TXT_FILE_TEAM_INJURIES, team->team_id, year, keep_injuries);
        archive_yearly_log(TXT_FILE_TEAM_DEVELOPMENT, team->team_id, year, keep_news);
        archive_yearly_log(TXT_FILE_TEAM_NEWS, team->team_id, year, keep_news);
    }

    for (BATTING_STATS &line : league_batting_stats)
        zero_counts(&line);
    zero_counts(&league_pitching_stats);
    for (FIELDING_STATS &line : league_fielding_stats)
        zero_counts(&line);
    league_running_total = 0;

    clear_playoff_fixtures();
    if (association_id != 0)
        if (ASSOCIATION *association = database->get_association(association_id))
            association->reset_playoffs();
    clear_season_games(false);

    archive_yearly_log(TXT_FILE_LEAGUE_NEWS, league_id, year, keep_news);
    archive_yearly_log(TXT_FILE_LEAGUE_INJURIES, league_id, year, keep_injuries);
    clear_option_used_flags();
}
