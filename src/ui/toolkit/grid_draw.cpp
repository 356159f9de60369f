// grid_draw.cpp - WM_GRID's layout before a draw (the scroll bar, the rows'
// rectangles, the places of the drawn rows' cells) and WM_GRID::draw: the
// background, one band per row or cell (hover, selection, alternation,
// two-tone, separators) and the border. Only the shown rows, the fixed
// header and the empty slots are walked.
#include <algorithm>

#include "platform/drawing.h"
#include "platform/image.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/widget_drawing.h"

struct WM_GRID::DRAW_CONTEXT {
    IMAGE *image = nullptr;
    uint16_t corners = 0;   // rounded-corner bits of the shading flags
    bool image_mode = false;
    int16_t clip[4] = {};   // saved clip rectangle
};

namespace {

bool has_alpha(uint32_t colour)
{
    return (colour >> 24) != 0;
}

bool set_loaded(const FRAME_IMAGE_SET &set)
{
    return set.piece(FRAME_IMAGE_SET::MID) != nullptr;
}

void fill(IMAGE *image, int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (has_alpha(colour))
        image->fill_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                         static_cast<int16_t>(y2), colour, true);
}

void shade(int x1, int y1, int x2, int y2, int percent)
{
    fill_rect_shaded(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                     static_cast<int16_t>(y2), percent);
}

// A band, a cell or a row: rounded with radius 2 when the style asks.
void fill_band(IMAGE *image, uint16_t corners, int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (!has_alpha(colour))
        return;
    if (corners)
        fill_rounded_rect_on_screen(corners, 2, x1, y1, x2, y2, colour);
    else
        fill(image, x1, y1, x2, y2, colour);
}

void shade_band(uint16_t corners, int x1, int y1, int x2, int y2, int percent)
{
    if (corners)
        shade_rounded_rect_on_screen(percent, 2, corners, x1, y1, x2, y2);
    else
        shade(x1, y1, x2, y2, percent);
}

int clamped_radius(int x1, int y1, int x2, int y2)
{
    return std::clamp<int>(corner_radius_for(static_cast<int16_t>(x1), static_cast<int16_t>(x2),
                                             static_cast<int16_t>(y1), static_cast<int16_t>(y2)),
                           2, 20);
}

}   // namespace

void WM_GRID::place_scroll_bar()
{
    const bool scrolls = is_scrollable();
    const uint32_t ext = cell_style.extended_flags;
    const int bar_width = grid_scrollbar_width_of(cell_style);
    if (!scrolls) {
        delete_scroll_bar();
        if ((ext & SSEF_GRID_FIX_TOP_ROW) && row_count > 0)
            rows[0]->extra_width = 0;
        return;
    }
    int top = y + cell_style.border_top_gap;
    if (!(ext & SSEF_GRID_FIX_TOP_ROW) || (ext & SSEF_GRID_NO_SCROLLBAR)
        || (ext & SSEF_GRID_DONT_SHORTEN_SCROLLBAR)) {
        rows[0]->extra_width = 0;
    } else {
        rows[0]->extra_width = static_cast<int16_t>(bar_width + 1);
        top += rows[0]->height + grid_gap(cell_style.y_spacing);
    }
    if (ext & SSEF_GRID_NO_SCROLLBAR)
        return;
    const int left = x + width - bar_width - cell_style.border_right_gap - 1;
    if (scroll_bar) {
        scroll_bar->move_to(left, top);
    } else {
        scroll_bar = std::make_unique<WM_SCROLLBAR>(&scroll_bar_style, left, top,
                                                    x + width - cell_style.border_right_gap - 1,
                                                    y + height - cell_style.border_bottom_gap - 1,
                                                    &scroll, 0);
        int step = 1;
        if (wheel_factor != 0.0f) {
            const int scaled = static_cast<int>(static_cast<float>(row_height / 2) * wheel_factor);
            if (scaled > 0)
                step = scaled;
        }
        scroll_bar->step = static_cast<int16_t>(step);
        scroll_bar->set_input_level(input_level);
        scroll_bar->user_data = reinterpret_cast<intptr_t>(this);
        scroll_bar->step_callback = &WM_GRID::get_scroll_step;
        if (wheel_target == this)
            set_wheel_target(scroll_bar.get());
        update_slider_length();
    }
}

void WM_GRID::paint_grid_background(const DRAW_CONTEXT &context)
{
    const int x1 = x, y1 = y, x2 = x + width - 1, y2 = y + height - 1;
    if (context.image_mode) {
        frames[FRAME_SET_NORMAL].draw(x1, y1, x2, y2, true, context.image, 0, false);
        return;
    }
    const uint32_t flags = cell_style.drawing_flags;
    const uint32_t bg = cell_style.colours[WM_STYLE_SET::BG_COLOUR];
    const uint32_t fading = cell_style.colours[WM_STYLE_SET::FADING_COLOUR];
    if (context.corners) {
        const int radius = clamped_radius(x1, y1, x2, y2);
        if (flags & SSF_DARKENED_BACKGROUND)
            shade_rounded_rect_on_screen(50, radius, context.corners, x1, y1, x2, y2);
        else if ((flags & SSF_HFADING) && has_alpha(bg))
            fill_rounded_rect_hgradient_on_screen(context.corners, radius, x1, y1, x2, y2, bg, fading);
        else if ((flags & SSF_VFADING) && has_alpha(bg))
            fill_rounded_rect_vgradient_on_screen(context.corners, radius, x1, y1, x2, y2, bg, fading);
        else if (has_alpha(bg))
            fill_rounded_rect_on_screen(context.corners, radius, x1, y1, x2, y2, bg);
        return;
    }
    if (flags & SSF_DARKENED_BACKGROUND)
        shade(x1, y1, x2, y2, 50);
    else if ((flags & SSF_HFADING) && has_alpha(bg))
        fill_rect_horizontal_gradient(x1, y1, static_cast<int16_t>(x2), static_cast<int16_t>(y2), bg, fading);
    else if ((flags & SSF_VFADING) && has_alpha(bg))
        fill_rect_vertical_gradient(x1, y1, static_cast<int16_t>(x2), static_cast<int16_t>(y2), bg, fading);
    else
        fill(context.image, x1, y1, x2, y2, bg);
}

void WM_GRID::paint_background(int x1, int y1, int x2, int y2, int slot_row, int slot_index,
                               bool selected, bool plain_mode, const DRAW_CONTEXT &context)
{
    const bool hover = slot_row == hover_row && slot_row >= 0;
    if (plain_mode) {
        if (!selected)
            return;   // plain rows show no hover
        if (context.image_mode) {
            if (hover && set_loaded(frames[FRAME_SET_OVER_HIGHLIGHTED]))
                frames[FRAME_SET_OVER_HIGHLIGHTED].draw(x1, y1, x2, y2, true, context.image, 0, false);
            else if (set_loaded(frames[FRAME_SET_HIGHLIGHTED]))
                frames[FRAME_SET_HIGHLIGHTED].draw(x1, y1, x2, y2, true, context.image, 0, false);
            return;
        }
        fill_band(context.image, context.corners, x1, y1, x2, y2,
                  cell_style.colours[hover ? WM_STYLE_SET::MOUSE_OVER_COLOUR : WM_STYLE_SET::HIGHLIGHT_COLOUR]);
        return;
    }
    if (context.image_mode) {
        FRAME_IMAGE_SET *set = &frames[FRAME_SET_NORMAL];
        if (hover && selected && set_loaded(frames[FRAME_SET_OVER_HIGHLIGHTED]))
            set = &frames[FRAME_SET_OVER_HIGHLIGHTED];
        else if (hover && set_loaded(frames[FRAME_SET_OVER]))
            set = &frames[FRAME_SET_OVER];
        else if (selected && set_loaded(frames[FRAME_SET_HIGHLIGHTED]))
            set = &frames[FRAME_SET_HIGHLIGHTED];
        else if ((slot_index & 1) && set_loaded(frames[FRAME_SET_ALTERNATE]))
            set = &frames[FRAME_SET_ALTERNATE];
        set->draw(x1, y1, x2, y2, true, context.image, 0, false);
        return;
    }
    if (hover)
        fill_band(context.image, context.corners, x1, y1, x2, y2, cell_style.colours[WM_STYLE_SET::MOUSE_OVER_COLOUR]);
    else if (selected)
        fill_band(context.image, context.corners, x1, y1, x2, y2, cell_style.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR]);
    else if (cell_style.drawing_flags & SSF_DARKENED_BACKGROUND)
        shade_band(context.corners, x1, y1, x2, y2, 50);
    else
        fill_band(context.image, context.corners, x1, y1, x2, y2, cell_style.colours[WM_STYLE_SET::BG_COLOUR]);
}

void WM_GRID::paint_slot_extras(int x1, int y1, int x2, int y2, int slot_index, bool selected,
                                const DRAW_CONTEXT &context)
{
    if ((cell_style.extended_flags & SSEF_GRID_TWO_TONE) && (slot_index & 1) && !selected)
        shade_band(context.corners, x1, y1, x2, y2, two_tone_value);
    const int y_spacing = grid_gap(cell_style.y_spacing);
    if ((cell_style.extended_flags & SSEF_GRID_UNDERLINE_Y_SPACING) && y_spacing > 0)
        fill(context.image, x1, y2 + 1, x2, y2 + y_spacing,
             cell_style.colours[WM_STYLE_SET::UNDERLINE_COLOUR]);
}

void WM_GRID::draw_border(const DRAW_CONTEXT &context)
{
    if (context.image_mode || !(cell_style.drawing_flags & SSF_DRAW_BORDER))
        return;
    const uint32_t saved_line = frame_colours.line;
    if (cell_style.drawing_flags & SSF_USE_TEXT_COLOUR_FOR_OUTLINE)
        frame_colours.line = cell_style.colours[WM_STYLE_SET::FG_COLOUR];
    uint32_t frame_flags = cell_style.shading_flags;
    if (cell_style.drawing_flags & SSF_INDENT_BORDER)
        frame_flags |= FRAME_SUNKEN;
    else
        frame_flags &= ~FRAME_SUNKEN;
    if (!(frame_flags & FRAME_ALL_SIDES))
        frame_flags |= FRAME_ALL_SIDES;
    const int radius = clamped_radius(x, y, x + width - 1, y + height - 1);
    draw_frame(y, this, x, x + width - 1, y + height - 1, frame_flags,
               cell_style.colours[WM_STYLE_SET::BG_COLOUR], 1, static_cast<uint16_t>(radius));
    frame_colours.line = saved_line;
}

// One slot of the walk: slot k shows row r (row 0 in the fixed header's
// slot), or the template row past the last one.
struct WM_GRID::SLOT {
    int32_t index;
    int32_t row_index;
    GRID_ROW *row;
    bool is_real;
    bool is_header;
    int top;      // band top on the screen
    int bottom;
    int extra;    // odd pixels this slot takes
};

// The slots from the first shown row down, the fixed header first, skipping
// unused rows when the style says so and stopping below the view. The layout
// and the paint walk the same slots, so they cannot disagree.
template <typename VISIT>
void WM_GRID::walk_slots(VISIT &&visit)
{
    const uint32_t ext = cell_style.extended_flags;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    const GRID_SLOTS slots = slot_layout(GRID_SLOT_RULE::DRAWN);
    int32_t partial = 0;
    if (is_scrollable() && !(ext & SSEF_GRID_SCROLL_BY_LINE) && row_count > 0)
        partial = rows[static_cast<size_t>(first_shown_row)]->top_offset(y_spacing) - top_offset();
    const bool fixed_header = header_is_fixed();
    const int body_y2 = y + height - cell_style.border_bottom_gap - 1;
    const GRID_ROW &blank = template_row();
    int32_t running = 0;
    for (int32_t k = 0; k < slots.count(); ++k) {
        const bool is_header_slot = fixed_header && k == 0;
        const int32_t r = is_header_slot ? 0 : first_shown_row + k;
        const bool real = r < row_count;
        GRID_ROW *row = real ? rows[static_cast<size_t>(r)].get() : const_cast<GRID_ROW *>(&blank);
        const int slot_extra = slots.extra_height(k);
        const int row_h = row->height;
        if ((ext & SSEF_GRID_ONLY_DRAW_USED_LINES) && real && row->used_cell_count() == 0) {
            running += row_h + slot_extra + y_spacing;
            continue;
        }
        const int32_t slot_offset = is_header_slot ? 0 : partial;
        const int band_y1 = static_cast<int>(y + cell_style.border_top_gap + slot_offset + running);
        running += row_h + slot_extra + y_spacing;
        // Slots past the view cost nothing but the loop.
        if (band_y1 > body_y2)
            break;
        visit(SLOT{k, r, row, real, is_header_slot, band_y1, band_y1 + row_h + slot_extra - 1, slot_extra});
    }
}

void WM_GRID::lay_out()
{
    place_scroll_bar();
    const uint32_t ext = cell_style.extended_flags;
    const bool cells_mode = !(ext & SSEF_GRID_TYPE_LINES) && (ext & SSEF_GRID_TYPE_CELLS) != 0;
    const bool bar = scroll_bar != nullptr;
    const int band_x1 = x + cell_style.border_left_gap;
    const int bar_width = bar ? grid_scrollbar_width_of(cell_style) : 0;
    walk_slots([&](const SLOT &slot) {
        GRID_ROW *row = slot.row;
        // The row's screen rectangle, for the hover test; in cells mode the
        // row keeps the rectangle of its last column.
        if (cells_mode) {
            for (int c = 0; c < row->cell_count; ++c) {
                int top, bottom, left, right;
                row->get_cell_bounds(c, bar, &top, &bottom, &left, &right);
                row->x1 = static_cast<int16_t>(x + left);
                row->x2 = static_cast<int16_t>(x + right);
                row->y1 = static_cast<int16_t>(slot.top);
                row->y2 = static_cast<int16_t>(slot.bottom);
            }
        } else {
            row->x1 = static_cast<int16_t>(band_x1);
            row->x2 = static_cast<int16_t>(x + width - cell_style.border_right_gap - 1 - bar_width
                                           + row->extra_width);
            row->y1 = static_cast<int16_t>(slot.top);
            row->y2 = static_cast<int16_t>(slot.bottom);
        }
        if (!slot.is_real)
            return;
        for (int c = 0; c < row->cell_count; ++c) {
            WM_SCREEN_OBJECT *object = row->cells[static_cast<size_t>(c)].get();
            // A dragged cell stays where the pointer has it; the drop puts
            // it back.
            if (!object || object == wm_toolkit.dragged_object)
                continue;
            int top, bottom, left, right;
            row->get_cell_bounds(c, bar, &top, &bottom, &left, &right);
            const int cx = x + left;
            const int cy = slot.top + top;
            const int cw = right - left + 1;
            const int ch = bottom - top + 1 + slot.extra;
            if (object->width != cw || object->height != ch)
                object->resize(cw, ch, false);
            if (object->x != cx || object->y != cy)
                object->move_to(cx, cy);
        }
    });
}

void WM_GRID::draw()
{
    IMAGE *image = wm_toolkit.target_image;
    if (!image)
        return;
    DRAW_CONTEXT context;
    context.image = image;
    context.image_mode = set_loaded(frames[FRAME_SET_NORMAL]);
    context.corners = static_cast<uint16_t>(cell_style.shading_flags & SHADING_CORNER_MASK);
    set_drawing_target(image);
    const uint32_t ext = cell_style.extended_flags;
    const bool bar = scroll_bar != nullptr;
    context.clip[0] = image->clip_left;
    context.clip[1] = image->clip_top;
    context.clip[2] = image->clip_right;
    context.clip[3] = image->clip_bottom;
    const bool lines_mode = (ext & SSEF_GRID_TYPE_LINES) != 0;
    const bool cells_mode = !lines_mode && (ext & SSEF_GRID_TYPE_CELLS) != 0;
    const bool plain_mode = !lines_mode && !cells_mode;
    if (plain_mode)
        paint_grid_background(context);

    const bool fixed_header = header_is_fixed();
    const int header = fixed_header ? rows[0]->height + grid_gap(cell_style.y_spacing) : 0;
    const int body_top = y + cell_style.border_top_gap + header;
    const int body_x1 = x + cell_style.border_left_gap;
    const int body_x2 = x + width - cell_style.border_right_gap - 1;
    const int body_y2 = y + height - cell_style.border_bottom_gap - 1;
    const int bar_width = bar ? grid_scrollbar_width_of(cell_style) : 0;
    walk_slots([&](const SLOT &slot) {
        const GRID_ROW *row = slot.row;
        image->clip_left = context.clip[0];
        image->clip_top = context.clip[1];
        image->clip_right = context.clip[2];
        image->clip_bottom = context.clip[3];
        if (!slot.is_header)
            image->narrow_clip_rect(static_cast<int16_t>(body_x1),
                                    static_cast<int16_t>(fixed_header ? body_top : y + cell_style.border_top_gap),
                                    static_cast<int16_t>(body_x2), static_cast<int16_t>(body_y2));
        const bool selected = slot.is_real && row->selected;
        const int slot_row = slot.is_real ? static_cast<int>(slot.row_index) : -1;
        if (cells_mode) {
            for (int c = 0; c < row->cell_count; ++c) {
                int top, bottom, left, right;
                row->get_cell_bounds(c, bar, &top, &bottom, &left, &right);
                const int cx1 = x + left, cx2 = x + right;
                paint_background(cx1, slot.top, cx2, slot.bottom, slot_row, slot.index, selected, false,
                                 context);
                paint_slot_extras(cx1, slot.top, cx2, slot.bottom, slot.index, selected, context);
            }
        } else {
            const int bx2 = x + width - cell_style.border_right_gap - 1 - bar_width + row->extra_width;
            paint_background(body_x1, slot.top, bx2, slot.bottom, slot_row, slot.index, selected,
                             plain_mode, context);
            paint_slot_extras(body_x1, slot.top, bx2, slot.bottom, slot.index, selected, context);
        }
    });
    image->clip_left = context.clip[0];
    image->clip_top = context.clip[1];
    image->clip_right = context.clip[2];
    image->clip_bottom = context.clip[3];
    draw_border(context);
}
