// online_dialogs_screenshot_test.cpp - under Xvfb, the real window at
// 1024 x 768 shows the online league dialogs as a person sees them: the
// commissioner's "Online League FTP Options" at its top and scrolled to its
// end (every section between them), the general manager's view, the
// broadcast options and the league files dialog after Create Files. Each
// picture is written beside the test program; the child's screen tree says
// what must be visible, and each such widget must be drawn.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/online/broadcast_dialog.h"
#include "dialogs/online/ftp_info_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/engine_league.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Two processes share the work: the parent test starts the child test on the Xvfb display, and the
// child opens the window and shows five dialog states in turn. They keep in step through one
// report file. The child writes "shown <name>" and goes on drawing until "seen <name>" appears,
// and the parent takes its picture in between. After the child has ended, the parent checks the
// saved pictures against the screen tree lines in the report.
constexpr int ONLINE_SHOT_WIDTH = 1024, ONLINE_SHOT_HEIGHT = 768;
const char *const ONLINE_SHOT_TITLE = "KVRN 13 online dialogs test";
// The position in this list is also the index make_dialog() switches on and the index of the
// parent's shots, so the order must agree in all three places.
const char *const ONLINE_SHOT_NAMES[] = {"commissioner", "commissioner_end", "manager", "broadcast", "league_files"};
// Must equal the number of names above, since the loops of both processes index the list up to it.
constexpr int ONLINE_SHOT_COUNT = 5;

// Set by the child test from its environment before the first line is reported.
std::string online_shot_report_path;

void online_shot_report(const std::string &line)
{
    // Opened for appending and closed again for each line. The line is thus in the file at once
    // for the waiting parent, and the parent's own lines in it are kept.
    std::ofstream(online_shot_report_path, std::ios::app) << line << "\n";
}

class OnlineDialogsScreenshot : public EngineLeagueFixture {
protected:
    OnlineDialogsScreenshot() : EngineLeagueFixture(2) {}

    void prepare_league()
    {
        app_state.current_league_id = LEAGUE_ID;
        database.folder_name.set("online.lg");
        database.saved_game_name.set("Online League");
        ASSERT_TRUE(database.set_up_league_folders());
        database.initialized = 1;
        world().online_league = 1;
        world().report_upload.url = "http://www.league.org/reports/";
        // Joined with the upload address above, this gives the index page address that the
        // broadcast picture has to show.
        world().broadcast_target_path = "live";
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = 1;
        // The pointer is stored before the move empties manager; from then on the database owns
        // the object. make_dialog() uses it unchecked, so prepare_league() has to run first.
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
    }

    DIALOG_BASE *make_dialog(int index)
    {
        switch (index) {
        case 0:
        case 1:
            // The rights are set before the dialog is made, because the same factory call serves
            // the commissioner's view (0 and 1) and the general manager's (2).
            database.active_human_manager->set_rights_code(true);
            return make_ftp_info_dialog();
        case 2:
            database.active_human_manager->set_rights_code(false);
            return make_ftp_info_dialog();
        case 3: return new BROADCAST_DIALOG();
        default:
            return new LEAGUE_FILES_UPLOAD_DIALOG(0, LEAGUE_FILES_UPLOAD_DIALOG::handle_callback,
                                                  "Archive & Upload League Files", "Create Files", LEAGUE_FILES_CREATE,
                                                  "Close", LEAGUE_FILES_CLOSE, LEAGUE_FILES_INTERACTIVE);
        }
    }

    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                // Drawing and message handling alternate, so the window goes on answering the X
                // server while the dialogs are drawn.
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        for (int index = 0; index < ONLINE_SHOT_COUNT; ++index) {
            DIALOG_BASE *dialog = make_dialog(index);
            start->open_dialog(dialog, false);
            dialog->show(true);
            frames(10);
            // Index 0 shows the same dialog and must stay at its top, so the type alone does not
            // decide. The scroll comes after the first ten frames, and ten more draw the result.
            if (auto *settings = dynamic_cast<FTP_INFO_DIALOG *>(dialog); settings && index == 1)
                settings->grid()->scroll_to_bottom();
            // Runs the step directly, without a click on "Create Files"; the parent later looks
            // for the message that the files have been created.
            if (auto *files = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(dialog))
                files->create_files_step();
            frames(10);
            const std::string name = ONLINE_SHOT_NAMES[index];
            // Written after the last frames and before "shown", so the tree describes the very
            // state the parent photographs.
            online_shot_report(screen_tree_lines(name, dialog));
            online_shot_report("shown " + name);
            // Frames continue during the wait, which keeps the window painted while the picture is
            // taken.
            wait_for_parent_line(online_shot_report_path, "seen " + name, [&] { frames(1); });
            // Removed before the next round, so that no earlier dialog lies behind or over the
            // next one.
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        online_shot_report("end");
    }
};

TEST_F(OnlineDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_ONLINE_DIALOGS_REPORT");
    // Without the variable there is no parent to answer the "seen" lines, so an ordinary run of
    // the test program skips this test.
    if (!path)
        GTEST_SKIP() << "run by OnlineDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    online_shot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, ONLINE_SHOT_TITLE, ONLINE_SHOT_WIDTH, ONLINE_SHOT_HEIGHT));
    message_wait_ms = 10;
    prepare_league();
    run_dialogs();
    // The flag, the skin and the league id are put back after run_dialogs() has returned and its
    // page manager is gone.
    database.initialized = 0;
    free_current_skin();
    app_state.current_league_id = 0;
}

TEST(OnlineDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_online_dialogs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "OnlineDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_ONLINE_DIALOGS_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    struct SHOT {
        std::vector<uint32_t> pixels;
        int left = -1, top = -1;
    };
    std::vector<SHOT> shots(ONLINE_SHOT_COUNT);
    bool all_shown = true;
    // Stops at the first dialog that fails, so one failure does not cost a wait for each of the
    // rest.
    for (int index = 0; index < ONLINE_SHOT_COUNT && all_shown; ++index) {
        const std::string name = ONLINE_SHOT_NAMES[index];
        SHOT &shot = shots[size_t(index)];
        // The window is looked up after the child has reported, because && skips the search when
        // the wait fails.
        const bool shown = report.wait_for("shown " + name) && server.window_origin(ONLINE_SHOT_TITLE, &shot.left, &shot.top);
        shot.pixels = report.shot_when(shown, server);
        // Sent even when the picture failed, so the child is released from its wait.
        report.tell("seen " + name);
        all_shown = shown && !shot.pixels.empty();
    }
    // The child is ended before the first assertion on the pictures; a failing ASSERT returns at
    // once and would skip this.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;
    auto check = [&](int index) {
        const SHOT &shot = shots[size_t(index)];
        // The shot covers the whole display, so the check needs the display's width as row length
        // and the window's corner to find the 1024 x 768 part. With the corner at (10, 20), the
        // window's first pixel is at index 20 * width + 10.
        SCREENSHOT_CHECK picture(shot.pixels, server.width(), shot.left, shot.top, ONLINE_SHOT_WIDTH, ONLINE_SHOT_HEIGHT,
                                 lines, ONLINE_SHOT_NAMES[index]);
        // A picture that cannot be saved is a failure but does not stop the text checks.
        EXPECT_FALSE(picture.save(ONLINE_SHOT_NAMES[index]).empty());
        return picture;
    };
    const SCREENSHOT_CHECK top = check(0);
    for (const char *text : {"Online League FTP Options", "League File Upload Options", "Host & Port",
                             "Username & Password", "FTP Mode", "Target Path on Server", "League File Name",
                             "Test league file upload settings", "League File Download Options",
                             "Use FTP to download league file", "Save & Close", "Cancel"})
        EXPECT_TRUE(top.shows("", text)) << text;
    // Same dialog as the first picture, but these rows belong to its lower end and depend on the
    // scroll in run_dialogs().
    const SCREENSHOT_CHECK end = check(1);
    for (const char *text : {"Team File Transfer Options", "Path on Server", "E-mail Options", "Sender Name",
                             "SMTP Server", "SMTP Port", "Use SSL", "Test e-mail settings", "Expert Tools",
                             "Open League Settings Folder", "Make League an Official KVRN Online League"})
        EXPECT_TRUE(end.shows("", text)) << text;
    const SCREENSHOT_CHECK manager = check(2);
    for (const char *text : {"Setup Online League Access", "Import Account Data File", "General Manager's Key",
                             "Check Account Data File", "Optional Connection Settings", "Use default FTP mode"})
        EXPECT_TRUE(manager.shows("", text)) << text;
    const SCREENSHOT_CHECK broadcast = check(3);
    for (const char *text : {"Real Time Simulation Broadcast Options", "Set up RTS broadcast", "RTS broadcast status",
                             "Disabled", "Broadcast every X seconds", "60", "Broadcast target path", "Engine League",
                             "http://www.league.org/reports/live/real_time_sim/index.html", "Test Broadcast", "OK"})
        EXPECT_TRUE(broadcast.shows("", text)) << text;
    const SCREENSHOT_CHECK files = check(4);
    for (const char *text : {"Archive & Upload League Files", "Box scores from past X days (0=All):", "League Name",
                             "Team News", "Engine League", "Create archive", "Upload archive", "Log date & time",
                             "Files created:", "Files have been created. Click on 'Create Archive'.", "Create Files",
                             "Close"})
        EXPECT_TRUE(files.shows("", text)) << text;
    // WEXITSTATUS has meaning just for a normal exit, so WIFEXITED is asked first. An expectation
    // that failed inside the child makes its exit status nonzero and shows up here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
