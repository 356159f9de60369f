// cursor_shape.h - the mouse cursor the pages ask for; the page manager
// applies each frame's request through it.
#pragma once

#include <cstdint>

// False for a shape other than 0 to 6 and 255; true at once when the shape
// is already cursor_shape; otherwise stores it and sets the cursor.
bool set_cursor_shape(uint8_t shape);
