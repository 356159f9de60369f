// live_game.h - what the dialogs call of the live game screen, which lies
// above them. The pages area installs the screen's opener at start-up; until
// then the default leaves the scheduled game in the schedule and tells the
// user that the game screen is not there.
#pragma once

#include <cstdint>

class SCHEDULED_GAME;

struct DIALOGS_LIVE_GAME_LINK {
    // Builds the game of the scheduled entry and asks for the live game page
    // at the view; true when the page waits to be installed, false (nothing
    // changed on screen) when no game could be made.
    bool (*open_game_page)(SCHEDULED_GAME *scheduled, int32_t view) = nullptr;
};

constexpr int32_t LIVE_GAME_OPTIONS_VIEW = 7;   // the pre-game "Options & Preview"

const DIALOGS_LIVE_GAME_LINK &dialogs_live_game_link();
// A null member keeps its default.
void set_dialogs_live_game_link(const DIALOGS_LIVE_GAME_LINK &link);
// Every member back to its default (tests).
void reset_dialogs_live_game_link();
