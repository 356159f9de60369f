// team_strategy_view.cpp - the team page's overall strategy tab: the stage
// and score menus, the game strategy sliders of the chosen block, the
// roster sliders, and the holder menus that ask, reset, copy and paste.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/strategy_tabs.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/panel_slider.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/style_set.h"

namespace {

// Builds the strategy tab and carries out its commands. The team keeps one block of strategy words
// for each pair of game time and score situation, and the shared page settings say which pair is
// on show. The sliders are given the addresses of the team's own values, so there is no separate
// copy to save. Choosing another pair marks the area as changed, while a command that alters the
// data or the clipboard asks for the page to be rebuilt, which gives new sliders and menus.
constexpr const char *STRATEGY_MENU_FAILURE =
    "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu";
// Help numbers passed to show_help_box when the asked manager or bench coach does not exist.
constexpr int NO_MANAGER_HELP = 30000037;
constexpr int NO_BENCH_COACH_HELP = 30000038;
constexpr int STRATEGY_ROW_HEIGHT = 20;
// The bottom edge of the notice that replaces the whole tab for a team the user can't control.
constexpr int NOTICE_BOTTOM = 26;

// The index is the stored strategy_time and the first part of a block's position, so reordering
// these texts would attach them to other blocks.
const char *const TIME_TEXTS[STRATEGY_TIMES] = {"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8",
                                                "Inning 9 & Extra Innings"};
// The index is the stored strategy_situation: 0 is tied, 1 to 4 trailing and 5 to 8 leading. The
// menu shows them in another order through SITUATION_MENU_ORDER, so this one can stay tied to the
// data.
const char *const SITUATION_TEXTS[STRATEGY_SITUATIONS] = {
    "Tied Ballgame",    "Trailing by 1 Run", "Trailing by 2 Runs", "Trailing by 3 Runs", "Trailing by 4+ Runs",
    "Leading by 1 Run", "Leading by 2 Runs", "Leading by 3 Runs",  "Leading by 4+ Runs"};
// The situation menu's order, best score first.
const int SITUATION_MENU_ORDER[STRATEGY_SITUATIONS] = {8, 7, 6, 5, 0, 1, 2, 3, 4};

// Describes one row of either grid: a title, or a slider between two captions. The game rows use
// label; the roster rows leave it null and show only the captions.
struct STRATEGY_ROW {
    const char *label;   // a section title when word is -1
    // The index of the int32_t the slider works on, in the chosen block for game rows and in
    // strategy_values for roster rows.
    int word;
    const char *left, *right;
};

// Words 7, 19 and 22 have no row: other parts of the system keep them.
const STRATEGY_ROW GAME_ROWS[] = {
    {"Game Strategy for ", -1, nullptr, nullptr},
    {"Stealing Bases", 0, "Never", "Frequently"},
    {"Base-Running", 1, "Conservative", "Aggressive"},
    {"Use Hit & Run", 11, "Never", "Frequently"},
    {"Use Run & Hit", 12, "Never", "Frequently"},
    {"Sacrifice Bunt", 10, "Never", "Frequently"},
    {"Bunt for a Hit", 9, "Never", "Frequently"},
    {"Use Squeeze Bunt Play", 13, "Never", "Frequently"},
    {"Pitching & Defensive Strategy for ", -1, nullptr, nullptr},
    {"Pitch Around", 14, "Never", "Frequently"},
    {"Intentional Walk", 15, "Never", "Frequently"},
    {"Hold Baserunners", 16, "Never", "Frequently"},
    {"Guard Lines", 17, "Never", "Frequently"},
    {"Play Infield In", 18, "Never", "Frequently"},
    {"Play Corners In", 20, "Never", "Frequently"},
    {"Use Infield Shift", 21, "Never", "Frequently"},
    {"Substitution Strategy for ", -1, nullptr, nullptr},
    {"Use Pinch Runners", 2, "Never", "Frequently"},
    {"Pinch-Hit for Position Players", 3, "Never", "Frequently"},
    {"Pinch-Hit for Pitchers", 4, "Never", "Frequently"},
    {"Hook Starting Pitchers", 5, "Quick", "Slow"},
    {"Hook Relievers", 6, "Quick", "Slow"},
    {"Favor L/R Matchup", 8, "Don't Care", "Prefer"},
};

// Roster words 1..5 are strategy_values 0..4.
const STRATEGY_ROW ROSTER_ROWS[] = {
    {nullptr, 4, "Favor Veterans", "Favor Prospects"}, {nullptr, 3, "Favor Pitching", "Favor Hitting"},
    {nullptr, 2, "Favor Defense", "Favor Offense"},    {nullptr, 0, "Favor Speed", "Favor Power"},
    {nullptr, 1, "Favor AVG", "Favor OBP"},
};

// Blocks lie time by time, with all situations of one time together. Time 1 and situation 5 give 1
// * 9 + 5 = 14. Both settings are clamped first, so a stored value out of range can't lead outside
// the table.
int32_t *selected_block(TEAM &team)
{
    const int time = std::clamp(team_page_settings.strategy_time, 0, STRATEGY_TIMES - 1);
    const int situation = std::clamp(team_page_settings.strategy_situation, 0, STRATEGY_SITUATIONS - 1);
    return team.player_strategy[time * STRATEGY_SITUATIONS + situation];
}

}  // namespace

// Works on its own copy of the text. The characters go through unsigned char because std::toupper
// is undefined for negative values other than EOF.
std::string tab_title_text(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Out of range gives an empty text here, whereas the views clamp the setting to the nearest valid
// time.
const char *strategy_time_text(int time)
{
    return time >= 0 && time < STRATEGY_TIMES ? TIME_TEXTS[time] : "";
}

// Follows the same rule as strategy_time_text, with the index in storage order and not in menu
// order.
const char *strategy_situation_text(int situation)
{
    return situation >= 0 && situation < STRATEGY_SITUATIONS ? SITUATION_TEXTS[situation] : "";
}

// Stands in for the sliders, so the caller must return after it. The grid style is a parameter,
// and the grid is a single row with a single column.
void TEAM_PAGE::create_no_strategy_notice(const char *grid_style)
{
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t one[] = {1};
    // Taller than 20 pixels so that the bold notice is not cut.
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, NOTICE_BOTTOM, 1, one, 1,
                                                       team_style(grid_style), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->set_cell_text(0, 0, "You cannot see the strategy of a team you have no control over!",
                        team_style("GRID_TITLE"));
}

void TEAM_PAGE::create_strategy_holder_menus()
{
    const WORLD *world = app_state.database->world.get();
    // Creates one holder button that opens upwards. A failure is fatal, so the callers below use
    // the result without testing it.
    auto add_menu = [](const char *caption) {
        WM_MENU *menu = make_team_holder_menu("PANEL_ACTION_BUTTON", caption, MENU_ABOVE, false);
        if (!menu)
            fatal_exit_with_message("%s", STRATEGY_MENU_FAILURE);
        return menu;
    };
    // Takes the pointer by reference, so that when the frame refuses the menu the member is
    // cleared along with the deletion and can't be used later.
    auto attach = [this](WM_MENU *&menu) {
        if (!frame->add_holder_button(menu)) {
            delete menu;
            menu = nullptr;
        }
    };
    action_menu = add_menu("Action");
    // Without a world or without coaches there is nobody to ask, and the menu offers only the
    // reset.
    if (world && world->use_coaches) {
        action_menu->add_command_item("Ask Manager for Strategy ", page_owner_callback, ST_ASK_MANAGER_FOR_STRATEGY,
                                      0, false);
        action_menu->add_command_item("Ask Bench Coach for Strategy ", page_owner_callback,
                                      ST_ASK_BENCH_COACH_FOR_STRATEGY, 0, false);
    }
    action_menu->add_command_item("Reset Strategy", page_owner_callback, ST_RESET_STRATEGY, 0, false);
    attach(action_menu);
    copy_paste_menu = add_menu("Copy / Paste");
    copy_paste_menu->add_command_item("Copy", page_owner_callback, ST_COPY_BLOCK, 0, false);
    // Paste is enabled according to the clipboard at the moment the menu is built. That is why the
    // copy command, which changes nothing on the team, still has to end in a rebuild.
    if (WM_BUTTON *paste = copy_paste_menu->add_command_item("Paste", page_owner_callback, ST_PASTE_BLOCK, 0, false))
        paste->set_enabled(strategy_clipboard_valid);
    copy_paste_menu->add_command_item("Copy current strategy to all times & situations", page_owner_callback,
                                      ST_COPY_TO_ALL, 0, true);
    copy_paste_menu->add_command_item("Copy current strategy to all times", page_owner_callback, ST_COPY_TO_ALL_TIMES,
                                      0, false);
    copy_paste_menu->add_command_item("Copy current strategy to all situations", page_owner_callback,
                                      ST_COPY_TO_ALL_SITUATIONS, 0, false);
    attach(copy_paste_menu);
    // The two file commands are not among those accepted by handle_team_strategy_command, which
    // returns false for them.
    strategy_file_menu = add_menu("Import/Export");
    strategy_file_menu->add_command_item("Import Strategy from File", page_owner_callback, ST_IMPORT_STRATEGY, 0,
                                         false);
    strategy_file_menu->add_command_item("Export Strategy", page_owner_callback, ST_EXPORT_STRATEGY, 0, false);
    attach(strategy_file_menu);
}

void TEAM_PAGE::create_strategy_selection_menus()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int time = std::clamp(team_page_settings.strategy_time, 0, STRATEGY_TIMES - 1);
    const int situation = std::clamp(team_page_settings.strategy_situation, 0, STRATEGY_SITUATIONS - 1);
    // The two selection menus call handle_callback with the page itself as argument, unlike the
    // holder menus, which use page_owner_callback with a command.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    time_menu = make_team_holder_menu("PANEL_BUTTON_MENU", "Game Strategy Time", MENU_BELOW, false);
    situation_menu = make_team_holder_menu("PANEL_BUTTON_MENU", "Game Score Situation", MENU_BELOW, false);
    if (!time_menu || !situation_menu)
        fatal_exit_with_message("PLAYER_PAGE:: undable to create view menu");
    // The choice travels as ST_TIME_FIRST + t, and set_strategy_selection subtracts the base
    // again.
    for (int t = 0; t < STRATEGY_TIMES; ++t)
        time_menu->add_command_item(TIME_TEXTS[t], handle_callback, self, ST_TIME_FIRST + t, false);
    // The loop follows the display order but sends the storage index: the first item is "Leading
    // by 4+ Runs" and carries 8.
    for (int s : SITUATION_MENU_ORDER)
        situation_menu->add_command_item(SITUATION_TEXTS[s], handle_callback, self, ST_SITUATION_FIRST + s, false);
    // Used by create_team_strategy_view for the section titles, so this method has to run before
    // the grid is filled.
    strategy_selection_text = std::string(TIME_TEXTS[time]) + "; " + SITUATION_TEXTS[situation];
    const WM_STYLE_SET *table = team_style("TABLE_BACKGROUND");
    // A missing style or a spacing of zero or less counts as no gap.
    const int gap = table && table->x_spacing > 0 ? table->x_spacing : 0;
    time_menu->move_to(0, 0);
    content->add_child(time_menu, true);
    // The place depends on the width of the time menu, so a change to that menu moves this one
    // too.
    situation_menu->move_to(time_menu->width + gap, 0);
    content->add_child(situation_menu, true);
}

void TEAM_PAGE::create_team_strategy_view()
{
    // Without control neither menus nor sliders are made, so there is nothing on the page that
    // could change the team's values.
    if (!may_control_team()) {
        create_no_strategy_notice("GRID_DEFAULT_ONLY_USED");
        return;
    }
    create_strategy_holder_menus();
    create_strategy_selection_menus();
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // The game grid takes three fifths of the width and the roster grid the rest, 2 pixels further
    // on. The division comes first: a width of 1002 gives 1000 / 5 * 3 = 600, and the roster grid
    // starts at 602.
    const int game_right = (width - 2) / 5 * 3;
    WM_GRID *game = create_grid_with_background(content, 0, 24, game_right, height - 1, STRATEGY_ROW_HEIGHT, 1,
                                                nullptr, team_style("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                team_style("TABLE_SCROLLBAR"));
    // Points into the team itself. The sliders are tied to this one block, so showing another time
    // or situation needs new sliders and not just new titles.
    int32_t *block = selected_block(*team);
    static const int16_t title[] = {1};
    static const int16_t slider_row[] = {3, -100, 3, -100};
    if (game) {
        content->add_child(game, true);
        game->maximum_row_count = -1;
        int row = 0;
        for (const STRATEGY_ROW &entry : GAME_ROWS) {
            // A negative word marks a section title. It takes one full-width column, and the
            // chosen time and situation are added to its label.
            if (entry.word < 0) {
                game->set_column_widths(1, title);
                game->set_cell_text(0, row++, tab_title_text(entry.label + strategy_selection_text).c_str(),
                                    team_style("GRID_TITLE_LEFT"));
                continue;
            }
            // Set again for each slider row, because a title before it has switched the grid to
            // one column.
            game->set_column_widths(4, slider_row);
            game->set_cell_text(0, row, entry.label, team_style("PANEL_PROFILE_LABEL"));
            game->set_cell_text(1, row, entry.left, team_style("GRID_ENTRY"));
            auto *slider = new (std::nothrow) PANEL_SLIDER(&block[entry.word], -5, 5, true);
            if (slider && !game->set_cell(2, row, slider))
                delete slider;
            strategy_sliders[entry.word] = slider;
            game->set_cell_text(3, row, entry.right, team_style("GRID_ENTRY"));
            ++row;
        }
    }
    WM_GRID *roster = create_grid_with_background(content, game_right + 2, 24, width - 1, height - 1,
                                                  STRATEGY_ROW_HEIGHT, 1, nullptr,
                                                  team_style("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                  team_style("TABLE_SCROLLBAR"));
    if (!roster)
        return;
    content->add_child(roster, true);
    roster->maximum_row_count = -1;
    // The title is written before the three columns are set, so that it belongs to the grid's
    // initial layout.
    roster->set_cell_text(0, 0, tab_title_text("Overall Roster Strategy").c_str(), team_style("GRID_TITLE_LEFT"));
    static const int16_t thirds[] = {1, 1, 1};
    roster->set_column_widths(3, thirds);
    // Row 0 is taken by the title.
    int row = 1;
    // These values belong to the team as a whole, not to a block, so the chosen time and situation
    // have no effect on them.
    for (const STRATEGY_ROW &entry : ROSTER_ROWS) {
        roster->set_cell_text(0, row, entry.left, team_style("GRID_ENTRY_LEFT"));
        auto *slider = new (std::nothrow) PANEL_SLIDER(&team->strategy_values[entry.word], -10, 10, true);
        if (slider && !roster->set_cell(1, row, slider))
            delete slider;
        roster_sliders[entry.word] = slider;
        roster->set_cell_text(2, row, entry.right, team_style("GRID_ENTRY_RIGHT"));
        ++row;
    }
}

// Decodes the number sent by a selection menu. With ST_TIME_FIRST + 2 the time becomes 2 and the
// situation stays as it was. A number in neither range is ignored, and the area is not marked as
// changed.
int TEAM_PAGE::set_strategy_selection(intptr_t extra)
{
    if (extra >= ST_TIME_FIRST && extra < ST_TIME_FIRST + STRATEGY_TIMES)
        team_page_settings.strategy_time = static_cast<int32_t>(extra - ST_TIME_FIRST);
    else if (extra >= ST_SITUATION_FIRST && extra < ST_SITUATION_FIRST + STRATEGY_SITUATIONS)
        team_page_settings.strategy_situation = static_cast<int32_t>(extra - ST_SITUATION_FIRST);
    else
        return PMC_NOTHING;
    // The new pair takes effect when the area is built again; until then the sliders still point
    // to the old block.
    mark_area_changed();
    return PMC_NOTHING;
}

// Returns false, leaving the code untouched, for commands that belong elsewhere. True means the
// command was dealt with, even if nothing happened, and the code then tells whether the page must
// be rebuilt.
bool TEAM_PAGE::handle_team_strategy_command(int32_t command, int *code)
{
    if (command != ST_ASK_MANAGER_FOR_STRATEGY && command != ST_ASK_BENCH_COACH_FOR_STRATEGY
        && command != ST_RESET_STRATEGY && command != ST_COPY_TO_ALL && command != ST_COPY_TO_ALL_TIMES
        && command != ST_COPY_TO_ALL_SITUATIONS && command != ST_COPY_BLOCK && command != ST_PASTE_BLOCK)
        return false;
    *code = PMC_NOTHING;
    // Control is checked again here, independently of the menus, so a command arriving without
    // them can't change another team.
    if (!team || !may_control_team())
        return true;
    // A reference to the whole array, not a pointer to its first block. This keeps sizeof blocks
    // the size of the full table, which the reset depends on.
    int32_t (&blocks)[STRATEGY_ENTRIES][STRATEGY_ENTRY_VALUES] = team->player_strategy;
    const int time = std::clamp(team_page_settings.strategy_time, 0, STRATEGY_TIMES - 1);
    const int situation = std::clamp(team_page_settings.strategy_situation, 0, STRATEGY_SITUATIONS - 1);
    int32_t *current = blocks[time * STRATEGY_SITUATIONS + situation];
    // The loops below run over the current block too. It is skipped because memcpy must not be
    // given overlapping memory.
    auto copy_into = [current](int32_t *target) {
        if (target != current)
            std::memcpy(target, current, sizeof(int32_t) * STRATEGY_ENTRY_VALUES);
    };
    switch (command) {
    case ST_ASK_MANAGER_FOR_STRATEGY:
    case ST_ASK_BENCH_COACH_FOR_STRATEGY: {
        const bool by_manager = command == ST_ASK_MANAGER_FOR_STRATEGY;
        // An id of zero or less means the post is vacant and is not looked up.
        const int32_t coach_id = by_manager ? team->manager : team->bench_coach;
        COACH *coach = coach_id > 0 ? app_state.database->get_coach(coach_id) : nullptr;
        if (!coach) {
            // Nothing has been changed yet, so this returns with PMC_NOTHING and the page stays as
            // it is under the help box.
            show_help_box(by_manager ? NO_MANAGER_HELP : NO_BENCH_COACH_HELP, area_index, "Information",
                          by_manager ? "You have no manager!" : "You have no bench coach!");
            return true;
        }
        // Asking replaces the stored strategy for good: the blocks through this call, then the
        // five roster values and two flags below.
        copy_manager_strategy(team, *coach);
        // The order must match the words in ROSTER_ROWS, where 0 is speed to power and 4 is
        // veterans to prospects. Swapping two entries would move the wrong sliders.
        const int32_t values[STRATEGY_VALUE_COUNT] = {
            coach->favor_speed_to_power, coach->favor_avg_to_obp, coach->favor_defense_to_offense,
            coach->favor_pitching_to_hitting, coach->favor_veterans_to_prospects};
        std::copy(std::begin(values), std::end(values), team->strategy_values);
        team->strategy_flags[0] = coach->num_pitchers;
        team->strategy_flags[1] = coach->num_hitters;
        break;
    }
    case ST_RESET_STRATEGY:
        // Clears the blocks of all times and situations, not just the one on show. Zero is the
        // middle of both slider ranges, -5 to 5 and -10 to 10. The strategy_flags keep their
        // values.
        std::memset(blocks, 0, sizeof blocks);
        std::fill(std::begin(team->strategy_values), std::end(team->strategy_values), 0);
        break;
    case ST_COPY_TO_ALL:
        for (auto &block : blocks)
            copy_into(block);
        break;
    case ST_COPY_TO_ALL_TIMES:
        // Keeps the situation and steps through the times, nine blocks apart: situation 5 writes
        // to blocks 5, 14, 23 and 32.
        for (int t = 0; t < STRATEGY_TIMES; ++t)
            copy_into(blocks[t * STRATEGY_SITUATIONS + situation]);
        break;
    case ST_COPY_TO_ALL_SITUATIONS:
        // Keeps the time and fills its run of neighbouring blocks: time 2 covers 18 to 26.
        for (int s = 0; s < STRATEGY_SITUATIONS; ++s)
            copy_into(blocks[time * STRATEGY_SITUATIONS + s]);
        break;
    case ST_COPY_BLOCK:
        // Takes a copy of the values, so later slider moves don't alter what will be pasted. The
        // size comes from the clipboard, which therefore has to match one block.
        std::memcpy(strategy_clipboard, current, sizeof strategy_clipboard);
        strategy_clipboard_valid = true;
        break;
    default:   // paste
        // The disabled menu item is not relied on: without an earlier copy the command ends here,
        // before the block is overwritten.
        if (!strategy_clipboard_valid)
            return true;
        std::memcpy(current, strategy_clipboard, sizeof strategy_clipboard);
        break;
    }
    // Reached only when a command has done its work; the early returns above leave the page alone.
    // The rebuild makes the sliders show the new values.
    keep_list_view = true;
    *code = PMC_REBUILD_PAGE;
    return true;
}
