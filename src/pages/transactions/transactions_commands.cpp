// transactions_commands.cpp - what the transactions page's tabs, buttons,
// menus and questions do. Every command checks again the condition under
// which its control was shown: rights and answers may change while the
// page stands, and a refused command does nothing.
#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "ai/drafts/draft_files.h"
#include "ai/trades/checks.h"
#include "app/app_state.h"
#include "dialogs/league_setup/create_player_dialog.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_news_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/trade_completion.h"
#include "pages/transactions/transactions_page.h"
#include "panels/message_list/message_list_panel.h"
#include "platform/vond_string.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Both ends belong to the range. handle_page takes these ids as message filters only while the
// news tab is selected; on another tab the same number goes on to the later tests.
constexpr int32_t FIRST_MESSAGE_FILTER = 2010, LAST_MESSAGE_FILTER = 2020;
// Stored as the response of a player's contract offer that the user's own team takes back; see
// withdraw_player_offers.
constexpr int32_t REVOKED_REACTION = 8;

void show_transactions_info(WM_PAGE_BASE *page, int32_t help_id, const char *text)
{
    VOND_STRING title("Information");
    VOND_STRING body(text);
    show_help_ok_box(help_id, page, title, body);
}

// Gives 0 when no database or no active manager is there, so callers test for 0 and stop before
// they touch a trade or an offer.
int32_t transactions_user_team_id()
{
    const HUMAN_MANAGER *user = app_state.database ? app_state.database->active_human_manager : nullptr;
    return user ? user->team_id : 0;
}

// With no world loaded the answer is false, which makes delete_trade apply its offline rule.
bool transactions_in_online_league()
{
    const WORLD *world = get_loaded_world();
    return world && world->online_league;
}

}  // namespace

// The tests run from the narrowest to the widest: the frame's own report, the news tab's commands,
// three ranges of ids, then the single commands. The order decides meaning. TC_SELECT_MESSAGE
// shows the message in place on the news tab, but opens the league news page from any other tab,
// because the news test returns before the switch is reached.
int LEAGUE_TRANSACTIONS_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // A report from the frame means a tab was picked. The tab's item id comes in extra, and
    // command is not looked at.
    if (frame && source == frame)
        return change_tab(static_cast<int32_t>(extra));
    const int32_t value = static_cast<int32_t>(extra);
    if (frame && frame->get_selected_item_id() == TT_NEWS) {
        if (command == TC_SELECT_MESSAGE)
            return select_message(value);
        if (command >= FIRST_MESSAGE_FILTER && command <= LAST_MESSAGE_FILTER) {
            message_filter_code = command;
            // The message chosen under the old filter is dropped, so that the selection does not
            // carry over to a list that may not hold it.
            selected_message_id = 0;
            mark_area_changed();
            return PMC_NOTHING;
        }
    }
    if ((command >= TC_DRAFT_ROUND && command <= TC_HIDE_UNAVAILABLE) || command == TC_DRAFT_CONNECTOR)
        return handle_draft_list_command(source, command, extra);
    // Both ends are left out, and so is TC_QUICK_SCOUT_LEAGUE itself; up to 999,999 ids above that
    // one are taken. An id inside this range gets no further than this test, so a new command for
    // the switch below needs a number outside it.
    if (command > TC_SCOUT_LEAGUE && command < TC_QUICK_SCOUT_LEAGUE + 1000000 && command != TC_QUICK_SCOUT_LEAGUE)
        return ask_scouting_assignment(command);
    if (command >= TC_SCOUT_LEAGUE_OK && command <= TC_SCOUT_DRAFT_POOL_OK)
        return confirm_scouting_assignment(command);
    switch (command) {
    case TC_SELECT_MESSAGE: return open_league_news_page(1, value);
    case TC_INCLUDE_RETIRED: {
        // The box's own state, so a repeated report cannot turn it over.
        if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source))
            include_retired = box->is_checked() ? 1 : 0;
        // The area is marked even when the source was no check box and the flag kept its value.
        mark_area_changed();
        return PMC_NOTHING;
    }
    // The choice is kept outside the page object, so it outlasts this page until
    // reset_transactions_state sets it back to -1.
    case TC_SCOUTED_BY:
        trade_scouting_source = value;
        mark_area_changed();
        return PMC_NOTHING;
    case TC_ADD_PLAYER:
        if (current_trade)
            add_player_to_own_side(current_trade, value);
        // Adding a player also ends the search that TC_FIND_PLAYER began.
        find_a_player = 0;
        mark_area_changed();
        return PMC_NOTHING;
    case TC_REMOVE_PLAYER:
        if (current_trade)
            current_trade->remove_player(value);
        find_a_player = 0;
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TC_FORCE_TRADE: return complete_shown_trade(true);
    case TC_COMPLETE_TRADE: return complete_shown_trade(false);
    case TC_SUBMIT_OFFER: return submit_offer();
    case TC_FIND_PLAYER:
    case TC_NEVER_MIND:
        // One case serves both commands: finding sets the flag to 1, and "never mind" sets it back
        // to 0.
        find_a_player = command == TC_FIND_PLAYER ? 1 : 0;
        mark_area_changed();
        return PMC_NOTHING;
    case TC_CLEAR_OFFER:
        if (current_trade)
            current_trade->clear();
        find_a_player = 0;
        mark_area_changed();
        return PMC_NOTHING;
    case TC_SHOP_TRADE: return trade_from_shop(value);
    case TC_TEAM_REPORT: return open_team_report(value);
    case TC_DELETE_TRADE: return delete_trade(value);
    case TC_WITHDRAW_PLAYER_OFFER:
        // The id has to be kept before the question is shown, because the OK command is handled
        // later without using any value. Player and person withdrawals share this one variable, so
        // it holds the target of the question asked last.
        withdrawal_target_id = value;
        return ask(TC_WITHDRAW_PLAYER_OK, "Are you sure you want to revoke your offer? The player will be upset!");
    case TC_WITHDRAW_PLAYER_OK: return withdraw_player_offers();
    case TC_WITHDRAW_PERSON_OFFER:
        withdrawal_target_id = value;
        return ask(TC_WITHDRAW_PERSON_OK, "Are you sure you want to revoke your offer? The person will be upset!");
    case TC_WITHDRAW_PERSON_OK: return withdraw_person_offers();
    case TC_UPDATE_FREE_AGENT_TYPES: return update_free_agent_types();
    case TC_EXPORT_DRAFT: return export_draft();
    case TC_DELETE_FREE_AGENTS:
        // The rights are tested before the question and again after its OK, in delete_free_agents,
        // since the box may stand open for a while.
        if (!transactions_user_is_commissioner())
            return PMC_NOTHING;
        return ask(TC_DELETE_FREE_AGENTS_OK, "Are you sure you want to delete all free agents?");
    case TC_DELETE_FREE_AGENTS_OK: return delete_free_agents();
    case TC_DELETE_PERSONNEL:
        if (!transactions_user_is_commissioner())
            return PMC_NOTHING;
        return ask(TC_DELETE_PERSONNEL_OK, "Are you sure you want to delete all available personnel?");
    case TC_DELETE_PERSONNEL_OK: return delete_personnel();
    case TC_CREATE_PLAYER: return create_player();
    case TC_CREATE_PERSON: return create_person(value);
    // The Information box's OK and a question's Cancel close the box.
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}

// Changes the shown message without marking the area as changed: the list table is asked to
// rebuild and the message is shown anew, while the rest of the page stays as it is. The list panel
// is null on a page built without one, and the id is still recorded then.
int LEAGUE_TRANSACTIONS_PAGE::select_message(int32_t message_id)
{
    selected_message_id = message_id;
    if (message_list_panel) {
        if (message_list_panel->table)
            message_list_panel->table->request_rebuild();
        // The panel keeps its own copy of the selected id, so both must be set together.
        message_list_panel->current_message_id = selected_message_id;
    }
    show_selected_message();
    return PMC_NOTHING;
}

// Serves both the forced and the agreed trade. A running real time simulation stops either one
// with a message, while a lack of rights or of the partner's consent stops it silently.
int LEAGUE_TRANSACTIONS_PAGE::complete_shown_trade(bool forced)
{
    const WORLD *world = get_loaded_world();
    if (world && world->real_time_running) {
        show_transactions_info(this, 0, "Transactions are not allowed during an active real time simulation.");
        return PMC_NOTHING;
    }
    if (!current_trade)
        return PMC_NOTHING;
    // Forcing needs commissioner rights; completing needs the partner's yes.
    if (forced ? !transactions_user_is_commissioner() : !trade_completion_allowed(*current_trade))
        return PMC_NOTHING;
    // The area is marked whatever the result, so the page is brought up to date after a failed
    // attempt too.
    const bool completed = complete_trade(current_trade, TRADE_WAIVERS_HELP_ID);
    mark_area_changed();
    return completed ? PMC_NOTHING : PMC_REMOVE_FROM_DIALOG_STACK;
}

// The offer is only flagged here; no player changes teams in this method.
int LEAGUE_TRANSACTIONS_PAGE::submit_offer()
{
    if (current_trade) {
        current_trade->offered = 1;
        show_transactions_info(this, 0,
                               "You have officially submitted the offer, expect to hear from the GM within a few days.");
        // The id is one of the values that equal_values compares and write_to_page_link saves, so
        // clearing it also takes the submitted trade out of the page's identity and its bookmark.
        trade_id_to_open = 0;
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Starts a trade from an answer on the shop tab. The player with player_id comes from the other
// organization, and shopped_player_id is the user's player that the page was opened with. With the
// user's team 5 and a player of organization 12, the trade between 5 and 12 is found or made,
// filled with both players and opened on the trade tab by its id.
int LEAGUE_TRANSACTIONS_PAGE::trade_from_shop(int32_t player_id)
{
    DATABASE *database = app_state.database;
    const PLAYER *offered = database->get_player(player_id);
    const int32_t team_id = transactions_user_team_id();
    if (!offered || team_id == 0)
        return PMC_NOTHING;
    TRADE *trade = database->find_or_create_trade(team_id, offered->organization_id);
    if (!trade)
        return PMC_NOTHING;
    // The trade may be one that already existed between the two teams, so its old contents are
    // cleared before the two players go in.
    trade->clear();
    add_player_to_own_side(trade, shopped_player_id);
    add_player_to_own_side(trade, player_id);
    return open_transactions_page(TT_TRADE, trade->trade_id, 0);
}

int LEAGUE_TRANSACTIONS_PAGE::open_team_report(int32_t team_id)
{
    team_page_settings.last_team_tab = 35;
    // The nothrow form gives null instead of throwing, which is what lets the check below end the
    // program with a message of its own.
    auto *page = new (std::nothrow) TEAM_PAGE(manager, team_id, 36, 0);
    if (!page)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create TEAM page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

int LEAGUE_TRANSACTIONS_PAGE::delete_trade(int32_t trade_id)
{
    // Offline anyone may drop a trade; online only the commissioner.
    if (transactions_in_online_league() && !transactions_user_is_commissioner())
        return PMC_NOTHING;
    // Deleting only sets a mark. The TRADE object is not freed here, so a pointer to it held
    // elsewhere, such as current_trade, does not dangle because of this.
    if (TRADE *trade = app_state.database->get_trade(trade_id))
        trade->deleted = 1;
    mark_area_changed();
    return PMC_NOTHING;
}

// Returns at once, without an answer. OK comes back to handle_page later as ok_command, and Cancel
// as PAGE_BOX_CANCEL, which closes the box and changes nothing.
int LEAGUE_TRANSACTIONS_PAGE::ask(int32_t ok_command, const char *question)
{
    VOND_STRING title("Question");
    VOND_STRING text(question);
    show_ok_cancel_box(this, ok_command, title, text, -1, PAGE_BOX_CANCEL);
    return PMC_NOTHING;
}

// Marks the team's submitted offers as answered instead of removing them, so they stay in the
// player's list. Offers of other teams, and those of this team not yet submitted, are left alone.
int LEAGUE_TRANSACTIONS_PAGE::withdraw_player_offers()
{
    DATABASE *database = app_state.database;
    PLAYER *player = database->get_player(withdrawal_target_id);
    const int32_t team_id = transactions_user_team_id();
    const WORLD *world = get_loaded_world();
    if (player && team_id != 0 && world) {
        for (CONTRACT_OFFER *offer : player->offers) {
            if (!offer || offer->contract_team_id != team_id || !offer->submitted)
                continue;
            offer->response = REVOKED_REACTION;
            offer->answered = 1;
            // The offer's date becomes the game's current date, that is, the day of the
            // withdrawal.
            offer->offer_date = world->current_date;
            // Without this the player would go on naming a revoked offer as his best one; 0 stands
            // for none.
            if (player->best_contract_offer_id == offer->offer_id)
                player->best_contract_offer_id = 0;
        }
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Unlike a player's offers, those to a person are removed outright. The list owns them through
// unique_ptr, so erasing destroys the contracts, and a raw pointer to one of them must not be used
// afterwards. Empty entries are swept out in the same pass.
int LEAGUE_TRANSACTIONS_PAGE::withdraw_person_offers()
{
    COACH *coach = app_state.database->get_coach(withdrawal_target_id);
    const int32_t team_id = transactions_user_team_id();
    if (coach && team_id != 0)
        std::erase_if(coach->offers, [team_id](const std::unique_ptr<COACH_CONTRACT> &offer) {
            return !offer || offer->offering_team_id == team_id;
        });
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Works out the compensation type anew for each free agent of the current league and stores it in
// the player. With no league found, nothing is changed and the page is not marked.
int LEAGUE_TRANSACTIONS_PAGE::update_free_agent_types()
{
    WORLD *world = get_loaded_world();
    const LEAGUE *league = world ? world->get_league(app_state.current_league_id) : nullptr;
    if (!league)
        return PMC_NOTHING;
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    for (int32_t i = 0; i < free_agents.count(); ++i)
        if (PLAYER *player = free_agents.get_as<PLAYER>(i))
            player->free_agent_type = league->get_free_agent_compensation_type(player->player_id);
    // The array holds pointers to players that live on after this method, so it is emptied before
    // it goes out of scope.
    free_agents.clear_elements();
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::export_draft()
{
    if (!transactions_user_is_commissioner())
        return PMC_NOTHING;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(app_state.current_league_id) : nullptr;
    if (!league)
        return PMC_NOTHING;
    // Type 1 picks the inaugural draft and any other value the first-year player draft. Both are
    // members of the league, so the pointer is good as long as the league is and must not be
    // deleted.
    DRAFT *draft = league->next_draft_type == 1 ? &league->inaugural_draft : &league->first_year_player_draft;
    const std::string result = export_draft_files(draft);
    // The text that the export returns is shown as it stands, and is the user's only word on how
    // it went.
    show_transactions_info(this, 0, result.c_str());
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::delete_free_agents()
{
    // Reached from the question's OK, so a refusal must still close the box; the first check in
    // handle_page, made before any box is shown, returns PMC_NOTHING.
    if (!transactions_user_is_commissioner())
        return PMC_REMOVE_FROM_DIALOG_STACK;
    WORLD *world = get_loaded_world();
    if (const LEAGUE *league = world ? world->get_league(league_id) : nullptr) {
        PTRARRAY free_agents;
        league->get_free_agents(&free_agents);
        for (int32_t i = 0; i < free_agents.count(); ++i)
            DATABASE::delete_player(free_agents.get_as<PLAYER>(i));
        free_agents.clear_elements();
    }
    // The page's own list may still point at players just deleted, so it is emptied before the
    // page is built again.
    player_list.clear_elements();
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LEAGUE_TRANSACTIONS_PAGE::delete_personnel()
{
    if (!transactions_user_is_commissioner())
        return PMC_REMOVE_FROM_DIALOG_STACK;
    DATABASE *database = app_state.database;
    // Goes through the whole database, not one league. Coaches are marked and stay in the array,
    // so the index remains right while the loop runs.
    for (int32_t i = 0; i < database->coaches.count(); ++i) {
        COACH *coach = database->coaches.get(i);
        if (coach && !coach->retired && !coach->deleted && coach->free_agent) {
            coach->deleted = 1;
            coach->free_picture();
        }
    }
    personnel_list.clear_elements();
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LEAGUE_TRANSACTIONS_PAGE::create_player()
{
    if (!transactions_user_is_commissioner())
        return PMC_NOTHING;
    auto *dialog = new (std::nothrow) CREATE_PLAYER_DIALOG;
    if (!dialog)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create CREATE_PLAYER_DIALOG");
    // Until open_dialog is called the dialog belongs to this method, so a failed setup has to
    // delete it here.
    if (!dialog->setup()) {
        delete dialog;
        return PMC_NOTHING;
    }
    open_dialog(dialog, false);
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::create_person(int32_t person_type)
{
    // Types 1 to 8 but the scouting director, as the menu offers them.
    if (!transactions_user_is_commissioner() || person_type < 1 || person_type > 8 || person_type == 6)
        return PMC_NOTHING;
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    const LEAGUE *league = world ? world->get_league(app_state.current_league_id) : nullptr;
    // The range check above makes the narrowing to one byte lossless. The league may be null here
    // and is passed on as it is. If no coach comes back nothing is added; otherwise ownership
    // moves to the database.
    if (auto coach = create_coach(database, static_cast<uint8_t>(person_type), league, false, false, nullptr))
        database->add_coach(std::move(coach));
    mark_area_changed();
    return PMC_NOTHING;
}
