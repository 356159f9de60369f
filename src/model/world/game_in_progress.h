// game_in_progress.h - GAME_IN_PROGRESS, what the world keeps of a game of
// the day that the engine is playing in real time.
#pragma once

class GAME;

// Owns the engine's game and deletes it (with its options) through the
// engine link, so the world can hold the day's games without knowing the
// engine.
class GAME_IN_PROGRESS {
public:
    explicit GAME_IN_PROGRESS(GAME *game) : game(game) {}
    ~GAME_IN_PROGRESS();
    GAME_IN_PROGRESS(const GAME_IN_PROGRESS &) = delete;
    GAME_IN_PROGRESS &operator=(const GAME_IN_PROGRESS &) = delete;

    // Hands the game to a new owner (the live game screen takes it over);
    // the entry then hands the engine null, which deletes nothing.
    GAME *release_game()
    {
        GAME *held = game;
        game = nullptr;
        return held;
    }

    GAME *game;
};
