// staff_messages.cpp - the staff, job, owner and simulation composers.
#include "news/composers/staff_messages.h"

#include <iterator>
#include <string>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// Composes letters and news items about managers' jobs, departing staff, owners and simulation
// runs, and hands them to the mail layer for posting. The send functions first fetch the loaded
// database and return without posting when it, the team or, for a promotion, the manager is null.
// News goes through post_category_news with a subject and a body category; most letters go through
// post_team_letter, which looks up the reader and makes the team the sender. The job offer fills
// its own letter because it needs a reply, while the promotion and the offer reaction build the
// message object directly. Nothing is stored between calls, so the team and manager must be up to
// date when a function runs.
constexpr int32_t CATEGORY_SKIPPER_BODY = 10;
constexpr int32_t CATEGORY_SKIPPER_SUBJECT = 11;
constexpr int32_t CATEGORY_GM_FIRED_SUBJECT = 132;
constexpr int32_t CATEGORY_GM_FIRED_BODY = 133;
constexpr int32_t CATEGORY_MANAGER_FIRED_SUBJECT = 134;
constexpr int32_t CATEGORY_MANAGER_FIRED_BODY = 135;
// In this pair the body has the lower number, as with the skipper pair but unlike the two fired
// pairs above; mind the order when adding numbers.
constexpr int32_t CATEGORY_HUMAN_GM_FIRED_BODY = 136;
constexpr int32_t CATEGORY_HUMAN_GM_FIRED_SUBJECT = 137;
constexpr int32_t CATEGORY_JOB_OFFER = 399;
constexpr int32_t CATEGORY_AFFILIATE_JOB_OFFER = 400;

// Compared with the league's next_draft_type; a match adds the draft sentence to the skipper news.
constexpr int32_t INAUGURAL_DRAFT = 1;
constexpr int DATE_STYLE_SHORT = 2;

// Indexed by the reaction number that callers pass, so the order is fixed: 0 accepts, 1 wants more
// salary, 2 signs elsewhere, 5 likes the offer best so far. The texts end after "Regards," and a
// line break because the coach's link is appended as the signature.
const char *const OFFER_REACTIONS[] = {
    "Dear Sir,\nyour offer was just what I was looking for, I'll sign it and look forward to a productive "
    "relationship in the future!\n\nRegards,\n",
    "Dear Sir,\nI am sorry, but you will have to increase the salary in your offer if you want to employ me in "
    "the future.\n\nRegards,\n",
    "Dear Sir,\nthanks for showing interest in my services, but I have decided to sign elsewhere. Good luck for "
    "the future!!\n\nRegards,\n",
    "Dear Sir,\nyou put a nice offer on the table, but I received a better one. Please increase the salary in "
    "your next offer.\n\nRegards,\n",
    "Dear Sir,\nI preferred your offer so far, but I have received a better one today. Please increase the "
    "salary in your next offer.\n\nRegards,\n",
    "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n",
};

// By owner_expectation 0..5.
const char *const EXPECTATIONS[] = {
    "that you can do whatever you like, I don't expect anything.",
    "that you should at least try to stay close to an even record.",
    "that the team should play .500 ball.",
    "that you should be able to achieve a winning season, playing better than .500 ball.",
    "that the team should at least reach the playoffs!",
    "that you should win it all this year!",
};

// " (" league abbreviation ", " short level name ")" for an affiliate.
std::string affiliate_suffix(const DATABASE &database, const TEAM &team)
{
    // A team without a parent gets an empty suffix. The suffix brings its own leading space, so
    // callers join it straight to the team link and an empty one leaves no stray space.
    if (team.parent_team_id <= 0)
        return "";
    // The level comes from the league record here, while the job offer and the promotion read it
    // from the team. An unknown league drops the whole bracket rather than leaving half of it.
    const LEAGUE *league = database.get_league(team.league_id);
    if (!league)
        return "";
    return std::string(" (") + league->abbr.c_str() + ", "
           + get_league_level_name(league->league_level, false).c_str() + ")";
}

// Personal mail from the team to its manager (or its parent's).
void post_team_letter(DATABASE &database, TEAM &team, bool of_parent, int32_t news_type, const std::string &subject,
                      const std::string &body)
{
    // of_parent goes straight to the manager lookup. The leaving, staff retirement and player
    // retirement letters pass true, so news of an affiliate can reach the parent club's manager;
    // the owner, draft and simulation letters pass false. The sender is the team itself in both
    // cases, so the reader sees which club it concerns.
    LETTER letter;
    letter.manager = get_team_human_manager(database, team, of_parent);
    letter.news_type = news_type;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team.team_id;
    post_letter(database, letter, subject, body);
}

// News about the team, listed with its league and itself.
NEWS_SUBJECTS team_news(const TEAM &team)
{
    // The player id keeps its default, since these items concern a club and not a player. Both
    // firing functions use this; the skipper news fills its own subjects.
    NEWS_SUBJECTS subjects;
    subjects.team_id = team.team_id;
    subjects.league_id = team.league_id;
    return subjects;
}

// "%m" the manager's first name, "%o" the owner's full name or "The Owner".
void fill_owner_letter(const DATABASE &database, const TEAM &team, VOND_STRING *text)
{
    // Call this after the last piece of the body is appended: "%o" stands at the very end of both
    // owner letters, and a marker added later would stay in the text. The lookup uses false, as
    // post_team_letter does for these letters, so the name greeted is that of the reader. With no
    // human manager "%m" becomes empty.
    const HUMAN_MANAGER *manager = get_team_human_manager(database, team, false);
    fill_placeholder(text, "%m", manager ? manager->get_first_name() : "");
    // An owner id of 0 or less, or one the database does not know, signs as "The Owner".
    const COACH *owner = team.owner > 0 ? database.get_coach(team.owner) : nullptr;
    fill_placeholder(text, "%o", owner ? owner->get_full_name(false).c_str() : "The Owner");
}

}  // namespace

// Posts category 11 as the subject and 10 as the body. The last argument is the extra text: the
// draft sentence when the league's next_draft_type is 1, otherwise an empty string. The league is
// tested before its draft type is read, so a null league simply gives no extra sentence.
void send_inaugural_draft_skipper_message(TEAM *team, HUMAN_MANAGER *manager, LEAGUE *league,
                                          SUB_LEAGUE *sub_league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    // Lists the item under the league alone; the team appears as the sender. The id is taken from
    // the team and not from the league argument, so it is there even when that argument is null.
    NEWS_SUBJECTS subjects;
    subjects.league_id = team->league_id;
    post_category_news(*database, NEWS_TYPE_GENERAL, 3, SENDER_TEAM, team->team_id, subjects,
                       CATEGORY_SKIPPER_SUBJECT, CATEGORY_SKIPPER_BODY,
                       {{team, TEXT_ARGUMENT_TEAM},
                        {manager, TEXT_ARGUMENT_PERSON},
                        {league, TEXT_ARGUMENT_LEAGUE},
                        {sub_league, TEXT_ARGUMENT_SUBLEAGUE}},
                       league && league->next_draft_type == INAUGURAL_DRAFT
                           ? "\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper "
                             "to show off his skills."
                           : "");
}

// One flag picks both categories, and the two choices must stay in step: true gives subject 132
// with body 133, false gives subject 134 with body 135. A mismatch would put one job's headline
// over the other's text.
void send_staff_fired_message(TEAM *team, PERSON *person, bool is_general_manager)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_category_news(*database, NEWS_TYPE_GENERAL, 3, SENDER_TEAM, team->team_id, team_news(*team),
                       is_general_manager ? CATEGORY_GM_FIRED_SUBJECT : CATEGORY_MANAGER_FIRED_SUBJECT,
                       is_general_manager ? CATEGORY_GM_FIRED_BODY : CATEGORY_MANAGER_FIRED_BODY,
                       {{team, TEXT_ARGUMENT_TEAM}, {person, TEXT_ARGUMENT_PERSON}});
}

// Works like send_staff_fired_message but with its own category pair, subject 137 and body 136,
// and with the human manager as the person argument.
void send_gm_fired_message(TEAM *team, HUMAN_MANAGER *manager)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_category_news(*database, NEWS_TYPE_GENERAL, 3, SENDER_TEAM, team->team_id, team_news(*team),
                       CATEGORY_HUMAN_GM_FIRED_SUBJECT, CATEGORY_HUMAN_GM_FIRED_BODY,
                       {{team, TEXT_ARGUMENT_TEAM}, {manager, TEXT_ARGUMENT_PERSON}});
}

void send_job_offer_message(HUMAN_MANAGER *manager, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    // The parent decides both the subject and the body category: 400 with the parent as an extra
    // argument for an affiliate, 399 otherwise. A parent id that finds no team is handled as if
    // the club had no parent.
    TEAM *parent = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
    LEAGUE *league = database->get_league(team->league_id);
    VOND_STRING subject(parent ? "Job Offer (%n) From The " : "Job Offer From The ");
    // Just the affiliate subject contains "%n"; for other clubs there is nothing to replace. The
    // team name is appended afterwards, so the replacement does not touch it.
    fill_placeholder(&subject, "%n", get_league_level_name(team->level, true).c_str());
    subject.append(team->get_name(true));
    const VOND_STRING body =
        parent ? get_category_message_text(CATEGORY_AFFILIATE_JOB_OFFER,
                                           {{team, TEXT_ARGUMENT_TEAM},
                                            {parent, TEXT_ARGUMENT_TEAM},
                                            {manager, TEXT_ARGUMENT_PERSON},
                                            {league, TEXT_ARGUMENT_LEAGUE}})
               : get_category_message_text(CATEGORY_JOB_OFFER, {{team, TEXT_ARGUMENT_TEAM},
                                                                {manager, TEXT_ARGUMENT_PERSON},
                                                                {league, TEXT_ARGUMENT_LEAGUE}});
    // The news type is not set and keeps the letter's default. sender_id is the one field filled
    // here that identifies the offering club, so code handling the answer depends on it.
    LETTER letter;
    letter.manager = manager;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team->team_id;
    letter.response_kind = RESPONSE_JOB_OFFER;
    letter.response_needed = true;
    post_letter(*database, letter, subject.c_str(), body.c_str());
}

// Move the manager to the new club before calling. The team and the level are read through his
// team_id and the league name through his league_id, so an early call would congratulate him on
// the club he is leaving. If his team is not found, the sender id is 0 and the team and level are
// left blank.
void send_promotion_message(HUMAN_MANAGER *manager)
{
    DATABASE *database = get_loaded_database();
    if (!database || !manager)
        return;
    TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    auto message = make_personal_message(*database, manager->player_id, NEWS_TYPE_GENERAL, SENDER_TEAM,
                                         team ? team->team_id : 0);
    message->set_subject("You have been promoted!");
    VOND_STRING body("Congratulations!\n\nAfter your recent success as a manager, we have decided to promote you "
                     "to the %n, our %l affiliate in the %g! We hope your future performance in our organization "
                     "will be even better.\n\nRegards,\nThe owner");
    fill_placeholder(&body, "%n", team ? team->get_news_link(true, false).c_str() : "");
    fill_placeholder(&body, "%l", team ? get_league_level_name(team->level, true).c_str() : "");
    fill_placeholder(&body, "%g", database->get_league_name(manager->league_id).c_str());
    message->set_body(body.c_str());
    // Ownership of the message passes to the posting function; do not use it after this line.
    post_composed_message(*database, std::move(message));
}

// The range test comes before the table lookup: with six texts, 0 to 5 pass, while -1 or 6 posts
// nothing. std::size is unsigned, and the cast keeps the comparison signed.
void send_offer_reaction_message(TEAM *team, COACH *coach, int32_t reaction)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !coach || reaction < 0
        || reaction >= static_cast<int32_t>(std::size(OFFER_REACTIONS)))
        return;
    // A club without a human manager gets no message; the return also protects the read of
    // player_id below.
    const HUMAN_MANAGER *manager = get_team_human_manager(*database, *team, false);
    if (!manager)
        return;
    // The sender is the team's league, unlike the other letters here, which come from the team.
    auto message = make_personal_message(*database, manager->player_id, NEWS_TYPE_TRANSACTIONS, SENDER_LEAGUE,
                                         team->league_id);
    std::string subject = get_coach_type_text(coach->position, true).c_str();
    subject += std::string(" ") + coach->get_full_name(false).c_str() + " Reacts To Offer";
    message->set_subject(subject.c_str());
    message->set_body((std::string(OFFER_REACTIONS[reaction]) + coach->get_link_tag(true).c_str()).c_str());
    post_composed_message(*database, std::move(message));
}

// list_text must arrive already formatted, as it is appended unchanged after the introduction;
// null leaves the introduction alone. The first operand of a joined text is wrapped in std::string
// because two character pointers cannot be added.
void send_personnel_leaving_message(const char *list_text, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_team_letter(*database, *team, true, NEWS_TYPE_TRANSACTIONS,
                     std::string(team->get_name(true).c_str()) + " Personnel Leaving",
                     std::string("The Office of the Commissioner has informed you that the following staff members "
                                 "of the ")
                         + team->get_news_link(false, false).c_str() + affiliate_suffix(*database, *team)
                         + " have left the team because their contracts ran out:\n\n" + (list_text ? list_text : ""));
}

// Same route as the leaving letter, but for one person, whose link replaces the list. A null
// person leaves the space after the colon empty.
void send_staff_retires_message(TEAM *team, PERSON *person)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_team_letter(*database, *team, true, NEWS_TYPE_TRANSACTIONS,
                     std::string(team->get_name(true).c_str()) + " Staff Member Retires",
                     std::string("The Office of the Commissioner has informed you that the following staff member "
                                 "of the ")
                         + team->get_news_link(false, false).c_str() + affiliate_suffix(*database, *team)
                         + " has decided to retire:\n\n" + (person ? person->get_link_tag(true).c_str() : ""));
}

// The affiliate suffix sits between the team link and "players", so it qualifies the club and not
// the list. A null list_text is treated as empty.
void send_players_retiring_message(const char *list_text, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_team_letter(*database, *team, true, NEWS_TYPE_TRANSACTIONS,
                     std::string(team->get_name(true).c_str()) + " Players Retiring",
                     std::string("Here is a list of ") + team->get_news_link(false, false).c_str()
                         + affiliate_suffix(*database, *team) + " players who decided to retire:\n\n"
                         + (list_text ? list_text : ""));
}

void send_sim_results_email(TEAM *team, const CALENDAR_DATE &start_date)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    // The period ends on the world's current date, so call this once the simulation has moved that
    // date on. Without a world a default date is used.
    const CALENDAR_DATE now = database->world ? database->world->current_date : CALENDAR_DATE();
    std::string subject = "Simulation Results, ";
    subject += std::string(get_weekday_name(start_date, true).c_str()) + " "
               + get_date_text(DATE_STYLE_SHORT, start_date).c_str() + " to " + get_weekday_name(now, true).c_str()
               + " " + get_date_text(DATE_STYLE_SHORT, now).c_str();
    // Looked up with false, exactly as post_team_letter does below, so the greeting names the
    // actual reader. Without a manager the body starts directly with the results.
    const HUMAN_MANAGER *manager = get_team_human_manager(*database, *team, false);
    std::string body;
    if (manager)
        body = std::string("Hello ") + manager->get_first_name() + ",\n\n";
    // The collected text is copied and left on the team; nothing here clears it before the next
    // run.
    body += team->sim_mail_text.c_str();
    post_team_letter(*database, *team, false, NEWS_TYPE_GENERAL, subject, body);
}

// The text is fixed, with no placeholders to fill. It goes to the manager of the team itself and
// not to a parent's, because of_parent is false.
void send_draft_concluded_message(TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    post_team_letter(*database, *team, false, NEWS_TYPE_GENERAL,
                     "First-Year Player Draft Concluded, Negotiations Begin",
                     "Congratulations on finishing the first-year player draft. You can now start to negotiate "
                     "signing bonuses, please go to the league menu and open the 'Negotiate with Drafted "
                     "Players'-screen. \n\n You have two months for negotiations. Unsigned players will re-enter "
                     "the draft next year, you will get an adequate replacement pick for these players. Good luck!");
}

void send_owner_budget_message(TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    VOND_STRING body("%m,(nl)(nl)I have just decided on your budget for the upcoming season.(nl)You will have ");
    body.append(database->format_money(team->finances.budget));
    body.append(" available for the total team expenses.");
    // A draft budget of 0 drops the whole sentence, so the letter does not suggest a budget of
    // nothing. "%d" occurs just in this piece and is filled within the same branch.
    if (team->finances.draft_budget != 0) {
        body.append(" I have also set the suggested draft budget for the first-year player draft to %d. You may "
                    "spend more than that in the draft, but the additional costs will be deducted from your money "
                    "you have available for signing free agents or contract extensions.");
        fill_placeholder(&body, "%d", database->format_money(team->finances.draft_budget).c_str());
    }
    body.append("(nl)(nl)You have time until the end of the pre-season to set your scouting and player "
                "development budget. Please go to the front office area of your team.(nl)(nl)Good Luck!(nl)%o");
    // Filled last because the closing "%o" has only now been appended.
    fill_owner_letter(*database, *team, &body);
    post_team_letter(*database, *team, false, NEWS_TYPE_GENERAL, "Personal Message from the Owner: New Budget",
                     body.c_str());
}

void send_owner_expectation_message(TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    const int expectation = team->finances.owner_expectation;
    VOND_STRING body("%m,(nl)(nl)I have now decided on the goal for the coming season. After evaluating several "
                     "factors, I have come to the conclusion ");
    // The texts begin with "that" to continue the sentence opened above: 4 gives "the conclusion
    // that the team should at least reach the playoffs!". The test guards the array index; a value
    // outside 0 to 5 adds no text and the letter is still posted.
    if (expectation >= 0 && expectation < static_cast<int>(std::size(EXPECTATIONS)))
        body.append(EXPECTATIONS[expectation]);
    body.append("(nl)(nl)Good Luck!(nl)%o");
    fill_owner_letter(*database, *team, &body);
    post_team_letter(*database, *team, false, NEWS_TYPE_GENERAL,
                     "Personal Message from the Owner: Season Expectation", body.c_str());
}
