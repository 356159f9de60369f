// batting_generation_test.cpp - new hitters draw their tier in the stated
// shares, their lines from the right bands, and their ratings within the
// modifiers and targets.
#include "model/ratings/batting_generation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/people/player.h"
#include "model/ratings/rates.h"
#include "utilities/game_random.h"

namespace {

// Within five standard errors of a share over a number of draws.
void expect_share(int hits, int draws, double share, const char *what)
{
    // The tolerance is five binomial standard errors. A share of 0.01 over 10000 draws has an
    // error of about 0.001, so between 0.5 and 1.5 percent passes. A share of 0 gives a tolerance
    // of 0, and then a single hit fails the check.
    const double tolerance = 5 * std::sqrt(share * (1 - share) / draws);
    EXPECT_NEAR(static_cast<double>(hits) / draws, share, tolerance) << what;
}

// The generation functions pass their choices to one another through the global creation_state, so
// the fixture clears it before and after each test. A tier flag left standing would otherwise
// reach whichever test runs next.
class BattingGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        creation_state = CREATION_STATE{};
        // A fixed seed makes the samples the same on each run, so a share close to its tolerance
        // can't pass once and fail the next time.
        set_game_random_seed(4711);
    }
    void TearDown() override { creation_state = CREATION_STATE{}; }

    // Sets a tier by hand, so a test can look at the lines of one tier without waiting for the
    // draw to produce it. The flags are 1 superstar, 2 speed, 3 star and 4 solid; 0 matches none
    // of them and gives a plain hitter.
    static void make_tier(int tier_flag, PLAYER *player, int position)
    {
        player->position = static_cast<uint8_t>(position);
        // The whole state is cleared first, so at most one tier flag stands afterwards, whatever
        // the previous call set.
        creation_state = CREATION_STATE{};
        creation_state.creation_tier_superstar = tier_flag == 1;
        creation_state.creation_tier_speed = tier_flag == 2;
        creation_state.creation_tier_star = tier_flag == 3;
        creation_state.creation_tier_solid = tier_flag == 4;
    }
};

} // namespace

TEST(BattingTables, BandsAscendAndReachTheTop)
{
    const struct {
        const char *name;
        const int16_t (*rows)[BATTING_BAND_COLUMNS];
    } tables[] = {{"average", BATTING_AVERAGE_BANDS}, {"extra-base", BATTING_EXTRA_BASE_BANDS},
                  {"home runs", BATTING_HOME_RUN_BANDS}};
    for (const auto &table : tables) {
        for (int row = 0; row < BATTING_POSITION_ROWS; ++row) {
            SCOPED_TRACE(testing::Message() << table.name << " row " << row);
            int last = 0;
            for (int band = 0; band < BATTING_BAND_COLUMNS; ++band) {
                const int first = table.rows[row][band];
                // Since last is left alone here, the next bound present is compared with the one
                // before the gap, and the row must still ascend across it.
                if (first == 0)
                    continue;   // a band the row lacks
                EXPECT_GT(first, last);
                last = first;
            }
            // Some rows close at 9999, center field's averages for one, so the check can't ask for
            // 10000 as it does for the shared tables below.
            EXPECT_GE(last, 9999);
        }
    }
    const struct {
        const int16_t *row;
        int count;
    } shared[] = {{BATTING_WALK_BANDS, 14}, {BATTING_STRIKEOUT_BANDS, 13}, {BATTING_HIT_BY_PITCH_LIMITS, 14}};
    for (const auto &table : shared) {
        for (int i = 1; i < table.count; ++i)
            EXPECT_GT(table.row[i], table.row[i - 1]);
        EXPECT_EQ(table.row[table.count - 1], 10000);
    }
    EXPECT_EQ(BATTING_AVERAGE_BANDS[0][0], 856);      // catcher b1
    EXPECT_EQ(BATTING_AVERAGE_BANDS[6][14], 9999);    // center field b15
    EXPECT_EQ(BATTING_EXTRA_BASE_BANDS[3][0], 18);    // third base b1
    EXPECT_EQ(BATTING_HOME_RUN_BANDS[2][11], 9984);   // second base b12
    EXPECT_EQ(BATTING_HOME_RUN_BANDS[2][12], 0);      // second base lacks b13
    EXPECT_EQ(BATTING_HOME_RUN_BANDS[7][13], 9521);   // right field b14
    EXPECT_EQ(BATTING_WALK_BANDS[4], 5391);
    EXPECT_EQ(BATTING_STRIKEOUT_BANDS[11], 8607);
}

TEST(BattingTables, PercentilesFallIntoTheirBands)
{
    // A percentile belongs to the band after the last bound it has reached. The catcher's first
    // bound is 856, so 1 has reached none and gives band 0, as does anything below the scale.
    EXPECT_EQ(percentile_band(BATTING_AVERAGE_BANDS[0], BATTING_BAND_COLUMNS, 1), 0);   // catcher .200-.209
    EXPECT_EQ(percentile_band(BATTING_AVERAGE_BANDS[0], BATTING_BAND_COLUMNS, -300), 0);
    for (int row = 0; row < BATTING_POSITION_ROWS; ++row) {
        EXPECT_EQ(percentile_band(BATTING_AVERAGE_BANDS[row], BATTING_BAND_COLUMNS, 10000), 15) << row;
        // A row is the position number less two: catcher (2) is row 0, left field (7) row 5 and
        // center field (8) row 6.
        const bool reaches_early = row == 5 || row == 6;   // left and center field
        EXPECT_EQ(percentile_band(BATTING_AVERAGE_BANDS[row], BATTING_BAND_COLUMNS, 9999), reaches_early ? 15 : 14)
            << row;
    }
    const int16_t *second_base = BATTING_HOME_RUN_BANDS[2];
    // The bound in column 11 is 9984. At 9983 it isn't reached and the band is 11; at 9984 it is,
    // and the band is 12. Column 12 holds 0, a band without a bound, and must not be taken for a
    // bound already passed.
    EXPECT_EQ(percentile_band(second_base, BATTING_BAND_COLUMNS, 9983), 11);
    EXPECT_EQ(percentile_band(second_base, BATTING_BAND_COLUMNS, 9984), 12);   // 36-38
    EXPECT_EQ(percentile_band(second_base, BATTING_BAND_COLUMNS, 9999), 12);
    EXPECT_EQ(percentile_band(second_base, BATTING_BAND_COLUMNS, 10000), 15);  // 45-47
}

TEST_F(BattingGeneration, TierSharesFollowThePosition)
{
    constexpr int DRAWS = 10000;
    for (int position = 2; position <= 9; ++position) {
        SCOPED_TRACE(position);
        PLAYER player;
        player.position = static_cast<uint8_t>(position);
        int superstar = 0, star = 0, speed = 0, solid = 0, nickname = 0;
        for (int i = 0; i < DRAWS; ++i) {
            // Nothing clears creation_state between these draws, so the counts hold only if each
            // draw also takes back the flags of the one before. A flag that stuck would drive its
            // count far above its share.
            draw_batting_tier(player, false);
            superstar += creation_state.creation_tier_superstar;
            star += creation_state.creation_tier_star;
            speed += creation_state.creation_tier_speed;
            solid += creation_state.creation_tier_solid;
            nickname += creation_state.creation_gets_nickname;
        }
        expect_share(superstar, DRAWS, 0.01, "superstar");
        expect_share(star, DRAWS, 0.035, "star");
        // Catchers and first basemen have no speed tier. Its 2.5 percent goes to the solid tier
        // instead, 0.20 + 0.025 = 0.225, so the four tiers add up to 27 percent at every position
        // tested.
        expect_share(speed, DRAWS, position >= 4 ? 0.025 : 0, "speed");
        expect_share(solid, DRAWS, position >= 4 ? 0.20 : 0.225, "solid");
        // Equal totals tie the nickname to the superstar tier: one is given exactly as often as
        // the other is drawn.
        EXPECT_EQ(nickname, superstar);
    }
}

TEST_F(BattingGeneration, ForcedHighTierAndSolidTalent)
{
    PLAYER player;
    player.position = 6;
    // The flag has to outlast each draw, since it is set once for the whole loop. It rules out the
    // solid tier as well as having no tier.
    creation_state.force_high_tier = true;
    for (int i = 0; i < 2000; ++i) {
        draw_batting_tier(player, false);
        const CREATION_STATE &state = creation_state;
        ASSERT_TRUE(state.creation_tier_superstar || state.creation_tier_star || state.creation_tier_speed);
    }
    // The second argument asks for solid talent and wins over force_high_tier, which is still set
    // from the loop above.
    draw_batting_tier(player, true);
    EXPECT_TRUE(creation_state.creation_tier_solid);
    EXPECT_FALSE(creation_state.creation_tier_superstar || creation_state.creation_gets_nickname);

    // A plain pitcher keeps the pitcher recipe's tiers; a two-way pitcher
    // batting at shortstop draws his tier as usual, not the solid one.
    player.position = POSITION_PITCHER;
    creation_state = CREATION_STATE{};
    // The star flag is planted by hand to stand for what the pitcher's own recipe chose; the
    // hitter's draw has to leave it as it is.
    creation_state.creation_tier_star = true;
    draw_batting_tier(player, true);
    EXPECT_TRUE(creation_state.creation_tier_star);
    creation_state.creation_two_way = true;
    creation_state.creation_second_position = 6;
    // An ordinary draw gives a shortstop the solid tier one time in five, which would look like
    // the argument being obeyed. Forcing a high tier excludes that, so a solid flag could come
    // only from the argument.
    creation_state.force_high_tier = true;
    draw_batting_tier(player, true);
    EXPECT_FALSE(creation_state.creation_tier_solid);
}

TEST_F(BattingGeneration, TierLinesComeFromTheTopOfTheScales)
{
    for (int i = 0; i < 3000; ++i) {
        PLAYER player;
        BATTING_RATES line;
        make_tier(1, &player, 2);   // superstar catcher: average percentile 9501+ is band 10 or more
        draw_batting_line(player, &line);
        // Average band k starts at .200 plus k times .010, so band 10 starts at .300; the limit
        // lies half a point below that.
        ASSERT_GE(line.average, 0.2995);
        // Extra-base band k starts at 10 + 3k doubles, which makes 34 for band 8.
        ASSERT_GE(line.doubles, 9 + 3 * 8 + 1);   // extra-base percentile 7001+: band 8 (6408)
        ASSERT_GE(line.home_runs, 3 * 11);        // home-run percentile 9501+: band 11 (9394)
        EXPECT_EQ(line.triples, 0);

        make_tier(2, &player, 6);   // speed shortstop: home runs from percentile 1..5000, band 2 at most
        draw_batting_line(player, &line);
        ASSERT_GE(line.average, 0.2995);   // 9501+ is band 10 (9158) at shortstop
        // Home-run band k holds 3k to 3k + 2, so band 2 ends at 8.
        ASSERT_LE(line.home_runs, 3 * 2 + 2);

        make_tier(4, &player, 3);   // solid first baseman: all percentiles 1..3000
        draw_batting_line(player, &line);
        // Band 5 ends at .259, and the limit is again half a point wider.
        ASSERT_LE(line.average, 0.2595);   // 3000 is band 5 (2272) at first base
        ASSERT_LE(line.home_runs, 3 * 5 + 2);
        ASSERT_GE(line.strikeouts, 20);
        ASSERT_LE(line.hit_by_pitch, 15);
    }
}

TEST_F(BattingGeneration, DesignatedHittersBatFromFirstBaseTables)
{
    double average = 0, doubles = 0, home_runs = 0;
    for (int i = 0; i < 500; ++i) {
        PLAYER player;
        BATTING_RATES line;
        // Position 10 has no row of its own, since the rows stand for positions 2 to 9. Without a
        // tier the percentiles aren't held to one end of the scale, so the means below speak for
        // the table as a whole.
        make_tier(0, &player, 10);
        draw_batting_line(player, &line);
        ASSERT_GE(line.average, 0.2);
        ASSERT_GE(line.doubles, 10);
        average += line.average;
        doubles += line.doubles;
        home_runs += line.home_runs;
    }
    EXPECT_GT(average / 500, 0.25);
    EXPECT_GT(home_runs / 500, 15);   // first base's power, not the 0 of no table
    EXPECT_GT(doubles / 500, 25);
}

TEST_F(BattingGeneration, PitchersGetWeakLines)
{
    for (int i = 0; i < 2000; ++i) {
        PLAYER player;
        player.position = POSITION_PITCHER;
        BATTING_RATES line;
        draw_batting_line(player, &line);
        ASSERT_GE(line.average, 0.025);
        ASSERT_LE(line.average, 0.26);
        ASSERT_GE(line.doubles, 13);
        ASSERT_LE(line.doubles, 22);
        ASSERT_LE(line.home_runs, 7);
        ASSERT_LE(line.walks, 50);
        ASSERT_LE(line.hit_by_pitch, 3);
    }
}

TEST(BattingRatingSteps, CapsScaleAndRatesFollowTheFactors)
{
    // The values go in by field order: contact is first, gap second, hp fifth, babip sixth and
    // power last.
    BATTING_RATING_SET ratings{200, 180, 150, 140, 9, 210, 250};
    BATTING_RATING_SET targets{255, 255, 255, 255, 255, 255, 255};
    const EQUIVALENCIES ones{1, 1, 1, 1, 1, 1};
    BATTING_RATING_SET capped = ratings;
    cap_batting_ratings(ones, &capped, targets);
    EXPECT_EQ(capped, ratings);   // no target caps nothing
    targets = BATTING_RATING_SET{0, 100, 0, 0, 0, 0, 100};
    // The set still holds the full ratings, as the first call changed nothing. Each target is
    // first multiplied by its level factor, so power is cut from 250 to 100 * 0.5 = 50.
    cap_batting_ratings(EQUIVALENCIES{1, 0.5, 1, 1, 1, 1}, &capped, targets);
    EXPECT_EQ(capped.contact, 0);   // a target of 0 leaves no floor
    EXPECT_EQ(capped.gap, 100);
    EXPECT_EQ(capped.power, 50);    // the home-run factor
    EXPECT_EQ(capped.hp, 9);        // never capped

    BATTING_RATING_SET scaled = ratings;
    CREATION_MODIFIERS modifiers{};
    // With every other modifier at 1, a change in a rating can come only from the two set below.
    modifiers.fill(1.0);
    modifiers[MODIFIER_POWER] = 1.5;
    modifiers[MODIFIER_CONTACT] = 0.5;
    scale_batting_ratings(&scaled, modifiers);
    // 250 * 1.5 would be 375.
    EXPECT_EQ(scaled.power, 255);   // a created current power stops at 255
    EXPECT_EQ(scaled.contact, 100);
    // The contact modifier works on babip too: 210 * 0.5 = 105.
    EXPECT_EQ(scaled.babip, 105);
    EXPECT_EQ(scaled.gap, 180);

    BATTING_RATES rates;
    rates.average = 0.3;
    rates.strikeouts = 100;
    rates.home_runs = 20;
    rates.doubles = 30;
    scale_batting_rates(&rates, EQUIVALENCIES{0.9, 0.5, 2, 1, 0.8, 1});
    EXPECT_DOUBLE_EQ(rates.average, 0.27);
    EXPECT_DOUBLE_EQ(rates.home_runs, 10);
    EXPECT_DOUBLE_EQ(rates.doubles, 60);
    EXPECT_DOUBLE_EQ(rates.strikeouts, 125);   // divided: a weaker level strikes out more
}

TEST_F(BattingGeneration, GeneratedRatingsStayInRange)
{
    CREATION_CONTEXT context;
    context.level_equivalencies = EQUIVALENCIES{0.8, 0.7, 0.8, 0.9, 0.8, 1};
    for (int i = 0; i < 2000; ++i) {
        PLAYER player;
        // Positions, batting sides, ages 17 to 36 and speeds 20 to 199 are set before the call, as
        // its inputs. Position 1 is included, so pitchers go through the same checks.
        player.position = static_cast<uint8_t>(1 + i % 10);
        player.bats = static_cast<uint8_t>(1 + i % 3);
        player.age = static_cast<int16_t>(17 + i % 20);
        player.running_ratings.speed = static_cast<uint8_t>(20 + i % 180);
        generate_batting_ratings(&player, context, false);
        const BATTING_RATING_SET &current = player.true_batting_ratings.overall;
        const BATTING_RATING_SET &talent = player.true_batting_ratings.talent;
        ASSERT_GE(current.contact, 1);
        ASSERT_GE(current.power, 1);
        ASSERT_LE(current.power, 255);
        // Talent may run past 255, where the current rating stops.
        ASSERT_LE(talent.power, 350);
        // The level is weaker than the reference: the talent is at least the current.
        ASSERT_GE(talent.contact + 2, current.contact);
    }
}
