// game_page_profile_commands.cpp - what only a player's profile page obeys:
// its sub-views, its message list, the scouts' assignments and looks, the
// shortlist; the menus of its views; the player's picture.
#include "pages/live_game/game_page.h"

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/game_page_commands.h"
#include "pages/live_game/player_views.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/person_picture.h"
#include "platform/vond_string.h"
#include "tables/table/table.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

// Carries out the commands and callbacks of a player's profile and answers each with a page code
// that says whether the page must be rebuilt. Commands look the player up afresh by the page's
// player_id, so a missing database or player is met here. The statistics choices live outside the
// page in one shared settings object, which the callback handler changes before asking for a
// rebuild.
constexpr int32_t PROFILE_SCOUT_HELP = 30000029;

void show_scout_information(GAME_PAGE *page, const std::string &text)
{
    VOND_STRING title("Information");
    VOND_STRING body(text.c_str());
    show_help_ok_box(PROFILE_SCOUT_HELP, page, title, body);
}

// The full name is a temporary that lasts until the return statement ends, long enough to be
// copied into the string handed back.
std::string full_name_of(const PERSON *person)
{
    return person ? person->get_full_name().c_str() : "";
}

}   // namespace

// One object, made on the first call and handed out by reference, so choices outlast the page that
// made them and are shared by later profile pages.
PLAYER_VIEW_SETTINGS &player_view_settings()
{
    static PLAYER_VIEW_SETTINGS settings;
    return settings;
}

// True means the command was dealt with here, false leaves it to the caller. The page code goes
// separately into code, which starts as PMC_NOTHING, so a branch that needs a rebuild must set it.
bool GAME_PAGE::handle_profile_command(intptr_t command, intptr_t extra, int *code)
{
    *code = PMC_NOTHING;
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    if (command == GAME_COMMAND_PLAYER_SUB_VIEW) {
        view_section = static_cast<int32_t>(extra);
        mark_area_changed();
        return true;
    }
    if (command == GAME_COMMAND_OPEN_MESSAGE || (command >= MESSAGE_FILTER_ALL && command <= MESSAGE_FILTER_RUV_NEWS)) {
        if (view_id != PLAYER_VIEW_MESSAGES)
            return command == GAME_COMMAND_OPEN_MESSAGE;   // a filter id means something else elsewhere
        if (command == GAME_COMMAND_OPEN_MESSAGE) {
            selected_message = static_cast<int32_t>(extra);
            // The cast gives null when there is no list or the panel is of another type; the
            // message is still shown then.
            auto *list = dynamic_cast<MESSAGE_LIST_PANEL *>(message_list);
            if (list && list->table)
                list->table->request_rebuild();
            show_message();
            if (list)
                list->current_message_id = selected_message;
        } else {
            // The command id itself is kept as the filter. The selection is cleared because the
            // chosen message may not be in the newly filtered list.
            message_filter = static_cast<int32_t>(command);
            selected_message = 0;
            mark_area_changed();
        }
        return true;
    }
    // The coach's id travels inside the command: GAME_COMMAND_SCOUT_ASSIGN + 42 means coach 42.
    // The bare base is excluded, so ids run from 1 to 999999.
    if (command > GAME_COMMAND_SCOUT_ASSIGN && command < GAME_COMMAND_SCOUT_ASSIGN + 1000000) {
        COACH *scout = database ? database->get_coach(static_cast<int32_t>(command - GAME_COMMAND_SCOUT_ASSIGN)) : nullptr;
        if (!scout || !player)
            return true;
        if (scout->current_task.busy && scout->current_task.type == TASK_SCOUT_PLAYER
            && scout->current_task.data == player_id) {
            show_scout_information(this, full_name_of(player) + " is already being scouted by "
                                             + full_name_of(scout) + "!");
            return true;
        }
        scout->add_player_task(player_id);
        return true;
    }
    if (command > GAME_COMMAND_SCOUT_NOW && command < GAME_COMMAND_SCOUT_NOW + 1000000) {
        const int32_t scout_id = static_cast<int32_t>(command - GAME_COMMAND_SCOUT_NOW);
        if (!player)
            return true;
        *code = PMC_REBUILD_PAGE;
        SCOUTING_REPORT *report = database->find_scouting_report(scout_id, player_id);
        const WORLD *world = database->world.get();
        // A second look on the same day is refused and the rebuild asked for above is taken back,
        // as nothing changed. Without a world there is no date to compare, and the look goes
        // ahead.
        if (report && world && report->scouting_date.same_day(world->current_date)) {
            show_scout_information(this, full_name_of(player) + " was already scouted today by "
                                             + full_name_of(database->get_coach(scout_id)) + "!");
            *code = PMC_NOTHING;
            return true;
        }
        if (report) {
            report->scout_player(true);
        } else {
            auto made = std::make_unique<SCOUTING_REPORT>();
            made->player_id = player_id;
            made->scout_id = scout_id;
            SCOUTING_REPORT *filed = made.get();
            if (!database->add_scouting_report(std::move(made)))
                filed->compute_scouted_ratings(player_id, scout_id, true);
        }
        // Reached after a new or a repeated look, but not after the same-day refusal, which leaves
        // the chosen scout as it was.
        app_state.local_user.ratings_scout = scout_id;
        return true;
    }
    if (command == GAME_COMMAND_SHORTLIST_ADD || command == GAME_COMMAND_SHORTLIST_REMOVE) {
        HUMAN_MANAGER *manager_of_user = database ? database->active_human_manager : nullptr;
        if (manager_of_user && player) {
            if (command == GAME_COMMAND_SHORTLIST_ADD)
                manager_of_user->add_to_shortlist(player_id);
            else
                manager_of_user->remove_from_shortlist(player_id);
        }
        *code = PMC_REBUILD_PAGE;
        return true;
    }
    return false;
}

int GAME_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    if (!source) {
        error_msgbox("GAME_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    // A help id of the views' boxes opens its topic.
    if (open_game_page_help(extra))
        return PMC_NOTHING;
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    const int32_t x = static_cast<int32_t>(extra);
    // The number's range names the setting and its offset the value: 1004 sets stats_view to 4.
    // Numbers between the ranges, such as 3100, change nothing.
    if (x >= 1000 && x <= 1999) {
        settings.stats_view = x - 1000;
    } else if (x >= 2000 && x <= 2999) {
        settings.league_scope = x - 2000;
        settings.versus_team = 0;
    } else if (x >= 3000 && x <= 3099) {
        settings.split = x - 3000;
    } else if (x >= 4000 && x <= 4099) {
        settings.double_split = x - 4000;
    } else if (x >= 10000 && x <= 10999) {
        // League scope and opposing team exclude each other, so setting one zeroes the other:
        // 10005 gives versus_team 5 and league_scope 0, while 2003 gives the reverse with scope 3.
        settings.versus_team = x - 10000;
        settings.league_scope = 0;
    } else {
        return PMC_NOTHING;
    }
    return PMC_REBUILD_PAGE;
}

void GAME_PAGE::load_player_picture()
{
    DATABASE *database = app_state.database;
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    // A 0 by 0 image replaces the old one when no picture loads, so the previous player's face
    // does not stay on the page.
    if (!player || !load_person_picture_image(player, &player_picture))
        player_picture.create(0, 0);
}
