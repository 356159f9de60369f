// profile_grid_test.cpp - a profile box's rows share its height, entries
// take the styles of their flags and replace what a row held, and its
// picture fits the entry rows.
#include "panels/widgets/profile_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/widget_fixture.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

struct NAMED_COLOUR {
    const char *name;
    uint32_t colour;
};
// SetUp builds the skin's styles from this table and colour_of reads the expected values from it.
// The colours differ from one another, so a widget's text_colour tells which style it was given.
const NAMED_COLOUR STYLES[] = {
    {"PANEL_PROFILE_ENTRY", 0xFF000001},          {"PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE", 0xFF000002},
    {"PANEL_PROFILE_ENTRY_HIGH_VALUE", 0xFF000004}, {"PANEL_PROFILE_ENTRY_NEGATIVE_CASH", 0xFF000100},
    {"PANEL_PROFILE_LABEL", 0xFF100000},          {"PANEL_PROFILE_LABEL_GREYED_OUT", 0xFF200000},
    {"PANEL_PROFILE_TITLE", 0xFF300000}};

uint32_t colour_of(const char *name)
{
    for (const NAMED_COLOUR &style : STYLES)
        if (std::string(style.name) == name)
            return style.colour;
    // Zero matches no entry, as the colours in STYLES have a full alpha byte, so a misspelt name
    // cannot pass for one of the styles.
    return 0;
}

class ProfileGridTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
        for (const NAMED_COLOUR &style : STYLES)
            current_skin->add_style_set()->name = style.name;
        current_skin->sort_lists();
        for (const NAMED_COLOUR &style : STYLES)
            *get_style_set(nullptr, style.name)->colour(WM_STYLE_SET::FG_COLOUR) = style.colour;
        // 8 rows on a grid 160 pixels high.
        box = std::make_unique<KVRN_PROFILE_PANEL_GRID>(10, 10, 209, 172, 8, "Profile", 80);
    }
    void TearDown() override
    {
        // The order is the reverse of SetUp: the box goes while the skin it was built under still
        // exists, and the base fixture is torn down after both.
        box.reset();
        free_current_skin();
        WIDGET_TEST::TearDown();
    }
    // The rows are cells of column 0. Mind the argument order: get_cell_object takes the row
    // first, get_cell_rectangle the column.
    const WM_SCREEN_OBJECT *cell(int row) const { return box->grid->get_cell_object(row, 0); }
    static const WM_SCRIPT *label_of(const WM_SCREEN_OBJECT *value)
    {
        // An entry's label is the first child of its value. Null comes back for a null value, for
        // one without children and for a first child that is no script, so the button test can
        // check that there is no label.
        LLIST_NODE *node = value ? value->child_list().first : nullptr;
        return node ? dynamic_cast<const WM_SCRIPT *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))
                    : nullptr;
    }

    std::unique_ptr<KVRN_PROFILE_PANEL_GRID> box;
};

TEST_F(ProfileGridTest, RowsShareTheHeightUnderTheTitle)
{
    EXPECT_EQ(box->grid->height, 160);
    int top = 0, bottom = 0, unused = 0;
    box->grid->get_cell_rectangle(0, 0, &unused, &top, &unused, &bottom);
    const int first_height = bottom - top + 1;
    EXPECT_GT(first_height, 10);
    for (int row = 1; row < 8; ++row) {
        box->grid->get_cell_rectangle(0, row, &unused, &top, &unused, &bottom);
        EXPECT_NEAR(bottom - top + 1, first_height, 1) << row;   // the grid spreads the remainder
    }
    const auto *title = dynamic_cast<const WM_SCRIPT *>(cell(0));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->get_text(), "Profile");
}

TEST_F(ProfileGridTest, FlagsPickTheValueStyleAndGreyTheLabel)
{
    struct CASE {
        uint32_t flags;
        const char *value_style;
        const char *label_style;
    };
    // Bits combine: 0x3 is a very high value with a grey label, and in 0x6 the bit 0x2 wins over
    // 0x4. Bit 0x1 alone greys the label and leaves the value in the plain style.
    const CASE cases[] = {
        {0x3, "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE", "PANEL_PROFILE_LABEL_GREYED_OUT"},
        {0x6, "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE", "PANEL_PROFILE_LABEL"},
        {0x4, "PANEL_PROFILE_ENTRY_HIGH_VALUE", "PANEL_PROFILE_LABEL"},
        {0x1, "PANEL_PROFILE_ENTRY", "PANEL_PROFILE_LABEL_GREYED_OUT"},
        {0x100, "PANEL_PROFILE_ENTRY_NEGATIVE_CASH", "PANEL_PROFILE_LABEL"},
        {0x0, "PANEL_PROFILE_ENTRY", "PANEL_PROFILE_LABEL"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.flags);
        // The row is the same in each pass, so from the second pass on an entry replaces the one
        // before it. No widget pointer is kept across passes.
        WM_SCRIPT *value = box->add_entry(1, "Age", "31", c.flags);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(cell(1), value) << "the row holds only the newest entry";
        EXPECT_EQ(value->text_colour, colour_of(c.value_style));
        EXPECT_EQ(value->left_gap, 80);
        const WM_SCRIPT *label = label_of(value);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->get_text(), "Age");
        EXPECT_EQ(label->text_colour, colour_of(c.label_style));
        // Label and value cover the same rectangle. The value's text starts 80 pixels in, the last
        // number given to the box's constructor, which leaves that strip to the label.
        EXPECT_EQ(std::vector<int>({label->x, label->y, label->width, label->height}),
                  std::vector<int>({value->x, value->y, value->width, value->height}));
    }
}

TEST_F(ProfileGridTest, LinksAndButtonsFillTheirRowsAndRowZeroKeepsTheTitle)
{
    WM_BUTTON *link = box->add_link_entry(2, "Team", "Hawks", -1004, 7);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->user_data, -1004);
    EXPECT_EQ(link->extra, 7);
    EXPECT_EQ(link->left_gap, 80);
    EXPECT_EQ(label_of(link)->text_colour, colour_of("PANEL_PROFILE_LABEL"));
    WM_BUTTON *button = box->add_button_entry(3, "Release", 42);
    ASSERT_NE(button, nullptr);
    // A button entry gets one fixed command in user_data, and the caller's 42 travels in extra,
    // where a link keeps its second number.
    EXPECT_EQ(button->user_data, PROFILE_BUTTON_COMMAND);
    EXPECT_EQ(button->extra, 42);
    EXPECT_EQ(label_of(button), nullptr);

    // Row 0 belongs to the title and negative rows do not exist, so these three calls return null.
    // The title check below shows that they also left row 0 as it was.
    EXPECT_EQ(box->add_entry(0, "Age", "31", 0), nullptr);
    EXPECT_EQ(box->add_link_entry(-1, "Team", "Hawks", -1004, 7), nullptr);
    EXPECT_EQ(box->add_button_entry(0, "Release", 1), nullptr);
    box->set_row_text(8, "Beyond");   // ignored
    EXPECT_STREQ(dynamic_cast<const WM_SCRIPT *>(cell(0))->get_text(), "Profile");
    box->set_row_text(4, "Contract");
    EXPECT_STREQ(dynamic_cast<const WM_SCRIPT *>(cell(4))->get_text(), "Contract");
    EXPECT_NE(box->add_entry(9, "Extra", "1", 0), nullptr) << "rows past the count scroll";
}

TEST_F(ProfileGridTest, ATallPictureIsScaledToTheEntryRowsAndASmallOneKept)
{
    int left = 0, top = 0, bottom = 0, unused = 0, last_bottom = 0;
    box->grid->get_cell_rectangle(0, 1, &left, &top, &unused, &bottom);
    box->grid->get_cell_rectangle(0, 7, &unused, &unused, &unused, &last_bottom);
    const int available = last_bottom - top + 1;   // the empty skin has no margin
    // At 400 high the picture exceeds even the whole 160 pixel grid. Its height is cut to the
    // space of rows 1 to 7 while the width stays 60, so the proportions are not kept.
    IMAGE tall;
    tall.create(60, 400);
    box->set_picture(&tall);
    ASSERT_NE(box->picture, nullptr);
    EXPECT_EQ(box->picture->image.height, available);
    EXPECT_EQ(box->picture->image.width, 60);
    EXPECT_TRUE(box->picture->is_scaled);
    EXPECT_EQ(box->picture->y, top);
    EXPECT_EQ(box->picture->x + box->picture->width, left + box->width) << "no margin in the empty skin";
    IMAGE small;
    small.create(20, 30);
    box->set_picture(&small);
    EXPECT_EQ(box->picture->image.height, 30);
    EXPECT_EQ(box->picture->image.width, 20);
    EXPECT_FALSE(box->picture->is_scaled);
}

}   // namespace
