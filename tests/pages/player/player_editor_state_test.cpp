// player_editor_state_test.cpp - the player editor's pitching estimate of a
// typed line against figures worked by hand, and its role texts.
#include "pages/player/player_editor_state.h"
#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include "model/people/pitching_lines.h"
#include "model/people/player.h"

namespace {

// All five counts share one type, so a swapped pair compiles unnoticed. The order is the one the
// case table uses: ab, k, bb, hp, hr.
PITCHING_STATS typed_line(int32_t ab, int32_t k, int32_t bb, int32_t hp, int32_t hr)
{
    PITCHING_STATS line;
    line.ab = ab;
    line.k = k;
    line.bb = bb;
    line.hp = hp;
    line.hra = hr;
    return line;
}

TEST(PlayerEditorEstimate, TypedCountsGiveTheHandWorkedFigures)
{
    // Keeps the default traits, which give the 0.298 base average on balls in play; the traits set
    // on the other pitcher together bring it to 0.2944.
    EDITOR_PITCHER plain;
    EDITOR_PITCHER lefty_knuckler;
    lefty_knuckler.height_cm = 190;
    lefty_knuckler.groundball_pct = 60;
    lefty_knuckler.left_handed = true;
    lefty_knuckler.knuckleballer = true;
    const struct {
        const char *what;
        EDITOR_PITCHER pitcher;
        int32_t ab, k, bb, hp, hr;
        double bip;
        int32_t bf, ha;
        double oavg;
        int32_t ip, thirds, runs;
        double era;
    } cases[] = {
        // 458.504 outs: 152 and 0.835 of an inning, five sixths or more,
        // is one more whole inning.
        {"plain", plain, 600, 120, 50, 5, 20, 0.298, 655, 157, 157.0 / 600, 153, 0, 73, 657 / 153.8578017},
        {"left-handed knuckleballer", lefty_knuckler, 600, 120, 50, 5, 20, 0.2944, 655, 155, 155.0 / 600, 153, 2, 71,
         639 / 155.1433484},
        {"smaller line", plain, 300, 60, 30, 3, 10, 0.298, 333, 78, 0.26, 76, 2, 39, 351 / 76.9289009},
        // Every at-bat a strikeout: no homer rate, and no runs below 0.
        {"AB = K", plain, 100, 100, 10, 0, 0, 0.298, 110, 0, 0.0, 33, 1, 0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PITCHING_STATS line = typed_line(c.ab, c.k, c.bb, c.hp, c.hr);
        double bip = 0;
        // An assert, since the figures below mean nothing when the estimate refuses the line.
        ASSERT_TRUE(estimate_editor_pitching_line(c.pitcher, &line, &bip));
        EXPECT_NEAR(bip, c.bip, 1e-9);
        // Batters faced are ab + bb + hp: 600 + 50 + 5 = 655.
        EXPECT_EQ(line.bf, c.bf);
        // Homers are taken out of the balls in play and added back, and the fraction is dropped:
        // (300 - 60 - 10) * 0.298 + 10 = 78.54 gives 78.
        EXPECT_EQ(line.ha, c.ha);
        // Worked from the whole hits, so 78 / 300 is exactly 0.26.
        EXPECT_NEAR(line.avg, c.oavg, 1e-9);
        EXPECT_EQ(line.ip, c.ip);
        EXPECT_EQ(line.ipf, c.thirds);
        EXPECT_EQ(line.r, c.runs);
        // Nine times the whole runs, 9 * 73 = 657, over innings that keep their fraction, not over
        // the ip and ipf checked above.
        EXPECT_NEAR(line.era, c.era, 1e-6);
    }
    // No at-bats: the line keeps what it had.
    PITCHING_STATS empty = typed_line(0, 5, 5, 1, 1);
    // Marker values that the estimate would not produce here, so any write before the refusal
    // shows up.
    empty.bf = 99;
    empty.era = 3.5;
    double bip = -1;
    EXPECT_FALSE(estimate_editor_pitching_line(plain, &empty, &bip));
    EXPECT_EQ(empty.bf, 99);
    EXPECT_EQ(empty.era, 3.5);
    EXPECT_EQ(bip, -1);
}

TEST(PlayerEditorEstimate, ThePitcherTraitsComeFromTheTrueRatings)
{
    PLAYER player;
    player.height = 190;
    // A throws value of 2 is what makes the pitcher left-handed.
    player.throws = 2;
    player.true_pitching_ratings.misc.ground_fly = 60;
    player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 80;
    player.pitching_ratings.pitches[PITCH::FASTBALL] = 50;   // the scouted view is not read
    EDITOR_PITCHER pitcher = editor_pitcher_of(player);
    EXPECT_TRUE(pitcher.knuckleballer);
    EXPECT_TRUE(pitcher.left_handed);
    // Same height, ground ball share and hand as the knuckleballer of the first test, hence the
    // same average.
    EXPECT_NEAR(editor_balls_in_play_average(pitcher), 0.2944, 1e-9);
    // A true fastball of 40 ends the trait even beside a knuckleball of 80, so the stronger pitch
    // does not decide it.
    player.true_pitching_ratings.pitches[PITCH::FASTBALL] = 40;
    EXPECT_FALSE(editor_pitcher_of(player).knuckleballer);
}

TEST(PlayerEditorEstimate, RoleTextsByGradeWithoutBlanksOnTheSummaryOnly)
{
    const struct {
        int grade;
        const char *text;
    } cases[] = {{0, "Strictly Bullpen"}, {1, "Bullpen"},  {2, "Bullpen / Emergency Starter"},
                 {3, "Borderline Starter"}, {4, "Starter"}, {-1, "Starter"}};
    // Grade -1 reads like 4. The second argument picks the layout: 1 gives the bare text, while 4
    // and 26 put three blanks before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(suggested_role_words(c.grade, 1), c.text);
        EXPECT_EQ(suggested_role_words(c.grade, 4), std::string("   ") + c.text);
        EXPECT_EQ(suggested_role_words(c.grade, 26), std::string("   ") + c.text);
    }
}

}  // namespace
