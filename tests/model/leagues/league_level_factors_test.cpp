// league_level_factors_test.cpp - equivalencies multiply down the hierarchy,
// international and winter leagues take their nation's quality, the default
// totals follow the level, and an overspent team's scouting is cut.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include "model/links/league_passes.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "support/loaded_league.h"

namespace {

class LeagueLevelFactors : public LoadedLeagueFixture {
protected:
    // The last test installs the address of a local struct, which must not stay in place for later
    // tests to call through. Doing this in the destructor also covers a test that stops early.
    ~LeagueLevelFactors() override { install_ai_passes_link(nullptr); }
};

TEST_F(LeagueLevelFactors, EquivalenciesMultiplyDownTheChain)
{
    LEAGUE *major = add_league();
    major->league_level = LEAGUE_LEVEL_MAJOR;
    LEAGUE *double_a = add_league();
    double_a->league_level = LEAGUE_LEVEL_DOUBLE_A;
    // Each league points to the one directly above it, so single A reaches the major league only
    // through double A.
    double_a->parent_league_id = major->league_id;
    LEAGUE *single_a = add_league();
    single_a->league_level = LEAGUE_LEVEL_SINGLE_A;
    single_a->parent_league_id = double_a->league_id;

    // Parents come before their children, so that the figures a league multiplies by are already
    // set.
    for (LEAGUE *league : {major, double_a, single_a})
        league->set_ml_equivalencies(*loaded.world);

    EXPECT_DOUBLE_EQ(major->ml_equivalencies_avg, 1.0);
    EXPECT_DOUBLE_EQ(major->ml_equivalencies_hr, 1.0);
    for (double value : {double_a->ml_equivalencies_avg, double_a->ml_equivalencies_eb, double_a->ml_equivalencies_bb,
                         double_a->ml_equivalencies_k, double_a->ml_equivalencies_hp})
        EXPECT_DOUBLE_EQ(value, 0.8);
    EXPECT_DOUBLE_EQ(double_a->ml_equivalencies_hr, 0.75);
    // Both are the parent's figure times the league's own factor: 0.8 * 0.75 = 0.6 for the average
    // and 0.75 * 0.7 = 0.525 for home runs.
    EXPECT_DOUBLE_EQ(single_a->ml_equivalencies_avg, 0.6);
    EXPECT_DOUBLE_EQ(single_a->ml_equivalencies_hr, 0.525);
}

TEST_F(LeagueLevelFactors, WinterAndInternationalLeaguesFollowTheirNation)
{
    auto nation = std::make_unique<NATION>();
    nation->id = 7;
    // Quality 0 leaves only the fixed part of the figure, 0.4 for the average and 0.2 for home
    // runs.
    nation->baseball_quality = 0;
    loaded.world->nations.add(std::move(nation));
    auto strong = std::make_unique<NATION>();
    strong->id = 8;
    strong->baseball_quality = 4;
    loaded.world->nations.add(std::move(strong));

    LEAGUE *winter = add_league();
    winter->league_level = LEAGUE_LEVEL_WINTER;
    winter->nation_id = 7;
    winter->set_ml_equivalencies(*loaded.world);
    EXPECT_DOUBLE_EQ(winter->ml_equivalencies_avg, 0.4);
    EXPECT_DOUBLE_EQ(winter->ml_equivalencies_k, 0.4);
    EXPECT_DOUBLE_EQ(winter->ml_equivalencies_hr, 0.2);

    LEAGUE *international = add_league();
    international->league_level = LEAGUE_LEVEL_INTERNATIONAL;
    international->nation_id = 8;
    international->set_ml_equivalencies(*loaded.world);
    // Home runs start lower but rise faster with quality, 0.16 a step against 0.11, so at quality
    // 4 both come to 0.84.
    EXPECT_DOUBLE_EQ(international->ml_equivalencies_avg, 0.11 * 4 + 0.4);
    EXPECT_DOUBLE_EQ(international->ml_equivalencies_hr, 0.16 * 4 + 0.2);
}

TEST_F(LeagueLevelFactors, DefaultModifiersSetTotalsByLevelAndResetModifiers)
{
    LEAGUE *league = add_league();
    league->league_level = LEAGUE_LEVEL_MAJOR;
    // These three start away from 1.0, so that a reset can be told from a value left alone.
    league->league_totals_mod_babip = 1.3;
    league->engine_mod_grounder_dp = 0.7;
    league->engine_mod_outfield_assists = 0.9;
    league->set_default_modifiers();
    // Plate appearances are the sum of the other totals, 183,000 here and 98,310 for double A
    // below.
    EXPECT_EQ(league->league_totals_pa, 165000 + 16500 + 1500);
    EXPECT_NEAR(league->league_totals_babip, 38500.0 / 127500.0, 1e-12);
    EXPECT_NEAR(league->league_totals_babip, 0.30196, 1e-5);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_babip, 1.0);
    EXPECT_DOUBLE_EQ(league->engine_mod_grounder_dp, 1.0);
    EXPECT_DOUBLE_EQ(league->engine_mod_outfield_assists, 0.9);   // left as it was

    // The second call on the same league must overwrite the major league totals, not keep or add
    // to them.
    league->league_level = LEAGUE_LEVEL_DOUBLE_A;
    league->set_default_modifiers();
    EXPECT_EQ(league->league_totals_ab, 87960);
    EXPECT_EQ(league->league_totals_hp, 1111);
    EXPECT_EQ(league->league_totals_pa, 87960 + 9239 + 1111);
}

TEST_F(LeagueLevelFactors, OverspentComputerTeamKeepsHalfTheScoutingReference)
{
    // The link takes a plain function, so the lambda cannot capture anything. A static variable
    // can be used without a capture and lets the test change the answer between calls.
    static int32_t remaining = 0;
    AI_PASSES_LINK link{};
    link.get_remaining_budget = [](const TEAM *) { return remaining; };
    install_ai_passes_link(&link);

    LEAGUE *league = add_league();
    league->average_scouting_budget = 4000000;
    league->salary_step = 100000;
    add_sub_league(league, "A", "A", {"East"});
    TEAM *computer = add_team(league, 0, 0, "Computer");
    TEAM *human = add_team(league, 0, 0, "Human");
    human->human_team = 1;
    human->finances.scouting_budget = 5000000;
    computer->finances.draft_budget = 900000;
    computer->finances.scouting_budget = 20000000;   // recomputed first: (20M - 1M) / 2
    computer->finances.cash = -5;                    // negative cash is not counted

    // A negative remainder marks both teams as overspent. Half of the 4,000,000 average is
    // 2,000,000, and both end there although they started from 20,000,000 and 5,000,000.
    remaining = -1000000;
    league->update_team_budgets();
    EXPECT_EQ(computer->finances.scouting_budget, 2000000);
    EXPECT_EQ(computer->finances.scouting_international, 0);
    EXPECT_TRUE(computer->scouted_nations.empty());
    EXPECT_EQ(human->finances.scouting_budget, 2000000);   // cut too, never recomputed
    EXPECT_EQ(computer->finances.draft_budget, 900000);

    // Both settings go off together, so the zeros below show their joint effect and not which one
    // clears which budget.
    league->advanced_draftee_signing = 0;
    loaded.world->use_scouts = 0;
    league->update_team_budgets();
    EXPECT_EQ(computer->finances.scouting_budget, 0);
    EXPECT_EQ(computer->finances.draft_budget, 0);
}

} // namespace
