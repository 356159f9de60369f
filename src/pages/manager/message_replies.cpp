// message_replies.cpp - the answers a mailbox message asks for: the
// "Respond to Message" items of a trade, an option year or a job offer, the
// storyline reply buttons, and what each answer does. An answer that is no
// longer possible turns the message into an expired one.
#include "pages/manager/news_page.h"

#include <new>
#include <string>

#include "ai/staff/hiring.h"
#include "ai/staff/review.h"
#include "app/app_state.h"
#include "model/leagues/contract_option_years.h"
#include "model/leagues/season_events.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_running.h"
#include "pages/manager/manager_home_page.h"
#include "pages/transactions/trade_completion.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/message_panel.h"
#include "platform/vond_string.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Offers the answers a mailbox message still allows and carries out the one chosen. When a message
// is shown, fill_respond_menu and show_reply_buttons decide which choices to offer; a click comes
// back as a command through handle_reply_command. The handlers look up message, recipient and
// trade again from selected_message_id instead of relying on what was true when the choice was
// drawn, because the world can change in between. Whether an answer is still due is kept in the
// recipient's entry, not in the message.
constexpr int REPLY_BUTTON_HEIGHT = 20;
constexpr int REPLY_GAP = 8;

// A non-null result also proves that the database exists; callers rely on this when they use
// app_state.database without testing it again.
HUMAN_MANAGER *replying_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The entry is looked up by message and by the manager's player id, so each recipient's answer is
// tracked separately.
MESSAGE_RECIPIENT *replying_entry(const MAIL_MESSAGE &message)
{
    const HUMAN_MANAGER *manager = replying_manager();
    return manager ? app_state.database->find_message_recipient(message.id, manager->player_id) : nullptr;
}

// Accepts null, so a lookup result can be passed in unchecked, and a true answer proves the entry
// is there.
bool awaits_answer(const MESSAGE_RECIPIENT *entry)
{
    return entry && !entry->deleted && entry->response_needed && !entry->responded;
}

// Ids of 0 or below, which stand for no selection, are never looked up, and a deleted message
// counts as missing.
MAIL_MESSAGE *message_of_id(int32_t message_id)
{
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message = database && message_id > 0 ? database->get_message_by_id(message_id) : nullptr;
    return message && !message->deleted ? message : nullptr;
}

// The trade the message names while it is open and one of its sides is the
// team; null otherwise, also for an id the trade table does not hold.
TRADE *open_trade_of(const MAIL_MESSAGE &message, int32_t team_id)
{
    // A positive response_kind is itself the trade id; other kinds of answer use values that are
    // not positive. A manager without a team, id 0, is no side of a trade.
    if (message.response_kind <= 0 || team_id == 0)
        return nullptr;
    TRADE *trade = app_state.database->get_trade(message.response_kind);
    if (!trade || trade->deleted || (trade->team_a_id != team_id && trade->team_b_id != team_id))
        return nullptr;
    return trade;
}

// Copies both sides' teams, players, picks and cash; mirrored swaps them.
void copy_trade_content(const TRADE &from, TRADE *to, bool mirrored)
{
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        // When mirrored, side 0 is filled from side 1 and the other way round. The flags and the
        // date are not copied; the caller sets them.
        const int source = mirrored ? 1 - side : side;
        for (int slot = 0; slot < TRADE::PLAYER_SLOTS; ++slot)
            to->players[side][slot] = from.players[source][slot];
        for (int slot = 0; slot < TRADE::PICK_SLOTS; ++slot)
            to->draft_picks[side][slot] = from.draft_picks[source][slot];
        to->cash[side] = from.cash[source];
    }
    // The team ids must swap together with the content: a trade of team 5 with team 9 becomes,
    // mirrored, one of team 9 with team 5, each still giving up its own players and cash.
    to->team_a_id = from.side_team_id(mirrored ? 1 : 0);
    to->team_b_id = from.side_team_id(mirrored ? 0 : 1);
}

void show_information(int32_t help_id, const std::string &text)
{
    show_help_box(help_id, 0, "Information", text.c_str());
}

}  // namespace

// The first team named in the message wins; the sender counts only if it is a team. The result is
// 0 when neither names one.
int32_t message_team_id(const MAIL_MESSAGE &message)
{
    if (message.team_ids[0] != 0)
        return message.team_ids[0];
    return message.sender_kind == SENDER_TEAM ? message.sender_id : 0;
}

// True only while the player exists, the manager still runs the team the message is about, the
// contract slot holds an option and the league's free agency filing is still to come. Once that
// event has passed, the option can no longer be answered.
bool option_answer_possible(const MAIL_MESSAGE &message, const HUMAN_MANAGER &manager)
{
    DATABASE *database = app_state.database;
    PLAYER *player = message.player_ids[0] != 0 ? database->get_player(message.player_ids[0]) : nullptr;
    if (!player || manager.team_id == 0 || manager.team_id != message_team_id(message))
        return false;
    // The coming contract year: the second-to-last with three years left.
    const PLAYER_CONTRACT &contract = player->contract;
    // With 5 contract years and current_year 2, 5 == 2 + 3 picks slot 0; with current_year 3 the
    // test fails and slot 1 is used.
    const int slot = contract.years == contract.current_year + 3 ? 0 : 1;
    if (contract.option_type[slot] == 0)
        return false;
    const TEAM *team = database->get_team(manager.team_id);
    const WORLD *world = database->world.get();
    return team && world && world->has_pending_league_event(LE_FREE_AGENCY_FILING, team->league_id, 0);
}

// Only a manager without a team can take an offer, and the team must still be willing now, not
// just when it wrote the message.
bool job_offer_open(const MAIL_MESSAGE &message, const HUMAN_MANAGER &manager)
{
    if (manager.team_id != 0)
        return false;
    const int32_t team_id = message_team_id(message);
    TEAM *team = team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
    // The day step marks the offer with its date: once the world's clock
    // has moved past it, the offer is gone.
    return team && !manager.has_mark_before_today(team_id) && would_offer_job(&manager, team);
}

// Replaces the whole body and closes the menu, but leaves the recipient's flags alone.
void MANAGER_NEWS_PAGE::expire_selected_message(MAIL_MESSAGE &message, const char *text)
{
    if (respond_menu)
        respond_menu->set_enabled(false);
    message.set_body(text);
}

// Leaves the menu untouched unless the current manager still owes this message an answer. Each
// kind is tested again against the present state before items are added, and a message whose offer
// has lapsed is rewritten as expired instead.
void MANAGER_NEWS_PAGE::fill_respond_menu()
{
    HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    if (!respond_menu || !user || !message || !awaits_answer(replying_entry(*message)))
        return;
    respond_menu->set_enabled(true);
    auto add = [this](const char *caption, int32_t command, bool separator_before = false) {
        respond_menu->add_command_item(caption, page_owner_callback, command, 0, separator_before);
    };
    const int32_t kind = message->response_kind;
    if (kind > 0) {
        selected_trade = open_trade_of(*message, user->team_id);
        if (!selected_trade) {
            expire_selected_message(*message, TRADE_EXPIRED_TEXT);
            return;
        }
        const bool accepted = selected_trade->accepted != 0;
        // Team B received the proposal, so it may complete or reject at once. Team A made it and
        // must wait until the trade is accepted; before that it can only reopen the discussion.
        if (selected_trade->team_b_id == user->team_id) {
            add("Complete Trade", MN_COMPLETE_TRADE);
            add("Reject Trade", MN_REJECT_TRADE);
            add("Discuss Trade", MN_DISCUSS, accepted);
        } else {
            if (accepted) {
                add("Complete Trade", MN_COMPLETE_TRADE);
                add("Reject Trade", MN_REJECT_TRADE);
            }
            // The separator appears only when the complete and reject items stand above it.
            add("Discuss Trade Again", MN_DISCUSS_AGAIN, accepted);
        }
    } else if (kind == RESPONSE_OPTION_DECISION) {
        if (message->player_ids[0] == 0 || !app_state.database->get_player(message->player_ids[0]))
            return;
        if (!option_answer_possible(*message, *user)) {
            expire_selected_message(*message, MESSAGE_EXPIRED_TEXT);
            return;
        }
        add("Execute Option", MN_EXECUTE_OPTION);
        add("Void last contract year", MN_VOID_OPTION);
    } else if (kind == RESPONSE_JOB_OFFER) {
        if (!job_offer_open(*message, *user)) {
            expire_selected_message(*message, MESSAGE_EXPIRED_TEXT);
            return;
        }
        add("Accept Job Offer", MN_ACCEPT_JOB);
    }
}

// Empties the two lists only; the buttons are not removed from the frame here.
void MANAGER_NEWS_PAGE::clear_reply_options()
{
    reply_options.clear();
    reply_buttons.clear();
}

// The story pointer and the old choices are reset before any early return, so nothing from the
// previously selected message remains.
void MANAGER_NEWS_PAGE::show_reply_buttons(const MAIL_MESSAGE &message, int width, int height)
{
    selected_story = nullptr;
    clear_reply_options();
    DATABASE *database = app_state.database;
    auto *engine = dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get());
    // Story numbers start at 1; 0 marks a question already answered.
    if (!engine || message.storyline_id <= 0)
        return;
    selected_story = engine->find_ongoing_story(message.storyline_id);
    if (!selected_story || selected_story->finished || !selected_story->is_waiting_for_reply)
        return;
    engine->get_reply_choices(selected_story->storyline_id.c_str(), selected_story->last_article_id, &reply_options);
    if (reply_options.empty())
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    // The message panel shows the first named player's card at its foot.
    const int top = message.player_ids[0] != 0 ? height - 208 : height - 28;
    const int left = width / 2 + REPLY_GAP;
    if (auto *label = new (std::nothrow) WM_SCRIPT(skin_style_set("VERDANA_BLACK_BIG_BOLD"), left, top - 24,
                                                   left - 1, top - 25, "Please select your reply:"))
        content->add_child(label, true);
    const int count = static_cast<int>(reply_options.size());
    // The count cannot be 0 here because empty choices returned above. With a width of 800 and two
    // choices, each button is 400 / 2 - 12 = 188 wide; they start at 408 and 604, and the second
    // ends at 791, inside the panel.
    const int button_width = (width / 2) / count - 12;
    // Action buttons: a panel button is white on the white message panel,
    // and the answers must read as buttons.
    for (int i = 0; i < count; ++i) {
        const int x = left + i * (button_width + REPLY_GAP);
        // The article id travels as the button's extra value and comes back as the argument of
        // reply_to_story.
        auto *button = new (std::nothrow) WM_BUTTON(
            MN_STORY_REPLY, page_owner_callback, x, top, x + button_width - 1, top + REPLY_BUTTON_HEIGHT - 1,
            skin_style_set("PANEL_ACTION_BUTTON"), reply_options[i].second.c_str(), nullptr,
            reply_options[i].first);
        if (!button)
            continue;
        content->add_child(button, true);
        reply_buttons.push_back(button);
    }
}

// Rejecting and completing a trade take two passes: the first command opens a question, and its OK
// button sends the confirmed command back through this switch. The other answers act at once.
int MANAGER_NEWS_PAGE::handle_reply_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    switch (command) {
    case MN_REJECT_TRADE: {
        VOND_STRING title("Question"), text("Are you sure you want to reject this trade?");
        show_ok_cancel_box(this, MN_REJECT_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case MN_REJECT_CONFIRMED: return reject_trade();
    case MN_COMPLETE_TRADE: return ask_to_complete_trade();
    case MN_COMPLETE_CONFIRMED: return complete_selected_trade();
    case MN_DISCUSS_AGAIN: return discuss_trade(false);
    case MN_DISCUSS: return discuss_trade(true);
    case MN_EXECUTE_OPTION: return answer_option(true);
    case MN_VOID_OPTION: return answer_option(false);
    case MN_ACCEPT_JOB: return accept_job();
    case MN_STORY_REPLY: return reply_to_story(source, static_cast<int32_t>(extra));
    default: return PMC_NOTHING;
    }
}

// Both outcomes return the code that removes the question box, so it closes even when there is
// nothing left to reject.
int MANAGER_NEWS_PAGE::reject_trade()
{
    const HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    MESSAGE_RECIPIENT *entry = message ? replying_entry(*message) : nullptr;
    // The trade may have closed while the question was open.
    TRADE *trade = message && user ? open_trade_of(*message, user->team_id) : nullptr;
    if (!trade || !awaits_answer(entry))
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // Deleting the trade makes open_trade_of stop finding it, and the responded flag stops the
    // menu from offering answers again.
    trade->deleted = 1;
    entry->responded = 1;
    message->append_to_body("\n You have REJECTED this trade!");
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The real time simulation is tested here to explain the refusal, and again on confirmation
// because it may have started while the question was open.
int MANAGER_NEWS_PAGE::ask_to_complete_trade()
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (world && world->real_time_running) {
        show_information(0, "Transactions are disabled while the real time simulation is active.");
        return PMC_NOTHING;
    }
    VOND_STRING title("Question"), text("Are you sure you want to complete this trade?");
    show_ok_cancel_box(this, MN_COMPLETE_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
    return PMC_NOTHING;
}

int MANAGER_NEWS_PAGE::complete_selected_trade()
{
    const HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    MESSAGE_RECIPIENT *entry = message ? replying_entry(*message) : nullptr;
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // Passing this test proves that entry, and with it message, is not null, which the lines below
    // depend on.
    if (!awaits_answer(entry) || (world && world->real_time_running))
        return PMC_REMOVE_FROM_DIALOG_STACK;
    entry->responded = 1;
    // Checked again: the trade may have closed, and the partner may no
    // longer accept the manager's own proposal, while the question was open.
    TRADE *trade = user ? open_trade_of(*message, user->team_id) : nullptr;
    // Only the manager's own proposal, where he is team A, needs this second approval; a proposal
    // made to him goes ahead on his consent.
    if (trade && trade->team_a_id == user->team_id && !trade_completion_allowed(*trade))
        trade = nullptr;
    if (trade)
        complete_trade(trade, 0);
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Reopens the trade as a new proposal from the manager's side. Mirrored is used when he received
// the offer: if team 5 proposed to team 9, team 9 becomes the proposer and team 5 the partner.
int MANAGER_NEWS_PAGE::discuss_trade(bool mirrored)
{
    const HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    const TRADE *shown = message && user ? open_trade_of(*message, user->team_id) : nullptr;
    if (!shown)
        return PMC_NOTHING;
    // Copied by value so the content stays intact even if the lookup below returns this same
    // record or the stored trades move.
    const TRADE original = *shown;
    const int32_t proposer = original.side_team_id(mirrored ? 1 : 0);
    const int32_t partner = original.side_team_id(mirrored ? 0 : 1);
    TRADE *proposal = app_state.database->find_or_create_trade(proposer, partner);
    if (!proposal)
        return PMC_NOTHING;
    copy_trade_content(original, proposal, mirrored);
    // Cleared so that the proposal starts as a draft, without the state of an earlier round
    // between the two teams.
    proposal->offered = 0;
    proposal->answered = 0;
    proposal->accepted = 0;
    if (app_state.database->world)
        proposal->date = app_state.database->world->current_date;
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->close_auto_close_dialogs();
    return open_transactions_page(TT_TRADE, proposal->trade_id, 0);
}

// Both answers share one set of conditions, tested again here because the menu may have been
// filled earlier.
int MANAGER_NEWS_PAGE::answer_option(bool execute)
{
    const HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    if (!user || !message || message->response_kind != RESPONSE_OPTION_DECISION
        || !awaits_answer(replying_entry(*message)) || !option_answer_possible(*message, *user))
        return PMC_NOTHING;
    DATABASE *database = app_state.database;
    // Neither lookup can give null: option_answer_possible has just found this player and this
    // team.
    PLAYER *player = database->get_player(message->player_ids[0]);
    TEAM *team = database->get_team(message_team_id(*message));
    mark_area_changed();
    // The answered flag stays clear: the rebuilt page finds the option gone.
    if (execute)
        execute_last_option_year(team, player, false);
    else
        void_team_option_years(team, player, false);
    return PMC_NOTHING;
}

// The offer is tested again before anything changes, since the date or the team's interest may
// have moved on since the menu was filled.
int MANAGER_NEWS_PAGE::accept_job()
{
    HUMAN_MANAGER *user = replying_manager();
    MAIL_MESSAGE *message = message_of_id(selected_message_id);
    if (!user || !message || message->response_kind != RESPONSE_JOB_OFFER
        || !awaits_answer(replying_entry(*message)) || !job_offer_open(*message, *user))
        return PMC_NOTHING;
    // Comes before the assignment, because leaving afterwards would give up the new job.
    leave_manager_team(user);
    TEAM *team = app_state.database->get_team(message_team_id(*message));
    if (team) {
        assign_human_manager(team, user);
        // The current league follows the manager to his new team.
        app_state.current_league_id = team->league_id;
    }
    // Pages built for the manager without a team would otherwise keep their old content, so they
    // are marked before the home page opens.
    if (manager)
        manager->mark_all_pages_for_recreation();
    if (team)
        show_information(JOB_ACCEPTED_HELP_ID,
                         std::string("You are now managing the ") + team->get_name(true).c_str() + "!");
    open_manager_home_page(MANAGER_VIEW_HOME);
    return PMC_CROSS_FADE;
}

int MANAGER_NEWS_PAGE::reply_to_story(WM_SCREEN_OBJECT *, int32_t article_id)
{
    // The engine checks the story still waits and the reply is one of its
    // choices; the reply's text is the button's caption.
    if (MAIL_MESSAGE *message = message_of_id(selected_message_id))
        answer_storyline_question(app_state.database, message, article_id);
    mark_area_changed();
    return PMC_NOTHING;
}
