// league_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the start page with each dialog of a loaded league over it in
// turn: the coach dialog with the coach's answer to an offer, the exhibition
// dialog with both teams chosen, and the create-player dialog set for three
// catchers. Each picture is written beside the test program
// (league_dialog_<name>.png) and checked at the rectangles the child
// reports. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/game/coach_contract_dialog.h"
#include "dialogs/game/exhibition_dialog.h"
#include "dialogs/league_setup/create_player_dialog.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// The child's window size and the parent's crop size must agree, because reported rectangles are
// looked up in the cropped picture.
constexpr int LEAGUE_DIALOGS_SCREENSHOT_WINDOW_WIDTH = 1024, LEAGUE_DIALOGS_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const LEAGUE_DIALOGS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 league dialogs test";
// In the order of the cases in make_dialog(): the position here is the index passed there, and the
// name goes into the report lines and the picture's file name.
const char *const LEAGUE_DIALOGS_SCREENSHOT_NAMES[] = {"coach", "exhibition", "create_player"};

std::string league_dialogs_screenshot_report_path;

// Adds the line end itself, so callers pass one line without it. The stream closes at the end of
// the statement, which puts the line in the file for the waiting parent.
void league_dialogs_screenshot_report(const std::string &line)
{
    std::ofstream(league_dialogs_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives x, y, width and height as rect_of() expects them. A missing control still gives four
// numbers, and its empty rectangle has no dark pixels, so the parent's check fails there and not
// on an unreadable line.
std::string league_dialogs_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    if (!object)
        return "0 0 0 0";
    return std::to_string(object->x) + " " + std::to_string(object->y) + " " + std::to_string(object->width)
           + " " + std::to_string(object->height);
}

class LeagueDialogsScreenshot : public EngineLeagueFixture {
protected:
    LeagueDialogsScreenshot() : EngineLeagueFixture(3) {}

    // Team 2 is the human manager's; a young coach is offered its bench.
    COACH *prepare_league()
    {
        // Set for the dialogs to find their league; the child test puts it back to 0 at its end.
        app_state.current_league_id = LEAGUE_ID;
        team(1).name.set("Springfield");
        team(2).name.set("Shelbyville");
        team(3).name.set("Capital City");
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = 2;
        manager->league_id = LEAGUE_ID;
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // database owns the manager from then on, and the active manager points at that same
        // object.
        HUMAN_MANAGER *kept = manager.get();
        database.add_human_manager(std::move(manager));
        database.active_human_manager = kept;
        team(2).level = 1;
        auto coach = std::make_unique<COACH>();
        coach->experience = 2;
        coach->position = COACH_BENCH_COACH;
        coach->manager_value = 140;
        // Kept for the caller in the same way: the database owns the coach, and the contract
        // dialog is later made for this pointer.
        COACH *offered = coach.get();
        database.add_coach(std::move(coach));
        return offered;
    }

    // Each case fills the dialog's fields before it calls setup(), so the controls are set up from
    // the chosen values and no clicks are needed. The caller shows the dialog and takes it off the
    // screen again.
    DIALOG_BASE *make_dialog(int index, COACH *coach)
    {
        switch (index) {
        case 0: {
            auto *dialog = new COACH_CONTRACT_DIALOG(coach, false);
            dialog->job = 3;   // the bench
            dialog->setup();
            return dialog;
        }
        case 1: {
            auto *dialog = new EXHIBITION_DIALOG;
            // Two different teams named in prepare_league(): 1 is Springfield and 3 is Capital
            // City. Team 2, the human manager's, stays out of the game.
            dialog->away_team_id = 1;
            dialog->home_team_id = 3;
            dialog->setup();
            return dialog;
        }
        // Stands for index 2, but any index other than 0 and 1 would end up here as well. Position
        // 2 shows as "Catcher", and the 3 is what the number field has to show.
        default: {
            auto *dialog = new CREATE_PLAYER_DIALOG;
            dialog->position = 2;
            dialog->number_of_players = 3;
            dialog->setup();
            return dialog;
        }
        }
    }

    // Finds out by cast which dialog it has and writes one line for each control the parent looks
    // at. The first word of a line is the key the parent searches for, so the two must be changed
    // together. The three dialogs share one report, so no key checked there may occur in two of
    // them.
    void report_rectangles(DIALOG_BASE *dialog)
    {
        league_dialogs_screenshot_report("dialog " + league_dialogs_screenshot_rect(dialog));
        if (auto *coach = dynamic_cast<COACH_CONTRACT_DIALOG *>(dialog)) {
            league_dialogs_screenshot_report("comment " + league_dialogs_screenshot_rect(coach->comment_text()));
            league_dialogs_screenshot_report("team " + league_dialogs_screenshot_rect(coach->team_control()));
            league_dialogs_screenshot_report("job " + league_dialogs_screenshot_rect(coach->job_control()));
            league_dialogs_screenshot_report("salary " + league_dialogs_screenshot_rect(coach->salary_control()));
            league_dialogs_screenshot_report("positive " + league_dialogs_screenshot_rect(coach->positive_control()));
        } else if (auto *exhibition = dynamic_cast<EXHIBITION_DIALOG *>(dialog)) {
            // Lists 0 and 1 belong to the left side and 2 and 3 to the right; the parent checks
            // that 0 lies left of 2 and above 1.
            for (int i = 0; i < 4; ++i)
                league_dialogs_screenshot_report("list" + std::to_string(i) + " " +
                                                 league_dialogs_screenshot_rect(exhibition->list(i)));
            league_dialogs_screenshot_report("play " + league_dialogs_screenshot_rect(exhibition->play_control()));
        } else if (auto *create = dynamic_cast<CREATE_PLAYER_DIALOG *>(dialog)) {
            league_dialogs_screenshot_report("position " +
                                             league_dialogs_screenshot_rect(create->list(CREATE_PLAYER_POSITION)));
            league_dialogs_screenshot_report("number " + league_dialogs_screenshot_rect(create->number_control()));
            league_dialogs_screenshot_report("create " + league_dialogs_screenshot_rect(create->create_control()));
        }
    }

    void run_dialogs(COACH *coach)
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        // One turn is a frame of the page manager and then the waiting window messages. It is also
        // what keeps the window going during the wait for the parent.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        for (int index = 0; index < 3; ++index) {
            DIALOG_BASE *dialog = make_dialog(index, coach);
            // Opened on the page first and made visible after that; the frames that follow let it
            // be drawn before its rectangles are read.
            start->open_dialog(dialog, false);
            dialog->show(true);
            frames(15);
            // The rectangles go into the report before the "shown" line, so they belong to the
            // picture the parent takes on reading it.
            report_rectangles(dialog);
            const std::string name = LEAGUE_DIALOGS_SCREENSHOT_NAMES[index];
            league_dialogs_screenshot_report("shown " + name);
            // Holds the dialog on the screen until the parent has its picture. Going on at once
            // would remove it while the shot is still being taken.
            wait_for_parent_line(league_dialogs_screenshot_report_path, "seen " + name, [&] { frames(1); });
            // Each dialog leaves before the next one is made, so a picture never has two of them
            // on top of each other.
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        league_dialogs_screenshot_report("end");
    }
};

TEST_F(LeagueDialogsScreenshot, ChildShowsTheDialogs)
{
    // The path comes from the parent test. Without it there is nobody to answer the "shown" lines,
    // so the test skips before a window is opened.
    const char *path = std::getenv("KVRN_LEAGUE_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by LeagueDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    league_dialogs_screenshot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, LEAGUE_DIALOGS_SCREENSHOT_WINDOW_TITLE,
                                    LEAGUE_DIALOGS_SCREENSHOT_WINDOW_WIDTH, LEAGUE_DIALOGS_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    // The league is prepared first, as the argument of the call, so teams, manager and coach exist
    // before any dialog is made.
    run_dialogs(prepare_league());
    free_current_skin();
    app_state.current_league_id = 0;
}

TEST(LeagueDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Within this test the name means the report object and hides the function above, with which
    // the child writes its lines.
    SCREENSHOT_REPORT league_dialogs_screenshot_report("/tmp/kvrn_league_dialogs_test_XXXXXX");
    ASSERT_TRUE(league_dialogs_screenshot_report.made());
    // The child is the fixture test above, started by its full name in its own process and given
    // the report's path in its environment.
    const pid_t child = start_window_child(server.name(), "LeagueDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_LEAGUE_DIALOGS_REPORT", league_dialogs_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    league_dialogs_screenshot_report.watch(child);
    // Must hold as many images as the count of 3 passed below: the helper gets a bare pointer and
    // can't see the vector's size.
    std::vector<IMAGE> pictures(3);
    // Works through the names in order and answers true only if the pictures were taken; the files
    // are named from the prefix and the name, such as "league_dialog_coach.png".
    const bool all_shown = take_shown_pictures(league_dialogs_screenshot_report, server,
                                               LEAGUE_DIALOGS_SCREENSHOT_WINDOW_TITLE,
                                               LEAGUE_DIALOGS_SCREENSHOT_WINDOW_WIDTH,
                                               LEAGUE_DIALOGS_SCREENSHOT_WINDOW_HEIGHT, LEAGUE_DIALOGS_SCREENSHOT_NAMES,
                                               3, "league_dialog_", pictures.data());
    // The child is ended before the report is read and before the ASSERT, so the lines are
    // complete and a failure leaves no process behind.
    const int status = league_dialogs_screenshot_report.end_child();
    const std::string lines = league_dialogs_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // The coach's answer, the chosen team and job, his asked salary and the
    // enabled button, each with its text.
    for (const char *part : {"comment", "team", "job", "salary", "positive"})
        EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, part)), 10) << part << lines;
    // The loop above asks for just over 10 dark pixels, enough for a short label. The coach's
    // answer is a longer text, so it has to pass a higher mark.
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "comment")), 60) << lines;
    // Both leagues and both teams shown, left to right and top to bottom.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(dark_pixels_in(pictures[1], rect_of(lines, "list" + std::to_string(i))), 10) << i << lines;
    // The right edge of list 0 must lie before the left edge of list 2: at x 300 and 200 wide,
    // list 2 has to start beyond 500. This also rules out an overlap, which comparing the two x
    // values would miss.
    EXPECT_LT(rect_of(lines, "list0").x + rect_of(lines, "list0").width, rect_of(lines, "list2").x) << lines;
    EXPECT_LT(rect_of(lines, "list0").y, rect_of(lines, "list1").y) << lines;
    EXPECT_GT(dark_pixels_in(pictures[1], rect_of(lines, "play")), 10) << lines;
    // The position list reads "Catcher" and the field its number.
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "position")), 10) << lines;
    // A lower limit than for the others, because the field holds a single digit, the 3 set in
    // make_dialog().
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "number")), 3) << lines;
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "create")), 10) << lines;
    // The pictures can be right even though the child failed later, for instance while closing, so
    // its exit status is checked as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
