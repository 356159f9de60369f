// option_grid_test.cpp - the option rows call the page's callback with the
// page and their widget id, drop-downs open on the field's value, edits
// report every change, date rows fill the page's slots, and a view without
// a builder shows its group headers.
#include "pages/options/option_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

namespace {

// Checks OPTION_GRID by adding rows to a real grid and reading back the labels, widgets and
// callback calls. The fixture makes one empty grid per test, and each OPTION_GRID wraps that same
// grid, so rows stay until they are cleared. Callbacks land in a file-wide list of page and id
// pairs that SetUp empties. Registered view builders outlive the test that set them, so the last
// test clears its slot before and after use.
struct CALL {
    intptr_t page;
    intptr_t id;
};
std::vector<CALL> calls;

// Drops the sending widget and keeps the two numbers, which is enough to show that a row passes on
// the page and its own id.
int record_call(WM_SCREEN_OBJECT *, intptr_t page, intptr_t id)
{
    calls.push_back({page, id});
    return 0;
}

class OptionGridTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        calls.clear();
        grid = new WM_GRID(0, 0, 600, 700, 20, 2, nullptr, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
        grid->maximum_row_count = -1;
        root->add_child(grid, true);
    }
    void TearDown() override
    {
        // The grid goes while its skin is still loaded, since it was built from that skin's style
        // sets; the skin is freed last.
        remove_all_children(root, true, false);
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
    }
    // Gives an empty string when the first cell is not a one-line label or has no text, so a
    // wrapped note reads as "" and does not crash.
    std::string text_at(int row) const
    {
        const auto *label = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, 0));
        return label && label->get_text() ? label->get_text() : "";
    }

    WM_GRID *grid = nullptr;
};

TEST_F(OptionGridTest, RowsCallThePageWithTheirIdAndShowTheFieldsValue)
{
    OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, record_call, 77, 2012, 2013);
    rows.header("Roster Rules");
    rows.note("Changes apply next season.");
    WM_CHECK_BOX *box = rows.check_box("Use Designated Hitter", 3045, true);
    const OPTION_CHOICE items[] = {{"No Limit", -1}, {"25", 25}, {"26", 26}};
    WM_LIST_BOX *list = rows.drop_down("Active Roster Size", 460, items, 26);
    // 99 is not among the offered values, so the list falls back to its first entry, index 0, here
    // "No Limit".
    WM_LIST_BOX *unknown = rows.drop_down("Reserve Roster Size", 461, items, 99);
    WM_TEXT_EDIT *edit = rows.number_edit("Gate Share", 1018, "45");
    EXPECT_EQ(rows.row_count(), 6);
    EXPECT_EQ(text_at(0), "ROSTER RULES");
    EXPECT_EQ(text_at(1), "Changes apply next season.");
    EXPECT_TRUE(box->is_checked());
    EXPECT_EQ(list->get_selected_value(), 26);
    EXPECT_EQ(unknown->get_selected_index(), 0);
    EXPECT_TRUE(edit->notify_on_change);
    EXPECT_EQ(edit->maximum_length, OPTION_NUMBER_EDIT_LENGTH);
    EXPECT_EQ(text_at(3), "Active Roster Size");

    // Presses the box as the toolkit would, through the button's own callback and stored
    // arguments. The 77 given to the OPTION_GRID and the 3045 given to the row must come back as
    // page and id.
    box->box_button()->owner_callback(box->box_button(), box->box_button()->user_data, box->box_button()->extra);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().page, 77);
    EXPECT_EQ(calls.back().id, 3045);
}

// A note longer than its row wraps over a row as high as its lines; a
// short one stays a one-line label.
TEST_F(OptionGridTest, ANoteLongerThanItsRowWrapsOverATallerRow)
{
    OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, record_call, 77, 2012, 2013);
    rows.note("Changes apply next season.");
    rows.note("If you enable the use of real historic transactions, the following rules/options will be "
              "automatically disabled: Amateur draft, financial system, trades");
    EXPECT_EQ(rows.row_count(), 2);
    EXPECT_EQ(text_at(0), "Changes apply next season.");
    const auto *block = dynamic_cast<const HYPER_TEXT_BASE *>(grid->get_cell_object(1, 0));
    ASSERT_NE(block, nullptr) << "the long note is a one-line label";
    EXPECT_LE(block->width, grid->width);
    const GRID_ROW *row = grid->get_row(1);
    ASSERT_NE(row, nullptr);
    // At least 22 pixels, two lines of 11, shows that the text did wrap.
    EXPECT_GE(block->content_height(), 2 * 11) << "on one line";
    // The difference of two bottom offsets is the second row's height: with bottoms at 20 and 60
    // the row is 40 high, and the block must fit in it.
    EXPECT_GE(row->bottom_offset - grid->get_row(0)->bottom_offset, block->content_height());
}

TEST_F(OptionGridTest, DateRowsFillTheirSlotsWithinTheOfferedYears)
{
    DATE_SELECTOR *slots[2] = {};
    OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, record_call, 77, 2012, 2013);
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2012), CALENDAR_DAY(31));
    // Before set_date_route there are no slots to fill, so no selector is made.
    EXPECT_EQ(rows.date_row("Trade Deadline", 0, date), nullptr);   // no route yet
    rows.set_date_route(record_call, 5, slots, 2);
    DATE_SELECTOR *made = rows.date_row("Trade Deadline", 1, date);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(slots[1], made);
    EXPECT_EQ(slots[0], nullptr);
    // Both ends of the range count: 2012 and 2013 give two items.
    EXPECT_EQ(made->year_list()->item_count(), 2);
    // Two slots allow the indexes 0 and 1. Index 2 gives null and no write past the array.
    EXPECT_EQ(rows.date_row("Outside", 2, date), nullptr);
}

void one_row_view(OPTION_GRID &grid, LEAGUE *, WORLD *)
{
    grid.header("Built");
}

TEST_F(OptionGridTest, ViewsShowTheirBuilderOrElseTheirGroupHeaders)
{
    LEAGUE minor;
    // A parent makes this a minor league, whose view has two groups; the null league asked about
    // further down gets six.
    minor.parent_league_id = 1;
    // Without a builder (another test's pages may have registered one).
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, 3, nullptr);
    {
        OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, record_call, 0, 2012, 2013);
        build_option_view(rows, 3, &minor, nullptr);
        EXPECT_EQ(text_at(0), "DESIGNATED HITTER RULE");
        EXPECT_EQ(rows.row_count(), 2);
    }
    EXPECT_EQ(option_view_headers(OPTION_PAGE_KIND::NEW_GAME, 3, nullptr).size(), 6u);
    EXPECT_TRUE(option_view_headers(OPTION_PAGE_KIND::NEW_GAME, 99, nullptr).empty());
    // The new-game page's game options leave out the setup page's last groups.
    EXPECT_EQ(option_view_headers(OPTION_PAGE_KIND::SETUP, GAME_OPTIONS_VIEW, nullptr).back(),
              std::string("Global Database Functions"));
    EXPECT_EQ(option_view_headers(OPTION_PAGE_KIND::NEW_GAME, GAME_OPTIONS_VIEW, nullptr).back(),
              std::string("Auto-Save & Log Options"));

    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, 3, one_row_view);
    // The first view's rows are still in the shared grid, and row 0 would go on showing the old
    // header.
    grid->clear_rows(false);
    OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, record_call, 0, 2012, 2013);
    build_option_view(rows, 3, &minor, nullptr);
    EXPECT_EQ(text_at(0), "BUILT");
    EXPECT_EQ(rows.row_count(), 1);
    // The setup page's view of the same tab is not the new-game page's.
    EXPECT_EQ(option_view_headers(OPTION_PAGE_KIND::SETUP, 3, &minor).size(), 2u);
    // Empties the slot again, so one_row_view does not show up in tests that run later.
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, 3, nullptr);
}

}  // namespace
