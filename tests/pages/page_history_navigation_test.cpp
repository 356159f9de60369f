// page_history_navigation_test.cpp - navigate_page_history: a browser
// entry of the page on screen reloads the panel in place with its id and
// scroll, a game page is made again from its restored link with its
// browser page to restore, and the ends change nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/links/global_commands.h"
#include "browser/browser_navigation.h"
#include "pages/page_factory.h"
#include "pages/page_history_navigation.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"

namespace {

int32_t made_with_value = -1;

class MADE_PAGE : public WM_PAGE_BASE {
public:
    MADE_PAGE(PAGE_MANAGER *manager, int32_t id) : WM_PAGE_BASE(manager, -1, id) {}
    void create(PAGE_MANAGER *) override {}
};

WM_PAGE_BASE *make_team_page_of_link(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    link.rewind();
    link.get_int32(&made_with_value);
    return new MADE_PAGE(manager, TEAM_PAGE_ID);
}

class PageHistoryNavigationTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        reset_browser_navigation();
        made_with_value = -1;
        register_page_constructor(TEAM_PAGE_ID, make_team_page_of_link);
    }
    void TearDown() override
    {
        register_page_constructor(TEAM_PAGE_ID, nullptr);
        reset_browser_navigation();
        reset_global_command_link();
        SCREEN_TEST::TearDown();
    }
    // A game page's entry, with the browser page its panel showed.
    void visit(int32_t page_id, int32_t value, const char *address, int32_t browser_id, int32_t scroll)
    {
        PAGE_LINK link;
        link.put_int32(value);
        BROWSER_HISTORY_ENTRY entry;
        entry.page_id = page_id;
        entry.page_state.assign(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
        entry.has_browser = address != nullptr;
        if (address)
            entry.address = address;
        entry.browser_id = browser_id;
        entry.scroll_position = scroll;
        browser_navigation().main_history.add_page_entry(std::move(entry));
    }
};

TEST_F(PageHistoryNavigationTest, BackReloadsThePanelOfThePageShownOrMakesTheEntrysPageAgain)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    EXPECT_EQ(navigate_page_history(true, false), PMC_NOTHING);   // an empty history

    // Two browser pages of no game page, a panel on screen: reloaded in
    // place with the entry's id and scroll.
    visit(0, 0, "first.html", 4, 250);
    visit(0, 0, "second.html", 5, -1);
    // Only whether a panel is on screen counts here.
    navigation.current_browser_panel = reinterpret_cast<BROWSER_PANEL *>(&navigation);
    EXPECT_EQ(navigate_page_history(true, false), PMC_NOTHING);
    EXPECT_TRUE(navigation.browser_reload_requested);
    EXPECT_TRUE(navigation.browser_history_navigation);
    EXPECT_EQ(navigation.browser_target_address, "first.html");
    EXPECT_EQ(navigation.browser_pending_id, 4);
    EXPECT_EQ(navigation.browser_pending_scroll_position, 250);
    EXPECT_EQ(navigate_page_history(true, false), PMC_NOTHING);   // at the first entry
    EXPECT_EQ(navigation.main_history.current_index(), 0);

    // A team page with its browser page: made again from its link, the
    // next panel told to show the entry's page.
    reset_browser_navigation();
    visit(TEAM_PAGE_ID, 12, "team_12.html", 9, 80);
    visit(PLAYER_PAGE_ID, 3, nullptr, -1, -1);
    visit(PLAYER_PAGE_ID, 4, nullptr, -1, -1);
    EXPECT_EQ(navigate_page_history(true, true), PMC_INSTALL_PAGES);   // past both player pages
    EXPECT_EQ(made_with_value, 12);
    EXPECT_EQ(navigation.browser_restore_address, "team_12.html");
    EXPECT_EQ(navigation.browser_pending_id, 9);
    EXPECT_EQ(navigation.browser_pending_scroll_position, 80);
    EXPECT_TRUE(navigation.browser_history_navigation);
}

TEST_F(PageHistoryNavigationTest, TheBackCommandsSkipOrStepOnce)
{
    install_page_history_commands();
    visit(TEAM_PAGE_ID, 12, nullptr, -1, -1);
    visit(PLAYER_PAGE_ID, 3, nullptr, -1, -1);
    visit(PLAYER_PAGE_ID, 4, nullptr, -1, -1);
    NAVIGATION_HISTORY &history = browser_navigation().main_history;
    ASSERT_NE(global_command_link.go_back_one_step, nullptr);
    global_command_link.go_back_one_step(nullptr, 0);
    EXPECT_EQ(history.current_index(), 1);
    EXPECT_EQ(global_command_link.go_back(nullptr, 0), PMC_INSTALL_PAGES);
    EXPECT_EQ(history.current_index(), 0);
    EXPECT_EQ(made_with_value, 12);
}

}   // namespace
