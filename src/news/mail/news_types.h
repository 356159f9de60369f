// news_types.h - the news types of messages, the finding of names in a
// finished text and their link markup, and the picture a report page shows
// for a message.
#pragma once

#include <cstdint>

class MAIL_MESSAGE;
class PTRARRAY;
class VOND_STRING;

// The news_type of a message.
enum NEWS_TYPE : int32_t {
    NEWS_TYPE_GENERAL = 0,
    NEWS_TYPE_TRANSACTIONS = 1,
    NEWS_TYPE_CONTRACTS = 2,
    NEWS_TYPE_RUV = 3,
    NEWS_TYPE_GAME_PERFORMANCE = 4,
    NEWS_TYPE_ACCOMPLISHMENT = 5,
    NEWS_TYPE_AWARDS = 6,
    NEWS_TYPE_MINOR_AWARDS = 7,
    NEWS_TYPE_INJURY = 8,
};

// "General News" to "Injury News"; "" for any other value.
VOND_STRING get_news_type_name(int32_t type);

// Marks the names of the listed players (PLAYER records; null entries
// skipped) in the text as player links, or as anchors to their pages when
// html is set: full name, name with nickname, initial and last name (with
// and without the blank), last name alone, in that order. A name that
// already stands inside a link is left alone, and a name that would break
// the markup is not marked. With a message, each player marked at least
// once is stored in its player slots (once).
void add_player_links_to_text(VOND_STRING *text, const PTRARRAY &players, bool html, MAIL_MESSAGE *message);
// The same for teams (TEAM records): name with nickname, name, nickname.
// All-star teams and deleted teams are skipped.
void add_team_links_to_text(VOND_STRING *text, const PTRARRAY &teams, bool html, MAIL_MESSAGE *message);

// Both on the message's body (loaded first), in markup form.
void add_player_links(MAIL_MESSAGE *message, const PTRARRAY &players);
void add_team_links(MAIL_MESSAGE *message, const PTRARRAY &teams);

// What a report page shows beside a message: a picture's address, the
// address it links to and a title. From the first player, else the first
// team, else a ":manager#" link of the body, else the first league; else
// "../images/pixel.gif" with no link or title. Records through the loaded
// league.
void get_message_picture_html(MAIL_MESSAGE *message, VOND_STRING *picture, VOND_STRING *link, VOND_STRING *title);
