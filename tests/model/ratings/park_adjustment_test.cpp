// park_adjustment_test.cpp - park factors into and out of rates and lines:
// neutral parks change nothing, and empty rates stay finite.
#include "model/ratings/park_adjustment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/park.h"

namespace {

// Slack for figures worked in floating point, where factors such as 1.1 or 6.9 / 7 have no exact
// binary form. Innings and the counting lines come out whole, so they are compared exactly.
constexpr double PARK_ADJUSTMENT_CLOSE = 1e-9;

// PARK keeps its pictures, so it is filled in place rather than copied.
void make_neutral(PARK *park)
{
    // A factor of 1.0 leaves a count alone whether it multiplies or divides. The tests start from
    // here and move just the factors they are about, so a changed count can be traced to one of
    // those.
    park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_r = park->hr_l = 1.0;
}

// Plate appearances are 550 at-bats + 50 walks + 5 hit batters = 605. Slugging, on-base and
// average are not filled in, so a test that reads them sees what the park functions worked out.
BATTING_RATES batting_rates()
{
    BATTING_RATES rates;
    rates.at_bats = 550;
    rates.hits = 150;
    rates.doubles = 30;
    rates.triples = 4;
    rates.home_runs = 20;
    rates.walks = 50;
    rates.hit_by_pitch = 5;
    rates.strikeouts = 100;
    rates.plate_appearances = 605;
    return rates;
}

// Batters faced add up the same way, 550 + 50 + 10 = 610. Innings, average and ERA are left for
// the park functions to derive; change a count here and the worked figures in the tests below must
// follow.
PITCHING_RATES pitching_rates()
{
    PITCHING_RATES rates;
    rates.at_bats = 550;
    rates.batters_faced = 610;
    rates.hits = 140;
    rates.home_runs = 18;
    rates.walks = 50;
    rates.hit_by_pitch = 10;
    rates.strikeouts = 120;
    return rates;
}

} // namespace

// Runs rates through the park and back out, then counting lines out of it, for right-handed (1),
// left-handed (2) and switch (3) players. With neutral factors the counts must survive, while the
// derived rates must still be filled in from them.
TEST(ParkAdjustment, NeutralParkChangesNoCount)
{
    PARK park;
    make_neutral(&park);
    PLAYER player;
    for (int bats : {1, 2, 3}) {
        SCOPED_TRACE(bats);
        player.bats = static_cast<uint8_t>(bats);
        player.throws = static_cast<uint8_t>(bats == 2 ? 2 : 1);
        BATTING_RATES rates = batting_rates();
        apply_park_to_batting_rates(&rates, park, bats == 2);
        neutralize_batting_rates(park, player, &rates);
        EXPECT_NEAR(rates.hits, 150, PARK_ADJUSTMENT_CLOSE);
        EXPECT_NEAR(rates.home_runs, 20, PARK_ADJUSTMENT_CLOSE);
        EXPECT_NEAR(rates.doubles, 30, PARK_ADJUSTMENT_CLOSE);
        // Total bases are hits plus one extra for a double, two for a triple and three for a home
        // run: 150 + 30 + 2 * 4 + 3 * 20 = 248.
        EXPECT_NEAR(rates.slugging, (150 + 30 + 8 + 60) / 550.0, PARK_ADJUSTMENT_CLOSE);
        EXPECT_NEAR(rates.on_base, 205 / 605.0, PARK_ADJUSTMENT_CLOSE);

        PITCHING_RATES pitching = pitching_rates();
        neutralize_pitching_rates(park, player, &pitching);
        EXPECT_NEAR(pitching.hits, 140, PARK_ADJUSTMENT_CLOSE);
        EXPECT_NEAR(pitching.home_runs, 18, PARK_ADJUSTMENT_CLOSE);
        // The two tens differ: the first is the hit batters, the last a constant that is added
        // even when the rates are empty.
        EXPECT_EQ(pitching.innings, 140);   // (610 - 10 - 50 - 140 + 10) / 3

        BASIC_BATTING_STATS line;
        line.h = 151;
        line.d = 33;
        line.t = 5;
        line.hr = 27;
        neutralize_batting_line(player, &line, park);
        EXPECT_EQ(line.h, 151);
        EXPECT_EQ(line.d, 33);
        EXPECT_EQ(line.t, 5);
        EXPECT_EQ(line.hr, 27);
        BASIC_PITCHING_STATS pitched;
        pitched.ha = 170;
        pitched.k = 190;
        pitched.hra = 21;
        neutralize_pitching_line(player, park, &pitched);
        EXPECT_EQ(pitched.ha, 170);
        EXPECT_EQ(pitched.k, 190);
        EXPECT_EQ(pitched.hra, 21);
    }
}

// A batter takes his side's home run factor whole, 20 * 1.2 = 24, but a pitcher takes it halfway
// to neutral, (1.2 + 1) / 2 = 1.1.
TEST(ParkAdjustment, HomeRunParkInTheGame)
{
    PARK park;
    make_neutral(&park);
    park.hr_r = 1.2;
    BATTING_RATES rates = batting_rates();
    apply_park_to_batting_rates(&rates, park, false);
    EXPECT_NEAR(rates.home_runs, 24, PARK_ADJUSTMENT_CLOSE);
    EXPECT_NEAR(rates.slugging, (150 + 30 + 8 + 72) / 550.0, PARK_ADJUSTMENT_CLOSE);
    // The park is applied in place, so the rates are built afresh before the left-handed pass.
    // Only hr_r was moved, so a left-handed batter keeps his 20.
    rates = batting_rates();
    apply_park_to_batting_rates(&rates, park, true);
    EXPECT_NEAR(rates.home_runs, 20, PARK_ADJUSTMENT_CLOSE);

    PITCHING_RATES pitching = pitching_rates();
    apply_park_to_pitching_rates(false, 0.3, park, &pitching);
    EXPECT_NEAR(pitching.home_runs, 18 * 1.1, PARK_ADJUSTMENT_CLOSE);
    // Hits are rebuilt from the 0.3 passed in, not scaled from the 140: home runs plus 0.3 of the
    // other balls in play, 19.8 + 410.2 * 0.3 = 142.86. Innings then round 417.14 / 3 to 139, and
    // the ERA below comes to about 4.53.
    const double hits = 19.8 + (550 - 120 - 19.8) * 0.3;
    EXPECT_NEAR(pitching.hits, hits, PARK_ADJUSTMENT_CLOSE);
    EXPECT_NEAR(pitching.average, hits / 550, PARK_ADJUSTMENT_CLOSE);
    EXPECT_EQ(pitching.innings, std::round((610 - 10 - 50 - hits + 10) / 3));
    const double era = (((hits - 19.8) * 1.255 + 4 * 19.8) * 0.89 + 60 * 0.475) * (hits + 60) / 610 * 9 /
                           pitching.innings -
                       0.56;
    EXPECT_NEAR(pitching.era, era, PARK_ADJUSTMENT_CLOSE);
}

// The game's pass: the batter's side of the park into the home runs alone,
// every other rate as it was.
TEST(ParkAdjustment, TheGamePutsTheBattersSideIntoThePitchersHomeRunsAlone)
{
    PARK park;
    make_neutral(&park);
    park.hr_l = 1.4;
    park.hr_r = 0.8;
    // The factor is again averaged with 1: (1.4 + 1) / 2 = 1.2 for the left side and (0.8 + 1) / 2
    // = 0.9 for the right.
    const struct {
        bool left;
        double home_runs;
    } cases[] = {{true, 18 * 1.2}, {false, 18 * 0.9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        PITCHING_RATES rates = pitching_rates();
        rates.innings = 150;
        rates.era = 3.5;
        rates.average = 0.25;
        apply_park_to_pitching_home_runs(c.left, park, &rates);
        EXPECT_NEAR(rates.home_runs, c.home_runs, PARK_ADJUSTMENT_CLOSE);
        // With the home runs put back to 18, the whole struct must match byte for byte, which also
        // covers fields this test never names.
        PITCHING_RATES others = rates;
        others.home_runs = 18;
        PITCHING_RATES expected = pitching_rates();
        expected.innings = 150;
        expected.era = 3.5;
        expected.average = 0.25;
        EXPECT_EQ(std::memcmp(&others, &expected, sizeof others), 0);
    }
}

// Zero at-bats, zero batters faced and innings at or below zero would be bad divisors, so the
// average, on-base and ERA must come out as 0.
TEST(ParkAdjustment, EmptyPitchingRatesGiveZeroAverageAndEra)
{
    PARK park;
    make_neutral(&park);
    PLAYER player;
    PITCHING_RATES empty;   // no at-bats, no batters faced
    apply_park_to_pitching_rates(true, 0.3, park, &empty);
    EXPECT_EQ(empty.average, 0);
    EXPECT_EQ(empty.era, 0);
    EXPECT_EQ(empty.innings, 3);   // (0 + 10) / 3

    PITCHING_RATES no_innings = pitching_rates();
    // Hits still come from the 550 at-bats, 18 + 412 * 0.3 = 141.6, so innings are (80 - 10 - 50 -
    // 141.6 + 10) / 3, about -37. A check for exactly zero innings would not catch this.
    no_innings.batters_faced = 80;   // 80 - 10 - 50 - hits + 10 leaves no innings
    apply_park_to_pitching_rates(false, 0.3, park, &no_innings);
    EXPECT_LE(no_innings.innings, 0);
    EXPECT_EQ(no_innings.era, 0);
    neutralize_pitching_rates(park, player, &no_innings);
    EXPECT_EQ(no_innings.era, 0);

    BATTING_RATES no_at_bats;
    apply_park_to_batting_rates(&no_at_bats, park, false);
    EXPECT_EQ(no_at_bats.average, 0);
    EXPECT_EQ(no_at_bats.on_base, 0);
}

TEST(ParkAdjustment, HomeParkTakenOut)
{
    PARK park;
    make_neutral(&park);
    park.avg_l = 1.1;
    park.avg_r = 0.95;
    park.hr_l = 1.3;
    park.hr_r = 0.9;
    park.d = 1.2;
    PLAYER player;
    player.bats = 2;
    BATTING_RATES rates = batting_rates();
    neutralize_batting_rates(park, player, &rates);
    // The road share is (8 - factor) / 7, so 1.1 at home pairs with 6.9 / 7 away. The divisor is
    // about 1.043 and the hits fall to about 143.8.
    EXPECT_NEAR(rates.hits, 150 / ((1.1 + 6.9 / 7) / 2), PARK_ADJUSTMENT_CLOSE);     // road-balanced
    EXPECT_NEAR(rates.doubles, 30 / ((1.2 + 6.8 / 7) / 2), PARK_ADJUSTMENT_CLOSE);
    player.bats = 3;   // switch: half factors of two parts right to one left
    rates = batting_rates();
    neutralize_batting_rates(park, player, &rates);
    EXPECT_NEAR(rates.home_runs, 20 / (((2 * 0.9 + 1.3) / 3 + 1) / 2), PARK_ADJUSTMENT_CLOSE);

    BASIC_BATTING_STATS line;
    line.h = 160;
    line.hr = 250;
    line.d = 40;
    player.bats = 1;
    // Counting lines average the factor with a plain 1 instead of the road share: (0.5 + 1) / 2 =
    // 0.75. The result, 333, must stop at 255 and not wrap.
    park.hr_r = 0.5;   // 250 / 0.75 would leave the byte
    neutralize_batting_line(player, &line, park);
    EXPECT_EQ(line.h, 164);     // 160 / 0.975
    EXPECT_EQ(line.hr, 255);
    EXPECT_EQ(line.d, 36);      // 40 / 1.1

    // A left-hander meets four right-handed batters to one left-handed.
    player.throws = 2;
    BASIC_PITCHING_STATS pitched;
    pitched.ha = 170;
    pitched.k = 190;
    pitched.hra = 21;
    neutralize_pitching_line(player, park, &pitched);
    // Here (3.8 + 1.1) / 5 = 0.98, halved towards 1 to 0.99. Hits are divided by it, 170 to 172,
    // but strikeouts are multiplied, 190 to 188, since a park that adds hits takes strikeouts
    // away.
    const double hits_half = ((4 * 0.95 + 1.1) / 5 + 1) / 2;
    EXPECT_EQ(pitched.ha, static_cast<int>(std::round(170 / hits_half)));
    EXPECT_EQ(pitched.k, static_cast<int>(std::round(190 * hits_half)));
    EXPECT_EQ(pitched.hra, static_cast<int>(std::round(21 / (((4 * 0.5 + 1.3) / 5 + 1) / 2))));
}
