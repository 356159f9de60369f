// browser_test.cpp - BROWSER: what opening an address shows or hands on,
// the view's height rule, the page widget over a page taller than a screen
// object can reach, the too-long page, and the scroll kept in the history.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "browser/browser.h"
#include "browser/browser_navigation.h"
#include "browser/browser_page_script.h"
#include "browser/browser_state.h"
#include "browser/links/browser_outside.h"
#include "browser/widgets/html_link.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/grid.h"
#include "utilities/program_log.h"

namespace {

std::vector<std::string> local_files_opened, web_addresses_opened, boxes_seen;

void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes_seen.push_back(text ? text : "");
}

constexpr int VIEW_HEIGHT = 400;

// A page of the rows, each 20 pixels high.
std::string page_of_rows(int rows, int pixels_per_row = 20)
{
    std::string page = "<html><head><title>Rows</title></head><body><table>";
    for (int row = 0; row < rows; ++row)
        page += "<tr><td height=\"" + std::to_string(pixels_per_row) + "\">row " + std::to_string(row) + "</td></tr>";
    return page + "</table></body></html>";
}

class BrowserTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home.emplace();
        local_files_opened.clear();
        web_addresses_opened.clear();
        boxes_seen.clear();
        set_message_box_presenter(record_box);
        BROWSER_OUTSIDE_LINK outside;
        outside.open_local_file = [](const std::string &path) {
            local_files_opened.push_back(path);
            return true;
        };
        outside.open_web_address = [](const std::string &address) {
            web_addresses_opened.push_back(address);
            return true;
        };
        install_browser_outside_link(outside);
        reset_browser_navigation();
        last_browser_address.clear();
        clear_html_styles();
        ASSERT_TRUE(pages.set_path("$MYCUSTDATA/help/pages", true));
    }
    void TearDown() override
    {
        browsers.clear();
        reset_browser_navigation();
        install_browser_outside_link({});
        clear_html_styles();
        set_message_box_presenter(nullptr);
        home.reset();
        WIDGET_TEST::TearDown();
    }
    void write_page(const char *name, const std::string &text) { write_file_text(pages.native_path(name), text); }
    // A browser of 600 x VIEW_HEIGHT on the address, as a panel makes one.
    BROWSER *open(const std::string &address, int32_t scroll = -1, int32_t id = -1)
    {
        BROWSER_NAVIGATION &navigation = browser_navigation();
        navigation.browser_target_folder.assign(pages);
        navigation.browser_target_address = address;
        navigation.browser_pending_scroll_position = scroll;
        navigation.browser_pending_id = id;
        browsers.push_back(std::make_unique<BROWSER>(10, 20, 610, 20 + VIEW_HEIGHT));
        navigation.browser_pending_id = -1;
        return browsers.back().get();
    }

    std::optional<TEST_HOME> home;
    FOLDER pages;
    std::vector<std::unique_ptr<BROWSER>> browsers;
};

// Addresses that leave the game, a page that cannot be read, and the view
// height rule: a page shorter than the view by more than one pixel is
// stretched with no second row; one of view height - 1 is tall.
TEST_F(BrowserTest, OpeningShowsLocalPagesAndHandsTheRestOnLeavingTheBrowserEmpty)
{
    write_page("short.html", page_of_rows(3));
    write_page("tall.html", page_of_rows(40));
    struct CASE {
        const char *address;
        bool shown, tall;
        const char *local, *web;
    } cases[] = {
        {"file://localhost/leagues/x/news/html/a.html", false, false, "/leagues/x/news/html/a.html", nullptr},
        {"http://example.org/page.html", false, false, nullptr, "http://example.org/page.html"},
        {"missing.html", false, false, nullptr, nullptr},
        {"short.html", true, false, nullptr, nullptr},
        {"tall.html", true, true, nullptr, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.address);
        local_files_opened.clear();
        web_addresses_opened.clear();
        last_browser_address.clear();
        BROWSER *browser = open(c.address);
        EXPECT_EQ(browser->page_grid() != nullptr, c.shown);
        EXPECT_EQ(last_browser_address, c.shown ? c.address : "");
        EXPECT_EQ(local_files_opened, c.local ? std::vector<std::string>{c.local} : std::vector<std::string>{});
        EXPECT_EQ(web_addresses_opened, c.web ? std::vector<std::string>{c.web} : std::vector<std::string>{});
        if (!c.shown)
            continue;
        EXPECT_EQ(browser->is_tall(), c.tall);
        // Rows as tall as the page, and the end row only for a tall page.
        const WM_GRID *grid = browser->page_grid();
        EXPECT_EQ(grid->get_row_count(), c.tall ? 2 : 1);
        EXPECT_EQ(browser->get_page_script()->page_height(),
                  std::max<int32_t>(browser->get_body_height(), VIEW_HEIGHT - 1));
    }
    EXPECT_EQ(get_active_browser(), browsers.back().get());
    browsers.clear();
    EXPECT_EQ(get_active_browser(), nullptr);
}

TEST_F(BrowserTest, APageOfExactlyTheViewHeightLessOneIsTall)
{
    // Find the rows that make a body of at least the view height - 1 and
    // one row fewer that stays short: the rule is at the pixel.
    write_page("probe.html", page_of_rows(1, 20));
    const int32_t one_row = open("probe.html")->get_body_height();
    ASSERT_GT(one_row, 0);
    int pixels = VIEW_HEIGHT - 1;
    for (int attempt = 0; attempt < 40; ++attempt) {
        write_page("edge.html", page_of_rows(1, pixels));
        const int32_t body = open("edge.html")->get_body_height();
        if (body == VIEW_HEIGHT - 1)
            break;
        pixels += VIEW_HEIGHT - 1 - body;
    }
    EXPECT_EQ(browsers.back()->get_body_height(), VIEW_HEIGHT - 1);
    EXPECT_TRUE(browsers.back()->is_tall());
    write_page("edge_short.html", page_of_rows(1, pixels - 1));
    BROWSER *shorter = open("edge_short.html");
    EXPECT_EQ(shorter->get_body_height(), VIEW_HEIGHT - 2);
    EXPECT_FALSE(shorter->is_tall());
    EXPECT_EQ(shorter->page_grid()->get_row_count(), 1);
}

// Screen objects hold 16-bit places: the rows of a page of 60,000 pixels
// must still come into the view when it is scrolled to them.
TEST_F(BrowserTest, APageTallerThanAScreenObjectReachesScrollsToItsEnd)
{
    write_page("long.html", page_of_rows(3000));
    BROWSER *browser = open("long.html");
    ASSERT_NE(browser->page_grid(), nullptr);
    ASSERT_GT(browser->get_body_height(), 60000);
    WM_GRID *grid = browser->page_grid();
    grid->set_parameter(0);   // the end
    browser->monitor();
    const BROWSER_PAGE_SCRIPT *script = browser->get_page_script();
    EXPECT_GT(script->scrolled(), 60000 - VIEW_HEIGHT);
    // The last row's text lies inside the view, the first one outside it.
    bool last_in_view = false, first_in_view = false;
    for (LLIST_NODE *node = script->child_list().first; node; node = node->next) {
        auto *widget = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        auto *text = dynamic_cast<WM_SCRIPT *>(widget);
        if (!text)
            continue;
        const bool inside = widget->y >= script->y && widget->y + widget->height <= script->y + script->height;
        if (std::string(text->get_text()) == "row 2999")
            last_in_view = inside;
        if (std::string(text->get_text()) == "row 0")
            first_in_view = inside;
    }
    EXPECT_TRUE(last_in_view);
    EXPECT_FALSE(first_in_view);
}

// A browser going away leaves its scroll in the entry of its id (main
// history first); the browser made again for that entry shows it there.
TEST_F(BrowserTest, TheScrollGoesIntoTheEntryOfTheBrowsersIdAndComesBack)
{
    write_page("long.html", page_of_rows(200));
    BROWSER *browser = open("long.html");
    const int32_t id = browser->get_browser_id();
    NAVIGATION_HISTORY &main = browser_navigation().main_history;
    main.add_browser_history_entry(pages, "other.html", id + 100);
    main.add_browser_history_entry(pages, "long.html", id);
    browser->page_grid()->set_parameter(1234);
    browsers.clear();
    EXPECT_EQ(main.entry(1).scroll_position, 1234);
    EXPECT_EQ(main.entry(0).scroll_position, -1);

    BROWSER *again = open("long.html", main.entry(1).scroll_position, main.entry(1).browser_id);
    EXPECT_EQ(again->get_browser_id(), id);
    EXPECT_EQ(again->page_grid()->scroll_value(), 1234);
    EXPECT_EQ(again->get_page_script()->scrolled(), again->page_grid()->top_offset());
}

TEST_F(BrowserTest, ATooLongPageGoesOutsideUnderItsToolongNameAndAShortOneShowsInside)
{
    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    write_page("log.html", page_of_rows(50));
    app_state.page_too_long = true;
    BROWSER *browser = open("log.html");
    EXPECT_FALSE(app_state.page_too_long);
    EXPECT_TRUE(pages.file_exists("toolong_log.html"));
    EXPECT_EQ(local_files_opened, std::vector<std::string>{pages.native_path("toolong_log.html")});
    ASSERT_NE(browser->page_grid(), nullptr);
    EXPECT_NE(file_text(pages.native_path("log.html")).find("toolong_log.html"), std::string::npos);
    EXPECT_LT(browser->get_body_height(), 50 * 20);
}

}   // namespace
