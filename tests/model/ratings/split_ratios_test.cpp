// split_ratios_test.cpp - vsR, vsL and overall sets stay tied by the split
// ratios, and the shown ratings follow the true ones when scouting is off.
#include "model/ratings/split_ratios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

#include "model/people/player.h"
#include "model/ratings/pitch_repertoire.h"

namespace {

// The ratios are quotients of doubles that the code and the test may work out in a different
// order, so the last bits can differ. This margin absorbs that and is far too small to hide a
// wrong factor.
constexpr double SPLIT_RATIOS_CLOSE = 1e-9;

// Both potential sets are copies of the current pitches, so current and potential stuff come out
// equal until a test changes one of them. Velocity 13 is part of the setup because the stuff and
// the shown pitches depend on it.
void split_ratios_give_pitches(PLAYER *player)
{
    PITCH_SET &pitches = player->true_pitching_ratings.pitches;
    pitches[PITCH::FASTBALL] = 120;
    pitches[PITCH::SLIDER] = 100;
    pitches[PITCH::CHANGEUP] = 80;
    player->true_pitching_ratings.pitches_talent = pitches;
    player->second_pitches_talent = pitches;
    player->true_pitching_ratings.misc.velocity = 13;
}

// The byte casts wrap silently: a contact of 256 would become 0, so callers stay within 0 to 255.
// Power is 16 bits wide and may go higher, as the draws up to 400 further down do. Hit by pitch is
// fixed at 5, which lets a test see whether it comes through a split unchanged.
BATTING_RATING_SET split_ratios_batting_set(int contact, int gap, int eye, int strikeouts, int babip, int power)
{
    BATTING_RATING_SET set;
    set.contact = static_cast<uint8_t>(contact);
    set.gap = static_cast<uint8_t>(gap);
    set.eye = static_cast<uint8_t>(eye);
    set.strikeouts = static_cast<uint8_t>(strikeouts);
    set.hp = 5;
    set.babip = static_cast<uint8_t>(babip);
    set.power = static_cast<int16_t>(power);
    return set;
}

} // namespace

// Two equally rated pitches weigh the same, so the factor is the plain mean of their own factors:
// (1.075 + 1.4) / 2 = 1.2375. The other throwing hand gets the reciprocal, about 0.808. An empty
// mix must give the neutral 1, since the factor is used as a divisor when ratios are stored.
TEST(SplitRatios, PlatoonFactorOfThePitchMix)
{
    PLAYER player;
    player.throws = 1;
    EXPECT_EQ(player.get_pitch_mix_platoon_factor(), 1);   // no pitches
    player.true_pitching_ratings.pitches[PITCH::FASTBALL] = 100;
    player.true_pitching_ratings.pitches[PITCH::SLIDER] = 100;
    EXPECT_NEAR(player.get_pitch_mix_platoon_factor(), (1.075 + 1.4) / 2, SPLIT_RATIOS_CLOSE);
    player.throws = 2;
    EXPECT_NEAR(player.get_pitch_mix_platoon_factor(), 2 / (1.075 + 1.4), SPLIT_RATIOS_CLOSE);
}

// Ratios are taken from two known splits, the vsR side is wiped, and the apply has to bring it
// back from vsL and the ratios alone. The vsL side is the base and must stay filled, because there
// is nothing else to multiply.
TEST(SplitRatios, StoredRatiosRebuildTheVsRightSet)
{
    PLAYER player;
    player.throws = 1;
    split_ratios_give_pitches(&player);
    BATTING_RATINGS &batting = player.true_batting_ratings;
    batting.vsl = split_ratios_batting_set(90, 60, 70, 110, 95, 80);
    batting.vsr = split_ratios_batting_set(110, 72, 77, 99, 114, 120);
    PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    pitching.vsl.stuff = 80;
    pitching.vsl.movement = 100;
    pitching.vsl.control = 90;
    pitching.vsr.stuff = 110;
    pitching.vsr.movement = 95;
    pitching.vsr.control = 99;
    // Both splits, the pitches and the throwing hand have to be in place before this call: the
    // ratios are computed from them here, and later changes to the sets do not reach the stored
    // ratios.
    player.store_split_ratios(false);
    const double platoon = player.get_pitch_mix_platoon_factor();
    EXPECT_NEAR(player.rating_factors[SPLIT_RATIO_CONTACT], 110.0 / 90, SPLIT_RATIOS_CLOSE);
    EXPECT_NEAR(player.rating_factors[SPLIT_RATIO_POWER], 120.0 / 80, SPLIT_RATIOS_CLOSE);
    // The stored pitching ratios hold what is left after the pitch mix is taken out. Stuff, 110 /
    // 80 = 1.375, is divided by the whole platoon factor. Control, 99 / 90 = 1.1, is divided by a
    // third of its effect: a factor of 1.3 would count as 1.1. The apply multiplies the same
    // shares back in, so the two sides must change together.
    EXPECT_NEAR(player.rating_factors[SPLIT_RATIO_STUFF], 110.0 / 80 / platoon, SPLIT_RATIOS_CLOSE);
    EXPECT_NEAR(player.rating_factors[SPLIT_RATIO_CONTROL], 99.0 / 90 / ((platoon + 2) / 3), SPLIT_RATIOS_CLOSE);

    // A copy, not a reference: the next line clears the set it is taken from, and the checks need
    // the old values.
    const BATTING_RATING_SET stored_vsr = batting.vsr;
    batting.vsr = BATTING_RATING_SET{};
    pitching.vsr.movement = 1;
    pitching.vsr.control = 1;
    player.apply_split_ratios();
    // Gap, eye and power return exactly: 60 x 1.2 = 72, 70 x 1.1 = 77 and 80 x 1.5 = 120. Contact
    // is not compared, because the round trip through the rates makes it anew from the other
    // ratings.
    EXPECT_EQ(batting.vsr.gap, stored_vsr.gap);
    EXPECT_EQ(batting.vsr.eye, stored_vsr.eye);
    EXPECT_EQ(batting.vsr.power, stored_vsr.power);
    EXPECT_EQ(pitching.vsr.movement, 95);
    EXPECT_EQ(pitching.vsr.control, 99);
    // The overall sets are the blends of the rebuilt splits.
    EXPECT_EQ(pitching.overall.movement, 97);   // .55 x 95 + .45 x 100 = 97.25
    EXPECT_EQ(batting.overall.gap, 69);         // .75 x 72 + .25 x 60
    // The batting blend leans on vsR, .75 x 120 + .25 x 80 = 110, while pitching uses .55 and .45.
    // Mixing up the two pairs of weights would give 102 here.
    EXPECT_EQ(batting.overall.power, 110);
    // Overall stuff is no blend of the splits; it is computed from the pitches, so the 110 and 80
    // given above do not decide it.
    EXPECT_EQ(pitching.overall.stuff, compute_stuff_from_pitches(player, pitching.pitches, false));
}

// A ratio of 0 means unknown. Multiplying by it would wipe out the vsR rating, so the apply has to
// step over it and keep the value that is there.
TEST(SplitRatios, AnUnknownRatioLeavesItsRatingAlone)
{
    PLAYER player;
    player.throws = 1;
    player.true_batting_ratings.vsl = split_ratios_batting_set(90, 60, 70, 110, 95, 80);
    player.true_batting_ratings.vsr = split_ratios_batting_set(110, 72, 77, 99, 114, 120);
    player.true_batting_ratings.overall = split_ratios_batting_set(105, 69, 75, 102, 109, 110);
    player.true_pitching_ratings.vsr.movement = 95;
    player.true_pitching_ratings.vsl.movement = 100;
    player.rating_factors[SPLIT_RATIO_GAP] = 0;
    player.rating_factors[SPLIT_RATIO_MOVEMENT] = 0;
    // A known ratio beside the unknown ones shows that the apply did run: eye becomes 70 x 2 = 140
    // in place of 77, while gap and movement stay.
    player.rating_factors[SPLIT_RATIO_EYE] = 2;
    player.apply_split_ratios();
    EXPECT_EQ(player.true_batting_ratings.vsr.gap, 72);
    EXPECT_EQ(player.true_batting_ratings.vsr.eye, 140);
    EXPECT_EQ(player.true_pitching_ratings.vsr.movement, 95);

    player.rating_factors[SPLIT_RATIO_GAP] = 0;
    // An overall far from the splits makes a wrong split visible. Put into the divisor .75 x ratio
    // + .25, a ratio of 0 would turn 200 into 800, more than the byte can hold.
    player.true_batting_ratings.overall.gap = 200;
    player.split_overall_ratings();
    EXPECT_EQ(player.true_batting_ratings.vsl.gap, 60);   // not split by an unknown ratio
}

// The other direction: an overall is divided into splits that must blend back to it. With vsR =
// ratio x vsL, the blend is vsL x (.75 x ratio + .25), and dividing by that bracket gives vsL.
TEST(SplitRatios, OverallSplitsAndComesBack)
{
    PLAYER player;
    player.throws = 2;
    split_ratios_give_pitches(&player);
    player.rating_factors[SPLIT_RATIO_CONTACT] = 1.2;
    player.rating_factors[SPLIT_RATIO_GAP] = 0.9;
    player.rating_factors[SPLIT_RATIO_POWER] = 1.5;
    player.rating_factors[SPLIT_RATIO_CONTROL] = 1.1;
    // A reference into the player, so a change of the overall during the split shows here too.
    // That is why the checks below compare with the written numbers 70 and 100 and not with this
    // set.
    BATTING_RATING_SET &overall = player.true_batting_ratings.overall;
    overall = split_ratios_batting_set(100, 70, 80, 100, 100, 100);
    player.true_pitching_ratings.overall.control = 100;
    player.true_pitching_ratings.overall.movement = 100;
    player.split_overall_ratings();
    const BATTING_RATINGS &batting = player.true_batting_ratings;
    EXPECT_EQ(batting.vsl.gap, 76);         // 70 / (.75 x .9 + .25)
    EXPECT_EQ(batting.vsl.power, 73);       // 100 / 1.375
    // Whole-number splits cannot always give the overall back exactly, hence the margin of 1.
    // Power shows it: vsL 73 gives vsR 109.5, and with that stored as 110 the blend is .75 x 110 +
    // .25 x 73 = 100.75.
    EXPECT_LE(std::abs(batting.overall.gap - 70), 1);
    EXPECT_LE(std::abs(batting.overall.power - 100), 1);
    EXPECT_LE(std::abs(player.true_pitching_ratings.overall.control - 100), 1);
    EXPECT_LE(std::abs(player.true_pitching_ratings.overall.movement - 100), 1);
    // The splits were normalised through their rates: babip fills, contact follows.
    EXPECT_GT(batting.vsl.babip, 0);
    EXPECT_EQ(batting.overall.hp, 5);
}

// Stuff runs from the pitches to the overall, and from there to the two splits. The extra
// curveball goes into the second potential alone, so that stuff must rise above the overall while
// the first potential, still a copy of the current pitches, equals it.
TEST(SplitRatios, TrueStuffComesFromThePitches)
{
    PLAYER player;
    player.throws = 1;
    split_ratios_give_pitches(&player);
    player.second_pitches_talent[PITCH::CURVEBALL] = 140;
    // A ratio of 1 leaves the platoon factor as the whole difference between the splits, which
    // keeps the expected values below simple.
    player.rating_factors[SPLIT_RATIO_STUFF] = 1.0;
    player.compute_true_stuff();
    const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    const int overall = compute_stuff_from_pitches(player, pitching.pitches, false);
    EXPECT_EQ(pitching.overall.stuff, overall);
    EXPECT_EQ(pitching.talent.stuff, overall);
    EXPECT_GT(player.second_pitching_talent.stuff, overall);
    const double platoon = player.get_pitch_mix_platoon_factor();
    // The same division as for batting, with the pitching weights and rounding to the nearest
    // whole. For example, an overall of 100 and a platoon factor of 1.2 give 100 / 1.11 = 90.09,
    // so vsL 90; vsR is then 108, and the blend 99.9.
    EXPECT_EQ(pitching.vsl.stuff, static_cast<int>(overall / (platoon * 0.55 + 0.45) + 0.5));
    // vsR is rounded from the already rounded vsL, so it may be off by half a point; the tiny
    // addition covers floating-point error right at that half.
    EXPECT_LE(std::abs(pitching.vsr.stuff - platoon * pitching.vsl.stuff), 0.5 + SPLIT_RATIOS_CLOSE);
}

namespace {

// Player id 0 makes a player whose applies run whole, another id one whose result may be kept.
// Pitches and throwing hand come before the ratios are stored, since the platoon factor is divided
// out of them; the curveball sets the second potential apart from the first.
void split_ratios_give_splits(PLAYER *player, int32_t player_id)
{
    player->player_id = player_id;
    player->throws = 1;
    split_ratios_give_pitches(player);
    player->second_pitches_talent[PITCH::CURVEBALL] = 140;
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    pitching.vsl = {80, 90, 100, 3, 4, 5};
    pitching.vsr = {110, 99, 95, 3, 4, 5};
    player->store_split_ratios(false);
    player->true_batting_ratings.vsl = split_ratios_batting_set(90, 60, 70, 110, 95, 80);
}

// Covers the ratings that an apply may write. The second potential's pitching set lies outside the
// true pitching ratings and needs its own comparison. The ids are left out because the two players
// differ there on purpose.
bool same_split_state(const PLAYER &a, const PLAYER &b)
{
    return a.true_pitching_ratings == b.true_pitching_ratings && a.true_batting_ratings == b.true_batting_ratings
           && a.second_pitching_talent == b.second_pitching_talent;
}

} // namespace

// An apply that finds the pitching half as it last left it skips that half;
// a change of anything the half reads or writes makes it run again. Player
// id 0 is never kept: his applies always run whole.
TEST(SplitRatios, AnApplyAfterAnyPitchingChangeIsWhole)
{
    struct CASE {
        const char *what;
        void (*change)(PLAYER &);
    };
    // The list mixes inputs, such as pitches, vsL ratings and ratios, with results, such as
    // overall and vsR stuff. Results matter too: if just the inputs were compared, a 7 written
    // over the stuff would survive the skip. "nothing" is the control row where a skip is right.
    const CASE cases[] = {
        {"nothing", [](PLAYER &) {}},
        {"a pitch", [](PLAYER &p) { p.true_pitching_ratings.pitches[PITCH::SLIDER] = 150; }},
        {"a potential pitch", [](PLAYER &p) { p.true_pitching_ratings.pitches_talent[PITCH::SLIDER] = 160; }},
        {"a second potential pitch", [](PLAYER &p) { p.second_pitches_talent[PITCH::CURVEBALL] = 60; }},
        {"velocity", [](PLAYER &p) { p.true_pitching_ratings.misc.velocity = 17; }},
        {"vsL movement", [](PLAYER &p) { p.true_pitching_ratings.vsl.movement = 60; }},
        {"vsL control", [](PLAYER &p) { p.true_pitching_ratings.vsl.control = 140; }},
        {"overall stuff", [](PLAYER &p) { p.true_pitching_ratings.overall.stuff = 7; }},
        {"vsR stuff", [](PLAYER &p) { p.true_pitching_ratings.vsr.stuff = 7; }},
        {"second potential stuff", [](PLAYER &p) { p.second_pitching_talent.stuff = 7; }},
        {"stuff ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_STUFF] = 1.6; }},
        {"movement ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_MOVEMENT] = 0.5; }},
        {"control ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_CONTROL] = 1.7; }},
        {"throwing hand", [](PLAYER &p) { p.throws = 2; }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER kept;
        PLAYER whole;
        // Id 7 serves every row, so a result kept from the previous row's player can still be
        // there and must not be taken for this one's.
        split_ratios_give_splits(&kept, 7);
        split_ratios_give_splits(&whole, 0);
        // This first apply leaves the state that the later one may recognise. Without it the kept
        // player would have nothing to skip, and the test would prove nothing.
        kept.apply_split_ratios();
        whole.apply_split_ratios();
        c.change(kept);
        c.change(whole);
        // What a skipped pitching half would leave.
        const PITCHING_RATINGS stale = whole.true_pitching_ratings;
        const PITCHING_RATING_SET stale_second = whole.second_pitching_talent;
        kept.apply_split_ratios();
        whole.apply_split_ratios();
        EXPECT_TRUE(same_split_state(kept, whole));
        // Each change moves what a whole apply gives, so a skip would show.
        const bool as_stale = whole.true_pitching_ratings == stale && whole.second_pitching_talent == stale_second;
        // Guards the table itself: a row whose change moved nothing would pass even with a wrong
        // skip. The label is made a string because comparing two char pointers would compare
        // addresses.
        EXPECT_EQ(as_stale, std::string(c.what) == "nothing");
    }
}

namespace {

// The ratios are stored last, from both splits: contact 99 / 90 = 1.1, power 96 / 80 = 1.2. The
// potential lies above both splits and speed is set, so that the rows changing them start from
// real values.
void split_ratios_give_batting(PLAYER *player, int32_t player_id)
{
    player->player_id = player_id;
    player->running_ratings.speed = 120;
    BATTING_RATINGS &batting = player->true_batting_ratings;
    batting.vsl = split_ratios_batting_set(90, 60, 70, 110, 95, 80);
    batting.vsr = split_ratios_batting_set(99, 66, 77, 120, 105, 96);
    batting.talent = split_ratios_batting_set(130, 90, 100, 140, 120, 150);
    player->store_split_ratios(true);
}

} // namespace

// The batting half is skipped only for a state it left that a whole apply
// would leave again: after any change of what it reads or writes it runs.
TEST(SplitRatios, AnApplyAfterAnyBattingChangeIsWhole)
{
    struct CASE {
        const char *what;
        void (*change)(PLAYER &);
        bool moves;   // a whole apply after the change gives another state
    };
    const CASE cases[] = {
        {"nothing", [](PLAYER &) {}, false},
        {"vsL contact", [](PLAYER &p) { p.true_batting_ratings.vsl.contact = 140; }, true},
        {"vsL power", [](PLAYER &p) { p.true_batting_ratings.vsl.power = 180; }, true},
        {"vsL eye", [](PLAYER &p) { p.true_batting_ratings.vsl.eye = 150; }, true},
        {"vsL babip", [](PLAYER &p) { p.true_batting_ratings.vsl.babip = 40; }, true},
        {"vsL gap", [](PLAYER &p) { p.true_batting_ratings.vsl.gap = 140; }, true},
        {"vsL avoidance", [](PLAYER &p) { p.true_batting_ratings.vsl.strikeouts = 20; }, true},
        {"vsR power", [](PLAYER &p) { p.true_batting_ratings.vsr.power = 7; }, true},
        // The round trip passes this byte on, and makes contact from the others.
        {"vsR hit by pitch", [](PLAYER &p) { p.true_batting_ratings.vsr.hp = 9; }, false},
        {"overall eye", [](PLAYER &p) { p.true_batting_ratings.overall.eye = 7; }, true},
        {"potential babip", [](PLAYER &p) { p.true_batting_ratings.talent.babip = 255; }, true},
        {"potential babip unset", [](PLAYER &p) { p.true_batting_ratings.talent.babip = 0; }, true},
        {"potential power", [](PLAYER &p) { p.true_batting_ratings.talent.power = 200; }, true},
        // The trip reads the contact only to seed an unknown BABIP.
        {"potential contact", [](PLAYER &p) { p.true_batting_ratings.talent.contact = 200; }, false},
        {"potential contact, its babip unset twice",
         [](PLAYER &p) {
             // The first apply fills the unset BABIP from contact 60. Unsetting it again with
             // contact 200 gives the same bytes as before except for the contact, so a round trip
             // kept without regard to contact would return the BABIP made for 60.
             BATTING_RATING_SET &talent = p.true_batting_ratings.talent;
             talent.babip = 0;
             talent.contact = 60;
             p.apply_split_ratios();
             talent.babip = 0;
             talent.contact = 200;
         },
         true},
        // The potential's round trip, kept from the applies before, is not
        // the one for its new bytes.
        {"vsL gap and potential eye",
         [](PLAYER &p) {
             // The vsL change alone already forces the half to run. The row checks that within
             // such a run the potential is worked out again too, and not taken from what was kept.
             p.true_batting_ratings.vsl.gap = 140;
             p.true_batting_ratings.talent.eye = 60;
         },
         true},
        {"contact ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_CONTACT] = 1.5; }, false},
        {"power ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_POWER] = 0.5; }, true},
        {"babip ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_BABIP] = 1.4; }, true},
        {"avoidance ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_STRIKEOUTS] = 0.6; }, true},
        {"gap ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_GAP] = 1.7; }, true},
        {"eye ratio", [](PLAYER &p) { p.rating_factors[SPLIT_RATIO_EYE] = 0.4; }, true},
        // The triples' share moves the doubles by as much, so rarely a byte.
        {"triples ratio", [](PLAYER &p) { p.rating_factors[TRIPLES_RATIO] = 0.3; }, false},
        {"speed", [](PLAYER &p) { p.running_ratings.speed = 200; }, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER kept;
        PLAYER whole;
        split_ratios_give_batting(&kept, 7);
        split_ratios_give_batting(&whole, 0);
        // The first apply normalises vsL; the second finds it as it leaves it.
        for (int apply = 0; apply < 2; ++apply) {
            kept.apply_split_ratios();
            whole.apply_split_ratios();
        }
        c.change(kept);
        c.change(whole);
        const BATTING_RATINGS stale = whole.true_batting_ratings;
        kept.apply_split_ratios();
        whole.apply_split_ratios();
        EXPECT_TRUE(same_split_state(kept, whole));
        // Rows marked false, apart from "nothing", are held just to the match between the two
        // players. Whether such a change moves a byte depends on rounding, so neither outcome is
        // demanded.
        if (c.moves) {
            EXPECT_NE(whole.true_batting_ratings, stale);
        } else if (std::string(c.what) == "nothing") {
            EXPECT_EQ(whole.true_batting_ratings, stale);
        }
    }
}

// Over many players, ratings and ratios, a kept player's applies leave what
// a never-kept one's leave, whatever came between them: an apply on its own
// result, a development's shift of a few bytes, an unknown ratio.
TEST(SplitRatios, KeptAppliesMatchWholeOnesOverManyPlayers)
{
    // The fixed seed repeats the same players on each run, so a failure can be found again by its
    // player and step. Another standard library may draw other numbers, as the distribution's
    // method is not fixed by the language.
    std::mt19937 random(1901);
    const auto byte = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // C++ does not fix the order in which these arguments are drawn. That does no harm, because a
    // finished set is copied to both players and not drawn once for each.
    const auto any_set = [&byte] {
        return split_ratios_batting_set(byte(0, 255), byte(0, 255), byte(0, 255), byte(0, 255), byte(0, 255),
                                        byte(0, 400));
    };
    for (int player_index = 0; player_index < 3000; ++player_index) {
        PLAYER kept;
        PLAYER whole;
        const uint8_t speed = static_cast<uint8_t>(byte(0, 255));
        const double triples_ratio = byte(0, 1) == 0 ? 0 : byte(1, 40) / 100.0;
        const BATTING_RATINGS batting = {any_set(), any_set(), any_set(), any_set(), {}};
        // The ratios go in from index 0 up to and including the eye ratio, and are copied after
        // the triples' share is set. TRIPLES_RATIO must therefore lie outside this range, or the
        // copy would overwrite it.
        double ratios[SPLIT_RATIO_EYE + 1];
        // About one ratio in ten is 0, the unknown; the others run from 0.40 to 1.80.
        for (double &ratio : ratios)
            ratio = byte(0, 9) == 0 ? 0 : byte(40, 180) / 100.0;
        for (PLAYER *player : {&kept, &whole}) {
            player->running_ratings.speed = speed;
            player->rating_factors[TRIPLES_RATIO] = triples_ratio;
            player->true_batting_ratings = batting;
            std::copy(std::begin(ratios), std::end(ratios), player->rating_factors);
        }
        // Ids run from 1 to 40, so 75 players in turn use each one, and 0 does not occur. Player
        // 40 gets id 1 again and meets what player 0 left. The comparison needs the other player
        // to stay at id 0.
        kept.player_id = 1 + player_index % 40;   // slots shared and taken over
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(testing::Message() << "player " << player_index << " step " << step);
            // Values 4 to 6 match no branch, so about three steps in seven apply again to an
            // untouched result, the case where a skip is allowed.
            const int what = byte(0, 6);
            if (what == 0) {
                // Drawn once and assigned to both players; a draw for each would make them differ
                // for reasons unrelated to the skip.
                const int value = byte(1, 255);
                kept.true_batting_ratings.vsl.gap = whole.true_batting_ratings.vsl.gap = static_cast<uint8_t>(value);
            } else if (what == 1) {
                const int value = byte(0, 400);
                kept.true_batting_ratings.vsl.power = whole.true_batting_ratings.vsl.power = static_cast<int16_t>(value);
            } else if (what == 3) {
                const int value = byte(1, 255);
                kept.true_batting_ratings.vsl.contact = whole.true_batting_ratings.vsl.contact
                    = static_cast<uint8_t>(value);
            } else if (what == 2) {
                const int value = byte(0, 255);
                kept.true_batting_ratings.talent.eye = whole.true_batting_ratings.talent.eye
                    = static_cast<uint8_t>(value);
            }
            kept.apply_split_ratios();
            whole.apply_split_ratios();
            // An assert, not an expect: once the two states differ, later steps start from unequal
            // ratings and would just repeat the failure.
            ASSERT_TRUE(same_split_state(kept, whole));
        }
    }
}

// The flag decides what happens to a potential below the current rating: true shows it as it is,
// false lifts it to the current one. The sets hold both kinds, contact 120 with potential 100 and
// gap 80 with potential 90, so lifting can be told from plain copying.
TEST(DisplayedRatings, ShowTrueRatingsWithAndWithoutLowerPotential)
{
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        PLAYER player;
        player.throws = 1;
        player.role = 11;
        split_ratios_give_pitches(&player);
        player.true_pitching_ratings.misc.ground_fly = 54;
        player.true_pitching_ratings.overall.movement = 100;
        player.true_pitching_ratings.talent.movement = 60;
        player.true_pitching_ratings.pitches_talent[PITCH::SLIDER] = 50;
        player.true_batting_ratings.overall = split_ratios_batting_set(120, 80, 90, 100, 100, 150);
        player.true_batting_ratings.talent = split_ratios_batting_set(100, 90, 80, 100, 100, 140);
        player.true_fielding_ratings.infield_range = 77;
        player.running_ratings.speed = 66;
        player.show_true_ratings(below);

        EXPECT_EQ(player.fielding_ratings.infield_range, 77);
        // For running, the true set is running_ratings and the shown one scouted_running_ratings;
        // the other groups carry the "true" in the name of the true set instead.
        EXPECT_EQ(player.scouted_running_ratings.speed, 66);
        const PITCHING_RATINGS &shown = player.pitching_ratings;
        // Movement with ground/fly folded in: 200 - round(5 x (18 + 100/6) / 2).
        EXPECT_EQ(shown.overall.movement, 113);
        // Pitches blended with velocity 13: fastball .6 x 130 + .4 x 120; changeup as it was.
        EXPECT_EQ(shown.pitches[PITCH::FASTBALL], 126);
        // The slider takes less from velocity than the fastball: .3 x 130 + .7 x 100 = 109.
        EXPECT_EQ(shown.pitches[PITCH::SLIDER], 109);
        EXPECT_EQ(shown.pitches[PITCH::CHANGEUP], 80);
        // Stuff is taken before the blend, from the shown pitches as they came.
        EXPECT_EQ(shown.overall.stuff, compute_stuff_from_pitches(player, player.true_pitching_ratings.pitches, false));
        const BATTING_RATINGS &batting = player.batting_ratings;
        if (below) {
            EXPECT_EQ(batting.talent.contact, 100);   // a potential below the current rating stays
            EXPECT_EQ(batting.talent.power, 140);
            EXPECT_LT(shown.talent.movement, shown.overall.movement);
            EXPECT_EQ(shown.pitches_talent[PITCH::SLIDER], 74);   // .3 x 130 + .7 x 50
        } else {
            EXPECT_EQ(batting.talent.contact, 120);
            EXPECT_EQ(batting.talent.power, 150);
            EXPECT_EQ(batting.talent.gap, 90);
            EXPECT_EQ(shown.talent.movement, shown.overall.movement);
            // The slider's potential of 50 is lifted to the current 100, so both get the same
            // blend and read 109.
            EXPECT_EQ(shown.pitches_talent[PITCH::SLIDER], shown.pitches[PITCH::SLIDER]);
        }
        // The blend must stay in the shown copy. Written into the true pitches it would build up
        // with repeated calls: 120, then 126, then about 128.
        EXPECT_EQ(player.true_pitching_ratings.pitches[PITCH::FASTBALL], 120);   // the true ones stay
    }
}

// The flag protects the shown stuff just while there are no shown pitches to compute it from. The
// calls build on each other: the second one, without the flag, drops the kept 90 to 1.
TEST(DisplayedRatings, DisplayedStuffCanBeKept)
{
    PLAYER player;
    player.role = 12;
    player.pitching_ratings.misc.velocity = 14;
    player.pitching_ratings.overall.stuff = 90;
    player.compute_displayed_stuff(true);   // no shown pitches: the stuff stays
    EXPECT_EQ(player.pitching_ratings.overall.stuff, 90);
    player.compute_displayed_stuff(false);
    EXPECT_EQ(player.pitching_ratings.overall.stuff, 1);
    player.pitching_ratings.pitches[PITCH::FASTBALL] = 100;
    player.compute_displayed_stuff(true);
    // With a pitch present the flag no longer holds the old value back: the stuff is computed from
    // the shown pitches at the shown velocity of 14, replacing the 1 left by the call before.
    EXPECT_EQ(player.pitching_ratings.overall.stuff, compute_stuff_at_velocity(player.pitching_ratings.pitches, 14, true));
}
