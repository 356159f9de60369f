// stats_view_menus.cpp - the statistics views' selection menus.
#include "pages/player_views/stats_view_menus.h"

#include "pages/live_game/game_page_widgets.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/style_set.h"

// Builds the row of selection menus that stands above a statistics table. The row builder asks for
// a caption and an item list for each menu wanted, makes the widget, fills it and places it under
// the holder. The target's callback and user data go into every item along with the item's own
// code, so a choice is reported straight to the screen and nothing is remembered here. Captions
// and items are fixed data chosen by the enumerator, and a new menu needs an entry in both
// switches.
const char *stats_menu_caption(STATS_MENU menu)
{
    switch (menu) {
    case STATS_MENU::LEAGUE_SCOPE: return "League Scope";
    case STATS_MENU::SPLITS: return "Splits";
    default: return "View";
    }
}

std::vector<STATS_MENU_ITEM> stats_menu_items(STATS_MENU menu)
{
    // Both view menus number their items from 1000, so a code alone does not tell batting from
    // pitching; the receiver has to know which view it shows. Scope codes start at 2000 and split
    // codes at 3001, so those ranges do not collide.
    switch (menu) {
    case STATS_MENU::BATTING_VIEW:
        return {{"Basic Batting Stats", 1000, false}, {"Expanded Batting Stats", 1001, false}};
    case STATS_MENU::PITCHING_VIEW:
        return {{"Basic Pitching Stats", 1000, false},
                {"Opponents Batting Stats", 1001, false},
                {"Expanded Pitching Stats", 1002, false},
                {"Expanded Pitching Stats 2", 1003, false}};
    case STATS_MENU::LEAGUE_SCOPE:
        return {{"All Levels Combined", 2000, false}, {"ML Level", 2001, true},
                {"Triple-A Level", 2002, false},      {"Double-A Level", 2003, false},
                {"Single-A Level", 2004, false},      {"Low Single-A Level", 2005, false},
                {"Rookie League Level", 2006, false}, {"International Level", 2007, false},
                {"Winter League Level", 2008, false}, {"College Level", 2009, false},
                {"High School Level", 2010, false}};
    case STATS_MENU::SPLITS:
        return {{"Regular Season", 3001, false}, {"Postseason", 3021, false}, {"Versus Left", 3002, true},
                {"Versus Right", 3003, false}};
    }
    // Reached only by a value outside the four enumerators; the menu would then get no items.
    return {};
}

int add_stats_menu_row(WM_SCREEN_OBJECT *holder, int x, const std::vector<STATS_MENU> &row,
                       const STATS_MENU_TARGET &target, WM_MENU **menus, int count)
{
    const WM_STYLE_SET *table = get_style_set(nullptr, "TABLE_BACKGROUND");
    // Without the skin's style the menus stand directly side by side.
    const int gap = table ? style_gap(table->x_spacing) : 0;
    int height = 0;
    int index = 0;
    for (STATS_MENU which : row) {
        WM_MENU *menu = make_panel_menu(stats_menu_caption(which));
        if (!menu)
            fatal_exit_with_message("%s", target.failure);
        for (const STATS_MENU_ITEM &item : stats_menu_items(which))
            menu->add_command_item(item.caption, target.callback, target.user_data, item.code,
                                   item.separator_before);
        menu->move_to(x, 0);   // relative to the holder until added
        holder->add_child(menu, true);
        // Menus beyond count are still made and shown, just not handed back; with count 0 a null
        // array is never touched.
        if (index < count)
            menus[index] = menu;
        ++index;
        // With x 10, a menu 120 wide and a gap of 4, the next menu starts at 134.
        x += menu->width + gap;
        // Overwritten on each pass, so menus of different heights are not compared; an empty row
        // gives 0.
        height = menu->height;
    }
    return height;
}
