// rate_conversions_test.cpp - ratings turn into the rates the game draws
// against and back without drifting, at their edges and over a grid.
#include "model/ratings/rate_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "model/people/player.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/split_ratios.h"

namespace {

// This tolerance covers floating-point rounding alone. Where a rating has been rounded to a whole
// number, the tests allow a difference of 1 instead.
constexpr double RATE_CONVERSIONS_CLOSE = 1e-9;

// The casts do not check their range: a contact of 300 would become 44. Callers must keep to 0 to
// 255 except for power, which is wider and goes up to 350 in the grid.
BATTING_RATING_SET batting_set(int contact, int gap, int eye, int strikeouts, int hp, int babip, int power)
{
    BATTING_RATING_SET set;
    set.contact = static_cast<uint8_t>(contact);
    set.gap = static_cast<uint8_t>(gap);
    set.eye = static_cast<uint8_t>(eye);
    set.strikeouts = static_cast<uint8_t>(strikeouts);
    set.hp = static_cast<uint8_t>(hp);
    set.babip = static_cast<uint8_t>(babip);
    set.power = static_cast<int16_t>(power);
    return set;
}

// Balk, hit batsmen and wild pitches are constants that other tests count on: the 6 enters the
// expected batters faced, and the inverse conversion must return all three unchanged.
PITCHING_RATING_SET pitching_set(int stuff, int control, int movement)
{
    PITCHING_RATING_SET set;
    set.stuff = static_cast<uint8_t>(stuff);
    set.control = static_cast<uint8_t>(control);
    set.movement = static_cast<uint8_t>(movement);
    set.balk = 2;
    set.hp = 6;
    set.wild_pitch = 4;
    return set;
}

// The batting average a contact rating stands for.
double contact_average(int contact)
{
    // The two slopes meet at 100, where 100 / 500 + 0.065 is 0.265. Below that a point is worth
    // .002 and above it .001, so 50 stands for .165 and 250 for .415.
    return contact > 100 ? (contact - 100) / 1000.0 + 0.265 : contact / 500.0 + 0.065;
}

// This is a fully specified pitcher, because the conversions read more than the rating set:
// height, hand, ground/fly and pitches also move the results. The hidden numbers are fixed so that
// anything derived from them repeats.
struct PITCHER_FIXTURE {
    PLAYER player;
    PITCHER_FIXTURE()
    {
        player.position = POSITION_PITCHER;
        player.role = 11;
        player.throws = 1;
        player.height = 183;
        player.true_pitching_ratings.misc.ground_fly = 54;
        player.true_pitching_ratings.misc.velocity = 14;
        player.true_pitching_ratings.misc.stamina = 120;
        player.hidden_number_1 = 4419021;
        player.hidden_number_2 = 1200377;
        player.hidden_number_3 = 7702316;
        player.hidden_number_4 = 3021;
        player.hidden_number_5 = 915;
        player.date_of_birth.year = 2001;
    }
};

} // namespace

TEST(RateConversions, BattingEdgeCases)
{
    PLAYER player;
    struct CASE {
        const char *name;
        void (*check)(const PLAYER &player);
    };
    const CASE cases[] = {
        {"contact 100 seeds .265 and 101 seeds .266, through a missing babip", [](const PLAYER &p) {
             // power 0 and avoidance 100: no home runs, 100 strikeouts, 450 balls in play.
             for (const auto &[contact, byte] : {std::pair{100, 124}, std::pair{101, 125}}) {
                 SCOPED_TRACE(contact);
                 // A babip of 0 means missing. The conversion fills it in within the set it is
                 // given, which is why the set is passed by address and examined afterwards.
                 BATTING_RATING_SET set = batting_set(contact, 70, 100, 100, 5, 0, 0);
                 BATTING_RATES rates;
                 convert_batting_ratings_to_rates(p, &rates, &set, 550, false);
                 // For contact 100, .265 x 550 = 145.75 hits over 450 balls in play is .3239, or
                 // 123.9 on the scale, stored as 124. For 101 it is 146.3 / 450 = .3251, stored as
                 // 125.
                 EXPECT_EQ(set.babip, byte);   // (contact average x 550) / 450 on the babip scale
                 EXPECT_NEAR(rates.babip, (byte - 100) / 1000.0 + 0.3,
                             RATE_CONVERSIONS_CLOSE); // the filled byte is used
                 // The average follows from the rounded byte, not from the contact rating: 450 x
                 // .324 / 550 is about .2651 rather than .265.
                 EXPECT_NEAR(rates.average, 450 * rates.babip / 550, RATE_CONVERSIONS_CLOSE);
             }
         }},
        {"strikeout avoidance 20, 100 and 175 give 200, 100 and 40 strikeouts, and back", [](const PLAYER &p) {
             // The scale has two slopes: from 20 to 100 a point saves 1.25 strikeouts, from 100 to
             // 175 only 0.8.
             for (const auto &[avoidance, strikeouts] : {std::pair{20, 200}, std::pair{100, 100}, std::pair{175, 40}}) {
                 SCOPED_TRACE(avoidance);
                 BATTING_RATING_SET set = batting_set(100, 70, 100, avoidance, 5, 100, 100);
                 BATTING_RATES rates;
                 convert_batting_ratings_to_rates(p, &rates, &set, 550, false);
                 EXPECT_NEAR(rates.strikeouts, strikeouts, RATE_CONVERSIONS_CLOSE);
                 BATTING_RATING_SET back;
                 convert_batting_rates_to_ratings(&rates, &back);
                 EXPECT_EQ(back.strikeouts, avoidance);
             }
         }},
        {"avoidance from 188 up strikes out 30 times, and 30 comes back as 188", [](const PLAYER &p) {
             // Continuing at 0.8 a point, the floor of 30 strikeouts is reached at 187.5, which
             // rounds to 188. Higher ratings share that floor, so the way back cannot tell them
             // apart.
             for (int avoidance : {188, 200, 225, 250}) {
                 BATTING_RATING_SET set = batting_set(100, 70, 100, avoidance, 5, 100, 100);
                 BATTING_RATES rates;
                 convert_batting_ratings_to_rates(p, &rates, &set, 550, false);
                 EXPECT_NEAR(rates.strikeouts, 30, RATE_CONVERSIONS_CLOSE) << avoidance;
                 BATTING_RATING_SET back;
                 convert_batting_rates_to_ratings(&rates, &back);
                 EXPECT_EQ(back.strikeouts, 188) << avoidance;
             }
         }},
        {"a volume of 0 at-bats is one at-bat", [](const PLAYER &p) {
             BATTING_RATING_SET set = batting_set(100, 70, 100, 100, 5, 100, 100);
             BATTING_RATES rates;
             convert_batting_ratings_to_rates(p, &rates, &set, 0, false);
             EXPECT_EQ(rates.at_bats, 1);
             // Power 100 stands for 16 home runs in 550 at-bats, scaled here to a single one.
             // Taking a volume of 0 as 1 keeps the averages from dividing by zero.
             EXPECT_NEAR(rates.home_runs, 16 / 550.0, RATE_CONVERSIONS_CLOSE);
             EXPECT_TRUE(std::isfinite(rates.slugging) && std::isfinite(rates.on_base));
         }},
        {"triples: a fixed tenth, the stored ratio, else by speed", [](const PLAYER &p) {
             BATTING_RATING_SET set = batting_set(100, 105, 100, 100, 5, 100, 100);   // 30 extra-base hits
             BATTING_RATES rates;
             // The last argument selects the fixed tenth: 30 x 0.1 = 3, whatever the player's
             // speed or stored ratio.
             convert_batting_ratings_to_rates(p, &rates, &set, 550, true);
             EXPECT_NEAR(rates.triples, 3, RATE_CONVERSIONS_CLOSE);
             PLAYER fast;
             fast.running_ratings.speed = 150;   // 10 - round(3) = 7
             convert_batting_ratings_to_rates(fast, &rates, &set, 550, false);
             EXPECT_NEAR(rates.triples, 30 / 7.0, RATE_CONVERSIONS_CLOSE);
             // A stored ratio takes precedence over speed. Of the 30 extra-base hits, 30 x 0.2 = 6
             // are triples and the remaining 24 doubles, so the two always add up to the gap
             // rating's figure.
             fast.rating_factors[TRIPLES_RATIO] = 0.2;
             convert_batting_ratings_to_rates(fast, &rates, &set, 550, false);
             EXPECT_NEAR(rates.triples, 6, RATE_CONVERSIONS_CLOSE);
             EXPECT_NEAR(rates.doubles, 24, RATE_CONVERSIONS_CLOSE);
             (void)p;
         }},
        {"bytes without a range saturate instead of wrapping", [](const PLAYER &) {
             // The doubles and hit batsmen are far beyond what a byte can express, so they must
             // stop at 255 instead of keeping their low eight bits. Hits, walks and home runs are
             // left unset, which puts their ratings at the bottom of the scale, 1 rather than 0.
             BATTING_RATES rates;
             rates.at_bats = 550;
             rates.doubles = 90;
             rates.hit_by_pitch = 400;
             BATTING_RATING_SET set;
             convert_batting_rates_to_ratings(&rates, &set);
             EXPECT_EQ(set.gap, 255);
             EXPECT_EQ(set.hp, 255);
             EXPECT_EQ(set.power, 1);    // no home runs is the bottom of the scale
             EXPECT_EQ(set.eye, 1);
             EXPECT_EQ(set.contact, 1);
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(player);
    }
}

TEST(RateConversions, RateBabipCountsAtBats)
{
    BATTING_RATES rates;
    rates.hits = 150;
    rates.home_runs = 20;
    rates.strikeouts = 100;
    rates.plate_appearances = 600;   // not part of it
    // With at-bats unset, the call fills in 550 and writes it back to the record. The result is
    // (150 - 20) / (550 - 100 - 20) = 130 / 430; the 600 plate appearances would have given
    // another divisor.
    compute_rate_babip(&rates);
    EXPECT_EQ(rates.at_bats, 550);
    EXPECT_NEAR(rates.babip, 130.0 / 430, RATE_CONVERSIONS_CLOSE);
    // Now 120 - 100 - 20 leaves nothing in play, and the answer is 0 instead of a division by
    // zero.
    rates.at_bats = 120;
    compute_rate_babip(&rates);
    EXPECT_EQ(rates.babip, 0);   // no balls in play
}

// The figure alone is the completed record's, bit for bit, and leaves the
// record as it was.
TEST(RateConversions, TheBabipAloneIsTheCompletedRecordsAndChangesNothing)
{
    // The cases cover at-bats that have to be filled in, an ordinary record, and two without balls
    // in play. The last uses fractions that binary cannot hold exactly, so a different order of
    // subtraction could show in the final bits.
    const struct {
        double at_bats, hits, home_runs, strikeouts;
    } cases[] = {{0, 150, 20, 100}, {550, 150, 20, 100}, {120, 40, 20, 100}, {0, 0, 0, 550}, {0.3, 0.2, 0.1, 0.1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at_bats);
        BATTING_RATES rates;
        rates.at_bats = c.at_bats;
        rates.hits = c.hits;
        rates.home_runs = c.home_runs;
        rates.strikeouts = c.strikeouts;
        // No real babip is negative, so this marker reveals whether rate_babip wrote to the
        // record.
        rates.babip = -1;
        // The full computation works on a copy because it changes its argument, while the original
        // must still be untouched for the second call.
        BATTING_RATES completed = rates;
        compute_rate_babip(&completed);
        const double alone = rate_babip(rates);
        // Comparing bytes is stricter than ==, which would accept 0.0 and -0.0 as the same.
        EXPECT_EQ(std::memcmp(&alone, &completed.babip, sizeof alone), 0) << alone << " " << completed.babip;
        EXPECT_EQ(rates.at_bats, c.at_bats);
        EXPECT_EQ(rates.babip, -1);
    }
}

TEST(RateConversions, BattingRoundTripOverAGrid)
{
    PLAYER player;
    player.running_ratings.speed = 100;
    // With these steps the grid has 7 x 7 x 7 x 7 x 4 x 7 x 8 = 537,824 sets. Each failure returns
    // at once, so a broken conversion reports its first bad set instead of flooding the output.
    const int steps[] = {10, 50, 90, 130, 170, 210, 250};
    const int powers[] = {10, 60, 110, 160, 210, 260, 310, 350};
    int checked = 0;
    for (int contact : steps)
        for (int gap : steps)
            for (int eye : steps)
                for (int avoidance : steps)
                    for (int hp : {0, 10, 130, 250})
                        for (int babip : steps)
                            for (int power : powers) {
                                BATTING_RATING_SET set = batting_set(contact, gap, eye, avoidance, hp, babip, power);
                                BATTING_RATES rates;
                                convert_batting_ratings_to_rates(player, &rates, &set, 550, false);
                                BATTING_RATING_SET back;
                                convert_batting_rates_to_ratings(&rates, &back);
                                // At the strikeout floor several avoidance ratings give the same
                                // rate, so the original cannot be recovered and its comparison is
                                // skipped.
                                const bool avoidance_clamped = rates.strikeouts <= FEWEST_BATTER_STRIKEOUTS;
                                if (std::abs(back.gap - gap) > 1 || std::abs(back.eye - eye) > 1 ||
                                    (!avoidance_clamped && std::abs(back.strikeouts - avoidance) > 1) ||
                                    std::abs(back.hp - hp) > 1 || std::abs(back.babip - babip) > 1 ||
                                    std::abs(back.power - power) > 1) {
                                    ADD_FAILURE() << contact << ' ' << gap << ' ' << eye << ' ' << avoidance << ' '
                                                  << hp << ' ' << babip << ' ' << power;
                                    return;
                                }
                                // Contact comes back as the one the other three imply.
                                if (back.contact > 1 && back.contact < 250 &&
                                    std::abs(contact_average(back.contact) - rates.average) >
                                        0.001 + RATE_CONVERSIONS_CLOSE) {
                                    // The allowed .001 is half a contact point below 100, the most
                                    // that rounding to a whole rating can cost there. Results at 1
                                    // or from 250 up are left out because the average may lie
                                    // beyond the scale.
                                    ADD_FAILURE() << "contact " << int(back.contact) << " for " << rates.average;
                                    return;
                                }
                                // A second trip changes nothing.
                                BATTING_RATES again;
                                // A copy is needed because the set is first read, then overwritten
                                // by the way back, while the first trip's result must remain for
                                // comparison.
                                BATTING_RATING_SET twice = back;
                                convert_batting_ratings_to_rates(player, &again, &twice, 550, false);
                                convert_batting_rates_to_ratings(&again, &twice);
                                // Contact may still move by one, but babip has to be stable after
                                // a single trip.
                                if (std::abs(twice.contact - back.contact) > 1 || twice.babip != back.babip) {
                                    ADD_FAILURE() << "second trip moved " << int(back.contact);
                                    return;
                                }
                                ++checked;
                            }
    EXPECT_GT(checked, 0);
}

TEST(RateConversions, PitchingEdgeCases)
{
    PITCHER_FIXTURE fixture;
    const PLAYER &player = fixture.player;
    PITCHING_RATES rates;
    convert_pitching_ratings_to_rates(550, true, false, 0.3, pitching_set(100, 100, 100), &rates, player);
    EXPECT_NEAR(rates.walks, 50, RATE_CONVERSIONS_CLOSE);
    EXPECT_NEAR(rates.home_runs, (18 + 100 / 6.0) / 2, RATE_CONVERSIONS_CLOSE);
    EXPECT_NEAR(rates.babip, 0.3, RATE_CONVERSIONS_CLOSE);
    // Batters faced are the at-bats plus 50 walks and the 6 hit batsmen that pitching_set puts in
    // each set.
    EXPECT_NEAR(rates.batters_faced, 550 + 50 + 6, RATE_CONVERSIONS_CLOSE);
    convert_pitching_ratings_to_rates(550, true, true, 0.3, pitching_set(100, 250, 240), &rates, player);
    EXPECT_NEAR(rates.walks, 5, RATE_CONVERSIONS_CLOSE);    // max(5, 10 - 20)
    EXPECT_NEAR(rates.home_runs, 0, RATE_CONVERSIONS_CLOSE);   // movement above 200 counts as 200
    // Quality is the mean of control and movement, here (250 + 240) / 2 = 245, giving .3 - .0145 =
    // .2855. Movement counts in full here, although for home runs it stopped at 200.
    EXPECT_NEAR(rates.babip, 0.3 - (245 - 100) / 10000.0, RATE_CONVERSIONS_CLOSE);
    // Below quality 100 the line rises gently too, so the middle pitcher's
    // lies near the best's.
    convert_pitching_ratings_to_rates(550, true, false, 0.3, pitching_set(100, 50, 70), &rates, player);
    // Quality is (50 + 70) / 2 = 60, so the rise is 40 / 2200, about .018.
    EXPECT_NEAR(rates.babip, 0.3 + (100 - 60) / 2200.0, RATE_CONVERSIONS_CLOSE);

    // A volume of 0 is one at-bat: everything stays finite.
    const int innings = convert_pitching_ratings_to_rates(0, false, false, 0.3, pitching_set(100, 100, 100), &rates,
                                                          player);
    EXPECT_EQ(rates.at_bats, 1);
    // One at-bat gives no whole inning, so an ERA divided by this count without a check would not
    // be finite.
    EXPECT_EQ(innings, 0);
    EXPECT_TRUE(std::isfinite(rates.era) && std::isfinite(rates.average));

    // The pitcher's own touches: height, ground/fly, hand and knuckleball.
    PITCHER_FIXTURE lefty;
    lefty.player.throws = 2;
    lefty.player.height = 193;
    lefty.player.true_pitching_ratings.misc.ground_fly = 64;
    lefty.player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 80;
    convert_pitching_ratings_to_rates(550, false, false, 0.3, pitching_set(100, 100, 100), &rates, lefty.player);
    // The four shifts add up to -0.005, so the expected value is .295. The pitcher is otherwise
    // the fixture's, and the rating set is the plain 100s.
    EXPECT_NEAR(rates.babip, 0.3 - 0.01 - 0.002 + 0.005 + 0.002, RATE_CONVERSIONS_CLOSE);
}

// The values' ERA alone is the full conversion's, to the bit, for either
// hand, a knuckleballer or not, at and away from the reference volume.
TEST(RateConversions, EraAloneIsTheFullConversionsEra)
{
    for (const bool lefty_knuckleballer : {false, true}) {
        PITCHER_FIXTURE fixture;
        if (lefty_knuckleballer) {
            fixture.player.throws = 2;
            fixture.player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 80;
            fixture.player.true_pitching_ratings.misc.ground_fly = 64;
        }
        // The zero volume is included because the full conversion treats it as one at-bat, and the
        // shorter one has to do the same.
        for (const int at_bats : {0, 550, 600})
            for (int rating = 20; rating <= 240; rating += 44) {
                SCOPED_TRACE(testing::Message() << lefty_knuckleballer << " " << at_bats << " " << rating);
                // Control falls as stuff rises, so the sets mix strong and weak ratings: a rating
                // of 20 gives control 240 and movement 70, and 240 gives 20 and 180.
                const PITCHING_RATING_SET set = pitching_set(rating, 260 - rating, rating / 2 + 60);
                PITCHING_RATES rates;
                // The short form takes no counterpart to this 0.298, so the two are shown to agree
                // for that value.
                convert_pitching_ratings_to_rates(at_bats, false, false, 0.298, set, &rates, fixture.player);
                EXPECT_EQ(convert_pitching_ratings_to_era(at_bats, set, fixture.player), rates.era);
            }
    }
}

TEST(RateConversions, PitchingInversesKeepControlAndMovement)
{
    PITCHER_FIXTURE fixture;
    PLAYER &player = fixture.player;
    // The inverse receives the player as well as the rates, so movement must come back the same
    // for different ground/fly ratings.
    for (int ground_fly : {40, 54, 70}) {
        player.true_pitching_ratings.misc.ground_fly = static_cast<uint8_t>(ground_fly);
        for (int control = 10; control <= 250; control += 8) {
            for (int movement = 10; movement <= 250; movement += 8) {
                PITCHING_RATES rates;
                convert_pitching_ratings_to_rates(550, true, false, 0.3, pitching_set(100, control, movement), &rates,
                                                  player);
                PITCHING_RATING_SET back;
                PITCH_SET pitches;
                convert_pitching_rates_to_ratings(player, rates, &back, &pitches);
                // From 50 walks at control 100 the rate falls by 0.4 a point and meets the floor
                // of 5 at 212.5. Beyond that different controls give equal walks and cannot be
                // told apart.
                if (control <= 212) {   // above it the walks stop at 5
                    ASSERT_LE(std::abs(back.control - control), 1) << control;
                }
                // Movement must be recovered above 200 too, where the home runs no longer change,
                // so the inverse needs another rate to find it.
                ASSERT_LE(std::abs(back.movement - movement), 1) << movement << " at " << ground_fly;
                ASSERT_EQ(back.balk, 2);
                ASSERT_EQ(back.hp, 6);
                ASSERT_EQ(back.wild_pitch, 4);
            }
        }
    }
}

TEST(RateConversions, PitchingInverseFitsStuffToTheStrikeouts)
{
    // The loop value is passed as the stuff rating that produces the strikeouts, and it is also
    // what the inverse must find again.
    for (int strikeouts : {100, 120, 140, 160, 180}) {
        SCOPED_TRACE(strikeouts);
        PITCHER_FIXTURE fixture;
        PITCHING_RATES rates;
        convert_pitching_ratings_to_rates(550, true, false, 0.3, pitching_set(strikeouts, 100, 100), &rates,
                                          fixture.player);
        PITCHING_RATING_SET back;
        PITCH_SET pitches;
        convert_pitching_rates_to_ratings(fixture.player, rates, &back, &pitches);
        EXPECT_GE(count_rated_pitches(pitches), 2);
        EXPECT_GE(back.stuff, strikeouts);
        // Stuff is reached through a set of whole pitch ratings, so an exact hit is not required.
        // It may end up to 3 above the target but not below it.
        EXPECT_LE(back.stuff, strikeouts + 3);
        // The returned stuff and pitches belong together: working out stuff from those pitches
        // gives the same number, so a caller should store both.
        EXPECT_EQ(back.stuff, compute_stuff_from_pitches(fixture.player, pitches, false));
    }
}

TEST(RateConversions, TriplesRatio)
{
    // The ratio is triples over doubles plus triples: 5 / 25 = 0.2. None in 20 is raised to 0.025,
    // 18 / 20 = 0.9 is cut to 0.7, and a record with neither gets 0.1 instead of dividing by zero.
    const struct {
        double doubles, triples, ratio;
    } cases[] = {{20, 5, 0.2}, {20, 0, 0.025}, {2, 18, 0.7}, {0, 0, 0.1}};
    for (const auto &c : cases) {
        PLAYER player;
        BATTING_RATES rates;
        rates.doubles = c.doubles;
        rates.triples = c.triples;
        player.store_triples_ratio(rates);
        EXPECT_NEAR(player.rating_factors[TRIPLES_RATIO], c.ratio, RATE_CONVERSIONS_CLOSE)
            << c.doubles << ' ' << c.triples;
    }
}

TEST(RateConversions, GroundFlyAndVelocityFromRates)
{
    PLAYER player;
    player.hidden_number_3 = 3;   // mod 7 = 3: no shift
    EXPECT_EQ(rate_ratio_to_rating(player, 18, 18), 54);
    // The distance from 54 is ten times the larger rate over the smaller, less one: 27 / 18 gives
    // 5 points down and 18 / 9 gives 10 up.
    EXPECT_EQ(rate_ratio_to_rating(player, 27, 18), 49);   // 54 + round(-5)
    EXPECT_EQ(rate_ratio_to_rating(player, 9, 18), 64);    // 54 - round(-10)
    // A ratio of 36 would go far past the scale and stops at 75. A first rate of 0 ends at the
    // same limit without a division.
    EXPECT_EQ(rate_ratio_to_rating(player, 0.5, 18), 75);
    EXPECT_EQ(rate_ratio_to_rating(player, 0, 18), 75);
    player.hidden_number_3 = 6;
    // Equal rates give 54 before the shift. Here 6 mod 7 is three more than the neutral 3, which
    // adds three points.
    EXPECT_EQ(rate_ratio_to_rating(player, 18, 18), 57);

    // h2 mod 51 = 40 (no step down), h3 mod 3 = 1 (no shift), h2 even.
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    pitcher.throws = 1;
    pitcher.hidden_number_2 = 142;                    // mod 51 = 40, even
    pitcher.hidden_number_3 = 67 * 3 + 64;            // 265: mod 67 = 64, mod 3 = 1, mod 1000 = 265
    EXPECT_EQ(velocity_from_strikeout_rate(108, pitcher), 12);
    EXPECT_EQ(velocity_from_strikeout_rate(150, pitcher), 17);   // 16 and up come from the draw 265
    // The floor of 2 shows because 265 mod 67 is 64, not below 63, so this pitcher is not lifted.
    // The check has to come before hidden_number_3 is changed.
    EXPECT_EQ(velocity_from_strikeout_rate(0, pitcher), 2);
    pitcher.hidden_number_3 = 1;   // mod 67 = 1 < 63: a slow pitcher is lifted to 9 - h1 mod 2
    // An even number takes nothing off, so the lift reaches the full 9. The new hidden_number_3
    // still has remainder 1 when divided by 3, so no other shift enters.
    pitcher.hidden_number_1 = 2;
    EXPECT_EQ(velocity_from_strikeout_rate(40, pitcher), 9);
}
