// frame_drawing.h - bevelled frames and arrow triangles that widgets draw
// into the toolkit's target image.
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;

// Colours draw_frame uses. Widgets set the line colour around their own
// drawing and put it back. Override colours of alpha 0 are unset.
struct FRAME_COLOURS {
    uint32_t line = 0xFFFFFF00;     // F
    uint32_t middle = 0xFF000000;   // M
    uint32_t dark_override = 0xFF808080;
    uint32_t light_override = 0xFFFFFFFF;
};
extern FRAME_COLOURS frame_colours;

// draw_frame flags.
constexpr uint32_t FRAME_TOP = 0x1, FRAME_BOTTOM = 0x2, FRAME_LEFT = 0x4, FRAME_RIGHT = 0x8,
                   FRAME_ALL_SIDES = 0xF;
constexpr uint32_t FRAME_ROUND_TOP_LEFT = 0x10, FRAME_ROUND_TOP_RIGHT = 0x20,
                   FRAME_ROUND_BOTTOM_LEFT = 0x40, FRAME_ROUND_BOTTOM_RIGHT = 0x80;
constexpr uint32_t FRAME_SUNKEN = 0x8000;
constexpr uint16_t FRAME_DEFAULT_RADIUS = 0xFFFF;

// Arrow directions.
constexpr int ARROW_UP = 0, ARROW_DOWN = 1, ARROW_LEFT = 2, ARROW_RIGHT = 3;

// Border width in pixels of a frame style (1 is taken as 6).
int frame_style_width(int style);
// Dark and light colours of an object's frame (object may be null).
void get_frame_colours(const WM_SCREEN_OBJECT *object, uint32_t fallback, uint32_t *dark,
                       uint32_t *light);
// Style 1 takes the object's frame style. Inclusive rectangle.
void draw_frame(int top, const WM_SCREEN_OBJECT *object, int left, int right, int bottom,
                uint32_t flags, uint32_t fallback, int style, uint16_t radius);
// An inset of -1 is a third of the width (x) or height (y).
void draw_arrow(int top, int left, int right, int bottom, uint32_t colour, int direction,
                int inset_x, int inset_y);
