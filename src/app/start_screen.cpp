// start_screen.cpp - the start screen's backdrop.
#include "app/start_screen.h"

#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Paints the start screen's backdrop, first a solid colour and then the skin's picture repeated
// over it.
constexpr uint32_t FALLBACK_BACKGROUND = 0xFFE4E6E9;

// Zero alpha means the skin has no usable colour, and the fallback is taken.
uint32_t skin_colour_or(const char *name, uint32_t fallback)
{
    const uint32_t colour = get_skin_colour(name);
    return (colour >> 24) ? colour : fallback;
}

} // namespace

void START_SCREEN::draw()
{
    IMAGE *target = wm_toolkit.target_image;
    const int16_t right = static_cast<int16_t>(x + width - 1);
    const int16_t bottom = static_cast<int16_t>(y + height - 1);
    target->fill_rect(x, y, right, bottom, skin_colour_or("BACKGROUND", FALLBACK_BACKGROUND), false);
    const IMAGE *tile = get_skin_image("background");
    // A tile with no width or height would leave the loops stuck, so the plain colour stands alone
    // then.
    if (tile && tile->has_pixels() && tile->width > 0 && tile->height > 0)
        for (int ty = y; ty <= bottom; ty += tile->height)
            for (int tx = x; tx <= right; tx += tile->width)
                tile->draw_to(target, static_cast<int16_t>(tx), static_cast<int16_t>(ty), BLIT_BLEND);
}
