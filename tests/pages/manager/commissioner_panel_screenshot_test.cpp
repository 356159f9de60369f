// commissioner_panel_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and 1024 x 768 shows the commissioner panel of an online
// league: the Automator form after a run with its log, the official
// league's form, the DFA report, the team exports check and the roster
// violations check. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/manager/automator.h"
#include "pages/manager/manager_home_page.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/top_bar_commands.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace {

// Shows the commissioner panel in a child test on a virtual display and checks, from the parent
// test, what each of its five stages displays. The child builds a small league, opens one view
// after another, writes the screen tree and then the stage name to a report file, and waits for
// the parent's answer before it goes on. The parent runs this once for each window size. The two
// sides meet through the report file, the window title and two environment variables, so stage
// names and their order have to agree on both sides.
const char *const COMMISH_SHOT_TITLE = "KVRN 13 commissioner panel test";
// Listed in the order in which the child reports them. The parent picks its checks by position,
// from 0 for the automator to 4 for the violations, so a new stage has to be added in the child,
// here and in the expected count of 5.
const char *const COMMISH_SHOTS[] = {"automator", "official", "dfa", "exports", "violations"};

std::string commish_shot_report_path;

void commish_shot_report(const std::string &line)
{
    // The stream is a temporary that is closed at the end of the statement, so the line has
    // reached the file before the child starts to wait. Append mode keeps what is already in the
    // file.
    std::ofstream(commish_shot_report_path, std::ios::app) << line << "\n";
}

// A major league of four teams in its season, run by a commissioner in an
// online league; two players designated for assignment, team files of
// differing export dates, and rosters too small for the rules.
struct COMMISH_SHOT_WORLD {
    explicit COMMISH_SHOT_WORLD(const FOLDER &home) : database("CommishShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.set_game_name("Commish Shots");
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        database.import_export_folder = std::make_unique<FOLDER>(home);
        database.import_export_folder->enter_subfolder("import_export", true);
        app_state.database = &database;
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 3;
        league->world = database.world.get();
        league->name.set("Alpha League");
        league->abbr.set("AL");
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("American");
        auto division = std::make_unique<DIVISION>();
        division->name.set("East Division");
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
        // Taken before the move, because the teams below still have to be entered in this league's
        // division after the world owns it.
        LEAGUE *major = league.get();
        database.world->leagues.add(std::move(league));
        app_state.current_league_id = 3;
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa", "Chicago"};
        static const char *const NICKNAMES[] = {"Zebras", "Apes", "Rays", "Cubs"};
        for (int i = 0; i < 4; ++i) {
            // The abbreviation is the first three letters of the city, so "Boston" gives "Bos".
            auto team = std::make_unique<TEAM>(CITIES[i], std::string(CITIES[i]).substr(0, 3).c_str(), NICKNAMES[i]);
            team->league_id = 3;
            team->level = 1;
            TEAM *added = team.get();
            database.add_team(std::move(team));
            // The id is read from the team once the database has it. The code below counts on the
            // four teams being numbered 1 to 4 in the order of the arrays.
            major->get_division(0, 0)->add_team_id(added->team_id);
        }
        // Current, yesterday's and no file.
        database.get_team(1)->team_file_date = database.world->current_date;
        // Team 3 is the one left without a date, and it gives the exports view its "None". Teams 1
        // and 4 carry the world's own date and give "Yes".
        database.get_team(2)->team_file_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(14));
        database.get_team(4)->team_file_date = database.world->current_date;
        database.settings_file = std::make_unique<CONFIG_FILE>(home, "db.cfg");
        auto made = std::make_unique<HUMAN_MANAGER>();
        user = made.get();
        database.add_human_manager(std::move(made));
        user->set_first_name(&database, "Ann");
        user->set_last_name(&database, "Boss");
        database.active_human_manager = user;
        user->set_rights_code(true);
        user->set_team(1, 1, 3);
        // Team and manager have to name each other: he holds the team's id, and the team holds his
        // id along with its human flag.
        database.get_team(1)->human_team = 1;
        database.get_team(1)->human_id = user->player_id;
        const char *const NAMES[] = {"Avila", "Brooks"};
        for (int k = 0; k < 2; ++k) {
            // With k = 0 Avila goes to team 2 with 3 days left. With k = 1 Brooks goes to team 3
            // with 3 + 4 = 7 days, the "7 day(s)" the parent looks for.
            PLAYER *player = add_roster_player(database, database.get_team(2 + k), "Ray", NAMES[k], 2);
            player->designated_for_assignment = 1;
            player->days_on_dfa_left = static_cast<uint8_t>(3 + 4 * k);
        }
    }
    // The global state points at the database member, so the pointer is cleared here. A
    // destructor's body runs before the members are destroyed.
    ~COMMISH_SHOT_WORLD() { app_state.database = nullptr; }

    DATABASE database;
    HUMAN_MANAGER *user = nullptr;
};

// Reports success without writing, so the run carries on and logs the save line that the parent
// searches for.
bool shot_save(DATABASE *) { return true; }

TEST(CommissionerPanelScreenshot, ChildShowsThePanel)
{
    // The variable tells the child's run from an ordinary one. Without it this test skips itself,
    // so it can stay in the normal test list.
    const char *path = std::getenv("KVRN_COMMISH_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by CommissionerPanelScreenshot.PanelAsTheCommissionerSeesIt under Xvfb";
    commish_shot_report_path = path;
    TEST_HOME home;
    const SHOT_SIZE &size = shot_size_named("KVRN_COMMISH_SHOT_SIZE");
    ASSERT_TRUE(open_skinned_window(home, COMMISH_SHOT_TITLE, size.width, size.height));
    message_wait_ms = 10;
    FOLDER home_folder;
    ASSERT_TRUE(home_folder.set_from_existing_path(home.path().c_str()));
    {
        // The world and the page manager live in this inner block, so both are gone before the
        // skin is freed at the end.
        COMMISH_SHOT_WORLD world(home_folder);
        // The run saves nothing to disk here; its log is what the shot shows.
        automator_services().save_database = shot_save;
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        install_frame_commands();
        enter_game_frame(&manager);
        // Online only now: the frame would first ask which manager he is.
        world.database.world->online_league = 1;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        MANAGER_HOME_PAGE *page = nullptr;
        // The tree goes out before the stage name, so it is complete in the report when the parent
        // meets that name. While waiting, the child keeps running single frames, which keeps the
        // window alive for the shot.
        auto report = [&](const char *shot) {
            commish_shot_report(screen_tree_lines(shot, manager.areas[AREA_CONTENT].root.get()));
            commish_shot_report(shot);
            wait_for_parent_line(commish_shot_report_path, std::string(shot) + " seen", [&] { frames(1); });
        };
        auto open = [&](int32_t panel_view, bool execute) {
            // Each stage opens a new home page, so the pointer is looked up again after the frames
            // have run. If another page stands in the area, page becomes null and the rest is left
            // out.
            open_manager_home_page(MANAGER_VIEW_COMMISSIONER);
            manager.install_area_pages(AREA_CONTENT);
            frames(4);
            page = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(&manager, AREA_CONTENT));
            if (!page)
                return;
            if (execute) {
                // With every box cleared the run does only its fixed steps, such as the save and
                // the closing log lines. An entry is null where the form has no such row.
                for (WM_CHECK_BOX *box : page->automator_boxes)
                    if (box)
                        box->set_checked(false);
                page->execute();
            }
            // A new page already opens on the automator view, so only the other views need the
            // switch and a rebuild of the area.
            if (panel_view != COMMISH_VIEW_AUTOMATOR) {
                page->commish_panel_view = panel_view;
                page->mark_area_changed();
            }
            frames(8);
        };
        open(COMMISH_VIEW_AUTOMATOR, true);
        // The run-log box draws its text; the tree names only the box.
        commish_shot_report("runlog " + automator_log);
        report("automator");
        // The same view is opened again with the flag set, which turns it into the official
        // league's form. The flag goes back to 0 before the remaining three stages.
        world.database.world->online_world_registered = 1;
        open(COMMISH_VIEW_AUTOMATOR, false);
        report("official");
        world.database.world->online_world_registered = 0;
        open(COMMISH_VIEW_DFA, false);
        report("dfa");
        open(COMMISH_VIEW_EXPORTS, false);
        report("exports");
        open(COMMISH_VIEW_VIOLATIONS, false);
        report("violations");
        // Services, commands, links and the page manager pointer are global, while the manager is
        // local to this block. They are put back before it goes out of scope.
        automator_services() = default_automator_services();
        clear_top_bar_commands();
        install_top_bar_link(TOP_BAR_LINK());
        reset_global_command_link();
        wm_toolkit.page_manager = nullptr;
    }
    commish_shot_report("end");
    free_current_skin();
}

TEST(CommissionerPanelScreenshot, PanelAsTheCommissionerSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) {
        const std::string size =
            std::to_string(SHOT_SIZES[size_index].width) + "x" + std::to_string(SHOT_SIZES[size_index].height);
        // The variable names and the name of the child test have to match what the child reads. If
        // the report variable differed, the child would skip itself and report no stage.
        const STAGED_SCREENSHOTS shots(*server, COMMISH_SHOT_TITLE, size_index, "KVRN_COMMISH_SHOT_SIZE",
                                       "CommissionerPanelScreenshot.ChildShowsThePanel", "KVRN_COMMISH_SHOT_REPORT",
                                       {std::begin(COMMISH_SHOTS), std::end(COMMISH_SHOTS)});
        // Ends the test here if a shot is missing, since the checks below are taken by index.
        ASSERT_TRUE(shots.all_taken());
        EXPECT_TRUE(shots.child_ended_well());
        const std::string &lines = shots.lines();
        const std::vector<SCREENSHOT_CHECK> checks = shots.saved_checks("commish_", "_" + size);
        ASSERT_EQ(checks.size(), 5u);
        // The column of links stands beside every view, so the same checks hold for all five
        // shots. "Top Prospects" appears because the league has no parent league, and "Top Minor
        // League Systems" is absent because it has no child leagues.
        for (const SCREENSHOT_CHECK &check : checks) {
            EXPECT_TRUE(check.shows("", "Links"));
            EXPECT_TRUE(check.shows("", "Open automator panel"));
            EXPECT_TRUE(check.shows("", "Top Prospects"));
            EXPECT_FALSE(check.shows("", "Top Minor League Systems"));
        }
        const SCREENSHOT_CHECK &automator = checks[0], &official = checks[1], &dfa = checks[2],
                               &exports = checks[3], &violations = checks[4];
        EXPECT_TRUE(automator.shows("", "Retrieve team exports from your PC"));
        EXPECT_TRUE(automator.shows("PANEL_BUTTON", "League file settings"));
        EXPECT_TRUE(automator.shows("PANEL_BUTTON", "Execute"));
        // Searched in the report's lines and not in a shot's check, because the log's text reaches
        // the parent only through the child's "runlog" line.
        EXPECT_NE(lines.find("Database has been saved"), std::string::npos) << lines;
        EXPECT_TRUE(official.shows("", "Retrieve team exports from ZEFT database"));
        EXPECT_FALSE(official.shows("", "Retrieve team exports from your PC"));
        EXPECT_FALSE(official.shows("PANEL_BUTTON", "League file settings"));
        EXPECT_TRUE(dfa.shows("", "Days on DFA left"));
        EXPECT_TRUE(dfa.shows("", "Ray Avila"));
        EXPECT_TRUE(dfa.shows("", "7 day(s)"));
        EXPECT_TRUE(exports.shows("", "Yes"));
        EXPECT_TRUE(exports.shows("", "None"));
        EXPECT_TRUE(exports.shows("PANEL_BUTTON", "Import all teams"));
        EXPECT_TRUE(violations.shows("", "Too few players on active roster."));
        EXPECT_TRUE(violations.shows("PANEL_BUTTON", "Open Transactions"));
    });
}

}  // namespace
