// historical_transactions_view.cpp - the real transactions a historical
// league replays, each with how its replay went.
#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/transactions/offseason_views.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Fills a six-column grid with one row for each transaction in the league's historical list, in
// list order. Players and teams are stored as text references and looked up in the database while
// the row is written, with a fallback text when nothing is found. The grid gets its headings
// before the league is looked up and joins the frame's content only once it is filled.
constexpr int HISTORICAL_ROW_HEIGHT = 20;

// The team of the league the key names, else the key as it is.
std::string historical_team_text(const DATABASE &database, const VOND_STRING &key, int32_t league_id)
{
    const TEAM *team = database.find_team_by_historical_id(key.c_str(), league_id, false);
    return team ? team->abbr.c_str() : key.c_str();
}

}   // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_historical_transactions_view()
{
    if (!frame || !frame->content())
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t WEIGHTS[] = {1, 2, 2, 1, 1, 2};
    // The starting row count is the number of whole rows that fit the content's height, and at
    // least 1: a height of 610 gives 30, a height of 15 gives 1.
    WM_GRID *grid = create_simple_grid_with_background(
        content, 0, 0, content->width - 1, content->height - 1, 6, WEIGHTS,
        static_cast<int16_t>(std::max(1, content->height / HISTORICAL_ROW_HEIGHT)),
        skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    static const char *const HEADINGS[] = {"Date", "Player", "Transaction Type", "From Team", "To Team", "Status"};
    for (int column = 0; column < 6; ++column)
        grid->set_cell_text(column, 0, HEADINGS[column], skin_style_set("GRID_TITLE_LEFT"));
    WORLD *world = get_loaded_world();
    const LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        // The page of a league gone: said, not ended on.
        error_msgbox("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
        // The grid has not been added to the content yet, so this path has to free it itself.
        delete grid;
        return;
    }
    const DATABASE &database = *app_state.database;
    const WM_STYLE_SET *entry = skin_style_set("GRID_ENTRY_LEFT");
    // Row 0 holds the headings. The row is counted apart from i so that a null entry leaves no
    // gap.
    int row = 1;
    for (int32_t i = 0; i < league->historical_transactions.count(); ++i) {
        const LEAGUE_HISTORICAL_TRANSACTION *move = league->historical_transactions.get(i);
        if (!move)
            continue;
        grid->set_cell_text(0, row, get_date_text(DATE_STYLE_MONTH_DAY_YEAR, move->date).c_str(), entry);
        // Only a player who is found gets a link cell, with his position before his name; the
        // others get plain text and the rest of their row is still filled.
        if (const PLAYER *player = database.find_player_by_historical_id(move->player_ref.c_str()))
            set_player_link_cell(grid, 1, row, *player,
                                 std::string(trade_position_abbreviation(player->get_position_or_role())) + " "
                                     + player->get_full_name(false).c_str());
        else
            grid->set_cell_text(1, row, "Not found!", entry);
        grid->set_cell_text(2, row, historical_transaction_kind_text(move->kind), entry);
        grid->set_cell_text(3, row, historical_team_text(database, move->from_team_ref, league->league_id).c_str(), entry);
        grid->set_cell_text(4, row, historical_team_text(database, move->to_team_ref, league->league_id).c_str(), entry);
        grid->set_cell_text(5, row, historical_transaction_status_text(move->applied), entry);
        ++row;
    }
    content->add_child(grid, true);
}
