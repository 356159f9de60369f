// game_engine_link.h - what the world calls of the game engine. The engine
// sits above the model, so it installs its functions here at start-up;
// until then no game is played and none is made. To the world a GAME is an
// opaque pointer that only these functions touch.
#pragma once

#include <cstdint>
class DATA_DEVICE;
class GAME;   // the engine's
class SCHEDULED_GAME;
class TEAM;

// Defaults: nothing is played, no game is made, reads and writes of a game
// fail, and the queries answer as for a game that is over at 0 seconds.
struct GAME_ENGINE_LINK {
    // Plays the scheduled game to the end in the background (resuming its
    // game file when it is in progress) and marks it played; a game whose
    // preparation fails stays unplayed.
    void (*sim_a_game)(SCHEDULED_GAME *scheduled_game);

    // A game for automatic play, prepared and started, or resumed from its
    // game file; null when it cannot be played. The game owns the options
    // it makes; delete it with delete_game.
    GAME *(*create_real_time_game)(SCHEDULED_GAME *scheduled_game);

    // A constructed game (neither prepared nor started) for the scheduled
    // game, to be filled by read_game: its options, which the game owns,
    // hold the park and designated-hitter rule given, automatic play and
    // the live screen's current warm-up setting.
    GAME *(*construct_game)(SCHEDULED_GAME *scheduled_game, int32_t park_id, uint8_t uses_dh);

    // Deletes the game with the options it holds; null does nothing.
    void (*delete_game)(GAME *game);

    // One step of the game; phase 0 runs all phases. True when something
    // worth showing happened.
    bool (*step_game)(GAME *game, int phase);

    // Ends a game that is over: totals, box score, log, rotation, and the
    // scheduled game marked played.
    void (*finish_game)(GAME *game);

    // The box score page "game_box_<id>.html" and the game log file
    // "log_<id>.txt" of a running game, in the league's folders.
    bool (*write_box_score)(GAME *game);
    bool (*write_game_log_file)(GAME *game);

    // The game's record (the game file's layout without its framing).
    bool (*read_game)(GAME *game, DATA_DEVICE *device);
    bool (*write_game)(GAME *game, DATA_DEVICE *device);
    // Called once after each complete write_game of a running game: the
    // players' per-game state is let go, so the game plays on only from
    // what was written (read back); a failed write leaves it whole.
    void (*clean_up_after_save)(GAME *game);

    // The league rates of the outcome model, for a game read back.
    void (*set_up_league_rates)(GAME *game);

    // What the world reads of a game.
    SCHEDULED_GAME *(*get_scheduled_game)(const GAME *game);
    TEAM *(*get_team)(const GAME *game, int side);        // 0 away, 1 home
    int32_t (*get_start_seconds)(const GAME *game);       // since midnight
    void (*set_start_seconds)(GAME *game, int32_t seconds);
    int32_t (*get_elapsed_seconds)(const GAME *game);     // game time played
    bool (*is_game_over)(const GAME *game);
    int32_t (*get_park_id)(const GAME *game);   // of the game's options
    uint8_t (*get_uses_dh)(const GAME *game);
};

extern GAME_ENGINE_LINK game_engine_link;

// The engine's functions; null puts the defaults back. A null member of an
// installed link keeps its default.
void install_game_engine_link(const GAME_ENGINE_LINK *link);
