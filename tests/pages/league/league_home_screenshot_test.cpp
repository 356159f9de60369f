// league_home_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the league home page of a league in mid-season:
// its standings with the human team, the wild-card view with the group
// menu open, the page during the real-time simulation and a minor league's
// page. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "support/league_shot_world.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace fs = std::filesystem;

namespace {

// The child gives its window this title and both parent tests pass the same constant to
// check_league_pages, so a change here reaches both sides together.
const char *const LEAGUE_SHOT_TITLE = "KVRN 13 league home page test";

// Empty until the child test fills it from the environment. league_shot_report writes to whatever
// path it holds, so it must be set before the first report line.
std::string league_shot_report_path;

// Opens the file in append mode for each line and closes it at the end of the statement. A line is
// therefore flushed to the file before the child goes on, and another process reading the same
// file can see it at once.
void league_shot_report(const std::string &line)
{
    std::ofstream(league_shot_report_path, std::ios::app) << line << "\n";
}

// Runs in a process of its own with the real window. For each stage it sets the global settings,
// builds a page, writes its measurements to the report, writes the bare stage name and then waits
// for the answer "<stage> seen" in the same file. In an ordinary run the two environment variables
// are not set and the test skips itself.
TEST(LeagueHomeScreenshot, ChildShowsTheLeaguePages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueHomeScreenshot.PagesAsTheUserSeesThem under Xvfb";
    league_shot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // Points $MYAPPDATA at the folder just filled. This comes before the font system starts and
    // the skin is loaded, so the mapping is in place for both.
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = LEAGUE_SHOT_TITLE;
    // Only the width is passed in and the height follows from it: "1280" gives 1280 x 1024, and
    // every other value gets a height of 768, so "1024" gives 1024 x 768.
    mode.width = std::atoi(size);
    mode.height = mode.width == 1280 ? 1024 : 768;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    {
        // The inner block makes the world and the page manager end before free_current_skin runs
        // at the bottom. Locals die in reverse order, so the manager, declared later, goes before
        // the world its pages show.
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        // A name as long as the longest clubs' leads the team batting board.
        for (TEAM *team : world.teams)
            if (std::string(team->name.c_str()) == "Kansas") {
                team->name.set("Kansas City");
                team->nickname.set("Diamondbacks");
            }
        // The newest article names a club as the report pages link it.
        const std::string anchor = "<a href=\"../teams/team_" + std::to_string(world.teams[1]->team_id)
                                   + ".html\">Toronto Club</a>";
        // The message list must already hold an entry, so this comes after add_home_tab_content.
        // The link in the body lets the "_markup" line below tell whether raw link text reaches
        // the screen.
        world.database.messages.get(0)->set_body(("The " + anchor + " went on with its good run last night.").c_str());
        PAGE_MANAGER manager;
        // Each pass draws a frame and then handles the waiting messages. The stages ask for ten
        // passes after a change so that the page has settled before it is measured.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // League 3 is the major league of these stages and league 4 the minor one. Group -1 names
        // no group, and tab and scope fall back to 0 and -1 where a row leaves them out. Only
        // "injuries" gives a scope, 1, which its expected menu caption "Leaderboards: National
        // League" depends on. The stage names must match those the parent test lists.
        const struct {
            const char *stage;
            int32_t league_id;
            int32_t group;
            bool real_time;
            int32_t tab = 0;
            int32_t scope = -1;
        } stages[] = {{"standings", 3, -1, false},
                      {"wildcard", 3, 102, false},
                      {"realtime", 3, -1, true},
                      {"minor", 4, -1, false},
                      {"events", 3, -1, false, 1},
                      {"transactions", 3, -1, false, 2},
                      {"injuries", 3, -1, false, 3, 1},
                      {"milestones", 3, -1, false, 4},
                      {"minor_transactions", 4, -1, false, 2}};
        for (const auto &stage : stages) {
            // These settings are globals that outlive a page. Each stage sets all of them before
            // it makes its page, so nothing carries over from the stage before.
            app_state.current_league_id = stage.league_id;
            league_home_settings.home_page_tab = stage.tab;
            league_home_settings.leaderboard_scope = stage.scope;
            world.database.world->real_time_running = stage.real_time ? 1 : 0;
            auto *page = new LEAGUE_HOME_PAGE(&manager);
            // Set between construction and installation, so the page has its group before its
            // first frame.
            page->standings_group = stage.group;
            page->install_content_page(1);
            // Comparing addresses singles out the first stage. Later pages replace one that
            // already stands in the content area, and they get this extra call before the frames
            // are drawn.
            if (&stage != &stages[0])
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            // Only the wild-card stage opens the group menu. If cell (1, 0) holds no menu the
            // block is passed over in silence, and the "menu_open 1" line the parent expects is
            // then missing from the report.
            if (stage.group == 102)
                if (auto *menu = dynamic_cast<WM_MENU *>(page->tab_grid->get_cell_object(1, 0))) {
                    // Calls the menu's own callback directly, with the menu as its argument, in
                    // place of a mouse click. The ten frames after it let the popup be drawn
                    // before its state is reported and the picture is taken.
                    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                    frames(10);
                    league_shot_report(std::string("menu_open ") + (menu->is_popup_open() ? "1" : "0"));
                }
            const std::string name = stage.stage;
            // Gives lines such as "standings_title Alpha League Home Page - Saturday, May 10th,
            // 2031". The stage name in front keeps the same measurement of different stages apart.
            league_shot_report(name + "_title " + page->main_title + " - " + page->sub_title);
            league_shot_report(name + "_group " + page->standings_caption);
            // The strip pointer is null when the page has no scores strip, as expected during real
            // time, and the line then says "none" instead of a width.
            league_shot_report(name + "_strip " + (page->scores_strip ? std::to_string(page->scores_strip->width)
                                                                       : std::string("none")));
            // Writes the visible height and then the content height of each board, so a report
            // shows by the two numbers whether the content is taller than its grid.
            for (WM_GRID *board : page->leaderboard_grids)
                if (board)
                    league_shot_report(name + "_board " + std::to_string(board->inner_height()) + " "
                                       + std::to_string(board->content_height()));
            // A leader's name ends before the figure beside it.
            int overlaps = 0;
            // Counts every item that starts left of the right edge of the last button before it in
            // the same cell. With a button at x 10 and 100 wide, a figure at x 90 counts and one
            // at x 110 does not. The test on board inside the loop condition skips boards that are
            // null.
            for (WM_GRID *board : page->leaderboard_grids)
                for (int row = 0; board && row < board->get_row_count(); ++row) {
                    const WM_SCREEN_OBJECT *area = board->get_cell_object(row, 2);
                    const WM_SCREEN_OBJECT *name_button = nullptr;
                    // A row without an object in column 2 gives a null node, so the loop does not
                    // run. Items before the first button, such as a heading, are not measured
                    // because name_button is still null.
                    for (LLIST_NODE *node = area ? area->child_list().first : nullptr; node; node = node->next) {
                        const auto *child = static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
                        if (dynamic_cast<const WM_BUTTON *>(child))
                            name_button = child;
                        else if (name_button && child->x < name_button->x + name_button->width)
                            ++overlaps;
                    }
                }
            league_shot_report(name + "_leader_overlaps " + std::to_string(overlaps));
            // And shows whole: a caption wider than its button is cut.
            int names_cut = 0;
            for (WM_GRID *board : page->leaderboard_grids)
                for (int row = 0; board && row < board->get_row_count(); ++row) {
                    const WM_SCREEN_OBJECT *area = board->get_cell_object(row, 2);
                    for (LLIST_NODE *node = area ? area->child_list().first : nullptr; node; node = node->next) {
                        const auto *button = dynamic_cast<const WM_BUTTON *>(
                            static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
                        if (!button)
                            continue;
                        const WIDGET_FONT font =
                            resolve_widget_font(button->font_id, button->font_x_size, button->font_y_size);
                        // Negative gaps count as 0, and one pixel is added to the sum. With gaps
                        // of -1 and 4 and a text 95 wide the sum is 0 + 95 + 4 + 1 = 100, which
                        // just fits a button 100 wide; a text of 96 counts as cut.
                        if (std::max<int>(0, button->left_gap) + widget_text_width(font, button->get_caption())
                                + std::max<int>(0, button->right_gap) + 1
                            > button->width) {
                            ++names_cut;
                            // The caption goes into the report along with the count, so a failure
                            // shows which name was too long.
                            league_shot_report(name + "_name_cut " + button->get_caption());
                        }
                    }
                }
            league_shot_report(name + "_names_cut " + std::to_string(names_cut));
            // The first row below the panel, as y plus height. The parent expects 1018 for the
            // real-time stage in the window 1024 high.
            if (page->tab_grid)
                league_shot_report(name + "_panel_bottom " + std::to_string(page->tab_grid->y + page->tab_grid->height));
            const std::string tree = screen_tree_lines(stage.stage, manager.areas[AREA_CONTENT].root.get());
            // The tree holds the texts on the screen, so finding "href" in it means the article's
            // link was shown as raw text instead of being turned into a button.
            league_shot_report(name + "_markup " + (tree.find("href") == std::string::npos ? "none" : "shown"));
            league_shot_report(tree);
            // The bare name comes after all the stage's measurements, so a reader who finds it
            // also finds everything the stage has to say.
            league_shot_report(name);
            // Keeps the page on the screen until "<stage> seen" turns up in the report. A frame is
            // run during the wait so that the window goes on drawing and handling its messages.
            wait_for_parent_line(league_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // At the smaller size the child ends after "standings", which is why
            // TheSmallWindowShowsTheSamePage lists that one stage.
            if (mode.width != 1280)
                break;
        }
        world.database.world->real_time_running = 0;
    }
    league_shot_report("end");
    free_current_skin();
}

// Pairs of skin name and text that the standings stage must show. A skin name may come more than
// once, since each pair is a separate expectation. The article body is split up: the linked club
// is an ARTICLE_BUTTON and the plain words around it are ARTICLE_SCRIPT. "\xBD" is one single
// byte, not a UTF-8 sequence.
const std::vector<std::pair<const char *, const char *>> STANDINGS_WIDGETS = {
    {"BOX_STATS_TITLE", "LEAGUE NEWS"},
    {"GRID_ENTRY_BUTTON_BOLD_RED", "Boston wins its fifth in a row"},
    {"ARTICLE_BUTTON", "Toronto"},
    {"ARTICLE_SCRIPT", "went"},
    {"GRID_ENTRY_LEFT", "Today"},
    {"GRID_ENTRY_LEFT", "Yesterday"},
    {"PANEL_FRAME_TAB_MID_SELECTED", "STANDINGS"},
    {"PANEL_FRAME_TAB_MID", "MILESTONES"},
    {"PANEL_BUTTON_SMALL", "AL East Division"},
    {"GRID_TITLE_RIGHT", "PCT"},
    {"GRID_TITLE", "Last 10"},
    {"GRID_TITLE", "Strk"},
    {"GRID_TITLE", "Magic #"},
    {"GRID_ENTRY_BUTTON_BOLD_RED", "Toronto Club"},
    {"GRID_ENTRY_RIGHT", "\xBD"},
    {"PANEL_BUTTON_MENU", "Leaderboards: COMBINED"},
    {"VERDANA_WHITE_BOLD", "YESTERDAY : "},
    {"VERDANA_WHITE_BOLD", "TODAY : "},
    {"VERDANA_WHITE_BOLD", "5 Tor"},
};

// The LIGHT skin marks an event of today whose time has passed; the later ones have the normal
// skin.
const std::vector<std::pair<const char *, const char *>> EVENTS_WIDGETS = {
    {"PANEL_FRAME_TAB_MID_SELECTED", "EVENTS"},
    {"GRID_TITLE_LEFT", "Scheduled Event"},
    {"GRID_ENTRY_LEFT_LIGHT", "Trading deadline notices"},
    {"GRID_ENTRY_LEFT", "Rivalry weekend begins"},
    {"GRID_ENTRY_LEFT", "Amateur draft"},
    {"GRID_TITLE_BEIGE_LEFT", "BATTING LEADERS"},
};
// The dates are heading rows above their transactions. The red "Tor" button marks the human team.
const std::vector<std::pair<const char *, const char *>> TRANSACTIONS_WIDGETS = {
    {"GRID_TITLE_LEFT", "Saturday, May 10th, 2031"},
    {"GRID_TITLE_LEFT", "Friday, May 9th, 2031"},
    {"GRID_ENTRY_BUTTON_RED", "Tor"},
    {"GRID_ENTRY_LEFT", "Becomes FA"},
    {"GRID_ENTRY_LEFT", "Trade (from Oak)"},
    {"GRID_ENTRY_LEFT", "Rule 5 Draft (Tor)"},
    {"GRID_ENTRY_LEFT", "Released"},
};
// The menu caption names one sub league because the stage sets scope 1. With scope -1 the
// standings stage shows "Leaderboards: COMBINED" in the same kind of button.
const std::vector<std::pair<const char *, const char *>> INJURIES_WIDGETS = {
    {"GRID_TITLE_LEFT", "Boston Club"},
    {"GRID_ENTRY_LEFT", "Out, 2 weeks"},
    {"GRID_ENTRY_LEFT", "Day-to-Day, 3 days"},
    {"GRID_ENTRY_LEFT", "Diagnosis pending"},
    {"PANEL_BUTTON_MENU", "Leaderboards: National League"},
};
// Covers both the milestone rows and the leaderboards beside them, where the human team and its
// player T. Brooks appear in red.
const std::vector<std::pair<const char *, const char *>> MILESTONES_WIDGETS = {
    {"GRID_TITLE_LEFT", "Milestone"},
    {"GRID_ENTRY_LEFT", "3000 Hits"},
    {"GRID_ENTRY_LEFT", "500 Home Runs"},
    {"GRID_ENTRY_LEFT", "500 SB"},
    {"GRID_ENTRY_LEFT", "200 Wins"},
    {"VERDANA_BLACK_BIG", "Batting AVG"},
    {"VERDANA_BLACK_BIG", "Earned Run Average"},
    {"GRID_ENTRY_BUTTON_RED", "Toronto Club"},
    {"GRID_ENTRY_BUTTON_RED", "T. Brooks (Tor)"},
};

// Starts the child test by its full name, so renaming that test means changing the string here
// too. "minor_title" is given without its date and line end, while most of the other lines end in
// a newline and so fix the whole value: "standings_strip 2000" cannot be met by a longer number.
TEST(LeagueHomeScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(LEAGUE_SHOT_TITLE, "LeagueHomeScreenshot.ChildShowsTheLeaguePages", 1280, 1024,
                       {"standings", "wildcard", "realtime", "minor", "events", "transactions", "injuries",
                        "milestones", "minor_transactions"},
                       {{"standings", STANDINGS_WIDGETS},
                        {"wildcard", {{"PANEL_BUTTON_SMALL", "NL  Wild Card"}}},
                        {"realtime", {{"PANEL_FRAME_TAB_MID_SELECTED", "STANDINGS"}}},
                        {"minor", {{"PANEL_BUTTON_SMALL", "AL East Division"}}},
                        {"events", EVENTS_WIDGETS},
                        {"transactions", TRANSACTIONS_WIDGETS},
                        {"injuries", INJURIES_WIDGETS},
                        {"milestones", MILESTONES_WIDGETS},
                        {"minor_transactions", {{"GRID_ENTRY_LEFT", "Minor league transactions are unavailable."}}}},
                       {"standings_title Alpha League Home Page - Saturday, May 10th, 2031\n",
                        "standings_strip 2000\n", "realtime_strip none\n", "minor_title Beta League Home Page",
                        "wildcard_group NL  Wild Card\n", "menu_open 1\n", "realtime_panel_bottom 1018\n"});
}

// The counts of overlapping and cut names are demanded at this size, where the boards have less
// width for the long "Kansas City" name. The strip is still expected to be 2000 wide, the same as
// in the large window.
TEST(LeagueHomeScreenshot, TheSmallWindowShowsTheSamePage)
{
    check_league_pages(LEAGUE_SHOT_TITLE, "LeagueHomeScreenshot.ChildShowsTheLeaguePages", 1024, 768, {"standings"}, {{"standings", STANDINGS_WIDGETS}},
                       {"standings_strip 2000\n", "standings_leader_overlaps 0\n", "standings_names_cut 0\n",
                        "standings_markup none\n"});
}

}  // namespace
