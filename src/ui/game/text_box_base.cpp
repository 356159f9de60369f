// text_box_base.cpp - typing into the box and drawing its wrapped lines.
#include "ui/game/text_box_base.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Takes typed text into a bounded string and draws it inside a margin. Each frame monitor looks
// for a fresh mouse press to take the focus; while focused, it drains the key buffer into the text
// and calls the owner only when the text changed. The constructor acquires the key buffer and the
// destructor releases it, so the two calls must stay paired.
constexpr int TEXT_MARGIN = 4;
constexpr uint8_t BACKSPACE = 8;

}   // namespace

// A negative maximum or size becomes 0. The maximum is set before set_text runs in the body,
// because set_text cuts the first text to it.
TEXT_BOX_BASE::TEXT_BOX_BASE(WM_DLX_APP_INFO *skin, int left, int top, int box_width,
                             int box_height, const char *initial_text, const char *style_name,
                             int maximum, intptr_t command_id, WM_CALLBACK callback)
    : WM_SCREEN_OBJECT(true, callback, command_id),
      style(get_style_set(nullptr, style_name, skin)),
      maximum_length(std::max(0, maximum))
{
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(std::max(0, box_width));
    height = static_cast<int16_t>(std::max(0, box_height));
    set_text(initial_text);
    acquire_key_buffer();   // typed characters are kept while a box can take them
}

TEXT_BOX_BASE::~TEXT_BOX_BASE()
{
    release_key_buffer();
}

// The grid's scroll value counts up from its bottom: the top is the range.
void TEXT_BOX_BASE::scroll_to_top()
{
    if (line_grid)
        line_grid->set_parameter(line_grid->scroll_range());
}

void TEXT_BOX_BASE::set_text(const char *new_text)
{
    text = new_text ? new_text : "";
    if (static_cast<int>(text.size()) > maximum_length)
        text.resize(static_cast<size_t>(maximum_length));
    show(false);
}

// Drains the buffer until it gives 0, so dropped keys do not come back next frame. With a maximum
// of 3 and "abc" in the box, typing d, Backspace, e drops the d, removes the c and leaves "abe".
bool TEXT_BOX_BASE::take_typed_characters()
{
    bool changed = false;
    for (uint8_t character = get_key_from_buffer(); character; character = get_key_from_buffer()) {
        if (character == BACKSPACE) {
            // Backspace in an empty box is used up without counting as a change.
            if (!text.empty()) {
                text.pop_back();
                changed = true;
            }
            continue;
        }
        if (character == '\r')
            character = '\n';
        // Carriage return has become a newline by now; the other control codes, Tab among them,
        // are dropped.
        if (character < ' ' && character != '\n')
            continue;
        if (static_cast<int>(text.size()) >= maximum_length)
            continue;   // full: further typing is dropped
        text.push_back(static_cast<char>(character));
        changed = true;
    }
    return changed;
}

int TEXT_BOX_BASE::monitor()
{
    const bool left_down = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool new_press = left_down && !was_left_down;
    // Updated before the early returns, so a button held since before the box was shown, or
    // pressed outside and dragged in, is not taken for a new press.
    was_left_down = left_down;
    if (visible && !is_focused() && new_press && contains_point(mouse_x, mouse_y))
        take_focus();
    if (!visible || !is_focused())
        return WM_SCREEN_OBJECT::monitor();
    wm_toolkit.focus_seen = true;
    if (!take_typed_characters())
        return WM_SCREEN_OBJECT::monitor();
    show(false);
    return owner_callback ? owner_callback(this, user_data, 0) : PMC_NOTHING;
}

void TEXT_BOX_BASE::draw()
{
    const uint32_t background = style->colour_value(WM_STYLE_SET::BG_COLOUR);
    const uint32_t foreground = style->colour_value(WM_STYLE_SET::FG_COLOUR);
    // Corners are inclusive: x 10 and width 100 give right 109, and the text runs from 14 to 105.
    const int right = x + width - 1, bottom = y + height - 1;
    // A background whose top byte is 0 is not filled.
    if (background >> 24)
        fill_rounded_rect_on_screen(0, 0, x, y, right, bottom, background);
    const WIDGET_FONT font = resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz);
    draw_text_in_box_on_screen(x + TEXT_MARGIN, y + TEXT_MARGIN, right - TEXT_MARGIN,
                               bottom - TEXT_MARGIN, foreground, 0, 0, font.id, font.size_x,
                               font.size_y, text.c_str(), TEXT_BOX_TOP | TEXT_BOX_LEFT);
}
