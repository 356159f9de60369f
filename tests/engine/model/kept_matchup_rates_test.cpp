// kept_matchup_rates_test.cpp - the kept pitcher's and batter's rates and
// the morale levels are the workings' own, whichever of their inputs changed
// since they were kept.
#include "engine/model/kept_matchup_rates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/model/matchup_rates.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"

namespace {

PITCHING_RATES converted(const PLAYER &pitcher, double babip, const PITCHING_RATING_SET &ratings)
{
    PITCHING_RATES rates;
    convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false, babip, ratings, &rates,
                                      pitcher);
    return rates;
}

bool same(const PITCHING_RATES &a, const PITCHING_RATES &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct INPUTS {
    PLAYER *pitcher;
    double *babip;
    PITCHING_RATING_SET *ratings;
};

// Each change moves the conversion's answer; the ones to the player and the
// league keep the slot, so only the kept inputs can tell it is stale.
TEST(KeptMatchupRates, EveryInputOfThePitchersConversionIsFollowed)
{
    const struct {
        const char *what;
        void (*change)(const INPUTS &);
    } cases[] = {
        {"stuff", [](const INPUTS &in) { in.ratings->stuff = 140; }},
        {"control", [](const INPUTS &in) { in.ratings->control = 60; }},
        {"movement", [](const INPUTS &in) { in.ratings->movement = 130; }},
        {"balks", [](const INPUTS &in) { in.ratings->balk = 9; }},
        {"hit batsmen", [](const INPUTS &in) { in.ratings->hp = 20; }},
        {"wild pitches", [](const INPUTS &in) { in.ratings->wild_pitch = 12; }},
        {"ground/fly", [](const INPUTS &in) { in.pitcher->true_pitching_ratings.misc.ground_fly = 70; }},
        {"a knuckleball without a fastball",
         [](const INPUTS &in) {
             in.pitcher->true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 80;
             in.pitcher->true_pitching_ratings.pitches[PITCH::FASTBALL] = 0;
         }},
        {"the left hand", [](const INPUTS &in) { in.pitcher->throws = 2; }},
        {"height", [](const INPUTS &in) { in.pitcher->height = 201; }},
        {"the league's babip", [](const INPUTS &in) { *in.babip = 0.312; }},
    };
    for (const auto &c : cases) {
        PLAYER pitcher;
        pitcher.player_id = 4242;
        pitcher.throws = 1;
        pitcher.height = 185;
        pitcher.true_pitching_ratings.misc.ground_fly = 50;
        pitcher.true_pitching_ratings.pitches[PITCH::FASTBALL] = 60;
        double babip = 0.298;
        PITCHING_RATING_SET ratings{100, 90, 80, 3, 50, 3};
        const PITCHING_RATES before = converted(pitcher, babip, ratings);
        PITCHING_RATES rates;
        kept_pitching_rates(&pitcher, 0, babip, ratings, &rates);
        ASSERT_TRUE(same(rates, before)) << c.what;
        c.change(INPUTS{&pitcher, &babip, &ratings});
        const PITCHING_RATES after = converted(pitcher, babip, ratings);
        ASSERT_FALSE(same(after, before)) << c.what << " leaves the answer as it was";
        kept_pitching_rates(&pitcher, 0, babip, ratings, &rates);
        EXPECT_TRUE(same(rates, after)) << c.what;
    }
}

// A pitcher's sets come and go over games in the slots of the batters'
// sides, his game block cleared between them; each one asked again, kept or
// converted anew, is its conversion's own, and the fields no conversion
// sets keep what the game's record held. The first ask, of a fresh pitcher,
// has every input 0, as a slot never filled holds.
TEST(KeptMatchupRates, ThePitchersKeptSetsStayTheirOwnOverGames)
{
    PLAYER pitcher;
    pitcher.height = 0;
    PITCHING_RATING_SET sets[6] = {{}};
    for (int i = 1; i < 6; ++i)
        sets[i] = {static_cast<uint8_t>(90 + 9 * i), static_cast<uint8_t>(100 - 5 * i), 85, 2,
                   static_cast<uint8_t>(30 + i), 4};
    const double babips[] = {0.0, 0.3, 0.285};
    uint32_t order = 777;
    for (int ask = 0; ask < 300; ++ask) {
        const PITCHING_RATING_SET &ratings = sets[ask == 0 ? 0 : (order >> 16) % 6];
        const double babip = babips[ask == 0 ? 0 : (order >> 8) % 3];
        const int slot = ask == 0 ? 0 : (order >> 4) % PLAYER::KEPT_PITCHING_CONVERSIONS;
        order = order * 1103515245u + 12345u;
        if (ask % 25 == 24)
            pitcher.clear_game_block();
        if (ask == 150)
            pitcher.height = 188;
        PITCHING_RATES rates;
        rates.unset_1 = 1.5;
        rates.unset_2 = -ask;
        kept_pitching_rates(&pitcher, slot, babip, ratings, &rates);
        PITCHING_RATES expected = converted(pitcher, babip, ratings);
        expected.unset_1 = 1.5;
        expected.unset_2 = -ask;
        ASSERT_TRUE(same(rates, expected)) << "ask " << ask;
    }
}

struct BATTING_CONVERSION {
    BATTING_RATES rates;
    BATTING_RATING_SET ratings;
};

BATTING_CONVERSION converted(const PLAYER &batter, BATTING_RATING_SET ratings, double form = 1.0)
{
    BATTING_CONVERSION conversion;
    apply_batting_form(&ratings, form);
    convert_batting_ratings_to_rates(batter, &conversion.rates, &ratings, static_cast<int>(REFERENCE_AT_BATS), false);
    conversion.ratings = ratings;
    return conversion;
}

BATTING_CONVERSION kept(PLAYER *batter, BATTING_RATING_SET ratings, double form = 1.0, int slot = 0)
{
    BATTING_CONVERSION conversion;
    kept_batting_rates(batter, slot, form, &ratings, &conversion.rates);
    conversion.ratings = ratings;
    return conversion;
}

bool same(const BATTING_CONVERSION &a, const BATTING_CONVERSION &b)
{
    return std::memcmp(&a.rates, &b.rates, sizeof a.rates) == 0 && a.ratings == b.ratings;
}

// Each change moves the conversion's answer while the batter keeps his
// slot, so only the kept inputs can tell it is stale. A babip of 0 is
// filled in by the conversion, kept or not.
TEST(KeptMatchupRates, EveryInputOfTheBattersConversionIsFollowed)
{
    const struct {
        const char *what;
        void (*change)(PLAYER *, BATTING_RATING_SET *, double *);
    } cases[] = {
        {"contact", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->contact = 140; }},
        {"gap", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->gap = 30; }},
        {"eye", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->eye = 150; }},
        {"strikeout avoidance", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->strikeouts = 15; }},
        {"hit by pitch", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->hp = 9; }},
        {"babip", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->babip = 120; }},
        {"babip to be filled in", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->babip = 0; }},
        {"power", [](PLAYER *, BATTING_RATING_SET *r, double *) { r->power = 180; }},
        {"triples ratio", [](PLAYER *p, BATTING_RATING_SET *, double *) { p->rating_factors[TRIPLES_RATIO] = 0.2; }},
        {"speed", [](PLAYER *p, BATTING_RATING_SET *, double *) { p->running_ratings.speed = 200; }},
        {"the form of the day", [](PLAYER *, BATTING_RATING_SET *, double *form) { *form = 1.1; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER batter;
        batter.rating_factors[TRIPLES_RATIO] = 0;   // triples by speed
        batter.running_ratings.speed = 60;
        BATTING_RATING_SET ratings{90, 80, 70, 100, 4, 95, 110};
        double form = 1.0;
        const BATTING_CONVERSION before = converted(batter, ratings, form);
        ASSERT_TRUE(same(kept(&batter, ratings, form), before));
        ASSERT_TRUE(same(kept(&batter, ratings, form), before));
        c.change(&batter, &ratings, &form);
        const BATTING_CONVERSION after = converted(batter, ratings, form);
        ASSERT_FALSE(same(after, before)) << "the change leaves the answer as it was";
        EXPECT_TRUE(same(kept(&batter, ratings, form), after));
        EXPECT_TRUE(same(kept(&batter, ratings, form), after)) << "asked again";
    }
}

// A batter's sets and forms of the day come and go over games, in the
// slots of the pitchers' hands, his game block cleared between them; each one
// asked again, kept or converted anew, is its conversion's own (a babip to
// be filled in among them, and forms that leave a set as it was).
TEST(KeptMatchupRates, TheBattersKeptSetsStayTheirOwnOverGames)
{
    PLAYER batter;
    batter.rating_factors[TRIPLES_RATIO] = 0;
    batter.running_ratings.speed = 120;
    BATTING_RATING_SET sets[9];
    for (int i = 0; i < 9; ++i)
        sets[i] = {static_cast<uint8_t>(80 + 7 * i), static_cast<uint8_t>(60 + i), 90, static_cast<uint8_t>(100 - i),
                   3, static_cast<uint8_t>(i % 3 == 0 ? 0 : 90 + i), static_cast<int16_t>(100 + 11 * i)};
    const double forms[] = {1.0, 1.2, 1.1, 0.8, 0.9, 0.2, 1.0 - 1e-9};
    uint32_t order = 12345;
    for (int ask = 0; ask < 400; ++ask) {
        order = order * 1103515245u + 12345u;
        const BATTING_RATING_SET &ratings = sets[(order >> 16) % 9];
        const double form = forms[(order >> 8) % 7];
        const int slot = (order >> 4) % 3;   // a few slots, each holding sets by turns
        if (ask % 20 == 19)
            batter.clear_game_block();
        if (ask == 200)
            batter.running_ratings.speed = 200;
        ASSERT_TRUE(same(kept(&batter, ratings, form, slot), converted(batter, ratings, form))) << "ask " << ask;
    }
}

// Each part and the event list move the level; the kept level must follow
// every one of them.
TEST(KeptMatchupRates, EveryInputOfTheMoraleLevelIsFollowed)
{
    const struct {
        const char *what;
        void (*change)(PLAYER *);
    } cases[] = {
        {"morale", [](PLAYER *p) { p->morale = 200; }},
        {"own performance", [](PLAYER *p) { p->morale_player_performance = 300; }},
        {"team performance", [](PLAYER *p) { p->morale_team_performance = -300; }},
        {"transactions", [](PLAYER *p) { p->morale_team_transactions = 300; }},
        {"role", [](PLAYER *p) { p->morale_player_role = 2000; }},
        {"an event", [](PLAYER *p) {
             auto event = std::make_unique<PLAYER_EVENT>();
             event->morale_value = 300;
             p->events.add(std::move(event));
         }},
    };
    for (const auto &c : cases) {
        PLAYER player;
        const int before = player.compute_morale();
        ASSERT_EQ(kept_morale_level(&player), before) << c.what;
        c.change(&player);
        const int after = player.compute_morale();
        ASSERT_NE(after, before) << c.what << " leaves the level as it was";
        EXPECT_EQ(kept_morale_level(&player), after) << c.what;
    }
}

// A part beyond its limit is cut whenever the level is worked from it, also
// when it comes back to a value the level was once worked from.
TEST(KeptMatchupRates, APartBeyondItsLimitIsCutEveryTime)
{
    PLAYER player;
    player.morale_player_role = 30000;
    player.morale_team_transactions = -9000;
    const int level = kept_morale_level(&player);
    EXPECT_EQ(player.morale_player_role, 5000);
    EXPECT_EQ(player.morale_team_transactions, -500);
    player.morale_player_role = 30000;
    player.morale_team_transactions = -9000;
    EXPECT_EQ(kept_morale_level(&player), level);
    EXPECT_EQ(player.morale_player_role, 5000);
    EXPECT_EQ(player.morale_team_transactions, -500);
}

} // namespace
