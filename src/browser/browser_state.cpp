// browser_state.cpp - the state every browser shares.
#include "browser/browser_state.h"

#include "browser/html/html_style.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/style_set.h"

// Both start at 255, ahead of the first refresh_browser_fonts().
uint8_t browser_font_regular = 255, browser_font_bold = 255;
uint32_t browser_background_colour = HTML_COLOUR_UNSET;

void refresh_browser_fonts()
{
    browser_font_bold = get_skin_font_id("verabd");
    browser_font_regular = get_skin_font_id("vera");
}

// Built on the first call; callers share the one object, so a change through the reference reaches
// them all.
WM_STYLE_SET &browser_text_style()
{
    static WM_STYLE_SET style;
    return style;
}
