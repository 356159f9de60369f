// message_box.cpp - MESSAGE_BOX: measuring the text and laying the box out.
#include "ui/game/message_box.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Works out a message box's size before the box exists, then builds it. The public constructor
// joins text and detail, and the private one hands the measured width and height to DIALOG_BASE,
// adds the buttons, lays them out and places the label in the content area. The measuring helpers
// are free functions using only styles and arguments, because they run before the base is
// constructed. Measuring and placing share text_left_inset; if they disagreed, the label would
// wrap into a different number of lines than the height allows for.
constexpr int FALLBACK_GAP = 8;

std::string shown_text(const char *text, const char *detail)
{
    std::string shown = text ? text : "";
    if (detail && *detail)
        shown += std::string("\n\n") + detail;
    return shown;
}

const WM_STYLE_SET *message_style()
{
    return get_style_set(nullptr, "DIALOG_MESSAGE");
}

int spacing_or_default(int16_t spacing)
{
    return spacing >= 0 ? spacing : FALLBACK_GAP;
}

// The screen limit is applied last, so it also caps the default width. Without a target image
// there is no limit.
int box_width()
{
    const int wanted = get_style_constant("MESSAGE_BOX_WIDTH");
    int width = wanted > 0 ? wanted : MESSAGE_BOX_DEFAULT_WIDTH;
    if (const IMAGE *screen = widget_target_image())
        width = std::min<int>(width, screen->width);
    return width;
}

int text_left_inset()
{
    return frame_style_width(1)
           + spacing_or_default(get_style_set(nullptr, "DIALOG_BACKGROUND")->x_spacing);
}

int text_width()
{
    // With a box 420 wide, a frame of 6 and a spacing of 10, the inset is 16 and the text gets
    // 388. The floor of 1 keeps the width positive on a tiny screen.
    return std::max(1, box_width() - 2 * text_left_inset());
}

// Lines of the text laid out as the label draws it, times the line height,
// plus the label's padding.
int text_height(const std::string &shown)
{
    const WM_STYLE_SET *style = message_style();
    const WIDGET_FONT font = resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz);
    const int inner_width = text_width() - get_style_horizontal_padding(style);
    // Empty text, or a font that isn't loaded, counts as one line, so the label still gets room.
    int lines = 1;
    if (!shown.empty() && font_loaded(font.id)) {
        // Static to keep the array off the stack. Each call overwrites it and only the line count
        // is used, so nothing may hold on to its contents.
        static TEXT_LINE laid_out[MAX_TEXT_BOX_LINES];
        lines = layout_text_box(shown.c_str(), font.id, font.size_x, font.size_y,
                                std::max(1, inner_width), MAX_TEXT_BOX_LINES, laid_out);
    }
    return std::max(1, lines) * font.size_y + get_style_vertical_padding(style);
}

// Buttons share one row, so the tallest caption decides; without buttons the row is 0 high.
int button_row_height(const DIALOG_BUTTON_SPEC *specs, int spec_count)
{
    int tallest = 0;
    for (int i = 0; i < spec_count; ++i) {
        int height = 0;
        measure_text(get_style_set(nullptr, specs[i].kind == DIALOG_BUTTON_POSITIVE
                                                ? "DIALOG_BUTTON_POSITIVE_ACTION"
                                                : "DIALOG_BUTTON_NEGATIVE_ACTION"),
                     specs[i].caption ? specs[i].caption : "", nullptr, &height);
        tallest = std::max(tallest, height);
    }
    return tallest;
}

int box_height(const char *title, const std::string &shown, const DIALOG_BUTTON_SPEC *specs,
               int spec_count)
{
    int title_height = 0;
    measure_text(get_style_set(nullptr, "DIALOG_TITLE"), title ? title : "", nullptr,
                 &title_height);
    const int gap = spacing_or_default(get_style_set(nullptr, "DIALOG_BACKGROUND")->y_spacing);
    // The three gaps lie below the title, the text and the buttons. For example 2 * 4 + 20 + 8 +
    // 56 + 8 + 24 + 8 = 132, which stays under the default 160; with 168 of text it is 244 and the
    // box grows.
    const int needed = 2 * frame_style_width(1) + title_height + gap + text_height(shown) + gap
                       + button_row_height(specs, spec_count) + gap;
    const int wanted = get_style_constant("MESSAGE_BOX_HEIGHT");
    int height = std::max(needed, wanted > 0 ? wanted : MESSAGE_BOX_DEFAULT_HEIGHT);
    if (const IMAGE *screen = widget_target_image())
        height = std::min<int>(height, screen->height);
    return height;
}

}  // namespace

MESSAGE_BOX::MESSAGE_BOX(const char *title, const char *text, const char *detail,
                         const DIALOG_BUTTON_SPEC *specs, int spec_count, WM_CALLBACK callback)
    : MESSAGE_BOX(title, shown_text(text, detail), specs, spec_count, callback)
{
}

MESSAGE_BOX::MESSAGE_BOX(const char *title, const std::string &shown,
                         const DIALOG_BUTTON_SPEC *specs, int spec_count, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, box_width(), box_height(title, shown, specs, spec_count), title)
{
    for (int i = 0; i < spec_count; ++i)
        add_button(specs[i], callback);
    layout(0, 0);
    WM_MANAGER *holder = content();
    // text_left_inset includes the frame's width, but the label is placed from the content area's
    // own x, so the frame is taken off again and the spacing remains.
    const int inset = text_left_inset() - frame_style_width(frame_style);
    const int top = holder->y + vertical_gap();
    // Keeps bottom from lying above top when the screen limit leaves the content area shorter than
    // the gap.
    const int bottom = std::max(top, holder->y + holder->height - 1);
    message = new WM_SCRIPT(message_style(), holder->x + inset, top,
                            holder->x + holder->width - 1 - inset, bottom, shown.c_str());
    message->draw_background = false;
    holder->add_child(message, false);
}

MESSAGE_BOX::~MESSAGE_BOX() = default;
