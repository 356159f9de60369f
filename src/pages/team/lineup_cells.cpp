// lineup_cells.cpp - the cells, lists and menus the lineup, depth chart and
// pitching staff tabs share.
#include "pages/team/lineup_cells.h"

#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/team/team_home_cells.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/player_drag.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds the pieces from which the three tabs assemble their grids and menus: kind texts, name and
// text cells, drop-down lists and holder menu entries. The controls report through
// page_owner_callback with a command id and one extra value, which
// TEAM_PAGE::handle_lineup_command decodes. Name cells carry the player's id and a source code for
// dragging instead.
struct STARTS_CHOICE {
    const char *caption;
    int16_t code;
};

// The code is the item's value in the list and is what the depth chart stores, so captions may
// change but codes may not. After 7 the codes skip to 10, 15 and 20.
const STARTS_CHOICE STARTS_CHOICES[] = {
    {"Never", 0},           {"If Starter tired", 1}, {"Ev. 2nd Game", 2},  {"Ev. 3rd Game", 3},
    {"Ev. 4th Game", 4},    {"Ev. 5th Game", 5},     {"Ev. 6th Game", 6},  {"Ev. 7th Game", 7},
    {"Ev. 10th Game", 10},  {"Ev. 15th Game", 15},   {"Ev. 20th Game", 20},
};

const char *const KIND_TEXTS[LINEUP_TAB_KINDS] = {"versus RHP", "versus LHP", "versus RHP + DH",
                                                  "versus LHP + DH"};
const char *const KIND_HEADINGS[LINEUP_TAB_KINDS] = {"versus RHP", "versus LHP", "vs. RHP+DH", "vs. LHP+DH"};

// Guards both text tables; a kind outside 0..3 yields an empty text instead of a read past the
// array.
bool is_lineup_tab_kind(int kind) { return kind >= 0 && kind < LINEUP_TAB_KINDS; }

}  // namespace

const char *lineup_kind_text(int kind)
{
    return is_lineup_tab_kind(kind) ? KIND_TEXTS[kind] : "";
}

const char *lineup_kind_heading(int kind)
{
    return is_lineup_tab_kind(kind) ? KIND_HEADINGS[kind] : "";
}

// Positions run up to 10 for kinds 2 and 3, up to 9 for kinds 0 and 1.
int last_chart_position(int kind)
{
    return kind > 1 ? DH_POSITION : DH_POSITION - 1;
}

// Ids of 0 and below mark no player and are never looked up.
PLAYER *lineup_tab_player(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

WM_BUTTON *set_dragged_player_cell(WM_GRID *grid, int column, int row, const PLAYER &player,
                                   const std::string &caption, const char *style, intptr_t source_code)
{
    WM_BUTTON *button = set_player_link_cell(grid, column, row, player, caption, style);
    enable_player_drag(button, player.player_id, source_code, LINEUP_DRAG_MARK);
    return button;
}

// The returned object matters even though the cell is blank: handle_lineup_drop recognises a drop
// by comparing the target with the stored cell pointers.
WM_SCREEN_OBJECT *set_empty_lineup_cell(WM_GRID *grid, int column, int row, const char *style)
{
    return grid->set_cell_text(column, row, "", team_style(style));
}

const char *lineup_title_style(int content_width)
{
    // A width of 1199 still gets the small style, 1200 the normal one.
    constexpr int NARROW_CONTENT = 1200;
    return content_width < NARROW_CONTENT ? "GRID_TITLE_SMALL" : "GRID_TITLE";
}

void set_lineup_text_cell(WM_GRID *grid, int column, int row, const std::string &text, const char *style)
{
    // With neither side flag set the label is centred.
    if (WM_SCRIPT *cell = grid->set_cell_text(column, row, text.c_str(), team_style(style)))
        cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
}

WM_LIST_BOX *make_lineup_tab_list(int32_t command, intptr_t extra, int width)
{
    // The corner coordinates are inclusive, hence width - 1 and 17. Allocation does not throw, so
    // callers must be ready for null.
    return new (std::nothrow) WM_LIST_BOX(team_style("DIALOG_LIST_BOX_ITEM"), team_style("DIALOG_LIST_BOX_POPUP"),
                                          team_style("DIALOG_LIST_BOX_READOUT"), 0, 0, width - 1, 17,
                                          page_owner_callback, command, extra,
                                          team_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                          team_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                          team_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

WM_LIST_BOX *make_starts_list(int position, int sub, int16_t starts_code)
{
    // The position travels in the command and the sub in extra: position 6 reports as 306, from
    // which the handler subtracts LC_STARTS again.
    WM_LIST_BOX *list = make_lineup_tab_list(LC_STARTS + position, sub, 100);
    if (!list)
        return nullptr;
    list->resize(100, 20, false);
    for (const STARTS_CHOICE &choice : STARTS_CHOICES)
        list->append_item(choice.caption, choice.code);
    // Selection goes by value, so it has to follow the appending of the items.
    list->select_item_by_value(starts_code, true);
    return list;
}

WM_MENU *make_lineup_holder_menu(const char *caption, const char *fatal_text)
{
    WM_MENU *menu = make_team_holder_menu("PANEL_ACTION_BUTTON", caption, MENU_ABOVE, false);
    // The text is passed as an argument, not as the format, so a percent sign in it does no harm.
    if (!menu)
        fatal_exit_with_message("%s", fatal_text);
    return menu;
}

void add_lineup_menu_item(WM_MENU *menu, const std::string &caption, int32_t command, intptr_t value,
                          bool separator, bool enabled)
{
    WM_BUTTON *item = menu->add_command_item(caption.c_str(), page_owner_callback, command, value, separator);
    // A disabled entry stays in the menu, visible but not usable.
    if (item && !enabled)
        item->set_enabled(false);
}
