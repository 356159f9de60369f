// play_calls_test.cpp - the calls of pitches, balls in play, runners, bunts
// and rare plays only tell: over seeded games each leaves the score, the
// count, the outs and the bases as it found them, and a game told with them
// plays as one told without them, once the calls' own draws are put back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "engine/commentary/dispatch.h"
#include "engine/game_step.h"
#include "engine/texts/text_handlers.h"
#include "commentary_fixture.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/source_data.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

// Every call of a pitch, a ball in play, a runner, a bunt or a rare play.
constexpr int CALLED = CC_BUNT - CC_CALLED_STRIKE + 1;
constexpr int CALLS = CALLED + 1;

constexpr int code_of(int slot)
{
    return slot < CALLED ? CC_CALLED_STRIKE + slot : CC_RARE_PLAY;
}

struct PLAY_STATE {
    int16_t outs, balls, strikes;
    int32_t home_runs, visitor_runs;
    const PLAYER *batter;
    const PLAYER *runner[3];
    bool operator==(const PLAY_STATE &) const = default;
};

PLAY_STATE state_of(const GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    return {game->outs,      game->balls,  game->strikes, scheduled->runs1, scheduled->runs0,
            game->batter,    {game->runner[0], game->runner[1], game->runner[2]}};
}

struct WATCH {
    COMMENTARY_ROUTINE calls[CALLS] = {};
    bool telling = true;
    int told = 0;
    std::vector<int> changed;   // the codes whose call changed the play
};

WATCH &watch()
{
    static WATCH kept;
    return kept;
}

// Each call runs while telling, is checked, and gives its draws back.
template <int SLOT> void watched_call(GAME *game, const PLAY_EVENT &event)
{
    WATCH &w = watch();
    if (!w.telling || !w.calls[SLOT])
        return;
    const uint32_t random = get_game_random_state();
    const PLAY_STATE before = state_of(game);
    w.calls[SLOT](game, event);
    ++w.told;
    if (!(state_of(game) == before))
        w.changed.push_back(code_of(SLOT));
    set_game_random_seed(random);
}

template <int... SLOTS> void watch_every_call(std::integer_sequence<int, SLOTS...>)
{
    ((watch().calls[SLOTS] = replace_commentary_routine(code_of(SLOTS), watched_call<SLOTS>)), ...);
}

// One seeded game in a league of its own, told or not.
class SeededGame : public CommentaryFixture {
public:
    explicit SeededGame(bool telling)
    {
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 1);
        world().save_game_logs_from = SAVE_ALL_LEAGUES;
        install_text_handlers();
        kept_engine = text_engine;
        watch().telling = telling;
        watch_every_call(std::make_integer_sequence<int, CALLS>());
    }
    ~SeededGame() override
    {
        for (int slot = 0; slot < CALLS; ++slot)
            replace_commentary_routine(code_of(slot), watch().calls[slot]);
        text_engine = kept_engine;
        remove_text_handlers();
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 0);
    }
    void TestBody() override {}

    // The game's log and final score.
    std::vector<std::string> play(uint32_t seed)
    {
        TEXT_ENGINE shipped;
        FOLDER folder;
        EXPECT_TRUE(folder.set_from_existing_path(source_data_folder().c_str()));
        set_game_random_seed(seed);
        EXPECT_TRUE(shipped.my_load_text_file(&folder));
        text_engine = &shipped;
        start();
        for (int steps = 0; steps < 200000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        EXPECT_TRUE(made->game_over);
        std::vector<std::string> record = log_lines();
        record.push_back(std::to_string(made->scheduled_game->runs0) + "-" + std::to_string(made->scheduled_game->runs1));
        made.reset();
        text_engine = kept_engine;
        return record;
    }

private:
    TEXT_ENGINE *kept_engine = nullptr;
};

TEST(PlayCalls, TellingAPlayChangesNothingOfIt)
{
    watch() = WATCH();
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::string> told, untold;
        {
            SeededGame game(true);
            told = game.play(seed * 7919);
        }
        {
            SeededGame game(false);
            untold = game.play(seed * 7919);
        }
        EXPECT_GT(told.size(), 100u);
        EXPECT_EQ(told, untold);
    }
    EXPECT_GT(watch().told, 4 * 150);
    EXPECT_EQ(watch().changed, std::vector<int>{});
}

}   // namespace
