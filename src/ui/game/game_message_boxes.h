// game_message_boxes.h - where the game's boxes appear. With a window on a
// real display: the modal MESSAGE_BOX. Headless (tests, batch runs): the back
// end's record, answered by its script or the default, and logged. The
// server mode answers in program_log before any of this.
//
// The modal loop runs box frames only (events, the box's input and update,
// the dirty redraw, the present): no page pass, no page install and no
// real-time step, so a box never re-enters the code that raised it. A close
// request answers the negative button and stays pending for the page.
#pragma once

#include <cstdint>
#include <string>

#include "utilities/program_log.h"

// Installs the presenters of error_msgbox, show_info_message,
// show_system_error_message and msgbox; start-up calls it once.
void install_game_message_boxes();

// What Help opens: the help topic named by the box's identifier. Until the
// in-game help installs one, Help does nothing. The box stays open.
using MESSAGE_BOX_HELP_HOOK = void (*)(const char *identifier);
void set_message_box_help_hook(MESSAGE_BOX_HELP_HOOK hook);
MESSAGE_BOX_HELP_HOOK message_box_help_hook();

// Tests: the real dialog headless too, driven by the input queue; the frame
// hook runs before each frame of an open box, so a test can feed its input
// frame by frame and look at the box.
class MESSAGE_BOX;
void set_message_boxes_shown_headless(bool shown);
// Whether the game's own dialogs can show: a window and a page manager,
// and a real display unless tests asked for them headless.
bool can_show_game_dialog();
using MESSAGE_BOX_FRAME_HOOK = void (*)(MESSAGE_BOX *box);
void set_message_box_frame_hook(MESSAGE_BOX_FRAME_HOOK hook);
MESSAGE_BOX_FRAME_HOOK message_box_frame_hook();

// The dialog's buttons of a msgbox kind, left to right, each calling back
// with the user data and its answer as the extra; returns the count (at
// most MSGBOX_DIALOG_BUTTONS). Kind 3 also binds Help to F1.
struct DIALOG_BUTTON_SPEC;
constexpr int MSGBOX_DIALOG_BUTTONS = 5;
int msgbox_dialog_buttons(int kind, intptr_t user_data, DIALOG_BUTTON_SPEC *specs);

// The title with " (closes after n sec.)" when seconds is 0 or more.
std::string auto_close_title(const char *title, int seconds);

// The presenters themselves.
int present_game_msgbox(const MSGBOX_REQUEST &request);
void present_game_message_box(MESSAGE_BOX_KIND kind, const char *title, const char *text,
                              const char *details);
