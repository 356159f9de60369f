// team_scouting_budget_test.cpp - nation costs by quality, the free best
// nation, the budget by focus and the limits that refuse a nation.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "model/leagues/league.h"
#include "model/links/league_passes.h"
#include "model/world/nation.h"
#include "support/loaded_league.h"

namespace {

class TeamScoutingBudget : public LoadedLeagueFixture {
protected:
    TeamScoutingBudget()
    {
        league = add_league();
        league->average_scouting_budget = 4000000;
        league->salary_step = 100000;
        league->nation_id = 1;
        add_sub_league(league, "A", "A", {"East"});
        team = add_team(league, 0, 0, "Scouts");
        for (int quality = 0; quality <= 5; ++quality)
            add_nation(quality + 1, quality, ("Nation " + std::to_string(quality)).c_str());
        AI_PASSES_LINK link{};
        link.get_remaining_budget = [](const TEAM *) { return remaining; };
        install_ai_passes_link(&link);
    }
    ~TeamScoutingBudget() override { install_ai_passes_link(nullptr); }

    void add_nation(int32_t id, int quality, const char *name)
    {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        nation->baseball_quality = quality;
        nation->name.set(name);
        loaded.world->nations.add(std::move(nation));
    }

    static inline int32_t remaining = 0;
    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
};

TEST_F(TeamScoutingBudget, NationCostsFollowQuality)
{
    const struct {
        int32_t nation_id;
        int32_t cost;
    } cases[] = {{6, 800000}, {5, 400000}, {4, 200000}, {3, 80000}, {2, 40000}, {1, 40000}, {99, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nation_id);
        EXPECT_EQ(team->get_nation_scouting_cost(c.nation_id), c.cost);
    }
}

TEST_F(TeamScoutingBudget, TheBestNationIsFree)
{
    team->finances.scouting_budget = 1000000;
    remaining = 1;
    ASSERT_TRUE(team->add_scouted_nation(6));   // quality 5
    EXPECT_EQ(team->finances.scouting_international, 0);
    ASSERT_TRUE(team->add_scouted_nation(3));   // quality 2
    EXPECT_EQ(team->finances.scouting_international, 80000);
    EXPECT_EQ(team->finances.scouting_budget, 1080000);
    EXPECT_EQ(team->remove_scouted_nation(6), 1000000);   // the quality-2 one is now the free one

    loaded.world->use_international_scouting = 0;
    team->add_scouted_nation(6);
    EXPECT_EQ(team->get_international_scouting_cost(), 0);
}

TEST_F(TeamScoutingBudget, ANationAboveThreeTimesTheReferenceIsRefused)
{
    remaining = 1;
    team->finances.scouting_budget = 11900000;
    ASSERT_TRUE(team->add_scouted_nation(2));   // quality 1, free alone
    ASSERT_TRUE(team->add_scouted_nation(3));   // quality 2 free, quality 1 40,000
    EXPECT_FALSE(team->add_scouted_nation(6));  // 40,000 + 80,000 more: 12,020,000 > 12,000,000
    EXPECT_EQ(team->scouted_nations, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(team->finances.scouting_budget, 11940000);

    remaining = -1;   // overspent: only up to half the reference
    team->finances.scouting_budget = 1950000;
    EXPECT_FALSE(team->add_scouted_nation(5));   // 2,030,000 > 2,000,000
    EXPECT_EQ(team->finances.scouting_budget, 1950000);
}

TEST_F(TeamScoutingBudget, WinNowBudgetFromMoneyAndFocus)
{
    team->team_focus = 1;
    remaining = 3000000;
    team->finances.scouting_budget = 3000000;
    league->average_scouting_budget = 3000000;   // 0.75 x A above the result: only the free nation
    team->set_scouting_budget();
    EXPECT_EQ(team->finances.scouting_amateur, 20);
    EXPECT_EQ(team->finances.scouting_major, 60);
    EXPECT_EQ(team->finances.scouting_minor, 20);
    EXPECT_EQ(team->finances.scouting_budget, 2000000);
    ASSERT_EQ(team->scouted_nations.size(), 1u);
    EXPECT_EQ(team->scouted_nations[0], 6);

    // Far more money: held at 3 x A, and the excess buys a second nation of
    // the top quality out of the national part; no top-quality nation is
    // left then, which ends the search.
    add_nation(7, 5, "Nation 5b");
    league->average_scouting_budget = 4000000;
    remaining = 100000000;
    team->set_scouting_budget();
    EXPECT_EQ(team->finances.scouting_budget, 12000000);
    EXPECT_EQ(team->finances.scouting_international, 800000);
    EXPECT_EQ(team->scouted_nations.size(), 2u);
    EXPECT_FALSE(team->is_scouting_nation(1));   // the league's home nation
}

TEST_F(TeamScoutingBudget, TrimmingDropsTheLastNationsUntilAffordable)
{
    remaining = 1;
    team->finances.scouting_budget = 11000000;
    for (int32_t id : {6, 5, 4, 3})   // qualities 5, 4, 3, 2: 680,000 for all but the first
        ASSERT_TRUE(team->add_scouted_nation(id));
    EXPECT_EQ(team->finances.scouting_budget, 11680000);
    league->average_scouting_budget = 3880000;   // 3 x A = 11,640,000
    team->trim_scouted_nations();
    EXPECT_EQ(team->scouted_nations, (std::vector<int32_t>{6, 5, 4}));
    EXPECT_EQ(team->finances.scouting_international, 388000 + 194000);

    league->average_scouting_budget = 100;   // nothing is affordable: one nation is kept
    team->trim_scouted_nations();
    EXPECT_EQ(team->scouted_nations, (std::vector<int32_t>{6}));
}

} // namespace
