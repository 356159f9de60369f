// player_drop.h - where a dragged player name, card, marker or widget
// handle lands: the page shown in the area that has the input, when it takes
// drops; every other page lets the dragged button snap back.
#pragma once

#include <cstdint>

class WM_BUTTON;
class WM_SCREEN_OBJECT;

class PLAYER_DROP_TARGET {
public:
    virtual ~PLAYER_DROP_TARGET() = default;
    // A drop of button on target (null: nothing under the pointer), with
    // the drag's value and data and its screen displacement. Returns a page
    // manager code.
    virtual int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target,
                                   int32_t player_id, intptr_t value, intptr_t data, int dx,
                                   int dy) = 0;
};

// The game UI's player_dropped hook: hands a drop to the current page when
// it is a PLAYER_DROP_TARGET; 0 otherwise.
int forward_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                        intptr_t value, intptr_t data, int dx, int dy);
