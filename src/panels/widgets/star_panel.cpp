// star_panel.cpp - the star row of a rating.
#include "panels/widgets/star_panel.h"

#include <algorithm>
#include <cmath>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"

// Draws a count of stars as a row of square images over a background. The constructor and resize
// both go through create_objects, which clears the children and lays the row out again from the
// stored corners, so resize sets those first.
STAR_PANEL::STAR_PANEL(bool is_gold, const WM_STYLE_SET *style, bool mirrored, double count)
    : WM_SCREEN_OBJECT(true), stars(count), gold(is_gold ? 1 : 0), right_to_left(mirrored ? 1 : 0),
      background_style(style)
{
    if (!create_objects())
        error_msgbox("STAR_PANEL::STAR_PANEL - unable to create objects");
}

STAR_PANEL::~STAR_PANEL() = default;

void STAR_PANEL::resize(int new_width, int new_height, bool children_too)
{
    if (new_width == right - left + 1 && new_height == bottom - top + 1)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    right = static_cast<int16_t>(left + new_width - 1);
    bottom = static_cast<int16_t>(top + new_height - 1);
    create_objects();
}

int star_image_count(double stars)
{
    // The cast drops the fraction, so adding 0.5 rounds: 2.4 gives 2 and 2.5 gives 3. A negative
    // count stays negative and draws no stars.
    if (stars > 0)
        return static_cast<int>(stars + 0.5);
    if (stars < 0)
        return static_cast<int>(stars - 0.5);
    return 0;
}

bool STAR_PANEL::create_objects()
{
    // One slot per image name, shared by all panels, so gold and silver never use the same one.
    static int32_t cached[4] = {-1, -1, -1, -1};
    IMAGE *full = get_skin_image(gold ? "STAR_GOLD" : "STAR_SILVER", &cached[gold ? 0 : 1]);
    IMAGE *half = get_skin_image(gold ? "STAR_HALF_GOLD" : "STAR_HALF_SILVER", &cached[gold ? 2 : 3]);
    remove_all_children(this, false, true);
    background = new WM_SCRIPT(background_style, 0, 0, std::max(0, right - left),
                               std::max(0, bottom - top), "");
    add_child(background, true);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0)
        return true;
    // Five stars fill the width unless the height is smaller: 100 by 30 gives size 20 and offset
    // 5, 100 by 12 gives size 12 and offset 0.
    int size = w / 5, offset = 0;
    if (h >= size)
        offset = (h - size) / 2;
    else
        size = h;
    const int half_row = static_cast<int>(std::lround(size * 2.5));
    // With w 100 and size 20 the row starts at 0, or at 79 when it runs leftwards.
    const int start = right_to_left ? w / 2 + half_row - size - 1 : w / 2 - half_row;
    const int count = star_image_count(stars);
    for (int i = 0; i < count; ++i) {
        const int at = right_to_left ? start - size * i : start + size * i;
        // For 3.5 stars four images are drawn, and the fourth is a half because 4 exceeds 3.5.
        const bool is_half = i + 1 > stars;
        IMAGE picture;
        if (const IMAGE *source = is_half ? half : full)
            picture.copy(source);
        if (is_half && right_to_left)
            picture.mirror_horizontal();
        auto *image = new WM_IMAGE(0, nullptr, at, offset, &picture, size, size);
        background->add_child(image, true);
    }
    return true;
}
