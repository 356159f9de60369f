// global_find_page.cpp - the search page's link values and its three lists.
#include "pages/info/global_find_page.h"

#include <algorithm>
#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/info/global_find.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "utilities/program_log.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"

namespace {

// Shows the result of one search as three stacked grids of links. The page keeps only the user id
// and the search text; create_page runs find_in_league afresh and turns the matches into rows, so
// the rows follow the database at that moment. A page is made either from a typed text or from a
// PAGE_LINK, whose reading order must mirror write_to_page_link. The helpers below fix the grid
// layout: row 0 is the header and matches start at row 1.
constexpr int FIND_ROW_HEIGHT = 20;

WM_BUTTON *link_cell(WM_GRID *grid, int column, int row, const char *caption, intptr_t command, int32_t id,
                     intptr_t right_click_command)
{
    // The command and id are sent through the global handler when the button is released, so the
    // page itself handles none of its links.
    WM_BUTTON *button = grid->set_cell_button(column, row, caption, skin_style_set("hyperlink"),
                                              APP_FRAMEWORK::global_handle_callback, command, id, BUTTON_ON_RELEASE);
    // The right-click command needs the id as its own second word. Callers pass 0 where there is
    // no such menu, as for teams, and the button's link words are then left alone.
    if (button && right_click_command != 0) {
        button->link_word_1 = right_click_command;
        button->link_word_2 = id;
    }
    return button;
}

WM_GRID *new_list(WM_SCREEN_OBJECT *content, int top, int bottom, int column_count, const int16_t *widths,
                  const char *header)
{
    WM_GRID *grid = create_grid_with_background(content, 0, top, content->width - 1, bottom, FIND_ROW_HEIGHT,
                                                column_count, widths, skin_style_set("GRID"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    grid->maximum_row_count = -1;
    // The header spans the row, so the players' narrow first column does
    // not cut it.
    static constexpr int16_t ONE_COLUMN[] = {1};
    grid->set_column_widths(1, ONE_COLUMN);
    grid->set_cell_text(0, 0, header, skin_style_set("GRID_TITLE_LEFT"));
    // The real columns must be back before the caller fills any rows, since those write to columns
    // 0 to 3 for persons and 0 to 1 for teams.
    grid->set_column_widths(column_count, widths);
    return grid;
}

// Meant only for a list without matches: it leaves the grid with a single column, so that the
// sentence can use the full width, and writes to row 1, where the first match would have stood.
void no_match_row(WM_GRID *grid, const char *what, const std::string &text)
{
    static constexpr int16_t ONE_COLUMN[] = {1};
    grid->set_column_widths(1, ONE_COLUMN);
    grid->set_cell_text(0, 1, (std::string("No ") + what + " found matching " + text).c_str(),
                        skin_style_set("GRID_ENTRY_LEFT"));
}

// Columns 2 and 3 of a person's row: his team and its league, or why he has
// none.
void team_cells(WM_GRID *grid, int row, const PERSON &person, bool with_level)
{
    // Dereferenced without a test, because create_page returns before any row is built when no
    // database is loaded.
    const DATABASE &database = *app_state.database;
    // An id of 0 or less is never looked up. An id whose team is not found is treated the same
    // way, so such a person also reads "Retired" or "No Team", and column 3 stays unset.
    const TEAM *team = person.team_id > 0 ? database.get_team(person.team_id) : nullptr;
    if (!team) {
        grid->set_cell_text(2, row, global_find_no_team_text(person.retired != 0), skin_style_set("GRID_ENTRY_LEFT"));
        return;
    }
    link_cell(grid, 2, row, database.get_team_name_with_nickname(team).c_str(), COMMAND_OPEN_TEAM_PAGE, team->team_id,
              0);
    // Players show the level behind the league's name, coaches the league's name alone.
    const std::string league = with_level ? global_find_league_level_text(database, *team)
                                          : std::string(database.get_league_name(team->league_id).c_str());
    grid->set_cell_text(3, row, league.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
}

}  // namespace

// A null text becomes an empty one, since a std::string must not be built from a null pointer.
GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(PAGE_MANAGER *page_manager, const char *text)
    : PAGE_BASE(page_manager, GLOBAL_FIND_PAGE_ID), search_text(text ? text : "")
{
}

// Reads the user id first and the text second, the order in which write_to_page_link puts them.
// The second read is not tried when the first fails. A failure is reported, but the page is still
// constructed.
GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, GLOBAL_FIND_PAGE_ID)
{
    link.swap_bytes = false;
    VOND_STRING text;
    if (!link.get_int32(&user_id) || !link.get_client(&text))
        error_msgbox("GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read user id from page link");
    search_text = text.c_str();
}

GLOBAL_FIND_PAGE::~GLOBAL_FIND_PAGE() = default;

// Any value added here must be read at the same place in the PAGE_LINK constructor. Failing to
// write the user id is fatal, while failing to write the text is only reported.
bool GLOBAL_FIND_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("GLOBAL_FIND_PAGE::write_to_page_link - unable to write user id to page link");
    VOND_STRING text(search_text.c_str());
    if (!device->put_client(&text))
        error_msgbox("GLOBAL_FIND_PAGE::write_to_page_link - unable to write search text to page link");
    return true;
}

// Two pages are equal when they search for the same text; the user id does not count. The
// comparison is exact, so "Smith" and "smith" are different pages although they match the same
// names. A null pointer or another kind of page makes the cast null and gives false.
bool GLOBAL_FIND_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const GLOBAL_FIND_PAGE *>(other);
    return shown && shown->search_text == search_text;
}

bool GLOBAL_FIND_PAGE::create_page(PAGE_MANAGER *)
{
    // The page can be built more than once, so pointers from an earlier build are dropped before
    // anything can return early.
    player_grid = coach_grid = team_grid = nullptr;
    auto *frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "Database Info",
                                                 nullptr, 0, 0, 0, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("GLOBAL_FIND_PAGE::create_page - unable to create panel frame");
    // Added before the database test, so that without a loaded database the page still shows its
    // empty frame.
    add_child(frame, true);
    if (!app_state.database)
        return true;
    const DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int height = content->height;
    // A third of the height, cut down to whole rows. For a height of 500: 496 / 3 = 165, less 1 is
    // 164, which holds 8 rows, so the list is 160 high. The grids then span 0 to 160, 162 to 322
    // and 324 to 499, the last one taking what the rounding left over.
    const int list = (((height - 4) / 3 - 1) / FIND_ROW_HEIGHT) * FIND_ROW_HEIGHT;
    // What remains beside the 34 of the position column is shared by three equal columns: a width
    // of 634 leaves 600, or 200 each. The minimum of 3 keeps every column at least 1 wide in a
    // very narrow area.
    const int rest = std::max(3, content->width - 34);
    const int16_t player_widths[] = {34, static_cast<int16_t>(rest / 3), static_cast<int16_t>(rest / 3),
                                     static_cast<int16_t>(rest / 3)};
    static constexpr int16_t COACH_WIDTHS[] = {2, 3, 3, 3};
    static constexpr int16_t TEAM_WIDTHS[] = {1, 1};
    player_grid = new_list(content, 0, list, 4, player_widths, "Matching Players");
    coach_grid = new_list(content, list + 2, 2 * list + 2, 4, COACH_WIDTHS, "Matching Coaches/Scouts");
    team_grid = new_list(content, 2 * list + 4, height - 1, 2, TEAM_WIDTHS, "Matching Teams");
    // One search serves all three lists, and its pointers are used only within this call.
    const GLOBAL_FIND_MATCHES matches = find_in_league(database, search_text);
    const WM_STYLE_SET *text_style = skin_style_set("GRID_ENTRY_LEFT");
    if (player_grid) {
        int row = 1;
        for (const PLAYER *player : matches.players) {
            player_grid->set_cell_text(0, row, global_find_position_text(*player), text_style);
            link_cell(player_grid, 1, row, player->get_full_name(true).c_str(), COMMAND_OPEN_PLAYER_PAGE,
                      player->player_id, COMMAND_OPEN_PLAYER_ACTION_MENU);
            // The row number moves on in the last call for a row, so all four columns of one
            // player land on the same row. The coach and team loops do the same.
            team_cells(player_grid, row++, *player, true);
        }
        // Has to come after the loop and only for an empty list, because it changes the grid's
        // columns to one.
        if (matches.players.empty())
            no_match_row(player_grid, "Players", search_text);
        // A grid is attached once its rows are complete; a list that could not be created is
        // skipped and the other two are still shown.
        content->add_child(player_grid, true);
    }
    if (coach_grid) {
        int row = 1;
        for (const COACH *coach : matches.coaches) {
            coach_grid->set_cell_text(0, row, get_coach_type_text(coach->occupation, true).c_str(), text_style);
            link_cell(coach_grid, 1, row, coach->get_full_name(true).c_str(), COMMAND_OPEN_COACH_PAGE,
                      coach->player_id, COMMAND_OPEN_COACH_ACTION_MENU);
            team_cells(coach_grid, row++, *coach, false);
        }
        if (matches.coaches.empty())
            no_match_row(coach_grid, "Coaches", search_text);
        content->add_child(coach_grid, true);
    }
    if (team_grid) {
        int row = 1;
        for (const TEAM *team : matches.teams) {
            link_cell(team_grid, 0, row, database.get_team_name_with_nickname(team).c_str(), COMMAND_OPEN_TEAM_PAGE,
                      team->team_id, 0);
            team_grid->set_cell_text(1, row++, database.get_league_name(team->league_id).c_str(), text_style);
        }
        if (matches.teams.empty())
            no_match_row(team_grid, "Teams", search_text);
        content->add_child(team_grid, true);
    }
    if (!set_title("Search", ("Matches for " + search_text).c_str()))
        error_msgbox("GLOBAL_FIND_PAGE::create_page - unable to set title");
    return true;
}

// Only constructs the page from its link; open_global_find_page below also installs the one it
// makes.
WM_PAGE_BASE *make_global_find_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new GLOBAL_FIND_PAGE(manager, link);
}

int open_global_find_page(const char *text)
{
    auto *page = new GLOBAL_FIND_PAGE(wm_toolkit.page_manager, text);
    page->install(1);
    return PMC_INSTALL_PAGES;
}
