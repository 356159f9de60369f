// script.cpp - WM_SCRIPT: construction from a style, flashing text, hover
// reports, hit testing and drawing.
#include "ui/toolkit/script.h"

#include <cstring>
#include <string>

#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/tooltip_label.h"
#include "ui/toolkit/widget_common.h"
#include "ui/toolkit/widget_images.h"

// Builds a text label from a style, lets it flash, and reports when the pointer enters or leaves
// it. update hands the flashing flag to follow_blink and asks for a redraw when that reports a
// change. draw and the tooltip step both take the caption from caption_layout, so the text tested
// for being cut is the text that gets drawn. monitor serves the attached object, the hover
// callback and the tooltip before the base class walks the children.
const WM_STYLE_SET *empty_style_set()
{
    static const WM_STYLE_SET empty;
    return &empty;
}

WM_SCRIPT::WM_SCRIPT(const WM_STYLE_SET *style, int left, int top, int right, int bottom,
                     const char *label_text)
    : WM_SCREEN_OBJECT(true), text(label_text ? label_text : "")
{
    flashing_text.set_from_text(PARAMETER_SLOT::VALUE, "");
    // A null style becomes the shared empty one, so the code below reads it without further tests.
    if (!style)
        style = empty_style_set();
    frame_style = style->shading_type;
    skin_name = style->name;
    label_flags = label_flags_from_style(style->drawing_flags);
    const bool indented = (style->drawing_flags & SSF_DRAW_BORDER)
                          && (style->drawing_flags & SSF_INDENT_BORDER);
    shading_flags = static_cast<uint16_t>(style->shading_flags | (indented ? SHADING_PRESSED : 0));
    // Must come before the optional colours below: it resets the gradient end, outline and
    // flashing text colours, and would wipe out what the style sets.
    init_attributes(style, left, top, right, bottom);
    if (colour_is_set(style->colour_value(WM_STYLE_SET::FADING_COLOUR)))
        gradient_end_colour = style->colour_value(WM_STYLE_SET::FADING_COLOUR);
    if (!style->image_filename.empty())
        load_state_images(style);
    if (colour_is_set(style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR)))
        colour = style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR);
    if (colour_is_set(style->colour_value(WM_STYLE_SET::FLASHING_TEXT_COLOUR)))
        flashing_text_colour = style->colour_value(WM_STYLE_SET::FLASHING_TEXT_COLOUR);
    if (colour_is_set(style->colour_value(WM_STYLE_SET::UNDERLINE_COLOUR)))
        outline_colour = style->colour_value(WM_STYLE_SET::UNDERLINE_COLOUR);
}

WM_SCRIPT::~WM_SCRIPT()
{
    delete_tooltip_label(&whole_text_tip);
}

void WM_SCRIPT::init_attributes(const WM_STYLE_SET *style, int left, int top, int right,
                                int bottom)
{
    const WIDGET_FONT font = resolve_widget_font(style->font_id, style->font_x_sz,
                                                 style->font_y_sz);
    font_id = static_cast<uint8_t>(font.id);
    font_x_size = static_cast<int16_t>(font.size_x);
    font_y_size = static_cast<int16_t>(font.size_y);
    text_colour = style->colour_value(WM_STYLE_SET::FG_COLOUR);
    background_colour = style->colour_value(WM_STYLE_SET::BG_COLOUR);
    // The gaps are settled first, since the box placed below takes their sums, and the caption
    // text, into account.
    take_style_gaps(*this, *style);
    resolve_caption_gaps(*this);
    place_widget_box(*this, left, top, right, bottom, font, get_text(), left_gap + right_gap,
                     top_gap + bottom_gap);
    outline_colour = flashing_text_colour = COLOUR_INVISIBLE;
    gradient_end_colour = 0xFF000000;
    draw_background = true;
    flashing = false;
    enabled_look = true;
    // 32 is bit 5, which in blink_bits flips every 2000 ms.
    blink_mask = 32;
    attached_object = nullptr;
    hover_callback = nullptr;
}

// For the name "panel" this tries "panel", then "panel_up", and separately "panel_flashing". A
// missing flashing picture is no failure: draw then uses the normal one. Releasing both first
// keeps pictures of an earlier style from staying behind.
void WM_SCRIPT::load_state_images(const WM_STYLE_SET *style)
{
    background_image.release();
    flashing_background_image.release();
    const std::string &name = style->image_filename;
    if (name.empty())
        return;
    const char *folder = widget_image_folder();
    if (!background_image.load(name.c_str(), folder, skin_image_load_flags))
        background_image.load((name + "_up").c_str(), folder, skin_image_load_flags);
    flashing_background_image.load((name + "_flashing").c_str(), folder, skin_image_load_flags);
}

const char *WM_SCRIPT::get_text() const
{
    const char *value = text.get_text();
    return value ? value : "";
}

// The test matters because show also sets visible: without it, changing the text of a hidden label
// would make it appear.
void WM_SCRIPT::ask_redraw()
{
    if (visible)
        show(false);
}

void WM_SCRIPT::set_text(const char *new_text, bool grow)
{
    ask_redraw();
    text.set_from_text(PARAMETER_SLOT::VALUE, new_text ? new_text : "");
    if (whole_text_tip && whole_text_tip->visible)
        whole_text_tip->hide(false, false);   // of the old text: renewed on the next entering
    // Makes the next tip step count as a new entering, so the new text is measured and the wait
    // starts over.
    is_tip_hover = false;
    // Only widens: a text 80 pixels wide needs 81, so a label of 60 becomes 81 and one of 100
    // stays. The second redraw request covers the widened box.
    if (grow) {
        const WIDGET_FONT font = resolve_widget_font(255, -1, -1);
        const int needed = widget_text_width(font, get_text()) + 1;
        if (needed >= width)
            width = static_cast<int16_t>(needed);
        ask_redraw();
    }
}

void WM_SCRIPT::set_flashing_text(const char *new_text)
{
    flashing_text.set_from_text(PARAMETER_SLOT::VALUE, new_text ? new_text : "");
    ask_redraw();
}

int WM_SCRIPT::update(bool dialog_mode)
{
    if (follow_blink(flashing_text.get_text(), visible, blink_mask, &flashing))
        ask_redraw();
    return WM_SCREEN_OBJECT::update(dialog_mode);
}

// The attached object's code is held back until the hover and tip steps have run, so their state
// stays current even when that object reports something. hover_callback fires only when inside
// changes, not on each frame.
int WM_SCRIPT::monitor()
{
    get_mouse_button_count();
    int code = attached_object ? attached_object->monitor() : PMC_NOTHING;
    if (hover_callback) {
        const bool inside = contains_point(mouse_x, mouse_y);
        if (inside != last_inside) {
            last_inside = inside;
            hover_callback(this, inside, hover_user_data, hover_extra);
        }
    }
    whole_text_tip_step();
    if (code != PMC_NOTHING)
        return code;
    return WM_SCREEN_OBJECT::monitor();
}

void WM_SCRIPT::whole_text_tip_step()
{
    // A held left button counts as having left the label, so the tip's wait starts again after the
    // release.
    const bool is_hover = visible && !(mouse_buttons & MOUSE_LEFT) && contains_point(mouse_x, mouse_y);
    if (!is_hover) {
        if (is_tip_hover && whole_text_tip && whole_text_tip->visible)
            whole_text_tip->hide(false, false);
        is_tip_hover = false;
        return;
    }
    const int64_t now = get_time_seconds();
    if (!is_tip_hover) {
        is_tip_hover = true;
        tip_hover_start_seconds = now;
        // Whether the caption is shortened is seen on entering: the text
        // or the box may have changed since. A tip once made stays (it may
        // be a child of the host being walked) and takes the new text.
        const CAPTION_LAYOUT layout = caption_layout();
        is_tip_due = caption_fit(layout).is_cut();
        if (!is_tip_due)
            return;
        if (!whole_text_tip) {
            whole_text_tip = new TOOLTIP_LABEL(layout.text, &whole_text_tip);
        } else if (std::strcmp(whole_text_tip->get_text(), layout.text) != 0) {
            whole_text_tip->set_text(layout.text);
            int tip_width = 0, tip_height = 0;
            measure_text(tooltip_style(), layout.text, &tip_width, &tip_height);
            // Only the width follows the new text; the tip keeps its height.
            whole_text_tip->resize(tip_width, whole_text_tip->height, false);
        }
        return;
    }
    // The times are whole numbers and must differ by at least 2: entered at 10, the tip is not
    // shown at 11 but is from 12 on. With whole seconds the real wait lies between one and two
    // seconds.
    if (whole_text_tip && is_tip_due && now - tip_hover_start_seconds > 1)
        show_tooltip_label(whole_text_tip, this, mouse_x, tooltip_label_top(*whole_text_tip, *this, mouse_y));
}

bool WM_SCRIPT::contains_point(int px, int py)
{
    // The picture takes part in the hit test only when there is one and LABEL_HIT_BY_RECT is not
    // set.
    const bool shaped = !background_image.is_empty() && !(label_flags & LABEL_HIT_BY_RECT);
    return widget_contains_point(*this, px, py, shaped ? &background_image : nullptr);
}

void WM_SCRIPT::draw()
{
    const WIDGET_CLIP clip(x, y, width, height);
    if (clip.is_empty())
        return;
    IMAGE *image = clip.image();
    // right and bottom are the last pixels inside: x 10 and width 20 give right 29.
    const int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    const int radius = widget_corner_radius(width, height);
    const uint16_t corners = shading_flags & SHADING_CORNER_MASK;
    // Without a flashing background colour the normal background stays, and only the caption
    // changes while flashing.
    const bool flash_background = flashing && colour_is_set(flashing_background_colour);
    const uint32_t fill = flash_background ? flashing_background_colour : background_colour;
    const bool stretch = !(label_flags & LABEL_DONT_STRETCH);

    // One background is chosen, in this order: flashing picture, normal picture, painted fill.
    // Frame and gradient belong to the painted fill, so a label with a picture shows neither.
    if (flashing && !flashing_background_image.is_empty()) {
        flashing_background_image.draw(left, top, right, bottom, stretch, image, BLIT_BLEND, false);
    } else if (!background_image.is_empty()) {
        background_image.draw(left, top, right, bottom, stretch, image, BLIT_BLEND, false);
    } else if (draw_background) {
        if ((label_flags & LABEL_DARKENED) && !flash_background) {
            shade_rounded_rect_on_screen(50, radius, corners, left, top, right, bottom);
        } else {
            // With both gradient flags set, the one across wins.
            const WIDGET_FILL kind = (label_flags & LABEL_HGRADIENT)   ? WIDGET_FILL::ACROSS
                                     : (label_flags & LABEL_VGRADIENT) ? WIDGET_FILL::DOWN
                                                                       : WIDGET_FILL::PLAIN;
            fill_widget_background(corners, radius, left, top, right, bottom, fill,
                                   gradient_end_colour, kind);
        }
        if (label_flags & (LABEL_INDENTED_FRAME | LABEL_RAISED_FRAME)) {
            const uint32_t frame_flags =
                (shading_flags & ~SHADING_PRESSED)
                | ((label_flags & LABEL_INDENTED_FRAME) ? FRAME_SUNKEN : 0);
            draw_widget_frame(*this, left, top, right, bottom, frame_flags, fill, radius,
                              (label_flags & LABEL_FRAME_IN_TEXT_COLOUR) ? &text_colour
                                                                         : nullptr);
        }
    }

    draw_caption(caption_layout());
}

// While the label flashes, this yields the flashing text, so a tip that becomes due in that phase
// carries it too. The layout points at the label's own icon and must not outlive the label.
CAPTION_LAYOUT WM_SCRIPT::caption_layout() const
{
    CAPTION_LAYOUT caption;
    set_caption_box(caption, *this, x, y, x + width - 1, y + height - 1);
    caption.flags = label_flags;
    caption.enabled_look = enabled_look;
    caption.icon = &icon;
    caption.text = flashing ? flashing_text.get_text() : get_text();
    caption.colour = flashing && colour_is_set(flashing_text_colour) ? flashing_text_colour : text_colour;
    caption.outline = outline_colour;
    caption.font = drawn_font();
    return caption;
}

void copy_image_to_script(const IMAGE *image, WM_SCRIPT *label)
{
    if (!image || !label)
        return;
    // The icon takes the image's size even when there are no pixels to copy. It is a copy, so
    // later changes to the image do not show in the label.
    label->icon.create(image->width, image->height);
    if (image->has_pixels())
        label->icon.blit(0, 0, image, 0, 0, image->width, image->height, BLIT_COPY);
    if (label->visible)
        label->show(false);
}
