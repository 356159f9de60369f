// headless_new_game.cpp - the least new-game sequence that serves a run of
// the program without its pages.
#include "setup/new_game/headless_new_game.h"

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "setup/new_game/create_game.h"
#include "setup/new_game/new_game_options.h"
#include "setup/new_game/new_game_state.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/world_completion.h"

namespace {

// The manager's team: the first team of that abbreviation.
TEAM *find_team(const DATABASE &database, const std::string &abbr)
{
    // An empty abbreviation means no team was asked for. Without this test it would match the
    // first team whose own abbreviation is empty.
    if (abbr.empty())
        return nullptr;
    // List order decides between teams that share an abbreviation; empty slots and deleted teams
    // are passed over, and the comparison is exact, case included.
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i); team && !team->deleted && abbr == team->abbr.c_str())
            return team;
    return nullptr;
}

}   // namespace

// Works through the page's callbacks and commands with one local NEW_GAME_STATE. The selection
// kept in that state tells them which league to act on, so it is set before the calls that need
// one.
NEW_GAME_RESULT create_new_game(const NEW_GAME_REQUEST &request)
{
    create_new_saved_game();
    DATABASE *database = get_new_game_database();
    if (!database)
        return NEW_GAME_RESULT{false, "No new-game database could be made.", ""};
    WORLD &world = *database->world;
    // The page's own operations, in the order a user would take them; the
    // start year first, since the presets date their seasons by it.
    NEW_GAME_STATE state;
    // One value object serves several calls, so its text still holds the year or the game name
    // when the setup box is checked.
    NEW_GAME_VALUE value;
    value.text = std::to_string(request.start_year);
    new_game_callback(&state, NEW_GAME_START_YEAR_ID, &value);
    if (!request.game_name.empty()) {
        value.text = request.game_name;
        new_game_callback(&state, NEW_GAME_GAME_NAME_ID, &value);
    }
    // The setup's id is also the callback id of its check box. An unknown id falls through to a
    // fictional league built from the request's counts.
    if (const STANDARD_SETUP *setup = find_standard_setup(request.setup_id)) {
        value.checked = true;
        new_game_callback(&state, setup->setup_id, &value);
    } else {
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = request.sub_leagues;
        for (int s = 0; s < 2; ++s) {
            counts.division_count[s] = request.divisions;
            // With 3 divisions and 5 teams per division, entries 0, 1 and 2 of both sub leagues
            // become 5. Further entries keep their defaults.
            for (int d = 0; d < request.divisions && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
                counts.team_count[s][d] = request.teams_per_division;
        }
        create_fictional_league(database, counts, 0, 1, 0, nullptr);
    }
    if (request.without_minor_leagues) {
        // The ids are gathered before anything is deleted, so that the walk over world.leagues
        // doesn't run while leagues are being removed from the world.
        std::vector<int32_t> minor_leagues;
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (const LEAGUE *league = world.leagues.get(i); league && league->parent_league_id != 0)
                minor_leagues.push_back(league->league_id);
        for (const int32_t league_id : minor_leagues) {
            // The delete command takes no id: it removes the selected league and then clears the
            // selection.
            state.selected_league_id = league_id;
            new_game_command(&state, NEW_GAME_DELETE_LEAGUE_COMMAND, 0, value);
        }
        // Needed when there was no minor league to delete, as a setup's main league could then
        // still be selected.
        state.selected_league_id = 0;
    }
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        if (league->parent_league_id == 0) {
            state.selected_league_id = league->league_id;
            NEW_GAME_VALUE option;
            option.checked = request.inaugural_draft;
            new_game_callback(&state, NEW_GAME_INAUGURAL_DRAFT_ID, &option);
            // Settings are applied in the request's order, after the inaugural draft choice, and
            // again for each league without a parent.
            for (const NEW_GAME_OPTION_SETTING &setting : request.options) {
                option.item = setting.item;
                option.checked = setting.checked;
                option.text = setting.text;
                new_game_callback(&state, setting.id, &option);
            }
        }
        if (request.random_nicknames)
            setup_team_identity_link.get_random_team_nickname(database, league);
    }
    auto added = std::make_unique<HUMAN_MANAGER>();
    added->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1970), CALENDAR_DAY(15));
    if (const TEAM *team = find_team(*database, request.team_abbr)) {
        // The team is handed over by the creation's own step.
        added->team_id = team->team_id;
        added->organization_id = team->team_id;
        added->league_id = team->league_id;
    }
    // Taken before the move, because added gives up the manager there and the naming step below
    // still needs him.
    HUMAN_MANAGER *manager = added.get();
    database->add_human_manager(std::move(added));
    CREATE_GAME_RESULT created;
    // The flag is set only when the check passed. new_game_start_game must then come before the
    // creation step, which does nothing until a start has been requested.
    if (!new_game_command(&state, NEW_GAME_START_GAME_COMMAND, 0, value).open_add_manager_dialog) {
        created.text = "A game with the same name already exists!";
    } else {
        new_game_start_game(&state, manager, request.manager_first_name.c_str(), request.manager_last_name.c_str());
        new_game_creation_step(&state, nullptr, &created);
    }
    // The folder name is read from the database before a failed creation lets go of it below.
    NEW_GAME_RESULT result{created.created, created.text, database->folder_name.c_str()};
    if (!created.created)
        set_new_game_database(nullptr);
    return result;
}
