// league_news_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the league news page: the listing with the newest
// message read beside it and a filter chosen, the editor on a draft and on
// a stored message, the delete question and the information box, and a
// stored message read by an owner without commissioner rights online.
// Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "pages/league/league_news_page.h"
#include "platform/config_file.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

// A child test opens the window and walks the page through seven states, while two parent tests
// start it at different sizes and name the texts each state must show. The two sides meet in a
// report file: for each state the child writes its screen trees and then the state's name, and
// goes on after the line "<name> seen" has come back. The child's order of states and the parents'
// lists of names must therefore agree.
const char *const NEWS_SHOT_TITLE = "KVRN 13 league news page test";

// Filled from the environment at the start of the child and used by the helper below and by the
// waits.
std::string news_shot_path;

void news_shot_line(const std::string &line)
{
    // The file is opened to append and closed again on each call, so a line is on disk before the
    // child starts to wait and nothing already in the file is overwritten.
    std::ofstream(news_shot_path, std::ios::app) << line << "\n";
}

TEST(LeagueNewsScreenshot, ChildShowsTheNewsPage)
{
    // Both variables are needed; without them the test was not started by a parent and skips
    // itself.
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueNewsScreenshot.PagesAsTheUserSeesThem under Xvfb";
    news_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // The height follows from the width: 1280 gives 1024, and another width such as 1024 gives
    // 768.
    ASSERT_TRUE(open_skinned_window(home, NEWS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        LEAGUE_SHOT_WORLD world;
        world.top->abbr.set("ALP");
        // Filter 2012 lists news of this type, so the "filter" state has a message to show.
        world.database.messages.get(1)->news_type = 1;   // a transaction
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        HUMAN_MANAGER *user = world.database.active_human_manager;
        user->league_id = 3;
        app_state.current_league_id = 3;
        PAGE_MANAGER manager;
        // Each round runs a page frame and then handles the waiting messages, so input and redraws
        // keep up with the page.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto report = [&](const std::string &name) {
            // The content page is written first and the topmost dialog, if one is open, second;
            // the name comes last and so tells that the state is complete.
            news_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            if (!wm_toolkit.dialog_stack.empty())
                news_shot_line(screen_tree_lines(name, wm_toolkit.dialog_stack.back()));
            news_shot_line(name);
            // Frames go on during the wait, so the window stays painted while the other side looks
            // at it.
            wait_for_parent_line(news_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        auto show = [&](int32_t tab, int32_t message_id, bool first) {
            auto *page = new LEAGUE_NEWS_PAGE(&manager, tab, message_id);
            page->install_content_page(1);
            // The first page finds the content area without a page to replace, so this step is
            // left out for it.
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return dynamic_cast<LEAGUE_NEWS_PAGE *>(area_page(&manager, AREA_CONTENT));
        };
        auto act = [&](LEAGUE_NEWS_PAGE *page, int32_t action, intptr_t extra) {
            // Handlers called directly have no caller to act on their code, so a requested rebuild
            // is marked here.
            if (page->handle_page(nullptr, action, extra) == PMC_REBUILD_PAGE)
                page->mark_area_changed();
            frames(10);
        };
        auto close_dialogs = [&] {
            // Dialogs are taken off from the top down until the stack is empty, since a state can
            // leave one or more open.
            while (!wm_toolkit.dialog_stack.empty())
                remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
            frames(4);
        };

        LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_READ, 0, true);
        report("read");
        act(page, 2012, 0);
        report("filter");

        // The commissioner of the online league writes an article.
        world.database.world->online_league = 1;
        user->set_rights_code(true);
        // A new page is needed after the change of rights, because its buttons are settled when it
        // is built.
        page = show(NEWS_TAB_WRITE, 0, false);
        act(page, LN_ADD_ARTICLE, 0);
        report("draft");
        act(page, LN_SEND_NEWS, 0);
        report("sent");
        // The information box would otherwise cover the next state and be written into its report.
        close_dialogs();
        act(page, LN_SELECT_MESSAGE, 2);
        report("stored");
        // This opens the question alone; the message stays, as the confirming action is never
        // sent.
        act(page, LN_DELETE_ARTICLE, 0);
        report("question");
        close_dialogs();

        // An owner without the rights reads it.
        user->set_rights_code(false);
        // Message 2 is the one shown in the editor for the "stored" state, now opened without the
        // right to change it.
        page = show(NEWS_TAB_WRITE, 2, false);
        report("readonly");
        close_dialogs();
    }
    // Written after the block above has ended, so it also tells that the pages and the world were
    // taken down without a crash.
    news_shot_line("end");
    // The skin goes last, when no page is left that could still draw with it.
    free_current_skin();
}

// Kept apart from the list below because just the test at 1280 x 1024 asks for these tabs.
const std::vector<std::pair<const char *, const char *>> NEWS_TABS = {
    {"PANEL_FRAME_TAB_SELECTED", "News Listing"},
    {"", "League Newspaper"},
    {"", "League Events"},
};

// Each entry is matched to a state by name. The "read" entry has to stay first, since the larger
// test adds the tabs to element 0.
const std::vector<SHOWS> NEWS_MUST_SHOW = {
    {"read",
     {{"PANEL_FRAME_TAB_SELECTED", "Read News"}, {"", "Write / Edit News"}, {"", "Filter: All Messages"}, {"PANEL_BUTTON_MENU", "Select Filter"},
      {"", "Boston wins its fifth in a row"}, {"", "Toronto signs a new closer"}}},
    {"filter", {{"", "Filter: Transactions"}, {"", "Toronto signs a new closer"}}},
    {"draft",
     {{"PANEL_FRAME_TAB_SELECTED", "Write / Edit News"}, {"", "Write News Article / Message"}, {"", "Subject"},
      {"", "SEND NEWS"}, {"", "SEND AS MESSAGE TO ALL OWNERS"}, {"", "DELETE ARTICLE"}}},
    {"sent", {{"", "The new message has been added to the league news listing!"}}},
    {"stored",
     {{"", "ADD A NEWS ARTICLE"}, {"", "DELETE ARTICLE"}, {"", "INSERT PLAYER & TEAM LINKS"},
      {"", "Enter news text below..."}}},
    {"question", {{"", "ARE YOU SURE? This will delete the current message."}}},
    {"readonly", {{"", "ADD A NEWS ARTICLE"}, {"", "Toronto signs a new closer"}}},
};

TEST(LeagueNewsScreenshot, PagesAsTheUserSeesThem)
{
    // A copy is extended, so the shared list stays as it is for the small window's test.
    std::vector<SHOWS> shows = NEWS_MUST_SHOW;
    for (const auto &tab : NEWS_TABS)
        shows[0].widgets.push_back(tab);
    // The names stand in the order in which the child reports them.
    check_league_pages(NEWS_SHOT_TITLE, "LeagueNewsScreenshot.ChildShowsTheNewsPage", 1280, 1024,
                       {"read", "filter", "draft", "sent", "stored", "question", "readonly"}, shows, {});
}

TEST(LeagueNewsScreenshot, TheSmallWindowShowsTheSameNews)
{
    // The list is passed without the additional tabs; the states and their texts are the same as
    // in the large window.
    check_league_pages(NEWS_SHOT_TITLE, "LeagueNewsScreenshot.ChildShowsTheNewsPage", 1024, 768,
                       {"read", "filter", "draft", "sent", "stored", "question", "readonly"}, NEWS_MUST_SHOW, {});
}

}  // namespace
