// scripted_game_engine.h - a game engine for the world's tests: each game
// plays a fixed number of steps of ten game minutes each, and every call
// is logged, so real-time days and gates run without the engine.
#pragma once

#include <string>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_engine_link.h"
#include "platform/data_device.h"

// Stands in for the real engine behind a GAME_ENGINE_LINK: install() hands over a table of the
// functions below, and the world then drives games through it. A game is made, stepped until no
// steps are left, finished and destroyed, while calls and live_games record what happened. That
// state is inline, so every source file in the test program shares it.
class TEAM;

class GAME {
public:
    SCHEDULED_GAME *scheduled_game = nullptr;
    int32_t park_id = 0;
    uint8_t uses_dh = 0;
    int32_t start_seconds = 0;
    int32_t elapsed_seconds = 0;
    int32_t steps_left = 0;
};

namespace scripted_engine {

constexpr int32_t STEP_SECONDS = 600;
// Read when a game is made, so a change affects later games only. 18 steps of 600 seconds give
// 10800.
inline int32_t steps_per_game = 18;   // three hours
inline std::vector<std::string> calls;   // "create 3", "finish 3", "write 3", "clean 3" ...
inline int live_games = 0;

inline int32_t hhmm_seconds(int hhmm)
{
    // 1905 gives 19 * 3600 + 5 * 60 = 68700.
    return hhmm / 100 * 3600 + hhmm % 100 * 60;
}

inline void log(const char *what, const GAME *game)
{
    calls.push_back(std::string(what) + " " + std::to_string(game->scheduled_game ? game->scheduled_game->game_id : 0));
}

// Logs nothing itself; create() adds the "create" entry, so a game built through construct_game
// raises live_games without one.
inline GAME *make(SCHEDULED_GAME *scheduled, int32_t park_id, uint8_t uses_dh)
{
    GAME *game = new GAME;
    game->scheduled_game = scheduled;
    game->park_id = park_id;
    game->uses_dh = uses_dh;
    game->start_seconds = hhmm_seconds(scheduled->get_start_time_in_zone(0.0f));
    game->steps_left = steps_per_game;
    ++live_games;
    return game;
}

// Plays the game at once without a GAME, so live_games stays as it is.
inline void sim_a_game(SCHEDULED_GAME *scheduled)
{
    calls.push_back("sim " + std::to_string(scheduled->game_id));
    scheduled->played = 1;
}

inline GAME *create(SCHEDULED_GAME *scheduled)
{
    // The home team's id doubles as the park id.
    GAME *game = make(scheduled, scheduled->home_team, scheduled->dh);
    log("create", game);
    return game;
}

inline void destroy(GAME *game)
{
    if (!game)
        return;
    --live_games;
    delete game;
}

inline bool step(GAME *game, int)
{
    // Once no steps are left, further calls change nothing, so elapsed time stops at the game's
    // full length.
    if (game->steps_left > 0) {
        --game->steps_left;
        game->elapsed_seconds += STEP_SECONDS;
    }
    return true;
}

// Needs a scheduled game, although log() accepts null and writes 0.
inline void finish(GAME *game)
{
    log("finish", game);
    game->scheduled_game->played = 1;
    game->scheduled_game->in_progress = 0;
}

inline bool read(GAME *game, DATA_DEVICE *device)
{
    // Must read in the order write() puts the values; the start time is not among them.
    return device->get_int32(&game->elapsed_seconds) && device->get_int32(&game->steps_left);
}

inline bool write(GAME *game, DATA_DEVICE *device)
{
    log("write", game);
    return device->put_int32(game->elapsed_seconds) && device->put_int32(game->steps_left);
}

inline void clean(GAME *game) { log("clean", game); }

inline GAME_ENGINE_LINK link()
{
    GAME_ENGINE_LINK engine{};
    engine.sim_a_game = sim_a_game;
    engine.create_real_time_game = create;
    engine.construct_game = make;
    engine.delete_game = destroy;
    engine.step_game = step;
    engine.finish_game = finish;
    engine.read_game = read;
    engine.write_game = write;
    engine.clean_up_after_save = clean;
    engine.get_scheduled_game = [](const GAME *game) { return game->scheduled_game; };
    engine.get_start_seconds = [](const GAME *game) { return game->start_seconds; };
    engine.set_start_seconds = [](GAME *game, int32_t seconds) { game->start_seconds = seconds; };
    engine.get_elapsed_seconds = [](const GAME *game) { return game->elapsed_seconds; };
    // True from the start if steps_per_game was 0 when the game was made.
    engine.is_game_over = [](const GAME *game) { return game->steps_left == 0; };
    engine.get_park_id = [](const GAME *game) { return game->park_id; };
    engine.get_uses_dh = [](const GAME *game) { return game->uses_dh; };
    return engine;
}

// Installs the engine with a clean log; uninstall puts the defaults back.
inline void install()
{
    calls.clear();
    // Undoes an earlier test's setting, so a test wanting another length sets it after install().
    // live_games carries over.
    steps_per_game = 18;
    const GAME_ENGINE_LINK engine = link();
    install_game_engine_link(&engine);
}

inline void uninstall()
{
    install_game_engine_link(nullptr);
}

} // namespace scripted_engine
