// top_player_pages.cpp - the top prospects and top players pages.
#include "reports/league/top_player_pages.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/player_list_lines.h"
#include "reports/league/player_scores.h"
#include "ui/toolkit/grid_settings.h"

namespace {

// Builds two league pages along one path: a make function gives write_league_page a file name, a
// template and a fill callback, and the callback gathers players in a PTRARRAY, has them ranked
// and sets the batter and pitcher line tokens. The prospects page splits a single ranking into its
// two tables, while the players page lists and scores batters and pitchers separately. Listing
// prospects also writes a level onto the player records, so it is not a read-only step.
constexpr int32_t LISTED_PROSPECTS = 100;
constexpr int32_t LISTED_PLAYERS = 20;

// January 1 of the world's current year is the day prospect ages are measured on, so a birthday
// during the year does not push a player off the list. Without a world, or with a negative year,
// the year is taken as 0.
CALENDAR_DATE new_year_day(const DATABASE &database)
{
    CALENDAR_DATE date;
    const int year = database.world ? std::max<int>(database.world->current_date.year, 0) : 0;
    date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(year), CALENDAR_DAY(1));
    return date;
}

bool plays_for_league(const DATABASE &database, int32_t team_id, int32_t league_id)
{
    // Ids of 0 or less are not looked up, so a player without a team or organisation belongs to no
    // league.
    const TEAM *team = team_id > 0 ? database.get_team(team_id) : nullptr;
    return team && team->league_id == league_id;
}

void fill_top_prospects(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    set_player_list_page_tokens(page, league);
    PTRARRAY prospects;
    list_league_prospects(league, league.season_year, &prospects);
    std::vector<PLAYER_LIST_ENTRY> batters, pitchers;
    split_ranked(prospects, LISTED_PROSPECTS, &batters, &pitchers);
    PLAYER_LIST_VIEW view;
    view.ratings_scale = rating_scales.potential;
    view.other_scale = rating_scales.potential;
    // The counter outlives the first call, so the pitcher table starts from whatever value the
    // batter table left in it.
    int32_t stripe = 0;
    page.set_token("LINES_BATTERS",
                   player_list_lines(league_page_template("league_top_100_prospects_batters_line.tpl"), batters, false,
                                     view, &stripe)
                       .c_str());
    page.set_token("LINES_PITCHERS",
                   player_list_lines(league_page_template("league_top_100_prospects_pitchers_line.tpl"), pitchers,
                                     true, view, &stripe)
                       .c_str());
}

// The league's batters or pitchers: free agents whose last league it was,
// and the players of its teams.
void list_league_players(const DATABASE &database, int32_t league_id, bool pitchers, PTRARRAY *players)
{
    // The top players page passes the same array for both tables; without this the batters would
    // still be in it when the pitchers are listed.
    players->clear_elements();
    for (PLAYER *player : database.active_players) {
        // Both sides are true or false: a shortstop gives false, so he passes when pitchers is
        // false and is skipped when it is true.
        if (!player || (player->position == POSITION_PITCHER) != pitchers)
            continue;
        // The test goes by the player's team, not his organisation, so a man on an affiliate that
        // plays in another league is left out.
        const bool listed = player->free_agent ? player->last_league_id == league_id
                                               : plays_for_league(database, player->team_id, league_id);
        if (listed)
            players->add(player);
    }
}

std::vector<PLAYER_LIST_ENTRY> top_entries(const PTRARRAY &players)
{
    std::vector<PLAYER_LIST_ENTRY> entries;
    // The array must already be in ranking order, because the place is just the index plus one:
    // index 0 becomes place 1. A list shorter than the limit gives fewer entries.
    for (int32_t i = 0; i < std::min(players.count(), LISTED_PLAYERS); ++i)
        entries.push_back({players.get_as<PLAYER>(i), i + 1});
    return entries;
}

void fill_top_players(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    set_player_list_page_tokens(page, league);
    PLAYER_LIST_VIEW view;
    view.potential = false;
    view.ratings_scale = rating_scales.actual;
    view.other_scale = rating_scales.other;
    int32_t stripe = 0;
    PTRARRAY players;
    const struct {
        bool pitchers;
        const char *token;
        const char *line;
    } tables[] = {{false, "LINES_BATTERS", "league_top_players_batters_line.tpl"},
                  {true, "LINES_PITCHERS", "league_top_players_pitchers_line.tpl"}};
    for (const auto &table : tables) {
        list_league_players(*app_state.database, league.league_id, table.pitchers, &players);
        // top_entries takes the order it finds after this call, so scoring has to stay between the
        // listing and the cut.
        compute_top_player_scores(&players, league.season_year, 0);
        page.set_token(table.token, player_list_lines(league_page_template(table.line), top_entries(players),
                                                      table.pitchers, view, &stripe)
                                        .c_str());
    }
}

}   // namespace

bool dynamic_prospect_rankings(const DATABASE &database)
{
    constexpr uint8_t TOP_PROSPECTS_DYNAMIC = 1;
    // Only this one value means dynamic; a missing world or any other setting falls back to the
    // annual list.
    return database.world && database.world->top_prospect_list == TOP_PROSPECTS_DYNAMIC;
}

void list_league_prospects(const LEAGUE &league, int32_t level_year, PTRARRAY *prospects)
{
    // Cleared before the database check, so the caller gets an empty list, not an old one, when
    // there is no database.
    prospects->clear_elements();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    const bool dynamic = dynamic_prospect_rankings(*database);
    const CALENDAR_DATE new_year = new_year_day(*database);
    for (PLAYER *player : database->active_players) {
        if (!player || !plays_for_league(*database, player->organization_id, league.league_id))
            continue;
        // A player who has exactly reached the age or service limit is already out. Rank 0 shuts a
        // player out of the annual list only, since dynamic rankings do not look at the old rank.
        if ((!dynamic && player->prospect_rank == 0) || years_between(player->date_of_birth, new_year) >= PROSPECT_AGE_LIMIT
            || player->mlb_service_days >= PROSPECT_SERVICE_DAYS)
            continue;
        // The level is kept on the player himself, so a later call with another level_year
        // overwrites it.
        player->last_season_level = player->get_main_level_in_year(level_year);
        if (player->last_season_level == 0)
            player->last_season_level = database->get_league_level(player->league_id);
        prospects->add(player);
    }
    // Scoring uses the league's own season year even when level_year is an earlier one.
    if (dynamic)
        compute_prospect_scores(prospects, league.season_year, 0);
    else
        prospects->sort(compare_players_by_prospect_value, 1);   // the annual list's order
}

std::string make_top_prospects_report(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_top_prospects.html"), "league_top_100_prospects.tpl",
                           "Annual Top 100 Prospects"};
    return write_league_page(league_id, page, fill_top_prospects);
}

std::string make_top_players_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_top_players_page.html"), "league_top_players.tpl",
                           "KSA Top 20 Players"};
    return write_league_page(league_id, page, fill_top_players);
}
