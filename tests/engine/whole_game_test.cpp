// whole_game_test.cpp - complete automatic games of the fixture league: the
// line score, the outs of each half inning, the sides' hits, errors and
// runs against their players' lines, the same game from the same seed, the
// same game through either pass of the step, and the step's kept batting
// call against the call decided afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "engine/game_step.h"
#include "engine/manager.h"
#include "engine/model/pitch_sequence.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

class WholeGame : public StartedGameFixture {
public:
    void TestBody() override {}
    GAME &played() { return *made; }

    // Plays the fixture game from a seed to its end; its line score and
    // each side's totals as text.
    std::string play(uint32_t seed)
    {
        set_game_random_seed(seed);
        start();
        for (int steps = 0; steps < 200000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        return line_score();
    }

    // The same, played as a background game is: to its end in one call.
    std::string play_to_its_end(uint32_t seed)
    {
        set_game_random_seed(seed);
        start();
        ::play_to_the_end(made.get());
        return line_score();
    }

    std::string line_score()
    {
        EXPECT_TRUE(made->game_over);
        std::string line;
        for (int side = 0; side < GAME_SIDES; ++side) {
            for (int inning = 0; inning < game->innings && inning < SCHEDULED_GAME_INNINGS; ++inning)
                line += std::to_string(game->inning_runs[side][inning]) + " ";
            line += "| " + std::to_string(side ? game->runs1 : game->runs0) + " "
                    + std::to_string(side ? game->hits1 : game->hits0) + " "
                    + std::to_string(side ? game->errors1 : game->errors0) + "\n";
        }
        return line;
    }

    // The players of a side who played: lineup slots and pitchers, once each.
    std::vector<PLAYER *> players_of(int side) const
    {
        std::vector<PLAYER *> players;
        auto add = [&players](PLAYER *player) {
            if (player && std::find(players.begin(), players.end(), player) == players.end())
                players.push_back(player);
        };
        for (const PTRARRAY &slot : made->lineup_slot_players[side])
            for (int32_t i = 0; i < slot.count(); ++i)
                add(slot.get_as<PLAYER>(i));
        for (int32_t i = 0; i < made->pitchers_used[side].count(); ++i)
            add(made->pitchers_used[side].get_as<PLAYER>(i));
        return players;
    }

    // The outs the side's pitchers recorded.
    int outs_pitched(int side) const
    {
        int outs = 0;
        for (int32_t i = 0; i < made->pitchers_used[side].count(); ++i) {
            const BASIC_PITCHING_STATS *line = made->pitchers_used[side].get_as<PLAYER>(i)->cur_game_pitching_line;
            outs += 3 * line->ip + line->ipf;
        }
        return outs;
    }
};

TEST(WholeGames, TheLineScoreOutsAndSideTotalsAgreeWithThePlayersLines)
{
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        WholeGame fixture;
        fixture.play(seed);
        const SCHEDULED_GAME &game = *fixture.played().scheduled_game;
        const int innings = game.innings;
        ASSERT_GE(innings, 9);
        for (int side = 0; side < GAME_SIDES; ++side) {
            int line_runs = 0;
            for (int inning = 0; inning < innings && inning < SCHEDULED_GAME_INNINGS; ++inning)
                line_runs += game.inning_runs[side][inning];
            const int runs = side ? game.runs1 : game.runs0;
            EXPECT_EQ(line_runs, runs);

            int hits = 0, batting_runs = 0, errors = 0;
            for (PLAYER *player : fixture.players_of(side)) {
                if (player->cur_game_batting_line) {
                    hits += player->cur_game_batting_line->h;
                    batting_runs += player->cur_game_batting_line->r;
                }
                if (player->cur_game_fielding_line)
                    errors += player->cur_game_fielding_line->e;
            }
            int charged = 0;
            for (int32_t i = 0; i < fixture.played().pitchers_used[1 - side].count(); ++i)
                charged += fixture.played().pitchers_used[1 - side].get_as<PLAYER>(i)->cur_game_pitching_line->r;
            EXPECT_EQ(hits, side ? game.hits1 : game.hits0);
            EXPECT_EQ(errors, side ? game.errors1 : game.errors0);
            EXPECT_EQ(batting_runs, runs);
            EXPECT_EQ(charged, runs);
        }
        // The visitors bat every inning in full; the home side's last half
        // may end early or not be played.
        EXPECT_EQ(fixture.outs_pitched(1), 3 * innings);
        const int home_outs = fixture.outs_pitched(0);
        EXPECT_GE(home_outs, 3 * (innings - 1));
        EXPECT_LE(home_outs, 3 * innings);
        if (game.runs1 > game.runs0) {
            EXPECT_LT(home_outs, 3 * innings);
        }
    }
}

TEST(WholeGames, TheSameSeedPlaysTheSameGame)
{
    std::string first, second;
    {
        WholeGame fixture;
        first = fixture.play(21);
    }
    {
        WholeGame fixture;
        second = fixture.play(21);
    }
    EXPECT_EQ(first, second);
    std::printf("%s", first.c_str());
}

// The step's batting call made afresh every time, beside the call the step
// would have taken from its bench search (the call kept, or the draws made
// again on the chances kept): where it would, the two agree and draw the
// same numbers from the same generator state.
int kept_calls_checked = 0;

void decide_afresh_beside_kept(GAME *game)
{
    const uint32_t state = get_game_random_state();
    const bool kept = take_kept_batting_call(game);
    const int32_t kept_call = game->batting_order_call;
    const uint32_t kept_state = get_game_random_state();
    set_game_random_seed(state);
    decide_batting_order(game);
    if (kept) {
        ++kept_calls_checked;
        EXPECT_EQ(game->batting_order_call, kept_call);
        EXPECT_EQ(get_game_random_state(), kept_state);
    }
}

// Any entry of the table that is not the engine's own sends a game played
// to its end through the step's general pass; with the engine's own parts
// it takes the quiet pass, which calls them by name. A game is asked again
// after each general step: one whose own table is put back mid-game goes on
// quietly from there.
void count_pitch_through_the_table(GAME *game)
{
    count_pitch(game);
}

int pitches_before_own_table = 0;

void count_pitch_then_own_table(GAME *game)
{
    count_pitch(game);
    if (--pitches_before_own_table == 0)
        set_game_parts(default_game_parts());
}

TEST(WholeGames, AGamePlayedToItsEndIsTheSameGameThroughEitherPass)
{
    const struct {
        const char *name;
        void (*count_pitch)(GAME *);
    } passes[] = {
        {"general pass throughout", count_pitch_through_the_table},
        {"own table put back after 60 pitches", count_pitch_then_own_table},
    };
    for (uint32_t seed : {41u, 42u, 43u}) {
        SCOPED_TRACE(seed);
        std::string quiet;
        uint32_t quiet_state = 0;
        {
            WholeGame fixture;
            quiet = fixture.play_to_its_end(seed);
            quiet_state = get_game_random_state();
            // The fixture game is one the quiet pass takes.
            const GAME &game = fixture.played();
            EXPECT_TRUE(game.automatic && !game.auto_decide && !game.detailed && !game.commentary_dump);
        }
        for (const auto &pass : passes) {
            SCOPED_TRACE(pass.name);
            pitches_before_own_table = 60;
            GAME_PARTS parts = default_game_parts();
            parts.count_pitch = pass.count_pitch;
            set_game_parts(parts);
            std::string other;
            uint32_t other_state = 0;
            {
                WholeGame fixture;
                other = fixture.play_to_its_end(seed);
                other_state = get_game_random_state();
            }
            const bool own_table_put_back = own_parts_throughout();
            set_game_parts(default_game_parts());
            EXPECT_EQ(own_table_put_back, pass.count_pitch == count_pitch_then_own_table);
            EXPECT_EQ(quiet, other);
            EXPECT_EQ(quiet_state, other_state);
        }
    }
}

TEST(WholeGames, AKeptBattingCallIsTheCallDecidedAfresh)
{
    for (uint32_t seed : {31u, 32u, 33u, 34u}) {
        SCOPED_TRACE(seed);
        std::string kept, afresh;
        {
            WholeGame fixture;
            kept = fixture.play(seed);
        }
        GAME_PARTS parts = default_game_parts();
        parts.decide_batting_order = decide_afresh_beside_kept;
        set_game_parts(parts);
        {
            WholeGame fixture;
            afresh = fixture.play(seed);
        }
        set_game_parts(default_game_parts());
        EXPECT_EQ(kept, afresh);
    }
    EXPECT_GT(kept_calls_checked, 100);
}

}   // namespace
