// hyper_text.cpp - HYPER_TEXT_BASE: word layout, link hit testing, clicks
// and drawing; HYPER_TEXT's skin style.
#include "ui/toolkit/hyper_text.h"

#include <algorithm>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"

// Turns tagged text into positioned word pieces, and uses the same pieces to draw and to find the
// link under the mouse. Setting the text or changing the width rebuilds them; their positions are
// relative to the area, so moving it needs no new layout. Each monitor pass compares the left
// button with its last state and reports a link when press and release hit the same one. Layout,
// hit testing and drawing each resolve the font from the same fields, so a font changed after
// layout needs the text set again for the widths to match.
HYPER_TEXT_LINK_HANDLER hyper_text_link_handler = nullptr;

namespace {

const WM_STYLE_SET *skin_style(const char *name)
{
    if (!name || !current_skin)
        return nullptr;
    return current_skin->find_style_set(name);
}

}  // namespace

HYPER_TEXT_BASE::HYPER_TEXT_BASE(int area_width, int area_height, const WM_STYLE_SET *style)
    : WM_SCREEN_OBJECT(true)
{
    // Without a style the defaults from the class stay, and a colour the style leaves unset keeps
    // its default too.
    if (style) {
        font_id = style->font_id;
        font_x_size = style->font_x_sz;
        font_y_size = style->font_y_sz;
        if (colour_is_set(style->colour_value(WM_STYLE_SET::FG_COLOUR)))
            text_colour = style->colour_value(WM_STYLE_SET::FG_COLOUR);
        if (colour_is_set(style->colour_value(WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR)))
            link_colour = style->colour_value(WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR);
    }
    width = static_cast<int16_t>(std::max(1, area_width));
    // Remembered as a flag because height itself is overwritten by each layout.
    follows_text_height = area_height <= 0;
    height = static_cast<int16_t>(follows_text_height ? 0 : area_height);
}

HYPER_TEXT_BASE::~HYPER_TEXT_BASE() = default;

void HYPER_TEXT_BASE::set_text(const char *new_text)
{
    if (visible)
        show(false);
    tagged_text.set_text(new_text);
    lay_out();
    if (visible)
        show(false);
}

// Words go on one line while they fit; blanks stay with the word before
// them, and a word wider than the area gets a line of its own.
void HYPER_TEXT_BASE::lay_out()
{
    pieces.clear();
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    int line_x = 0, line_y = 0;
    for (const TAGGED_RUN &run : tagged_text.run_list()) {
        size_t start = 0;
        while (start < run.text.size()) {
            // A line break only moves the position and makes no piece, so breaks in a row leave
            // empty lines.
            if (run.text[start] == '\n') {
                line_x = 0;
                line_y += font.size_y;
                ++start;
                continue;
            }
            size_t end = start;
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n')
                ++end;
            // A run that begins with a blank gives a piece of blanks alone, so end still moves
            // past start and the loop goes on.
            while (end < run.text.size() && run.text[end] == ' ')
                ++end;
            const std::string word = run.text.substr(start, end - start);
            const int word_width = widget_text_width(font, word.c_str());
            // In an area 100 wide, a word of 60 followed by one of 50 would reach 110, so the
            // second starts a new line. The test of line_x keeps an overlong word from leaving an
            // empty line before it. The width includes the blanks after the word.
            if (line_x > 0 && line_x + word_width > width) {
                line_x = 0;
                line_y += font.size_y;
            }
            // The link number is stored with the piece, so a link that wraps over several lines
            // stays one link for hit testing.
            pieces.push_back({static_cast<int16_t>(line_x), static_cast<int16_t>(line_y),
                              static_cast<int16_t>(word_width), word, run.link});
            line_x += word_width;
            start = end;
        }
    }
    // The last line adds its own height: pieces on two lines of size 12 end with line_y at 12 and
    // give 24.
    laid_out_height = pieces.empty() ? 0 : line_y + font.size_y;
    if (follows_text_height)
        height = static_cast<int16_t>(laid_out_height);
}

void HYPER_TEXT_BASE::resize(int new_width, int new_height, bool children_too)
{
    // Compared before the base class call, which may change width.
    const bool new_layout = new_width != width;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    if (new_layout && width > 0)
        lay_out();
}

int HYPER_TEXT_BASE::link_at(int px, int py) const
{
    // Pieces store no height, so the font's line size gives the height of the hit box.
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    for (const PIECE &piece : pieces) {
        if (piece.link < 0)
            continue;
        const int left = x + piece.x, top = y + piece.y;
        if (px >= left && px < left + piece.width && py >= top && py < top + font.size_y)
            return piece.link;
    }
    return -1;
}

int HYPER_TEXT_BASE::monitor()
{
    if (const int code = WM_SCREEN_OBJECT::monitor())
        return code;
    if (!visible)
        return PMC_NOTHING;
    const bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    int code = PMC_NOTHING;
    if (left && !last_left) {
        pressed_link = link_at(mouse_x, mouse_y);
    } else if (!left && last_left && pressed_link >= 0) {
        // Cleared before the handler runs, so one press reports at most one click.
        const int link = pressed_link;
        pressed_link = -1;
        // Releasing elsewhere cancels the click. The match also shows that the number still
        // belongs to a current piece, so it can index the link list even if the text changed since
        // the press.
        if (link_at(mouse_x, mouse_y) == link) {
            const TAGGED_LINK &target = tagged_text.link_list()[static_cast<size_t>(link)];
            HYPER_TEXT_LINK_HANDLER handler = link_handler ? link_handler : hyper_text_link_handler;
            if (handler)
                code = handler(this, target.kind.c_str(), target.number);
        }
    }
    // Asked again on each pass while the mouse is over a link, whether or not a button is down.
    if (wm_toolkit.page_manager && link_at(mouse_x, mouse_y) >= 0)
        wm_toolkit.page_manager->cursor_request = 1;
    last_left = left;
    return code;
}

void HYPER_TEXT_BASE::draw()
{
    const WIDGET_CLIP clip(x, y, width, height);
    if (clip.is_empty())
        return;
    IMAGE *image = clip.image();
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    for (const PIECE &piece : pieces) {
        const bool is_link = piece.link >= 0;
        draw_text_effects(image, x + piece.x, y + piece.y, is_link ? link_colour : text_colour,
                          COLOUR_INVISIBLE, is_link ? link_colour : COLOUR_INVISIBLE, font.id,
                          font.size_x, font.size_y, piece.text.c_str(), 0);
    }
}

HYPER_TEXT::HYPER_TEXT(const char *style_name, int area_width, int area_height)
    : HYPER_TEXT_BASE(area_width, area_height, skin_style(style_name))
{
}

HYPER_TEXT::~HYPER_TEXT() = default;
