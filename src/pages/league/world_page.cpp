// world_page.cpp - the world page: its link, the league list with a summary
// box per league, the nations table and its sorts, and the KML menu.
#include "pages/league/world_page.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "export/kml_export.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"
#include "utilities/number_text.h"

namespace {

// Builds the world page, which shows either a list of league summaries or a table of nations, each
// with an export menu in the frame. The constructors count leagues, teams and players per nation,
// and the table later only reads those counts. Building picks the content by tab and then adds the
// menu, since both need the frame to exist. Clicks on titles, tabs and menu items come back to the
// page's handler, which sorts the world's own nation list and asks for a rebuild, installs a new
// page for another tab, or exports a file. Links to teams, players, leagues and nations go to the
// global handler instead.
constexpr int SUMMARY_HEIGHT = 130, SUMMARY_GAP = 4, LIST_TITLE_HEIGHT = 28;
// The lines start at 50 and step by 18, so the fourth starts at 104 and still fits a box 130 high.
constexpr int SUMMARY_EVENT_LINES = 4;

const PANEL_FRAME_TAB *world_tabs()
{
    // Static, because the frame is handed a pointer to the array. An item id of 0 marks it as not
    // yet filled, so the setup runs on the first call only.
    static PANEL_FRAME_TAB tabs[2];
    if (tabs[0].item_id == 0) {
        init_panel_frame_tab(&tabs[0], "Game Home Screen", 0, WORLD_TAB_HOME);
        init_panel_frame_tab(&tabs[1], "Explore World", 0, WORLD_TAB_NATIONS);
    }
    return tabs;
}

WM_SCRIPT *add_summary_text(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right, int bottom,
                    const std::string &text)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text.c_str());
    parent->add_child(label, true);
    return label;
}

// The whole league's strength for the list's order.
int64_t league_strength(const LEAGUE &league)
{
    // The cast drops any fraction, so 54.2 and 54.9 would rank as equal, and the stable sort then
    // keeps the world's own order.
    return static_cast<int64_t>(league.avg_rating_overall);
}

// One line of the leaders column. The code selects both the ranking and the value shown, so the
// two cannot drift apart.
struct SUMMARY_LEADER_CATEGORY {
    const char *label;
    int code;
    int decimals;
};

// The order here is the order on screen. Codes from 600 up are read from the pitching totals and
// lower ones from the batting totals, so a new entry must lie on the right side of that limit.
const SUMMARY_LEADER_CATEGORY SUMMARY_LEADERS[] = {{"Batting AVG:", 526, 3}, {"Home Runs:", 511, 0},
                                           {"Runs Batted In:", 514, 0}, {"ERA:", 634, 2},
                                           {"Wins:", 603, 0},          {"Strikeouts:", 625, 0}};

// Rates below one lose the leading zero, as the game shows averages.
std::string summary_decimal_text(double value, int decimals)
{
    // 0.312 with three decimals becomes ".312", while 1.000 keeps its digit. A count of 0 has no
    // point after the zero and stays "0".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer[0] == '0' && buffer[1] == '.' ? buffer + 1 : buffer;
}

std::string summary_record_text(const TEAM &team)
{
    // A team that has not played would divide by zero, so it is given 0 and shows ".000". With 90
    // wins and 72 losses the text is "90-72, .556".
    const int games = team.w + team.l;
    return std::to_string(team.w) + "-" + std::to_string(team.l) + ", "
           + summary_decimal_text(games > 0 ? static_cast<double>(team.w) / games : 0.0, 3);
}

// The summary's middle column: the teams bound for or in the playoffs.
void add_playoff_teams(WM_SCREEN_OBJECT *box, LEAGUE &league)
{
    static const int16_t weights[] = {1, 6, 4};
    const bool regular_season = league.league_state == LEAGUE_STATE_REGULAR_SEASON;
    // The title stands above the rows: a grid cell would cut it to the
    // logo column's width.
    add_summary_text(box, "VERDANA_BLUE_BOLD", 416, 4, -1, -1,
                     regular_season ? "Playoff-bound Teams:" : "Teams that made the Play-Offs:");
    auto *grid = new WM_GRID(416, 24, 676, box->height - 12, 20, 3, weights, skin_style_set("GRID_BLANK"),
                             skin_style_set("TABLE_SCROLLBAR"));
    box->add_child(grid, true);
    // The playoff marks read below come from the standings, so these are brought up to date first.
    // After the regular season the marks are not used.
    if (regular_season)
        league.update_standings(false, false);
    PTRARRAY teams;
    league.get_teams(&teams, true);
    // Stays 0 during the regular season, so no team is shown in the champion's red before the
    // title is decided.
    const int32_t champion = regular_season ? 0 : league.get_champion(league.season_year);
    int row = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (!team)
            continue;
        // During the season marks 0 and 3 are left out and any other mark lists the team;
        // afterwards the league is asked who is in the playoffs.
        const bool listed = regular_season ? team->playoff_mark != 0 && team->playoff_mark != 3
                                           : league.is_team_in_playoffs(team->team_id);
        if (!listed)
            continue;
        grid->set_cell(0, row, new WM_IMAGE(0, nullptr, 0, 0, team->get_logo_image(150, 150), 18, 18));
        grid->set_cell_button(1, row, team->get_name(true).c_str(),
                              skin_style_set(team->team_id == champion && champion != 0 ? "GRID_ENTRY_BUTTON_BOLD_RED"
                                                                                        : "GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team->team_id,
                              BUTTON_ON_RELEASE);
        // The left flag is cleared before the right one is set, otherwise the label would carry
        // both.
        if (WM_SCRIPT *record = grid->set_cell_text(2, row, summary_record_text(*team).c_str(), skin_style_set("GRID_ENTRY_RIGHT")))
            record->label_flags = (record->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
        // Counted only for listed teams, so skipped ones leave no gaps in the grid.
        ++row;
    }
}

void add_league_leaders(WM_SCREEN_OBJECT *box, LEAGUE &league)
{
    static const int16_t weights[] = {2, -34, 3};
    add_summary_text(box, "VERDANA_BLUE_BOLD", 692, 4, -1, -1, "League Leaders:");
    // The column ends at 992 even in a wider box, and at the box's edge in a narrower one.
    auto *grid = new WM_GRID(692, 24, std::min<int>(box->width, 992), box->height - 1, 15, 3, weights,
                             skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    box->add_child(grid, true);
    const int32_t own_team = human_manager_team_id();
    const DATABASE *database = app_state.database;
    int row = 0;
    for (const SUMMARY_LEADER_CATEGORY &category : SUMMARY_LEADERS) {
        PTRARRAY list;
        // The last argument limits the list to one player, as only the leader is shown.
        league.build_leader_list(&list, category.code, -1, 0, 0, league.season_year, false, 1);
        PLAYER *leader = list.count() > 0 ? list.get_as<PLAYER>(0) : nullptr;
        // A category without a leader takes no row, and the next one moves up.
        if (!leader)
            continue;
        // Read from the totals the leader holds once the list is built; nothing is calculated
        // here. The value stays 0 if the getter sets none.
        double value = 0;
        if (category.code >= 600)
            get_pitching_statistic(leader->pitching_totals, category.code, &value);
        else
            get_batting_statistic(leader->batting_totals, category.code, &value);
        grid->set_cell_text(0, row, category.label, skin_style_set("PANEL_PROFILE_LABEL"));
        grid->set_cell_text(1, row, summary_decimal_text(value, category.decimals).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        std::string name = leader->get_full_name().c_str();
        name += std::string(", ") + (database ? database->get_team_abbr(leader->team_id).c_str() : "");
        // The test against 0 keeps a leader without a team from being marked as the user's own
        // when the user manages no team.
        const bool own = leader->team_id != 0 && leader->team_id == own_team;
        grid->set_cell_button(2, row, name.c_str(),
                              skin_style_set(own ? "VERDANA_RED_BOLD_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE, leader->player_id,
                              BUTTON_ON_RELEASE);
        ++row;
    }
}

// A league with a parent gets the parent's abbreviation and its level in brackets after the name.
// A parent id that finds no league is treated like none, and the plain name is returned.
std::string summary_title(const LEAGUE &league)
{
    std::string title = league.name.c_str();
    const LEAGUE *parent = app_state.database && league.parent_league_id != 0
                               ? app_state.database->get_league(league.parent_league_id)
                               : nullptr;
    if (!parent)
        return title;
    title += std::string(" (") + parent->abbr.c_str();
    const std::string level_name = get_league_level_name(league.league_level, true).c_str();
    // The level is left out when the name already contains it, so it is not said twice. The search
    // uses one form of the level's name and the text added uses the other.
    if (title.find(level_name) == std::string::npos)
        title += std::string(", ") + get_league_level_name(league.league_level, false).c_str();
    return title + ")";
}

void add_upcoming_events(WM_SCREEN_OBJECT *box, const LEAGUE &league, const WORLD &world)
{
    add_summary_text(box, "VERDANA_BLUE_BOLD", 88, 32, -1, -1, "Upcoming Events:");
    std::vector<const LEAGUE_EVENT *> events;
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        // An event that starts today still counts as upcoming and is labelled "Today" below.
        if (event && !event->deleted && event->league_id == league.league_id
            && world.current_date.is_before_or_same_day(event->start_date))
            events.push_back(event);
    }
    // Only the first four are shown, so the sort decides which ones appear. Events on the same day
    // keep the world's order.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT *a, const LEAGUE_EVENT *b) {
        return a->start_date.is_before(b->start_date);
    });
    for (size_t k = 0; k < events.size() && k < SUMMARY_EVENT_LINES; ++k) {
        const LEAGUE_EVENT &event = *events[k];
        const bool today = event.start_date.same_day(world.current_date);
        const std::string when = today ? "Today" : get_date_text(2, event.start_date).c_str();
        add_summary_text(box, "VERDANA_BLACK_SMALL", 88, 50 + 18 * static_cast<int>(k), 400, -1,
                 when + ": " + event.name.c_str());
    }
}

// Rows of their own heights: the list's boxes and the gaps between them.
void set_grid_row_height(WM_GRID *grid, int row, int height)
{
    // The grid's vertical spacing is added on top, so that the cell itself keeps the height asked
    // for: 130 with a spacing of 2 makes a row of 132. A negative spacing counts as 0. A row that
    // does not exist is passed over, so the callers set its cell first.
    if (GRID_ROW *grid_row = grid->get_row(row))
        grid_row->set_height(grid->get_cell_style(), height + std::max<int>(0, grid->get_cell_style().y_spacing));
}

void add_spacer_row(WM_GRID *grid, int row)
{
    // Coordinates start at 0, so a gap of 4 has its bottom edge at 3. The league boxes use their
    // height less 1 for the same reason.
    grid->set_cell(0, row, new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, SUMMARY_GAP - 1, ""));
    set_grid_row_height(grid, row, SUMMARY_GAP);
}

}  // namespace

// Counts leagues, teams and players for each nation. An entry whose nation id finds no nation is
// left out of the count.
void count_world_nations(WORLD &world)
{
    // Cleared first, as the counts are kept in the nations and each new page counts again; without
    // this they would grow with every visit.
    for (int32_t i = 0; i < world.nations.count(); ++i)
        if (NATION *nation = world.nations.get(i))
            nation->league_count = nation->team_count = nation->player_count = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i))
            if (NATION *nation = world.get_nation(league->nation_id))
                ++nation->league_count;
    // Teams and players are kept in the database, so without one their counts stay at 0 while the
    // leagues are still counted.
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    // All-Star teams are not clubs of their own and would inflate the number.
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i); team && !team->allstar_team)
            if (NATION *nation = world.get_nation(team->nation_id))
                ++nation->team_count;
    // Retired, hidden and deleted players stay in the list by id but do not count.
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (const PLAYER *player = database->players_by_id.get(i);
            player && !player->retired && !player->hidden && !player->deleted)
            if (NATION *nation = world.get_nation(player->nation_id))
                ++nation->player_count;
}

// Puts each top league before its own minor leagues. If A is stronger than B and both are on level
// 1, the list is A, A's minors, B, B's minors, although plain level order would put B before A's
// minors.
void world_page_league_order(WORLD &world, std::vector<LEAGUE *> *listed)
{
    std::vector<LEAGUE *> sorted;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i))
            sorted.push_back(league);
    // Lower level numbers come first, then the stronger league. The minors under a parent are
    // picked from this same order and so need no sort of their own.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LEAGUE *a, const LEAGUE *b) {
        if (a->league_level != b->league_level)
            return a->league_level < b->league_level;
        return league_strength(*a) > league_strength(*b);
    });
    listed->clear();
    for (LEAGUE *league : sorted) {
        // Only a league without a parent opens a group; the others are added by the inner loop
        // under their parent.
        if (league->parent_league_id != 0)
            continue;
        listed->push_back(league);
        for (LEAGUE *minor : sorted)
            if (minor->parent_league_id == league->league_id)
                listed->push_back(minor);
    }
}

WORLD_PAGE::WORLD_PAGE(PAGE_MANAGER *page_manager, int32_t shown_tab)
    : PAGE_BASE(page_manager, WORLD_PAGE_ID), tab(shown_tab)
{
    // create_page() shows the counts but does not make them, so they must be ready before the page
    // is built. Without a loaded world nothing is counted.
    if (WORLD *world = get_loaded_world())
        count_world_nations(*world);
}

// Reads the user id and then the tab, the same order in which write_to_page_link() puts them; a
// change to one must be made in the other.
WORLD_PAGE::WORLD_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, WORLD_PAGE_ID)
{
    // The values are taken in the byte order in which they are stored.
    link.swap_bytes = false;
    // A link that cannot be read shows a message and leaves the object with its default tab and no
    // counting, since a constructor has no result to report.
    if (!link.get_int32(&user_id)) {
        error_msgbox("WORLD_PAGE::WORLD_PAGE - unable to read user id from page link");
        return;
    }
    // Read into a local first, so that a failed read does not touch the page's tab.
    int32_t read_tab = 0;
    if (!link.get_int32(&read_tab)) {
        error_msgbox("Unable to restore the page.", "WORLD_PAGE::WORLD_PAGE - unable to read tab from page link");
        return;
    }
    tab = read_tab;
    if (WORLD *world = get_loaded_world())
        count_world_nations(*world);
}

// A failed write ends the program, while a failed read in the constructor only shows a message.
bool WORLD_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("WORLD_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab))
        fatal_exit_with_message("WORLD_PAGE::write_to_page_link - unable to write tab to page link");
    return true;
}

bool WORLD_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for another kind of page, and for a null pointer, so both compare as
    // different. The user id is not compared: two world pages on the same tab count as equal.
    const auto *shown = dynamic_cast<const WORLD_PAGE *>(other);
    return shown && shown->tab == tab;
}

bool WORLD_PAGE::create_page(PAGE_MANAGER *)
{
    // The page can be built more than once, for example after a sort, so what the last build
    // gathered is reset. Otherwise the league names would be appended a second time and kml_menu
    // would still point to the old menu.
    listed_leagues.clear();
    summary_width = 0;
    kml_menu = nullptr;
    // With nothrow a failed allocation gives null instead of an exception, which is what lets the
    // check below end the program with a message.
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                                 world_tabs(), 2, tab, PANEL_FRAME_HOLDER_ROW, nullptr,
                                                 page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("WORLD_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    if (tab == WORLD_TAB_NATIONS)
        create_nations_table();
    else
        create_league_list();
    // Comes after the frame is made, because the menu is placed among the frame's holder objects.
    add_kml_menu();
    if (!set_title(tab == WORLD_TAB_NATIONS ? "Explore World" : "Game Home Screen", ""))
        error_msgbox("WORLD_PAGE::create_page - unable to set title");
    return true;
}

void WORLD_PAGE::add_kml_menu()
{
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_BUTTON_MENU"), "View in Google Earth...", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("WORLD_PAGE::create_page - unable to create menu");
    const DATABASE *database = app_state.database;
    // Either lookup may find nothing, and the menu texts then show empty brackets.
    const LEAGUE *league = database ? database->get_league(app_state.current_league_id) : nullptr;
    const TEAM *team = database ? database->get_team(app_state.current_team_id) : nullptr;
    const std::string abbreviation = league ? league->abbr.c_str() : "";
    const std::string team_name = team ? team->get_name(false).c_str() : "";
    // The id comes back to handle_page() as the command and decides what is exported. The items
    // are not in id order, 102 stands before 101, so the position in the menu must not be used to
    // tell them apart. The flag of the first player item divides the teams from the players.
    const struct {
        int32_t id;
        std::string text;
        bool separator;
    } items[] = {{100, "Teams of active League (" + abbreviation + ")", false},
                 {102, "Teams of active League (" + abbreviation + "), incl. Minors", false},
                 {101, "Teams of all Major Leagues", false},
                 {103, "All Teams of this Game", false},
                 {104, "Players of active Team (" + team_name + ")", true},
                 {105, "Players of active Team (" + team_name + "), incl. Minors", false},
                 {106, "Players of active League (" + abbreviation + ")", false},
                 {107, "All active Players of this Game", false}};
    for (const auto &item : items)
        menu->add_command_item(item.text.c_str(), page_owner_callback, item.id, 0, item.separator);
    // Called once all the items are in the menu.
    menu->position_popup();
    panel_frame->hide_holder_objects();
    // A menu the frame refuses belongs to nobody, so it is deleted here. kml_menu is set only
    // after the frame has taken the menu and otherwise keeps the null from create_page().
    if (!panel_frame->add_holder_object(menu)) {
        delete menu;
        return;
    }
    kml_menu = menu;
    panel_frame->layout_holder_objects();
}

void WORLD_PAGE::create_league_list()
{
    WORLD *world = get_loaded_world();
    if (!world)
        return;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    static const int16_t one_column[] = {1};
    auto *grid = new WM_GRID(0, 0, content->width - 1, content->height - 1, LIST_TITLE_HEIGHT, 1, one_column,
                             skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    content->add_child(grid, true);
    // The white title on the skin's dark band, so that it reads.
    auto *band = new WM_SCRIPT(skin_style_set("COMPLEX_MENU_BACKGROUND"), 0, 0, 0, LIST_TITLE_HEIGHT - 1, "");
    band->add_child(new WM_SCRIPT(skin_style_set("VERDANA_WHITE_BIG_BOLD"), 6, 2, -1, LIST_TITLE_HEIGHT - 3,
                                  "LEAGUES OF THIS GAME"),
                    true);
    grid->set_cell(0, 0, band);
    std::vector<LEAGUE *> listed;
    world_page_league_order(*world, &listed);
    const int count = static_cast<int>(listed.size());
    // When the boxes and gaps need more height than the grid has below the title, 16 pixels are
    // left free at the side for scrolling. Five leagues need 5 * 134 = 670, so in a grid 600 high,
    // with 572 below the title, the boxes are made narrower.
    summary_width = grid->width - (count * (SUMMARY_HEIGHT + SUMMARY_GAP) > grid->height - LIST_TITLE_HEIGHT ? 16 : 0);
    // Row 0 is the title and row 1 a gap. Each league then takes a row and a gap after it, so the
    // first stands in row 2 and the second in row 4.
    int row = 1;
    add_spacer_row(grid, row++);
    for (LEAGUE *league : listed) {
        // The names are joined with commas in the order shown; the separator is left out before
        // the first.
        listed_leagues += std::string(listed_leagues.empty() ? "" : ", ") + league->name.c_str();
        grid->set_cell(0, row, build_league_summary(*league, summary_width));
        // The height is set after the cell, because set_grid_row_height() needs the row to exist.
        set_grid_row_height(grid, row++, SUMMARY_HEIGHT);
        add_spacer_row(grid, row++);
    }
}

WM_SCREEN_OBJECT *WORLD_PAGE::build_league_summary(LEAGUE &league, int width)
{
    const WORLD *world = get_loaded_world();
    // A light box: the skin's dark menu background would hide the dark
    // texts of the events, records and leaders.
    auto *box = new WM_SCRIPT(skin_style_set("WORLD_LEAGUE_BOX"), 0, 0, width, SUMMARY_HEIGHT - 1, "");
    box->add_child(new WM_IMAGE(0, nullptr, 6, 6, league.get_logo_image(75, 75), 75, 75), true);
    const std::string title = summary_title(league);
    // The league's id travels with the button, so the global handler can open the right home page
    // without knowing this box.
    box->add_child(new WM_BUTTON(COMMAND_OPEN_LEAGUE_HOME_PAGE, APP_FRAMEWORK::global_handle_callback, 88, 8, -1, 36,
                                 skin_style_set("VERDANA_BLUE_BIG_BUTTON"), title.c_str(), nullptr, league.league_id),
                   true);
    if (world)
        add_upcoming_events(box, league, *world);
    // An empty label one pixel wide serves as the dividing line between the columns.
    add_summary_text(box, "COMPLEX_MENU_LINE", 408, 4, 409, box->height - 14, "");
    // Relies on the order of the league states: everything up to spring training has no season to
    // report. The early return also skips the standings update and the leader lists, which would
    // have nothing to work on.
    if (league.league_state <= LEAGUE_STATE_SPRING_TRAINING) {
        add_summary_text(box, "VERDANA_BLUE_BOLD", 416, 54, -1, -1,
                 league.league_state == LEAGUE_STATE_PRESEASON
                     ? "The league is in pre-season mode. There is not much to report at the moment."
                     : "The league is in spring training mode. There is not much to report at the moment.");
        return box;
    }
    add_playoff_teams(box, league);
    add_summary_text(box, "COMPLEX_MENU_LINE", 684, 4, 685, box->height - 14, "");
    add_league_leaders(box, league);
    return box;
}

void WORLD_PAGE::create_nations_table()
{
    WORLD *world = get_loaded_world();
    if (!world)
        return;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    static const int16_t weights[] = {2, 1, 1, 1, 1, 1, 1, 1};
    auto *grid = new WM_GRID(0, 0, content->width - 1, content->height - 1, 20, 8, weights,
                             skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), skin_style_set("TABLE_SCROLLBAR"));
    content->add_child(grid, true);
    static const char *const TITLES[8] = {"Nation", "Abbreviation", "Continent", "Population",
                                          "Leagues", "Teams",        "Players",   "Baseball Qual."};
    // The command carries the column number, so the order of these titles must match the sort keys
    // in sort_nations().
    for (int column = 0; column < 8; ++column)
        grid->set_cell_button(column, 0, TITLES[column], skin_style_set(column < 3 ? "GRID_TITLE_LEFT" : "GRID_TITLE_RIGHT"),
                              page_owner_callback, WORLD_SORT_FIRST + column, 0, BUTTON_ON_RELEASE);
    const auto right_text = [&](int column, int row, int32_t value) {
        if (WM_SCRIPT *label = grid->set_cell_text(column, row, get_number_with_commas(value).c_str(),
                                                   skin_style_set("GRID_ENTRY_RIGHT")))
            label->label_flags = (label->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
    };
    for (int32_t i = 0; i < world->nations.count(); ++i) {
        NATION *nation = world->nations.get(i);
        if (!nation)
            continue;
        // Row 0 holds the titles, so nation i stands in row i + 1.
        const int row = i + 1;
        grid->set_cell_button(0, row, nation->name.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_NATION_PAGE, nation->id,
                              BUTTON_ON_RELEASE);
        // The flag is copied into the abbreviation's label, and only when the nation has an image
        // with a width; otherwise the text stands alone.
        if (WM_SCRIPT *flag = grid->set_cell_text(1, row, nation->abbreviation.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            flag && nation->flag_image.width > 0)
            copy_image_to_script(&nation->flag_image, flag);
        grid->set_cell_text(2, row, nation->get_continent_name(), skin_style_set("GRID_ENTRY_LEFT"));
        right_text(3, row, nation->population);
        // The three counts were made when the page object was constructed, so they are as old as
        // the page.
        right_text(4, row, nation->league_count);
        right_text(5, row, nation->team_count);
        right_text(6, row, nation->player_count);
        if (WM_SCRIPT *quality = grid->set_cell_text(7, row, nation->get_baseball_quality_text(),
                                                     skin_style_set("GRID_ENTRY_RIGHT")))
            quality->label_flags = (quality->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
    }
}

// Sorts by the column whose number is the key. The sort changes the world's own list and not a
// copy, so the order lasts beyond this page and the table simply walks the list.
void WORLD_PAGE::sort_nations(uint8_t key)
{
    WORLD *world = get_loaded_world();
    // Choosing the same column again turns the direction round. This happens before the world is
    // checked, so the choice is kept even when there is nothing to sort.
    if (key == sort_key)
        sort_direction = sort_direction ? 0 : 1;
    sort_key = key;
    // Keys above 7 would read past the end of the table below.
    if (!world || key > 7)
        return;
    static const NATION_SORT_KEY KEYS[8] = {
        NATION_SORT_KEY::SHORT_NAME,   NATION_SORT_KEY::ABBREVIATION, NATION_SORT_KEY::CONTINENT_NAME,
        NATION_SORT_KEY::POPULATION,   NATION_SORT_KEY::LEAGUE_COUNT, NATION_SORT_KEY::TEAM_COUNT,
        NATION_SORT_KEY::PLAYER_COUNT, NATION_SORT_KEY::BASEBALL_QUALITY};
    // The first choice of a column: texts A to Z, numbers largest first.
    const bool text_key = key <= 2;
    // The direction flag is read in opposite ways: at 1 texts run from A to Z and numbers from
    // largest to smallest, at 0 both are reversed.
    const bool ascending = text_key ? sort_direction != 0 : sort_direction == 0;
    world->sort_nations(KEYS[key], ascending);
}

int WORLD_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int WORLD_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t)
{
    // The frame itself as source means that another tab was chosen. The command is not looked at;
    // the tab comes from the frame, and a new page replaces this one instead of being rebuilt in
    // place.
    if (panel_frame && source == panel_frame) {
        auto *page = new (std::nothrow) WORLD_PAGE(manager, panel_frame->get_selected_item_id());
        if (!page)
            fatal_exit_with_message("WORLD_PAGE::handle_page - unable to create page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    // Turns the command back into a column: WORLD_SORT_FIRST + 3 gives key 3, the population.
    if (command >= WORLD_SORT_FIRST && command <= WORLD_SORT_LAST) {
        sort_nations(static_cast<uint8_t>(command - WORLD_SORT_FIRST));
        // The grid still shows the old order, so it has to be built again from the sorted list.
        return PMC_REBUILD_PAGE;
    }
    if (command >= WORLD_KML_FIRST) {
        const int kind = command - WORLD_KML_FIRST;
        // These two kinds export the players of a team and so need the team's id; every other kind
        // is given the league's id.
        const bool by_team = kind == KML_KIND_ROSTER_PLAYERS || kind == KML_KIND_ORGANIZATION_PLAYERS;
        FOLDER folder;
        VOND_STRING file_name;
        // The export fills in the folder and the file name, so the file is opened only after it
        // reports success.
        if (export_kml(kind, nullptr, &folder, &file_name, by_team ? app_state.current_team_id
                                                                   : app_state.current_league_id))
            shell_open(&folder, file_name.c_str());
    }
    return PMC_NOTHING;
}

// Builds the page from a stored link. A page is returned even when the link could not be read in
// full, as the constructor only reports that with a message.
WM_PAGE_BASE *make_world_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new WORLD_PAGE(manager, link);
}

int open_world_page(int32_t tab)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    // Without a page manager there is nowhere to show the page, so the call does nothing and says
    // so to the caller.
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) WORLD_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("WORLD_PAGE - unable to create page");
    // The page is handed over first, and the returned code then asks the caller to carry out the
    // change.
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

void install_world_page()
{
    // Ties the page's id to the function that rebuilds it, so this must have run before a stored
    // link to the world page can be opened.
    register_page_constructor(WORLD_PAGE_ID, make_world_page);
}
