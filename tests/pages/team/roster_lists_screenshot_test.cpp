// roster_lists_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 (and the Overview at 1024 x 768) shows the human organisation's
// roster tabs, the playoff roster before and in the playoffs, the roster
// list and report tabs with their menus open, the browser and news views,
// and the organisation and player action menus open. Skipped where Xvfb or
// the X tools are missing.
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
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/player_actions/player_action_menu.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace fs = std::filesystem;

namespace {

// The child gives the window this title and the parent passes the same string to window_origin to
// find it, so both sides must go on using this one constant.
const char *const ROSTER_SHOT_TITLE = "KVRN 13 roster tabs test";
// Set from the environment at the start of the child test; the parent process leaves it empty and
// reads the file through its SCREENSHOT_REPORT instead.
std::string roster_shot_report_path;

// Opens the file in append mode for each call. The temporary stream closes at the end of the
// statement, so the text is out of this process's buffer and the polling parent can read it at
// once.
void roster_shot_report(const std::string &line)
{
    std::ofstream(roster_shot_report_path, std::ios::app) << line << "\n";
}

// ORGANIZATION, LISTING and REPORTS name menus that the page holds as members. PLAYER_ACTIONS is
// opened another way, from a player's id.
enum class ROSTER_SHOT_MENU { NONE, ORGANIZATION, LISTING, REPORTS, PLAYER_ACTIONS };

// One picture: the page to build, the league state to build it in and the menu to open over it.
struct ROSTER_SHOT_STAGE {
    // Serves as the line that announces the stage, as the prefix of its other report lines, as the
    // key for its tree lines and as the picture's file name, so it must be unique in the table.
    const char *name;
    int32_t tab;
    bool playoffs;
    ROSTER_SHOT_MENU menu;
};
// The order matters: must_show in check_roster_tabs is matched by index, so a row added or moved
// here needs the same change there. The Overview stays first because the smaller window shows only
// row 0. Two playoff rows must not stand next to each other: the child's clean-up after the first
// would put the league back in the regular season before the second page is built.
const ROSTER_SHOT_STAGE ROSTER_SHOT_STAGES[] = {
    {"overview", 5, false, ROSTER_SHOT_MENU::NONE},
    {"disabled", 6, false, ROSTER_SHOT_MENU::NONE},
    {"minors", 7, false, ROSTER_SHOT_MENU::NONE},
    {"waivers", 8, false, ROSTER_SHOT_MENU::NONE},
    {"trade", 9, false, ROSTER_SHOT_MENU::NONE},
    {"playoff_before", 41, false, ROSTER_SHOT_MENU::NONE},
    {"playoff", 41, true, ROSTER_SHOT_MENU::NONE},
    {"organization_menu", 5, false, ROSTER_SHOT_MENU::ORGANIZATION},
    {"action_menu", 5, false, ROSTER_SHOT_MENU::PLAYER_ACTIONS},
    {"roster_listing", 4, false, ROSTER_SHOT_MENU::LISTING},
    {"log", 10, false, ROSTER_SHOT_MENU::NONE},
    {"free_agents", 26, false, ROSTER_SHOT_MENU::NONE},
    {"salaries", 27, false, ROSTER_SHOT_MENU::NONE},
    {"schedule", 30, false, ROSTER_SHOT_MENU::NONE},
    {"news", 35, false, ROSTER_SHOT_MENU::NONE},
    {"reports", 36, false, ROSTER_SHOT_MENU::REPORTS},
    {"history", 37, false, ROSTER_SHOT_MENU::NONE},
};
// At 1024 x 768 only the first (the Overview in its 2 by 2 grid).
size_t roster_stage_count(int width)
{
    // Child and parent both call this, so they agree on how many stages to exchange: 17 at a width
    // of 1280, otherwise 1.
    return width == 1280 ? std::size(ROSTER_SHOT_STAGES) : 1;
}

void open_stage_menu(TEAM_PAGE *page, ROSTER_SHOT_MENU menu)
{
    // Stays null for NONE and for PLAYER_ACTIONS, which then skip the callback below.
    WM_MENU *shown = menu == ROSTER_SHOT_MENU::ORGANIZATION ? page->organization_menu
                     : menu == ROSTER_SHOT_MENU::LISTING     ? page->roster_listing_menu
                     : menu == ROSTER_SHOT_MENU::REPORTS     ? page->report_menu
                                                             : nullptr;
    if (shown)
        WM_MENU::open_callback(shown, reinterpret_cast<intptr_t>(shown), 0);
    if (menu != ROSTER_SHOT_MENU::PLAYER_ACTIONS || !page->roster_panels[0])
        return;
    // The first panel supplies the player. With an empty list there is nobody to act on, so the
    // stage goes on without a menu.
    SMALL_PLAYER_LIST_PANEL *panel = page->roster_panels[0];
    if (panel->players.count() == 0)
        return;
    // Puts the pointer 60 pixels in from the panel's corner, as if the user had clicked within the
    // list: a panel at x 10 gives mouse_x 70.
    mouse_x = static_cast<int16_t>(panel->x + 60);
    mouse_y = static_cast<int16_t>(panel->y + 60);
    open_player_action_menu(panel->players.get_as<PLAYER>(0)->player_id);
}

// "title_cut <stage> <text> <needed> <width>" for every list title that is
// narrower than its text needs in its style (the text is clipped).
void report_cut_titles(const std::string &stage, TEAM_PAGE *page)
{
    for (SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels) {
        // Panel slots may be null, as the page fills only those its tab uses. A grid without rows
        // has no title row to measure.
        if (!panel || !panel->grid || panel->grid->get_row_count() == 0)
            continue;
        const GRID_ROW *titles = panel->grid->get_row(0);
        for (size_t column = 0; titles && column < titles->cells.size(); ++column) {
            // Cells that aren't text widgets give null here and are passed over, as are titles
            // without text.
            const auto *title = dynamic_cast<const WM_SCRIPT *>(titles->cell(static_cast<int>(column)));
            if (!title || !title->get_text() || !*title->get_text())
                continue;
            int needed = 0;
            measure_text(skin_style_set(title->skin_name.c_str()), title->get_text(), &needed, nullptr);
            // A title that fits exactly passes: 60 needed in a width of 60 is silent, while 61 in
            // 60 writes a line, and a single such line fails the parent's check.
            if (needed > title->width)
                roster_shot_report("title_cut " + stage + " " + title->get_text() + " " + std::to_string(needed)
                                   + " " + std::to_string(title->width));
        }
    }
}

TEST(RosterListsScreenshot, ChildShowsTheRosterTabs)
{
    // The variable is set only by check_roster_tabs, so an ordinary run of the whole test program
    // skips this test instead of opening a window.
    const char *path = std::getenv("KVRN_ROSTER_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by RosterListsScreenshot.TabsAsTheUserSeesThem under Xvfb";
    roster_shot_report_path = path;
    const char *size_text = std::getenv("KVRN_ROSTER_TEST_SIZE");
    // The value is the parent's size_index as text. "1" means 1024 x 768, and a missing or
    // different value means 1280 x 1024, matching the widths chosen in check_roster_tabs.
    const bool small = size_text && std::string(size_text) == "1";
    TEST_HOME home;
    // A small installation is built inside the test home, with copied skins and linked fonts, and
    // $MYAPPDATA is pointed at it, so the skin and font lookups don't depend on the user's own
    // folders.
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = ROSTER_SHOT_TITLE;
    mode.width = small ? 1024 : 1280;
    mode.height = small ? 768 : 1024;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The enclosing braces end the league and the page manager before the skin is freed. The
        // manager is declared later, so it goes first, while the league its pages show still
        // exists.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        LEAGUE *rules = database.get_league(league.team->league_id);
        ASSERT_NE(rules, nullptr);
        set_selected_league_id(rules->league_id);
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // Draws and handles window messages in turn. It runs after the page is installed and again
        // after the menu opens, so each change is on screen before the stage is announced.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        for (size_t n = 0; n < roster_stage_count(mode.width); ++n) {
            const ROSTER_SHOT_STAGE &stage = ROSTER_SHOT_STAGES[n];
            // The state is changed before the page is constructed, so the page is built from a
            // league already in its playoffs.
            if (stage.playoffs) {
                // A playoff fixture of the human team, the league in its playoffs.
                rules->league_state = LEAGUE_STATE_PLAYOFFS;
                rules->postseason_roster_rules = 1;
                auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
                // The human team meets the last team in the league's list, in the league's current
                // round.
                fixture->team_id0 = league.team->team_id;
                fixture->team_id1 = rules->get_team_list().back()->team_id;
                fixture->round = static_cast<uint8_t>(rules->round);
                rules->playoff_fixtures.add(std::move(fixture));
                league.team->playoff_replacements_allowed = 1;
            }
            if (n > 0 && ROSTER_SHOT_STAGES[n - 1].playoffs) {
                // The later pages in the season again, without the fixture.
                rules->league_state = LEAGUE_STATE_REGULAR_SEASON;
                // The fixture was added at the end of the list by the stage before, so the last
                // entry is the one to take out.
                rules->playoff_fixtures.remove(rules->playoff_fixtures.count() - 1);
            }
            auto *page = new TEAM_PAGE(&manager, league.team->team_id, stage.tab, 0);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            open_stage_menu(page, stage.menu);
            frames(10);
            const std::string name = stage.name;
            int panels = 0;
            for (SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
                panels += panel ? 1 : 0;
            roster_shot_report(name + "_panels " + std::to_string(panels));
            report_cut_titles(name, page);
            roster_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The bare name is written last: when the parent sees it, the panel count, cut titles
            // and widget tree of this stage are already in the file.
            roster_shot_report(name);
            // Holds the stage until the parent answers with "<name> seen", drawing a frame at a
            // time so the window stays painted while the picture is taken.
            wait_for_parent_line(roster_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // An open menu would otherwise lie over the next stage's page, so the dialogs are
            // removed from the top of the stack down.
            while (!wm_toolkit.dialog_stack.empty())
                remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        }
    }
    roster_shot_report("end");
    free_current_skin();
}

// Returns void because the ASSERT macros leave the function with a bare return. A failed size thus
// ends only its own check, and the caller still tries the other.
void check_roster_tabs(const XVFB_DISPLAY &server, int size_index)
{
    const int width = size_index == 0 ? 1280 : 1024, height = size_index == 0 ? 1024 : 768;
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    SCREENSHOT_REPORT report("/tmp/kvrn_roster_tabs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child is this test program running the named test, so renaming that test means changing
    // this string too.
    const pid_t child = start_window_child(server.name(), "RosterListsScreenshot.ChildShowsTheRosterTabs",
                                           {{"KVRN_ROSTER_TEST_REPORT", report.path()},
                                            {"KVRN_ROSTER_TEST_SIZE", std::to_string(size_index)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    const size_t count = roster_stage_count(width);
    // The window is looked up only after the first stage is announced, when it surely exists.
    const bool is_ready = report.wait_for(ROSTER_SHOT_STAGES[0].name)
                          && server.window_origin(ROSTER_SHOT_TITLE, &left, &top);
    for (size_t n = 0; n < count; ++n) {
        const char *stage = ROSTER_SHOT_STAGES[n].name;
        if (is_ready && report.wait_for(stage))
            shots.push_back(report.shot_when(true, server));
        // Sent even when no picture was taken, so a child waiting for its answer can go on to its
        // end.
        report.tell(std::string(stage) + " seen");
    }
    // The child is ended and its report read before the assertions below, so an early return
    // leaves no child running and each failure message can show the full report.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_EQ(shots.size(), count) << lines;
    // Set this variable to print the report of a passing run too, for instance to look up skin
    // names and texts for must_show.
    if (std::getenv("KVRN_ROSTER_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());

    // Pairs of skin name and text to be found in each stage, one row per entry of
    // ROSTER_SHOT_STAGES in the same order. At 1024 x 768 only the first row is read.
    const std::vector<std::vector<std::pair<const char *, const char *>>> must_show = {
        {{"PANEL_FRAME_TAB_SELECTED", "Overview"}, {"BOX_STATS", ""}},
        {{"PANEL_FRAME_TAB_SELECTED", "Disabled List"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Minor Leagues"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Waivers & DFA"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Trade Status"}},
        {{"GRID_TITLE_LEFT",
          "The league does not have playoff roster rules or this team is not in the playoffs."}},
        {{"BOX_STATS_TITLE", "Playoff Roster Rules & Info"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Overview"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Overview"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Roster Overview"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Transactions Log"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Possible Free Agents"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Salaries"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Schedule"}},
        {{"PANEL_FRAME_TAB_SELECTED", "News"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Reports"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Team History"}},
    };
    // Keeps the two sizes apart: the Overview is saved as "overview" and "overview.1024", so the
    // second run doesn't overwrite the first picture.
    const char *suffix = size_index == 0 ? "" : ".1024";
    for (size_t n = 0; n < count; ++n) {
        SCOPED_TRACE(ROSTER_SHOT_STAGES[n].name);
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, width, height, lines,
                                     ROSTER_SHOT_STAGES[n].name);
        EXPECT_FALSE(check.save(ROSTER_SHOT_STAGES[n].name + std::string(suffix)).empty());
        for (const auto &[skin_name, text] : must_show[n])
            EXPECT_TRUE(check.shows(skin_name, text)) << text;
    }
    // Every list title shows whole: none is narrower than its text.
    EXPECT_EQ(lines.find("title_cut "), std::string::npos) << lines.substr(lines.find("title_cut "), 400);
    // The Overview's lists: 3 rows of 2 at 1280 x 1024, 2 by 2 at 1024 x 768;
    // the playoff message alone.
    EXPECT_NE(lines.find(size_index == 0 ? "overview_panels 6\n" : "overview_panels 4\n"), std::string::npos)
        << lines;
    // The smaller window never reaches these stages, so their counts exist only in the 1280 x 1024
    // report. The newline in each searched text stops "3" from matching "30".
    if (size_index == 0) {
        EXPECT_NE(lines.find("playoff_before_panels 0\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("playoff_panels 3\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("trade_panels 4\n"), std::string::npos) << lines;
    }
    // WEXITSTATUS has a meaning only after a normal exit, hence the order. A child killed by a
    // signal fails here, as does one whose own assertions failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

TEST(RosterListsScreenshot, TabsAsTheUserSeesThem)
{
    // Null when the server or its tools can't be had, which skips the test rather than failing it.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // Each size gets its own child process and report, so no toolkit or league state carries over
    // from one to the other.
    for (int size_index = 0; size_index < 2; ++size_index)
        check_roster_tabs(*shared_server, size_index);
}

}  // namespace
