// player_market_test.cpp - market salaries and lengths, the contracts a
// league's rules give, the cut for too little playing time and the salary
// a player costs over three seasons.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/contract_league.h"
#include "model/leagues/league_history.h"
#include "model/ratings/value_grades.h"
#include "utilities/game_random.h"

namespace {

// Tests built on this fixture fix his market grade first. They measure his value with
// priced_value, store a matching average in league->value_grade_table, and can then expect exact
// salaries. A test that changes his ratings, position or role has to measure again, because the
// stored average fits only the value it was made from.
class PlayerMarket : public ContractFixture {
protected:
    PlayerMarket()
    {
        // Five years keep him clear of the pull towards the class average that a first-year player
        // gets. The designated hitter test sets 0 to bring it back.
        player->mlb_service_years = 5;
        add_line(player->fielding_lines, 2020)->position = 6;
        // get(0) is the line added just above only as long as the fielding list was empty before.
        player->fielding_lines.get(0)->g = 100;
        for (int grade = 0; grade < 8; ++grade)
            league->rules_player_salary[grade] = 1000000 * (grade + 1);
        // The loop leaves 7,000,000 and 8,000,000 in the last two entries. They are raised so that
        // the top salary lies above 10,000,000, where the cut for very high salaries sets in.
        league->rules_player_salary[6] = 10000000;
        league->rules_player_salary[7] = 12000000;
    }

    static void make_pitcher(PLAYER *pitcher)
    {
        pitcher->position = POSITION_PITCHER;
        pitcher->role = 12;
        pitcher->throws = 1;
        PITCHING_RATINGS &ratings = pitcher->true_pitching_ratings;
        PITCHING_RATING_SET set;
        set.stuff = set.control = set.movement = 100;
        set.balk = 2;
        set.hp = 4;
        set.wild_pitch = 4;
        // Overall, both splits and talent get the same set, so his value does not hang on which of
        // them a calculation reads.
        ratings.overall = ratings.vsl = ratings.vsr = ratings.talent = set;
        ratings.misc = {14, 120, 54, 100};
        ratings.pitches[PITCH::FASTBALL] = ratings.pitches[PITCH::SLIDER] = ratings.pitches[PITCH::CHANGEUP] = 100;
        ratings.pitches_talent = ratings.pitches;
        pitcher->show_true_ratings(true);
    }

    // His value as the market prices him in his class.
    int priced_value(int position_class)
    {
        const uint8_t position = player->position;
        const uint8_t role = player->role;
        // Classes above 10 are pitcher roles and the rest are field positions. 13 sets
        // POSITION_PITCHER with role 13, while 3 sets position 3 and leaves the role alone.
        if (position_class > 10) {
            player->position = POSITION_PITCHER;
            player->role = static_cast<uint8_t>(position_class);
        } else {
            player->position = static_cast<uint8_t>(position_class);
        }
        PLAYER_VALUES block;
        player->compute_values(nullptr, &block, false, true);
        // Both fields go back before returning, or the demand computed next would price him in the
        // borrowed class.
        player->position = position;
        player->role = role;
        return block.overall_value;
    }
    // The grading average that puts the value at the top of grade 6, where
    // the salary is rules_player_salary[7].
    static int16_t average_for_top_of_grade_6(int value)
    {
        // Tries each whole average from half the value up to one below it and returns the first,
        // so the lowest, that grades as {6, 20}. A value of 100 tries 50 to 99. A value of 0 tries
        // nothing and ends in the failure below.
        for (int average = value / 2; average < value; ++average)
            if (grade_against_average(value, average) == (VALUE_GRADE{6, 20}))
                return static_cast<int16_t>(average);
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller carries on with
        // an average of 0 and later expectations may fail as well.
        ADD_FAILURE() << "no average puts " << value << " at the top of grade 6";
        return 0;
    }
    void add_archived_season(int32_t year)
    {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = year;
        league->histories.add(std::move(history));
    }

    // The length is handed back only if the caller passes a pointer. Both results start at 0, so a
    // demand that sets nothing reads as 0.
    int32_t demand_salary(int *years = nullptr)
    {
        int32_t salary = 0;
        int length = 0;
        player->compute_market_demand(league->league_id, true, &salary, &length);
        if (years)
            *years = length;
        return salary;
    }
};

} // namespace

TEST_F(PlayerMarket, TopSalariesAreCappedAndPitchersTakeTheirShare)
{
    // priced_value has to match what the market sees, so the test first makes sure that his 2020
    // season adds no value of its own.
    ASSERT_EQ(0, player->compute_stats_value(2020, LEAGUE_LEVEL_MAJOR));
    league->value_grade_table[10] = average_for_top_of_grade_6(priced_value(6));
    EXPECT_EQ(11800000, demand_salary());   // 12,000,000 less a tenth of the 2,000,000 above 10,000,000
    league->salary_market_factor = 0.5;
    // The cut comes before the market factor: 11,800,000 x 0.5. Halving first would give
    // 6,000,000, which is below the cut and would stay whole.
    EXPECT_EQ(5900000, demand_salary());
    league->salary_market_factor = 1;

    struct CASE {
        const char *what;
        int16_t starts, saves;
        int position_class;
        int32_t expected;
    };
    const CASE cases[] = {
        {"reliever", 0, 0, 12, 4130000},   // 11,800,000 x 0.35
        {"closer", 0, 20, 13, 5310000},    // x 0.45 below the top grade
    };
    make_pitcher(player);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no pitching lines, otherwise the games and saves of the case
        // before would count towards the role.
        player->pitching_lines.clear();
        BASIC_PITCHING_STATS *line = add_line(player->pitching_lines, 2020);
        line->g = 40;
        line->gs = static_cast<uint8_t>(c.starts);
        line->s = c.saves;
        ASSERT_EQ(c.position_class, player->determine_role(league->league_id));
        // Entry 12 is the grading average for closers too. Only the value, and the share of the
        // salary, follow the class.
        league->value_grade_table[12] = average_for_top_of_grade_6(priced_value(c.position_class));
        EXPECT_EQ(c.expected, demand_salary());
        EXPECT_EQ(POSITION_PITCHER, player->position);
        EXPECT_EQ(12, player->role);   // his own role back
    }
}

TEST_F(PlayerMarket, DesignatedHitterIsPricedAsAFirstBaseman)
{
    player->fielding_lines.clear();
    // A designated hitter rated at no field position: his best position is
    // his own.
    player->position = 10;
    // Ratings and experience are both emptied so that no field position can come out as his best.
    player->true_fielding_ratings = decltype(player->true_fielding_ratings)();
    std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), 0);
    ASSERT_EQ(player->get_best_position(false), 10);
    player->mlb_service_years = 0;   // a first-year player is pulled towards his class's average
    const int value = priced_value(3);
    league->value_grade_table[10] = static_cast<int16_t>(value);
    // A pull of 0.6 towards this average fits the 0.55 below: 0.4 x value + 0.6 x value / 4.
    league->value_grade_table[3] = static_cast<int16_t>(value / 4);
    // 0.55 of the grading average: grade 0. Priced by the value alone it
    // would be grade 4.
    EXPECT_LT(demand_salary(), league->rules_player_salary[1]);
    // With the class average equal to his own value, the pull changes nothing and he keeps his
    // grade.
    league->value_grade_table[3] = static_cast<int16_t>(value);
    EXPECT_GE(demand_salary(), league->rules_player_salary[4]);
}

TEST_F(PlayerMarket, LengthStopsAtTheLeaguesAgeLimit)
{
    player->age = 34;
    player->hidden_number_2 = 2;
    league->value_grade_table[10] = average_for_top_of_grade_6(priced_value(6));
    int years = 0;
    demand_salary(&years);
    EXPECT_EQ(3, years);   // 34 with grade 6: 2 mod 2 + 3
    league->age_maximum = 36;
    demand_salary(&years);
    // The limit leaves one year, not the two that 36 - 34 would suggest.
    EXPECT_EQ(1, years);
    PLAYER_CONTRACT market;
    player->make_market_contract(league->league_id, &market, true);
    EXPECT_EQ(1, market.years);
    EXPECT_EQ(11800000, market.salary[0]);
    EXPECT_EQ(0, market.salary[1]);
    // market still holds the 11,800,000 from the call before, so the 0 below also shows that old
    // salaries are overwritten.
    player->make_market_contract(99, &market, true);
    EXPECT_EQ(1, market.years);
    EXPECT_EQ(0, market.salary[0]);
}

TEST_F(PlayerMarket, LeagueContractsByServiceTime)
{
    league->rules_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 3;
    league->value_grade_table[10] = average_for_top_of_grade_6(priced_value(6));
    PLAYER_CONTRACT offer;

    // Two years fall short of the 3 for arbitration, so his market salary plays no part.
    player->mlb_service_years = 2;
    player->make_league_contract(&offer, league->league_id, true, false);
    EXPECT_EQ(1, offer.years);
    EXPECT_EQ(550000, offer.salary[0]);
    EXPECT_EQ(2020, offer.season_year);

    // Arbitration: one of three years done (0.1 + 0.5), 0.75 of a base
    // above rules_player_salary[6].
    player->mlb_service_years = 4;
    player->make_league_contract(&offer, league->league_id, true, false);
    EXPECT_EQ(1, offer.years);
    // 4 - 3 = 1 year done out of 6 - 3 = 3. Before rounding this is 5,310,000.
    EXPECT_EQ(round_up_money_amount(round_to_int(0.75 * 0.6 * 11800000), false), offer.salary[0]);

    player->mlb_service_years = 6;
    player->make_league_contract(&offer, league->league_id, true, false);
    // Six years reach free agency: 12,980,000 before rounding, and the same in the first and last
    // year.
    EXPECT_EQ(round_up_money_amount(round_to_int(1.1 * 11800000), false), offer.salary[0]);
    EXPECT_EQ(offer.salary[0], offer.salary[offer.years - 1]);

    league->reserve_clause_era = 1;   // unguaranteed one-year deals
    player->make_league_contract(&offer, league->league_id, true, false);
    EXPECT_EQ(1, offer.years);
    EXPECT_EQ(1, offer.not_guaranteed);
    EXPECT_EQ(0, offer.salary[1]);
}

TEST_F(PlayerMarket, TooLittlePlayingTimeCutsTheContract)
{
    add_archived_season(2019);   // not the league's first season: 162 games count
    add_line(player->batting_lines, 2020)->pa = 200;
    add_line(player->batting_lines, 2019)->pa = 100;
    PLAYER_CONTRACT offer;
    offer.years = 3;
    for (int year = 0; year < 3; ++year)
        offer.salary[year] = 10000000;
    const double factor = player->apply_playing_time_factor(&offer, league->league_id);
    // 502.2 is 3.1 plate appearances for each of 162 games. The 200 and 100 of the two seasons are
    // added together against it.
    EXPECT_DOUBLE_EQ(300 / 502.2, factor);
    EXPECT_EQ(1, offer.years);
    EXPECT_EQ(5970000, offer.salary[0]);   // 5,973,715 cut to a multiple of 5000
    EXPECT_EQ(0, offer.salary[1]);

    // A small contract, or a full season, is left alone.
    PLAYER_CONTRACT small;
    small.years = 2;
    small.salary[0] = small.salary[1] = 1000000;
    EXPECT_EQ(1, player->apply_playing_time_factor(&small, league->league_id));
    EXPECT_EQ(2, small.years);
    // This is a second line for 2019, and lines of the same year add up: 200 + 100 + 300 = 600,
    // above 502.2.
    add_line(player->batting_lines, 2019)->pa = 300;
    offer.years = 2;
    offer.salary[0] = offer.salary[1] = 10000000;
    EXPECT_EQ(1, player->apply_playing_time_factor(&offer, league->league_id));
    EXPECT_EQ(10000000, offer.salary[1]);

    // In the first season his team's games are the measure, from 60 on.
    league->histories.clear();
    team->g = 59;
    player->batting_lines.clear();
    // Measured against 59 games he would be far short, 10 of 182.9, so the factor of 1 comes from
    // the team having played fewer than 60.
    add_line(player->batting_lines, 2020)->pa = 10;
    EXPECT_EQ(1, player->apply_playing_time_factor(&offer, league->league_id));
}

TEST_F(PlayerMarket, FutureSalaryCostOverThreeSeasons)
{
    player->contract.is_major = 1;
    player->contract.years = 3;
    player->contract.current_year = 0;
    for (int year = 0; year < 3; ++year)
        player->contract.salary[year] = 5000000;
    team->g = 0;
    // Each season counts its salary less 500,000, and the result is the average of the three.
    EXPECT_EQ(4500000, player->get_future_salary_cost());
    team->g = 81;
    EXPECT_EQ(4500000, player->get_future_salary_cost());   // half of this season's, half of the third's

    // The third season comes from his extension, then service decides.
    player->contract.years = 2;
    // Index 2 now lies past the two contract years, so the third season is read from the first
    // year of the extension: 2,000,000 - 500,000 = 1,500,000. The average is 3,500,000.
    player->contract.salary[2] = 0;
    player->contract_extension.years = 1;
    player->contract_extension.salary[0] = 2000000;
    team->g = 0;
    EXPECT_EQ((4500000 * 2 + 1500000) / 3, player->get_future_salary_cost());
    league->rules_schedule_games_per_team = 0;   // no schedule: nothing of the season has gone by
    team->g = 81;
    EXPECT_EQ((4500000 * 2 + 1500000) / 3, player->get_future_salary_cost());

    player->contract.is_major = 0;
    EXPECT_EQ(0, player->get_future_salary_cost());
}

TEST_F(PlayerMarket, DemandedPitcherRole)
{
    EXPECT_EQ(0, player->get_demanded_pitcher_role(league->league_id));   // not a pitcher
    make_pitcher(player);
    player->personality_loyalty = 100;
    player->hidden_number_2 = 3;   // mod 3 = 0: no insisting without a difficult personality
    player->compute_values();
    EXPECT_EQ(0, player->get_demanded_pitcher_role(league->league_id));
    // 4 mod 3 = 1, so from here on he may insist on a role.
    player->hidden_number_2 = 4;
    league->value_grade_table[11] = 30000;   // no starter's demand
    // An average of 1 is one he easily beats, which leaves the missing saves as the reason for the
    // 0 below.
    league->value_grade_table[13] = 1;
    EXPECT_EQ(0, player->get_demanded_pitcher_role(league->league_id));   // never closed games
    BASIC_PITCHING_STATS *line = add_line(player->pitching_lines, 2019);
    line->g = 50;
    line->s = 30;
    EXPECT_EQ(13, player->get_demanded_pitcher_role(league->league_id));
}

TEST_F(PlayerMarket, CompensationClassOfTheNewerRulesFromTheMarketSalary)
{
    league->cba_2012_rules = 1;
    league->value_grade_table[10] = average_for_top_of_grade_6(priced_value(6));
    add_line(player->batting_lines, 2020)->pa = 600;
    ASSERT_TRUE(player->played_full_season_for_one_team());
    EXPECT_EQ(FA_COMPENSATION_ELIGIBLE, league->get_free_agent_compensation_type(player->player_id));
    // Only the bar moves. The cut on his salary starts at a fixed 10,000,000; if it followed this
    // entry, he would cost 11,990,000 and still be eligible.
    league->rules_player_salary[6] = 11900000;   // above his 11,800,000
    EXPECT_EQ(FA_COMPENSATION_NONE, league->get_free_agent_compensation_type(player->player_id));
}
