// waiver_messages_test.cpp - waiver, claim, Rule 5 and suspension notices:
// who gets them and the sentences that depend on the player's waiver state.
#include "news/composers/waiver_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/human_manager.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// Checks the notices on waiver claims, waiver trades, suspensions and Rule 5 losses: whom they
// reach, who sends them and how they are worded. The fixture adds a second team that has no human
// manager until a test gives it one. Tests change the player's waiver, claim and suspension fields
// or the link between manager and team, call a sender, and read the message from the database.
// Such changes last until the end of a test, so later checks often rely on what earlier ones set.
class WaiverMessagesTest : public NewsLeagueFixture {
protected:
    WaiverMessagesTest()
    {
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        player->organization_id = TOP_TEAM;
    }
    std::string player_link() const { return "<Al Smith:player#" + std::to_string(player->player_id) + ">"; }
    TEAM *other = nullptr;
};

bool waiver_messages_contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(WaiverMessagesTest, AClaimTellsHowLongHeCanStillBePulledBack)
{
    // The irrevocable flag is looked at before the days: the last row has 1 day left like the
    // first, yet gets no "last chance". The uneven blanks are part of the expected text.
    const struct {
        uint8_t irrevocable, days_left;
        const char *sentence;
    } cases[] = {
        {0, 1, ". Today is the last chance to remove him from waivers and avoid losing him.\n\n"},
        {0, 3, ".  You have 3 days left to remove him from waivers and avoid losing him.\n\n"},
        {1, 1, ". You cannot take the player off waivers anymore because he is on irrevocable waivers. \n\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sentence);
        player->irrevocable_waivers = c.irrevocable;
        player->days_on_waivers_left = c.days_left;
        send_player_claimed_message(top, other, player);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(subject(message), "Dover has claimed Al Smith");
        EXPECT_TRUE(reaches(message, manager));
        const std::string text = body(message);
        // Position 0 is demanded, so the body must begin with this text, while anything may follow
        // it.
        EXPECT_EQ(text.find("The Office of the Commissioner has informed you that the Dover Hawks have claimed "
                            + player_link() + c.sentence),
                  0u)
            << text;
    }
}

TEST_F(WaiverMessagesTest, WaiverTradesBetweenTwoHumanTeamsTellEachTheOther)
{
    auto second = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *rival = second.get();
    database.add_human_manager(std::move(second));
    // This id is what turns the second team into a human one, with the rival as its reader.
    other->human_id = rival->player_id;
    // The first argument is the team that is told, the second its trade partner. Swapping them
    // gives the mirrored notice, with the partner as sender and in the subject.
    send_waiver_trade_completed_message(top, other);
    send_waiver_trade_completed_message(other, top);
    ASSERT_EQ(database.messages.count(), 2);
    MAIL_MESSAGE *to_top = database.messages.get(0);
    MAIL_MESSAGE *to_other = database.messages.get(1);
    EXPECT_TRUE(reaches(to_top, manager) && !reaches(to_top, rival));
    EXPECT_TRUE(reaches(to_other, rival) && !reaches(to_other, manager));
    EXPECT_EQ(subject(to_top), "Waiver Trade with Dover COMPLETED!");
    EXPECT_EQ(subject(to_other), "Waiver Trade with Boston COMPLETED!");
    EXPECT_EQ(to_top->sender_id, other->team_id);
    EXPECT_TRUE(waiver_messages_contains(body(to_other), "the waiver-trade with the Boston Reds went through!"));

    // Again the first team is the reader, so the text names Boston, the partner.
    send_waiver_trade_cancelled_message(other, top);
    EXPECT_EQ(body(last_message()), "The Office of the Commissioner has informed you that the waiver-trade with the "
                                    "Boston Reds got cancelled because at least one player did not clear waivers.");
}

TEST_F(WaiverMessagesTest, ClaimOutcomes)
{
    database.active_human_manager = manager;
    // The first team loses the player and gets the notice; the second is the one that claimed him.
    send_claim_executed_message(top, other, player);
    MAIL_MESSAGE *executed = posted();
    EXPECT_EQ(subject(executed), "Dover claim of Al Smith executed");
    EXPECT_EQ(body(executed), "The Office of the Commissioner has informed you  that the Dover Hawks claim of "
                                  + player_link()
                                  + " went through and got approved. The player is no longer a member of your "
                                    "organization.");

    // The claiming team has no manager of its own: it reaches the current
    // one only when it is his team.
    send_claim_finished_message(top, other, player);
    EXPECT_FALSE(reaches(posted(), manager));
    // Moves the current manager to the claiming team. The team's human_id is untouched, so the
    // next notice reaches him through active_human_manager and his team_id alone.
    manager->team_id = other->team_id;
    send_claim_finished_message(top, other, player);
    EXPECT_TRUE(reaches(posted(), manager));
    send_waiver_claim_withdrawn_message(top, other, player);
    MAIL_MESSAGE *withdrawn = posted();
    // He still belongs to the claiming team here, so the withdrawal reaches him too, with the
    // player's former claim partner, top, as sender.
    EXPECT_TRUE(reaches(withdrawn, manager));
    EXPECT_EQ(withdrawn->sender_id, TOP_TEAM);
    EXPECT_TRUE(
        waiver_messages_contains(body(withdrawn), " from the Boston Reds is no longer valid. The team has removed"));

    // A claim by another team gives the first reason. With no claim, the waiver flag decides: 1
    // means he has cleared, 0 that he was taken off.
    const struct {
        int32_t claimed_by;
        uint8_t on_waivers;
        const char *reason;
    } reasons[] = {
        {TOP_TEAM, 1, "A different team with a higher priority has claimed the player."},
        {0, 1, "The player already has cleared waivers."},
        {0, 0, "The player was removed off waivers."},
    };
    for (const auto &r : reasons) {
        player->claimed_team_id = r.claimed_by;
        player->is_on_waivers = r.on_waivers;
        send_waiver_claim_invalid_message(other, player);
        // The call passes just the claiming team and the player, so "from the Boston Reds" has to
        // be worked out from the player's own fields.
        EXPECT_EQ(body(posted()), "The Office of the Commissioner has informed you that your claim of "
                                      + player_link() + " from the Boston Reds is no longer valid. " + r.reason);
    }
}

TEST_F(WaiverMessagesTest, SuspensionsReachOnlyAHumanTeamsManager)
{
    player->suspension_games = 10;
    // The second argument adds the sentence about the drug test; with false, the same notice goes
    // out without it.
    send_suspension_message(player, true);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(subject(message), "3B Al Smith Suspended");
    EXPECT_EQ(message->sender_kind, SENDER_PERSON);
    EXPECT_TRUE(reaches(message, manager));
    EXPECT_EQ(body(message), "You have just been informed that " + std::string(player->get_link_tag(false).c_str())
                                 + " has been suspended for 10 games by the Office of the Commissioner. The player "
                                   "failed a recent drug test.");
    send_suspension_message(player, false);
    EXPECT_FALSE(waiver_messages_contains(body(posted()), "drug"));

    // Three ways of having no reader follow: a team without a manager, a human_id that leads to
    // nobody, and a player without a team. One check at the end covers all three calls.
    player->team_id = other->team_id;   // a computer-run team
    send_suspension_message(player, false);
    top->human_id = 99;                  // a manager who does not exist
    player->team_id = TOP_TEAM;
    send_suspension_message(player, false);
    player->team_id = 0;
    send_suspension_message(player, false);
    expect_none_posted();
}

TEST_F(WaiverMessagesTest, SuspensionSubjectsNamePitchersByRole)
{
    // For position 1 the text comes from the role: 11 is SP, 12 MR, 13 CL, and role 0 gives a
    // dash. Other positions have their own text, and 0 and 14 fall outside the range and give a
    // dash too.
    const struct {
        uint8_t position, role;
        const char *text;
    } cases[] = {{2, 0, "C"}, {3, 0, "1B"}, {10, 0, "DH"}, {1, 11, "SP"}, {1, 12, "MR"},
                 {1, 13, "CL"}, {1, 0, "-"}, {0, 0, "-"}, {14, 0, "-"}};
    for (const auto &c : cases) {
        player->position = c.position;
        player->role = c.role;
        // The casts to int make a failure print numbers; a uint8_t would be streamed as a
        // character.
        EXPECT_STREQ(get_suspension_position_text(*player), c.text) << int(c.position) << "/" << int(c.role);
    }
}

TEST_F(WaiverMessagesTest, ARule5LossIsFromTheTeam)
{
    send_lost_in_rule5_draft_message(top, player);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(subject(message), "Al Smith Lost In Rule 5 Draft");
    // The team that lost the player is itself the sender, and its own manager is the reader.
    EXPECT_EQ(message->sender_id, TOP_TEAM);
    EXPECT_TRUE(reaches(message, manager));
}
