// browser_page_test.cpp - the browser page's link, its title and its panel
// for a good, an empty and a deleted file name.
#include "pages/info/browser_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/links/global_commands.h"
#include "browser/browser_navigation.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/links/browser_view.h"
#include "support/info_pages_fixture.h"
#include "pages/info/info_pages.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Fixture for tests of BROWSER_PAGE over a real folder: SetUp turns the test home into a reports
// folder with one titled document in it, and the tests build the page directly or open it through
// global_command_link, run some frames and read its titles.
class BrowserPageTest : public InfoPagesTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below use the home and the database it provides.
        InfoPagesTest::SetUp();
        ASSERT_TRUE(reports.set_from_existing_path(home.path().c_str()));
        // As the program: the real browser reads pages of the report tree.
        database->html_folder = std::make_unique<FOLDER>(reports);
        install_browser_panel_links();
        std::ofstream(reports.native_path("box_score_1.html"))
            << "<html><head><TITLE>Zebras at Apes</TITLE></head><body>Box</body></html>\n";
    }
    void TearDown() override
    {
        // The view link and the navigation state are cleared before the base's TearDown, so
        // neither carries over into the next test of the same process.
        install_browser_view_link({});
        reset_browser_navigation();
        InfoPagesTest::TearDown();
    }
    FOLDER reports;
};

TEST_F(BrowserPageTest, LinkRoundTripStartsWithTheFolder)
{
    BROWSER_PAGE page(manager, reports, "box_score_1.html");
    PAGE_LINK link;
    ASSERT_TRUE(page.write_to_page_link(&link));
    link.rewind();
    FOLDER stored;
    ASSERT_TRUE(link.get_client(&stored));   // no user id first
    EXPECT_TRUE(stored.same_path(reports));
    // get_client has moved on past the folder, so the link goes back to its start for the
    // constructor, which reads the folder again.
    link.rewind();
    BROWSER_PAGE restored(manager, link);
    EXPECT_EQ(restored.html_filename, "box_score_1.html");
    EXPECT_TRUE(restored.equal_values(&page));
}

TEST_F(BrowserPageTest, TitleBeginsWithRuvAndThePanelIsMadeForEveryName)
{
    install_info_pages();
    ASSERT_NE(global_command_link.open_browser_page, nullptr);
    EXPECT_EQ(global_command_link.open_browser_page(reports, "box_score_1.html"), PMC_INSTALL_PAGES);
    // open_browser_page answers with a code that asks for the installation; the test carries it
    // out itself.
    manager->install_area_pages(AREA_CONTENT);
    frames(3);
    auto *shown = static_cast<BROWSER_PAGE *>(area_page(manager, AREA_CONTENT));
    EXPECT_EQ(shown->page_title, "RUV - Zebras at Apes");
    EXPECT_EQ(shown->page_sub_title, "RUV - Zebras at Apes");
    EXPECT_NE(shown->browser_panel, nullptr);

    clear_boxes();
    auto *empty = show(new BROWSER_PAGE(manager, reports, nullptr));
    // A null name is reported in a box, yet the page still gets its panel; with no document to
    // read, the title is the bare prefix.
    EXPECT_EQ(last_box(), "BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
    EXPECT_NE(empty->browser_panel, nullptr);
    EXPECT_EQ(empty->page_title, "RUV - ");

    ASSERT_TRUE(reports.delete_file("box_score_1.html"));
    auto *deleted = show(new BROWSER_PAGE(manager, reports, "box_score_1.html"));
    EXPECT_NE(deleted->browser_panel, nullptr);
    EXPECT_EQ(deleted->page_title, "RUV - ");
    reset_global_command_link();
}

// An inner link loads another document into the page's browser: the page's
// title follows it.
TEST_F(BrowserPageTest, TheTitleFollowsTheDocumentAnInnerLinkOpens)
{
    std::ofstream(reports.native_path("game_log_1.html"))
        << "<html><head><TITLE>Play by Play</TITLE></head><body>Log</body></html>\n";
    install_info_pages();
    EXPECT_EQ(global_command_link.open_browser_page(reports, "box_score_1.html"), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames(3);
    auto *shown = static_cast<BROWSER_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_EQ(shown->page_title, "RUV - Zebras at Apes");
    request_browser_page(reports, "game_log_1.html");
    frames(3);
    // The page is looked up again after the frames, because following the link may have put
    // another object into the area.
    shown = static_cast<BROWSER_PAGE *>(area_page(manager, AREA_CONTENT));
    EXPECT_EQ(shown->page_title, "RUV - Play by Play");
    reset_global_command_link();
}

}  // namespace
