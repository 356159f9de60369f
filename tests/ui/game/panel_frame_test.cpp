// panel_frame_test.cpp - the frame's title, tab clicks, holder row layout,
// and the page selector's clamping and page turns.
#include "ui/game/panel_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/widget_fixture.h"
#include "ui/game/page_selector.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds panel frames and page selectors, sets off their buttons directly and checks the state,
// geometry and owner notifications that follow. The fixture passes the address of its CALLS object
// as the integer user value, and the static callback casts it back and appends the id or page it
// was told. An unchanged list therefore shows that an action told the owner nothing. Widget
// corners are inclusive, so a button made from 0 to 49 is 50 wide and right edges are written as x
// + width - 1.
struct CALLS {
    std::vector<intptr_t> values;
    static int record(WM_SCREEN_OBJECT *, intptr_t calls, intptr_t value)
    {
        reinterpret_cast<CALLS *>(calls)->values.push_back(value);
        return PMC_NOTHING;
    }
};

// Calls the owner callback straight away, without mouse input or a monitor pass. The button's
// enabled state is not consulted here, so a disabled button's handler runs too and must itself
// cope with having nothing to do.
void click(WM_BUTTON *button)
{
    button->owner_callback(button, button->user_data, button->extra);
}

class PanelFrameTest : public WIDGET_TEST {
protected:
    // Item 8, "Stats", starts out selected. The tab without a caption still gets a button, which
    // is why the tests count three.
    std::unique_ptr<PANEL_FRAME> make_frame(uint32_t options)
    {
        PANEL_FRAME_TAB tabs[3];
        init_panel_frame_tab(&tabs[0], "Roster", 0, 7);
        init_panel_frame_tab(&tabs[1], "Stats", 0, 8);
        init_panel_frame_tab(&tabs[2], nullptr, 0, 9);
        return std::make_unique<PANEL_FRAME>(nullptr, 10, 20, 300, 200, "", tabs, 3, 8, options,
                                             nullptr, CALLS::record,
                                             reinterpret_cast<intptr_t>(&calls));
    }
    // Returns the frame's direct button children in list order. The pointers are good only until
    // the frame rebuilds its tabs, so fetch them again after a monitor pass.
    std::vector<WM_BUTTON *> tab_buttons(PANEL_FRAME *frame)
    {
        std::vector<WM_BUTTON *> found;
        for (LLIST_NODE *node = frame->child_list().first; node; node = node->next)
            if (auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(button);
        return found;
    }
    CALLS calls;
};

TEST_F(PanelFrameTest, TitlesAreStoredUpperCased)
{
    auto frame = make_frame(0);
    EXPECT_EQ(frame->get_title(), nullptr) << "no title of its own yet";
    frame->set_title("All Players");
    EXPECT_STREQ(frame->get_title(), "ALL PLAYERS");
    EXPECT_GT(frame->get_content_width(), 0);
    EXPECT_GT(frame->get_content_height(), 0);
}

TEST_F(PanelFrameTest, ATabClickSelectsItOnce)
{
    auto frame = make_frame(0);
    std::vector<WM_BUTTON *> tabs = tab_buttons(frame.get());
    ASSERT_EQ(tabs.size(), 3u);
    click(tabs[1]);   // already selected
    EXPECT_TRUE(calls.values.empty());
    click(tabs[0]);
    EXPECT_EQ(frame->get_selected_item_id(), 7);
    EXPECT_EQ(calls.values, std::vector<intptr_t>{7});
    click(tabs[0]);   // the same button, still alive within its pass
    EXPECT_EQ(calls.values.size(), 1u);
    frame->monitor();   // restyled: new buttons, the same selection
    tabs = tab_buttons(frame.get());
    ASSERT_EQ(tabs.size(), 3u);
    click(tabs[0]);
    EXPECT_EQ(calls.values.size(), 1u);
}

TEST_F(PanelFrameTest, HolderObjectsStandFromTheRightEnd)
{
    auto without = make_frame(0);
    // The frame without a holder row refuses the button, so the unique_ptr keeps it; the accepted
    // ones below are made with a bare new and handed over.
    auto stray = std::make_unique<WM_BUTTON>(0, nullptr, 0, 0, 39, 19, nullptr, "x");
    EXPECT_FALSE(without->add_holder_object(stray.get()));

    auto frame = make_frame(PANEL_FRAME_HOLDER_ROW);
    auto *report = new WM_BUTTON(0, nullptr, 0, 0, 59, 19, nullptr, "Report");
    auto *box = new WM_BUTTON(0, nullptr, 0, 0, 29, 9, nullptr, "b");
    ASSERT_TRUE(frame->add_holder_button(report));
    ASSERT_TRUE(frame->add_holder_object(box));
    EXPECT_STREQ(report->get_caption(), "REPORT");
    const WIDGET_FONT font =
        resolve_widget_font(report->font_id, report->font_x_size, report->font_y_size);
    EXPECT_EQ(report->width, widget_text_width(font, "REPORT") + 16);
    const WM_SCREEN_OBJECT *row = frame->holder_row();
    const int row_right = row->x + row->width - 1;
    // Objects are placed leftwards from a 4 pixel margin. With row_right at 299 the report button
    // ends at 295; were it 60 wide it would start at 236, and the box would end at 231, leaving
    // 232 to 235 clear.
    EXPECT_EQ(report->x + report->width - 1, row_right - 4);
    EXPECT_EQ(box->x + box->width - 1, report->x - 4 - 1);
    EXPECT_EQ(box->y - row->y, (row->height - box->height) / 2);
    EXPECT_EQ(report->y - row->y, (row->height - report->height) / 2);
}

TEST_F(PanelFrameTest, TheTitleLineCanHoldTheObjectsAndTheFreeWidthShrinks)
{
    auto bottom = make_frame(PANEL_FRAME_HOLDER_ROW);
    auto in_title = make_frame(PANEL_FRAME_HOLDER_IN_TITLE_ROW);
    const WM_SCREEN_OBJECT *row = in_title->holder_row();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->y, in_title->y) << "the row is the title line";
    EXPECT_LE(row->y + row->height, tab_buttons(in_title.get())[0]->y);
    EXPECT_GT(in_title->get_content_height(), bottom->get_content_height())
        << "the content keeps the bottom";
    EXPECT_EQ(make_frame(0)->get_holder_width(), 0);

    const int empty = bottom->get_holder_width();
    EXPECT_EQ(empty, bottom->holder_row()->width - 4);
    ASSERT_TRUE(bottom->add_holder_object(new WM_BUTTON(0, nullptr, 0, 0, 49, 19, nullptr, "b")));
    // Each object costs its own width plus a 4 pixel gap: a 300 wide row offers 296 when empty and
    // 296 - 50 - 4 = 242 after this button.
    EXPECT_EQ(bottom->get_holder_width(), empty - 50 - 4);
    ASSERT_TRUE(in_title->add_holder_object(new WM_BUTTON(0, nullptr, 0, 0, 49, 19, nullptr, "b")));
    EXPECT_EQ(in_title->get_holder_width(), row->width - 4 - 50 - 4);
}

TEST(PageSelector, PagesStayWithinTheCount)
{
    // Page 4 of 3 is pulled back to 3 on construction, and the first argument is the selector's
    // right edge, not its left.
    PAGE_SELECTOR selector(299, 4, 3, nullptr, 0);
    EXPECT_EQ(selector.get_current_page(), 3);
    EXPECT_EQ(selector.x + selector.width - 1, 299);
    selector.set_page_count(0);
    // A count of 0 becomes 1, so there is always a valid page to stand on.
    EXPECT_EQ(selector.get_page_count(), 1);
    EXPECT_EQ(selector.get_current_page(), 1);
    selector.set_page_count(5);
    selector.set_current_page(-2);
    EXPECT_EQ(selector.get_current_page(), 1);
    selector.set_current_page(9);
    EXPECT_EQ(selector.get_current_page(), 5);
}

TEST_F(PanelFrameTest, SelectorButtonsTurnPagesAndTellTheOwner)
{
    PAGE_SELECTOR selector(299, 1, 3, CALLS::record, reinterpret_cast<intptr_t>(&calls));
    std::vector<WM_BUTTON *> buttons;
    WM_SCRIPT *field = nullptr;
    for (LLIST_NODE *node = selector.child_list().first; node; node = node->next) {
        auto *object = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            buttons.push_back(button);
        else
            field = dynamic_cast<WM_SCRIPT *>(object);
    }
    ASSERT_EQ(buttons.size(), 4u);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(buttons[0]->is_enabled());
    EXPECT_TRUE(buttons[3]->is_enabled());
    click(buttons[3]);   // last
    EXPECT_STREQ(field->get_text(), "3");
    click(buttons[1]);   // back
    EXPECT_EQ(calls.values, (std::vector<intptr_t>{3, 2}));
    // Setting the page from code does not call the owner; only the clicks that moved the page, to
    // 3 and then to 2, are in the list.
    selector.set_current_page(3);
    click(buttons[2]);   // next leads nowhere
    EXPECT_EQ(calls.values.size(), 2u);
    EXPECT_FALSE(buttons[2]->is_enabled());
}

}   // namespace
