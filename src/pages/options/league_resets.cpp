// league_resets.cpp - the league options page's resets and database
// functions: injuries, fatigue, morale, compensation types, service time,
// career statistics, the league history, the names and injuries read
// again, and the two developer functions.
#include "pages/options/league_functions.h"

#include <algorithm>
#include <iterator>

#include "app/app_state.h"
#include "export/maintenance/player_history_files.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/setup_boxes.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr int32_t PLAYER_HISTORY_FILE = 14;
constexpr int RESET_MORALE_LEVEL = 60;

// Runs the action on each player in index order and skips empty slots. The action gets a reference
// and must not add or remove players, as the loop walks the same list.
template <typename ACTION> void for_each_player(DATABASE &database, ACTION action)
{
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i))
            action(*player);
}

void clear_injury(PLAYER &player)
{
    // Clears the current injury, the pending one and both disabled-list flags together. Leaving
    // the pending fields set would let an injury remain after the reset.
    player.injury_is_injured = player.injury_dtd_injury = player.injury_career_ending = player.injury_dl_left = 0;
    player.injury_left = player.dtd_injury_effect = player.pending_injury_left = 0;
    player.pending_injury_id = 0;
    player.pending_injury_career_ending = player.pending_injury_dtd = 0;
    player.pending_dtd_injury_effect = player.injury_length = player.injury_setbacks = 0;
    player.injury_id = 0;
    player.injury_text.set("");
    player.is_on_dl = player.is_on_dl60 = 0;
}

void clear_fatigue(PLAYER &player)
{
    // Covers the whole array whatever its length, so a change to the size of fatigue_pitches needs
    // no change here.
    std::fill(std::begin(player.fatigue_pitches), std::end(player.fatigue_pitches), 0);
    player.fatigue_points = 0;
    player.fatigue_played_today = 0;
}

void clear_service_time(PLAYER &player)
{
    // Years, days and this year's days go together; if one were left, the remaining service
    // counters would contradict each other.
    player.mlb_service_years = player.secondary_service_years = player.pro_service_years = 0;
    player.mlb_service_days = player.secondary_service_days = player.pro_service_days = 0;
    player.mlb_service_days_this_year = player.secondary_service_days_this_year = 0;
    player.pro_service_days_this_year = 0;
    player.aux_22 = 0;
}

void erase_history(DATABASE &database)
{
    // The text cache is flushed before the first history file is deleted; keep this ahead of the
    // loop below, which removes one file per player.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    for_each_player(database, [](PLAYER &player) {
        // League id 0 stands for all leagues here, the same value command 5036 passes.
        player.erase_career_stats(0);
        delete_txt_file(PLAYER_HISTORY_FILE, player.player_id, 0);
    });
    for (int32_t i = 0; i < database.coaches.count(); ++i)
        if (COACH *coach = database.coaches.get(i))
            coach->clear_history();
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database.human_managers.get(i))
            manager->history.clear();
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i))
            team->clear_history();
    // The world is used without a test because run_league_reset has already turned away a database
    // without one.
    for (int32_t i = 0; i < database.world->leagues.count(); ++i)
        if (LEAGUE *league = database.world->leagues.get(i))
            league->clear_history();
}

// The result after the change; a save that fails says so.
int saved_and_done(GAME_SETUP_PAGE &page, DATABASE &database)
{
    // The change is already made in memory when the save is tried, and a failed save does not undo
    // it. The user then sees the error in place of the usual completion.
    if (!database.save_database(false))
        setup_result(page, "The league could not be saved!", "Error");
    else
        return setup_operation_complete(page);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

bool developer_tools_on()
{
    return app_state.config.is_on("enable_developer_tools");
}

}  // namespace

// Returns true when the id belongs to this function, even if nothing was done, and false for an
// unknown id or a missing database or world. In the missing case *code is not written, so callers
// should read it only after true.
bool run_league_reset(GAME_SETUP_PAGE &page, int32_t id, int *code)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return false;
    *code = PMC_NOTHING;
    // The destructive commands come in pairs: the first id only asks and names the second as the
    // follow-up, and the second does the work. 5018 leads to 5019, 5033 to 5034, 5035 to 5036 and
    // 5037 to 5038. The injury, fatigue, morale and compensation resets run at once. Only the
    // career and history erasures save the database here.
    switch (id) {
    case 5124:
        for_each_player(*database, clear_injury);
        *code = setup_operation_complete(page);
        return true;
    case 5125:
        for_each_player(*database, clear_fatigue);
        *code = setup_operation_complete(page);
        return true;
    case 5126:
        for_each_player(*database, [](PLAYER &player) { player.reset_morale(RESET_MORALE_LEVEL, true); });
        *code = setup_operation_complete(page);
        return true;
    case 5127:
        for_each_player(*database, [](PLAYER &player) {
            // Players who are not free agents keep their type.
            if (player.free_agent)
                player.free_agent_type = 0;
        });
        *code = setup_operation_complete(page);
        return true;
    case 5018:
        // Nothing is erased yet, and *code stays PMC_NOTHING while the question is open.
        ask_setup_question(page, "ARE YOU SURE?\nThis will erase the service time of every player!", 20000048, 5019);
        return true;
    case 5019:
        for_each_player(*database, clear_service_time);
        *code = setup_operation_complete(page);
        return true;
    case 5033:
        ask_setup_question(page, "ARE YOU SURE?\nThis will erase this league's career stats of every player!",
                           20000046, 5034);
        return true;
    case 5034:
    case 5036: {
        // 5034 passes the page's league id, 5036 passes 0 for every league.
        const int32_t erased = id == 5034 ? page.league_id : 0;
        // Without a selected league the command ends before the erase. A league id of 0 would
        // otherwise widen it from one league to all of them.
        if (id == 5034 && !page.selected_league())
            return true;
        for_each_player(*database, [erased](PLAYER &player) { player.erase_career_stats(erased); });
        *code = saved_and_done(page, *database);
        return true;
    }
    case 5035:
        ask_setup_question(page, "ARE YOU SURE?\nThis will erase the entire career stats of every player!", 20000044,
                           5036);
        return true;
    case 5037:
        ask_setup_question(page,
                           "ARE YOU SURE?\nThis will erase the entire history of all leagues/teams/players of the "
                           "game!",
                           20000045, 5038);
        return true;
    case 5038:
        erase_history(*database);
        *code = saved_and_done(page, *database);
        return true;
    case 5092:
        ask_setup_question(page, "ARE YOU SURE?\nThis will re-import the complete name & ethnicity database.", -1,
                           5093);
        return true;
    case 5093:
        if (!database->reimport_name_database())
            setup_result(page, "Could not re-import the name & ethnicity files!", "Error");
        // Reached after a failure as well as a success; only the failure shows a message.
        page.manager->mark_all_pages_for_recreation();
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5094:
        ask_setup_question(page, "ARE YOU SURE?\nThis will re-import the complete injury database.", -1, 5095);
        return true;
    case 5095:
        if (database->load_injuries())
            setup_result(page, "Re-import done!");
        else
            setup_result(page, "Could not re-import the injuries file!", "Error");
        // Both outcomes have shown their result by now, and the pages are marked for recreation in
        // either case.
        page.manager->mark_all_pages_for_recreation();
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5111:
    case 5113:
        // The buttons show only with the developer tools; the command is checked again.
        if (!developer_tools_on())
            return true;
        if (id == 5113) {
            // Player values are recomputed first and the league averages after them, so that the
            // averages come last.
            for_each_player(*database, [](PLAYER &player) { player.compute_values(); });
            for (int32_t i = 0; i < database->world->leagues.count(); ++i)
                if (LEAGUE *league = database->world->leagues.get(i))
                    league->compute_average_ratings();
        } else {
            // Only the export marks the pages for recreation. Both developer commands leave *code
            // at PMC_NOTHING.
            export_player_history_files();
            page.manager->mark_all_pages_for_recreation();
        }
        return true;
    default:
        // Tells the caller that the id is not one of these commands.
        return false;
    }
}
