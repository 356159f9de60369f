// options_view.cpp - the manager options view: his profile, password and
// play modes, the news he subscribes to, what stops auto-play, and who runs
// which part of the team, now and while he is on vacation.
#include <cstdint>
#include <iterator>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/people/person_picture_actions.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"

namespace {

// Builds the options view as two grids over the active manager's settings, with a row of buttons
// in the frame. Each control starts from the stored value and carries a command code to
// page_owner_callback, so a change is handled by the page's command handler and not here.
// create_options_view fills the left grid, calls create_team_control_grid for the right one, and
// only then restores the scroll positions kept from the previous build. What is shown or enabled
// depends on whether the league is online, whether the manager is commissioner, and whether his
// team has a parent team. This struct pairs a list caption with the value by which the list
// selects its entry.
struct MANAGER_OPTIONS_ITEM {
    const char *caption;
    int32_t value;
};

// The values are whole hours from UTC, running from 12 down to -11, and the stored time zone is
// matched against them by value. The order of the entries therefore affects only the display.
constexpr MANAGER_OPTIONS_ITEM OPTIONS_TIME_ZONES[] = {
    {"UTC + 12 hours", 12},
    {"UTC + 11 hours", 11},
    {"UTC + 10 hours", 10},
    {"UTC + 9 hours (Japan / Korea Standard Time)", 9},
    {"UTC + 8 hours", 8},
    {"UTC + 7 hours", 7},
    {"UTC + 6 hours", 6},
    {"UTC + 5 hours", 5},
    {"UTC + 4 hours", 4},
    {"UTC + 3 hours", 3},
    {"UTC + 2 hours (Eastern European Time)", 2},
    {"UTC + 1 hour (Central European Time)", 1},
    {"UTC (Greenwich Mean Time)", 0},
    {"UTC - 1 hour", -1},
    {"UTC - 2 hours", -2},
    {"UTC - 3 hours", -3},
    {"UTC - 4 hours", -4},
    {"UTC - 5 hours (EST, Eastern Standard Time)", -5},
    {"UTC - 6 hours (CST, Central Standard Time)", -6},
    {"UTC - 7 hours (MST, Mountain Standard Time)", -7},
    {"UTC - 8 hours (PST, Pacific Standard Time)", -8},
    {"UTC - 9 hours (AST, Alaska Standard Time)", -9},
    {"UTC - 10 hours", -10},
    {"UTC - 11 hours", -11},
};

// Scope 0 also disables the nine category boxes in create_options_view. The scopes do not simply
// grow: 3 is the league without the organization, 4 is both.
constexpr MANAGER_OPTIONS_ITEM OPTIONS_NEWS_SCOPES[] = {
    {"No news, only personal messages", 0},    {"News from your team only", 1},
    {"News from your entire organization", 2}, {"News from your league", 3},
    {"News from your league & organization", 4}, {"News from the entire world", 5},
};

// The stop reads injury_threshold as the choice's index (see
// injury_stop_minimum_days), so the items carry their index.
constexpr MANAGER_OPTIONS_ITEM OPTIONS_INJURY_LIMITS[] = {
    {"No Injury Limit", 0},          {"Out for at least 3 days", 1},  {"Out for at least 5 days", 2},
    {"Out for at least 1 week", 3},  {"Out for at least 2 weeks", 4}, {"Out for at least 3 weeks", 5},
    {"Out for at least 1 month", 6}, {"Out 2 months or more", 7},
};

// Unlike the injury limits, these entries carry the percentage itself: a dtd_threshold of 15
// selects "Min. 15% performance drop", which is the entry at index 3.
constexpr MANAGER_OPTIONS_ITEM OPTIONS_DTD_LIMITS[] = {
    {"No Limit", 0},
    {"Min. 5% performance drop", 5},
    {"Min. 10% performance drop", 10},
    {"Min. 15% performance drop", 15},
    {"Min. 20% performance drop", 20},
    {"Min. 25% performance drop", 25},
    {"30% or more performance drop", 30},
};

// The position is the meaning: entry i labels news_subscriptions[i] and is sent as
// MO_NEWS_FIRST_CATEGORY + i. Reordering the captions alone would attach them to the wrong
// settings.
constexpr const char *OPTIONS_NEWS_CATEGORIES[MANAGER_NEWS_SUBSCRIPTIONS] = {
    "General league news", "Trades & transactions",  "Contract news",
    "RUV news stories",    "Game performances",      "Special accomplishments",
    "Major awards",        "Minor awards",           "Injury news",
};

constexpr int OPTIONS_LIST_HEIGHT = 18;
constexpr int OPTIONS_HOLDER_BUTTON_HEIGHT = 20;
constexpr int16_t OPTIONS_ONE_COLUMN[] = {1};
// One share for the label and two for the control: in a half of 600 pixels the control gets 400,
// which is the half * 2 / 3 passed as the width of the news scope list.
constexpr int16_t OPTIONS_LABEL_COLUMNS[] = {1, 2};
constexpr int16_t OPTIONS_EVEN_COLUMNS[] = {1, 1};
// Three shares to two: in a half of 600 pixels the control column is 240 wide, the half * 2 / 5
// used for list_width. The widths and that formula have to change together.
constexpr int16_t OPTIONS_CONTROL_COLUMNS[] = {3, 2};

// CONTROL_KIND does not convert to an index by itself, so the accesses to the control arrays go
// through this cast.
int options_control_index(CONTROL_KIND kind)
{
    return static_cast<int>(kind);
}

// Creates a list, fills it and selects the entry whose value matches the setting. Allocation
// failure ends the program through fatal_exit_with_message, so callers use the result without a
// null check.
WM_LIST_BOX *options_make_list(int32_t command, int width, const MANAGER_OPTIONS_ITEM *items, size_t count, int32_t value)
{
    // A width of 0, as the time zone row passes, gives a size of 1 by 1. A positive width is
    // passed on less one, as the height is: 400 becomes 399 by 17.
    auto *list = new (std::nothrow)
        WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                    skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, width > 0 ? width - 1 : 1,
                    width > 0 ? OPTIONS_LIST_HEIGHT - 1 : 1, page_owner_callback, command, 0,
                    skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    if (!list)
        fatal_exit_with_message("MANAGER_HOME_PAGE::create_options_view - unable to create a list box");
    for (size_t i = 0; i < count; ++i)
        list->append_item(items[i].caption, items[i].value);
    // The selection goes by value among the items already appended, so it has to follow the loop.
    list->select_item_by_value(value, true);
    return list;
}

WM_CHECK_BOX *options_make_check_box(int32_t command, const char *caption, bool checked, bool enabled = true)
{
    auto *box = new (std::nothrow)
        WM_CHECK_BOX(command, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), caption);
    if (!box)
        fatal_exit_with_message("MANAGER_HOME_PAGE::create_options_view - unable to create a check box");
    box->set_checked(checked);
    box->set_enabled(enabled);
    return box;
}

// Leaves the grid on a single column. A caller that goes on with label and control rows must set
// its own column widths again, as the sections below do.
void options_set_title_row(WM_GRID *grid, int row, const char *text)
{
    VOND_STRING upper(text);
    upper.to_upper();
    grid->set_column_widths(1, OPTIONS_ONE_COLUMN);
    grid->set_cell_text(0, row, upper.c_str(), skin_style_set("GRID_TITLE_LEFT"));
}

// Writes column 0 only; the two-column widths must already be set, and the caller fills column 1.
void options_set_label(WM_GRID *grid, int row, const char *text)
{
    grid->set_cell_text(0, row, text, skin_style_set("PANEL_PROFILE_LABEL"));
}

// Takes a width and converts it to a right edge: x 0 and width 600 give 0 to 599. The bottom edge
// is height - 2. Like the other makers here it does not return on allocation failure.
WM_GRID *options_make_options_grid(int x, int width, int height, int row_height)
{
    auto *grid = new (std::nothrow)
        WM_GRID(x, 0, x + width - 1, height - 2, row_height, 1, OPTIONS_ONE_COLUMN,
                skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        fatal_exit_with_message("MANAGER_HOME_PAGE::create_options_view - unable to create a grid");
    return grid;
}

// One control row: the "GM of" text when the parent organisation decides,
// else the list.
void options_set_control_row(WM_GRID *grid, int row, const char *label, const TEAM *parent, int32_t command,
                     const MANAGER_OPTIONS_ITEM (&items)[2], uint8_t value, int list_width, bool enabled = true)
{
    options_set_label(grid, row, label);
    // When the parent team's GM decides, the row is only text: no list is made, so its command
    // cannot be sent from this row and the stored value is left alone.
    if (parent) {
        const std::string text = std::string("GM of ") + parent->get_name(false).c_str();
        grid->set_cell_text(1, row, text.c_str(), skin_style_set("GRID_ENTRY_RIGHT"));
        return;
    }
    // Both lists of items hold the manager's choice as 0 and the computer's as 1, so the control
    // byte serves directly as the value to select.
    WM_LIST_BOX *list = options_make_list(command, list_width, items, 2, value);
    list->set_enabled(enabled);
    grid->set_cell(1, row, list);
}

}  // namespace

// Names who acts for the manager when the computer is in charge. It falls back to "Manager
// (Computer)" if coaches do not count, the team is null or has no manager, or the coach is not
// found.
std::string manager_computer_entry(const WORLD *world, const TEAM *team, bool vacation_section)
{
    const DATABASE *database = app_state.database;
    // The vacation section names the coach even in a world that does not use coaches; the current
    // settings do so only when use_coaches is set.
    const bool staff_counts = vacation_section || (world && world->use_coaches);
    const COACH *coach = staff_counts && team && team->manager != 0 && database ? database->get_coach(team->manager)
                                                                                : nullptr;
    // The name is copied into the string within this one statement, while the temporary that
    // c_str() points into still exists. Splitting it up would leave a dangling pointer.
    const std::string name = coach ? coach->get_initial_and_last_name().c_str() : "Manager";
    return name + " (Computer)";
}

// Handing roster moves to the computer hands over minor league signings and promotions as well.
// This writes to the array it is given, so building the view can change the manager's stored
// settings. Minor league lineups are not touched. For any other roster value it returns false and
// leaves the array as it stands.
bool couple_minor_controls(uint8_t *controls)
{
    if (controls[options_control_index(CONTROL_KIND::ROSTER_MOVES)] != 1)
        return false;
    controls[options_control_index(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS)] = 1;
    controls[options_control_index(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS)] = 1;
    return true;
}

// The order of the calls is the order in which the buttons are added. "Resign from Team" is left
// out without full rights, whereas a button that merely does not apply at the moment, such as "Set
// Password" with no password in use, is present but disabled.
void MANAGER_HOME_PAGE::add_options_holder_buttons(const HUMAN_MANAGER &manager, bool full_rights)
{
    auto add = [this](const char *caption, int32_t command, bool enabled) {
        auto *button = new (std::nothrow) WM_BUTTON(command, page_owner_callback, 0, 0, 99, OPTIONS_HOLDER_BUTTON_HEIGHT - 1,
                                                    skin_style_set("PANEL_BUTTON"), caption);
        if (!button)
            fatal_exit_with_message("MANAGER_HOME_PAGE::create_options_view - unable to create a button");
        button->set_enabled(enabled);
        // A button the frame refuses still belongs to this code and is freed here.
        if (!frame->add_holder_button(button))
            delete button;
    };
    add("Set Commish Password", MO_SET_COMMISH_PASSWORD, manager.is_commissioner());
    add("Set Password", MO_SET_PASSWORD, manager.use_password != 0);
    add(manager.on_vacation ? "Return from Vacation" : "Go on Vacation", MO_VACATION, true);
    if (full_rights)
        add("Resign from Team", MO_RESIGN, manager.team_id != 0);
    picture_menu = make_person_picture_menu(manager, MANAGER_PICTURE_PAGE);
    // After a refusal the member must be null, because the popup step below tests it before using
    // the menu.
    if (!frame->add_holder_button(picture_menu)) {
        delete picture_menu;
        picture_menu = nullptr;
    }
    frame->layout_holder_objects();
    // The popup opens above the button where the row has put it.
    if (picture_menu)
        picture_menu->position_popup();
}

// Needs a database with an active manager and an existing frame; otherwise it adds nothing. Row
// numbers in the left grid are fixed, so an added row means renumbering the ones after it.
void MANAGER_HOME_PAGE::create_options_view()
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!manager || !frame)
        return;
    const WORLD *world = database->world.get();
    const bool online = world && world->online_league;
    const bool rights = manager->is_commissioner();
    // Outside an online league everyone has full rights. In an online league only the commissioner
    // does; other managers see the play mode boxes disabled and get no auto-play section.
    const bool full_rights = !online || rights;
    add_options_holder_buttons(*manager, full_rights);

    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width;
    const int height = content->height;
    // A twentieth of the area, 30 pixels for a height of 600. The left grid can use rows 0 to 25,
    // more than fit at once, which is why its scroll position matters.
    const int row_height = height / 20;
    const int half = width / 2;

    left_grid = options_make_options_grid(0, half, height, row_height);
    WM_GRID *grid = left_grid;
    options_set_title_row(grid, 0, "Profile");
    grid->set_column_widths(2, OPTIONS_LABEL_COLUMNS);
    const auto *entry = skin_style_set("GRID_ENTRY_LEFT");
    options_set_label(grid, 1, "First Name");
    grid->set_cell_text(1, 1, manager->get_first_name() ? manager->get_first_name() : "", entry);
    options_set_label(grid, 2, "Last Name");
    grid->set_cell_text(1, 2, manager->get_last_name() ? manager->get_last_name() : "", entry);
    options_set_label(grid, 3, "Date of Birth");
    const std::string born = std::string(format_date(manager->date_of_birth, DATE_STYLE_MONTH_DAY_YEAR, nullptr))
                             + " (Age " + std::to_string(manager->age) + ")";
    grid->set_cell_text(1, 3, born.c_str(), entry);
    options_set_label(grid, 4, "Nationality");
    // The flag is set only if the grid returned a button and the world knows the nation; without a
    // world the caption is empty.
    if (WM_BUTTON *nation = grid->set_cell_button(
            1, 4, world ? world->get_nation_demonym(manager->nation_id) : "", entry,
            APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_NATION_PAGE, manager->nation_id, BUTTON_ON_RELEASE);
        nation && world && world->get_nation(manager->nation_id))
        if (const IMAGE *flag = world->get_nation_flag_image(manager->nation_id))
            nation->set_image(flag);
    options_set_label(grid, 5, "Password");
    grid->set_cell(1, 5, options_make_check_box(MO_USE_PASSWORD, "Use password for login", manager->use_password != 0));
    options_set_label(grid, 6, "E-mail Address");
    auto *email = new (std::nothrow) WM_TEXT_EDIT(MO_EMAIL, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"),
                                                  0, 0, half * 2 / 3 - 8, 100, manager->email_address.c_str());
    if (!email)
        fatal_exit_with_message("MANAGER_HOME_PAGE::create_options_view - unable to create the e-mail field");
    grid->set_cell(1, 6, email);
    options_set_label(grid, 7, "Current Team");
    // A team id of 0 and an id the database cannot resolve both leave this null, and the row then
    // reads "Unemployed".
    TEAM *team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (team)
        grid->set_cell_button(1, 7, team->get_name(true).c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team->team_id,
                              BUTTON_ON_RELEASE);
    else
        grid->set_cell_text(1, 7, "Unemployed", entry);
    options_set_label(grid, 8, "Default Time Zone");
    grid->set_cell(1, 8, options_make_list(MO_TIME_ZONE, 0, OPTIONS_TIME_ZONES, std::size(OPTIONS_TIME_ZONES),
                                   static_cast<int32_t>(manager->time_zone)));
    grid->set_column_widths(2, OPTIONS_EVEN_COLUMNS);
    options_set_label(grid, 9, "Play Modes");
    // The box shows is_commissioner() itself, while full_rights decides whether it can be changed.
    grid->set_cell(1, 9, options_make_check_box(MO_COMMISSIONER_MODE, "Commissioner Mode", rights, full_rights));
    grid->set_cell(0, 10, options_make_check_box(MO_ACT_AS_GM_ONLY, "Act as GM only", manager->act_as_gm_only != 0,
                                         full_rights));
    grid->set_cell(1, 10, options_make_check_box(MO_CANNOT_BE_FIRED, "Cannot be fired", manager->cannot_be_fired != 0,
                                         full_rights));
    options_set_title_row(grid, 11, "News Subscription Settings");
    grid->set_column_widths(2, OPTIONS_LABEL_COLUMNS);
    options_set_label(grid, 12, "Subscribe to:");
    grid->set_cell(1, 12, options_make_list(MO_NEWS_SCOPE, half * 2 / 3, OPTIONS_NEWS_SCOPES, std::size(OPTIONS_NEWS_SCOPES),
                                    manager->news_scope));
    options_set_title_row(grid, 13, "Subscriptions include:");
    // Even columns: a third of the half is too narrow for a box and its
    // caption on a 1024-pixel window.
    grid->set_column_widths(2, OPTIONS_EVEN_COLUMNS);
    // The loop runs one step past the categories, and the last step makes the shortlist box; the
    // test on i keeps that step from reading beyond the subscription array. The shortlist box
    // stays enabled even when the news scope is 0.
    for (int i = 0; i <= MANAGER_NEWS_SUBSCRIPTIONS; ++i) {
        WM_CHECK_BOX *box = i < MANAGER_NEWS_SUBSCRIPTIONS
                                ? options_make_check_box(MO_NEWS_FIRST_CATEGORY + i, OPTIONS_NEWS_CATEGORIES[i],
                                                 manager->news_subscriptions[i] != 0, manager->news_scope != 0)
                                : options_make_check_box(MO_NEWS_SHORTLISTED, "News involving shortlisted players",
                                                 manager->news_shortlisted != 0);
        // Two boxes to a row: i = 0 and 1 go to row 14, i = 8 to the left of row 18 and the
        // shortlist box, i = 9, to its right. That leaves row 19 free for the next title.
        grid->set_cell(i % 2, 14 + i / 2, box);
    }
    if (full_rights) {
        options_set_title_row(grid, 19, "Exit Auto-Play...");
        grid->set_column_widths(2, OPTIONS_CONTROL_COLUMNS);
        const int list_width = half * 2 / 5;
        grid->set_cell(0, 20, options_make_check_box(MO_STOP_ON_INJURY, "When a player is injured:",
                                             manager->stop_on_injury != 0));
        WM_LIST_BOX *days = options_make_list(MO_INJURY_DAYS, list_width, OPTIONS_INJURY_LIMITS, std::size(OPTIONS_INJURY_LIMITS),
                                      manager->injury_threshold);
        // The limit is disabled together with its check box but still shows the stored choice. The
        // DTD row below works the same way.
        days->set_enabled(manager->stop_on_injury != 0);
        grid->set_cell(1, 20, days);
        grid->set_cell(0, 21, options_make_check_box(MO_STOP_ON_DTD_INJURY, "When a player suffers a DTD injury:",
                                             manager->stop_on_dtd_injury != 0));
        WM_LIST_BOX *drop = options_make_list(MO_DTD_DROP, list_width, OPTIONS_DTD_LIMITS, std::size(OPTIONS_DTD_LIMITS),
                                      manager->dtd_threshold);
        drop->set_enabled(manager->stop_on_dtd_injury != 0);
        grid->set_cell(1, 21, drop);
        // The remaining boxes have long captions and no list beside them, so they get the full
        // width.
        grid->set_column_widths(1, OPTIONS_ONE_COLUMN);
        grid->set_cell(0, 22, options_make_check_box(MO_STOP_ON_MINOR_INJURIES, "Notify injuries on minor league teams as well",
                                             manager->stop_on_minor_injuries != 0));
        grid->set_cell(0, 23, options_make_check_box(MO_STOP_ON_DL_ELIGIBLE, "When a player is eligible to come off the DL",
                                             manager->stop_on_dl_eligible != 0));
        grid->set_cell(0, 24, options_make_check_box(MO_STOP_ON_PERSONAL_MESSAGE, "When you receive a personal message",
                                             manager->stop_on_personal_message != 0));
        grid->set_cell(0, 25, options_make_check_box(MO_STOP_ON_TRADE_PROPOSAL, "When you receive a trade proposal",
                                             manager->stop_on_trade_proposal != 0));
    }
    content->add_child(left_grid, true);
    // This sets right_grid, so it has to come before the grids are collected for scrolling.
    create_team_control_grid(*manager, width, row_height);
    WM_GRID *grids[2] = {left_grid, right_grid};
    // Puts both grids back where they were scrolled before the rebuild. A negative value means
    // nothing was kept, and resetting to -1 makes each kept position apply to one build only.
    for (int side = 0; side < 2; ++side) {
        if (grids[side] && kept_options_scroll[side] >= 0)
            grids[side]->set_parameter(kept_options_scroll[side]);
        kept_options_scroll[side] = -1;
    }
}

// Relies on create_options_view having checked the database and the frame. The manager is not
// const because couple_minor_controls may write to his control arrays.
void MANAGER_HOME_PAGE::create_team_control_grid(HUMAN_MANAGER &manager, int width, int row_height)
{
    DATABASE *database = app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int half = width / 2;
    const int list_width = half * 2 / 5;
    const WORLD *world = database->world.get();
    TEAM *team = manager.team_id != 0 ? database->get_team(manager.team_id) : nullptr;
    // Set only for a team that belongs to another organization. It then turns roster moves,
    // transactions and trades into text rows and drops the three minor league rows.
    const TEAM *parent = team && team->parent_team_id != 0 ? database->get_team(team->parent_team_id) : nullptr;
    // Kept as a named string because the first section receives a pointer into it, which must stay
    // valid during the whole call.
    const std::string own_name = manager.get_full_name().c_str();

    // The rest of the area: a grid as wide as the area would reach past it.
    right_grid = options_make_options_grid(half + 2, width - half - 2, content->height, row_height);
    WM_GRID *grid = right_grid;
    // A running counter, since the length of a section depends on the parent: a title and seven
    // rows without one, a title and four rows with one. After the blank row the vacation title
    // thus lands on row 9 or on row 6.
    int row = 0;
    // Fills one section from one control array. The seven codes must stand in the order lineups,
    // roster moves, transactions, minor signings, minor promotions, minor lineups, trades, because
    // the rows take them by position.
    auto section = [&](const char *title, uint8_t *controls, const int32_t (&codes)[7], const char *first_caption,
                       bool vacation) {
        options_set_title_row(grid, row++, title);
        grid->set_column_widths(2, OPTIONS_CONTROL_COLUMNS);
        // The items below point into this string, so it has to live until the last row of the
        // section is made.
        const std::string computer = manager_computer_entry(world, team, vacation);
        const MANAGER_OPTIONS_ITEM chosen[2] = {{first_caption, 0}, {computer.c_str(), 1}};
        const MANAGER_OPTIONS_ITEM minor[2] = {{first_caption, 0}, {"Minor League Managers", 1}};
        // The parent is passed as null on purpose here: lineups remain the manager's own choice
        // even when his team has a parent organization.
        options_set_control_row(grid, row++, "Setting Lineups/Depth/Pitching Staff", nullptr, codes[0], chosen,
                        controls[options_control_index(CONTROL_KIND::LINEUPS)], list_width);
        options_set_control_row(grid, row++,
                        vacation ? "Roster moves (Demotions, Promotions etc)" : "Roster Moves (Demotions, Promotions etc)",
                        parent, codes[1], chosen, controls[options_control_index(CONTROL_KIND::ROSTER_MOVES)], list_width);
        options_set_control_row(grid, row++,
                        vacation ? "Transactions (Signing, Releasing Players)"
                                 : "Transactions (Signing, Releasing Players etc)",
                        parent, codes[2], chosen, controls[options_control_index(CONTROL_KIND::TRANSACTIONS)], list_width);
        if (!parent) {
            // Must run before the two minor league lists are made, as they read the values it may
            // have just set. When it returns true both lists show the computer's choice and are
            // locked.
            const bool coupled = couple_minor_controls(controls);
            options_set_control_row(grid, row++, "Minor League Signings/Releases", nullptr, codes[3], minor,
                            controls[options_control_index(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS)], list_width, !coupled);
            options_set_control_row(grid, row++, "Minor League Promotions/Demotions", nullptr, codes[4], minor,
                            controls[options_control_index(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS)], list_width, !coupled);
            // This list stays enabled whatever the roster moves setting is, since the coupling
            // does not cover lineups.
            options_set_control_row(grid, row++, "Minor League Lineups/Depth/Pitching", nullptr, codes[5], minor,
                            controls[options_control_index(CONTROL_KIND::MINOR_LEAGUE_LINEUPS)], list_width);
        }
        options_set_control_row(grid, row++, "Initiate and react to trades", parent, codes[6], chosen,
                        controls[options_control_index(CONTROL_KIND::TRADES)], list_width);
    };
    section("Team Control Settings", manager.team_controls,
            {MO_CONTROL_LINEUPS, MO_CONTROL_ROSTER_MOVES, MO_CONTROL_TRANSACTIONS, MO_CONTROL_MINOR_SIGNINGS,
             MO_CONTROL_MINOR_MOVES, MO_CONTROL_MINOR_LINEUPS, MO_CONTROL_TRADES},
            own_name.c_str(), false);
    grid->set_column_widths(1, OPTIONS_ONE_COLUMN);
    grid->set_cell_text(0, row++, "", skin_style_set("GRID_ENTRY_LEFT"));
    // In the vacation array 0 stands for "Use Current Settings", so the first caption differs
    // while the values 0 and 1 keep their places in the lists.
    section("Settings if on Vacation", manager.vacation_controls,
            {MO_VACATION_LINEUPS, MO_VACATION_ROSTER_MOVES, MO_VACATION_TRANSACTIONS, MO_VACATION_MINOR_SIGNINGS,
             MO_VACATION_MINOR_MOVES, MO_VACATION_MINOR_LINEUPS, MO_VACATION_TRADES},
            "Use Current Settings", true);
    content->add_child(right_grid, true);
}
