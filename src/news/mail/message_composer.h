// message_composer.h - what every composer of mail and news shares: a new
// message dated now, category texts, first-occurrence placeholders, the
// posting, and the player summaries many bodies end with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/world/mail_message.h"
#include "platform/vond_string.h"
#include "utilities/text_arguments.h"

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;

// Senders of a message (sender_kind).
constexpr int32_t SENDER_TEAM = 0;
constexpr int32_t SENDER_STAFF = 1;
constexpr int32_t SENDER_PERSON = 2;
constexpr int32_t SENDER_LEAGUE = 3;
constexpr int32_t SENDER_NONE = 5;

// Deliveries the composers use.
constexpr int32_t DELIVERY_PERSONAL = 0;
constexpr int32_t DELIVERY_NEWS = 3;
// addressee_id of news that reaches every manager of its first league.
constexpr int32_t ADDRESSEE_LEAGUE_MANAGERS = -1;

// response_kind of a job offer and of an option decision.
constexpr int32_t RESPONSE_OPTION_DECISION = -2;
constexpr int32_t RESPONSE_JOB_OFFER = -3;

// A message dated with the world's current date and time (unset without a
// world), with the row's fields.
std::unique_ptr<MAIL_MESSAGE> make_message(const DATABASE &database, int32_t delivery, int32_t news_type,
                                           uint8_t priority, int32_t addressee_id, int32_t sender_kind,
                                           int32_t sender_id);
// Personal mail to a manager id (0 reaches nobody).
std::unique_ptr<MAIL_MESSAGE> make_personal_message(const DATABASE &database, int32_t manager_id,
                                                    int32_t news_type, int32_t sender_kind, int32_t sender_id);
// News (addressee 0).
std::unique_ptr<MAIL_MESSAGE> make_news_message(const DATABASE &database, int32_t news_type, uint8_t priority,
                                                int32_t sender_kind, int32_t sender_id);

// Hands the message to the database, which owns it from then on.
void post_composed_message(DATABASE &database, std::unique_ptr<MAIL_MESSAGE> message,
                           bool response_needed = false);

// One argument of a category text.
struct CATEGORY_ARGUMENT {
    const void *object = nullptr;
    intptr_t kind = TEXT_ARGUMENT_NONE;
};

// What a letter carries besides its texts: who gets it, who sends it, and
// for one that asks for an answer, its reply.
struct LETTER {
    const HUMAN_MANAGER *manager = nullptr;   // null: addressee 0, read by nobody
    int32_t news_type = 0;
    int32_t sender_kind = 0;
    int32_t sender_id = 0;
    int32_t response_kind = 0;
    bool response_needed = false;
};

// Personal mail with a literal subject and body.
void post_letter(DATABASE &database, const LETTER &letter, const std::string &subject, const std::string &body);

// The records a news item is about; 0 stores none.
struct NEWS_SUBJECTS {
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
};

// News whose subject and body are category texts of the same arguments;
// body_tail follows the body's text.
void post_category_news(DATABASE &database, int32_t news_type, uint8_t priority, int32_t sender_kind,
                        int32_t sender_id, const NEWS_SUBJECTS &subjects, int32_t subject_category,
                        int32_t body_category, std::initializer_list<CATEGORY_ARGUMENT> arguments,
                        const std::string &body_tail = "");

// The category's text for up to five arguments, copied out of the text
// engine's ring; "#Error: category not found" without the category or
// without an engine.
VOND_STRING get_category_message_text(int32_t category, std::initializer_list<CATEGORY_ARGUMENT> arguments);

// Replaces the first occurrence of the placeholder only; nothing when it
// does not occur.
void fill_placeholder(VOND_STRING *text, const char *placeholder, const char *value);

// The human manager of the team; with of_parent, a team without one uses
// its parent team's. Null when there is none.
HUMAN_MANAGER *get_team_human_manager(const DATABASE &database, const TEAM &team, bool of_parent);
// The team's own human manager; for a team without one, the manager using
// the program when it is his team. Null when neither.
HUMAN_MANAGER *get_team_or_current_manager(const DATABASE &database, const TEAM &team);

// The season summary of categories 92 to 95 (the career one in the
// offseason, or with few games and the flag), one blank for too few games
// or no team, empty without a league. The league defaults to his.
VOND_STRING get_player_season_summary_text(LEAGUE *league, PLAYER *player, bool flag);
// The career summary of categories 124 to 127: 100 games for hitters, 50
// innings for pitchers, else empty.
VOND_STRING get_player_career_summary_text(PLAYER *player, LEAGUE *league);

// A rating in the display scale the user chose for actual ratings.
VOND_STRING get_rating_text(int32_t rating);
