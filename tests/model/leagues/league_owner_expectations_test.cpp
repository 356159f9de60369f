// league_owner_expectations_test.cpp - the owners' season goals from the
// teams' ranks by last season, payroll and roster strength.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/links/ai_finances.h"
#include "model/links/news_owner.h"
#include "support/loaded_league.h"

namespace {

std::vector<int32_t> mailed_teams;

void record_mail(TEAM *team)
{
    mailed_teams.push_back(team->team_id);
}

class OwnerExpectations : public LoadedLeagueFixture {
protected:
    OwnerExpectations()
    {
        league = add_league();
        add_sub_league(league, "Sub", "S", {"Division"});
        mailed_teams.clear();
        NEWS_OWNER_LINK link{};
        link.send_owner_expectation_message = record_mail;
        install_news_owner_link(&link);
    }
    ~OwnerExpectations() override
    {
        install_news_owner_link(nullptr);
        install_ai_finance_link(nullptr);
    }

    // Teams ranked best first by their current winning percentage.
    void add_ranked_teams(int count)
    {
        for (int i = 0; i < count; ++i) {
            TEAM *team = add_team(league, 0, 0);
            team->pct = 0.9 - 0.05 * i;
            teams.push_back(team);
        }
    }
    void give_owner(TEAM *team, int16_t patience)
    {
        COACH *owner = add_coach();
        owner->skill_spare_2 = patience;
        team->owner = owner->player_id;
    }
    static void add_last_season(TEAM *team, bool made_playoffs, bool won_playoffs)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->pct = team->pct;
        row->made_playoffs = made_playoffs ? 1 : 0;
        row->won_playoffs = won_playoffs ? 1 : 0;
        team->history.add(std::move(row));
    }
    std::vector<int> expectations() const
    {
        std::vector<int> values;
        for (const TEAM *team : teams)
            values.push_back(team->finances.owner_expectation);
        return values;
    }

    LEAGUE *league = nullptr;
    std::vector<TEAM *> teams;
};

TEST_F(OwnerExpectations, PlacesOfTenTeamsMapToTheGoalBands)
{
    add_ranked_teams(10);
    teams[4]->game_results.add(std::make_unique<GAME_RESULT>());
    teams[2]->human_team = 1;
    league->set_owner_expectations();
    EXPECT_EQ(expectations(), (std::vector<int>{5, 4, 4, 3, 3, 3, 2, 2, 2, 1}));
    EXPECT_EQ(teams[4]->game_results.count(), 0);   // last season's results are gone
    EXPECT_EQ(mailed_teams, std::vector<int32_t>{teams[2]->team_id});
}

TEST_F(OwnerExpectations, OwnersAndLastSeasonAdjustTheGoal)
{
    add_ranked_teams(10);
    give_owner(teams[9], 9);   // patient owner of the last team: expects nothing
    give_owner(teams[1], 2);   // impatient: one more
    give_owner(teams[0], 1);   // already at the top
    give_owner(teams[6], 5);   // champions, patient owner: one more
    add_last_season(teams[6], true, true);
    give_owner(teams[7], 4);   // champions, impatient owner: two more
    add_last_season(teams[7], true, true);
    give_owner(teams[8], 4);   // reached the playoffs, impatient owner: one more
    add_last_season(teams[8], true, false);
    add_last_season(teams[3], true, true);   // champions without owner: one more
    add_last_season(teams[5], true, false);  // reached them, no owner: nothing
    league->set_owner_expectations();
    EXPECT_EQ(expectations(), (std::vector<int>{5, 5, 4, 4, 3, 3, 3, 4, 3, 0}));
}

TEST_F(OwnerExpectations, NoPlayoffsOrAParentLeagueCapTheGoalAtThree)
{
    add_ranked_teams(3);
    for (bool parent : {false, true}) {
        SCOPED_TRACE(parent ? "parent league" : "playoffs disabled");
        league->disable_playoffs = parent ? 0 : 1;
        league->parent_league_id = parent ? 7 : 0;
        league->set_owner_expectations();
        EXPECT_EQ(expectations(), (std::vector<int>{3, 3, 2}));
    }
}

int strength_by_id(TEAM *team)
{
    return team->team_id == 2 ? 50 : 0;
}

TEST_F(OwnerExpectations, PayrollAndStrengthRankTeamsWithEqualRecords)
{
    add_ranked_teams(3);
    for (TEAM *team : teams)
        team->pct = 0;   // no points from last season
    PLAYER *player = add_player();
    player->contract.years = 1;
    player->contract.salary[0] = 700000;
    teams[0]->roster.set(0, player->player_id);
    AI_FINANCE_LINK link{};
    link.get_active_roster_strength = strength_by_id;
    install_ai_finance_link(&link);
    league->set_owner_expectations();
    // Scores 3 (payroll), 3 (strength) and 0; the tie puts the larger id first.
    EXPECT_EQ(expectations(), (std::vector<int>{3, 5, 2}));
}

TEST_F(OwnerExpectations, ATeamWithoutRecordOrPayrollGainsNoPoints)
{
    add_ranked_teams(2);
    teams[0]->pct = 0;
    teams[1]->pct = 0;
    league->set_owner_expectations();
    // Equal scores of 0: the larger team id comes first.
    EXPECT_EQ(expectations(), (std::vector<int>{3, 5}));
}

} // namespace
