// pending_views.cpp - what the user's team has pending: its offers to
// players and to personnel, its open trades, and the league message shown
// beside the transaction news.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/message_panel.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the views of what the user's team still has open: offers to players, offers to personnel,
// trades, and the panel of the selected message. The three list views share one path: check the
// league, make a grid with its headings in row 0, walk the database from row 1 on, and write a "No
// ... found!" line if nothing was added. Buttons in the rows send a command with the id of the
// player, person or trade back to the page. The helpers before the page methods decide which
// records count as pending and turn their state into text.
constexpr int PENDING_ROW_HEIGHT = 20;
constexpr int16_t REVOKED_OFFER_REACTION = 8;

// Gives 0 when no database is loaded or no manager is active. Both offer views read 0 as "no team"
// and then show their empty text, so 0 must not be matched against a record's team id.
int32_t pending_user_team_id()
{
    const HUMAN_MANAGER *user = app_state.database ? app_state.database->active_human_manager : nullptr;
    return user ? user->team_id : 0;
}

// The grid of a pending view over the content area, its headings in row 0.
WM_GRID *make_pending_grid(PANEL_FRAME *frame, const char *const *headings, int heading_count,
                           const int16_t *weights)
{
    // The grid takes inclusive corners, hence width - 1 and height - 1. Its row count follows from
    // the height, at least one: a content area 610 high gives 610 / 20 = 30 rows.
    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_simple_grid_with_background(
        content, 0, 0, content->width - 1, content->height - 1, heading_count, weights,
        static_cast<int16_t>(std::max(1, content->height / PENDING_ROW_HEIGHT)),
        skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    // The first two headings are left-aligned like the cells below them; the weights array must
    // hold heading_count entries as well, since both are indexed by column.
    for (int column = 0; column < heading_count; ++column)
        grid->set_cell_text(column, 0, headings[column], skin_style_set(column < 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    return grid;
}

// The command travels with an id instead of a row number, so a click still names the right record
// whatever rows stand above it.
void add_grid_button(WM_GRID *grid, int column, int row, const char *caption, int32_t command, int32_t value)
{
    grid->set_cell_button(column, row, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback, command,
                          value, BUTTON_ON_RELEASE);
}

// Gives the cell two actions on the same person: the button's own command opens the coach page,
// and the link fields carry the command for the action menu. Both pass coach.player_id, so the two
// have to be kept in step.
void set_person_link_cell(WM_GRID *grid, int column, int row, const COACH &coach)
{
    const std::string caption =
        std::string(get_coach_type_text(coach.position, false).c_str()) + " " + coach.get_full_name().c_str();
    WM_BUTTON *button = grid->set_cell_button(column, row, caption.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_PAGE,
                                              coach.player_id, BUTTON_ON_RELEASE);
    // Without a button there is nothing to carry the caption flag or the menu link, so the cell is
    // left as it is.
    if (!button)
        return;
    button->set_draw_flags(BUTTON_CAPTION_LEFT);
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    button->link_word_1 = COMMAND_OPEN_COACH_ACTION_MENU;
    button->link_word_2 = coach.player_id;
}

// The newest submitted offer of the team that waits for an answer or got
// one other than a broken-off negotiation; null when there is none.
const CONTRACT_OFFER *newest_pending_offer(const PLAYER &player, int32_t team_id)
{
    // Searches from the back, so "newest" means last in the list; the offer dates are not
    // compared. If a team's last offer has reaction 8, the search goes on and an older offer of
    // that team can still be returned.
    for (auto it = player.offers.rbegin(); it != player.offers.rend(); ++it) {
        const CONTRACT_OFFER *offer = *it;
        if (offer && offer->contract_team_id == team_id && offer->submitted && !offer->ask_for_response
            && offer->response != REVOKED_OFFER_REACTION)
            return offer;
    }
    return nullptr;
}

// The order of the tests matters. An unanswered offer reads "Pending" whatever else is set, and
// the favoured test comes before the response codes, so a stored complaint is not shown once the
// player prefers this team.
std::string player_offer_reaction(const PLAYER &player, const CONTRACT_OFFER &offer, int32_t team_id)
{
    if (!offer.answered)
        return "Pending";
    // The favoured offer may be a different one from the same team, which also counts as favouring
    // the user. The lookup can come back null, so it is tested before its team is read.
    const CONTRACT_OFFER *favoured = app_state.database->get_contract_offer(player.best_contract_offer_id);
    if (offer.offer_id == player.best_contract_offer_id || (favoured && favoured->contract_team_id == team_id))
        return "Favors Offer";
    switch (offer.response) {
    case 1: return "Liked Offer but better offer was received";
    // Negative values mark what falls short. With a gap of -500000 and a detail of -1 the text
    // names money and years, with 0 and -1 only years, and in the remaining cases it names money.
    case 2:
        if (offer.response_gap < 0 && offer.response_detail < 0)
            return "Wants more $$ and more years";
        if (offer.response_detail < 0)
            return "Wants more years";
        return "Wants more $$";
    case 3: return "Wants no minor league deal";
    case 5: return "Does not like league";
    case 6: return "Wants winning team";
    case 7: return "Wants no-trade clause";
    // Codes without a text leave the reaction cell empty. Code 8 does not get here from the player
    // view, because newest_pending_offer passes over it.
    default: return "";
    }
}

// Lists what one side gives up in a fixed order: players, draft picks, then cash. A side that
// gives nothing yields an empty string, and so an empty cell.
std::string trade_side_items(const TRADE &trade, int side)
{
    const DATABASE &database = *app_state.database;
    std::string items;
    // Puts the separator before every item except the first, so "A" and "B" become "A, B" with no
    // trailing comma to strip. The parentheses keep the choice of separator apart from the item
    // added to it.
    auto append = [&items](const std::string &item) { items += (items.empty() ? "" : ", ") + item; };
    // An id of 0 is an empty slot, and an id that no longer finds a player is skipped as well.
    for (int32_t id : trade.players[side])
        if (const PLAYER *player = id ? database.get_player(id) : nullptr)
            append(short_position_text(*player) + " " + player->get_initial_and_last_name(false).c_str());
    for (int32_t round : trade.draft_picks[side])
        if (round > 0)
            append(std::string(get_ordinal_text(round).c_str()) + " rd pick");
    if (trade.cash[side] > 0)
        append(database.format_money(trade.cash[side]).c_str());
    return items;
}

// An offered trade stays pending until it is answered, and after that only while it is accepted
// and held up by waivers. Offered, answered and accepted with no waivers pending is therefore
// dropped, as is a refused one.
bool is_pending_trade(const TRADE &trade)
{
    if (trade.deleted)
        return false;
    if (trade.offered)
        return !trade.answered || (trade.accepted && trade.pending_waivers);
    // A computer general manager's proposal.
    return trade.accepted != 0;
}

// Each of the three list views tests this before it builds anything, and leaves the content area
// without a grid when it fails.
bool pending_league_exists(int32_t league_id)
{
    WORLD *world = get_loaded_world();
    return world && world->get_league(league_id);
}

}  // namespace

// Shows one row per player at most, for the newest pending offer of the user's team, even if the
// team has made that player several.
void LEAGUE_TRANSACTIONS_PAGE::create_player_offers_view()
{
    if (!pending_league_exists(league_id)) {
        error_msgbox("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
        return;
    }
    static const char *const HEADINGS[] = {"Player", "Date", "Average Salary", "Years", "Total Value", "Reaction", ""};
    static constexpr int16_t WEIGHTS[] = {30, 14, 14, 7, 14, 30, 10};
    WM_GRID *grid = make_pending_grid(frame, HEADINGS, 7, WEIGHTS);
    if (!grid)
        return;
    const DATABASE &database = *app_state.database;
    const int32_t team_id = pending_user_team_id();
    const WM_STYLE_SET *entry = skin_style_set("GRID_ENTRY");
    // Row 0 holds the headings. The counter moves on only after a full row is written, so a value
    // of 1 after the loop means that no offer was found.
    int row = 1;
    for (const PLAYER *player : database.active_players) {
        const CONTRACT_OFFER *offer = player && team_id ? newest_pending_offer(*player, team_id) : nullptr;
        if (!offer)
            continue;
        set_player_link_cell(grid, 0, row, *player,
                             short_position_text(*player) + " " + player->get_full_name().c_str(), "GRID_ENTRY_BUTTON");
        grid->set_cell_text(1, row, get_date_text(DATE_STYLE_MONTH_DAY_YEAR, offer->offer_date).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        // The average is rounded to the nearest unit: 20,000,000 over 3 years shows 6,666,667,
        // where contract_annual_value would drop the remainder and give 6,666,666. An offer of 0
        // years gets an average of 0 instead of a division by zero.
        if (offer->is_major) {
            const int32_t total = offer->get_total_value();
            const double average = offer->years ? static_cast<double>(total) / offer->years : 0;
            grid->set_cell_text(2, row, database.format_money(static_cast<int32_t>(std::lround(average))).c_str(),
                                entry);
            grid->set_cell_text(3, row, std::to_string(offer->years).c_str(), entry);
            grid->set_cell_text(4, row, database.format_money(total).c_str(), entry);
        } else {
            // A minor league offer has no salary figures to show, so the text takes the salary
            // column and the years and total cells are blanked.
            grid->set_cell_text(2, row, "Minor League Contract", entry);
            grid->set_cell_text(3, row, "", entry);
            grid->set_cell_text(4, row, "", entry);
        }
        grid->set_cell_text(5, row, player_offer_reaction(*player, *offer, team_id).c_str(), entry);
        add_grid_button(grid, 6, row, "Withdraw", TC_WITHDRAW_PLAYER_OFFER, player->player_id);
        ++row;
    }
    if (row == 1)
        grid->set_cell_text(0, row, "No offers found!", entry);
}

// Unlike the player view this writes a row for every offer the team has made to a person, so one
// person can appear more than once.
void LEAGUE_TRANSACTIONS_PAGE::create_personnel_offers_view()
{
    if (!pending_league_exists(league_id)) {
        error_msgbox("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
        return;
    }
    static const char *const HEADINGS[] = {"Person", "Date", "Job", "Avg. Salary", "Years", "Total Value",
                                           "Reaction", ""};
    static constexpr int16_t WEIGHTS[] = {30, 14, 18, 12, 7, 12, 28, 10};
    WM_GRID *grid = make_pending_grid(frame, HEADINGS, 8, WEIGHTS);
    if (!grid)
        return;
    const DATABASE &database = *app_state.database;
    const int32_t team_id = pending_user_team_id();
    const WORLD *world = get_loaded_world();
    const bool online = world && world->online_league;
    const WM_STYLE_SET *entry = skin_style_set("GRID_ENTRY");
    int row = 1;
    // The team id is part of the loop condition: without a team the loop does not run, and the
    // view ends with its empty text.
    for (int32_t i = 0; team_id && i < database.coaches.count(); ++i) {
        const COACH *coach = database.coaches.get(i);
        if (!coach)
            continue;
        // Fetched once per person and compared by address with each offer below, so it must point
        // at the offer object held in coach->offers, not at an equal copy.
        const COACH_CONTRACT *favoured = coach->get_best_offer(false);
        for (const auto &offer : coach->offers) {
            if (!offer || offer->offering_team_id != team_id)
                continue;
            set_person_link_cell(grid, 0, row, *coach);
            grid->set_cell_text(1, row, get_date_text(DATE_STYLE_MONTH_DAY_YEAR, offer->offer_date).c_str(),
                                skin_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell_text(2, row, get_staff_position_text(offer->staff_slot, true).c_str(), entry);
            grid->set_cell_text(3, row, database.format_money(offer->salary).c_str(), entry);
            grid->set_cell_text(4, row, std::to_string(offer->years).c_str(), entry);
            // A personnel offer has a single salary for all its years, so 500,000 over 3 years
            // totals 1,500,000.
            grid->set_cell_text(5, row, database.format_money(offer->salary * offer->years).c_str(), entry);
            // The first match wins: an unanswered offer is "Pending" even if it is the favoured
            // one, and the favoured one is named before its status is looked at. Any status other
            // than standing or turned down reads as broken off.
            const char *reaction = !offer->answered                          ? "Pending"
                                   : offer.get() == favoured                 ? "Favors Offer"
                                   : offer->status == COACH_CONTRACT::STATUS_STANDING ? "Liked Offer but better offer was received"
                                   : offer->status == COACH_CONTRACT::STATUS_TURNED_DOWN ? "Wants more $$."
                                                                                      : "Broke off negotiations";
            grid->set_cell_text(6, row, reaction, entry);
            // Online the offers stand until the person answers.
            if (!online)
                add_grid_button(grid, 7, row, "Withdraw", TC_WITHDRAW_PERSON_OFFER, coach->player_id);
            ++row;
        }
    }
    if (row == 1)
        grid->set_cell_text(0, row, "No offers found!", entry);
}

// Gives each pending trade one row that shows both sides, each with its team and what that team
// offers.
void LEAGUE_TRANSACTIONS_PAGE::create_pending_trades_view()
{
    if (!pending_league_exists(league_id)) {
        error_msgbox("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
        return;
    }
    static const char *const HEADINGS[] = {"Team #1", "Offers", "Team #2", "Offers", ""};
    static constexpr int16_t WEIGHTS[] = {18, 32, 18, 32, 10};
    WM_GRID *grid = make_pending_grid(frame, HEADINGS, 5, WEIGHTS);
    if (!grid)
        return;
    const DATABASE &database = *app_state.database;
    const WORLD *world = get_loaded_world();
    // A commissioner may delete trades anywhere; other users may do so outside an online league.
    // When this is false the last column stays empty.
    const bool may_delete = transactions_user_is_commissioner() || !(world && world->online_league);
    const WM_STYLE_SET *entry = skin_style_set("GRID_ENTRY");
    int row = 1;
    for (int32_t i = 0; i < database.trades.count(); ++i) {
        const TRADE *trade = database.trades.get(i);
        if (!trade || !is_pending_trade(*trade))
            continue;
        // Each side takes two columns: side 0 fills 0 and 1, side 1 fills 2 and 3, which leaves
        // column 4 for the button. If a side's team is not found its name cell stays empty, but
        // its items are still listed.
        for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
            if (const TEAM *team = database.get_team(trade->side_team_id(side)))
                set_team_link_cell(grid, side * 2, row, *team, database.get_team_name(team->team_id, false).c_str(),
                                   "GRID_ENTRY_BUTTON");
            grid->set_cell_text(side * 2 + 1, row, trade_side_items(*trade, side).c_str(), entry);
        }
        if (may_delete)
            add_grid_button(grid, 4, row, "Delete", TC_DELETE_TRADE, trade->trade_id);
        ++row;
    }
    if (row == 1)
        grid->set_cell_text(0, row, "No trades found!", entry);
}

// Replaces the message panel with one for selected_message_id. The old panel goes first, so every
// early return below leaves no outdated message on screen.
void LEAGUE_TRANSACTIONS_PAGE::show_selected_message()
{
    if (message_panel && frame)
        frame->content()->remove_child(message_panel, true, true);
    // Cleared even when nothing was removed, so a later call cannot try to remove the same panel a
    // second time.
    message_panel = nullptr;
    const DATABASE *database = app_state.database;
    // Ids start at 1; anything lower means no message is selected and skips the lookup.
    MAIL_MESSAGE *message =
        database && selected_message_id >= 1 ? database->get_message_by_id(selected_message_id) : nullptr;
    if (!message || message->deleted || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    // The panel covers the right half of the content, with inclusive corners: a width of 1000
    // gives columns 500 to 999.
    message_panel = new (std::nothrow) MESSAGE_PANEL(static_cast<int16_t>(w / 2), 0, static_cast<int16_t>(w - 1),
                                                     static_cast<int16_t>(h - 1), message, nullptr);
    if (!message_panel)
        return;
    message_panel->create_objects();
    content->add_child(message_panel, true);
}
