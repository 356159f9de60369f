// mailbox_queries.h - the lists of the mail and news pages: a human
// manager's mailbox and the messages about a player, a team or a league,
// filtered by the message list's filter menu and sorted newest first.
#pragma once

#include <cstdint>

class DATABASE;
class PTRARRAY;

// The filter menu's codes. Any other code lists every message.
enum MESSAGE_FILTER_CODE : int32_t {
    MESSAGE_FILTER_ALL = 2010,                 // "All Messages"
    MESSAGE_FILTER_UNREAD = 2011,              // "Unread Messages": the mailbox only
    MESSAGE_FILTER_TRANSACTIONS = 2012,        // "Transactions": news type 1
    MESSAGE_FILTER_GENERAL_NEWS = 2013,        // "General News": news type 0
    MESSAGE_FILTER_CONTRACTS = 2014,           // news type 2, and so on up to
    MESSAGE_FILTER_RUV_NEWS = 2015,
    MESSAGE_FILTER_GAME_PERFORMANCES = 2016,
    MESSAGE_FILTER_ACCOMPLISHMENTS = 2017,
    MESSAGE_FILTER_MAJOR_AWARDS = 2018,
    MESSAGE_FILTER_MINOR_AWARDS = 2019,
    MESSAGE_FILTER_INJURY_NEWS = 2020,         // news type 8
    MESSAGE_FILTER_LEAGUE_TRANSACTIONS = 2021, // the league list only: news types 1 and 2
};

// Each query empties list and fills it with the messages' pointers (the
// database keeps owning them), leaving deleted ones out. Order: the later
// day first (the time of day aside), then the higher priority, then the
// higher id.

// The messages of the manager's recipient entries that are not deleted
// (with unread_only, only those not read yet); human_manager_id 0 is the
// database's active manager. Without an active manager the list is left as
// it was.
void get_manager_messages(const DATABASE &database, PTRARRAY *list, int32_t filter_code, bool unread_only,
                          int32_t human_manager_id);
// The messages naming the player, team or league among their ids; an id
// of 0 or below names none.
void get_player_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t player_id);
void get_team_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t team_id);
void get_league_messages(const DATABASE &database, int32_t filter_code, PTRARRAY *list, int32_t league_id);
