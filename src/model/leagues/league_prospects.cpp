// league_prospects.cpp - the players of a league's system at a turn of the
// season: the agency's scouting reports, the top prospects named on opening
// day, the farm systems ranked by them, and the option flags of a new season.
#include "model/leagues/league.h"
#include "model/leagues/league_prospects.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"

namespace {

// Ranks the prospects of a league's system and turns their order into a ranking of farm systems.
// name_top_prospects stores the places in prospect_rank; get_farm_system_rank reads them back, or
// scores the players anew when the world's list is dynamic, and adds up farm_points in seed_key on
// the teams. Both test age on 1 January through is_prospect. The agency's reports and the option
// flags are separate passes over the active players. The database comes from app_state, and
// without it the passes do nothing.
constexpr int32_t AGENCY_PROGRESS_STEP = 50;
constexpr int LEAGUE_PROSPECTS_PROSPECT_AGE_LIMIT = 26;
constexpr int PROSPECT_SERVICE_DAYS = 45;
constexpr int32_t NAMED_PROSPECTS = 100;
constexpr uint8_t TOP_PROSPECTS_DYNAMIC = 1;   // else "Annually"
constexpr int32_t GENERAL_HISTORY_LINE = 0;

// 1 January of the world's current year; a negative year counts as 0.
CALENDAR_DATE prospect_reference_date(const DATABASE *database)
{
    // The date moves only with the year, so the age test gives a player the same answer on
    // whatever day of the year it is asked.
    int year = database && database->world ? database->world->current_date.year : 0;
    year = std::max(year, 0);
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(year), CALENDAR_DAY(1));
    return date;
}

// Both limits are exclusive: at 25 years and 44 service days he still counts, at 26 years or 45
// days he no longer does.
bool is_prospect(const PLAYER &player, const CALENDAR_DATE &reference)
{
    return years_between(player.date_of_birth, reference) < LEAGUE_PROSPECTS_PROSPECT_AGE_LIMIT
           && player.mlb_service_days < PROSPECT_SERVICE_DAYS;
}

// The level of his first season line of that year; 0 without one.
int32_t level_of_year(const PLAYER &player, int32_t year)
{
    // A line with a game_id other than 0 is not taken as a season line. A matching line whose
    // level is 0 reads like no match, so the search goes on, through the batting lines first and
    // then the pitching lines.
    auto level_of = [&](int32_t line_year, int32_t game_id, uint8_t level) -> int32_t {
        return line_year == year && game_id == 0 ? level : 0;
    };
    for (int32_t i = 0; i < player.batting_lines.count(); ++i) {
        const BASIC_BATTING_STATS *line = player.batting_lines.get(i);
        if (const int32_t level = line ? level_of(line->year, line->game_id, line->level_id) : 0)
            return level;
    }
    for (int32_t i = 0; i < player.pitching_lines.count(); ++i) {
        const BASIC_PITCHING_STATS *line = player.pitching_lines.get(i);
        if (const int32_t level = line ? level_of(line->year, line->game_id, line->level_id) : 0)
            return level;
    }
    return 0;
}

int16_t compare_by_prospect_rank(const void *a, const void *b, intptr_t)
{
    const int rank_a = static_cast<const PLAYER *>(a)->prospect_rank;
    const int rank_b = static_cast<const PLAYER *>(b)->prospect_rank;
    return static_cast<int16_t>(rank_a < rank_b ? -1 : rank_a > rank_b ? 1 : 0);
}


} // namespace

// Adding 2 before the integer division rounds n / 5 to the nearest whole number. Place 0 gives 40
// + 102 / 5 + 1 = 61, place 12 gives 15 + 90 / 5 + 1 = 34, and place 99 gives 0 + 3 / 5 + 1 = 1.
int32_t farm_points(int32_t place)
{
    const int32_t n = FARM_POINTS_PLACES - place;
    int32_t base = 0;
    if (place < 3)
        base = 40;
    else if (place < 5)
        base = 35;
    else if (place < 10)
        base = 25;
    else if (place < 15)
        base = 15;
    else if (place < 20)
        base = 10;
    else if (place < 30)
        base = 7;
    else if (place < 40)
        base = 4;
    else if (place < 50)
        base = 2;
    return base + (n + 2) / 5 + 1;
}

int16_t compare_teams_by_farm_points(const void *team_a, const void *team_b, intptr_t)
{
    // The 64-bit totals are compared rather than subtracted, since a difference need not fit the
    // 16-bit result.
    const int64_t points_a = static_cast<const TEAM *>(team_a)->seed_key;
    const int64_t points_b = static_cast<const TEAM *>(team_b)->seed_key;
    return static_cast<int16_t>(points_a > points_b ? -1 : points_a < points_b ? 1 : 0);
}

void LEAGUE::update_agency_scouting()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || !database->world->use_scouts)
        return;
    // The count is taken once and serves both the dialog's length and the loop, which relies on
    // the list not shrinking while reports are filed.
    const auto count = static_cast<int32_t>(database->active_players.size());
    open_progress_bar_dialog("Please wait...", ("KSA Scouting " + std::string(abbr.c_str())).c_str(),
                             count / AGENCY_PROGRESS_STEP);
    // Every player of the league has his report looked up; none is deleted,
    // and nothing but the agency's own filings changes them.
    const DATABASE::AGENCY_REPORTS_INDEXED indexed(*database, true);
    for (int32_t i = 0; i < count; ++i) {
        const PLAYER *player = database->active_players[static_cast<size_t>(i)];
        if (player && player->league_id == league_id && !player->hidden) {
            database->scout_by_agency(player->player_id);
        }
        if (i % AGENCY_PROGRESS_STEP == 0)
            step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

void LEAGUE::name_top_prospects()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const CALENDAR_DATE reference = prospect_reference_date(database);
    PTRARRAY candidates;
    for (PLAYER *player : database->active_players) {
        if (!player || player->team_id == 0)
            continue;
        const LEAGUE *own = database->get_league(player->league_id);
        if (!own)
            continue;
        // The system is the league itself and the leagues directly under it. The test for a parent
        // above 0 keeps a league without a parent from matching by a zero id.
        const bool in_system = player->league_id == league_id
                               || (own->parent_league_id > 0 && own->parent_league_id == league_id);
        if (!in_system || own->feeder_for_league_id != 0)
            continue;
        // The old rank goes before the age and service test, so a player of the system who has
        // outgrown the list does not keep last year's place.
        player->prospect_rank = 0;
        if (is_prospect(*player, reference))
            candidates.add(player);
    }
    // The loop below takes a player's index as his place, so it relies on this call leaving the
    // list ordered best first.
    player_scores_link.compute_prospect_scores(&candidates, season_year, 0);
    for (int32_t j = 0; j < candidates.count(); ++j) {
        auto *player = candidates.get_as<PLAYER>(j);
        player->prospect_rank = static_cast<uint16_t>(j + 1);
        // Candidates past the hundredth still get their rank; the history entry is for the first
        // hundred, and a bulk operation leaves it out.
        if (j < NAMED_PROSPECTS && !database->bulk_operation)
            player->add_history_entry(("Named the #" + std::to_string(j + 1) + " prospect in the " + abbr.c_str())
                                          .c_str(),
                                      GENERAL_HISTORY_LINE);
    }
    news_prospects_link.send_top_prospects_message(&candidates, this);
}

// Although const for the league, this overwrites last_season_level on the candidates and seed_key
// on the teams, so a seed_key in use for something else is lost. The result is the 1-based place,
// or 0 for a null team or one not among the league's teams.
int32_t LEAGUE::get_farm_system_rank(const TEAM *team) const
{
    DATABASE *database = app_state.database;
    if (!database || !team)
        return 0;
    const CALENDAR_DATE reference = prospect_reference_date(database);
    const bool dynamic = database->world && database->world->top_prospect_list == TOP_PROSPECTS_DYNAMIC;
    PTRARRAY candidates;
    for (PLAYER *player : database->active_players) {
        if (!player || player->organization_id <= 0)
            continue;
        const TEAM *organization = database->get_team(player->organization_id);
        if (!organization || organization->league_id != league_id || !is_prospect(*player, reference))
            continue;
        // With the annual list, a rank of 0 means he was not placed when the list was made, so he
        // brings no points. The dynamic list ranks him afresh whatever his stored rank.
        if (player->prospect_rank == 0 && !dynamic)
            continue;
        player->last_season_level = level_of_year(*player, season_year - 1);
        // Without a season line from last year, the level of his present league stands in.
        if (player->last_season_level == 0 && player->league_id != 0)
            if (const LEAGUE *own = database->get_league(player->league_id))
                player->last_season_level = own->league_level;
        candidates.add(player);
    }
    if (dynamic)
        player_scores_link.compute_prospect_scores(&candidates, season_year, 0);
    else
        candidates.sort(compare_by_prospect_rank, 0);
    PTRARRAY teams;
    get_teams(&teams, true);
    // The points below are added up in seed_key, so the totals must start from 0 or an earlier
    // call would count again.
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->seed_key = 0;
    // An organisation with places 0 and 12 collects 61 + 34 = 95 points.
    for (int32_t i = 0; i < std::min(candidates.count(), NAMED_PROSPECTS); ++i)
        if (TEAM *organization = database->get_team(candidates.get_as<PLAYER>(i)->organization_id))
            organization->seed_key += farm_points(i);
    teams.sort(compare_teams_by_farm_points, 0);
    // Teams level on points still get different ranks, in the order get_teams listed them.
    for (int32_t i = 0; i < teams.count(); ++i)
        if (teams.get(i) == team)
            return i + 1;
    return 0;
}

void LEAGUE::clear_option_used_flags()
{
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    // The choice rests on where he played this season and not on his present league_id, so a
    // player who has since moved is judged by the same test.
    for (PLAYER *player : database->active_players)
        if (player && player->played_in_league_this_season(league_id, true))
            player->option_used_this_year = 0;
}
