// browser_navigation_test.cpp - the histories: what makes an entry, the
// limit, Back with and without skipping, the ends, the entries ahead, a
// game page's state kept and refreshed, and the scroll found by id.
#include <gtest/gtest.h>

#include <string>

#include "browser/browser_navigation.h"
#include "platform/folder.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"

namespace {

class BrowserNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { reset_browser_navigation(); }
    void TearDown() override { reset_browser_navigation(); }

    // A game page without a browser into the main history.
    BROWSER_HISTORY_ENTRY *visit(int32_t page_id, const std::string &state = "")
    {
        BROWSER_HISTORY_ENTRY entry;
        entry.page_id = page_id;
        entry.page_state = state;
        return main().add_page_entry(std::move(entry));
    }
    NAVIGATION_HISTORY &main() { return browser_navigation().main_history; }
    FOLDER folder;
};

TEST_F(BrowserNavigationTest, EntriesAreAddedOnceDroppedOldestFirstAndCutAheadOfANewPage)
{
    NAVIGATION_HISTORY history;
    history.add_browser_history_entry(folder, "a.html", 1);
    history.add_browser_history_entry(folder, "a.html", 2);   // the same page again
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.entry(0).browser_id, 2);   // the view now showing it

    for (int page = 0; page < 100; ++page)
        history.add_browser_history_entry(folder, "p" + std::to_string(page) + ".html", page);
    EXPECT_EQ(history.size(), NAVIGATION_HISTORY::MAX_ENTRIES);
    EXPECT_EQ(history.entry(0).address, "p0.html");   // a.html went
    EXPECT_EQ(history.current_index(), 99);

    EXPECT_FALSE(history.history_go_forward());   // at the end
    ASSERT_TRUE(history.history_go_back());
    ASSERT_TRUE(history.history_go_back());
    history.add_browser_history_entry(folder, "new.html", 500);
    EXPECT_EQ(history.size(), 99u);
    EXPECT_EQ(history.get_history_entry()->address, "new.html");
    EXPECT_FALSE(history.history_go_forward());

    NAVIGATION_HISTORY one;
    one.add_browser_history_entry(folder, "only.html", 1);
    EXPECT_FALSE(one.history_go_back());
    EXPECT_EQ(one.current_index(), 0);
    NAVIGATION_HISTORY empty;
    EXPECT_FALSE(empty.history_go_back());
    EXPECT_FALSE(empty.history_go_forward());
    EXPECT_EQ(empty.get_history_entry(), nullptr);
}

TEST_F(BrowserNavigationTest, BackWithSkipPassesPlayerCoachAndContractPages)
{
    struct CASE {
        std::vector<int32_t> pages;
        bool skip;
        int32_t expected_index;
    } cases[] = {
        {{TEAM_PAGE_ID, PLAYER_PAGE_ID, PLAYER_PAGE_ID, PLAYER_PAGE_ID}, true, 0},
        {{TEAM_PAGE_ID, PLAYER_PAGE_ID, PLAYER_PAGE_ID, PLAYER_PAGE_ID}, false, 2},
        {{MANAGER_HOME_PAGE_ID, TEAM_PAGE_ID, COACH_PAGE_ID, PLAYER_CONTRACT_PAGE_ID, PLAYER_PAGE_ID}, true, 1},
        // It stops at the first entry whatever that is.
        {{PLAYER_PAGE_ID, PLAYER_PAGE_ID, TEAM_PAGE_ID}, true, 0},
    };
    for (const CASE &c : cases) {
        reset_browser_navigation();
        for (size_t i = 0; i < c.pages.size(); ++i)
            visit(c.pages[i], std::to_string(i));   // each page its own state
        ASSERT_TRUE(main().history_go_back(c.skip));
        EXPECT_EQ(main().current_index(), c.expected_index);
    }
}

TEST_F(BrowserNavigationTest, AGamePagesStateRoundTripsAndAVisitRefreshesIt)
{
    PAGE_LINK written;
    written.page_id = TEAM_PAGE_ID;
    written.title = VOND_STRING("Team");
    written.put_int32(12);
    BROWSER_HISTORY_ENTRY entry;
    entry.page_id = written.page_id;
    entry.title = written.title.c_str();
    entry.page_state.assign(reinterpret_cast<const char *>(written.bytes()), static_cast<size_t>(written.size()));
    BROWSER_HISTORY_ENTRY *kept = main().add_page_entry(entry);
    EXPECT_EQ(main().add_page_entry(entry), kept);   // equal: no second entry
    EXPECT_EQ(main().size(), 1u);

    // The visit writes the page as the user left it.
    PAGE_LINK now;
    now.page_id = TEAM_PAGE_ID;
    now.put_int32(14);
    visit(MANAGER_HOME_PAGE_ID);   // a later page leaves the entry in place
    EXPECT_TRUE(update_history_page_state(now, kept));
    ASSERT_TRUE(main().history_go_back());

    PAGE_LINK restored;
    ASSERT_TRUE(restore_page_link_from_history(&restored));
    EXPECT_EQ(restored.page_id, TEAM_PAGE_ID);
    EXPECT_STREQ(restored.title.c_str(), "Team");
    int32_t value = 0;
    ASSERT_TRUE(restored.get_int32(&value));
    EXPECT_EQ(value, 14);

    BROWSER_HISTORY_ENTRY stranger;
    EXPECT_FALSE(update_history_page_state(now, &stranger));
    reset_browser_navigation();
    EXPECT_FALSE(restore_page_link_from_history(&restored));
}

// The mend: entries are found by browser id, the main history first, so a
// view rebuilt by Back (a new object with its entry's id) keeps its scroll.
TEST_F(BrowserNavigationTest, TheScrollGoesToTheFirstEntryOfTheIdMainHistoryFirst)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    navigation.histories[1] = std::make_unique<NAVIGATION_HISTORY>();
    navigation.histories[1]->add_browser_history_entry(folder, "game.html", 7);
    main().add_browser_history_entry(folder, "main.html", 7);
    main().add_browser_history_entry(folder, "second.html", 7);
    store_browser_scroll_in_histories(7, 300);
    EXPECT_EQ(main().entry(0).scroll_position, 300);
    EXPECT_EQ(main().entry(1).scroll_position, -1);
    EXPECT_EQ(navigation.histories[1]->entry(0).scroll_position, -1);

    store_browser_scroll_in_histories(8, 50);   // no entry of that id
    navigation.histories[1]->add_browser_history_entry(folder, "other.html", 9);
    store_browser_scroll_in_histories(9, 40);
    EXPECT_EQ(navigation.histories[1]->entry(1).scroll_position, 40);
}

}   // namespace
