// pitching_generation_test.cpp - new pitchers draw tiers and lines by role,
// fielders get their fixed poor line, and caps refit the pitches.
#include "model/ratings/pitching_generation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/people/player.h"
#include "model/ratings/pitch_repertoire.h"
#include "utilities/game_random.h"

namespace {

// Generates pitchers and fielders in bulk and checks tier shares, drawn lines, band tables and
// rating limits. The path runs from a tier to percentiles, from percentiles through the band
// tables to a PITCHING_LINE, and on to ratings and pitches. Tiers and two-way flags travel in the
// global creation_state, which a test sets before generating and reads afterwards, so the fixture
// clears it around each test. The fixed seed makes the random samples repeatable.
void pitching_generation_expect_share(int hits, int draws, double share, const char *what)
{
    // Five standard deviations of a binomial share. For 0.08 over 10000 draws one deviation is
    // about 0.0027, so roughly 0.066 to 0.094 passes.
    const double tolerance = 5 * std::sqrt(share * (1 - share) / draws);
    EXPECT_NEAR(static_cast<double>(hits) / draws, share, tolerance) << what;
}

// Builds a pitcher whose hidden numbers are fixed, so that role, age and the random generator make
// the difference between two of them. The caller owns the result, and a test may still change a
// hidden number before generating.
std::unique_ptr<PLAYER> make_pitcher(int role, int age)
{
    auto player = std::make_unique<PLAYER>();
    player->position = POSITION_PITCHER;
    player->role = static_cast<uint8_t>(role);
    player->age = static_cast<int16_t>(age);
    player->throws = 1;
    player->fielding_experience[POSITION_PITCHER] = 200;   // set by the fielding step before
    player->hidden_number_1 = 1234567;
    player->hidden_number_2 = 7654321;
    player->hidden_number_3 = 3141592;
    player->hidden_number_4 = 2718281;
    return player;
}

class PitchingGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        creation_state = CREATION_STATE{};
        set_game_random_seed(2024);
    }
    // creation_state is global, so clearing it here keeps a forced tier or two-way flag from
    // reaching whichever test runs next.
    void TearDown() override { creation_state = CREATION_STATE{}; }
};

} // namespace

TEST(PitchingTables, BandsAscendAndEndAtTheTop)
{
    for (int row = 0; row < PITCHING_ROLE_ROWS; ++row) {
        const struct {
            const int16_t *bands;
            int count;
        } tables[] = {{PITCHING_STRIKEOUT_BANDS[row], 15}, {PITCHING_WALK_BANDS[row], 15},
                      {PITCHING_HOME_RUN_BANDS[row], 14}};
        for (const auto &table : tables) {
            int last = 0;
            int first_present = -1;
            for (int i = 0; i < table.count; ++i) {
                // Zero marks a band that this role lacks. It is skipped so that the ascending
                // check compares the neighbours that exist.
                if (table.bands[i] == 0)
                    continue;
                if (first_present < 0)
                    first_present = table.bands[i];
                EXPECT_GT(table.bands[i], last) << row;
                last = table.bands[i];
            }
            EXPECT_EQ(first_present, 1) << row;   // every percentile has a band
            // The last band must start below 10000, the highest percentile, or it would have next
            // to no draws of its own.
            EXPECT_LT(last, 10000) << row;
        }
    }
    EXPECT_EQ(PITCHING_STRIKEOUT_BANDS[0][14], 9930);
    EXPECT_EQ(PITCHING_STRIKEOUT_BANDS[2][0], 0);   // closers lack band 0
    EXPECT_EQ(PITCHING_WALK_BANDS[1][7], 3908);
    EXPECT_EQ(PITCHING_HOME_RUN_BANDS[2][13], 9442);
}

TEST(PitchingTables, PercentilesFallIntoTheirBands)
{
    // pitching_band gives the index of the last band whose start is not above the percentile: band
    // 14 of this row starts at 9930, so 10000 lands in it.
    EXPECT_EQ(pitching_band(PITCHING_STRIKEOUT_BANDS[0], 15, 10000), 14);   // starter 190-199
    EXPECT_EQ(pitching_band(PITCHING_STRIKEOUT_BANDS[2], 15, 1), 1);        // closer 60-69 first
    EXPECT_EQ(pitching_band(PITCHING_STRIKEOUT_BANDS[2], 15, 9499), 13);
    // The start belongs to the band itself: 9500 is already band 14 while 9499 is still band 13.
    EXPECT_EQ(pitching_band(PITCHING_STRIKEOUT_BANDS[2], 15, 9500), 14);
    EXPECT_EQ(pitching_band(PITCHING_WALK_BANDS[0], 15, 10000), 14);        // 98-104
    EXPECT_EQ(pitching_band(PITCHING_WALK_BANDS[0], 15, 1), 1);
    EXPECT_EQ(pitching_band(PITCHING_HOME_RUN_BANDS[0], 14, 10000), 13);    // 28-29
    EXPECT_EQ(pitching_band(PITCHING_HOME_RUN_BANDS[1], 14, 1), 0);
}

TEST_F(PitchingGeneration, TierSharesOfPitchers)
{
    constexpr int DRAWS = 10000;
    CREATION_CONTEXT context;
    for (int role = 11; role <= 13; ++role) {
        SCOPED_TRACE(role);
        int elite = 0, superstar = 0, star = 0, solid = 0;
        for (int i = 0; i < DRAWS; ++i) {
            auto player = make_pitcher(role, 27);
            generate_pitching_ratings(player.get(), context, false, false);
            // The flags count as 0 or 1. Nothing here clears them between players, so the
            // generator has to replace the previous player's tier; a leftover flag would swell the
            // counts.
            elite += creation_state.creation_tier_elite_pitcher;
            superstar += creation_state.creation_tier_superstar;
            star += creation_state.creation_tier_star;
            solid += creation_state.creation_tier_solid;
            ASSERT_FALSE(creation_state.creation_tier_speed);
        }
        pitching_generation_expect_share(elite, DRAWS, 0.002, "elite");
        pitching_generation_expect_share(superstar, DRAWS, 0.018, "superstar");
        pitching_generation_expect_share(star, DRAWS, 0.08, "star");
        pitching_generation_expect_share(solid, DRAWS, 0.25, "solid");
    }
}

TEST_F(PitchingGeneration, SolidAndForcedTiersDrawFromTheirEnds)
{
    CREATION_CONTEXT context;
    for (int i = 0; i < 300; ++i) {
        auto player = make_pitcher(11, 25);
        // Set again before each player, so the loop does not depend on the flag outlasting a
        // generation.
        creation_state.force_high_tier = true;
        generate_pitching_ratings(player.get(), context, false, false);
        const CREATION_STATE &state = creation_state;
        ASSERT_TRUE(state.creation_tier_elite_pitcher || state.creation_tier_superstar || state.creation_tier_star);
        // Of the three high tiers, a star may go without a nickname; the other two must get one.
        ASSERT_TRUE(state.creation_gets_nickname || state.creation_tier_star);
    }
    // Drops the forced tier before the solid flag is set by hand, since draw_pitching_percentiles
    // is called directly and takes its tier from this state.
    creation_state = CREATION_STATE{};
    creation_state.creation_tier_solid = true;
    for (int i = 0; i < 2000; ++i) {
        const PITCHING_PERCENTILES drawn = draw_pitching_percentiles();
        // The solid tier draws walks and home runs from the top quarter, 7501 to 10000, and
        // strikeouts from the lowest 30 percent, 1 to 3000.
        ASSERT_GE(drawn.walks, 7501);
        ASSERT_LE(drawn.walks, 10000);
        ASSERT_GE(drawn.home_runs, 7501);
        ASSERT_LE(drawn.strikeouts, 3000);
        ASSERT_GE(drawn.strikeouts, 1);
    }
    auto player = make_pitcher(12, 25);
    creation_state.creation_tier_star = true;
    // With the third argument true, the star flag set just before must give way to solid.
    generate_pitching_ratings(player.get(), context, true, false);
    EXPECT_TRUE(creation_state.creation_tier_solid);
    EXPECT_FALSE(creation_state.creation_tier_star);
}

TEST_F(PitchingGeneration, FieldersGetTheFixedLine)
{
    CREATION_CONTEXT context;
    for (int i = 0; i < 500; ++i) {
        PLAYER shortstop;
        shortstop.position = 6;
        PITCHING_LINE line;
        draw_pitching_line(shortstop, draw_pitching_percentiles(), &line);
        // The percentiles passed in do not earn a fielder any strikeouts; his home runs and walks
        // vary only within the narrow ranges below.
        ASSERT_EQ(line.strikeouts, 0);
        ASSERT_GE(line.home_runs, 31);
        ASSERT_LE(line.home_runs, 35);
        ASSERT_GE(line.walks, 141);
        ASSERT_LE(line.walks, 200);
        ASSERT_EQ(line.hit_batsmen, 15);
        ASSERT_EQ(line.balks, 30);
    }
    PLAYER shortstop;
    shortstop.position = 6;
    shortstop.age = 24;
    creation_state.creation_tier_star = true;   // the batting tier stays
    generate_pitching_ratings(&shortstop, context, false, false);
    EXPECT_TRUE(creation_state.creation_tier_star);
    EXPECT_EQ(shortstop.true_pitching_ratings.pitches[PITCH::FASTBALL], 1);
    // The fastball at 1 must be his whole repertoire.
    EXPECT_EQ(count_rated_pitches(shortstop.true_pitching_ratings.pitches), 1);
}

TEST_F(PitchingGeneration, EveryRoleDrawsARealLine)
{
    // 0 and 14 lie outside the three roles 11 to 13 used by the other tests, yet a pitcher with
    // such a role still has to get a usable line.
    for (int role : {11, 12, 13, 0, 14}) {
        SCOPED_TRACE(role);
        auto player = make_pitcher(role, 28);
        double strikeouts = 0, walks = 0;
        for (int i = 0; i < 300; ++i) {
            PITCHING_LINE line;
            draw_pitching_line(*player, draw_pitching_percentiles(), &line);
            ASSERT_GE(line.strikeouts, 50);
            ASSERT_GE(line.home_runs, 4);
            ASSERT_LE(line.hit_batsmen, 12);
            ASSERT_LE(line.wild_pitches, 7);
            ASSERT_LE(line.balks, 2);
            strikeouts += line.strikeouts;
            walks += line.walks;
        }
        EXPECT_GT(strikeouts / 300, 100);
        EXPECT_GT(walks / 300, 30);
    }
}

TEST_F(PitchingGeneration, YoungArmsLoseVelocityButKeepTwo)
{
    CREATION_CONTEXT context;
    double young = 0, grown = 0;
    for (int i = 0; i < 400; ++i) {
        auto player = make_pitcher(11, 18);
        // Both pitchers of a pair share this number, and the step of 7919 varies it from pair to
        // pair. The generator moves on between the two, so the sums are compared and not the
        // single pairs.
        player->hidden_number_3 = 1000 + i * 7919;
        generate_pitching_ratings(player.get(), context, false, false);
        ASSERT_GE(player->true_pitching_ratings.misc.velocity, 2);
        young += player->true_pitching_ratings.misc.velocity;
        auto older = make_pitcher(11, 25);
        older->hidden_number_3 = 1000 + i * 7919;
        generate_pitching_ratings(older.get(), context, false, false);
        grown += older->true_pitching_ratings.misc.velocity;
    }
    EXPECT_LT(young, grown);
}

TEST_F(PitchingGeneration, RatingsStayInRangeAndFollowTheModifiers)
{
    CREATION_CONTEXT context;
    for (int i = 0; i < 500; ++i) {
        // Cycles roles 11 to 13 and ages 20 to 34: i = 499 gives role 12 and age 24. The last
        // argument of the call below alternates as well.
        auto player = make_pitcher(11 + i % 3, 20 + i % 15);
        generate_pitching_ratings(player.get(), context, false, i % 2 == 0);
        const PITCHING_RATINGS &pitching = player->true_pitching_ratings;
        ASSERT_GE(pitching.overall.stuff, 1);
        ASSERT_GE(pitching.overall.control, 1);
        ASSERT_GE(pitching.overall.movement, 1);
        ASSERT_GE(pitching.misc.ground_fly, 32);
        ASSERT_LE(pitching.misc.ground_fly, 78);
        ASSERT_GE(count_rated_pitches(pitching.pitches), 1);
    }
}

TEST_F(PitchingGeneration, TargetsCapStuffAndRefitTheTwoWayPlayersPitches)
{
    CREATION_CONTEXT context;
    context.targets.pitching.stuff = 60;
    context.targets.pitching.control = 50;
    for (int i = 0; i < 100; ++i) {
        PLAYER player;
        player.position = 6;
        player.role = 11;
        player.age = 24;
        player.fielding_experience[POSITION_PITCHER] = 150;
        player.hidden_number_4 = 100 + i;
        // Each pass starts from an empty state, then marks the player as two-way with shortstop as
        // his second position, so nothing from the previous player's generation is left.
        creation_state = CREATION_STATE{};
        creation_state.creation_two_way = true;
        creation_state.creation_second_position = 6;
        generate_pitching_ratings(&player, context, false, false);
        EXPECT_EQ(player.position, 6);   // restored after the refit
        const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
        ASSERT_LE(pitching.overall.stuff, 60);
        ASSERT_LE(pitching.overall.control, 50);
        // A plain fielder ends with one rated pitch, so two or more show that the refit treated
        // him as a pitcher although his position reads 6 again.
        ASSERT_GE(count_rated_pitches(pitching.pitches), 2) << "refitted as a pitcher's repertoire";
    }
    PITCHING_RATING_SET ratings{200, 150, 120, 1, 1, 1};
    PITCH_SET pitches;
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    // Each cap is scaled by its factor before it is applied: movement has 200 x 0.5 = 100 and
    // drops from 120, while stuff and control stay under 255 x 1.
    cap_pitching_ratings(&pitcher, &ratings, EQUIVALENCIES{1, 0.5, 1, 1, 1, 1},
                         PITCHING_RATING_SET{255, 255, 200, 255, 255, 255}, &pitches);
    EXPECT_EQ(ratings.stuff, 200);
    EXPECT_EQ(ratings.movement, 100);   // the home-run factor
    EXPECT_EQ(ratings.control, 150);
}
