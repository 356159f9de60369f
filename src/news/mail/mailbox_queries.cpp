// mailbox_queries.cpp - one walk over a table, the filter, then the stable
// sort newest first.
#include "news/mail/mailbox_queries.h"

#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "platform/ptr_array.h"

namespace {

enum class QUERY { MANAGER, PLAYER_OR_TEAM, LEAGUE };

constexpr int32_t FIRST_SINGLE_TYPE_FILTER = MESSAGE_FILTER_CONTRACTS;   // 2014 is news type 2 ...
constexpr int32_t FIRST_SINGLE_TYPE = 2;

// entry: the manager's recipient entry, for the mailbox only.
bool passes_filter(const MAIL_MESSAGE &message, int32_t filter_code, QUERY query, const MESSAGE_RECIPIENT *entry)
{
    switch (filter_code) {
    case MESSAGE_FILTER_UNREAD: return query != QUERY::MANAGER || !entry->read;
    case MESSAGE_FILTER_TRANSACTIONS: return message.news_type == 1;
    case MESSAGE_FILTER_GENERAL_NEWS: return message.news_type == 0;
    case MESSAGE_FILTER_LEAGUE_TRANSACTIONS:
        return query != QUERY::LEAGUE || message.news_type == 1 || message.news_type == 2;
    default:
        if (filter_code >= FIRST_SINGLE_TYPE_FILTER && filter_code <= MESSAGE_FILTER_INJURY_NEWS)
            return message.news_type == FIRST_SINGLE_TYPE + (filter_code - FIRST_SINGLE_TYPE_FILTER);
        return true;
    }
}

int day_key(const CALENDAR_DATE &date)
{
    return (date.year * 16 + date.month) * 32 + date.day;
}

int16_t newest_first(const void *a, const void *b, intptr_t)
{
    const auto *left = static_cast<const MAIL_MESSAGE *>(a);
    const auto *right = static_cast<const MAIL_MESSAGE *>(b);
    const int left_day = day_key(left->date);
    const int right_day = day_key(right->date);
    if (left_day != right_day)
        return left_day > right_day ? -1 : 1;
    if (left->priority != right->priority)
        return left->priority > right->priority ? -1 : 1;
    if (left->id != right->id)
        return left->id > right->id ? -1 : 1;
    return 0;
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
    list->sort(newest_first, 0);
}

}   // namespace

void get_manager_messages(const DATABASE &database, PTRARRAY *list, int32_t filter_code, bool unread_only,
                          int32_t human_manager_id)
{
    if (!database.active_human_manager)
        return;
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
    list->sort(newest_first, 0);
}

void get_player_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t player_id)
{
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
