// browser_state.h - what every browser shares: the skin's two page fonts,
// the style the page's text widgets start from, and the page background.
#pragma once

#include <cstdint>

class WM_STYLE_SET;

// Skin font ids of "vera" and "verabd" (255 when the skin lacks one).
extern uint8_t browser_font_regular, browser_font_bold;
// Looks both fonts up in the current skin again.
void refresh_browser_fonts();

// The style the layout gives the page script's text widgets.
WM_STYLE_SET &browser_text_style();

// The page's background; unset until a page's body rule gives one.
extern uint32_t browser_background_colour;
