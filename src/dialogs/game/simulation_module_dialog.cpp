// simulation_module_dialog.cpp - the module's rows, its settings and the run
// behind "Start Simulation".
#include "dialogs/game/simulation_module_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "dialogs/game/simulation_report.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int SIMULATION_MODULE_WIDTH = 560, SIMULATION_MODULE_HEIGHT = 360, SIMULATION_MODULE_ROW_HEIGHT = 20, BUTTON_ROOM = 29;
constexpr int GAMES_FIELD_LENGTH = 50;
// Both setup and control place the lists by these rows, so a moved row needs no change in either.
// Row 5 stays empty as a gap between the teams and the options.
constexpr int ROW_FIRST_HEADER = 0, ROW_FIRST_LABEL = 1, ROW_FIRST_LISTS = 2, ROW_SECOND_LABEL = 3,
              ROW_SECOND_LISTS = 4, ROW_OPTIONS_HEADER = 6, ROW_MODE = 7, ROW_BALLPARK = 8, ROW_OFF_DAYS = 9;

// May be null, so each user tests it. The dialog keeps no copy of the settings: the callback
// writes each choice straight through this pointer, and setup reads it back from there.
SIMULATION_MODULE_SETTINGS *module_settings()
{
    return simulation_module_settings();
}

// The numbers are shares of the width: {3, 2, 1} gives three columns, the first taking half. setup
// calls this before each group of rows that is divided differently.
void set_columns(WM_GRID *grid, std::initializer_list<int16_t> weights)
{
    const std::vector<int16_t> list(weights);
    grid->set_column_widths(static_cast<int>(list.size()), list.data());
}

// Null stands for no team, no park or an empty park name alike; setup then leaves that ballpark
// out of the list.
const char *park_name(const TEAM *team)
{
    const PARK *park = team ? get_loaded_park(team->park_id) : nullptr;
    return park && park->name.c_str() && *park->name.c_str() ? park->name.c_str() : nullptr;
}

}  // namespace

bool open_simulation_report_page(const char *file_name)
{
    // Without the browser page or the league's folder the report stays on
    // disk.
    const DATABASE *database = app_state.database;
    if (!global_command_link.open_browser_page || !database || !database->html_folder)
        return false;
    return global_command_link.open_browser_page(*database->html_folder, file_name) != 0;
}

SIMULATION_MODULE_DIALOG::SIMULATION_MODULE_DIALOG()
    : DIALOG_BASE(SIMULATION_MODULE_WIDTH, SIMULATION_MODULE_HEIGHT, "Simulation Module"), run_record(std::make_unique<SIMULATION_RUN>())
{
    // A first league of 0 means nothing has been chosen yet. Both leagues then start at the
    // current league, or at league 1 if there is none. This must come before setup, which fills
    // the lists from these settings.
    if (SIMULATION_MODULE_SETTINGS *chosen = module_settings(); chosen && chosen->first_league == 0) {
        const int32_t current = app_state.current_league_id != 0 ? app_state.current_league_id : 1;
        chosen->first_league = chosen->second_league = current;
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    start = add_button({"Start Simulation", self, SIM_ACTION_START, DIALOG_BUTTON_POSITIVE}, handle_callback);
    add_button({"Cancel", self, SIM_ACTION_CANCEL, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    if (!setup())
        error_msgbox("SIMULATION_MODULE_DIALOG::SIMULATION_MODULE_DIALOG - unable to setup");
}

SIMULATION_MODULE_DIALOG::~SIMULATION_MODULE_DIALOG() = default;

// All lists share one callback and one dialog pointer; only the action tells them apart. The
// callers allow for a null result.
WM_LIST_BOX *SIMULATION_MODULE_DIALOG::add_list(int column, int row, intptr_t action)
{
    return place_list_in_grid(grid, column, row, handle_callback, reinterpret_cast<intptr_t>(this), action);
}

void SIMULATION_MODULE_DIALOG::fill_league_list(WM_LIST_BOX *list, int32_t selected)
{
    if (!list)
        return;
    // Value 0 is the same as an unset league in the settings, so picking this item clears the
    // choice.
    list->append_item("No League Selected", 0);
    if (const WORLD *world = get_loaded_world())
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *league = world->leagues.get(i);
            if (!league || league->league_inactive)
                continue;
            const std::string caption = std::string(league->name.c_str() ? league->name.c_str() : "") + " ("
                                        + get_league_level_name(league->league_level, false).c_str() + ")";
            list->append_item(caption.c_str(), league->league_id);
        }
    // The first item is selected beforehand so that the list has a selection even when the wanted
    // league is not in it, for example because it has become inactive.
    list->select_index(0, true);
    list->select_item_by_value(selected, true);
}

// left_out keeps one team off the list: setup passes the first team when it fills the second list,
// so the same team cannot be picked there again. The first list passes 0, which leaves nobody out.
void SIMULATION_MODULE_DIALOG::fill_team_list(WM_LIST_BOX *list, int32_t league_id, int32_t selected,
                                              int32_t left_out)
{
    if (!list)
        return;
    list->append_item("No Team Selected", 0);
    PTRARRAY teams;
    // With no league chosen the array stays empty and the list holds only the "No Team Selected"
    // item.
    if (const LEAGUE *league = league_id ? get_loaded_league(league_id) : nullptr)
        league->get_teams(&teams, true);
    std::vector<const TEAM *> sorted;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (const TEAM *team = teams.get_as<TEAM>(i); team && team->team_id != left_out)
            sorted.push_back(team);
    // A stable sort, so teams that compare equal keep the order in which the league returned them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TEAM *a, const TEAM *b) { return compare_teams_by_name(a, b, true) < 0; });
    for (const TEAM *team : sorted)
        list->append_item(team->get_name_copy(true).c_str(), team->team_id);
    list->select_index(0, true);
    list->select_item_by_value(selected, true);
}

// Serves both the constructor and each later rebuild: it throws away the old grid and builds all
// rows anew from the settings. Nothing may live only in a control, since a rebuild would lose it.
bool SIMULATION_MODULE_DIALOG::setup()
{
    set_usage_id(SIMULATION_MODULE_DIALOG_ID);
    // Default settings stand in when there are none, so the rows can still be built. chosen refers
    // to either object without copying it.
    SIMULATION_MODULE_SETTINGS fallback;
    const SIMULATION_MODULE_SETTINGS &chosen = module_settings() ? *module_settings() : fallback;
    // Tests only that all four values are set. Whether the teams still exist and differ is checked
    // in start_simulation.
    const bool both_chosen =
        chosen.first_league && chosen.second_league && chosen.first_team && chosen.second_team;
    set_button_enabled(both_chosen, DIALOG_BUTTON_POSITIVE);

    WM_MANAGER *holder = content();
    // Null on the first call from the constructor; on a rebuild the old grid has to go before its
    // replacement is added.
    if (grid)
        holder->remove_child(grid, true, true);
    const int16_t one[] = {1};
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2) - 1, std::max(2, holder->height - BUTTON_ROOM) - 1,
                       SIMULATION_MODULE_ROW_HEIGHT, 1, one, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    const WM_STYLE_SET *header = dialog_style("GRID_TITLE_LEFT");
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");

    grid->set_cell_text(0, ROW_FIRST_HEADER, "Team Selection", header);
    set_columns(grid, {1, 1});
    grid->set_cell_text(0, ROW_FIRST_LABEL, "First Team", label);
    fill_league_list(add_list(0, ROW_FIRST_LISTS, SIM_ACTION_FIRST_LEAGUE), chosen.first_league);
    fill_team_list(add_list(1, ROW_FIRST_LISTS, SIM_ACTION_FIRST_TEAM), chosen.first_league, chosen.first_team, 0);
    grid->set_cell_text(0, ROW_SECOND_LABEL, "Second Team", label);
    fill_league_list(add_list(0, ROW_SECOND_LISTS, SIM_ACTION_SECOND_LEAGUE), chosen.second_league);
    fill_team_list(add_list(1, ROW_SECOND_LISTS, SIM_ACTION_SECOND_TEAM), chosen.second_league, chosen.second_team,
                   chosen.first_team);

    set_columns(grid, {1});
    grid->set_cell_text(0, ROW_OPTIONS_HEADER, "Simulation Options", header);
    // Only the mode with a free number of games needs a third column, for the number field.
    // Changing the mode therefore has to rebuild the grid.
    if (chosen.mode == SIM_MODE_GAMES)
        set_columns(grid, {3, 2, 1});
    else
        set_columns(grid, {1, 1});
    grid->set_cell_text(0, ROW_MODE, "Simulation Mode", label);
    if (WM_LIST_BOX *mode = add_list(1, ROW_MODE, SIM_ACTION_MODE)) {
        const char *const captions[] = {"X Number of Games", "Best of 3 Series", "Best of 5 Series",
                                        "Best of 7 Series", "Best of 9 Series"};
        // The item's position is the value stored as the mode, so the order of the captions must
        // match the mode codes.
        for (int i = 0; i < 5; ++i)
            mode->append_item(captions[i], i);
        mode->select_index(0, true);
        mode->select_item_by_value(chosen.mode, true);
    }
    if (chosen.mode == SIM_MODE_GAMES) {
        // The field is made as wide as its cell, which is known only once the columns are set; the
        // lower limit keeps the width at 1 or more.
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rectangle(2, ROW_MODE, &x1, &y1, &x2, &y2);
        auto *field = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback, dialog_style("DIALOG_TEXT_EDIT"),
                                       0, 0, std::max(1, x2 - x1), GAMES_FIELD_LENGTH,
                                       std::to_string(chosen.number_of_games).c_str(), SIM_ACTION_GAMES);
        // Each edit reaches the callback, so the number is stored without the user having to
        // confirm it.
        field->notify_on_change = true;
        // The grid did not take the field, so it is still owned here.
        if (!grid->set_cell(2, ROW_MODE, field))
            delete field;
    }

    set_columns(grid, {1, 1});
    grid->set_cell_text(0, ROW_BALLPARK, "Ballpark", label);
    if (WM_LIST_BOX *ballpark = add_list(1, ROW_BALLPARK, SIM_ACTION_BALLPARK)) {
        ballpark->append_item("Automatic", SIM_BALLPARK_AUTOMATIC);
        // A team's park is offered only if it has a name. If the saved choice is not offered, the
        // selection made first, "Automatic", is there to show instead.
        if (const char *name = park_name(get_loaded_team(chosen.first_team)))
            ballpark->append_item(name, SIM_BALLPARK_FIRST);
        if (const char *name = park_name(get_loaded_team(chosen.second_team)))
            ballpark->append_item(name, SIM_BALLPARK_SECOND);
        ballpark->select_index(0, true);
        ballpark->select_item_by_value(chosen.ballpark, true);
    }
    grid->set_cell_text(0, ROW_OFF_DAYS, "Off-Days", label);
    if (WM_LIST_BOX *off_days = add_list(1, ROW_OFF_DAYS, SIM_ACTION_OFF_DAYS)) {
        // As with the mode, the position is the stored value: "After 5 Games" is kept as 3.
        const char *const captions[] = {"None", "Automatic", "After 2 Games", "After 5 Games", "After 7 Games"};
        for (int i = 0; i < 5; ++i)
            off_days->append_item(captions[i], i);
        off_days->select_index(0, true);
        off_days->select_item_by_value(chosen.off_days, true);
    }
    return true;
}

// Finds a control by the cell where setup put it. Each rebuild replaces the controls, so the
// result should be asked for again and not kept across a call of monitor. Actions without a cell,
// such as the buttons, give null.
WM_SCREEN_OBJECT *SIMULATION_MODULE_DIALOG::control(intptr_t action) const
{
    struct PLACE {
        intptr_t action;
        int column, row;
    };
    static constexpr PLACE PLACES[] = {
        {SIM_ACTION_FIRST_LEAGUE, 0, ROW_FIRST_LISTS},  {SIM_ACTION_FIRST_TEAM, 1, ROW_FIRST_LISTS},
        {SIM_ACTION_SECOND_LEAGUE, 0, ROW_SECOND_LISTS}, {SIM_ACTION_SECOND_TEAM, 1, ROW_SECOND_LISTS},
        {SIM_ACTION_MODE, 1, ROW_MODE},                  {SIM_ACTION_GAMES, 2, ROW_MODE},
        {SIM_ACTION_BALLPARK, 1, ROW_BALLPARK},          {SIM_ACTION_OFF_DAYS, 1, ROW_OFF_DAYS}};
    // get_cell_object takes the row before the column, the reverse of set_cell and
    // get_cell_rectangle.
    for (const PLACE &place : PLACES)
        if (place.action == action)
            return grid ? grid->get_cell_object(place.row, place.column) : nullptr;
    return nullptr;
}

int SIMULATION_MODULE_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, SIMULATION_MODULE_DIALOG_ID);
        return PMC_NOTHING;
    }
    // The rebuild asked for by handle_callback happens here, when no control of the grid is in the
    // middle of a callback, and before the base class handles input, so that it works on the new
    // controls.
    if (rebuild_requested) {
        rebuild_requested = 0;
        setup();
    }
    return DIALOG_BASE::monitor();
}

int SIMULATION_MODULE_DIALOG::start_simulation()
{
    const SIMULATION_MODULE_SETTINGS *chosen = module_settings();
    // A team left in a setting after its league list moved may be gone, or
    // be the first team again.
    if (!chosen || !get_loaded_team(chosen->first_team) || !get_loaded_team(chosen->second_team)
        || chosen->first_team == chosen->second_team) {
        // The dialog stays open so that the teams can be corrected. The enabled button is no
        // guarantee, as setup only tests for values other than 0.
        show_info_message("Please choose two teams.");
        return PMC_NOTHING;
    }
    // The run comes first, because the page opened next shows its report file.
    run_simulation_module(run_record.get());
    const bool shown = open_simulation_report_page(SIMULATION_REPORT_FILE);
    if (app_state.page_manager)
        app_state.page_manager->close_auto_close_dialogs();
    // Without the report page the dialog itself goes.
    return shown ? PMC_INSTALL_PAGES : PMC_REMOVE_FROM_DIALOG_STACK;
}

int SIMULATION_MODULE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("SIMULATION_MODULE_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SIMULATION_MODULE_DIALOG *>(dialog);
    SIMULATION_MODULE_SETTINGS *chosen = module_settings();
    // Without settings there is nowhere to store a choice, so Cancel is the one action that still
    // works.
    if (!chosen)
        return action == SIM_ACTION_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    // The cast holds only for list boxes, so this is called just in the cases whose source is a
    // list; the number field and the buttons come through the same callback.
    auto chosen_value = [source]() {
        return static_cast<int32_t>(static_cast<WM_LIST_BOX *>(source)->get_selected_value());
    };
    switch (action) {
    case SIM_ACTION_FIRST_LEAGUE: chosen->first_league = chosen_value(); break;
    case SIM_ACTION_SECOND_LEAGUE: chosen->second_league = chosen_value(); break;
    case SIM_ACTION_FIRST_TEAM: chosen->first_team = chosen_value(); break;
    case SIM_ACTION_SECOND_TEAM: chosen->second_team = chosen_value(); break;
    case SIM_ACTION_MODE: chosen->mode = chosen_value(); break;
    case SIM_ACTION_GAMES:
        // atoi gives 0 for an empty field and reads leading digits, so "25" is stored as 25.
        // Returning without a rebuild matters here: a new grid would replace the field while the
        // user is typing.
        chosen->number_of_games = std::atoi(static_cast<WM_TEXT_EDIT *>(source)->get_text());
        return PMC_NOTHING;
    // No other row depends on the off-days or the ballpark, so neither needs a rebuild.
    case SIM_ACTION_OFF_DAYS: chosen->off_days = chosen_value(); return PMC_NOTHING;
    case SIM_ACTION_BALLPARK: chosen->ballpark = chosen_value(); return PMC_NOTHING;
    case SIM_ACTION_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case SIM_ACTION_START: return self->start_simulation();
    default: return PMC_NOTHING;
    }
    // A league changes its team list, a team changes the second list, the ballparks and the Start
    // button, and the mode changes the number field. The rebuild is left to monitor because source
    // sits in the grid that setup removes, and its callback is still running.
    self->rebuild_requested = 1;
    return PMC_NOTHING;
}
