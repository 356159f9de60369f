// grid.h - WM_GRID, the toolkit's table widget: one screen object per cell
// in rows of one column layout, a vertical view with its own scroll bar,
// wheel and keyboard scrolling, hover and selected rows, and an optional
// fixed header row.
//
// Cell objects are not children: they live in the rows, and the grid hands
// them every per-frame pass. The scroll position counts from the bottom:
// the pixels scrolled out above the view are range - value, so a value equal
// to the range shows the first rows and 0 the last ones. Offsets and scroll
// arithmetic are 32-bit so that thousands of rows scroll.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/parameter.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"

class WM_BUTTON;
class WM_SCRIPT;
class WM_SCROLLBAR;

// Extended style flags the grid reads.
constexpr uint32_t SSEF_GRID_FIX_TOP_ROW = 0x1000, SSEF_GRID_TWO_TONE = 0x2000,
                   SSEF_GRID_TYPE_LINES = 0x4000, SSEF_GRID_TYPE_CELLS = 0x8000,
                   SSEF_GRID_SCROLL_BY_LINE = 0x10000, SSEF_GRID_NO_SCROLLBAR = 0x20000,
                   SSEF_GRID_ONLY_DRAW_USED_LINES = 0x40000,
                   SSEF_FM_HIDE_SCROLLING_ARROWS = 0x1000000,
                   SSEF_GRID_DONT_SHORTEN_SCROLLBAR = 0x2000000,
                   SSEF_GRID_DONT_PAD_ODD_SPACE = 0x4000000,
                   SSEF_GRID_UNDERLINE_Y_SPACING = 0x8000000;

// Border width in pixels by a style's shading type.
int shading_border_width(int shading_type);

// The row slots of a grid's view: the shown rows, the empty slots below
// them, and the odd pixels a grid that does not scroll shares out among
// them (slot k taller by leftover / count, plus 1 while k < leftover % count).
struct GRID_SLOTS {
    int32_t shown = 0;
    int32_t shown_height = 0;   // first shown top to last shown bottom
    int32_t empty = 0;
    int32_t leftover = 0;

    int32_t count() const { return shown + empty; }
    bool gets_odd_pixel(int32_t slot) const;
    int32_t extra_height(int32_t slot) const;
    int32_t extra_offset(int32_t slot) const;   // what the slots above took
};

// Which empty slots count: the ones drawn (rows per view, used lines only),
// the ones that fit, or the ones that fit with at least one in an empty grid
// (placing cells).
enum class GRID_SLOT_RULE { DRAWN, FITTING, PLACING };

namespace WM_STYLE_SET_METRICS {
// One text line of the style: its vertical margins plus the font height
// (unset values from the default style; null for the toolkit's default).
int get_line_height(const WM_STYLE_SET &style, const WM_STYLE_SET *default_style);
int get_row_height(const WM_STYLE_SET &style);
int get_horizontal_borders(const WM_STYLE_SET &style);
int get_vertical_borders(const WM_STYLE_SET &style);
}   // namespace WM_STYLE_SET_METRICS

class WM_GRID : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive. A row height of 0 takes the cell style's row height.
    WM_GRID(int x1, int y1, int x2, int y2, int row_height, int column_count,
            const int16_t *column_weights, const WM_STYLE_SET *cell_style,
            const WM_STYLE_SET *scroll_bar_style, WM_CALLBACK callback = nullptr,
            intptr_t data = 0);
    // Rows per view (at least 1) decides the row height.
    static std::unique_ptr<WM_GRID> WM_GRID_simple(const WM_STYLE_SET *cell_style, int x1, int y1, int x2,
                                   int y2, int column_count, const int16_t *column_weights,
                                   int rows_per_view, const WM_STYLE_SET *scroll_bar_style);
    ~WM_GRID() override;

    // Cells. set_cell hands the object to the grid, or returns null and
    // leaves it with the caller. The helpers that make their own objects
    // delete one the grid refuses and return null.
    WM_SCREEN_OBJECT *set_cell(int column, int row, WM_SCREEN_OBJECT *object);
    WM_SCRIPT *set_cell_text(int column, int row, const char *text, const WM_STYLE_SET *style);
    WM_BUTTON *set_cell_button(int column, int row, const char *caption,
                               const WM_STYLE_SET *style, WM_CALLBACK callback, intptr_t data,
                               intptr_t extra_word, int callback_mode);
    WM_BUTTON *set_cell_image_button(int column, int row, const char *caption,
                                     uint32_t background_colour, uint32_t text_colour,
                                     uint32_t button_flags, WM_CALLBACK callback, intptr_t data,
                                     intptr_t extra_word, uint8_t flag_byte);
    WM_SCREEN_OBJECT *get_cell_object(int row, int column) const;
    WM_BUTTON *get_cell_button(int row, int column) const;
    void clear_first_cell(int row);
    int get_row_cell_count(int row) const;

    // Rows and columns.
    void set_column_widths(int count, const int16_t *column_weights);
    void set_row_height(int height);
    void set_row_height_from_style(int height);
    void clear_rows(bool keep_columns);
    void clear_rows_range(int start, int end);
    void remove_leading_rows(int n);
    GRID_ROW *get_row(int row) const
    {
        return row >= 0 && row < row_count ? rows[static_cast<size_t>(row)].get() : nullptr;
    }
    void set_row_selected(int row, bool selected);

    // Geometry and visibility.
    bool get_cell_rectangle(int column, int row, int *x1, int *y1, int *x2, int *y2);
    void get_template_cell_rect(int *x1, int *y1, int *x2, int *y2);
    bool get_row_span(int row, int *top, int *bottom) const;
    bool is_row_visible(int row) const;
    bool is_scrollable() const;
    int count_visible_rows() const;
    bool find_focused_cell(int *column, int *row, bool all_rows) const;
    int inner_height() const;
    int32_t content_height() const;   // last bottom offset - y_spacing
    int32_t top_offset() const { return scroll_range() - scroll_value(); }
    int32_t scroll_value() const { return scroll.get_integer(PARAMETER_SLOT::VALUE); }
    int32_t scroll_range() const { return scroll.get_integer(PARAMETER_SLOT::MAXIMUM); }

    // Row frames.
    bool load_row_frames(const WM_STYLE_SET &style, const char *image_name,
                         const char *image_folder);
    void release_row_frames();

    // Scrolling.
    void set_parameter(int32_t value);
    void scroll_to_bottom();
    // Nothing is scrolled out below the view: a list that follows its newest
    // row keeps following while this holds, and stops once the user scrolls up.
    bool is_scrolled_to_bottom() const { return scroll_value() <= 0; }
    void scroll_to_row(int row);
    void update_visible_rows();
    static int32_t get_scroll_step(WM_SCROLLBAR *bar, int step_type);
    int32_t scroll_step(int step_type) const;

    // Keyboard focus.
    WM_SCREEN_OBJECT *find_neighbour_cell(int direction, int row, int column, int *out_column,
                                          int *out_row, bool focusable_only) const;
    void focus_row(int row);

    // Passes.
    void hide(bool dialogs, bool children) override;
    int monitor() override;
    int update(bool dialog_mode) override;
    WM_SCREEN_OBJECT *object_at_point(int px, int py) override;
    void move_to(int new_x, int new_y) override;
    void resize(int new_width, int new_height, bool children_too) override;
    void set_input_level(int16_t level) override;
    void remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative) override;
    bool can_focus() override { return false; }
    void render() override;
    void draw() override;
    WM_SCREEN_OBJECT *get_focus_cell(int32_t index) override;

    WM_SCROLLBAR *get_scroll_bar() const { return scroll_bar.get(); }
    const WM_STYLE_SET &get_cell_style() const { return cell_style; }
    int get_row_count() const { return row_count; }
    int get_column_count() const { return column_count; }
    int get_row_height() const { return row_height; }
    int get_first_shown_row() const { return first_shown_row; }
    int get_last_shown_row() const { return last_shown_row; }
    int get_hover_row() const { return hover_row; }

    int32_t maximum_row_count = 1024;   // -1 unlimited
    uint16_t rows_per_view = 0;
    int16_t two_tone_value = 0;
    uint8_t keyboard_navigation = 0;
    int32_t line_step = 0;   // 0: computed
    int32_t page_step = 0;

private:
    WM_GRID();
    void init(const WM_STYLE_SET *cell_style, const WM_STYLE_SET *scroll_bar_style, int x1,
              int y1, int x2, int y2, int column_count, const int16_t *column_weights);
    std::unique_ptr<GRID_ROW> make_row(int height_with_spacing, int32_t previous_bottom) const;
    // A new row of the current layout, kept so that drawing allocates nothing.
    const GRID_ROW &template_row() const;
    void replace_cells();
    void update_slider_length();
    void delete_scroll_bar();
    void ask_redraw();
    int header_height() const;   // the fixed header with its spacing, else 0
    bool header_is_fixed() const;
    bool row_fully_shown(int row) const;
    void move_scroll_value(int32_t delta);
    bool handle_keys();
    int monitor_row_cells(int row, int *answer);
    void position_header_cells();

    GRID_SLOTS slot_layout(GRID_SLOT_RULE rule) const;

    // Layout before each draw: the scroll bar, the rows' screen rectangles
    // and the cells' places; draw then only paints.
    struct SLOT;
    template <typename VISIT>
    void walk_slots(VISIT &&visit);
    void lay_out();
    void place_scroll_bar();

    // Drawing steps.
    struct DRAW_CONTEXT;
    void paint_background(int x1, int y1, int x2, int y2, int slot_row, int slot_index,
                          bool selected, bool plain_mode, const DRAW_CONTEXT &context);
    void paint_slot_extras(int x1, int y1, int x2, int y2, int slot_index, bool selected,
                           const DRAW_CONTEXT &context);
    void paint_grid_background(const DRAW_CONTEXT &context);
    void draw_border(const DRAW_CONTEXT &context);

    std::vector<std::unique_ptr<GRID_ROW>> rows;
    int32_t row_count = 0;
    int32_t first_shown_row = 0;
    int32_t last_shown_row = -1;
    std::vector<int16_t> column_weights;
    int32_t column_count = 0;
    int32_t row_height = 1;
    WM_STYLE_SET cell_style;
    WM_STYLE_SET scroll_bar_style;
    int32_t hover_row = -1;
    FRAME_IMAGE_SET frames[FRAME_SET_COUNT];
    PARAMETER scroll;
    std::unique_ptr<WM_SCROLLBAR> scroll_bar;
    int32_t cached_scroll_value = -1;
    int32_t cached_scroll_range = -1;
    mutable std::unique_ptr<GRID_ROW> blank_row;
    mutable int32_t blank_row_key[3] = {-1, -1, -1};   // width, columns, row height
};

namespace WM_GRID_SHARED {
// A WM_GRID::is_scrollable for code that holds only a pointer.
inline bool is_scrollable(const WM_GRID *grid)
{
    return grid && grid->is_scrollable();
}
}   // namespace WM_GRID_SHARED
