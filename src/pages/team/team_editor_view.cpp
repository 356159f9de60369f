// team_editor_view.cpp - the "Options & Ballpark" tab: the team editor on
// the left, the team's ballpark on the right, and the commands of both.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/dialog_help.h"
#include "app/links/global_commands.h"
#include "dialogs/game/chooser_menus.h"
#include "dialogs/league_setup/team_color_dialog.h"
#include "export/kml_export.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/geography_comparisons.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "pages/world_editors/nation_page.h"
#include "pages/world_editors/park_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Both grids of the tab divide their height by this to get their rows: a bottom of 659 gives 660 /
// 22 = 30.
constexpr int TEAM_EDITOR_ROW_HEIGHT = 22;
constexpr int TEAM_EDIT_LENGTH = 50;
constexpr int PARK_NAME_LENGTH = 100;
// Upper limit on the database's park slots that the chooser looks through, empty and deleted ones
// included.
constexpr int PARK_LIST_SLOTS = 1023;
// Index into a manager's team_controls and vacation_controls, and the same number is passed to
// computer_handles.
constexpr int ROSTER_MOVES_OF_MINORS = 2;

// every_change decides when the edit reports. Texts whose command remakes the pages pass false,
// since a remake on each change would replace the edit while the user types. The number and money
// fields pass true, as their commands store the value and leave the page alone.
WM_TEXT_EDIT *new_editor_edit(int32_t command, const std::string &text, bool every_change, int length = TEAM_EDIT_LENGTH)
{
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, team_style("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                                 length, text.c_str());
    if (edit)
        edit->notify_on_change = every_change;
    return edit;
}

WM_LIST_BOX *new_editor_list(int32_t command)
{
    return new (std::nothrow) WM_LIST_BOX(team_style("DIALOG_LIST_BOX_ITEM"), team_style("DIALOG_LIST_BOX_POPUP"),
                                          team_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback,
                                          command, 0, team_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                          team_style("DIALOG_LIST_BOX_SCROLL_UP"), team_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Takes the control over in either case: the grid keeps it or it is deleted here, so the caller
// must not delete it. A null control still gets its caption.
void set_editor_control(WM_GRID *grid, int row, const char *caption, WM_SCREEN_OBJECT *control)
{
    grid->set_cell_text(0, row, caption, team_style("PANEL_PROFILE_LABEL"));
    if (control && !grid->set_cell(1, row, control))
        delete control;
}

// Gives an empty text for a source that is no text edit, which lets handle_editor_command read the
// text before it knows whether a list, check box or button sent the command.
const char *editor_edit_text(WM_SCREEN_OBJECT *source)
{
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return edit ? edit->get_text() : "";
}

// Searches the human managers for the first one assigned to the team. Null means that none is, or
// that there is no database.
HUMAN_MANAGER *manager_of(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    for (int32_t i = 0; database && i < database->human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database->human_managers.get(i); manager && manager->team_id == team.team_id)
            return manager;
    return nullptr;
}

bool online_league_mode_on()
{
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->online_league != 0;
}

// Asked both when the tab is built and when a command arrives, so that a command is not carried
// out for a user who may no longer see the editor. Outside online leagues everyone sees it; in
// them it takes commissioner rights.
bool editor_shown()
{
    return !online_league_mode_on() || user_has_commissioner_rights();
}

// The order has to match the indexes of a park's distances and wall_heights, which are printed
// beside these names.
const char *const PARK_DIRECTION_NAMES[PARK_DIRECTIONS] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                                 "Right-Center", "Right Field", "Right Line"};

// The colours dialog a button of it reported from: the source itself, or
// the newest one on the dialog stack for a button inside it.
TEAM_COLOR_DIALOG *shown_color_dialog(WM_SCREEN_OBJECT *source)
{
    TEAM_COLOR_DIALOG *dialog = dynamic_cast<TEAM_COLOR_DIALOG *>(source);
    // Goes from the newest dialog down. The cast gives null for other kinds of dialog, so the loop
    // passes them and stops at the first colours dialog, or returns null at the end.
    for (auto at = wm_toolkit.dialog_stack.rbegin(); !dialog && at != wm_toolkit.dialog_stack.rend(); ++at)
        dialog = dynamic_cast<TEAM_COLOR_DIALOG *>(*at);
    return dialog;
}

}  // namespace

// Decides whether the "Prevent any AI roster changes" box is offered for this team. A team without
// a parent always has it; for the others it depends on who makes the roster moves higher up,
// looking at most two levels above.
bool team_shows_roster_ai_row(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    if (team.parent_team_id <= 0)
        return true;
    const TEAM *parent = database ? database->get_team(team.parent_team_id) : nullptr;
    // A parent id that leads to no team hides the row.
    if (!parent)
        return false;
    // The parent's own block on moves is enough to show the row, whoever runs the parent.
    if (parent->prevent_any_moves)
        return true;
    // Under a human manager the parent has to be a top-level team itself. The row then shows when
    // he makes the moves of the minors: neither handed to the computer nor covered by it during a
    // vacation.
    if (const HUMAN_MANAGER *manager = manager_of(*parent)) {
        if (parent->parent_team_id > 0)
            return false;
        const bool computer_moves = manager->team_controls[ROSTER_MOVES_OF_MINORS] != 0;
        // Both are needed: the vacation setting alone does not count while the manager is not
        // away.
        const bool on_vacation_auto = manager->on_vacation && manager->vacation_controls[ROSTER_MOVES_OF_MINORS];
        return !computer_moves && !on_vacation_auto;
    }
    // The parent has no human manager here, so the level above decides; without a team there the
    // row is hidden. The database can't be null at this point, because the parent was found
    // through it.
    const TEAM *grandparent = parent->parent_team_id > 0 ? database->get_team(parent->parent_team_id) : nullptr;
    return grandparent && !grandparent->computer_handles(ROSTER_MOVES_OF_MINORS);
}

// Splits the content with a gap between the halves: a width of 1000 gives the editor 0 to 499 and
// the ballpark 501 to 999. Without the editor its half stays empty and the ballpark keeps its
// place.
void TEAM_PAGE::create_options_and_ballpark_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    const int v = (w - 2) / 2;
    if (editor_shown())
        create_team_editor(v, h - 1);
    create_ballpark_box(v + 2, w - 1, h - 1);
}

// Builds the rows from the top with a running row number, so a part that is left out moves the
// later ones up. Everyone who sees the editor gets the names, nation and city; the rest needs
// commissioner rights. The numbers given to the controls are the cases of handle_editor_command.
void TEAM_PAGE::create_team_editor(int right, int bottom)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int rows = std::max(1, (bottom + 1) / TEAM_EDITOR_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, right, bottom, 1, nullptr,
                                                       static_cast<int16_t>(rows), team_style("GRID_DEFAULT_FIXED_TOP"),
                                                       team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    content->add_child(grid, true);
    // Set while the grid has one column, so that the title runs across both columns of the rows
    // below.
    grid->set_cell_text(0, 0, "TEAM EDITOR (IMPORTANT: Hit ENTER after editing!)", team_style("GRID_TITLE_LEFT"));
    static const int16_t two[] = {1, 1};
    grid->set_column_widths(2, two);
    int row = 1;
    set_editor_control(grid, row++, "City / Name", new_editor_edit(500, team->name.c_str(), false));
    set_editor_control(grid, row++, "Abbreviation", new_editor_edit(506, team->abbr.c_str(), false));
    set_editor_control(grid, row++, "Nickname", new_editor_edit(505, team->nickname.c_str(), false));
    set_editor_control(grid, row++, "Historical Team ID", new_editor_edit(502, team->historical_id.c_str(), false));
    set_editor_control(grid, row++, "Historical Franchise ID", new_editor_edit(536, team->historical_franchise_id.c_str(), false));
    WM_LIST_BOX *nations = new_editor_list(501);
    if (nations)
        fill_nation_chooser_menu(nations, team->nation_id, true);
    set_editor_control(grid, row++, "Nation", nations);
    // The search text lives in the page, not in the edit, because command 503 has this area made
    // again; the new edit and the city list are both filled from it.
    WM_TEXT_EDIT *search = new_editor_edit(503, editor_text, false);
    set_editor_control(grid, row++, "City Search (hit ENTER)", search);
    WM_LIST_BOX *cities = new_editor_list(504);
    if (cities) {
        VOND_STRING search_text(editor_text.c_str());
        // The list is filled from the search text and the team's nation, so both commands that
        // change them have to get the tab rebuilt.
        fill_city_chooser_menu(&search_text, nullptr, team, database.world->get_nation(team->nation_id), cities,
                               search);
    }
    set_editor_control(grid, row++, "Select Exact City", cities);
    row++;
    // Goes to handle_callback with the page as its data, unlike the other controls here, which
    // report through page_owner_callback. That is why handle_editor_command ignores this command.
    auto *colours = new (std::nothrow) WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, 199, 18,
                                                 team_style("PANEL_BUTTON_SMALL"), "Edit team colors, logos and uniforms",
                                                 nullptr, TP_EDIT_TEAM_COLORS);
    if (colours && !grid->set_cell(1, row, colours))
        delete colours;
    // Moves past the button and leaves a blank row.
    row += 2;
    // handle_editor_command makes the same test before it accepts the commands of the rows below.
    if (!user_has_commissioner_rights())
        return;
    grid->set_cell_text(0, row, "Internal Team ID", team_style("PANEL_PROFILE_LABEL"));
    grid->set_cell_text(1, row++, std::to_string(team_id).c_str(), team_style("GRID_ENTRY_LEFT"));
    if (team_shows_roster_ai_row(*team)) {
        auto *check = new (std::nothrow) WM_CHECK_BOX(517, page_owner_callback, 0, 0, team_style("DIALOG_CHECK_BOX"),
                                                      "Prevent any AI roster changes");
        if (check)
            check->set_checked(team->prevent_any_moves != 0);
        set_editor_control(grid, row++, "Roster AI", check);
    }
    // A team whose owner isn't found gets none of these rows, and the finances follow directly.
    if (COACH *owner = database.get_coach(team->owner)) {
        set_editor_control(grid, row++, "Owner First Name", new_editor_edit(537, owner->get_first_name(), false));
        set_editor_control(grid, row++, "Owner Last Name", new_editor_edit(538, owner->get_last_name(), false));
        const int year = database.world->current_date.year;
        // The years offered run from 100 to 30 before the current one: in 2024 from 1924 to 1994.
        set_editor_control(grid, row++, "Owner Date of Birth",
                    new (std::nothrow) DATE_SELECTOR(page_owner_callback, 539, 238, 20, owner->date_of_birth,
                                                     year - 100, year - 30, "DIALOG", 0));
        set_editor_control(grid, row++, "Owner Patience (1-10)", new_editor_edit(540, int_text_ring(owner_patience(*owner)).c_str(), true));
        set_editor_control(grid, row++, "Owner Spending (1-10)", new_editor_edit(541, int_text_ring(owner_spending(*owner)).c_str(), true));
        auto *profile = new (std::nothrow) WM_BUTTON(TP_OPEN_OWNER_PROFILE, page_owner_callback, 0, 0, 199, 18,
                                                     team_style("PANEL_BUTTON_SMALL"), "Open owner profile");
        // Placed without a caption, so set_editor_control isn't used and the refused button is
        // deleted here.
        if (profile && !grid->set_cell(1, row, profile))
            delete profile;
        ++row;
    }
    const TEAM_FINANCES &money = team->finances;
    // The formatted texts are copied into strings, so the table below holds its own text rather
    // than pointers into what the formatters return.
    auto number = [](int32_t value) { return std::string(int_text_ring(value).c_str()); };
    // The database writes the money text here and reads it back with parse_money in
    // handle_editor_command, so both directions go through it.
    auto cash = [&database](int32_t value) { return std::string(database.format_money(value).c_str()); };
    // The order of the entries is the order on the screen, whatever their numbers. A new entry
    // also needs a case in handle_editor_command, or what is typed there is dropped.
    const struct {
        int32_t command;
        const char *caption;
        std::string value;
    } values[] = {
        {515, "Fan Interest (1 - 100)", number(money.fan_interest)},
        {516, "Fan Interest Modifier", number(money.fan_modifier)},
        {518, "Fan Loyalty (0 - 10)", number(money.fan_loyalty)},
        {519, "Market Size (0 - 20)", number(money.market)},
        {521, "Cash", cash(money.cash)},
        {522, "Budget", cash(money.budget)},
        {544, "Proj. Budget (0 = auto-calculated)", cash(team->projected_budget)},
        {526, "National Media Contract", cash(money.national_media_contract)},
        {527, "National Media Contract Years Left", number(money.national_media_contract_expires)},
        {528, "Local Media Contract", cash(money.local_media_contract)},
        {529, "Local Media Contract Years Left", number(money.local_media_contract_expires)},
        {520, "Media Revenue This Year", cash(money.media_revenue)},
        {524, "Merchandising Revenue This Year", cash(money.merchandising_revenue)},
        {523, "Last Yr Merchandising Revenue", cash(team->last_finances.merchandising_revenue)},
        {534, "Player Expenses", cash(money.player_expenses)},
        {535, "Staff Expenses", cash(money.staff_expenses)},
    };
    for (const auto &entry : values)
        set_editor_control(grid, row++, entry.caption, new_editor_edit(entry.command, entry.value, true));
}

// Shows the park chooser and the park's figures, and adds the buttons to the frame's holder. The
// parts don't depend on each other: without a grid the buttons still come, and without a park the
// chooser and the last buttons do.
void TEAM_PAGE::create_ballpark_box(int left, int right, int bottom)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const bool commissioner = user_has_commissioner_rights();
    const int rows = std::max(1, (bottom + 1) / TEAM_EDITOR_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, left, 0, right, bottom, 1, nullptr,
                                                       static_cast<int16_t>(rows), team_style("GRID_DEFAULT_FIXED_TOP"),
                                                       team_style("TABLE_SCROLLBAR"));
    if (grid) {
        grid->maximum_row_count = -1;
        content->add_child(grid, true);
        grid->set_cell_text(0, 0, "BALLPARK INFO", team_style("GRID_TITLE_LEFT"));
        std::vector<PARK *> parks;
        for (int32_t i = 0; i < std::min(database.parks.count(), PARK_LIST_SLOTS); ++i)
            if (PARK *park = database.parks.get(i); park && !park->deleted)
                parks.push_back(park);
        // Parks that compare equal keep their database order, so the list looks the same each time
        // it is built.
        std::stable_sort(parks.begin(), parks.end(),
                         [](const PARK *a, const PARK *b) { return compare_parks_by_name(a, b, 0) < 0; });
        // Everyone sees the chooser, but it is enabled just for a commissioner. It goes in before
        // the two columns are set, so it takes the full width.
        if (WM_LIST_BOX *list = new_editor_list(514)) {
            for (const PARK *park : parks)
                list->append_item(park->name.c_str(), park->park_id);
            list->select_item_by_value(team->park_id, true);
            list->set_enabled(commissioner);
            if (!grid->set_cell(0, 1, list))
                delete list;
        }
    }
    PARK *park = team->park_id > 0 ? database.get_park(team->park_id) : nullptr;
    // A latitude or longitude of 0 counts as not set, and then the map button is left out.
    if (park && park->latitude != 0 && park->longitude != 0) {
        auto *map = new (std::nothrow) WM_BUTTON(TP_SHOW_PARK_ON_MAP, page_owner_callback, 0, 0, -1, -1,
                                                 team_style("PANEL_BUTTON"), "SHOW BALLPARK IN GOOGLE EARTH",
                                                 "Shows the park in Google Earth (if Google Earth is installed and "
                                                 "coordinates are set properly)",
                                                 park->park_id);
        // The frame's holder owns the button once it accepts it; a refused one is deleted here, as
        // with the other buttons below.
        if (map && !frame->add_holder_button(map))
            delete map;
    }
    if (grid && park) {
        static const int16_t two[] = {1, 1};
        static const int16_t three[] = {2, 1, 1};
        grid->set_column_widths(2, two);
        WM_TEXT_EDIT *name = new_editor_edit(531, park->name.c_str(), true, PARK_NAME_LENGTH);
        // The same condition as in the handler for command 531: online it takes a commissioner,
        // otherwise anyone may rename the park.
        if (name)
            name->set_enabled(!online_league_mode_on() || commissioner);
        set_editor_control(grid, 2, "Ballpark Name", name);
        const WM_STYLE_SET *label = team_style("GRID_ENTRY_LEFT");
        const WM_STYLE_SET *right_value = team_style("GRID_ENTRY_RIGHT");
        // Writes one caption and value row. It uses the grid without a check, which holds because
        // this block is entered only with one.
        auto line = [&](int row, const char *caption, const std::string &value, const WM_STYLE_SET *value_style) {
            grid->set_cell_text(0, row, caption, label);
            grid->set_cell_text(1, row, value.c_str(), value_style);
        };
        line(3, "Type", park->type == PARK_TYPE_DOME ? "Dome" : park->type == PARK_TYPE_RETRACTABLE ? "Retractable Roof"
                                                                                                     : "Open Ballpark",
             right_value);
        line(4, "Surface", park->turf ? "Artificial Turf" : "Grass", right_value);
        line(5, "Capacity", get_number_with_commas(park->capacity).c_str(), right_value);
        // The column layout is switched between the sections: one column for a heading, two for
        // the figures and three for the distances. Each switch has to come before the cells that
        // need it.
        grid->set_column_widths(1, nullptr);
        grid->set_cell_text(0, 6, "BALLPARK FACTORS", team_style("GRID_TITLE_LEFT"));
        grid->set_column_widths(2, two);
        const struct {
            const char *caption;
            double value;
        } factors[] = {{"AVG Overall", park->avg},      {"AVG LHB", park->avg_l},
                       {"AVG RHB", park->avg_r},        {"Doubles", park->d},
                       {"Triples", park->t},            {"Home Runs Overall", park->hr},
                       {"Home Runs LHB", park->hr_l},   {"Home Runs RHB", park->hr_r}};
        // The eight factors take rows 7 to 14, which puts the next heading on 15, the column
        // titles on 16 and the first direction on 17.
        int row = 7;
        for (const auto &factor : factors)
            line(row++, factor.caption, double_to_string(factor.value, 3).c_str(), right_value);
        grid->set_column_widths(1, nullptr);
        grid->set_cell_text(0, row++, "DISTANCES & WALL HEIGHTS", team_style("GRID_TITLE_LEFT"));
        grid->set_column_widths(3, three);
        grid->set_cell_text(0, row, "Direction", team_style("GRID_TITLE_LEFT"));
        grid->set_cell_text(1, row, "Distance", team_style("GRID_TITLE_LEFT"));
        // The row number advances with the last of the three titles, since they share one row.
        grid->set_cell_text(2, row++, "Wall Height", team_style("GRID_TITLE_LEFT"));
        for (int d = 0; d < PARK_DIRECTIONS; ++d, ++row) {
            grid->set_cell_text(0, row, PARK_DIRECTION_NAMES[d], label);
            grid->set_cell_text(1, row, (std::to_string(park->distances[d]) + " ft").c_str(), label);
            grid->set_cell_text(2, row, (std::to_string(park->wall_heights[d]) + " ft").c_str(), label);
        }
    }
    if (commissioner) {
        auto *edit_park = new (std::nothrow) WM_BUTTON(TP_EDIT_BALLPARK, page_owner_callback, 0, 0, -1, -1,
                                                       team_style("PANEL_BUTTON"), "EDIT BALLPARK");
        if (edit_park && !frame->add_holder_button(edit_park))
            delete edit_park;
    }
    // Not tied to any right, so a user who doesn't see the editor can still open the colours
    // dialog here.
    auto *colours = new (std::nothrow) WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, -1, -1,
                                                 team_style("PANEL_BUTTON"), "MANAGE TEAM COLORS, LOGOS AND TEXTURES",
                                                 nullptr, TP_EDIT_TEAM_COLORS);
    if (colours && !frame->add_holder_button(colours))
        delete colours;
}

// Works in three steps of permission. The ballpark's commands come first with their own tests,
// since that box is shown even without the editor. Then the names, nation and city need the editor
// to be shown, and everything after that needs a commissioner. A new command has to go into the
// step that fits it.
int TEAM_PAGE::handle_editor_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t)
{
    DATABASE *database = app_state.database;
    if (!team || !database)
        return PMC_NOTHING;
    const bool commissioner = user_has_commissioner_rights();
    // For changes that other pages may show as well: all pages are marked, not just this page's
    // area.
    auto all_pages = [this] {
        manager->mark_all_pages_for_recreation();
        return PMC_NOTHING;
    };
    if (command == TP_EDIT_TEAM_COLORS || command == TP_SHOW_PARK_ON_MAP)
        return PMC_NOTHING;   // through handle_callback and show_park_on_map
    // Stored without remaking anything: this edit reports on every change, and new pages would
    // take it away from under the user.
    if (command == 531) {
        PARK *park = team->park_id >= 1 ? database->get_park(team->park_id) : nullptr;
        if (park && (!online_league_mode_on() || commissioner))
            park->name.set(editor_edit_text(source));
        return PMC_NOTHING;
    }
    // Another park changes the whole ballpark box, so this one does remake the pages.
    if (command == 514) {
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        if (!commissioner || !list)
            return PMC_NOTHING;
        team->park_id = static_cast<int32_t>(list->get_selected_value());
        return all_pages();
    }
    if (command == TP_EDIT_BALLPARK) {
        if (!commissioner)
            return PMC_NOTHING;
        auto *page = new (std::nothrow) PARK_PAGE(manager, team->park_id, 1, 0);
        if (!page)
            fatal_exit_with_message("PAGE_LINK::create_page - unable to create page");
        page->install_content_page(1);
        // Differs from the other results because a new page was installed and the page manager has
        // to act on it.
        return PMC_INSTALL_PAGES;
    }
    if (!editor_shown())
        return PMC_NOTHING;
    // Empty when a list, check box, date or button sent the command; those cases read the source
    // themselves.
    const char *text = editor_edit_text(source);
    switch (command) {
    case 500:
        team->name.set(text);
        return all_pages();
    case 506:
        team->abbr.set(text);
        return all_pages();
    case 505:
        team->nickname.set(text);
        return all_pages();
    case 502:
        team->historical_id.set(text);
        return all_pages();
    case 536:
        team->historical_franchise_id.set(text);
        return all_pages();
    case 501:
    case 504: {
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        if (!list)
            return PMC_NOTHING;
        // Nation and city share this path; the city alone is checked for 0, because its list can
        // hold items that are not cities.
        const auto value = static_cast<int32_t>(list->get_selected_value());
        // The city list's items that name no city carry 0.
        if (command == 504 && value <= 0)
            return PMC_NOTHING;
        (command == 501 ? team->nation_id : team->city_id) = value;
        // The search belonged to the former choice, so the rebuilt city list starts without it.
        editor_text.clear();
        return all_pages();
    }
    // Changes nothing in the team. Only this area is made again, so that the city list follows the
    // new search text.
    case 503:
        editor_text = text;
        mark_area_changed();
        return PMC_NOTHING;
    default:
        break;
    }
    // The rows below are a commissioner's only.
    if (!commissioner)
        return PMC_NOTHING;
    TEAM_FINANCES &money = team->finances;
    // The text is read both as a number and as money before the switch, and each case takes the
    // reading it needs.
    const int32_t number = team_page_typed_number(text);
    const int32_t amount = database->parse_money(text);
    COACH *owner = database->get_coach(team->owner);
    switch (command) {
    case 517:
        if (const auto *check = dynamic_cast<const WM_CHECK_BOX *>(source))
            team->prevent_any_moves = check->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    // Typed values are brought into range instead of being refused, so 250 is stored as 100.
    case 515: money.fan_interest = static_cast<int16_t>(std::clamp(number, 0, 100)); break;
    // Clamped before the cast, so that 70000 becomes 32767 rather than wrapping to some other
    // number.
    case 516: money.fan_modifier = static_cast<int16_t>(std::clamp<int32_t>(number, INT16_MIN, INT16_MAX)); break;
    case 518: money.fan_loyalty = static_cast<int16_t>(std::clamp(number, 0, 10)); break;
    case 519: money.market = static_cast<int16_t>(std::clamp(number, 0, 20)); break;
    // Money is stored as parsed, without limits, here and in the amounts below.
    case 521: money.cash = amount; break;
    case 522: money.budget = amount; break;
    case 544: team->projected_budget = amount; break;
    case 526: money.national_media_contract = amount; break;
    case 528: money.local_media_contract = amount; break;
    case 527:
    case 529:
        // The field reports on every change, so it also reports when the user empties it to type a
        // new number. The old number of years is kept until there is text again.
        if (*text)
            (command == 527 ? money.national_media_contract_expires : money.local_media_contract_expires) = number;
        break;
    case 520: money.media_revenue = amount; break;
    case 524: money.merchandising_revenue = amount; break;
    case 523: team->last_finances.merchandising_revenue = amount; break;
    case 534: money.player_expenses = amount; break;
    case 535: money.staff_expenses = amount; break;
    case 537:
    case 538:
        if (owner)
            command == 537 ? owner->set_first_name(database, text) : owner->set_last_name(database, text);
        break;
    case 539:
        if (const auto *picker = dynamic_cast<const DATE_SELECTOR *>(source); picker && owner) {
            // The age is stored separately, so it is worked out again from the new date and the
            // world's current one; otherwise the two would disagree.
            owner->date_of_birth = picker->get_date();
            owner->age = static_cast<int16_t>(years_between(owner->date_of_birth, database->world->current_date));
        }
        break;
    // 540 writes skill_spare_2 and 541 skill_spare_1, each held to 1 to 10, so a typed 0 is stored
    // as 1.
    case 540:
    case 541:
        if (owner)
            (command == 540 ? owner->skill_spare_2 : owner->skill_spare_1) =
                static_cast<int16_t>(std::clamp(number, 1, 10));
        break;
    case TP_OPEN_OWNER_PROFILE:
        // The profile opens through the framework's own command, and its result is passed on so
        // that the page manager sees it.
        if (owner)
            return APP_FRAMEWORK::global_handle_callback(source, COMMAND_OPEN_COACH_PAGE, owner->player_id);
        break;
    default:
        break;
    }
    return PMC_NOTHING;
}

// Writes the park to a KML file and opens that file with the program the system has for it.
// Nothing is opened if the park isn't found or the export fails.
int TEAM_PAGE::show_park_on_map(int32_t park_id)
{
    PARK *park = app_state.database ? app_state.database->get_park(park_id) : nullptr;
    if (!park)
        return PMC_NOTHING;
    FOLDER folder;
    VOND_STRING file_name;
    if (export_kml(KML_KIND_PARK, park, &folder, &file_name, -1))
        shell_open(&folder, file_name.c_str());
    return PMC_NOTHING;
}

// Serves controls that carry the page as their data and tell themselves apart by extra. Ranges of
// values are tested first and single commands last, so a new command has to stay clear of 1 to 40,
// 200 to 228 and the report menus' values.
int TEAM_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra)
{
    auto *page = reinterpret_cast<TEAM_PAGE *>(data);
    if (!source || !page) {
        error_msgbox("TEAM_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    // The lineup slots' position lists: 10 x lineup kind + slot + 1.
    if (extra >= 1 && extra <= 40)
        return page->set_lineup_slot_position(source, extra);
    // The development report's menus: the value is kept and the view made again.
    if (extra == TP_REPORT_CURRENT_RATINGS || extra == TP_REPORT_POTENTIAL_RATINGS) {
        // Stored as the distance from the first command, so current ratings give 0.
        page->development_rating_kind = static_cast<int32_t>(extra - TP_REPORT_CURRENT_RATINGS);
        page->mark_area_changed();
        return PMC_NOTHING;
    }
    if (extra >= TP_REPORT_TIME_FRAME_FIRST && extra <= TP_REPORT_TIME_FRAME_LAST) {
        page->development_time_frame = static_cast<int32_t>(extra - TP_REPORT_TIME_FRAME_FIRST);
        page->mark_area_changed();
        return PMC_NOTHING;
    }
    // The strategy tab's stage (200 + time) and score (220 + situation) menus.
    if (extra >= 200 && extra <= 228)
        return page->set_strategy_selection(extra);
    // May be null; the colours command is the one here that uses it, and it checks.
    TEAM *shown = page->team;
    switch (extra) {
    case TP_EDIT_TEAM_COLORS: {
        if (!shown)
            return PMC_NOTHING;
        const std::string title = std::string("Team Colors, Logos and Uniforms - ") + shown->name.c_str() + " "
                                  + shown->nickname.c_str();
        auto *dialog = new (std::nothrow)
            TEAM_COLOR_DIALOG(shown->team_id, title.c_str(), data, 430, data, 431, handle_callback);
        if (!dialog)
            return PMC_NOTHING;
        // The page hasn't taken the dialog over yet, so a failed setup has to delete it here.
        if (!dialog->setup()) {
            delete dialog;
            return PMC_NOTHING;
        }
        page->open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case 430:
        // The dialog's own help, owned by the dialog as every dialog's is.
        dialog_help_hook(shown_color_dialog(source), TEAM_COLOR_DIALOG_ID);
        return PMC_NOTHING;
    case 431: {
        TEAM_COLOR_DIALOG *dialog = shown_color_dialog(source);
        // If the edits can't be applied the dialog stays open, and neither the title nor the pages
        // are touched.
        if (!dialog || !dialog->apply_color_edits())
            return PMC_NOTHING;
        page->set_title("", "");
        // Colours and logos can show on any page, so all are made again before the dialog is
        // closed.
        page->manager->mark_all_pages_for_recreation();
        return PMC_DELETE_DIALOGS;
    }
    // Closes the dialog without applying the edits.
    case 432:
        return PMC_DELETE_DIALOGS;
    default:
        return PMC_NOTHING;
    }
}
