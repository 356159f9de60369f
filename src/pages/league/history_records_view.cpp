// history_records_view.cpp - the history page's Single Game Records: the
// record book of a sub league or a team for one kind of game, twelve
// ranked tables with their scope and game-type menus.
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/record_book.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/history_page.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Lays out twelve tables, four across and three down, on the panel's content, all read from one
// record book. The page's records_scope picks the book and records_game_type picks the list within
// each category; the view only reads these two fields, while its menus send the new choice back
// through page_owner_callback. A scope is one packed number, 0 or 1 for a sub league and a team id
// plus 10 for a team, and the menu items, the caption and history_records_book must all keep to
// that coding.
struct RECORD_CATEGORY {
    const char *caption;
    const char *heading;
};
// A row's position is its category number, which picks both the caption and the book's list, so a
// reordered row would head another statistic's figures.
const RECORD_CATEGORY RECORD_CATEGORIES[RECORD_BOOK_STATISTICS] = {
    {"At Bats", "AB"},          {"Hits", "H"},
    {"Runs", "R"},              {"Doubles", "2B"},
    {"Triples", "3B"},          {"Home Runs", "HR"},
    {"Runs Batted In", "RBI"},  {"Stolen Bases", "SB"},
    {"Batting Bases on Balls", "BB"}, {"Batting Strikeouts", "SO"},
    {"Pitching Walks", "BB"},   {"Pitching K's", "K's"},
};

// Indexed by records_game_type; the same texts serve as menu items and as the menu's caption.
const char *const RECORD_GAME_TYPES[4] = {"Regular Season Games", "Regular Season Extra-Inning Games",
                                          "Playoff Games", "Playoff Extra-Inning Games"};

// The right edge is inclusive, hence the minus 1: left 224 and width 280 cover 224 to 503, four
// pixels after the scope menu's 0 to 219. The bottom edge of 19 keeps both menus above the tables,
// which start at 24.
WM_MENU *history_menu(int left, int width, const char *caption)
{
    return new WM_MENU(left, 0, left + width - 1, 19, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

}  // namespace

// The result points into the league or the team, so the caller must neither delete it nor keep it
// longer than its owner.
RECORD_BOOK *history_records_book(LEAGUE &league, int32_t scope)
{
    // Scope 17 means team 7. An id the database does not know gives null, as does having no
    // database.
    if (scope > 10) {
        TEAM *team = app_state.database ? app_state.database->get_team(scope - 10) : nullptr;
        return team ? &team->record_book : nullptr;
    }
    // Scope 1 counts only when the league has a second sub league; scope 0 needs no such test.
    if (scope == 0 || (scope == 1 && league.sub_league_count() > 1))
        return &league.record_books[scope];
    // Negative scopes and 2 to 10 end here, as does 1 in a league with a single sub league.
    return nullptr;
}

// The caller keeps previous and rank between calls and resets them for each table. Starting from 0
// and 0, the values 6, 6, 5 give the ranks 1, 1, 2. Only the value just before is compared, so
// equal values must stand next to each other.
int history_record_rank(int32_t value, int32_t *previous, int *rank)
{
    if (value != *previous) {
        ++*rank;
        *previous = value;
    }
    return *rank;
}

void LEAGUE_HISTORY_PAGE::create_single_game_records_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    // Without a loaded league, a database or a panel nothing is built, not even the menus.
    if (!league || !database || !panel_frame)
        return;
    if (may_clear_records())
        panel_frame->add_holder_button(new WM_BUTTON(HISTORY_CLEAR_RECORDS, page_owner_callback, 0, 0, 119, 19,
                                                     skin_style_set("PANEL_BUTTON"), "Clear Records"));
    WM_SCREEN_OBJECT *content = panel_frame->content();

    std::string scope_caption;
    // The same tests as in history_records_book, so a scope without a book leaves the caption
    // empty.
    if (records_scope == 0 || (records_scope == 1 && league->sub_league_count() > 1)) {
        if (const SUB_LEAGUE *sub_league = league->get_sub_league(records_scope))
            scope_caption = std::string(sub_league->name.c_str()) + " Records";
    } else if (records_scope > 10 && database->get_team(records_scope - 10)) {
        scope_caption = std::string(database->get_team_name(records_scope - 10, true).c_str()) + " Records";
    }
    WM_MENU *scope_menu = history_menu(0, 220, scope_caption.c_str());
    // Stops at two because a scope can name only sub leagues 0 and 1.
    for (int32_t i = 0; i < league->sub_league_count() && i < 2; ++i) {
        scope_menu->add_command_item(league->get_sub_league(i)->name.c_str(), page_owner_callback,
                                     HISTORY_RECORDS_SCOPE, i, false);
        scope_menu->position_popup();
    }
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const auto *team = static_cast<const TEAM *>(teams.get(i));
        // The added 10 keeps team ids clear of the sub league scopes: team 1 sends 11. Only the
        // first team passes true as the last argument, at the point where the sub leagues end.
        scope_menu->add_command_item(team->get_name_copy(true).c_str(), page_owner_callback, HISTORY_RECORDS_SCOPE,
                                     team->team_id + 10, i == 0);
        scope_menu->position_popup();
    }
    content->add_child(scope_menu, true);

    // The range is checked before the array is indexed, since the value can come from a link.
    const std::string type_caption = records_game_type >= 0 && records_game_type < 4
                                         ? std::string("Type: ") + RECORD_GAME_TYPES[records_game_type]
                                         : std::string();
    WM_MENU *type_menu = history_menu(224, 280, type_caption.c_str());
    for (int i = 0; i < 4; ++i) {
        type_menu->add_command_item(RECORD_GAME_TYPES[i], page_owner_callback, HISTORY_RECORDS_GAME_TYPE, i, false);
        type_menu->position_popup();
    }
    content->add_child(type_menu, true);

    // A scope or type no menu gives (a damaged link) shows empty tables.
    RECORD_BOOK *book = records_game_type >= 0 && records_game_type < 4 ? history_records_book(*league, records_scope)
                                                                        : nullptr;
    // Each table gives up 4 pixels as a gap, and 24 pixels on top go to the menus. Content of 1000
    // by 624 gives tables of 246 by 196, with left edges 0, 250, 500, 750 and top edges 24, 224,
    // 424.
    const int width = content->width, height = content->height;
    const int grid_width = width / 4 - 4, grid_height = (height - 24) / 3 - 4;
    static const int16_t one_column[] = {1};
    const int16_t widths[] = {-16, 7, 3, 5, 2};
    for (int category = 0; category < RECORD_BOOK_STATISTICS; ++category) {
        // The remainder is the column and the quotient the row: category 6 stands in the third
        // column of the second row.
        const int left = (category % 4) * (grid_width + 4);
        const int top = 24 + (category / 4) * (grid_height + 4);
        WM_GRID *grid = create_grid_with_background(content, left, top, left + grid_width - 1, top + grid_height - 1,
                                                    20, 1, one_column, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        if (!grid)
            continue;
        content->add_child(grid, true);
        // Counted before the list is looked up, so a table without entries counts too.
        ++records_grids;
        grid->set_cell_text(0, 0, RECORD_CATEGORIES[category].caption, skin_style_set("GRID_TITLE_LEFT"));
        // Set only after the title, which is written while the grid still has its single column.
        grid->set_column_widths(5, widths);
        grid->set_cell_text(0, 1, "#", skin_style_set("GRID_TITLE_LEFT"));
        grid->set_cell_text(1, 1, "Player", skin_style_set("GRID_TITLE_LEFT"));
        grid->set_cell_text(2, 1, "TM", skin_style_set("GRID_TITLE"));
        grid->set_cell_text(3, 1, "Date", skin_style_set("GRID_TITLE"));
        grid->set_cell_text(4, 1, RECORD_CATEGORIES[category].heading, skin_style_set("GRID_TITLE"));
        // The lists of one category lie together, one per game type: category 5 with type 2 reads
        // list 5 * RECORD_BOOK_SLOTS + 2. Without a list the table keeps its title and headings.
        RECORD_BOOK_LIST *list = book ? book->get_list(category * RECORD_BOOK_SLOTS + records_game_type) : nullptr;
        if (!list)
            continue;
        // Rows 0 and 1 hold the title and the headings. The rank state starts afresh for each
        // table.
        int row = 2, rank = 0;
        int32_t previous = 0;
        for (int32_t i = 0; i < list->count(); ++i) {
            const RECORD_BOOK_ENTRY *entry = list->get(i);
            // A missing entry does not advance the row, so it leaves no gap.
            if (!entry)
                continue;
            const int shown_rank = history_record_rank(entry->value, &previous, &rank);
            grid->set_cell_text(0, row, int_text_ring(shown_rank).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            // When the player is not found, only the name cell stays blank; the team, date and
            // value are still written.
            if (const PLAYER *player = database->get_player(entry->player_id))
                set_player_link_cell(grid, 1, row, *player, player->get_initial_and_last_name(true).c_str(),
                                     "GRID_ENTRY_BUTTON");
            grid->set_cell_text(2, row, database->get_team_abbr(entry->team_id).c_str(),
                                skin_style_set("GRID_ENTRY_SMALL"));
            grid->set_cell_text(3, row, format_date(entry->date, 2, nullptr), skin_style_set("GRID_ENTRY_SMALL"));
            grid->set_cell_text(4, row, int_text_ring(entry->value).c_str(), skin_style_set("GRID_ENTRY"));
            ++row;
        }
    }
}
