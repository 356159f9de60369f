// team_import.cpp - one team of a historical season joins the current
// league: placed in a chosen division, named with its season ("Yankees
// 1927"), coloured, given its park, and filled with that season's players,
// who are built, rated, scouted and signed. A run that fails after the team
// was made takes the team out again, so the league is as before.
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "history_import/historical_importer_base.h"
#include "history_import/league/imported_team_name.h"
#include "history_import/league/team_places.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/links/ai.h"
#include "model/links/teams.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "setup/historical/era_data.h"
#include "setup/presets/real_team_colors.h"
#include "setup/world/team_colors.h"
#include "setup/world/team_logos.h"

namespace {

// The team leaves its division and is marked deleted.
void withdraw_team(LEAGUE *league, TEAM *team)
{
    for (int32_t s = 0; s < league->sub_leagues.count(); ++s) {
        SUB_LEAGUE *sub_league = league->sub_leagues.get(s);
        for (int32_t d = 0; d < sub_league->divisions.count(); ++d) {
            DIVISION *division = sub_league->divisions.get(d);
            for (int32_t i = division->team_ids.count() - 1; i >= 0; --i)
                if (*division->team_ids.get(i) == team->team_id)
                    division->team_ids.remove(i);
        }
    }
    team->deleted = 1;
}

}   // namespace

bool HISTORICAL_IMPORTER_BASE::import_historical_team(int32_t sub_league_index, int32_t division_index,
                                                      const char *team_id)
{
    if (!database || !database->world || !team_id)
        return false;
    WORLD &world = *database->world;
    const int32_t year = import_year();
    if (!read_packed_database())
        return false;
    // The packed side takes the season's rows whatever their league code.
    std::vector<HISTORICAL_TEAM_ROW> rows;
    if (!read_season_team_rows(year, reads_packed_rows(), &rows))
        return false;

    database->historical_import_league_id = app_state.current_league_id;
    league_id = app_state.current_league_id;
    LEAGUE *league = world.get_league(league_id);
    if (!league)
        return false;

    TEAM *team = nullptr;
    for (const HISTORICAL_TEAM_ROW &row : rows) {
        if (row.team_id != team_id)
            continue;
        TEAM *made = league->add_team(sub_league_index, division_index, 0);
        if (!made)
            return false;
        team = made;
        std::string city, nickname;
        split_imported_team_name(row.name, &city, &nickname);
        team->name.set(city.c_str());
        team->abbr.set(row.team_id.c_str());
        set_historical_team_identity(team, row.team_id, row.franchise_id, league->league_id);
        set_team_nation_and_city(world, team, city, "Los Angeles");
        // The colours are looked up by the nickname without its season,
        // then by the nickname's colour word; both importers alike.
        team->nickname.set(nickname.c_str());
        if (!find_team_logo(database, team, true))
            create_random_team_logo(database, team);
        if (find_real_team_colors(team->get_name(true).c_str()))
            set_real_team_colors(team);
        else
            set_team_colors_from_nickname(team, database);
        randomize_uniform_colors(team);
        team->nickname.set((nickname + " " + std::to_string(year)).c_str());
        PARK *park = add_historical_park(database, team, row.park, row.park_factor);
        park->set_weather_from_city(database);
    }
    if (!team)
        return false;
    if (!load_team_rows(team_id)) {
        withdraw_team(league, team);
        return false;
    }

    import_league_averages(false);
    build_player_fielding_totals();
    const HISTORICAL_ROWS players = master_rows;
    for (const HISTORICAL_ROW &row : players) {
        int32_t built_season = year;
        PLAYER *player =
            add_selected_player(create_historical_player(row, false, false, 0, &built_season), built_season);
        if (player)
            team->sign_free_agent(player, nullptr, 0, true, true, true, true);
    }
    ai_roster_moves_link.manage_roster(team, true, 0, 0);
    import_ballparks(league, year);
    league->create_initial_contracts(team, false);
    team_upkeep_link.replace_owner(team);
    league->compute_team_budgets(team, false, true);
    return true;
}
