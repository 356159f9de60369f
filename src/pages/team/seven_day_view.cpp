// seven_day_view.cpp - the team page's 7-day lineups tab: the compact
// player list, the rules grid, one column per weekday with its date,
// opponent, probable starters and lineup, and the commands and drops that
// fill the days.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/strategy_tabs.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/player_drag.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

// The 7-day tab's list choices outlive the page, as the other team lists' do.
SMALL_PLAYER_LIST_STATE seven_day_list_state;

namespace {

// One rule of the settings grid. "yes" is stored as 1 and "no" as 0 in the field.
// handle_seven_day_command maps the same command back to a field, so the two places have to agree.
struct SEVEN_DAY_SETTING {
    const char *label, *yes, *no;
    int32_t command;
    uint8_t TEAM::*field;
};

// The order decides the grid row (index + 1) and the place in seven_day_settings_lists. The five
// rules fill rows 1 to 5; a seventh would land on row 7, where the clear button stands.
const SEVEN_DAY_SETTING SEVEN_DAY_SETTINGS[] = {
    {"Use 7-day lineups", "YES", "No, use normal lineups", SD_USE_SEVEN_DAY_LINEUPS, &TEAM::use_7_day_lineups},
    {"Allow use of alternative lineup", "YES, if handedness doesn't match", "No, stick to daily lineups",
     SD_ALLOW_ALTERNATIVE_LINEUP, &TEAM::allow_alternative_lineup},
    {"Allow use of depth chart", "YES, allow starting subs", "No starting subs allowed", SD_ALLOW_DEPTH_CHART_SUBS,
     &TEAM::allow_depth_chart_subs},
    {"Sit starting pitcher if tired", "YES, allow SP sub", "No, force start", SD_SIT_TIRED_STARTER,
     &TEAM::sit_tired_starting_pitcher},
    {"Clear lineup after use", "YES", "No", SD_CLEAR_LINEUP_AFTER_USE, &TEAM::clear_lineup_after_use},
};

constexpr int DAY_ROW_HEIGHT = 15;
constexpr int DAY_BUTTON_ROW_HEIGHT = 16;
// The grid starts below the date, opponent and starter lines, the last of which ends at 52.
constexpr int DAY_GRID_TOP = 54;
// The heading takes the row before this one and the two buttons the rows after it, so the lineup
// slots have to end above row 9.
constexpr int STARTER_ROW = 10;
constexpr int TODAY_FRAME = 3;

std::string initial_and_last_name(const PLAYER &player)
{
    return player.get_initial_and_last_name(true).c_str();
}

// The days from the world's current date to the next date on weekday d.
int days_until_weekday(const CALENDAR_DATE &today, int weekday)
{
    // The remainder of a negative number is negative in C++, hence the second step. From Friday
    // (6) to Monday (2): -4 % 7 is -4, plus 7 is 3, so three days. The same weekday gives 0, not
    // 7.
    return ((weekday - today.get_day_of_week()) % 7 + 7) % 7;
}

// Also used with an empty text to draw plain backgrounds and boxes. Returns null when the script
// can't be made, so a caller that adds children to it has to check.
WM_SCRIPT *add_text(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const std::string &text,
                    const char *style)
{
    auto *script = new (std::nothrow) WM_SCRIPT(team_style(style), left, top, right, bottom, text.c_str());
    if (script)
        parent->add_child(script, true);
    return script;
}

}  // namespace

// Adds 2 for the designated hitter and 1 for a left-handed starter, so a left-hander in a game
// with the designated hitter gives 3. An unknown starter leaves daily_vs_lhp at 0 and so counts as
// a right-hander.
int seven_day_lineup_kind(const TEAM &team, int day)
{
    const bool versus_right = !team.daily_vs_lhp[day];
    const bool with_dh = team.daily_uses_dh[day] != 0;
    return versus_right ? (with_dh ? 2 : 0) : (with_dh ? 3 : 1);
}

// Forgets the tab's widgets without deleting them. It has to run when they go away, because
// handle_seven_day_drop tests the remembered cells for a hit; null cells and cleared game flags
// make it pass a day over.
void TEAM_PAGE::clear_seven_day_members()
{
    seven_day_list = nullptr;
    scout_menu = nullptr;
    std::fill(std::begin(seven_day_has_game), std::end(seven_day_has_game), 0);
    std::fill(std::begin(day_grids), std::end(day_grids), nullptr);
    std::fill(std::begin(day_starter_cells), std::end(day_starter_cells), nullptr);
    // The array has three dimensions, so it is filled as one flat run from its first element;
    // std::begin and std::end would step over whole days instead of pointers.
    std::fill(&day_cells[0][0][0], &day_cells[0][0][0] + sizeof day_cells / sizeof day_cells[0][0][0], nullptr);
    std::fill(std::begin(seven_day_settings_lists), std::end(seven_day_settings_lists), nullptr);
    std::fill(&day_buttons[0][0], &day_buttons[0][0] + sizeof day_buttons / sizeof day_buttons[0][0], nullptr);
    seven_day_clear_button = seven_day_fill_button = nullptr;
}

// The list reports 10 x day + slot + 1, so day 1, slot 4 sends 15, and handle_seven_day_command
// takes it apart again. The caller owns the list until a grid accepts it.
WM_SCREEN_OBJECT *TEAM_PAGE::create_seven_day_position_list(int day, int slot, int position, bool with_dh)
{
    auto *list = new (std::nothrow) WM_LIST_BOX(
        team_style("DIALOG_LIST_BOX_ITEM"), team_style("DIALOG_LIST_BOX_POPUP"),
        team_style("VERDANA_BLUE_BOLD_SMALL_BUTTON"), 0, 0, 39, DAY_ROW_HEIGHT - 1, page_owner_callback,
        SD_DAY_POSITION, 10 * day + slot + 1, team_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
        team_style("DIALOG_LIST_BOX_SCROLL_UP"), team_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    if (!list)
        return nullptr;
    // Value 0 stands for no position and is also what seven_day_selection falls back to.
    list->append_item("-", 0);
    // Without the designated hitter the loop stops one position earlier, so that he can't be
    // chosen.
    for (int p = FIRST_FIELD_POSITION; p <= (with_dh ? DH_POSITION : DH_POSITION - 1); ++p)
        list->append_item(get_position_name(p, false, false).c_str(), p);
    list->select_item_by_value(position, true);
    return list;
}

// Puts the menu that picks whose ratings are shown into the frame's holder. Failing to create the
// menu ends the program, while failing to place it just leaves the tab without one.
void TEAM_PAGE::create_seven_day_scout_menu()
{
    DATABASE &database = *app_state.database;
    const int32_t scout = app_state.local_user.ratings_scout;
    // A scout id of 0 or less, or one the database doesn't find, makes the caption name KSA.
    const COACH *shown_scout = scout > 0 ? database.get_coach(scout) : nullptr;
    const std::string caption =
        std::string("Scouted by: ") + (shown_scout ? shown_scout->get_full_name().c_str() : "KSA");
    scout_menu = make_team_holder_menu("PANEL_BUTTON_MENU", caption.c_str(), MENU_BELOW, false);
    if (!scout_menu)
        fatal_exit_with_message("TABLE::create_scouting_menu - unable to create filter menu");
    // Both items send the same command and differ in the value: -1 here, the director's id below.
    scout_menu->add_command_item("KSA", page_owner_callback, TP_SCOUTING_ASSOCIATION, -1, false);
    const HUMAN_MANAGER *human = database.active_human_manager;
    // The director offered is that of the active manager's own team, not of the team on the page.
    // Without such a manager, team or director the menu has the one item.
    const TEAM *own = human ? database.get_team(human->team_id) : nullptr;
    if (COACH *director = own ? database.get_coach(get_scouting_director_id(*own)) : nullptr)
        scout_menu->add_command_item((std::string(director->get_full_name().c_str()) + " (Scouting Director)").c_str(),
                                     page_owner_callback, TP_SCOUTING_ASSOCIATION, director->player_id, true);
    frame->hide_holder_objects();
    // The holder takes the menu over only when this succeeds; otherwise it is deleted here and the
    // member cleared, so that no stale pointer is left.
    if (!frame->add_holder_object(scout_menu)) {
        delete scout_menu;
        scout_menu = nullptr;
    }
    frame->layout_holder_objects();
}

// Fills the upper right half of the tab, beside the player list and as tall as it. Without control
// the lists and buttons are shown but disabled.
void TEAM_PAGE::create_seven_day_settings_grid(int width, int height, bool control)
{
    WM_SCREEN_OBJECT *content = frame->content();
    // The player list uses the same height. With a content height of 600 this is 240, which gives
    // 12 rows, and the day columns start at 242.
    const int bottom = std::max(20, height / 2 - 60);
    static const int16_t one[] = {1};
    static const int16_t two[] = {1, 1};
    WM_GRID *grid = create_simple_grid_with_background(content, width / 2, 0, width - 1, bottom, 1, one,
                                                       static_cast<int16_t>(std::max(1, bottom / 20)),
                                                       team_style("GRID_DEFAULT_FIXED_TOP"),
                                                       team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    // Written while the grid still has one column, so the title spans it; the rules below need
    // two.
    grid->set_cell_text(0, 0, tab_title_text("7-Day Lineups Settings").c_str(), team_style("GRID_TITLE_LEFT"));
    grid->set_column_widths(2, two);
    // A list fits half the grid less its margins, and is at least 40 wide. A content width of 1000
    // gives (500 - 4) / 2 - 4 = 244.
    const int list_width = std::max(40, (width / 2 - 4) / 2 - 4);
    for (size_t i = 0; i < std::size(SEVEN_DAY_SETTINGS); ++i) {
        const SEVEN_DAY_SETTING &setting = SEVEN_DAY_SETTINGS[i];
        const int row = static_cast<int>(i) + 1;
        grid->set_cell_text(0, row, setting.label, team_style("PANEL_PROFILE_LABEL"));
        WM_LIST_BOX *list = make_lineup_tab_list(setting.command, 0, list_width);
        if (!list)
            continue;
        list->append_item(setting.yes, 1);
        list->append_item(setting.no, 0);
        // Any value but 0 in the field selects the "yes" item.
        list->select_item_by_value(team->*setting.field ? 1 : 0, true);
        list->set_enabled(control);
        // A list the grid refuses still belongs to this method, so it is deleted and its place in
        // seven_day_settings_lists stays unset.
        if (!grid->set_cell(1, row, list)) {
            delete list;
            continue;
        }
        seven_day_settings_lists[i] = list;
    }
    // Row 6 is left blank between the rules and the buttons.
    seven_day_clear_button = grid->set_cell_button(0, 7, "Clear all Lineups", team_style("PANEL_BUTTON_SMALL"),
                                                   page_owner_callback, SD_CLEAR_ALL_DAYS, 0, BUTTON_ON_RELEASE);
    seven_day_fill_button = grid->set_cell_button(0, 8, "Auto-fill all lineups", team_style("PANEL_BUTTON_SMALL"),
                                                  page_owner_callback, SD_AUTO_FILL_DAYS, 0, BUTTON_ON_RELEASE);
    for (WM_BUTTON *button : {seven_day_clear_button, seven_day_fill_button})
        if (button)
            button->set_enabled(control);
}

// Builds the tab and, while drawing, works out what the commands need later: whether each day has
// a game, the opposing starter's hand and the designated-hitter rule. Paste, auto-fill and drops
// read these, so they depend on this view having been made for the same team and date.
void TEAM_PAGE::create_seven_day_lineups_view()
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    const bool control = may_control_team();
    create_seven_day_scout_menu();
    // Set before the panel is made, because the panel is given a pointer to this state.
    seven_day_list_state.kind = SMALL_LIST_ACTIVE_ROSTER;
    seven_day_list_state.is_lineups_tab = 1;
    seven_day_list = new (std::nothrow) SMALL_PLAYER_LIST_PANEL(0, 0, width / 2 - 2, std::max(20, height / 2 - 60),
                                                                 team, app_state.local_user.ratings_scout,
                                                                 &seven_day_list_state, false);
    if (seven_day_list)
        content->add_child(seven_day_list, true);
    create_seven_day_settings_grid(width, height, control);
    // The marks are rebuilt from nothing: create_day_grid sets them again for the players it
    // finds. Without this, a player just taken off his last day would still count as in a lineup.
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (auto *listed = team->players.get_as<PLAYER>(i))
            listed->in_lineup = 0;
    const CALENDAR_DATE today = database.world ? database.world->current_date : CALENDAR_DATE();
    // Without a current date no weekday can be placed, so the tab ends with the list and the
    // settings.
    if (!today.is_set())
        return;
    // Seven columns with six gaps of 2 between them. A width of 1000 gives 141; the last column
    // then starts at 858 and ends at 999.
    const int column_width = (width - 12) / 7;
    const int top = height / 2 - 58;
    std::string hand_text;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const int day = weekday - 1;
        // The columns stand in fixed order from Sunday, and each shows the next date on its
        // weekday. On a Wednesday (4) the Sunday column is four days ahead, while Wednesday's own
        // shows today.
        const int offset = days_until_weekday(today, weekday);
        CALENDAR_DATE date = today;
        date.add_days(offset);
        const int left = day * (column_width + 2);
        const int right = left + column_width;
        WM_SCREEN_OBJECT *column = new (std::nothrow)
            WM_SCRIPT(team_style("BLANK"), left, top, right, height - 1, "");
        if (!column)
            continue;
        content->add_child(column, true);
        // The bounds are inclusive, hence the + 1. Today's box gives up the frame on both sides: a
        // column 142 wide leaves 136.
        const int column_w = right - left + 1 - 2 * (offset == 0 ? TODAY_FRAME : 0);
        const int column_h = height - top - 2 * (offset == 0 ? TODAY_FRAME : 0);
        // Today's box stands inset in the blue background, which frames it.
        const int inset = offset == 0 ? TODAY_FRAME : 0;
        // Added before the box, which then covers all of it but the edge.
        if (offset == 0)
            add_text(column, 0, 0, right - left, height - top - 1, "", "BLUE_BACKGROUND");
        WM_SCREEN_OBJECT *box = add_text(column, inset, inset, inset + column_w - 1, inset + column_h - 1, "", "BOX_STATS");
        if (!box)
            continue;
        const std::string header = std::string(get_weekday_name(date, true).c_str()) + ", "
                                   + std::to_string(date.month) + "/" + std::to_string(date.day) + "/"
                                   + std::to_string(date.year);
        add_text(box, 2, 2, column_w - 3, 17, header, offset == 0 ? "VERDANA_RED_BOLD_SMALL" : "VERDANA_BLACK_SMALL");
        // Reset first, so that a hand found for an earlier opponent doesn't outlast a day off or
        // an unknown starter.
        team->daily_vs_lhp[day] = 0;
        int home = 0;
        const int32_t opponent_id = database.world->find_opponent_on_date(date, team_id, &home);
        TEAM *opponent = opponent_id > 0 ? database.get_team(opponent_id) : nullptr;
        // No grid is made for a day off, so it has no cells to drop on and no buttons. The cleared
        // flag also tells auto-fill to empty the day.
        if (!opponent) {
            add_text(box, 2, 20, column_w - 3, 35, "Off-day!", "VERDANA_BLACK_BOLD_SMALL");
            seven_day_has_game[day] = 0;
            continue;
        }
        seven_day_has_game[day] = 1;
        add_text(box, 2, 20, column_w - 3, 35, std::string(home ? "vs " : "at ") + opponent->get_name(false).c_str(),
                 "VERDANA_BLACK_BOLD_SMALL");
        // Asked by days ahead, the same count that auto-fill uses for the team's own starter.
        PLAYER *starter = lineup_tab_player(opponent->get_probable_starter(offset));
        if (starter) {
            starter->calc_season_pitching_stats(opponent->league_id, 0, 0, 1, -1);
            // The hand decides more than this text: it also picks the lineup that gets pasted and
            // the paste button's caption.
            const bool left_handed = starter->throws == 2;
            hand_text = left_handed ? "vs. LHP" : "vs. RHP";
            team->daily_vs_lhp[day] = left_handed ? 1 : 0;
            if (WM_BUTTON *link = make_player_link(2, 37, column_w - 3, 52, *starter,
                                                   hand_text + " " + initial_and_last_name(*starter),
                                                   "VERDANA_BLUE_SMALL_BUTTON"))
                box->add_child(link, true);
        } else {
            add_text(box, 2, 37, column_w - 3, 52, "Unknown Starter", "VERDANA_BLACK_SMALL");
        }
        // The home team's sub-league sets the designated-hitter rule for both sides, so a road
        // game follows the opponent's. If its league isn't found, the day counts as having none.
        const TEAM &home_team = home ? *team : *opponent;
        const LEAGUE *home_league = database.get_league(home_team.league_id);
        team->daily_uses_dh[day] = home_league && home_league->sub_league_uses_dh(home_team.sub_league_id) ? 1 : 0;
        // Has to come after the hand and the designated-hitter rule are stored, since the position
        // lists and the paste caption read them.
        create_day_grid(box, day, column_w, column_h, control);
    }
}

// Lays out one day: the slots, the starter's heading and cell, then the two buttons. The cells are
// remembered by day and slot so that handle_seven_day_drop can find where a player lands.
void TEAM_PAGE::create_day_grid(WM_SCREEN_OBJECT *box, int day, int column_w, int column_h, bool control)
{
    static const int16_t widths[] = {-14, 10, 4};
    auto *grid = new (std::nothrow) WM_GRID(2, DAY_GRID_TOP, column_w - 3, column_h - 3, DAY_ROW_HEIGHT, 3, widths,
                                            team_style("GRID_WHITE"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    box->add_child(grid, true);
    grid->maximum_row_count = -1;
    day_grids[day] = grid;
    const bool with_dh = team->daily_uses_dh[day] != 0;
    for (int slot = 0; slot < LINEUP_TAB_SLOTS; ++slot) {
        const LINEUP_SPOT &spot = team->daily_lineups[day][slot];
        PLAYER *player = lineup_tab_player(spot.player_id);
        if (!player) {
            // Empty slots are remembered too, in all three columns, so that a player can be
            // dropped on them.
            for (int column = 0; column < 3; ++column)
                day_cells[day][slot][column] = set_empty_lineup_cell(grid, column, slot, "VERDANA_BLACK_SMALL_LEFT");
            continue;
        }
        player->in_lineup = 1;
        day_cells[day][slot][0] =
            grid->set_cell_text(0, slot, get_bats_text(player->bats, false).c_str(), team_style("VERDANA_BLACK_SMALL_LEFT"));
        // The last argument travels with the drag: day + 1 names the source day and leaves 0 for
        // the player list.
        day_cells[day][slot][1] = set_dragged_player_cell(grid, 1, slot, *player, initial_and_last_name(*player),
                                                          "VERDANA_BLUE_SMALL_BUTTON", day + 1);
        auto *list = static_cast<WM_LIST_BOX *>(create_seven_day_position_list(day, slot, spot.position, with_dh));
        if (list)
            list->set_enabled(control);
        // The refused list is deleted and the pointer cleared before it is stored below; the drop
        // test skips null cells but would follow a dangling one.
        if (list && !grid->set_cell(2, slot, list)) {
            delete list;
            list = nullptr;
        }
        day_cells[day][slot][2] = list;
    }
    static const int16_t one[] = {1};
    // From here down the rows have a single column, so this has to wait until the slots are
    // written.
    grid->set_column_widths(1, one);
    grid->set_cell_text(0, STARTER_ROW - 1, "Starting Pitcher:", team_style("VERDANA_BLACK_BOLD_SMALL"));
    // Filled or empty, the cell is remembered as a drop target. When it holds a player, its
    // pointer is also how a drag of the starter is recognised.
    if (PLAYER *starter = lineup_tab_player(team->daily_starting_pitchers[day])) {
        starter->in_lineup = 1;
        const std::string caption = std::string(get_throws_text(starter->throws, false).c_str()) + "HP "
                                    + initial_and_last_name(*starter);
        day_starter_cells[day] = set_dragged_player_cell(grid, 0, STARTER_ROW, *starter, caption,
                                                         "VERDANA_BLUE_SMALL_BUTTON", day + 1);
    } else {
        day_starter_cells[day] =
            grid->set_cell_text(0, STARTER_ROW, "Drag&Drop SP here.", team_style("VERDANA_BLACK_SMALL_LEFT"));
    }
    grid->set_row_height(DAY_BUTTON_ROW_HEIGHT);
    day_buttons[day][0] = grid->set_cell_button(0, STARTER_ROW + 1, "Clear Lineup", team_style("PANEL_BUTTON_SMALL"),
                                                page_owner_callback, SD_CLEAR_DAY, day + 1, BUTTON_ON_RELEASE);
    // The caption names just the hand, while the designated-hitter rule also counts: "vs. LHP"
    // pastes lineup 1 or 3, "vs. RHP" 0 or 2.
    day_buttons[day][1] =
        grid->set_cell_button(0, STARTER_ROW + 2, team->daily_vs_lhp[day] ? "Paste LU vs. LHP" : "Paste LU vs. RHP",
                              team_style("PANEL_BUTTON_SMALL"), page_owner_callback, SD_PASTE_DAY, day + 1,
                              BUTTON_ON_RELEASE);
    for (WM_BUTTON *button : day_buttons[day])
        if (button)
            button->set_enabled(control);
}
