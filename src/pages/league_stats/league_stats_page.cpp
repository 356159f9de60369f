// league_stats_page.cpp - the league statistics page: its link, tab rows,
// title, the sortable statistics view with its two menus, and the commands
// of every view's menus.
#include "pages/league_stats/league_stats_page.h"

#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/spring_page.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

namespace {

// Builds the page from the current league in app_state, the tab id each page object holds and the
// filter values in stats_choices. create_page puts up the panel frame and the title, then its
// switch hands over to the view of the tab. A tab click installs a new page object; a menu click
// stores a value in stats_choices and answers with the rebuild code. A page link carries the
// league and the tab alone, so the filters are shared and are no part of one page's identity.
struct LEAGUE_STATS_TAB_ROW {
    const char *caption;
    uint8_t sub;
    int32_t id;
};

// A row with sub 0 heads the rows with sub 1 below it and carries the id of its group's first
// view, so Player Statistics opens the batting leaders. The order matters: league_stats_tabs picks
// out index 9 by number and drops the accuracy row by stopping one short, so a row put in above
// them must be matched there.
const LEAGUE_STATS_TAB_ROW LEAGUE_STATS_TAB_ROWS[15] = {
    {"Player Statistics", 0, LEAGUE_STATS_TAB_BATTING},
    {"Batting Leaders", 1, LEAGUE_STATS_TAB_BATTING},
    {"Pitching Leaders", 1, LEAGUE_STATS_TAB_PITCHING},
    {"Hot & Cold", 1, LEAGUE_STATS_TAB_HOT_COLD},
    {"Streaks", 1, LEAGUE_STATS_TAB_STREAKS},
    {"Projected Batting", 1, LEAGUE_STATS_TAB_PROJECTED_BATTING},
    {"Projected Pitching", 1, LEAGUE_STATS_TAB_PROJECTED_PITCHING},
    {"Fielding Leaders", 1, LEAGUE_STATS_TAB_FIELDING},
    {"Sortable Stats", 1, LEAGUE_STATS_TAB_SORTABLE},
    {"Team Statistics & Info", 0, LEAGUE_STATS_TAB_TEAM_BATTING},
    {"Team Batting Statistics", 1, LEAGUE_STATS_TAB_TEAM_BATTING},
    {"Team Pitching Statistics", 1, LEAGUE_STATS_TAB_TEAM_PITCHING},
    {"Team Fielding Statistics", 1, LEAGUE_STATS_TAB_TEAM_FIELDING},
    {"Team Finances", 1, LEAGUE_STATS_TAB_TEAM_FINANCES},
    {"Historical Simulation Accuracy", 0, LEAGUE_STATS_TAB_ACCURACY},
};

const char *const LEAGUE_STATS_QUALIFY_CAPTIONS[3] = {"Qualify: All Players", "Qualify: Batting Qualifiers",
                                                      "Qualify: Pitching Qualifiers"};

// The menu comes back without items; the caller adds them, places the popup and offers it to the
// frame. Running out of memory ends in the fatal exit, so callers do not test for null.
WM_MENU *make_league_stats_holder_menu(const char *caption)
{
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, 220, -1, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_page - unable to create filter menu");
    return menu;
}

LEAGUE *league_stats_league(int32_t league_id)
{
    WORLD *world = get_loaded_world();
    return world ? world->get_league(league_id) : nullptr;
}

int open_league_stats_by_number(int32_t)
{
    return open_league_stats_page(LEAGUE_STATS_TAB_BATTING);
}

}  // namespace

// The frame is given a pointer to these records, so they live in static vectors that are filled
// once and outlast every page. There are two because the length and one caption differ.
const std::vector<PANEL_FRAME_TAB> &league_stats_tabs(bool with_accuracy)
{
    static std::vector<PANEL_FRAME_TAB> short_row, long_row;
    std::vector<PANEL_FRAME_TAB> &tabs = with_accuracy ? long_row : short_row;
    if (!tabs.empty())
        return tabs;
    const size_t count = with_accuracy ? 15 : 14;
    tabs.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const LEAGUE_STATS_TAB_ROW &row = LEAGUE_STATS_TAB_ROWS[i];
        // The historical row names its team group shortly.
        const char *caption = with_accuracy && i == 9 ? "Team Statistics" : row.caption;
        init_panel_frame_tab(&tabs[i], caption, row.sub, row.id);
    }
    return tabs;
}

LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(PAGE_MANAGER *page_manager, int32_t tab_item_id)
    : PAGE_BASE(page_manager, LEAGUE_STATS_PAGE_ID), tab(tab_item_id)
{
    if (const LEAGUE *league = league_stats_league(app_state.current_league_id))
        player_list_settings.stats_scope_level = league->league_level;
}

// Reads in the order write_to_page_link writes, league first and tab second. After a failed read
// the tab is still LEAGUE_STATS_TAB_NONE, so create_page shows the frame without a view.
LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_STATS_PAGE_ID), league_id(-1), tab(LEAGUE_STATS_TAB_NONE)
{
    link.swap_bytes = false;
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read user id from page link");
        return;
    }
    int32_t read_tab = 0;
    if (!link.get_int32(&read_tab)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return;
    }
    tab = read_tab;
    // A league deleted since the link was written leaves the current one.
    if (app_state.database && app_state.database->get_league(league_id))
        app_state.current_league_id = league_id;
}

LEAGUE_STATS_PAGE::~LEAGUE_STATS_PAGE()
{
    stats_list.clear();
}

// The link constructor reads these two values in this order, so a change of layout has to be made
// in both. Failing on the league is fatal, while failing on the tab shows a message and returns
// false.
bool LEAGUE_STATS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_STATS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab)) {
        error_msgbox("Unable to save the page.",
                     "LEAGUE_STATS_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

// The cast gives null for null and for a page of another class, which then count as different.
// Menu choices are not compared.
bool LEAGUE_STATS_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_STATS_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab == tab;
}

// Drops the pointers and deletes nothing. It has to run before every build: a tab without a
// certain menu must find null there, and the captions and the box count are added to, not set.
void LEAGUE_STATS_PAGE::clear_menus()
{
    scope_menu = position_menu = players_menu = nullptr;
    stats_panel = nullptr;
    panel_frame = nullptr;
    tab_captions.clear();
    boxes_filled = 0;
}

// Returns true on every path. Without a league the page stays empty, and when the title cannot be
// set the frame stays up without a view.
bool LEAGUE_STATS_PAGE::create_page(PAGE_MANAGER *)
{
    clear_menus();
    // The current league wins over the id the page was made with. A link's constructor has already
    // made its league current if that still exists; otherwise the page shows the league in use.
    league_id = app_state.current_league_id;
    LEAGUE *league = league_stats_league(league_id);
    if (!league)
        return true;   // nothing to show, nothing to report
    const bool with_accuracy = league->historical_league || app_state.config.is_on("enable_developer_tools");
    const std::vector<PANEL_FRAME_TAB> &tabs = league_stats_tabs(with_accuracy);
    for (const PANEL_FRAME_TAB &record : tabs)
        tab_captions.emplace_back(record.caption);
    // The sortable view adds its two menus as holder buttons, so it gets a holder row; on the
    // other tabs the holder shares the title row.
    const uint32_t options = PANEL_FRAME_TAB_TREE_ROWS
                             | (tab == LEAGUE_STATS_TAB_SORTABLE ? PANEL_FRAME_HOLDER_ROW
                                                                 : PANEL_FRAME_HOLDER_IN_TITLE_ROW);
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs.data(),
                                                 static_cast<int>(tabs.size()), tab, options, nullptr,
                                                 page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = look.right_logo = league->get_logo_image(150, 150);
    const std::string title = std::string(league->name.c_str()) + " Stats";
    if (!set_title(title.c_str(), "", look)) {
        error_msgbox("LEAGUE_STATS_PAGE::create_page - unable to set title");
        return true;
    }
    // The batting and the pitching view each serve two tabs, told apart by the projected flag. The
    // views add to panel_frame, so the switch has to come after the frame is made.
    switch (tab) {
    case LEAGUE_STATS_TAB_BATTING: create_batting_leaders_view(false); break;
    case LEAGUE_STATS_TAB_PROJECTED_BATTING: create_batting_leaders_view(true); break;
    case LEAGUE_STATS_TAB_PITCHING: create_pitching_leaders_view(false); break;
    case LEAGUE_STATS_TAB_PROJECTED_PITCHING: create_pitching_leaders_view(true); break;
    case LEAGUE_STATS_TAB_FIELDING: create_fielding_leaders_view(); break;
    case LEAGUE_STATS_TAB_SORTABLE: create_sortable_view(); break;
    case LEAGUE_STATS_TAB_HOT_COLD: create_hot_and_cold_view(); break;
    case LEAGUE_STATS_TAB_STREAKS: create_streaks_view(); break;
    case LEAGUE_STATS_TAB_TEAM_BATTING: create_team_batting_view(); break;
    case LEAGUE_STATS_TAB_TEAM_PITCHING: create_team_pitching_view(); break;
    case LEAGUE_STATS_TAB_TEAM_FIELDING: create_team_fielding_view(); break;
    case LEAGUE_STATS_TAB_TEAM_FINANCES: create_team_finances_view(); break;
    case LEAGUE_STATS_TAB_ACCURACY: create_accuracy_view(); break;
    default: break;   // a tab id of no view (an old page link): the frame alone
    }
    return true;
}

void LEAGUE_STATS_PAGE::create_sortable_view()
{
    LEAGUE *league = league_stats_league(league_id);
    if (!league)
        return;
    stats_list.clear();
    league->build_player_stats_list(&stats_list, stats_choices.stats_qualify_choice,
                                    stats_choices.stats_rookies_only_choice, -1);
    WM_SCREEN_OBJECT *content = panel_frame->content();
    stats_panel = new (std::nothrow)
        PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, PLAYER_LIST_LEAGUE_STATS, stats_list,
                          app_state.current_team_id, panel_frame, false, 0);
    if (stats_panel)
        content->add_child(stats_panel, true);
    const int32_t qualify = stats_choices.stats_qualify_choice;
    WM_MENU *qualify_menu =
        make_league_stats_holder_menu(LEAGUE_STATS_QUALIFY_CAPTIONS[qualify >= 0 && qualify <= 2 ? qualify : 0]);
    // The number of each item comes back to handle_page as extra and is stored as the choice, so
    // it has to match its caption's index.
    qualify_menu->add_command_item("All Players", page_owner_callback, LEAGUE_STATS_QUALIFY_COMMAND, 0, false);
    qualify_menu->add_command_item("Batting Qualifiers (3.1 PA per team game)", page_owner_callback,
                                   LEAGUE_STATS_QUALIFY_COMMAND, 1, true);
    qualify_menu->add_command_item("Pitching Qualifiers (1 IP per team game)", page_owner_callback,
                                   LEAGUE_STATS_QUALIFY_COMMAND, 2, false);
    qualify_menu->position_popup();
    // The frame takes over a button it accepts; one it refuses is still ours to delete.
    if (!panel_frame->add_holder_button(qualify_menu))
        delete qualify_menu;
    WM_MENU *rookies_menu = make_league_stats_holder_menu(stats_choices.stats_rookies_only_choice
                                                              ? "Players: Only Rookies"
                                                              : "Players: All");
    rookies_menu->add_command_item("All Players", page_owner_callback, LEAGUE_STATS_ROOKIES_COMMAND, 0, false);
    rookies_menu->add_command_item("Only Rookies", page_owner_callback, LEAGUE_STATS_ROOKIES_COMMAND, 1, true);
    rookies_menu->position_popup();
    if (!panel_frame->add_holder_button(rookies_menu))
        delete rookies_menu;
    panel_frame->layout_holder_objects();
}

// Besides making the menu this may overwrite the shared scope, so a view calls it before it reads
// stats_league_scope_choice. With the menu in slot 0 it returns 1, which puts the next menu 302
// pixels to the right.
int LEAGUE_STATS_PAGE::create_scope_menu(const LEAGUE &league, bool projected)
{
    if (projected) {
        // The stored scope is replaced, not hidden: the season view's menu then shows Combined,
        // because a negative scope names no sub-league.
        stats_choices.stats_league_scope_choice = -1;
        return 0;
    }
    if (league.sub_league_count() < 2) {
        stats_choices.stats_league_scope_choice = 0;
        return 0;
    }
    const int32_t scope = stats_choices.stats_league_scope_choice;
    const SUB_LEAGUE *chosen = scope >= 0 ? league.get_sub_league(scope) : nullptr;
    scope_menu = make_leaders_filter_menu(
        0, std::string("League Scope: ") + (chosen ? chosen->name.c_str() : "Combined"));
    add_leaders_menu_item(scope_menu, "Combined", 3, false);
    // The item value is the index plus 1, so sub-league 1 sends 2. The loop stops at two because
    // index 2 would send 3, the value of Combined.
    for (int32_t k = 0; k < league.sub_league_count() && k < 2; ++k)
        if (const SUB_LEAGUE *sub = league.get_sub_league(k))
            add_leaders_menu_item(scope_menu, sub->name.c_str(), k + 1, k == 0);
    panel_frame->content()->add_child(scope_menu, true);
    return 1;
}

void LEAGUE_STATS_PAGE::create_position_menu(int slot)
{
    const int32_t position = stats_choices.stats_position_choice;
    position_menu = make_leaders_filter_menu(
        slot, std::string("Position: ") + (position == 0 ? "Combined" : leaders_position_name(position)));
    // Items send 20 plus the position, so position 4 sends 24 and Combined, stored as 0, sends 20.
    add_leaders_menu_item(position_menu, "Combined", 20, false);
    for (int p = 1; p <= 9; ++p)
        add_leaders_menu_item(position_menu, leaders_position_name(p), 20 + p, p == 1);
    panel_frame->content()->add_child(position_menu, true);
}

void LEAGUE_STATS_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, LEAGUE_STATS_PAGE_ID, tab);
}

int LEAGUE_STATS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int LEAGUE_STATS_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Checked by source before any command number, so a tab click cannot be taken for a menu
    // command.
    if (panel_frame && source == panel_frame) {
        auto *page = new (std::nothrow) LEAGUE_STATS_PAGE(manager, panel_frame->get_selected_item_id());
        if (!page)
            fatal_exit_with_message("LEAGUE_STATS_PAGE::handle_page - unable to create stats page");
        // A position chosen on the old tab does not carry over to the new one; the other choices
        // are not touched here.
        stats_choices.stats_position_choice = 0;
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    if (command == LEAGUE_STATS_QUALIFY_COMMAND) {
        // Only the three lists the menu offers.
        stats_choices.stats_qualify_choice = extra >= 0 && extra <= 2 ? static_cast<int32_t>(extra) : 0;
        return PMC_REBUILD_PAGE;
    }
    if (command == LEAGUE_STATS_ROOKIES_COMMAND) {
        stats_choices.stats_rookies_only_choice = extra == 1;
        return PMC_REBUILD_PAGE;
    }
    // The leaders menus share one command, so the value range picks the filter: 12 is a player
    // group, 25 a position. A value in no range changes nothing and needs no rebuild.
    return apply_leaders_menu_value(extra) ? PMC_REBUILD_PAGE : PMC_NOTHING;
}

WM_PAGE_BASE *make_league_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_STATS_PAGE(manager, link);
}

int open_league_stats_page(int32_t tab_item_id)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) LEAGUE_STATS_PAGE(manager, tab_item_id);
    if (!page)
        fatal_exit_with_message("LEAGUE_STATS_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Has to run before a saved link or an in-text page number can open the page, since both go
// through these registrations.
void install_league_stats_pages()
{
    register_page_constructor(LEAGUE_STATS_PAGE_ID, make_league_stats_page);
    register_page_number_opener(LEAGUE_STATS_PAGE_NUMBER, open_league_stats_by_number);
    install_spring_page();
}
