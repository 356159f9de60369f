// mailbox_queries.cpp - one walk over a table, the filter, then the stable
// sort newest first.
#include "news/mail/mailbox_queries.h"

#include <vector>

#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "platform/ptr_array.h"

namespace {

// Builds the message lists for a manager's mailbox, a player, a team or a league. The mailbox
// walks the recipient entries and looks up each message by id, while the other three share one
// walk over the message table with their own name test. Both walks skip deleted records, apply the
// same filter and finish in the same sort. The QUERY value tells the filter which list is being
// built, since some codes act differently by list.
enum class QUERY { MANAGER, PLAYER_OR_TEAM, LEAGUE };

constexpr int32_t FIRST_SINGLE_TYPE_FILTER = MESSAGE_FILTER_CONTRACTS;   // 2014 is news type 2 ...
constexpr int32_t FIRST_SINGLE_TYPE = 2;

// entry: the manager's recipient entry, for the mailbox only.
bool passes_filter(const MAIL_MESSAGE &message, int32_t filter_code, QUERY query, const MESSAGE_RECIPIENT *entry)
{
    switch (filter_code) {
    // Read state belongs to the recipient entry, so outside the mailbox this code lets everything
    // through. The query test must come first, because entry is null there.
    case MESSAGE_FILTER_UNREAD: return query != QUERY::MANAGER || !entry->read;
    case MESSAGE_FILTER_TRANSACTIONS: return message.news_type == 1;
    case MESSAGE_FILTER_GENERAL_NEWS: return message.news_type == 0;
    case MESSAGE_FILTER_LEAGUE_TRANSACTIONS:
        // Narrows the league list only; for a manager, player or team this code passes every
        // message.
        return query != QUERY::LEAGUE || message.news_type == 1 || message.news_type == 2;
    default:
        // Consecutive codes map to consecutive types: 2016 gives 2 + (2016 - 2014) = type 4. A
        // code outside the range filters nothing.
        if (filter_code >= FIRST_SINGLE_TYPE_FILTER && filter_code <= MESSAGE_FILTER_INJURY_NEWS)
            return message.news_type == FIRST_SINGLE_TYPE + (filter_code - FIRST_SINGLE_TYPE_FILTER);
        return true;
    }
}

// The keys are copied out of the messages first, so the sort compares
// neighbouring memory instead of reaching into tens of thousands of records.
struct SORT_KEY {
    int32_t day = 0;   // the calendar day; the time of day plays no part
    uint8_t priority = 0;
    int32_t id = 0;
    MAIL_MESSAGE *message = nullptr;
};

int16_t newest_first(const void *a, const void *b, intptr_t)
{
    const auto *left = static_cast<const SORT_KEY *>(a);
    const auto *right = static_cast<const SORT_KEY *>(b);
    if (left->day != right->day)
        return left->day > right->day ? -1 : 1;
    if (left->priority != right->priority)
        return left->priority > right->priority ? -1 : 1;
    if (left->id != right->id)
        return left->id > right->id ? -1 : 1;
    return 0;
}

void sort_newest_first(PTRARRAY *list)
{
    const int32_t count = list->count();
    // Sized once and never grown, because order holds pointers to these elements.
    std::vector<SORT_KEY> keys(static_cast<size_t>(count));
    PTRARRAY order;
    // If this fails, the list stays complete but in the order it was gathered.
    if (!order.reserve(count))
        return;
    for (int32_t i = 0; i < count; ++i) {
        SORT_KEY &key = keys[static_cast<size_t>(i)];
        key.message = list->get_as<MAIL_MESSAGE>(i);
        const CALENDAR_DATE &date = key.message->date;
        // Packs the date into one comparable number. Adding 128 keeps a month or day from -128 to
        // 127 within 0 to 255, so it cannot spill into the next part: 5 March 2024 gives (2024 *
        // 256 + 131) * 256 + 133 = 132678533.
        key.day = (date.year * 256 + (date.month + 128)) * 256 + (date.day + 128);
        key.priority = key.message->priority;
        key.id = key.message->id;
        order.add(&key);
    }
    order.sort(newest_first, 0);
    for (int32_t i = 0; i < count; ++i)
        list->set(i, order.get_as<SORT_KEY>(i)->message);
}

template <typename NAMES> void list_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list,
                                             QUERY query, NAMES names)
{
    list->clear_elements();
    for (int32_t i = database.messages.count() - 1; i >= 0; --i) {
        MAIL_MESSAGE *message = database.messages.get(i);
        if (message && !message->deleted && names(*message) && passes_filter(*message, filter_code, query, nullptr))
            list->add(message);
    }
    sort_newest_first(list);
}

}   // namespace

void get_manager_messages(const DATABASE &database, PTRARRAY *list, int32_t filter_code, bool unread_only,
                          int32_t human_manager_id)
{
    // Leaves the list as the caller passed it, not emptied, even when a manager id is given.
    if (!database.active_human_manager)
        return;
    // Zero stands for the active human manager.
    if (human_manager_id == 0)
        human_manager_id = database.active_human_manager->player_id;
    list->clear_elements();
    for (int32_t i = database.message_recipients.count() - 1; i >= 0; --i) {
        const MESSAGE_RECIPIENT *entry = database.message_recipients.get(i);
        if (!entry || entry->deleted || entry->human_manager_id != human_manager_id || (unread_only && entry->read))
            continue;
        MAIL_MESSAGE *message = database.get_message_by_id(entry->message_id);
        if (message && !message->deleted && passes_filter(*message, filter_code, QUERY::MANAGER, entry))
            list->add(message);
    }
    sort_newest_first(list);
}

void get_player_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t player_id)
{
    // An id of zero or less matches no message, so the list comes back empty.
    list_messages(database, filter_code, list, QUERY::PLAYER_OR_TEAM,
                  [&](const MAIL_MESSAGE &message) { return player_id > 0 && message.names_player(player_id); });
}

void get_team_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t team_id)
{
    list_messages(database, filter_code, list, QUERY::PLAYER_OR_TEAM,
                  [&](const MAIL_MESSAGE &message) { return team_id > 0 && message.names_team(team_id); });
}

void get_league_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t league_id)
{
    list_messages(database, filter_code, list, QUERY::LEAGUE,
                  [&](const MAIL_MESSAGE &message) { return league_id > 0 && message.names_league(league_id); });
}
