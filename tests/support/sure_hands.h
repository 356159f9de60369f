// sure_hands.h - the engine's plays with every error test off, for the
// tests of a play's own paths: installed for one test's life.
#pragma once

#include "engine/play_parts.h"

class SureHands {
public:
    SureHands()
    {
        PLAY_PARTS parts = default_play_parts();
        parts.try_fielding_error = [](GAME *, int) { return false; };
        parts.try_throwing_error = [](GAME *, int, int) { return false; };
        parts.try_catching_error = [](GAME *, int, int, int) { return false; };
        parts.try_relay_throw_error = [](GAME *, int, int) { return false; };
        parts.try_outfield_error = [](GAME *) { return false; };
        parts.try_foul_pop_error = [](GAME *) { return false; };
        set_play_parts(parts);
    }
    ~SureHands() { set_play_parts(default_play_parts()); }
    SureHands(const SureHands &) = delete;
    SureHands &operator=(const SureHands &) = delete;
};
