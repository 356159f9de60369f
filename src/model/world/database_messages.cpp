// database_messages.cpp - posting a message: its texts made regular, its
// slot and id, its delivery to the human managers and the arrival notice;
// the yearly purge and the lookups by id.
#include "model/world/database.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/mail_message.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"

namespace {


// News subscription levels ("Subscribe to:").
constexpr int32_t NEWS_NONE = 0;
// The numeric order matters: manager_receives tests for NEWS_LEAGUE or higher to decide when the
// news-type switches apply and when a manager without a team gets news.
constexpr int32_t NEWS_TEAM = 1;
constexpr int32_t NEWS_ORGANIZATION = 2;
constexpr int32_t NEWS_LEAGUE = 3;
constexpr int32_t NEWS_LEAGUE_AND_ORGANIZATION = 4;
constexpr int32_t NEWS_WORLD = 5;

// Works only together with the addressee below: both must be set for news to go to every manager
// of the message's first league.
constexpr int32_t LEAGUE_WIDE_DELIVERY = 3;
constexpr int32_t EVERY_MANAGER_OF_THE_LEAGUE = -1;

// "Keep news logs..." of the world.
constexpr uint8_t KEEP_NEWS_FROM_10_YEARS_AGO = 2;
// Any value other than these two keeps only last year's and this year's messages.
constexpr uint8_t KEEP_ALL_NEWS = 3;

// Each rule is one pass from left to right that goes on after its
// replacement, so "\n\n\n" gives two line feeds and two leading blanks
// leave one.
void normalise_body(VOND_STRING *text)
{
    // The markers are replaced first so that the last rule also sees the line feeds they produce:
    // "A(nl) B" becomes "A", a line feed and "B", without the blank.
    text->replace_all("(nl)", "\n");
    text->replace_all("\\n", " ");
    text->replace_all("\n ", "\n");
}

void normalise_subject(VOND_STRING *text)
{
    text->replace_all("(nl)", "\n");
    text->replace_all("\\n", " ");
    // The body has no such rule. In a subject, "A(nl)(nl)B" ends with one line feed between A and
    // B, while a body keeps both.
    text->replace_all("\n\n", "\n");
    text->replace_all("\n ", "\n");
}

}   // namespace

// ---- Posting

MAIL_MESSAGE *DATABASE::post_message(std::unique_ptr<MAIL_MESSAGE> message, bool response_needed)
{
    // Storing comes first because it assigns the id that the recipient entries carry. The table
    // owns the message from here on, and the returned pointer refers to the stored one.
    MAIL_MESSAGE *posted = add_message(std::move(message));
    if (!posted)
        return nullptr;
    for (int32_t i = 0; i < human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = human_managers.get(i);
        if (!manager || !manager_receives(*manager, *posted))
            continue;
        auto entry = std::make_unique<MESSAGE_RECIPIENT>();
        entry->message_id = posted->id;
        // Managers are identified by their player_id here, as in the addressee of a personal
        // message.
        entry->human_manager_id = manager->player_id;
        entry->response_needed = response_needed ? 1 : 0;
        add_message_recipient(std::move(entry));
        if (!posted->is_news() && posted->addressee_id == manager->player_id)
            raise_arrival_notice(*manager, *posted);
    }
    return posted;
}

// A freed slot gives its id to the next message, so an id kept elsewhere
// (a storyline article's message, a page link) may come to name a newer
// message once the purge has run.
MAIL_MESSAGE *DATABASE::add_message(std::unique_ptr<MAIL_MESSAGE> message)
{
    if (!message)
        return nullptr;
    // The strings are made while the message belongs to no database, so a
    // text never set stays empty instead of reading the file of the slot's
    // last owner.
    message->database = nullptr;
    // Must come before the two calls below, which use body and subject without a null test.
    message->load_text();
    normalise_body(message->body.get());
    normalise_subject(message->subject.get());
    message->text_changed = 1;
    message->database = this;
    // Kept because the move into the table empties the owning pointer, while the id is still to be
    // set and the result returned.
    MAIL_MESSAGE *stored = message.get();
    // The search starts at the lowest slot that may be free, so a full table is not scanned for
    // each message. If slot 4 is free, the message gets id 5 and the next search starts at slot 5.
    for (int32_t i = free_message_search_from; i < messages.count(); ++i) {
        const MAIL_MESSAGE *old = messages.get(i);
        if (old && !old->deleted)
            continue;
        stored->id = i + 1;
        messages.replace(i, std::move(message));
        free_message_search_from = i + 1;
        return stored;
    }
    if (!messages.add(std::move(message)))
        return nullptr;
    // After the add the count equals the new slot plus one, which keeps the same link between id
    // and slot as a reused slot has.
    stored->id = messages.count();
    free_message_search_from = messages.count();
    return stored;
}

// Works like add_message, with a search start of its own: a free slot is reused before the table
// grows, and the entry's id is its slot plus one.
MESSAGE_RECIPIENT *DATABASE::add_message_recipient(std::unique_ptr<MESSAGE_RECIPIENT> entry)
{
    if (!entry)
        return nullptr;
    MESSAGE_RECIPIENT *stored = entry.get();
    for (int32_t i = free_recipient_search_from; i < message_recipients.count(); ++i) {
        const MESSAGE_RECIPIENT *old = message_recipients.get(i);
        if (old && !old->deleted)
            continue;
        stored->id = i + 1;
        message_recipients.replace(i, std::move(entry));
        free_recipient_search_from = i + 1;
        return stored;
    }
    if (!message_recipients.add(std::move(entry)))
        return nullptr;
    stored->id = message_recipients.count();
    free_recipient_search_from = message_recipients.count();
    return stored;
}

// The message and its entries stay in their tables, only marked, until a new record takes the
// slot. The entries must go too: a later message can get the same id, and they would then tie it
// to the old recipients.
void DATABASE::delete_message(MAIL_MESSAGE *message)
{
    if (!message)
        return;
    mark_message_deleted(message);
    for (int32_t i = 0; i < message_recipients.count(); ++i)
        if (MESSAGE_RECIPIENT *entry = message_recipients.get(i);
            entry && !entry->deleted && entry->message_id == message->id)
            delete_message_recipient(entry);
}

void DATABASE::mark_message_deleted(MAIL_MESSAGE *message)
{
    message->deleted = 1;
    // The search start moves back only if the message really sits in the slot its id names. Taking
    // the smaller value keeps an earlier free slot from being passed over.
    if (message->id >= 1 && message->id <= messages.count() && messages.get(message->id - 1) == message)
        free_message_search_from = std::min(free_message_search_from, message->id - 1);
}

void DATABASE::delete_message_recipient(MESSAGE_RECIPIENT *entry)
{
    if (!entry)
        return;
    entry->deleted = 1;
    // The same rule as for messages: only an entry found in its own slot may move the search start
    // back.
    if (entry->id >= 1 && entry->id <= message_recipients.count() && message_recipients.get(entry->id - 1) == entry)
        free_recipient_search_from = std::min(free_recipient_search_from, entry->id - 1);
}

// ---- Delivery

bool DATABASE::manager_receives(const HUMAN_MANAGER &manager, const MAIL_MESSAGE &message) const
{
    if (!message.is_news())
        return message.addressee_id == manager.player_id;   // his news switches play no part

    const int32_t level = manager.news_scope;
    bool receives = false;
    // Tested before the manager's own level, so it holds whatever he subscribes to, and also on
    // vacation.
    if (message.delivery == LEAGUE_WIDE_DELIVERY && message.addressee_id == EVERY_MANAGER_OF_THE_LEAGUE
        && manager.league_id == message.league_ids[0]) {
        // Not final: at league level or above, the news-type switch below can still turn this off.
        receives = true;
    } else if (level == NEWS_WORLD) {
        receives = true;
    } else if (manager.team_id == 0) {
        // A manager without a team follows the league he last worked in, and only if the message
        // names that league itself. Its players and teams are not looked at.
        receives = manager.last_league_id != 0 && level >= NEWS_LEAGUE && message.names_league(manager.last_league_id);
    } else if (manager.team_id > 0 && !manager.on_vacation) {
        // Ids of 0 and ids with no loaded player are passed over. One fitting player is enough.
        auto player_matches = [&](auto same) {
            for (int32_t player_id : message.player_ids)
                if (const PLAYER *player = player_id != 0 ? get_player(player_id) : nullptr; player && same(*player))
                    return true;
            return false;
        };
        auto team_matches = [&](auto same) {
            for (int32_t team_id : message.team_ids)
                if (const TEAM *team = team_id != 0 ? get_team(team_id) : nullptr; team && same(*team))
                    return true;
            return false;
        };
        auto in_his_league = [&] {
            // The message need not name the league: a player or team that belongs to it will do.
            return message.names_league(manager.league_id)
                || player_matches([&](const PLAYER &player) { return player.league_id == manager.league_id; })
                || team_matches([&](const TEAM &team) { return team.league_id == manager.league_id; });
        };
        auto in_his_organization = [&] {
            const int32_t organization = manager.organization_id;
            return team_matches([&](const TEAM &team) {
                       // Matches the organization's own team and the teams directly below it. With
                       // organization 12, team 12 fits, and so does team 40 if its parent is 12.
                       // The test for a parent above 0 keeps teams without a parent from matching
                       // an organization of 0.
                       return team.team_id == organization
                           || (team.parent_team_id > 0 && team.parent_team_id == organization);
                   })
                || player_matches([&](const PLAYER &player) { return player.organization_id == organization; });
        };
        switch (level) {
        case NEWS_TEAM:
            receives = message.names_team(manager.team_id)
                || player_matches([&](const PLAYER &player) { return player.team_id == manager.team_id; });
            break;
        case NEWS_ORGANIZATION: receives = in_his_organization(); break;
        case NEWS_LEAGUE: receives = in_his_league(); break;
        case NEWS_LEAGUE_AND_ORGANIZATION: receives = in_his_league() || in_his_organization(); break;
        case NEWS_NONE:
        default: break;
        }
    }
    // From the league up the news-type switches choose; the team and the
    // organization get every type.
    if (receives && level >= NEWS_LEAGUE && message.news_type >= 0 && message.news_type < MANAGER_NEWS_SUBSCRIPTIONS)
        receives = manager.news_subscriptions[message.news_type] != 0;
    // The shortlist can only add news: a message already accepted is not tested again, and one
    // that a news-type switch turned down can still get through.
    if (receives || !manager.news_shortlisted)
        return receives;
    // Shortlisted players reach him even on vacation or with no news at all.
    for (int32_t player_id : message.player_ids)
        if (player_id != 0 && manager.is_on_shortlist(player_id))
            return true;
    return false;
}

void DATABASE::raise_arrival_notice(const HUMAN_MANAGER &manager, const MAIL_MESSAGE &message) const
{
    // The manager is compared by address, so it must be the very object that active_human_manager
    // points to.
    if (!message.alert || is_new_game_database || &manager != active_human_manager || manager.on_vacation)
        return;
    // A response_kind above 0 is looked up as a trade id. If no such trade is found, the message
    // counts as an ordinary personal one.
    const TRADE *trade = message.response_kind > 0 ? get_trade(message.response_kind) : nullptr;
    const bool is_proposal_to_him = trade && manager.team_id > 0 && trade->team_b_id == manager.team_id;
    if (is_proposal_to_him) {
        if (manager.stop_on_trade_proposal)
            request_sim_interrupt(true, VOND_STRING("You have received a trade proposal!"), SIM_INTERRUPT_MAIL_PAGE, 0);
        // Returns even when the trade stop is switched off, so a proposal does not stop the
        // simulation as a personal message instead.
        return;
    }
    if (manager.stop_on_personal_message)
        request_sim_interrupt(true, VOND_STRING("You have received a personal message!"), SIM_INTERRUPT_MAIL_PAGE, 0);
}

// ---- The purge and the lookups

void DATABASE::purge_old_messages()
{
    if (!world || world->keep_news_logs == KEEP_ALL_NEWS)
        return;
    const int32_t years_kept = world->keep_news_logs == KEEP_NEWS_FROM_10_YEARS_AGO ? 9 : 1;
    // In 2030 the ten-year setting gives 2021 and the shorter one 2029. Messages dated in that
    // year itself are kept.
    const int32_t oldest_year = world->current_date.year - years_kept;
    // Indexed by message id, which starts at 1, hence the extra element.
    std::vector<bool> purged(static_cast<size_t>(messages.count()) + 1, false);
    bool any = false;
    for (int32_t i = messages.count() - 1; i >= 0; --i) {
        MAIL_MESSAGE *message = messages.get(i);
        // Only the date counts, so personal messages are purged as well as news.
        if (!message || message->date.year >= oldest_year)
            continue;
        mark_message_deleted(message);
        purged[static_cast<size_t>(i) + 1] = true;
        any = true;
    }
    if (!any)
        return;
    // One pass over the recipients serves all purged messages. Calling delete_message for each
    // would walk the whole recipient table every time.
    for (int32_t i = 0; i < message_recipients.count(); ++i) {
        MESSAGE_RECIPIENT *entry = message_recipients.get(i);
        if (entry && !entry->deleted && entry->message_id >= 1 && entry->message_id <= messages.count()
            && purged[static_cast<size_t>(entry->message_id)])
            delete_message_recipient(entry);
    }
}

MAIL_MESSAGE *DATABASE::get_message_by_id(int32_t message_id) const
{
    // A message marked as deleted is still returned while it holds its slot, so callers who care
    // must check the mark.
    return message_id >= 1 ? messages.get(message_id - 1) : nullptr;
}

MESSAGE_RECIPIENT *DATABASE::find_message_recipient(int32_t message_id, int32_t human_manager_id) const
{
    for (int32_t i = 0; i < message_recipients.count(); ++i) {
        MESSAGE_RECIPIENT *entry = message_recipients.get(i);
        // Deleted entries are passed over, since they may still carry an id that a newer message
        // now uses.
        if (entry && !entry->deleted && entry->message_id == message_id && entry->human_manager_id == human_manager_id)
            return entry;
    }
    return nullptr;
}
