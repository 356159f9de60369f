// storyline_messages.cpp - the prepared article of a storyline as a league
// message: news for everyone, or personal mail to the manager of its team.
#include <string>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_engine.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t STORYLINE_NEWS_TYPE = 3;

}  // namespace

// Works from the article already prepared in the engine's current_ fields, and falls back on the
// engine's own database when none is passed. A silent article, or one with an empty subject or
// text, leaves without a message or a log line.
void STORYLINE_ENGINE::create_storyline_msg(DATABASE *database_used)
{
    DATABASE *owner = database_used ? database_used : database;
    if (!owner || current_message_mode == ARTICLE_NO_MESSAGE || current_subject.length() == 0
        || current_text.length() == 0)
        return;

    std::unique_ptr<MAIL_MESSAGE> message;
    // A question goes out as personal mail whatever its message mode says. Without a human manager
    // on the first team, the recipient id passed is 0.
    if (current_is_question || current_message_mode == ARTICLE_PERSONAL_MESSAGE) {
        const HUMAN_MANAGER *manager =
            first_team_subject && first_team_subject->human_id ? owner->get_human_manager(first_team_subject->human_id)
                                                               : nullptr;
        message = make_personal_message(*owner, manager ? manager->player_id : 0, 0,
                                        first_team_subject ? SENDER_TEAM : SENDER_NONE,
                                        first_team_subject ? first_team_subject->team_id : 0);
    } else {
        message = make_news_message(*owner, STORYLINE_NEWS_TYPE, 0, SENDER_NONE, 0);
    }

    const std::string prefix = is_storyline_trace_on() ? current_storyline_id.c_str() : "";
    std::string subject = current_subject.c_str();
    // With tracing on, a storyline id of ABC turns the subject "Trade" into "[SL ABC] Trade". The
    // log line below uses the same subject.
    if (is_storyline_trace_on())
        subject = "[SL " + prefix + "] " + subject;
    message->set_subject(subject.c_str());
    message->set_body(current_text.c_str());
    // Holds the number of the running story, not the text id used for the prefix.
    message->storyline_id = current_story_number;

    // Only the most specific subject is linked: person before team before league. A person brings
    // the team and league from his own record, and one who is not a player is linked through those
    // alone.
    if (first_person_subject) {
        if (first_person_subject->person_type == PERSON_TYPE_PLAYER)
            message->add_player_id(first_person_subject->player_id);
        message->add_team_id(first_person_subject->team_id);
        message->add_league_id(first_person_subject->league_id);
    } else if (first_team_subject) {
        message->add_team_id(first_team_subject->team_id);
        message->add_league_id(first_team_subject->league_id);
    } else if (first_league_subject) {
        message->add_league_id(first_league_subject->league_id);
    }
    // Ownership of the message passes on here, so the log line below is built from the local
    // strings.
    post_composed_message(*owner, std::move(message));

    if (is_logging_on()) {
        const std::string logged = "\"" + prefix + "\" - " + subject;
        add_to_log_file("create_storyline_msg", logged.c_str());
    }
}
