// page_link_files_test.cpp - the recent and bookmarked page links: the
// lists' rules, their files in the league's "settings" folder, damaged files
// and the save under file faults.
#include "app/page_link_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/test_home.h"
#include "ui/toolkit/page_ids.h"

namespace {

// Fills the recent and bookmarked link lists through APP_FRAMEWORK, saves and loads them for a
// named league, and checks order, limits and file contents. The lists live in the global
// app_state, and the current league's folder name decides which files a save or load touches;
// changing that name leaves the lists in memory as they are. Links carry a number as their state
// so that a test can tell them apart after a trip through a list or a file. That state is read
// from a current position, so a link is rewound after writing and again before reading.
PAGE_LINK make_link(int32_t page_id, int32_t state, const char *title = "page")
{
    PAGE_LINK link;
    link.page_id = page_id;
    link.title = title;
    link.put_int32(state);
    link.rewind();
    return link;
}

// Works on a copy because reading moves the position and the held link is const. If the read
// fails, the test is marked as failed and the answer is -1, which no link made in these tests
// carries.
int32_t state_of(const PAGE_LINK &held)
{
    PAGE_LINK link(held);
    link.rewind();
    int32_t state = -1;
    EXPECT_TRUE(link.get_int32(&state));
    return state;
}

class PageLinksTest : public TestHomeFixture {
protected:
    void SetUp() override { app_state.current_league_folder_name = "First League"; }
    // The lists and the league name are both part of app_state, so without this the next test
    // would start with links left over from this one.
    void TearDown() override { reset_app_state(); }

    // AtMostFifteenRecentLinksAreRead writes through this path before any save has run, so the
    // folder has to exist by the time the path is returned.
    static std::string settings_path(const char *name)
    {
        FOLDER folder;
        EXPECT_TRUE(current_league_settings_folder(&folder, true));
        return folder.native_path(name);
    }

    static void fill_lists()
    {
        APP_FRAMEWORK::add_recent_page_link(make_link(TEAM_PAGE_ID, 10, "Team"));
        APP_FRAMEWORK::add_recent_page_link(make_link(PLAYER_PAGE_ID, 11, "Player"));
        // A link without any state bytes is a case of its own for the file format, so one goes
        // into the bookmarks.
        PAGE_LINK empty_state;
        empty_state.page_id = MANAGER_HOME_PAGE_ID;
        APP_FRAMEWORK::add_bookmark_page_link(empty_state);
        APP_FRAMEWORK::add_bookmark_page_link(make_link(DRAFT_PAGE_ID, 12, "Draft"));
    }
};

TEST_F(PageLinksTest, TheRecentListKeepsFifteenNewestFirst)
{
    struct CASE {
        const char *what;
        std::vector<int32_t> adds;       // page ids; the state is the add's index
        std::vector<int32_t> expected;   // states, front first
    };
    std::vector<int32_t> sixteen, newest_fifteen;
    for (int32_t i = 0; i < 16; i++)
        sixteen.push_back(100 + i);
    // Sixteen adds carry the states 0 to 15; the limit drops the oldest, state 0, and the newest
    // comes first, which leaves 15 down to 1.
    for (int32_t i = 15; i >= 1; i--)
        newest_fifteen.push_back(i);
    const CASE cases[] = {
        {"sixteen distinct", sixteen, newest_fifteen},
        {"never recent ids", {1, NEVER_RECENT_PAGE_ID_A, 2, NEVER_RECENT_PAGE_ID_B}, {2, 0}},
        {"entry 5 again", {100, 101, 102, 103, 104, 105, 106, -5}, {5, 6, 4, 3, 2, 1, 0}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one global list, so each has to start from an empty one.
        APP_FRAMEWORK::clear_recent_page_links();
        for (size_t i = 0; i < c.adds.size(); i++) {
            // -n repeats the add at index n: same page id, same state.
            const bool again = c.adds[i] < 0;
            // With -5 this gives index 5, so page 105 with state 5 is added again and moves to the
            // front instead of appearing twice. The sign is the marker, so entry 0 cannot be
            // repeated this way.
            const int32_t index = again ? -c.adds[i] : static_cast<int32_t>(i);
            APP_FRAMEWORK::add_recent_page_link(make_link(c.adds[static_cast<size_t>(index)], index));
        }
        std::vector<int32_t> states;
        PAGE_LINK link;
        // The getter returns false past the last link, and that ends the loop without asking for
        // the count.
        for (int32_t i = 0; APP_FRAMEWORK::get_recent_page_link(i, &link); i++)
            states.push_back(state_of(link));
        EXPECT_EQ(states, c.expected);
    }
}

TEST_F(PageLinksTest, ABookmarkOfTheSamePageTakesTheNewTitle)
{
    APP_FRAMEWORK::add_bookmark_page_link(make_link(TEAM_PAGE_ID, 1, "Old"));
    APP_FRAMEWORK::add_bookmark_page_link(make_link(TEAM_PAGE_ID, 2, "Other state"));
    // Same page and same state as the first add, so it only changes that entry's title. The second
    // add differs in state and counts as another bookmark, hence two in all.
    APP_FRAMEWORK::add_bookmark_page_link(make_link(TEAM_PAGE_ID, 1, "New"));
    ASSERT_EQ(APP_FRAMEWORK::get_bookmark_page_link_count(), 2);
    PAGE_LINK link;
    ASSERT_TRUE(APP_FRAMEWORK::get_bookmark_page_link(0, &link));
    EXPECT_STREQ(link.title.c_str(), "New");
    EXPECT_FALSE(APP_FRAMEWORK::get_bookmark_page_link(2, &link));
    EXPECT_FALSE(APP_FRAMEWORK::get_bookmark_page_link(-1, &link));
    APP_FRAMEWORK::clear_bookmark_page_links();
    EXPECT_EQ(APP_FRAMEWORK::get_bookmark_page_link_count(), 0);
}

TEST_F(PageLinksTest, BothFilesRoundTripAndResaveTheSameBytes)
{
    fill_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    const std::vector<uint8_t> recent = file_bytes(settings_path(RECENT_PAGE_LINKS_FILE_NAME));
    const std::vector<uint8_t> bookmarks = file_bytes(settings_path(BOOKMARK_PAGE_LINKS_FILE_NAME));
    // Copies are needed because the lists are cleared before loading, and the loaded links must
    // come from the files alone.
    const std::vector<PAGE_LINK> held_recent = app_state.recent_page_links;
    const std::vector<PAGE_LINK> held_bookmarks = app_state.bookmark_page_links;

    APP_FRAMEWORK::clear_recent_page_links();
    APP_FRAMEWORK::clear_bookmark_page_links();
    ASSERT_TRUE(APP_FRAMEWORK::load_recent_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::load_bookmark_page_links());
    ASSERT_EQ(app_state.recent_page_links.size(), held_recent.size());
    ASSERT_EQ(app_state.bookmark_page_links.size(), held_bookmarks.size());
    for (size_t i = 0; i < held_recent.size(); i++) {
        EXPECT_TRUE(same_page_link(app_state.recent_page_links[i], held_recent[i]));
        // Titles are compared separately, since a link can be the same page and state under
        // another title.
        EXPECT_TRUE(app_state.recent_page_links[i].title.equals(held_recent[i].title));
    }
    for (size_t i = 0; i < held_bookmarks.size(); i++)
        EXPECT_TRUE(same_page_link(app_state.bookmark_page_links[i], held_bookmarks[i]));

    // The second save must reproduce both files byte for byte, which also covers the bookmark
    // titles that the loop above does not compare.
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    EXPECT_EQ(file_bytes(settings_path(RECENT_PAGE_LINKS_FILE_NAME)), recent);
    EXPECT_EQ(file_bytes(settings_path(BOOKMARK_PAGE_LINKS_FILE_NAME)), bookmarks);
}

TEST_F(PageLinksTest, TwoLeaguesKeepListsOfTheirOwn)
{
    fill_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    app_state.current_league_folder_name = "Second League";
    // The new folder name does not empty the list, so without this the first league's links would
    // be saved for the second league too.
    APP_FRAMEWORK::clear_recent_page_links();
    APP_FRAMEWORK::add_recent_page_link(make_link(SCHEDULE_EDITOR_PAGE_ID, 7));
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());

    app_state.current_league_folder_name = "First League";
    // Loading replaces the list and does not add to it: the one link held now gives way to the two
    // of the first league, and the next load brings the count back to 1.
    ASSERT_TRUE(APP_FRAMEWORK::load_recent_page_links());
    EXPECT_EQ(APP_FRAMEWORK::get_recent_page_link_count(), 2);
    app_state.current_league_folder_name = "Second League";
    ASSERT_TRUE(APP_FRAMEWORK::load_recent_page_links());
    ASSERT_EQ(APP_FRAMEWORK::get_recent_page_link_count(), 1);
    EXPECT_EQ(app_state.recent_page_links[0].page_id, SCHEDULE_EDITOR_PAGE_ID);
}

TEST_F(PageLinksTest, WithoutALeagueNothingIsReadOrWritten)
{
    fill_lists();
    // The lists are filled but there is no league to hold them, so all four calls must refuse,
    // even though there is something to save.
    app_state.current_league_folder_name.clear();
    EXPECT_FALSE(APP_FRAMEWORK::save_recent_page_links());
    EXPECT_FALSE(APP_FRAMEWORK::save_bookmark_page_links());
    EXPECT_FALSE(APP_FRAMEWORK::load_recent_page_links());
    EXPECT_FALSE(APP_FRAMEWORK::load_bookmark_page_links());
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES"));
    // The league was named in SetUp, so this also shows that filling the lists creates no folder
    // on its own.
    EXPECT_FALSE(path_exists(saved_games.native_path("First League")));
}

TEST_F(PageLinksTest, DamagedFilesLeaveTheListEmpty)
{
    fill_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    const std::string path = settings_path(BOOKMARK_PAGE_LINKS_FILE_NAME);
    const std::vector<uint8_t> whole = file_bytes(path);
    for (size_t cut = 0; cut < whole.size(); cut++) {
        SCOPED_TRACE(cut);
        write_file_bytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        // The load before this one emptied the bookmarks. They are filled again so that a count of
        // 0 proves the failed load cleared them and not that they were empty already.
        fill_lists();
        EXPECT_FALSE(APP_FRAMEWORK::load_bookmark_page_links());
        EXPECT_EQ(APP_FRAMEWORK::get_bookmark_page_link_count(), 0);
    }
}

TEST_F(PageLinksTest, AHugeCountIsRefusedBeforeAnyAllocation)
{
    // Byte order, version 1, a count of 1,000,000, and one link.
    MEMORY_DEVICE writer;
    writer.put_uint8(0);
    writer.put_int32(PAGE_LINKS_VERSION);
    // The data is 21 bytes in all: 1 for the byte order and five numbers of 4, far too little for
    // a million links.
    writer.put_int32(1000000);
    writer.put_int32(TEAM_PAGE_ID);
    writer.put_int32(0);
    writer.put_int32(0);
    // A device that knows its size lets the reader compare the count with the bytes left; one that
    // does not must still end in a refusal when the data runs out.
    for (bool knows_size : {true, false}) {
        SCOPED_TRACE(knows_size);
        MEMORY_DEVICE device(writer.contents(), knows_size);
        std::vector<PAGE_LINK> links;
        EXPECT_FALSE(read_page_links(&device, &links));
        EXPECT_TRUE(links.empty());
        // The capacity is checked as well as the emptiness, because a vector that reserved room
        // for the count would still be empty.
        EXPECT_LT(links.capacity(), 1000u);
    }
}

TEST_F(PageLinksTest, AtMostFifteenRecentLinksAreRead)
{
    // The list is built by hand because add_recent_page_link would never let it grow past fifteen.
    // The extra links are no error: the load succeeds and keeps MAX_RECENT_PAGE_LINKS of them.
    std::vector<PAGE_LINK> many;
    for (int32_t i = 0; i < 20; i++)
        many.push_back(make_link(100 + i, i));
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_page_links(&device, many));
    write_file_bytes(settings_path(RECENT_PAGE_LINKS_FILE_NAME), device.contents());
    ASSERT_TRUE(APP_FRAMEWORK::load_recent_page_links());
    EXPECT_EQ(APP_FRAMEWORK::get_recent_page_link_count(), MAX_RECENT_PAGE_LINKS);
}

TEST_F(PageLinksTest, AFailedSaveKeepsTheOldFile)
{
    FOLDER folder;
    ASSERT_TRUE(current_league_settings_folder(&folder, true));
    const std::vector<PAGE_LINK> old_links = {make_link(TEAM_PAGE_ID, 1, "Old")};
    auto prepare = [&] {
        app_state.recent_page_links = old_links;
        ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
        // The list in memory now differs from the file just written, so a failed save that touched
        // the old file would show up in the snapshot.
        fill_lists();
    };
    // Run once by hand so that the snapshot holds the old file; the same steps restore that state
    // around each fault.
    prepare();
    const FOLDER_SNAPSHOT before = snapshot_folder(folder.native_path());
    check_each_file_fault(prepare, [] { return APP_FRAMEWORK::save_recent_page_links(); },
                          [&](bool ok, const FILE_FAULT &fault) {
                              SCOPED_TRACE(describe_file_fault(fault));
                              // Only failed saves are judged here; the contents after a successful
                              // one belong to the round trip test.
                              if (ok)
                                  return;
                              FOLDER_SNAPSHOT after = snapshot_folder(folder.native_path());
                              // When the fault persists, leftover new files are tolerated and
                              // removed from the comparison, but the old file must still be there
                              // with its old bytes.
                              if (fault.and_after) {
                                  for (auto it = after.begin(); it != after.end();)
                                      it = before.count(it->first) ? std::next(it) : after.erase(it);
                              }
                              EXPECT_EQ(after, before);
                          },
                          true);
}

} // namespace
