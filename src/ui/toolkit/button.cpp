// button.cpp - WM_BUTTON: construction from a style or from attributes,
// setters, state images and drawing.
#include "ui/toolkit/button.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/font.h"
#include "platform/input.h"
#include "platform/platform_error.h"
#include "platform/try_allocate.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/tooltip_label.h"
#include "ui/toolkit/widget_common.h"
#include "ui/toolkit/widget_images.h"

namespace {

// Builds a push button from a style or from explicit attributes, keeps its look up to date and
// draws it. Both ways of construction share one base constructor and init_attributes, and a style
// is then laid over those defaults. Setters store a value and ask for a redraw while the button is
// visible, so they can be called before it is shown. Drawing turns the state fields (down, active,
// hover, flashing, enabled) into colours, a shading word and perhaps a state image, then puts
// arrows and the caption on top.
constexpr int PLATFORM_ERROR_BUTTON_TITLE = 97;

// load_state_images pairs slot i with WIDGET_STATE_SUFFIXES[i], so a state added to one
// enumeration needs its counterpart at the same place in the other.
static_assert(BUTTON_IMAGE_COUNT == WIDGET_STATE_IMAGE_COUNT,
              "a button's state images are the widgets' states, in their order");

// Translates bit by bit, because styles and buttons number their flags differently and a style
// spreads them over two words. Extended flags of 0x5, for example, give BUTTON_ARROW_LEFT and
// BUTTON_INVERT_VGRADIENT. A style bit without a row here is dropped; take_style reads the
// extended bits 0x2, 0x40 and 0x80 itself.
uint32_t button_flags_from_style(const WM_STYLE_SET *style)
{
    struct MAPPING {
        uint32_t style_bit, button_bit;
    };
    static constexpr MAPPING DRAWING[] = {
        {SSF_LEFT_JUSTIFY_TEXT, BUTTON_CAPTION_LEFT}, {SSF_RIGHT_JUSTIFY_TEXT, BUTTON_CAPTION_RIGHT},
        {SSF_TOP_ALIGN_TEXT, BUTTON_CAPTION_TOP},     {SSF_BOTTOM_ALIGN_TEXT, BUTTON_CAPTION_BOTTOM},
        {SSF_DARKENED_BACKGROUND, BUTTON_DARKENED},   {SSF_HFADING, BUTTON_HGRADIENT},
        {SSF_VFADING, BUTTON_VGRADIENT},
        {SSF_USE_TEXT_COLOUR_FOR_OUTLINE, BUTTON_FRAME_IN_TEXT_COLOUR},
        {SSF_SHADOW_TEXT, BUTTON_SHADOW},             {SSF_INSET_TEXT, BUTTON_INSET},
        {SSF_CHISELED_TEXT, BUTTON_CHISELLED},        {SSF_ICON_LEFT, BUTTON_ICON_LEFT},
        {SSF_ICON_RIGHT, BUTTON_ICON_RIGHT},          {SSF_ICON_TOP, BUTTON_ICON_TOP},
        {SSF_ICON_BOTTOM, BUTTON_ICON_BOTTOM},        {SSF_ICON_ATTACH_TO_TEXT, BUTTON_ICON_ATTACHED},
        {SSF_WRAP_TEXT, BUTTON_WRAP},                 {SSF_DONT_RESIZE_IMAGE, BUTTON_DONT_STRETCH},
        {SSF_REFLECT_TEXT, BUTTON_REFLECT},
    };
    // Extended flags: arrows and the press inversion, hit testing.
    static constexpr MAPPING EXTENDED[] = {
        {0x4, BUTTON_ARROW_LEFT}, {0x8, BUTTON_ARROW_RIGHT}, {0x10, BUTTON_ARROW_UP},
        {0x20, BUTTON_ARROW_DOWN}, {0x1, BUTTON_INVERT_VGRADIENT}, {0x100, BUTTON_HIT_BY_RECT},
    };
    uint32_t flags = 0;
    for (const MAPPING &m : DRAWING)
        if (style->drawing_flags & m.style_bit)
            flags |= m.button_bit;
    for (const MAPPING &m : EXTENDED)
        if (style->extended_flags & m.style_bit)
            flags |= m.button_bit;
    // A border drawn as indented or outstanding keeps that look: drawn_shading_flags returns the
    // stored shading for such a button, whether it is down or not. Either bit without
    // SSF_DRAW_BORDER has no effect here.
    if ((style->drawing_flags & SSF_DRAW_BORDER)
        && (style->drawing_flags & (SSF_INDENT_BORDER | SSF_OUTSTANDING_BORDER)))
        flags |= BUTTON_FIXED_FRAME;
    return flags;
}

// Label flags for the caption step.
uint32_t caption_flags(uint32_t b)
{
    struct MAPPING {
        uint32_t button_bit, label_bit;
    };
    // Only flags that concern the caption and its icon have a row. Arrows, gradients and the frame
    // are left out because draw() and its helpers handle them.
    static constexpr MAPPING MAPPINGS[] = {
        {BUTTON_CAPTION_LEFT, LABEL_LEFT},   {BUTTON_CAPTION_RIGHT, LABEL_RIGHT},
        {BUTTON_CAPTION_TOP, LABEL_TOP},     {BUTTON_CAPTION_BOTTOM, LABEL_BOTTOM},
        {BUTTON_SHADOW, LABEL_SHADOW},       {BUTTON_INSET, LABEL_INSET},
        {BUTTON_CHISELLED, LABEL_CHISELLED}, {BUTTON_ICON_LEFT, LABEL_ICON_LEFT},
        {BUTTON_ICON_RIGHT, LABEL_ICON_RIGHT}, {BUTTON_ICON_TOP, LABEL_ICON_TOP},
        {BUTTON_ICON_BOTTOM, LABEL_ICON_BOTTOM}, {BUTTON_ICON_ATTACHED, LABEL_ICON_ATTACHED},
        {BUTTON_WRAP, LABEL_WRAP},           {BUTTON_REFLECT, LABEL_REFLECT},
    };
    uint32_t flags = 0;
    for (const MAPPING &m : MAPPINGS)
        if (b & m.button_bit)
            flags |= m.label_bit;
    return flags;
}

}  // namespace

// The style is made on the first call and the same object is returned from then on, so callers
// share it and must not delete it.
const WM_STYLE_SET *tooltip_style()
{
    static WM_STYLE_SET *style = [] {
        auto *made = new WM_STYLE_SET();
        made->name = "tooltip";
        made->shading_type = 3;
        *made->colour(WM_STYLE_SET::FG_COLOUR) = 0xFF000000;
        *made->colour(WM_STYLE_SET::BG_COLOUR) = 0xFFFFD000;
        *made->colour(WM_STYLE_SET::FADING_COLOUR) = 0xFFFF0000;
        made->drawing_flags = 267;
        made->shading_flags = 15;
        return made;
    }();
    return style;
}

// The styled constructor and WM_BUTTON_with_attributes both come through here, so a default that
// every button needs belongs in this body.
WM_BUTTON::WM_BUTTON(bool is_visible, WM_CALLBACK callback, intptr_t data, intptr_t extra_word)
    : WM_SCREEN_OBJECT(is_visible, callback, data, extra_word)
{
    flags |= WMF_BUTTON;
    // Starts level with the current count, so presses made before the button existed do not show
    // up as a difference.
    seen_press_count = left_press_count;
    flashing_caption.set_from_text(PARAMETER_SLOT::VALUE, "");
    // Called for its side effect only: the shared tooltip style exists once the first button does.
    tooltip_style();
}

WM_BUTTON::WM_BUTTON(intptr_t data, WM_CALLBACK callback, int left, int top, int right,
                     int bottom, const WM_STYLE_SET *style, const char *caption_text,
                     const char *tooltip_text, intptr_t extra_word, uint8_t mode)
    : WM_BUTTON(style ? style->visible != 0 : true, callback, data, extra_word)
{
    // The initializer above has already read the null style as visible; from here on an empty
    // style stands in, so the code below needs no null checks.
    if (!style)
        style = empty_style_set();
    // Font and gaps must be set before init_attributes, which uses them to place the box around
    // the caption. take_style must come after it, because init_attributes resets the shading flags
    // that the style is to decide.
    frame_style = style->shading_type;
    font_id = style->font_id;
    font_x_size = style->font_x_sz;
    font_y_size = style->font_y_sz;
    take_style_gaps(*this, *style);
    callback_mode = mode;
    init_attributes(left, top, right, bottom, caption_text);
    take_style(style, tooltip_text);
}

std::unique_ptr<WM_BUTTON> WM_BUTTON::WM_BUTTON_with_attributes(
    int left, int top, int right, int bottom, uint32_t background, uint32_t text_colour,
    const char *caption_text, uint8_t font, int font_x, int font_y, uint8_t behaviour,
    uint32_t new_flags, uint16_t new_shading, WM_CALLBACK callback, intptr_t data,
    intptr_t extra_word, bool is_visible, uint8_t mode)
{
    // The constructor without a style is protected, so make_unique cannot call it.
    std::unique_ptr<WM_BUTTON> button(new WM_BUTTON(is_visible, callback, data, extra_word));
    button->font_id = font;
    button->font_x_size = static_cast<int16_t>(font_x);
    button->font_y_size = static_cast<int16_t>(font_y);
    button->callback_mode = mode;
    // Comes before the assignments of look below: it sets shading_flags to 15 and would overwrite
    // the caller's new_shading if it ran later.
    button->init_attributes(left, top, right, bottom, caption_text);
    // The normal, active and down states share one background here, so a press shows through the
    // frame and the caption's shift rather than through a change of colour.
    button->background_colour = button->active_background_colour =
        button->down_background_colour = background;
    button->text_colour = text_colour;
    button->click_behaviour = behaviour;
    button->button_flags = new_flags;
    button->shading_flags = new_shading;
    return button;
}

WM_BUTTON::~WM_BUTTON()
{
    // A button that goes while it is dragged ends its drag in place, so a
    // handler that keeps track of running drags sees it end.
    if (dragging && drag_handler && (drag_event_mask & DRAG_DROPPED_IN_PLACE))
        drag_handler(this, nullptr, x, y, DRAG_DROPPED_IN_PLACE, drag_value, drag_data);
    delete_tooltip();
    // The toolkit keeps plain pointers to the captured and the dragged object; clearing them here
    // keeps them from pointing at a destroyed button.
    if (wm_toolkit.captured_object == this)
        wm_toolkit.captured_object = nullptr;
    if (wm_toolkit.dragged_object == this)
        wm_toolkit.dragged_object = nullptr;
}

void WM_BUTTON::init_attributes(int left, int top, int right, int bottom,
                                const char *caption_text)
{
    // The gaps must be settled first, since their sums go into the box's placement on the next
    // line.
    resolve_caption_gaps(*this);
    place_widget_box(*this, left, top, right, bottom, drawn_font(), caption_text,
                     left_gap + right_gap, top_gap + bottom_gap);
    shading_flags = 15;
    // No growing here, as the box was just placed with this caption in view. Null counts as an
    // empty caption, so a false result can only mean that the copy could not be allocated.
    if (!set_caption(caption_text ? caption_text : "", false))
        report_platform_error(PLATFORM_ERROR_BUTTON_TITLE);
    blink_mask = 32;
    focusable = 1;
}

// Lays a style over the defaults. A colour the style leaves unset keeps the value the button
// already has.
void WM_BUTTON::take_style(const WM_STYLE_SET *style, const char *tooltip_text)
{
    skin_name = style->name;
    // Without a border the whole shading word becomes 0, the corner bits included, so
    // draw_background_and_frame skips the frame.
    shading_flags = (style->drawing_flags & SSF_DRAW_BORDER) ? style->shading_flags : 0;
    button_flags = button_flags_from_style(style);
    auto take = [&](uint32_t *field, int index) {
        if (colour_is_set(style->colour_value(index)))
            set_colour(field, style->colour_value(index));
    };
    take(&background_colour, WM_STYLE_SET::BG_COLOUR);
    // The active colour first follows the background and is then replaced if the style names its
    // own. The order matters: a style with only a background colour gives an active button that
    // same colour.
    active_background_colour = background_colour;
    take(&active_background_colour, WM_STYLE_SET::ACTIVE_COLOUR);
    take(&active_text_colour, WM_STYLE_SET::ACTIVE_TEXT_COLOUR);
    take(&down_background_colour, WM_STYLE_SET::HIGHLIGHT_COLOUR);
    take(&text_colour, WM_STYLE_SET::FG_COLOUR);
    take(&down_text_colour, WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR);
    take(&gradient_end_colour, WM_STYLE_SET::FADING_COLOUR);
    take(&hover_background_colour, WM_STYLE_SET::MOUSE_OVER_COLOUR);
    take(&hover_text_colour, WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR);
    take(&flashing_text_colour, WM_STYLE_SET::FLASHING_TEXT_COLOUR);
    take(&disabled_background_colour, WM_STYLE_SET::DISABLED_COLOUR);
    take(&disabled_text_colour, WM_STYLE_SET::DISABLED_TEXT_COLOUR);
    take(&outline_colour, WM_STYLE_SET::UNDERLINE_COLOUR);
    if (colour_is_set(style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR)))
        colour = style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR);
    // The two tests run in order, so with both bits set (0xC0) the second wins and the button gets
    // CLICK_AUTO_ACTIVATE.
    if (style->extended_flags & 0x40)
        click_behaviour = CLICK_AUTO_DEPRESS;
    if (style->extended_flags & 0x80)
        click_behaviour = CLICK_AUTO_ACTIVATE;
    set_tooltip(tooltip_text);
    if (style->drawing_flags & SSF_DISABLED)
        set_enabled(false);
    indent_when_active = (style->extended_flags & 0x2) != 0;
    if (!style->image_filename.empty())
        load_state_images(style, style->image_filename.c_str(), widget_image_folder());
}

// The field must be one of this button's own colours, as the redraw is for this button. Setting
// the value it already has costs no redraw.
void WM_BUTTON::set_colour(uint32_t *field, uint32_t value)
{
    if (*field == value)
        return;
    *field = value;
    if (visible)
        redraw();
}

// Returns false for null text or a failed allocation, and the old caption then stays. The copy is
// complete before the old text is released, so there is no half-changed state.
bool WM_BUTTON::set_caption(const char *text, bool grow)
{
    if (!text)
        return false;
    const size_t length = std::strlen(text);
    std::unique_ptr<char[]> copy = try_make_array<char>(length + 1);
    if (!copy)
        return false;
    std::memcpy(copy.get(), text, length + 1);
    if (visible)
        redraw();
    caption = std::move(copy);
    if (tooltip_is_caption)
        delete_tooltip();   // the next hover sees whether the new one is cut
    // Only widens, never narrows. With gaps of 4 on both sides and a text of 60 pixels, 69 are
    // needed: a button 50 wide grows to 69, one 100 wide stays as it is.
    if (grow) {
        const WIDGET_FONT font = resolve_widget_font(255, -1, -1);
        const int needed = left_gap + widget_text_width(font, text) + right_gap + 1;
        if (needed >= width)
            resize(needed, height, false);
    }
    return true;
}

void WM_BUTTON::set_tooltip(const char *text)
{
    delete_tooltip();
    // Marks the text as set explicitly, so a later set_caption leaves this tooltip alone. Null or
    // empty text ends here with no tooltip at all.
    tooltip_is_caption = false;
    if (!text || !*text)
        return;
    tooltip = new TOOLTIP_LABEL(text, &tooltip);
}

void WM_BUTTON::delete_tooltip()
{
    delete_tooltip_label(&tooltip);
}

void WM_BUTTON::set_enabled(bool is_enabled)
{
    if (enabled == is_enabled)
        return;
    enabled = is_enabled;
    // A button disabled in mid-press must let go, or it would still count as down when it is
    // enabled again.
    if (!enabled)
        down = false;
    if (visible)
        redraw();
}

void WM_BUTTON::set_caption_indent(int16_t indent)
{
    // Replaces the left gap only; the box keeps its size, and the next growing set_caption counts
    // the new gap.
    left_gap = indent;
    if (visible)
        redraw();
}

void WM_BUTTON::set_draw_flags(uint32_t new_flags)
{
    if (button_flags == new_flags)
        return;
    // Replaces the whole word, so a caller that wants to change one flag must pass the others
    // along with it.
    button_flags = new_flags;
    if (visible)
        redraw();
}

void WM_BUTTON::set_image(const IMAGE *image)
{
    // Null leaves the present icon in place; it does not remove it.
    if (!image)
        return;
    icon.copy(image);
    if (visible)
        redraw();
}

void WM_BUTTON::set_flashing_caption(const char *text)
{
    // Null is stored as empty text, which makes caption_layout show the normal caption even while
    // the button flashes.
    flashing_caption.set_from_text(PARAMETER_SLOT::VALUE, text ? text : "");
    if (visible)
        redraw();
}

void WM_BUTTON::set_shortcut_key(int32_t virtual_key)
{
    shortcut_key = virtual_key;
}

bool WM_BUTTON::can_focus()
{
    return enabled && focusable;
}

void WM_BUTTON::hide(bool dialogs, bool children)
{
    hide_tooltip();
    WM_SCREEN_OBJECT::hide(dialogs, children);
}

void WM_BUTTON::redraw()
{
    show_pending = 1;
    invalidate(this);
}

bool WM_BUTTON::load_state_images(const WM_STYLE_SET * /*style*/, const char *image_name,
                                  const char *folder)
{
    // The old images go first, so an empty name or a failed load leaves the button without them
    // and draw() falls back to the filled background and frame.
    clear_state_images();
    if (!image_name || !*image_name)
        return false;
    const std::string name = image_name;
    for (int i = 0; i < BUTTON_IMAGE_COUNT; ++i)
        state_images[i].load((name + WIDGET_STATE_SUFFIXES[i]).c_str(), folder, skin_image_load_flags);
    // Up and down may share one picture stored under the plain name. If neither suffixed file
    // loads but the plain one does, both slots hold it and the button counts as having images. The
    // other states stay empty and are passed over when drawing.
    for (int i : {BUTTON_IMAGE_UP, BUTTON_IMAGE_DOWN})
        if (state_images[i].is_empty())
            state_images[i].load(image_name, folder, skin_image_load_flags);
    return has_state_images();
}

void WM_BUTTON::clear_state_images()
{
    for (FRAME_IMAGE_SET &set : state_images)
        set.release();
}

// Both are required because state_image_to_draw returns the up or down slot as its last resort
// without testing it.
bool WM_BUTTON::has_state_images() const
{
    return !state_images[BUTTON_IMAGE_UP].is_empty() && !state_images[BUTTON_IMAGE_DOWN].is_empty();
}

int WM_BUTTON::update(bool dialog_mode)
{
    // The call also writes the current phase into flashing, which the colours, the image and the
    // caption all read.
    if (follow_blink(flashing_caption.get_text(), visible, blink_mask, &flashing))
        redraw();
    return WM_SCREEN_OBJECT::update(dialog_mode);
}

bool WM_BUTTON::contains_point(int px, int py)
{
    // The up image decides the shape in every state, so the area that can be hit does not change
    // when a press or hover shows another picture.
    const bool shaped = has_state_images() && !(button_flags & BUTTON_HIT_BY_RECT);
    return widget_contains_point(*this, px, py, shaped ? &state_images[BUTTON_IMAGE_UP] : nullptr);
}

// Picks the first state that applies and has a picture, the most specific first: dragging,
// flashing, down, active, then the plain states. Call it only when has_state_images is true, as
// the up and down slots are returned untested.
int WM_BUTTON::state_image_to_draw(bool is_pressed) const
{
    const bool hovered = hover || is_focused();
    auto present = [&](int slot) { return !state_images[slot].is_empty(); };
    if (dragging && present(BUTTON_IMAGE_DRAGGING))
        return BUTTON_IMAGE_DRAGGING;
    if (flashing && present(BUTTON_IMAGE_FLASHING))
        return BUTTON_IMAGE_FLASHING;
    if (down && present(BUTTON_IMAGE_HIGHLIGHTED))
        return BUTTON_IMAGE_HIGHLIGHTED;
    // An active button prefers its active pictures even over the plain disabled one: disabled,
    // with only the active up picture present, it shows that. With no fitting active picture it
    // falls through to the plain states.
    if (active) {
        if (!enabled && present(BUTTON_IMAGE_ACTIVE_DISABLED))
            return BUTTON_IMAGE_ACTIVE_DISABLED;
        if (is_pressed && present(BUTTON_IMAGE_ACTIVE_DOWN))
            return BUTTON_IMAGE_ACTIVE_DOWN;
        if (hovered && present(BUTTON_IMAGE_ACTIVE_OVER))
            return BUTTON_IMAGE_ACTIVE_OVER;
        if (present(BUTTON_IMAGE_ACTIVE_UP))
            return BUTTON_IMAGE_ACTIVE_UP;
    }
    // A missing disabled or over image falls back to the up image.
    if (!enabled && present(BUTTON_IMAGE_DISABLED))
        return BUTTON_IMAGE_DISABLED;
    if (is_pressed)
        return BUTTON_IMAGE_DOWN;
    if (hovered && present(BUTTON_IMAGE_OVER))
        return BUTTON_IMAGE_OVER;
    return BUTTON_IMAGE_UP;
}

// The pressed bit is worked out from the state at each draw, and a stored one is overridden unless
// the frame is fixed. draw() reads the same bit to choose the image and the gradient's direction,
// so a fixed frame holds those steady too.
uint16_t WM_BUTTON::drawn_shading_flags() const
{
    if (button_flags & BUTTON_FIXED_FRAME)
        return shading_flags;
    const bool is_pressed = down || (active && indent_when_active);
    return is_pressed ? static_cast<uint16_t>(shading_flags | SHADING_PRESSED)
                      : static_cast<uint16_t>(shading_flags & ~SHADING_PRESSED);
}

void WM_BUTTON::draw_background_and_frame(uint16_t shading, uint32_t background, int radius)
{
    // The edges are inclusive: x 10 and width 100 give a right edge of 109.
    const int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    const bool is_pressed = (shading & SHADING_PRESSED) != 0;
    const uint16_t corners = shading & SHADING_CORNER_MASK;
    // Darkening works on what is already on the screen, so the background colour and the gradient
    // flags are ignored.
    if (button_flags & BUTTON_DARKENED) {
        shade_rounded_rect_on_screen(50, radius, corners, left, top, right, bottom);
    } else {
        WIDGET_FILL kind = WIDGET_FILL::PLAIN;
        // The gradient across wins if both flags are set, and only the vertical one can turn round
        // on a press.
        if (button_flags & BUTTON_HGRADIENT)
            kind = WIDGET_FILL::ACROSS;
        else if (button_flags & BUTTON_VGRADIENT)
            kind = is_pressed && (button_flags & BUTTON_INVERT_VGRADIENT) ? WIDGET_FILL::UP
                                                                          : WIDGET_FILL::DOWN;
        fill_widget_background(corners, radius, left, top, right, bottom, background,
                               gradient_end_colour, kind);
    }
    // The low four bits ask for a frame; when all are 0 only the fill is drawn. The frame comes
    // after the fill, which would otherwise cover it.
    if (shading & 0xF)
        draw_widget_frame(*this, left, top, right, bottom, shading, background, radius,
                          (button_flags & BUTTON_FRAME_IN_TEXT_COLOUR) ? &text_colour : nullptr);
}

void WM_BUTTON::draw()
{
    const WIDGET_CLIP clip(x, y, width, height);
    if (clip.is_empty())
        return;
    IMAGE *image = clip.image();
    const int right = x + width - 1, bottom = y + height - 1;
    const int radius = widget_corner_radius(width, height);
    const bool hovered = hover || is_focused() || show_as_focused;
    const bool use_active = active && !ignore_active_for_colours;

    // Each later test overrides the earlier ones, so the order is the ranking: hover, active,
    // down, flashing, disabled. A colour that is not set leaves the previous choice, except that
    // active replaces hover without a test.
    uint32_t background = hovered && colour_is_set(hover_background_colour) ? hover_background_colour
                                                                       : background_colour;
    if (use_active)
        background = active_background_colour;
    if (down && colour_is_set(down_background_colour))
        background = down_background_colour;
    if (flashing && colour_is_set(flashing_background_colour))
        background = flashing_background_colour;
    if (!enabled && colour_is_set(disabled_background_colour))
        background = disabled_background_colour;

    // The ranking differs from the background's: hover comes after active, down and flashing. A
    // hovered button that is down takes the down background but the hover text colour, if both are
    // set; only the disabled colour overrides that.
    uint32_t text = use_active && colour_is_set(active_text_colour) ? active_text_colour : text_colour;
    if (down && colour_is_set(down_text_colour))
        text = down_text_colour;
    if (flashing && colour_is_set(flashing_text_colour))
        text = flashing_text_colour;
    if (hovered && colour_is_set(hover_text_colour))
        text = hover_text_colour;
    if (!enabled && colour_is_set(disabled_text_colour))
        text = disabled_text_colour;

    const uint16_t shading = drawn_shading_flags();
    const bool is_pressed = (shading & SHADING_PRESSED) != 0;

    // State images replace both fill and frame, so the background chosen above is then unused;
    // arrows and caption are still drawn over the picture.
    if (has_state_images()) {
        state_images[state_image_to_draw(is_pressed)].draw(
            x, y, right, bottom, !(button_flags & BUTTON_DONT_STRETCH), image, BLIT_BLEND, false);
    } else {
        draw_background_and_frame(shading, background, radius);
    }

    static constexpr struct {
        uint32_t flag;
        int direction;
    } ARROWS[] = {{BUTTON_ARROW_LEFT, ARROW_LEFT}, {BUTTON_ARROW_RIGHT, ARROW_RIGHT},
                  {BUTTON_ARROW_UP, ARROW_UP},     {BUTTON_ARROW_DOWN, ARROW_DOWN}};
    // The flags are tested independently, so one button can carry several arrows, all in the text
    // colour chosen above.
    for (const auto &arrow : ARROWS)
        if (button_flags & arrow.flag)
            draw_arrow(y, x, right, bottom, text, arrow.direction, -1, -1);

    CAPTION_LAYOUT layout = caption_layout();
    // caption_layout does not fill in a state-dependent colour, so it must be set before drawing.
    layout.colour = text;
    draw_caption(layout);
}

CAPTION_LAYOUT WM_BUTTON::caption_layout() const
{
    CAPTION_LAYOUT layout;
    // Pressed buttons show their caption one pixel down and right.
    const int offset = down && !has_state_images() ? 1 : 0;
    // The offset shifts the box without resizing it: x 10 and width 100 give 10 to 109, or 11 to
    // 110 while down without state images.
    set_caption_box(layout, *this, x + offset, y + offset, x + width - 1 + offset, y + height - 1 + offset);
    layout.flags = caption_flags(button_flags);
    // Set even for a disabled button, whose state shows through the text colour that draw() picks.
    layout.enabled_look = true;
    // Points at the button's own icon, so the layout must not outlive the button.
    layout.icon = &icon;
    const char *flash = flashing_caption.get_text();
    // The flashing text shows only during the flashing phase and only if it is not empty;
    // otherwise the normal caption stands.
    layout.text = flashing && flash && *flash ? flash : get_caption();
    layout.outline = outline_colour;
    layout.font = drawn_font();
    return layout;
}
