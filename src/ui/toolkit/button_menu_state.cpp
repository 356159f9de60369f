// button_menu_state.cpp - the WM_BUTTON state resets menus and grids use.
#include "ui/toolkit/button.h"

// Clears a button's press and hover state, and drops the toolkit's capture and focus pointers only
// where they point at this button, leaving another object's alone.
void WM_BUTTON::reset_press_state()
{
    down = false;
    hover = false;
    pressed_inside = false;
    press_time_ms = 0;
    if (wm_toolkit.captured_object == this)
        wm_toolkit.captured_object = nullptr;
    if (is_focused())
        wm_toolkit.focused_object = nullptr;
}

void WM_BUTTON::set_text_colour(uint32_t colour)
{
    if (colour == text_colour)
        return;
    if (visible)
        redraw();
    text_colour = colour;
}
