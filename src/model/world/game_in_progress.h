// game_in_progress.h - GAME_IN_PROGRESS, what the world keeps of a game of
// the day that the engine is playing in real time.
#pragma once

// The engine's running game derives from it, so the world can own and
// delete the day's games without knowing the engine.
class GAME_IN_PROGRESS {
public:
    virtual ~GAME_IN_PROGRESS() = default;
};
