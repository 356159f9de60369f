// commissioner_panel.cpp - the online commissioner's panel: a column of
// links to his tools and the league's reports beside one of four views, the
// Automator form, the DFA report, the team exports check and the roster
// violations check.
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/commissioner_teams.h"
#include "pages/manager/manager_home_page.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the commissioner panel: a link column on the left third and one chosen view on the rest.
// create_commissioner_panel() measures the content, draws the links and calls the builder for
// commish_panel_view. The buttons carry commands back to the home page, with the team id added to
// a range's first code or an id as the extra value. The form's boxes, fields and log box are kept
// in page members, because later commands read them. The reports are drawn from live data each
// time, so a rebuild is what refreshes them.
constexpr int COMMISH_ROW_HEIGHT = 20;
constexpr int COMMISH_LINK_STEP = 16;
constexpr int COMMISH_LINK_X = 6;
constexpr int COMMISH_RUN_LOG_LENGTH = 32000;
constexpr uint32_t COMMISH_CURRENT_COLOUR = 0xFF00FF00, COMMISH_NOT_CURRENT_COLOUR = 0xFFFF0000;
constexpr int16_t COMMISH_ONE_COLUMN[] = {1};
// The weights share out a grid's width: 3 and 2 give the form's left column three fifths and the
// right one two fifths.
constexpr int16_t COMMISH_FORM_COLUMNS[] = {3, 2};
constexpr int16_t COMMISH_DFA_COLUMNS[] = {3, 3, 2, 2};
constexpr int16_t COMMISH_EXPORT_COLUMNS[] = {4, 1, 2, 1, 2};
constexpr int16_t COMMISH_VIOLATION_COLUMNS[] = {4, 1, 5, 2};

void commish_fail(const char *what)
{
    // Callers use their pointer right after calling this, so they depend on it not returning.
    fatal_exit_with_message("MANAGER_HOME_PAGE::create_commissioner_panel - unable to create %s", what);
}

WM_GRID *commish_make_grid(WM_SCREEN_OBJECT *content, int left, int width, int height, int columns,
                           const int16_t *weights)
{
    auto *grid = new (std::nothrow)
        WM_GRID(left, 0, left + width - 1, height - 2, COMMISH_ROW_HEIGHT, columns, weights,
                skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        commish_fail("a grid");
    // The grid becomes a child of the content before the caller fills it, so positions read from
    // it later are those on the panel.
    content->add_child(grid, true);
    return grid;
}

void commish_headings(WM_GRID *grid, std::initializer_list<const char *> titles)
{
    int column = 0;
    // Headings fill row 0 from the left, which is why the reports start their data at row 1. Give
    // as many titles as the grid has columns.
    for (const char *title : titles)
        grid->set_cell_text(column++, 0, title, skin_style_set("GRID_TITLE_LEFT"));
}

WM_CHECK_BOX *commish_box(int32_t command, const char *caption)
{
    // Position 0, 0 is only a placeholder, as the box is then put into a grid cell. The same goes
    // for the number field.
    auto *box = new (std::nothrow)
        WM_CHECK_BOX(command, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), caption);
    if (!box)
        commish_fail("a check box");
    return box;
}

WM_TEXT_EDIT *commish_number_field(int32_t command, int width, int32_t value)
{
    auto *field = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0,
                                                  0, width, 8, std::to_string(value).c_str());
    if (!field)
        commish_fail("a number field");
    return field;
}

std::string commish_team_with_league(const TEAM &team)
{
    std::string text = team.get_name(true).c_str();
    const LEAGUE *league = app_state.database->world->get_league(team.league_id);
    // A team without a league, or with one that has no abbreviation, shows its name alone, without
    // a trailing comma.
    if (league && !league->abbr.is_empty())
        text += std::string(", ") + league->abbr.c_str();
    return text;
}

}  // namespace

// Lists the organizations league by league, sorted by name within each league and not across the
// whole list. The DFA report and the exports check both take their rows from it.
std::vector<TEAM *> commissioner_organizations(const DATABASE &database)
{
    std::vector<TEAM *> teams;
    if (!database.world)
        return teams;
    PTRARRAY list;
    for (int32_t l = 0; l < database.world->leagues.count(); ++l) {
        const LEAGUE *league = database.world->leagues.get(l);
        // Inactive leagues and leagues with a parent are passed over, so only top-level leagues
        // supply teams.
        if (!league || league->league_inactive || league->parent_league_id != 0)
            continue;
        league->get_teams(&list, true);
        list.sort(compare_teams_by_name, 1);
        for (int32_t t = 0; t < list.count(); ++t) {
            auto *team = static_cast<TEAM *>(list.get(t));
            // Leaves out deleted and all-star teams and those with a parent team. Affiliates are
            // covered by their organization's row.
            if (team && !team->deleted && !team->allstar_team && team->parent_team_id == 0)
                teams.push_back(team);
        }
    }
    return teams;
}

// A file counts as current when it is dated on or after the league's date. With the league at 10
// April, a file of 9 April is out of date, and one of the 10th or 11th is current. A team with no
// file date is not current.
bool is_team_file_current(const TEAM &team, const WORLD &world)
{
    return team.team_file_date.is_set()
        && (team.team_file_date.same_day(world.current_date) || team.team_file_date.is_after(world.current_date));
}

// Hours run from 0 to 23: up to 12 is morning, 13 to 17 afternoon, 18 and later evening, so 12:30
// still says good morning.
const char *automator_greeting(int hour)
{
    if (hour <= 12)
        return "Good morning, Commissioner. Welcome to the Automator. What would you like to do today?";
    if (hour <= 17)
        return "Good afternoon, Commissioner. Welcome to the Automator. What would you like to do today?";
    return "Good evening, Commissioner. Welcome to the Automator. What would you like to do tonight?";
}

// Returns the links with their vertical positions already worked out. Command 0 marks a heading,
// which create_commish_links() draws as plain text.
std::vector<COMMISH_LINK> commissioner_links(const LEAGUE *current_league)
{
    std::vector<COMMISH_LINK> links;
    int y = 26;
    // Each entry takes the current height and moves it down one step, so inserting a link shifts
    // everything below it.
    auto add = [&](const char *text, int32_t command, int32_t extra = 0, bool via_callback = false) {
        links.push_back({text, y, command, extra, via_callback});
        y += COMMISH_LINK_STEP;
    };
    add("Commish Actions", 0);
    add("Open automator panel", CC_VIEW_AUTOMATOR);
    add("Check for team roster violations", CC_VIEW_VIOLATIONS);
    add("DFA report & releases", CC_VIEW_DFA);
    add("Check team exports", CC_VIEW_EXPORTS);
    add("Make a trade", CC_MAKE_TRADE);
    // Passing true sends the command through the page class's own callback instead of the page
    // owner's. The file center link does the same.
    add("Reports center", CC_REPORTS_CENTER, 0, true);
    add("League file center", CC_LEAGUE_FILE_CENTER, 0, true);
    add("Write league news", CC_WRITE_NEWS);
    add("Send sim result e-mails to GMs", CC_SIM_EMAILS);
    // An empty step separates the groups. The first has 10 entries from y 26, so y is 186 here and
    // "League Reports" lands at 202.
    y += COMMISH_LINK_STEP;
    add("League Reports", 0);
    // The number is the extra value that the command handler stores as the report id.
    add("Standings", CC_LEAGUE_REPORT, 501);
    add("League Leaders", CC_LEAGUE_LEADERS);
    add("News Stories", CC_NEWS_STORIES);
    add("News Log", CC_LEAGUE_REPORT, 505);
    add("Transactions Log", CC_LEAGUE_REPORT, 506);
    add("Under the Knife - Injury Report", CC_LEAGUE_REPORT, 509);
    add("Power Rankings", CC_LEAGUE_REPORT, 518);
    add("Team vs Team", CC_LEAGUE_REPORT, 519);
    add("Top Players", CC_LEAGUE_REPORT, 521);
    // These two lines depend on the current league: prospects need a top-level league, the farm
    // system ranking a league with child leagues. Without a current league both are left out and
    // the lines below move up.
    if (current_league && current_league->parent_league_id == 0)
        add("Top Prospects", CC_LEAGUE_REPORT, 520);
    if (current_league && current_league->has_child_leagues())
        add("Top Minor League Systems", CC_LEAGUE_REPORT, 524);
    add("Top Game Performances", CC_LEAGUE_REPORT, 525);
    add("League History", CC_LEAGUE_HISTORY);
    y += 2 * COMMISH_LINK_STEP;
    add("Tools", 0);
    add("Game setup", CC_GAME_SETUP);
    add("SQL dump", CC_SQL_DUMP);
    return links;
}

void MANAGER_HOME_PAGE::create_commissioner_panel()
{
    DATABASE *database = app_state.database;
    // Without a frame or a loaded world the panel stays empty.
    if (!frame || !database || !database->world)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = database->world->get_league(app_state.current_league_id);
    // A content width of 604 gives a link column of 200; the view then starts at 204 and is 400
    // wide.
    const int column_width = (content->width - 4) / 3;
    create_commish_links(content, column_width, league);
    // 0 means that no view has been chosen yet, and the choice is stored so that later rebuilds
    // keep it.
    if (commish_panel_view == 0)
        commish_panel_view = COMMISH_VIEW_AUTOMATOR;
    const int left = column_width + 4;
    const int width = content->width - left;
    switch (commish_panel_view) {
    case COMMISH_VIEW_DFA: create_dfa_report(content, left, width); break;
    case COMMISH_VIEW_AUTOMATOR: create_automator_form(content, left, width); break;
    case COMMISH_VIEW_EXPORTS: create_team_exports_check(content, left, width); break;
    case COMMISH_VIEW_VIOLATIONS: create_roster_violations(content, left, width); break;
    default: break;
    }
}

void MANAGER_HOME_PAGE::create_commish_links(WM_SCREEN_OBJECT *content, int column_width, const LEAGUE *league)
{
    auto *title = new (std::nothrow)
        WM_SCRIPT(skin_style_set("PANEL_PROFILE_TITLE"), 4, 1, 4 + column_width - 3, 19, "Links");
    if (!title)
        commish_fail("the links title");
    content->add_child(title, true);
    for (const COMMISH_LINK &link : commissioner_links(league)) {
        const int right = COMMISH_LINK_X + column_width - 8;
        // Headings get no button, so they cannot be clicked; all other entries become buttons.
        if (link.command == 0) {
            auto *heading = new (std::nothrow) WM_SCRIPT(skin_style_set("GRID_TITLE_LEFT"), COMMISH_LINK_X, link.y,
                                                         right, link.y + COMMISH_LINK_STEP - 1, link.text.c_str());
            if (!heading)
                commish_fail("a links heading");
            content->add_child(heading, true);
            continue;
        }
        auto *button = new (std::nothrow)
            WM_BUTTON(link.command, link.via_callback ? MANAGER_HOME_PAGE::handle_callback : page_owner_callback,
                      COMMISH_LINK_X, link.y, right, link.y + COMMISH_LINK_STEP - 1, skin_style_set("GRID_ENTRY_BUTTON"),
                      link.text.c_str(), nullptr, link.extra);
        if (!button)
            commish_fail("a link");
        content->add_child(button, true);
    }
}

// Fills the grid from top to bottom with one running row counter, then gives the space below to
// the run log and sets the boxes from the world. The controls are kept in members so that the
// command handlers can read them back.
void MANAGER_HOME_PAGE::create_automator_form(WM_SCREEN_OBJECT *content, int left, int width)
{
    WORLD *world = app_state.database->world.get();
    WM_GRID *grid = commish_make_grid(content, left, width, content->height, 1, COMMISH_ONE_COLUMN);
    const auto *entry = skin_style_set("GRID_ENTRY_LEFT");
    int row = 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The greeting goes by the clock of the player's computer, not by the date in the league.
    localtime_r(&now, &local);
    grid->set_cell_text(0, row++, automator_greeting(local.tm_hour), entry);
    auto blank = [&] {
        // A blank row also sets the grid back to one column, so a row with two cells has to set
        // the form columns again after it.
        grid->set_column_widths(1, COMMISH_ONE_COLUMN);
        grid->set_cell_text(0, row++, "", entry);
    };
    // Leaves the row counter alone so that the caller can still put something into the second cell
    // of the same row. The box is remembered under its option for the handlers and for the loop at
    // the end.
    auto box_row = [&](AUTOMATOR_OPTION option, int32_t command, const char *caption) {
        WM_CHECK_BOX *box = commish_box(command, caption);
        automator_boxes[option] = box;
        grid->set_cell(0, row, box);
        return box;
    };
    blank();
    // Shown ticked and greyed out, since it cannot be chosen. It has no command and is not in
    // automator_boxes, so the loop at the end leaves it as it is.
    WM_CHECK_BOX *save = commish_box(0, "Save league files");
    save->set_checked(true);
    save->set_enabled(false);
    grid->set_cell(0, row++, save);
    box_row(AUTOMATOR_BACKUP, CC_BACKUP, "Backup league files");
    ++row;
    blank();
    box_row(AUTOMATOR_RETRIEVE_SERVER, CC_RETRIEVE_SERVER,
            official_online_league ? "Retrieve team exports from ZEFT database" : "Retrieve team exports from server");
    ++row;
    // Team files on the PC are offered only outside an official online league. Without this row
    // all rows below move up by one.
    if (!official_online_league) {
        box_row(AUTOMATOR_RETRIEVE_PC, CC_RETRIEVE_PC, "Retrieve team exports from your PC");
        ++row;
    }
    // Roughly the second form column less a margin: a view 400 wide gives 152, and the number
    // fields get a third of that, 50.
    const int right_width = width * 2 / 5 - 8;
    grid->set_column_widths(2, COMMISH_FORM_COLUMNS);
    box_row(AUTOMATOR_BREAK_IF_MISSING, CC_BREAK_IF_MISSING, "Break if team files are missing");
    file_handling_list = new (std::nothrow)
        WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                    skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, right_width, 17, page_owner_callback,
                    CC_FILE_HANDLING, 0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    if (!file_handling_list)
        commish_fail("the file handling list");
    file_handling_list->append_item("Do not delete or rename files after import", 0);
    // The values 0, 1 and 2 are what is stored in the world, so they must keep their meaning even
    // if the texts are reordered.
    file_handling_list->append_item("Delete team export files after import", 1);
    file_handling_list->append_item("Rename team export files after import", 2);
    // Selected by value and not by position, so the order of the items does not matter.
    file_handling_list->select_item_by_value(world->team_files_after_import, true);
    grid->set_cell(1, row++, file_handling_list);
    blank();
    grid->set_column_widths(2, COMMISH_FORM_COLUMNS);
    box_row(AUTOMATOR_RELEASE_DFA, CC_RELEASE_DFA, "Demote/Release players with DFA time left of X days or less:");
    dfa_days_field = commish_number_field(CC_DFA_DAYS, right_width / 3, world->automator_numbers[AUTOMATOR_DFA_DAYS]);
    grid->set_cell(1, row++, dfa_days_field);
    blank();
    grid->set_column_widths(2, COMMISH_FORM_COLUMNS);
    box_row(AUTOMATOR_AUTOPLAY, CC_AUTOPLAY, "Auto-play for this number of days:");
    autoplay_days_field =
        commish_number_field(CC_AUTOPLAY_DAYS, right_width / 3, world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS]);
    grid->set_cell(1, row++, autoplay_days_field);
    blank();
    grid->set_column_widths(2, COMMISH_FORM_COLUMNS);
    const auto *button_style = skin_style_set("PANEL_BUTTON");
    box_row(AUTOMATOR_LEAGUE_FILE, CC_LEAGUE_FILE, "Create & upload league file");
    // The row itself is there in either case; only its settings button is missing in an official
    // online league.
    if (!official_online_league)
        grid->set_cell_button(1, row, "League file settings", button_style, MANAGER_HOME_PAGE::handle_callback,
                              CC_LEAGUE_FILE_SETTINGS, 0, BUTTON_ON_RELEASE);
    ++row;
    box_row(AUTOMATOR_REPORTS, CC_REPORTS, "Create & upload HTML reports");
    grid->set_cell_button(1, row++, "Reports settings", button_style, MANAGER_HOME_PAGE::handle_callback,
                          CC_REPORTS_SETTINGS, 0, BUTTON_ON_RELEASE);
    blank();
    box_row(AUTOMATOR_STATUS_REPORT, CC_STATUS_REPORT, "Upload status report to server");
    ++row;
    box_row(AUTOMATOR_SEND_EMAILS, CC_SEND_EMAILS, "Create & send result emails");
    ++row;
    blank();
    grid->set_cell_button(0, row++, "Execute", button_style, page_owner_callback, CC_EXECUTE, 0, BUTTON_ON_RELEASE);
    // The run log takes what the rows leave of the view.
    int log_top = row * COMMISH_ROW_HEIGHT + 4;
    // The rows' own spacing decides where the last one ends.
    if (int x1 = 0, y1 = 0, x2 = 0, y2 = 0; grid->get_cell_rectangle(0, row - 1, &x1, &y1, &x2, &y2))
        log_top = y2 - content->y + 6;
    const int log_height = content->height - log_top - 4;
    // With no more than a row's height left there is no log box, and show_automator_log() then
    // just keeps the text.
    if (log_height > COMMISH_ROW_HEIGHT) {
        run_log_box = new (std::nothrow)
            TEXT_BOX_BASE(current_skin, left + 2, log_top, width - 8, log_height, automator_log.c_str(), "HTML_INPUT",
                          COMMISH_RUN_LOG_LENGTH, 0, nullptr);
        if (!run_log_box)
            commish_fail("the run log");
        content->add_child(run_log_box, true);
    }
    for (int option = 0; option < AUTOMATOR_OPTION_COUNT; ++option)
        if (automator_boxes[option])
            automator_boxes[option]->set_checked(world->automator_options[option] != 0);
    autoplay_days_field->set_text(std::to_string(world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS]).c_str());
    dfa_days_field->set_text(std::to_string(world->automator_numbers[AUTOMATOR_DFA_DAYS]).c_str());
}

// One row for each designated player across the organizations, with links to the player and the
// team and a release button.
void MANAGER_HOME_PAGE::create_dfa_report(WM_SCREEN_OBJECT *content, int left, int width)
{
    DATABASE *database = app_state.database;
    WM_GRID *grid = commish_make_grid(content, left, width, content->height, 4, COMMISH_DFA_COLUMNS);
    commish_headings(grid, {"Player", "Team", "Days on DFA left", "Action"});
    const auto *entry = skin_style_set("GRID_ENTRY_LEFT");
    const auto *link = skin_style_set("GRID_ENTRY_BUTTON");
    int row = 1;
    for (TEAM *team : commissioner_organizations(*database)) {
        // Called before the loop so that team->players is read after the organization's roster has
        // been gathered.
        team->get_organization_roster();
        for (int32_t i = 0; i < team->players.count(); ++i) {
            auto *player = static_cast<PLAYER *>(team->players.get(i));
            if (!player || !player->designated_for_assignment)
                continue;
            // A click opens the player's page. The link fields set below add the player action
            // menu under the same callback, with the player's id.
            if (WM_BUTTON *name = grid->set_cell_button(0, row, player->get_full_name(true).c_str(), link,
                                                        APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                        player->player_id, BUTTON_ON_RELEASE)) {
                name->link_callback = APP_FRAMEWORK::global_handle_callback;
                name->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
                name->link_word_2 = player->player_id;
            }
            grid->set_cell_button(1, row, commish_team_with_league(*team).c_str(), link, page_owner_callback,
                                  CC_TEAM_DFA_FIRST + team->team_id, 0, BUTTON_ON_RELEASE);
            grid->set_cell_text(2, row, (std::to_string(player->days_on_dfa_left) + " day(s)").c_str(), entry);
            grid->set_cell_button(3, row, "Release", skin_style_set("PANEL_BUTTON"), page_owner_callback,
                                  CC_RELEASE_PLAYER, player->player_id, BUTTON_ON_RELEASE);
            // Only designated players move the row on, so there are no gaps.
            ++row;
        }
    }
}

void MANAGER_HOME_PAGE::create_team_exports_check(WM_SCREEN_OBJECT *content, int left, int width)
{
    DATABASE *database = app_state.database;
    const int button_height = COMMISH_ROW_HEIGHT;
    WM_GRID *grid =
        commish_make_grid(content, left, width, content->height - button_height - 4, 5, COMMISH_EXPORT_COLUMNS);
    commish_headings(grid, {"Team", "ID", "Date", "Current", "Import"});
    const auto *entry = skin_style_set("GRID_ENTRY_LEFT");
    int row = 1;
    for (TEAM *team : commissioner_organizations(*database)) {
        grid->set_cell_button(0, row, commish_team_with_league(*team).c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                              page_owner_callback, CC_TEAM_HOME_FIRST + team->team_id, 0, BUTTON_ON_RELEASE);
        grid->set_cell_text(1, row, std::to_string(team->team_id).c_str(), entry);
        grid->set_cell_text(2, row,
                            team->team_file_date.is_set()
                                ? format_date(team->team_file_date, DATE_STYLE_MONTH_DAY_YEAR, nullptr)
                                : "None",
                            entry);
        const bool current = is_team_file_current(*team, *database->world);
        // The colour is set only when the cell was made: green for a current file, red for an old
        // or missing one.
        if (WM_SCRIPT *cell = grid->set_cell_text(3, row, current ? "Yes" : "No", entry))
            cell->text_colour = current ? COMMISH_CURRENT_COLOUR : COMMISH_NOT_CURRENT_COLOUR;
        grid->set_cell_button(4, row, "Import", skin_style_set("PANEL_BUTTON"), page_owner_callback,
                              CC_IMPORT_TEAM_FIRST + team->team_id, 0, BUTTON_ON_RELEASE);
        ++row;
    }
    const int top = content->height - button_height - 1;
    auto add_button = [&](int x, const char *caption, int32_t command, WM_CALLBACK callback) {
        // Each button is 140 pixels wide, since both edges count; the second one starts 144
        // further right, which leaves a gap of 4.
        auto *button = new (std::nothrow) WM_BUTTON(command, callback, x, top, x + 139, top + button_height - 1,
                                                    skin_style_set("PANEL_BUTTON"), caption);
        if (!button)
            commish_fail("a button");
        content->add_child(button, true);
    };
    add_button(left, "Import all teams", CC_IMPORT_ALL_TEAMS, MANAGER_HOME_PAGE::handle_callback);
    // Only asks for this view again; the rebuild reads the file dates afresh.
    add_button(left + 144, "Reload", CC_RELOAD_EXPORTS, page_owner_callback);
}

void MANAGER_HOME_PAGE::create_roster_violations(WM_SCREEN_OBJECT *content, int left, int width)
{
    DATABASE *database = app_state.database;
    WM_GRID *grid = commish_make_grid(content, left, width, content->height, 4, COMMISH_VIOLATION_COLUMNS);
    commish_headings(grid, {"Team", "Org.", "Violation", "Action"});
    const auto *link = skin_style_set("GRID_ENTRY_BUTTON");
    int row = 1;
    // Walks all teams of the database and not just the organizations, because an affiliate can
    // break roster rules of its own.
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!team || team->deleted || team->allstar_team)
            continue;
        VOND_STRING violation;
        // True means a rule is broken, and the text of the violation is then in the string. Teams
        // that pass get no row.
        if (!team->check_roster_rules(&violation))
            continue;
        const LEAGUE *league = database->world->get_league(team->league_id);
        std::string name = std::string(team->get_name(true).c_str()) + " (";
        if (league)
            name += std::string(league->abbr.c_str()) + ", " + get_league_level_name(league->league_level, false).c_str();
        name += ")";
        // Team links here go to the application's global handler, unlike the action button, which
        // sends its command to the page's owner.
        grid->set_cell_button(0, row, name.c_str(), link, APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                              team->team_id, BUTTON_ON_RELEASE);
        // A team without a parent is its own organization. If the parent cannot be found, the cell
        // stays empty and the rest of the row is still drawn.
        const TEAM *organization = team->parent_team_id != 0 ? database->get_team(team->parent_team_id) : team;
        if (organization)
            grid->set_cell_button(1, row, organization->abbr.c_str(), link, APP_FRAMEWORK::global_handle_callback,
                                  COMMAND_OPEN_TEAM_PAGE, organization->team_id, BUTTON_ON_RELEASE);
        grid->set_cell_text(2, row, violation.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_button(3, row, "Open Transactions", skin_style_set("PANEL_BUTTON"), page_owner_callback,
                              CC_OPEN_TRANSACTIONS, team->team_id, BUTTON_ON_RELEASE);
        ++row;
    }
}
