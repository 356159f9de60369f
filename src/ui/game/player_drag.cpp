// player_drag.cpp - the player drag-and-drop dispatcher.
#include "ui/game/player_drag.h"

#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"

// Attaches a shared handler to player buttons, which keeps this flag for the running drag and
// passes a drop on another object to the player_dropped hook.
bool drag_in_progress = false;

void enable_player_drag(WM_BUTTON *button, int32_t player_id, intptr_t source_value,
                        intptr_t third_value)
{
    if (!button)
        return;
    button->drag_handler = player_drag_handler;
    button->drag_id = player_id;
    button->drag_value = source_value;
    button->drag_data = third_value;
}

int player_drag_handler(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int x, int y, int event,
                        intptr_t value, intptr_t data)
{
    if (event == DRAG_STARTED) {
        drag_in_progress = true;
        return PMC_NOTHING;
    }
    // Every other event ends the drag, wherever the button was let go.
    drag_in_progress = false;
    // Only a drop on another object goes further; any other ending changes nothing but the flag.
    if (event != DRAG_DROPPED_ON_OTHER || !button)
        return PMC_NOTHING;
    const auto dropped = ui_game_hooks().player_dropped;
    if (!dropped)
        return PMC_NOTHING;
    // The hook gets the distance moved, not the position: a drag from (100, 50) to (130, 40)
    // passes 30 and -10.
    return dropped(button, target, static_cast<int32_t>(button->drag_id), value, data,
                   x - button->drag_start_x(), y - button->drag_start_y());
}
