// league_news_tabs_test.cpp - the league news page's newspaper, events and
// reports tabs: the newspaper's layout and paging, the events calendar with
// its commissioner's edits, and the report menu and view.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/league_pages.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "model/world/mail_message.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/widgets/article_panel.h"
#include "support/world_editor_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The first button under root whose action is the one asked for.
WM_BUTTON *news_tab_button(WM_SCREEN_OBJECT *root, intptr_t action)
{
    // Lets callers pass a page's frame unchecked; a null root simply finds nothing.
    if (!root)
        return nullptr;
    // The root is tested before its children, so the search runs depth first and an outer button
    // wins over a nested one with the same action.
    if (auto *button = dynamic_cast<WM_BUTTON *>(root); button && button->user_data == action)
        return button;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (WM_BUTTON *found =
                news_tab_button(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), action))
            return found;
    return nullptr;
}

// Whether a label under root reads the text.
bool news_tab_label(const WM_SCREEN_OBJECT *root, const std::string &text)
{
    if (!root)
        return false;
    // The whole text must match, so "Page 1" is not found in a label that reads "Page 10". A label
    // without text is passed over before the comparison.
    if (const auto *label = dynamic_cast<const WM_SCRIPT *>(root); label && label->get_text() && text == label->get_text())
        return true;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (news_tab_label(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), text))
            return true;
    return false;
}

// Shared base for the page tests. The pages keep some state in globals, which outlive a single
// test, so SetUp puts the league, the report and the minor awards choice back to known values each
// time.
class LeagueNewsTabsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // The helpers count their days from this date, so the events and stories do not depend on
        // the day the tests run.
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        // Zero stands for no report chosen yet; the reports tab turns it into 501 when it first
        // opens.
        league_report_id = 0;
        list_minor_awards = false;
        install_league_pages();
    }
    void TearDown() override
    {
        // The constructors are taken out again before the base class tears down, so a later test
        // cannot create these pages without installing them itself.
        register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    int32_t add_news(const char *subject, int days_ago, uint8_t priority = 0)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->date = world().current_date;
        message->date.subtract_days(days_ago);
        message->delivery = 3;
        message->priority = priority;
        message->add_league_id(3);
        message->set_subject(subject);
        message->set_body("A line of news.");
        // The id is read from the stored message that add_message returns, as the local pointer is
        // empty after the move.
        return database->add_message(std::move(message))->id;
    }
    // Takes the same way as a link: create, install, run frames. The result is what the content
    // area holds afterwards, and the tests never delete the page themselves.
    LEAGUE_NEWS_PAGE *show(int32_t tab, int32_t message_id = 0)
    {
        auto *page = new LEAGUE_NEWS_PAGE(manager, tab, message_id);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // Null when the content area is empty or shows a page of another type, so callers assert on it
    // where that could happen.
    LEAGUE_NEWS_PAGE *shown() { return dynamic_cast<LEAGUE_NEWS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Plays the page manager's part for the two codes that the tabs return and hands the code back
    // for checking. After PMC_INSTALL_PAGES the page passed in may have been replaced, so callers
    // must fetch the new one with shown().
    int act(LEAGUE_NEWS_PAGE *page, int32_t action, intptr_t extra = 0)
    {
        const int code = page->handle_page(nullptr, action, extra);
        if (code == PMC_REBUILD_PAGE)
            page->mark_area_changed();
        if (code == PMC_INSTALL_PAGES)
            manager->install_area_pages(AREA_CONTENT);
        frames();
        return code;
    }
};

// --- the newspaper's layout -------------------------------------------------

std::vector<NEWSPAPER_ITEM_FACTS> plain_items(int count, uint8_t prominence = 0)
{
    std::vector<NEWSPAPER_ITEM_FACTS> items;
    // Ids start at 1 while list indexes start at 0, so item k has id k + 1. Mixing up the two in a
    // plan would show as an offset of one.
    for (int k = 0; k < count; ++k)
        items.push_back({k + 1, prominence, false});
    return items;
}

TEST(NewspaperLayoutTest, ColumnsAndFullWidthRowsFollowTheContentWidth)
{
    // L1 = 1 makes row 0 of page 0 a full-width row.
    const int32_t numbers[3] = {1, 0, 0};
    // Each case gives the content width, the ordinary column count and the number of articles in a
    // full-width row. The two counts differ: a width of 1000 has 2 columns but 3 articles across
    // the full row.
    const struct {
        int width, columns, full_row;
    } cases[] = {{1000, 2, 3}, {1400, 3, 4}, {1900, 4, 6}, {2300, 5, 6}, {800, 1, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        // Forty articles are far more than one page holds, which keeps the planner from choosing
        // the plain grid.
        const NEWSPAPER_PLAN plan = plan_newspaper(c.width, 500, plain_items(40), 0, 0, numbers, nullptr);
        EXPECT_EQ(plan.columns, c.columns);
        EXPECT_FALSE(plan.plain_grid);
        // Asserted before the loop, which would otherwise index past the end of a short plan.
        ASSERT_GE(plan.cells.size(), static_cast<size_t>(c.full_row));
        for (int k = 0; k < c.full_row; ++k) {
            EXPECT_EQ(plan.cells[static_cast<size_t>(k)].y, 0);
            // Integer division gives every cell of the row the same width: 1000 / 3 = 333, and the
            // pixel left over goes to none of them.
            EXPECT_EQ(plan.cells[static_cast<size_t>(k)].width, c.width / c.full_row);
            EXPECT_EQ(plan.cells[static_cast<size_t>(k)].last_column, k == c.full_row - 1);
        }
        EXPECT_GT(plan.cells[static_cast<size_t>(c.full_row)].y, 0) << "the row after is below";
    }
}

TEST(NewspaperLayoutTest, ThePlainGridWhenTheRestFits)
{
    // With L1 = 1 page 0 would normally open with a full-width row, so this also shows that the
    // plain grid takes precedence over that rule.
    const int32_t numbers[3] = {1, 1, 0};
    // 1000 x 600: 2 columns of 500, 2 rows of 300.
    const NEWSPAPER_PLAN plan = plan_newspaper(1000, 600, plain_items(7), 4, 0, numbers, nullptr);
    EXPECT_TRUE(plan.plain_grid);
    EXPECT_EQ(plan.rows, 2);
    // Starting at index 4 of 7 leaves three articles for 2 x 2 = 4 cells, so each gets a cell of
    // its own and the last cell stays empty.
    ASSERT_EQ(plan.cells.size(), 3u);
    // Each row holds the list index, x and y. The cells fill from left to right and then down, so
    // the third article starts the second row at y = 300.
    const int expected[3][3] = {{4, 0, 0}, {5, 500, 0}, {6, 0, 300}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(plan.cells[k].index, expected[k][0]);
        EXPECT_EQ(plan.cells[k].x, expected[k][1]);
        EXPECT_EQ(plan.cells[k].y, expected[k][2]);
        EXPECT_EQ(plan.cells[k].width, 500);
        EXPECT_FALSE(plan.cells[k].no_picture);
        // In the plain grid even the cell at x = 500, which reaches the right edge, is not marked
        // as the last column.
        EXPECT_FALSE(plan.cells[k].last_column);
    }
    // The end index is one past the last article shown, which here equals the length of the list.
    EXPECT_EQ(plan.end_index, 7);
}

TEST(NewspaperLayoutTest, TheCellRules)
{
    // L1 = 2: no full-width row in rows 0 and 1; 1000 x 500: 2 x 2 cells of
    // 500 x 250.
    struct CASE {
        const char *name;
        int32_t l2, l3;
        std::vector<NEWSPAPER_ITEM_FACTS> items;
        // the first cell's rectangle and switches, and the list index after it
        int x2_second, w, h, end_of_cell;
        bool no_picture;
    };
    // Fills the list up to 12 articles with ordinary ones. With four or fewer the plain grid would
    // be chosen and the cell rules would never run.
    auto with = [](std::vector<NEWSPAPER_ITEM_FACTS> items) {
        while (items.size() < 12)
            items.push_back({static_cast<int32_t>(items.size() + 1), 0, false});
        return items;
    };
    // Each case changes what decides the first cell. "stats" has the numbers and prominence of
    // "single" but becomes a pair. "stats after" has the numbers of "stacked", yet a stats story
    // in second place turns the pair side by side. "prominence 3" has numbers that would pair it,
    // and still stands alone. A second x of -1 marks a single, where it is not read.
    const CASE cases[] = {
        // (L2 + 0) mod 3 = 1: a pair; (L3 + 0) mod 3 = 0: side by side.
        {"side by side", 1, 0, with({}), 250, 250, 250, 2, true},
        // A pair, stacked: prominence 0 drops the pictures.
        {"stacked", 1, 1, with({}), 0, 500, 125, 2, true},
        {"stacked, prominent", 1, 1, with({{1, 2, false}, {2, 2, false}}), 0, 500, 125, 2, false},
        // (L2 + 0) mod 3 = 0 and prominence 2: a single.
        {"single", 0, 1, with({{1, 2, false}}), -1, 500, 250, 1, false},
        // "RUV Stats" always pairs side by side, even when prominent.
        {"stats", 0, 1, with({{1, 2, true}}), 250, 250, 250, 2, true},
        {"stats after", 1, 1, with({{1, 0, false}, {2, 0, true}}), 250, 250, 250, 2, true},
        // Prominence 3 stands alone, "RUV Stats" or not.
        {"prominence 3", 1, 0, with({{1, 3, true}}), -1, 500, 250, 1, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t numbers[3] = {2, c.l2, c.l3};
        const NEWSPAPER_PLAN plan = plan_newspaper(1000, 500, c.items, 0, 0, numbers, nullptr);
        ASSERT_FALSE(plan.plain_grid);
        ASSERT_GE(plan.cells.size(), 2u);
        EXPECT_EQ(plan.cells[0].index, 0);
        EXPECT_EQ(plan.cells[0].width, c.w);
        EXPECT_EQ(plan.cells[0].height, c.h);
        EXPECT_EQ(plan.cells[0].no_picture, c.no_picture);
        EXPECT_FALSE(plan.cells[0].last_column);
        // A pair takes up two entries of the plan but only one cell of the page. Side by side, the
        // second starts at x = 250 and y = 0; stacked, it starts at x = 0 and y = 125.
        if (c.end_of_cell == 2) {
            EXPECT_EQ(plan.cells[1].index, 1);
            EXPECT_EQ(plan.cells[1].x, c.x2_second);
            EXPECT_EQ(plan.cells[1].y, c.h == 250 ? 0 : 125);
        } else {
            // After a single, the second entry already belongs to the neighbouring cell, which
            // begins one column width of 500 further right.
            EXPECT_EQ(plan.cells[1].x, 500) << "the next cell";
        }
    }
}

TEST(NewspaperLayoutTest, AShortSingleSharesItsCellAndTheLastColumnDrawsNoLine)
{
    const int32_t numbers[3] = {2, 0, 1};
    std::vector<NEWSPAPER_ITEM_FACTS> items = plain_items(12, 2);
    // Stands in for the text measurement and gives 40 whatever it is asked. The other layout tests
    // pass nullptr, so their singles are not measured and keep the full 250.
    const auto short_text = [](int, int, int, int, int) { return 40; };
    const NEWSPAPER_PLAN plan = plan_newspaper(1000, 500, items, 0, 0, numbers, short_text);
    ASSERT_GE(plan.cells.size(), 4u);
    // L2 = 0 and prominence 2 make a single of 250 high. Its text needs only 40, so the cell is
    // halved and the next article takes the lower 125.
    EXPECT_EQ(plan.cells[0].height, 125);
    EXPECT_EQ(plan.cells[1].y, 125);
    EXPECT_EQ(plan.cells[1].index, 1);
    EXPECT_FALSE(plan.cells[0].no_picture) << "prominence 2 keeps the picture";
    // The second cell is the last column.
    EXPECT_EQ(plan.cells[2].x, 500);
    EXPECT_TRUE(plan.cells[2].last_column);
    // The last message alone in a layout keeps its whole cell.
    const NEWSPAPER_PLAN last = plan_newspaper(1000, 500, items, 11, 0, numbers, short_text);
    // Starting at index 11 of 12 leaves one article, which fits the plain grid, so there is no
    // neighbour to share a cell with.
    ASSERT_TRUE(last.plain_grid);
}

TEST(NewspaperLayoutTest, PagingForwardShowsEveryMessageOnceInOrder)
{
    // The first number decides which rows are full width, so five values of it are paged through
    // to cover different mixes of rows.
    for (int32_t l1 = 0; l1 < 5; ++l1) {
        const int32_t numbers[3] = {l1, 7, 5};
        std::vector<NEWSPAPER_ITEM_FACTS> items = plain_items(45);
        for (size_t k = 0; k < items.size(); k += 4)
            items[k].prominence = static_cast<uint8_t>(k % 4);
        items[9].stats = true;
        std::vector<int> seen;
        int first = 0;
        // The limit of 100 pages ends the loop even if the articles never run out; the size check
        // below then reports the failure.
        for (int32_t page = 0; page < 100 && first < 45; ++page) {
            const NEWSPAPER_PLAN plan = plan_newspaper(1000, 500, items, first, page, numbers, nullptr);
            for (const NEWSPAPER_CELL &cell : plan.cells)
                seen.push_back(cell.index);
            // A page that used up no article would start the next one at the same place, so each
            // page must move the index on.
            ASSERT_GT(plan.end_index, first);
            first = plan.end_index;
        }
        ASSERT_EQ(seen.size(), 45u) << l1;
        // Index k in place k proves at once that no article is skipped, repeated or moved, also
        // across page breaks.
        for (size_t k = 0; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], static_cast<int>(k));
    }
}

// --- the newspaper on the page -----------------------------------------------

TEST_F(LeagueNewsTabsTest, ANewspaperWithoutMessagesShowsPageOneAndNoWayOn)
{
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_NEWSPAPER);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->newspaper_cells_shown.empty());
    WM_BUTTON *next = news_tab_button(page->frame, LN_NEXT_PAGE);
    WM_BUTTON *previous = news_tab_button(page->frame, LN_PREVIOUS_PAGE);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    // Both buttons are present but disabled: no article follows, and page 0 has no page before it.
    EXPECT_FALSE(next->is_enabled());
    EXPECT_FALSE(previous->is_enabled());
    EXPECT_TRUE(news_tab_label(page->frame, "Page 1"));
}

TEST_F(LeagueNewsTabsTest, ForwardTwiceAndBackTwiceReturnsToTheFirstArticle)
{
    // Sixty stories, three to a day from today back to 19 days ago, fill at least three pages.
    // Every seventh is a stats story and the priorities run from 0 to 3, so pages differ in how
    // many articles they hold.
    for (int k = 0; k < 60; ++k)
        add_news(k % 7 == 0 ? "RUV Stats: leaders" : "League news", k / 3, static_cast<uint8_t>(k % 4));
    // Fixed layout numbers, so the page breaks fall in the same places in each run.
    world().get_league(3)->hidden_random_values[0] = 3;
    world().get_league(3)->hidden_random_values[1] = 8;
    world().get_league(3)->hidden_random_values[2] = 2;
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_NEWSPAPER);
    ASSERT_FALSE(page->newspaper_cells_shown.empty());
    EXPECT_EQ(page->newspaper_cells_shown.front().index, 0);
    EXPECT_TRUE(news_tab_button(page->frame, LN_NEXT_PAGE)->is_enabled());
    EXPECT_FALSE(news_tab_button(page->frame, LN_PREVIOUS_PAGE)->is_enabled());
    // Compared by message id with the second page below, so an article shown on both pages is
    // caught even if its index changed.
    std::set<int32_t> first_page;
    for (const NEWSPAPER_CELL &cell : page->newspaper_cells_shown)
        first_page.insert(cell.message_id);
    // Each article on the page is a panel of the content area.
    int panels = 0;
    for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
        panels += dynamic_cast<ARTICLE_PANEL *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))) ? 1 : 0;
    EXPECT_EQ(panels, static_cast<int>(page->newspaper_cells_shown.size()));

    act(page, LN_NEXT_PAGE);
    // The number of articles on a page varies, so the start of a page does not follow from its
    // number. It is kept here because going back must land on exactly this index.
    const int32_t second_first = page->first_article_index;
    EXPECT_GT(second_first, 0);
    EXPECT_EQ(page->newspaper_cells_shown.front().index, second_first);
    EXPECT_TRUE(news_tab_label(page->frame, "Page 2"));
    EXPECT_TRUE(news_tab_button(page->frame, LN_PREVIOUS_PAGE)->is_enabled());
    for (const NEWSPAPER_CELL &cell : page->newspaper_cells_shown)
        EXPECT_EQ(first_page.count(cell.message_id), 0u);
    act(page, LN_NEXT_PAGE);
    EXPECT_GT(page->first_article_index, second_first);
    act(page, LN_PREVIOUS_PAGE);
    EXPECT_EQ(page->first_article_index, second_first);
    act(page, LN_PREVIOUS_PAGE);
    // The article index and the page number are checked separately, since paging back has to
    // restore both.
    EXPECT_EQ(page->first_article_index, 0);
    EXPECT_EQ(page->newspaper_page, 0);
    EXPECT_TRUE(news_tab_label(page->frame, "Page 1"));
    // Back on page 0 the button is off, and the action does nothing.
    act(page, LN_PREVIOUS_PAGE);
    EXPECT_EQ(page->newspaper_page, 0);
    EXPECT_EQ(page->first_article_index, 0);
}

TEST_F(LeagueNewsTabsTest, ALinksNewspaperPlaceIsKeptInBounds)
{
    for (int k = 0; k < 30; ++k)
        add_news("League news", k);
    const struct {
        // Each case gives the page, first index, consumed entries, back steps and the page
        // expected after the link is read. Page 250 is brought down to 99 and page -7 up to 0,
        // while negative indexes and steps must come out as zero or more.
        int32_t page, first, consumed, steps, kept_page;
    } cases[] = {{99, 0, 0, 0, 99}, {250, -4, -9, -3, 99}, {-7, 3, 2, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        PAGE_LINK link;
        link.page_id = LEAGUE_NEWS_PAGE_ID;
        // A link is a plain row of integers, so they must be put in the order in which the page
        // reads them. The place in the newspaper comes last, followed by the back steps,
        // NEWSPAPER_BACK_STEP_COUNT of them.
        for (int32_t value : {3, NEWS_TAB_NEWSPAPER, 0, 0, 2010, c.page, c.first, c.consumed})
            link.put_int32(value);
        for (int k = 0; k < NEWSPAPER_BACK_STEP_COUNT; ++k)
            link.put_int32(c.steps);
        auto *page = dynamic_cast<LEAGUE_NEWS_PAGE *>(create_page_from_link(manager, link));
        ASSERT_NE(page, nullptr);
        // Checked before the page is installed, so the bounds are seen to hold from its creation
        // and not only after it is drawn.
        EXPECT_EQ(page->newspaper_page, c.kept_page);
        EXPECT_GE(page->first_article_index, 0);
        EXPECT_GE(page->entries_consumed, 0);
        for (int32_t steps : page->newspaper_back_steps)
            ASSERT_GE(steps, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // The area must hold this very object, as the test goes on using the pointer.
        ASSERT_EQ(shown(), page);
        // The label counts from 1 and the field from 0, so the highest page, 99, reads "Page 100".
        EXPECT_TRUE(news_tab_label(page->frame, "Page " + std::to_string(c.kept_page + 1)));
        if (c.kept_page == 99) {
            // Page 99 is the last one allowed, so there is no way on from it whatever articles
            // remain.
            EXPECT_FALSE(news_tab_button(page->frame, LN_NEXT_PAGE)->is_enabled());
        }
        // One step back and one forward from a corrected place must stay within the bounds too,
        // because these steps use the values taken from the link.
        act(page, LN_PREVIOUS_PAGE);
        EXPECT_GE(page->first_article_index, 0);
        act(page, LN_NEXT_PAGE);
        EXPECT_LE(page->newspaper_page, 99);
    }
}

TEST_F(LeagueNewsTabsTest, ReadMoreOpensTheListingOnTheArticle)
{
    // The older story is the one opened, so a listing that simply selected the newest would fail.
    const int32_t older = add_news("An older story", 3);
    add_news("Today's story", 0);
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_NEWSPAPER);
    // A filter other than the default. The page that opens must start from 2010 instead of taking
    // this one over.
    page->filter_code = 2014;
    EXPECT_EQ(act(page, LN_SELECT_MESSAGE, older), PMC_INSTALL_PAGES);
    LEAGUE_NEWS_PAGE *reader = shown();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->tab, NEWS_TAB_READ);
    EXPECT_EQ(reader->selected_message_id, older);
    EXPECT_EQ(reader->filter_code, 2010);
}

}  // namespace

// --- the events tab ------------------------------------------------------------

namespace {

class LeagueNewsEventsTest : public LeagueNewsTabsTest {
protected:
    // Negative days lie in the past. The event belongs to the world, and the returned pointer lets
    // a test watch its fields while the page edits or deletes it.
    LEAGUE_EVENT *add_event(int days_ahead, int32_t type, const char *name, int32_t league = 3)
    {
        CALENDAR_DATE date = world().current_date;
        if (days_ahead >= 0)
            date.add_days(days_ahead);
        else
            date.subtract_days(-days_ahead);
        return world().add_league_event(date, type, league, name);
    }
    // The listed rows' event names (a row in edit form gives its edit's text).
    static std::vector<std::string> names_of(LEAGUE_NEWS_PAGE *page)
    {
        std::vector<std::string> names;
        for (size_t k = 0; k < page->listed_event_ids.size(); ++k) {
            // Row 0 of the grid is the title row, so the event listed at index k stands in row k +
            // 1, with its name in column 1. A cell that is neither label nor edit field gives "?",
            // which makes the comparison fail with a readable list.
            WM_SCREEN_OBJECT *cell = page->events_grid->get_cell_object(static_cast<int>(k) + 1, 1);
            if (auto *label = dynamic_cast<WM_SCRIPT *>(cell))
                names.push_back(label->get_text() ? label->get_text() : "");
            else if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(cell))
                names.push_back(std::string("edit:") + edit->get_text());
            else
                names.push_back("?");
        }
        return names;
    }
    // Column 2 holds the row's delete or save button; the result is null where the user has no
    // right to change events.
    static WM_BUTTON *row_button(LEAGUE_NEWS_PAGE *page, int row)
    {
        return page->events_grid->get_cell_button(row, 2);
    }
};

TEST_F(LeagueNewsEventsTest, AGeneralManagerSeesDatesAndNamesOnly)
{
    // The later event is added first, so the expected order shows that the list is sorted by date.
    // The event of league 5 must not appear at all.
    add_event(3, 5, "Trade Deadline");
    add_event(1, 3, "All-Star Game");
    add_event(2, 3, "Another League's Day", 5);
    for (bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner);
        add_manager(commissioner);
        LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_EVENTS);
        ASSERT_NE(page->events_grid, nullptr);
        EXPECT_EQ(names_of(page), (std::vector<std::string>{"All-Star Game", "Trade Deadline"}));
        auto *title = dynamic_cast<WM_SCRIPT *>(page->events_grid->get_cell_object(0, 1));
        ASSERT_NE(title, nullptr);
        EXPECT_STREQ(title->get_text(), "Scheduled Event");
        EXPECT_EQ(row_button(page, 1) != nullptr, commissioner);
        // The add button sits in the row below the last event, in the date column: two events put
        // it in row 3.
        WM_BUTTON *add = page->events_grid->get_cell_button(3, 0);
        EXPECT_EQ(add != nullptr, commissioner);
        if (commissioner) {
            EXPECT_STREQ(row_button(page, 1)->get_caption(), "Delete Event");
            // The button carries the event's id, not its row, so it still names the right event if
            // the list changes order.
            EXPECT_EQ(row_button(page, 1)->extra, page->listed_event_ids[0]);
            EXPECT_EQ(add->user_data, LN_ADD_EVENT);
        }
        // Sent without the rights, the actions change nothing.
        if (!commissioner) {
            // The actions are sent directly, past the missing buttons, so the page itself has to
            // check the rights. The confirmation is tried on its own as well, since it could
            // arrive without the question.
            const int32_t events_before = world().league_events.count();
            act(page, LN_ADD_EVENT);
            EXPECT_EQ(world().league_events.count(), events_before);
            act(page, LN_DELETE_EVENT, page->listed_event_ids[0]);
            EXPECT_EQ(top_dialog(), nullptr);
            act(page, LN_DELETE_EVENT_CONFIRMED);
            EXPECT_EQ(names_of(page).size(), 2u);
        }
    }
}

TEST_F(LeagueNewsEventsTest, MinorAwardsShowOnlyWhileTheBoxIsTicked)
{
    // Types 27, 28 and 30 count as minor awards and are hidden at first, while type 12, the
    // ceremony, is listed in either case.
    add_event(1, 27, "Batter of the Month");
    add_event(2, 30, "Player of the Week");
    add_event(3, 12, "Awards Ceremony");
    add_event(1, 28, "Pitcher of the Month", 5);
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_EVENTS);
    EXPECT_EQ(names_of(page), (std::vector<std::string>{"Awards Ceremony"}));
    ASSERT_NE(page->minor_awards_box, nullptr);
    EXPECT_FALSE(page->minor_awards_box->is_checked());
    page->minor_awards_box->set_checked(true);
    // The test calls the callback itself after setting the box. The page travels in the second
    // argument as an integer, because the function is static.
    EXPECT_EQ(LEAGUE_NEWS_PAGE::handle_callback(page->minor_awards_box, reinterpret_cast<intptr_t>(page), 0), 0);
    frames();
    EXPECT_EQ(names_of(page),
              (std::vector<std::string>{"Batter of the Month", "Player of the Week", "Awards Ceremony"}));
    EXPECT_TRUE(page->minor_awards_box->is_checked());
    // The choice holds for another league's page.
    app_state.current_league_id = 5;
    // The choice is kept in the global list_minor_awards and not in the page, so a new page for
    // another league starts with the box ticked.
    page = show(NEWS_TAB_EVENTS);
    EXPECT_EQ(names_of(page), (std::vector<std::string>{"Pitcher of the Month"}));
    EXPECT_TRUE(page->minor_awards_box->is_checked());
    // A missing source or page is reported, nothing changes.
    EXPECT_EQ(LEAGUE_NEWS_PAGE::handle_callback(nullptr, reinterpret_cast<intptr_t>(page), 0), 0);
    EXPECT_EQ(LEAGUE_NEWS_PAGE::handle_callback(page->minor_awards_box, 0, 0), 0);
    EXPECT_TRUE(list_minor_awards);
}

TEST_F(LeagueNewsEventsTest, AnEventEarlierTodayIsDrawnAsPast)
{
    // It is 15:00 and the first event was at 9:00 on the same day, so the time has to be compared
    // along with the date.
    world().current_date.set_date_time(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10), 15, 0, 0);
    CALENDAR_DATE morning = world().current_date;
    morning.set_date_time(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10), 9, 0, 0);
    world().add_league_event(morning, 4, 3, "Morning Event");
    add_event(1, 4, "Tomorrow's Event");
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_EVENTS);
    ASSERT_EQ(names_of(page).size(), 2u);
    EXPECT_EQ(page->events_grid->get_cell_object(1, 0)->skin_name, "GRID_ENTRY_LEFT_LIGHT");
    EXPECT_EQ(page->events_grid->get_cell_object(1, 1)->skin_name, "GRID_ENTRY_LEFT_LIGHT");
    // Tomorrow's event keeps the normal skin, which shows that the light one is given by row and
    // not to the whole grid.
    EXPECT_EQ(page->events_grid->get_cell_object(2, 0)->skin_name, "GRID_ENTRY_LEFT");
}

TEST_F(LeagueNewsEventsTest, ACommissionerAddsDatesNamesAndSavesAnEvent)
{
    add_manager(true);
    add_event(2, 5, "Trade Deadline");
    // With an event yesterday and one in two days, the new event, dated today, has to appear
    // between them in row 2.
    add_event(-1, 3, "Yesterday's Game");
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_EVENTS);
    act(page, LN_ADD_EVENT);
    page = shown();
    // The page finds the edited event in the world, so the changes below can be read from this
    // pointer before anything is saved.
    LEAGUE_EVENT *added = page->edited_event();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->type, 0);
    EXPECT_EQ(added->league_id, 3);
    EXPECT_TRUE(added->start_date.same_day(world().current_date));
    EXPECT_EQ(names_of(page),
              (std::vector<std::string>{"Yesterday's Game", "edit:New Custom Event", "Trade Deadline"}));
    auto *picker = dynamic_cast<DATE_SELECTOR *>(page->events_grid->get_cell_object(2, 0));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->get_date().same_day(world().current_date));
    ASSERT_NE(row_button(page, 2), nullptr);
    // While a row is being edited its button saves, and the delete button comes back after that.
    EXPECT_EQ(row_button(page, 2)->user_data, LN_SAVE_EVENT);

    // Renamed and dated after the deadline: it moves down, still edited.
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(page->events_grid->get_cell_object(2, 1));
    ASSERT_NE(edit, nullptr);
    edit->set_text("Fan Day");
    act(page, LN_EVENT_NAME_CHANGED);   // no source: nothing taken
    EXPECT_STREQ(added->name.c_str(), "New Custom Event");
    // The new text is read from the control that sent the message. act() always sends a null
    // source, so the page is called directly here.
    page->handle_page(edit, LN_EVENT_NAME_CHANGED, 0);
    EXPECT_STREQ(added->name.c_str(), "Fan Day");
    CALENDAR_DATE later = world().current_date;
    later.add_days(5);
    picker->set_date(later);
    page->handle_page(picker, LN_EVENT_DATE_CHANGED, 0);
    // The returned code is not used here, so the new order depends on the page asking for its own
    // rebuild, which these frames carry out. Five days ahead is later than the deadline in two, so
    // the row moves from 2 to 3.
    frames();
    EXPECT_EQ(names_of(page), (std::vector<std::string>{"Yesterday's Game", "Trade Deadline", "edit:Fan Day"}));

    act(page, LN_SAVE_EVENT);
    page = shown();
    EXPECT_EQ(page->edited_event(), nullptr);
    EXPECT_EQ(names_of(page), (std::vector<std::string>{"Yesterday's Game", "Trade Deadline", "Fan Day"}));
    ASSERT_NE(row_button(page, 3), nullptr);
    // The saved row is again tied to the same event, so saving keeps the event and its id instead
    // of making a new one.
    EXPECT_EQ(row_button(page, 3)->extra, added->event_id);
}

TEST_F(LeagueNewsEventsTest, DeletingOpeningDayAsksAndFlagsTheEvent)
{
    add_manager(true);
    LEAGUE_EVENT *opening = add_event(4, 2, "Opening Day");
    add_event(6, 5, "Trade Deadline");
    const int32_t events_before = world().league_events.count();
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_EVENTS);
    ASSERT_EQ(page->listed_event_ids.front(), opening->event_id);

    // Cancel changes nothing.
    act(page, LN_DELETE_EVENT, opening->event_id);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_EQ(top_box_text(), "Are you sure you want to delete this event?");
    // The confirmation carries no event id, so the chosen event is kept in the shared link between
    // the question and the answer.
    EXPECT_EQ(league_pages_link.selected_league_event_id(), opening->event_id);
    // The box sends its answer to the page, which only returns the code for removing it. The test
    // then closes the dialog itself.
    EXPECT_EQ(page->handle_page(nullptr, PAGE_BOX_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    EXPECT_FALSE(opening->deleted);

    act(page, LN_DELETE_EVENT, opening->event_id);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, LN_DELETE_EVENT_CONFIRMED, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    frames();
    // Deleting sets two flags and leaves the event in the world's list, so the count stays the
    // same and this pointer remains valid. Only the calendar leaves the event out.
    EXPECT_TRUE(opening->deleted);
    EXPECT_TRUE(opening->event_over);
    EXPECT_EQ(world().league_events.count(), events_before);
    EXPECT_EQ(names_of(shown()), (std::vector<std::string>{"Trade Deadline"}));
}

}  // namespace

// --- the reports tab -------------------------------------------------------------

namespace {

// What a page writer was asked for. The defaulted comparison covers all four fields, so a wrong
// mode or variant fails as surely as a wrong key.
struct RECORDED_REPORT {
    int32_t key, league, mode, variant;
    bool operator==(const RECORDED_REPORT &) const = default;
};
// Global because record_report is a plain function without an object to keep it in; SetUp empties
// it for each test.
std::vector<RECORDED_REPORT> recorded_reports;

std::string record_report(const REPORT_PAGE_REQUEST &request)
{
    // The file name returned must be the one that SetUp writes into the leagues' html folder, so
    // the browser panel has a real page to open.
    recorded_reports.push_back({request.key, request.league_id, request.mode, request.variant});
    return "scripted_report.html";
}

class LeagueNewsReportsTest : public LeagueNewsTabsTest {
protected:
    void SetUp() override
    {
        LeagueNewsTabsTest::SetUp();
        // Has to come first, as the html folder used below belongs to the folders set up here.
        ASSERT_TRUE(database->set_up_league_folders());
        install_browser_panel_links();
        std::ofstream(database->html_leagues_folder->native_path("scripted_report.html"))
            << "<html><body>Scripted report</body></html>";
        recorded_reports.clear();
        // Every key gets the recorder, so a report sent to the wrong writer is still recorded and
        // shows up as a wrong key.
        report_page_writers = {};
        for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
            writer = record_report;
    }
    void TearDown() override
    {
        // The writers are global too, so the recorder is removed before the next test can meet it.
        reset_report_page_writers();
        LeagueNewsTabsTest::TearDown();
    }
    static std::vector<std::string> menu_items(LEAGUE_NEWS_PAGE *page)
    {
        std::vector<std::string> captions;
        // Without a menu or popup the result is empty. Rows that hold no button are passed over,
        // so the list may be shorter than the menu has rows.
        WM_FLOATING_MENU *popup = page->report_menu ? page->report_menu->get_popup() : nullptr;
        for (int row = 0; popup && row < popup->get_row_count(); ++row)
            if (WM_BUTTON *item = popup->get_item(row))
                captions.push_back(item->get_caption());
        return captions;
    }
};

bool offers(const LEAGUE &league, int32_t id)
{
    const std::vector<int32_t> ids = offered_league_reports(league);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(LeagueNewsReportsTest, TheMenuOffersWhatTheLeagueHas)
{
    LEAGUE &top = *world().get_league(3);
    LEAGUE &minor = *world().get_league(5);
    // This makes league 5 a child of league 3, which decides the reports that depend on having a
    // child league or a parent.
    minor.parent_league_id = 3;
    top.league_state = LEAGUE_STATE_PRESEASON;
    std::vector<int32_t> ids = offered_league_reports(top);
    // The ids run from 501 to 528, which is 28 reports, and in the preseason 527 is left out. The
    // menu has its own order: 528 comes first and 526 last.
    EXPECT_EQ(ids.size(), 27u);
    EXPECT_EQ(ids.front(), 528);
    EXPECT_EQ(ids[1], 501);
    EXPECT_EQ(ids.back(), 526);
    EXPECT_FALSE(offers(top, 527)) << "not in the preseason";
    EXPECT_TRUE(offers(top, 524)) << "a league with a child league";
    EXPECT_TRUE(offers(top, 520));
    top.league_state = 1;
    EXPECT_TRUE(offers(top, 527)) << "from spring training on";
    // A waiver period of 0 means there is no waiver wire to report on. The minor league below
    // still offers 523, as only the top league's rule was changed.
    top.rules_waiver_period_length = 0;
    EXPECT_FALSE(offers(top, 523));
    // These three are withheld from a league that has a parent.
    for (int32_t id : {520, 524, 526})
        EXPECT_FALSE(offers(minor, id)) << id;
    EXPECT_TRUE(offers(minor, 523));
}

TEST_F(LeagueNewsReportsTest, EachItemAsksItsWriter)
{
    // Some reports share a writer and differ only in the mode: 511 and 515 both ask for free
    // agents, with mode 1 and 0, and 516 and 517 do the same for the draft pool. The free agent
    // reports also pass a variant of -1.
    const struct {
        int32_t id;
        RECORDED_REPORT request;
    } cases[] = {
        {528, {REPORT_KEY_LEAGUE_HOME_PAGE, 3, 0, 0}},
        {501, {REPORT_KEY_LEAGUE_STANDINGS_PAGE, 3, 0, 0}},
        {502, {REPORT_KEY_LEAGUE_BATTING_REPORT, 3, 0, 0}},
        {503, {REPORT_KEY_LEAGUE_PITCHING_REPORT, 3, 0, 0}},
        {504, {REPORT_KEY_LEAGUE_FIELDING_REPORT, 3, 0, 0}},
        {522, {REPORT_KEY_LEAGUE_TRADING_BLOCK, 3, 0, 0}},
        {523, {REPORT_KEY_LEAGUE_WAIVER_WIRE, 3, 0, 0}},
        {509, {REPORT_KEY_LEAGUE_INJURIES_REPORT, 3, 0, 0}},
        {511, {REPORT_KEY_LEAGUE_FREE_AGENTS, 3, 1, -1}},
        {515, {REPORT_KEY_LEAGUE_FREE_AGENTS, 3, 0, -1}},
        {516, {REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL, 3, 1, 0}},
        {517, {REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL, 3, 0, 0}},
        {514, {REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_TEAMS, 3, 0, 0}},
        {512, {REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_POSITIONS, 3, 0, 0}},
        {513, {REPORT_KEY_LEAGUE_AVAILABLE_COACHES, 3, 0, 0}},
        {527, {REPORT_KEY_PRESEASON_PREDICTION, 3, 0, 0}},
        {518, {REPORT_KEY_LEAGUE_POWER_RANKINGS, 3, 0, 0}},
        {519, {REPORT_KEY_LEAGUE_TEAM_VS_TEAM, 3, 0, 0}},
        {525, {REPORT_KEY_LEAGUE_TOP_GAME_PERFORMANCES, 3, 0, 0}},
        {521, {REPORT_KEY_LEAGUE_TOP_PLAYERS, 3, 0, 0}},
        {520, {REPORT_KEY_LEAGUE_TOP_PROSPECTS, 3, 0, 0}},
        {524, {REPORT_KEY_LEAGUE_TOP_SYSTEMS, 3, 0, 0}},
        {526, {REPORT_KEY_LEAGUE_FINANCIAL_REPORT, 3, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        recorded_reports.clear();
        EXPECT_EQ(write_league_report(c.id, 3), "scripted_report.html");
        // Exactly one request, so a report that asked a second writer as well would fail.
        ASSERT_EQ(recorded_reports.size(), 1u);
        EXPECT_EQ(recorded_reports[0], c.request);
    }
    // The text-file reports ask no writer; an unknown id writes nothing.
    recorded_reports.clear();
    for (int32_t id : {505, 506, 507, 508, 510})
        write_league_report(id, 3);
    EXPECT_TRUE(recorded_reports.empty());
    // 500 and 529 lie just outside the range of 501 to 528 on either side.
    EXPECT_EQ(write_league_report(500, 3), "");
    EXPECT_EQ(write_league_report(529, 3), "");
}

TEST_F(LeagueNewsReportsTest, TheFirstOpeningShowsTheStandingsInTheBrowser)
{
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_REPORTS);
    // SetUp left this at 0, so the page itself chose the standings and stored the choice in the
    // global.
    EXPECT_EQ(league_report_id, 501);
    // One request for one opening: building the page must not write the report twice.
    ASSERT_EQ(recorded_reports.size(), 1u);
    EXPECT_EQ(recorded_reports[0], (RECORDED_REPORT{REPORT_KEY_LEAGUE_STANDINGS_PAGE, 3, 0, 0}));
    ASSERT_NE(page->report_panel, nullptr);
    EXPECT_EQ(page->report_file, "scripted_report.html");
    EXPECT_EQ(page->page_title, "RUV Network");
    EXPECT_EQ(page->link_title, "RUV Network - scripted_report.html");
    const std::vector<std::string> items = menu_items(page);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "RUV Home");

    // A menu item: the page again, on that report.
    recorded_reports.clear();
    // The menu sends the report's id as the action itself, so ids and the page's other action
    // numbers must not overlap.
    EXPECT_EQ(act(page, 516), PMC_REBUILD_PAGE);
    EXPECT_EQ(league_report_id, 516);
    ASSERT_FALSE(recorded_reports.empty());
    EXPECT_EQ(recorded_reports.back(), (RECORDED_REPORT{REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL, 3, 1, 0}));
}

TEST_F(LeagueNewsReportsTest, AReportTheMenuLacksIsStillShown)
{
    // Takes report 523 off the menu while it is the chosen one, as can happen when a league's
    // rules change between two visits.
    world().get_league(3)->rules_waiver_period_length = 0;
    league_report_id = 523;
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_REPORTS);
    // The choice is kept and does not fall back to 501; the menu only decides what is offered, not
    // what may be shown.
    EXPECT_EQ(league_report_id, 523);
    ASSERT_EQ(recorded_reports.size(), 1u);
    EXPECT_EQ(recorded_reports[0].key, REPORT_KEY_LEAGUE_WAIVER_WIRE);
    const std::vector<std::string> items = menu_items(page);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Waiver Wire"), 0);
    // The neighbouring entry must still be there once, which rules out an empty menu as the reason
    // for the count of 0 above.
    EXPECT_EQ(std::count(items.begin(), items.end(), "Trading Block"), 1);
}

TEST_F(LeagueNewsReportsTest, WithoutAWriterTheMissingPageShows)
{
    // Replaces the recorder from SetUp with no writer at all, so the chosen report yields no file
    // and the page falls back to the one for missing files.
    report_page_writers = {};
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_REPORTS);
    EXPECT_EQ(page->report_file, "file_not_found.html");
    EXPECT_NE(page->report_panel, nullptr);
}

TEST_F(LeagueNewsReportsTest, PageNumber37OpensTheTopProspects)
{
    // Starts from another report, so 520 can only come from the page number.
    league_report_id = 505;
    // Opening by number prepares the page and returns the code; the installation the code asks for
    // is done by the next call.
    EXPECT_EQ(open_page_by_number(37), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    LEAGUE_NEWS_PAGE *page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, NEWS_TAB_REPORTS);
    EXPECT_EQ(league_report_id, 520);
    ASSERT_FALSE(recorded_reports.empty());
    EXPECT_EQ(recorded_reports.back().key, REPORT_KEY_LEAGUE_TOP_PROSPECTS);
}

}  // namespace
