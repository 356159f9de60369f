// league_season_end_finances_test.cpp - the closing of a season's books:
// the owner's cash, revenue sharing, budgets, and owners passing on.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "model/links/news_owner.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// Closes a league's books for one season through close_season_finances and compares each team's
// finances with figures worked out by hand; owner successions and the staff pool are run the same
// way. The fixture builds a league with financials on, add_owned_team supplies clubs, and a test
// then changes the rules or finances it needs before the call. This vector is file-wide because
// the mail callback is a plain function with no fixture to write to, so a test that uses it must
// clear it first.
std::vector<int32_t> market_mail_teams;

void record_market_mail(TEAM *team, bool increase)
{
    // Decreases are dropped, so the list holds one entry per reported growth.
    if (increase)
        market_mail_teams.push_back(team->team_id);
}

class SeasonEndFinances : public LoadedLeagueFixture {
protected:
    SeasonEndFinances()
    {
        league = add_league();
        league->rules_financials = 1;
        league->rules_owner_decides_budget = 1;
        league->rules_revenue_sharing = 0;
        league->season_year = 2030;
        add_sub_league(league, "Sub", "S", {"Division"});
        // Market growth and owners' deaths are drawn at random; a fixed seed makes a run
        // repeatable.
        set_game_random_seed(31);
    }

    // Links owner and club in both directions, by team_id and by owner, and keeps the owner's
    // spending figure in skill_spare_1. The default age of 50 stays under the sixty at which
    // successions begin.
    TEAM *add_owned_team(int spending, int age = 50)
    {
        TEAM *team = add_team(league, 0, 0);
        COACH *owner = add_coach();
        owner->skill_spare_1 = static_cast<int16_t>(spending);
        owner->age = static_cast<int16_t>(age);
        owner->team_id = team->team_id;
        team->owner = owner->player_id;
        team->finances.national_media_contract_expires = 5;
        team->finances.local_media_contract_expires = 5;
        return team;
    }

    LEAGUE *league = nullptr;
};

TEST_F(SeasonEndFinances, TheOwnerCoversPartOfALossUpToTheCashMaximum)
{
    // Both cases start from -8,000,000. Half of that is 4,000,000, and a remaining loss of
    // 4,000,000 fits a maximum of 10,000,000. With a maximum of 2,000,000 it does not fit, so the
    // owner pays 6,000,000 and leaves -2,000,000.
    static constexpr struct {
        int32_t maximum;
        int32_t received;
        int32_t cash;
    } CASES[] = {{10000000, 4000000, -4000000}, {2000000, 6000000, -2000000}};
    for (const auto &sample : CASES) {
        SCOPED_TRACE(sample.maximum);
        // Rebuilding the sub league gives the next case a division without the previous case's
        // club.
        league->sub_leagues.clear_elements();
        add_sub_league(league, "Sub", "S", {"Division"});
        TEAM *team = add_owned_team(5);
        team->finances.cash = -8000000;
        league->rules_cash_maximum = sample.maximum;
        league->close_season_finances();
        EXPECT_EQ(team->finances.cash_from_owner, sample.received);
        EXPECT_EQ(team->finances.cash, sample.cash);
        // The year put away keeps the cash as it stood before the owner paid.
        EXPECT_EQ(team->last_finances.cash, -8000000);
    }
}

TEST_F(SeasonEndFinances, CashAboveTheMaximumGoesToTheOwnerAndAThriftyOneTakesMore)
{
    TEAM *team = add_owned_team(3);
    team->finances.cash = 15000000;
    league->rules_cash_maximum = 10000000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.cash, 6000000);   // 3/5 of the 10,000,000 left
    // Negative means money paid to the owner: 5,000,000 above the maximum plus the 4,000,000 he
    // takes from the remaining 10,000,000.
    EXPECT_EQ(team->finances.cash_from_owner, -9000000);
}

TEST_F(SeasonEndFinances, AProjectedBudgetWins)
{
    TEAM *team = add_owned_team(5);
    team->finances.budget = 50000000;
    // The projected figure replaces the 50,000,000 even though the fixture lets the owner decide
    // the budget.
    team->projected_budget = 12345000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.budget, 12345000);
    EXPECT_EQ(team->finances.player_expenses, 0);
}

TEST_F(SeasonEndFinances, LuxuryTaxSharesByHalfTheTeamsAmongTheLowerSpenders)
{
    league->rules_revenue_sharing = 1;
    // The cap follows the average spending: 400,000,000 / 5 = 80,000,000, and 120 % of that is
    // 96,000,000.
    league->soft_cap_percent = 120;
    league->revenue_share_percent = 30;
    std::vector<TEAM *> teams;
    // Spending falls from first to last, so a team's index is also its rank. The 90,000,000 team
    // is under the cap and pays nothing, but it is not among the lower spenders and receives
    // nothing either.
    for (const int32_t spent : {100, 90, 80, 70, 60}) {
        TEAM *team = add_owned_team(5);
        team->finances.player_expenses = spent * 1000000;
        teams.push_back(team);
    }
    league->close_season_finances();
    // The 100,000,000 team pays 30 % of its 4,000,000 over the cap of
    // 96,000,000; the sum divided by 5/2 = 2 goes to each of positions 2, 3
    // and 4, so more is paid out than collected.
    const int32_t expected[] = {-1200000, 0, 600000, 600000, 600000};
    int64_t total = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        EXPECT_EQ(teams[i]->finances.revenue_sharing, expected[i]) << i;
        total += teams[i]->finances.revenue_sharing;
    }
    // -1,200,000 collected and 3 x 600,000 paid out leave 600,000, not zero.
    EXPECT_EQ(total, 600000);
}

TEST_F(SeasonEndFinances, ALeagueOfOneTeamSharesNothing)
{
    // With one team, half the number of teams is 1/2 = 0 in whole numbers, so there is no divisor
    // for a share.
    league->rules_revenue_sharing = 1;
    TEAM *team = add_owned_team(5);
    team->finances.player_expenses = 90000000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.revenue_sharing, 0);
}

TEST_F(SeasonEndFinances, ChildLeaguesOnlyMoveTheirAttendance)
{
    TEAM *team = add_owned_team(5);
    team->finances.attendance = 2000000;
    team->finances.cash = 123;
    // A parent id makes this a child league. Its attendance still moves to last_finances and
    // starts again at 0, while the cash of 123 must come through untouched.
    league->parent_league_id = 1;
    league->close_season_finances();
    EXPECT_EQ(team->last_finances.attendance, 2000000);
    EXPECT_EQ(team->finances.attendance, 0);
    EXPECT_EQ(team->finances.cash, 123);
}

TEST_F(SeasonEndFinances, LargeMarketsGrowAsElevenAndSendNoMail)
{
    // Value-initialised, so the callbacks not set here are null.
    NEWS_OWNER_LINK link{};
    link.send_market_size_message = record_market_mail;
    install_news_owner_link(&link);
    market_mail_teams.clear();
    TEAM *large = add_owned_team(5);
    TEAM *ten = add_owned_team(5);
    int large_growths = 0;
    int ten_growths = 0;
    const STORYLINE_TRIGGER_RECORDER triggers;
    // Growth is a matter of chance, so many seasons are played. Market, interest and loyalty are
    // set again before each closing, because the closing may move them and the thresholds hold for
    // these values.
    for (int season = 0; season < 300; ++season) {
        for (TEAM *team : {large, ten}) {
            team->human_team = 1;
            team->finances.fan_interest = 95;   // 3 x 10 + 65
            team->finances.fan_loyalty = 5;
        }
        // Counted at its real 15, the market would ask for 3 x 15 + 65 = 110, which an interest of
        // 100 cannot reach. Growth here therefore shows that it counts as 11.
        large->finances.fan_interest = 100;   // 3 x 11 + 65 = 98
        large->finances.market = 15;
        ten->finances.market = 10;
        league->close_season_finances();
        // The market was put back to 15 just before, so 16 means one step of growth in this
        // season.
        large_growths += large->finances.market == 16;
        ten_growths += ten->finances.market == 11;
    }
    // The link is a local variable and the installed pointer must not outlive it. It is removed
    // before the ASSERT below, which would leave the test early.
    install_news_owner_link(nullptr);
    EXPECT_GT(large_growths, 0);
    EXPECT_GT(ten_growths, 0);
    // One mail per growth of the smaller club and none from the larger; a single entry with the
    // other id would break the equality.
    EXPECT_EQ(market_mail_teams, std::vector<int32_t>(ten_growths, ten->team_id));
    // Every growth tells its club's story.
    const auto grown = triggers.of(STORYLINE_TRIGGER_EVENT::TEAM_MARKET_SIZE_INCREASES);
    EXPECT_EQ(static_cast<int>(grown.size()), large_growths + ten_growths);
    ASSERT_FALSE(grown.empty());
    EXPECT_EQ(grown[0].event_and_types(), (std::vector<int32_t>{87, 12}));
    EXPECT_TRUE(grown[0].object(0) == large || grown[0].object(0) == ten);
    EXPECT_EQ(grown[0].league, league);
}

TEST_F(SeasonEndFinances, OnlyOwnersPastSixtyPassOn)
{
    // Exactly 60 is the boundary: this owner lives through the same days as the one aged 100 and
    // must still be in place.
    TEAM *young = add_owned_team(5, 60);
    TEAM *old = add_owned_team(5, 100);
    const int32_t young_owner = young->owner;
    const int32_t old_owner = old->owner;
    int days = 0;
    // The death is random, so the loop runs until the owner changes; the limit of 20000 days turns
    // a succession that never comes into a failure instead of an endless loop.
    while (old->owner == old_owner && days < 20000) {
        league->check_owner_successions();
        ++days;
    }
    ASSERT_NE(old->owner, old_owner) << "no succession in " << days << " days";
    EXPECT_EQ(young->owner, young_owner);
    // The old owner's record stays in the database under his id, marked deceased and retired, and
    // the club points to a new coach.
    const COACH *deceased = loaded.get_coach(old_owner);
    EXPECT_EQ(deceased->deceased, 1);
    EXPECT_EQ(deceased->retired, 1);
    const COACH *heir = loaded.get_coach(old->owner);
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->team_id, old->team_id);
    EXPECT_EQ(heir->free_agent, 0);
}

} // namespace

namespace {

// Reuses the finance fixture for its league and clubs, under a suite name of its own.
class LeagueStaffReview : public SeasonEndFinances {};

TEST_F(LeagueStaffReview, ThePoolHoldsMoreThanHalfTheTeamsOfEveryKindButScoutingDirectors)
{
    for (int i = 0; i < 4; ++i)
        add_owned_team(5);
    COACH *waiting = add_coach();
    // One manager is already in the pool and counts toward the quota; a review that overlooked him
    // would end with four.
    waiting->free_agent = 1;
    waiting->position = COACH_MANAGER;
    league->review_league_staff();
    int counts[COACH_OWNER + 1] = {};
    for (int32_t i = 0; i < loaded.coaches.count(); ++i) {
        const COACH *coach = loaded.coaches.get(i);
        // The position is used as an index into counts, so anything above COACH_OWNER must be kept
        // out. Empty slots in the coach list are skipped.
        if (coach && coach->free_agent && !coach->retired && coach->position <= COACH_OWNER)
            ++counts[coach->position];
    }
    for (const int kind : {COACH_MANAGER, COACH_BENCH_COACH, COACH_GENERAL_MANAGER, COACH_PITCHING_COACH,
                           COACH_HITTING_COACH, COACH_SCOUT, COACH_TEAM_TRAINER}) {
        SCOPED_TRACE(kind);
        // More than half of four teams is 4/2 + 1 = 3.
        EXPECT_EQ(counts[kind], 3);
    }
    EXPECT_EQ(counts[COACH_SCOUTING_DIRECTOR], 0);
}

} // namespace
