// trade_view.cpp - the trade screen: the proposal between the user's team and
// one partner, its two side columns (the partner choice, offered players,
// cash and draft picks), the teams' player lists below them, and the drops
// that add players to it.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "ai/money/budget.h"
#include "ai/trades/checks.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

// Builds the trade screen and takes the drops on it. create_trade_view settles which trade and
// partner are current, stops with a message if trading is refused, and otherwise builds two side
// columns with the summary between them. create_trade_side fills one column and the player list
// below it from current_trade, and clears offered players who no longer belong to that team. List
// and cash widgets report through command codes that carry side and slot. handle_trade_drop adds a
// dropped player to the current trade and marks the area changed.
int32_t trade_scouting_source = -1;
// One state per side, kept outside the page because the list panels are created anew with each
// build of the view and receive a pointer to it.
SMALL_PLAYER_LIST_STATE trade_list_states[2];

namespace {

constexpr int TRADE_ROW_HEIGHT = 20;
constexpr int PICK_LIST_HEIGHT = 19;
constexpr int SHOWN_PLAYER_ROWS = 3;
constexpr int32_t FIRST_YEAR_DRAFT_EVENT = 2;
constexpr int CASH_FIELD_LENGTH = 20;

const char *focus_text(uint8_t focus)
{
    switch (focus) {
    case 1: return "Win now!";
    case 2: return "Rebuilding";
    default: return "Neutral";
    }
}

WM_LIST_BOX *new_trade_list(int32_t command, int width)
{
    // The box takes its last pixel rather than its size, hence the - 1; the floor of 20 keeps a
    // narrow column from giving a negative width.
    return new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                           skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(20, width) - 1,
                           PICK_LIST_HEIGHT - 1, page_owner_callback, command, 0,
                           skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
                           skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// The grid's next row, one cell wide.
int add_text_row(WM_GRID *grid, int row, const char *text, const char *style)
{
    static const int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    grid->set_cell_text(0, row, text, skin_style_set(style));
    return row + 1;
}

int add_cell_row(WM_GRID *grid, int row, WM_SCREEN_OBJECT *cell)
{
    static const int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    // If the grid refuses the cell, the row number stays the same and the next item takes that
    // row.
    if (!grid->set_cell(0, row, cell))
        return row;
    return row + 1;
}

// A league takes part in the user's trades.
bool league_lists_for_trades(const LEAGUE &league, int32_t user_league_id)
{
    // The cross-league rule is read from the listed league, not from the user's. A passed deadline
    // closes a league only when its waiver period length is 0: deadline set with a length of 3
    // still lists it. trade_access_refused applies the same deadline test to the user's league.
    return league.rules_trading && (league.league_id == user_league_id || league.rules_trades_other_leagues)
           && (!league.trading_deadline || league.rules_waiver_period_length > 0);
}

// Picks of the round the team holds: its own, less those traded away, plus
// those it acquired.
int32_t team_picks_in_round(const DRAFT &draft, int32_t team_id, int32_t round)
{
    // The count starts at 1 for the team's own pick. A team that traded that one away and acquired
    // two others ends at 1 - 1 + 2 = 2, and a pick that was sent away and came back nets to 1
    // again.
    int32_t picks = 1;
    for (int32_t i = 0; i < draft.traded_picks.count(); ++i) {
        const DRAFT_TRADED_PICK *traded = draft.traded_picks.get(i);
        if (!traded || traded->round != round)
            continue;
        if (traded->from_team_id == team_id)
            --picks;
        // A target id of 0 is no team and never adds a pick.
        if (traded->to_team_id == team_id && traded->to_team_id != 0)
            ++picks;
    }
    return picks;
}

// The caption of a player's button: his position and his full name.
std::string offered_player_caption(const PLAYER &player)
{
    return std::string(trade_position_abbreviation(player.get_position_or_role())) + " "
           + player.get_full_name(false).c_str();
}

void set_player_link(WM_BUTTON *button, int32_t player_id)
{
    // The result of set_cell_button is passed straight in, so a button that could not be made
    // arrives here as null.
    if (!button)
        return;
    button->set_draw_flags(BUTTON_CAPTION_LEFT);
    // This link is separate from the button's own command: the command opens the player page, the
    // link the action menu for the same player.
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
    button->link_word_2 = player_id;
}

const char *const TRADE_REFUSAL_TEXT =
    "The player could not be added to the trade! Maybe he is already included in this trade or one that has been "
    "submitted. Also, the maximum number of players in a trade is 5 per team.";

}  // namespace

void show_trade_error(WM_PAGE_BASE *page, const char *text)
{
    VOND_STRING title("Error!");
    VOND_STRING body(text);
    show_help_ok_box(0, page, title, body);
}

// ---- The view.

bool LEAGUE_TRANSACTIONS_PAGE::trade_access_refused(int upper_height)
{
    // Returns true after putting up a message in place of the trade view. Each lookup depends on
    // the one before it, so a missing database, manager or team ends as a null league instead of a
    // crash.
    const DATABASE *database = app_state.database;
    const WORLD *world = get_loaded_world();
    const bool online = world && world->online_league;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    const TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    const char *message = nullptr;
    // The order matters: the deadline test reads the league, which the branch before it has shown
    // to exist. A false result therefore promises callers a database, a user team and its league,
    // and create_trade_side relies on that.
    if (online && !transactions_user_is_commissioner())
        message = "You are not the commish!";
    else if (!team || !league || !league->rules_trading)
        message = online ? "You do not manage a team or your league does not allow trading! If you're the online "
                           "league commish, please select a team with the Act-As-function!"
                         : "You do not manage a team or your league does not allow trading!";
    else if (league->trading_deadline && league->rules_waiver_period_length == 0)
        message = "The trading deadline has passed!";
    if (!message)
        return false;
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t ONE[] = {1};
    // Height and row count are kept at one row or more, even for a very low page: 400 pixels give
    // 20 rows, 15 pixels still give one row of 20.
    WM_GRID *grid = create_simple_grid_with_background(
        content, 0, 0, content->width - 1, std::max(TRADE_ROW_HEIGHT, upper_height) - 1, 1, ONE,
        static_cast<int16_t>(std::max(1, upper_height / TRADE_ROW_HEIGHT)), skin_style_set("GRID_DEFAULT_FIXED_TOP"),
        skin_style_set("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        grid->maximum_row_count = -1;
        grid->set_cell_text(0, 0, message, skin_style_set("GRID_TITLE"));
    }
    // Access stays refused even if the grid for the message could not be created.
    return true;
}

void LEAGUE_TRANSACTIONS_PAGE::add_trade_scouting_menu()
{
    const WORLD *world = get_loaded_world();
    DATABASE *database = app_state.database;
    if (!world || !world->use_scouts || !database)
        return;
    // Only ids from 1 up name a coach. The starting value -1, or an id that finds no coach, shows
    // "KSA".
    const COACH *scout = trade_scouting_source >= 1 ? database->get_coach(trade_scouting_source) : nullptr;
    const std::string caption =
        std::string("Scouted by: ") + (scout ? scout->get_full_name(false).c_str() : "KSA");
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("TABLE::create_scouting_menu - unable to create filter menu");
    // Sends -1, the same value trade_scouting_source starts with.
    menu->add_command_item("KSA", page_owner_callback, TC_SCOUTED_BY, -1, false);
    const HUMAN_MANAGER *user = database->active_human_manager;
    const TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    // Without a user team the id is 0 and the menu offers "KSA" alone.
    const int32_t director_id = team ? get_scouting_director_id(*team) : 0;
    if (const COACH *director = director_id > 0 ? database->get_coach(director_id) : nullptr)
        menu->add_command_item((std::string(director->get_full_name(false).c_str()) + " (Scouting Director)").c_str(),
                               page_owner_callback, TC_SCOUTED_BY, director_id, false);
    // The frame takes the menu over only when it accepts it; otherwise it is still ours to delete.
    if (!frame->add_holder_object(menu))
        delete menu;
}

void LEAGUE_TRANSACTIONS_PAGE::create_trade_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    // Pointers from the previous build are cleared before anything can return early. Code that
    // runs later, such as handle_trade_drop, tests them for null and must not meet widgets or a
    // trade of an earlier view.
    current_trade = nullptr;
    for (int side = 0; side < 2; ++side) {
        drop_zones[side] = nullptr;
        side_lists[side] = nullptr;
        cash_fields[side] = nullptr;
    }
    force_button = complete_button = submit_button = find_button = nullptr;
    if (team) {
        // An opened trade wins over any partner chosen before and sets partner and league to
        // match. An id that finds no trade falls through to the partner choice below.
        if (TRADE *opened = trade_id_to_open ? database->get_trade(trade_id_to_open) : nullptr) {
            current_trade = opened;
            partner_team_id = opened->team_b_id;
            if (const TEAM *partner = database->get_team(partner_team_id))
                selected_trade_league_id = partner->league_id;
        }
        // Back from another tab: the partner chosen before, and with him
        // the trade being put together.
        if (!current_trade && partner_team_id == 0 && selected_trade_partner_id != 0
            && selected_trade_partner_id != team->team_id) {
            // Looked up again, so an id that no longer names a team leaves partner_team_id at 0
            // and no trade is started with it.
            if (const TEAM *partner = database->get_team(selected_trade_partner_id)) {
                partner_team_id = partner->team_id;
                selected_trade_league_id = partner->league_id;
            }
        }
        // Choosing a partner is enough to get a trade: an existing one between the two teams is
        // taken up, otherwise one is created.
        if (!current_trade && partner_team_id != 0)
            current_trade = database->find_or_create_trade(team->team_id, partner_team_id);
        // Kept apart from partner_team_id so that the restoring step above can find the partner
        // again when partner_team_id is 0.
        if (current_trade)
            selected_trade_partner_id = current_trade->team_b_id;
        // The columns look up the partner's league by this id, and the team list, cash field and
        // pick lists all depend on it, so a trade without a selected league takes its partner's.
        if (current_trade && selected_trade_league_id == 0) {
            partner_team_id = current_trade->team_b_id;
            if (const TEAM *partner = database->get_team(partner_team_id))
                selected_trade_league_id = partner->league_id;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    // About half the height, rounded down to whole rows: 815 / 40 = 20 rows, times 20 is 400
    // pixels. The player lists take the rest.
    const int upper_height = content->height / 40 * TRADE_ROW_HEIGHT;
    // From here on the user team is known to exist, so the calls below pass it without another
    // check.
    if (!world || trade_access_refused(upper_height))
        return;
    add_trade_scouting_menu();
    create_trade_side(0, team, upper_height);
    create_trade_side(1, team, upper_height);
    // Must follow the column width in create_trade_side, or the summary overlaps the columns. At a
    // width of 1200 a column is 400 - 42 = 358 wide, the summary runs from 360 to 839 and the
    // right column starts at 841.
    const int column_width = content->width / 3 - 42;
    create_trade_summary(column_width + 2, content->width - column_width - 1 - 2, upper_height);
}

void LEAGUE_TRANSACTIONS_PAGE::create_trade_side(int side, TEAM *user_team, int upper_height)
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    // The floor of 40 keeps a narrow page from giving the column a negative or useless width.
    const int column_width = std::max(40, W / 3 - 42);
    const int x = side == 0 ? 0 : W - column_width - 1;
    const LEAGUE *user_league = database->get_league(user_team->league_id);
    // Null while no league is selected; the blocks below test for that before they use it.
    const LEAGUE *trade_league = database->get_league(selected_trade_league_id);

    // Under the column, so that its lists and buttons keep their clicks;
    // a drop anywhere on the column lands here.
    drop_zones[side] = new WM_SCRIPT(skin_style_set("BLANK"), x, 0, x + column_width - 1, upper_height - 1, "");
    content->add_child(drop_zones[side], true);
    static const int16_t ONE[] = {1};
    WM_GRID *grid = create_grid_with_background(content, x, 0, x + column_width - 1, upper_height - 1,
                                                TRADE_ROW_HEIGHT, 1, ONE, skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    // Without a grid the column ends here: the drop zone already exists, but the player list below
    // is not created.
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    const int inner_width = grid->width;
    int row = 0;
    // Only the right column has a choice to make; the left one always shows the user's own team.
    if (side == 1) {
        row = add_text_row(grid, row, upper_cased_latin1("Select the second Team").c_str(), "GRID_TITLE_LEFT");
        WM_LIST_BOX *leagues = new_trade_list(TC_TRADE_LEAGUE, inner_width);
        // The value 0 is what handle_callback stores for no selection, so selecting by value finds
        // this item again.
        leagues->append_item("No League Selected", 0);
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *league = world->leagues.get(i);
            if (!league || !league_lists_for_trades(*league, user_team->league_id))
                continue;
            const std::string caption = std::string(league->name.c_str()) + " ("
                                        + get_league_level_name(league->league_level, true).c_str() + ")";
            leagues->append_item(caption.c_str(), league->league_id);
        }
        leagues->select_item_by_value(selected_trade_league_id, true);
        row = add_cell_row(grid, row, leagues);
        WM_LIST_BOX *teams = new_trade_list(TC_TRADE_PARTNER, inner_width);
        teams->append_item("No Team Selected", 0);
        if (trade_league) {
            PTRARRAY league_teams;
            trade_league->get_teams(&league_teams, true);
            std::vector<TEAM *> sorted;
            for (int32_t i = 0; i < league_teams.count(); ++i) {
                TEAM *candidate = league_teams.get_as<TEAM>(i);
                // Only teams without a parent can be partners, and the user's own team can't trade
                // with itself.
                if (candidate && candidate->parent_team_id == 0 && candidate->team_id != user_team->team_id)
                    sorted.push_back(candidate);
            }
            // The vector holds its own copies of the pointers, so the teams stay in use after the
            // array is emptied.
            league_teams.clear_elements();
            // Teams with equal names keep the order in which the league returned them, since the
            // sort is stable. Names are compared byte by byte.
            std::stable_sort(sorted.begin(), sorted.end(), [](const TEAM *a, const TEAM *b) {
                return std::string(a->get_name(false).c_str()) < std::string(b->get_name(false).c_str());
            });
            // Two teams of one city are told apart by their nicknames.
            const auto shares_city = [&sorted](const TEAM *team) {
                // The team counts itself, so one match means its name is unique and two or more
                // ask for the longer name.
                return std::count_if(sorted.begin(), sorted.end(), [team](const TEAM *other) {
                           return std::string(other->get_name(false).c_str()) == team->get_name(false).c_str();
                       }) > 1;
            };
            for (const TEAM *candidate : sorted) {
                std::string caption = candidate->get_name(shares_city(candidate)).c_str();
                if (candidate->team_focus == 1)
                    caption += " (Win now!)";
                else if (candidate->team_focus == 2)
                    caption += " (Rebuilding)";
                teams->append_item(caption.c_str(), candidate->team_id);
            }
        }
        teams->select_item_by_value(partner_team_id, true);
        row = add_cell_row(grid, row, teams);
    }

    // The right column follows the trade, not the list selection, so without a trade it has no
    // team and shows the prompt further down.
    TEAM *column_team = side == 0 ? user_team
                                  : (current_trade ? database->get_team(current_trade->team_b_id) : nullptr);
    if (column_team) {
        // The right column already names its team in the partner list above.
        if (side == 0)
            row = add_text_row(grid, row, upper_cased_latin1(column_team->get_name(true).c_str()).c_str(),
                               "GRID_ENTRY_BUTTON_BOLD_RED");
        // A button style: drawn as a caption, it takes no clicks.
        static const int16_t ONE_CELL[] = {1};
        grid->set_column_widths(1, ONE_CELL);
        // The row is used up even if the button could not be made.
        if (WM_BUTTON *focus = grid->set_cell_button(
                0, row++, (std::string("Current Team Focus: ") + focus_text(column_team->team_focus)).c_str(),
                skin_style_set("GRID_ENTRY_BUTTON_BOLD"), nullptr, 0, 0, BUTTON_ON_RELEASE))
            focus->set_draw_flags(BUTTON_CAPTION_LEFT);
        // The budget depends on the column team's own league, which for the partner may be another
        // one than the user's.
        const LEAGUE *own_league = database->get_league(column_team->league_id);
        if (own_league && own_league->rules_financials) {
            static const int16_t TWO[] = {1, 1};
            grid->set_column_widths(2, TWO);
            grid->set_cell_text(0, row, "Proj. Budget Room", skin_style_set("PANEL_PROFILE_LABEL"));
            const int32_t room = get_remaining_budget(column_team, nullptr, true);
            grid->set_cell_text(1, row++, database->format_money(room).c_str(),
                                skin_style_set(room < 0    ? "GRID_ENTRY_RED_RIGHT"
                                               : room == 0 ? "GRID_ENTRY_RIGHT"
                                                           : "GRID_ENTRY_GREEN_RIGHT"));
        }
        row = add_text_row(grid, row, (std::string(column_team->get_name(true).c_str()) + " Offered Players").c_str(),
                           "GRID_TITLE_LEFT");
    } else {
        row = add_text_row(grid, row, "Please Select a Team!", "GRID_ENTRY_BUTTON_BOLD_RED");
    }

    if (!current_trade) {
        if (side == 0)
            row = add_text_row(grid, row, "Please Select a second Team", "GRID_ENTRY_BUTTON_BOLD_RED");
    } else {
        if (column_team)
            for (int32_t &player_id : current_trade->players[side]) {
                const PLAYER *player = player_id ? database->get_player(player_id) : nullptr;
                if (player_id && (!player || player->organization_id != column_team->team_id))
                    player_id = 0;
            }
        const int first_player_row = row;
        static const int16_t SLOT_ROW[] = {1, 8, 3};
        // Slots may have gaps, and the label shows the slot rather than a running count: players
        // in slots 0 and 2 are numbered 1 and 3.
        for (int slot = 0; slot < TRADE::OFFERED_PLAYER_SLOTS; ++slot) {
            const int32_t player_id = current_trade->players[side][slot];
            const PLAYER *player = player_id ? database->get_player(player_id) : nullptr;
            if (!player)
                continue;
            grid->set_column_widths(3, SLOT_ROW);
            grid->set_cell_text(0, row, std::to_string(slot + 1).c_str(), skin_style_set("PANEL_PROFILE_LABEL"));
            set_player_link(grid->set_cell_button(1, row, offered_player_caption(*player).c_str(),
                                                  skin_style_set("GRID_ENTRY_BUTTON"),
                                                  APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                  player_id, BUTTON_ON_RELEASE),
                            player_id);
            // Sends the player's id and not his slot, unlike the pick and cash codes.
            grid->set_cell_button(2, row, "Remove", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                  TC_REMOVE_PLAYER, player_id, BUTTON_ON_RELEASE);
            ++row;
        }
        // Adds one row in both cases: a blank one below the players, or the prompt when there are
        // none.
        row = add_text_row(grid, row, row > first_player_row ? "" : "Drag&Drop Players here!",
                           row > first_player_row ? "BLANK" : "GRID_ENTRY_BUTTON_BOLD_RED");
        // Pads the block so that what follows doesn't jump while the first players are added. No
        // player gives the prompt and two blanks, two players give two rows and one blank, both
        // three rows; five players give six rows and need no padding.
        while (row - first_player_row < SHOWN_PLAYER_ROWS)
            row = add_text_row(grid, row, "", "BLANK");

        // Cash needs financials in both leagues, since money leaves one and enters the other.
        if (trade_league && user_league && trade_league->rules_financials && user_league->rules_financials) {
            row = add_text_row(grid, row, "Add Cash (Please hit 'Enter' when finished)", "GRID_TITLE_LEFT");
            // The field starts with the stored amount as money text, which handle_callback parses
            // back when the field reports its code.
            auto *field = new WM_TEXT_EDIT(side == 0 ? TC_CASH_SIDE_0 : TC_CASH_SIDE_1, page_owner_callback,
                                           skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, inner_width, CASH_FIELD_LENGTH,
                                           database->format_money(current_trade->cash[side]).c_str());
            cash_fields[side] = field;
            row = add_cell_row(grid, row, field);
        }

        TEAM *side_team = database->get_team(current_trade->side_team_id(side));
        // Both pointers must be the same league object, so picks can be traded only within the
        // user's league. Pick trading and the amateur draft must be on, and on the day of the
        // draft event the lists are left out.
        const bool picks_shown = trade_league && user_league && trade_league == user_league
                                 && user_league->rules_draft_pick_trading && user_league->rules_amateur_draft
                                 && !world->has_league_event_today(false, FIRST_YEAR_DRAFT_EVENT,
                                                                   user_league->league_id);
        if (picks_shown && side_team) {
            row = add_text_row(grid, row, "Add Draft Picks", "GRID_TITLE_LEFT");
            const DRAFT &draft = user_league->first_year_player_draft;
            // The draft's own number of rounds counts once it is set; until then the league rule
            // gives it.
            const int rounds = draft.rounds > 0 ? draft.rounds : user_league->rules_amateur_draft_rounds;
            for (int slot = 0; slot < TRADE::PICK_SLOTS; ++slot) {
                const int32_t held = current_trade->draft_picks[side][slot];
                // The slot is added to the side's first code, and handle_callback subtracts it
                // again to find the array index.
                WM_LIST_BOX *picks =
                    new_trade_list((side == 0 ? TC_FIRST_SIDE_0_PICK : TC_FIRST_SIDE_1_PICK) + slot, inner_width);
                picks->append_item("No Pick Selected", 0);
                for (int round = 1; round <= rounds; ++round) {
                    // Counts the slots of this side that already use the round, this one included.
                    const auto in_slots = std::count(std::begin(current_trade->draft_picks[side]),
                                                     std::end(current_trade->draft_picks[side]), round);
                    // A round is offered while the team holds more picks in it than the slots use.
                    // With one second-round pick placed in slot 0, 1 > 1 is false and slot 1 omits
                    // the round, but slot 0 still lists it because it holds it. With two such
                    // picks, 2 > 1 offers it in slot 1 too.
                    if (held == round || team_picks_in_round(draft, side_team->team_id, round) > in_slots)
                        picks->append_item(
                            (std::string(get_ordinal_text(round).c_str()) + " Round Draft Pick").c_str(), round);
                }
                // An empty slot holds 0 and so selects "No Pick Selected".
                picks->select_item_by_value(held, true);
                row = add_cell_row(grid, row, picks);
            }
        }
    }
    content->add_child(grid, true);

    if (column_team) {
        // Two halves with a gap of two pixels: at a width of 1200 each is 599 wide, the left one
        // covers 0 to 598 and the right one 601 to 1199.
        const int half = (W - 2) / 2;
        const int list_x = side == 0 ? 0 : half + 2;
        // Any source below 1 is passed on as -1, matching the caption rule of
        // add_trade_scouting_menu.
        side_lists[side] = new (std::nothrow)
            SMALL_PLAYER_LIST_PANEL(list_x, upper_height + 2, list_x + half - 1, H - 1, column_team,
                                    trade_scouting_source >= 1 ? trade_scouting_source : -1,
                                    &trade_list_states[side], false);
        if (side_lists[side])
            content->add_child(side_lists[side], true);
    }
}

// ---- Drops on the trade and shop views.

int LEAGUE_TRANSACTIONS_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t player_id,
                                                 intptr_t value, intptr_t, int, int)
{
    // The open tab decides what a drop means, and on other tabs it does nothing. Only the draft
    // list uses the object under the drop and the extra value.
    if (tab_item_id == TT_DRAFT_LIST)
        return handle_draft_list_drop(target, player_id, value);
    if (tab_item_id == TT_TRADE)
        return handle_trade_drop(player_id);
    if (tab_item_id == TT_SHOP_PLAYER)
        return handle_shop_drop(player_id);
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::handle_trade_drop(int32_t player_id)
{
    bool on_zone = false;
    // Tests the mouse position instead of the drop target, because the target may be a list or
    // button lying above the zone. Zones are null when the trade view was not built.
    for (WM_SCRIPT *zone : drop_zones)
        on_zone = on_zone || (zone && zone->point_in_rect(mouse_x, mouse_y));
    // Either column accepts the drop. Which one was hit is not passed on, so the side is left to
    // add_player_to_own_side.
    if (!on_zone || !current_trade)
        return PMC_NOTHING;
    if (!add_player_to_own_side(current_trade, player_id)) {
        show_trade_error(this, TRADE_REFUSAL_TEXT);
        // A refused player leaves the view as it is, so the area is not marked changed.
        return PMC_NOTHING;
    }
    // The same ending as a changed list or cash value in handle_callback: the proposal is
    // different now, so find_a_player is reset before the area is marked.
    find_a_player = 0;
    mark_area_changed();
    return PMC_NOTHING;
}
