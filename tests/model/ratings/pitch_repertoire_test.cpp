// pitch_repertoire_test.cpp - stuff from pitches by hand, repertoires fixed
// by a pitcher's hidden numbers, and the pitch queries.
#include "model/ratings/pitch_repertoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

PITCH_SET pitch_set(std::initializer_list<std::pair<PITCH, int>> ratings)
{
    PITCH_SET set;
    for (const auto &[pitch, rating] : ratings)
        set[pitch] = static_cast<uint8_t>(rating);
    return set;
}

void make_pitcher(PLAYER *player, int velocity)
{
    player->position = POSITION_PITCHER;
    player->role = 11;
    player->throws = 1;
    player->true_pitching_ratings.misc.velocity = static_cast<uint8_t>(velocity);
    player->true_pitching_ratings.misc.stamina = 100;
    player->true_pitching_ratings.misc.ground_fly = 54;
    player->hidden_number_1 = 4419021;
    player->hidden_number_2 = 1200377;
    player->hidden_number_3 = 7702316;
    player->hidden_number_4 = 3021;
    player->hidden_number_5 = 915;
    player->date_of_birth.year = 2001;
}

} // namespace

TEST(PitchRepertoire, StuffFromPitchesByHand)
{
    const struct {
        const char *name;
        PITCH_SET pitches;
        int velocity;
        bool reliever;
        int stuff;
    } cases[] = {
        {"empty", {}, 15, false, 1},
        // fastball 2*170-160 = 180: .4*180 + .6*150 = 162; slider .7*120 + .3*150 = 129 at .8; x .38
        {"starter", pitch_set({{PITCH::FASTBALL, 170}, {PITCH::SLIDER, 120}}), 15, false, 101},
        // one faster: h = 160, weights 1 and .9, x .46, velocity 16 adds .05
        {"reliever", pitch_set({{PITCH::FASTBALL, 170}, {PITCH::SLIDER, 120}}), 15, true, 139},
        // a lone pitch counts .7; velocity 3 takes (6 - 3) x .1 off
        {"slow changeup", pitch_set({{PITCH::CHANGEUP, 100}}), 3, false, 15},
        // the knuckleball is neither a lone .7 nor slowed down
        {"slow knuckleball", pitch_set({{PITCH::KNUCKLEBALL, 100}}), 3, false, 38},
        // six pitches of 100 at velocity 10: blends 40+60, 70+30, 80+20 ... all 100; weights 2.65 x .38 x 1.06
        {"six pitches",
         pitch_set({{PITCH::FASTBALL, 100},
                    {PITCH::SLIDER, 100},
                    {PITCH::CURVEBALL, 100},
                    {PITCH::CHANGEUP, 100},
                    {PITCH::SINKER, 100},
                    {PITCH::CUTTER, 100}}),
         10, false, 107},
        // relievers count four pitches: 2.1 x .46 x 1.0
        {"reliever counts four",
         pitch_set({{PITCH::FASTBALL, 100},
                    {PITCH::SLIDER, 100},
                    {PITCH::CURVEBALL, 100},
                    {PITCH::CHANGEUP, 100},
                    {PITCH::SINKER, 100}}),
         9, true, 97},
        // five of 150, four counted: the first four in pitch order (fastball, slider,
        // curveball, changeup), not the sinker; the reverse order of ties gives 132
        {"equal ratings keep pitch order",
         pitch_set({{PITCH::FASTBALL, 150},
                    {PITCH::SLIDER, 150},
                    {PITCH::CURVEBALL, 150},
                    {PITCH::CHANGEUP, 150},
                    {PITCH::SINKER, 150}}),
         9, true, 124},
        // ranked circle change, slider, then the three of 130 in pitch order, fastball,
        // cutter: the sixth and seventh weigh .1 each; ties reversed give 199, no ranking 144
        {"seven pitches out of order",
         pitch_set({{PITCH::FASTBALL, 90},
                    {PITCH::SLIDER, 180},
                    {PITCH::CURVEBALL, 130},
                    {PITCH::CHANGEUP, 130},
                    {PITCH::SINKER, 130},
                    {PITCH::CUTTER, 60},
                    {PITCH::CIRCLECHANGE, 200}}),
         10, false, 200},
        {"clamped at 255", pitch_set({{PITCH::FASTBALL, 255}, {PITCH::SLIDER, 255}, {PITCH::CURVEBALL, 255}}), 20,
         false, 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compute_stuff_at_velocity(c.pitches, c.velocity, c.reliever), c.stuff);
    }
}

// The stuff is kept by set: each pair differs in one thing the stuff is
// worked out from (a pitch byte in each of the twelve places, the velocity,
// the reliever's count) and its two answers differ, so a kept answer that
// left that thing out of its key would be given for the other.
TEST(PitchRepertoire, KeptStuffAnswersOnlyTheSetItCameFrom)
{
    struct ASK {
        PITCH_SET pitches;
        int velocity;
        bool reliever;
    };
    std::vector<std::pair<ASK, ASK>> pairs;
    for (int index = 0; index < PITCH_COUNT; ++index) {
        PITCH_SET lower;
        PITCH_SET higher;
        lower.rating[index] = 150;
        higher.rating[index] = 200;
        pairs.push_back({{lower, 12, false}, {higher, 12, false}});
    }
    const PITCH_SET mix = pitch_set({{PITCH::FASTBALL, 170}, {PITCH::SLIDER, 120}, {PITCH::CUTTER, 140}});
    pairs.push_back({{mix, 12, false}, {mix, 13, false}});
    pairs.push_back({{mix, 12, false}, {mix, 12, true}});
    const auto stuff_of = [](const ASK &ask) { return compute_stuff_at_velocity(ask.pitches, ask.velocity, ask.reliever); };
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &[first, second] = pairs[i];
        forget_kept_stuff();
        const int first_stuff = stuff_of(first);
        forget_kept_stuff();
        const int second_stuff = stuff_of(second);
        ASSERT_NE(first_stuff, second_stuff);
        EXPECT_EQ(stuff_of(first), first_stuff);
        EXPECT_EQ(stuff_of(second), second_stuff);
        EXPECT_EQ(stuff_of(first), first_stuff);
    }
}

// The stuff kept on a player for each of his own sets follows that set, his
// velocity and the reliever's count: each ask after a change gives what a
// copy of the set, asked afresh, gives.
TEST(PitchRepertoire, PlayersKeptStuffFollowsHisSetsAndVelocity)
{
    PLAYER player;
    make_pitcher(&player, 12);
    PITCHING_RATINGS &ratings = player.true_pitching_ratings;
    ratings.pitches = pitch_set({{PITCH::FASTBALL, 170}, {PITCH::SLIDER, 120}, {PITCH::CUTTER, 140}});
    ratings.pitches_talent = pitch_set({{PITCH::FASTBALL, 190}, {PITCH::SLIDER, 150}, {PITCH::CUTTER, 160}});
    player.second_pitches_talent = pitch_set({{PITCH::FASTBALL, 200}, {PITCH::CURVEBALL, 170}});
    PITCH_SET *sets[] = {&ratings.pitches, &ratings.pitches_talent, &player.second_pitches_talent};
    const auto check_all = [&](const char *step) {
        SCOPED_TRACE(step);
        for (PITCH_SET *set : sets) {
            for (bool reliever : {false, true}) {
                forget_kept_stuff();
                const PITCH_SET copy = *set;
                EXPECT_EQ(compute_stuff_from_pitches(player, *set, reliever),
                          compute_stuff_at_velocity(copy, ratings.misc.velocity, reliever));
            }
        }
    };
    check_all("first asks");
    check_all("asked again");
    for (PITCH_SET *set : sets) {
        const int before = compute_stuff_from_pitches(player, *set, false);
        (*set)[PITCH::SLIDER] = static_cast<uint8_t>((*set)[PITCH::SLIDER] + 40);
        EXPECT_NE(compute_stuff_from_pitches(player, *set, false), before);
        check_all("a pitch moved");
    }
    const int before = compute_stuff_from_pitches(player, ratings.pitches, false);
    ratings.misc.velocity = 15;
    EXPECT_NE(compute_stuff_from_pitches(player, ratings.pitches, false), before);
    check_all("the velocity moved");
}

TEST(PitchRepertoire, NonPitcherGetsAFastballOfOne)
{
    PLAYER player;
    player.true_pitching_ratings.misc.stamina = 10;
    player.fielding_experience[1] = 50;
    PITCH_SET pitches = pitch_set({{PITCH::SLIDER, 90}});
    player.generate_pitch_repertoire(&pitches, true, 11, false, false, 120);
    EXPECT_EQ(pitches, pitch_set({{PITCH::FASTBALL, 1}}));

    player.fielding_experience[1] = 51;   // experience as a pitcher is enough
    player.generate_pitch_repertoire(&pitches, true, 11, false, false, 120);
    EXPECT_GE(count_rated_pitches(pitches), 3);
}

TEST(PitchRepertoire, FixedHiddenNumbersGiveAFixedRepertoire)
{
    const struct {
        int role;
        bool few;
        bool varied;
        PITCH_SET expected;
    } cases[] = {
        {11, false, false, pitch_set({{PITCH::FASTBALL, 166}, {PITCH::SLIDER, 40}, {PITCH::CHANGEUP, 128}})},
        {11, true, false, pitch_set({{PITCH::FASTBALL, 143}, {PITCH::SLIDER, 115}, {PITCH::CHANGEUP, 110}})},
        {11, false, true, pitch_set({{PITCH::FASTBALL, 131}, {PITCH::CURVEBALL, 116}, {PITCH::SPLITTER, 116}})},
        {12, false, false, pitch_set({{PITCH::FASTBALL, 166}, {PITCH::SLIDER, 40}, {PITCH::CHANGEUP, 128}})},
        {12, true, false, pitch_set({{PITCH::FASTBALL, 186}, {PITCH::CURVEBALL, 150}})},
        {13, false, true, pitch_set({{PITCH::FASTBALL, 131}, {PITCH::CURVEBALL, 116}, {PITCH::SPLITTER, 116}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.role << " few " << c.few << " varied " << c.varied);
        PLAYER player;
        make_pitcher(&player, 14);
        set_game_random_seed(99);
        PITCH_SET pitches;
        player.generate_pitch_repertoire(&pitches, true, c.role, c.few, c.varied, 110);
        const int stuff = compute_stuff_from_pitches(player, pitches, false);
        EXPECT_GE(stuff, 110);
        EXPECT_LE(stuff, 113);
        EXPECT_EQ(pitches, c.expected);
        // The same numbers give the same pitches again.
        PLAYER again;
        make_pitcher(&again, 14);
        set_game_random_seed(99);
        PITCH_SET second;
        again.generate_pitch_repertoire(&second, true, c.role, c.few, c.varied, 110);
        EXPECT_EQ(second, pitches);
    }
}

TEST(PitchRepertoire, KnuckleballerGetsAKnuckleballAndASlowArm)
{
    PLAYER player;
    make_pitcher(&player, 15);
    player.hidden_number_2 = 321 * 1000 + 1 - 7702316 % 321 + 321;   // h2 + h3 = 1 mod 321
    PITCH_SET pitches;
    player.generate_pitch_repertoire(&pitches, true, 11, false, false, 90);
    EXPECT_GT(pitches[PITCH::KNUCKLEBALL], 0);
    EXPECT_EQ(pitches[PITCH::FASTBALL], 0);
    EXPECT_EQ(count_rated_pitches(pitches), 3);
    EXPECT_EQ(player.true_pitching_ratings.misc.velocity, player.hidden_number_2 % 3 + 2);
}

TEST(PitchRepertoire, RefitKeepsThePitchesAndTheirShape)
{
    PLAYER player;
    make_pitcher(&player, 12);
    PITCH_SET pitches = pitch_set({{PITCH::FASTBALL, 60}, {PITCH::CURVEBALL, 30}, {PITCH::CHANGEUP, 30}});
    player.generate_pitch_repertoire(&pitches, false, 0, false, false, 120);
    EXPECT_EQ(count_rated_pitches(pitches), 3);
    EXPECT_GE(compute_stuff_from_pitches(player, pitches, false), 120);
    EXPECT_NEAR(pitches[PITCH::FASTBALL], 2 * pitches[PITCH::CURVEBALL], 1);
    EXPECT_EQ(pitches[PITCH::CURVEBALL], pitches[PITCH::CHANGEUP]);
}

TEST(PitchRepertoire, GrowthStopsAfterAThousandRounds)
{
    // Velocity 1 holds the stuff far below 200. Multipliers 16/246 and
    // 76/246 give 33 and 154 at level 500, 32 a round earlier and 155 a
    // round later.
    PLAYER player;
    make_pitcher(&player, 1);
    PITCH_SET pitches = pitch_set({{PITCH::CHANGEUP, 8}, {PITCH::CIRCLECHANGE, 38}, {PITCH::SLIDER, 200}});
    player.generate_pitch_repertoire(&pitches, false, 0, false, false, 200);
    EXPECT_EQ(pitches[PITCH::CHANGEUP], 33);
    EXPECT_EQ(pitches[PITCH::CIRCLECHANGE], 154);
    EXPECT_EQ(pitches[PITCH::SLIDER], 255);
    EXPECT_LT(compute_stuff_from_pitches(player, pitches, false), 200);
}

TEST(PitchRepertoire, PitchQueries)
{
    PLAYER player;
    make_pitcher(&player, 12);
    PITCH_SET &pitches = player.true_pitching_ratings.pitches;
    EXPECT_EQ(player.get_pitch_list_text(false).c_str(), std::string(""));
    EXPECT_EQ(player.get_average_pitch_rating(false), 0);
    EXPECT_EQ(player.get_signature_pitch(), std::nullopt);

    pitches = pitch_set({{PITCH::FASTBALL, 100}, {PITCH::SLIDER, 120}, {PITCH::CURVEBALL, 100}});
    // Equal ratings keep pitch order.
    EXPECT_EQ(player.get_pitch_list_text(false).c_str(), std::string("slider fastball and curveball"));
    EXPECT_EQ(player.get_pitch_list_text(true).c_str(), std::string("slider"));
    pitches[PITCH::SLIDER] = 0;
    EXPECT_EQ(player.get_pitch_list_text(false).c_str(), std::string("fastball and curveball"));
    EXPECT_EQ(player.count_pitches(false), 2);
    EXPECT_EQ(player.count_pitches(true), 0);
    pitches[PITCH::CIRCLECHANGE] = 51;
    EXPECT_EQ(player.get_average_pitch_rating(false), 84);   // 251 / 3
    player.second_pitches_talent = pitch_set({{PITCH::FASTBALL, 150}, {PITCH::SLIDER, 101}});
    EXPECT_EQ(player.get_average_pitch_rating(true), 126);   // 125.5 rounds up

    // Signature: h4 mod 104 = 5 picks among the breaking pitches by h4 mod count.
    player.hidden_number_4 = 5;
    pitches = pitch_set({{PITCH::FASTBALL, 100}, {PITCH::SLIDER, 90}, {PITCH::CUTTER, 80}, {PITCH::CHANGEUP, 70}});
    EXPECT_EQ(player.get_signature_pitch(), PITCH::CUTTER);   // slider, cutter: 5 mod 2 = 1
    player.hidden_number_4 = 50;   // above 30: the change-ups decide
    EXPECT_EQ(player.get_signature_pitch(), std::nullopt);   // a changeup without a circle change
    pitches[PITCH::CIRCLECHANGE] = 60;
    player.hidden_number_2 = 7;
    EXPECT_EQ(player.get_signature_pitch(), PITCH::CIRCLECHANGE);
    player.hidden_number_2 = 8;
    EXPECT_EQ(player.get_signature_pitch(), PITCH::CHANGEUP);
    pitches[PITCH::CHANGEUP] = 0;
    EXPECT_EQ(player.get_signature_pitch(), std::nullopt);   // never a pitch he does not throw
    pitches = pitch_set({{PITCH::FASTBALL, 100}});
    EXPECT_EQ(player.get_signature_pitch(), std::nullopt);
}

namespace {

// Each byte of a set changed alone makes it unequal to the original, and a
// copy stays equal.
template <typename SET> void expect_every_byte_counts(const char *name)
{
    SCOPED_TRACE(name);
    SET original;
    for (size_t at = 0; at < sizeof(SET); ++at)
        reinterpret_cast<unsigned char *>(&original)[at] = 7;
    SET copy = original;
    EXPECT_TRUE(copy == original);
    for (size_t at = 0; at < sizeof(SET); ++at) {
        SET changed = original;
        reinterpret_cast<unsigned char *>(&changed)[at] = 8;
        EXPECT_FALSE(changed == original) << "byte " << at;
    }
}

}   // namespace

TEST(RatingSets, EveryByteOfAPitchOrFieldingSetCountsInItsCompare)
{
    expect_every_byte_counts<PITCH_SET>("pitches");
    expect_every_byte_counts<FIELDING_RATING_SET>("fielding");
}

// Many pitchers' new and refitted repertoires, each grown until its stuff
// reaches a target, hashed: the growth's rounds and their stuff, whose
// ranking reorders pitches as their ratings cross and tie, give the bytes
// they always have.
TEST(PitchRepertoire, GrownRepertoiresKeepTheirBytes)
{
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ULL; };
    set_game_random_seed(4242);
    for (int i = 0; i < 400; ++i) {
        PLAYER player;
        make_pitcher(&player, 2 + i % 17);
        player.hidden_number_1 = get_random_number(10000000);
        player.hidden_number_2 = get_random_number(10000000);
        player.hidden_number_3 = get_random_number(10000000);
        player.hidden_number_5 = get_random_number(10000000);
        player.true_pitching_ratings.misc.ground_fly = static_cast<uint8_t>(40 + i % 35);
        const int role = 11 + i % 3;
        const double target = 60 + (i * 7) % 150;
        PITCH_SET pitches;
        player.generate_pitch_repertoire(&pitches, true, role, i % 5 == 0, i % 7 == 0, target);
        for (uint8_t rating : pitches.rating)
            mix(rating);
        // A refit grows the same pitches from their shape to a higher stuff.
        player.generate_pitch_repertoire(&pitches, false, 0, false, false, target + 30);
        for (uint8_t rating : pitches.rating)
            mix(rating);
        mix(static_cast<uint64_t>(compute_stuff_from_pitches(player, pitches, false)));
    }
    EXPECT_EQ(hash, 1388164061267523617ULL);
}
