// team_draft_picks_test.cpp - the computer's daily chance of signing a pick
// as the deadline nears, and what the deadline does to the picks left:
// compensation, college, the next draft or retirement.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "support/contract_league.h"
#include "utilities/game_random.h"

namespace {

constexpr int PICKS = 600;

class TeamDraftPicks : public ContractFixture {
protected:
    TeamDraftPicks()
    {
        league->advanced_draftee_signing = 1;
        league->rules_financials = 1;
        set_game_random_seed(71);
    }

    PLAYER *add_pick(uint8_t round, uint8_t pick_number)
    {
        PLAYER *pick = add_player("Pick", 6);
        pick->age = 18;
        pick->draft_eligible = 0;
        pick->draft_round = round;
        pick->draft_pick = pick_number;
        pick->draft_league_id = league->league_id;
        pick->draft_team_id = team->team_id;
        // Never of the kinds that refuse on a given day.
        pick->hidden_number_4 = 46 - team->team_id;
        team->unsigned_draft_picks.push_back(pick->player_id);
        return pick;
    }

    void set_deadline_in(int days)
    {
        CALENDAR_DATE date = loaded.world->current_date;
        date.add_days(days);
        loaded.world->add_league_event(date, 26, league->league_id, "Draft Pick Signing Deadline");
    }

    // How many of PICKS willing picks sign on one day.
    int signings_in_a_day()
    {
        for (int i = 0; i < PICKS; ++i)
            add_pick(5, 1);
        league->sign_team_draft_picks();
        return PICKS - static_cast<int>(team->unsigned_draft_picks.size());
    }
};

TEST_F(TeamDraftPicks, TwentyDaysLeftSignOneInSixty)
{
    set_deadline_in(20);
    EXPECT_NEAR(signings_in_a_day(), PICKS / 60, 6);
}

TEST_F(TeamDraftPicks, FiveDaysLeftSignOneInFive)
{
    set_deadline_in(5);
    EXPECT_NEAR(signings_in_a_day(), PICKS / 5, 25);
}

TEST_F(TeamDraftPicks, OnTheDeadlineDayEveryWillingPickSigns)
{
    set_deadline_in(0);
    EXPECT_EQ(signings_in_a_day(), PICKS);
    const PLAYER *first_pick = loaded.get_player(player->player_id + 1);
    ASSERT_NE(first_pick, nullptr);
    EXPECT_EQ(first_pick->organization_id, team->team_id);
}

TEST_F(TeamDraftPicks, NoSigningWithoutAdvancedDrafteeSigning)
{
    set_deadline_in(0);
    league->advanced_draftee_signing = 0;
    EXPECT_EQ(signings_in_a_day(), 0);
}

TEST_F(TeamDraftPicks, TheDeadlineCompensatesAndPlacesThePicksLeft)
{
    LEAGUE *college_league = add_league();
    college_league->league_level = LEAGUE_LEVEL_COLLEGE;
    college_league->feeder_for_league_id = static_cast<int16_t>(league->league_id);
    college_league->age_maximum = 22;
    add_sub_league(college_league, "C", "C", {"All"});
    TEAM *college = add_team(college_league, 0, 0, "College");

    PLAYER *first_rounder = add_pick(1, 12);
    PLAYER *fourth_rounder = add_pick(4, 3);
    PLAYER *supplemental = add_pick(1, 40);
    supplemental->draft_supplemental = 1;
    PLAYER *old = add_pick(6, 2);
    old->age = 25;
    const int32_t old_id = old->player_id;

    league->release_unsigned_draft_picks();

    EXPECT_TRUE(team->unsigned_draft_picks.empty());
    const OWNED_PTRARRAY<DRAFT_PICK> &owed = league->first_year_player_draft.compensation_picks;
    ASSERT_EQ(owed.count(), 1);   // the fourth-rounder gives none
    EXPECT_EQ(owed.get(0)->team_id, team->team_id);
    EXPECT_EQ(owed.get(0)->round, 1);
    EXPECT_EQ(owed.get(0)->pick, 13);
    ASSERT_EQ(league->first_year_player_draft.supplemental_picks.count(), 1);
    EXPECT_EQ(league->first_year_player_draft.supplemental_picks.get(0)->team_id, team->team_id);

    for (PLAYER *young : {first_rounder, fourth_rounder}) {
        EXPECT_EQ(young->team_id, college->team_id);
        EXPECT_EQ(young->college, 1);
        EXPECT_EQ(young->draft_eligible, 0);
        EXPECT_EQ(young->draft_round, 0);
        EXPECT_EQ(young->failed_to_sign_draft, 1);
    }
    const PLAYER *gone = loaded.get_player(old_id);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->retired, 1);
    EXPECT_EQ(gone->deleted, 1);
}

TEST_F(TeamDraftPicks, WithoutCollegesThePicksReturnToTheDraft)
{
    PLAYER *pick = add_pick(2, 5);
    pick->age = 26;   // too old for nothing: no college league exists
    league->release_unsigned_draft_picks();
    EXPECT_EQ(pick->deleted, 0);
    EXPECT_EQ(pick->draft_eligible, 1);
    EXPECT_EQ(pick->draft_league_id, league->league_id);
    EXPECT_EQ(pick->college, 1);
    ASSERT_EQ(league->first_year_player_draft.compensation_picks.count(), 1);
    EXPECT_EQ(league->first_year_player_draft.compensation_picks.get(0)->pick, 6);
}

} // namespace
