// manager_history_page.cpp - the manager history page: his seasons with
// their record, standing, playoffs and score, the totals, and his
// transactions.
#include "pages/manager/manager_history_page.h"

#include <cmath>
#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_trans.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/person_history.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Shows one human manager's career in a panel frame with two tabs, each filling one grid. A page
// object carries only a user id and a tab id: create_page turns the id into a HUMAN_MANAGER,
// builds the frame and title, then lets the tab's create method fill the grid. A tab click does
// not refill that grid; handle builds a new page with the same user id and the clicked tab and
// installs it. The same two ids are what a page link stores and what equal_values compares. The
// free functions turn raw numbers into cell text and style names.
constexpr int HISTORY_ROW_HEIGHT = 20;
// Handed to the frame as its command, but handle ignores the command and recognises the frame by
// its source pointer.
constexpr intptr_t MANAGER_HISTORY_TAB_COMMAND = 1000;
// One entry for each of the ten season columns. The count passed to the grid, HEADINGS and the
// column numbers in create_seasons_tab follow the same order and must change together.
const int16_t SEASON_WIDTHS[] = {-60, 5, 4, 1, 1, 1, 2, 2, 4, 2};
// The sign column is wider than 12 pixels: the cell gaps would clip its "+".
const int16_t TRANSACTION_WIDTHS[] = {10, -18, 22, 18, 20, 20, 25};
// Layout for the award note below the totals, which is one long sentence rather than ten cells.
const int16_t HISTORY_ONE_COLUMN[] = {1};

// The manager the page names, else the one using the game.
HUMAN_MANAGER *history_user(int32_t user_id)
{
    DATABASE *database = app_state.database;
    if (!database)
        return nullptr;
    // An id of 0 or less, and an id the database does not know, both fall through to the active
    // manager. The result can still be null, so callers must check it.
    if (HUMAN_MANAGER *named = user_id > 0 ? database->get_human_manager(user_id) : nullptr)
        return named;
    return database->active_human_manager;
}

const char *history_tab_caption(int32_t tab)
{
    // Every value other than the seasons tab counts as transactions, the same rule create_page
    // uses for the content.
    return tab == MANAGER_HISTORY_TAB_SEASONS ? "Manager History" : "GM Transactions History";
}

// The "_RIGHT" colour styles read from the left here.
void put_history_text(WM_GRID *grid, int column, int row, const std::string &text, const char *style)
{
    WM_SCRIPT *label = grid->set_cell_text(column, row, text.c_str(), skin_style_set(style));
    const std::string name = style;
    // The length test keeps size() - 6 from wrapping below zero on short names.
    // "GRID_ENTRY_RED_RIGHT" has 20 characters, so the last 6 are compared from position 14 and
    // match; "GRID_ENTRY" does not match and keeps its style's own alignment.
    if (label && name.size() > 6 && name.compare(name.size() - 6, 6, "_RIGHT") == 0)
        label->label_flags = LABEL_LEFT;
}

std::string history_decimals(double value, int precision)
{
    return double_to_string(value, precision).c_str();
}

std::string history_team_name(int32_t team_id)
{
    // Team id 0 and an id without a team both give a single space, so the name is looked up only
    // for a team that was found.
    const TEAM *team = team_id ? app_state.database->get_team(team_id) : nullptr;
    return team ? app_state.database->get_team_name(team_id, true).c_str() : " ";
}

}  // namespace

std::string season_games_behind_text(double games_behind)
{
    if (games_behind == 0)
        return "-";
    // A whole number equals its own floor and is printed without decimals; 2.5 has floor 2 and
    // goes on to the one-decimal form. Halves are exact in a double, so the comparison is reliable
    // for them.
    if (games_behind == std::floor(games_behind))
        return std::to_string(static_cast<int>(games_behind));
    return history_decimals(games_behind, 1);
}

const char *winning_pct_style(double pct)
{
    // Both bounds are strict: 0.449 is red, 0.551 green, and 0.45 and 0.55 themselves stay plain.
    return pct < 0.45 ? "GRID_ENTRY_RED_RIGHT" : pct > 0.55 ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RIGHT";
}

const char *season_score_style(int score)
{
    // The bounds differ in kind: 29 is red, 30 to 59 plain, and 60 already green.
    return score < 30 ? "GRID_ENTRY_RED_RIGHT" : score >= 60 ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RIGHT";
}

const char *manager_transaction_text(uint8_t kind)
{
    // The kind is the index into this table, so the order is fixed: 0 is "Free Agent signing", 1
    // "Trade", 9 "Extension Signed". New kinds may only be added at the end.
    static const char *const TEXTS[] = {"Free Agent signing", "Trade",        "Waiver pick",
                                        "Draft Pick",         "Rule 5 Draft pick", "Expansion Draft pick",
                                        "Retired",            "Released",     "Leaves as Free Agent",
                                        "Extension Signed"};
    // The kind is unsigned, so one upper bound is enough; 10 and above give an empty text.
    return kind < sizeof TEXTS / sizeof TEXTS[0] ? TEXTS[kind] : "";
}

// Leaves user_id at -1, the active manager. A caller that wants another manager sets user_id after
// construction and before installing the page.
MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(PAGE_MANAGER *page_manager, int32_t tab)
    : PAGE_BASE(page_manager, MANAGER_HISTORY_PAGE_ID), tab_item_id(tab)
{
    usage_tab = tab;
}

MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, MANAGER_HISTORY_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&user_id)) {
        user_id = -1;
        error_msgbox("MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    // Read in the order write_to_page_link writes, user id first and tab second. Any tab value
    // other than the seasons one makes create_page show the transactions.
    link.get_int32(&tab_item_id);
}

bool MANAGER_HISTORY_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_HISTORY_PAGE::write_to_page_link - unable to write user id to page link");
    return device->put_int32(tab_item_id);
}

bool MANAGER_HISTORY_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const MANAGER_HISTORY_PAGE *>(other);
    // The cast gives null for a page of another type. Ids are compared as stored, so -1 and the
    // active manager's real id count as two different pages.
    return shown && shown->tab_item_id == tab_item_id && shown->user_id == user_id;
}

bool MANAGER_HISTORY_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared before the early return below, so a page without a manager never keeps a grid from
    // an earlier build.
    grid = nullptr;
    PANEL_FRAME_TAB tabs[2];
    // The tab constant doubles as the tab's item id; the frame hands it back to handle as extra.
    init_panel_frame_tab(&tabs[0], history_tab_caption(MANAGER_HISTORY_TAB_SEASONS), 0, MANAGER_HISTORY_TAB_SEASONS);
    init_panel_frame_tab(&tabs[1], history_tab_caption(MANAGER_HISTORY_TAB_TRANSACTIONS), 0, MANAGER_HISTORY_TAB_TRANSACTIONS);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "", tabs, 2,
                                           tab_item_id, 0, nullptr, page_owner_callback, MANAGER_HISTORY_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("MANAGER_HISTORY_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    HUMAN_MANAGER *user = history_user(user_id);
    // With no manager to show, the page keeps its empty frame and still reports success.
    if (!user)
        return true;
    // Reduces the stored tab to one of the two known ones, so title and content agree: 0 or 7
    // would both show the transactions.
    const int32_t shown_tab = tab_item_id == MANAGER_HISTORY_TAB_SEASONS ? MANAGER_HISTORY_TAB_SEASONS
                                                                          : MANAGER_HISTORY_TAB_TRANSACTIONS;
    const std::string title = std::string(user->get_full_name().c_str()) + " - " + history_tab_caption(shown_tab);
    TITLE_LOOK look;
    look.standard_colours = true;
    // A manager with team id 0, or whose team is not found, gets a title without a logo.
    if (TEAM *team = user->team_id ? app_state.database->get_team(user->team_id) : nullptr)
        look.left_logo = team->get_logo_image(150, 150);
    set_title(title.c_str(), "", look);
    if (shown_tab == MANAGER_HISTORY_TAB_SEASONS)
        create_seasons_tab(*user);
    else
        create_transactions_tab(*user);
    return true;
}

// Writes headings in row 0, one row for each season with games, an empty row, the totals and, if
// he won any, a note on his awards. The loop gathers batting, pitching, playoff counts and award
// years for those last rows, while the win-loss totals come from sum_history.
void MANAGER_HISTORY_PAGE::create_seasons_tab(HUMAN_MANAGER &user)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    // The row count is the content height divided by the 20-pixel row height, so 610 pixels give
    // 30 rows; the lower bound of 1 covers a content area shorter than one row.
    grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 10,
                                              SEASON_WIDTHS,
                                              static_cast<int16_t>(std::max(1, content->height / HISTORY_ROW_HEIGHT)),
                                              skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                              skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    static const char *const HEADINGS[] = {"Year", "Team",     "Record",   "AVG",      "Runs",
                                           "ERA",  "R allowed", "Position", "Playoffs", "Score"};
    for (int column = 0; column < 10; ++column) {
        // Matches the cells below: columns 0 to 2, 8 and 9 read from the left, while 3 to 7 use
        // the plain entry style.
        const bool to_left = column <= 2 || column >= 8;
        put_history_text(grid, column, 0, HEADINGS[column], to_left ? "GRID_TITLE_LEFT" : "GRID_TITLE");
    }
    const WORLD *world = database.world.get();
    // Without a world the year is 0, so ordinary seasons all count as past ones.
    const int current_year = world ? world->current_date.year : 0;
    const LEAGUE *own_league = database.get_league(user.league_id);
    // Stays false when the manager's league is not found, which keeps the current season's score
    // hidden.
    const bool offseason = own_league && own_league->league_state > LEAGUE_STATE_PLAYOFFS;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    std::string awards;
    int won = 0, made = 0, row = 1;
    for (const std::unique_ptr<TEAM_HISTORY> &season : user.history) {
        // A season without games gets no row and adds nothing to the sums, counts or awards
        // gathered here.
        if (!season || season->g <= 0)
            continue;
        const bool current = season->year == current_year;
        std::string year = std::to_string(season->year);
        // The star in the year cell refers to the note at the bottom. Awards in 2021 and 2024
        // build up "2021", then "2021, 2024"; the separator is skipped while the list is empty.
        if (season->award_flag) {
            year += "*";
            awards += (awards.empty() ? "" : ", ") + std::to_string(season->year);
        }
        put_history_text(grid, 0, row, year, "GRID_ENTRY_LEFT");
        const std::string team = std::string(database.get_team_name(season->team_id, true).c_str()) + " ("
                                 + database.get_league_abbr(season->league_id).c_str() + ")";
        // The click goes to the application's global handler with the season's team id, not to
        // this page's handle.
        if (WM_BUTTON *link = grid->set_cell_button(1, row, team.c_str(), skin_style_set("PANEL_PROFILE_ENTRY"),
                                                    APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                                                    season->team_id, BUTTON_ON_RELEASE))
            link->set_draw_flags(BUTTON_CAPTION_LEFT);
        // 90 wins, 72 losses and 2.5 games behind start with "90-72, " and end with "2.5 GB"; a
        // first-place season ends with "- GB".
        const std::string record = std::to_string(season->w) + "-" + std::to_string(season->l) + ", "
                                   + history_decimals(season->pct, 3) + " PCT, " + season_games_behind_text(season->gb) + " GB";
        put_history_text(grid, 2, row, record, winning_pct_style(season->pct));
        put_history_text(grid, 3, row, history_decimals(season->batting.avg, 3), "GRID_ENTRY");
        put_history_text(grid, 4, row, std::to_string(season->batting.r), "GRID_ENTRY");
        put_history_text(grid, 5, row, history_decimals(season->pitching.era, 2), "GRID_ENTRY");
        put_history_text(grid, 6, row, std::to_string(season->pitching.r), "GRID_ENTRY");
        put_history_text(grid, 7, row, get_ordinal_text(season->pos).c_str(), "GRID_ENTRY");
        // The current season's playoffs are not settled, so it counts neither as won nor as made.
        if (!current) {
            won += season->won_playoffs ? 1 : 0;
            made += season->made_playoffs ? 1 : 0;
        }
        // Winning is tested before qualifying; the other way round, a season with both flags set
        // would read "Made Playoffs".
        const char *playoffs = current                  ? ""
                               : season->won_playoffs  ? "WON Playoffs"
                               : season->made_playoffs ? "Made Playoffs"
                                                       : "Not qualified";
        put_history_text(grid, 8, row, playoffs,
                 season->won_playoffs    ? "GRID_ENTRY_GREEN_RIGHT"
                 : season->made_playoffs ? "GRID_ENTRY_RIGHT"
                                         : "GRID_ENTRY_RED_RIGHT");
        // The current season's score cell stays unset until the manager's league is past its
        // playoffs.
        if (!current || offseason)
            put_history_text(grid, 9, row, std::to_string(season->season_score), season_score_style(season->season_score));
        // The totals row reads its average and ERA from these accumulated lines instead of
        // averaging the season figures. The current season is included, even while its score is
        // held back.
        batting.add_stats(season->batting);
        pitching.add_stats(season->pitching);
        ++row;
    }
    ++row;   // an empty row before the totals
    HISTORY_TOTALS totals;
    user.sum_history(&totals, 0);
    put_history_text(grid, 0, row, "TOTAL", "GRID_ENTRY_LEFT");
    put_history_text(grid, 1, row, "", "GRID_ENTRY_LEFT");
    const std::string record = std::to_string(totals.wins) + "-" + std::to_string(totals.losses) + ", "
                               + history_decimals(totals.winning_pct, 3) + " PCT";
    // Coloured by the same limits as a single season; games behind is left out because it belongs
    // to one season's standing.
    put_history_text(grid, 2, row, record, winning_pct_style(totals.winning_pct));
    put_history_text(grid, 3, row, history_decimals(batting.avg, 3), "GRID_ENTRY");
    put_history_text(grid, 4, row, std::to_string(batting.r), "GRID_ENTRY");
    put_history_text(grid, 5, row, history_decimals(pitching.era, 2), "GRID_ENTRY");
    put_history_text(grid, 6, row, std::to_string(pitching.r), "GRID_ENTRY");
    put_history_text(grid, 7, row, "", "GRID_ENTRY");
    // Three qualifications with one title give "3 time(s) qualified, won 1"; with no title the
    // second part is dropped.
    std::string qualified = std::to_string(made) + " time(s) qualified";
    if (won > 0)
        qualified += ", won " + std::to_string(won);
    put_history_text(grid, 8, row++, qualified, "GRID_ENTRY_LEFT");
    if (!awards.empty()) {
        // The layout must change before the note is written, or its text would go into the narrow
        // Year column.
        grid->set_column_widths(1, HISTORY_ONE_COLUMN);
        put_history_text(grid, 0, row, "* Won Manager of the Year Award in " + awards, "GRID_ENTRY_LEFT");
    }
    content->add_child(grid, true);
}

// Fills one row per transaction with no totals; an empty list leaves just the headings.
void MANAGER_HISTORY_PAGE::create_transactions_tab(HUMAN_MANAGER &user)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, HISTORY_ROW_HEIGHT, 7,
                                       TRANSACTION_WIDTHS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    static const char *const HEADINGS[] = {"Date", " ", "Player", "Transaction Type", "New Team", "Previous Team",
                                           "Additional Info"};
    for (int column = 0; column < 7; ++column)
        put_history_text(grid, column, 0, HEADINGS[column], "GRID_TITLE_LEFT");
    int row = 1;
    // Walks the list from its end, so the last entry stands in row 1: of three entries, index 2
    // goes to row 1 and index 0 to row 3.
    for (auto entry = user.transactions.rbegin(); entry != user.transactions.rend(); ++entry, ++row) {
        // The iterator yields a pointer that is followed without a test, so the list must hold no
        // null entries.
        const LEAGUE_TRANS &trans = **entry;
        put_history_text(grid, 0, row, page_date_text_ring.get_date_string(trans.date, DATE_STYLE_MONTH_DAY_YEAR),
                 "GRID_ENTRY_LEFT");
        if (trans.other_side == 0)
            put_history_text(grid, 1, row, "+", "GRID_ENTRY_GREEN_RIGHT");
        else
            put_history_text(grid, 1, row, "-", "GRID_ENTRY_RED_RIGHT");
        // A player no longer in the database leaves this cell unset; the rest of the row is still
        // written.
        if (const PLAYER *player = database.get_player(trans.player_id))
            set_player_link_cell(grid, 2, row, *player,
                                 short_position_text(*player) + " " + player->get_full_name().c_str());
        put_history_text(grid, 3, row, manager_transaction_text(trans.trans_type), "GRID_ENTRY_LEFT");
        put_history_text(grid, 4, row, history_team_name(trans.team_id), "GRID_ENTRY_LEFT");
        put_history_text(grid, 5, row, history_team_name(trans.other_team_id), "GRID_ENTRY_LEFT");
        put_history_text(grid, 6, row, trans.text.c_str(), "GRID_ENTRY_LEFT");
    }
    content->add_child(grid, true);
}

// The frame reports a tab click with the now selected tab's item id.
int MANAGER_HISTORY_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t, intptr_t extra)
{
    // Events from other widgets are left alone; only the frame's own report means a tab click.
    if (!frame || source != frame)
        return PMC_NOTHING;
    const auto tab = static_cast<int32_t>(extra);
    auto *page = new (std::nothrow) MANAGER_HISTORY_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
    page->user_id = user_id;   // the other tab of the same manager
    // Comes after user_id is set, so the installed page already names the right manager.
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

void MANAGER_HISTORY_PAGE::open_page_help()
{
    // Passing the tab id lets the help distinguish the two tabs.
    open_help_page(nullptr, 2, MANAGER_HISTORY_PAGE_ID, tab_item_id);
}

// Registered under MANAGER_HISTORY_PAGE_ID in install_manager_pages, so a stored link can be
// turned back into this page.
WM_PAGE_BASE *make_manager_history_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_HISTORY_PAGE(manager, link);
}

int open_manager_history_page(int32_t tab, int32_t manager_id)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_HISTORY_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("MANAGER_HISTORY_PAGE - unable to create the page");
    // With the default of -1, history_user picks the active manager when the page is created.
    page->user_id = manager_id;
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
