// grid_settings.cpp - the toolkit-wide grid, wheel and menu settings.
#include "ui/toolkit/grid_settings.h"

#include "platform/input.h"

// Holds the settings and pointers that the toolkit shares, and measures wheel movement as a
// difference. The base keeps the wheel position of the last reset, and the movement is the current
// position minus that base.
int32_t grid_row_limit = 1024;
float wheel_factor = 1.0f;
int32_t menu_mode = 1;
WM_SCREEN_OBJECT *wheel_target = nullptr;
RATING_SCALES rating_scales;
WM_GRID *current_grid = nullptr;
WM_FLOATING_MENU *current_floating_menu = nullptr;

namespace {
int32_t wheel_base = 0;   // the wheel position when the movement was reset
}

void set_wheel_target(WM_SCREEN_OBJECT *object)
{
    // Setting the same target again keeps its movement, so steps not yet read are not lost.
    if (wheel_target == object)
        return;
    wheel_target = object;
    reset_wheel_movement();
}

int32_t get_wheel_movement()
{
    return mouse_wheel_position - wheel_base;
}

void reset_wheel_movement()
{
    wheel_base = mouse_wheel_position;
}

void forget_grid_state_object(WM_SCREEN_OBJECT *object)
{
    if (wheel_target == object)
        wheel_target = nullptr;
}

void reset_grid_settings()
{
    grid_row_limit = 1024;
    wheel_factor = 1.0f;
    menu_mode = 1;
    wheel_target = nullptr;
    rating_scales = RATING_SCALES();
    current_grid = nullptr;
    current_floating_menu = nullptr;
    // Taking the current position, not 0, makes the movement read 0 after the reset.
    wheel_base = mouse_wheel_position;
}
