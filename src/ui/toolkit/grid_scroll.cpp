// grid_scroll.cpp - WM_GRID scrolling, keyboard focus between cells and the
// per-frame passes (monitor, update, object_at_point, move, resize, render,
// input level).
#include <algorithm>

#include "platform/image.h"
#include "platform/input.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/scrollbar.h"

void WM_GRID::set_parameter(int32_t value)
{
    scroll.set_integer(PARAMETER_SLOT::VALUE, value);
    if (visible)
        update_visible_rows();
}

void WM_GRID::scroll_to_bottom()
{
    set_parameter(0);
}

void WM_GRID::scroll_to_row(int row)
{
    const GRID_ROW *r = get_row(row);
    if (!r || row_fully_shown(row))
        return;
    const int32_t view = inner_height() - header_height();
    const int32_t top = std::clamp<int32_t>(r->bottom_offset - view / 2 - header_height(), 0,
                                            scroll_range());
    set_parameter(scroll_range() - top);
}

void WM_GRID::move_scroll_value(int32_t delta)
{
    scroll.set_integer(PARAMETER_SLOT::VALUE, scroll_value() + delta);
}

void WM_GRID::update_visible_rows()
{
    if (row_count == 0)
        return;
    const int32_t value = scroll_value(), range = scroll_range();
    if (value == cached_scroll_value && range == cached_scroll_range)
        return;
    cached_scroll_value = value;
    cached_scroll_range = range;
    int focus_column = 0, focus_row_index = 0;
    const bool has_focus = find_focused_cell(&focus_column, &focus_row_index, true);
    const int y_spacing = grid_gap(cell_style.y_spacing);
    const int32_t top = range - value;
    // The first row whose bottom lies below the view's top.
    auto first = std::upper_bound(rows.begin(), rows.begin() + row_count, top,
                                  [](int32_t t, const std::unique_ptr<GRID_ROW> &row) {
                                      return t < row->bottom_offset;
                                  });
    first_shown_row = std::min<int32_t>(static_cast<int32_t>(first - rows.begin()), row_count - 1);
    const int32_t first_top = rows[static_cast<size_t>(first_shown_row)]->top_offset(y_spacing);
    const int32_t hidden = first_top - top;   // zero or negative
    const int inner = inner_height();
    last_shown_row = -1;
    for (int32_t i = first_shown_row; i < row_count; ++i) {
        if (rows[static_cast<size_t>(i)]->top_offset(y_spacing) - first_top + 2 * hidden > inner)
            break;
        last_shown_row = i;
    }
    if (has_focus && last_shown_row >= 0 && !row_fully_shown(focus_row_index)) {
        const int32_t middle = first_shown_row + (last_shown_row - first_shown_row) / 2;
        const int32_t step = focus_row_index > middle ? -1 : 1;
        for (int32_t r = focus_row_index; r >= 0 && r < row_count; r += step) {
            if (!row_fully_shown(r))
                continue;
            if (WM_SCREEN_OBJECT *object = get_cell_object(r, focus_column))
                object->take_focus();
            break;
        }
    }
    ask_redraw();
}

int32_t WM_GRID::get_scroll_step(WM_SCROLLBAR *bar, int step_type)
{
    auto *grid = reinterpret_cast<WM_GRID *>(bar->user_data);
    return grid ? grid->scroll_step(step_type) : 0;
}

int32_t WM_GRID::scroll_step(int step_type) const
{
    if ((step_type == 1 || step_type == 2) && line_step != 0)
        return line_step;
    if ((step_type == 3 || step_type == 4) && page_step != 0)
        return page_step;
    if (row_count == 0)
        return 0;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    const int32_t top = top_offset();
    int32_t i = first_shown_row;
    while (i < row_count - 1 && rows[static_cast<size_t>(i)]->bottom_offset <= top)
        ++i;
    const GRID_ROW &row = *rows[static_cast<size_t>(i)];
    const int32_t above = top - row.top_offset(y_spacing);
    const int borders = cell_style.border_bottom_gap + cell_style.border_top_gap;
    switch (step_type) {
    case 1:
        if (above > 0 || i == 0)
            return above;
        return rows[static_cast<size_t>(i - 1)]->height + y_spacing;
    case 2:
        return row.height + y_spacing - above;
    case 3: {
        int32_t k = i;
        while (k > 0 && rows[static_cast<size_t>(k - 1)]->bottom_offset >= row.bottom_offset + borders - height + 1)
            --k;
        return row.bottom_offset + above - rows[static_cast<size_t>(k)]->bottom_offset;
    }
    case 4: {
        int32_t j = i;
        while (j < row_count && rows[static_cast<size_t>(j)]->bottom_offset < row.bottom_offset + height - borders - 1)
            ++j;
        if (j >= row_count)
            j = row_count - 1;
        if (j < 1)
            return 0;
        return rows[static_cast<size_t>(j - 1)]->bottom_offset - row.bottom_offset - above;
    }
    default:
        return 0;
    }
}

WM_SCREEN_OBJECT *WM_GRID::find_neighbour_cell(int direction, int row, int column, int *out_column,
                                               int *out_row, bool focusable_only) const
{
    const int dc = direction == 0 ? -1 : direction == 1 ? 1 : 0;
    const int dr = direction == 2 ? -1 : direction == 3 ? 1 : 0;
    if (dc == 0 && dr == 0)
        return nullptr;
    int c = column, r = row;
    *out_column = c;
    *out_row = r;
    for (;;) {
        c += dc;
        r += dr;
        const GRID_ROW *gr = get_row(r);
        if (!gr || c < 0 || c >= gr->cell_count)
            return nullptr;
        *out_column = c;
        *out_row = r;
        WM_SCREEN_OBJECT *object = gr->cells[static_cast<size_t>(c)].get();
        if (!object || !object->visible)
            continue;
        if (focusable_only && !object->can_focus())
            continue;
        return object;
    }
}

void WM_GRID::focus_row(int row)
{
    GRID_ROW *target = get_row(row);
    if (!target || target->cells.empty() || !target->cells[0] || !target->cells[0]->can_focus())
        return;
    int column = 0, old_row = first_shown_row;
    if (!find_focused_cell(&column, &old_row, false))
        old_row = first_shown_row;
    if (old_row == 0 && row > 0 && row_count > 1)
        old_row = 1;
    target->cells[0]->take_focus();
    if (!row_fully_shown(row)) {
        move_scroll_value(rows[static_cast<size_t>(old_row)]->bottom_offset - target->bottom_offset);
        update_visible_rows();
    }
}

bool WM_GRID::handle_keys()
{
    if (last_key < 0)
        return false;
    const int key = last_key;
    int column, row;
    if ((key >= VK_LEFT && key <= VK_DOWN) && find_focused_cell(&column, &row, false)) {
        last_key = -1;
        static const int directions[4] = {0, 2, 1, 3};   // left, up, right, down
        int new_column, new_row;
        WM_SCREEN_OBJECT *next =
            find_neighbour_cell(directions[key - VK_LEFT], row, column, &new_column, &new_row, true);
        if (next) {
            next->take_focus();
            if (!row_fully_shown(new_row))
                move_scroll_value(rows[static_cast<size_t>(row)]->bottom_offset
                                  - rows[static_cast<size_t>(new_row)]->bottom_offset);
        }
        return true;
    }
    if (!scroll_bar || wheel_target != scroll_bar.get())
        return false;
    const bool control = is_key_pressed(VK_CONTROL);
    int32_t value = scroll_value();
    switch (key) {
    case VK_PRIOR:
        value += scroll_step(3);
        break;
    case VK_NEXT:
        value -= scroll_step(4);
        break;
    case VK_UP:
        value += control ? scroll_step(3) : scroll_step(1);
        break;
    case VK_DOWN:
        value -= control ? scroll_step(4) : scroll_step(2);
        break;
    case VK_END:
        value = 0;
        break;
    case VK_HOME:
        value = scroll_range();
        break;
    default:
        return false;
    }
    last_key = -1;
    scroll.set_integer(PARAMETER_SLOT::VALUE, value);
    ask_redraw();
    return true;
}

int WM_GRID::monitor_row_cells(int row, int *answer)
{
    GRID_ROW *r = get_row(row);
    if (!r)
        return 0;
    const int bottom_edge = y + height - cell_style.border_bottom_gap - 1;
    const int inner = inner_height();
    for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : r->cells) {
        if (*answer != 0)
            break;
        if (!object || !object->visible)
            continue;
        // A dragged cell is followed wherever the pointer took it, so that
        // it sees its drop.
        if (object->y + object->height / 2 >= bottom_edge && object->height <= inner
            && object.get() != wm_toolkit.dragged_object)
            continue;
        *answer = object->monitor();
    }
    if (mouse_x >= r->x1 && mouse_x <= r->x2 && mouse_y >= r->y1 && mouse_y <= r->y2)
        return 1;
    return 0;
}

int WM_GRID::monitor()
{
    if (!visible) {
        hover_row = -1;
        return 0;
    }
    WM_GRID *outer_grid = current_grid;
    current_grid = this;
    int answer = WM_SCREEN_OBJECT::monitor();
    if (point_in_rect(mouse_x, mouse_y))
        set_wheel_target(scroll_bar ? static_cast<WM_SCREEN_OBJECT *>(scroll_bar.get()) : this);
    if (!scroll_bar && wheel_target == this) {
        const int32_t movement = get_wheel_movement();
        if (movement != 0) {
            int32_t step = 1;
            if (wheel_factor != 0.0f)
                step = static_cast<int32_t>(static_cast<float>(row_height / 2) * wheel_factor);
            move_scroll_value(movement * step);
            reset_wheel_movement();
        }
    }
    if (answer == 0 && keyboard_navigation && handle_keys())
        ask_redraw();
    if (answer == 0 && scroll_bar)
        answer = scroll_bar->monitor();
    int new_hover = -1;
    if (header_is_fixed() && first_shown_row > 0 && answer == 0) {
        if (monitor_row_cells(0, &answer))
            new_hover = 0;
    }
    for (int32_t r = first_shown_row; r <= last_shown_row && answer == 0; ++r) {
        if (monitor_row_cells(r, &answer) && new_hover < 0)
            new_hover = r;
    }
    if (new_hover != hover_row) {
        const bool shows_hover = frames[FRAME_SET_OVER].piece(FRAME_IMAGE_SET::MID) != nullptr
                                 || (cell_style.colours[WM_STYLE_SET::MOUSE_OVER_COLOUR] >> 24) != 0;
        if (shows_hover) {
            hover_row = new_hover;
            ask_redraw();
        }
    }
    update_visible_rows();
    current_grid = outer_grid;
    return answer;
}

int WM_GRID::update(bool dialog_mode)
{
    if (!visible)
        return 0;
    WM_GRID *outer_grid = current_grid;
    current_grid = this;
    int answer = WM_SCREEN_OBJECT::update(dialog_mode);
    if (answer == 0 && scroll_bar)
        answer = scroll_bar->update(dialog_mode);
    auto update_row = [&](int r) {
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : rows[static_cast<size_t>(r)]->cells)
            if (answer == 0 && object)
                answer = object->update(dialog_mode);
    };
    if (header_is_fixed() && first_shown_row > 0)
        update_row(0);
    for (int32_t r = first_shown_row; r <= last_shown_row && answer == 0; ++r)
        update_row(r);
    update_visible_rows();
    current_grid = outer_grid;
    return answer;
}

WM_SCREEN_OBJECT *WM_GRID::object_at_point(int px, int py)
{
    if (!visible || !point_in_rect(px, py))
        return nullptr;
    WM_SCREEN_OBJECT *found = this;
    if (scroll_bar)
        if (WM_SCREEN_OBJECT *hit = scroll_bar->object_at_point(px, py))
            found = hit;
    auto test_row = [&](int r) {
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : rows[static_cast<size_t>(r)]->cells)
            if (object)
                if (WM_SCREEN_OBJECT *hit = object->object_at_point(px, py))
                    found = hit;
    };
    if (header_is_fixed() && first_shown_row > 0)
        test_row(0);
    for (int32_t r = first_shown_row; r <= last_shown_row; ++r)
        test_row(r);
    return found;
}

void WM_GRID::move_to(int new_x, int new_y)
{
    if (new_x == x && new_y == y)
        return;
    const int dx = new_x - x, dy = new_y - y;
    for (auto &row : rows)
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : row->cells)
            if (object)
                object->move_to(object->x + dx, object->y + dy);
    if (scroll_bar)
        scroll_bar->move_to(scroll_bar->x + dx, scroll_bar->y + dy);
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
}

void WM_GRID::resize(int new_width, int new_height, bool children_too)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    delete_scroll_bar();
    const int y_spacing = grid_gap(cell_style.y_spacing);
    if (rows_per_view)
        set_row_height((height + y_spacing - cell_style.border_bottom_gap - cell_style.border_top_gap)
                       / rows_per_view);
    int32_t bottom = 0;
    for (int32_t r = 0; r < row_count; ++r) {
        GRID_ROW *row = rows[static_cast<size_t>(r)].get();
        if (rows_per_view)
            row->set_height(cell_style, row_height + y_spacing);
        bottom += row->height + y_spacing;
        row->bottom_offset = bottom;
        row->layout_columns(width, cell_style);
    }
    if (row_count > 0) {
        const int32_t range = std::max<int32_t>(0, content_height() - inner_height());
        if (range != scroll_range()) {
            const int32_t top = std::min(top_offset(), range);
            scroll.set_integer(PARAMETER_SLOT::MAXIMUM, range);
            scroll.set_integer(PARAMETER_SLOT::VALUE, range - std::max<int32_t>(0, top));
            ask_redraw();
        }
        cached_scroll_value = cached_scroll_range = -1;
        update_visible_rows();
    }
}

void WM_GRID::set_input_level(int16_t level)
{
    WM_SCREEN_OBJECT::set_input_level(level);
    if (scroll_bar)
        scroll_bar->set_input_level(level);
    for (auto &row : rows)
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : row->cells)
            if (object)
                object->set_input_level(level);
}

void WM_GRID::hide(bool dialogs, bool children)
{
    hover_row = -1;
    WM_SCREEN_OBJECT::hide(dialogs, children);
}

void WM_GRID::render()
{
    if (!visible || dirty_list.current < 0)
        return;
    IMAGE *image = wm_toolkit.target_image;
    // Rendered on its own, the grid narrows the clip to the dirty rectangle.
    const bool is_outermost = !dirty_list.clip_saved;
    int16_t outer_clip[4] = {image->clip_left, image->clip_top, image->clip_right, image->clip_bottom};
    if (is_outermost) {
        const DIRTY_RECT &e = dirty_list.entries[dirty_list.current];
        dirty_list.clip_saved = true;
        image->narrow_clip_rect(e.left, e.top, e.right, e.bottom);
    }
    if (intersects_current_dirty_rect(this) && width > 0 && height > 0) {
        lay_out();
        draw();
        drawn = 1;
        show_pending = 0;
    }
    // The fixed header shows row 0 whether or not the rows below scrolled.
    const bool header = header_is_fixed();
    if (header)
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : rows[0]->cells)
            if (object)
                object->render();
    const int16_t saved[4] = {image->clip_left, image->clip_top, image->clip_right, image->clip_bottom};
    image->narrow_clip_rect(static_cast<int16_t>(x + cell_style.border_left_gap),
                            static_cast<int16_t>(y + cell_style.border_top_gap + header_height()),
                            static_cast<int16_t>(x + width - cell_style.border_right_gap - 1),
                            static_cast<int16_t>(y + height - cell_style.border_bottom_gap - 1));
    for (int32_t r = first_shown_row; r <= last_shown_row && r < row_count; ++r) {
        // Row 0 is drawn as the header; the row it stands in for is covered.
        if (header && (r == 0 || r == first_shown_row))
            continue;
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : rows[static_cast<size_t>(r)]->cells)
            if (object)
                object->render();
    }
    image->clip_left = saved[0];
    image->clip_top = saved[1];
    image->clip_right = saved[2];
    image->clip_bottom = saved[3];
    if (scroll_bar)
        scroll_bar->render();
    for (const LLIST_NODE *node = child_list().first; node; node = node->next)
        static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))->render();
    if (is_outermost) {
        image->clip_left = outer_clip[0];
        image->clip_top = outer_clip[1];
        image->clip_right = outer_clip[2];
        image->clip_bottom = outer_clip[3];
        dirty_list.clip_saved = false;
    }
}

WM_SCREEN_OBJECT *WM_GRID::get_focus_cell(int32_t index)
{
    for (int32_t r = first_shown_row; r <= last_shown_row && r < row_count; ++r) {
        for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : rows[static_cast<size_t>(r)]->cells) {
            if (!object)
                continue;
            if (index == 0)
                return object.get();
            --index;
        }
    }
    return nullptr;
}
