// grid_test.cpp - grids: row limit and refused cells, column layout, the
// view staying still while rows are added, scrolling thousands of rows by
// wheel, keys and scroll bar with the focused cell kept in view, and the
// drawing of highlights, separators, borders and graded colours.
#include "ui/toolkit/grid.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Counts deletions so that ownership shows.
struct COUNTED_BOX : TEST_BOX {
    COUNTED_BOX(int *deleted_count, bool is_focusable = false)
        : TEST_BOX(0, 0, 1, 1, 0xFF00FF00, is_focusable), deleted(deleted_count)
    {
    }
    ~COUNTED_BOX() override
    {
        if (deleted)
            ++*deleted;
    }
    int *deleted;
};

void make_plain(WM_STYLE_SET &style)
{
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 0;
    style.x_spacing = 0;
    style.y_spacing = 0;
    style.font_y_sz = 14;
    style.grid_scrollbar_width = 10;
}

// A page holding one grid in the content area.
class GRID_PAGE : public WM_PAGE_BASE {
public:
    GRID_PAGE(PAGE_MANAGER *m, WM_GRID *g) : WM_PAGE_BASE(m, AREA_CONTENT, 1), grid(g) {}
    void create(PAGE_MANAGER *) override { add_child(grid, false); }
    WM_GRID *grid;
};

class GridTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        reset_grid_settings();
    }
    void TearDown() override
    {
        SCREEN_TEST::TearDown();
        reset_grid_settings();
    }
    // Installs the grid on a page and runs a frame.
    void show(WM_GRID *grid)
    {
        auto *page = new GRID_PAGE(manager, grid);
        page->install(1);
        manager->frame();
    }
    void key(int code)
    {
        headless->inject_key(code);
        pump();
        manager->frame();
    }
};

TEST(GridValues, GradesFollowTheTableOfEachScale)
{
    struct CASE {
        int32_t value, scale;
        int grade;
    } const cases[] = {
        {0, 5, 0},  {0, 1, 0},  {1, 1, 1},   {5, 1, 5},   {9, 1, 5},   {2, 2, 1},  {3, 2, 2},
        {9, 2, 5},  {5, 3, 3},  {6, 3, 4},   {8, 3, 5},   {12, 4, 3},  {13, 4, 4}, {17, 4, 5},
        {30, 5, 1}, {45, 5, 2}, {46, 5, 3},  {75, 5, 4},  {76, 5, 5},  {20, 6, 1}, {81, 6, 5},
        {50, 7, 3}, {50, 0, 3},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " on scale " << c.scale);
        EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(c.value, static_cast<RATING_SCALE>(c.scale)), c.grade);
    }
}

TEST(GridValues, MouseButtonTestCoversButtonsOneToThirtyTwoOnly)
{
    const int32_t saved = mouse_buttons;
    mouse_buttons = -1;   // every bit set
    EXPECT_FALSE(is_mouse_button_down(0));
    EXPECT_TRUE(is_mouse_button_down(1));
    EXPECT_TRUE(is_mouse_button_down(32));
    EXPECT_FALSE(is_mouse_button_down(33));
    mouse_buttons = MOUSE_RIGHT;
    EXPECT_FALSE(is_mouse_button_down(1));
    EXPECT_TRUE(is_mouse_button_down(2));
    mouse_buttons = saved;
}

TEST(GridSlots, OddPixelsGoOneEachToTheFirstSlots)
{
    GRID_SLOTS slots;
    slots.shown = 2;
    slots.empty = 3;
    slots.leftover = 7;   // 5 slots: 2, 2, 1, 1, 1 pixels taller
    const struct {
        int32_t extra_height, extra_offset;
        bool odd_pixel;
    } expected[] = {{2, 0, true}, {2, 2, true}, {1, 4, false}, {1, 5, false}, {1, 6, false}};
    for (int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slots.extra_height(k), expected[k].extra_height);
        EXPECT_EQ(slots.extra_offset(k), expected[k].extra_offset);
        EXPECT_EQ(slots.gets_odd_pixel(k), expected[k].odd_pixel);
    }
    slots.leftover = 0;
    EXPECT_EQ(slots.extra_height(0), 0);
    EXPECT_EQ(slots.extra_offset(4), 0);
    EXPECT_FALSE(slots.gets_odd_pixel(0));
}

// Drawing only paints: the scroll bar and the cells' places come from the
// layout the render pass runs before it.
TEST_F(GridTest, DrawLeavesTheLayoutToTheRenderPass)
{
    WM_STYLE_SET style;
    make_plain(style);
    auto *grid = new WM_GRID(10, 10, 209, 69, 18, 1, nullptr, &style, &style);
    for (int r = 0; r < 10; ++r)
        ASSERT_NE(grid->set_cell(0, r, new TEST_BOX(0, 0, 1, 1, 0xFF000000 + r)), nullptr);
    WM_SCREEN_OBJECT *first = grid->get_cell_object(0, 0);
    ASSERT_NE(first, nullptr);
    const int x_before = first->x, y_before = first->y;
    grid->draw();
    EXPECT_EQ(grid->get_scroll_bar(), nullptr);
    EXPECT_EQ(first->x, x_before);
    EXPECT_EQ(first->y, y_before);

    show(grid);
    ASSERT_NE(grid->get_scroll_bar(), nullptr);
    int x1, y1, x2, y2;
    grid->get_cell_rectangle(0, 0, &x1, &y1, &x2, &y2);
    EXPECT_EQ(first->x, x1);
    EXPECT_EQ(first->y, y1);
}

TEST_F(GridTest, RowsPastTheLimitAreRefusedAndStayWithTheCaller)
{
    grid_row_limit = 2048;
    WM_STYLE_SET style;
    make_plain(style);
    int deleted = 0;   // before the grid, whose end deletes the kept cell
    WM_GRID grid(0, 0, 199, 99, 18, 2, nullptr, &style, &style);
    auto refused = std::make_unique<COUNTED_BOX>(&deleted);
    EXPECT_EQ(grid.set_cell(0, 2048, refused.get()), nullptr);
    EXPECT_EQ(grid.set_cell(0, -1, refused.get()), nullptr);
    EXPECT_EQ(grid.get_row_count(), 0);
    auto *kept = new COUNTED_BOX(&deleted);
    EXPECT_EQ(grid.set_cell(0, 2047, kept), kept);
    EXPECT_EQ(grid.get_row_count(), 2048);
    // A bad column refuses too, though the row now exists.
    EXPECT_EQ(grid.set_cell(2, 10, refused.get()), nullptr);
    // Replacing a cell deletes the old object.
    EXPECT_EQ(grid.set_cell(0, 2047, new COUNTED_BOX(&deleted)) != nullptr, true);
    EXPECT_EQ(deleted, 1);
    // 2048 rows of 18 pixels pass the 16-bit range.
    EXPECT_EQ(grid.content_height(), 2048 * 18);
    EXPECT_EQ(grid.scroll_range(), 2048 * 18 - 100);
    EXPECT_EQ(grid.get_row_cell_count(2047), 1);
    EXPECT_EQ(grid.get_row_cell_count(2048), 0);
}

TEST_F(GridTest, FixedColumnsKeepTheirWidthAndTheRestShareByWeight)
{
    WM_STYLE_SET style;
    make_plain(style);
    style.x_spacing = 2;
    const int16_t weights[] = {1, -30, 3};
    WM_GRID grid(0, 0, 135, 99, 18, 3, weights, &style, &style);
    grid.set_cell(0, 0, new TEST_BOX(0, 0, 1, 1, 0));
    int x1, y1, x2, y2;
    int widths[3];
    for (int c = 0; c < 3; ++c) {
        grid.get_cell_rectangle(c, 0, &x1, &y1, &x2, &y2);
        widths[c] = x2 - x1 + 1;
    }
    // 136 - fixed (30 + 2) = 104 shared 1:3; each edge gives up the spacing.
    EXPECT_EQ(widths[1], 30);
    EXPECT_EQ(widths[0], 104 / 4 - 2);
    EXPECT_EQ(widths[2], 136 - 1 - (1 + 26 + 32) + 1 - 0);
}

TEST_F(GridTest, AddingRowsKeepsTheViewStill)
{
    WM_STYLE_SET style;
    make_plain(style);
    WM_GRID grid(0, 0, 199, 99, 20, 1, nullptr, &style, &style);
    for (int r = 0; r < 20; ++r)
        grid.set_cell(0, r, new TEST_BOX(0, 0, 1, 1, 0));
    grid.set_parameter(grid.scroll_range() - 45);   // 45 pixels down
    const int32_t top = grid.top_offset();
    for (int r = 20; r < 30; ++r)
        grid.set_cell(0, r, new TEST_BOX(0, 0, 1, 1, 0));
    EXPECT_EQ(grid.top_offset(), top);
    EXPECT_EQ(grid.scroll_range(), 30 * 20 - 100);
    grid.scroll_to_bottom();
    EXPECT_EQ(grid.get_last_shown_row(), 29);
    grid.set_parameter(grid.scroll_range());
    EXPECT_EQ(grid.get_first_shown_row(), 0);
}

// Two thousand focusable rows scrolled every way the user can.
class BigGridTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid_row_limit = 2048;
        wheel_factor = 2.0f;
        make_plain(style);
        grid = new WM_GRID(10, 10, 209, 189, 18, 2, nullptr, &style, &style);
        for (int r = 0; r < 2000; ++r) {
            for (int c = 0; c < 2; ++c)
                ASSERT_NE(grid->set_cell(c, r, new TEST_BOX(0, 0, 1, 1, 0xFF000000 + r, true)), nullptr);
        }
        show(grid);
    }
    bool focused_cell_in_view()
    {
        int column, row;
        return grid->find_focused_cell(&column, &row, false) && grid->is_row_visible(row);
    }
    WM_STYLE_SET style;
    WM_GRID *grid = nullptr;
};

TEST_F(BigGridTest, WheelScrollsByHalfARowTimesTheFactor)
{
    ASSERT_NE(grid->get_scroll_bar(), nullptr);
    ASSERT_EQ(grid->get_first_shown_row(), 0);
    headless->inject_mouse_move(50, 50);
    pump();
    manager->frame();   // the scroll bar becomes the wheel target
    headless->inject_wheel(-3 * WHEEL_STEP);
    pump();
    manager->frame();
    EXPECT_EQ(grid->top_offset(), 3 * 18);   // 3 steps of 9 * 2
    EXPECT_EQ(grid->get_first_shown_row(), 3);
    headless->inject_wheel(2 * WHEEL_STEP);
    pump();
    manager->frame();
    EXPECT_EQ(grid->top_offset(), 18);
}

TEST_F(BigGridTest, KeysMoveTheFocusAndKeepItInView)
{
    grid->keyboard_navigation = 1;
    grid->get_cell_object(0, 0)->take_focus();
    for (int i = 0; i < 30; ++i)
        key(VK_DOWN);
    int column = -1, row = -1;
    ASSERT_TRUE(grid->find_focused_cell(&column, &row, true));
    EXPECT_EQ(row, 30);
    EXPECT_TRUE(focused_cell_in_view());
    key(VK_RIGHT);
    ASSERT_TRUE(grid->find_focused_cell(&column, &row, true));
    EXPECT_EQ(column, 1);
    key(VK_RIGHT);   // the edge: the focus stays
    ASSERT_TRUE(grid->find_focused_cell(&column, &row, true));
    EXPECT_EQ(column, 1);

    // Far down by focus_row, then back up by keys.
    grid->focus_row(1990);
    manager->frame();
    ASSERT_TRUE(grid->find_focused_cell(&column, &row, true));
    EXPECT_EQ(row, 1990);
    EXPECT_TRUE(focused_cell_in_view());
    EXPECT_GT(grid->top_offset(), 32767);
    for (int i = 0; i < 20; ++i)
        key(VK_UP);
    ASSERT_TRUE(grid->find_focused_cell(&column, &row, true));
    EXPECT_EQ(row, 1970);
    EXPECT_TRUE(focused_cell_in_view());
}

TEST_F(BigGridTest, KeysScrollWithoutAFocusedCell)
{
    grid->keyboard_navigation = 1;
    headless->inject_mouse_move(50, 50);
    pump();
    manager->frame();
    key(VK_END);
    EXPECT_EQ(grid->scroll_value(), 0);
    EXPECT_EQ(grid->get_last_shown_row(), 1999);
    key(VK_HOME);
    EXPECT_EQ(grid->top_offset(), 0);
    key(VK_DOWN);
    EXPECT_EQ(grid->top_offset(), 18);
    key(VK_NEXT);
    EXPECT_GT(grid->top_offset(), 18 + 100);
    key(VK_PRIOR);
    EXPECT_EQ(grid->top_offset(), 18);
}

TEST_F(BigGridTest, TheScrollBarDragsAndPagesTheView)
{
    WM_SCROLLBAR *bar = grid->get_scroll_bar();
    ASSERT_NE(bar, nullptr);
    const int bar_x = bar->x + bar->width / 2;
    // A click below the slider goes one page down.
    press_at(bar_x, bar->y + bar->height - 3);
    manager->frame();
    release_left();
    manager->frame();
    EXPECT_GT(grid->top_offset(), 100);
    // Dragging the slider to the bottom shows the last rows.
    grid->set_parameter(grid->scroll_range());
    manager->frame();
    press_at(bar_x, bar->y + bar->slider_top() + 2);
    manager->frame();
    headless->inject_mouse_move(bar_x, bar->y + bar->height + 40);
    pump();
    manager->frame();
    release_left();
    manager->frame();
    EXPECT_EQ(grid->scroll_value(), 0);
    EXPECT_EQ(grid->get_last_shown_row(), 1999);
}

TEST_F(GridTest, SelectedRowsDrawHighlightedWithSeparatorsAndBorder)
{
    WM_STYLE_SET style;
    make_plain(style);
    style.extended_flags = SSEF_GRID_TYPE_LINES | SSEF_GRID_UNDERLINE_Y_SPACING;
    style.y_spacing = 2;
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 3;
    style.drawing_flags = SSF_DRAW_BORDER;
    style.colours[WM_STYLE_SET::BG_COLOUR] = 0xFF101010;
    style.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR] = 0xFF2060C0;
    style.colours[WM_STYLE_SET::UNDERLINE_COLOUR] = 0xFFE0E0E0;
    auto *grid = new WM_GRID(20, 20, 219, 219, 20, 1, nullptr, &style, &style);
    for (int r = 0; r < 40; ++r)
        grid->set_cell(0, r, new WM_SCREEN_OBJECT(true));
    grid->set_row_selected(2, true);
    show(grid);
    const IMAGE *screen = wm_toolkit.target_image;
    int top, bottom;
    ASSERT_TRUE(grid->get_row_span(2, &top, &bottom));
    EXPECT_EQ(*screen->pixel_address(40, top + 4), 0xFF2060C0u);
    ASSERT_TRUE(grid->get_row_span(3, &top, &bottom));
    EXPECT_EQ(*screen->pixel_address(40, top + 4), 0xFF101010u);
    EXPECT_EQ(*screen->pixel_address(40, bottom + 1), 0xFFE0E0E0u);
    // Scrolled, the highlight moves with its row.
    grid->set_parameter(grid->scroll_range() - 22);
    manager->frame();
    ASSERT_TRUE(grid->get_row_span(2, &top, &bottom));
    EXPECT_EQ(*screen->pixel_address(40, top + 4), 0xFF2060C0u);
}

}   // namespace

namespace {

// A cell painted in the background colour of the value style of its value.
struct GRADED_CELL : WM_SCREEN_OBJECT {
    explicit GRADED_CELL(int32_t value) : WM_SCREEN_OBJECT(true), style(get_grid_entry_value_style(value)) {}
    void draw() override
    {
        const uint32_t fill = style->colours[WM_STYLE_SET::BG_COLOUR];
        if (fill >> 24)
            wm_toolkit.target_image->fill_rect(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 2),
                                               static_cast<int16_t>(x + width - 3),
                                               static_cast<int16_t>(y + height - 3), fill, false);
    }
    const WM_STYLE_SET *style;
};

TEST_F(GridTest, ScreenshotShowsHeaderHighlightsSeparatorsBorderAndGrades)
{
    init_current_skin();
    const char *const names[] = {"GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
                                 "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                 "GRID_ENTRY_VERY_HIGH_VALUE"};
    const uint32_t grade_colours[] = {0xFFC02020, 0xFFC08020, 0xFFC0C020, 0xFF60C040, 0xFF20C060};
    for (int g = 0; g < 5; ++g) {
        WM_STYLE_SET *graded = current_skin->add_style_set();
        graded->name = names[g];
        graded->colours[WM_STYLE_SET::BG_COLOUR] = grade_colours[g];
    }
    current_skin->sort_lists();
    rating_scales.actual = RATING_SCALE::TWENTY_TO_EIGHTY;
    grid_row_limit = 2048;
    WM_STYLE_SET style;
    make_plain(style);
    style.extended_flags = SSEF_GRID_TYPE_LINES | SSEF_GRID_UNDERLINE_Y_SPACING | SSEF_GRID_TWO_TONE
                           | SSEF_GRID_FIX_TOP_ROW;
    style.y_spacing = 1;
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 3;
    style.drawing_flags = SSF_DRAW_BORDER;
    style.grid_two_tone_value = 25;
    style.colours[WM_STYLE_SET::BG_COLOUR] = 0xFF303848;
    style.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR] = 0xFF3070D0;
    style.colours[WM_STYLE_SET::UNDERLINE_COLOUR] = 0xFF8090A0;
    WM_STYLE_SET bar_style;
    bar_style.colours[WM_STYLE_SET::BG_COLOUR] = 0xFF101820;
    bar_style.colours[WM_STYLE_SET::FG_COLOUR] = 0xFFA0A8B0;
    auto *grid = new WM_GRID(10, 10, 309, 229, 18, 4, nullptr, &style, &bar_style);
    for (int r = 0; r < 2000; ++r)
        for (int c = 0; c < 4; ++c)
            grid->set_cell(c, r, r == 0 ? static_cast<WM_SCREEN_OBJECT *>(new TEST_BOX(0, 0, 1, 1, 0xFF506070))
                                        : new GRADED_CELL(20 + (r * 7 + c * 13) % 61));
    for (int r : {5, 6, 9})
        grid->set_row_selected(r, true);
    show(grid);
    grid->set_parameter(grid->scroll_range() - 18 * 3 - 5);   // partly scrolled
    manager->frame();

    const IMAGE *screen = wm_toolkit.target_image;
    // The header stays on top, above the highlighted rows scrolled under it.
    int top, bottom;
    EXPECT_EQ(*screen->pixel_address(20, 10 + 3 + 8), 0xFF506070u);
    ASSERT_TRUE(grid->get_row_span(5, &top, &bottom));
    EXPECT_EQ(*screen->pixel_address(13, top + 8), 0xFF3070D0u);
    EXPECT_EQ(*screen->pixel_address(13, bottom + 1), 0xFF8090A0u);
    ASSERT_NE(grid->get_scroll_bar(), nullptr);
    // The shortened scroll bar starts below the header.
    EXPECT_EQ(grid->get_scroll_bar()->y, 10 + 3 + 17 + 1);
    EXPECT_TRUE(wm_toolkit.target_image->save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "grid_screenshot.png"));
    free_current_skin();
}

}   // namespace

#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"

namespace {

TEST_F(GridTest, HelpersDeleteTheObjectsTheGridRefuses)
{
    WM_STYLE_SET style;
    make_plain(style);
    WM_GRID grid(0, 0, 199, 99, 18, 2, nullptr, &style, &style);
    grid.maximum_row_count = 3;
    EXPECT_EQ(grid.set_cell_text(0, 3, "past the limit", &style), nullptr);
    EXPECT_EQ(grid.set_cell_text(5, 0, "bad column", &style), nullptr);
    EXPECT_EQ(grid.set_cell_button(0, 3, "No", &style, nullptr, 0, 0, BUTTON_ON_RELEASE), nullptr);
    EXPECT_EQ(grid.set_cell_image_button(0, 7, "No", 0xFF000000, 0xFFFFFFFF, 0, nullptr, 0, 0, 0), nullptr);
    WM_SCRIPT *first = grid.set_cell_text(0, 0, "first", &style);
    ASSERT_NE(first, nullptr);
    WM_SCRIPT *second = grid.set_cell_text(0, 0, "second", &style);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(grid.get_cell_object(0, 0), second);
    EXPECT_STREQ(second->get_text(), "second");
    ASSERT_NE(grid.set_cell_button(1, 1, "Go", &style, nullptr, 0, 0, BUTTON_ON_RELEASE), nullptr);
    EXPECT_NE(grid.get_cell_button(1, 1), nullptr);
    EXPECT_EQ(grid.get_cell_button(0, 0), nullptr);
    fill_grid_row_with_blank_cells(&grid, 2);
    EXPECT_EQ(grid.get_row_cell_count(2), 2);
    fill_grid_row_with_blank_cells(&grid, 3);   // refused: nothing made, nothing leaked
    EXPECT_EQ(grid.get_row_count(), 3);
    // Leading rows go; row 0 keeps its objects.
    grid.remove_leading_rows(grid.get_row_count() - 1);
    EXPECT_EQ(grid.get_row_count(), 1);
    EXPECT_EQ(grid.get_cell_object(0, 0), second);
}

TEST_F(GridTest, CellsLeaveTheGridDeletedOrHandedBack)
{
    WM_STYLE_SET style;
    make_plain(style);
    int deleted = 0;
    {
        WM_GRID grid(0, 0, 199, 99, 18, 2, nullptr, &style, &style);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                ASSERT_NE(grid.set_cell(c, r, new COUNTED_BOX(&deleted)), nullptr);

        // Forgotten, not deleted: the caller keeps these two.
        std::unique_ptr<WM_SCREEN_OBJECT> first(grid.get_cell_object(0, 0));
        grid.clear_first_cell(0);
        EXPECT_EQ(grid.get_cell_object(0, 0), nullptr);
        std::unique_ptr<WM_SCREEN_OBJECT> taken(grid.get_cell_object(1, 1));
        grid.remove_child(taken.get(), false, false);
        EXPECT_EQ(grid.get_cell_object(1, 1), nullptr);
        EXPECT_EQ(deleted, 0);

        grid.remove_child(grid.get_cell_object(2, 0), true, false);
        EXPECT_EQ(deleted, 1);
        // Row 1's one cell goes with it; row 2 moves up with its objects.
        WM_SCREEN_OBJECT *moving = grid.get_cell_object(2, 1);
        grid.remove_leading_rows(1);
        EXPECT_EQ(deleted, 2);
        EXPECT_EQ(grid.get_cell_object(1, 1), moving);
        EXPECT_EQ(grid.get_cell_object(1, 0), nullptr);   // the one deleted before
        first.reset();
        taken.reset();
        EXPECT_EQ(deleted, 4);
    }
    EXPECT_EQ(deleted, 6);   // the grid deletes the rest
}

TEST_F(GridTest, RowHeightsComeFromTheStyle)
{
    WM_STYLE_SET style;
    style.font_y_sz = 14;
    style.y_spacing = 2;
    style.cell_top_gap = 1;
    style.cell_bottom_gap = -1;   // counts 0
    EXPECT_EQ(style.get_line_height(nullptr), 14);
    EXPECT_EQ(style.get_row_height(), 17);
    WM_GRID grid(0, 0, 99, 99, 0, 1, nullptr, &style, &style);
    EXPECT_EQ(grid.get_row_height(), 15);   // without the spacing
}

TEST_F(GridTest, AGridWithoutColumnsGetsNoBlankRow)
{
    WM_STYLE_SET style;
    make_plain(style);
    WM_GRID grid(0, 0, 199, 99, 18, 0, nullptr, &style, &style);
    fill_grid_row_with_blank_cells(&grid, 0);
    EXPECT_EQ(grid.get_row_count(), 0);
}

}   // namespace

namespace {

// The rows of the screen where a label's text left ink (a pixel that is not
// the background), from the first to the last.
struct INK_ROWS {
    int first = -1, last = -1;
};
INK_ROWS ink_rows(const IMAGE *screen, int x1, int y1, int x2, int y2, uint32_t background)
{
    INK_ROWS rows;
    for (int py = y1; py <= y2; ++py)
        for (int px = x1; px <= x2; ++px)
            if (*screen->pixel_address(px, py) != background) {
                if (rows.first < 0)
                    rows.first = py;
                rows.last = py;
                break;
            }
    return rows;
}

// A white grid of lines, as the skin's tables are.
void make_white_line_grid(WM_STYLE_SET &style)
{
    make_plain(style);
    style.extended_flags = SSEF_GRID_TYPE_LINES;
    style.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFFFFFFF;
}

// A label of the skin's tables: black, a 15-pixel font, side gaps of 4.
void make_table_label(WM_STYLE_SET &style, uint32_t justify_flag)
{
    style.font_id = DEFAULT_FONT;
    style.font_x_sz = 13;
    style.font_y_sz = 15;
    style.border_left_gap = style.border_right_gap = 4;
    style.drawing_flags = justify_flag;
    style.colours[WM_STYLE_SET::FG_COLOUR] = 0xFF000000;
}

// A label as the skin's grids lay them out: cell gaps of 2 above and below,
// label gaps of 2, a 15-pixel font, in a 20-pixel row. Capitals, ascenders
// and descenders take 13 rows of that font; none is cut at the row's edges.
TEST_F(GridTest, LabelTextKeepsItsAscendersAndDescendersInATwentyPixelRow)
{
    start_font_system();
    WM_STYLE_SET grid_style, label_style;
    make_white_line_grid(grid_style);
    grid_style.cell_top_gap = grid_style.cell_bottom_gap = 2;
    make_table_label(label_style, SSF_LEFT_JUSTIFY_TEXT);
    label_style.border_top_gap = label_style.border_bottom_gap = 2;
    const char *const texts[] = {"Signed prior to", "Joe Pryor option year", "Tlgjpqy"};
    auto *grid = new WM_GRID(20, 20, 299, 219, 20, 1, nullptr, &grid_style, &grid_style);
    for (int r = 0; r < 3; ++r)
        grid->set_cell_text(0, r, texts[r], &label_style);
    show(grid);
    const IMAGE *screen = wm_toolkit.target_image;
    for (int r = 0; r < 3; ++r) {
        int top, bottom;
        ASSERT_TRUE(grid->get_row_span(r, &top, &bottom));
        ASSERT_EQ(bottom - top + 1, 20);
        const INK_ROWS ink = ink_rows(screen, 24, top, 250, bottom, *screen->pixel_address(280, top + 1));
        EXPECT_GE(ink.last - ink.first + 1, 13) << texts[r];
        EXPECT_GT(ink.first, top) << texts[r];
        EXPECT_LT(ink.last, bottom) << texts[r];
    }
}

// The columns of the screen where a label left ink, from the first to the last.
INK_ROWS ink_columns(const IMAGE *screen, int x1, int y1, int x2, int y2, uint32_t background)
{
    INK_ROWS columns;
    for (int px = x1; px <= x2; ++px)
        for (int py = y1; py <= y2; ++py)
            if (*screen->pixel_address(px, py) != background) {
                if (columns.first < 0)
                    columns.first = px;
                columns.last = px;
                break;
            }
    return columns;
}

// A right-aligned number a little wider than its cell's inner box (a
// career's "1460" in a narrow count column) keeps its first digit: it
// reaches into the label's left gap and leaves as much ink as in a wide
// cell, its right edge where the wide cell's is.
TEST_F(GridTest, ARightAlignedNumberWiderThanItsInnerBoxKeepsItsFirstDigit)
{
    start_font_system();
    WM_STYLE_SET grid_style, number_style;
    make_white_line_grid(grid_style);
    make_table_label(number_style, SSF_RIGHT_JUSTIFY_TEXT);
    const int text_width = widget_text_width({DEFAULT_FONT, 13, 15}, "1460");
    ASSERT_GT(text_width, 8);
    // The narrow column's inner box is two pixels short of the number.
    const int16_t widths[] = {static_cast<int16_t>(-(text_width + 8 - 2)), 1};
    auto *grid = new WM_GRID(20, 20, 299, 99, 20, 2, widths, &grid_style, &grid_style);
    grid->set_cell_text(0, 0, "1460", &number_style);
    grid->set_cell_text(1, 0, "1460", &number_style);
    show(grid);
    const IMAGE *screen = wm_toolkit.target_image;
    int top, bottom;
    ASSERT_TRUE(grid->get_row_span(0, &top, &bottom));
    const uint32_t background = *screen->pixel_address(25, top + 1);
    const auto *narrow = grid->get_cell_object(0, 0), *wide = grid->get_cell_object(0, 1);
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(wide, nullptr);
    const INK_ROWS cut = ink_columns(screen, narrow->x, top, narrow->x + narrow->width - 1, bottom, background);
    const INK_ROWS whole = ink_columns(screen, wide->x, top, wide->x + wide->width - 1, bottom, background);
    ASSERT_GE(whole.first, 0);
    EXPECT_EQ(cut.last - cut.first, whole.last - whole.first);
    EXPECT_EQ(narrow->x + narrow->width - cut.last, wide->x + wide->width - whole.last);
}

}   // namespace
