// player_drag.h - the one handler of every dragged player name, card,
// marker and widget handle: it tells the program a drag is running and
// hands each drop to the page that owns drop rules, through the game UI's
// player_dropped hook. Without the hook a drop changes nothing and the
// button snaps back.
#pragma once

#include <cstdint>

class WM_BUTTON;
class WM_SCREEN_OBJECT;

// Set from the moment a player button leaves its place until it is let go.
extern bool drag_in_progress;

// Makes the button a drag source of the player, handled by
// player_drag_handler: the id goes with every drop, the source value and
// the third value as the drag's value and data.
void enable_player_drag(WM_BUTTON *button, int32_t player_id, intptr_t source_value,
                        intptr_t third_value);

// The drag handler (WM_DRAG_HANDLER): a drop on another object calls the
// player_dropped hook with the displacement from where the drag began and
// returns its page manager code.
int player_drag_handler(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int x, int y, int event,
                        intptr_t value, intptr_t data);
