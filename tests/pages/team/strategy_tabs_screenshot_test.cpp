// strategy_tabs_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the human team of the picture league on its 7-day lineups tab
// with the scout menu open, its overall strategy tab with each holder menu
// and the score menu open, its player strategy tab empty, with a pitcher and
// with a catcher, and the three tabs of a team the manager does not control.
// Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/page_factory.h"
#include "pages/team/team_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title and the parent hands the same title to the
// screenshot helper, so both sides must go on using this one constant.
const char *const STRATEGY_SHOT_TITLE = "KVRN 13 strategy tabs test";
constexpr int STRATEGY_SHOT_WIDTH = 1280, STRATEGY_SHOT_HEIGHT = 1024;

// Set by the child from its environment before the first line is reported.
std::string strategy_shot_report_path;

// Opens, appends and closes for each call, so a line has reached the file by the time the call
// returns and the other process can read it. Append mode also keeps the lines that process has
// written.
void strategy_shot_report(const std::string &line)
{
    std::ofstream(strategy_shot_report_path, std::ios::app) << line << "\n";
}

// One name for each entry of stages[] in the child, in the same order, since the child picks the
// name by the stage's index. The parent receives the same list and looks up its expected texts by
// these names, so a new stage needs an entry in both arrays.
const char *const STRATEGY_SHOT_STAGES[] = {"sevenday", "action",  "copy",    "files",  "situation", "nobody",
                                            "pitcher",  "catcher", "watch17", "watch22", "watch23"};

// Returns the first player listed at the position, in baseball numbering (1 pitcher, 2 catcher),
// or null if the team has none. get_active_roster() is called for its effect on team.players,
// which the loop then reads; null entries are skipped.
PLAYER *first_player_at(TEAM &team, uint8_t position)
{
    team.get_active_roster(false);
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (auto *player = team.players.get_as<PLAYER>(i); player && player->position == position)
            return player;
    return nullptr;
}

// Child half of the pair. It does nothing in an ordinary run and works only when the parent has
// put the report path into the environment. It then goes through the stages one by one: show the
// tab, open its menu, report the objects, and wait until the parent has seen it.
TEST(StrategyTabsScreenshot, ChildShowsTheStrategyTabs)
{
    const char *path = std::getenv("KVRN_STRATEGY_TABS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by StrategyTabsScreenshot.TabsAsTheUserSeesThem under Xvfb";
    strategy_shot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, STRATEGY_SHOT_TITLE, STRATEGY_SHOT_WIDTH, STRATEGY_SHOT_HEIGHT));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The inner block ends before the skin is freed below. Within it the manager is declared
        // after the league and so is destroyed first, while the teams and players its pages refer
        // to still exist.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        TEAM *rival = nullptr;
        // Takes the first other team of the same league. It stands for the teams the manager does
        // not control in the last three stages.
        for (int32_t i = 0; i < database.teams.count() && !rival; ++i)
            if (TEAM *team = database.teams.get(i); team && team != league.team && team->league_id == league.team->league_id)
                rival = team;
        ASSERT_NE(rival, nullptr);
        PLAYER *pitcher = first_player_at(*league.team, 1);
        PLAYER *catcher = first_player_at(*league.team, 2);
        ASSERT_NE(pitcher, nullptr);
        ASSERT_NE(catcher, nullptr);
        // A filled week: the computer's lineups and probable starters.
        TEAM &team = *league.team;
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // One step is a frame of the page manager followed by the waiting window messages. Pages
        // and popups get several such steps before they are reported, so that the report and the
        // picture show them laid out.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Tab 17 is the 7-day lineups, 22 the overall strategy and 23 the player strategy. A
        // strategy_player of 0 leaves the last one empty, which gives the drag and drop prompt
        // expected for "nobody".
        const struct {
            TEAM *team;
            int32_t tab, strategy_player;
            int menu;   // 0 none, 1 scout, 2 action, 3 copy / paste, 4 files, 5 situation
        } stages[] = {{&team, 17, 0, 1},  {&team, 22, 0, 2},  {&team, 22, 0, 3},
                      {&team, 22, 0, 4},  {&team, 22, 0, 5},  {&team, 23, 0, 0},
                      {&team, 23, pitcher->player_id, 0}, {&team, 23, catcher->player_id, 0},
                      {rival, 17, 0, 0}, {rival, 22, 0, 0}, {rival, 23, 0, 0}};
        bool filled = false;
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // The page is handed to the manager by install_content_page() and is not deleted here.
            // It reaches the content area only with install_area_pages().
            TEAM_PAGE *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, stage.strategy_player);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            // Runs on the first stage only, whose page is the human team's lineups tab. The page
            // is then fetched again from the content area, because the command may have put a new
            // one there and the menu pointers below are read from it.
            if (!filled) {
                page->handle_page(nullptr, 406, 0);
                filled = true;
                frames(10);
                page = dynamic_cast<TEAM_PAGE *>(area_page(&manager, AREA_CONTENT));
            }
            const std::string name = STRATEGY_SHOT_STAGES[n];
            // Indexed by the stage's menu number, so the order must match the list beside that
            // field. Entry 0 is null, which makes the stages without a menu skip the opening.
            WM_MENU *menus[] = {nullptr, page->scout_menu, page->action_menu, page->copy_paste_menu,
                                page->strategy_file_menu, page->situation_menu};
            WM_MENU *menu = menus[stage.menu];
            if (menu) {
                // Calls the menu's own click handler with the menu as its argument, which opens
                // the popup without moving a mouse.
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                frames(10);
                strategy_shot_report(name + "_menu_open " + (menu->is_popup_open() ? "1" : "0"));
                // The popup is reported apart from the content area but under the same stage name,
                // so the parent can look for menu items and page texts in one list.
                strategy_shot_report(screen_tree_lines(name, menu->get_popup()));
            }
            strategy_shot_report(object_rect_line(name + "_content", page->frame ? page->frame->content() : nullptr));
            strategy_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The bare name comes last, after the rectangle and the trees, so whoever reads it can
            // count on the stage's other lines being there. Written earlier, it could announce a
            // stage that is only half reported.
            strategy_shot_report(name);
            // Frames go on while the child waits for the "seen" line, so the window stays drawn
            // and answers messages while its picture is taken. The next stage must not start
            // before that line comes.
            wait_for_parent_line(strategy_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // The check matters because the same callback opens a closed menu: called on a popup
            // that had already gone, it would bring it back just before the next stage.
            if (menu && menu->is_popup_open())
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
        }
    }
    strategy_shot_report("end");
    free_current_skin();
}

// Parent half, which names the child test and its environment variable as strings. Renaming either
// one in the child means changing it here too, or the child will not run its stages.
TEST(StrategyTabsScreenshot, TabsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const STAGED_SCREENSHOTS shots(*server, {STRATEGY_SHOT_TITLE, STRATEGY_SHOT_WIDTH, STRATEGY_SHOT_HEIGHT},
                                   "StrategyTabsScreenshot.ChildShowsTheStrategyTabs", "KVRN_STRATEGY_TABS_TEST_REPORT",
                                   {std::begin(STRATEGY_SHOT_STAGES), std::end(STRATEGY_SHOT_STAGES)});
    // Stops here if a picture is missing, since the comparisons below need all the stages.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    // Expected for another team's tabs 22 and 23 only. Its tab 17 still shows the 7-day lineups
    // title, so watch17 is checked for that.
    const char *const no_control = "You cannot see the strategy of a team you have no control over!";
    shots.expect_shows({
        {"sevenday",
         {{"GRID_TITLE_LEFT", "7-DAY LINEUPS SETTINGS"},
          {"PANEL_PROFILE_LABEL", "Use 7-day lineups"},
          {"PANEL_PROFILE_LABEL", "Clear lineup after use"},
          {"PANEL_BUTTON_SMALL", "Auto-fill all lineups"},
          {"VERDANA_RED_BOLD_SMALL", ""},
          {"VERDANA_BLACK_BOLD_SMALL", "Starting Pitcher:"},
          {"PANEL_BUTTON_SMALL", "Clear Lineup"},
          {"", "KSA"}}},
        {"action", {{"", "Reset Strategy"}, {"PANEL_ACTION_BUTTON", "COPY / PASTE"}, {"PANEL_ACTION_BUTTON", "IMPORT/EXPORT"},
                    {"", "Game Strategy Time"}, {"", "Game Score Situation"},
                    {"GRID_TITLE_LEFT", "OVERALL ROSTER STRATEGY"},
                    {"PANEL_PROFILE_LABEL", "Favor L/R Matchup"},
                    {"GRID_ENTRY_RIGHT", "Favor Prospects"}}},
        {"copy", {{"", "Copy current strategy to all times & situations"}, {"", "Paste"}}},
        {"files", {{"", "Import Strategy from File"}, {"", "Export Strategy"}}},
        {"situation", {{"", "Leading by 4+ Runs"}, {"", "Trailing by 4+ Runs"}}},
        {"nobody", {{"GRID_TITLE_LEFT", "DRAG & DROP a Player here!"}}},
        {"pitcher", {{"PANEL_PROFILE_LABEL", "Hook as Starter"},
                     {"PANEL_PROFILE_LABEL", "Enter Limit:"}, {"DIALOG_TEXT_EDIT", ""}}},
        {"catcher", {{"", "None"}, {"PANEL_PROFILE_LABEL", "Force Start/Use at Position"},
                     {"GRID_ENTRY_SMALL_RIGHT", "(Number includes current day.)"}}},
        {"watch17", {{"GRID_TITLE_LEFT", "7-DAY LINEUPS SETTINGS"}}},
        {"watch22", {{"GRID_TITLE", no_control}}},
        {"watch23", {{"GRID_TITLE", no_control}}},
    });
    // Only the five stages that open a menu are listed. The 1 and the line end belong to the
    // search text, so a menu that stayed shut and reported 0 is not accepted.
    for (const char *expected : {"sevenday_menu_open 1\n", "action_menu_open 1\n", "copy_menu_open 1\n",
                                 "files_menu_open 1\n", "situation_menu_open 1\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // Checked apart from the pictures, as the child still has its league, pages and skin to take
    // down after the last one.
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
