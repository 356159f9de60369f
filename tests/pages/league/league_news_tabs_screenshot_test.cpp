// league_news_tabs_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and at 1024 x 768 shows the league news page's newspaper (its
// first and second page), the events calendar for a commissioner with a new
// event in edit form and for a general manager, and the reports tab with its
// menu open and the news log shown. Skipped where Xvfb or the X tools are
// missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/world/mail_message.h"
#include "pages/league/league_news_page.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "reports/reports_links.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/txt_file_cache.h"

namespace {

// Both the child's window and the parent's check_league_pages calls use this title, so they must
// go on sharing one constant.
const char *const NEWS_TABS_SHOT_TITLE = "KVRN 13 league news tabs test";

// Set from the environment by the child test alone; it stays empty in a process that runs only the
// two parent tests.
std::string news_tabs_shot_path;

// The stream is a temporary, so the file is closed and the line written out when the statement
// ends. Another process can then read it while this one runs on, and append mode keeps the lines
// already there.
void news_tabs_shot_line(const std::string &line)
{
    std::ofstream(news_tabs_shot_path, std::ios::app) << line << "\n";
}

// Stories of the last days, some of them "RUV Stats" and some prominent.
void add_newspaper_stories(LEAGUE_SHOT_WORLD &world)
{
    // With k % 10 the "RUV Stats" subjects fall on k = 1, 4, 11, 14 and 21, whose priorities k % 4
    // are 1, 0, 3, 2 and 1. Every priority from 0 to 3 thus meets a stats story.
    const char *const subjects[] = {"Rivals split a long doubleheader", "RUV Stats: the league's hottest bats",
                                    "A rookie's first home run wins it", "Injury news from the training room",
                                    "RUV Stats: bullpen leaders",        "The ace throws a complete game",
                                    "A trade brings a veteran catcher",  "Attendance records fall again",
                                    "Walk-off single ends the series",   "Manager praises the young infield"};
    for (int k = 0; k < 24; ++k) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->id = 10 + k;
        message->date = world.database.world->current_date;
        // Three stories share a day: k = 0 to 2 are yesterday's, and k = 23 is 1 + 23 / 3 = 8 days
        // old.
        message->date.subtract_days(1 + k / 3);
        message->delivery = 3;
        message->priority = static_cast<uint8_t>(k % 4);
        message->add_league_id(3);
        message->set_subject(subjects[k % 10]);
        message->set_body("The game went on well into the night before the home side found the winning run. "
                          "Both managers used most of their bullpen, and the crowd stayed to the last pitch. "
                          "The teams meet again tomorrow with their best starters lined up.");
        world.database.messages.add(std::move(message));
    }
}

TEST(LeagueNewsTabsScreenshot, ChildShowsTheNewsTabs)
{
    // Both variables are needed. A plain run of the whole test program has neither and skips this
    // test instead of opening a window.
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueNewsTabsScreenshot.TabsAsTheUserSeesThem under Xvfb";
    news_tabs_shot_path = path;
    TEST_HOME home;
    // The variable carries the width only; 1280 goes with a height of 1024, and any other width
    // gets 768.
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, NEWS_TABS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // This block ends before the skin is freed below, so the page manager and the world are
        // destroyed while the skin still exists.
        LEAGUE_SHOT_WORLD world;
        world.top->abbr.set("ALP");
        // Fixed numbers in place of random ones, so that the newspaper is laid out alike in each
        // run.
        world.top->hidden_random_values[0] = 4;
        world.top->hidden_random_values[1] = 7;
        world.top->hidden_random_values[2] = 2;
        add_newspaper_stories(world);
        world.add_home_tab_content();
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        EXPECT_TRUE(world.database.set_up_league_folders());
        REPORT_TEMPLATES_SCOPE templates;
        install_reports();
        report_templates::install_shipped_templates();
        install_browser_panel_links();
        FOLDER shipped;
        EXPECT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
        EXPECT_TRUE(shipped.copy_file("styles_Default.css", *world.database.html_folder, "styles.css"));
        {
            // The lines are flushed to the news file here, before the reports stage opens report
            // 505, which is one of the reports made from text files.
            TXT_FILE_CACHE cache(8);
            CALENDAR_DATE date = world.database.world->current_date;
            cache.add_line_to_txt_file("Opening day drew a full house in every park", TXT_FILE_LEAGUE_NEWS, 3, &date);
            cache.add_line_to_txt_file("Boston won its fifth in a row", TXT_FILE_LEAGUE_NEWS, 3, &date);
            cache.flush_txt_file_cache();
        }
        HUMAN_MANAGER *user = world.database.active_human_manager;
        // The user, the current league and the stories must all name league 3, or the tabs would
        // show another league's content.
        user->league_id = 3;
        app_state.current_league_id = 3;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The bare stage name is written after the content tree and the trees of open dialogs, so
        // whoever finds it has the whole report before it. Frames keep running during the wait for
        // "<name> seen", which keeps the window alive for the parent.
        auto report = [&](const std::string &name) {
            news_tabs_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
                news_tabs_shot_line(screen_tree_lines(name, dialog));
            news_tabs_shot_line(name);
            wait_for_parent_line(news_tabs_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        // Returns the page that the content area really holds after ten frames, or null if it is
        // of another type. Only the first page goes in without install_area_pages; each later one
        // has to replace a page already there.
        auto show = [&](int32_t tab, bool first) {
            auto *page = new LEAGUE_NEWS_PAGE(&manager, tab, 0);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return dynamic_cast<LEAGUE_NEWS_PAGE *>(area_page(&manager, AREA_CONTENT));
        };
        // Sends the action straight to the page, without a button. Nothing else acts on the
        // returned code here, so a rebuild request is carried out by hand.
        auto act = [&](LEAGUE_NEWS_PAGE *page, int32_t action) {
            if (page->handle_page(nullptr, action, 0) == PMC_REBUILD_PAGE)
                page->mark_area_changed();
            frames(10);
        };

        LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_NEWSPAPER, true);
        report("paper1");
        act(page, LN_NEXT_PAGE);
        report("paper2");

        // The rights are set before the page is made, and a new page is made after they change,
        // because the events grid is built differently for a commissioner.
        user->set_rights_code(true);
        page = show(NEWS_TAB_EVENTS, false);
        act(page, LN_ADD_EVENT);
        report("events");
        user->set_rights_code(false);
        page = show(NEWS_TAB_EVENTS, false);
        report("eventsgm");

        // Chosen before the page opens, since the page reads this global to decide which report to
        // show.
        league_report_id = 505;
        page = show(NEWS_TAB_REPORTS, false);
        if (page && page->report_menu)
            WM_MENU::open_callback(page->report_menu, reinterpret_cast<intptr_t>(page->report_menu), 0);
        frames(20);
        report("reports");
    }
    news_tabs_shot_line("end");
    free_current_skin();
}

// The keys are the stage names and each pair is a skin name with a text. No subject in
// add_newspaper_stories contains "Boston", so that headline must come from the other content of
// the world. The previous button is expected on the first page too, where it is disabled but not
// hidden.
const std::vector<SHOWS> NEWS_TABS_MUST_SHOW = {
    {"paper1",
     {{"PANEL_FRAME_TAB_SELECTED", "League Newspaper"}, {"", "NEXT PAGE >"}, {"", "Page 1"},
      {"", "< PREVIOUS PAGE"}, {"ARTICLE_HEADLINE", "Boston"}}},
    {"paper2", {{"", "Page 2"}, {"", "< PREVIOUS PAGE"}}},
    {"events",
     {{"PANEL_FRAME_TAB_SELECTED", "League Events"}, {"GRID_TITLE_LEFT", "Scheduled Event"}, {"", "Delete Event"},
      {"", "Add Event"}, {"", "New Custom Event"}, {"", "Save & Refresh"}, {"", "List minor awards"},
      {"", "All-Star Game"}}},
    {"eventsgm", {{"", "All-Star Game"}, {"", "Amateur draft"}, {"", "List minor awards"}}},
    {"reports", {{"PANEL_FRAME_TAB_SELECTED", "League Reports"}, {"", "RUV Home"}, {"", "League Standings"},
                 {"", "News Log"}}},
};

// The names must match those the child passes to report(), in the same order, and the keys of the
// table above.
const std::vector<const char *> NEWS_TABS_STAGES = {"paper1", "paper2", "events", "eventsgm", "reports"};

// The child is named by its full test name in a string, so renaming that test means changing both
// parent tests as well.
TEST(LeagueNewsTabsScreenshot, TabsAsTheUserSeesThem)
{
    check_league_pages(NEWS_TABS_SHOT_TITLE, "LeagueNewsTabsScreenshot.ChildShowsTheNewsTabs", 1280, 1024,
                       NEWS_TABS_STAGES, NEWS_TABS_MUST_SHOW, {});
}

TEST(LeagueNewsTabsScreenshot, TheSmallWindowShowsTheSameTabs)
{
    check_league_pages(NEWS_TABS_SHOT_TITLE, "LeagueNewsTabsScreenshot.ChildShowsTheNewsTabs", 1024, 768,
                       NEWS_TABS_STAGES, NEWS_TABS_MUST_SHOW, {});
}

}  // namespace
