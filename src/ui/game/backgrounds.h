// backgrounds.h - the plain panels pages lay their widgets on.
#pragma once

class WM_SCRIPT;

// A label of no text filling the corners (inclusive) with the skin's
// WHITE_BACKGROUND / LIGHT_GREY_BACKGROUND / BLACK_BACKGROUND style.
WM_SCRIPT *create_white_background(int left, int top, int right, int bottom);
WM_SCRIPT *create_light_grey_background(int left, int top, int right, int bottom);
WM_SCRIPT *create_black_background(int left, int top, int right, int bottom);
