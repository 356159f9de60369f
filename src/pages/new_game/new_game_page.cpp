// new_game_page.cpp - the new-game page's construction and build: the two
// panels, the "Create Game" view with its standard boxes and league list,
// and the selected league's tabs, menus and view.
#include "pages/new_game/new_game_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/option_grid.h"
#include "platform/vond_string.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// Pixels per grid row. Row counts come from integer division, so a content height of 610 gives 30
// rows and the remaining 10 pixels add none.
constexpr int NEW_GAME_ROW_HEIGHT = 20;
constexpr int16_t TWO_COLUMNS[] = {1, 1};
constexpr int16_t ONE_COLUMN[] = {1};
// Ids from here to the feeder leagues are what handle_callback receives from the add buttons and
// the minor league menu. They must stay distinct from each other and from the level codes 13 to 17
// computed in build_right_panel.
constexpr int32_t ADD_LEAGUE_WIZARD_ID = 510;
constexpr int32_t ADD_FICTIONAL_LEAGUE_ID = 3;
constexpr int32_t ALL_MINOR_LEVELS_ID = 10;
constexpr int32_t COLLEGE_FEEDER_ID = 20, HIGH_SCHOOL_FEEDER_ID = 21;

DATABASE *new_game_database()
{
    return get_new_game_database();
}

// Null when either the database or its world is missing. The builders below test for that and fall
// back to default values, so the page can be built without a world.
WORLD *new_game_world()
{
    DATABASE *database = new_game_database();
    return database ? database->world.get() : nullptr;
}

// Returns a new string, so a pointer from upper(...).c_str() is good only until the end of the
// statement that makes it.
std::string upper(const char *text)
{
    VOND_STRING copy(text);
    copy.to_upper();
    return copy.c_str();
}

// Position 0, 0 is only a start value: layout_holder_objects runs after the buttons have been
// added to the panel's holder row.
WM_BUTTON *holder_button(const char *caption, int32_t command)
{
    return new WM_BUTTON(command, page_owner_callback, 0, 0, 100, 19, skin_style_set("PANEL_BUTTON"), caption);
}

// Both panels begin at the top edge and differ in left edge, width, tabs and tab command. The tabs
// array is a local of the caller, gone once the builder returns.
PANEL_FRAME *make_panel(int left, int width, int height, const PANEL_FRAME_TAB *tabs, int tab_count,
                        int32_t selected, int32_t tab_command)
{
    auto *panel = new (std::nothrow) PANEL_FRAME(current_skin, left, 0, width, height, nullptr, tabs, tab_count,
                                                 selected, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback,
                                                 tab_command);
    if (!panel)
        fatal_exit_with_message("GAME_CREATE_NEW_GAME_PAGE::create_page - unable to create panel frame");
    return panel;
}

// The league list's caption: a minor or other league names its level.
std::string league_caption(const LEAGUE &league)
{
    std::string caption = league.name.c_str();
    // Level 1 and anything below it keep the bare name; from level 2 on, the level name follows in
    // brackets.
    if (league.league_level > 1)
        caption += std::string(" (") + get_league_level_name(league.league_level, false).c_str() + ")";
    return caption;
}

}  // namespace

// The league id may be 0 for no selection. Asking for the historical wizard wins over the user's
// setting; with neither flag, open_wizard is not touched in this body.
NEW_GAME_PAGE::NEW_GAME_PAGE(PAGE_MANAGER *page_manager, bool historical_wizard, int32_t league_id,
                             bool wizard_by_setting, int32_t right_tab, int32_t left_tab)
    : PAGE_BASE(page_manager, NEW_GAME_PAGE_ID)
{
    state.selected_league_id = league_id;
    state.league_tab = right_tab;
    state.left_tab = left_tab;
    // -1 means that no scroll position is stored, and build_right_panel then leaves the new grid
    // where it starts.
    state.grid_scroll = -1;
    reset_structure(&state);
    // The wizard fields are written after reset_structure, so the reset cannot undo them.
    state.wizard_kind = historical_wizard ? 1 : 0;
    if (historical_wizard)
        state.open_wizard = 1;
    else if (wizard_by_setting)
        state.open_wizard = app_state.local_user.always_open_wizard ? 1 : 0;
}

// The link's content is not used: a page reached this way starts with no league, the structure tab
// on the right, the create tab on the left and no wizard request.
NEW_GAME_PAGE::NEW_GAME_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &)
    : NEW_GAME_PAGE(page_manager, false, 0, false, 1, NEW_GAME_CREATE_TAB)
{
}

NEW_GAME_PAGE::~NEW_GAME_PAGE() = default;

bool NEW_GAME_PAGE::create_page(PAGE_MANAGER *)
{
    // These pointers refer to controls of an earlier build, so they are cleared before the
    // builders fill them again.
    option_grid = nullptr;
    std::fill(std::begin(date_selectors), std::end(date_selectors), nullptr);
    create_left_panel();
    WORLD *world = new_game_world();
    // Id 0 skips the lookup. An id the world does not know should be treated like no selection,
    // since build_right_panel accepts a null league.
    LEAGUE *league = world && state.selected_league_id != 0 ? world->get_league(state.selected_league_id) : nullptr;
    build_right_panel(league);
    set_title("Create New Game", "");
    return true;
}

// Can run again on a page that is already built: it removes the old panel, forgets the pointers
// into it and builds the tab named by state.left_tab.
void NEW_GAME_PAGE::create_left_panel()
{
    if (left_panel)
        remove_child(left_panel, true, true);
    left_panel = nullptr;
    // Only one of the two tabs is built below, so the other tab's pointers stay null. Code that
    // uses them has to test first.
    game_options_grid = league_list = nullptr;
    name_edit = start_year_edit = nullptr;
    std::fill(std::begin(standard_league_boxes), std::end(standard_league_boxes), nullptr);
    PANEL_FRAME_TAB tabs[2];
    init_panel_frame_tab(&tabs[0], "Create Game", 0, NEW_GAME_CREATE_TAB);
    init_panel_frame_tab(&tabs[1], "Game Options", 0, NEW_GAME_OPTIONS_TAB);
    // The width must match the left edge computed in build_right_panel, or the panels would
    // overlap or leave a gap. With an area of 1200 it is 1200 / 3 + 60 = 460.
    left_panel = make_panel(0, area_width() / 3 + 60, area_height(), tabs, 2, state.left_tab, NGP_LEFT_TAB);
    add_child(left_panel, true);
    WM_SCREEN_OBJECT *content = left_panel->content();
    if (state.left_tab == NEW_GAME_OPTIONS_TAB) {
        const int width = content->width, height = content->height;
        game_options_grid = option_sized_grid(0, 0, width - 1, height - 1, 2, TWO_COLUMNS, height / NEW_GAME_ROW_HEIGHT);
        // 2012 stands in when there is no world. The grid receives this year and the next one.
        const int year = new_game_world() ? new_game_world()->start_year : 2012;
        OPTION_GRID rows(game_options_grid, OPTION_PAGE_KIND::NEW_GAME, handle_callback,
                         reinterpret_cast<intptr_t>(this), year, year + 1);
        // Date changes are routed to the page under NGP_DATE_CHANGED. The right panel's grid uses
        // the same selector array.
        rows.set_date_route(page_owner_callback, NGP_DATE_CHANGED, date_selectors, NEW_GAME_DATE_SELECTORS);
        build_option_view(rows, GAME_OPTIONS_VIEW, nullptr, new_game_world());
        content->add_child(game_options_grid, true);
    } else {
        build_create_game_view(content);
    }
    WORLD *world = new_game_world();
    bool has_league = false;
    // The count alone is not enough, since the list may hold null slots; the game can be started
    // only if at least one slot has a league.
    for (int32_t i = 0; world && i < world->leagues.count(); ++i)
        has_league = has_league || world->leagues.get(i) != nullptr;
    // The holder row is emptied from view first, then filled, and laid out once at the end when
    // all its objects are known.
    left_panel->hide_holder_objects();
    start_button = holder_button("Start Game", NEW_GAME_START_GAME_COMMAND);
    start_button->set_enabled(has_league);
    left_panel->add_holder_button(start_button);
    left_panel->add_holder_button(holder_button("Cancel", NGP_CANCEL));
    templates_menu = option_holder_menu("Templates");
    templates_menu->add_command_item("Load World Template", page_owner_callback, NGP_LOAD_TEMPLATE, 0, false);
    templates_menu->add_command_item("Save this Setup as Template", page_owner_callback, NGP_SAVE_TEMPLATE_ASK, 0,
                                     true);
    left_panel->add_holder_object(templates_menu);
    left_panel->layout_holder_objects();
}

// Stacks four blocks at fixed offsets: the name and year grid from 0, three buttons from 44, the
// standard boxes from 124 and the league list from 348 down to the bottom. Changing the height of
// one means moving those below it.
void NEW_GAME_PAGE::build_create_game_view(WM_SCREEN_OBJECT *content)
{
    const int width = content->width, height = content->height;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    DATABASE *database = new_game_database();
    WORLD *world = new_game_world();

    WM_GRID *names = option_sized_grid(0, 0, width - 1, 39, 2, TWO_COLUMNS, 2);
    names->set_cell_text(0, 0, upper("Enter Game Name:").c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    // Without a database the field starts empty. The control carries its own id, so the shared
    // handle_callback can tell it from the year field.
    name_edit = new WM_TEXT_EDIT(self, handle_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                 NEW_GAME_NAME_LENGTH, database ? database->saved_game_name.c_str() : "",
                                 NEW_GAME_GAME_NAME_ID);
    use_name_filter(name_edit);
    name_edit->notify_on_change = true;
    // Cells are addressed column first, then row, so 1, 0 is the right-hand cell of the top row.
    names->set_cell(1, 0, name_edit);
    names->set_cell_text(0, 1, upper("Enter Starting Year:").c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    // Shows 0 when there is no world, unlike the option views, which fall back to 2012.
    start_year_edit = new WM_TEXT_EDIT(self, handle_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                       OPTION_NUMBER_EDIT_LENGTH,
                                       std::to_string(world ? world->start_year : 0).c_str(),
                                       NEW_GAME_START_YEAR_ID);
    start_year_edit->notify_on_change = true;
    names->set_cell(1, 1, start_year_edit);
    content->add_child(names, true);

    const std::pair<const char *, int32_t> buttons[] = {{"ADD LEAGUE VIA WIZARD", ADD_LEAGUE_WIZARD_ID},
                                                        {"Add Historical Major League", NGW_HISTORICAL_LEAGUE},
                                                        {"Add Fictional League", ADD_FICTIONAL_LEAGUE_ID}};
    // Each button takes 26 pixels including its gap, so the three start at 44, 70 and 96 and the
    // last ends at 117, clear of the boxes at 124.
    int top = 44;
    for (const auto &[caption, id] : buttons) {
        content->add_child(new WM_BUTTON(self, handle_callback, 0, top, width - 1, top + 21,
                                         skin_style_set("PANEL_BUTTON"), caption, nullptr, id),
                           true);
        top += 26;
    }

    WM_GRID *boxes = option_sized_grid(0, 124, width - 1, 343, 1, ONE_COLUMN, NEW_GAME_BOX_SLOTS);
    boxes->set_cell_text(0, 0, upper("Add Standard Leagues").c_str(), skin_style_set("GRID_TITLE_LEFT"));
    int setup_count = 0;
    const STANDARD_SETUP *setups = get_standard_setups(&setup_count);
    // Row 0 holds the title, so one slot fewer is left for boxes; setups beyond that limit get no
    // box.
    for (int i = 0; i < setup_count && i < NEW_GAME_BOX_SLOTS - 1; ++i) {
        auto *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), setups[i].label,
                                     NGW_STANDARD_BOX);
        // The tick is read from the world, not remembered: a box is on when the setup's main
        // league exists there.
        box->set_checked(world && world->get_league(setups[i].main_league_id) != nullptr);
        boxes->set_cell(0, i + 1, box);
        // All boxes share the id NGW_STANDARD_BOX, so the position in this array is what ties a
        // box to its setup. Entries past the last setup stay null.
        standard_league_boxes[i] = box;
    }
    content->add_child(boxes, true);

    // At least one row, however small the panel: a height of 749 gives 400 / 20 = 20, while 300
    // gives a negative number that is raised to 1.
    const int row_count = std::max(1, (height - 349) / NEW_GAME_ROW_HEIGHT);
    league_list = option_sized_grid(0, 348, width - 1, height - 1, 1, ONE_COLUMN, row_count);
    int row = 0;
    league_list->set_cell_text(0, row++, "ALL INCLUDED LEAGUE (click to edit)", skin_style_set("GRID_TITLE_LEFT"));
    const int32_t league_count = world ? world->leagues.count() : 0;
    for (int32_t i = 0; i < league_count; ++i) {
        const LEAGUE *league = world->leagues.get(i);
        if (!league)
            continue;
        // The league id is packed into the command: league 7 sends NEW_GAME_SELECT_LEAGUE_COMMAND
        // + 7. Ids must therefore not be large enough to run into another command's value.
        league_list->set_cell_button(0, row++, league_caption(*league).c_str(), skin_style_set("PANEL_BUTTON_SMALL"),
                                     handle_callback, self, NEW_GAME_SELECT_LEAGUE_COMMAND + league->league_id,
                                     BUTTON_ON_RELEASE);
    }
    for (int32_t blank = league_count; blank < row_count; ++blank)
        league_list->set_cell_text(0, row++, " ", skin_style_set("GRID_ENTRY_LEFT"));
    content->add_child(league_list, true);
}

// Replaces the right panel for the given league; null gives a panel with tabs and a title but no
// grid or menus.
void NEW_GAME_PAGE::build_right_panel(LEAGUE *league)
{
    if (right_panel)
        remove_child(right_panel, true, true);
    // Cleared here because not every league gets both menus; minor_league_menu stays null for a
    // league that has a parent.
    action_menu = minor_league_menu = nullptr;
    const bool historical = league && league->historical_league;
    // Room for exactly the longest case: six tabs for an ordinary league, seven for a historical
    // one. Adding a tab means enlarging the array, as the lambda does not check the bound.
    PANEL_FRAME_TAB tabs[7];
    int tab_count = 0;
    auto tab = [&](const char *caption, int32_t item) { init_panel_frame_tab(&tabs[tab_count++], caption, 0, item); };
    tab("Structure", 1);
    tab(historical ? "Names" : "Names & Affiliations", 2);
    tab("Rules", 3);
    tab("Financials", 14);
    tab("Options", 4);
    if (historical)
        tab("Historical Settings", NEW_GAME_HISTORICAL_TAB);
    tab(historical ? "Strategy" : "Strategy & More", 5);
    // A tab the league's panel lacks shows the structure.
    int32_t shown_tab = state.league_tab;
    // Only the local value falls back to 1. state.league_tab keeps the request, so after the
    // historical tab was chosen, an ordinary league shows its structure and the next historical
    // league shows that tab again.
    if (!std::any_of(tabs, tabs + tab_count, [&](const PANEL_FRAME_TAB &each) { return each.item_id == shown_tab; }))
        shown_tab = 1;
    shown_league_tab = shown_tab;
    const int left = area_width() / 3 + 60;
    right_panel = make_panel(left, area_width() - left, area_height(), tabs, tab_count, shown_tab, NGP_RIGHT_TAB);
    add_child(right_panel, true);
    right_panel->hide_holder_objects();
    if (!league) {
        right_panel->set_title("No League Selected");
        right_panel->layout_holder_objects();
        return;
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    action_menu = option_holder_menu("Action");
    action_menu->add_command_item("Delete this League", page_owner_callback, NEW_GAME_DELETE_LEAGUE_COMMAND, 0, false);
    action_menu->add_command_item("Randomize Cities", page_owner_callback, NEW_GAME_RANDOM_CITIES_COMMAND, 0, true);
    action_menu->add_command_item("Random Team Nicknames", page_owner_callback, NEW_GAME_RANDOM_NICKNAMES_COMMAND, 0,
                                  false);
    // Minor leagues can be added only below a league that has no parent itself.
    if (league->parent_league_id == 0) {
        minor_league_menu = option_holder_menu("Add Minor League");
        minor_league_menu->add_command_item("All Levels", handle_callback, self, ALL_MINOR_LEVELS_ID, false);
        // Levels 2 to 6 become the codes 13 to 17, which fit between the 10 for all levels and the
        // 20 and 21 for the feeder leagues.
        for (int level = 2; level <= 6; ++level)
            minor_league_menu->add_command_item(get_league_level_name(level, true).c_str(), handle_callback, self,
                                                level + 11, level == 2);
        minor_league_menu->add_command_item("College Feeder League", handle_callback, self, COLLEGE_FEEDER_ID, true);
        minor_league_menu->add_command_item("High School Feeder League", handle_callback, self,
                                            HIGH_SCHOOL_FEEDER_ID, false);
    }
    right_panel->add_holder_object(action_menu);
    if (minor_league_menu)
        right_panel->add_holder_object(minor_league_menu);
    right_panel->layout_holder_objects();
    right_panel->set_title((std::string("Selected League: ") + league->name.c_str()).c_str());

    // The structure state is loaded for the selected league before the view is built, and only
    // when that tab is the one really shown.
    if (shown_tab == 1)
        load_structure(&state);
    WM_SCREEN_OBJECT *content = right_panel->content();
    option_grid = option_sized_grid(0, 0, content->width - 1, content->height - 1, 2, TWO_COLUMNS,
                             content->height / NEW_GAME_ROW_HEIGHT);
    WORLD *world = new_game_world();
    const int year = world ? world->start_year : 2012;
    OPTION_GRID rows(option_grid, OPTION_PAGE_KIND::NEW_GAME, handle_callback, self, year, year + 1);
    rows.set_date_route(page_owner_callback, NGP_DATE_CHANGED, date_selectors, NEW_GAME_DATE_SELECTORS);
    // Uses the tab after the fallback, not state.league_tab, so the view agrees with the tab
    // marked in the panel.
    build_option_view(rows, shown_tab, league, world);
    content->add_child(option_grid, true);
    // Restored last, once the grid has its rows and its place in the panel.
    if (state.grid_scroll != -1)
        option_grid->set_parameter(state.grid_scroll);
}
