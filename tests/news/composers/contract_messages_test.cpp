// contract_messages_test.cpp - option, arbitration and offer-reply letters:
// who gets them, which ask for an answer, and the texts that depend on the
// contract and the offer.
#include "news/composers/contract_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/contract_offer.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// Sends contract letters straight through their composers and reads back the stored message:
// subject, body, addressee, and whether an answer is asked for. The fixture prepares one offer
// from the top team to the player, and the tests change its response code, level or number before
// each send. Most tests walk a table of cases and change shared state as they go, so a later row
// sees whatever an earlier row left in the player or the offer.
class ContractMessagesTest : public NewsLeagueFixture {
protected:
    ContractMessagesTest()
    {
        offer.contract_team_id = TOP_TEAM;
        offer.player_id = player->player_id;
        offer.years = 3;
        offer.salary[0] = offer.salary[1] = offer.salary[2] = 2000000;
    }
    // Looks for the manager's own recipient entry. A missing entry counts as no, so a true result
    // shows both that the letter reached him and that it waits for his answer.
    bool needs_response(const MAIL_MESSAGE *message) const
    {
        const MESSAGE_RECIPIENT *entry = database.find_message_recipient(message->id, manager->player_id);
        return entry && entry->response_needed;
    }
    CONTRACT_OFFER offer;
};

// The length is compared first because the subtraction is unsigned: a text of 3 and a tail of 5
// would wrap to a huge position and compare() would throw. With "abcd" and "cd" the comparison
// starts at 2.
bool ends_with(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST_F(ContractMessagesTest, OptionLettersAskForAnAnswerAndOnlyTheDecisionCarriesItsControls)
{
    const struct {
        // Lambdas without captures convert to this plain pointer type, which lets the vesting
        // composer, with its extra flag, share the table with the others.
        void (*send)(TEAM *, PLAYER *);
        const char *subject_tail;
    } letters[] = {
        {send_option_executed_message, " executes contract option year"},
        {send_option_declined_message, " voids last contract year"},
        {[](TEAM *t, PLAYER *p) { send_vesting_option_message(t, p, true); }, " meets vesting option criteria"},
        {[](TEAM *t, PLAYER *p) { send_vesting_option_message(t, p, false); }, " fails to meet vesting option criteria"},
        {send_option_decision_needed_message, " option year decision needed!"},
    };
    for (const auto &letter : letters) {
        SCOPED_TRACE(letter.subject_tail);
        letter.send(top, player);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(subject(message), std::string("Al Smith") + letter.subject_tail);
        EXPECT_EQ(message->addressee_id, manager->player_id);
        EXPECT_EQ(message->news_type, 1);
        EXPECT_TRUE(message->names_player(player->player_id));
        EXPECT_TRUE(needs_response(message));
        // The composer is recognised by its address, so only the last row expects the option
        // controls; the other four want an answer but carry response kind 0.
        const bool is_decision = send_option_decision_needed_message == letter.send;
        EXPECT_EQ(message->response_kind, is_decision ? RESPONSE_OPTION_DECISION : 0);
    }
}

TEST_F(ContractMessagesTest, TheOptionDecisionNamesTheBuyoutThatApplies)
{
    player->contract.option_buyout[0] = 500000;
    player->contract.option_buyout[1] = 250000;
    // The rows turn on whether years equals current year + 3. With 5 and 2 it does, and the first
    // buyout of $500,000 is named; with 5 and 3 it does not, and the second of $250,000 is.
    const struct {
        uint8_t years, current_year;
        int32_t first_buyout;
        const char *ending;
    } cases[] = {
        {5, 2, 500000, " for a buyout of $500,000."},   // years = current year + 3: the first
        {5, 3, 500000, " for a buyout of $250,000."},
        {5, 3, 500000, nullptr},                        // (second buyout 0 below)
    };
    // The order of rows matters: the last one sets the second buyout to 0 and nothing restores it,
    // so a row added after it would have to set the buyout again.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        player->contract.years = cases[i].years;
        player->contract.current_year = cases[i].current_year;
        if (!cases[i].ending)
            player->contract.option_buyout[1] = 0;
        send_option_decision_needed_message(top, player);
        const std::string text = body(posted());
        // rfind() with position 0 can match only at the start, which makes this a "begins with"
        // test.
        EXPECT_EQ(text.rfind("The next year in the contract of <Al Smith:player#", 0), 0u) << text;
        // Without a buyout the sentence closes with its full stop right after "contract"; with
        // one, the expected ending brings its own full stop.
        const std::string ending = cases[i].ending ? cases[i].ending : "";
        EXPECT_TRUE(ends_with(text, "void to last year of the contract" + (ending.empty() ? "." : ending))) << text;
    }
}

TEST_F(ContractMessagesTest, ArbitrationHeldDeclinedAndAccepted)
{
    player->contract.years = 1;
    player->contract.salary[0] = 3000000;
    // Offer, demand and award all differ, so the text shows which field it quotes. A ruling for
    // the player cites the team's 2,500,000, and a ruling for the team cites the player's
    // 3,500,000.
    player->arbitration_offer = 2500000;
    player->arbitration_demand = 3500000;
    const struct {
        // While settled is false the ruling decides the text through for_player. Once settled is
        // true, declined picks between free agency and acceptance.
        bool for_player, settled, declined;
        const char *subject;
        const char *body_tail;
    } cases[] = {
        {true, false, false, "Salary Arbitration Decision: Al Smith to Receive $3,000,000",
         " has been awarded a new one-year contract worth $3,000,000 in salary arbitration. The arbitrator ruled in "
         "favor of the player. The team had offered a salary of $2,500,000."},
        {false, false, false, "Salary Arbitration Decision: Al Smith to Receive $3,000,000",
         "The arbitrator ruled in favor of the team. The player demanded a salary of $3,500,000."},
        {false, true, true, "Al Smith Files For Free Agency", " has declined arbitration, he becomes a free agent."},
        {false, true, false, "Al Smith Accepts Salary Arbitration, Receives $3,000,000",
         " has accepted arbitration, and he has been awarded a new one-year contract worth $3,000,000 by the "
         "arbitrator."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.subject);
        send_arbitration_result_message(top, c.for_player, c.settled, c.declined, player);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(subject(message), c.subject);
        EXPECT_EQ(body(message).rfind("The Commissioner's Office has informed you that <Al Smith:player#", 0), 0u);
        EXPECT_TRUE(ends_with(body(message), c.body_tail)) << body(message);
        EXPECT_EQ(message->news_type, 2);
        EXPECT_FALSE(needs_response(message));
    }
}

TEST_F(ContractMessagesTest, OfferRepliesByCode)
{
    // Code 1 appears twice because the level matters: with is_major 0 it has a fixed text, with 1
    // a category text. Category texts are not compared word for word; they must only be free of
    // "#Error" and longer than 20 characters.
    const struct {
        int16_t code;
        uint8_t is_major;
        const char *literal;   // null: a category text
    } cases[] = {
        {1, 0, "Thanks for the offer. It is fair, and unless someone else offers me a better deal I'll sign with you.\n\nCheers!"},
        {1, 1, nullptr}, {3, 1, nullptr}, {6, 1, nullptr}, {7, 1, nullptr}, {8, 1, nullptr},
        {10, 1, "I'm sorry, but I have made up my mind. I will test free agency after the season."},
        {11, 1, "This offer is less than your last offer! Please reconsider, or I will break up negotiations."},
        {12, 1, "You are offering me a role which does not make sense to me. Please check your offer again!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Both fields are set on every pass, since the offer is shared and would otherwise keep
        // the previous row's values.
        offer.response = c.code;
        offer.is_major = c.is_major;
        send_contract_offer_reply_message(player, top, league, &offer);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(message->sender_kind, SENDER_PERSON);
        EXPECT_EQ(message->sender_id, player->player_id);
        EXPECT_EQ(message->addressee_id, manager->player_id);
        const std::string text = body(message);
        if (c.literal)
            EXPECT_EQ(text, c.literal);
        else
            EXPECT_TRUE(text.find("#Error") == std::string::npos && text.size() > 20) << text;
        EXPECT_FALSE(subject(message).empty());
    }
}

// These codes are the gaps between and around the ones that have replies. One check after the loop
// covers all five, so a failure does not tell which code posted.
TEST_F(ContractMessagesTest, AnUnknownReplyCodeSendsNothing)
{
    for (int16_t code : {0, 4, 5, 9, 13}) {
        offer.response = code;
        send_contract_offer_reply_message(player, top, league, &offer);
    }
    expect_none_posted();
}

TEST_F(ContractMessagesTest, OnlyTheOfferBeforePatienceRunsOutSoundsImpatient)
{
    const int patience = player->get_draft_patience(TOP_TEAM);
    // With a patience below 2 no offer number in the loop could satisfy the condition, and the
    // impatient letter would never be seen.
    ASSERT_GE(patience, 2);
    offer.response = 2;
    // With a patience of 3, offers 1, 2 and 3 are sent and only offer 2 carries the postscript,
    // because 2 + 1 is 3. The offer that reaches the limit no longer has it.
    for (int16_t number = 1; number <= patience; ++number) {
        SCOPED_TRACE(number);
        offer.offer_number = number;
        send_contract_offer_reply_message(player, top, league, &offer);
        EXPECT_EQ(ends_with(body(posted()), "\n\nPS: I am getting impatient. The next offer could be the last I'm "
                                            "listening to!"),
                  number + 1 == patience);
    }
}

TEST_F(ContractMessagesTest, ATeamWithoutItsOwnManagerReachesTheCurrentOneWhenItIsHisTeam)
{
    database.active_human_manager = manager;
    offer.contract_team_id = AFFILIATE;
    offer.response = 10;
    send_contract_offer_reply_message(player, affiliate, league, &offer);
    // The reply is still posted, but with addressee 0: being the active manager is not enough
    // while his team is another one.
    EXPECT_EQ(posted()->addressee_id, 0);   // his team is the top team

    // Moving the manager to the affiliate is the only change needed for its letters to reach him.
    manager->team_id = AFFILIATE;
    send_minor_league_thanks_message(player, affiliate, league, &offer);
    MAIL_MESSAGE *thanks = posted();
    EXPECT_EQ(thanks->addressee_id, manager->player_id);
    // For an offer below the major level the thanks end with the hope of helping in the big
    // leagues, followed by the player's link as signature.
    offer.is_major = 0;
    send_minor_league_thanks_message(player, affiliate, league, &offer);
    EXPECT_TRUE(ends_with(body(posted()), "help in the big leagues soon! \n\n<Al Smith:player#"
                                              + std::to_string(player->player_id) + ">"));
    // The last argument may be null: the letter is still posted and still goes to the manager.
    send_offer_outbid_message(player, affiliate, league, &offer, nullptr);
    EXPECT_EQ(posted()->addressee_id, manager->player_id);
}
