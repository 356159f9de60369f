// league_fan_interest_test.cpp - the fans' daily reaction: who is touched,
// the league floor, growth from nothing, ticket prices and the focus review.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/links/ai_finances.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

int focus_reviews = 0;

void count_focus_review(TEAM *, bool force)
{
    EXPECT_FALSE(force);
    ++focus_reviews;
}

class FanInterest : public LoadedLeagueFixture {
protected:
    FanInterest()
    {
        league = add_league();
        league->rules_schedule_games_per_team = 162;
        league->rules_average_ticket_price = 20.0;
        add_sub_league(league, "Sub", "S", {"Division"});
        set_game_random_seed(77);
    }
    ~FanInterest() override { install_ai_finance_link(nullptr); }

    // A team whose interest no rule moves on its own: an even record ten
    // games back with plenty of games left, loyal fans and no modifier.
    // The standings are set by hand; without wild cards nothing recomputes them.
    TEAM *add_steady_team(int16_t interest, int16_t games = 40)
    {
        TEAM *team = add_team(league, 0, 0);
        team->g = games;
        team->pct = 0.5;
        team->gb = 10;
        team->finances.fan_interest = interest;
        team->finances.fan_loyalty = 10;
        team->finances.ticket_price = 12.5;
        return team;
    }

    LEAGUE *league = nullptr;
};

TEST_F(FanInterest, ALeagueAverageOfSeventyLiftsTeamsPastTwentyGamesByFive)
{
    focus_reviews = 0;
    AI_FINANCE_LINK link{};
    link.set_team_focus = count_focus_review;
    install_ai_finance_link(&link);
    TEAM *high = add_steady_team(95);
    TEAM *low = add_steady_team(45);
    TEAM *early = add_steady_team(60, 20);
    early->finances.fan_modifier = 10;   // F + M of 70: the average is 70
    league->update_fan_interest();

    EXPECT_EQ(high->finances.fan_interest, 100);   // 95 + 5, capped
    EXPECT_EQ(low->finances.fan_interest, 50);
    EXPECT_DOUBLE_EQ(low->finances.ticket_price, 20.0);
    // Twenty games played: untouched, its price and modifier too.
    EXPECT_EQ(early->finances.fan_interest, 60);
    EXPECT_EQ(early->finances.fan_modifier, 10);
    EXPECT_DOUBLE_EQ(early->finances.ticket_price, 12.5);
    EXPECT_EQ(focus_reviews, 3);   // every team reviews its focus
}

TEST_F(FanInterest, NoInterestAtAllGrowsForAWinningTeam)
{
    TEAM *team = add_steady_team(0);
    team->pct = 0.6;
    team->gb = 0;
    team->finances.fan_modifier = 100;   // holds the league average at 100
    league->update_fan_interest();
    EXPECT_EQ(team->finances.fan_interest, 1);
    EXPECT_EQ(team->finances.fan_modifier, 99);   // above 25 it always decays
}

TEST_F(FanInterest, TicketPricesFollowInterest)
{
    static constexpr struct {
        int16_t interest;
        double price;
    } CASES[] = {{50, 20.0}, {81, 22.0}, {96, 24.2}, {39, 18.0}, {19, 16.2}};
    TEAM *team = add_steady_team(0);
    for (const auto &sample : CASES) {
        SCOPED_TRACE(sample.interest);
        team->finances.fan_interest = sample.interest;
        team->finances.fan_modifier = static_cast<int16_t>(100 - sample.interest);   // average 100
        league->update_fan_interest();
        EXPECT_EQ(team->finances.fan_interest, sample.interest);
        EXPECT_NEAR(team->finances.ticket_price, sample.price, 1e-9);
    }
}

TEST_F(FanInterest, HumanTeamsAndLeaguesWithoutFinancesKeepTheirPrice)
{
    TEAM *team = add_steady_team(50);
    team->finances.fan_modifier = 50;
    team->human_team = 1;
    team->human_id = 1;
    league->update_fan_interest();
    EXPECT_DOUBLE_EQ(team->finances.ticket_price, 12.5);   // names no manager

    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->flag_a = 1;
    loaded.add_human_manager(std::move(manager));
    league->update_fan_interest();
    EXPECT_DOUBLE_EQ(team->finances.ticket_price, 20.0);   // his option lets it reprice

    team->human_team = 0;
    team->finances.ticket_price = 12.5;
    league->rules_financials = 0;
    league->update_fan_interest();
    EXPECT_DOUBLE_EQ(team->finances.ticket_price, 12.5);
}

class FanInterestRace : public FanInterest {
protected:
    FanInterestRace()
    {
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_record(30, 10);
        add_record(20, 20);                  // holds the wild card
        contender = add_record(18, 22);      // 2 games off the wild card, 12 off the lead
        out_of_it = add_record(10, 30);      // 10 off the wild card
    }
    TEAM *add_record(int16_t wins, int16_t losses)
    {
        TEAM *team = add_steady_team(70);
        team->w = wins;
        team->l = losses;
        team->g = static_cast<int16_t>(wins + losses);
        team->pct = static_cast<double>(wins) / team->g;
        team->finances.fan_loyalty = 0;
        team->finances.fan_modifier = 100;   // keeps the league average at 100
        return team;
    }
    void play_days(int days) const
    {
        for (int day = 0; day < days; ++day)
            league->update_fan_interest();
    }

    TEAM *contender = nullptr;
    TEAM *out_of_it = nullptr;
};

TEST_F(FanInterestRace, AWildCardContenderIsSparedTheDecline)
{
    league->num_wild_cards = 1;
    play_days(30);
    EXPECT_GE(contender->finances.fan_interest, 70);
    EXPECT_LT(out_of_it->finances.fan_interest, 65);
    EXPECT_DOUBLE_EQ(contender->gb, 12.0);   // the division standings are back
    EXPECT_EQ(contender->seed_key, 1);
    EXPECT_EQ(out_of_it->seed_key, 0);
}

TEST_F(FanInterestRace, WithoutWildCardsNoTeamIsSpared)
{
    league->compute_standings();
    play_days(30);
    EXPECT_LT(contender->finances.fan_interest, 65);
    EXPECT_EQ(contender->seed_key, 0);
}

} // namespace
