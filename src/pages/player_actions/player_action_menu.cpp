// player_action_menu.cpp - the moves of one player as a pop-up menu at the
// pointer; a chosen move rebuilds the shown page.
#include "pages/player_actions/player_action_menu.h"

#include <new>
#include <string>
#include <vector>

#include "ai/organization/roster_flags.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_assignments.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "ai/trades/checks.h"
#include "model/links/trade.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/manager/player_search_page.h"
#include "model/leagues/league.h"
#include "pages/transactions/contract_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/input.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/wm_manager.h"

namespace {

// The organisation's top team of a player the manager may move; null
// otherwise.
TEAM *controlled_organization(const PLAYER &player)
{
    DATABASE *database = app_state.database;
    // A player without a team has a team_id of 0 or less, so the holder and the top team stay null
    // and he gets no roster moves, whatever the manager controls.
    TEAM *holder = player.team_id > 0 ? find_roster_team(player.team_id) : nullptr;
    TEAM *top = holder ? organization_of(holder) : nullptr;
    // Control is asked for the organisation's top team, not for the team the player is on, so a
    // player at an affiliate counts as the parent's. The null tests come first because each later
    // test reads what they guard.
    if (!top || !database->active_human_manager || !database->active_human_manager->can_control_team(top->team_id))
        return nullptr;
    return top;
}

// The manager's own scouts: his team's head scout and its five scouts.
std::vector<COACH *> manager_scouts()
{
    DATABASE *database = app_state.database;
    // With no database, no active manager or a manager without a team, own stays null and the list
    // comes back empty, so callers can loop over it without a test of their own.
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    const TEAM *own = manager ? database->get_team(manager->team_id) : nullptr;
    std::vector<COACH *> scouts;
    if (!own)
        return scouts;
    // The order here is the order of the scout entries in the menu, head scout first. Unfilled
    // posts (0 or less) and ids that find no coach are skipped.
    for (int32_t id : {own->head_scout, own->scouts0, own->scouts1, own->scouts2, own->scouts3, own->scouts4})
        if (COACH *coach = id > 0 ? database->get_coach(id) : nullptr)
            scouts.push_back(coach);
    return scouts;
}

// The trade screen's page when it shows a proposal.
LEAGUE_TRANSACTIONS_PAGE *shown_trade_screen()
{
    // A page of another kind, or none, casts to null. A non-null result always has a
    // current_trade, and perform_trade_item reads it without testing again.
    auto *page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(wm_toolkit.page_manager, AREA_CONTENT));
    return page && page->tab_item_id == TT_TRADE && page->current_trade ? page : nullptr;
}

// Used both to draw one separator before a run of trade entries and to route the chosen code, so a
// new trade code has to be added here as well.
bool is_trade_item(int32_t code)
{
    return code == PLAYER_ACTION_TRADE_FOR || code == PLAYER_ACTION_ADD_TO_TRADE || code == PLAYER_ACTION_SHOP;
}

// The entries that put the player into a trade or shop him.
void add_trade_items(const PLAYER &player, std::vector<PLAYER_ACTION_ITEM> *items)
{
    const HUMAN_MANAGER *manager = app_state.database->active_human_manager;
    const int32_t own = manager ? manager->team_id : 0;
    // Both sides of a trade need an organisation: a manager without a team or a player outside
    // every organisation gets none of these entries.
    if (own == 0 || player.organization_id <= 0)
        return;
    // This entry does not depend on whose player he is, so he may get it together with one of the
    // two below, which exclude each other.
    if (shown_trade_screen())
        items->push_back({PLAYER_ACTION_ADD_TO_TRADE, "Add to Trade"});
    if (player.organization_id != own)
        items->push_back({PLAYER_ACTION_TRADE_FOR, "Trade for Player"});
    else
        items->push_back({PLAYER_ACTION_SHOP, "Shop Player"});
}

bool is_contract_item(int32_t code)
{
    return code == PLAYER_ACTION_OFFER_CONTRACT || code == PLAYER_ACTION_OFFER_EXTENSION;
}

// A free agent the manager's league may pay, or one of his own players under
// contract where extensions exist; the page itself says when he will not talk.
void add_contract_items(const PLAYER &player, std::vector<PLAYER_ACTION_ITEM> *items)
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database->active_human_manager;
    const TEAM *own = manager ? database->get_team(manager->team_id) : nullptr;
    const LEAGUE *league = own ? database->get_league(own->league_id) : nullptr;
    // The rules come from the league of the manager's own team, not from the player's league.
    if (!league || !league->rules_financials || player.retired)
        return;
    // A draft-eligible free agent fails this test and falls to the next one, which needs a team,
    // so without one he gets no contract entry.
    if (player.free_agent && !player.draft_eligible)
        items->push_back({PLAYER_ACTION_OFFER_CONTRACT, "Offer Contract"});
    else if (player.team_id != 0 && player.organization_id == own->team_id && !league->reserve_clause_era)
        items->push_back({PLAYER_ACTION_OFFER_EXTENSION, "Offer Extension"});
}

constexpr const char *MENU_TRADE_REFUSAL_TEXT =
    "The player could not be added to the trade! Maybe he is already included in this trade or one that has been "
    "submitted, or he will be a free agent soon. Also, the maximum number of players in a trade is 5 per team.";

// Carries out one trade entry and returns a page manager code. Each branch checks its conditions
// again instead of relying on the menu, because the page or the player's organisation can have
// changed since the entries were built.
int perform_trade_item(PLAYER *player, intptr_t code)
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database->active_human_manager;
    const int32_t own = manager ? manager->team_id : 0;
    if (own == 0)
        return PMC_NOTHING;
    if (code == PLAYER_ACTION_SHOP)
        return player->organization_id == own ? open_transactions_page(TT_SHOP_PLAYER, 0, player->player_id)
                                              : PMC_NOTHING;
    if (code == PLAYER_ACTION_ADD_TO_TRADE) {
        // The trade is looked up anew. If the trade screen no longer shows a proposal, the choice
        // ends without effect.
        LEAGUE_TRANSACTIONS_PAGE *page = shown_trade_screen();
        if (!page)
            return PMC_NOTHING;
        if (!add_player_to_own_side(page->current_trade, player->player_id)) {
            show_trade_error(page, MENU_TRADE_REFUSAL_TEXT);
            return PMC_NOTHING;
        }
        // The page stays open and is only marked changed, so no page code is returned;
        // find_a_player is reset first so that the rebuild already sees it.
        page->find_a_player = 0;
        page->mark_area_changed();
        return PMC_NOTHING;
    }
    if (player->organization_id == own)
        return PMC_NOTHING;
    TRADE *trade = database->find_or_create_trade(own, player->organization_id);
    if (!trade)
        return PMC_NOTHING;
    // A refused add is an error only when the player is not in the trade. Choosing "Trade for
    // Player" a second time for the same man therefore just opens the proposal that already holds
    // him.
    if (!add_player_to_own_side(trade, player->player_id) && !trade->contains_player(player->player_id)) {
        show_trade_error(current_page(wm_toolkit.page_manager), MENU_TRADE_REFUSAL_TEXT);
        return PMC_NOTHING;
    }
    return open_transactions_page(TT_TRADE, trade->trade_id, 0);
}

// Adapts the menu to the command link's signature: the id arrives as the word value, and the menu
// pointer is dropped because the link expects a page manager code.
int open_action_menu_command(WM_SCREEN_OBJECT *, intptr_t player_id)
{
    open_player_action_menu(static_cast<int32_t>(player_id));
    return PMC_NOTHING;
}

}  // namespace

// Collects the entries first and creates the menu only when there are some. The order of the
// blocks matters, since the separators below are found by comparing each code with the one before
// it.
WM_FLOATING_MENU *open_player_action_menu(int32_t player_id)
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    if (!player)
        return nullptr;
    std::vector<PLAYER_ACTION_ITEM> items;
    // Only the roster moves need control of the player's organisation; the entries after them have
    // their own conditions and can appear for players of other teams.
    if (TEAM *top = controlled_organization(*player))
        items = PLAYER_ACTION_BASE(top).applicable_actions(*player);
    add_trade_items(*player, &items);
    add_contract_items(*player, &items);
    if (database->active_human_manager)
        items.push_back({PLAYER_ACTION_COMPARE, "Compare Player"});
    // Remembers where the draft list and scout entries begin. With 9 entries so far, the entry at
    // index 9 gets a line above it, whether it is the draft list or the first scout.
    const size_t roster_items = items.size();
    if (shown_draft_list_page())
        items.push_back({PLAYER_ACTION_ADD_TO_DRAFT_LIST, "Add to Draft List"});
    for (const COACH *scout : manager_scouts()) {
        const std::string name = scout->get_full_name().c_str();
        // The code carries the scout: id 57 becomes 3000057 for the task and 4000057 for the quick
        // report. Ids must stay below 1000000, or a task code would run into the quick range.
        items.push_back({PLAYER_ACTION_SCOUT_FIRST + scout->player_id, "Send " + name + " to scout him"});
        items.push_back({PLAYER_ACTION_QUICK_SCOUT_FIRST + scout->player_id, "Quick report by " + name});
    }
    if (items.empty())
        return nullptr;
    auto *menu = new (std::nothrow) WM_FLOATING_MENU(
        skin_style_set("PANEL_MENU_POPUP"), nullptr, mouse_x, mouse_y, skin_style_set("PANEL_MENU_POPUP"),
        skin_style_set("PANEL_MENU_ITEM"), skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), true, false,
        skin_style_set("PANEL_MENU_SEPARATOR"));
    if (!menu)
        return nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        const int32_t code = items[i].code;
        // Lines between the status, the roster and farm, the leaving moves
        // and the scouts.
        const bool separator = i > 0
                               && ((items[i - 1].code <= PLAYER_ACTION_SET_ON_THE_BLOCK
                                    && code > PLAYER_ACTION_SET_ON_THE_BLOCK)
                                   || code == PLAYER_ACTION_RELEASE
                                   || (is_trade_item(code) && !is_trade_item(items[i - 1].code))
                                   || (is_contract_item(code) && !is_contract_item(items[i - 1].code))
                                   || code == PLAYER_ACTION_COMPARE
                                   || i == roster_items);
        menu->add_item(items[i].caption.c_str(), player_action_chosen, code, player_id, separator);
    }
    menu->layout_items();
    add_dialog_to_screen(menu, nullptr, false);
    menu->show(true);
    return menu;
}

// Runs the chosen entry. The player is looked up again by id, and if he is gone every branch is
// passed over and the choice does nothing. Codes handled by no earlier branch go to
// PLAYER_ACTION_BASE as roster moves.
int player_action_chosen(WM_SCREEN_OBJECT *source, intptr_t code, intptr_t player_id)
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(static_cast<int32_t>(player_id)) : nullptr;
    if (player && code >= PLAYER_ACTION_SCOUT_FIRST && code < PLAYER_ACTION_QUICK_SCOUT_LAST) {
        // The player's own page asks and reports itself; elsewhere the
        // scout gets the task, or writes his quick report, at once.
        WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager);
        if (page && page->page_id == PLAYER_PAGE_ID)
            return page->handle(source, code, player_id);
        // Undoes the coding of the menu: 4000057 is a quick report by coach 57, 3000057 a task for
        // the same coach.
        const bool quick = code >= PLAYER_ACTION_QUICK_SCOUT_FIRST;
        const auto coach_id =
            static_cast<int32_t>(code - (quick ? PLAYER_ACTION_QUICK_SCOUT_FIRST : PLAYER_ACTION_SCOUT_FIRST));
        request_scouting_report(player->player_id, coach_id, quick, quick);
        // Only a quick report makes its scout the local user's ratings scout; a task leaves that
        // choice as it was.
        if (quick)
            app_state.local_user.ratings_scout = coach_id;
        return PMC_NOTHING;
    }
    if (player && code == PLAYER_ACTION_ADD_TO_DRAFT_LIST)
        return add_to_shown_draft_list(player->player_id);
    if (player && code == PLAYER_ACTION_COMPARE) {
        int32_t second = 0;
        const PTRARRAY &tagged = database->get_shortlist();
        // Stops at the first tagged player other than this one. If there is none, second stays 0
        // and the comparison opens with him alone.
        for (int32_t i = 0; i < tagged.count() && second == 0; ++i)
            if (const PLAYER *other = tagged.get_as<PLAYER>(i); other && other != player)
                second = other->player_id;
        return open_player_search_page(PLAYER_SEARCH_TAB_COMPARISON, player->player_id, second);
    }
    if (player && is_trade_item(static_cast<int32_t>(code)))
        return perform_trade_item(player, code);
    if (player && is_contract_item(static_cast<int32_t>(code)))
        return open_contract_page(player->player_id,
                                  code == PLAYER_ACTION_OFFER_EXTENSION ? CONTRACT_OFFER::KIND_EXTENSION
                                                                        : CONTRACT_OFFER::KIND_NEW,
                                  CV_CONTRACT_OFFER);
    // The control may have been lost while the menu was open.
    TEAM *top = player ? controlled_organization(*player) : nullptr;
    if (!top)
        return PMC_NOTHING;
    PLAYER_ACTION_BASE actions(top);
    // False means that nobody was moved, for instance after a refusal, so neither the flags nor
    // the page are touched.
    if (!actions.perform(player, static_cast<int32_t>(code)))
        return PMC_NOTHING;
    // The flags are brought up to date before the page is marked changed, so that the rebuilt page
    // shows the roster after the move.
    update_roster_flags(top);
    keep_list_view = true;
    if (WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager))
        page->mark_area_changed();
    return PMC_NOTHING;
}

// Has to run before the command link is used, since this assignment is what connects the link to
// the menu.
void install_player_action_menu()
{
    global_command_link.open_player_action_menu = open_action_menu_command;
}
