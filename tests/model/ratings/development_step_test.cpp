// development_step_test.cpp - the weekly step by age band: an aging player
// of odd hidden number 1 puts on weight; a cohort of generated 18-year-olds
// developed for twenty seasons rises through the growth ages, levels off
// and falls after the aging ages, the same for the same seed (its means by
// age are written to development_cohort.csv beside the tests).
#include "model/ratings/development_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "utilities/game_random.h"
#include "values_league.h"

namespace {

// Runs the weekly development step on real player objects and checks its effect over many weeks
// rather than its single results. Each week a player's context is computed and the step then works
// on it. One test compares two aging players who differ only in hidden number 1; the other creates
// a cohort of 18-year-olds, ages them together to 38 and compares their means at chosen ages. All
// draws come from the shared game random generator, so the seed and the order in which players are
// handled decide the outcome.
constexpr int COHORT_SIZE = 300;
constexpr int SEASONS = 20;
constexpr int FIRST_AGE = 18;
constexpr int WEEKS = 52;

class DevelopmentStep : public ValuesLeague {
protected:
    DevelopmentStep()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        league->avg_rating_contact = league->avg_rating_gap = league->avg_rating_power = 100;
        league->avg_rating_eye = league->avg_rating_strikeouts = league->avg_rating_babip = 100;
        league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
        // The players below are put on team_id 1, which relies on this being the first team added.
        add_team(league->league_id);
    }
    // creation_state is global, so it is cleared here to keep what player creation left in it from
    // reaching the next test.
    ~DevelopmentStep() override { creation_state = CREATION_STATE{}; }

    // The step takes no argument and works on the context left by the call before it. The two must
    // stay paired for each player; computing all contexts first would leave only the last
    // player's.
    static void develop(PLAYER *player)
    {
        compute_coaching_influence(player);
        player_development_step();
    }

    struct AGE_MEANS {
        double batting = 0;   // contact, gap, power and eye of the position players
        double pitching = 0;  // stuff, control and movement of the pitchers
        double value = 0;     // overall value of all
    };

    // Splits the 52 weeks into 6 of spring training (0 to 5), 26 of regular season (6 to 31) and
    // 20 of offseason.
    static uint8_t season_state(int week)
    {
        if (week < 6)
            return LEAGUE_STATE_SPRING_TRAINING;
        return week < 32 ? LEAGUE_STATE_REGULAR_SEASON : LEAGUE_STATE_OFFSEASON;
    }

    // The cohort's means at each age from 18, and their csv text.
    std::vector<AGE_MEANS> develop_cohort(uint32_t seed, std::string *csv)
    {
        // The seed, the creation state and the league's year and state are all set back, because
        // an earlier run leaves the year 20 seasons on and the state at offseason. Without this a
        // second run would not repeat the first.
        set_game_random_seed(seed);
        creation_state = CREATION_STATE{};
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        std::vector<std::unique_ptr<PLAYER>> cohort;
        while (cohort.size() < COHORT_SIZE) {
            std::unique_ptr<PLAYER> player =
                create_player(0, &loaded, CREATED_PROSPECT, league, nullptr, false, true, false, false);
            // Players of another age are thrown away, but creating them has already used random
            // numbers, so they too are part of what a seed reproduces. The loop ends only once 300
            // of age 18 have come up.
            if (player->age != FIRST_AGE)
                continue;
            player->team_id = 1;
            player->draft_eligible = 0;
            player->experience = 0;
            cohort.push_back(std::move(player));
        }
        std::vector<AGE_MEANS> means;
        std::ostringstream text;
        text << "age,batting,pitching,overall_value\n";
        // Measures first and develops after, so the first row shows the cohort as created. There
        // are 21 rows, ages 18 to 38, with 20 seasons between them.
        for (int season = 0; season <= SEASONS; ++season) {
            AGE_MEANS at_age;
            int hitters = 0;
            for (const std::unique_ptr<PLAYER> &player : cohort) {
                // The ratings have moved since the last measurement, so the values are worked out
                // again before overall_value is read.
                player->compute_values();
                at_age.value += player->values.overall_value;
                if (player->position == POSITION_PITCHER) {
                    const PITCHING_RATING_SET &pitching = player->true_pitching_ratings.overall;
                    at_age.pitching += (pitching.stuff + pitching.control + pitching.movement) / 3.0;
                } else {
                    const BATTING_RATING_SET &batting = player->true_batting_ratings.overall;
                    at_age.batting += (batting.contact + batting.gap + batting.power + batting.eye) / 4.0;
                    ++hitters;
                }
            }
            // Until here at_age holds sums. The cohort needs at least one hitter and one pitcher,
            // or one of these divisions is by zero.
            at_age.batting /= hitters;
            at_age.pitching /= COHORT_SIZE - hitters;
            at_age.value /= COHORT_SIZE;
            means.push_back(at_age);
            text << FIRST_AGE + season << ',' << at_age.batting << ',' << at_age.pitching << ',' << at_age.value
                 << '\n';
            if (season == SEASONS)
                break;
            // Weeks are the outer loop so that the whole cohort shares each league state. Swapping
            // the loops would also change the order of the random draws.
            for (int week = 0; week < WEEKS; ++week) {
                league->league_state = season_state(week);
                for (const std::unique_ptr<PLAYER> &player : cohort)
                    develop(player.get());
            }
            for (const std::unique_ptr<PLAYER> &player : cohort) {
                // All grow older together after the last week, which keeps everyone at FIRST_AGE +
                // season when measured.
                ++player->age;
                ++player->experience;
            }
            ++league->season_year;
        }
        *csv = text.str();
        return means;
    }

    LEAGUE *league = nullptr;
};

TEST_F(DevelopmentStep, AnAgingPlayerOfOddHiddenNumberPutsOnWeight)
{
    set_game_random_seed(17);
    PLAYER odd;
    PLAYER even;
    for (PLAYER *player : {&odd, &even}) {
        player->team_id = 1;
        player->position = 8;
        player->age = 44;   // past any aging age
        player->weight = 200;
    }
    odd.hidden_number_1 = 1001;
    even.hidden_number_1 = 1000;
    // The age is not advanced, so all 500 weeks test the same age band and give the odd player
    // many chances to gain.
    for (int week = 0; week < 500; ++week) {
        develop(&odd);
        develop(&even);
    }
    EXPECT_EQ(even.weight, 200);
    EXPECT_GT(odd.weight, 200);
    // An even difference shows that weight is put on in steps of an even number of pounds.
    EXPECT_EQ((odd.weight - 200) % 2, 0);
}

TEST_F(DevelopmentStep, ACohortRisesLevelsOffAndDeclines)
{
    std::string csv;
    const std::vector<AGE_MEANS> means = develop_cohort(2026, &csv);
    std::ofstream(std::string(KVRN_TEST_BINARY_DIR) + "/development_cohort.csv") << csv;
    // Only ages 18 to 38 have an entry, and the index is not checked.
    auto at = [&](int age) { return means[age - FIRST_AGE]; };
    // The member pointer puts each of the three means through the same checks. A mean of 40 at 18
    // must pass 46 by 24, and one of 60 at 30 must be under 57 by 38.
    for (double AGE_MEANS::*mean : {&AGE_MEANS::batting, &AGE_MEANS::pitching, &AGE_MEANS::value}) {
        EXPECT_GT(at(24).*mean, at(18).*mean * 1.15);              // growth
        EXPECT_LT(std::abs(at(29).*mean - at(27).*mean), 0.1 * at(27).*mean);   // prime
        EXPECT_LT(at(38).*mean, at(30).*mean * 0.95);              // aging
    }
    std::string again;
    develop_cohort(2026, &again);
    // The text holds the means as the stream prints them, so the runs are compared to the printed
    // digits.
    EXPECT_EQ(csv, again);
}

}   // namespace
