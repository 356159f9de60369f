// home_transactions_tab.cpp - the league home page's TRANS. tab: the last
// ninety days of the league's transactions, newest first, under their dates.
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_trans.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"

namespace {

// Must stay equal to the case that yields "Becomes FA" in transaction_description.
constexpr uint8_t BECOMES_FREE_AGENT = 8;
constexpr int TRANSACTION_DAYS = 90;
// The limit is tested after an entry has been written, so this row is still filled before the loop
// stops.
constexpr int LAST_TRANSACTION_ROW = 999;

}  // namespace

// Turns the transaction type into the text of the third column. An unknown type gives an empty
// string, and the caller still shows the row with its team and player.
std::string transaction_description(const LEAGUE_TRANS &transaction)
{
    // Worked out before the switch, although only the trade, waiver and draft cases that name a
    // second team use it. Copying into a std::string keeps the text alive beyond this statement.
    const std::string other = app_state.database ? app_state.database->get_team_abbr(transaction.other_team_id).c_str()
                                                 : "-";
    switch (transaction.trans_type) {
    case 0: return std::string("FA signing (") + transaction.text.c_str() + ")";
    case 1: return "Trade (from " + other + ")";
    case 2: return "Waiver pick (" + other + ")";
    case 3: return "Draft pick";
    case 4: return "Rule 5 Draft (" + other + ")";
    case 5: return "Expansion draft (" + other + ")";
    case 6: return "Retired";
    case 7: return "Released";
    case 8: return "Becomes FA";
    case 9: return std::string("Contract Ext. (") + transaction.text.c_str() + ")";
    default: return {};
    }
}

std::string player_position_and_name(const PLAYER &player)
{
    return std::string(roster_position_abbreviation(player).c_str()) + " " + player.get_full_name(false).c_str();
}

// Gives 0 when there is no database or no active manager. Since 0 also stands for no team, it can
// never match a row that has a team button, and no team is then marked red.
int32_t human_manager_team_id()
{
    const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

// Walks the transaction log from its end and starts a new heading whenever the date changes.
// Newest first therefore depends on the log being in date order, as nothing is sorted here.
void LEAGUE_HOME_PAGE::create_transactions_tab(LEAGUE &league)
{
    static const int16_t one_column[] = {1};
    static const int16_t row_columns[] = {-50, 2, 3};
    const WM_STYLE_SET *left = skin_style_set("GRID_ENTRY_LEFT");
    // A league with a parent gets one line of text under the tab row and no log.
    if (league.parent_league_id != 0) {
        tab_grid->set_column_widths(1, one_column);
        tab_grid->set_cell_text(0, 1, "Minor league transactions are unavailable.", left);
        return;
    }
    DATABASE &database = *app_state.database;
    const WORLD *world = database.world.get();
    if (!world)
        return;
    const CALENDAR_DATE &today = world->current_date;
    // Starting the group at tomorrow makes the first listed transaction differ from it, so that
    // even one dated today gets its heading.
    CALENDAR_DATE group = today;
    group.add_days(1);
    const int32_t human_team_id = human_manager_team_id();
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET *button = skin_style_set("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET *red = skin_style_set("GRID_ENTRY_BUTTON_RED");
    int row = 1;
    for (int32_t i = league.transactions.count() - 1; i >= 0; --i) {
        const LEAGUE_TRANS &transaction = *league.transactions.get(i);
        // Decided before the row is drawn but acted on at the end of the pass. The first
        // transaction more than 90 days old is therefore still handled, and the walk stops after
        // it.
        const bool last = today.days_between(transaction.date) > TRANSACTION_DAYS;
        // The row's team: the former team of a player who became a free
        // agent; releases and retirements name only their former team.
        int32_t team_id = transaction.trans_type == BECOMES_FREE_AGENT ? transaction.other_team_id
                                                                        : transaction.team_id;
        // Falls back on the other team when the chosen one is 0. If that is 0 too, the row is kept
        // and shows "-" as its team.
        if (team_id == 0)
            team_id = transaction.other_team_id;
        const PLAYER *player = database.get_player(transaction.player_id);
        const TEAM *team = team_id != 0 ? database.get_team(team_id) : nullptr;
        // A record the log names but the database lost gives no row.
        if (player && (team || team_id == 0)) {
            // The heading is written only once the entry is known to be shown, so a date whose
            // records are all lost leaves no empty heading behind.
            if (calendar_dates_differ(transaction.date, group)) {
                // The widths are switched to one column for the date line and back to three for
                // the entries under it. Keep the heading between the two calls.
                tab_grid->set_column_widths(1, one_column);
                tab_grid->set_cell_text(0, row++, format_date(transaction.date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR,
                                                              nullptr),
                                        title);
                group = transaction.date;
                tab_grid->set_column_widths(3, row_columns);
            }
            if (team)
                tab_grid->set_cell_button(0, row, team->abbr.is_empty() ? "-" : team->abbr.c_str(),
                                          team_id == human_team_id ? red : button,
                                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team_id,
                                          BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
            else
                tab_grid->set_cell_text(0, row, "-", left);
            tab_grid->set_cell_button(1, row, player_position_and_name(*player).c_str(), button,
                                      APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                      player->player_id, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
            tab_grid->set_cell_text(2, row, transaction_description(transaction).c_str(), left);
            if (row >= LAST_TRANSACTION_ROW)
                break;
            ++row;
        }
        // Stands outside the record check, so an old transaction with a lost player or team ends
        // the walk as well.
        if (last)
            break;
    }
}
