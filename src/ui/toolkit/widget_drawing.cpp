// widget_drawing.cpp - rounded fills, boxed text, caption placement and
// style metrics shared by the widgets.
#include "ui/toolkit/widget_drawing.h"

#include <algorithm>
#include <string>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/text_encoding.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"

namespace {

// Draws rounded fills, icons and captions on the current target image and works out the fonts,
// gaps and text widths they need. The fills share one helper that narrows coordinates to 16 bits
// and picks the corners. A caption is first fitted to its room by caption_fit(), shortened by
// fitted_caption_text() if it is still too wide, and then placed and drawn by draw_caption() along
// with its icon. The clip rectangle belongs to the image and is shared, so code here that narrows
// it holds a CLIP_SAVER to put it back.
int16_t to16(int value)
{
    // Values out of range stop at the limit instead of wrapping: 40000 becomes 32767, where a bare
    // cast would give -25536.
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

uint8_t corners_of(uint16_t corner_mask)
{
    // The mask drops the other flag bits, and the shift moves the corner bits four places down to
    // where the drawing primitive takes them.
    return static_cast<uint8_t>((corner_mask & SHADING_CORNER_MASK) >> 4);
}

void rounded(uint16_t corner_mask, int radius, int left, int top, int right, int bottom,
             uint32_t colour1, uint32_t colour2, int percent, int mode)
{
    // The primitive draws nothing below radius 1; square corners need none.
    const uint8_t corners = radius < 1 ? 0 : corners_of(corner_mask);
    widget_target_image()->draw_rounded_rect(to16(left), to16(top), to16(right), to16(bottom),
                                             to16(std::max(radius, 1)), corners, colour1, colour2,
                                             percent, mode);
}

// The icon drawn centred in its box, clipped to it.
void draw_icon_in_box(IMAGE *image, const IMAGE *icon, int left, int top, int right, int bottom)
{
    // Puts the clip back on both ways out, so the caption's text is not held to the icon's box.
    CLIP_SAVER saver(image);
    image->narrow_clip_rect(to16(left), to16(top), to16(right), to16(bottom));
    if (image->clip_is_empty())
        return;
    // In a box from 10 to 29 an icon 16 wide starts at 12. One 24 wide starts at 8, and the clip
    // cuts 2 pixels off each side.
    const int icon_x = left + (right - left + 1 - icon->width) / 2;
    const int icon_y = top + (bottom - top + 1 - icon->height) / 2;
    icon->draw_to(image, to16(icon_x), to16(icon_y), BLIT_BLEND);
}

}  // namespace

// Measuring and drawing both have to go through this image, since unset font values are taken from
// it and a different image could give other widths.
IMAGE *widget_target_image()
{
    return wm_toolkit.target_image ? wm_toolkit.target_image : get_screen_image();
}

void fill_rounded_rect_on_screen(uint16_t corner_mask, int radius, int left, int top, int right,
                                 int bottom, uint32_t colour)
{
    rounded(corner_mask, radius, left, top, right, bottom, colour, colour, 0, ROUNDED_BLEND);
}

void fill_rounded_rect_hgradient_on_screen(uint16_t corner_mask, int radius, int left, int top,
                                           int right, int bottom, uint32_t start_colour,
                                           uint32_t end_colour)
{
    rounded(corner_mask, radius, left, top, right, bottom, start_colour, end_colour, 0,
            ROUNDED_HORIZONTAL_GRADIENT);
}

void fill_rounded_rect_vgradient_on_screen(uint16_t corner_mask, int radius, int left, int top,
                                           int right, int bottom, uint32_t start_colour,
                                           uint32_t end_colour)
{
    rounded(corner_mask, radius, left, top, right, bottom, start_colour, end_colour, 0,
            ROUNDED_VERTICAL_GRADIENT);
}

// Takes percent, radius and corner mask in that order, while the fills take the mask first. All
// three are integers, so arguments in the wrong order would still compile.
void shade_rounded_rect_on_screen(int percent, int radius, uint16_t corner_mask, int left,
                                  int top, int right, int bottom)
{
    rounded(corner_mask, radius, left, top, right, bottom, 0, 0, percent, ROUNDED_SHADE);
}

void draw_text_in_box_on_screen(int left, int top, int right, int bottom, uint32_t colour,
                                uint32_t background, uint32_t outline, int font, int size_x,
                                int size_y, const char *text, uint32_t flags)
{
    if (!text)
        return;
    draw_text_in_box(widget_target_image(), left, top, right, bottom, colour, background, outline,
                     font, size_x, size_y, text, flags);
}

int widget_corner_radius(int width, int height)
{
    // A box of 90 by 30 gets radius 5, from a third of the height halved. The limit of 20 is
    // reached once both sides are at least 120, and a side below 6 gives 0, which rounded() draws
    // with square corners.
    return std::min(std::min(width / 3, height / 3) / 2, 20);
}

// Font id 255 and negative sizes stand for the target image's current values. Each of the three is
// resolved on its own, so a style may fix the height and leave the rest open.
WIDGET_FONT resolve_widget_font(uint8_t font_id, int size_x, int size_y)
{
    const IMAGE *image = widget_target_image();
    WIDGET_FONT font;
    font.id = font_id == 255 ? image->font : font_id;
    font.size_x = size_x < 0 ? image->font_width : size_x;
    font.size_y = size_y < 0 ? image->font_height : size_y;
    return font;
}

int widget_text_width(const WIDGET_FONT &font, const char *text)
{
    if (!text || !*text)
        return 0;
    return text_width(false, widget_target_image(), font.id, font.size_x, font.size_y, text);
}

int resolve_widget_gap(int gap, int shading_type)
{
    return gap < 0 ? frame_style_width(shading_type) : gap;
}

// Either result pointer may be null when the caller needs one size only. The height is that of a
// single line plus the vertical gaps, however long the text is. A null style measures with the
// image's current font.
void measure_text(const WM_STYLE_SET *style, const char *text, int *width, int *height)
{
    const WIDGET_FONT font = style ? resolve_widget_font(style->font_id, style->font_x_sz,
                                                         style->font_y_sz)
                                   : resolve_widget_font(255, -1, -1);
    if (width)
        *width = widget_text_width(font, text) + get_style_horizontal_padding(style);
    if (height)
        *height = font.size_y + get_style_vertical_padding(style);
}

int get_style_horizontal_padding(const WM_STYLE_SET *style)
{
    // Without a style, both sides count as the border of frame style 0.
    if (!style)
        return 2 * resolve_widget_gap(-1, 0);
    // Each side is resolved separately: with a frame 2 wide, a left gap of -1 and a right gap of 5
    // add up to 7.
    return resolve_widget_gap(style->border_left_gap, style->shading_type)
           + resolve_widget_gap(style->border_right_gap, style->shading_type);
}

int get_style_vertical_padding(const WM_STYLE_SET *style)
{
    if (!style)
        return 2 * resolve_widget_gap(-1, 0);
    return resolve_widget_gap(style->border_top_gap, style->shading_type)
           + resolve_widget_gap(style->border_bottom_gap, style->shading_type);
}

uint32_t label_flags_from_style(uint32_t d)
{
    struct MAPPING {
        uint32_t style_bit, label_bit;
    };
    static constexpr MAPPING MAPPINGS[] = {
        {SSF_LEFT_JUSTIFY_TEXT, LABEL_LEFT},       {SSF_RIGHT_JUSTIFY_TEXT, LABEL_RIGHT},
        {SSF_TOP_ALIGN_TEXT, LABEL_TOP},           {SSF_BOTTOM_ALIGN_TEXT, LABEL_BOTTOM},
        {SSF_DARKENED_BACKGROUND, LABEL_DARKENED}, {SSF_HFADING, LABEL_HGRADIENT},
        {SSF_VFADING, LABEL_VGRADIENT},
        {SSF_USE_TEXT_COLOUR_FOR_OUTLINE, LABEL_FRAME_IN_TEXT_COLOUR},
        {SSF_SHADOW_TEXT, LABEL_SHADOW},           {SSF_INSET_TEXT, LABEL_INSET},
        {SSF_CHISELED_TEXT, LABEL_CHISELLED},      {SSF_ICON_LEFT, LABEL_ICON_LEFT},
        {SSF_ICON_RIGHT, LABEL_ICON_RIGHT},        {SSF_ICON_TOP, LABEL_ICON_TOP},
        {SSF_ICON_BOTTOM, LABEL_ICON_BOTTOM},      {SSF_ICON_ATTACH_TO_TEXT, LABEL_ICON_ATTACHED},
        {SSF_WRAP_TEXT, LABEL_WRAP},               {SSF_DONT_RESIZE_IMAGE, LABEL_DONT_STRETCH},
        {SSF_REFLECT_TEXT, LABEL_REFLECT},
    };
    uint32_t flags = 0;
    // These two need a pair of style bits, so they cannot go into the table, which maps one bit to
    // one bit. An indented or outstanding border without SSF_DRAW_BORDER sets no label flag.
    if ((d & SSF_DRAW_BORDER) && (d & SSF_INDENT_BORDER))
        flags |= LABEL_INDENTED_FRAME;
    if ((d & SSF_DRAW_BORDER) && (d & SSF_OUTSTANDING_BORDER))
        flags |= LABEL_RAISED_FRAME;
    for (const MAPPING &mapping : MAPPINGS) {
        if (d & mapping.style_bit)
            flags |= mapping.label_bit;
    }
    return flags;
}

uint32_t caption_text_flags(uint32_t f, bool enabled_look)
{
    uint32_t flags = 0;
    if (f & LABEL_LEFT)
        flags |= TEXT_BOX_LEFT;
    if (f & LABEL_RIGHT)
        flags |= TEXT_BOX_RIGHT;
    if (f & LABEL_TOP)
        flags |= TEXT_BOX_TOP;
    if (f & LABEL_BOTTOM)
        flags |= TEXT_BOX_BOTTOM;
    // A disabled look loses shadow and inset and is chiselled instead, whatever the label's own
    // flags say; alignment and reflection stay.
    if (enabled_look && (f & LABEL_SHADOW))
        flags |= TEXT_SHADOW;
    if (enabled_look && (f & LABEL_INSET))
        flags |= TEXT_INSET;
    if (f & LABEL_REFLECT)
        flags |= TEXT_REFLECTION;
    if (!enabled_look || (f & LABEL_CHISELLED))
        flags |= TEXT_CHISELLED;
    return flags;
}

CAPTION_FIT caption_fit(const CAPTION_LAYOUT &c)
{
    CAPTION_FIT fit;
    fit.font = c.font;
    const bool has_icon = c.icon && c.icon->height > 0 && c.icon->width > 0;
    // Wrapped text, empty text and captions with an icon are not fitted; they return with the
    // caller's font and the default measurements.
    if (!c.text || !*c.text || (c.flags & LABEL_WRAP) || has_icon)
        return fit;
    fit.needed = widget_text_width(c.font, c.text);
    fit.room = c.right - c.left + 1;   // the gaps too: a run of a page is as wide as its text
    if (!fit.is_cut())
        return fit;
    // Narrower letters of the same height before any is left out; no
    // narrower than 85 % of the style's, where the face still reads.
    const int narrowest = (c.font.size_x * 85 + 99) / 100;
    for (int size_x = c.font.size_x - 1; size_x >= narrowest && size_x > 0; --size_x) {
        WIDGET_FONT narrower = c.font;
        narrower.size_x = size_x;
        if (const int needed = widget_text_width(narrower, c.text); needed <= fit.room) {
            // The width and the font change together, so that is_cut() judges the narrower
            // letters. If no size fits, both stay as they were, and the caption is shortened in
            // the original font.
            fit.needed = needed;
            fit.font = narrower;
            fit.is_narrowed = true;
            break;
        }
    }
    return fit;
}

std::string fitted_caption_text(const WIDGET_FONT &font, const char *text, int room)
{
    const std::string whole = text ? text : "";
    // Text holding RUN_MARK is handed back whole even when it is too wide.
    if (whole.find(RUN_MARK) != std::string::npos || widget_text_width(font, whole.c_str()) <= room)
        return whole;
    // Widths grow with the letters kept: the longest prefix that fits with
    // the dots, found by halving.
    size_t low = 0, high = whole.size();
    while (low < high) {
        // Rounded up, because with low 4 and high 5 a middle of 4 would leave low unchanged and
        // the loop would not end. If 5 of 8 letters fit, the tries are 4, 6 and 5. A length of 0
        // is not tried, so the bare dots come back even where they are too wide.
        const size_t middle = (low + high + 1) / 2;
        const std::string tried = whole.substr(0, middle) + "...";
        if (widget_text_width(font, tried.c_str()) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    std::string kept = whole.substr(0, low);
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();   // "Tampa..." rather than "Tampa ..."
    return kept + "...";
}

// Fits the text, places it inside the gaps, lets an attached icon shift it, draws the icon, and
// then draws the text over it under a narrower clip. Box edges are inclusive throughout, which is
// where the + 1 and - 1 terms come from.
void draw_caption(const CAPTION_LAYOUT &c)
{
    IMAGE *image = widget_target_image();
    CLIP_SAVER saver(image);
    // Declared out here because text may point into it until the final draw call.
    std::string fitted;
    const char *text = c.text ? c.text : "";
    const CAPTION_FIT fit = caption_fit(c);
    if (fit.is_cut()) {
        fitted = fitted_caption_text(c.font, text, fit.room);
        text = fitted.c_str();
    }
    const WIDGET_FONT &font = fit.font;
    const int inner_left = c.left + c.left_gap, inner_right = c.right - c.right_gap;
    const int inner_top = c.top + c.top_gap, inner_bottom = c.bottom - c.bottom_gap;
    const int text_w = widget_text_width(font, text);
    const int text_h = font.size_y;
    const bool h_centred = !(c.flags & (LABEL_LEFT | LABEL_RIGHT));
    const bool v_centred = !(c.flags & (LABEL_TOP | LABEL_BOTTOM));
    // Right-aligned text ends on the inner edge itself: with inner_right 99 and a width of 30 it
    // covers 70 to 99.
    int text_x = (c.flags & LABEL_LEFT)    ? inner_left
                 : (c.flags & LABEL_RIGHT) ? inner_right + 1 - text_w
                                           : inner_left + (inner_right - inner_left + 1 - text_w) / 2;
    int text_y = (c.flags & LABEL_TOP)      ? inner_top
                 : (c.flags & LABEL_BOTTOM) ? inner_bottom + 1 - text_h
                                            : inner_top + (inner_bottom - inner_top + 1 - text_h) / 2;

    if (c.icon && c.icon->height > 0 && c.icon->width > 0) {
        const int w = c.icon->width, h = c.icon->height;
        const int sx = c.icon_x_spacing, sy = c.icon_y_spacing;
        int box_left = inner_left, box_top = inner_top, box_right = inner_right,
            box_bottom = inner_bottom;
        if (c.flags & LABEL_ICON_ATTACHED) {
            if (c.flags & LABEL_ICON_LEFT) {
                // Only centred text makes way for the icon. With an icon 16 wide and spacing 4 it
                // moves 12 to the right, and the icon's box then runs from 20 to 5 pixels left of
                // the text. Text aligned to a side stays put, and the icon is placed beside it.
                if (h_centred)
                    text_x += w / 2 + sx;
                box_left = text_x - sx - w;
                box_right = text_x - sx - 1;
            } else if (c.flags & LABEL_ICON_RIGHT) {
                if (h_centred)
                    text_x -= w / 2 + sx;
                box_left = text_x + text_w + sx;
                box_right = box_left + w - 1;
            } else if (c.flags & LABEL_ICON_TOP) {
                if (v_centred)
                    text_y += h / 2 + sy;
                box_top = text_y - sy - h;
                box_bottom = text_y - sy - 1;
            } else if (c.flags & LABEL_ICON_BOTTOM) {
                if (v_centred)
                    text_y -= h / 2 + sy;
                box_top = text_y + text_h + sy;
                box_bottom = box_top + h - 1;
            }
        } else if (c.flags & LABEL_ICON_LEFT) {
            // An icon that is not attached gets a strip of its own width along the inner edge:
            // with inner_left 5 and width 16 that is 5 to 20, and spacing 4 starts left-justified
            // text at 25. With no icon side set, the box stays the whole inner area and the icon
            // is centred in it.
            box_right = inner_left + w - 1;
            // Left-justified text starts after the icon instead of under it.
            if (c.flags & LABEL_LEFT)
                text_x = std::max(text_x, inner_left + w + sx);
        } else if (c.flags & LABEL_ICON_RIGHT) {
            box_left = inner_right - w + 1;
        } else if (c.flags & LABEL_ICON_TOP) {
            box_bottom = inner_top + h - 1;
        } else if (c.flags & LABEL_ICON_BOTTOM) {
            box_top = inner_bottom - h + 1;
        }
        draw_icon_in_box(image, c.icon, box_left, box_top, box_right, box_bottom);
    }

    // A caption with only an icon is finished here.
    if (!*text)
        return;
    // The gaps place the line; a glyph's ascender or descender may reach into
    // the top and bottom gaps (a line box is no taller than the font), so only
    // the sides are held to the inner box. A line wider than the inner box
    // (a career's four-digit total in a narrow column, a long name) uses the
    // gaps too, keeping its alignment as far as it can; wider still it was
    // cut to whole letters and "..." above.
    int clip_left = inner_left, clip_right = inner_right;
    const bool has_icon = c.icon && c.icon->height > 0 && c.icon->width > 0;
    if (!(c.flags & LABEL_WRAP) && !has_icon && text_w > inner_right - inner_left + 1) {
        clip_left = c.left;
        clip_right = c.right;
        // Take a box from 0 to 99 with gaps of 5 and a text 96 wide, against 90 inside the gaps:
        // left-aligned it starts at 4, right-aligned at 0 and centred at 2.
        if (c.flags & LABEL_LEFT)
            text_x = std::max(clip_left, std::min(inner_left, clip_right + 1 - text_w));
        else if (c.flags & LABEL_RIGHT)
            text_x = std::max(clip_left, inner_right + 1 - text_w);
        else
            text_x = clip_left + (clip_right - clip_left + 1 - text_w) / 2;
    }
    image->narrow_clip_rect(to16(clip_left), to16(c.top), to16(clip_right), to16(c.bottom));
    if (image->clip_is_empty())
        return;
    const uint32_t flags = caption_text_flags(c.flags, c.enabled_look);
    // Wrapped text is laid out by draw_text_in_box, which needs the alignment flags. A single line
    // already has its position, so only the effect flags are passed on.
    if (c.flags & LABEL_WRAP) {
        draw_text_in_box(image, inner_left, inner_top, inner_right, inner_bottom, c.colour,
                         COLOUR_INVISIBLE, c.outline, font.id, font.size_x, font.size_y,
                         text, flags);
    } else {
        draw_text_effects(image, text_x, text_y, c.colour, COLOUR_INVISIBLE, c.outline, font.id,
                          font.size_x, font.size_y, text,
                          flags & (TEXT_SHADOW | TEXT_INSET | TEXT_CHISELLED | TEXT_REFLECTION));
    }
}

// Copies the four clip edges as they stand. Narrowing can only shrink the clip, so without this
// copy the wider area could not be had back.
CLIP_SAVER::CLIP_SAVER(IMAGE *target)
    : image(target), left(target->clip_left), top(target->clip_top), right(target->clip_right),
      bottom(target->clip_bottom)
{
}

CLIP_SAVER::~CLIP_SAVER()
{
    image->clip_left = left;
    image->clip_top = top;
    image->clip_right = right;
    image->clip_bottom = bottom;
}

// The saver is built from target, so target has to be declared before it in the class. It stores
// the old clip before the body narrows it to the widget, and the narrowed clip lasts as long as
// this object.
WIDGET_CLIP::WIDGET_CLIP(int x, int y, int width, int height)
    : target(widget_target_image()), saver(target)
{
    target->narrow_clip_rect(static_cast<int16_t>(x), static_cast<int16_t>(y),
                             static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
}

// Lets the caller skip drawing when no part of the widget lies inside the clip that was already
// set.
bool WIDGET_CLIP::is_empty() const
{
    return target->clip_is_empty();
}
