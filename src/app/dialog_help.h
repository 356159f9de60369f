// dialog_help.h - the help of the game's dialogs and message boxes, as thin
// calls of the help hook (open_help_page), which the in-game help installs;
// until then they do nothing.
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;

// The help for a dialog: the dialog as owner, mode 1 and its id.
void dialog_help_hook(WM_SCREEN_OBJECT *dialog, int32_t dialog_id);
// The help topic of a message box's help id (20000000 to 30000100), as a
// dialog's help without owner; other ids are not help topics and open
// nothing.
void show_help_page(int32_t help_id);

constexpr int32_t FIRST_HELP_TOPIC_CODE = 20000000, LAST_HELP_TOPIC_CODE = 30000100;
inline bool is_help_topic_code(intptr_t code)
{
    return code >= FIRST_HELP_TOPIC_CODE && code <= LAST_HELP_TOPIC_CODE;
}
