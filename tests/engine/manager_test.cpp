// manager_test.cpp - the computer manager: its orders and alignments before
// a pitch, its substitutions, the batting-order edits, the pitching-change
// decision and the relievers it brings in, on a started fixture game put
// into each situation; and whole games with changes.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/game_step.h"
#include "engine/manager.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/started_game.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr int FIRST_RESERVE = 22;   // the fixture's four reserves, slots 22..25

std::vector<std::string> boxes;

void capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes.emplace_back(text);
}

class Manager : public StartedGameFixture {
protected:
    Manager() { start(); }

    TEAM &batting() { return *made->teams[made->batting_side]; }
    TEAM &fielding() { return *made->teams[made->fielding_side]; }
    // The fielding side's relievers not in the game yet, in roster order.
    std::vector<PLAYER *> fresh_relievers()
    {
        TEAM &team = fielding();
        std::vector<PLAYER *> fresh;
        for (int32_t i = 0; i < team.game_players.count(); ++i) {
            PLAYER *player = team.game_players.get_as<PLAYER>(i);
            if (player->position == POSITION_PITCHER && !player->game_block.in_game
                && team.get_pitching_staff_role(player->player_id) != STAFF_GROUP_ROTATION)
                fresh.push_back(player);
        }
        return fresh;
    }
    PLAYER *roster(TEAM &team, int slot) { return database.get_player(team.roster[slot]); }
    int32_t batting_order_of(int side, int slot) const { return made->teams[side]->batting_order[slot].player_id; }

    static void set_slider(TEAM &team, int slider, int32_t value)
    {
        for (auto &entry : team.player_strategy)
            entry[slider] = value;
    }

    void set_score(int away, int home)
    {
        made->scheduled_game->runs0 = static_cast<uint8_t>(away);
        made->scheduled_game->runs1 = static_cast<uint8_t>(home);
    }
    void set_inning(int inning) { made->scheduled_game->innings = static_cast<uint8_t>(inning); }

    // The eighth inning, the fielding side's player at position has batted
    // and a far better glove stands third behind him on every depth chart.
    struct LATE_GLOVE {
        PLAYER *glove = nullptr;
        PLAYER *incumbent = nullptr;
        int slot = 0;
    };
    LATE_GLOVE set_up_late_glove(int position)
    {
        set_inning(8);
        TEAM &team = fielding();
        LATE_GLOVE late;
        late.glove = roster(team, FIRST_RESERVE);
        while (team.batting_order[late.slot].position != position)
            ++late.slot;
        late.incumbent = database.get_player(team.batting_order[late.slot].player_id);
        late.incumbent->cur_game_batting_line->pa = 1;
        late.glove->game_block.defense_scaled[position] = 200;
        for (auto &chart : team.depth_chart)
            chart[position].backups[2].player_id = late.glove->player_id;
        return late;
    }

    // The home side bats, the away side fields.
    void home_bats()
    {
        made->batting_side = 1;
        made->fielding_side = 0;
        made->pitcher = made->teams[0]->position_player[1];
        up(0);
    }

    // The sides change over: the fielding side comes to bat, and the
    // batting side takes the field with its pitcher.
    void switch_sides()
    {
        const int batting = 1 - made->batting_side;
        made->batting_side = static_cast<int16_t>(batting);
        made->fielding_side = static_cast<int16_t>(1 - batting);
        made->pitcher = made->teams[1 - batting]->position_player[GP_PITCHER];
    }

    // The batting side's slot comes to bat with a fresh count.
    PLAYER *up(int slot)
    {
        made->batting_order_pos[made->batting_side] = static_cast<int16_t>(slot);
        made->batter = hitter(slot);
        made->balls = made->strikes = 0;
        return made->batter;
    }

    void put_on(int base, int slot) { made->runner[base] = hitter(slot); }

    // A pitching line of the current pitcher of a side.
    BASIC_PITCHING_STATS &line_of(PLAYER *pitcher)
    {
        EXPECT_NE(pitcher->cur_game_pitching_line, nullptr);
        return *pitcher->cur_game_pitching_line;
    }

    // The fielding side's reliever in roster slot 9 brought in, his line
    // of batters faced without a run.
    PLAYER *bring_in_scoreless_reliever(int batters_faced)
    {
        PLAYER *reliever = roster(fielding(), 9);
        bring_in_pitcher(made.get(), made->fielding_side, reliever, false);
        EXPECT_EQ(fielding().position_player[GP_PITCHER], reliever);
        BASIC_PITCHING_STATS &line = line_of(reliever);
        line.bf = batters_faced;
        line.r = line.er = 0;
        return reliever;
    }

    int count_calls(int trials, int32_t call)
    {
        int found = 0;
        for (int i = 0; i < trials; ++i) {
            decide_batting_order(made.get());
            found += made->batting_order_call == call ? 1 : 0;
        }
        return found;
    }
};

// ---- orders and alignments

TEST_F(Manager, TheStrategyRecordIsTheInningRangesAndTheScores)
{
    TEAM &team = batting();   // the away side
    for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
        team.player_strategy[entry][SS_STEALING] = entry;
    struct CASE {
        int inning, away, home, entry;
    };
    const CASE cases[] = {{1, 0, 0, 0},      {3, 0, 1, 1},      {4, 0, 4, 9 + 4},  {6, 0, 9, 9 + 4},
                          {7, 1, 0, 18 + 5}, {8, 3, 0, 18 + 7}, {9, 9, 0, 27 + 8}, {12, 2, 4, 27 + 2},
                          {5, 0, 3, 9 + 3},  {2, 2, 0, 6},      {8, 4, 0, 18 + 8}, {9, 0, 0, 27},
                          {0, 0, 0, 0},      {200, 1, 1, 27}};
    for (const CASE &c : cases) {
        set_inning(c.inning);
        set_score(c.away, c.home);
        EXPECT_EQ(team_strategy(made.get(), made->batting_side)[SS_STEALING], c.entry) << c.inning;
    }
}

TEST_F(Manager, TwoOutsAndAFullCountAlwaysSendTheRunners)
{
    set_game_random_seed(3);
    const int arrangements[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    for (const auto &on : arrangements) {
        up(3);
        for (int base = 0; base < GAME_BASES; ++base)
            made->runner[base] = on[base] ? hitter(base) : nullptr;
        made->outs = 2;
        made->balls = 3;
        made->strikes = 2;
        EXPECT_EQ(count_calls(20, BO_SEND_RUNNERS), 20);
    }
}

TEST_F(Manager, TheWalkOffRuleWalksWhateverTheSliderAndMinusFiveLeavesOnlyIt)
{
    home_bats();
    set_inning(10);
    set_score(3, 3);
    up(4);
    put_on(2, 1);
    made->outs = 1;
    for (int slider : {-5, 0, 5}) {
        set_slider(fielding(), SS_INTENTIONAL_WALK, slider);
        EXPECT_TRUE(intentional_walk_wanted(made.get())) << slider;
    }
    // An easier out on deck in the 8th with a runner on second: walked at
    // a neutral slider, never at -5.
    set_inning(8);
    made->runner[2] = nullptr;
    put_on(1, 1);
    made->batter->values.offensive_value_vsl = made->batter->values.offensive_value_vsr = 150;
    PLAYER *next = hitter(5);
    next->values.offensive_value_vsl = next->values.offensive_value_vsr = 50;
    set_slider(fielding(), SS_INTENTIONAL_WALK, 0);
    EXPECT_TRUE(intentional_walk_wanted(made.get()));
    set_slider(fielding(), SS_INTENTIONAL_WALK, -5);
    EXPECT_FALSE(intentional_walk_wanted(made.get()));
    decide_pitching_order(made.get());
    EXPECT_NE(made->pitching_order, PO_WALK_BATTER);
}

// The walk's answer kept at a fresh count by the pitching change's test is
// taken by the pitching order only where nothing it reads moved in between.
// The kept answer is turned over here, so that taking it shows, and every
// move leaves the walk wanted afresh.
TEST_F(Manager, AKeptWalkAnswerIsTakenOnlyWhileNothingItReadsMoves)
{
    const auto set_up = [&] {
        set_inning(8);
        set_score(2, 2);
        PLAYER *batter = up(3);
        batter->values.offensive_value_vsl = batter->values.offensive_value_vsr = 150;
        PLAYER *next = hitter(4);
        next->game_position = GP_FIRST_BASE;
        next->values.offensive_value_vsl = next->values.offensive_value_vsr = 50;
        made->runner[0] = made->runner[1] = nullptr;
        put_on(2, 1);
        made->runner[2]->running_ratings.speed = 100;   // too slow to throw to
        made->outs = 1;
        made->pitcher = fielding().position_player[GP_PITCHER];
        set_slider(fielding(), SS_INTENTIONAL_WALK, 0);
        set_slider(fielding(), SS_PITCH_AROUND, -5);
        made->playing_to_the_end = 1;
    };
    struct CASE {
        const char *what;
        std::function<void()> move;
        bool kept_taken;
    };
    const CASE cases[] = {
        {"nothing", [] {}, true},
        {"a pinch hitter",
         [&] {
             made->batter = roster(batting(), FIRST_RESERVE);
             made->batter->values.offensive_value_vsl = made->batter->values.offensive_value_vsr = 150;
         },
         false},
        {"a new pitcher", [&] { made->pitcher = roster(fielding(), FIRST_RESERVE + 1); }, false},
        {"a pinch runner", [&] { made->runner[2] = roster(batting(), FIRST_RESERVE + 2); }, false},
        {"a run", [&] { set_score(3, 2); }, false},
        {"an inning", [&] { set_inning(9); }, false},
        {"an out fewer", [&] { made->outs = 0; }, false},
        {"a ball", [&] { made->balls = 1; }, false},
        {"the end of playing on", [&] { made->playing_to_the_end = 0; }, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        set_up();
        ASSERT_TRUE(intentional_walk_wanted(made.get()));
        EXPECT_TRUE(intentional_walk_wanted_keeping(made.get()));
        made->kept_walk.wanted ^= 1;
        c.move();
        ASSERT_TRUE(intentional_walk_wanted(made.get()));
        const uint32_t state = get_game_random_state();
        decide_pitching_order(made.get());
        EXPECT_EQ(get_game_random_state(), state);
        EXPECT_EQ(made->pitching_order == PO_WALK_BATTER, !c.kept_taken);
    }
    made->playing_to_the_end = 0;
}

// With first base taken the fielding side neither walks the batter nor
// pitches around him, whatever its sliders; with it open and a runner in
// scoring position a keen side does both.
TEST_F(Manager, TheWalkAndThePitchAroundWaitForFirstBaseOpen)
{
    set_inning(8);
    set_score(2, 2);
    PLAYER *batter = up(3);
    batter->values.offensive_value_vsl = batter->values.offensive_value_vsr = 100;
    PLAYER *next = hitter(4);
    next->game_position = GP_FIRST_BASE;
    next->values.offensive_value_vsl = next->values.offensive_value_vsr = 10;
    made->outs = 1;
    set_slider(fielding(), SS_INTENTIONAL_WALK, 5);
    set_slider(fielding(), SS_PITCH_AROUND, 5);
    struct CASE {
        bool first, second, third, wanted;
    };
    const CASE cases[] = {{false, true, false, true}, {false, true, true, true}, {true, true, false, false},
                          {true, false, false, false}, {true, true, true, false}, {false, false, false, false}};
    for (const CASE &c : cases) {
        made->runner[0] = c.first ? hitter(0) : nullptr;
        made->runner[1] = c.second ? hitter(1) : nullptr;
        made->runner[2] = c.third ? hitter(2) : nullptr;
        EXPECT_EQ(intentional_walk_wanted(made.get()), c.wanted) << c.first << c.second << c.third;
        EXPECT_EQ(pitch_around_wanted(made.get()), c.wanted) << c.first << c.second << c.third;
        // The order follows, and with the bases empty it is to pitch, at
        // every count, with nothing drawn.
        for (int count = 0; count < 12; ++count) {
            made->balls = static_cast<int16_t>(count / 3);
            made->strikes = static_cast<int16_t>(count % 3);
            made->pitching_order = PO_PITCHOUT;
            const uint32_t state = get_game_random_state();
            decide_pitching_order(made.get());
            if (c.wanted && made->balls >= made->strikes && !(made->strikes == 2 && made->balls < 3)) {
                EXPECT_EQ(made->pitching_order, PO_WALK_BATTER) << c.first << c.second << c.third << count;
            }
            if (!c.first && !c.second && !c.third) {
                EXPECT_EQ(made->pitching_order, PO_PITCH) << count;
                EXPECT_EQ(get_game_random_state(), state) << count;
            }
        }
        made->balls = made->strikes = 0;
    }
}

TEST_F(Manager, ALeftHandedPullHitterIsShiftedFromTheSlidersInning)
{
    PLAYER *batter = up(2);   // batting third
    batter->true_batting_ratings.misc.hitter_type = 2;
    batter->true_batting_ratings.overall.power = static_cast<int16_t>(2 * league->avg_rating_power);
    made->batter_bats_left = 1;
    set_score(1, 0);
    for (int e : {-4, 0, 3}) {
        set_slider(fielding(), SS_INFIELD_SHIFT, e);
        const int from = 6 - static_cast<int>(std::lround(e / 1.5));
        set_inning(from - 1);
        decide_alignment(made.get());
        EXPECT_EQ(made->infield_alignment, IF_NORMAL) << e;
        set_inning(from);
        decide_alignment(made.get());
        EXPECT_EQ(made->infield_alignment, IF_SHIFT_RIGHT) << e;
    }
    made->batter_bats_left = 0;
    decide_alignment(made.get());
    EXPECT_EQ(made->infield_alignment, IF_SHIFT_LEFT);
}

// With nobody on, the third baseman comes in only against a bunter for a hit
// at the top or the bottom of the order, and the infield shifts only against
// a pull hitter in the middle of it.
TEST_F(Manager, WithNobodyOnTheOrdersPlaceSaysWhichBatterMovesTheInfield)
{
    set_inning(9);
    set_score(1, 1);
    set_slider(fielding(), SS_CORNERS_IN, 0);
    set_slider(fielding(), SS_INFIELD_SHIFT, 0);
    made->outs = 1;
    made->bunt_attempted = 0;
    made->batter_bats_left = 0;
    struct BATTER {
        int bunt_for_hit, hitter_type;
    };
    const BATTER batters[] = {{200, 0}, {100, 2}, {200, 2}, {100, 0}};
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        for (const BATTER &b : batters) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", bunt " << b.bunt_for_hit << ", type " << b.hitter_type);
            PLAYER *batter = up(slot);
            batter->true_batting_ratings.misc.bunt_for_hit = static_cast<uint8_t>(b.bunt_for_hit);
            batter->true_batting_ratings.misc.hitter_type = static_cast<uint8_t>(b.hitter_type);
            batter->true_batting_ratings.overall.power = static_cast<int16_t>(2 * league->avg_rating_power);
            const bool middle = slot >= 2 && slot <= 4;
            const int32_t expected = middle ? (b.hitter_type == 2 ? IF_SHIFT_LEFT : IF_NORMAL)
                                            : (b.bunt_for_hit > 150 ? IF_THIRD_BASEMAN_IN : IF_NORMAL);
            decide_alignment(made.get());
            EXPECT_EQ(made->infield_alignment, expected);
            EXPECT_EQ(made->outfield_alignment, OF_NORMAL);
        }
}

// With two out only a bunt tried before two strikes moves the infield; the
// same late, tied game with fewer out brings the infield and outfield in.
TEST_F(Manager, WithTwoOutOnlyABuntTriedMovesTheFielders)
{
    home_bats();
    set_inning(9);
    set_score(2, 2);
    up(4);
    struct CASE {
        int outs, strikes;
        bool third, bunt_tried;
        int32_t infield, outfield;
    };
    const CASE cases[] = {
        {1, 0, true, false, IF_IN, OF_IN},          {2, 0, true, false, IF_NORMAL, OF_NORMAL},
        {2, 1, true, true, IF_CORNERS_IN, OF_NORMAL}, {2, 1, false, true, IF_THIRD_BASEMAN_IN, OF_NORMAL},
        {2, 2, false, true, IF_NORMAL, OF_NORMAL},  {0, 2, false, true, IF_NORMAL, OF_NORMAL},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.outs << " out, " << c.strikes << " strikes, third " << c.third);
        made->outs = static_cast<int16_t>(c.outs);
        made->strikes = static_cast<int16_t>(c.strikes);
        made->runner[2] = c.third ? hitter(1) : nullptr;
        made->bunt_attempted = c.bunt_tried ? 1 : 0;
        decide_alignment(made.get());
        EXPECT_EQ(made->infield_alignment, c.infield);
        EXPECT_EQ(made->outfield_alignment, c.outfield);
    }
}

// A game played to its end keeps the alignment with fewer than two out
// while nothing it reads moves. A walk over the situation moves one thing it
// reads at a time (the score, the inning, the sides, the batter, his place
// and position, his side of the plate, the outs, a base, a bunt tried, the
// count, a pinch hitter in his place), and each time the kept answer must
// be the one worked out afresh.
TEST_F(Manager, AKeptAlignmentIsWorkedOutAgainWhenAnythingItReadsMoves)
{
    for (TEAM *team : made->teams)
        for (const int slider : {SS_CORNERS_IN, SS_INFIELD_SHIFT, SS_GUARD_LINES, SS_INFIELD_IN})
            set_slider(*team, slider, 3);
    for (int side = 0; side < GAME_SIDES; ++side)
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            PLAYER *player = database.get_player(made->teams[side]->batting_order[slot].player_id);
            player->true_batting_ratings.misc.bunt = static_cast<uint8_t>(slot % 2 ? 120 : 60);
            player->true_batting_ratings.misc.bunt_for_hit = static_cast<uint8_t>(slot % 3 ? 200 : 100);
            player->true_batting_ratings.misc.hitter_type = static_cast<uint8_t>(slot % 2 ? 2 : 0);
            player->true_batting_ratings.overall.power = static_cast<int16_t>(2 * league->avg_rating_power);
        }
    for (TEAM *team : made->teams)   // pull hitters, strong bunters for a hit, for a pinch hitter
        for (int reserve = FIRST_RESERVE; reserve < FIRST_RESERVE + 3; ++reserve) {
            PLAYER *player = roster(*team, reserve);
            player->true_batting_ratings.misc.bunt = 120;
            player->true_batting_ratings.misc.bunt_for_hit = 200;
            player->true_batting_ratings.misc.hitter_type = 2;
            player->true_batting_ratings.overall.power = static_cast<int16_t>(2 * league->avg_rating_power);
        }
    std::mt19937 walk(13);
    const auto pick = [&walk](int n) { return static_cast<int>(walk() % static_cast<unsigned>(n)); };
    set_inning(7);
    set_score(2, 2);
    up(3);
    made->outs = 0;
    std::set<int32_t> infields;
    std::set<int32_t> outfields;
    int kept = 0;
    for (int step = 0; step < 4000; ++step) {
        PLAYER *batter = made->batter;
        switch (pick(12)) {
        case 0: set_score(pick(6), made->scheduled_game->runs1); break;
        case 1: set_score(made->scheduled_game->runs0, pick(6)); break;
        case 2: set_inning(5 + pick(6)); break;
        case 3: switch_sides(); up(made->batting_order_pos[made->batting_side]); break;
        case 4: up(pick(GAME_LINEUP_SLOTS)); break;
        case 5: batter->game_position = batter->game_position == GP_PITCHER ? GP_LEFT_FIELD : GP_PITCHER; break;
        case 6: made->batter_bats_left = made->batter_bats_left ? 0 : 1; break;
        case 7: made->outs = static_cast<int16_t>(1 - made->outs); break;
        case 8: {
            const int base = pick(GAME_BASES);
            const int slot = (made->batting_order_pos[made->batting_side] + 1 + base) % GAME_LINEUP_SLOTS;
            made->runner[base] = made->runner[base] ? nullptr : hitter(slot);
            break;
        }
        case 9: made->bunt_attempted = made->bunt_attempted ? 0 : 1; break;
        case 10: made->batter = roster(batting(), FIRST_RESERVE + pick(3)); break;   // a pinch hitter in the slot
        default: made->strikes = static_cast<int16_t>(pick(3)); break;
        }
        SCOPED_TRACE(testing::Message() << "step " << step);
        made->playing_to_the_end = 0;
        decide_alignment(made.get());
        const int32_t infield = made->infield_alignment;
        const int32_t outfield = made->outfield_alignment;
        made->playing_to_the_end = 1;
        const KEPT_FIELDING_ALIGNMENT before = made->kept_alignment;
        decide_alignment(made.get());
        kept += before.situation.words[1] != 0 && std::memcmp(&before, &made->kept_alignment, sizeof before) == 0 ? 1 : 0;
        ASSERT_EQ(made->infield_alignment, infield);
        ASSERT_EQ(made->outfield_alignment, outfield);
        infields.insert(infield);
        outfields.insert(outfield);
    }
    made->playing_to_the_end = 0;
    EXPECT_GT(kept, 500);
    EXPECT_GE(infields.size(), 6u);
    EXPECT_EQ(outfields.size(), 3u);
}

// A game played to its end keeps the steals' chances before the count (the
// steal of second's through an out too); each noted chance must equal the
// one a live game works out afresh, from the same generator state, whatever
// moved between the calls.
TEST_F(Manager, KeptStealChancesAreWorkedOutAgainWhenAnythingTheyReadMoves)
{
    constexpr int SPEEDS[GAME_LINEUP_SLOTS] = {60, 90, 130, 150, 170, 190, 205, 215, 230};
    for (TEAM *team : made->teams) {
        set_slider(*team, SS_STEALING, 2);
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            PLAYER *player = database.get_player(team->batting_order[slot].player_id);
            player->running_ratings.speed = static_cast<uint8_t>(SPEEDS[slot]);
            player->running_ratings.stealing = static_cast<uint8_t>(80 + 15 * slot);
            // A setting of 3 with the slider's 2 escapes the late cut of a
            // side one to three behind, so that the runners' count tells.
            player->strategy_stealing = slot == 4 ? -5 : slot % 3 == 0 ? 0 : 3;
            player->strategy_override_team = slot == 6;
        }
    }
    PLAYER *catchers[GAME_SIDES][2];
    for (int side = 0; side < GAME_SIDES; ++side) {
        catchers[side][0] = made->teams[side]->position_player[GP_CATCHER];
        catchers[side][1] = roster(*made->teams[side], FIRST_RESERVE);
        catchers[side][0]->true_fielding_ratings.catcher_arm = 90;
        catchers[side][1]->true_fielding_ratings.catcher_arm = 190;
    }
    std::mt19937 walk(31);
    const auto pick = [&walk](int n) { return static_cast<int>(walk() % static_cast<unsigned>(n)); };
    set_inning(6);
    set_score(3, 3);
    up(2);
    put_on(0, 1);
    made->outs = 0;
    std::set<int32_t> chances[2];
    int kept = 0;
    int kept_through_an_out = 0;   // the steal of second's, which reads no outs
    for (int step = 0; step < 12000; ++step) {
        const int16_t outs = made->outs;
        switch (pick(11)) {
        case 0: set_score(pick(4), made->scheduled_game->runs1); break;
        case 1: set_score(made->scheduled_game->runs0, pick(4)); break;
        case 2: set_inning(5 + pick(6)); break;
        case 3: switch_sides(); up(made->batting_order_pos[made->batting_side]); break;
        case 4: made->outs = static_cast<int16_t>(pick(3)); break;
        case 5: {
            const int base = pick(GAME_BASES);
            made->runner[base] = made->runner[base] ? nullptr : hitter(pick(GAME_LINEUP_SLOTS));
            break;
        }
        case 6: {   // a catcher with another arm
            PLAYER *&catcher = fielding().position_player[GP_CATCHER];
            const int side = made->fielding_side;
            catcher = catcher == catchers[side][0] ? catchers[side][1] : catchers[side][0];
            break;
        }
        case 7: {   // a runner slow afoot counted a pitcher, or back
            PLAYER *slow = hitter(0);
            slow->game_position = slow->game_position == GP_PITCHER ? GP_LEFT_FIELD : GP_PITCHER;
            break;
        }
        case 8: made->strikes = static_cast<int16_t>(pick(3)); break;
        default: made->balls = static_cast<int16_t>(pick(4)); break;
        }
        SCOPED_TRACE(testing::Message() << "step " << step);
        const uint32_t state = get_game_random_state();
        made->playing_to_the_end = 0;
        made->kept_call_chances = {};
        decide_batting_order_before_changes(made.get());
        const BATTING_CALL_CHANCE_NOTES fresh = made->kept_call_chances;
        const int32_t call = made->batting_order_call;
        const uint32_t after = get_game_random_state();
        set_game_random_seed(state);
        made->playing_to_the_end = 1;
        made->kept_call_chances = {};
        const KEPT_RUNNER_CHANCES before = made->kept_runner_chances;
        decide_batting_order_before_changes(made.get());
        const KEPT_RUNNER_CHANCES &now = made->kept_runner_chances;
        const bool unmoved = before.situation.words[1] != 0 && std::memcmp(&before, &now, sizeof before) == 0;
        kept += unmoved ? 1 : 0;
        kept_through_an_out += unmoved && made->outs != outs ? 1 : 0;
        for (int steal = 0; steal < 2; ++steal) {   // the notes of the steals of second and third
            ASSERT_EQ(made->kept_call_chances.chance[1 + steal], fresh.chance[1 + steal]) << "steal " << steal;
            chances[steal].insert(fresh.chance[1 + steal]);
        }
        ASSERT_EQ(std::memcmp(&made->kept_call_chances, &fresh, sizeof fresh), 0);
        ASSERT_EQ(made->batting_order_call, call);
        ASSERT_EQ(get_game_random_state(), after);
    }
    made->playing_to_the_end = 0;
    EXPECT_GT(kept, 1000);
    EXPECT_GT(kept_through_an_out, 50);
    EXPECT_GT(chances[0].size(), 50u);
    EXPECT_GT(chances[1].size(), 20u);
}

// A game played to its end keeps the throw-over's factor before the count
// and the outs: it stands through an out made with the runners where they
// were, and is worked out again when anything it reads moves (the score,
// the inning, the sides, a base, the target's position). Each kept factor
// must equal the one worked out afresh, with the same draws and order.
TEST_F(Manager, AKeptThrowOverFactorIsWorkedOutAgainWhenAnythingItReadsMoves)
{
    constexpr int SPEEDS[GAME_LINEUP_SLOTS] = {60, 90, 130, 150, 170, 190, 205, 215, 230};
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM &team = *made->teams[side];
        set_slider(team, SS_HOLD_RUNNERS, side == 0 ? 2 : -1);
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            PLAYER *player = database.get_player(team.batting_order[slot].player_id);
            player->running_ratings.speed = static_cast<uint8_t>(SPEEDS[slot]);
            player->running_ratings.stealing = static_cast<uint8_t>(80 + 15 * slot);
        }
    }
    std::mt19937 walk(37);
    const auto pick = [&walk](int n) { return static_cast<int>(walk() % static_cast<unsigned>(n)); };
    set_inning(6);
    set_score(3, 3);
    up(2);
    put_on(0, 1);
    made->outs = 0;
    std::set<double> factors;
    int kept = 0;
    int kept_through_an_out = 0;
    for (int step = 0; step < 12000; ++step) {
        const int16_t outs = made->outs;
        switch (pick(9)) {
        case 0: set_score(pick(5), made->scheduled_game->runs1); break;
        case 1: set_score(made->scheduled_game->runs0, pick(5)); break;
        case 2: set_inning(6 + pick(5)); break;
        case 3: switch_sides(); up(made->batting_order_pos[made->batting_side]); break;
        case 4: made->outs = static_cast<int16_t>(pick(3)); break;
        case 5: {
            const int base = pick(GAME_BASES);
            made->runner[base] = made->runner[base] ? nullptr : hitter(pick(GAME_LINEUP_SLOTS));
            break;
        }
        case 6: {   // a runner slow afoot counted a pitcher, or back
            PLAYER *slow = hitter(0);
            slow->game_position = slow->game_position == GP_PITCHER ? GP_LEFT_FIELD : GP_PITCHER;
            break;
        }
        case 7: made->strikes = static_cast<int16_t>(pick(3)); break;
        default: made->balls = static_cast<int16_t>(pick(4)); break;
        }
        SCOPED_TRACE(testing::Message() << "step " << step);
        made->playing_to_the_end = 1;
        const uint32_t state = get_game_random_state();
        const KEPT_THROW_OVER before = made->kept_throw_over;
        decide_pitching_order(made.get());
        const KEPT_THROW_OVER now = made->kept_throw_over;
        const int32_t order = made->pitching_order;
        const uint32_t after = get_game_random_state();
        // The same call with nothing kept works the factor out afresh.
        set_game_random_seed(state);
        made->kept_throw_over = {};
        decide_pitching_order(made.get());
        ASSERT_EQ(made->pitching_order, order);
        ASSERT_EQ(get_game_random_state(), after);
        if (made->kept_throw_over.situation.words[1] != 0) {   // a runner was held: the factor was asked
            ASSERT_EQ(made->kept_throw_over.factor, now.factor);
            factors.insert(now.factor);
            const bool unmoved = before.situation.words[1] != 0 && std::memcmp(&before, &now, sizeof before) == 0;
            kept += unmoved ? 1 : 0;
            kept_through_an_out += unmoved && made->outs != outs ? 1 : 0;
        }
        made->kept_throw_over = now;
    }
    made->playing_to_the_end = 0;
    EXPECT_GT(kept, 1000);
    EXPECT_GT(kept_through_an_out, 50);
    EXPECT_GT(factors.size(), 12u);
}

TEST_F(Manager, NoBuntsAtAllWhenBuntingSuccessIsBelowTwo)
{
    // A weak-hitting pitcher up with a runner on first and nobody out.
    PLAYER *pitcher_batting = up(8);
    pitcher_batting->game_position = GP_PITCHER;
    pitcher_batting->true_batting_ratings.overall.contact = 10;
    put_on(0, 1);
    set_game_random_seed(11);
    int32_t &factor = app_state.engine_factors.percent[static_cast<size_t>(ENGINE_FACTOR::GAME_BUNTING_SUCCESS)];
    const int32_t kept = factor;
    EXPECT_GT(count_calls(400, BO_BUNT), 100);
    for (int32_t below : {0, 1}) {
        factor = below;
        EXPECT_EQ(count_calls(400, BO_BUNT), 0) << below;
    }
    factor = kept;
}

// With the bases empty the only call is a bunt for a hit, and none comes
// with two strikes but for a pitcher, at 3-0, or from the middle of the
// order: those end the call with nothing drawn.
TEST_F(Manager, WithTheBasesEmptyOnlyABuntForAHitIsCalled)
{
    made->infield_alignment = IF_NORMAL;
    set_slider(batting(), SS_BUNT_FOR_HIT, 0);
    made->league->strategy.strategy_bunting = 0;
    struct CASE {
        int slot, balls, strikes, outs;
        bool pitcher;
        bool bunts;
    };
    const CASE cases[] = {
        {0, 0, 0, 0, false, true},  {0, 1, 1, 1, false, true},  {7, 2, 1, 2, false, true},
        {0, 0, 2, 0, false, false}, {0, 3, 2, 1, false, false}, {0, 0, 2, 0, true, true},
        {0, 3, 2, 1, true, true},   {0, 3, 0, 0, false, false}, {0, 3, 0, 0, true, false},
        {3, 0, 0, 0, false, false}, {2, 0, 0, 0, false, false}, {4, 1, 0, 1, false, false},
        {5, 0, 0, 0, false, true},
    };
    set_game_random_seed(29);
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " " << c.balls << "-" << c.strikes << " outs "
                                        << c.outs << (c.pitcher ? " pitcher" : ""));
        PLAYER *batter = up(c.slot);
        batter->strategy_override_team = false;
        batter->strategy_bunt_for_hit = 0;
        batter->true_batting_ratings.misc.bunt_for_hit = 200;
        batter->game_position = c.pitcher ? GP_PITCHER : GP_FIRST_BASE;
        made->balls = static_cast<int16_t>(c.balls);
        made->strikes = static_cast<int16_t>(c.strikes);
        made->outs = static_cast<int16_t>(c.outs);
        const uint32_t state = get_game_random_state();
        int bunts = 0;
        for (int i = 0; i < 400; ++i) {
            decide_batting_order(made.get());
            bunts += made->batting_order_call == BO_BUNT ? 1 : 0;
            ASSERT_TRUE(made->batting_order_call == BO_BUNT || made->batting_order_call == BO_SWING_AWAY);
        }
        if (c.bunts) {
            EXPECT_GT(bunts, 0);
        } else {
            EXPECT_EQ(bunts, 0);
            EXPECT_EQ(get_game_random_state(), state);
        }
    }
}

// With second and third both taken nobody can go and nobody bunts: over
// every count, out and slot, with runners and batters who would run and
// bunt anywhere else, the call draws nothing and swings away, but for the
// runners sent with two out and a full count. First and second, or first
// and third, leave a check open that draws.
TEST_F(Manager, WithSecondAndThirdTakenACallDrawsNothing)
{
    for (const int slider : {SS_STEALING, SS_HIT_AND_RUN, SS_BUNT_FOR_HIT, SS_SACRIFICE_BUNT, SS_SQUEEZE})
        set_slider(batting(), slider, 5);
    made->league->strategy.strategy_bunting = 2;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        PLAYER *player = hitter(slot);
        player->strategy_override_team = false;
        player->running_ratings.speed = 200;
        player->running_ratings.stealing = 200;
        player->true_batting_ratings.misc.bunt = 200;
        player->true_batting_ratings.misc.bunt_for_hit = 200;
    }
    made->infield_alignment = IF_NORMAL;
    struct CASE {
        const char *bases;
        bool first, second, third, draws;
    };
    const CASE cases[] = {{"second and third", false, true, true, false},
                          {"loaded", true, true, true, false},
                          {"first and second", true, true, false, true},
                          {"first and third", true, false, true, true}};
    set_game_random_seed(47);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.bases);
        bool drew = false;
        for (int outs = 0; outs < 3; ++outs)
            for (int count = 0; count < 12; ++count)
                for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
                    up(slot);
                    made->runner[0] = c.first ? hitter((slot + 1) % GAME_LINEUP_SLOTS) : nullptr;
                    made->runner[1] = c.second ? hitter((slot + 2) % GAME_LINEUP_SLOTS) : nullptr;
                    made->runner[2] = c.third ? hitter((slot + 3) % GAME_LINEUP_SLOTS) : nullptr;
                    made->outs = static_cast<int16_t>(outs);
                    made->balls = static_cast<int16_t>(count / 3);
                    made->strikes = static_cast<int16_t>(count % 3);
                    const uint32_t state = get_game_random_state();
                    decide_batting_order(made.get());
                    drew = drew || get_game_random_state() != state;
                    if (!c.draws) {
                        const bool sent = outs == 2 && count == 11;
                        EXPECT_EQ(made->batting_order_call, sent ? BO_SEND_RUNNERS : BO_SWING_AWAY)
                            << "outs " << outs << " count " << count << " slot " << slot;
                    }
                }
        EXPECT_EQ(drew, c.draws);
    }
}

// With the bases empty a call draws only where a bunt for a hit has a
// chance: a base from the batter's rating or his own liking for it, or a
// league so set against bunting that its factor turns the sign, and the
// infield not in.
TEST_F(Manager, WithTheBasesEmptyACallDrawsOnlyWhereABuntForAHitHasAChance)
{
    set_slider(batting(), SS_BUNT_FOR_HIT, 0);
    struct CASE {
        int rating, own, league;
        int32_t alignment;
        bool draws;
    };
    const CASE cases[] = {
        {75, 0, 0, IF_NORMAL, false},  {76, 0, 0, IF_NORMAL, true},   {70, 1, 0, IF_NORMAL, true},
        {76, 1, 0, IF_NORMAL, true},   {77, 1, 0, IF_NORMAL, true},   {70, 0, 0, IF_NORMAL, false},
        {50, 0, -6, IF_NORMAL, true},  {50, 0, -4, IF_NORMAL, false}, {200, 0, 0, IF_IN, false},
        {200, 0, 0, IF_CORNERS_IN, false}, {200, 0, 0, IF_THIRD_BASEMAN_IN, false}, {200, 0, 0, IF_GUARD_LINES, true},
    };
    set_game_random_seed(31);
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating << " own " << c.own << " league " << c.league
                                        << " alignment " << c.alignment);
        PLAYER *batter = up(0);
        batter->game_position = GP_FIRST_BASE;
        batter->strategy_override_team = false;
        batter->true_batting_ratings.misc.bunt_for_hit = static_cast<uint8_t>(c.rating);
        batter->strategy_bunt_for_hit = c.own;
        made->league->strategy.strategy_bunting = static_cast<int16_t>(c.league);
        made->infield_alignment = c.alignment;
        const uint32_t state = get_game_random_state();
        decide_batting_order(made.get());
        EXPECT_EQ(get_game_random_state() != state, c.draws);
    }
}

TEST_F(Manager, TheCountAndTheOutsCutARunnersChance)
{
    struct CASE {
        int balls, strikes, outs, speed;
        double factor;
    };
    const CASE cases[] = {
        {0, 2, 0, 100, 0.8 * 0.25}, {1, 2, 1, 100, 0.8 * 0.5}, {2, 2, 2, 100, 0.8},  {0, 2, 0, 79, 0},
        {0, 0, 0, 100, 1},          {1, 0, 1, 100, 0.5 * 1.6}, {3, 1, 2, 100, 0.05 * 1.8},
    };
    for (const CASE &c : cases) {
        made->balls = static_cast<int16_t>(c.balls);
        made->strikes = static_cast<int16_t>(c.strikes);
        made->outs = static_cast<int16_t>(c.outs);
        EXPECT_NEAR(count_and_outs_factor(made.get(), c.speed), c.factor, 1e-9) << c.balls << "-" << c.strikes;
    }
}

// A position player's sacrifice has no chance with a runner on third, with
// one out before the 7th, or with one out and the runner on second alone,
// and then the call draws nothing; a pitcher's sacrifice is drawn there too.
// The runners here never run and the batter never bunts for a hit, so the
// sacrifice is the call's only draw.
TEST_F(Manager, ASacrificeIsDrawnOnlyWhereItHasAChance)
{
    set_slider(batting(), SS_SACRIFICE_BUNT, 0);
    made->league->strategy.strategy_bunting = 0;
    made->league->historical_league = 0;
    set_score(2, 2);
    struct CASE {
        bool first, second, third;
        int outs, inning;
        bool pitcher, draws;
    };
    const CASE cases[] = {
        {true, false, false, 0, 5, false, true},  {true, false, false, 1, 7, false, true},
        {true, false, false, 1, 6, false, false}, {true, false, true, 0, 5, false, false},
        {false, true, false, 1, 8, false, false}, {false, true, false, 0, 5, false, true},
        {true, false, false, 1, 3, true, true},   {true, false, true, 0, 5, true, true},
        {false, true, false, 1, 8, true, true},
    };
    set_game_random_seed(37);
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        set_inning(c.inning);
        PLAYER *batter = up(0);
        batter->game_position = c.pitcher ? GP_PITCHER : GP_FIRST_BASE;
        batter->strategy_override_team = false;
        batter->strategy_sac_bunt = 0;
        batter->true_batting_ratings.misc.bunt = 200;
        batter->true_batting_ratings.misc.bunt_for_hit = 100;
        made->outs = static_cast<int16_t>(c.outs);
        const bool on[GAME_BASES] = {c.first, c.second, c.third};
        for (int base = 0; base < GAME_BASES; ++base) {
            made->runner[base] = on[base] ? hitter(5 + base) : nullptr;
            if (PLAYER *runner = made->runner[base]) {
                runner->strategy_stealing = -5;
                runner->running_ratings.stealing = 0;
            }
        }
        const uint32_t state = get_game_random_state();
        decide_batting_order(made.get());
        EXPECT_EQ(get_game_random_state() != state, c.draws);
        if (!c.draws) {
            EXPECT_EQ(made->batting_order_call, BO_SWING_AWAY);
        }
    }
}

TEST_F(Manager, TheSqueezeComesWithOneOutAndARunnerOnThirdOnly)
{
    set_inning(8);
    PLAYER *batter = up(6);
    batter->true_batting_ratings.misc.bunt = 200;
    put_on(2, 1);
    made->outs = 1;
    set_game_random_seed(5);
    EXPECT_GT(count_calls(300, BO_SQUEEZE_BUNT), 30);
    batter->true_batting_ratings.misc.bunt = 95;
    EXPECT_GT(count_calls(300, BO_SAFETY_SQUEEZE_BUNT), 5);
    made->outs = 2;
    EXPECT_EQ(count_calls(300, BO_SQUEEZE_BUNT) + count_calls(300, BO_SAFETY_SQUEEZE_BUNT), 0);
}

// The batting side's slider of the inning range and the score it leads or
// trails by, and none other, decides a strong bunter's bunt for a hit.
TEST_F(Manager, ABuntForAHitReadsTheBattingSidesEntryOfTheInningAndScore)
{
    PLAYER *batter = up(0);
    batter->strategy_override_team = false;
    batter->true_batting_ratings.misc.bunt_for_hit = 200;
    made->infield_alignment = IF_NORMAL;
    TEAM &team = batting();   // the away side
    struct CASE {
        int inning, away, home, entry;
    };
    const CASE cases[] = {{2, 0, 0, 0}, {5, 1, 3, 9 + 2}, {8, 2, 3, 18 + 1}, {8, 3, 2, 18 + 5}, {10, 9, 1, 27 + 8}};
    set_game_random_seed(17);
    for (const CASE &c : cases) {
        set_inning(c.inning);
        set_score(c.away, c.home);
        for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
            team.player_strategy[entry][SS_BUNT_FOR_HIT] = entry == c.entry ? -5 : 0;
        EXPECT_EQ(count_calls(400, BO_BUNT), 0) << c.inning << " " << c.away << "-" << c.home;
        for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
            team.player_strategy[entry][SS_BUNT_FOR_HIT] = entry == c.entry ? 0 : -5;
        EXPECT_GT(count_calls(400, BO_BUNT), 0) << c.inning << " " << c.away << "-" << c.home;
    }
}

// A bunt rating below 75 gives no bunt for a hit, unless the batter is told
// to try or the league's bunting setting below -4 turns the chance around.
TEST_F(Manager, AWeakBunterBuntsForAHitOnlyWhenToldOrByTheLeaguesSetting)
{
    PLAYER *batter = up(0);
    batter->strategy_override_team = false;
    batter->true_batting_ratings.misc.bunt_for_hit = 50;
    made->infield_alignment = IF_NORMAL;
    set_slider(batting(), SS_BUNT_FOR_HIT, 0);
    set_game_random_seed(23);
    EXPECT_EQ(count_calls(3000, BO_BUNT), 0);
    batter->strategy_bunt_for_hit = 1;
    EXPECT_GT(count_calls(3000, BO_BUNT), 0);
    batter->strategy_bunt_for_hit = 0;
    int16_t &bunting = made->league->strategy.strategy_bunting;
    const int16_t kept = bunting;
    bunting = -6;
    EXPECT_GT(count_calls(3000, BO_BUNT), 0);
    bunting = kept;
}

// The bench search's call is kept only when it drew no number, and the step
// takes it only while the infield it read (moved by the step's alignment
// in between) is the same: a third baseman in stops a bunt for a hit
// without a draw, a normal infield lets it be drawn.
TEST_F(Manager, AKeptBattingCallStandsWhileTheInfieldItReadStays)
{
    PLAYER *batter = up(0);
    batter->strategy_override_team = false;
    batter->true_batting_ratings.misc.bunt_for_hit = 200;
    set_slider(batting(), SS_BUNT_FOR_HIT, 0);
    set_game_random_seed(29);
    made->infield_alignment = IF_THIRD_BASEMAN_IN;
    decide_batting_order_before_changes(made.get());
    EXPECT_EQ(made->kept_batting_call, BO_SWING_AWAY);
    made->batting_order_call = BO_BUNT;
    EXPECT_TRUE(take_kept_batting_call(made.get()));
    EXPECT_EQ(made->batting_order_call, BO_SWING_AWAY);
    EXPECT_FALSE(take_kept_batting_call(made.get()));   // taken once

    decide_batting_order_before_changes(made.get());
    made->infield_alignment = IF_NORMAL;
    EXPECT_FALSE(take_kept_batting_call(made.get()));

    // A call that drew leaves its draws to be made again by the step.
    const uint32_t state = get_game_random_state();
    decide_batting_order_before_changes(made.get());
    EXPECT_NE(get_game_random_state(), state);
    const uint32_t before_take = get_game_random_state();
    EXPECT_TRUE(take_kept_batting_call(made.get()));
    EXPECT_NE(get_game_random_state(), before_take);
}

// The step's call after a bench search's call that drew takes the chances
// that call worked out and makes only the draws: over every base state,
// count and number of out, with runners and a batter who make every check
// reach its draw, it draws the same numbers and makes the same call as a
// whole call from the same generator state would.
TEST_F(Manager, ACallThatDrewIsMadeAgainWithTheSameDrawsAsAWholeCall)
{
    for (const int slider : {SS_STEALING, SS_HIT_AND_RUN, SS_BUNT_FOR_HIT, SS_SACRIFICE_BUNT})
        set_slider(batting(), slider, 5);
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        PLAYER *player = hitter(slot);
        player->strategy_override_team = false;
        player->strategy_stealing = 0;
        player->running_ratings.speed = static_cast<uint8_t>(130 + 10 * slot);
        player->running_ratings.stealing = static_cast<uint8_t>(60 + 20 * slot);
        player->true_batting_ratings.misc.bunt = 200;
        player->true_batting_ratings.misc.bunt_for_hit = static_cast<uint8_t>(slot % 2 ? 200 : 120);
        player->strategy_hit_run = 1;
        if (slot % 3 != 2) {   // a contact hitter without power, for the hit and run
            player->true_batting_ratings.overall.contact = 250;
            player->true_batting_ratings.overall.strikeouts = 250;
            player->true_batting_ratings.overall.power = 1;
        }
    }
    std::set<int32_t> calls;
    int replays = 0;
    set_game_random_seed(41);
    for (int bases = 0; bases < 8; ++bases)
        for (int outs = 0; outs < 3; ++outs)
            for (int count = 0; count < 12; ++count)
                for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
                    const int inning = slot % 2 ? 8 : 2;
                    SCOPED_TRACE(testing::Message() << "bases " << bases << " outs " << outs << " count " << count
                                                    << " slot " << slot);
                    set_inning(inning);
                    set_score(inning == 2 ? 1 : 3, 2);
                    up(slot);
                    for (int base = 0; base < GAME_BASES; ++base) {
                        const int runner = (slot + 1 + 3 * base + count) % GAME_LINEUP_SLOTS;
                        made->runner[base] = bases & (1 << base) ? hitter(runner) : nullptr;
                    }
                    made->outs = static_cast<int16_t>(outs);
                    made->balls = static_cast<int16_t>(count / 3);
                    made->strikes = static_cast<int16_t>(count % 3);
                    made->infield_alignment = IF_NORMAL;
                    const uint32_t before = get_game_random_state();
                    decide_batting_order_before_changes(made.get());
                    if (get_game_random_state() == before)
                        continue;
                    const uint32_t state = get_game_random_state();
                    ASSERT_TRUE(take_kept_batting_call(made.get()));
                    const int32_t taken = made->batting_order_call;
                    const uint32_t after = get_game_random_state();
                    set_game_random_seed(state);
                    decide_batting_order(made.get());
                    EXPECT_EQ(made->batting_order_call, taken);
                    EXPECT_EQ(get_game_random_state(), after);
                    calls.insert(taken);
                    ++replays;
                }
    EXPECT_GT(replays, 200);
    for (const int32_t call : {BO_SWING_AWAY, BO_BUNT, BO_STEAL_2ND, BO_STEAL_3RD, BO_HIT_AND_RUN_CALL})
        EXPECT_TRUE(calls.count(call)) << "call " << call;
}

// Each thing the call reads that the step's work may move between the two
// calls, moved alone, has the call made afresh, whether the bench search's
// call drew (a bunt for a hit into a normal infield) or not (the third
// baseman in); so does the other side's place in its order, which lies
// among the situation's bytes compared. Of those the engine's own parts move
// only the infield (above), so the whole reading is kept where a part of
// theirs is another.
TEST_F(Manager, AKeptBattingCallIsMadeAfreshWhenAnyOfItsReadingMoves)
{
    const GAME_PARTS own = game_parts();
    ASSERT_TRUE(own_parts_up_to_batting_call());
    GAME_PARTS another = own;
    another.decide_pa_outcome = [](GAME *) {};
    set_game_parts(another);
    ASSERT_FALSE(own_parts_up_to_batting_call());
    struct CASE {
        const char *name;
        void (*move)(GAME *game, PLAYER *other);
        bool kept;
    };
    const CASE cases[] = {
        {"nothing", [](GAME *, PLAYER *) {}, true},
        {"the outfield", [](GAME *game, PLAYER *) { game->outfield_alignment = OF_DEEP; }, true},
        {"the batter", [](GAME *game, PLAYER *other) { game->batter = other; }, false},
        {"first", [](GAME *game, PLAYER *other) { game->runner[0] = other; }, false},
        {"second", [](GAME *game, PLAYER *other) { game->runner[1] = other; }, false},
        {"third", [](GAME *game, PLAYER *other) { game->runner[2] = other; }, false},
        {"the pitcher", [](GAME *game, PLAYER *other) { game->pitcher = other; }, false},
        {"the outs", [](GAME *game, PLAYER *) { game->outs = 1; }, false},
        {"the balls", [](GAME *game, PLAYER *) { game->balls = 1; }, false},
        {"the strikes", [](GAME *game, PLAYER *) { game->strikes = 1; }, false},
        {"the batting side", [](GAME *game, PLAYER *) { game->batting_side = 1; }, false},
        {"the order", [](GAME *game, PLAYER *) { ++game->batting_order_pos[0]; }, false},
        {"the other order", [](GAME *game, PLAYER *) { ++game->batting_order_pos[1]; }, false},
        {"the infield",
         [](GAME *game, PLAYER *) {
             game->infield_alignment = game->infield_alignment == IF_NORMAL ? IF_THIRD_BASEMAN_IN : IF_NORMAL;
         },
         false},
        {"a bunt tried", [](GAME *game, PLAYER *) { game->bunt_attempted = 1; }, false},
    };
    PLAYER *batter = up(0);
    batter->strategy_override_team = false;
    batter->true_batting_ratings.misc.bunt_for_hit = 200;
    set_slider(batting(), SS_BUNT_FOR_HIT, 0);
    PLAYER *other = hitter(5);
    set_game_random_seed(43);
    for (const bool draws : {false, true})
        for (const CASE &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (draws ? ", drew" : ""));
            made->batting_side = 0;
            up(0);
            made->outs = 0;
            made->runner[0] = made->runner[1] = made->runner[2] = nullptr;
            made->infield_alignment = draws ? IF_NORMAL : IF_THIRD_BASEMAN_IN;
            made->bunt_attempted = 0;
            PLAYER *const pitcher = made->pitcher;
            const int16_t other_order = made->batting_order_pos[1];
            const uint32_t before = get_game_random_state();
            decide_batting_order_before_changes(made.get());
            ASSERT_EQ(get_game_random_state() != before, draws);
            if (!draws) {
                ASSERT_EQ(made->kept_batting_call, BO_SWING_AWAY);
            }
            c.move(made.get(), other);
            EXPECT_EQ(take_kept_batting_call(made.get()), c.kept);
            made->pitcher = pitcher;
            made->batting_order_pos[1] = other_order;
            made->batter = batter;
        }
    set_game_parts(own);
}

// A call with nobody on first, or with first taken and second open at 3-0
// or with two strikes on a slow runner, leaves before its set-up where none
// of its checks can draw. Over every base state, count and number of out,
// for runners on either side of the steal of second's 80 speed and of the
// steal of third's 150, bunters on either side of 150, pitchers and
// position players, both pitching hands, three innings and three scores, a
// call draws the same numbers and makes the same call as the whole call:
// one taken as a kept call that drew with no chance noted, which works out
// every check.
TEST_F(Manager, ACallLeftBeforeItsSetUpDrawsAndCallsAsTheWholeCall)
{
    for (const int slider : {SS_STEALING, SS_HIT_AND_RUN, SS_BUNT_FOR_HIT, SS_SACRIFICE_BUNT, SS_SQUEEZE})
        set_slider(batting(), slider, 0);
    made->league->strategy.strategy_bunting = 0;
    made->infield_alignment = IF_NORMAL;
    PLAYER *pitcher = made->pitcher;
    ASSERT_NE(pitcher, nullptr);
    const uint8_t throws = pitcher->throws;
    int left_early = 0;
    int drew = 0;
    set_game_random_seed(53);
    for (const int inning : {5, 7, 9})
        for (const int home_runs : {0, 2, 4})
            for (const int hand : {1, 2})
                for (const int speed : {79, 80, 149, 150})
                    for (int bases = 1; bases < 8; ++bases)
                        for (int outs = 0; outs < 3; ++outs)
                            for (int count = 0; count < 12; ++count)
                                for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
                                    if (outs == 2 && count == 11)
                                        continue;   // the runners sent without a check
                                    SCOPED_TRACE(testing::Message()
                                                 << "inning " << inning << " home " << home_runs << " hand " << hand
                                                 << " speed " << speed << " bases " << bases << " outs " << outs
                                                 << " count " << count << " slot " << slot);
                                    set_inning(inning);
                                    set_score(2, home_runs);
                                    pitcher->throws = static_cast<uint8_t>(hand);
                                    PLAYER *batter = up(slot);
                                    batter->strategy_override_team = false;
                                    batter->game_position = slot == 8 ? GP_PITCHER : GP_FIRST_BASE;
                                    batter->true_batting_ratings.misc.bunt = 150;
                                    batter->true_batting_ratings.misc.bunt_for_hit =
                                        static_cast<uint8_t>(slot % 2 ? 151 : 150);
                                    for (int base = 0; base < GAME_BASES; ++base) {
                                        PLAYER *runner = bases & (1 << base) ? hitter((slot + 1 + base) % 9) : nullptr;
                                        made->runner[base] = runner;
                                        if (runner) {
                                            runner->strategy_override_team = false;
                                            runner->strategy_stealing = 0;
                                            runner->running_ratings.speed = static_cast<uint8_t>(speed);
                                            runner->running_ratings.stealing = 160;
                                        }
                                    }
                                    made->outs = static_cast<int16_t>(outs);
                                    made->balls = static_cast<int16_t>(count / 3);
                                    made->strikes = static_cast<int16_t>(count % 3);
                                    const uint32_t start = get_game_random_state();
                                    decide_batting_order(made.get());
                                    const int32_t call = made->batting_order_call;
                                    const uint32_t after = get_game_random_state();

                                    set_game_random_seed(start);
                                    decide_batting_order_before_changes(made.get());   // the reading
                                    set_game_random_seed(start);
                                    made->kept_batting_call = -1;
                                    std::fill(std::begin(made->kept_call_chances.chance),
                                              std::end(made->kept_call_chances.chance), BATTING_CHANCE_UNKNOWN);
                                    ASSERT_TRUE(take_kept_batting_call(made.get()));
                                    EXPECT_EQ(made->batting_order_call, call);
                                    EXPECT_EQ(get_game_random_state(), after);
                                    const bool nobody_on_first = !made->runner[0];
                                    left_early += nobody_on_first && after == start;
                                    drew += nobody_on_first && after != start;
                                }
    pitcher->throws = throws;
    EXPECT_GT(left_early, 1000);
    EXPECT_GT(drew, 1000);
}

// ---- substitutions

TEST_F(Manager, OnlyAnInjuredBatterIsReplacedAfterTheFirstPitch)
{
    set_inning(9);
    set_score(3, 3);
    PLAYER *batter = up(3);
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot)
        roster(batting(), slot)->values.offensive_value_vsl = roster(batting(), slot)->values.offensive_value_vsr = 900;
    EXPECT_TRUE(pinch_hit_wanted(made.get(), made->batting_side));
    made->planned_substitute = nullptr;
    made->balls = 1;
    EXPECT_FALSE(pinch_hit_wanted(made.get(), made->batting_side));
    put_on(0, 1);
    EXPECT_FALSE(pinch_run(made.get(), made->batting_side));
    batter->injury_is_injured = 1;
    EXPECT_TRUE(pinch_hit_wanted(made.get(), made->batting_side));
    batter->injury_is_injured = 0;
}

// The passes themselves, not only their questions: past the first pitch
// they still replace a hurt batter or pitcher and make a change that is due,
// and leave everyone else in.
TEST_F(Manager, ThePassesPastTheFirstPitchReplaceOnlyTheHurtAndTheDue)
{
    struct CASE {
        const char *name;
        bool hurt, due, replaced;
    };
    const CASE cases[] = {{"sound", false, false, false}, {"hurt", true, false, true}, {"due", false, true, true}};
    const int fielding_side = made->fielding_side;
    for (const CASE &c : cases) {
        PLAYER *pitcher = fielding().position_player[GP_PITCHER];
        ASSERT_NE(pitcher, nullptr) << c.name;
        made->balls = 1;
        made->strikes = 1;
        pitcher->injury_is_injured = c.hurt ? 1 : 0;
        made->pitching_change_due[fielding_side] = c.due ? 1 : 0;
        fielding_side_substitutions(made.get());
        EXPECT_EQ(fielding().position_player[GP_PITCHER] != pitcher, c.replaced) << c.name;
        pitcher->injury_is_injured = 0;
        made->pitching_change_due[fielding_side] = 0;
    }
    for (const CASE &c : cases) {
        if (c.due)
            continue;   // a batter has no change due
        PLAYER *batter = up(3);
        made->balls = 1;
        batter->injury_is_injured = c.hurt ? 1 : 0;
        batting_side_substitutions(made.get());
        EXPECT_EQ(batting_order_of(made->batting_side, 3) != batter->player_id, c.replaced) << c.name;
        batter->injury_is_injured = 0;
    }
}

// Past the first pitch, with no change due and the pitcher sound, the
// fielding side's pass still mends a hole a play left and makes a fresh
// half-inning's defensive replacements.
TEST_F(Manager, PastTheFirstPitchTheFieldingPassStillMendsAHoleAndReplacesLate)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    const int position = GP_LEFT_FIELD;
    const auto [glove, incumbent, slot] = set_up_late_glove(position);
    set_score(side == 0 ? 3 : 0, side == 1 ? 3 : 0);   // a lead the replacements keep
    const LINEUP_SPOT whole = team.batting_order[slot];
    struct CASE {
        const char *name;
        bool unplaced, fresh_half_inning;
    };
    const CASE cases[] = {{"whole", false, false}, {"unplaced", true, false}, {"fresh half-inning", false, true}};
    for (const CASE &c : cases) {
        team.batting_order[slot] = whole;
        if (c.unplaced)
            team.batting_order[slot].position = GP_PINCH_HITTER;
        made->half_inning_start = c.fresh_half_inning ? 1 : 0;
        made->balls = 1;
        made->strikes = 1;
        fielding_side_substitutions(made.get());
        EXPECT_FALSE(lineup_has_hole(made.get(), side, false)) << c.name;
        EXPECT_EQ(team.batting_order[slot].player_id == glove->player_id, c.fresh_half_inning) << c.name;
        if (team.batting_order[slot].player_id == glove->player_id) {
            insert_player_lineup(incumbent, made.get(), side, slot, position);
            glove->game_block.in_game = 0;
        }
    }
    made->half_inning_start = 0;
}

// While the game is played to its end the fielding pass keeps an order it
// found whole instead of reading it before every pitch: each edit that opens
// a hole drops it, so the next pass past the first pitch still mends the
// hole. Parts of a test's own keep nothing: they may write an order.
TEST_F(Manager, AnOrderKeptWholeIsReadAgainAfterEachEditThatOpensAHole)
{
    struct CASE {
        const char *name;
        void (*open_hole)(GAME *game, int side, int slot, PLAYER *bench);
    };
    const CASE cases[] = {
        {"a pinch hitter put in the field", [](GAME *game, int side, int slot, PLAYER *bench) {
             insert_player_lineup(bench, game, side, slot, GP_PINCH_HITTER);
         }},
        {"a fielder moved off his position", [](GAME *game, int side, int slot, PLAYER *) {
             change_lineup_defense(game, side, slot, GP_NONE, false);
         }},
        {"a human side's fielder leaving", [](GAME *game, int side, int slot, PLAYER *) {
             const uint8_t automatic = game->automatic;
             game->automatic = 0;
             game->human_substitutions[side] = 1;
             replace_departing_player(game, side, lineup_player(game, side, slot));
             game->human_substitutions[side] = 0;
             game->automatic = automatic;
         }},
    };
    const int side = made->fielding_side;
    const int slot = 2;
    for (const CASE &c : cases) {
        start();
        made->playing_to_the_end = 1;
        made->balls = 1;
        fielding_side_substitutions(made.get());
        ASSERT_EQ(made->kept_order_whole[side], 1) << c.name;
        ASSERT_NE(fielding().batting_order[slot].position, GP_PITCHER) << c.name;
        c.open_hole(made.get(), side, slot, roster(fielding(), FIRST_RESERVE));
        ASSERT_TRUE(lineup_has_hole(made.get(), side, false)) << c.name;
        fielding_side_substitutions(made.get());
        EXPECT_FALSE(lineup_has_hole(made.get(), side, false)) << c.name;
        made->playing_to_the_end = 0;
    }
    GAME_PARTS own_parts = default_game_parts();
    own_parts.decide_alignment = [](GAME *) {};
    set_game_parts(own_parts);
    start();
    made->playing_to_the_end = 1;
    made->balls = 1;
    fielding_side_substitutions(made.get());
    EXPECT_EQ(made->kept_order_whole[side], 0);
    made->playing_to_the_end = 0;
    set_game_parts(default_game_parts());
}

TEST_F(Manager, APinchHitSliderOfMinusFourWaitsForTheNinth)
{
    up(3);
    set_score(2, 2);
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot)
        roster(batting(), slot)->values.offensive_value_vsl = roster(batting(), slot)->values.offensive_value_vsr = 900;
    struct CASE {
        int slider, inning;
        bool found;
    };
    for (const CASE c : {CASE{-4, 8, false}, CASE{-4, 9, true}, CASE{0, 8, true}, CASE{-3, 7, false}, CASE{-5, 9, false}}) {
        set_slider(batting(), SS_PINCH_HIT_POSITION_PLAYERS, c.slider);
        set_inning(c.inning);
        EXPECT_EQ(pinch_hitter_for_position_player(made.get(), made->batting_side) != nullptr, c.found)
            << c.slider << " in " << c.inning;
    }
}

// Before the 6th inning a position player is hit for only to rest him in
// an All-Star or spring game; from the 6th a blowout may draw for it. The
// pitcher's turn is weighed in any inning: a starter knocked about is hit
// for in the 2nd.
TEST_F(Manager, BeforeTheSixthAPositionPlayerIsHitForOnlyToRestHim)
{
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot)
        roster(batting(), slot)->values.offensive_value_vsl = roster(batting(), slot)->values.offensive_value_vsr = 900;
    enum OUTCOME { NO_DRAW, DRAWS, WANTED };
    struct CASE {
        int16_t type;
        int inning, home_runs, slot;
        OUTCOME outcome;
    };
    const CASE cases[] = {
        {GT_REGULAR, 5, 10, 3, NO_DRAW}, {GT_REGULAR, 6, 10, 3, DRAWS},  {GT_ALLSTAR, 4, 0, 3, WANTED},
        {GT_SPRING, 5, 0, 3, WANTED},    {GT_ALLSTAR, 3, 0, 3, NO_DRAW}, {GT_REGULAR, 2, 0, 8, WANTED},
    };
    const int side = made->batting_side;
    ASSERT_EQ(made->pitcher_batting_slot[side], 8);
    BASIC_PITCHING_STATS &line = line_of(batting().position_player[GP_PITCHER]);
    line.ha = 9;
    line.r = line.er = 30;
    for (const CASE &c : cases) {
        made->scheduled_game->game_type = c.type;
        set_inning(c.inning);
        set_score(0, c.home_runs);
        PLAYER *batter = up(c.slot);
        ASSERT_NE(batter->cur_game_batting_line, nullptr);
        batter->cur_game_batting_line->pa = 3;
        made->planned_substitute = nullptr;
        const uint32_t state = get_game_random_state();
        const bool wanted = pinch_hit_wanted(made.get(), side);
        const bool drew = get_game_random_state() != state;
        if (c.outcome == WANTED)
            EXPECT_TRUE(wanted) << c.type << " in " << c.inning;
        else if (c.outcome == DRAWS)
            EXPECT_TRUE(drew) << c.type << " in " << c.inning;
        else
            EXPECT_TRUE(!wanted && !drew) << c.type << " in " << c.inning;
    }
    made->scheduled_game->game_type = GT_REGULAR;
}

// A position player late in a close game is hit for only by a hitter above
// the mark against the pitcher's hand, with someone on the bench for his
// position, whichever is missing, and the question draws nothing.
TEST_F(Manager, ALateAndCloseTurnWantsAHitterAboveTheMarkAndABenchForThePosition)
{
    const int side = made->batting_side;
    TEAM &team = batting();
    set_slider(team, SS_PINCH_HIT_POSITION_PLAYERS, 0);
    set_inning(7);
    set_score(2, 2);
    PLAYER *batter = up(3);
    put_on(0, 2);   // a runner on: the best hitter is not kept back
    const int position = batter->game_position;
    ASSERT_GE(position, GP_CATCHER);
    ASSERT_LE(position, GP_RIGHT_FIELD);
    const PLAYER *pitcher = made->teams[made->fielding_side]->position_player[GP_PITCHER];
    ASSERT_NE(pitcher, nullptr);
    batter->bats = pitcher->throws;
    batter->values.offensive_value_vsl = batter->values.offensive_value_vsr = 500;   // the mark is 595
    PLAYER *bench[4] = {};
    for (int i = 0; i < 4; ++i) {
        bench[i] = roster(team, FIRST_RESERVE + i);
        bench[i]->position = GP_FIRST_BASE;
        bench[i]->game_block.in_game = 0;
        bench[i]->game_block.tired_at_start = 0;
        bench[i]->values.offensive_value_vsl = bench[i]->values.offensive_value_vsr = 300;
    }
    std::vector<void *> kept;
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        kept.push_back(team.game_players.get(i));
    team.game_players.clear_elements();   // the bench alone
    for (PLAYER *player : bench)
        team.game_players.add(player);
    const bool left = pitcher->throws == 2;
    struct CASE {
        int against_pitcher, against_others;   // the hitter's values
        bool rated_bench, wanted;
    };
    const CASE cases[] = {{900, 300, true, true}, {300, 900, true, false}, {900, 900, false, false}, {300, 300, true, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.against_pitcher << "/" << c.against_others
                                        << (c.rated_bench ? " with" : " without") << " a bench");
        bench[0]->values.offensive_value_vsl = left ? c.against_pitcher : c.against_others;
        bench[0]->values.offensive_value_vsr = left ? c.against_others : c.against_pitcher;
        for (PLAYER *player : bench)
            player->game_block.defense_scaled[position] = player->game_block.defense_unscaled[position] = 0;
        if (c.rated_bench)
            bench[1]->game_block.defense_scaled[position] = 50;
        made->planned_substitute = nullptr;
        const uint32_t state = get_game_random_state();
        EXPECT_EQ(pinch_hit_wanted(made.get(), side), c.wanted);
        EXPECT_EQ(made->planned_substitute, c.wanted ? bench[0] : nullptr);
        EXPECT_EQ(get_game_random_state(), state);
    }
    team.game_players.clear_elements();
    team.game_players.add_all(kept.data(), static_cast<int32_t>(kept.size()));
}

// Only a bench hitter above the mark (the batter's value with the slider's
// margin) is sent up. With two fit hitters on the bench, early in a game,
// the best is kept back: the second best goes if he too is above the mark.
// Every fit hitter counts towards the two, those below the mark too, in any
// order, a catcher only once he may fill in, and a player listed twice
// once.
TEST_F(Manager, APinchHitterBeatsTheMarkAndTheBestWaitsWhenTheBenchHoldsTwo)
{
    const int side = made->batting_side;
    TEAM &team = batting();
    set_slider(team, SS_PINCH_HIT_POSITION_PLAYERS, 0);
    set_score(2, 2);
    PLAYER *batter = up(3);
    const PLAYER *pitcher = made->teams[made->fielding_side]->position_player[GP_PITCHER];
    ASSERT_NE(pitcher, nullptr);
    batter->bats = pitcher->throws;   // no platoon bonus: the mark is 1.08 * (500 * 1.05 * 1.05), 595
    batter->values.offensive_value_vsl = batter->values.offensive_value_vsr = 500;
    PLAYER *bench[4] = {};
    for (int i = 0; i < 4; ++i)
        bench[i] = roster(team, FIRST_RESERVE + i);
    std::vector<void *> kept;
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        kept.push_back(team.game_players.get(i));
    struct HITTER {
        int value;
        bool catcher = false, in_game = false;
    };
    struct CASE {
        std::vector<int> order;   // bench[] indices as listed on the game roster
        HITTER hitters[4];
        int inning;
        int chosen;   // bench[] index, -1 none
    };
    const HITTER best{700}, good{650}, better{660}, weak{300}, weaker{301};
    const CASE cases[] = {
        {{0, 1}, {best, good}, 7, 1},                       // the best waits, the second goes
        {{0, 1}, {best, good}, 9, 0},                       // not in the ninth
        {{0}, {best}, 7, 0},                                // the only fit hitter
        {{0, 1}, {best, weak}, 7, -1},                      // a second one below the mark
        {{1, 0}, {best, weak}, 7, -1},
        {{0, 0}, {best}, 7, 0},                             // listed twice, counted once
        {{2, 3, 0, 1}, {best, good, weak, weaker}, 7, 1},   // two below the mark counted first
        {{0, 1}, {{700, false, true}, good}, 7, 1},         // the best is playing: the second is alone
        {{0, 1, 2}, {{700, true}, good, better}, 7, 1},     // a catcher waits for the 8th
        {{0, 1, 2}, {{700, true}, good, better}, 8, 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " inning " << c.inning);
        set_inning(c.inning);
        team.game_players.clear_elements();
        for (int at : c.order) {
            PLAYER *player = bench[at];
            const HITTER &h = c.hitters[at];
            player->position = h.catcher ? GP_CATCHER : GP_FIRST_BASE;
            player->values.offensive_value_vsl = player->values.offensive_value_vsr = h.value;
            player->game_block.in_game = h.in_game ? 1 : 0;
            player->game_block.tired_at_start = 0;
            team.game_players.add(player);
        }
        EXPECT_EQ(pinch_hitter_for_position_player(made.get(), side), c.chosen < 0 ? nullptr : bench[c.chosen]);
    }
    team.game_players.clear_elements();
    team.game_players.add_all(kept.data(), static_cast<int32_t>(kept.size()));
}

// A game played to its end keeps its bench's best bat from turn to turn:
// each turn must still find what a game read afresh finds, as hitters join
// the game, the mark moves and the game roster grows.
TEST_F(Manager, APinchHitterKeptFromTurnToTurnFollowsTheBenchAndTheMark)
{
    const int side = made->batting_side;
    TEAM &team = batting();
    set_slider(team, SS_PINCH_HIT_POSITION_PLAYERS, 0);
    set_score(2, 2);
    set_inning(9);
    PLAYER *batter = up(3);
    const PLAYER *pitcher = made->teams[made->fielding_side]->position_player[GP_PITCHER];
    ASSERT_NE(pitcher, nullptr);
    batter->bats = pitcher->throws;   // no platoon bonus
    std::vector<void *> kept;
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        kept.push_back(team.game_players.get(i));
    PLAYER *bench[3] = {};
    const int values[3] = {300, 650, 700};
    team.game_players.clear_elements();
    for (int i = 0; i < 3; ++i) {
        bench[i] = roster(team, FIRST_RESERVE + i);
        bench[i]->position = GP_FIRST_BASE;
        bench[i]->values.offensive_value_vsl = bench[i]->values.offensive_value_vsr = static_cast<int16_t>(values[i]);
        bench[i]->game_block.in_game = 0;
        bench[i]->game_block.tired_at_start = 0;
        if (i < 2)
            team.game_players.add(bench[i]);
    }
    struct TURN {
        const char *what;
        int batter_value;   // the mark is about 1.19 times it
        int joins;          // bench[] index put in the game first, -1 none
        bool third_listed;  // bench[2] added to the game roster first
        int chosen;         // bench[] index, -1 none
    };
    const TURN turns[] = {
        {"the better of two", 500, -1, false, 1},
        {"he joins the game", 500, 1, false, -1},
        {"nothing moved", 500, -1, false, -1},
        {"a better one listed", 500, -1, true, 2},
        {"he joins too, the mark falls", 200, 2, false, 0},
        {"the last one joins", 200, 0, false, -1},
    };
    for (const TURN &t : turns) {
        SCOPED_TRACE(t.what);
        batter->values.offensive_value_vsl = batter->values.offensive_value_vsr = static_cast<int16_t>(t.batter_value);
        if (t.joins >= 0)
            bench[t.joins]->game_block.in_game = 1;
        if (t.third_listed)
            team.game_players.add(bench[2]);
        const PLAYER *want = t.chosen < 0 ? nullptr : bench[t.chosen];
        made->playing_to_the_end = 0;
        EXPECT_EQ(pinch_hitter_for_position_player(made.get(), side), want);
        made->playing_to_the_end = 1;
        EXPECT_EQ(pinch_hitter_for_position_player(made.get(), side), want);
    }
    made->playing_to_the_end = 0;
    team.game_players.clear_elements();
    team.game_players.add_all(kept.data(), static_cast<int32_t>(kept.size()));
}

TEST_F(Manager, APinchRunnerRunsForTheManOnSecondAndOnFirstOnlyTrailingByTwo)
{
    set_slider(batting(), SS_USE_PINCH_RUNNERS, 5);
    set_inning(8);
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot)
        roster(batting(), slot)->values.running_value = roster(batting(), slot)->values.stealing_value = 400;
    struct CASE {
        bool first, second, third;
        int away_runs;   // home 3
        int replaced;    // base, -1 none
    };
    const CASE cases[] = {{true, true, false, 3, 1}, {true, false, true, 1, 0}, {true, false, true, 3, -1}};
    set_game_random_seed(17);
    for (const CASE &c : cases) {
        set_score(c.away_runs, 3);
        int done = -1;
        for (int trial = 0; trial < 200 && done < 0; ++trial) {
            up(5);
            made->runner[0] = c.first ? hitter(0) : nullptr;
            made->runner[1] = c.second ? hitter(1) : nullptr;
            made->runner[2] = c.third ? hitter(6) : nullptr;
            for (PLAYER *runner : made->runner)
                if (runner)
                    runner->values.running_value = runner->values.stealing_value = 10;
            PLAYER *before[GAME_BASES] = {made->runner[0], made->runner[1], made->runner[2]};
            if (pinch_run(made.get(), made->batting_side))
                for (int base = 0; base < GAME_BASES; ++base)
                    if (made->runner[base] != before[base])
                        done = base;
        }
        EXPECT_EQ(done, c.replaced) << c.away_runs;
        if (done >= 0)
            break;   // the bench is used up by one change
    }
}

// The bench search for a position asks two things of the bench: is anyone
// on it (a reserve catcher only once he may fill in, from the ninth), and
// does anyone answer for the position (a catcher too, unless it is the
// hitter's). They may be answered by different players, in either order.
TEST_F(Manager, TheBenchForAPositionNeedsSomeoneOnItAndSomeoneWhoAnswers)
{
    const int side = made->batting_side;
    TEAM &team = batting();
    PLAYER *catcher = roster(team, FIRST_RESERVE);
    PLAYER *fielder = roster(team, FIRST_RESERVE + 1);
    catcher->position = GP_CATCHER;
    fielder->position = GP_SHORTSTOP;
    for (PLAYER *player : {catcher, fielder}) {
        player->game_block.in_game = 0;
        player->game_block.tired_at_start = 0;
        player->strategy_no_pinch_if_rested = false;
    }
    std::memset(catcher->game_block.defense_scaled, 0, sizeof catcher->game_block.defense_scaled);
    catcher->game_block.defense_scaled[GP_FIRST_BASE] = 60;
    std::vector<void *> kept;
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        kept.push_back(team.game_players.get(i));
    enum BENCH { CATCHER, CATCHER_FIELDER, FIELDER_CATCHER, FIELDER };
    struct CASE {
        BENCH bench;
        int position, inning, rated, second;   // the fielder's ratings there
        bool tired, in_game, found;
    };
    const CASE cases[] = {
        {CATCHER, GP_FIRST_BASE, 5, 0, 0, false, false, false},        // nobody on the bench
        {CATCHER, GP_FIRST_BASE, 9, 0, 0, false, false, true},         // the catcher fills in
        {CATCHER_FIELDER, GP_FIRST_BASE, 5, 0, 0, false, false, true}, // one on it, the other answers
        {FIELDER_CATCHER, GP_FIRST_BASE, 5, 0, 0, false, false, true},
        {FIELDER_CATCHER, GP_FIRST_BASE, 5, 0, 0, false, true, false}, // the fielder playing already
        {CATCHER, GP_DESIGNATED_HITTER, 5, 0, 0, false, false, false},
        {CATCHER_FIELDER, GP_DESIGNATED_HITTER, 5, 0, 0, false, false, true},
        {FIELDER, GP_CATCHER, 8, 50, 0, false, false, false},          // a catcher's change waits
        {FIELDER, GP_CATCHER, 9, 50, 0, false, false, true},
        {FIELDER, GP_SHORTSTOP, 5, 50, 0, true, false, false},         // tired
        {FIELDER, GP_SHORTSTOP, 9, 0, 40, true, false, true},          // late and close: the second rating
        {FIELDER, GP_SHORTSTOP, 5, 0, 40, false, false, false},
    };
    set_score(2, 2);
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "bench " << c.bench << " position " << c.position << " inning " << c.inning);
        team.game_players.clear_elements();
        if (c.bench != FIELDER && c.bench != FIELDER_CATCHER)
            team.game_players.add(catcher);
        if (c.bench != CATCHER)
            team.game_players.add(fielder);
        if (c.bench == FIELDER_CATCHER)
            team.game_players.add(catcher);
        std::memset(fielder->game_block.defense_scaled, 0, sizeof fielder->game_block.defense_scaled);
        std::memset(fielder->game_block.defense_unscaled, 0, sizeof fielder->game_block.defense_unscaled);
        if (c.position < GAME_BLOCK_POSITIONS) {   // the designated hitter has no fielding rating
            fielder->game_block.defense_scaled[c.position] = static_cast<int16_t>(c.rated);
            fielder->game_block.defense_unscaled[c.position] = static_cast<int16_t>(c.second);
        }
        fielder->game_block.tired_at_start = c.tired ? 1 : 0;
        fielder->game_block.in_game = c.in_game ? 1 : 0;
        set_inning(c.inning);
        EXPECT_EQ(substitute_available(made.get(), side, c.position), c.found);
    }
    fielder->game_block.in_game = 0;
    fielder->game_block.tired_at_start = 0;
    team.game_players.clear_elements();
    team.game_players.add_all(kept.data(), static_cast<int32_t>(kept.size()));
}

TEST_F(Manager, DefensiveReplacementsComeWithLeadsOfThreeAndFiveButNotFour)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    const int position = GP_LEFT_FIELD;
    const auto [glove, incumbent, slot] = set_up_late_glove(position);
    for (int lead : {4, 3, 5}) {
        set_score(side == 0 ? lead : 0, side == 1 ? lead : 0);
        defensive_replacements(made.get(), side);
        const bool replaced = team.batting_order[slot].player_id == glove->player_id;
        EXPECT_EQ(replaced, lead != 4) << lead;
        if (replaced) {
            insert_player_lineup(incumbent, made.get(), side, slot, position);   // back for the next lead
            glove->game_block.in_game = 0;
        }
    }
}

TEST_F(Manager, TheBenchsSecondBestWaitsForABiggerMoment)
{
    const int side = made->batting_side;
    int value = 400;
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot) {
        PLAYER *player = roster(batting(), slot);
        player->values.overall_value_vsl = player->values.overall_value_vsr = static_cast<int16_t>(value);
        player->position = GP_LEFT_FIELD;   // no reserve catcher held back
        value -= 100;
    }
    set_score(0, 6);
    set_inning(6);
    EXPECT_EQ(find_substitute(made.get(), side, GP_PINCH_HITTER, true), roster(batting(), FIRST_RESERVE + 1));
    set_inning(9);
    EXPECT_EQ(find_substitute(made.get(), side, GP_PINCH_HITTER, true), roster(batting(), FIRST_RESERVE));
}

TEST_F(Manager, AReserveTiredWhenTheGameBeganStaysOnTheBench)
{
    int value = 400;
    for (int slot = FIRST_RESERVE; slot < FIRST_RESERVE + 4; ++slot) {
        PLAYER *player = roster(batting(), slot);
        player->values.overall_value_vsl = player->values.overall_value_vsr = static_cast<int16_t>(value);
        player->position = GP_LEFT_FIELD;
        value -= 100;
    }
    PLAYER *best = roster(batting(), FIRST_RESERVE);
    best->fatigue_points = 1000;   // far past any position player's limit
    made.reset();
    start();
    ASSERT_TRUE(best->game_block.tired_at_start);
    set_score(0, 6);
    set_inning(9);
    EXPECT_EQ(find_substitute(made.get(), made->batting_side, GP_PINCH_HITTER, true),
              roster(batting(), FIRST_RESERVE + 1));
}

TEST_F(Manager, ADesignatedHitterLeavingAHumanSideLeavesHisSlotEmpty)
{
    options.uses_dh = 1;
    start();
    made->automatic = 0;
    const int side = made->batting_side;
    made->human_substitutions[side] = 1;
    TEAM &team = batting();
    int slot = 0;
    while (team.batting_order[slot].position != GP_DESIGNATED_HITTER)
        ++slot;
    PLAYER *dh = database.get_player(team.batting_order[slot].player_id);
    replace_departing_player(made.get(), side, dh);
    EXPECT_EQ(made->dh_vacated, 1);
    EXPECT_EQ(team.batting_order[slot].player_id, 0);
}

// A human side's pitcher who has to go (hurt fielding a ball, hit by a
// pitch) in a game without the designated hitter leaves the mound open with
// his slot, so the reliever the manager brings in bats in that slot.
TEST_F(Manager, AHumanSidesPitcherLeavingOpensTheMoundAndHisSlot)
{
    for (const bool in_the_field : {true, false}) {
        SCOPED_TRACE(in_the_field ? "hurt in the field" : "hurt at bat");
        start();
        made->automatic = 0;
        const int side = in_the_field ? made->fielding_side : made->batting_side;
        made->human_substitutions[side] = 1;
        TEAM &team = *made->teams[side];
        const int slot = made->pitcher_batting_slot[side];
        ASSERT_EQ(slot, 8);
        PLAYER *starter = team.position_player[GP_PITCHER];
        ASSERT_NE(starter, nullptr);
        ASSERT_EQ(team.batting_order[slot].player_id, starter->player_id);
        if (!in_the_field)
            up(slot);
        replace_departing_player(made.get(), side, starter);
        EXPECT_EQ(team.batting_order[slot].player_id, 0);
        EXPECT_EQ(team.position_player[GP_PITCHER], nullptr) << "he stayed on the mound outside the order";
        PLAYER *reliever = roster(team, 9);
        bring_in_pitcher(made.get(), side, reliever, true);
        EXPECT_EQ(team.batting_order[slot].player_id, reliever->player_id);
        EXPECT_EQ(team.batting_order[slot].position, GP_PITCHER);
        EXPECT_FALSE(lineup_has_hole(made.get(), side, false));
    }
}

// A human side's player leaves in the third inning (hurt, ejected): the
// computer replaces him at once only while the live screen plays on by
// itself; otherwise his slot waits for the manager, and when it comes up
// first the bench sends a hitter. Every game is played to its end.
TEST_F(Manager, AHumanSidesDepartingPlayerLeavesNoEmptySlotToBat)
{
    struct CASE {
        const char *name;
        uint8_t auto_decide;
        uint8_t runner_order_in_progress;
        bool replaced_at_once;
    };
    const CASE cases[] = {{"the whole game quick-played", 1, 0, true},
                          {"an inning quick-played", 1, 1, false},
                          {"the manager at the screen", 0, 0, false}};
    set_game_random_seed(303);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        made->automatic = 0;
        for (uint8_t &human : made->human_substitutions)
            human = 1;
        made->auto_decide = c.auto_decide;
        made->runner_order_in_progress = c.runner_order_in_progress;
        while (!made->game_over && (made->scheduled_game->innings < 3 || made->outs > 0))
            step_game(made.get(), 0);
        ASSERT_FALSE(made->game_over);
        const int side = made->batting_side;
        const int slot = (made->batting_order_pos[side] + 2) % GAME_LINEUP_SLOTS;
        PLAYER *leaving = hitter(slot);
        replace_departing_player(made.get(), side, leaving);
        const int32_t now = batting().batting_order[slot].player_id;
        if (c.replaced_at_once) {
            EXPECT_NE(now, 0);
            EXPECT_NE(now, leaving->player_id);
        } else {
            EXPECT_EQ(now, 0);
        }
        boxes.clear();
        set_message_box_presenter(capture_box);
        for (int steps = 0; !made->game_over && steps < 100000; ++steps)
            step_game(made.get(), 0);
        set_message_box_presenter(nullptr);
        EXPECT_TRUE(made->game_over);
        EXPECT_EQ(boxes, std::vector<std::string>{});
        EXPECT_NE(batting_order_of(side, slot), 0) << "the slot was filled before it batted";
    }
}

// With nobody left on the bench the empty slot cannot bat: the game ends
// with the error naming the team and the slot, and steps no further.
TEST_F(Manager, AnEmptySlotWithNobodyLeftToBatEndsTheGame)
{
    made->automatic = 0;
    const int side = made->batting_side;
    made->human_substitutions[side] = 1;
    TEAM &team = batting();
    replace_departing_player(made.get(), side, hitter(1));
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        team.game_players.get_as<PLAYER>(i)->game_block.in_game = 1;
    boxes.clear();
    set_message_box_presenter(capture_box);
    next_batter(made.get());
    step_game(made.get(), 0);
    set_message_box_presenter(nullptr);
    EXPECT_EQ(made->batter, nullptr);
    EXPECT_EQ(made->game_over, 1);
    // (A scoreless game ended so has no decision: the results say so too.)
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "NO BATTER: " + std::string(team.get_name(true).c_str())
                            + " has nobody left to bat in slot 2; the game ends.");
}

// ---- lineup edits

TEST_F(Manager, APinchHitterForThePitcherCallsForANewPitcher)
{
    const int side = made->batting_side;
    ASSERT_EQ(made->pitcher_batting_slot[side], 8);
    insert_player_lineup(roster(batting(), FIRST_RESERVE), made.get(), side, 8, GP_PINCH_HITTER);
    EXPECT_EQ(made->pitching_change_due[side], 1);
    EXPECT_TRUE(pitching_change_wanted(made.get(), side));
}

// He takes the plate as any batter does: should he reach and score after
// a change of pitchers, the pitcher he faced is charged, not the one on the
// mound then.
TEST_F(Manager, APinchHitterIsChargedToThePitcherHeFaces)
{
    const int side = made->batting_side;
    PLAYER *replaced = up(4);
    PLAYER *pinch_hitter = roster(batting(), FIRST_RESERVE);
    pinch_hitter->game_block.reached_on_error = 1;   // what a batter's turn clears
    pinch_hitter->game_block.bases_to_earn = 2;
    insert_player_lineup(pinch_hitter, made.get(), side, 4, GP_PINCH_HITTER);
    ASSERT_EQ(made->batter, pinch_hitter);
    ASSERT_NE(made->pitcher, nullptr);
    EXPECT_EQ(pinch_hitter->game_block.responsible_pitcher, made->pitcher);
    EXPECT_EQ(pinch_hitter->game_block.reached_on_error, 0);
    EXPECT_EQ(pinch_hitter->game_block.bases_to_earn, 0);
    EXPECT_NE(replaced, pinch_hitter);
}

TEST_F(Manager, APinchRunnerInAnEmptySlotTakesTheInjuredRunnersBase)
{
    const int side = made->batting_side;
    PLAYER *hurt = hitter(4);
    made->runner[1] = hurt;
    hurt->game_block.injured_in_game = 1;
    batting().batting_order[4].player_id = 0;
    PLAYER *runner = roster(batting(), FIRST_RESERVE);
    insert_player_lineup(runner, made.get(), side, 4, GP_PINCH_RUNNER);
    EXPECT_EQ(made->runner[1], runner);
    EXPECT_EQ(batting().batting_order[4].player_id, runner->player_id);
}

TEST_F(Manager, TheDesignatedHitterAtFirstPutsThePitcherInTheFirstBasemansPlace)
{
    options.uses_dh = 1;
    start();
    const int side = made->batting_side;
    TEAM &team = batting();
    int dh_slot = 0, first_slot = 0;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (team.batting_order[slot].position == GP_DESIGNATED_HITTER)
            dh_slot = slot;
        if (team.batting_order[slot].position == GP_FIRST_BASE)
            first_slot = slot;
    }
    PLAYER *dh = database.get_player(team.batting_order[dh_slot].player_id);
    change_lineup_defense(made.get(), side, dh_slot, GP_FIRST_BASE, false);
    EXPECT_EQ(made->dh_in_use[side], 0);
    EXPECT_EQ(team.batting_order[first_slot].position, GP_PITCHER);
    EXPECT_EQ(team.batting_order[first_slot].player_id, team.position_player[1]->player_id);
    EXPECT_EQ(made->pitcher_batting_slot[side], first_slot);
    EXPECT_EQ(team.position_player[GP_FIRST_BASE], dh);
    EXPECT_EQ(team.position_player[GP_DESIGNATED_HITTER], nullptr);
}

TEST_F(Manager, AReliverMovedToRightFieldBeforeFacingABatterHasNotPitched)
{
    const int side = made->fielding_side;
    PLAYER *reliever = roster(fielding(), 9);
    bring_in_pitcher(made.get(), side, reliever, true);
    ASSERT_EQ(made->pitchers_used[side].count(), 2);
    const int slot = made->pitcher_batting_slot[side];
    ASSERT_EQ(fielding().batting_order[slot].player_id, reliever->player_id);
    change_lineup_defense(made.get(), side, slot, GP_RIGHT_FIELD, false);
    EXPECT_EQ(made->pitchers_used[side].count(), 1);
    for (uint8_t position : reliever->game_positions_played)
        EXPECT_NE(position, GP_PITCHER);
}

TEST_F(Manager, OrderDefenseGivesTwoOpenPositionsToTwoFreeSlots)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    for (LINEUP_SPOT &spot : team.batting_order)
        if (spot.position == GP_LEFT_FIELD || spot.position == GP_CENTER_FIELD)
            spot.position = GP_PINCH_HITTER;
    ASSERT_TRUE(lineup_has_hole(made.get(), side, false));
    order_defense(made.get(), side);
    std::multiset<int> held;
    for (const LINEUP_SPOT &spot : team.batting_order)
        held.insert(spot.position);
    for (int position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position)
        EXPECT_EQ(held.count(position), 1u) << position;
}

// Two free players who can each take first base only by a swap, and only
// one open place for a swap to fill: the first swap moves a fielder to
// first, and the second free player must see first base held, not move a
// second fielder there over the first.
TEST_F(Manager, OrderDefenseSwapsOnlyIntoAPlaceStillOpen)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    auto slot_at = [&](int position) {
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
            if (team.batting_order[slot].position == position)
                return slot;
        return -1;
    };
    const int first = slot_at(GP_FIRST_BASE);
    const int second = slot_at(GP_SECOND_BASE);
    PLAYER *left = lineup_player(made.get(), side, slot_at(GP_LEFT_FIELD));
    PLAYER *right = lineup_player(made.get(), side, slot_at(GP_RIGHT_FIELD));
    ASSERT_TRUE(first >= 0 && second >= 0 && left && right);
    PLAYER *free_left = roster(team, FIRST_RESERVE);
    PLAYER *free_right = roster(team, FIRST_RESERVE + 1);
    insert_player_lineup(free_left, made.get(), side, first, GP_PINCH_HITTER);
    insert_player_lineup(free_right, made.get(), side, second, GP_PINCH_HITTER);
    // Nobody plays second; the free players play only an outfield corner
    // each, whose fielders alone play first.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (PLAYER *player = lineup_player(made.get(), side, slot)) {
            player->game_block.defense_scaled[GP_FIRST_BASE] = 0;
            player->game_block.defense_scaled[GP_SECOND_BASE] = 0;
        }
    for (PLAYER *player : {free_left, free_right})
        for (int16_t &rating : player->game_block.defense_scaled)
            rating = 0;
    free_left->game_block.defense_scaled[GP_LEFT_FIELD] = 60;
    free_right->game_block.defense_scaled[GP_RIGHT_FIELD] = 60;
    left->game_block.defense_scaled[GP_FIRST_BASE] = right->game_block.defense_scaled[GP_FIRST_BASE] = 50;
    ASSERT_TRUE(lineup_has_hole(made.get(), side, false));
    order_defense(made.get(), side);
    auto position_of = [&](const PLAYER *player) {
        for (const LINEUP_SPOT &spot : team.batting_order)
            if (spot.player_id == player->player_id)
                return static_cast<int>(spot.position);
        return -1;
    };
    const int left_at = position_of(left);
    const int right_at = position_of(right);
    EXPECT_TRUE((left_at == GP_FIRST_BASE && right_at == GP_RIGHT_FIELD)
                || (left_at == GP_LEFT_FIELD && right_at == GP_FIRST_BASE))
        << left_at << " " << right_at;
    std::multiset<int> held;
    for (const LINEUP_SPOT &spot : team.batting_order)
        held.insert(spot.position);
    for (int position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position)
        EXPECT_EQ(held.count(position), 1u) << position;
}

// Each spot of the order, the first and the last too: a spot is a hole
// when empty, or (unless strict) when its position is none of pitcher to
// designated hitter; only a hole's position is cleared, and a side without
// a pitcher has a hole whatever its order.
TEST_F(Manager, ALineupHoleIsAnEmptySpotOrOneWithoutAFieldingPosition)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    LINEUP_SPOT before[GAME_LINEUP_SLOTS];
    std::copy(std::begin(team.batting_order), std::end(team.batting_order), before);
    struct CASE {
        int32_t player_id;   // -1 keeps the spot's player
        int position;
        bool hole, strict_hole;
    };
    const CASE cases[] = {
        {-1, GP_PITCHER, false, false},          {-1, GP_DESIGNATED_HITTER, false, false},
        {-1, GP_NONE, true, false},              {-1, GP_PINCH_HITTER, true, false},
        {-1, GP_PINCH_RUNNER, true, false},      {-1, 255, true, false},
        {0, GP_CENTER_FIELD, true, true},        {0x01000000, GP_CENTER_FIELD, false, false},
        {0x7FFFFFFF, GP_CENTER_FIELD, false, false},
    };
    // The bytes after a spot's position are padding: whatever they hold, the
    // spot is judged by its id and position alone.
    for (LINEUP_SPOT &spot : before)
        std::memset(reinterpret_cast<unsigned char *>(&spot) + offsetof(LINEUP_SPOT, position) + 1, 0xFF,
                    sizeof spot - offsetof(LINEUP_SPOT, position) - 1);
    EXPECT_FALSE(lineup_has_hole(made.get(), side, false));
    EXPECT_FALSE(lineup_has_hole(made.get(), side, true));
    for (const CASE &c : cases)
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
            for (const bool strict : {false, true}) {
                std::memcpy(team.batting_order, before, sizeof before);   // the padding too
                LINEUP_SPOT &spot = team.batting_order[slot];
                if (c.player_id >= 0)
                    spot.player_id = c.player_id;
                spot.position = static_cast<uint8_t>(c.position);
                const bool hole = strict ? c.strict_hole : c.hole;
                const std::string at = std::to_string(c.position) + " in slot " + std::to_string(slot)
                                       + (strict ? " strict" : "");
                EXPECT_EQ(lineup_has_hole(made.get(), side, strict), hole) << at;
                EXPECT_EQ(spot.position, hole ? GP_NONE : c.position) << at;
                for (int other = 0; other < GAME_LINEUP_SLOTS; ++other) {
                    if (other != slot) {
                        EXPECT_EQ(team.batting_order[other].position, before[other].position) << at;
                    }
                }
            }
    std::copy(std::begin(before), std::end(before), team.batting_order);
    PLAYER *pitcher = team.position_player[GP_PITCHER];
    team.position_player[GP_PITCHER] = nullptr;
    EXPECT_TRUE(lineup_has_hole(made.get(), side, true));
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        EXPECT_EQ(team.batting_order[slot].position, before[slot].position);
    }
    team.position_player[GP_PITCHER] = pitcher;
}

TEST_F(Manager, EditsOfABadSlotOrAnEmptyOneShowTheirBoxAndChangeNothing)
{
    boxes.clear();
    set_message_box_presenter(capture_box);
    const int side = made->batting_side;
    TEAM &team = batting();
    LINEUP_SPOT before[GAME_LINEUP_SLOTS];
    std::copy(std::begin(team.batting_order), std::end(team.batting_order), before);
    PLAYER *reserve = roster(team, FIRST_RESERVE);
    insert_player_lineup(reserve, made.get(), side, 9, GP_LEFT_FIELD);
    insert_player_lineup(reserve, made.get(), side, -1, GP_LEFT_FIELD);
    change_lineup_defense(made.get(), side, 9, GP_LEFT_FIELD, false);
    team.batting_order[4].player_id = 0;
    before[4].player_id = 0;
    change_lineup_defense(made.get(), side, 4, GP_LEFT_FIELD, false);
    set_message_box_presenter(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Invalid spot in insert_player_lineup!", "Invalid spot in insert_player_lineup!",
                                               "Invalid spot in change_lineup_defense!", "No Player in change_lineup_defense!"}));
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        EXPECT_EQ(team.batting_order[slot].player_id, before[slot].player_id);
        EXPECT_EQ(team.batting_order[slot].position, before[slot].position);
    }
    EXPECT_EQ(reserve->game_block.in_game, 0);
}

// ---- pitching changes

TEST_F(Manager, AStarterWithANoHitterStaysToHisLimitAndNineteen)
{
    const int side = made->fielding_side;
    PLAYER *starter = fielding().position_player[1];
    BASIC_PITCHING_STATS &line = line_of(starter);
    line.bf = 20;
    starter->game_block.pitch_limit_today = 100;
    set_inning(7);
    up(3);
    put_on(0, 1);
    struct CASE {
        int pitches;
        bool runners;
        bool wanted;
    };
    for (const CASE c : {CASE{119, true, false}, CASE{120, true, true}, CASE{125, false, false}, CASE{201, false, true}}) {
        starter->game_block.pitches_today = static_cast<int16_t>(c.pitches);
        made->runner[0] = c.runners ? hitter(1) : nullptr;
        EXPECT_EQ(pitching_change_wanted(made.get(), side), c.wanted) << c.pitches;
    }
    // Leading in the 9th he finishes it.
    set_inning(9);
    set_score(side == 0 ? 1 : 0, side == 1 ? 1 : 0);
    starter->game_block.pitches_today = 125;
    made->runner[0] = hitter(1);
    EXPECT_FALSE(pitching_change_wanted(made.get(), side));
}

TEST_F(Manager, WithTheBasesEmptyAndTwoOutsTheHookWaitsHalfTheTime)
{
    const int side = made->fielding_side;
    PLAYER *starter = fielding().position_player[1];
    BASIC_PITCHING_STATS &line = line_of(starter);
    line.r = line.er = 12;
    made->outs = 2;
    set_game_random_seed(23);
    int due = 0;
    for (int i = 0; i < 400; ++i)
        due += hook_due(made.get(), side, starter, false) ? 1 : 0;
    EXPECT_NEAR(due, 200, 40);
    made->recent_outcomes[made->batting_side][GAME_RECENT_OUTCOMES - 1] = PA_HOME_RUN;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(hook_due(made.get(), side, starter, false));
}

TEST_F(Manager, TheHookOnRunsFollowsTheSlidersAndTheRole)
{
    const int side = made->fielding_side;
    PLAYER *starter = fielding().position_player[1];
    PLAYER *reliever = roster(fielding(), 9);
    reliever->record_pitching_appearance(*made->scheduled_game, false);
    struct CASE {
        PLAYER *pitcher;
        int slider, inning, runs, earned;
        bool due;
    };
    // A full bullpen, the league's default tendencies, a tied game: a
    // starter goes at 6 runs or 5 earned at a neutral slider, at the floor
    // of 5 or 4 when quick, at 8 when slow; a reliever at 4 or 3 early and
    // 3 or 2 late.
    const CASE cases[] = {
        {starter, 0, 5, 5, 4, false},  {starter, 0, 5, 6, 0, true},   {starter, 0, 5, 0, 5, true},
        {starter, -5, 5, 5, 0, true},  {starter, -5, 5, 4, 3, false}, {starter, 5, 5, 7, 7, false},
        {starter, 5, 5, 8, 0, true},   {reliever, 0, 3, 3, 2, false}, {reliever, 0, 3, 4, 0, true},
        {reliever, 0, 7, 3, 0, true},  {reliever, 0, 7, 2, 1, false}, {reliever, 0, 7, 0, 2, true},
    };
    for (const CASE &c : cases) {
        set_slider(fielding(), SS_HOOK_STARTERS, c.slider);
        set_slider(fielding(), SS_HOOK_RELIEVERS, c.slider);
        set_inning(c.inning);
        BASIC_PITCHING_STATS &line = line_of(c.pitcher);
        line.r = static_cast<int16_t>(c.runs);
        line.er = static_cast<int16_t>(c.earned);
        EXPECT_EQ(hook_due(made.get(), side, c.pitcher, false), c.due)
            << (c.pitcher == starter ? "starter " : "reliever ") << c.slider << " " << c.runs << "/" << c.earned;
    }
}

// The bullpen's shortage raises the limits: with the bullpen gone (every
// reliever in the game) a starter's limit rises by three before the 7th and
// by one after it, a reliever's by one; with it full they stand.
TEST_F(Manager, TheHookOnRunsWaitsLongerTheShorterTheBullpen)
{
    const int side = made->fielding_side;
    PLAYER *starter = fielding().position_player[1];
    PLAYER *reliever = roster(fielding(), 9);
    reliever->record_pitching_appearance(*made->scheduled_game, false);
    struct CASE {
        PLAYER *pitcher;
        bool bullpen_gone;
        int inning, runs;
        bool due;
    };
    const CASE cases[] = {
        {starter, false, 6, 6, true},  {starter, true, 6, 6, false},  {starter, true, 6, 8, false},
        {starter, true, 6, 9, true},   {starter, true, 8, 6, false},  {starter, true, 8, 7, true},
        {reliever, false, 3, 4, true}, {reliever, true, 3, 4, false}, {reliever, true, 3, 5, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        for (int slot = 5; slot < 13; ++slot)
            roster(fielding(), slot)->game_block.in_game = c.bullpen_gone ? 1 : 0;
        set_inning(c.inning);
        BASIC_PITCHING_STATS &line = line_of(c.pitcher);
        line.r = static_cast<int16_t>(c.runs);
        line.er = 0;
        EXPECT_EQ(hook_due(made.get(), side, c.pitcher, false), c.due);
    }
}

// Without a ready reliever no change is wanted and nothing is drawn, even
// where the decision itself would change or draw; with one the decision
// stands with its draws.
// The closer's time, not asked ahead, comes from the ninth: before it the
// first pitch's question draws nothing for it, from it a save situation
// brings the change, for a starter and for a reliever alike.
TEST_F(Manager, TheFirstPitchsCloserTimeComesFromTheNinth)
{
    const int side = made->fielding_side;
    made->league->strategy.strategy_relievers = 0;
    made->league->strategy.strategy_closers = 0;   // a one-run lead is his
    set_score(side == 0 ? 3 : 2, side == 1 ? 3 : 2);
    up(3);
    made->outs = 0;
    PLAYER *starter = fielding().position_player[GP_PITCHER];
    BASIC_PITCHING_STATS &start_line = line_of(starter);
    start_line.bf = 30;
    start_line.ha = 6;
    start_line.r = start_line.er = 1;   // short of the hook
    starter->game_block.pitch_limit_today = starter->game_block.pitches_today = 100;   // at his limit, not past
    struct CASE {
        bool reliever;
        int inning;
        bool wanted;
    };
    for (const CASE c : {CASE{false, 7, false}, CASE{false, 9, true}, CASE{false, 10, true}, CASE{true, 7, false},
                         CASE{true, 9, true}, CASE{true, 10, true}}) {
        SCOPED_TRACE(testing::Message() << c.reliever << " " << c.inning);
        if (c.reliever && fielding().position_player[GP_PITCHER] == starter) {
            PLAYER *reliever = bring_in_scoreless_reliever(2);
            reliever->game_block.pitches_today = 10;
            reliever->game_block.pitch_limit_today = 30;
            reliever->game_block.entered_as_closer = 0;   // a middle reliever, whatever the inning he came in
        }
        put_on(0, 1);
        set_inning(c.inning);
        set_game_random_seed(77);
        EXPECT_EQ(pitching_change_wanted(made.get(), side), c.wanted);
        EXPECT_EQ(get_game_random_state(), 77u);
    }
}

TEST_F(Manager, APitchingChangeWithNoRelieverReadyDrawsNothing)
{
    const int side = made->fielding_side;
    PLAYER *reliever = bring_in_scoreless_reliever(5);
    made->league->strategy.strategy_relievers = -1;   // a coin decides past the other tests
    set_inning(5);
    up(3);
    made->outs = 0;
    PLAYER *const planned = hitter(0);
    struct CASE {
        int over_limit;   // pitches past his limit
        bool bullpen_gone, wanted, draws;
    };
    const CASE cases[] = {
        {20, false, true, false}, {20, true, false, false}, {0, false, false, true}, {0, true, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        for (int slot = 5; slot < 13; ++slot)
            if (slot != 9)
                roster(fielding(), slot)->game_block.in_game = c.bullpen_gone ? 1 : 0;
        reliever->game_block.pitches_today = static_cast<int16_t>(reliever->game_block.pitch_limit_today + c.over_limit);
        made->planned_substitute = planned;
        set_game_random_seed(77);
        EXPECT_EQ(pitching_change_wanted(made.get(), side), c.wanted);
        EXPECT_EQ(get_game_random_state() != 77u, c.draws);
        EXPECT_EQ(made->planned_substitute, planned);
    }
}

// A closer comes out after two innings, whatever his line: a pitcher whose
// staff role is the closer's, in either closer's slot; not one in a
// closer's slot whose role is an earlier group's, nor one in no slot.
TEST_F(Manager, AfterTwoInningsOnlyThePitcherInTheClosersRoleIsHooked)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    PLAYER *reliever = roster(team, 9);
    reliever->record_pitching_appearance(*made->scheduled_game, false);
    BASIC_PITCHING_STATS &line = line_of(reliever);
    line.r = line.er = 0;
    const int32_t id = reliever->player_id;
    for (int group = STAFF_GROUP_ROTATION; group <= STAFF_GROUP_CLOSER; ++group)
        team.remove_from_staff_group(group, id);
    PITCHING_STAFF &staff = team.pitching_staff;
    const int32_t kept_closers[2] = {staff.closers[0], staff.closers[1]};
    const int32_t kept_setup = staff.setup_relievers[0];
    struct CASE {
        int32_t first, second;   // the closers' slots
        bool setup;              // also first of the setup relievers
        int innings;
        bool due;
    };
    const CASE cases[] = {
        {id, 0, false, 2, true}, {0, id, false, 2, true}, {0, id, false, 1, false},
        {id, 0, true, 2, false}, {0, id, true, 3, false}, {0, 0, false, 2, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        staff.closers[0] = c.first;
        staff.closers[1] = c.second;
        staff.setup_relievers[0] = c.setup ? id : kept_setup;
        line.ip = static_cast<int16_t>(c.innings);
        EXPECT_EQ(hook_due(made.get(), side, reliever, false), c.due);
    }
    staff.closers[0] = kept_closers[0];
    staff.closers[1] = kept_closers[1];
    staff.setup_relievers[0] = kept_setup;
}

TEST_F(Manager, TripleAPitchersStopAtTheLeaguesCeiling)
{
    const int side = made->fielding_side;
    PLAYER *starter = fielding().position_player[1];
    league->parent_league_id = 9;
    league->league_level = 2;
    struct CASE {
        int stamina, pitches;
        bool due;
    };
    for (const CASE c : {CASE{0, 119, false}, CASE{0, 120, true}, CASE{-2, 109, false}, CASE{-2, 110, true}}) {
        league->strategy.strategy_pitcher_stamina = static_cast<int16_t>(c.stamina);
        starter->game_block.pitches_today = static_cast<int16_t>(c.pitches);
        EXPECT_EQ(hook_due(made.get(), side, starter, false), c.due) << c.stamina << " " << c.pitches;
    }
}

TEST_F(Manager, ClosersComeAtTheLeaguesUseOfClosers)
{
    const int side = made->fielding_side;   // home
    ASSERT_EQ(side, 1);
    set_score(2, 3);
    league->strategy.strategy_closers = -2;
    struct CASE {
        int inning;
        bool runner;
        bool time;
    };
    for (const CASE c : {CASE{9, true, false}, CASE{10, true, true}, CASE{10, false, false}}) {
        set_inning(c.inning);
        made->runner[0] = c.runner ? hitter(1) : nullptr;
        EXPECT_EQ(closer_time(made.get(), side, false), c.time) << c.inning;
    }
    // Asked ahead in the bottom of the 8th, the home side looks at the
    // 9th's thresholds.
    league->strategy.strategy_closers = 2;
    made->runner[0] = nullptr;
    set_inning(8);
    EXPECT_FALSE(closer_time(made.get(), 1, false));
    EXPECT_TRUE(closer_time(made.get(), 1, true));
    EXPECT_FALSE(closer_time(made.get(), 0, true));
}

TEST_F(Manager, TheBullpenIsNeverShortFromTheNinth)
{
    const int side = made->fielding_side;
    for (int slot = 5; slot < 13; ++slot)
        roster(fielding(), slot)->game_block.in_game = 1;
    set_inning(6);
    EXPECT_EQ(bullpen_shortage(made.get(), side), 3);
    set_inning(8);
    EXPECT_EQ(bullpen_shortage(made.get(), side), 1);
    set_inning(9);
    EXPECT_EQ(bullpen_shortage(made.get(), side), 0);
}

// ---- relievers

// The search for a fresh reliever starts at the one it found last; each way
// he stops being fresh must send it on to the next, and to no when none is
// left (early in a close game the tired ones are not asked). A roster made
// shorter than the remembered place must not be read past its end.
TEST_F(Manager, TheBullpenSearchFollowsEachRelieverLeavingItsAnswers)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    set_inning(3);
    std::vector<PLAYER *> fresh = fresh_relievers();
    ASSERT_GE(fresh.size(), 2u);
    struct WAY {
        const char *name;
        void (*leave)(PLAYER *);
        void (*come_back)(PLAYER *);
    };
    const WAY ways[] = {
        {"in the game", [](PLAYER *p) { p->game_block.in_game = 1; }, [](PLAYER *p) { p->game_block.in_game = 0; }},
        {"suspended", [](PLAYER *p) { p->suspension_games = 1; }, [](PLAYER *p) { p->suspension_games = 0; }},
        {"tired at the start", [](PLAYER *p) { p->game_block.tired_at_start = 1; },
         [](PLAYER *p) { p->game_block.tired_at_start = 0; }},
    };
    for (const WAY &way : ways) {
        SCOPED_TRACE(way.name);
        // In roster order: the one just found is always the next to leave.
        for (size_t left = 0; left < fresh.size(); ++left) {
            EXPECT_TRUE(substitute_available(made.get(), side, GP_PITCHER)) << left;
            way.leave(fresh[left]);
        }
        EXPECT_FALSE(substitute_available(made.get(), side, GP_PITCHER));
        way.come_back(fresh.back());
        EXPECT_TRUE(substitute_available(made.get(), side, GP_PITCHER));
        for (PLAYER *player : fresh)
            way.come_back(player);
    }
    // The last fresh one found, and the roster cut off at him.
    for (size_t i = 0; i + 1 < fresh.size(); ++i)
        fresh[i]->game_block.in_game = 1;
    ASSERT_TRUE(substitute_available(made.get(), side, GP_PITCHER));
    const int32_t found = made->fresh_reliever_hint[side];
    ASSERT_EQ(team.game_players.get_as<PLAYER>(found), fresh.back());
    const int32_t starter = team.pitching_staff.rotation[0];
    team.pitching_staff.rotation[0] = fresh.back()->player_id;
    EXPECT_FALSE(substitute_available(made.get(), side, GP_PITCHER)) << "moved to the rotation";
    team.pitching_staff.rotation[0] = starter;
    std::vector<void *> kept;
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        kept.push_back(team.game_players.get(i));
    while (team.game_players.count() > found)
        team.game_players.remove(team.game_players.count() - 1);
    EXPECT_FALSE(substitute_available(made.get(), side, GP_PITCHER));
    team.game_players.clear_elements();
    team.game_players.add_all(kept.data(), static_cast<int32_t>(kept.size()));
}

// While a game is played to its end a bullpen found without a fresh
// reliever is not searched again, as relievers then only join the game: the
// mark holds for the roster it was made on and in such a game alone.
TEST_F(Manager, ABullpenFoundWithoutAFreshRelieverIsSearchedAgainOnlyOnAnotherRoster)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    set_inning(3);
    std::vector<PLAYER *> fresh = fresh_relievers();
    ASSERT_FALSE(fresh.empty());
    made->playing_to_the_end = 1;
    for (PLAYER *player : fresh)
        player->game_block.in_game = 1;
    EXPECT_FALSE(substitute_available(made.get(), side, GP_PITCHER));
    fresh.back()->game_block.in_game = 0;   // as though a fresh reliever had come
    // Another roster is searched: one player fewer, the last fresh one kept.
    void *last = team.game_players.get(team.game_players.count() - 1);
    const bool last_is_fresh = last == fresh.back();
    team.game_players.remove(last_is_fresh ? 0 : team.game_players.count() - 1);
    EXPECT_TRUE(substitute_available(made.get(), side, GP_PITCHER));
    for (PLAYER *player : fresh)
        player->game_block.in_game = 1;
    EXPECT_FALSE(substitute_available(made.get(), side, GP_PITCHER));
    // Outside a game played to its end the mark is not taken.
    fresh.back()->game_block.in_game = 0;
    made->playing_to_the_end = 0;
    EXPECT_TRUE(substitute_available(made.get(), side, GP_PITCHER));
    for (PLAYER *player : fresh)
        player->game_block.in_game = 0;
}

TEST_F(Manager, WithTheWholeBullpenUnfitTheLastResortAnswers)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    team.pitching_staff.closers[0] = team.roster[12];
    team.pitching_staff.setup_relievers[0] = team.roster[11];
    for (int slot = 5; slot < 13; ++slot)
        roster(team, slot)->game_block.in_game = 1;
    const PITCHING_STAFF &staff = team.pitching_staff;
    const int next = staff.next_starter + 1 > staff.rotation_size ? 1 : staff.next_starter + 1;
    PLAYER *next_starter = database.get_player(staff.rotation[next - 1]);
    set_game_random_seed(31);
    int starters = 0, others = 0;
    for (int i = 0; i < 100; ++i) {
        PLAYER *chosen = choose_reliever(made.get(), side, 4);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->game_block.in_game, 0);
        ++(chosen == next_starter ? starters : others);
    }
    EXPECT_GT(starters, 25);
    EXPECT_GT(others, 25);
}

TEST_F(Manager, ABigNinthInningLeadBringsTheRestedCloser)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    PLAYER *closer = roster(team, 12);
    team.pitching_staff.closers[0] = closer->player_id;
    for (int i = 0; i < 4; ++i)
        team.pitching_staff.middle_relievers[i] = team.roster[7 + i];
    set_inning(9);
    set_score(side == 0 ? 9 : 4, side == 1 ? 9 : 4);
    EXPECT_EQ(choose_reliever(made.get(), side, 2), closer);
    closer->fatigue_pitches[FATIGUE_DAYS - 3] = 15;   // pitched two days ago
    EXPECT_NE(choose_reliever(made.get(), side, 2), closer);
    closer->fatigue_pitches[FATIGUE_DAYS - 3] = 0;
    set_score(side == 0 ? 9 : 5, side == 1 ? 9 : 5);
    EXPECT_NE(choose_reliever(made.get(), side, 2), closer);
}

TEST_F(Manager, FourRunsEitherWayDrawTheRelieverThreeTakeTheBest)
{
    const int side = made->fielding_side;
    TEAM &team = fielding();
    for (int i = 0; i < 4; ++i) {
        team.pitching_staff.middle_relievers[i] = team.roster[7 + i];
        PLAYER *reliever = roster(team, 7 + i);
        reliever->values.pitching_value_vsl = reliever->values.pitching_value_vsr = static_cast<int16_t>(100 + 50 * i);
    }
    PLAYER *best = roster(team, 10);
    set_inning(6);
    set_game_random_seed(41);
    for (int lead : {3, -3, 4, -4}) {
        set_score(side == 0 ? 5 + lead : 5, side == 1 ? 5 + lead : 5);
        std::set<PLAYER *> chosen;
        for (int i = 0; i < 60; ++i)
            chosen.insert(choose_reliever(made.get(), side, 2));
        if (std::abs(lead) == 3)
            EXPECT_EQ(chosen, std::set<PLAYER *>{best}) << lead;
        else
            EXPECT_GT(chosen.size(), 2u) << lead;
    }
}

TEST_F(Manager, ANewPitcherInheritsTheRunnersAndTakesTimeUnlessTheInningIsFresh)
{
    const int side = made->fielding_side;
    set_game_random_seed(43);
    int32_t before = made->elapsed_seconds;
    bring_in_pitcher(made.get(), side, roster(fielding(), 8), true);
    EXPECT_EQ(made->elapsed_seconds, before);
    put_on(0, 1);
    put_on(1, 2);
    before = made->elapsed_seconds;
    PLAYER *second = roster(fielding(), 9);
    bring_in_pitcher(made.get(), side, second, true);
    EXPECT_EQ(second->game_block.inherited_runners, 2);
    EXPECT_GE(made->elapsed_seconds - before, 141);
    EXPECT_LE(made->elapsed_seconds - before, 160);
    EXPECT_EQ(made->pitcher, second);
    EXPECT_EQ(fielding().position_player[1], second);
}

TEST_F(Manager, TheDoubleSwitchNeverPutsThePitcherThirdToFifth)
{
    const int side = made->fielding_side;
    set_inning(7);
    set_score(2, 2);
    int switches = 0;
    for (int current : {6, 7, 8}) {
        start();
        set_inning(7);
        set_score(2, 2);
        made->batting_order_pos[side] = static_cast<int16_t>(current);
        PLAYER *reliever = roster(fielding(), 9);
        if (!double_switch(made.get(), side, reliever))
            continue;
        ++switches;
        const int slot = made->pitcher_batting_slot[side];
        EXPECT_EQ(fielding().batting_order[slot].player_id, reliever->player_id);
        EXPECT_TRUE(slot < 2 || slot > 4) << slot;
        EXPECT_NE(fielding().batting_order[8].position, GP_PITCHER);
    }
    EXPECT_EQ(switches, 3);
}

// ---- whole games

TEST_F(Manager, WholeGamesWithChangesKeepEveryPositionHeldOnce)
{
    set_game_random_seed(1959);
    int relieved = 0;
    for (int g = 0; g < 12; ++g) {
        start(&add_game(GT_REGULAR, 7, 1 + g));
        for (int steps = 0; !made->game_over && steps < 100000; ++steps)
            step_game(made.get(), 0);
        ASSERT_TRUE(made->game_over);
        for (int side = 0; side < GAME_SIDES; ++side) {
            relieved += made->pitchers_used[side].count() > 1 ? 1 : 0;
            std::multiset<int> held;
            for (const LINEUP_SPOT &spot : made->teams[side]->batting_order)
                held.insert(spot.position);
            for (int position = GP_CATCHER; position <= GP_RIGHT_FIELD; ++position)
                EXPECT_LE(held.count(position), 1u) << position;
        }
        finish_game(made.get());
    }
    EXPECT_GT(relieved, 12);
}

}   // namespace
