// dialog_help.cpp - the dialogs' and message boxes' ways into the help.
#include "app/dialog_help.h"

#include "ui/game/ui_game_hooks.h"

void dialog_help_hook(WM_SCREEN_OBJECT *dialog, int32_t dialog_id)
{
    open_help_page(dialog, 1, dialog_id);
}

void show_help_page(int32_t help_id)
{
    if (is_help_topic_code(help_id))
        open_help_page(nullptr, 1, help_id);
}
