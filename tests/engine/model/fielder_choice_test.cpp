// fielder_choice_test.cpp - who takes the ball: the shift, "Infield In",
// the bases loaded, the outfield modifiers' draws and the fielder rows'
// form; the ball's speed by type and depth.
#include "engine/model/fielder_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/batted_ball_tables.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// Runs choose_fielder on hand-built choices and checks the fielder tables, their index and the
// ball speed. ball() fills a choice from a zone code and leaves the modifiers at their defaults;
// chosen() runs the choice and returns the fielder number. Draws come from one shared random
// state, so a test that counts them must seed or save that state before the call and compare it
// afterwards. The index is held to find_fielder_row and pick_fielder, which read the tables
// directly.
FIELDER_CHOICE ball(const char *zone, int32_t type, bool bats_left = false, int32_t alignment = 1)
{
    FIELDER_CHOICE choice;
    choice.zone = hit_zone_of_code(zone);
    choice.type = type;
    choice.bats_left = bats_left;
    choice.alignment = alignment;
    choice.direction = hit_zone_direction(choice.zone);
    return choice;
}

// Works on its own copy, so the caller sees only the fielder number; a test that needs the rest of
// the choice calls choose_fielder itself.
int32_t chosen(FIELDER_CHOICE choice)
{
    choose_fielder(&choice);
    return choice.fielder;
}

} // namespace

TEST(FielderChoice, ShiftTakesTheBallAndNothingFollows)
{
    set_game_random_seed(9);
    const uint32_t before = get_game_random_state();
    EXPECT_EQ(chosen(ball("7S", BB_FLYBALL, false, ALIGNMENT_SHIFT_LEFT)), 6);
    EXPECT_EQ(chosen(ball("7S", BB_FLYBALL, false, ALIGNMENT_SHIFT_RIGHT)), 5);
    EXPECT_EQ(get_game_random_state(), before);   // no table, gap or direction step drew
    FIELDER_CHOICE gap = ball("78D", BB_FLYBALL, false, ALIGNMENT_SHIFT_LEFT);
    choose_fielder(&gap);   // a zone the shift leaves to the table
    // Both fielders are accepted because the table row decides by a draw.
    EXPECT_TRUE(gap.fielder == 7 || gap.fielder == 8);
}

TEST(FielderChoice, InfieldInAndTheBasesLoadedRows)
{
    set_game_random_seed(3);
    for (int i = 0; i < 200; ++i) {
        // i % 2 alternates the batter's side, so both sides are tried a hundred times each. The
        // repeats would expose a row that sometimes gives the ball to someone else.
        EXPECT_EQ(chosen(ball("13", BB_GROUNDBALL, i % 2, ALIGNMENT_INFIELD_IN)), 4);
        EXPECT_EQ(chosen(ball("23", BB_GROUNDBALL, i % 2, ALIGNMENT_INFIELD_IN)), 3);
        FIELDER_CHOICE pop = ball("13S", BB_POPUP, true);
        pop.bases_loaded = true;
        EXPECT_EQ(chosen(pop), 1);
        FIELDER_CHOICE grounder = ball("25", BB_GROUNDBALL, false);
        grounder.bases_loaded = true;
        EXPECT_EQ(chosen(grounder), 1);
    }
}

TEST(FielderChoice, NeutralOutfieldModifiersStillDrawThreeTimes)
{
    set_game_random_seed(77);
    EXPECT_EQ(chosen(ball("3", BB_GROUNDBALL)), 3);   // a one-fielder row: one draw, then three
    const uint32_t after = get_game_random_state();
    set_game_random_seed(77);
    // Replays the seed with four bare draws, one for the row and three for the modifiers. If a
    // neutral modifier skipped its draw, all later results from the same seed would shift.
    for (int i = 0; i < 4; ++i)
        game_rand();
    EXPECT_EQ(get_game_random_state(), after);
}

// A modifier that puts its threshold above every draw moves each gap ball
// it names, and only to its own field; a neutral one moves none.
TEST(FielderChoice, EachOutfieldModifierMovesItsOwnGapsBalls)
{
    struct CASE {
        double left, center, right;
        int32_t zone;
        int32_t fielder;   // every time; -8: the row's center fielder is still seen
    };
    // Zone 45 goes to 7 under the left modifier and to 8 under the center one, while the right one
    // leaves it to its row. Zone 52 stays with 7 even when the center modifier is raised.
    const CASE cases[] = {
        {2.01, 1, 1, 45, 7},  {2.01, 1, 1, 58, -8}, {1, 1, 2.01, 58, 9}, {1, 1, 2.01, 45, -8},
        {1, 2.01, 1, 45, 8},  {1, 2.01, 1, 59, 8},  {1, 2.01, 1, 52, 7},
    };
    set_game_random_seed(21);
    for (const CASE &c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + " modifiers " + std::to_string(c.left) + " "
                     + std::to_string(c.center) + " " + std::to_string(c.right));
        bool center_seen = false;
        for (int i = 0; i < 300; ++i) {
            FIELDER_CHOICE choice;
            choice.zone = c.zone;
            choice.type = BB_FLYBALL;
            choice.left_field_modifier = c.left;
            choice.center_field_modifier = c.center;
            choice.right_field_modifier = c.right;
            choose_fielder(&choice);
            if (c.fielder > 0) {
                ASSERT_EQ(choice.fielder, c.fielder);
            }
            // For the -8 cases one sighting of 8 in 300 tries is enough: a modifier that wrongly
            // claimed the zone would send every ball to its own fielder.
            center_seen = center_seen || choice.fielder == 8;
        }
        if (c.fielder < 0) {
            EXPECT_TRUE(center_seen);
        }
    }
}

TEST(FielderChoice, ZonesWithoutAnyoneGiveNoFielderAndTheFoulPopIsTheCatchers)
{
    // Fielder 0 means that nobody takes the ball.
    EXPECT_EQ(chosen(ball("W C", BB_FLYBALL)), 0);
    EXPECT_EQ(chosen(ball("2F", BB_POPUP)), 2);
    EXPECT_EQ(chosen(ball("7LD", BB_GROUNDBALL)), 7);   // no ground-ball row in the outfield
    EXPECT_EQ(get_zone_fielder(HOME_PLATE_ZONE), 0);
}

TEST(FielderChoice, FielderRowsKeepTheirForm)
{
    for (int side = 0; side < 2; ++side)
        for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type) {
            const FIELDER_TABLE &table = FIELDER_TABLES[side][type];
            for (int32_t i = 0; i < table.count; ++i) {
                const FIELDER_ROW &row = table.rows[i];
                SCOPED_TRACE(std::string(hit_zone_code(row.zone)) + " side " + std::to_string(side) + " type "
                             + std::to_string(type));
                const int32_t total = fielder_row_total(row);
                ASSERT_GT(total, 0);
                if (i > 0) {
                    // Zones rise strictly, so no zone has two rows in one table.
                    EXPECT_GT(row.zone, table.rows[i - 1].zone);
                }
                // A draw one past the total must fall to the same fielder as the total itself,
                // since the engine's draws can reach total + 1.
                EXPECT_EQ(pick_fielder(row, total + 1), pick_fielder(row, total));
                // Only line drives and fly balls in zones 44 to 77 go on to the share checks.
                if (type == BB_GROUNDBALL || type == BB_POPUP || row.zone < 44 || row.zone > 77)
                    continue;
                const double left = row.weights[7] / double(total), center = row.weights[8] / double(total),
                             right = row.weights[9] / double(total);
                // Zones 48 to 56 must go almost wholly to left field, 69 to 77 to right, and 61 to
                // 68 mostly to center. What remains for the last branch is 44 to 47, leaning left,
                // and 57 to 60, leaning right, where 60 percent is enough.
                if (row.zone <= 56 && (row.zone < 44 || row.zone > 47))
                    EXPECT_GE(left, 0.98);
                else if (row.zone >= 69)
                    EXPECT_GE(right, 0.98);
                else if (row.zone >= 61 && row.zone <= 68)
                    EXPECT_GE(center, 0.90);
                else
                    EXPECT_GE(row.zone <= 47 ? left : right, 0.60);
            }
        }
    const FIELDER_ROW *quoted = find_fielder_row(FIELDER_TABLES[0][BB_FLYBALL], hit_zone_of_code("89D"));
    ASSERT_NE(quoted, nullptr);
    // Weights are indexed by fielder number. Exact values are pinned here because the share checks
    // above would let small changes through.
    EXPECT_EQ(quoted->weights[8], 173);
    EXPECT_EQ(quoted->weights[9], 762);
    const FIELDER_ROW *ground = find_fielder_row(FIELDER_TABLES[1][BB_GROUNDBALL], hit_zone_of_code("34"));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->weights[3], 1104);
    EXPECT_EQ(ground->weights[4], 1382);
}

// Every zone a choice can carry, in and beyond the indexed span, against
// the search over the table itself.
TEST(FielderChoice, TheIndexedRowIsTheSearchedRowAndItsTotal)
{
    int found = 0;
    for (int loaded = 0; loaded < 2; ++loaded)
        for (int side = 0; side < 2; ++side)
            for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type) {
                const FIELDER_TABLE &table =
                    loaded ? BASES_LOADED_FIELDER_TABLES[side][type] : FIELDER_TABLES[side][type];
                for (int32_t zone = -3; zone < 140; ++zone) {
                    SCOPED_TRACE("loaded " + std::to_string(loaded) + " side " + std::to_string(side) + " type "
                                 + std::to_string(type) + " zone " + std::to_string(zone));
                    const FIELDER_ROW *row = find_fielder_row(table, zone);
                    const FIELDER_ROW_AND_TOTAL indexed = indexed_fielder_row(loaded != 0, side, type, zone);
                    // Compares addresses: the index must return the table's own row, or null where
                    // the search finds none.
                    ASSERT_EQ(indexed.row, row);
                    EXPECT_EQ(indexed.total, row ? fielder_row_total(*row) : 0);
                    if (!row)
                        continue;
                    ++found;
                    // Every draw the engine gives (1..total + 1) and beyond.
                    for (int32_t draw = -2; draw <= indexed.total + 3; ++draw)
                        ASSERT_EQ(pick_indexed_fielder(indexed, draw), pick_fielder(*row, draw)) << "draw " << draw;
                }
            }
    // Zones without a row pass with little checked, so this proves that plenty of real rows were
    // compared.
    EXPECT_GT(found, 400);
    // A side or type outside the tables must give a null row instead of reading past the arrays.
    EXPECT_EQ(indexed_fielder_row(false, 2, BB_GROUNDBALL, 12).row, nullptr);
    EXPECT_EQ(indexed_fielder_row(false, 0, BATTED_BALL_TYPE_COUNT, 12).row, nullptr);
}

TEST(FielderChoice, BallSpeedFollowsTypeAndDepth)
{
    set_game_random_seed(5);
    // Repeated so that a speed that varied with the random state would show; these combinations
    // must give the same answer each time.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(choose_ball_speed(BB_POPUP, 46, BD_SHALLOW, 2, 5, 0), 0);
        EXPECT_EQ(choose_ball_speed(BB_POPUP, 44, BD_DEEP, 2, 5, 0), 1);
        EXPECT_EQ(choose_ball_speed(BB_LINE_DRIVE, 47, BD_EXTRA_DEEP, 2, 7, 0), 2);
        EXPECT_EQ(choose_ball_speed(BB_GROUNDBALL, 15, BD_INFIELD, 1, 4, 0), 0);
        EXPECT_EQ(choose_ball_speed(BB_GROUNDBALL, 30, BD_INFIELD, 4, 4, 0), 2);
    }
}
