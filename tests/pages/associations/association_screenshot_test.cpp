// association_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the association page as a person meets it: the create form of
// a world without associations, the shared rules of the association made
// from it (both halves), its members with the league that may join, and
// the overview with a bracket of three rounds (4, 2 and 1 slots, a bye) and
// the association's history; then the schedule editor of one of its
// leagues on a day with games, its "Schedule..." menu open. The PNGs stay
// beside the test program.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/associations/association_page.h"
#include "pages/world_editors/schedule_editor_page.h"
#include "pages/world_editors/world_editor_pages.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"

namespace fs = std::filesystem;

namespace {

// Two tests of one program act as two processes. The parent starts the child under Xvfb and hands
// it a report file through an environment variable; the child opens the window, builds a small
// world and shows one page after another. For each picture the child appends the widget tree and
// the grid's rectangle, then a "shown" line, and keeps drawing frames until the matching "seen"
// line arrives. The parent takes the picture between those two lines, so both sides must go
// through the names in the same order. Texts are looked up in the report and dark pixels counted
// in the pictures after the child has ended.
constexpr int ASSOCIATION_SHOT_WIDTH = 1280, ASSOCIATION_SHOT_HEIGHT = 1024;
const char *const ASSOCIATION_SHOT_TITLE = "KVRN 13 association page test";
// The position is the index that the child and the parent both count by. Each name also ends up in
// the report lines, in the PNG's name and in the table of expected texts, so a renamed picture
// must change there as well.
const char *const ASSOCIATION_SHOT_NAMES[] = {"create", "rules", "members", "overview", "schedule", "schedule_menu"};
constexpr int ASSOCIATION_SHOT_COUNT = 6;

// Set in the child process just before the pages run; the parent goes through its own
// SCREENSHOT_REPORT instead.
std::string association_shot_path;

// The stream is a temporary that closes at the end of the statement, so a line is out of the
// program's buffer before the child starts waiting for an answer to it. Append mode keeps what the
// file already holds.
void association_shot_line(const std::string &line)
{
    std::ofstream(association_shot_path, std::ios::app) << line << "\n";
}

// Three major leagues of one sub league with two divisions of two teams.
struct ASSOCIATION_SHOT_WORLD {
    // World and pages depend on this object staying alive: the global app_state points at its
    // database member until the destructor clears it.
    ASSOCIATION_SHOT_WORLD() : database("Associations.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        app_state.database = &database;
        const char *const names[][2] = {{"Eastern Baseball League", "EBL"},
                                        {"Western Baseball League", "WBL"},
                                        {"Southern Baseball League", "SBL"}};
        const char *const cities[] = {"Boston", "Albany", "Newark", "Camden", "Denver", "Tucson",
                                      "Fresno", "Boise",  "Dallas", "Austin", "Mobile", "Tampa"};
        for (int l = 0; l < 3; ++l) {
            auto league = std::make_unique<LEAGUE>();
            // League ids run from 1 to 3, and the pages below ask for the leagues by these
            // numbers.
            league->league_id = l + 1;
            league->world = database.world.get();
            league->name.set(names[l][0]);
            league->abbr.set(names[l][1]);
            league->league_level = 1;
            league->avg_rating_overall = 60 - l;
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->name.set("League");
            for (int d = 0; d < 2; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->name.set(d == 0 ? "North" : "South");
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
            // The plain pointer is taken before the move, because the unique_ptr is empty
            // afterwards while the teams still have to be added to the league.
            LEAGUE *added = league.get();
            database.world->leagues.add(std::move(league));
            for (int t = 0; t < 4; ++t) {
                // Four cities in a row belong to one league: l = 1 and t = 2 give cities[6],
                // Fresno, in the Western league.
                const char *city = cities[l * 4 + t];
                auto team = std::make_unique<TEAM>(city, std::string(city).substr(0, 3).c_str(), "Club");
                team->league_id = added->league_id;
                TEAM *kept = team.get();
                database.add_team(std::move(team));
                // The id is read after add_team has taken the team in. t / 2 puts teams 0 and 1
                // into North and teams 2 and 3 into South.
                added->get_division(0, t / 2)->add_team_id(kept->team_id);
                // The ids keep the order of the cities, so teams[2] is Newark and teams[4] is
                // Denver in the bracket below.
                teams.push_back(kept->team_id);
            }
        }
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // database still exists.
    ~ASSOCIATION_SHOT_WORLD() { app_state.database = nullptr; }

    // The bracket of three rounds and two past finals.
    void add_playoffs(ASSOCIATION &association)
    {
        association.max_round = 3;
        association.playoffs_active = 1;
        const char *const rounds[] = {"Quarterfinals", "Semifinals", "Final"};
        for (int r = 0; r < 3; ++r)
            association.round_names[r].set(rounds[r]);
        // Adds one series to the running bracket. Rounds count from 0, matching the index into
        // round_names, and b = 0 stands for no opponent.
        auto series = [&](int round, int32_t a, int32_t b, int wins_a, int wins_b) {
            auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
            fixture->round = static_cast<uint8_t>(round);
            fixture->team_id0 = a;
            fixture->team_id1 = b;
            fixture->result0 = static_cast<uint8_t>(wins_a);
            fixture->result1 = static_cast<uint8_t>(wins_b);
            association.playoff_fixtures.add(std::move(fixture));
        };
        // Boston beats Denver 3-1 and Tucson beats Albany 3-2, which is why these two winners meet
        // in round 1. Newark has the bye that the overview must show as "Newark Club" beside
        // "Bye". No fixture is added for the final.
        series(0, teams[0], teams[4], 3, 1);
        series(0, teams[1], teams[5], 2, 3);
        series(0, teams[2], 0, 0, 0);   // a bye
        series(0, teams[6], teams[3], 1, 0);
        series(1, teams[0], teams[5], 1, 1);
        // The pairs are positions in teams, not ids. Boston wins the first final 4-2 as the first
        // team, and Albany wins the second 4-2 as the second team, so the history holds a winner
        // on either side.
        for (auto [a, b] : {std::pair{0, 4}, std::pair{5, 1}}) {
            auto final_series = std::make_unique<PLAYOFF_FIXTURE>();
            final_series->team_id0 = teams[a];
            final_series->team_id1 = teams[b];
            final_series->winner = a == 0 ? 2010 : 2011;
            final_series->result0 = a == 0 ? 4 : 2;
            final_series->result1 = a == 0 ? 2 : 4;
            association.history_fixtures.add(std::move(final_series));
        }
    }

    DATABASE database;
    std::vector<int32_t> teams;
};

void run_association_pages()
{
    // Declared before the manager and so destroyed after it: the manager goes away while the
    // database is still there.
    ASSOCIATION_SHOT_WORLD shot_world;
    PAGE_MANAGER manager;
    register_association_pages();
    // Drawing and message handling take turns, so window events are answered between frames, also
    // while the child waits for the parent.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Both casts are unchecked, so this may be called only while an association page is in the
    // content slot. The schedule editor further down has its own cast for that reason.
    auto current = [&] {
        return static_cast<ASSOCIATION_PAGE *>(
            static_cast<WM_PAGE_BASE *>(manager.areas[AREA_CONTENT].current_slot().data));
    };
    // Puts up a new page, lets it settle for 15 frames and reports it. The "shown" line comes
    // after the tree and the rectangles, since the parent takes its picture as soon as it reads
    // that line.
    auto show = [&](int32_t association_id, int32_t view, int index) {
        auto *page = new ASSOCIATION_PAGE(&manager, association_id, view);
        page->install_content_page(1);
        if (index > 0)   // the first page goes in with the first frame
            manager.install_area_pages(AREA_CONTENT);
        frames(15);
        const std::string name = ASSOCIATION_SHOT_NAMES[index];
        association_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
        association_shot_line(object_rect_line(name + "_grid", current()->grid));
        association_shot_line(object_rect_line(name + "_right", current()->right_grid));
        association_shot_line("shown " + name);
        // A frame is drawn on each turn of the wait, which keeps the window alive while the
        // picture is taken.
        wait_for_parent_line(association_shot_path, "seen " + name, [&] { frames(1); });
    };
    // This has to come before the association is made, because the create form belongs to a world
    // that has none.
    show(0, ASSOCIATION_VIEW_OVERVIEW, 0);
    // League 3 stays out on purpose of the list: the members picture must offer the Southern
    // Baseball League under the leagues to add.
    std::vector<LEAGUE *> members = {shot_world.database.world->get_league(1), shot_world.database.world->get_league(2)};
    const int32_t id = shot_world.database.world->create_association_from_leagues(members);
    ASSOCIATION &association = *shot_world.database.get_association(id);
    association.rules_amateur_draft = 1;
    show(id, ASSOCIATION_VIEW_SETUP, 1);
    show(id, ASSOCIATION_VIEW_MEMBERS, 2);
    // The bracket is filled in after the rules and members pictures, so these two show the
    // association without play-offs.
    shot_world.add_playoffs(association);
    // The overview must contain the spring training sentence, so the state is set before that page
    // is made.
    shot_world.database.world->get_league(1)->league_state = LEAGUE_STATE_SPRING_TRAINING;
    show(id, ASSOCIATION_VIEW_OVERVIEW, 3);

    // The schedule editor on opening day of a generated schedule.
    register_world_editor_pages();
    WORLD &world = *shot_world.database.world;
    LEAGUE &league = *world.get_league(3);
    league.start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(5));
    league.preferred_start_date = league.start_date;
    // Schedules league 3, the one outside the association, from the 5 April 2012 set above. The
    // games must exist before the editor is built, as its picture has to list "Regular Season"
    // games.
    world.generate_schedule(3, 30, league.start_date, 3, true, false, 0, false);
    auto *editor = new EDIT_SCHEDULE_PAGE(&manager, 3);
    editor->install_content_page(1);
    manager.install_area_pages(AREA_CONTENT);
    frames(15);
    auto *shown = static_cast<EDIT_SCHEDULE_PAGE *>(
        static_cast<WM_PAGE_BASE *>(manager.areas[AREA_CONTENT].current_slot().data));
    // Both pictures come from the same editor page; the second differs by the open menu.
    for (int index : {4, 5}) {
        const std::string name = ASSOCIATION_SHOT_NAMES[index];
        if (index == 5) {
            // The menu's open callback is called directly, with the menu passed as an integer, so
            // no mouse click is needed. The 15 frames after it give the popup time to appear.
            WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(shown->schedule_menu), 0);
            frames(15);
        }
        association_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
        if (index == 5)   // the open menu stands over the page, not in it
            association_shot_line(screen_tree_lines(name, shown->schedule_menu->get_popup()));
        association_shot_line(object_rect_line(name + "_grid", shown->game_list));
        association_shot_line("shown " + name);
        wait_for_parent_line(association_shot_path, "seen " + name, [&] { frames(1); });
    }
    association_shot_line("end");
}

// Without the environment variable this test skips itself, so an ordinary run of all tests opens
// no window here.
TEST(AssociationScreenshot, ChildShowsThePage)
{
    const char *path = std::getenv("KVRN_ASSOCIATION_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by AssociationScreenshotParent.PageAsTheUserSeesIt under Xvfb";
    association_shot_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, ASSOCIATION_SHOT_TITLE, ASSOCIATION_SHOT_WIDTH, ASSOCIATION_SHOT_HEIGHT));
    message_wait_ms = 10;
    run_association_pages();
    // The skin is freed after run_association_pages has returned, when its page manager is already
    // destroyed.
    free_current_skin();
}

TEST(AssociationScreenshotParent, PageAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_association_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "AssociationScreenshot.ChildShowsThePage",
                                           {{"KVRN_ASSOCIATION_SHOT_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    // Pictures after a break stay empty. The assertion on all_shown ends the test before the pixel
    // loop could read them.
    std::vector<IMAGE> pictures(ASSOCIATION_SHOT_COUNT);
    bool all_shown = true;
    for (int index = 0; index < ASSOCIATION_SHOT_COUNT; ++index) {
        const std::string name = ASSOCIATION_SHOT_NAMES[index];
        int left = -1, top = -1;
        // The && matters: the window's place is asked for once the child has reported the page,
        // when the window is known to be open.
        const bool shown =
            report.wait_for("shown " + name) && server.window_origin(ASSOCIATION_SHOT_TITLE, &left, &top);
        const std::vector<uint32_t> shot = report.shot_when(shown, server);
        // The child is let go as soon as the picture is in memory; cropping and saving work on
        // that copy while the next page comes up.
        report.tell("seen " + name);
        all_shown = all_shown && shown && !shot.empty();
        if (!shown || shot.empty())
            break;
        crop_window(shot, server.width(), left, top, ASSOCIATION_SHOT_WIDTH, ASSOCIATION_SHOT_HEIGHT,
                    &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR),
                                                  ("association_page_" + name + ".png").c_str()));
    }
    // The report is read after the child has ended, so the messages and searches below work on its
    // complete text.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // What each picture must show, found in its screen tree.
    const std::vector<std::pair<std::string, std::vector<std::string>>> must_show = {
        {"create",
         {"CREATE A NEW ASSOCIATION", "SELECT LEAGUES FOR ASSOCIATION:", "Eastern Baseball League",
          "Southern Baseball League", "Create Association!", "Association Overview", "Association Setup & Options"}},
        {"rules",
         {"ASSOCIATION BASICS", "Pro Baseball Association", "ASSOCIATION ROSTER RULES", "Active Roster Size",
          "SERVICE TIME SETTINGS", "DRAFT SETTINGS", "Amateur Draft Date", "PLAY-OFF SETTINGS",
          "DELETE THIS ASSOCIATION", "CREATE NEW ASSOCIATION", "Selected Association: Pro Baseball Association"}},
        {"members",
         {"REMOVE LEAGUES FROM ASSOCIATION", "Remove", "ADD LEAGUES TO ASSOCIATION", "Southern Baseball League",
          "Add"}},
        {"overview",
         {"LEAGUES OF THE PRO BASEBALL ASSOCIATION", "Upcoming Events:", "PRO BASEBALL ASSOCIATION PLAY-OFFS",
          "Quarterfinals", "Semifinals", "Final", "Newark Club", "Bye", "PRO BASEBALL ASSOCIATION HISTORY",
          "beat the ", "The league is in spring training mode."}},
        {"schedule",
         {"Selected Date: ", "Game ID", "Visiting Team", "Home Team", "Game Type", "Time", "Regular Season", "Delete",
          "ADD NEW SERIES / GAME", "SELECT VISITING TEAM", "No Team Selected", "Schedule Series / Game",
          "GENERATE FICTIONAL SCHEDULE", "Select League", "Schedule..."}},
        {"schedule_menu", {"Clear Schedule", "Export to file", "Import from file", "Report: Evaluation"}},
    };
    // EXPECT rather than ASSERT lets one run name all missing texts of all pictures.
    for (const auto &[shot, texts] : must_show)
        for (const std::string &text : texts) {
            bool found = false;
            // The space after the name keeps the pictures apart: "widget schedule " does not match
            // a line that starts with "widget schedule_menu ". The search goes on from the next
            // character after a miss and stops at the first hit.
            for (size_t at = lines.find("widget " + shot + " "); at != std::string::npos && !found;
                 at = lines.find("widget " + shot + " ", at + 1)) {
                // The text has to stand within a single widget line; words spread over two widgets
                // do not count.
                const size_t end = lines.find('\n', at);
                found = lines.substr(at, end - at).find(text) != std::string::npos;
            }
            EXPECT_TRUE(found) << shot << ": " << text;
        }
    // Each picture has drawn text in its grid, not an empty frame.
    for (int index = 0; index < ASSOCIATION_SHOT_COUNT; ++index) {
        const RECT area = rect_of(lines, std::string(ASSOCIATION_SHOT_NAMES[index]) + "_grid");
        int dark = 0;
        for (int py = area.y; py < area.y + area.height && py < ASSOCIATION_SHOT_HEIGHT; ++py)
            for (int px = area.x; px < area.x + area.width && px < ASSOCIATION_SHOT_WIDTH; ++px) {
                const uint32_t p = *pictures[index].pixel_address(px, py);
                // A pixel is dark when both of its lowest two bytes are below 0x80: 0x404040
                // counts, 0xE0E0E0 does not.
                dark += (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80;
            }
        // A grid rectangle without width or height visits no pixel, leaves the count at 0 and
        // fails here too.
        EXPECT_GT(dark, 300) << ASSOCIATION_SHOT_NAMES[index];
    }
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first. A failed
    // assertion in the child makes its exit status non-zero and is caught here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
