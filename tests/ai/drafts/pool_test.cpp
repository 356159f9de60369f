// pool_test.cpp - who enters a draft's pool: amateurs of the draft, the
// graduates of a feeding league by age, and the unsigned picks kept out of
// the next first-year draft.
#include "ai/drafts/pool.h"

#include <gtest/gtest.h>

#include "draft_league.h"

namespace {

// The tests set up players and leagues, build a draft's pool with make_player_pool, and check who
// ended up in it. in_pool rebuilds the pool on each call, so a test can change a player or the
// draft date and ask again without carrying over the earlier answer. Membership is decided by
// comparing pointers, so the pool must hold the same player objects the fixture made. Settings on
// the league or the draft must be in place before the pool is built.
class DraftPool : public DraftLeagueFixture {
protected:
    bool in_pool(DRAFT &of, const PLAYER *player)
    {
        make_player_pool(&of);
        for (int32_t i = 0; i < of.pool.count(); ++i)
            if (of.pool.get(i) == player)
                return true;
        return false;
    }
};

TEST_F(DraftPool, AmateursOfTheDraftEnterAndOthersStayOut)
{
    PLAYER *eligible = amateur();
    PLAYER *unattached = amateur();
    // Zero means bound to no league's draft, and such an amateur still enters; an id of another
    // league keeps him out.
    unattached->draft_league_id = 0;
    PLAYER *elsewhere = amateur();
    elsewhere->draft_league_id = league->league_id + 7;
    PLAYER *not_eligible = amateur();
    not_eligible->draft_eligible = 0;
    PLAYER *retired = amateur();
    retired->retired = 1;
    PLAYER *deleted = amateur();
    deleted->deleted = 1;
    eligible->draft_league_id = league->league_id;
    make_player_pool(&draft());
    ASSERT_EQ(draft().pool.count(), 2);
    // The pool keeps the order in which the players were made, so the two can be checked by index.
    EXPECT_EQ(draft().pool.get(0), eligible);
    EXPECT_EQ(draft().pool.get(1), unattached);
    EXPECT_TRUE(draft().pool_made);
}

TEST_F(DraftPool, AnUnsignedPickSitsOutTheFirstYearDraftButNotAnInauguralOne)
{
    PLAYER *pick = amateur();
    pick->draft_team_id = teams[0]->team_id;
    // The pick is recorded on both sides, in the player's draft_team_id and in the team's list of
    // unsigned picks.
    teams[0]->unsigned_draft_picks.push_back(pick->player_id);
    EXPECT_FALSE(in_pool(draft(), pick));
    DRAFT &inaugural = league->inaugural_draft;
    inaugural.league_id = league->league_id;
    EXPECT_TRUE(in_pool(inaugural, pick));
}

TEST_F(DraftPool, AFeederLeaguesPlayerEntersOnlyOncePastItsAgeMaximum)
{
    LEAGUE *school = add_league();
    school->league_level = LEAGUE_LEVEL_HIGH_SCHOOL;
    school->feeder_for_league_id = static_cast<int16_t>(league->league_id);
    school->age_maximum = 18;
    add_sub_league(school, "Schools", "S", {"All"});
    TEAM *school_team = add_team(school, 0, 0, "Academy");
    PLAYER *senior = add_player("Senior", 6);
    senior->set_team(school_team->team_id, school_team->team_id, school->league_id);
    // 18 on draft day: not yet.
    senior->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2007), CALENDAR_DAY(1));
    EXPECT_FALSE(in_pool(draft(), senior));
    // Born on 1 January 2007, he is 19 on this day and so past the maximum of 18.
    league->draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
    EXPECT_TRUE(in_pool(draft(), senior));

    // Out of the league: only within the year after the age maximum.
    senior->set_team(0, 0, 0);
    // Without a team, his last league is what still ties him to the feeder. At 19 he enters; a
    // year later, at 20, he no longer does.
    senior->last_league_id = school->league_id;
    EXPECT_TRUE(in_pool(draft(), senior));
    league->draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2027), CALENDAR_DAY(10));
    EXPECT_FALSE(in_pool(draft(), senior));
}

TEST_F(DraftPool, AnExpansionPoolTakesUnprotectedVeteransOfTheOldTeams)
{
    DRAFT &expansion = league->inaugural_draft;
    expansion.league_id = league->league_id;
    expansion.draft_type = DRAFT_TYPE_EXPANSION;
    // The limit is inclusive: 3 years of service are still protected, 4 are not.
    league->expansion_auto_protect_years = 3;
    league->expansion_pick_limit_per_team = 1;
    teams[3]->expansion_team = 1;
    auto on_team = [&](TEAM *team, uint8_t service_years) {
        PLAYER *player = add_player("Veteran", 6);
        player->age = 28;
        player->pro_service_years = service_years;
        player->set_team(team->team_id, team->team_id, league->league_id);
        return player;
    };
    PLAYER *veteran = on_team(teams[0], 4);
    PLAYER *young = on_team(teams[0], 3);
    PLAYER *protected_one = on_team(teams[1], 6);
    protected_one->draft_protected = 1;
    PLAYER *on_expansion_team = on_team(teams[3], 6);
    PLAYER *closed_off = on_team(teams[2], 6);
    // With a limit of one pick per team, one player already lost closes the whole team, however
    // long its veterans have served.
    teams[2]->expansion_players_lost = 1;
    EXPECT_TRUE(in_pool(expansion, veteran));
    for (const PLAYER *player : {young, protected_one, on_expansion_team, closed_off})
        EXPECT_FALSE(in_pool(expansion, player)) << player->pro_service_years;
}

} // namespace
