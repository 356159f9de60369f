// pitch_sequence_test.cpp - the pitch sequence: pitches per plate
// appearance from the tables, the counts that cannot end otherwise, the
// take and the hit and run, speeds, and unseen pitches.
#include "engine/model/pitch_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/model/engine_draw.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// Checks how a plate appearance is played out pitch by pitch, from the result tables and random
// draws to speed, placement and the books. The fixture starts one game, and its tests steer it by
// writing the count, outcome, orders and ratings straight into it before asking for a pitch. Tests
// of the draws take a plain get_random_number as reference, put the generator back to the same
// state, run the form under test, and want the same answer and the same state afterwards. The
// generator's state and app_state are shared by the tests, so results that hang on exact draws
// need a seed set first.
class PitchSequence : public EngineLeagueFixture {
protected:
    PitchSequence()
    {
        made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
    }
    // The hit and run test writes its percentages into the shared app_state; putting the default
    // factors back keeps them from reaching the tests that run after it.
    ~PitchSequence() override { app_state.engine_factors = ENGINE_FACTORS(); }

    // Pitches until the plate appearance of the class ends, from the
    // tables alone.
    int pitches_of_one_appearance(int pitch_class)
    {
        // The count is kept here, not by count_pitch, so the appearance touches no pitcher or
        // batter totals. draw_pitch_result reads balls and strikes from the game, so they must be
        // right before each draw.
        made->balls = made->strikes = 0;
        // The loop has no limit of its own: it ends only on a ball in play, a fourth ball or a
        // third strike, so a row that gave nothing but fouls at two strikes would hang the test.
        for (int pitches = 1;; ++pitches) {
            const int result = draw_pitch_result(made.get(), pitch_class);
            if (result == PR_IN_PLAY)
                return pitches;
            if (result == PR_BALL) {
                // The pitch that ends the appearance returns before the count is raised, so balls
                // stay within 0 to 3 and strikes within 0 to 2, the counts the tables have rows
                // for.
                if (made->balls == 3)
                    return pitches;
                ++made->balls;
            } else if (result == PR_FOUL) {
                // A foul adds a strike only up to two: at 0-1 it makes 0-2, at 0-2 it leaves the
                // count and costs one more pitch.
                made->strikes = static_cast<int16_t>(std::min(2, made->strikes + 1));
            } else {
                if (made->strikes == 2)
                    return pitches;
                ++made->strikes;
            }
        }
    }

    // Declared before made, which is constructed with its address: members are destroyed in
    // reverse order, so the options outlive the game.
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(PitchSequence, MeanPitchesPerAppearanceFromTheTables)
{
    const struct {
        int pitch_class;
        double mean;
    } classes[] = {{PC_STRIKEOUT, 4.80}, {PC_WALK, 5.55}, {PC_OUT_IN_PLAY, 3.21}, {PC_HIT, 3.26},
                   {PC_HIT_BY_PITCH, 2.99}};
    set_game_random_seed(112);
    // Enough appearances to make the 0.03 tolerance wide: with a spread of about 2 pitches, the
    // error of the mean would be 2 / sqrt(200000), some 0.0045.
    constexpr int APPEARANCES = 200000;
    for (const auto &c : classes) {
        int64_t pitches = 0;
        for (int i = 0; i < APPEARANCES; ++i)
            pitches += pitches_of_one_appearance(c.pitch_class);
        const double mean = double(pitches) / APPEARANCES;
        std::printf("class %d: %.3f pitches (target %.2f)\n", c.pitch_class, mean, c.mean);
        EXPECT_NEAR(mean, c.mean, 0.03) << "class " << c.pitch_class;
    }
}

TEST_F(PitchSequence, EveryRowFillsItsRangeAndFullCountsEndOnlyByTheOutcome)
{
    for (int pitch_class = 0; pitch_class < PC_COUNT; ++pitch_class)
        for (int balls = 0; balls < 4; ++balls)
            for (int strikes = 0; strikes < 3; ++strikes) {
                const PITCH_RESULT_ROW &row = pitch_result_row(pitch_class, balls, strikes);
                int sum = 0;
                for (int width : row.widths)
                    sum += width;
                // The widths must use up the range exactly, or some draws would belong to no
                // result or a result would be cut short.
                EXPECT_EQ(sum, row.range) << pitch_class << " " << balls << "-" << strikes;
                // A ball at three balls would be ball four, so only the walk class may have one
                // there. The next check holds the same for the third strike and the strikeout
                // class.
                if (balls == 3 && pitch_class != PC_WALK) {
                    EXPECT_EQ(row.widths[PR_BALL], 0);
                }
                if (strikes == 2 && pitch_class != PC_STRIKEOUT) {
                    EXPECT_EQ(row.widths[PR_SWINGING_STRIKE], 0);
                    EXPECT_EQ(row.widths[PR_CALLED_STRIKE], 0);
                }
                // Leans on the numbering of the classes: those up to PC_WALK end without the ball
                // in play, so a new class has to be numbered on the proper side of PC_WALK.
                if (pitch_class <= PC_WALK) {
                    EXPECT_EQ(row.widths[PR_IN_PLAY], 0);
                }
            }
}

// Every draw of every row, the widened 3-0 ranges' too, and a count
// beyond the tables, which reads its nearest row.
TEST_F(PitchSequence, EachDrawGivesTheResultWhoseWidthItFallsIn)
{
    for (int pitch_class = 0; pitch_class < PC_COUNT; ++pitch_class)
        for (int balls = -1; balls <= 4; ++balls)
            for (int strikes = -1; strikes <= 3; ++strikes) {
                const PITCH_RESULT_ROW &row = pitch_result_row(pitch_class, balls, strikes);
                int expected = PR_BALL;
                // The bound is the running sum of the widths, in the order of the result numbers
                // from PR_BALL to PR_IN_PLAY. With widths of 300 and 200, draws to 300 give the
                // first result and 301 to 500 the second.
                int bound = row.widths[PR_BALL];
                for (int draw = 0; draw <= 2001; ++draw) {
                    // A loop and not a single step, since results of width 0 must be passed over
                    // at once. It stops at PR_IN_PLAY, so draws past the row's total are expected
                    // to give that result, and draw 0 gives a ball even where the ball's width is
                    // 0.
                    while (expected < PR_IN_PLAY && draw > bound)
                        bound += row.widths[++expected];
                    ASSERT_EQ(pitch_result_of_draw(pitch_class, balls, strikes, draw), expected)
                        << pitch_class << " " << balls << "-" << strikes << " draw " << draw;
                }
            }
}

// The generator's state whose next step gives the raw draw: the step undone
// with its multiplier's inverse modulo 2^32.
uint32_t state_before_raw_draw(int raw)
{
    // The generator's step is state * 214013 + 2531011 modulo 2^32, and the raw draw is read from
    // bit 16 upward.
    constexpr uint32_t MULTIPLIER = 214013u;
    // An odd number times itself is 1 modulo 8, so the multiplier is its own inverse in the lowest
    // 3 bits. The rounds then give 6, 12, 24 and 48 right bits, past the 32 needed, and a further
    // round changes nothing.
    uint32_t inverse = MULTIPLIER;   // right in 3 bits, each round doubles them
    for (int round = 0; round < 5; ++round)
        inverse *= 2u - MULTIPLIER * inverse;
    // Undoes the step backwards: take off the increment, then multiply by the inverse. Unsigned
    // arithmetic wraps, so raw 0 works too. For raw 1 the next state is 65536, which shifted down
    // by 16 is 1.
    return ((static_cast<uint32_t>(raw) << 16) - 2531011u) * inverse;
}

// Every raw draw in every row of the tables gives the result of the draw of
// the row's range from the same state, and moves the generator as far.
TEST_F(PitchSequence, EveryRawDrawGivesTheResultOfItsDrawOfTheRange)
{
    BATTING_RATING_SET &hitting = made->batter->true_batting_ratings.overall;
    // With either rating high enough the 3-0 draw would use another range than the row read below,
    // and the reference draw would no longer match.
    hitting.power = 50;   // no widened 3-0 row
    hitting.contact = 50;
    for (int pitch_class = 0; pitch_class < PC_COUNT; ++pitch_class)
        for (int balls = 0; balls < 4; ++balls)
            for (int strikes = 0; strikes < 3; ++strikes) {
                made->balls = static_cast<int16_t>(balls);
                made->strikes = static_cast<int16_t>(strikes);
                const int range = pitch_result_row(pitch_class, balls, strikes).range;
                for (int raw = 0; raw <= GAME_RAND_MAX; ++raw) {
                    // Seeding with the state before the wanted raw draw makes the next step
                    // produce exactly that draw, so the loop covers each one instead of sampling
                    // them.
                    set_game_random_seed(state_before_raw_draw(raw));
                    const int expected = pitch_result_of_draw(pitch_class, balls, strikes, get_random_number(range));
                    const uint32_t after = get_game_random_state();
                    set_game_random_seed(state_before_raw_draw(raw));
                    ASSERT_EQ(draw_pitch_result(made.get(), pitch_class), expected)
                        << pitch_class << " " << balls << "-" << strikes << " raw " << raw;
                    // The state matters as much as the result: a form that drew twice, or not at
                    // all, would shift the draws of everything that follows in the game.
                    ASSERT_EQ(get_game_random_state(), after);
                }
            }
}

// Every chance, those past both ends too, against every raw draw.
TEST(PitchDraws, ADrawOf100AtMostAChanceIsTheDrawOfTheRangeAtMostIt)
{
    // Beyond 0 and 100 the answer no longer depends on the draw, yet the generator must still move
    // as it does for a real draw; a shortcut that skipped it would fail on the state.
    for (int chance = -2; chance <= 102; ++chance)
        for (int raw = 0; raw <= GAME_RAND_MAX; ++raw) {
            set_game_random_seed(state_before_raw_draw(raw));
            const bool expected = get_random_number(100) <= chance;
            const uint32_t after = get_game_random_state();
            set_game_random_seed(state_before_raw_draw(raw));
            ASSERT_EQ(draw_of_100_at_most(chance), expected) << "chance " << chance << " raw " << raw;
            ASSERT_EQ(get_game_random_state(), after);
        }
}

// The engine's fixed draws at most a value, and the ends of a range.
TEST(PitchDraws, EachFixedDrawAtMostAValueIsTheDrawOfTheRangeAtMostIt)
{
    // The range and value repeat the template arguments, because a function pointer cannot tell
    // them. The two must agree, or the reference would be a different draw.
    const struct {
        int range;
        int value;
        bool (*at_most)();
    } draws[] = {
        {60000, 9, random_number_at_most<60000, 9>}, {20, 1, random_number_at_most<20, 1>},
        {1000, 1, random_number_at_most<1000, 1>},   {7, 0, random_number_at_most<7, 0>},
        {7, 7, random_number_at_most<7, 7>},         {1, 1, random_number_at_most<1, 1>},
        {2000, 3, random_number_at_most<2000, 3>},   {15, 1, random_number_at_most<15, 1>},
        {10, 1, random_number_at_most<10, 1>},       {3, 1, random_number_at_most<3, 1>},
    };
    for (const auto &draw : draws)
        for (int raw = 0; raw <= GAME_RAND_MAX; ++raw) {
            set_game_random_seed(state_before_raw_draw(raw));
            const bool expected = get_random_number(draw.range) <= draw.value;
            const uint32_t after = get_game_random_state();
            set_game_random_seed(state_before_raw_draw(raw));
            ASSERT_EQ(draw.at_most(), expected) << draw.range << " at most " << draw.value << " raw " << raw;
            ASSERT_EQ(get_game_random_state(), after);
        }
}

// A value known only at run time against each raw draw: the throw over's
// table, and a small range's with its last value too.
TEST(PitchDraws, ATableDrawAtMostAValueIsTheDrawOfTheRangeAtMostIt)
{
    // The same function name as in the test above, but the pointer type with an int parameter
    // picks the overload whose value is given at run time. The second template argument is the
    // largest value asked of it, so the loop stops there.
    const struct {
        int range;
        int most;
        bool (*at_most)(int);
    } draws[] = {{3000, 1000, random_number_at_most<3000, 1000>}, {7, 7, random_number_at_most<7, 7>}};
    for (const auto &draw : draws)
        for (int value = 0; value <= draw.most; ++value)
            for (int raw = 0; raw <= GAME_RAND_MAX; ++raw) {
                set_game_random_seed(state_before_raw_draw(raw));
                const bool expected = get_random_number(draw.range) <= value;
                const uint32_t after = get_game_random_state();
                set_game_random_seed(state_before_raw_draw(raw));
                ASSERT_EQ(draw.at_most(value), expected) << draw.range << " at most " << value << " raw " << raw;
                ASSERT_EQ(get_game_random_state(), after);
            }
}

// The whole-number draws against the scaled ones for every raw draw: the
// draw at most and below a value on both sides of the range's ends, and the
// percent chance at the usual percent and off it.
TEST(PitchDraws, WholeNumberDrawsAreTheScaledDrawsOfEveryRawDraw)
{
    const struct {
        int range;
        bool (*at_most)(int);
        bool (*below)(int);
        bool (*chance)(int, int);
    } draws[] = {
        {2, drawn_at_most<2>, drawn_below<2>, chance_percent_of<2>},
        {430, drawn_at_most<430>, drawn_below<430>, chance_percent_of<430>},
        {600, drawn_at_most<600>, drawn_below<600>, chance_percent_of<600>},
        {1000, drawn_at_most<1000>, drawn_below<1000>, chance_percent_of<1000>},
        {2200, drawn_at_most<2200>, drawn_below<2200>, chance_percent_of<2200>},
        {95000, drawn_at_most<95000>, drawn_below<95000>, chance_percent_of<95000>},
        {250000, drawn_at_most<250000>, drawn_below<250000>, chance_percent_of<250000>},
    };
    // Runs the scaled form first as the reference, then the whole-number form from the same state.
    // It returns a bool because ASSERT macros can only stand in a function returning void; the
    // caller asserts and names the case.
    const auto same_draw = [](int raw, auto whole, auto scaled) {
        set_game_random_seed(state_before_raw_draw(raw));
        const auto expected = scaled();
        const uint32_t after = get_game_random_state();
        set_game_random_seed(state_before_raw_draw(raw));
        const auto drawn = whole();
        return drawn == expected && get_game_random_state() == after;
    };
    for (const auto &d : draws) {
        // The two extreme integers catch a form that overflows when it multiplies the value. For
        // the range 2 some entries coincide, such as 2 / 3 = 0, which only repeats a case.
        const int values[] = {INT32_MIN, -1, 0, 1, 2, d.range / 3, d.range - 1, d.range, d.range + 1, INT32_MAX};
        for (int raw = 0; raw <= GAME_RAND_MAX; ++raw) {
            for (int value : values) {
                ASSERT_TRUE(same_draw(raw, [&] { return d.at_most(value); },
                                      [&] { return get_random_number(d.range) <= value; }))
                    << d.range << " at most " << value << " raw " << raw;
                ASSERT_TRUE(same_draw(raw, [&] { return d.below(value); },
                                      [&] { return get_random_number(d.range) < value; }))
                    << d.range << " below " << value << " raw " << raw;
                for (int percent : {100, 85, 130, 0})
                    ASSERT_TRUE(same_draw(raw, [&] { return d.chance(value, percent); },
                                          [&] { return random_chance_percent(value, d.range, percent); }))
                        << d.range << " chance " << value << " at " << percent << "% raw " << raw;
            }
        }
    }
}

TEST_F(PitchSequence, ThreeAndOhPutsTheBallInPlayOnlyForStrongBatters)
{
    PLAYER *batter = made->batter;
    // One below both limits, then each limit reached alone: power 80 or contact 130 is enough, the
    // other rating may be low.
    const struct {
        int16_t power;
        uint8_t contact;
        bool in_play;
    } batters[] = {{79, 129, false}, {80, 50, true}, {50, 130, true}, {150, 50, true}};
    set_game_random_seed(30);
    for (const auto &b : batters) {
        SCOPED_TRACE(b.power);
        batter->true_batting_ratings.overall.power = b.power;
        batter->true_batting_ratings.overall.contact = b.contact;
        made->balls = 3;
        made->strikes = 0;
        int in_play = 0;
        for (int i = 0; i < 5000; ++i)
            in_play += draw_pitch_result(made.get(), PC_OUT_IN_PLAY) == PR_IN_PLAY ? 1 : 0;
        // Only whether it happens at all is checked, not how often; for the first batter a single
        // ball in play among the 5000 draws is a failure.
        EXPECT_EQ(in_play > 0, b.in_play);
    }
}

TEST_F(PitchSequence, ATakingBatterNeverFouls)
{
    set_game_random_seed(2);
    for (int outcome : {PA_SINGLE, PA_GROUND_OUT, PA_STRIKEOUT, PA_WALK}) {
        for (int i = 0; i < 2000; ++i) {
            // Set anew for each pitch, since build_next_pitch can itself change the outcome, as
            // the hit and run test shows.
            made->pa_outcome = outcome;
            // Remainders by 3 and by 2 run through the six counts from 0-0 to 2-1, for example i =
            // 5 gives 2-1. None has three balls or two strikes, where the outcome would limit the
            // possible results.
            made->balls = static_cast<int16_t>(i % 3);
            made->strikes = static_cast<int16_t>(i % 2);
            made->batting_order_call = 2;
            build_next_pitch(made.get());
            ASSERT_NE(made->pitch, nullptr);
            EXPECT_NE(made->pitch_result, PR_FOUL);
            EXPECT_NE(made->pitch_result, PR_IN_PLAY);
            // Hands the pitch back to the store before the next one is built.
            made->pitch_store.reset();
        }
    }
}

TEST_F(PitchSequence, HitBatterOrderEndsOnTheFirstPitch)
{
    made->pa_outcome = PA_HIT_BY_PITCH;
    made->pitching_order = PO_HIT_BATTER;
    set_game_random_seed(8);
    build_next_pitch(made.get());
    // For a hit batter PR_IN_PLAY marks the pitch that ends the appearance, not a batted ball.
    EXPECT_EQ(made->pitch_result, PR_IN_PLAY);
}

TEST_F(PitchSequence, SpeedsByClassAndType)
{
    // Starts as true so that the check below proves the function wrote false; 21 is the first
    // class past the last valid one.
    bool adjusted = true;
    EXPECT_EQ(pitch_base_speed(21, &adjusted), 75);
    EXPECT_FALSE(adjusted);
    // The hidden number moves the share by a hundredth a point: for type 2 it is 0.88 at 0, 0.91
    // at 3 and 0.87 at -1. The product is rounded, and then the changeup and curveball are raised
    // to their least speeds.
    const struct {
        int speed;
        int type;
        int hidden;
        int before_spread;
    } cases[] = {
        {80, 6, 0, 62},   // changeup: 60.8 becomes 61, raised to 62
        {80, 3, 4, 65},   // curveball: 80 x 0.76 = 60.8, 61 raised to 65
        {90, 2, 3, 82},   // slider: 90 x 0.91 = 81.9
        {95, 5, 2, 87},   // forkball: 95 x 0.92 = 87.4
        {88, 1, 0, 88},
        {80, 2, -1, 70},    // a negative hidden number: 80 x 0.87 = 69.6
        {130, 2, 0, 114},   // past the tabled speeds: 130 x 0.88 = 114.4
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(off_speed_before_spread(c.speed, c.type, c.hidden), c.before_spread);
    }
}

// Each class's slowest fastball and its one draw above it; outside 0..20
// the speed is 75 with no draw.
TEST(PitchSpeeds, EachVelocityClassDrawsOnceAboveItsSlowestFastball)
{
    // States the expected speeds apart from the engine's own table, giving back the slowest
    // fastball and, through the pointer, the range of the draw added to it.
    const auto expected = [](int velocity_class, int *spread) {
        *spread = 3;
        if (velocity_class == 0 || velocity_class == 1) {
            *spread = 5;
            return velocity_class == 0 ? 70 : 75;
        }
        if (velocity_class == 2) {
            *spread = 4;
            return 79;
        }
        if (velocity_class == 9) {
            *spread = 2;
            return 88;
        }
        if (velocity_class == 20)
            return 100;
        // The step from 78 to 79 leaves a gap at class 9: class 8 starts at 86, class 9 at 88 and
        // class 10 at 89.
        if (velocity_class >= 3 && velocity_class <= 19)
            return velocity_class + (velocity_class <= 8 ? 78 : 79);
        *spread = 0;
        return 75;
    };
    for (int velocity_class = -2; velocity_class <= 25; ++velocity_class) {
        SCOPED_TRACE(velocity_class);
        int spread = 0;
        const int slowest = expected(velocity_class, &spread);
        for (uint32_t seed : {1u, 77u, 1901u, 40000u}) {
            set_game_random_seed(seed);
            const int draw = get_random_number(spread);
            const uint32_t after = get_game_random_state();
            set_game_random_seed(seed);
            // Starts as the opposite of the expected answer, so a function that left the flag
            // alone would fail in either case.
            bool adjust_fast = spread == 0;
            EXPECT_EQ(pitch_base_speed(velocity_class, &adjust_fast), slowest + draw);
            EXPECT_EQ(adjust_fast, spread != 0);
            EXPECT_EQ(get_game_random_state(), after);
        }
    }
}

TEST(PitchSpeeds, TheVelocityShareIsTheRoundedProductForEveryRating)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop. The
    // products are whole fifths, so none falls on a half and the rounding has no ties.
    for (int velocity = 0; velocity <= 255; ++velocity)
        ASSERT_EQ(velocity_share(static_cast<uint8_t>(velocity)), round_to_int(1.2 * velocity)) << velocity;
}

// Past 85 percent of his day's limit a pitcher's fastball is a mile an
// hour slower, and one more for every five pitches further: the same draws
// made rested and tired differ by that alone, for a limit past the usual
// ones too.
TEST_F(PitchSequence, ATiredPitcherThrowsSlowerPastHisTiringCount)
{
    made->pa_outcome = PA_GROUND_OUT;
    made->pitcher->pitch_mix.clear();   // fastballs, whose spread is added after
    PLAYER_GAME_BLOCK &block = made->pitcher->game_block;
    // Slower by 1 + (pitches - 85% of limit) / 5 once past that mark. Limit 100 at 100 pitches: 15
    // past 85, 1 + 3 = 4. Limit 300 at 290: 35 past 255, 1 + 7 = 8. Exactly on the mark, as 340 of
    // 400, nothing is lost.
    const struct {
        int limit;
        int pitches;
        int slower;
    } cases[] = {{100, 85, 0}, {100, 86, 1}, {100, 100, 4}, {300, 290, 8}, {400, 340, 0}, {400, 350, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.pitches);
        // Each call sets the limit, the pitches and the seed itself, so the two calls in the
        // subtraction below may run in either order.
        const auto speed_after = [&](int pitches) {
            block.pitch_limit_today = static_cast<int16_t>(c.limit);
            block.pitches_today = static_cast<int16_t>(pitches);
            set_game_random_seed(1901);
            build_next_pitch(made.get());
            // The speed is copied out before the store is reset, as the pitch must not be read
            // after that.
            const int speed = made->pitch->speed;
            made->pitch_store.reset();
            return speed;
        };
        EXPECT_EQ(speed_after(0) - speed_after(c.pitches), c.slower);
    }
}

TEST_F(PitchSequence, UnseenPitchesKeepTheMiddleCells)
{
    // The test rests on a game that plays by itself; if it did not, the checks on unseen pitches
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(made->automatic);
    made->detailed = 0;
    made->pa_outcome = PA_GROUND_OUT;
    set_game_random_seed(9);
    for (int i = 0; i < 50; ++i) {
        build_next_pitch(made.get());
        EXPECT_EQ(made->pitch->location_x_cell, 3);
        EXPECT_EQ(made->pitch->location_y_cell, 4);
        EXPECT_EQ(made->pitch->location_x, 0);
        EXPECT_EQ(made->pitch->location_y, 0);
        // Only the placing is left out for an unseen pitch; its speed is still worked out.
        EXPECT_GT(made->pitch->speed, 0);
        made->pitch_store.reset();
    }
    made->detailed = 1;   // a recorded game places its pitches
    // A placed pitch may happen to land on 0, 0, so one pitch off the middle among the 50 is
    // enough.
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
        build_next_pitch(made.get());
        moved = moved || made->pitch->location_x != 0 || made->pitch->location_y != 0;
        EXPECT_GE(made->pitch->location_x, -36);
        EXPECT_LE(made->pitch->location_x, 59);
        made->pitch_store.reset();
    }
    EXPECT_TRUE(moved);
}

TEST_F(PitchSequence, HitAndRunSuccessScalesTheSingles)
{
    PLAYER *batter = made->batter;
    batter->true_batting_ratings.overall.contact = 50;
    batter->true_batting_ratings.overall.strikeouts = 50;
    made->pitcher->true_pitching_ratings.overall.stuff = 50;   // contact value 250
    int singles[3] = {};
    const int factors[3] = {0, 100, 200};
    for (int f = 0; f < 3; ++f) {
        app_state.engine_factors.percent[static_cast<size_t>(ENGINE_FACTOR::GAME_HIT_RUN_SUCCESS)] = factors[f];
        // The same seed for each factor, so the three runs start from the same draws and differ
        // through the percentage.
        set_game_random_seed(1234);
        for (int i = 0; i < 20000; ++i) {
            // A successful hit and run turns the strikeout into a single in the game itself.
            // Without setting it back, one success would be counted again on the passes after it.
            made->pa_outcome = PA_STRIKEOUT;
            made->balls = 0;
            made->strikes = 0;
            made->pitching_order = 1;
            made->batting_order_call = 12;
            build_next_pitch(made.get());
            singles[f] += made->pa_outcome == PA_SINGLE ? 1 : 0;
            made->pitch_store.reset();
        }
    }
    std::printf("hit-and-run singles at 0/100/200: %d %d %d\n", singles[0], singles[1], singles[2]);
    EXPECT_EQ(singles[0], 0);
    // At least 1.5 percent of the 20000 tries, so that the ratio below rests on enough singles; at
    // factor 200 there should be about twice as many.
    EXPECT_GT(singles[1], 300);
    EXPECT_NEAR(double(singles[2]) / singles[1], 2.0, 0.2);
}

// The hit batsman's pitch is placed on his side and is never matched to a
// batted-ball direction (a stale one from the last ball in play here).
TEST_F(PitchSequence, AHitBatsmansPitchStaysOnHisSide)
{
    made->pa_outcome = PA_HIT_BY_PITCH;
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left);
        made->batter_bats_left = left ? 1 : 0;
        made->ball_direction = left ? 0 : 6;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            set_game_random_seed(seed);
            // The pitch is made by hand, since place_pitch is called here without build_next_pitch
            // and works on the game's current pitch.
            made->pitch = made->pitch_store.acquire();
            // The result is the same as for a batted ball, so placing has to tell the two apart by
            // the outcome, and this is where a stale direction could slip in.
            made->pitch->result = PR_IN_PLAY;
            place_pitch(made.get(), 0);
            // Cells 0 and 6 lie three to either side of the middle cell 3: a left-handed batter is
            // hit at 0, a right-handed one at 6.
            EXPECT_EQ(made->pitch->location_x_cell, left ? 0 : 6) << seed;
            made->pitch_store.reset();
        }
    }
}

TEST_F(PitchSequence, EveryPitchOutIsCounted)
{
    made->pa_outcome = PA_GROUND_OUT;
    made->pitching_order = 9;   // pitch out
    // The counters belong to the shared database and keep adding up, so only the difference over
    // these three pitches is checked.
    const int32_t before = database.engine_counters.events[EE_PITCH_OUTS];
    for (int i = 0; i < 3; ++i) {
        build_next_pitch(made.get());
        EXPECT_EQ(made->pitch->result, PR_BALL);
        made->pitch_store.reset();
    }
    EXPECT_EQ(database.engine_counters.events[EE_PITCH_OUTS] - before, 3);
}

TEST_F(PitchSequence, CountPitchBooksTheCountAndTheCounters)
{
    PLAYER *pitcher = made->pitcher;
    PLAYER *batter = made->batter;
    // The strikes go 1, 2, stay at 2 on the third foul, and reach 3 on the called strike; the ball
    // in play leaves the count alone. In the pitcher's book all but the ball are strikes, 5 of 6.
    const int results[] = {PR_BALL, PR_FOUL, PR_FOUL, PR_FOUL, PR_CALLED_STRIKE, PR_IN_PLAY};
    for (int result : results) {
        made->pitch = made->pitch_store.acquire();
        made->pitch->result = result;
        count_pitch(made.get());
        // Counting moves the pitch into the list of the plate appearance and clears the current
        // pointer, so a new one must be acquired for each result.
        EXPECT_EQ(made->pitch, nullptr);
    }
    EXPECT_EQ(made->balls, 1);
    EXPECT_EQ(made->strikes, 3);
    EXPECT_EQ(pitcher->game_block.pitches_today, 6);
    EXPECT_EQ(pitcher->game_block.strikes_today, 5);
    // The last slot of the fatigue days is the one today's pitches go to.
    EXPECT_EQ(pitcher->fatigue_pitches[FATIGUE_DAYS - 1], 6);
    EXPECT_EQ(batter->game_block.pitches_seen_today, 6);
    EXPECT_EQ(made->pa_pitches.count(), 6);
    // Index 5 is the last of the six pitches. Freeing the list must first save that pitch's speed,
    // and 93 shows it was taken from there.
    made->pa_pitches.get_as<GAME_PITCH>(5)->speed = 93;
    free_pa_pitches(made.get());
    EXPECT_EQ(made->pa_pitches.count(), 0);
    EXPECT_EQ(made->last_pitch_speed, 93);
}

}   // namespace
