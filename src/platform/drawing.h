// drawing.h - the drawing primitives that draw into the process-wide
// drawing_target, and the helpers the rounded shapes share. Primitives that
// take their image explicitly are IMAGE members (image.h).
#pragma once

#include <cstdint>

#include "platform/image.h"

// The image the gradient, shading and rounded-outline primitives draw into:
// the screen image once the first screen object exists. Null until set.
extern IMAGE *drawing_target;
void set_drawing_target(IMAGE *image);

// Two-colour gradients, blended, running from the rectangle's left (top)
// edge to its right (bottom) edge; clipping does not shift the gradient.
void fill_rect_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                   uint32_t start_colour, uint32_t end_colour);
void fill_rect_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                 uint32_t start_colour, uint32_t end_colour);
// Darkens every pixel by percent (1..100; 0 or less does nothing).
void fill_rect_shaded(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int percent);
// Four shortened edges and four quarter circles of corner_radius_for.
void draw_rounded_outline(int16_t left, int16_t top, int16_t right, int16_t bottom,
                          uint32_t colour);

// min(width / 3, height / 3) of the inclusive rectangle.
int16_t corner_radius_for(int16_t x1, int16_t x2, int16_t y1, int16_t y2);
// One quarter circle; (corner_x, corner_y) is the rectangle's corner and
// corner one CORNER_ flag.
void draw_outline_corner(IMAGE *image, int16_t radius, int16_t corner_x, int16_t corner_y,
                         uint8_t corner, uint32_t colour);
