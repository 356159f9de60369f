// waivers_test.cpp - designations that ran out, claims pulled back (and
// who hears of it), and the claims a computer team makes.
#include "ai/signings/waivers.h"

#include <gtest/gtest.h>

#include <vector>

#include "rated_organization.h"
#include "model/links/news_waivers.h"

namespace {

// One recorded withdrawal message, kept as ids in the order of the link's arguments: the player's
// team, the claimer, the player.
struct WITHDRAWN_MAIL {
    int32_t team_id;
    int32_t claimer_id;
    int32_t player_id;
};
// Stands outside the fixture because the lambda put into the link captures nothing. It outlives a
// single test, so the constructor empties it.
std::vector<WITHDRAWN_MAIL> withdrawn_mail;

class Waivers : public RatedOrganization {
protected:
    Waivers()
    {
        withdrawn_mail.clear();
        news_waivers_link.send_waiver_claim_withdrawn_message = [](TEAM *team, TEAM *claimer, PLAYER *player) {
            withdrawn_mail.push_back({team->team_id, claimer->team_id, player->player_id});
        };
        major->rules_secondary_roster_limit = 0;
    }
    // The link is global: without this reset, later tests in the same program would still write
    // into withdrawn_mail.
    ~Waivers() override { news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK; }

    // A player of the team, on the league's waiver wire.
    PLAYER *waived(TEAM *team, uint8_t level, int16_t age)
    {
        PLAYER *player = rated(team, level, POSITION_PITCHER, false);
        // The second argument is the organisation: the parent for an affiliate, the team itself
        // when it has no parent.
        player->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id, team->league_id);
        player->age = age;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 3;
        major->waiver_wire.add(player);
        return player;
    }
    // Twenty-five strong players on the team's active roster.
    void fill_active_roster(TEAM *team)
    {
        // Twelve position players, with two catchers and every field position covered, and
        // thirteen pitchers make the 25. At level 90 they leave no place for the level 5 player
        // the claims test puts on waivers.
        for (uint8_t position : {2, 2, 3, 4, 5, 6, 7, 8, 9, 3, 4, 7})
            rated(team, 90, position);
        for (int i = 0; i < 13; ++i)
            rated(team, 90, POSITION_PITCHER);
    }
};

TEST_F(Waivers, ADesignationThatRanOutIsReleasedOneStillRunningIsNot)
{
    PLAYER *expired = rated(top, 40, POSITION_PITCHER);
    expired->designated_for_assignment = 1;
    PLAYER *running = rated(top, 40, POSITION_PITCHER);
    running->designated_for_assignment = 1;
    // Only the days left tell the two designated players apart, so they alone decide who is
    // released.
    running->days_on_dfa_left = 2;
    EXPECT_TRUE(release_expired_dfa_players(top));
    EXPECT_EQ(expired->team_id, 0);
    EXPECT_EQ(running->team_id, top->team_id);
    EXPECT_FALSE(release_expired_dfa_players(farm));   // an affiliate's are its organisation's
}

TEST_F(Waivers, APulledBackClaimTellsOnlyAHumanClaimerAndIrrevocableWaiversStay)
{
    struct CASE {
        const char *name;
        bool human_claimer;
        bool irrevocable;
        bool withdrawn;
        size_t mails;
    };
    // Irrevocable waivers decide whether the claim is withdrawn; a human claimer decides only
    // whether a withdrawal sends mail. The last row has both set and must stay silent.
    const CASE cases[] = {
        {"a computer claimer", false, false, true, 0},
        {"a human claimer", true, false, true, 1},
        {"irrevocable waivers", true, true, false, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        withdrawn_mail.clear();
        rival->human_team = c.human_claimer;
        PLAYER *player = waived(top, 60, 28);
        player->values.talent_value = 500;   // well above the league's average of 0
        player->claimed_team_id = rival->team_id;
        player->irrevocable_waivers = c.irrevocable;
        EXPECT_EQ(withdraw_claimed_waivers(top), c.withdrawn);
        EXPECT_EQ(player->claimed_team_id == 0, c.withdrawn);
        EXPECT_EQ(player->is_on_waivers == 0, c.withdrawn);
        // Has to be an ASSERT: the checks below read element 0, which does not exist if the mail
        // was not sent.
        ASSERT_EQ(withdrawn_mail.size(), c.mails);
        if (c.mails) {
            EXPECT_EQ(withdrawn_mail[0].team_id, top->team_id);
            // The player's claimed_team_id is already 0 here, so the message must have been given
            // the claimer from before the claim was cleared.
            EXPECT_EQ(withdrawn_mail[0].claimer_id, rival->team_id);
            EXPECT_EQ(withdrawn_mail[0].player_id, player->player_id);
        }
        major->waiver_wire.clear_elements();
    }
}

TEST_F(Waivers, AtTwentyFiveAPlayerIsClaimedOnlyWhenHeWouldMakeTheActiveRoster)
{
    struct CASE {
        const char *name;
        int16_t age;
        bool full_roster;
        int age_maximum;   // the league's; 0: none
        bool claimed;
    };
    // The third and fourth rows differ only in the age maximum, the second and third only in age.
    // The last row shows that the maximum itself is still allowed: 25 at a limit of 25 is claimed.
    const CASE cases[] = {
        {"25, a place open", 25, false, 0, true},
        {"25, no place", 25, true, 0, false},
        {"24, no place but talent above the claims table", 24, true, 0, true},
        {"24, above the league's age maximum", 24, true, 23, false},
        {"25, a place open, at the league's age maximum", 25, false, 25, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The roster list and the active roster array are separate and both must be emptied, or
        // the 25 players of a full row would still hold the places in the last row, which needs
        // one open.
        top->roster.clear();
        std::fill(std::begin(top->active_roster), std::end(top->active_roster), 0);
        if (c.full_roster)
            fill_active_roster(top);
        major->age_maximum = c.age_maximum;
        PLAYER *player = waived(rival, 5, c.age);
        player->values.talent_value = 100;   // above 1.15 x the claims table's 0
        EXPECT_EQ(make_waiver_claims(top), c.claimed);
        EXPECT_EQ(player->claimed_team_id == top->team_id, c.claimed);
        player->claimed_team_id = 0;
        // The unclaimed player of an earlier row would otherwise stay on the wire, and a claim for
        // him could turn the next row's result true.
        major->waiver_wire.clear_elements();
    }
}

TEST_F(Waivers, AWaiverPeriodOfNoDaysSeesNoComputerClaims)
{
    PLAYER *player = waived(rival, 60, 22);
    player->values.talent_value = 100;
    // The same player is tried twice with only the period's length changed. The zero comes first
    // because it leaves him unclaimed for the second try.
    major->rules_waiver_period_length = 0;
    EXPECT_FALSE(make_waiver_claims(top));
    EXPECT_EQ(player->claimed_team_id, 0);
    major->rules_waiver_period_length = 3;
    EXPECT_TRUE(make_waiver_claims(top));
    EXPECT_EQ(player->claimed_team_id, top->team_id);
}

}   // namespace
