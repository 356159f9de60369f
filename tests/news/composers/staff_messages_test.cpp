// staff_messages_test.cpp - the staff, job, owner and simulation messages:
// who gets them, their fields, and the texts that depend on the records.
#include "news/composers/staff_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/links/news.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "news/mail/message_composer.h"
#include "news/news_links.h"
#include "support/news_league.h"
#include "utilities/game_value_text.h"

namespace {

// Calls the staff, job, owner and simulation composers on the fixture's records and reads back the
// message each one posts. Most tests send once, change a single field such as the owner, the draft
// type or the human manager, and send again to show which part of the text depends on it. The last
// test repeats a few calls through the global links, which it has to install first and reset at
// the end.
class StaffMessagesTest : public NewsLeagueFixture {};

}  // namespace

TEST_F(StaffMessagesTest, JobOffersNameTheAffiliateLevelAndWaitForAnAnswer)
{
    send_job_offer_message(manager, affiliate);
    MAIL_MESSAGE *offer = posted();
    // The level in parentheses is for an affiliate only; the top team's offer further down has the
    // same subject without it.
    EXPECT_EQ(subject(offer), "Job Offer (Triple A) From The Salem Sox");
    EXPECT_EQ(offer->delivery, DELIVERY_PERSONAL);
    EXPECT_EQ(offer->addressee_id, manager->player_id);
    EXPECT_EQ(offer->sender_id, affiliate->team_id);
    EXPECT_EQ(offer->response_kind, RESPONSE_JOB_OFFER);
    // The question is stored in two places: the message holds the kind of response, and the
    // recipient's entry, found by message and manager id, holds the flag that an answer is still
    // due.
    const MESSAGE_RECIPIENT *entry = database.find_message_recipient(offer->id, manager->player_id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->response_needed, 1);

    send_job_offer_message(manager, top);
    EXPECT_EQ(subject(posted()), "Job Offer From The Boston Reds");
}

TEST_F(StaffMessagesTest, TheOwnersLetters)
{
    top->finances.budget = 50000000;
    send_owner_budget_message(top);
    std::string letter = body(posted());
    // Comparing rfind from position 0 with 0 tests that the letter begins with this text, so the
    // greeting by first name must come first.
    EXPECT_EQ(letter.rfind("Sam,\n\nI have just decided on your budget", 0), 0u) << letter;
    EXPECT_NE(letter.find(database.format_money(50000000).c_str()), std::string::npos);
    // No draft budget has been set at this point, and the letter then leaves out the sentence
    // about it.
    EXPECT_EQ(letter.find("suggested draft budget"), std::string::npos);
    // The signature is the last line. "\nOwen Rich" has ten characters, and so has "\nThe Owner"
    // below, which is why both checks cut off the last 10.
    EXPECT_EQ(letter.substr(letter.size() - 10), "\nOwen Rich");

    top->finances.draft_budget = 3000000;
    // With the owner's id at 0 there is no record to take a name from, and the letter is signed
    // with the general title.
    top->owner = 0;
    send_owner_budget_message(top);
    letter = body(posted());
    EXPECT_NE(letter.find(std::string("draft budget for the first-year player draft to ")
                          + database.format_money(3000000).c_str() + ". You may"),
              std::string::npos);
    EXPECT_EQ(letter.substr(letter.size() - 10), "\nThe Owner");

    // The expectation is a number that selects the closing phrase; 4 is the demand to reach the
    // playoffs.
    top->finances.owner_expectation = 4;
    send_owner_expectation_message(top);
    MAIL_MESSAGE *goal = posted();
    EXPECT_EQ(subject(goal), "Personal Message from the Owner: Season Expectation");
    EXPECT_NE(body(goal).find("conclusion that the team should at least reach the playoffs!\n\nGood Luck!"),
              std::string::npos);
}

TEST_F(StaffMessagesTest, OfferReactionsGoToTheTeamsManager)
{
    COACH *coach = owner;   // any coach will do
    // Set before sending, because the subject takes the coach's title from his position.
    coach->position = COACH_PITCHING_COACH;
    // The last argument selects the reaction; 2 is the refusal quoted below.
    send_offer_reaction_message(top, coach, 2);
    MAIL_MESSAGE *reaction = posted();
    EXPECT_EQ(subject(reaction), "Pitching Coach Owen Rich Reacts To Offer");
    EXPECT_EQ(reaction->sender_kind, SENDER_LEAGUE);
    EXPECT_EQ(reaction->sender_id, LEAGUE_ID);
    EXPECT_EQ(reaction->news_type, 1);
    EXPECT_EQ(body(reaction), std::string("Dear Sir,\nthanks for showing interest in my services, but I have decided "
                                          "to sign elsewhere. Good luck for the future!!\n\nRegards,\n")
                                  + coach->get_link_tag(true).c_str());

    // No human manager, or no such reaction: nothing.
    send_offer_reaction_message(affiliate, coach, 0);
    // Here the manager exists but 6 selects no text. Together with the call before it this shows
    // that either condition alone is enough to post nothing.
    send_offer_reaction_message(top, coach, 6);
    expect_none_posted();
}

TEST_F(StaffMessagesTest, AffiliatesLettersReachTheParentsManager)
{
    // The affiliate has no human manager of its own, yet the letter is delivered to the manager of
    // its parent club. The list of names is passed in ready-made and ends the body unchanged.
    send_players_retiring_message("A. Smith\n", affiliate);
    MAIL_MESSAGE *letter = posted();
    EXPECT_EQ(letter->addressee_id, manager->player_id);
    EXPECT_EQ(subject(letter), "Salem Sox Players Retiring");
    // The suffix after the team's name gives the league's abbreviation and level, so the reader
    // can tell which of his clubs is meant.
    EXPECT_EQ(body(letter), std::string("Here is a list of ") + affiliate->get_news_link(false, false).c_str()
                                + " (TL, " + get_league_level_name(LEAGUE_LEVEL_MAJOR, false).c_str()
                                + ") players who decided to retire:\n\nA. Smith\n");

    send_staff_retires_message(top, owner);
    EXPECT_EQ(body(posted()).find("(TL"), std::string::npos);   // a top team has no suffix
}

TEST_F(StaffMessagesTest, TheInauguralDraftSentenceAndTheFiringNews)
{
    const char *sentence = "Tomorrow at the Inaugural Draft";
    send_inaugural_draft_skipper_message(top, manager, league, league->get_sub_league(0));
    MAIL_MESSAGE *news = posted();
    EXPECT_EQ(news->delivery, DELIVERY_NEWS);
    EXPECT_EQ(news->priority, 3);
    EXPECT_TRUE(news->names_league(LEAGUE_ID));
    EXPECT_EQ(body(news).find(sentence), std::string::npos);
    // The draft sentence depends on this field of the league, not on the arguments, which are the
    // same in both calls.
    league->next_draft_type = 1;
    send_inaugural_draft_skipper_message(top, manager, league, league->get_sub_league(0));
    EXPECT_NE(body(posted()).find(sentence), std::string::npos);

    send_staff_fired_message(top, owner, true);
    news = posted();
    EXPECT_TRUE(news->names_team(TOP_TEAM));
    EXPECT_TRUE(news->names_league(LEAGUE_ID));
}

TEST_F(StaffMessagesTest, TheSimulationEmail)
{
    top->sim_mail_text.set("Record: 5-1");
    CALENDAR_DATE start;
    start.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
    send_sim_results_email(top, start);
    MAIL_MESSAGE *mail = posted();
    // The mail covers seven days counting the first: the 10th plus six is the 16th, Tuesday to
    // Monday.
    EXPECT_EQ(subject(mail), "Simulation Results, Tuesday 06/10/2031 to Monday 06/16/2031");
    EXPECT_EQ(body(mail), "Hello Sam,\n\nRecord: 5-1");

    // An id without a manager record costs the mail only its greeting. It is still posted, unlike
    // the offer reaction for a team without a manager.
    top->human_id = 99;   // no such manager
    send_sim_results_email(top, start);
    EXPECT_EQ(body(posted()), "Record: 5-1");
}

TEST_F(StaffMessagesTest, TheLinksCarryTheComposers)
{
    install_news_links();
    news_day_link.send_job_offer_message(manager, top);
    news_owner_link.send_owner_budget_message(top);
    news_roster_mail_link.send_gm_fired_message(top, manager);
    ai_news_link.send_promotion_message(manager);
    news_retirement_link.send_staff_retires_message(top, owner);
    // One message for each of the five calls above. The career summary that follows returns a text
    // and is not part of this count.
    EXPECT_EQ(database.messages.count(), 5);
    EXPECT_STREQ(news_retirement_link.get_career_summary_text(player, league).c_str(), "");

    // These links are globals, so they are reset for the tests that run later in the same program.
    // The checks above use EXPECT, which carries on after a failure; an ASSERT there could return
    // before this point.
    ai_news_link = AI_NEWS_LINK{};
    news_day_link = NEWS_DAY_LINK{};
    news_staff_link = NEWS_STAFF_LINK{};
    news_retirement_link = NEWS_RETIREMENT_LINK{};
    install_news_owner_link(nullptr);
    install_news_roster_mail_link(nullptr);
}
