// fielding_ratings_test.cpp - fielding ratings from a player's fielding
// lines: the main position and its ties, a second position only past a
// tenth of his innings, the regression of thin records, the group
// formulas, the random fill of an unrated group, and the import's step.
#include "history_import/ratings/fielding_ratings.h"

#include <gtest/gtest.h>

#include "history_import/historical_importer.h"
#include "model/people/small_player_records.h"
#include "support/loaded_league.h"

namespace {

constexpr int32_t SEASON = 1950;

// Adds to fielding_lines_2, the list these ratings are computed from. The separate fielding_lines
// list is left alone, which the import test at the end relies on.
void add_line(PLAYER *player, int position, int games, int innings, int32_t year = SEASON)
{
    auto line = std::make_unique<BASIC_FIELDING_STATS>();
    line->year = static_cast<int16_t>(year);
    line->position = static_cast<int16_t>(position);
    line->g = static_cast<int16_t>(games);
    line->ip = static_cast<int16_t>(innings);
    player->fielding_lines_2.add(std::move(line));
}

// The amount of evidence goes into value, in innings-outs, and the range ratio into rating[0],
// where 1.0 is average. A small value pulls the ratio towards 1.0 before it is used.
void add_range(PLAYER *player, int position, int innings_outs, double range)
{
    auto record = std::make_unique<REAL_FIELDING_RATINGS>();
    record->year = SEASON;
    record->position = static_cast<uint8_t>(position);
    record->value = static_cast<int16_t>(innings_outs);
    record->rating[0] = range;
    player->real_fielding_ratings.add(std::move(record));
}

// Rated against totals without percentages, which get the defaults.
void rate(PLAYER *player, bool has_lines = true)
{
    // Indexed by position, so eleven entries hold 0 to 10 and totals[6] is the shortstop's.
    FIELDING_STATS totals[11];
    compute_fielding_ratings_from_stats(player, SEASON, 0, false, totals);
    // The default percentage is written into the totals only when the player has lines. Without
    // lines the entry is still 0.0, which shows that the computation stopped before it filled
    // them.
    EXPECT_DOUBLE_EQ(has_lines ? 0.972 : 0.0, totals[6].pct);
}

// An unrated group is filled with a random value from 1 to 20. The lower bound matters: a zero
// means that the group was never filled.
bool within_draw(uint8_t value) { return value >= 1 && value <= 20; }

// Games and innings are equal in each pair, so the tie rule alone decides. Center field wins from
// either side, over 9 and also over the lower 7; without it the lower number wins, as 4 does over
// 6.
TEST(FieldingRatings, MainPositionByGamesWithTiesToCenterFieldAndTheLowerPosition)
{
    struct CASE { int a; int b; int expected; };
    for (const CASE c : {CASE{8, 9, 8}, CASE{7, 8, 8}, CASE{4, 6, 4}, CASE{2, 3, 2}}) {
        PLAYER player;
        add_line(&player, c.a, 50, 400);
        add_line(&player, c.b, 50, 400);
        rate(&player);
        EXPECT_EQ(c.expected, player.position) << c.a << " and " << c.b;
        EXPECT_EQ(200, player.fielding_experience[c.expected]);
    }
}

TEST(FieldingRatings, ShortstopFirstThenSecondBaseOnlyPastATenthOfHisInnings)
{
    // The two values lie on either side of the limit. With 150 he has 1350 innings, a tenth is
    // 135, and second base counts. With 100 he has 1300, a tenth is 130, and it does not.
    for (int second_base_innings : {150, 100}) {
        SCOPED_TRACE(second_base_innings);
        PLAYER player;
        add_line(&player, 6, 150, 1200);
        add_line(&player, 4, 20, second_base_innings);
        rate(&player);
        EXPECT_EQ(6, player.position);
        EXPECT_EQ(200, player.fielding_experience[6]);
        // Without records the ratio is 1.0: value 100 in the shortstop's formulas.
        const FIELDING_RATING_SET &r = player.true_fielding_ratings;
        // 100 x 0.9 x 130 / 200 is 58.5, which rounds up to 59; adding 70 gives 129.
        EXPECT_EQ(129, r.infield_range);     // round(100 x 0.9 x 130 / 200) + 70
        EXPECT_EQ(123, r.infield_arm);
        EXPECT_EQ(123, r.turn_doubleplay);
        EXPECT_EQ(102, r.infield_error);     // 0.005 under the league: value 77
        if (second_base_innings > 135)
            EXPECT_GT(player.fielding_experience[4], 0);
        else
            EXPECT_EQ(0, player.fielding_experience[4]);
        // He has no outfield lines, so that group is drawn at random. The catcher's group is not
        // drawn for him and stays zero.
        EXPECT_TRUE(within_draw(r.outfield_range));
        EXPECT_EQ(0, r.catcher_arm);
    }
}

TEST(FieldingRatings, GroupFormulasRegressionAndTheRandomFill)
{
    {
        SCOPED_TRACE("range pulled half-way with 700 of 1400 innings-outs");
        PLAYER player;
        add_line(&player, 6, 150, 1200);
        // Half of the 1400 innings-outs keeps half of the distance from average: 1 + 0.2 x 0.5 =
        // 1.1. The value 175 then goes through the shortstop's formula, 175 x 0.9 x 130 / 200 =
        // 102.4, rounded to 102, plus 70 makes 172.
        add_range(&player, 6, 700, 1.2);
        rate(&player);
        EXPECT_EQ(172, player.true_fielding_ratings.infield_range);   // ratio 1.1, value 175
    }
    {
        SCOPED_TRACE("center field value 220");
        PLAYER player;
        add_line(&player, 8, 150, 1200);
        // 2000 innings-outs are more than 1400, so this ratio is not pulled towards the average.
        add_range(&player, 8, 2000, 1.5);
        rate(&player);
        EXPECT_EQ(199, player.true_fielding_ratings.outfield_range);
    }
    {
        SCOPED_TRACE("left field only");
        PLAYER player;
        add_line(&player, 7, 100, 900);
        rate(&player);
        const FIELDING_RATING_SET &r = player.true_fielding_ratings;
        EXPECT_EQ(7, player.position);
        EXPECT_EQ(90, r.outfield_range);
        EXPECT_EQ(100, r.outfield_arm);
        EXPECT_EQ(70, r.outfield_error);
        // One outfield position rates the whole outfield group and leaves the infield group to the
        // random fill.
        for (uint8_t value : {r.infield_range, r.infield_arm, r.turn_doubleplay, r.infield_error})
            EXPECT_TRUE(within_draw(value)) << int(value);
        EXPECT_EQ(0, r.catcher_arm);
        EXPECT_EQ(0, r.catcher_ability);
    }
    {
        SCOPED_TRACE("a pitcher from the pitcher's row");
        PLAYER player;
        // The pitcher's position is set before the rating and must still be there after it.
        player.position = 1;
        add_line(&player, 1, 30, 200);
        rate(&player);
        EXPECT_EQ(1, player.position);
        EXPECT_EQ(48, player.true_fielding_ratings.infield_range);   // weight 0.4, minimum 10
        EXPECT_EQ(40, player.true_fielding_ratings.infield_arm);
        EXPECT_EQ(200, player.fielding_experience[1]);
    }
    {
        SCOPED_TRACE("a catcher");
        PLAYER player;
        add_line(&player, 2, 120, 1000);
        rate(&player);
        EXPECT_EQ(100, player.true_fielding_ratings.catcher_ability);
        EXPECT_EQ(100, player.true_fielding_ratings.catcher_arm);
        EXPECT_EQ(200, player.fielding_experience[2]);
    }
}

// Games as designated hitter give no fielding position: the player keeps 10, gets no experience
// anywhere, and both the infield and the outfield group are drawn at random.
TEST(FieldingRatings, DesignatedHitterOnlyKeepsHisPositionAndGetsRandomGroups)
{
    PLAYER player;
    player.position = 10;
    player.true_fielding_ratings.catcher_arm = 77;
    add_line(&player, 10, 100, 800);
    rate(&player);
    EXPECT_EQ(10, player.position);
    const FIELDING_RATING_SET &r = player.true_fielding_ratings;
    for (uint8_t value : {r.infield_range, r.infield_arm, r.turn_doubleplay, r.infield_error, r.outfield_range,
                          r.outfield_arm, r.outfield_error})
        EXPECT_TRUE(within_draw(value)) << int(value);
    for (uint8_t experience : player.fielding_experience)
        EXPECT_EQ(0, experience);

    PLAYER unplayed;
    unplayed.position = 5;
    unplayed.true_fielding_ratings.infield_range = 150;
    // With false, rate also checks that the totals were left at zero for a player without lines.
    rate(&unplayed, false);
    EXPECT_EQ(5, unplayed.position);
    EXPECT_EQ(150, unplayed.true_fielding_ratings.infield_range);   // no lines: nothing changes
}

class ImportedFieldingRatings : public LoadedLeagueFixture {};

// Lines of 1949, 1950 and 1951 go in for a player rated as of 1950. Without the option one line is
// left, with it two, and the 1949 line comes first in both cases.
TEST_F(ImportedFieldingRatings, SeasonLinesKeptOnlyWithKeepSeasonStats)
{
    for (bool keep : {false, true}) {
        loaded.historical_keep_season_stats = keep;
        loaded.historical_fielding_basis = 0;
        HISTORICAL_IMPORTER importer(&loaded);
        PLAYER player;
        player.ratings_stats_year = SEASON;
        for (int32_t year : {SEASON - 1, SEASON, SEASON + 1}) {
            auto line = std::make_unique<BASIC_FIELDING_STATS>();
            line->year = static_cast<int16_t>(year);
            line->position = 6;
            line->g = 100;
            line->ip = 800;
            player.fielding_lines.add(std::move(line));
        }
        // The rating needs its own line in fielding_lines_2; the three lines above are there only
        // to be thinned out.
        add_line(&player, 6, 100, 800);
        importer.compute_imported_fielding_ratings(&player);
        EXPECT_EQ(6, player.position);
        // The count must hold before get(0) reads the first line.
        ASSERT_EQ(keep ? 2 : 1, player.fielding_lines.count()) << keep;
        EXPECT_EQ(SEASON - 1, player.fielding_lines.get(0)->year);
    }
}

} // namespace
