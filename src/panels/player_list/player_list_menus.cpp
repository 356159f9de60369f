// player_list_menus.cpp - the player list's "Report" menu in the frame's
// holder row and its quick-filter menus in the table's title bar.
#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"

namespace {

// Menus size themselves to their caption.
WM_MENU *make_menu(const char *button_style, const std::string &caption, int direction)
{
    // Position 0, 0 is provisional: place_menu moves a title bar menu, and a report menu goes to
    // the frame's holder row.
    return new WM_MENU(0, 0, -1, -1, skin_style_set(button_style), caption.c_str(), direction,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

// Takes the address of the member so that it can be nulled as well. That makes a second drop
// harmless and keeps later tests such as those in update_menu_captions from reaching a removed
// menu.
void drop_menu(WM_SCREEN_OBJECT *owner, WM_MENU **menu)
{
    if (*menu) {
        owner->remove_child(*menu, true, false);
        *menu = nullptr;
    }
}

// Splits 1 to n - 1: up to "As Reliever / Substitution" while pitching
// statistics show, else every split.
int split_limit(bool pitching) { return pitching ? 33 : 75; }

// Splits 22 to 24 are left out of the double split menu but stay in the plain split menu.
bool is_year_split(int split) { return split >= 22 && split <= 24; }

// The current human manager's team, when there is one.
const TEAM *manager_team()
{
    // Any missing link (database, world, manager) gives null, so callers have one test to make.
    const DATABASE *base = app_state.database;
    const WORLD *w = base ? base->world.get() : nullptr;
    if (!w)
        return nullptr;
    const HUMAN_MANAGER *manager = base->get_human_manager(w->current_manager_id);
    return manager ? base->get_team(manager->team_id) : nullptr;
}

}   // namespace

// The numbers are the show filter values that create_filter_menus adds to PLAYER_LIST_CMD_SHOW. An
// unknown value gives an empty text, which leaves the caption as a bare "Show: ".
const char *get_show_filter_caption(int32_t show_filter)
{
    switch (show_filter) {
    case 0: return "All Players";
    case 16: return "College Players";
    case 15: return "High-School Players";
    default: return "";
    }
}

void PLAYER_LIST_PANEL::create_additional_holder_area_menus()
{
    // Panels inside the live game screen have no report menu.
    const PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (manager && manager->current_area_index == AREA_LIVE_GAME)
        return;
    // Without a frame there is no holder row to put the menu in, so report_menu is not created.
    if (!panel_frame)
        return;
    report_menu = make_menu("PANEL_ACTION_BUTTON", "Report", MENU_ABOVE);
    // The callback gets the panel as an integer argument, since it is passed as a plain function
    // and needs to find its way back to this object. The panel therefore has to outlive its menu
    // items.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    report_menu->add_command_item("Write report to disk", handle_callback, self,
                                  PLAYER_LIST_CMD_WRITE_REPORT, false);
    report_menu->add_command_item("Open report", handle_callback, self, PLAYER_LIST_CMD_OPEN_REPORT,
                                  false);
    // The frame takes the menu when it answers true, and report_menu then just points at it. On
    // false the menu still belongs to this method.
    if (!panel_frame->add_holder_button(report_menu)) {
        delete report_menu;   // a frame without a holder row keeps nothing
        report_menu = nullptr;
    }
}

// Puts the menu at left in the title bar and answers the next menu's left.
// The menus are the table's children, as its own menus are: a fill runs in
// the table's monitor before it walks its children, so the menus can be
// remade there without pulling a child from under a running walk.
int PLAYER_LIST_PANEL::place_menu(WM_MENU *menu, int left, int top)
{
    // The bar's coordinates are relative to the table, so the table's own position is added. With
    // left 320, a menu 100 wide and a spacing of 4, the next menu starts at 424.
    table->add_child(menu, true);
    menu->move_to(table->x + left, table->y + top + 1);
    return left + menu->width + std::max<int>(0, skin_style_set("TABLE_BACKGROUND")->x_spacing);
}

// Builds the title bar menus from left to right and can be called again: each menu is dropped
// before it is remade. Which ones appear depends on the list kind and on the columns in the
// table's current view, so a change of view calls for a new run. The running left edge passes
// through each place_menu call, which makes the order of the calls the order on screen.
void PLAYER_LIST_PANEL::create_filter_menus()
{
    if (!table)
        return;
    int16_t bar_left = 0, bar_top = 0, bar_right = 0, bar_bottom = 0;
    table->get_bar_space(&bar_left, &bar_top, &bar_right, &bar_bottom);
    // A reported left edge below 300 or above 800 is replaced by 320; for example 250 becomes 320,
    // while 450 is kept.
    int left = (bar_left < 300 || bar_left > 800) ? 320 : bar_left;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Every item shares one callback and one panel argument, so the command number alone carries
    // the choice: a base for the menu plus the value, such as PLAYER_LIST_CMD_POSITION + 14 for
    // all batters.
    auto item = [self](WM_MENU *menu, const char *caption, intptr_t command, bool separator) {
        menu->add_command_item(caption, handle_callback, self, command, separator);
    };

    // The old menus are children of the table, so they have to be taken out before the members are
    // overwritten, or they would remain in the bar.
    drop_menu(table, &show_menu);
    drop_menu(table, &position_menu);
    // The draft pool is also the one list where filter_players applies the show filter.
    if (list_kind == PLAYER_LIST_DRAFT_POOL) {
        show_menu = make_menu("PANEL_BUTTON_MENU",
                              std::string("Show: ") + get_show_filter_caption(player_list_settings.show_filter),
                              MENU_BELOW);
        item(show_menu, "All Players", PLAYER_LIST_CMD_SHOW, false);
        item(show_menu, "College Players", PLAYER_LIST_CMD_SHOW + 16, true);
        item(show_menu, "High-School Players", PLAYER_LIST_CMD_SHOW + 15, false);
        left = place_menu(show_menu, left, bar_top);
    }
    position_menu = make_menu("PANEL_BUTTON_MENU",
                              std::string("Position: ") +
                                  get_position_filter_caption(player_list_settings.position_filter),
                              MENU_BELOW);
    // The values added here are the ones passes_position tests, so the two must be changed
    // together.
    item(position_menu, "All Players", PLAYER_LIST_CMD_POSITION, false);
    item(position_menu, "All Batters", PLAYER_LIST_CMD_POSITION + 14, true);
    item(position_menu, "All Pitchers", PLAYER_LIST_CMD_POSITION + 1, false);
    // Covers positions 2 to 10 with a separator before the first; position 1 is already offered as
    // "All Pitchers".
    for (int position = 2; position <= 10; ++position)
        item(position_menu, get_position_name(position, true, false).c_str(),
             PLAYER_LIST_CMD_POSITION + position, position == 2);
    item(position_menu, "All Infielders", PLAYER_LIST_CMD_POSITION + 17, false);
    item(position_menu, "All Outfielders", PLAYER_LIST_CMD_POSITION + 18, false);
    // Roles 11 to 13 are matched against the pitcher's role and not his position.
    for (int role = 11; role <= 13; ++role)
        item(position_menu, get_pitcher_role_text(role, true).c_str(), PLAYER_LIST_CMD_POSITION + role,
             role == 11);
    item(position_menu, "All Relievers", PLAYER_LIST_CMD_POSITION + 19, false);
    left = place_menu(position_menu, left, bar_top);

    // Both answers come from the current view and are kept as members, recording what the menus
    // were built for.
    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;
    // These four are dropped without a condition, because the new view may no longer call for
    // them.
    drop_menu(table, &scope_menu);
    drop_menu(table, &split_menu);
    drop_menu(table, &double_split_menu);
    drop_menu(table, &scouting_menu);

    const DATABASE *base = app_state.database;
    const WORLD *w = base ? base->world.get() : nullptr;
    // The draft pool's season batting and pitching totals use fixed levels, so a choice of scope
    // or split would have no effect on them.
    if (stats_shown && list_kind != PLAYER_LIST_DRAFT_POOL) {
        scope_menu = make_menu("PANEL_BUTTON_MENU", "Scope", MENU_BELOW);
        left = place_menu(scope_menu, left, bar_top);
        item(scope_menu, "All Levels", PLAYER_LIST_CMD_SCOPE_LEVEL, false);
        static constexpr const char *LEVELS[] = {
            "Major League Level", "Triple-A Level",      "Double-A Level",        "Single-A Level",
            "Short-Single-A Level", "Rookie League Level", "International Level", "Winter League Level",
            "College Level",      "High School Level"};
        // Level numbers start at 1 and the array at 0. Separators go before level 1, after "All
        // Levels", and before level 9, where the school levels begin.
        for (int level = 1; level <= 10; ++level)
            item(scope_menu, LEVELS[level - 1], PLAYER_LIST_CMD_SCOPE_LEVEL + level,
                 level == 1 || level == 9);
        bool first_league = true;
        // The world is tested in the loop condition, so without one the menu simply lists no
        // leagues.
        for (int32_t i = 0; w && i < w->leagues.count(); ++i) {
            const LEAGUE *league = w->leagues.get(i);
            if (!league)
                continue;
            std::string caption = league->name.c_str();
            // Leagues of level 2 to 5 get their level's name in brackets after their own.
            if (league->league_level >= 2 && league->league_level <= 5)
                caption += std::string(" (") + get_league_level_name(league->league_level, false).c_str() + ")";
            // The separator goes before the first league listed. A flag is used instead of i == 0
            // because empty entries are skipped and the first one could be among them.
            item(scope_menu, caption.c_str(), PLAYER_LIST_CMD_SCOPE_LEAGUE + league->league_id, first_league);
            first_league = false;
        }

        // Both split menus use this limit, so it has to be taken from the current view before
        // either is filled.
        const int limit = split_limit(pitching_stats_are_displayed());
        split_menu = make_menu("PANEL_BUTTON_MENU", "Split", MENU_BELOW);
        for (int split = 1; split < limit; ++split)
            item(split_menu, get_split_name(split).c_str(), PLAYER_LIST_CMD_SPLIT + split, false);
        left = place_menu(split_menu, left, bar_top);

        // The double split menu is left out when the panel was built without it or when the view
        // also shows ratings.
        if (!no_double_split && !ratings_shown) {
            double_split_menu = make_menu("PANEL_BUTTON_MENU", "Double Split", MENU_BELOW);
            for (int split = 1; split < limit; ++split)
                if (!is_year_split(split))
                    item(double_split_menu, get_split_name(split).c_str(),
                         PLAYER_LIST_CMD_DOUBLE_SPLIT + split, false);
            left = place_menu(double_split_menu, left, bar_top);
        }
    }
    // Unlike the statistics menus, this one is also offered for the draft pool.
    if (ratings_shown) {
        scouting_menu = make_menu("PANEL_BUTTON_MENU", "Scouting", MENU_BELOW);
        item(scouting_menu, "KVRN Scouting Association ", PLAYER_LIST_CMD_AGENCY_SCOUTING, false);
        const TEAM *team = manager_team();
        if (team && w && w->use_scouts) {
            const int32_t director_id = get_scouting_director_id(*team);
            // A director id of 0 means there is none. base needs no test of its own, because a
            // non-null team can only have come from a loaded database.
            if (const COACH *director = director_id ? base->get_coach(director_id) : nullptr) {
                const std::string caption = std::string(director->get_full_name().c_str()) + " (Scouting Director)";
                item(scouting_menu, caption.c_str(), PLAYER_LIST_CMD_SCOUT + director_id, true);
            }
        }
        // This is the last menu in the row, so the next left edge is not kept.
        place_menu(scouting_menu, left, bar_top);
    }
}

// Refreshes the two captions that name the current choice without rebuilding the menus. The texts
// are made the same way as in create_filter_menus. Either menu may be null; the show menu exists
// for the draft pool alone.
void PLAYER_LIST_PANEL::update_menu_captions()
{
    if (position_menu)
        position_menu->set_caption(
            (std::string("Position: ") + get_position_filter_caption(player_list_settings.position_filter)).c_str(),
            true);
    if (show_menu)
        show_menu->set_caption(
            (std::string("Show: ") + get_show_filter_caption(player_list_settings.show_filter)).c_str(), true);
}
