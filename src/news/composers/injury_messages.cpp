// injury_messages.cpp - injury news and the team trainer's injury mail.
#include "news/composers/injury_messages.h"

#include <cctype>
#include <string>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/date_text.h"

namespace {

// Opens both trainer letters; the trailing blank matters because the player's link is joined
// straight on.
const char *const TRAINER_SAYS = "You have just been informed by your team trainer that ";

// Career-ending injuries rank at 3, other ones at 1, whatever their length.
uint8_t injury_priority(const PLAYER &player)
{
    return player.injury_career_ending ? 3 : 1;
}

// May yield null for a player whose injury has no table entry; the callers test for it and either
// send nothing or fall back on a general wording.
const INJURY *table_injury(const DATABASE &database, const PLAYER &player)
{
    return database.get_injury(player.injury_id);
}

// Words the time still left of the injury, not its full length at the start.
std::string duration(const PLAYER &player)
{
    return get_duration_text(player.injury_left, false).c_str();
}

std::string summary_tail(LEAGUE *league, PLAYER *player)
{
    return std::string("(nl)(nl)") + get_player_season_summary_text(league, player, false).c_str();
}

// Injury news about the player of the team, in the team's league.
void post_injury_news(DATABASE &database, PLAYER *player, const TEAM &team, LEAGUE *league, const VOND_STRING &subject,
                      const VOND_STRING &body)
{
    // Shared by the reports and the diagnosis and setback news, which hand in finished subject and
    // body texts; the season summary is added here, so callers should not append it themselves.
    auto message = make_news_message(database, NEWS_TYPE_INJURY, injury_priority(*player), SENDER_NONE, team.team_id);
    message->add_player_id(player->player_id);
    message->add_team_id(team.team_id);
    if (league)
        message->add_league_id(league->league_id);
    message->set_subject(subject.c_str());
    message->set_body((std::string(body.c_str()) + summary_tail(league, player)).c_str());
    post_composed_message(database, std::move(message));
}

// The diagnosis and setback news share their shape and arguments.
void post_course_news(PLAYER *player, TEAM *team, int32_t career_subject, int32_t career_body, int32_t subject,
                      int32_t body)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    const VOND_STRING length(duration(*player).c_str());
    // Being a named initializer_list, it keeps its elements alive to the end of the function, so
    // both texts below can read them. The length string it points to must be declared before it.
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {{player, TEXT_ARGUMENT_PERSON},
                                                                {team, TEXT_ARGUMENT_TEAM},
                                                                {league, TEXT_ARGUMENT_LEAGUE},
                                                                {&length, TEXT_ARGUMENT_STRING}};
    // One flag switches subject and body together, so a career-ending headline cannot meet an
    // ordinary body. A diagnosis takes 731 and 730 when career-ending, 729 and 728 otherwise.
    const bool ending = player->injury_career_ending;
    post_injury_news(*database, player, *team, league,
                     get_category_message_text(ending ? career_subject : subject, arguments),
                     get_category_message_text(ending ? career_body : body, arguments));
}

// Unlike the news above, this goes to one reader, the team's human manager, with the team itself
// as the sender.
void post_trainer_letter(DATABASE &database, const TEAM &team, int32_t news_type, const std::string &subject,
                         const std::string &body)
{
    LETTER letter;
    letter.manager = get_team_human_manager(database, team, false);
    letter.news_type = news_type;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team.team_id;
    post_letter(database, letter, subject, body);
}

}  // namespace

// Works in place on a null-terminated, writable text and keeps its length. A word starts at the
// beginning or after a blank, nowhere else: "day-to-day strain" becomes "Day-to-day Strain". Other
// letters are left alone, so "torn ACL" becomes "Torn ACL".
void make_title_case(char *text)
{
    bool word_start = true;
    // Read as unsigned because plain char may be signed: bytes above 127 would then be negative,
    // miss the 224 test and be invalid for toupper.
    for (unsigned char *c = reinterpret_cast<unsigned char *>(text); *c; ++c) {
        // Bytes from 224 up are accented small letters in single-byte Western encodings, with
        // their capitals 32 lower: 233 becomes 201. toupper may not know them, depending on the
        // locale, so they are shifted by hand.
        if (word_start)
            *c = *c < 224 ? static_cast<unsigned char>(std::toupper(*c)) : static_cast<unsigned char>(*c - 32);
        word_start = *c == ' ';
    }
}

// Chooses one of three tellings, in this order: with a game, the injury is told as happening in
// it, and standard and description are ignored; without one, a standard injury uses the fixed
// texts; otherwise the description is worked into subject and body.
void send_injury_report_message(PLAYER *player, TEAM *team, TEAM *opponent, bool standard, const char *description,
                                GAME *game)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    const CATEGORY_ARGUMENT who = {player, TEXT_ARGUMENT_PERSON};
    const CATEGORY_ARGUMENT his_team = {team, TEXT_ARGUMENT_TEAM};
    if (game) {
        const std::initializer_list<CATEGORY_ARGUMENT> arguments = {
            who, his_team, {opponent, TEXT_ARGUMENT_TEAM}, {game, TEXT_ARGUMENT_GAME}, {league, TEXT_ARGUMENT_LEAGUE}};
        // Career-ending outranks day-to-day when both flags are set. Subject and body repeat the
        // same chain, and a change to one has to be made in the other as well.
        const int32_t subject = player->injury_career_ending ? 406 : player->injury_dtd_injury ? 404 : 401;
        const int32_t body = player->injury_career_ending ? 405 : player->injury_dtd_injury ? 403 : 402;
        post_injury_news(*database, player, *team, league, get_category_message_text(subject, arguments),
                         get_category_message_text(body, arguments));
        return;
    }
    if (standard) {
        // A standard injury is told from its table entry; without one there
        // is nothing to tell.
        if (!table_injury(*database, *player))
            return;
        post_injury_news(*database, player, *team, league, get_category_message_text(409, {who, his_team}),
                         get_category_message_text(410, {who, his_team}));
        return;
    }
    // A null description is accepted and treated as an empty one.
    const VOND_STRING told(description ? description : "");
    VOND_STRING titled(told.c_str());
    std::string title = told.c_str();
    // Capitals are for the headline alone. The change is made in the std::string's own buffer,
    // which is null-terminated as make_title_case requires, while told keeps the original wording
    // for the body.
    make_title_case(title.data());
    titled.set(title.c_str());
    post_injury_news(*database, player, *team, league,
                     get_category_message_text(408, {who, his_team, {&titled, TEXT_ARGUMENT_STRING}}),
                     get_category_message_text(407, {who, his_team, {&told, TEXT_ARGUMENT_STRING}}));
}

void send_injury_diagnosis_news(PLAYER *player, TEAM *team)
{
    // The numbers go in as career-ending subject and body, then ordinary subject and body;
    // swapping the pairs would announce the end of a career for a passing injury.
    post_course_news(player, team, 731, 730, 729, 728);
}

void send_injury_setback_news(PLAYER *player, TEAM *team)
{
    post_course_news(player, team, 673, 672, 671, 669);
}

void send_injury_diagnosis_message(PLAYER *player, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    // A missing table entry does not stop the letter; the injury is then called undisclosed.
    const INJURY *injury = table_injury(*database, *player);
    std::string body = std::string(TRAINER_SAYS) + player->get_link_tag(true).c_str() + " has been diagnosed with "
                       + (injury ? injury->name.c_str() : "an undisclosed injury") + ". ";
    // Day-to-day is tested first here, so it wins if both flags are set, whereas
    // send_injury_report_message puts career-ending first.
    if (player->injury_dtd_injury)
        body += "He is day-to-day for about " + duration(*player) + ".";
    else if (player->injury_career_ending)
        body += "Unfortunately, it seems to be a career-ending injury in this case.";
    else
        body += "He is out for about " + duration(*player) + ".";
    post_trainer_letter(*database, *team, NEWS_TYPE_INJURY,
                        std::string(player->get_full_name().c_str()) + " Injury Diagnosis", body);
}

void send_injury_setback_message(PLAYER *player, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    const INJURY *injury = table_injury(*database, *player);
    // Ends without a full stop on purpose of the branches below: each of them begins with one and
    // so finishes this sentence before adding its own.
    std::string body = std::string(TRAINER_SAYS) + player->get_link_tag(true).c_str()
                       + " has suffered a setback in his recovery from " + (injury ? injury->name.c_str() : "injury");
    // There is no day-to-day wording for a setback; such an injury gets the ordinary sentence with
    // the time left.
    if (player->injury_career_ending)
        body += ". Unfortunately, the chances for a full recovery are so slim, it means the end for his baseball "
                "career.";
    else
        body += ". It will now take at least " + duration(*player) + " until he is ready to play again.";
    // Sent as general mail, while the diagnosis letter goes out as injury mail.
    post_trainer_letter(*database, *team, NEWS_TYPE_GENERAL,
                        std::string(player->get_full_name().c_str()) + " Suffers Setback", body);
}
