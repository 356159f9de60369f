// real_time_state_fuzz.cpp - reads the real-time state of the day's games
// from arbitrary bytes with a scripted engine: a state that reads writes a
// form that reads back the same; a refused one leaves no game and no
// in-progress flag behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "support/memory_device.h"
#include "support/record_fuzz.h"
#include "support/scripted_game_engine.h"

namespace {

// Restores a day's games in progress from the input into a world with a prepared schedule, using
// the scripted engine for the games. An accepted state is written out and read into a second world
// with an identical schedule, where the counts of games and score updates must match. A refused
// state must leave both lists empty and no scheduled game flagged.
constexpr int SCHEDULED_GAMES = 10;

void fill_schedule(WORLD *world)
{
    for (int i = 0; i < SCHEDULED_GAMES; ++i) {
        auto game = std::make_unique<SCHEDULED_GAME>();
        // Game 0 gets teams 1 and 2, game 9 gets 19 and 20, so no team is scheduled twice.
        game->home_team = 2 * i + 1;
        game->away_team = 2 * i + 2;
        game->time = 1905;
        world->add_scheduled_game(std::move(game));
    }
}

bool any_in_progress(const WORLD &world)
{
    for (int32_t i = 0; i < world.schedule.count(); ++i)
        if (world.schedule.get(i)->in_progress)
            return true;
    return false;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    scripted_engine::install();
    {
        // Both worlds are destroyed at the end of this block, before the live game count is
        // checked; inside it, games they still held could be counted.
        WORLD world(nullptr);
        fill_schedule(&world);
        MEMORY_DEVICE device(input.data, input.size, input.knows_size);
        device.swap_bytes = input.swap;
        if (world.get_real_time_state(&device)) {
            MEMORY_DEVICE written;
            if (!world.put_real_time_state(&written))
                std::abort();
            WORLD again(nullptr);
            fill_schedule(&again);
            // Neither this device nor the written one takes the input's swap setting, so the
            // second read uses the default byte order.
            MEMORY_DEVICE reader(written.contents());
            if (!again.get_real_time_state(&reader) || again.games_in_progress.count() != world.games_in_progress.count()
                || again.score_updates.count() != world.score_updates.count())
                std::abort();
        } else if (world.games_in_progress.count() != 0 || world.score_updates.count() != 0
                   || any_in_progress(world)) {
            std::abort();
        }
    }
    if (scripted_engine::live_games != 0)
        std::abort();
    scripted_engine::uninstall();
    return 0;
}
