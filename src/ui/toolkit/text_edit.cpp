// text_edit.cpp - WM_TEXT_EDIT: construction from a style, text setters,
// focus, measuring and drawing.
#include "ui/toolkit/text_edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/text_encoding.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/tooltip_label.h"
#include "ui/toolkit/widget_images.h"

namespace {

// Translates the style's drawing and extended flags into the field's own bits. Indent or
// outstanding counts only together with SSF_DRAW_BORDER; if both are set, both frame bits are set
// and draw() lets the sunken one win.
uint16_t edit_flags_from_style(const WM_STYLE_SET &style)
{
    const uint32_t d = style.drawing_flags;
    uint16_t flags = 0;
    if ((d & SSF_DRAW_BORDER) && (d & SSF_INDENT_BORDER))
        flags |= EDIT_INDENTED_FRAME;
    if ((d & SSF_DRAW_BORDER) && (d & SSF_OUTSTANDING_BORDER))
        flags |= EDIT_RAISED_FRAME;
    if (style.extended_flags & SSEF_TE_PASSWORD)
        flags |= EDIT_PASSWORD;
    if (d & SSF_ICON_LEFT)
        flags |= EDIT_ICON_LEFT;
    if (d & SSF_ICON_RIGHT)
        flags |= EDIT_ICON_RIGHT;
    if (d & SSF_ICON_TOP)
        flags |= EDIT_ICON_TOP;
    if (d & SSF_ICON_BOTTOM)
        flags |= EDIT_ICON_BOTTOM;
    if (d & SSF_DONT_RESIZE_IMAGE)
        flags |= EDIT_DONT_STRETCH;
    if (d & SSF_DARKENED_BACKGROUND)
        flags |= EDIT_DARKENED;
    return flags;
}

}  // namespace

// The order matters: the style is copied first, its font and gaps are taken over with their unset
// values, init_attributes resolves those, and set_text comes after maximum_length because it cuts
// to it. The key buffer acquired here is released in the destructor.
WM_TEXT_EDIT::WM_TEXT_EDIT(intptr_t data, WM_CALLBACK callback, const WM_STYLE_SET *from_style,
                           int left, int top, int field_width, int maximum, const char *initial,
                           intptr_t extra_word)
    : WM_SCREEN_OBJECT(true, callback, data, extra_word)
{
    style.copy_from(from_style ? *from_style : *empty_style_set());
    skin_name = style.name;
    // Lengths and positions are int16_t, hence the upper bound; a negative maximum becomes 0 and
    // the field then holds no text through set_text.
    maximum_length = static_cast<int16_t>(std::clamp(maximum, 0, 32767));
    frame_style = style.shading_type;
    edit_flags = edit_flags_from_style(style);
    font_id = style.font_id;
    font_x_size = style.font_x_sz;
    font_y_size = style.font_y_sz;
    left_gap = style.border_left_gap;
    right_gap = style.border_right_gap;
    top_gap = style.border_top_gap;
    bottom_gap = style.border_bottom_gap;
    init_attributes(left, top, field_width);
    set_text(initial);
    acquire_key_buffer();
}

WM_TEXT_EDIT::~WM_TEXT_EDIT()
{
    release_key_buffer();
    if (auto *note = static_cast<TOOLTIP_LABEL *>(refusal_note)) {
        // The label was given the address of refusal_note when it was made, so it is told to
        // forget its owner before it is removed.
        note->forget_owner();
        if (note->host)
            note->host->remove_child(note, true, false);
        else
            delete note;
    }
}

const char *WM_TEXT_EDIT::shown_refusal() const
{
    return refusal_note && refusal_note->visible ? refusal_note->get_text() : nullptr;
}

// The label is made on the first refusal and reused afterwards; hide_refusal only hides it. Its
// text is replaced only when the reason differs.
void WM_TEXT_EDIT::show_refusal(const char *reason)
{
    if (!refusal_note)
        refusal_note = new TOOLTIP_LABEL(reason, &refusal_note);
    else if (std::strcmp(refusal_note->get_text(), reason) != 0)
        refusal_note->set_text(reason, true);
    auto *note = static_cast<TOOLTIP_LABEL *>(refusal_note);
    // Without a host the label stays unshown, and the next refusal looks for a host again.
    if (!note->host) {
        note->host = tooltip_host_for(this);
        if (!note->host)
            return;
        note->host->add_child(note, false);
    }
    const IMAGE *screen = widget_target_image();
    // The inner max keeps the upper bound from falling below 0 when the label is wider than the
    // screen, since std::clamp needs ordered bounds.
    const int left = std::clamp(static_cast<int>(x), 0, std::max(0, screen->width - note->width));
    int top = y + height + 2;
    // Too low a place flips the label above the field: with y 700, height 20, a label 20 high and
    // a screen of 730, top is 722, 742 passes the edge, and the label goes to 678.
    if (top + note->height > screen->height)
        top = y - note->height - 2;
    note->move_to(left, std::max(top, 0));
    if (!note->visible)
        note->show(false);
}

void WM_TEXT_EDIT::hide_refusal()
{
    if (refusal_note && refusal_note->visible)
        refusal_note->hide(false, false);
}

// Replaces unset font and gap values with real ones, then derives the height from them, so it must
// run before anything measures or draws the field.
void WM_TEXT_EDIT::init_attributes(int left, int top, int field_width)
{
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    font_id = static_cast<uint8_t>(font.id);
    font_x_size = static_cast<int16_t>(font.size_x);
    font_y_size = static_cast<int16_t>(font.size_y);
    left_gap = static_cast<int16_t>(resolve_widget_gap(left_gap, frame_style));
    right_gap = static_cast<int16_t>(resolve_widget_gap(right_gap, frame_style));
    top_gap = static_cast<int16_t>(resolve_widget_gap(top_gap, frame_style));
    bottom_gap = static_cast<int16_t>(resolve_widget_gap(bottom_gap, frame_style));
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(field_width);
    height = static_cast<int16_t>(top_gap + font.size_y + bottom_gap);
    selection_start = selection_end = -1;
    mouse_position_1 = mouse_position_2 = -1;
    enabled = true;

    text_colour = style.colour_value(WM_STYLE_SET::FG_COLOUR);
    background_colour = style.colour_value(WM_STYLE_SET::BG_COLOUR);
    cursor_colour = text_colour;
    // The sum runs from 0 to 765. Dark text, such as black with 0, starts from a white selection;
    // light text, such as 200 in each channel with 600, starts from black. That start is then
    // adjusted against the background, if one is set.
    const int brightness = colour_red(text_colour) + colour_green(text_colour)
                           + colour_blue(text_colour);
    selection_colour = brightness < 384 ? 0xFFFFFFFF : 0xFF000000;
    if (colour_is_set(background_colour))
        colours_similar_blend(&selection_colour, background_colour);
    if (colour_is_set(style.colour_value(WM_STYLE_SET::ACTIVE_TEXT_COLOUR)))
        cursor_colour = style.colour_value(WM_STYLE_SET::ACTIVE_TEXT_COLOUR);
    // A highlight colour in the style comes last and replaces the computed selection colour
    // altogether.
    if (colour_is_set(style.colour_value(WM_STYLE_SET::HIGHLIGHT_COLOUR)))
        selection_colour = style.colour_value(WM_STYLE_SET::HIGHLIGHT_COLOUR);
    if (colour_is_set(style.colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR)))
        colour = style.colour_value(WM_STYLE_SET::SHADING_BASE_COLOUR);
    if (!style.image_filename.empty())
        background_image.load(style.image_filename.c_str(), widget_image_folder(),
                              skin_image_load_flags);
    focusable = 1;
}

void WM_TEXT_EDIT::set_text(const char *new_text)
{
    // The copy is made before text is changed, so the field's own get_text() may be passed in.
    std::string value = new_text ? new_text : "";
    if (value.size() > static_cast<size_t>(maximum_length))
        value.resize(static_cast<size_t>(maximum_length));
    text.set(value.c_str());
    length = static_cast<int16_t>(value.size());
    // A cursor not yet placed (-1) goes to the end; one already placed stays, but not beyond the
    // new text: 8 becomes 3 for "abc".
    cursor = std::min<int16_t>(cursor < 0 ? length : cursor, length);
    // A selection that still fits is kept, even though the characters under it may be new.
    if (selection_end > length)
        selection_start = selection_end = -1;
    if (visible)
        show(false);
}

void WM_TEXT_EDIT::set_enabled(bool is_enabled)
{
    // This changes focusing and drawing only: can_focus() refuses a disabled field and draw()
    // chisels its text. Focus already held is not given up here.
    enabled = is_enabled;
    if (visible)
        show(false);
}

bool WM_TEXT_EDIT::can_focus()
{
    return enabled && focusable;
}

void WM_TEXT_EDIT::select_all()
{
    // With nothing to select, or everything selected already, the redraw is saved. The end index
    // is exclusive, so length covers the last character.
    if (length == 0 || (selection_start == 0 && selection_end == length))
        return;
    selection_start = 0;
    selection_end = length;
    if (visible)
        show(false);
}

void WM_TEXT_EDIT::take_focus()
{
    // Read before the base class takes the focus; afterwards a new focus could not be told from
    // one already held.
    const bool was_focused = is_focused();
    WM_SCREEN_OBJECT::take_focus();
    if (!was_focused && keyboard_dialog_open)
        select_all();
    // The text at this moment becomes the undo text, also when the field already had the focus.
    undo_text.set(text.c_str());
}

int WM_TEXT_EDIT::position_at(int px)
{
    if (px < x + left_gap)
        return 0;
    if (px > x + width - 1 - right_gap)
        return length;
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    // Each character counts as wide as a "W". With x 100, left gap 4 and a step of 8, column 125
    // gives 21 / 8 = index 2. The minimum of 1 prevents a division by zero.
    const int step = std::max(1, widget_text_width(font, "W"));
    return std::min<int>(length, (px - x - left_gap) / step);
}

void WM_TEXT_EDIT::draw()
{
    const WIDGET_CLIP clip(x, y, width, height);
    if (clip.is_empty())
        return;
    IMAGE *image = clip.image();
    const int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    // Only one background is drawn: the image first, else the darkening, else the plain colour.
    // With none of them, what lies below shows through.
    if (!background_image.is_empty()) {
        background_image.draw(left, top, right, bottom, !(edit_flags & EDIT_DONT_STRETCH), image,
                              BLIT_BLEND, false);
    } else if (edit_flags & EDIT_DARKENED) {
        shade_rounded_rect_on_screen(50, 0, 0, left, top, right, bottom);
    } else if (colour_is_set(background_colour)) {
        image->fill_rect(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom),
                         background_colour, true);
    }
    if (edit_flags & (EDIT_INDENTED_FRAME | EDIT_RAISED_FRAME))
        draw_frame(top, this, left, right, bottom,
                   FRAME_ALL_SIDES | ((edit_flags & EDIT_INDENTED_FRAME) ? FRAME_SUNKEN : 0),
                   background_colour, frame_style, 0);

    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    // One star per character, and the selection and cursor columns below are measured on this
    // string too, so they fit what is shown.
    const std::string shown = (edit_flags & EDIT_PASSWORD)
                                  ? std::string(static_cast<size_t>(length), '*')
                                  : std::string(text.c_str());
    const int inner_left = left + left_gap, inner_right = right - right_gap;
    // Centres the line between the gaps. The height from init_attributes leaves nothing over, so
    // this matters once the field is made taller: height 30, gaps of 4 and a 16 high font add 3.
    const int text_y = top + top_gap + (height - top_gap - bottom_gap - font.size_y) / 2;
    // Narrowed only after background and frame, which need the full area; from here on, long text
    // cannot run over the side gaps.
    image->narrow_clip_rect(static_cast<int16_t>(inner_left), static_cast<int16_t>(top),
                            static_cast<int16_t>(inner_right), static_cast<int16_t>(bottom));
    if (image->clip_is_empty())
        return;
    auto column_of = [&](int index) {
        return inner_left + widget_text_width(font, shown.substr(0, static_cast<size_t>(index)).c_str());
    };
    if (has_selection()) {
        const int sel_left = column_of(selection_start);
        // The column of selection_end is where the next character starts, and the filled rectangle
        // includes its right edge, hence one less.
        const int sel_right = column_of(selection_end) - 1;
        image->fill_rect(static_cast<int16_t>(sel_left), static_cast<int16_t>(text_y),
                         static_cast<int16_t>(sel_right),
                         static_cast<int16_t>(text_y + font.size_y - 1), selection_colour, true);
    }
    // Drawn after the selection, which would otherwise cover the letters.
    if (!shown.empty())
        draw_text_effects(image, inner_left, text_y, text_colour, COLOUR_INVISIBLE,
                          COLOUR_INVISIBLE, font.id, font.size_x, font.size_y, shown.c_str(),
                          enabled ? 0 : TEXT_CHISELLED);
    if (is_focused() && (wm_toolkit.blink_bits & cursor_blink_mask) != 0) {
        // The cursor is a public field, so it is held within the text before it serves as an
        // index.
        const int column = column_of(std::clamp<int>(cursor, 0, length));
        image->fill_rect(static_cast<int16_t>(column), static_cast<int16_t>(text_y),
                         static_cast<int16_t>(column), static_cast<int16_t>(text_y + font.size_y - 1),
                         cursor_colour, true);
    }
}

bool text_edit_name_filter(uint8_t character)
{
    // A folder's name is UTF-8 on disk, so every letter of the code page has
    // its form; the undefined bytes stand for control characters.
    const uint32_t code_point = unicode_from_cp1252(character);
    // The test is on the code point, not the byte: byte 0x80 is the euro sign, U+20AC, and passes,
    // while code points 0x80 to 0x9F are control characters.
    return code_point >= 32 && code_point != 127 && !(code_point >= 0x80 && code_point < 0xA0) && character != '/'
           && character != '\\';
}

const char *text_edit_name_refusal(uint8_t character)
{
    // Meant for characters the filter has refused: besides the two separators it turns away only
    // control characters, so two reasons cover every case. Both are literals and need no freeing.
    if (character == '/' || character == '\\')
        return "A name cannot hold \"/\" or \"\\\": they would name another folder.";
    return "A name cannot hold control characters.";
}

void use_name_filter(WM_TEXT_EDIT *edit)
{
    edit->filter = text_edit_name_filter;
    edit->refusal = text_edit_name_refusal;
}

// Font values the style leaves unset (255, or a negative size) come from the image's current font,
// and a null screen means the current target image. Null or empty text measures 0.
int measure_edit_text(const WM_STYLE_SET *style, const IMAGE *screen, const char *text)
{
    if (!style)
        style = empty_style_set();
    const IMAGE *image = screen ? screen : widget_target_image();
    const int font = style->font_id == 255 ? image->font : style->font_id;
    const int size_x = style->font_x_sz < 0 ? image->font_width : style->font_x_sz;
    const int size_y = style->font_y_sz < 0 ? image->font_height : style->font_y_sz;
    return text && *text ? text_width(false, image, font, size_x, size_y, text) : 0;
}

int measure_edit_width(const WM_STYLE_SET *style, const char *text)
{
    // Empty text still gives the padding.
    return measure_edit_text(style, nullptr, text) + get_style_horizontal_padding(style);
}
