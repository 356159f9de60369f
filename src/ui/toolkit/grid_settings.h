// grid_settings.h - toolkit-wide settings and state shared by grids, scroll
// bars and menus: the grid row limit, the wheel factor and the wheel target,
// the menu mode, the rating scales of the loaded world, and the grid or
// floating menu whose pass is running.
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;
class WM_GRID;
class WM_FLOATING_MENU;

// Rows a new grid accepts; -1 means unlimited. 1024 at load; the
// application's start-up raises it to 2048.
extern int32_t grid_row_limit;
// Wheel steps are scaled by this; 1.0 at load, 2.0 after start-up.
extern float wheel_factor;
// 1 opens menus on a click, 2 on hover.
extern int32_t menu_mode;

// The object the wheel scrolls: a grid or its scroll bar.
extern WM_SCREEN_OBJECT *wheel_target;
// Changing the target forgets the movement collected so far.
void set_wheel_target(WM_SCREEN_OBJECT *object);
// Wheel steps since the movement was last reset (+ away from the user).
int32_t get_wheel_movement();
void reset_wheel_movement();

// The display scales of ratings, as stored in the world record; a stored
// number outside 1 to 6 shows no ratings.
enum class RATING_SCALE : int32_t {
    NONE = 0,
    ONE_TO_FIVE = 1,
    ONE_TO_TEN = 2,
    TWO_TO_EIGHT = 3,
    ONE_TO_TWENTY = 4,
    TWENTY_TO_EIGHTY = 5,
    ONE_TO_HUNDRED = 6,
};

// The world's four rating scales that the value styles use, 1 to 20 each
// until a world sets them, and its "Show Ratings > Max" byte: 0 cuts a
// number above the top of its scale to the top, anything else shows it.
struct RATING_SCALES {
    RATING_SCALE actual = RATING_SCALE::ONE_TO_TWENTY;
    RATING_SCALE potential = RATING_SCALE::ONE_TO_TWENTY;
    RATING_SCALE other = RATING_SCALE::ONE_TO_TWENTY;
    RATING_SCALE coach_scout = RATING_SCALE::ONE_TO_TWENTY;
    uint8_t show_ratings_above_max = 1;
};
extern RATING_SCALES rating_scales;

// Set while a grid or a floating menu runs its pass.
extern WM_GRID *current_grid;
extern WM_FLOATING_MENU *current_floating_menu;

// Forgets an object that is going away (grids and menus clear the
// current pointers themselves).
void forget_grid_state_object(WM_SCREEN_OBJECT *object);
// Back to the values at load (tests).
void reset_grid_settings();
