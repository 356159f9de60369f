// player_drop.cpp - the forwarder of player and widget drops.
#include "pages/player_drop.h"

#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

int forward_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                        intptr_t value, intptr_t data, int dx, int dy)
{
    // The cast is the whole test: no current page, or one that is not a PLAYER_DROP_TARGET, gives
    // null, and the drop ends with PMC_NOTHING.
    auto *receiver = dynamic_cast<PLAYER_DROP_TARGET *>(current_page(wm_toolkit.page_manager));
    if (!receiver)
        return PMC_NOTHING;
    return receiver->handle_player_drop(button, target, player_id, value, data, dx, dy);
}
