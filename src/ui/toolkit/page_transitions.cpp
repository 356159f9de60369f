// page_transitions.cpp - the switch, the fades and the slides.
#include "ui/toolkit/page_transitions.h"

#include <algorithm>
#include <memory>

#include "platform/image.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/game_random.h"

namespace {

constexpr uint32_t OPAQUE_BLACK = 0xFF000000;

// The clock of one effect: a reading earlier than the start moves the start.
struct EFFECT_CLOCK {
    uint64_t start = get_tick_count_ms();

    int64_t elapsed()
    {
        const uint64_t now = get_tick_count_ms();
        if (now < start)
            start = now;
        return static_cast<int64_t>(now - start);
    }
};

void switch_pages(PAGE_MANAGER *manager, int first_area)
{
    manager->install_area_pages(first_area);
    render_dirty_rects(manager);
}

std::unique_ptr<IMAGE> snapshot(const IMAGE *screen)
{
    auto image = std::make_unique<IMAGE>();
    image->copy(screen);
    image->set_alpha(255, false);
    return image;
}

void present_whole(IMAGE *screen)
{
    screen->add_dirty_rect(0, 0, static_cast<int16_t>(screen->width - 1),
                           static_cast<int16_t>(screen->height - 1));
    present_frame(-1);
}

// Fades from black (fade_in) or to black until level 255 has been shown.
void fade_black(IMAGE *screen, IMAGE *picture, int32_t time_ms, bool fade_in)
{
    EFFECT_CLOCK clock;
    for (;;) {
        const int level = transition_level(clock.elapsed(), time_ms);
        screen->fill(OPAQUE_BLACK, false);
        picture->set_alpha(static_cast<uint8_t>(fade_in ? level : 255 - level), false);
        picture->draw_to(screen, 0, 0, BLIT_BLEND);
        present_whole(screen);
        if (level >= 255)
            break;
    }
}

// Every pixel between its grey and its colour: t / time of the way from
// grey to colour (to_colour), or from colour to grey.
void fade_grey(IMAGE *screen, const IMAGE *picture, int32_t time_ms, bool to_colour)
{
    EFFECT_CLOCK clock;
    for (;;) {
        const int64_t t = std::min<int64_t>(clock.elapsed(), time_ms);
        for (int py = 0; py < picture->height && py < screen->height; ++py) {
            const uint32_t *source = picture->pixel_address(0, py);
            uint32_t *target = screen->pixel_address(0, py);
            for (int px = 0; px < picture->width && px < screen->width; ++px) {
                const uint32_t colour = source[px];
                const uint32_t grey = colour_to_grey(colour);
                auto channel = [&](int shift) {
                    const int c = static_cast<int>((colour >> shift) & 0xFF);
                    const int g = static_cast<int>((grey >> shift) & 0xFF);
                    const int from = to_colour ? g : c, to = to_colour ? c : g;
                    return static_cast<uint32_t>(from + (to - from) * t / time_ms) << shift;
                };
                target[px] = 0xFF000000 | channel(16) | channel(8) | channel(0);
            }
        }
        present_whole(screen);
        if (t >= time_ms)
            break;
    }
}

void cross_fade(PAGE_MANAGER *manager, IMAGE *screen, int first_area, int32_t time_ms)
{
    const auto old_picture = snapshot(screen);
    switch_pages(manager, first_area);
    const auto new_picture = snapshot(screen);
    EFFECT_CLOCK clock;
    for (;;) {
        const int level = transition_level(clock.elapsed(), time_ms);
        old_picture->draw_to(screen, 0, 0, BLIT_BLEND);
        new_picture->set_alpha(static_cast<uint8_t>(level), false);
        new_picture->draw_to(screen, 0, 0, BLIT_BLEND);
        present_whole(screen);
        if (level >= 255)
            break;
    }
}

void fade_in_new(PAGE_MANAGER *manager, IMAGE *screen, int first_area, int32_t time_ms,
                 bool from_black)
{
    switch_pages(manager, first_area);
    const auto new_picture = snapshot(screen);
    if (time_ms <= 0)
        return;
    if (from_black)
        fade_black(screen, new_picture.get(), time_ms, true);
    else
        fade_grey(screen, new_picture.get(), time_ms, true);
}

// Leaves the old page back on the screen image, so that the switch after
// it only has to redraw what changed.
void fade_out_old(IMAGE *screen, int32_t time_ms, bool to_black)
{
    if (time_ms <= 0)
        return;
    const auto old_picture = snapshot(screen);
    if (to_black)
        fade_black(screen, old_picture.get(), time_ms, false);
    else
        fade_grey(screen, old_picture.get(), time_ms, false);
    old_picture->draw_to(screen, 0, 0, BLIT_COPY);
}

// Half the time out to black (or grey) on the old page, half back in on
// the new one.
void dip(PAGE_MANAGER *manager, IMAGE *screen, int first_area, int32_t time_ms, bool black)
{
    const int32_t half = time_ms / 2;
    fade_out_old(screen, half, black);
    fade_in_new(manager, screen, first_area, half, black);
}

void slide(PAGE_MANAGER *manager, IMAGE *screen, int code, int first_area, int32_t time_ms)
{
    int direction = (code - PMC_SLIDE_FIRST) % 5;
    const int variant = (code - PMC_SLIDE_FIRST) / 5;
    const auto old_picture = snapshot(screen);
    switch_pages(manager, first_area);
    const auto new_picture = snapshot(screen);
    const int16_t clip[4] = {screen->clip_left, screen->clip_top, screen->clip_right,
                             screen->clip_bottom};
    screen->reset_clip_rect();
    if (direction == 0)
        direction = get_random_number(4);
    const int w = screen->width, h = screen->height;
    EFFECT_CLOCK clock;
    for (;;) {
        const int64_t e = std::min<int64_t>(clock.elapsed(), time_ms);
        int old_x = 0, old_y = 0, new_x = 0, new_y = 0;
        switch (direction) {
        case 1: old_x = -slide_offset(e, time_ms, w); new_x = old_x + w; break;
        case 2: old_x = slide_offset(e, time_ms, w); new_x = old_x - w; break;
        case 3: old_y = -slide_offset(e, time_ms, h); new_y = old_y + h; break;
        default: old_y = slide_offset(e, time_ms, h); new_y = old_y - h; break;
        }
        auto draw = [screen](const IMAGE *picture, int px, int py) {
            picture->draw_to(screen, static_cast<int16_t>(px), static_cast<int16_t>(py),
                             BLIT_BLEND);
        };
        if (variant == 0) {
            draw(old_picture.get(), 0, 0);
            draw(new_picture.get(), new_x, new_y);
        } else if (variant == 1) {
            draw(new_picture.get(), 0, 0);
            draw(old_picture.get(), old_x, old_y);
        } else {
            draw(old_picture.get(), old_x, old_y);
            draw(new_picture.get(), new_x, new_y);
        }
        present_whole(screen);
        // Ends on the picture of the full time, so the new page stands whole.
        if (e >= time_ms)
            break;
    }
    screen->clip_left = clip[0];
    screen->clip_top = clip[1];
    screen->clip_right = clip[2];
    screen->clip_bottom = clip[3];
}

}  // namespace

int transition_level(int64_t elapsed_ms, int32_t time_ms)
{
    if (time_ms <= 0)
        return 255;
    return static_cast<int>(std::clamp<int64_t>(elapsed_ms * 255 / time_ms, 0, 255));
}

int slide_offset(int64_t elapsed_ms, int32_t time_ms, int size)
{
    if (time_ms <= 0)
        return size;
    return static_cast<int>(std::clamp<int64_t>(elapsed_ms, 0, time_ms) * size / time_ms);
}

void run_page_transition(PAGE_MANAGER *manager, int code, int first_area)
{
    IMAGE *screen = get_screen_image();
    const int32_t time_ms = manager->transition_time_ms;
    if (code == PMC_INSTALL_PAGES || time_ms <= 0 || !screen->has_pixels()) {
        switch_pages(manager, first_area);
        return;
    }
    switch (code) {
    case PMC_CROSS_FADE: cross_fade(manager, screen, first_area, time_ms); break;
    case PMC_FADE_IN_FROM_BLACK: fade_in_new(manager, screen, first_area, time_ms, true); break;
    case PMC_GREY_TO_COLOUR: fade_in_new(manager, screen, first_area, time_ms, false); break;
    case PMC_DIP_TO_BLACK: dip(manager, screen, first_area, time_ms, true); break;
    case PMC_DIP_TO_GREY: dip(manager, screen, first_area, time_ms, false); break;
    case PMC_FADE_TO_BLACK:
        fade_out_old(screen, time_ms, true);
        switch_pages(manager, first_area);
        break;
    case PMC_COLOUR_TO_GREY:
        fade_out_old(screen, time_ms, false);
        switch_pages(manager, first_area);
        break;
    default:
        if (code >= PMC_SLIDE_FIRST && code <= PMC_SLIDE_LAST)
            slide(manager, screen, code, first_area, time_ms);
        else
            switch_pages(manager, first_area);
        break;
    }
}
