// progress_dialog.h - the single global progress dialog, kept on screen
// while long work runs between frames, and KVRN_PROGRESS_BAR_DIALOG, the
// game's form of it.
//
// Text and position change in the dialog at once; the redraw and present
// of the dialog and the window's pump come at most every 300 ms on the back
// end's clock (the first open presents at once), so the calls may sit in
// hot loops: with nothing due they neither allocate nor draw. A headless
// program run (the back end on the system's clock) without a page server
// keeps the dialog's texts but draws and presents nothing. A close
// request that arrives during a pump only raises the quit request; the work
// runs to its end. In server mode there is no dialog: each open's title is
// logged and every call returns at once.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/progress_bar_dialog.h"

constexpr int PROGRESS_DIALOG_WIDTH = 420, PROGRESS_DIALOG_HEIGHT = 130;
constexpr int PROGRESS_BAR_HEIGHT = 20;
constexpr uint64_t PROGRESS_REFRESH_MS = 300;

class KVRN_PROGRESS_BAR_DIALOG : public WM_PROGRESS_BAR_DIALOG {
public:
    // Centred on the screen; style sets "DIALOG_BACKGROUND", "DIALOG_TITLE",
    // "DIALOG_MESSAGE" and "progress_bar".
    KVRN_PROGRESS_BAR_DIALOG(const char *title, const char *hint, int32_t steps);
    ~KVRN_PROGRESS_BAR_DIALOG() override;

    // The one line under the title; a null text keeps it. Shown at the
    // next refresh or frame.
    void set_hint(const char *text);
    const char *get_hint() const { return hint.c_str(); }
    // A count of 0 or less shows the text without a bar. The bar goes back
    // to 0.
    void set_steps(int32_t steps);
    int32_t get_steps() const { return step_count; }
    int32_t get_position() const;
    // One step on, never past the count.
    void step();

    // Brings the shown text up to date first.
    int update(bool dialog_mode) override;

private:
    std::string hint;
    bool is_hint_shown = false;
    int32_t step_count = 0;
};

// Opens the single dialog centred on top of the dialog stack; when one is
// open, replaces its title, text and step count and puts the bar back to
// 0. A flag not 0 allows cancelling (progress_dialog_cancel.h).
void open_progress_bar_dialog(const char *title, const char *message, int32_t steps = 0,
                              int32_t flag = 0);
// The text; nothing while no dialog is open.
void update_progress_bar_dialog(const char *message);
// One step on, capped at the step count; nothing while none is open.
void step_progress_bar_dialog();
// Safe when none is open.
void close_progress_bar_dialog();
bool is_progress_bar_dialog_open();
// The open dialog, or null.
KVRN_PROGRESS_BAR_DIALOG *get_progress_bar_dialog();
// Redraws and presents the open dialog at once.
void refresh_progress_bar_dialog_now();

// Installs the functions above as the utilities' game UI link; start-up
// calls it once.
void install_game_progress_dialog();
