// game_ui.h - what the utilities call of the game UI layer: the one global
// progress dialog. The game UI installs its own functions at start-up; until
// then the defaults show nothing and report the dialog closed.
#pragma once

struct GAME_UI_LINK {
    // Opens the global progress dialog, or updates it when it is open.
    void (*open_progress_bar_dialog)(const char *title, const char *message);
    bool (*is_progress_bar_dialog_open)();
    // Sets the open dialog's message, redrawing it at most every 300 ms.
    void (*update_progress_bar_dialog)(const char *message);
};

extern GAME_UI_LINK game_ui_link;

// Every function back to its default (tests).
void reset_game_ui_link();
