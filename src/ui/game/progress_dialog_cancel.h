// progress_dialog_cancel.h - cancelling the single global progress dialog
// and placing its bar. A dialog opened with cancelling allowed (the last
// argument of open_progress_bar_dialog not 0) shows a "Cancel" button; the
// work it covers asks progress_bar_dialog_cancelled between its steps.
#pragma once

#include <cstdint>

// True once after the cancel button was pressed or Escape typed while a
// dialog that allows cancelling is open; the request is then cleared. Each
// call pumps the window's messages at most every 300 ms, so a press made
// while long work runs between frames is seen. False without a dialog.
bool progress_bar_dialog_cancelled();
// The bar at that position, kept between 0 and the step count; nothing
// while no dialog is open.
void set_progress_bar_dialog_position(int32_t position);
