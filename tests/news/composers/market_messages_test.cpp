// market_messages_test.cpp - free agency, compensation and draft-pick
// letters and the market news: reasons, rounds, summaries and recipients.
#include "news/composers/market_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/batting_lines.h"
#include "model/people/contract_offer.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// Sets up what the market letters need around the inherited league: a second major league club,
// batting games in two different years so that a season summary and a career summary can differ,
// and a two-year offer from the top team. Each test changes the league, player or offer fields,
// calls one composer and then examines the message taken with posted(). The composers read these
// shared objects at the time of the call, so every field has to be set before the send.
class MarketMessagesTest : public NewsLeagueFixture {
protected:
    MarketMessagesTest()
    {
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        add_batting_games(2031, 20);
        add_batting_games(2030, 150);
        // The offer covers two years, so both of its salary entries are filled with the same
        // amount.
        offer.contract_team_id = TOP_TEAM;
        offer.years = 2;
        offer.salary[0] = offer.salary[1] = 9000000;
    }
    // Builds the tag by hand from the id rather than asking the player for it, so the expected
    // text does not depend on the code that makes links.
    std::string player_link() const { return "<Al Smith:player#" + std::to_string(player->player_id) + ">"; }
    TEAM *other = nullptr;
    CONTRACT_OFFER offer;
};

// Tells only that the part occurs somewhere in the text. Tests that care about the position
// compare the result of find or rfind with 0 instead.
bool market_messages_contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(MarketMessagesTest, BonusReactionsByResultAndReason)
{
    // The reasons are tried with result 0, while results 1 and 2 go with reason 0. Each start
    // keeps its two leading spaces because the body places the sentence straight after "that".
    const struct {
        int32_t result;
        uint8_t reason;
        const char *start;
    } cases[] = {
        {1, 0, "  he was convinced by your offer!"},
        {0, 7, "  he is upset that your offer was worse than the previous one!"},
        {0, 6, "  he does not want to sign such a long major league contract."},
        {0, 3, "  he definitely wants a major league contract as part of the signing bonus."},
        {0, 2, "  he is not satisfied with the total amount of money offered by you."},
        {2, 0, "  he still is not satisfied with your offer and he has no intentions to negotiate any further!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        // The result is an argument, but the reason is read from the player, so it is written
        // through the returned reference before the call.
        player->draft_offer_status() = c.reason;
        send_signing_bonus_reaction_message(top, player, c.result);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(subject(message), "Al Smith reacts to signing bonus offer");
        const std::string text = body(message);
        // A find result of 0 means that the body begins with this text. The check after it looks
        // for the phrase of reason 2 in every row; the result 2 sentence also says "not
        // satisfied", but lacks "with the total amount", so it does not match.
        EXPECT_EQ(text.find(player_link() + " has just informed you that" + c.start), 0u) << text;
        // Each reason gives its sentence alone.
        EXPECT_EQ(market_messages_contains(text, "not satisfied with the total amount"), c.result == 0 && c.reason == 2)
            << text;
    }
    // A result outside 0 to 2 has no letter, so nothing may be posted.
    send_signing_bonus_reaction_message(top, player, 3);
    expect_none_posted();
}

// The fifth round is the last one listed without the note: round 5, pick 12 ends plainly, while
// round 6, pick 3 gets "(No compensation pick!)".
TEST_F(MarketMessagesTest, UnsignedPicksAfterTheFifthRoundEarnNoCompensation)
{
    PLAYER &fifth = add_player("Bo", "Fifth", 3);
    fifth.draft_round = 5;
    fifth.draft_pick = 12;
    PLAYER &sixth = add_player("Cy", "Sixth", 4);
    sixth.draft_round = 6;
    sixth.draft_pick = 3;
    PLAYER &extra = add_player("Di", "Extra", 6);
    extra.draft_round = 1;
    extra.draft_supplemental = 1;
    // The test makes no player for 999. It stands in the middle of the list so that the picks
    // after it must still be reported.
    top->unsigned_draft_picks = {fifth.player_id, 999, sixth.player_id, extra.player_id};
    send_compensation_picks_message(top);
    const std::string text = body(posted());
    const std::string id = ":player#";
    // The line break directly after "Pick 12" is part of the match, so a note added to the
    // fifth-round line would fail here.
    EXPECT_TRUE(
        market_messages_contains(text, "Bo Fifth" + id + std::to_string(fifth.player_id) + ">, Round 5, Pick 12\n"))
        << text;
    EXPECT_TRUE(market_messages_contains(text, ">, Round 6, Pick 3 (No compensation pick!)\n")) << text;
    // A supplemental pick shows its round and the label in place of a pick number, and the line
    // ends there.
    EXPECT_TRUE(market_messages_contains(text, ">, Round 1 (Supplemental Pick)\n")) << text;
    // Searching backwards from position 0 can match only at the start, so this is a test for how
    // the letter begins.
    EXPECT_EQ(text.rfind("You have failed to sign the following draft picks", 0), 0u);
}

TEST_F(MarketMessagesTest, MarketNewsQuotesTheSeasonInTheSeasonAndTheCareerOtherwise)
{
    for (uint8_t state : {LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_PLAYOFFS, LEAGUE_STATE_OFFSEASON,
                          LEAGUE_STATE_SPRING_TRAINING}) {
        SCOPED_TRACE(static_cast<int>(state));
        league->league_state = state;
        // The last argument decides the priority: false gives 2 here, and true gives 1 after the
        // loop.
        send_free_agent_market_message(top, &offer, player, league, false);
        MAIL_MESSAGE *news = posted();
        EXPECT_EQ(news->delivery, DELIVERY_NEWS);
        EXPECT_EQ(news->priority, 2);
        EXPECT_EQ(news->sender_kind, SENDER_NONE);
        EXPECT_TRUE(news->names_player(player->player_id) && news->names_team(TOP_TEAM)
                    && news->names_league(LEAGUE_ID));
        const std::string text = body(news);
        // The first blank line parts the announcement from the statistics summary. Only the text
        // from there on is searched, so a mention of the career in the announcement would not
        // count.
        const size_t summary = text.find("\n\n");
        // This has to stop the test, because substr throws when it is given npos as its start.
        ASSERT_NE(summary, std::string::npos) << text;
        const bool in_season = state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS;
        // Leaving out the first letter lets the search match both "Career" and "career". The
        // regular season and the playoffs must not have it; the offseason and spring training
        // must.
        EXPECT_EQ(market_messages_contains(text.substr(summary), "areer"), !in_season) << text;
        EXPECT_FALSE(market_messages_contains(text, "#Error") || market_messages_contains(text, "[%")) << text;
    }
    send_free_agent_market_message(top, &offer, player, league, true);
    EXPECT_EQ(posted()->priority, 1);
}

// The first argument is the team written to and the last is the team he signed with. The letter
// about the computer team is taken with posted() as well, so the test turns on whom it reaches.
TEST_F(MarketMessagesTest, SignedElsewhereReachesOnlyAHumanOrTheCurrentManagersTeam)
{
    database.active_human_manager = manager;
    send_player_signed_elsewhere_message(other, player, top);
    EXPECT_FALSE(reaches(posted(), manager));

    send_player_signed_elsewhere_message(top, player, other);
    MAIL_MESSAGE *letter = posted();
    EXPECT_TRUE(reaches(letter, manager));
    EXPECT_EQ(subject(letter), "Al Smith signs with Dover");
    EXPECT_EQ(body(letter), "You have just been informed by " + player_link()
                                + " that he has signed a contract with the Dover Hawks.");

    // Only the manager's own team changes; nothing is set on the club itself. The same call that
    // missed him at the top of the test now reaches him.
    manager->team_id = other->team_id;   // now he runs the computer team
    send_player_signed_elsewhere_message(other, player, top);
    EXPECT_TRUE(reaches(posted(), manager));
}

// Both composers take the player, the signing team and his former team in that order. The letter
// about the loss goes to the signing team and the one about the gain to the former team, which is
// why top and other trade places between the calls.
TEST_F(MarketMessagesTest, CompensationLettersByTheRulesAndTheRound)
{
    const std::string start = "You have just been informed by the Office of the Commissioner that the signing of ";
    league->cba_2012_rules = 1;
    send_compensation_pick_lost_message(player, top, other, 1);
    MAIL_MESSAGE *lost = posted();
    EXPECT_EQ(subject(lost), "Compensation For Signing of Al Smith");
    // The text speaks for the Commissioner's office, while the sender id is that of the former
    // team.
    EXPECT_EQ(lost->sender_id, other->team_id);
    EXPECT_EQ(body(lost), start + player_link()
                              + " results in a loss of a first round draft pick.\n\nThis does not apply to first "
                                "round picks when your team drafts in the upper third of the order, in which case "
                                "you lose your next highest pick.");

    // Without the 2012 rules the letter names the former team and gives the round as an ordinal.
    league->cba_2012_rules = 0;
    const std::string former = " results in a compensation for his former team, the <Dover Hawks:team#"
                               + std::to_string(other->team_id) + ">. They received a ";
    send_compensation_pick_lost_message(player, top, other, 1);
    EXPECT_EQ(body(posted()), start + player_link() + former
                                  + "1st-round draft pick from your team. This does not apply to first round picks "
                                    "when your team drafts in the first half of the order.");
    // The sentence about the first half of the order belongs to round 1 alone. The comparison is
    // exact, so round 2 has to end after "from your team."
    send_compensation_pick_lost_message(player, top, other, 2);
    EXPECT_EQ(body(posted()), start + player_link() + former + "2nd-round draft pick from your team.");

    send_compensation_pick_received_message(player, other, top, 2);
    MAIL_MESSAGE *received = posted();
    EXPECT_EQ(subject(received), "Compensation For Signing of Al Smith Received!");
    EXPECT_TRUE(reaches(received, manager));
    EXPECT_TRUE(market_messages_contains(body(received),
                                         "which in this case is a 2nd-round draft pick from the other team and a "
                                         "pick in the supplemental"));
    // Round 0 stands for no pick from the other team, which leaves only the supplemental one in
    // the sentence.
    send_compensation_pick_received_message(player, other, top, 0);
    EXPECT_TRUE(market_messages_contains(body(posted()),
                                         "which in this case is a pick in the supplemental first round in the next "
                                         "first-year player draft."));
}

TEST_F(MarketMessagesTest, RetirementNewsAndTheInternationalList)
{
    send_retirement_announcement_news(player, top, league);
    MAIL_MESSAGE *news = posted();
    EXPECT_EQ(news->delivery, DELIVERY_NEWS);
    EXPECT_EQ(news->news_type, 3);
    EXPECT_EQ(news->priority, 1);
    EXPECT_TRUE(news->names_player(player->player_id));
    // The league state is not set in this test; the announcement must have a blank line and a
    // career summary as the fixture leaves it.
    EXPECT_TRUE(market_messages_contains(body(news), "\n\n") && market_messages_contains(body(news), "areer"))
        << body(news);

    // The caller supplies the finished list, which is appended unchanged, including its closing
    // line break.
    send_international_free_agents_message(top, "Ken Sato\n");
    EXPECT_EQ(body(posted()), "League officials have been informed that the following international free agents "
                              "have indicated interested in playing in the Test League next season, and are now "
                              "visible in the free agents list:\n\nKen Sato\n");
}
