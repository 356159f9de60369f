// cursor_shape.cpp - set_cursor_shape over the window's cursors.
#include "ui/toolkit/cursor_shape.h"

#include "platform/main_window.h"

// Changes the mouse cursor by shape number, remembering the last one in cursor_shape so that
// repeats cost nothing.
bool set_cursor_shape(uint8_t shape)
{
    if (shape > 6 && shape != 255)
        return false;
    if (shape == cursor_shape)
        return true;
    cursor_shape = shape;
    return set_mouse_cursor(shape, false);
}
