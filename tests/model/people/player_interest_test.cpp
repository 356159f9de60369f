// player_interest_test.cpp - a player's interest in a team, his mood in its
// negotiations, the salary grade its league gives him, the leagues that may
// sign him and his roster-status marks.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "support/contract_league.h"
#include "model/people/contract_offer.h"
#include "model/teams/team_history.h"
#include "model/world/city.h"
#include "utilities/game_random.h"

namespace {

// Loyalty and home attachment 0: his interest is a third of the winning
// score until a test gives him a home.
class PlayerInterest : public ContractFixture {
protected:
    PlayerInterest()
    {
        player->personality_loyalty = 0;
        player->home_attachment = 0;
        player->contract.years = 3;
        player->contract.salary[0] = 2000000;
        home_city = add_city(1, 40.0);
        team->city_id = home_city->id;
        add_line(player->fielding_lines, 2020)->position = 6;   // his class: shortstop
        player->fielding_lines.get(0)->g = 100;
    }
    ~PlayerInterest() override { player->offers.clear(); }

    CITY *add_city(int32_t id, double latitude)
    {
        auto city = std::make_unique<CITY>();
        city->id = id;
        city->latitude = latitude;
        city->longitude = 10.0;
        CITY *added = city.get();
        loaded.world->cities.add(std::move(city));
        return added;
    }
    void set_record(int16_t games, double pct) { team->g = games, team->pct = pct; }
    TEAM_HISTORY *add_last_season(double pct)
    {
        auto history = std::make_unique<TEAM_HISTORY>();
        history->year = 2019;
        history->pct = pct;
        TEAM_HISTORY *added = history.get();
        team->history.add(std::move(history));
        return added;
    }
    CONTRACT_OFFER *add_offer(int32_t from_team_id, int16_t response, int16_t gap, int days_old)
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->contract_team_id = from_team_id;
        offer->answered = 1;
        offer->response = response;
        offer->response_gap = gap;
        offer->offer_date = loaded.world->current_date;
        offer->offer_date.subtract_days(days_old);
        CONTRACT_OFFER *added = offer.get();
        player->offers.push_back(added);
        owned_offers.push_back(std::move(offer));
        return added;
    }

    CITY *home_city = nullptr;
    std::vector<std::unique_ptr<CONTRACT_OFFER>> owned_offers;
};

} // namespace

TEST_F(PlayerInterest, WinningFromThisAndLastSeason)
{
    struct CASE {
        const char *what;
        int16_t games;
        double pct, last_pct;   // last_pct < 0: no archived season
        uint8_t made_playoffs, won_playoffs;
        int expected;           // a third of the winning score
    };
    const CASE cases[] = {
        {"a last season of 0 gives way to an even one", 30, 0.6, 0, 0, 0, 17},   // avg 0.5: 50
        {"two good seasons", 30, 0.6, 0.6, 0, 0, 33},
        {"too few games: only last season", 10, 0.9, 0.3, 0, 0, 0},
        {"champions", 30, 0.3, 0.3, 1, 1, 33},
        {"playoff team", 30, 0.48, 0.48, 1, 0, 27},   // 30 + 50
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        team->history.clear();
        set_record(c.games, c.pct);
        if (c.last_pct >= 0) {
            TEAM_HISTORY *last = add_last_season(c.last_pct);
            last->made_playoffs = c.made_playoffs;
            last->won_playoffs = c.won_playoffs;
        }
        EXPECT_EQ(c.expected, player->get_interest_in_team(team->team_id, false));
    }
    EXPECT_EQ(0, player->get_interest_in_team(999, false));
}

TEST_F(PlayerInterest, HomeCountsFullWithin150MilesAndFadesBeyond)
{
    set_record(0, 0);
    add_last_season(0.3);   // winning score 0
    player->home_attachment = 200;
    // A birthplace exactly 2,000 miles north of the team's city.
    CITY *far_home = add_city(2, 40.0);
    while (CITY::get_distance(far_home, *home_city) < 2000)
        far_home->latitude += 0.001;
    ASSERT_EQ(2000, CITY::get_distance(far_home, *home_city));
    CITY *near_home = add_city(3, 41.5);
    ASSERT_LE(CITY::get_distance(near_home, *home_city), 150);
    add_city(4, -80.0);   // the other side of the world

    struct CASE {
        int32_t birth_city_id;
        int expected;
    };
    const CASE cases[] = {{3, 33}, {0, 33}, {2, 20}, {4, 0}};   // 100, unknown, 60, -50
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.birth_city_id);
        player->city_of_birth_id = c.birth_city_id;
        EXPECT_EQ(c.expected, player->get_interest_in_team(team->team_id, false));
    }
    // The league weighting: without a main-league average the league counts 50.
    player->city_of_birth_id = 3;
    EXPECT_EQ(40, player->get_interest_in_team(team->team_id, true));   // (100 + 100) / 5
}

TEST_F(PlayerInterest, FreeAgentsCoolOnTheirLastTeamAndMinorLeaguersIgnoreWinning)
{
    set_record(30, 0.6);
    add_last_season(0.6);        // winning 100
    player->home_attachment = 160;   // home 80
    player->city_of_birth_id = home_city->id;
    EXPECT_EQ(60, player->get_interest_in_team(team->team_id, false));

    player->contract.is_major = 0;
    league->value_grade_table[6] = 30000;   // far below a major-league shortstop
    ASSERT_EQ(2, player->get_salary_grade_for_team(team->team_id, false));
    EXPECT_EQ(27, player->get_interest_in_team(team->team_id, false));   // 80 / 3
    league->value_grade_table[6] = 0;

    player->make_free_agent();
    add_line(player->batting_lines, 2020, other_team->team_id);
    EXPECT_EQ(60, player->get_interest_in_team(team->team_id, false));
    add_line(player->batting_lines, 2020, team->team_id)->stint = 1;
    EXPECT_EQ(20, player->get_interest_in_team(team->team_id, false));
}

TEST_F(PlayerInterest, SalaryGradeAgainstTheClassAverage)
{
    EXPECT_EQ(0, player->get_salary_grade_for_team(team->team_id, false));   // a paid major-league contract
    player->contract.is_major = 0;
    EXPECT_EQ(0, player->get_salary_grade_for_team(999, false));
    EXPECT_EQ(0, player->get_salary_grade_for_team(other_team->team_id, false));   // no affiliates
    league->value_grade_table[6] = 30000;
    EXPECT_EQ(2, player->get_salary_grade_for_team(other_team->team_id, true));

    // A free agent in the offseason is valued at 1.1 times his value.
    player->make_free_agent();
    player->mlb_service_years = 0;
    league->potential_grade_table[6] = 30000;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    const int offseason_figure = round_to_int(1.1 * player->values.overall_value);
    const auto set_average = [&](double divisor) {
        league->value_grade_table[6] = static_cast<int16_t>(round_to_int(offseason_figure / divisor));
    };
    set_average(0.8 / 0.97);
    EXPECT_EQ(0, player->get_salary_grade_for_team(team->team_id, false));
    set_average(0.8 / 1.03);
    EXPECT_EQ(2, player->get_salary_grade_for_team(team->team_id, false));   // marginal only before the season
    league->league_state = LEAGUE_STATE_PRESEASON;   // 0.95: between 0.65 and 0.8 of the average
    EXPECT_EQ(1, player->get_salary_grade_for_team(team->team_id, false));
}

TEST_F(PlayerInterest, EarlierAnswersWeighOnTheMood)
{
    player->contract.current_year = 0;
    EXPECT_EQ(100, player->get_negotiation_mood(team->team_id));
    add_offer(team->team_id, 7, -1, 10);
    add_offer(team->team_id, 1, -3, 10);              // accepted: no weight
    add_offer(other_team->team_id, 11, 0, 10);        // another team's
    add_offer(team->team_id, 11, 0, 400)->answered = 1;   // more than a year old: forgotten
    add_offer(team->team_id, 11, 0, 5)->withdrawn = 1;
    const int interest = player->get_interest_in_team(team->team_id, false) + 20;
    const double weight = 1 - (interest + 50) * 0.5 / 200;
    EXPECT_EQ(round_to_int(100 - 25 * weight), player->get_negotiation_mood(team->team_id));
}

TEST_F(PlayerInterest, LeaguesThatMaySignHim)
{
    LEAGUE *rival = add_league();
    rival->rules_free_agents_from_other_leagues = 0;
    player->last_league_id = league->league_id;
    EXPECT_FALSE(player->is_available_to_league(999));
    player->draft_league_id = rival->league_id;
    EXPECT_TRUE(player->is_available_to_league(rival->league_id));
    player->draft_league_id = 0;
    EXPECT_FALSE(player->is_available_to_league(rival->league_id));
    EXPECT_TRUE(player->is_available_to_league(league->league_id));
    player->draft_league_id = 77;   // no longer exists: forgotten
    player->last_league_id = farm_league->league_id;
    EXPECT_TRUE(player->is_available_to_league(league->league_id));   // the parent of his last league
    EXPECT_EQ(0, player->draft_league_id);
    league->rules_free_agents_leave_other_leagues = 0;
    EXPECT_FALSE(player->is_available_to_league(rival->league_id));
}

TEST_F(PlayerInterest, RosterStatusMarks)
{
    player->is_on_secondary = 1;
    player->options_used = 3;
    player->playoff_eligible() = 1;
    player->mlb_service_years = 5;
    player->must_be_active = 1;
    EXPECT_STREQ("*+&^!", player->get_roster_status_marks().c_str());
    player->is_on_secondary = 0;   // now open to the rule-5 draft
    player->option_used_this_year = 1;
    player->mlb_service_years = 4;
    EXPECT_STREQ("#&!", player->get_roster_status_marks().c_str());
    league->fed_league_id = 2;
    player->team_id = 0;
    EXPECT_STREQ("&", player->get_roster_status_marks().c_str());
}
