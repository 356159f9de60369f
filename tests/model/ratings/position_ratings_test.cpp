// position_ratings_test.cpp - ratings at each position by the table, the
// minimums and the experience rules, and the best position with its cache.
#include "model/people/player.h"
#include "model/ratings/kept_defensive_ratings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

FIELDING_RATING_SET all_ratings(int value)
{
    const uint8_t v = static_cast<uint8_t>(value);
    return FIELDING_RATING_SET{v, v, v, v, v, v, v, v, v};
}

// The same ratings true and shown.
void set_fielding(PLAYER *player, const FIELDING_RATING_SET &ratings)
{
    player->true_fielding_ratings = ratings;
    player->fielding_ratings = ratings;
}

} // namespace

TEST(PositionRatings, TableEdgeCases)
{
    struct CASE {
        const char *name;
        FIELDING_RATING_SET ratings;
        int position;
        int experience;
        bool main_weights;
        bool scaled;
        int defensive;   // true ratings
        int shown;       // displayed ratings, full weights
    };
    FIELDING_RATING_SET pitcher_mix{100, 50, 80, 0, 0, 0, 0, 150, 0};
    FIELDING_RATING_SET short_range = all_ratings(150);
    short_range.infield_range = 69;
    FIELDING_RATING_SET low_outfield = all_ratings(20);
    const CASE cases[] = {
        {"200 everywhere at P", all_ratings(200), 1, 0, false, false, 500, 500},
        {"main weights at P", pitcher_mix, 1, 200, true, false, 214, 258},
        {"full weights at P", pitcher_mix, 1, 200, false, false, 258, 258},
        // (94.74 x .3 + 94.74 x .65 + 100 x .05) / .8
        {"catcher 40 unscaled", all_ratings(100), 2, 40, false, false, 119, 0},
        {"catcher 40 scaled", all_ratings(100), 2, 40, false, true, 0, 0},
        {"catcher 50 scaled", all_ratings(100), 2, 50, false, true, 30, 30},
        {"1B scaled by experience 100", all_ratings(100), 3, 100, false, true, 91, 91},
        {"SS with range 69", short_range, 6, 200, false, false, 0, 0},
        {"2B at 100", all_ratings(100), 4, 0, false, false, 88, 88},
        {"CF at 100", all_ratings(100), 8, 0, false, false, 30, 30},
        {"below the floor goes negative", low_outfield, 7, 20, false, false, -17, -17},
        {"nothing but experience at 1B", all_ratings(0), 3, 100, false, true, 1, 1},
        {"nothing but experience at P", all_ratings(0), 1, 100, false, false, 1, 1},
        {"nothing but experience at C", all_ratings(0), 2, 100, false, true, 1, 1},
        {"nothing but experience at LF", all_ratings(0), 7, 100, false, true, 1, 1},
        {"nothing but experience at RF", all_ratings(0), 9, 100, false, false, 1, 1},
        {"nothing but experience at 2B", all_ratings(0), 4, 100, false, false, 0, 0},
        {"no position", all_ratings(100), 0, 200, false, false, 0, 0},
        {"designated hitter", all_ratings(100), 10, 200, false, false, 0, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        set_fielding(&player, c.ratings);
        if (c.position >= 0 && c.position < FIELDING_POSITION_COUNT)
            player.fielding_experience[c.position] = static_cast<uint8_t>(c.experience);
        EXPECT_EQ(player.get_defensive_rating(c.main_weights, c.scaled, c.position), c.defensive);
        if (!c.main_weights) {
            EXPECT_EQ(player.get_position_rating(c.position, c.scaled), c.shown);
        }
    }
}

// The game set-up takes both forms at once: they must be the one-by-one
// values, through the catcher's experience rule and the floor of 1. The
// kept form too, for one player id whose ratings and experience change
// between every ask.
TEST(PositionRatings, AllPositionsAtOnceMatchOneByOne)
{
    FIELDING_RATING_SET mixed{100, 50, 80, 0, 10, 45, 120, 150, 35};
    FIELDING_RATING_SET short_range = all_ratings(150);
    short_range.infield_range = 69;
    const FIELDING_RATING_SET sets[] = {all_ratings(0), all_ratings(20), all_ratings(100), all_ratings(200), mixed,
                                        short_range};
    const int experiences[] = {0, 9, 10, 49, 50, 99, 100, 137, 200};
    for (const FIELDING_RATING_SET &ratings : sets) {
        for (int experience : experiences) {
            SCOPED_TRACE(experience);
            PLAYER player;
            player.player_id = 7;
            set_fielding(&player, ratings);
            for (int at = 0; at < FIELDING_POSITION_COUNT; ++at)
                player.fielding_experience[at] = static_cast<uint8_t>((experience + 7 * at) % 201);
            int16_t scaled[FIELDING_POSITION_COUNT];
            int16_t unscaled[FIELDING_POSITION_COUNT];
            player.get_defensive_ratings(scaled, unscaled);
            const KEPT_DEFENSIVE_RATINGS &kept = kept_defensive_ratings(player);
            for (int at = 0; at < FIELDING_POSITION_COUNT; ++at) {
                SCOPED_TRACE(at);
                EXPECT_EQ(scaled[at], player.get_defensive_rating(false, true, at));
                EXPECT_EQ(unscaled[at], player.get_defensive_rating(false, false, at));
                EXPECT_EQ(kept.scaled[at], scaled[at]);
                EXPECT_EQ(kept.unscaled[at], unscaled[at]);
            }
        }
    }
}

// Players whose ids share a slot of any table up to 2^20 slots, asked in
// turn while their ratings and experience change: each answer is the one
// his inputs give now, never a slot-mate's or his own from before.
TEST(PositionRatings, KeptRatingsFollowTheirPlayerAndHisInputs)
{
    constexpr int32_t SAME_SLOT = 1 << 20;
    PLAYER players[3];
    for (int i = 0; i < 3; ++i) {
        players[i].player_id = 11 + i * SAME_SLOT;
        set_fielding(&players[i], all_ratings(60 + 50 * i));
        for (int at = 1; at < FIELDING_POSITION_COUNT; ++at)
            players[i].fielding_experience[at] = static_cast<uint8_t>(40 + 40 * i);
    }
    struct STEP {
        const char *change;
        int player;
        void (*apply)(PLAYER *);
    };
    const STEP steps[] = {
        {"first asks", 0, [](PLAYER *) {}},
        {"a slot-mate", 1, [](PLAYER *) {}},
        {"the first again", 0, [](PLAYER *) {}},
        {"another slot-mate", 2, [](PLAYER *) {}},
        {"a rating moved", 2, [](PLAYER *p) { p->true_fielding_ratings.infield_range = 190; }},
        {"experience gained", 2, [](PLAYER *p) { p->fielding_experience[6] = 200; }},
        {"catcher's experience lost", 1, [](PLAYER *p) { p->fielding_experience[2] = 0; }},
        {"experience at two positions", 1, [](PLAYER *p) {
             p->fielding_experience[4] = 0;
             p->fielding_experience[9] = 200;
         }},
        {"a rating with experience", 1, [](PLAYER *p) {
             p->true_fielding_ratings.outfield_range = 10;
             p->fielding_experience[8] = 1;
         }},
        {"experience, after a slot-mate", 0, [](PLAYER *p) { p->fielding_experience[5] = 3; }},
        {"the shown ratings alone", 0, [](PLAYER *p) { p->fielding_ratings = all_ratings(5); }},
        {"asked twice", 0, [](PLAYER *) {}},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.change);
        PLAYER &player = players[step.player];
        step.apply(&player);
        int16_t scaled[FIELDING_POSITION_COUNT];
        int16_t unscaled[FIELDING_POSITION_COUNT];
        player.get_defensive_ratings(scaled, unscaled);
        const KEPT_DEFENSIVE_RATINGS &kept = kept_defensive_ratings(player);
        for (int at = 0; at < FIELDING_POSITION_COUNT; ++at) {
            SCOPED_TRACE(at);
            EXPECT_EQ(kept.scaled[at], scaled[at]);
            EXPECT_EQ(kept.unscaled[at], unscaled[at]);
        }
    }
}

TEST(PositionRatings, ShownRatingsAreTheDisplayedOnes)
{
    PLAYER player;
    player.true_fielding_ratings = all_ratings(100);
    player.fielding_ratings = all_ratings(200);
    EXPECT_EQ(player.get_defensive_rating(false, false, 9), 100);
    EXPECT_EQ(player.get_position_rating(9, false), 267);   // 200 / .75
}

TEST(BestPosition, PicksByDemandAndValue)
{
    struct CASE {
        const char *name;
        uint8_t position;
        int experience[FIELDING_POSITION_COUNT];
        int best;
    };
    const CASE cases[] = {
        {"nothing rated keeps his own", 7, {}, 7},
        {"a catcher above 50 is taken", 3, {0, 0, 200}, 2},
        // 1B 182 with no bonus for the best-rated; SS 59 + 140 beats it
        {"first base earns no bonus as best", 3, {0, 0, 0, 200, 0, 0, 200}, 6},
        // RF 60 + 60 only equals 1B 120 + 0: the candidate needs more
        {"an equal candidate loses to the best-rated", 7, {0, 0, 0, 132, 0, 0, 0, 0, 0, 120}, 3},
        {"and the best-rated to his own on an equal score", 9, {0, 0, 0, 132, 0, 0, 0, 0, 0, 120}, 9},
        {"no candidate above 50 keeps his own", 4, {0, 0, 0, 0, 0, 0, 0, 0, 200}, 4},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        set_fielding(&player, all_ratings(100));
        player.position = c.position;
        for (int at = 0; at < FIELDING_POSITION_COUNT; ++at)
            player.fielding_experience[at] = static_cast<uint8_t>(c.experience[at]);
        EXPECT_EQ(player.get_best_position(false), c.best);
        EXPECT_EQ(player.best_position_cache, c.best);
    }
}

TEST(BestPosition, PitchersNoPositionAndTheCache)
{
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    EXPECT_EQ(pitcher.get_best_position(false), 1);
    EXPECT_EQ(pitcher.best_position_cache, 0);   // untouched

    PLAYER nobody;
    EXPECT_EQ(nobody.get_best_position(false), 3);
    EXPECT_EQ(nobody.position, 3);
    EXPECT_EQ(nobody.best_position_cache, 3);

    // Experienced-only counts no position he has never played, and rates
    // the others unscaled; a later ask of the other kind, or after his
    // experience moved, is answered afresh, not with the day's first answer
    // (kept for the listings): a save, which clears that, would otherwise
    // change the rest of the day.
    PLAYER player;
    set_fielding(&player, all_ratings(100));
    player.position = 3;
    player.fielding_experience[9] = 1;
    EXPECT_EQ(player.get_best_position(true), 9);   // RF 100 + 60 against 1B's own 0 + 20
    player.fielding_experience[2] = 200;
    EXPECT_EQ(player.get_best_position(false), 2);
    EXPECT_EQ(player.best_position_cache, 2);
}

// The answer kept with its ratings must follow each of its inputs (the
// true ratings, experience, his own position, the kind of ask) as a player
// whose id keeps nothing works it out, with or without the day's clear of
// the listings' copy, and each row but the first two moves the answer, to
// show the change. Without the clear a player whose position moved during
// the day kept his old best position until the next day, where a save and a
// load (which clear it) gave the new one.
TEST(BestPosition, KeptAnswerFollowsEveryInputWithOrWithoutTheDailyClear)
{
    PLAYER player;
    player.player_id = 23;
    set_fielding(&player, all_ratings(100));
    player.position = 3;
    player.fielding_experience[9] = 1;
    struct STEP {
        const char *change;
        bool experienced_only;
        void (*apply)(PLAYER *);
        bool moves;
    };
    const STEP steps[] = {
        {"first ask", true, [](PLAYER *) {}, false},
        {"nothing moved", true, [](PLAYER *) {}, false},
        {"catcher's experience", true, [](PLAYER *p) { p->fielding_experience[2] = 200; }, true},
        {"the true ratings", true, [](PLAYER *p) { p->true_fielding_ratings = all_ratings(0); }, true},
        {"his own position", true, [](PLAYER *p) { p->position = 7; }, true},
        {"the true ratings back", true, [](PLAYER *p) { p->true_fielding_ratings = all_ratings(100); }, true},
        {"catcher's experience lost", true, [](PLAYER *p) { p->fielding_experience[2] = 0; }, true},
        {"the other kind", false, [](PLAYER *) {}, true},
    };
    for (const bool daily_clear : {true, false}) {
        SCOPED_TRACE(daily_clear ? "cleared each step" : "never cleared");
        player.position = 3;
        player.true_fielding_ratings = all_ratings(100);
        std::fill(std::begin(player.fielding_experience), std::end(player.fielding_experience), 0);
        player.fielding_experience[9] = 1;
        int previous = -1;
        for (const STEP &step : steps) {
            SCOPED_TRACE(step.change);
            step.apply(&player);
            PLAYER fresh;
            fresh.true_fielding_ratings = player.true_fielding_ratings;
            std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
                      std::begin(fresh.fielding_experience));
            fresh.position = player.position;
            if (daily_clear)
                player.best_position_cache = 0;   // as the daily update clears it
            const int expected = fresh.get_best_position(step.experienced_only);
            EXPECT_EQ(player.get_best_position(step.experienced_only), expected);
            EXPECT_EQ(player.best_position_cache, expected);
            if (step.moves) {
                EXPECT_NE(expected, previous);
            }
            previous = expected;
        }
    }
}


// Both kinds of ask are kept side by side: an answer of one kind must not
// outlive a change that only the other kind was asked after. Each change is
// followed by one kind, then the other, in turn; the rows where the two
// kinds differ show that one answer is not handed out for the other.
TEST(BestPosition, BothKindsOfAskFollowEveryChange)
{
    PLAYER player;
    player.player_id = 24;
    set_fielding(&player, all_ratings(100));
    player.position = 3;
    player.fielding_experience[9] = 1;
    struct STEP {
        const char *change;
        void (*apply)(PLAYER *);
    };
    const STEP steps[] = {
        {"first asks", [](PLAYER *) {}},
        {"catcher's experience", [](PLAYER *p) { p->fielding_experience[2] = 200; }},
        {"his own position", [](PLAYER *p) { p->position = 7; }},
        {"the true ratings", [](PLAYER *p) { p->true_fielding_ratings = all_ratings(0); }},
        {"the true ratings back", [](PLAYER *p) { p->true_fielding_ratings = all_ratings(100); }},
        {"catcher's experience lost", [](PLAYER *p) { p->fielding_experience[2] = 0; }},
        {"his position back", [](PLAYER *p) { p->position = 3; }},
    };
    bool kinds_differed = false;
    bool first_kind = true;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(&player);
        PLAYER fresh;
        fresh.true_fielding_ratings = player.true_fielding_ratings;
        std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
                  std::begin(fresh.fielding_experience));
        fresh.position = player.position;
        const int expected[2] = {fresh.get_best_position(false), fresh.get_best_position(true)};
        kinds_differed = kinds_differed || expected[0] != expected[1];
        for (const bool experienced_only : {first_kind, !first_kind, first_kind}) {
            EXPECT_EQ(player.get_best_position(experienced_only), expected[experienced_only]);
            EXPECT_EQ(player.best_position_cache, expected[experienced_only]);
        }
        first_kind = !first_kind;
    }
    EXPECT_TRUE(kinds_differed);
}
TEST(PositionRatings, DoublePlayPivotInTheGame)
{
    PLAYER player;
    player.true_fielding_ratings.turn_doubleplay = 151;
    player.fielding_experience[4] = 100;
    player.game_position = 4;
    EXPECT_EQ(player.get_game_double_play_rating(), 76);   // 75.5 rounds up
    player.game_position = 0;
    EXPECT_EQ(player.get_game_double_play_rating(), 151);
    player.game_position = 11;
    EXPECT_EQ(player.get_game_double_play_rating(), 151);
}
