// rating_panel.cpp - the bar and number forms of a rating.
#include "panels/widgets/rating_panel.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Shows a rating as layered bar images or as coloured numbers, choosing by the user's preference
// at each build. The constructor settles which value and scale are shown but has a one pixel size,
// so it produces just the background. A resize then stores the corners, and create_objects clears
// the children, measures the panel from those corners and calls build_bar or build_numbers. Both
// start from internal ratings and convert them to display values, the potential on a scale of its
// own.
constexpr int MAX_BAR_HEIGHT = 16;
constexpr int SEGMENT_COUNT = 20;
constexpr int SMALL_BOX_WIDTH = 17, BIG_BOX_WIDTH = 43;

RATING_SCALE as_scale(int32_t scale)
{
    return static_cast<RATING_SCALE>(scale);
}

std::string value_text(int32_t scale, int32_t internal_rating)
{
    return std::to_string(UTILITY_FUNCTIONS::get_rating_value(as_scale(scale), internal_rating));
}

const IMAGE *bar_image(const char *series, int segments)
{
    const std::string name = rating_bar_image_name(series, segments);
    return name.empty() ? nullptr : get_skin_image(name.c_str());
}

// A null picture, as bar_image returns for zero segments, still gives a widget, with an empty
// image. The picture is copied first so that mirroring leaves the shared skin image alone.
WM_IMAGE *add_image(WM_SCRIPT *parent, const IMAGE *picture, int x, int y, int width, int height,
                    bool mirrored)
{
    IMAGE copy;
    if (picture)
        copy.copy(picture);
    if (mirrored && copy.width > 0)
        copy.mirror_horizontal();
    // Callers subtract margins from the panel's width, so a narrow panel can ask for less than
    // nothing: 5 pixels wide gives a bar width of -2, raised here to 1.
    auto *image = new WM_IMAGE(0, nullptr, x, y, &copy, std::max(width, 1), std::max(height, 1));
    parent->add_child(image, true);
    return image;
}

void set_alignment(WM_SCRIPT *script, uint32_t alignment)
{
    // Both side bits are cleared before the new one is set, so an alignment of 0 leaves neither.
    script->label_flags = (script->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | alignment;
}

}  // namespace

std::string rating_bar_image_name(const char *series, int segments)
{
    if (segments <= 0)
        return "";
    return std::string(series) + std::to_string(std::min(segments, SEGMENT_COUNT));
}

int rating_bar_segments(int32_t scale, int32_t internal_rating)
{
    int segments = UTILITY_FUNCTIONS::get_rating_value(as_scale(scale), internal_rating);
    // Rewrites the display value in place, turning it into the segment count.
    convert_rating_scale(scale, &segments);
    return segments;
}

RATING_PANEL::RATING_PANEL(int32_t rating_value, int32_t rating_scale, bool with_number,
                           bool is_right_aligned, int32_t potential_value)
    : WM_SCREEN_OBJECT(true), rating(rating_value), potential(potential_value),
      scale(rating_scale), show_number(with_number ? 1 : 0),
      right_aligned(is_right_aligned ? 1 : 0), background_style(get_style_set(nullptr, "GRID_ENTRY"))
{
    WM_SCREEN_OBJECT::resize(1, 1, false);
    // Without an actual scale only the potential is shown, on its own scale.
    if (potential >= 1 && rating_scales.actual == RATING_SCALE::NONE) {
        rating = potential;
        scale = static_cast<int32_t>(rating_scales.potential);
        // With the potential cleared, both builders treat the moved value as a plain rating: one
        // bar, or one number.
        potential = 0;
    }
    if (scale != 0 && !create_objects())
        error_msgbox("RATING_PANEL::RATING_PANEL - unable to create objects");
}

RATING_PANEL::~RATING_PANEL() = default;

void RATING_PANEL::resize(int new_width, int new_height, bool children_too)
{
    if (new_width == right - left + 1 && new_height == bottom - top + 1)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    // The corners must be stored before the rebuild, since create_objects measures the panel from
    // them and not from its base class.
    right = static_cast<int16_t>(left + new_width - 1);
    bottom = static_cast<int16_t>(top + new_height - 1);
    create_objects();
}

WM_STYLE_SET *RATING_PANEL::get_value_style(int32_t value) const
{
    // Zero takes the lowest style directly, without being graded.
    if (value == 0)
        return get_style_set(nullptr, "GRID_ENTRY_VERY_LOW_VALUE");
    const RATING_SCALE on = as_scale(scale);
    return get_grid_entry_style_for_grade(
        UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(on, value), on));
}

bool RATING_PANEL::create_objects()
{
    remove_all_children(this, false, true);
    background = new WM_SCRIPT(background_style, 0, 0, std::max(0, right - left),
                               std::max(0, bottom - top), "");
    add_child(background, true);
    if (scale == 0)
        return true;
    const int width = right - left + 1, height = bottom - top + 1;
    // Too small to draw in, but no failure: the background stays and a later resize fills it.
    if (width <= 1 || height <= 1)
        return true;
    if (app_state.local_user.show_rating_bars)
        build_bar(width, height);
    else
        build_numbers(width, height);
    return true;
}

void RATING_PANEL::build_bar(int width, int height)
{
    // A panel of 101 by 20 gives w 100, a bar 16 high and y 2, which centres it.
    const int w = width - 1;   // right - left
    const int bar_height = std::min(height, MAX_BAR_HEIGHT);
    const int y = std::max(0, (height - bar_height) / 2);
    const bool mirrored = right_aligned != 0;
    // Layers are added from back to front: the empty track, the potential, the current rating,
    // then the number's box and the number.
    add_image(background, get_skin_image("RATING_BAR_BG"), 2, y, w - 4, bar_height, mirrored);

    const bool has_potential = potential > 0;
    // Both cases come to 3, because w is one less than width: mirrored, 101 - 96 - 2 = 3.
    const int part_x = mirrored ? width - (w - 4) - 2 : 3;
    if (has_potential) {
        const int segments =
            rating_bar_segments(static_cast<int32_t>(rating_scales.potential), potential);
        add_image(background, bar_image("RATING_BAR_POTENTIAL_", segments), part_x, y, w - 6,
                  bar_height, mirrored);
    }
    add_image(background,
              bar_image(has_potential ? "RATING_BAR_CURRENT_" : "RATING_BAR_", rating_bar_segments(scale, rating)),
              part_x, y, w - 6, bar_height, mirrored);
    if (!show_number)
        return;

    const int box_width = has_potential ? BIG_BOX_WIDTH : SMALL_BOX_WIDTH;
    // At width 101 the mirrored box starts at 52 with a potential and at 78 without one.
    const int box_x = mirrored ? width - box_width - 6 : 3;
    add_image(background,
              get_skin_image(has_potential ? "RATING_BAR_DIGIT_BG_BIG" : "RATING_BAR_DIGIT_BG_SMALL"),
              box_x, y + 1, box_width + 2, bar_height - 2, false);
    std::string text = value_text(scale, rating);
    if (has_potential)
        text += " / " + value_text(static_cast<int32_t>(rating_scales.potential), potential);
    auto *number = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE_RATING_BAR"), 4, y + 1, -1,
                                 y + bar_height - 2, text.c_str());
    // The text's width is known only once the script exists, so the mirrored number is moved
    // afterwards: 30 pixels of text in a width of 101 start at 66.
    if (mirrored)
        number->move_to(width - 5 - number->width, number->y);
    background->add_child(number, true);
}

void RATING_PANEL::build_numbers(int width, int height)
{
    if (potential <= 0) {
        auto *number = new WM_SCRIPT(get_value_style(rating), 0, 0, width - 5, height - 2,
                                     value_text(scale, rating).c_str());
        set_alignment(number, right_aligned ? LABEL_LEFT : LABEL_RIGHT);
        background->add_child(number, true);
        return;
    }
    const std::string texts[3] = {value_text(scale, rating), " / ",
                                  value_text(static_cast<int32_t>(rating_scales.potential), potential)};
    const WM_STYLE_SET *styles[3] = {get_value_style(rating), get_style_set(nullptr, "GRID_ENTRY"),
                                     get_value_style(potential)};
    WM_SCRIPT *parts[3] = {};
    int x = 0;
    // Each part starts where the one before it ended. Widths of 20, 10 and 20 start at 0, 20 and
    // 30 and leave x at 50, so in a right-aligned panel 101 wide all three move by 47. That shift
    // needs the full sum, hence the second loop.
    for (int i = 0; i < 3; ++i) {
        parts[i] = new WM_SCRIPT(styles[i], x, 0, -1, height - 2, texts[i].c_str());
        set_alignment(parts[i], 0);
        x += parts[i]->width;
    }
    // Right-aligned, the row ends 4 pixels inside the right edge.
    const int shift = right_aligned ? width - 4 - x : 0;
    for (WM_SCRIPT *part : parts) {
        part->move_to(part->x + shift, part->y);
        background->add_child(part, true);
    }
}
