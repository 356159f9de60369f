// coach_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the coach pages of the picture league: the human
// team's manager on his profile for a plain user, his strategy and his
// history, the team's scout with his task list for the commissioner, another
// team's scout, the report page, the editor and the "Picture" menu open.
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
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "faces/face_system.h"
#include "pages/coach/coach_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shipped_face_kit.h"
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
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Shows eight stages of the coach page in a real window, once for each shot size. The child test
// builds a picture league, gives its coaches a history and tasks, and installs a new page per
// stage; it reports the widget trees and then the stage name, and draws on until the parent has
// answered. The parent's check function collects the shots through the staged screenshot helper
// and looks for expected widgets by stage name. Child and parent share the list of stage names,
// and the child's own table of pages must keep the same order.
const char *const COACH_SHOT_TITLE = "KVRN 13 coach page test";

std::string coach_shot_report_path;

// Appends one line and closes the file again within the statement, so the parent can read the line
// as soon as the call returns.
void coach_shot_report(const std::string &line)
{
    std::ofstream(coach_shot_report_path, std::ios::app) << line << "\n";
}

// The child uses a name's position here as the index into its table of pages, so a stage added or
// moved in one must be added or moved in the other. "picture" is the profile once more, with its
// menu open.
const char *const COACH_SHOT_STAGES[] = {"profile", "strategy", "history", "tasks", "other_tasks", "report", "editor", "picture"};

// A played season of the manager's, with the award, and the current one.
void add_coach_shot_history(COACH *coach, const TEAM &team, int32_t year)
{
    // Both seasons lie before the current year, so both count as finished. In a world in 2030 the
    // 2028 row reads 70-92 and the 2029 row 97-65.
    for (int32_t season : {year - 2, year - 1}) {
        auto row = std::make_unique<TEAM_HISTORY>(team.team_id);
        row->year = season;
        row->league_id = team.league_id;
        row->w = season == year - 1 ? 97 : 70;
        row->l = static_cast<int16_t>(162 - row->w);
        row->g = 162;
        // The divisor is a floating-point number; whole-number division would make both seasons 0.
        // 97 wins give about .599, 70 wins about .432.
        row->pct = row->w / 162.0;
        // The fields have to agree with one another: first place goes with 0 games behind, the
        // playoffs and the award, fourth place with 12.5 games and neither.
        row->gb = season == year - 1 ? 0 : 12.5;
        row->pos = season == year - 1 ? 1 : 4;
        row->made_playoffs = season == year - 1;
        row->award_flag = season == year - 1;
        row->batting.avg = 0.262;
        row->batting.r = 788;
        row->pitching.era = 3.71;
        row->pitching.r = 655;
        coach->history.push_back(std::move(row));
    }
}

TEST(CoachPageScreenshot, ChildShowsTheCoachPages)
{
    const char *path = std::getenv("KVRN_COACH_PAGE_TEST_REPORT");
    // Lets a plain run of the test program pass over this test, which needs the display and the
    // report path that the parent supplies.
    if (!path)
        GTEST_SKIP() << "run by CoachPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    coach_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_COACH_PAGE_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, COACH_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The league and the page manager live in this block, so both are gone before the face
        // system is stopped and the skin freed below.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        COACH *boss = database.get_coach(league.team->manager);
        ASSERT_NE(boss, nullptr);
        // Added before the first page is built, since the "history" stage shows these rows and the
        // award line.
        add_coach_shot_history(boss, *league.team, database.world->current_date.year);
        COACH *scout = database.get_coach(league.team->head_scout);
        ASSERT_NE(scout, nullptr);
        // A busy task and three list entries.
        scout->current_task.busy = 1;
        scout->current_task.type = TASK_SCOUT_PLAYER;
        // Player 0 is the one being scouted now. With an empty roster the id falls back to 1, so
        // the task still has some value.
        scout->current_task.data = league.team->players.count() > 0 ? league.team->players.get_as<PLAYER>(0)->player_id : 1;
        scout->current_task.days_left = 6;
        // Cleared first, so that the list holds exactly the three tasks made here, whatever the
        // league gave the scout.
        scout->tasks.clear();
        // Starts at 1 because player 0 is already the current task. The days left come to 7, 14
        // and 21, which tells the rows apart in the picture.
        for (int i = 1; i <= 3; ++i) {
            auto task = std::make_unique<COACH_TASK>();
            task->data = league.team->players.count() > i ? league.team->players.get_as<PLAYER>(i)->player_id : i;
            task->days_left = 7 * i;
            scout->tasks.push_back(std::move(task));
        }
        COACH *other_scout = nullptr;
        // Stops at the first team other than the user's that has a head scout. If the lookup gives
        // null for him, the search goes on with the next team.
        for (int32_t i = 0; i < database.teams.count() && !other_scout; ++i)
            if (TEAM *team = database.teams.get(i); team && team != league.team && team->head_scout > 0)
                other_scout = database.get_coach(team->head_scout);
        ASSERT_NE(other_scout, nullptr);
        // The face pictures, where the machine can draw them.
        start_shipped_face_system();
        // Tells the parent whether faces could be started on this machine; the entries that need
        // them are checked only after "faces 1".
        coach_shot_report(std::string("faces ") + (face_system ? "1" : "0"));
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Row by row the partner of the stage names. The user's own scout is seen with
        // commissioner rights and the other team's scout without, so that stage shows the refusal
        // instead of a task list.
        const struct {
            COACH *coach;
            int32_t tab;
            bool commissioner;
        } stages[] = {{boss, COACH_TAB_PROFILE, false},    {boss, COACH_TAB_STRATEGY, false},
                      {boss, COACH_TAB_HISTORY, false},    {scout, COACH_TAB_SCOUT_TASKS, true},
                      {other_scout, COACH_TAB_SCOUT_TASKS, false}, {boss, COACH_TAB_REPORT, false},
                      {boss, COACH_TAB_EDITOR, true},      {boss, COACH_TAB_PROFILE, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // Set before the page is made, as the tabs it offers depend on the rights.
            league.manager->set_rights_code(stage.commissioner);
            auto *page = new COACH_PAGE(&manager, stage.coach->player_id, stage.tab);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = COACH_SHOT_STAGES[n];
            // The last stage makes his picture and shows the "Picture" menu
            // open with its "Change beard" sub-menu.
            if (name == "picture" && face_system) {
                stage.coach->picture_state = 0;
                page->handle_page(nullptr, CP_NEW_PICTURE, 0);
                page->mark_area_changed();
                frames(10);
            }
            // The menu is read from the page after the frames above, not kept from before them,
            // since the area was marked as changed in between.
            if (name == "picture" && page->picture_menu) {
                WM_MENU::open_callback(page->picture_menu, reinterpret_cast<intptr_t>(page->picture_menu), 0);
                frames(10);
                const WM_FLOATING_MENU *popup = page->picture_menu->get_popup();
                // The popup's rows hold plain items and sub-menus. The cast leaves only the
                // sub-menus, and the caption picks out the beard list.
                for (int row = 0; row < popup->get_row_count(); ++row)
                    if (auto *beards = dynamic_cast<WM_MENU *>(popup->get_grid()->get_cell_object(row, 0));
                        beards && std::string(beards->get_caption()) == "Change beard") {
                        // A person points at the item to see its list: the
                        // pointer rests on it, not where the X server left it.
                        record_mouse_move(beards->x + beards->width / 2, beards->y + beards->height / 2);
                        WM_MENU::open_callback(beards, reinterpret_cast<intptr_t>(beards), 0);
                        // The list is reported at once under a name of its own, and again after
                        // the frames below under the stage's name, which the parent looks up.
                        if (const WM_FLOATING_MENU *opened = beards->get_popup())
                            coach_shot_report(screen_tree_lines(name + "_opened", opened));
                        // Past the popup's opening animation on a busy machine.
                        frames(40);
                        coach_shot_report(screen_tree_lines(name, beards->get_popup()));
                    }
                coach_shot_report(screen_tree_lines(name, popup));
            }
            coach_shot_report(name + "_tabs " + std::to_string(page->shown_tabs.size()));
            coach_shot_report(name + "_title " + page->main_title);
            // The top bar, the page and any open popups are reported under one stage name, so the
            // parent can look for the widgets of all of them in a single check.
            coach_shot_report(screen_tree_lines(name, manager.areas[AREA_TOP_BAR].root.get()));
            coach_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The bare name comes last, because the parent takes its shot on seeing it and needs
            // the trees to be in the file.
            coach_shot_report(name);
            wait_for_parent_line(coach_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
    }
    coach_shot_report("end");
    // Stopped after the pages that show faces are gone, and only if it could be started.
    if (face_system)
        stop_face_system();
    free_current_skin();
}

// Runs the child once at one window size and checks all its stages. An ASSERT in here leaves this
// function only, so the other size is still tried.
void check_coach_pages(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, COACH_SHOT_TITLE, size_index, "KVRN_COACH_PAGE_TEST_SIZE",
                                   "CoachPageScreenshot.ChildShowsTheCoachPages", "KVRN_COACH_PAGE_TEST_REPORT",
                                   {std::begin(COACH_SHOT_STAGES), std::end(COACH_SHOT_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    // Each entry pairs a widget's look with its text, so a tab must be shown as the selected one
    // and not merely be present. The two task stages differ by whose scout it is: one offers
    // "CLEAR TASKLIST", the other only the message.
    shots.expect_shows({
        {"profile",
         {{"PANEL_FRAME_TAB_SELECTED", "Coach Profile & Ratings"},
          {"PANEL_FRAME_TAB", "History"},
          {"GRID_TITLE_LEFT", "MANAGING RATINGS"},
          {"GRID_TITLE_LEFT", "TRAINER RATINGS"},
          {"PANEL_ACTION_BUTTON", "ACTION"},
          {"PANEL_BUTTON", "SHORTLIST"}}},
        {"strategy",
         {{"GRID_TITLE_LEFT", "OVERALL ROSTER STRATEGY"}, {"GRID_TITLE_LEFT", "SUBSTITUTION STRATEGY TENDENCIES"}}},
        {"history", {{"GRID_TITLE_LEFT", "Year"}, {"GRID_ENTRY_LEFT", "Manager Totals:"}}},
        {"tasks", {{"PANEL_FRAME_TAB_SELECTED", "Scout Task List"}, {"GRID_ENTRY_LEFT", "Busy"},
                   {"PANEL_BUTTON", "CLEAR TASKLIST"}}},
        {"other_tasks", {{"GRID_TITLE_LEFT", "You can only set a task list for coaches on your team!"}}},
        {"report", {{"PANEL_FRAME_TAB_SELECTED", "RUV Coach Page"}}},
        {"editor", {{"PANEL_FRAME_TAB_SELECTED", "Editor"},
                    {"GRID_TITLE_LEFT", "BASIC INFORMATION (HIT ENTER AFTER EDITING!)"},
                    {"GRID_TITLE", "RATINGS EDITOR (RANGE OF RATINGS: 1 - 200)"}}},
        {"picture", {{"PANEL_ACTION_BUTTON", "PICTURE"}, {"", "Auto-reload picture"}, {"", "Baseball Cards"}}},
    }, "", size.suffix);
    // Without faces the menu lacks these entries and no beard list can open, so their absence is
    // no failure there.
    if (lines.find("faces 1\n") != std::string::npos) {
        const SCREENSHOT_CHECK check = shots.check("picture");
        for (const char *text : {"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file",
                                 "Import photo file", "Change beard", "Change hair color", "Set facial type"})
            EXPECT_TRUE(check.shows("", text)) << text;
        // The beard list stays open under the pointer for the picture.
        EXPECT_TRUE(check.shows("", "No beard")) << lines;
        EXPECT_TRUE(check.shows("", "Chin strap")) << lines;
    }
    // A plain user sees 4 tabs on the manager. A commissioner gets the editor as a fifth, and on a
    // scout the task list comes on top: 4 + 1 + 1 = 6.
    for (const char *expected : {"profile_tabs 4\n", "tasks_tabs 6\n", "editor_tabs 5\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // Comes from the award flag that the child set on last year's season.
    EXPECT_NE(lines.find("* Won Manager of the Year Award in"), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(CoachPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_coach_pages(*shared_server, size_index); });
}

}  // namespace
