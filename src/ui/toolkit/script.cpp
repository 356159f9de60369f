// script.cpp - WM_SCRIPT: construction from a style, flashing text, hover
// reports, hit testing and drawing.
#include "ui/toolkit/script.h"

#include <string>

#include "platform/input.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_images.h"

namespace {

bool is_set(uint32_t colour)
{
    return (colour >> 24) != 0;
}

}  // namespace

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
    if (!style)
        style = empty_style_set();
    frame_style = style->shading_type;
    label_flags = label_flags_from_style(style->drawing_flags);
    const bool indented = (style->drawing_flags & SSF_DRAW_BORDER)
                          && (style->drawing_flags & SSF_INDENT_BORDER);
    shading_flags = static_cast<uint16_t>(style->shading_flags | (indented ? SHADING_PRESSED : 0));
    init_attributes(style, left, top, right, bottom);
    if (is_set(style->colour_value(WM_STYLE_SET::FADING_COLOUR)))
        gradient_end_colour = style->colour_value(WM_STYLE_SET::FADING_COLOUR);
    if (!style->image_filename.empty())
        load_state_images(style);
    if (is_set(style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR)))
        colour = style->colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR);
    if (is_set(style->colour_value(WM_STYLE_SET::FLASHING_TEXT_COLOUR)))
        flashing_text_colour = style->colour_value(WM_STYLE_SET::FLASHING_TEXT_COLOUR);
    if (is_set(style->colour_value(WM_STYLE_SET::UNDERLINE_COLOUR)))
        outline_colour = style->colour_value(WM_STYLE_SET::UNDERLINE_COLOUR);
}

WM_SCRIPT::~WM_SCRIPT() = default;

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
    left_gap = static_cast<int16_t>(resolve_widget_gap(style->border_left_gap, frame_style));
    right_gap = static_cast<int16_t>(resolve_widget_gap(style->border_right_gap, frame_style));
    top_gap = static_cast<int16_t>(resolve_widget_gap(style->border_top_gap, frame_style));
    bottom_gap = static_cast<int16_t>(resolve_widget_gap(style->border_bottom_gap, frame_style));
    icon_x_spacing = style->x_spacing < 0 ? left_gap : style->x_spacing;
    icon_y_spacing = style->y_spacing < 0 ? top_gap : style->y_spacing;
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    int w = right - left + 1;
    if (w <= 0)
        w = widget_text_width(font, get_text()) + left_gap + right_gap;
    int h = bottom - top + 1;
    if (h <= 0)
        h = font.size_y + top_gap + bottom_gap;
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    outline_colour = flashing_text_colour = COLOUR_INVISIBLE;
    gradient_end_colour = 0xFF000000;
    draw_background = true;
    flashing = false;
    enabled_look = true;
    blink_mask = 32;
    attached_object = nullptr;
    hover_callback = nullptr;
}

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

void WM_SCRIPT::ask_redraw()
{
    if (visible)
        show(false);
}

void WM_SCRIPT::set_text(const char *new_text, bool grow)
{
    ask_redraw();
    text.set_from_text(PARAMETER_SLOT::VALUE, new_text ? new_text : "");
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
    const char *flash = flashing_text.get_text();
    if (flash && *flash && visible) {
        const bool now = (wm_toolkit.blink_bits & blink_mask) != 0;
        if (now != flashing) {
            flashing = now;
            ask_redraw();
        }
    }
    return WM_SCREEN_OBJECT::update(dialog_mode);
}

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
    if (code != PMC_NOTHING)
        return code;
    return WM_SCREEN_OBJECT::monitor();
}

bool WM_SCRIPT::contains_point(int px, int py)
{
    if (!visible)
        return false;
    if (child_contains(px, py))
        return true;
    if (px < x || py < y || px >= x + width || py >= y + height)
        return false;
    if (!background_image.is_empty() && !(label_flags & LABEL_HIT_BY_RECT))
        return background_image.is_opaque_at(px - x, py - y, width, height);
    return true;
}

void WM_SCRIPT::draw()
{
    IMAGE *image = widget_target_image();
    CLIP_SAVER saver(image);
    const int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    image->narrow_clip_rect(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom));
    if (image->clip_is_empty())
        return;
    const int radius = widget_corner_radius(width, height);
    const uint16_t corners = shading_flags & SHADING_CORNER_MASK;
    const bool flash_background = flashing && is_set(flashing_background_colour);
    const uint32_t fill = flash_background ? flashing_background_colour : background_colour;
    const bool stretch = !(label_flags & LABEL_DONT_STRETCH);

    if (flashing && !flashing_background_image.is_empty()) {
        flashing_background_image.draw(left, top, right, bottom, stretch, image, BLIT_BLEND, false);
    } else if (!background_image.is_empty()) {
        background_image.draw(left, top, right, bottom, stretch, image, BLIT_BLEND, false);
    } else if (draw_background) {
        if ((label_flags & LABEL_DARKENED) && !flash_background) {
            shade_rounded_rect_on_screen(50, radius, corners, left, top, right, bottom);
        } else if (is_set(fill)) {
            if (label_flags & LABEL_HGRADIENT)
                fill_rounded_rect_hgradient_on_screen(corners, radius, left, top, right, bottom,
                                                      fill, gradient_end_colour);
            else if (label_flags & LABEL_VGRADIENT)
                fill_rounded_rect_vgradient_on_screen(corners, radius, left, top, right, bottom,
                                                      fill, gradient_end_colour);
            else
                fill_rounded_rect_on_screen(corners, radius, left, top, right, bottom, fill);
        }
        if (label_flags & (LABEL_INDENTED_FRAME | LABEL_RAISED_FRAME)) {
            const uint32_t saved_line = frame_colours.line;
            if (label_flags & LABEL_FRAME_IN_TEXT_COLOUR)
                frame_colours.line = text_colour;
            const uint32_t frame_flags =
                (shading_flags & ~SHADING_PRESSED)
                | ((label_flags & LABEL_INDENTED_FRAME) ? FRAME_SUNKEN : 0);
            draw_frame(top, this, left, right, bottom, frame_flags, fill, frame_style,
                       static_cast<uint16_t>(radius));
            frame_colours.line = saved_line;
        }
    }

    CAPTION_LAYOUT caption;
    caption.left = left;
    caption.top = top;
    caption.right = right;
    caption.bottom = bottom;
    caption.left_gap = left_gap;
    caption.right_gap = right_gap;
    caption.top_gap = top_gap;
    caption.bottom_gap = bottom_gap;
    caption.icon_x_spacing = icon_x_spacing;
    caption.icon_y_spacing = icon_y_spacing;
    caption.flags = label_flags;
    caption.enabled_look = enabled_look;
    caption.icon = &icon;
    caption.text = flashing ? flashing_text.get_text() : get_text();
    caption.colour = flashing && is_set(flashing_text_colour) ? flashing_text_colour : text_colour;
    caption.outline = outline_colour;
    caption.font = drawn_font();
    draw_caption(caption);
}

void copy_image_to_script(const IMAGE *image, WM_SCRIPT *label)
{
    if (!image || !label)
        return;
    label->icon.create(image->width, image->height);
    if (image->has_pixels())
        label->icon.blit(0, 0, image, 0, 0, image->width, image->height, BLIT_COPY);
    if (label->visible)
        label->show(false);
}
