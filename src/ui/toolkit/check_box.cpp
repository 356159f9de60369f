// check_box.cpp - WM_CHECK_BOX: its two button parts, toggling and sizing.
#include "ui/toolkit/check_box.h"

#include <algorithm>
#include <memory>

#include "ui/toolkit/button.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "ui/toolkit/widget_images.h"

namespace {

// Lower limit in pixels for the box's sides, so a tiny font still leaves something to click.
constexpr int MIN_BOX_SIZE = 10;

}  // namespace

// A null style or caption is replaced by an empty one, so build_parts can use both without checks.
WM_CHECK_BOX::WM_CHECK_BOX(intptr_t data, WM_CALLBACK callback, int left, int top,
                           const WM_STYLE_SET *style, const char *caption, intptr_t extra_word)
    : WM_SCREEN_OBJECT(true, callback, data, extra_word)
{
    build_parts(left, top, style ? style : empty_style_set(), caption ? caption : "");
}

WM_CHECK_BOX::~WM_CHECK_BOX() = default;

void WM_CHECK_BOX::build_parts(int left, int top, const WM_STYLE_SET *style, const char *caption)
{
    const WIDGET_FONT font = resolve_widget_font(style->font_id, style->font_x_sz,
                                                 style->font_y_sz);
    // Half a character's width separates box and caption; resize uses the same value.
    gap = static_cast<int16_t>(font.size_x / 2);
    const int border = frame_style_width(style->shading_type);
    // A font 8 wide with a border of 2 gives 12; one 4 wide with a border of 1 gives 6 and is
    // raised to 10.
    const int w = std::max(font.size_x + 2 * border, MIN_BOX_SIZE);
    const int h = std::max(font.size_y + 2 * border, MIN_BOX_SIZE);
    const uint32_t text = style->colour_value(WM_STYLE_SET::FG_COLOUR);
    // Both parts carry this address as their user data, so a click on either one reaches the same
    // on_click and toggles the same state.
    const auto self = reinterpret_cast<intptr_t>(this);

    std::unique_ptr<WM_BUTTON> made_box = WM_BUTTON::WM_BUTTON_with_attributes(
        left + 1, top + 1, left + w - 3, top + h - 3, style->colour_value(WM_STYLE_SET::BG_COLOUR),
        text, "", style->font_id, style->font_x_sz, style->font_y_sz, CLICK_NORMAL,
        BUTTON_FIXED_FRAME, 0x800F, on_click, self, 0, true, BUTTON_ON_RELEASE);
    // The plain pointer is kept because release() below gives the part to add_child.
    box = made_box.get();
    // The box part asks for its active state on each monitor pass, so its active look follows
    // checked without being told.
    box->state_callback = box_is_active;
    box->state_argument = self;
    box->focusable = 1;
    add_child(made_box.release(), false);

    const int caption_left = left + w + gap;
    std::unique_ptr<WM_BUTTON> made_caption = WM_BUTTON::WM_BUTTON_with_attributes(
        caption_left, top, caption_left - 1, top + h - 1, COLOUR_INVISIBLE, text, caption,
        style->font_id, style->font_x_sz, style->font_y_sz, CLICK_NORMAL,
        BUTTON_CAPTION_LEFT | BUTTON_FIXED_FRAME, 0, on_click, self, 0, true, BUTTON_ON_RELEASE);
    caption_part = made_caption.get();
    add_child(made_caption.release(), false);

    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    // The caption part's width is read back after it is made, so the whole spans box, gap and
    // caption.
    width = static_cast<int16_t>(caption_part->width + w + gap);
    height = caption_part->height;

    // Images have to be loaded before show_state runs, since it writes a mark only when there are
    // none.
    if (!style->image_filename.empty())
        box->load_state_images(style, style->image_filename.c_str(), widget_image_folder());
    if (style->drawing_flags & SSF_DONT_RESIZE_IMAGE)
        box->button_flags |= BUTTON_DONT_STRETCH;
    struct TAKEN {
        int index;
        uint32_t WM_BUTTON::*field;
    };
    // Pairs each style colour with the caption button's field that receives it.
    static constexpr TAKEN TAKEN_COLOURS[] = {
        {WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR, &WM_BUTTON::down_text_colour},
        {WM_STYLE_SET::MOUSE_OVER_COLOUR, &WM_BUTTON::hover_background_colour},
        {WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR, &WM_BUTTON::hover_text_colour},
        {WM_STYLE_SET::FLASHING_TEXT_COLOUR, &WM_BUTTON::flashing_text_colour},
        {WM_STYLE_SET::DISABLED_COLOUR, &WM_BUTTON::disabled_background_colour},
        {WM_STYLE_SET::DISABLED_TEXT_COLOUR, &WM_BUTTON::disabled_text_colour},
        {WM_STYLE_SET::ACTIVE_TEXT_COLOUR, &WM_BUTTON::active_text_colour},
    };
    for (const TAKEN &taken : TAKEN_COLOURS) {
        const uint32_t value = style->colour_value(taken.index);
        // A colour whose top byte is zero counts as not given: 0x00FF0000 is skipped and the field
        // keeps its default, while 0xFF202020 is taken.
        if (value >> 24)
            caption_part->set_colour(&(caption_part->*taken.field), value);
    }
    show_state();
}

// With state images the box's look comes from its active state instead, and its caption is left
// alone.
void WM_CHECK_BOX::show_state()
{
    if (!box->has_state_images())
        box->set_caption(checked ? "X" : " ", false);
}

// Does not call the owner; only a click does, through on_click.
void WM_CHECK_BOX::set_checked(bool is_checked)
{
    checked = is_checked;
    show_state();
    if (visible)
        show(false);
}

void WM_CHECK_BOX::set_enabled(bool enabled)
{
    box->set_enabled(enabled);
    caption_part->set_enabled(enabled);
}

// The box gets a square slot as wide as the new height. With 120 by 20 and a gap of 4, a box
// without images is 18 wide at x + 1, y + 1, and the caption starts at x + 24 with a width of 96.
void WM_CHECK_BOX::resize(int new_width, int new_height, bool /*children_too*/)
{
    if (fixed_size)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, false);
    const int side = box_side(new_height);
    box->resize(side, side, false);
    box->move_to(x + 1, y + (new_height - side) / 2);
    caption_part->resize(new_width - gap - new_height, new_height, false);
    caption_part->move_to(x + gap + new_height, caption_part->y);
}

int WM_CHECK_BOX::box_side(int box_height) const
{
    // A thin frame image scaled down loses an edge row, so the box keeps
    // its image's own size wherever that fits.
    const int natural = box->has_state_images() ? box->state_images[BUTTON_IMAGE_UP].get_natural_width() : 0;
    // At height 20 a 14 pixel image keeps 14; a 30 pixel one, or none, gives 18.
    return natural > 0 && natural <= box_height ? natural : box_height - 2;
}

bool WM_CHECK_BOX::can_focus()
{
    return box->can_focus() || caption_part->can_focus();
}

// Answers with the check box itself, never one of its parts, so callers treat it as one object.
WM_SCREEN_OBJECT *WM_CHECK_BOX::object_at_point(int px, int py)
{
    return visible && contains_point(px, py) ? this : nullptr;
}

void WM_CHECK_BOX::hide(bool dialogs, bool /*children*/)
{
    WM_SCREEN_OBJECT::hide(dialogs, true);   // the parts go with it
}

// Toggles before calling the owner, so the owner's callback already sees the new state; its result
// goes back to the clicked part.
int WM_CHECK_BOX::on_click(WM_SCREEN_OBJECT * /*part*/, intptr_t check_box, intptr_t /*extra*/)
{
    auto *self = reinterpret_cast<WM_CHECK_BOX *>(check_box);
    self->checked = !self->checked;
    self->show_state();
    if (self->visible)
        self->show(false);
    // The part's click already played the sound.
    return fire_callback(self, false);
}

bool WM_CHECK_BOX::box_is_active(WM_BUTTON * /*button*/, intptr_t check_box)
{
    return reinterpret_cast<WM_CHECK_BOX *>(check_box)->checked;
}
