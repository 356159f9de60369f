// grid_builders_test.cpp - every builder frames the area in its parent and
// hands back an unadded grid inset in it; the value styles' bounds.
#include "panels/widgets/grid_builders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/widget_fixture.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

// Calls each grid builder on an empty parent and checks what it adds there and what it returns,
// then checks which style a value is given. SetUp makes the named styles the builders and the
// value lookups ask for, with a different background for each of the two frames, so a test can
// tell from the colour which frame was drawn. A grid that comes back is not a child of the parent,
// so the tests own it through a unique_ptr.
class GridBuildersTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
        // All names go in before the lists are sorted, and the lookups by name come after the
        // sort.
        for (const char *name : {"GRID_BACKGROUND", "GRID_BEIGE_BACKGROUND", "GRID_ENTRY_VERY_LOW_VALUE",
                                 "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                 "GRID_ENTRY_VERY_HIGH_VALUE"})
            current_skin->add_style_set()->name = name;
        current_skin->sort_lists();
        // The frames differ by their backgrounds.
        *get_style_set(nullptr, "GRID_BACKGROUND")->colour(WM_STYLE_SET::BG_COLOUR) = 0xFF102030;
        *get_style_set(nullptr, "GRID_BEIGE_BACKGROUND")->colour(WM_STYLE_SET::BG_COLOUR) = 0xFFF0E0C0;
    }
    // The skin is global, so it is freed after each test, and before the base fixture takes down
    // what it set up.
    void TearDown() override
    {
        free_current_skin();
        WIDGET_TEST::TearDown();
    }
};

// Returns the children in the order of the parent's list, whatever their type.
std::vector<WM_SCREEN_OBJECT *> children(const WM_SCREEN_OBJECT &parent)
{
    std::vector<WM_SCREEN_OBJECT *> found;
    for (LLIST_NODE *node = parent.child_list().first; node; node = node->next)
        found.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    return found;
}

TEST_F(GridBuildersTest, EachBuilderFramesTheAreaAndReturnsAnUnaddedInsetGrid)
{
    const int16_t widths[3] = {40, 30, 30};
    struct CASE {
        const char *name;
        // A plain function pointer, so the lambdas below may not capture anything; the column
        // widths reach them as an argument instead.
        WM_GRID *(*build)(WM_SCREEN_OBJECT *parent, const int16_t *widths);
        const char *frame_style;
    };
    const CASE cases[] = {
        {"full", [](WM_SCREEN_OBJECT *p, const int16_t *w) {
             // Edges are inclusive: 10 to 409 is 400 pixels wide and 20 to 219 is 200 high. The
             // four builders get the same rectangle, so one set of expected numbers serves them
             // all.
             return create_grid_with_background(p, 10, 20, 409, 219, 18, 3, w, nullptr, nullptr);
         }, "GRID_BACKGROUND"},
        {"full beige", [](WM_SCREEN_OBJECT *p, const int16_t *w) {
             return create_grid_with_beige_background(p, 10, 20, 409, 219, 0, 3, w, nullptr, nullptr);
         }, "GRID_BEIGE_BACKGROUND"},
        {"simple", [](WM_SCREEN_OBJECT *p, const int16_t *w) {
             return create_simple_grid_with_background(p, 10, 20, 409, 219, 3, w, 8, nullptr, nullptr);
         }, "GRID_BACKGROUND"},
        {"simple beige", [](WM_SCREEN_OBJECT *p, const int16_t *w) {
             return create_simple_grid_with_beige_background(p, 10, 20, 409, 219, 3, w, 0, nullptr, nullptr);
         }, "GRID_BEIGE_BACKGROUND"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a fresh parent, so the one child counted below must come from this
        // builder.
        auto parent = std::make_unique<WM_SCREEN_OBJECT>(true);
        parent->resize(640, 480, false);
        std::unique_ptr<WM_GRID> grid(c.build(parent.get(), widths));
        ASSERT_NE(grid, nullptr);
        const std::vector<WM_SCREEN_OBJECT *> added = children(*parent);
        ASSERT_EQ(added.size(), 1u) << "the frame only; the grid is the caller's";
        const auto *frame = dynamic_cast<const WM_SCRIPT *>(added[0]);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->background_colour,
                  get_style_set(nullptr, c.frame_style)->colour_value(WM_STYLE_SET::BG_COLOUR));
        EXPECT_EQ(std::vector<int>({frame->x, frame->y, frame->width, frame->height}),
                  std::vector<int>({10, 20, 400, 200}));
        // The grid starts one pixel inside the frame and is three pixels smaller each way, which
        // leaves one pixel free at the left and top and two at the right and bottom.
        EXPECT_EQ(std::vector<int>({grid->x, grid->y, grid->width, grid->height}),
                  std::vector<int>({11, 21, 397, 197}));
        EXPECT_EQ(grid->get_column_count(), 3);
    }
}

TEST_F(GridBuildersTest, SimpleGridsFitTheirRowCountAndNoCountKeepsTheRowHeight)
{
    // One column and the same rectangle for the three grids, so a difference in row height can
    // come from the row count alone.
    const int16_t widths[1] = {100};
    WM_SCREEN_OBJECT parent(true);
    std::unique_ptr<WM_GRID> fitted(
        create_simple_grid_with_background(&parent, 0, 0, 199, 202, 1, widths, 4, nullptr, nullptr));
    std::unique_ptr<WM_GRID> plain(
        create_grid_with_background(&parent, 0, 0, 199, 202, 0, 1, widths, nullptr, nullptr));
    std::unique_ptr<WM_GRID> uncounted(
        create_simple_grid_with_background(&parent, 0, 0, 199, 202, 1, widths, 0, nullptr, nullptr));
    ASSERT_TRUE(fitted && plain && uncounted);
    // Four rows share an area about 200 pixels high, which makes each of them taller than a row of
    // the grid built without a count.
    EXPECT_GT(fitted->get_row_height(), plain->get_row_height());
    // A row count of 0 means no count: the row height stays that of the plain grid.
    EXPECT_EQ(uncounted->get_row_height(), plain->get_row_height());
}

TEST_F(GridBuildersTest, ValueStylesTakeTheirUpperBoundsInclusive)
{
    struct CASE {
        int16_t value;
        const char *rating_style;
        const char *ten_point_style;
    };
    // Each value goes through both scales, so one row can hold opposite results: 10 is very low as
    // a rating and very high out of ten. The pairs 30 and 31, 45 and 46, 75 and 76 sit on both
    // sides of a rating bound, and 2 and 3, 8 and 9 do so for the ten point scale. Values below 0
    // or past the top of the scale take the outermost style.
    const CASE cases[] = {
        {-5, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_LOW_VALUE"},
        {0, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_LOW_VALUE"},
        {2, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_LOW_VALUE"},
        {3, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE"},
        {6, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_MEDIUM_VALUE"},
        {8, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_HIGH_VALUE"},
        {9, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {10, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {30, "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {31, "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {45, "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {46, "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {60, "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {75, "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {76, "GRID_ENTRY_VERY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(get_rating_grid_entry_style(c.value)->name, std::string(c.rating_style));
        EXPECT_EQ(get_ten_point_grid_entry_style(c.value)->name, std::string(c.ten_point_style));
    }
}

}   // namespace
