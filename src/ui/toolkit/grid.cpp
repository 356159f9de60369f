// grid.cpp - WM_GRID construction, cells, rows, columns, geometry and row
// frames.
#include "ui/toolkit/grid.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>

#include "platform/image.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/skin.h"

// Owns a grid's rows and their cell objects and works out where each cell goes. init turns unset
// style values into pixels, set_cell adds rows as needed, and each row stores a running bottom
// offset, so a cell's position is its row's offset less that of the first shown row. slot_layout
// shares height left over among the rows, and get_cell_rectangle adds each row's share. row_count
// must match the rows vector, and the first and last shown rows must be valid indexes, because the
// geometry code uses them without further checks.
int shading_border_width(int shading_type)
{
    if (shading_type == 1)
        shading_type = 6;
    // This test has to precede the switch, whose default gives 3 and is meant for types 2, 7 and 8
    // only.
    if (shading_type < 2 || shading_type > 9)
        return 0;
    switch (shading_type) {
    case 3:
    case 4:
        return 1;
    case 5:
    case 6:
        return 2;
    case 9:
        return 4;
    default:
        return 3;
    }
}

namespace {

int border_gap(int16_t gap, const WM_STYLE_SET &style)
{
    if (gap != -1)
        return gap;
    // An unset gap is one pixel plus the border, if one is drawn: 1 + 4 = 5 for shading type 9,
    // and 1 without a border.
    return 1 + ((style.drawing_flags & SSF_DRAW_BORDER) ? shading_border_width(style.shading_type) : 0);
}

int default_font_height()
{
    const IMAGE *image = wm_toolkit.target_image;
    return image ? image->font_height : 22;
}

}   // namespace

int WM_STYLE_SET_METRICS::get_line_height(const WM_STYLE_SET &style,
                                          const WM_STYLE_SET *default_style)
{
    // A negative font height is unset. The style's own comes first, then the default style's, then
    // that of the target image; the result is at least 1, so rows cannot collapse.
    int height = style.font_y_sz;
    if (height < 0 && default_style)
        height = default_style->font_y_sz;
    if (height < 0)
        height = default_font_height();
    return height < 1 ? 1 : height;
}

int WM_STYLE_SET_METRICS::get_row_height(const WM_STYLE_SET &style)
{
    return get_line_height(style, nullptr) + grid_gap(style.y_spacing) + grid_gap(style.cell_top_gap)
           + grid_gap(style.cell_bottom_gap);
}

int WM_STYLE_SET_METRICS::get_horizontal_borders(const WM_STYLE_SET &style)
{
    return border_gap(style.border_left_gap, style) + border_gap(style.border_right_gap, style);
}

int WM_STYLE_SET_METRICS::get_vertical_borders(const WM_STYLE_SET &style)
{
    return border_gap(style.border_top_gap, style) + border_gap(style.border_bottom_gap, style);
}

int WM_STYLE_SET::get_line_height(const WM_STYLE_SET *default_style) const
{
    return WM_STYLE_SET_METRICS::get_line_height(*this, default_style);
}

int WM_STYLE_SET::get_row_height() const
{
    return WM_STYLE_SET_METRICS::get_row_height(*this);
}

// Leaves the grid without size or columns; init must run before it is used, as WM_GRID_simple
// does.
WM_GRID::WM_GRID() : WM_SCREEN_OBJECT(true), scroll(0, 0, 0) {}

WM_GRID::WM_GRID(int x1, int y1, int x2, int y2, int height_of_rows, int columns,
                 const int16_t *weights, const WM_STYLE_SET *style,
                 const WM_STYLE_SET *bar_style, WM_CALLBACK callback, intptr_t data)
    : WM_SCREEN_OBJECT(style ? style->visible != 0 : true, callback, data), scroll(0, 0, 0)
{
    // init must come first, because the row height is derived from the cell_style it fills in. The
    // derived height includes the row spacing, which set_row_height takes off again.
    init(style, bar_style, x1, y1, x2, y2, columns, weights);
    if (height_of_rows == 0)
        height_of_rows = WM_STYLE_SET_METRICS::get_row_height(cell_style);
    set_row_height(height_of_rows);
}

std::unique_ptr<WM_GRID> WM_GRID::WM_GRID_simple(const WM_STYLE_SET *style, int x1, int y1, int x2, int y2,
                                 int columns, const int16_t *weights, int per_view,
                                 const WM_STYLE_SET *bar_style)
{
    // The bare constructor is private, so make_unique cannot call it.
    std::unique_ptr<WM_GRID> grid(new WM_GRID());
    grid->visible = grid->show_pending = style ? style->visible : 1;
    grid->init(style, bar_style, x1, y1, x2, y2, columns, weights);
    grid->rows_per_view = static_cast<uint16_t>(per_view < 1 ? 1 : per_view);
    const int full_width = grid->width;
    // The width is set one short so that resize receives a width different from the current one
    // and has a real change to work on.
    grid->width = static_cast<int16_t>(full_width - 1);
    grid->resize(full_width, grid->height, false);
    return grid;
}

void WM_GRID::init(const WM_STYLE_SET *style, const WM_STYLE_SET *bar_style, int x1, int y1,
                   int x2, int y2, int columns, const int16_t *weights)
{
    rows.clear();
    scroll_bar.reset();
    maximum_row_count = grid_row_limit;
    row_count = 0;
    first_shown_row = 0;
    last_shown_row = -1;
    if (style)
        cell_style.copy_from(*style);
    const IMAGE *image = wm_toolkit.target_image;
    if (cell_style.font_id == 255)
        cell_style.font_id = image ? image->font : 10;
    if (cell_style.font_x_sz == -1)
        cell_style.font_x_sz = image ? image->font_width : 22;
    if (cell_style.font_y_sz == -1)
        cell_style.font_y_sz = image ? image->font_height : 22;
    // The resolved gaps are stored back, so later code such as inner_height can subtract them
    // directly without testing for -1.
    cell_style.border_left_gap = static_cast<int16_t>(border_gap(cell_style.border_left_gap, cell_style));
    cell_style.border_right_gap = static_cast<int16_t>(border_gap(cell_style.border_right_gap, cell_style));
    cell_style.border_top_gap = static_cast<int16_t>(border_gap(cell_style.border_top_gap, cell_style));
    cell_style.border_bottom_gap =
        static_cast<int16_t>(border_gap(cell_style.border_bottom_gap, cell_style));
    cell_style.cell_left_gap = static_cast<int16_t>(grid_gap(cell_style.cell_left_gap));
    cell_style.cell_right_gap = static_cast<int16_t>(grid_gap(cell_style.cell_right_gap));
    cell_style.cell_top_gap = static_cast<int16_t>(grid_gap(cell_style.cell_top_gap));
    cell_style.cell_bottom_gap = static_cast<int16_t>(grid_gap(cell_style.cell_bottom_gap));
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    if (bar_style)
        scroll_bar_style.copy_from(*bar_style);
    two_tone_value = cell_style.grid_two_tone_value < 0 ? 0 : cell_style.grid_two_tone_value;
    hover_row = -1;
    keyboard_navigation = 0;
    line_step = page_step = 0;
    // If either side is too small, both become 6, not just the small one.
    if (width < 2 || height <= 1)
        width = height = 6;
    set_column_widths(columns, weights);
    load_row_frames(cell_style, cell_style.image_filename.empty() ? nullptr
                                                                  : cell_style.image_filename.c_str(),
                    nullptr);
    flags |= WMF_GRID;
    // The first grid set up while no wheel target exists takes the wheel; later ones leave it
    // alone.
    if (!wheel_target)
        wheel_target = this;
}

WM_GRID::~WM_GRID()
{
    // Shared state that may point at the grid or its scroll bar is cleared while both still exist,
    // before any of them is destroyed.
    if (current_grid == this)
        current_grid = nullptr;
    forget_grid_state_object(this);
    if (scroll_bar)
        forget_grid_state_object(scroll_bar.get());
    rows.clear();
    scroll_bar.reset();
}

void WM_GRID::ask_redraw()
{
    if (visible)
        invalidate(this);
}

int WM_GRID::inner_height() const
{
    return height - cell_style.border_top_gap - cell_style.border_bottom_gap;
}

int32_t WM_GRID::content_height() const
{
    // Each bottom offset includes the spacing below its row, and the last one is not content.
    // Three rows of 20 with spacing 2 have offsets 22, 44 and 66, giving a content height of 64.
    return row_count > 0 ? rows[static_cast<size_t>(row_count - 1)]->bottom_offset - grid_gap(cell_style.y_spacing)
                         : 0;
}

bool WM_GRID::is_scrollable() const
{
    return row_count > 0 && inner_height() < content_height();
}

std::unique_ptr<GRID_ROW> WM_GRID::make_row(int height_with_spacing, int32_t previous_bottom) const
{
    auto row = std::make_unique<GRID_ROW>();
    row->set_height(cell_style, height_with_spacing);
    // Uses row->height, so set_height has to run first.
    row->bottom_offset = previous_bottom + row->height + grid_gap(cell_style.y_spacing);
    row->set_columns(column_count, width, column_weights.empty() ? nullptr : column_weights.data(),
                     cell_style);
    return row;
}

const GRID_ROW &WM_GRID::template_row() const
{
    // One blank row gives the geometry of rows that do not exist yet and is rebuilt when the
    // width, column count or row height changes. Column weights are not part of the key, so
    // set_column_widths discards the row itself.
    if (!blank_row || blank_row_key[0] != width || blank_row_key[1] != column_count
        || blank_row_key[2] != row_height) {
        blank_row = make_row(row_height + grid_gap(cell_style.y_spacing), 0);
        blank_row_key[0] = width;
        blank_row_key[1] = column_count;
        blank_row_key[2] = row_height;
    }
    return *blank_row;
}

WM_SCREEN_OBJECT *WM_GRID::set_cell(int column, int row, WM_SCREEN_OBJECT *object)
{
    // The grid owns the object only when set_cell returns it; on a null result it still belongs to
    // the caller. A maximum of -1 means no limit.
    if (row < 0 || (maximum_row_count != -1 && row >= maximum_row_count))
        return nullptr;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    // Must be read before rows are added, to notice below when this call makes the content outgrow
    // the view.
    const bool was_taller = content_height() > inner_height() && row_count > 0;
    if (row >= row_count) {
        const int32_t old_count = row_count;
        // Rows beyond what memory holds are refused like rows past the limit.
        try {
            // Reserving comes before any other change, so a refusal leaves the rows and counts as
            // they were.
            rows.reserve(static_cast<size_t>(row) + 1);
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
        int32_t first_top = old_count > 0 ? rows[static_cast<size_t>(first_shown_row)]->top_offset(y_spacing) : 0;
        for (int32_t i = old_count; i <= row; ++i) {
            const int32_t previous_bottom = i > 0 ? rows[static_cast<size_t>(i - 1)]->bottom_offset : 0;
            rows.push_back(make_row(row_height + y_spacing, previous_bottom));
            if (last_shown_row < 0)
                last_shown_row = 0;
            // A new row counts as shown while its top is within the inner height. With 22 pixels
            // per row and an inner height of 50, the tops 0, 22 and 44 pass and 66 does not, so
            // last_shown_row ends at 2.
            if (rows.back()->top_offset(y_spacing) - first_top <= inner_height())
                last_shown_row = i;
        }
        row_count = row + 1;
        // The range is the content height less the view: ten rows of 22 with spacing 2 and a view
        // of 50 give 220 - 50 - 2 = 168. The requested value moves on by the height of the added
        // rows.
        const int32_t range = std::max<int32_t>(0, rows.back()->bottom_offset - inner_height() - y_spacing);
        const int32_t value = scroll_value() + (row_height + y_spacing) * (row_count - old_count);
        scroll.set_integer(PARAMETER_SLOT::MAXIMUM, range);
        scroll.set_integer(PARAMETER_SLOT::VALUE, value);
        first_top = 0;
    }
    // slot_layout stops sharing out spare height once the grid is scrollable, so cells placed with
    // that padding have to be moved.
    if (!was_taller && content_height() > inner_height())
        replace_cells();
    if (object) {
        object->set_input_level(input_level);
        ask_redraw();
        int x1, y1, x2, y2;
        get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
        object->resize(x2 - x1 + 1, y2 - y1 + 1, false);
        object->move_to(x1, y1);
    }
    if (scroll_bar)
        update_slider_length();
    GRID_ROW *target = rows[static_cast<size_t>(row)].get();
    // Checked only after the rows exist, so a column of -1 can be used to add rows without placing
    // anything.
    if (column < 0 || column >= target->cell_count)
        return nullptr;
    std::unique_ptr<WM_SCREEN_OBJECT> &slot = target->cells[static_cast<size_t>(column)];
    // Setting the same object again must leave the slot alone, since the reset would delete the
    // object being placed.
    if (slot.get() != object) {
        if (slot)
            slot->hide(false, false);
        slot.reset();
        slot.reset(object);
    }
    return object;
}

void WM_GRID::replace_cells()
{
    for (int32_t r = 0; r < row_count; ++r) {
        GRID_ROW *row = rows[static_cast<size_t>(r)].get();
        for (int c = 0; c < row->cell_count; ++c) {
            WM_SCREEN_OBJECT *object = row->cells[static_cast<size_t>(c)].get();
            if (!object)
                continue;
            int x1, y1, x2, y2;
            get_cell_rectangle(c, r, &x1, &y1, &x2, &y2);
            // Positions include the padding from slot_layout, so this has to run after the row
            // counts are updated.
            object->resize(x2 - x1 + 1, y2 - y1 + 1, false);
            object->move_to(x1, y1);
        }
    }
}

void WM_GRID::update_slider_length()
{
    const int32_t content = content_height();
    if (!scroll_bar || content <= 0)
        return;
    // The slider takes the share of the track that the view takes of the content: a track of 200,
    // a view of 50 and content of 218 give 45. The product is made in 64 bits so that it cannot
    // overflow.
    const int64_t length = static_cast<int64_t>(scroll_bar->get_track_length()) * inner_height() / content;
    // An unset minimum keeps the slider big enough to grab.
    const int minimum = scroll_bar_style.scrollbar_slider_width > 0 ? scroll_bar_style.scrollbar_slider_width : 8;
    scroll_bar->slider_length = static_cast<int16_t>(std::max<int64_t>(minimum, length));
    scroll_bar->recompute();
    if (scroll_bar->visible)
        invalidate(scroll_bar.get());
}

void WM_GRID::delete_scroll_bar()
{
    if (!scroll_bar)
        return;
    // The bar is forgotten and its area invalidated while it still exists; both need the live
    // object.
    forget_grid_state_object(scroll_bar.get());
    if (scroll_bar->visible)
        invalidate(scroll_bar.get());
    scroll_bar.reset();
}

WM_SCREEN_OBJECT *WM_GRID::get_cell_object(int row, int column) const
{
    // Row comes before column here, the reverse of set_cell.
    const GRID_ROW *r = get_row(row);
    return r ? r->cell(column) : nullptr;
}

WM_BUTTON *WM_GRID::get_cell_button(int row, int column) const
{
    WM_SCREEN_OBJECT *object = get_cell_object(row, column);
    return object && (object->flags & WMF_BUTTON) ? reinterpret_cast<WM_BUTTON *>(object) : nullptr;
}

void WM_GRID::clear_first_cell(int row)
{
    GRID_ROW *r = get_row(row);
    if (!r || r->cells.empty() || !r->cells[0])
        return;
    r->cells[0]->hide(false, false);
    r->cells[0].release();   // the caller keeps it
}

int WM_GRID::get_row_cell_count(int row) const
{
    const GRID_ROW *r = get_row(row);
    return r ? r->used_cell_count() : 0;
}

void WM_GRID::remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative)
{
    for (auto &row : rows) {
        for (std::unique_ptr<WM_SCREEN_OBJECT> &object : row->cells) {
            // Empty cells hold null, so without the second test a null child would match the first
            // empty cell.
            if (object.get() != child || !child)
                continue;
            child->hide(false, false);
            if (delete_it)
                object.reset();
            else
                object.release();   // the caller keeps it
            return;
        }
    }
    // Children that are not cells are left to the base class.
    WM_SCREEN_OBJECT::remove_child(child, delete_it, relative);
}

void WM_GRID::set_column_widths(int count, const int16_t *weights)
{
    if (count <= 0)
        return;
    // The cached blank row was built with the old weights. Existing rows keep the columns they
    // have; only rows made later use the new ones. weights must hold count entries and not point
    // into column_weights, which is overwritten with ones first.
    blank_row.reset();
    column_weights.assign(static_cast<size_t>(count), 1);
    if (weights)
        std::copy(weights, weights + count, column_weights.begin());
    column_count = count;
}

void WM_GRID::set_row_height(int height_of_rows)
{
    // row_height excludes the spacing: 22 with spacing 2 is stored as 20, which makes the scroll
    // step 10.
    row_height = std::max(1, height_of_rows - grid_gap(cell_style.y_spacing));
    if (scroll_bar && row_height / 2 > 0)
        scroll_bar->step = static_cast<int16_t>(row_height / 2);
}

void WM_GRID::set_row_height_from_style(int height_of_rows)
{
    // Zero turns off the fixed number of rows per view, so slot_layout goes back to counting what
    // fits.
    rows_per_view = 0;
    if (height_of_rows == 0)
        height_of_rows = WM_STYLE_SET_METRICS::get_row_height(cell_style);
    set_row_height(height_of_rows);
}

void WM_GRID::clear_rows(bool keep_columns)
{
    // A focused cell is about to be deleted, so the focus must be dropped first. All rows are
    // searched, since the focused cell may be scrolled out of view.
    if (wm_toolkit.focused_object) {
        int column, row;
        if (find_focused_cell(&column, &row, true))
            wm_toolkit.focused_object = nullptr;
    }
    rows.clear();
    delete_scroll_bar();
    if (!keep_columns) {
        column_weights.clear();
        column_count = 0;
    }
    row_count = 0;
    first_shown_row = 0;
    last_shown_row = -1;
    hover_row = -1;
    scroll.set_integer(PARAMETER_SLOT::MAXIMUM, 0);
    scroll.set_integer(PARAMETER_SLOT::VALUE, 0);
    cached_scroll_value = cached_scroll_range = 0;
    ask_redraw();
}

void WM_GRID::clear_rows_range(int start, int end)
{
    const int y_spacing = grid_gap(cell_style.y_spacing);
    for (int r = std::max(0, start); r <= end && r < row_count; ++r) {
        GRID_ROW *row = rows[static_cast<size_t>(r)].get();
        // Only the cells go; the row keeps its place. Its offset, height and selection are put
        // back after clear, because the rows below rely on the offset staying the same.
        const int32_t bottom = row->bottom_offset;
        const int kept_height = row->height;
        const uint8_t selected = row->selected;
        row->clear();
        row->set_columns(column_count, width, column_weights.empty() ? nullptr : column_weights.data(),
                         cell_style);
        row->bottom_offset = bottom;
        row->height = static_cast<int16_t>(kept_height);
        row->selected = selected;
        (void)y_spacing;
    }
    ask_redraw();
}

void WM_GRID::remove_leading_rows(int n)
{
    if (n <= 0 || n >= row_count)
        return;
    std::vector<std::unique_ptr<GRID_ROW>> kept;
    // Row 0 stays, like a header, and rows 1 to n go. Of five rows with n = 2, the old rows 0, 3
    // and 4 become 0, 1 and 2.
    kept.push_back(std::move(rows[0]));
    for (int32_t r = n + 1; r < row_count; ++r)
        kept.push_back(std::move(rows[static_cast<size_t>(r)]));
    // Rows 1..n go with their cells; the others are placed again in order.
    for (int32_t r = 1; r <= n; ++r)
        rows[static_cast<size_t>(r)].reset();
    rows.clear();
    row_count = 0;
    first_shown_row = 0;
    last_shown_row = -1;
    scroll.set_integer(PARAMETER_SLOT::MAXIMUM, 0);
    scroll.set_integer(PARAMETER_SLOT::VALUE, 0);
    cached_scroll_value = cached_scroll_range = -1;
    delete_scroll_bar();
    const int saved_height = row_height;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    for (size_t i = 0; i < kept.size(); ++i) {
        GRID_ROW *old_row = kept[i].get();
        // set_cell makes new rows from the grid's current height and weights, so both are set to
        // the old row's values for the moment and restored afterwards.
        row_height = old_row->height;
        const int columns = old_row->cell_count;
        std::vector<int16_t> saved_weights = column_weights;
        if (!old_row->weights.empty())
            set_column_widths(static_cast<int>(old_row->weights.size()), old_row->weights.data());
        // A row without cells would otherwise be lost, since the loop below never calls set_cell
        // for it.
        if (columns == 0) {
            set_cell(-1, static_cast<int>(i), nullptr);
        }
        for (int c = 0; c < columns; ++c) {
            std::unique_ptr<WM_SCREEN_OBJECT> object =
                std::move(old_row->cells[static_cast<size_t>(c)]);
            // The grid owns the object again only if set_cell accepted it; a refused one stays in
            // the unique_ptr and is deleted with it.
            if (set_cell(c, static_cast<int>(i), object.get()))
                object.release();   // placed again
        }
        if (GRID_ROW *placed = get_row(static_cast<int>(i)))
            placed->selected = old_row->selected;
        column_weights = saved_weights;
        column_count = static_cast<int32_t>(column_weights.size());
    }
    (void)y_spacing;
    row_height = saved_height;
    ask_redraw();
}

void WM_GRID::set_row_selected(int row, bool selected)
{
    GRID_ROW *r = get_row(row);
    if (!r || r->selected == (selected ? 1 : 0))
        return;
    r->selected = selected ? 1 : 0;
    ask_redraw();
}

bool GRID_SLOTS::gets_odd_pixel(int32_t slot) const
{
    // The remainder goes to the first slots, one pixel each: 17 spare pixels over 5 slots give 4,
    // 4, 3, 3 and 3.
    return leftover > 0 && count() > 0 && slot >= 0 && slot < leftover % count();
}

int32_t GRID_SLOTS::extra_height(int32_t slot) const
{
    if (leftover <= 0 || count() <= 0)
        return 0;
    return leftover / count() + (gets_odd_pixel(slot) ? 1 : 0);
}

int32_t GRID_SLOTS::extra_offset(int32_t slot) const
{
    if (leftover <= 0 || count() <= 0 || slot < 0)
        return 0;
    // The sum of the extra heights above this slot, without a loop. In the same case slot 3 moves
    // down by 3 * 3 + min(2, 3) = 11, which is 4 + 4 + 3.
    return slot * (leftover / count()) + std::min(leftover % count(), slot);
}

GRID_SLOTS WM_GRID::slot_layout(GRID_SLOT_RULE rule) const
{
    const uint32_t ext = cell_style.extended_flags;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    const int inner = inner_height();
    GRID_SLOTS slots;
    if (last_shown_row >= 0 && last_shown_row < row_count) {
        slots.shown = last_shown_row - first_shown_row + 1;
        slots.shown_height = rows[static_cast<size_t>(last_shown_row)]->bottom_offset
                             - rows[static_cast<size_t>(first_shown_row)]->top_offset(y_spacing);
    }
    // With an inner height of 100 and three shown rows of 20 plus spacing 2, 66 pixels are used
    // and (100 - 66) / 22 = 1 empty row still fits.
    const int32_t fitting = std::max<int32_t>(0, (inner - slots.shown_height) / (row_height + y_spacing));
    switch (rule) {
    case GRID_SLOT_RULE::DRAWN:
        if (!(ext & SSEF_GRID_ONLY_DRAW_USED_LINES))
            slots.empty = rows_per_view ? std::max<int32_t>(0, rows_per_view - slots.shown) : fitting;
        break;
    case GRID_SLOT_RULE::FITTING:
        slots.empty = fitting;
        break;
    case GRID_SLOT_RULE::PLACING:
        // An empty grid too low for a whole row still gets one slot, so that its first cell counts
        // as shown.
        slots.empty = row_count == 0 && fitting == 0 ? 1 : fitting;
        break;
    }
    if (!is_scrollable() && !(ext & SSEF_GRID_DONT_PAD_ODD_SPACE)) {
        // The shown height already includes the gap below the last shown row, so n empty rows add
        // only n - 1 gaps. In the case above 100 - 20 - 66 leaves 14 pixels to share.
        const int32_t leftover = inner - slots.empty * row_height - slots.shown_height
                                 - y_spacing * (slots.empty > 0 ? slots.empty - 1 : 0);
        slots.leftover = std::max<int32_t>(0, leftover);
    }
    return slots;
}

bool WM_GRID::get_cell_rectangle(int column, int row, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = *y1 = *x2 = *y2 = 0;
    const int y_spacing = grid_gap(cell_style.y_spacing);
    const GRID_SLOTS slots = slot_layout(GRID_SLOT_RULE::PLACING);
    const int32_t first_top = row_count > 0 ? rows[static_cast<size_t>(first_shown_row)]->top_offset(y_spacing) : 0;
    int32_t offset;
    bool shown;
    int top, bottom, left, right;
    const bool bar = scroll_bar != nullptr;
    // row must not be negative. The rectangle is filled in even for rows out of view; only the
    // return value tells whether the row is among those shown.
    if (row < row_count) {
        const GRID_ROW *r = rows[static_cast<size_t>(row)].get();
        offset = r->top_offset(y_spacing) - first_top;
        shown = row >= first_shown_row && row <= last_shown_row;
        r->get_cell_bounds(column, bar, &top, &bottom, &left, &right);
    } else {
        const int32_t past = row - row_count;
        const int32_t last_bottom = row_count > 0 ? rows[static_cast<size_t>(row_count - 1)]->bottom_offset : 0;
        // Rows past the end are placed as if they had the standard height: with five rows of 22
        // from offset 0, row 7 lies at 110 + 2 * 22 = 154.
        offset = last_bottom - first_top + past * (row_height + y_spacing);
        shown = past < slots.empty;
        template_row().get_cell_bounds(column, bar, &top, &bottom, &left, &right);
    }
    const int32_t slot_index = row - first_shown_row;
    offset += slots.extra_offset(slot_index);
    *x1 = x + left;
    *x2 = x + right;
    *y1 = y + offset + top;
    *y2 = y + offset + bottom;
    // The next slot's offset already allows for this pixel, so the cell grows to meet it.
    if (slots.gets_odd_pixel(slot_index))
        *y2 += 1;
    return shown;
}

void WM_GRID::get_template_cell_rect(int *x1, int *y1, int *x2, int *y2)
{
    int top, bottom, left, right;
    template_row().get_cell_bounds(0, scroll_bar != nullptr, &top, &bottom, &left, &right);
    *x1 = left;
    *y1 = top;
    *x2 = right;
    *y2 = bottom;
}

bool WM_GRID::header_is_fixed() const
{
    return (cell_style.extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0 && row_count > 0;
}

int WM_GRID::header_height() const
{
    return header_is_fixed() ? rows[0]->height + grid_gap(cell_style.y_spacing) : 0;
}

bool WM_GRID::get_row_span(int row, int *top, int *bottom) const
{
    const GRID_ROW *r = get_row(row);
    if (!r)
        return false;
    // With y 100, a top border of 3, a row offset of 44 and a scroll of 30 the top is 117; a
    // height of 20 puts the inclusive bottom at 136.
    int32_t t = y + cell_style.border_top_gap + r->top_offset(grid_gap(cell_style.y_spacing));
    if (is_scrollable())
        t -= top_offset();
    *top = t;
    *bottom = t + r->height - 1;
    return true;
}

bool WM_GRID::is_row_visible(int row) const
{
    int top, bottom;
    if (!visible || !get_row_span(row, &top, &bottom))
        return false;
    const int header = header_is_fixed() ? rows[0]->height : 0;
    // The whole row must lie between the fixed header and the bottom border; a partly covered row
    // is not visible.
    return top >= y + cell_style.border_top_gap + header
           && bottom <= y + height - cell_style.border_bottom_gap - 1;
}

bool WM_GRID::row_fully_shown(int row) const
{
    if (row < first_shown_row || row > last_shown_row)
        return false;
    // A fixed header fails the test in is_row_visible, which asks for rows below the header, so it
    // is accepted here.
    if (header_is_fixed() && row == 0)
        return true;
    return is_row_visible(row);
}

int WM_GRID::count_visible_rows() const
{
    return slot_layout(GRID_SLOT_RULE::FITTING).count();
}

bool WM_GRID::find_focused_cell(int *column, int *row, bool all_rows) const
{
    const WM_SCREEN_OBJECT *focused = wm_toolkit.focused_object;
    if (!focused)
        return false;
    for (int32_t r = 0; r < row_count; ++r) {
        // Without all_rows, focus in a row that is cut off or scrolled away counts as not found.
        // The outputs are written only when the answer is true.
        if (!all_rows && !row_fully_shown(r))
            continue;
        const GRID_ROW *gr = rows[static_cast<size_t>(r)].get();
        for (int c = 0; c < gr->cell_count; ++c) {
            if (gr->cells[static_cast<size_t>(c)].get() == focused) {
                *column = c;
                *row = r;
                return true;
            }
        }
    }
    return false;
}

bool WM_GRID::load_row_frames(const WM_STYLE_SET &style, const char *image_name,
                              const char *image_folder)
{
    // Frame sets in the style take precedence over an image name. Each kind is released first, so
    // a kind the style lacks ends up empty instead of keeping its old images.
    if (style.has_frame_sets()) {
        for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
            frames[kind].release();
            if (FRAME_IMAGE_SET *set = style.frame_set(kind))
                frames[kind].copy_from(*set);
        }
    } else if (!image_name) {
        release_row_frames();
        return false;
    } else {
        // Indexed by frame set kind, so the order must follow those constants.
        static const char *const patterns[FRAME_SET_COUNT] = {"%s", "%s_over", "%s_highlighted",
                                                              "%s_over_highlighted", "%s_alternate"};
        for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
            char name[512];
            std::snprintf(name, sizeof name, patterns[kind], image_name);
            frames[kind].release();
            frames[kind].load(name, image_folder ? image_folder : "", skin_image_load_flags);
        }
    }
    // Only the centre of the normal frame decides the answer; the other kinds may be absent.
    return frames[FRAME_SET_NORMAL].piece(FRAME_IMAGE_SET::MID) != nullptr;
}

void WM_GRID::release_row_frames()
{
    for (FRAME_IMAGE_SET &set : frames)
        set.release();
}
