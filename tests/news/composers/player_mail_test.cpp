// player_mail_test.cpp - the players' letters, the roster reports, the
// playoff reminder, the fans' reactions and the owner's market and loyalty
// letters: who gets them, what they say and what they leave behind.
#include "news/composers/player_mail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/association.h"
#include "model/ratings/value_grades.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"
#include "utilities/game_value_text.h"

namespace {

// Tracks how many messages have been seen, so that each test can walk through a series of letters.
// After every send, posted() insists on exactly one new message and moves the mark forward, while
// expect_nothing_posted() compares without moving it. A send that is not followed by posted()
// would therefore be blamed on the next check. The tests mostly read the stored body; shown_body()
// gives the mailbox form, in which line breaks have become tags.
class PlayerMailTest : public NewsLeagueFixture {
protected:
    // The one message posted since the last call.
    MAIL_MESSAGE *posted()
    {
        const int32_t count = database.messages.count();
        EXPECT_EQ(count, seen + 1);
        // The mark follows the real count even after a mismatch, so one wrong send does not make
        // every later check fail.
        seen = count;
        return count ? last_message() : nullptr;
    }
    void expect_nothing_posted() { EXPECT_EQ(database.messages.count(), seen); }
    // The body as the mailbox shows it.
    static std::string shown_body(MAIL_MESSAGE *message)
    {
        VOND_STRING text;
        message->get_body_text(&text);
        return text.c_str();
    }

    // Starting at 0 assumes that setting up the league posts nothing.
    int32_t seen = 0;
};

}  // namespace

TEST_F(PlayerMailTest, PlayerLettersComeFromThePlayerAndNameHisPosition)
{
    struct CASE {
        uint8_t position;
        uint8_t role;
        const char *abbreviation;
    };
    // For position 1 the role decides the abbreviation, 13 giving CL and 11 giving SP. Position 14
    // has no abbreviation and prints a dash.
    for (const CASE &c : {CASE{6, 0, "SS"}, CASE{1, 13, "CL"}, CASE{1, 11, "SP"}, CASE{10, 0, "DH"},
                          CASE{14, 0, "-"}}) {
        SCOPED_TRACE(c.abbreviation);
        player->position = c.position;
        player->role = c.role;
        send_trade_demand_message(player, manager);
        MAIL_MESSAGE *letter = posted();
        EXPECT_EQ(subject(letter), std::string("Personal Message from ") + c.abbreviation + " Al Smith");
        EXPECT_EQ(letter->delivery, DELIVERY_PERSONAL);
        EXPECT_EQ(letter->addressee_id, manager->player_id);
        EXPECT_EQ(letter->sender_kind, SENDER_PERSON);
        EXPECT_EQ(letter->sender_id, player->player_id);
        EXPECT_EQ(letter->news_type, 0);
        EXPECT_EQ(letter->priority, 0);
        // The player appears as the sender only; the letter's own list of players stays empty.
        EXPECT_EQ(letter->player_ids[0], 0);
        EXPECT_EQ(body(letter).find("#Error"), std::string::npos);
    }
    // With no manager to write to, the call has to return without posting.
    send_trade_demand_message(player, nullptr);
    expect_nothing_posted();
}

TEST_F(PlayerMailTest, RoleLettersNameTheRoleHeExpects)
{
    // A hitter of the top league without values expects the bench; a
    // promised closer's role is the closer; in a minor league a veteran
    // expects the majors.
    send_player_role_message(player, manager, false);
    std::string letter = body(posted());
    EXPECT_NE(letter.find("a bench player"), std::string::npos) << letter;
    EXPECT_NE(letter.find("Sam"), std::string::npos) << letter;   // the manager, second person

    player->position = 1;
    player->role = 13;
    // The promise is tested on a running contract. Further down the years go back to 0 while the
    // promised role stays set, and the letter no longer speaks of the closer.
    player->contract.years = 2;
    player->contract.promised_role = CLASS_CLOSER;
    send_player_role_message(player, manager, true);
    letter = body(posted());
    EXPECT_NE(letter.find("the closer"), std::string::npos) << letter;

    // The new league needs its world, its parent and a level below the majors. The player is then
    // tied to it by the same id, 2, so the two numbers must agree.
    auto minor = std::make_unique<LEAGUE>();
    minor->league_id = 2;
    minor->world = database.world.get();
    minor->parent_league_id = LEAGUE_ID;
    minor->league_level = LEAGUE_LEVEL_TRIPLE_A;
    database.world->leagues.add(std::move(minor));
    player->contract.years = 0;
    player->league_id = 2;
    // Six years of service make him the veteran who expects the majors in spite of playing in the
    // minor league.
    player->mlb_service_years = 6;
    send_player_role_message(player, manager, false);
    // Sending the letter also records the expectation on the player, so the call changes him as
    // well as the mailbox.
    EXPECT_EQ(player->expectation, EXPECTS_MAJORS);
    letter = body(posted());
    EXPECT_NE(letter.find("a regular major league player"), std::string::npos) << letter;
}

TEST_F(PlayerMailTest, TheRoleFlagChoosesTheTurnToATradeDemand)
{
    // The shipped wordings of the turn to a demand (387) all ask for a
    // trade; those of the plain complaint (388) never do.
    for (int i = 0; i < 4; ++i) {
        // Each text has several wordings and one send shows only one of them, so both are sent
        // four times. This samples the wordings but does not promise to meet each of them.
        send_player_role_message(player, manager, true);
        const std::string demand = body(posted());
        EXPECT_NE(demand.find("trade"), std::string::npos) << demand;
        send_player_role_message(player, manager, false);
        const std::string complaint = body(posted());
        EXPECT_EQ(complaint.find("trade"), std::string::npos) << complaint;
    }
}

TEST_F(PlayerMailTest, RosterReportsListTheMovesAndEmptyTheTexts)
{
    // The report goes to whoever the affiliate's human_id names, so the manager is put in charge
    // of it first.
    affiliate->human_id = manager->player_id;
    affiliate->players_lost_text.set("SS A. Smith");
    send_transaction_news_message(affiliate);
    MAIL_MESSAGE *report = posted();
    EXPECT_EQ(subject(report), "Player Transaction News");
    EXPECT_EQ(report->sender_kind, SENDER_TEAM);
    EXPECT_EQ(report->sender_id, affiliate->team_id);
    // The comparison is exact, so an empty list must not leave its "Players received:" heading
    // behind. The signature names the parent club, although the sender is the affiliate.
    EXPECT_EQ(body(report), std::string("Good morning, Sam,\nI'd like to inform you that we have made some roster "
                                        "moves that involve players from your team. Here is a breakdown:\n\n"
                                        "Players lost:\nSS A. Smith\nSincerely,\nthe general manager of the ")
                                + top->get_news_link(true, false).c_str());
    // Sending empties the list, which keeps the same moves out of the next report.
    EXPECT_TRUE(affiliate->players_lost_text.is_empty());

    // The organisation's general manager signs; the historical report has
    // no signature.
    COACH *general_manager = owner;
    top->general_manager = general_manager->player_id;
    // Only this list is filled, the reverse of the first report, so now the "Players lost:"
    // heading has to be missing.
    affiliate->players_received_text.set("CF B. Jones");
    send_transaction_news_message(affiliate);
    const std::string signed_report = body(posted());
    EXPECT_NE(signed_report.find(std::string("Players received:\nCF B. Jones\nSincerely,\n")
                                 + general_manager->get_link_tag(false).c_str() + ", the general manager of the "),
              std::string::npos)
        << signed_report;
    EXPECT_EQ(signed_report.find("Players lost:"), std::string::npos);

    affiliate->players_received_text.set("CF B. Jones");
    affiliate->players_lost_text.set("SS A. Smith");
    send_historical_transaction_message(affiliate);
    // Received players come before lost ones, and the letter ends with the last list because it
    // carries no signature.
    EXPECT_EQ(body(posted()), "Good morning, Sam,\nI'd like to inform you that the following historical "
                              "transaction(s) were executed today:\n\nPlayers received:\nCF B. Jones\n"
                              "Players lost:\nSS A. Smith\n");

    // Without a manager nothing is sent, and the texts are still emptied.
    affiliate->human_id = 99;
    // The texts are filled again because the reports above have already emptied them.
    affiliate->players_received_text.set("CF B. Jones");
    affiliate->players_lost_text.set("SS A. Smith");
    send_transaction_news_message(affiliate);
    send_historical_transaction_message(affiliate);
    expect_nothing_posted();
    EXPECT_TRUE(affiliate->players_received_text.is_empty());
    EXPECT_TRUE(affiliate->players_lost_text.is_empty());
}

TEST_F(PlayerMailTest, ThePlayoffReminderClearsTheRosterTextsUnreported)
{
    // The moves are set so that the reminder has something to discard: they may not appear in its
    // body, yet both texts must be empty afterwards.
    top->players_received_text.set("CF B. Jones");
    top->players_lost_text.set("SS A. Smith");
    send_set_playoff_roster_message(top, nullptr);
    MAIL_MESSAGE *reminder = posted();
    EXPECT_EQ(subject(reminder), "Please Set Your Playoff Roster!");
    const std::string text = body(reminder);
    EXPECT_EQ(text.rfind("Good morning, Sam,\n\ncongratulations for reaching the playoffs! Please review", 0), 0u);
    EXPECT_EQ(text.find("B. Jones"), std::string::npos);
    EXPECT_TRUE(top->players_received_text.is_empty());
    EXPECT_TRUE(top->players_lost_text.is_empty());

    ASSOCIATION association;
    association.name.set("Northern Association");
    send_set_playoff_roster_message(top, &association);
    // With an association its name goes between "the" and "playoffs"; without one the sentence
    // closes up, as in the first reminder.
    EXPECT_NE(body(posted()).find("congratulations for reaching the Northern Association playoffs!"),
              std::string::npos);

    // The text must be cleared even when there is nobody to send the reminder to.
    affiliate->players_lost_text.set("SS A. Smith");
    send_set_playoff_roster_message(affiliate, nullptr);   // no human manager
    expect_nothing_posted();
    EXPECT_TRUE(affiliate->players_lost_text.is_empty());
}

TEST_F(PlayerMailTest, FanReactionsByCaseAndLevel)
{
    struct CASE {
        int level;
        bool loss;
        bool extension;
        const char *subject;
        const char *opening;
    };
    const std::string link = player->get_link_tag(false).c_str();
    // Levels 3 to 6 each bring a letter. The row with both flags set shows that an extension takes
    // precedence over a loss, in the subject as well as in the opening.
    for (const CASE &c : {
             CASE{3, false, false, "Fan Reaction to Acquisition of Al Smith", "Our fans seem to be pleased by the signing of "},
             CASE{4, true, false, "Fan Reaction to Loss of Al Smith", "The fans are not happy that you let "},
             CASE{5, true, true, "Fan Reaction to Extension for Al Smith",
                  "The reactions by the fans to the contract extension of "},
             CASE{6, false, false, "Fan Reaction to Acquisition of Al Smith", "Our fans are ecstatic that you signed "},
             CASE{6, true, false, "Fan Reaction to Loss of Al Smith", "Our fans are shocked that you did not keep "},
         }) {
        SCOPED_TRACE(c.subject + std::to_string(c.level));
        send_fan_reaction_message(top, player, c.level, c.loss, c.extension);
        MAIL_MESSAGE *reaction = posted();
        EXPECT_EQ(subject(reaction), c.subject);
        // The player's link has to follow the opening directly, at the very start of the body.
        EXPECT_EQ(body(reaction).rfind(c.opening + link, 0), 0u) << body(reaction);
        EXPECT_EQ(reaction->addressee_id, top->human_id);
    }
    // Levels 2 and 7 lie just outside the range that gets a reaction. One check after the last
    // send covers all three silent calls.
    send_fan_reaction_message(top, player, 2, false, false);
    send_fan_reaction_message(top, player, 7, false, false);
    top->human_id = 0;   // a club no human runs
    send_fan_reaction_message(top, player, 4, false, false);
    expect_nothing_posted();
}

TEST_F(PlayerMailTest, TheOwnersMarketAndLoyaltyLetters)
{
    top->finances.market = 4;
    send_market_size_message(top, false);
    MAIL_MESSAGE *letter = posted();
    EXPECT_EQ(subject(letter), "Personal Message from the Owner: Market Size DROPS");
    // The size is spelled out by the same function the game uses, so the test holds the sentence
    // fixed but not the name of the grade.
    EXPECT_EQ(body(letter), std::string("Sam,\n\nYou have just been informed by the team owner Owen Rich that "
                                        "latest research has shown that the market size for the Boston Reds has "
                                        "dropped to \"")
                                + get_magnitude_text(4).c_str()
                                + "\".\nThat's bad news which will influence your budget in a negative way in the "
                                  "future.");
    // Both kinds of line break reach the mailbox as breaks.
    EXPECT_EQ(shown_body(letter).rfind("Sam,<br><br>You have just", 0), 0u) << shown_body(letter);
    // The stored body keeps its line breaks as characters; only the mailbox form turns them into
    // tags, both after the greeting and before the closing sentence.
    EXPECT_NE(shown_body(letter).find("\".<br>That's bad news"), std::string::npos) << shown_body(letter);

    // Without an owner, and without the manager's record.
    top->owner = 0;
    // No manager has this id. The roster reports send nothing in that case, but this letter is
    // still posted to 99, with "%m" left where the first name would stand and "The Owner" in place
    // of the owner's name.
    top->human_id = 99;
    send_market_size_message(top, true);
    letter = posted();
    EXPECT_EQ(subject(letter), "Personal Message from the Owner: Market Size INCREASES");
    EXPECT_EQ(body(letter).rfind("%m,\n\nYou have just been informed by the team owner The Owner that", 0), 0u)
        << body(letter);
    EXPECT_EQ(letter->addressee_id, 99);
    EXPECT_NE(body(letter).find("\".\nThat's very good news, keep up the good work!"), std::string::npos);

    // Owner and manager are still missing here, which does not alter this letter: it has no
    // greeting and does not give the owner's name.
    top->finances.fan_loyalty = 7;
    send_fan_loyalty_message(top, true);
    letter = posted();
    EXPECT_EQ(subject(letter), "Personal Message from the Owner: Fan Loyalty INCREASES");
    EXPECT_EQ(body(letter), std::string("You have just been informed by the team owner that latest surveys among fans "
                                        "have shown that their loyalty to the Boston Reds has increased to a \"")
                                + get_loyalty_text(7).c_str()
                                + "\" rating.\nThat's excellent news, keep up the great work!");
    // The loyalty value stays at 7; the flag alone turns the subject from INCREASES to DROPS.
    send_fan_loyalty_message(top, false);
    EXPECT_EQ(subject(posted()), "Personal Message from the Owner: Fan Loyalty DROPS");
}
