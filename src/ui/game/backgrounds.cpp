// backgrounds.cpp - the white, light grey and black panels.
#include "ui/game/backgrounds.h"

#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"

WM_SCRIPT *create_white_background(int left, int top, int right, int bottom)
{
    return new WM_SCRIPT(get_style_set(nullptr, "WHITE_BACKGROUND"), left, top, right, bottom, "");
}

WM_SCRIPT *create_light_grey_background(int left, int top, int right, int bottom)
{
    return new WM_SCRIPT(get_style_set(nullptr, "LIGHT_GREY_BACKGROUND"), left, top, right, bottom,
                         "");
}

WM_SCRIPT *create_black_background(int left, int top, int right, int bottom)
{
    return new WM_SCRIPT(get_style_set(nullptr, "BLACK_BACKGROUND"), left, top, right, bottom, "");
}
