// manager_page_constructors_test.cpp - the search pages opened with a tab
// and players, and the general manager statistics page: what their
// constructors store, the user id only a link gives, and page 10's empty
// frame that ignores every command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pages/manager/general_manager_stats_page.h"
#include "pages/manager/player_search_page.h"
#include "pages/manager/staff_search_page.h"
#include "pages/page_factory.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Pages are built directly on the fixture's page manager, and their fields are read to see what
// the constructors stored. The statistics test goes further: it installs its page, runs frames,
// and sends a page through a link and back. That round trip needs a constructor registered under
// the page id, a registration made through a free function rather than on the fixture, so TearDown
// has to undo it.
class ManagerPageConstructorsTest : public WorldEditorTest {
protected:
    void TearDown() override
    {
        register_page_constructor(GENERAL_MANAGER_STATS_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
};

TEST_F(ManagerPageConstructorsTest, SearchPagesKeepTheirTabAndPlayersButNoUserId)
{
    struct CASE {
        int32_t tab, first, second;
    };
    // The second player may be missing (0) while the first is set, and both may be missing. The
    // zeros must be stored as they are, not turned into -1 like the user id.
    for (const CASE c : {CASE{3, 41, 0}, CASE{3, 41, 42}, CASE{2, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.first) + " " + std::to_string(c.second));
        // The page is never installed, so only the constructor has run; that is why the list is
        // still empty and the panel pointer still null.
        MANAGER_PLAYER_SEARCH_PAGE page(manager, c.tab, c.first, c.second);
        EXPECT_EQ(page.page_id, PLAYER_SEARCH_PAGE_ID);
        EXPECT_EQ(page.tab_item_id, c.tab);
        EXPECT_EQ(page.usage_tab, c.tab);
        EXPECT_EQ(page.player_1_id, c.first);
        EXPECT_EQ(page.player_2_id, c.second);
        EXPECT_EQ(page.user_id, -1);
        EXPECT_EQ(page.player_list.count(), 0);
        EXPECT_EQ(page.list_panel, nullptr);
        EXPECT_EQ(page.by_age, 0);
    }
    MANAGER_STAFF_SEARCH_PAGE staff(manager, 2);
    EXPECT_EQ(staff.page_id, STAFF_SEARCH_PAGE_ID);
    EXPECT_EQ(staff.tab_item_id, 2);
    EXPECT_EQ(staff.usage_tab, 2);
    EXPECT_EQ(staff.user_id, -1);
    EXPECT_EQ(staff.coach_list.count(), 0);
}

TEST_F(ManagerPageConstructorsTest, GeneralManagerStatisticsIsATitledEmptyFrame)
{
    // create_page_from_link below finds the page type through the link's page id, so the
    // registration has to come before it.
    register_page_constructor(GENERAL_MANAGER_STATS_PAGE_ID, make_general_manager_stats_page);
    auto *page = new MANAGER_GENERAL_MANAGER_STATS_PAGE(manager);
    EXPECT_EQ(page->user_id, -1);
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_TRUE(page->frame);
    EXPECT_STREQ(page->frame->get_title(), "GENERAL MANAGER STATISTICS");
    EXPECT_EQ(page->page_title, "General Manager Statistics");
    EXPECT_EQ(page->frame->content()->child_list().count, 0);
    // The page has nothing to act on, so small codes, a larger one and a negative one must all
    // come back as 0.
    for (intptr_t command : {0, 1, 43, -1005})
        EXPECT_EQ(page->handle(nullptr, command, 0), 0);

    // 6 differs from the constructor's -1, so finding it in the page read back proves that it
    // travelled through the link.
    page->user_id = 6;
    PAGE_LINK link;
    link.page_id = GENERAL_MANAGER_STATS_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    std::unique_ptr<WM_PAGE_BASE> read(create_page_from_link(manager, link));
    ASSERT_TRUE(dynamic_cast<MANAGER_GENERAL_MANAGER_STATS_PAGE *>(read.get()));
    EXPECT_EQ(dynamic_cast<MANAGER_GENERAL_MANAGER_STATS_PAGE *>(read.get())->user_id, 6);
    // This link carries a page id but no user id. The page is still created and keeps -1, and the
    // failed read is reported in a message box instead of by a null page.
    PAGE_LINK empty;
    empty.page_id = GENERAL_MANAGER_STATS_PAGE_ID;
    std::unique_ptr<WM_PAGE_BASE> cut(create_page_from_link(manager, empty));
    ASSERT_TRUE(dynamic_cast<MANAGER_GENERAL_MANAGER_STATS_PAGE *>(cut.get()));
    EXPECT_EQ(dynamic_cast<MANAGER_GENERAL_MANAGER_STATS_PAGE *>(cut.get())->user_id, -1);
    EXPECT_NE(last_box().find("unable to read user id from page link"), std::string::npos);
}

}  // namespace
