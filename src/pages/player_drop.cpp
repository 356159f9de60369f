// player_drop.cpp - the forwarder of player and widget drops.
#include "pages/player_drop.h"

#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

int forward_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                        intptr_t value, intptr_t data, int dx, int dy)
{
    auto *receiver = dynamic_cast<PLAYER_DROP_TARGET *>(current_page(wm_toolkit.page_manager));
    if (!receiver)
        return PMC_NOTHING;
    return receiver->handle_player_drop(button, target, player_id, value, data, dx, dy);
}

int player_drop_drag_handler(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int x, int y,
                             int event, intptr_t value, intptr_t data)
{
    if (event != DRAG_DROPPED_ON_OTHER || !button)
        return PMC_NOTHING;
    const int dx = x - button->drag_start_x();
    const int dy = y - button->drag_start_y();
    return forward_player_drop(button, target, static_cast<int32_t>(button->extra), value, data, dx,
                               dy);
}
