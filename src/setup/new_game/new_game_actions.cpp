// new_game_actions.cpp - the new-game page's commands: deleting and
// selecting leagues, random cities and nicknames, a team's nation, the
// historical import's result, the start of the game and the world template.
#include "setup/new_game/new_game_state.h"

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "setup/links/historical_import.h"
#include "setup/new_game/create_game.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/new_game/new_game_options.h"
#include "setup/setup_area.h"
#include "setup/world/team_names.h"
#include "ui/game/help_box.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Inclusive end of the commands that select a league; the league id is the distance from
// NEW_GAME_SELECT_LEAGUE_COMMAND.
constexpr int32_t SELECT_LEAGUE_COMMAND_LAST = 100099;
// The manager home page opens on this id after a successful creation.
constexpr int32_t FIRST_HUMAN_MANAGER_ID = 1;

NEW_GAME_ANSWER code_only(int code)
{
    NEW_GAME_ANSWER answer;
    answer.code = code;
    return answer;
}

// A game whose folder exists is refused before the add-manager dialog, and
// so is a name that cannot be one folder of the saved games: the creation
// would give up the current game before it found out.
NEW_GAME_ANSWER check_start_game(DATABASE *database)
{
    // Rebuilt from the game name on every attempt, so a second try after a refusal does not append
    // the ending twice. The name stays changed even when the start is refused.
    database->folder_name.set(database->saved_game_name.c_str());
    database->folder_name.append(LEAGUE_FOLDER_ENDING);
    if (!is_plain_league_folder_name(database->saved_game_name.c_str())) {
        show_help_box(30000023, 0, "Error!", "The game name cannot be used as a folder name!");
        return {};
    }
    FOLDER folder;
    // Opening is used as the test for existence: success means the name is taken. The local FOLDER
    // serves no other purpose.
    if (database->open_league_folder(&folder)) {
        show_help_box(30000023, 0, "Error!", "A game with the same name already exists!");
        return {};
    }
    NEW_GAME_ANSWER answer;
    answer.open_add_manager_dialog = true;
    return answer;
}

NEW_GAME_ANSWER save_template(DATABASE *database, const char *name)
{
    // Both outcomes show a box and return the same code, so the caller cannot tell from the answer
    // whether the template was written.
    if (database->save_world_template(name))
        show_help_box(0, 0, "Information", "Saved template successfully!");
    else
        show_help_box(20000013, 0, "Error!", "Could not save template! File already exists?");
    return code_only(4);
}

}   // namespace

void set_team_nation(DATABASE *database, int32_t team_id, int32_t nation_id)
{
    TEAM *team = database->get_team(team_id);
    if (!team)
        return;
    // The nation goes in first and the same id limits the city lookup, so the city found belongs
    // to the new nation. An unknown team id changes nothing.
    team->nation_id = nation_id;
    team->city_id = database->world->get_city_id_by_name(team->name.c_str(), nation_id);
}

// Option commands are handed on first, then the fixed commands are tried, and last the range of
// league selections. A command that fits none of them gets an empty answer.
NEW_GAME_ANSWER new_game_command(NEW_GAME_STATE *state, int32_t command, int32_t extra,
                                 const NEW_GAME_VALUE &value)
{
    DATABASE *database = get_new_game_database();
    if (!state || !database || !database->world)
        return {};
    // May be null, since no league need be selected; the cases that use it test it themselves.
    LEAGUE *league = get_selected_new_game_league(*state);
    if (is_new_game_option_command(command))
        return new_game_option_command(state, database, league, command, extra, value);
    switch (command) {
    case NEW_GAME_START_GAME_COMMAND:
        return check_start_game(database);
    case NEW_GAME_SAVE_TEMPLATE_COMMAND:
        return save_template(database, value.text.c_str());
    case NEW_GAME_DELETE_LEAGUE_COMMAND:
        if (league)
            database->delete_league(league->league_id, true);
        // Cleared even when no league was found, so the state does not keep the id of a league
        // that is gone.
        state->selected_league_id = 0;
        return code_only(5);
    case NEW_GAME_RANDOM_CITIES_COMMAND:
        if (league)
            create_random_team_cities(database, league);
        return code_only(5);
    case NEW_GAME_RANDOM_NICKNAMES_COMMAND:
        if (league)
            get_random_team_nickname(database, league);
        return code_only(5);
    case NEW_GAME_TEAM_NATION_COMMAND:
        // Here extra carries the team id and the menu's item the nation id.
        set_team_nation(database, extra, value.item);
        return {};
    default:
        break;
    }
    // The base command plus 7 selects league 7. The id is not looked up here;
    // get_selected_new_game_league gives null later if there is no such league. The structure is
    // loaded after the id is set, as it belongs to the new selection.
    if (command >= NEW_GAME_SELECT_LEAGUE_COMMAND && command <= SELECT_LEAGUE_COMMAND_LAST) {
        state->selected_league_id = command - NEW_GAME_SELECT_LEAGUE_COMMAND;
        load_structure(state);
        return code_only(5);
    }
    return {};
}

NEW_GAME_ANSWER new_game_import_result(NEW_GAME_STATE *state, bool succeeded, int32_t league_id)
{
    DATABASE *database = get_new_game_database();
    if (!state || !database || !database->world)
        return {};
    if (succeeded) {
        WORLD &world = *database->world;
        // Read before today's date changes, because calendar_year looks at that date and the
        // events are moved by the difference between the two years.
        const int32_t old_year = calendar_year(world);
        // Play begins with the season after one whose statistics came along.
        const int32_t year =
            historical_import_settings.import_year + (historical_import_settings.keep_season_statistics ? 1 : 0);
        state->selected_league_id = league_id;
        // For an import year of 1990 this is 1991 when the season's statistics are kept and 1990
        // when they are not.
        world.start_year = year;
        world.current_date.set_date(CALENDAR_MONTH(world.current_date.month), CALENDAR_YEAR(year),
                                    CALENDAR_DAY(world.current_date.day));
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (LEAGUE *each = world.leagues.get(i))
                move_league_dates_to_year(each, year);
        move_world_calendar(database, old_year, year);
    } else {
        show_help_box(30000005, 0, "Error!", "The historical league import failed!");
    }
    // Done after a failed import too, with the selection as it was, and the page is rebuilt in
    // both cases.
    load_structure(state);
    NEW_GAME_ANSWER answer;
    answer.rebuild = true;
    return answer;
}

NEW_GAME_ANSWER new_game_start_game(NEW_GAME_STATE *, HUMAN_MANAGER *current, const char *first_name,
                                    const char *last_name)
{
    DATABASE *database = get_new_game_database();
    // The names, the picture and the remembered names need all four pointers. The start request
    // below is raised regardless.
    if (current && database && first_name && last_name) {
        current->set_first_name(database, first_name);
        current->set_last_name(database, last_name);
        faces_picture_link.load_person_picture(current);
        app_state.remembered_manager_first_name = first_name;
        app_state.remembered_manager_last_name = last_name;
    }
    // Nothing is created here; new_game_creation_step picks the request up.
    app_state.new_game_start_requested = true;
    return code_only(4);
}

NEW_GAME_ANSWER new_game_creation_step(NEW_GAME_STATE *, NEW_GAME_FIRST_PAGE *first_page,
                                       CREATE_GAME_RESULT *result)
{
    if (first_page)
        *first_page = NEW_GAME_FIRST_PAGE{};
    // Without a pending request the call has no effect beyond resetting first_page, and result
    // keeps what the caller put there.
    if (!app_state.new_game_start_requested)
        return {};
    // Cleared first, so a failed creation waits for the next Start Game.
    app_state.new_game_start_requested = false;
    const CREATE_GAME_RESULT created = create_game();
    // Handed over before the success test, so the caller also gets the help code and text of a
    // failed check.
    if (result)
        *result = created;
    if (!created.created)
        return {};
    if (first_page) {
        if (app_state.config.is_on("enable_developer_tools"))
            first_page->page_id = DATABASE_INFO_PAGE_ID;
        else
            *first_page = NEW_GAME_FIRST_PAGE{MANAGER_HOME_PAGE_ID, FIRST_HUMAN_MANAGER_ID};
    }
    // The links and the page history date from before the new game became the current one, so they
    // are dropped once the creation has succeeded, not earlier.
    APP_FRAMEWORK::clear_recent_page_links();
    if (app_state.page_manager)
        app_state.page_manager->truncate_page_history();
    return code_only(11);
}
