// player_list_callbacks.cpp - what the player list's table events, menus,
// links, tag boxes and filter dialog do.
#include <cstring>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/vond_string.h"
#include "tables/dialogs/player_filter_dialog.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_base.h"
#include "utilities/program_log.h"

namespace {

// Turns table events and widget commands into changes of the shared player_list_settings, the
// shortlist or the filter dialog, and opens players and reports. Widgets carry the panel's address
// and a command number; handle_callback recovers the panel, and handle_command reads the number as
// a base plus an offset such as a player id. A quick filter command writes its setting, marks the
// statistics stale and asks the table for a rebuild; the rows themselves are made in answer to the
// table's fill event. A setting must therefore be written before the rebuild is asked for.
constexpr int REPORT_HELP_TOPIC = 30000009;

// Tells whether the old filter let batters into the list. Filter 0 counts here and in
// shows_pitchers_before as well, so leaving the full list can switch a view either way: 0 to 11
// turns a batting view into a pitching one, 0 to 2 a pitching view into a batting one.
bool shows_batters_before(int32_t filter)
{
    return filter == 0 || (filter >= 2 && filter <= 10) || filter == 14 || filter == 17 ||
           filter == 18;
}
bool shows_pitchers_before(int32_t filter)
{
    return filter == 0 || filter == 1 || (filter >= 11 && filter <= 13) || filter == 19;
}
// A new "All Players" is neither.
bool shows_pitchers_after(int32_t filter)
{
    return filter == 1 || (filter >= 11 && filter <= 13) || filter == 19;
}
// With filter 0 left out here and above, going from 1 to 0 keeps the pitching view. Filters 15 and
// 16 are in none of the four tests, so they switch nothing.
bool shows_batters_after(int32_t filter)
{
    return (filter >= 2 && filter <= 10) || filter == 14 || filter == 17 || filter == 18;
}

struct VIEW_RENAME {
    const char *from;
    const char *to;
};

constexpr VIEW_RENAME TO_PITCHING[] = {{"Batting Stats 1", "Pitching Stats 1"},
                                       {"Batting Stats 2", "Pitching Stats 2"},
                                       {"Batting Ratings", "Pitching Ratings"},
                                       {"Batting Potential", "Pitching Potential"}};
// Two entries more than the other table: the views of individual pitches have no batting twin and
// fall back to the general ones. The way back is not symmetric: Individual Pitch Ratings becomes
// Batting Ratings, which then becomes Pitching Ratings.
constexpr VIEW_RENAME TO_BATTING[] = {{"Pitching Stats 1", "Batting Stats 1"},
                                      {"Pitching Stats 2", "Batting Stats 2"},
                                      {"Pitching Ratings", "Batting Ratings"},
                                      {"Pitching Potential", "Batting Potential"},
                                      {"Individual Pitch Ratings", "Batting Ratings"},
                                      {"Individual Pitch Potential", "Batting Potential"}};

// Wants an exact, case-sensitive match and returns null otherwise, so a view under any other name
// stays as it is. The result points into the constant tables, not into the view's own name, so it
// stays valid while the view is replaced.
template <size_t N>
const char *renamed(const VIEW_RENAME (&renames)[N], const char *name)
{
    for (const VIEW_RENAME &rename : renames)
        if (std::strcmp(rename.from, name) == 0)
            return rename.to;
    return nullptr;
}

int32_t database_player_count()
{
    const DATABASE *base = app_state.database;
    return base ? base->players_by_id.count() : 0;
}

// Both ends count, so count is the highest offset and not the number of values: 99 accepts the 100
// commands from base to base + 99.
bool in_range(intptr_t command, intptr_t base, intptr_t count)
{
    return command >= base && command <= base + count;
}

}   // namespace

// run_list_report calls the writer through this pointer, so another function can be put in its
// place; it has to fill in the folder and file name it is given.
PLAYER_LIST_REPORT_WRITER player_list_report_writer = write_player_list_report;

int PLAYER_LIST_PANEL::table_callback(TABLE *list_table, int32_t event, int32_t first, int32_t last,
                                      void *data, DATA_DEVICE *, WM_MENU *)
{
    auto *panel = static_cast<PLAYER_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("PLAYER_LIST_PANEL::table_callback - invalid player list panel");
        return 0;
    }
    switch (event) {
    case TABLE_EVENT_FILL_ROWS:
        panel->create_player_list(list_table, first, last);
        panel->create_filter_menus();
        break;
    case TABLE_EVENT_CUSTOMIZE_FILTER: panel->customize_filter(); break;
    case TABLE_EVENT_LISTS_CHANGED: list_table->request_rebuild(); break;
    default: break;
    }
    return 0;
}

void PLAYER_LIST_PANEL::customize_filter()
{
    const bool with_attributes = list_kind == PLAYER_LIST_ALL_PLAYERS || list_kind == 2 ||
                                 list_kind == PLAYER_LIST_TEAM_PLAYERS ||
                                 list_kind == PLAYER_LIST_LEAGUE_STATS;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *dialog = new PLAYER_FILTER_DIALOG(table, with_attributes ? FILTER_DIALOG_WITH_ATTRIBUTES : 0x4,
                                            self, self, handle_callback);
    // Kept so that the apply command, which comes back through handle_callback with this panel as
    // its data, can find the dialog again.
    filter_dialog = dialog;
    add_dialog_to_screen(dialog, this, false);
    dialog->show(true);
}

int PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t command)
{
    auto *panel = reinterpret_cast<PLAYER_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
        return PMC_NOTHING;
    }
    return panel->handle_command(source, command);
}

// Tests the command ranges from top to bottom, and the first that fits wins. The quick filters
// (scope, split, position, show) run on to quick_filter_changed at the end; the other commands
// return on their own and ask for a rebuild themselves where they want one.
int PLAYER_LIST_PANEL::handle_command(WM_SCREEN_OBJECT *source, intptr_t command)
{
    PLAYER_LIST_SETTINGS &settings = player_list_settings;
    const int32_t player_count = database_player_count();
    DATABASE *base = app_state.database;
    // A source that is null or no check box counts as unchecked.
    auto is_checked = [source] {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        return box && box->is_checked();
    };

    if (command == PLAYER_LIST_CMD_AGENCY_SCOUTING || in_range(command, PLAYER_LIST_CMD_SCOUT, 99999)) {
        // The agency's ratings reload even when it is already the source.
        settings.scouting_source = command == PLAYER_LIST_CMD_AGENCY_SCOUTING
                                       ? -1
                                       : static_cast<int32_t>(command - PLAYER_LIST_CMD_SCOUT);
        refresh_scouted_ratings();
        if (table)
            table->request_rebuild();
        return PMC_NOTHING;
    }
    if (in_range(command, PLAYER_LIST_CMD_OPEN_PLAYER, player_count))
        return open_player(source, static_cast<int32_t>(command - PLAYER_LIST_CMD_OPEN_PLAYER));
    if (in_range(command, PLAYER_LIST_CMD_SCOPE_LEVEL, 99)) {
        // A level and a league never scope together.
        settings.stats_scope_level = static_cast<int32_t>(command - PLAYER_LIST_CMD_SCOPE_LEVEL);
        settings.stats_scope_league = 0;
    } else if (in_range(command, PLAYER_LIST_CMD_SCOPE_LEAGUE, 999)) {
        settings.stats_scope_level = 0;
        settings.stats_scope_league = static_cast<int32_t>(command - PLAYER_LIST_CMD_SCOPE_LEAGUE);
    } else if (in_range(command, PLAYER_LIST_CMD_SPLIT, 99)) {
        settings.split = static_cast<int32_t>(command - PLAYER_LIST_CMD_SPLIT);
    } else if (in_range(command, PLAYER_LIST_CMD_DOUBLE_SPLIT, 99)) {
        settings.double_split = static_cast<int32_t>(command - PLAYER_LIST_CMD_DOUBLE_SPLIT);
    } else if (in_range(command, PLAYER_LIST_CMD_POSITION, 49)) {
        // Read before the setting is overwritten, because the view switch compares the old filter
        // with the new one.
        const int32_t old_filter = settings.position_filter;
        settings.position_filter = static_cast<int32_t>(command - PLAYER_LIST_CMD_POSITION);
        switch_view_for_position(old_filter, settings.position_filter);
    } else if (in_range(command, PLAYER_LIST_CMD_SHOW, 99)) {
        settings.show_filter = static_cast<int32_t>(command - PLAYER_LIST_CMD_SHOW);
    } else {
        switch (command) {
        case PLAYER_LIST_CMD_CANCEL_FILTER:
            // The dialog goes with the answer 4.
            filter_dialog = nullptr;
            return PMC_REMOVE_FROM_DIALOG_STACK;
        case PLAYER_LIST_CMD_APPLY_FILTER: {
            // On failure filter_dialog keeps its value and the dialog is not taken off the stack,
            // so the user can correct the filter and apply again.
            auto *dialog = dynamic_cast<PLAYER_FILTER_DIALOG *>(filter_dialog);
            if (!dialog || !dialog->action_changes()) {
                error_msgbox("PLAYER_LIST_PANEL::handle_callback - unable to action changes");
                return PMC_NOTHING;
            }
            filter_dialog = nullptr;
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        case PLAYER_LIST_CMD_WRITE_REPORT: return run_report(false);
        case PLAYER_LIST_CMD_OPEN_REPORT: return run_report(true);
        case PLAYER_LIST_CMD_TAG_ALL:
            // Remembered in the panel because the box in the heading is made anew by each fill
            // that shows the tag column, which then sets it from tag_all.
            tag_all = is_checked() ? 1 : 0;
            if (base) {
                // Unchecking empties the whole shortlist, not only this list.
                if (tag_all)
                    base->add_list_to_shortlist(settings.listed_players);
                else
                    base->clear_shortlist();
            }
            if (table)
                table->request_rebuild();
            return PMC_NOTHING;
        default: break;
        }
        // Player id 0 is left out: with 500 players the accepted ids are 1 to 500, and with none
        // the range is empty.
        if (base && in_range(command, PLAYER_LIST_CMD_TAG_PLAYER + 1, player_count - 1)) {
            if (PLAYER *player = base->get_player(static_cast<int32_t>(command - PLAYER_LIST_CMD_TAG_PLAYER))) {
                if (is_checked())
                    base->add_to_shortlist(player);
                else
                    base->remove_from_shortlist(player);
            }
        }
        return PMC_NOTHING;
    }
    quick_filter_changed();
    return PMC_NOTHING;
}

void PLAYER_LIST_PANEL::quick_filter_changed()
{
    // Makes the next fill gather the statistics again, so it is set before the rebuild is asked
    // for.
    needs_stats = 1;
    if (table)
        table->request_rebuild();
    update_menu_captions();
}

void PLAYER_LIST_PANEL::switch_view_for_position(int32_t old_filter, int32_t new_filter)
{
    if (!table)
        return;
    const char *name = table->current_view.name;
    const char *to = nullptr;
    // Moving from filter 2 to 11 with "Batting Stats 1" shown gives "Pitching Stats 1". Moving
    // from 2 to 3 passes neither test, and the view stays.
    if (shows_batters_before(old_filter) && shows_pitchers_after(new_filter))
        to = renamed(TO_PITCHING, name);
    else if (shows_pitchers_before(old_filter) && shows_batters_after(new_filter))
        to = renamed(TO_BATTING, name);
    if (to)
        table->set_view_by_name(to);
}

int PLAYER_LIST_PANEL::open_player(WM_SCREEN_OBJECT *source, int32_t player_id)
{
    // Inside the live game screen the game shows the player itself.
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (manager && manager->current_area_index == AREA_LIVE_GAME)
        if (WM_PAGE_BASE *page = area_page(manager, AREA_LIVE_GAME))
            return page->handle(source, COMMAND_OPEN_PLAYER_PAGE, player_id);
    // Also reached in the live game area when it has no page to ask.
    return APP_FRAMEWORK::global_handle_callback(source, COMMAND_OPEN_PLAYER_PAGE, player_id);
}

int PLAYER_LIST_PANEL::run_report(bool open_in_browser)
{
    return run_list_report(table, "Player List", panel_frame ? panel_frame->get_title() : "", open_in_browser);
}

int run_list_report(TABLE *table, const char *title, const char *filter_line, bool open_in_browser)
{
    // Tested before the writer runs, so an empty list gets a message and no report.
    if (!table || table->count_shown_rows() <= 0) {
        show_help_box(REPORT_HELP_TOPIC, -1, "Information", "No data available!");
        return PMC_NOTHING;
    }
    FOLDER folder;
    VOND_STRING file_name;
    if (!player_list_report_writer(&folder, &file_name, title, filter_line ? filter_line : "", table)) {
        show_help_box(REPORT_HELP_TOPIC, -1, "Error", "Error generating report.");
        return PMC_NOTHING;
    }
    if (open_in_browser) {
        // The link may be unset; the report has been written by then, but nothing is opened.
        if (!global_command_link.open_browser_page)
            return PMC_NOTHING;
        return global_command_link.open_browser_page(folder, file_name.c_str());
    }
    shell_open(&folder, file_name.c_str());
    return PMC_NOTHING;
}
