// league_loading_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024
// x 768 shows the start page with two online dialogs over it in turn:
// Add-Ons Central with its add-on list, the selected add-on's details and
// the server list, and the FTP team-file dialog after a run, its team dates
// coloured. Each picture is saved beside the test program and checked
// against the screen tree the child reports. Skipped where Xvfb or the X
// tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/online/addons_dialog.h"
#include "dialogs/online/download_team_files_dialog.h"
#include "model/teams/team.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/scripted_team_file_run.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/date_text.h"


namespace {

// Two processes work together here: the parent test starts this same test program as a child on a
// virtual X server, and the child shows the dialogs in a real window. They talk through a report
// file, whose path the child gets from an environment variable; without it the child test skips
// itself. For each dialog the child writes its screen tree and then the stage name, and keeps the
// window running until the parent's "seen" line arrives. The parent takes its picture in between
// and checks texts and colours after the child has ended.
constexpr int LOADING_DIALOGS_WIDTH = 1024, LOADING_DIALOGS_HEIGHT = 768;
const char *const LOADING_DIALOGS_TITLE = "KVRN 13 league loading dialogs test";
// The order is fixed: the position is the index given to make_dialog in the child and the index
// into the shots in the parent. The same names also mark the stages in the report.
const char *const LOADING_DIALOGS_NAMES[] = {"addons", "team_files"};

std::string loading_dialogs_report_path;

void loading_dialogs_report(const std::string &line)
{
    // The stream lives for this one statement, so the line is flushed and the file closed before
    // the call returns, and the other process can read it at once. Append mode keeps what both
    // sides have already written.
    std::ofstream(loading_dialogs_report_path, std::ios::app) << line << "\n";
}

class LeagueLoadingDialogsScreenshot : public EngineLeagueFixture {
protected:
    LeagueLoadingDialogsScreenshot() : EngineLeagueFixture(3) {}

    // Two add-ons and a second server in "addons.xml"; the hosts never
    // answer, so the servers show "*", and the add-ons stay listed because
    // their archives were downloaded.
    void write_addons_list()
    {
        // The archives go into the downloads folder, the list into its parent, hence the
        // go_to_parent between the writes.
        FOLDER addons;
        ASSERT_TRUE(addons.set_path("$MYUSERDATA/addons/downloads", true));
        write_file_text(addons.native_path("classic_logos.tgz"), "archive");
        write_file_text(addons.native_path("sounds.tar"), "archive");
        ASSERT_TRUE(addons.go_to_parent());
        // The two entries differ on purpose: the first has a description with escaped bold tags, a
        // second target and a forum link, the second has none of these. Host names ending in
        // "invalid" are reserved and never resolve, so no real server is asked.
        write_file_text(addons.native_path(ADDONS_LIST_FILE_NAME),
                        "<ADDONS><SERVERS><SERVER unique_name=\"KVRN Dozeraduzodo\" host=\"addons.kvrn13.invalid\" "
                        "add_ons_info=\"kvrn/addons/kvrn13.xml\"/><SERVER unique_name=\"Fan Logos\" "
                        "host=\"logos.example.invalid\" add_ons_info=\"list.xml\"/></SERVERS><FILES>"
                        "<FILE title=\"Classic Team Logos\" description=\"Logos of every &lt;b&gt;classic&lt;/b&gt; club.\" "
                        "host=\"logos.example.invalid\" path=\"packs\" name=\"classic_logos.tgz\" target=\"$leagueimages\" "
                        "target2=\"$teamlogos\" forumlink=\"http://forum.example.invalid/logos\"/>"
                        "<FILE title=\"Ballpark Sounds\" host=\"logos.example.invalid\" name=\"sounds.tar\" "
                        "target=\"$userdata\"/></FILES></ADDONS>");
    }

    DIALOG_BASE *make_dialog(int index)
    {
        if (index == 0) {
            auto *dialog = new ADDONS_DIALOG(nullptr);
            return dialog;
        }
        CALENDAR_DATE old = world().current_date;
        // Team 1 gets a date three days back and team 2 today's, one for each colour the parent
        // looks for.
        old.subtract_days(3);
        team(1).team_file_date = old;
        team(2).team_file_date = world().current_date;
        auto run = std::make_unique<SCRIPTED_TEAM_FILE_RUN>(&database, TEAM_FILE_RUN_SHOWN);
        // The second number decides what a loaded file shows: 0 gives "Loaded", 7 gives "Error 7".
        // Team 3 was not found and shows "Not found".
        run->outcomes[1] = {TEAM_FILE_LOADED, 0};
        run->outcomes[2] = {TEAM_FILE_LOADED, 7};
        run->outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
        // The dialog takes over the run in the next line and leaves the unique pointer empty, so a
        // plain pointer is kept to start the run afterwards. It is good only as long as the dialog
        // holds the run.
        SCRIPTED_TEAM_FILE_RUN *kept = run.get();
        auto *dialog = new DOWNLOAD_LEAGUE_FILES(std::move(run));
        kept->start_download();   // as the button does; the frames run it
        return dialog;
    }

    // The team dates the run leaves, so that the parent finds their cells.
    void report_dates()
    {
        // The parent searches for the key and the space after it, so both must stay in step with
        // date_of. The dates are read after the run's frames, when they match the cells on screen.
        loading_dialogs_report(std::string("old_date ") + get_date_text(2, team(1).team_file_date).c_str());
        loading_dialogs_report(std::string("current_date ") + get_date_text(2, team(2).team_file_date).c_str());
    }

    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        // Each round runs one frame of the page manager and then handles the window's messages;
        // both are needed for the window to stay alive and drawn.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        for (int index = 0; index < 2; ++index) {
            DIALOG_BASE *dialog = make_dialog(index);
            start->open_dialog(dialog, false);
            dialog->show(true);
            frames(15);
            // Only the add-ons dialog passes this cast. The base code selects the first add-on in
            // the list, and the extra frames let its details appear before the tree is reported.
            if (auto *addons = dynamic_cast<ADDONS_DIALOG *>(dialog)) {
                ADDONS_DIALOG::handle_callback(addons, reinterpret_cast<intptr_t>(addons), ADDONS_SELECT_BASE);
                frames(5);
            }
            const std::string name = LOADING_DIALOGS_NAMES[index];
            if (index == 1)
                report_dates();
            // The tree and the dates must be in the report before the stage name, because the name
            // tells the parent that the dialog is ready for its picture.
            loading_dialogs_report(screen_tree_lines(name.c_str(), dialog));
            loading_dialogs_report(name);
            // Frames keep running while the child waits, and the dialog may be removed only after
            // this, or the picture could show the bare start page.
            wait_for_parent_line(loading_dialogs_report_path, name + " seen", [&] { frames(1); });
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        loading_dialogs_report("end");
    }
};

TEST_F(LeagueLoadingDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_LOADING_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by LeagueLoadingDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    loading_dialogs_report_path = path;
    // The list and the archives must be on disk before the add-ons dialog is built, as it takes
    // its rows from them.
    write_addons_list();
    ASSERT_TRUE(open_skinned_window(home, LOADING_DIALOGS_TITLE, LOADING_DIALOGS_WIDTH, LOADING_DIALOGS_HEIGHT));
    message_wait_ms = 10;
    run_dialogs();
    free_current_skin();
}

TEST(LeagueLoadingDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_online_dialogs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child is limited to the one test named here, and the variable with the report path is
    // what keeps that test from skipping itself.
    report.watch(start_window_child(server->name(), "LeagueLoadingDialogsScreenshot.ChildShowsTheDialogs",
                                    {{"KVRN_LOADING_DIALOGS_REPORT", report.path()}}));
    const auto [ready, left, top, shots] = report.shoot_stages(*server, LOADING_DIALOGS_TITLE, LOADING_DIALOGS_NAMES);
    // The child is ended before the lines are read, so the checks below work on the complete
    // report.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(ready) << lines;
    // Both parts are needed: a child killed by a signal has no exit code, and a failed test in it
    // gives one other than 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
    // The picture covers the server's whole screen, so the window's left and top are needed to
    // turn widget positions into picture positions.
    const SCREENSHOT_CHECK addons(shots[0], server->width(), left, top, LOADING_DIALOGS_WIDTH, LOADING_DIALOGS_HEIGHT,
                                  lines, "addons");
    const SCREENSHOT_CHECK team_files(shots[1], server->width(), left, top, LOADING_DIALOGS_WIDTH,
                                      LOADING_DIALOGS_HEIGHT, lines, "team_files");
    EXPECT_FALSE(addons.save("addons").empty());
    EXPECT_FALSE(team_files.save("team_files").empty());

    // The list, the selected add-on's details and the servers.
    for (const char *text : {"Classic Team Logos", "Ballpark Sounds", "Install", "Team logos folder",
                             "Open forum outside of game", "KVRN Dozeraduzodo*", "Fan Logos*"})
        EXPECT_TRUE(addons.shows("", text)) << text;
    // The run's cells, and the team dates: red before today, green from it.
    for (const char *text : {"FTP download complete.", "Loaded", "Error 7", "Not found", "None"})
        EXPECT_TRUE(team_files.shows("", text)) << text;
    // Takes the ten characters that follow the key and one space; for "old_date" the text starts 9
    // characters after the match. A missing key gives an empty text.
    const auto date_of = [&](const char *name) {
        const size_t at = lines.find(std::string(name) + " ");
        return at == std::string::npos ? std::string() : lines.substr(at + std::strlen(name) + 1, 10);
    };
    // Adds up the matching pixels of every widget with exactly this text, so cells that share a
    // text are counted together. The test gives 1 or 0 for each pixel.
    const auto pixels_in = [&](const std::string &text, uint32_t (*channel_test)(uint32_t)) {
        int found = 0;
        for (const SHOWN_WIDGET &widget : team_files.tree())
            if (widget.text == text)
                for (int py = widget.rect.y; py < widget.rect.y + widget.rect.height; ++py)
                    for (int px = widget.rect.x; px < widget.rect.x + widget.rect.width; ++px)
                        found += int(channel_test(team_files.at(px, py)));
        return found;
    };
    // Pixels are read as 0xRRGGBB: 0xFF0000 passes, 0xFF4000 fails because green must stay below
    // 0x40. Letter edges blended with the background may drop out, so the checks below ask for a
    // minimum, not an exact count.
    const auto red = [](uint32_t p) -> uint32_t { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; };
    const auto green = [](uint32_t p) -> uint32_t { return ((p >> 8) & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; };
    EXPECT_GT(pixels_in(date_of("old_date"), red), 10) << lines;
    // The old date must have no green at all, so a cell drawn in the wrong colour fails even if
    // some red is near it.
    EXPECT_EQ(pixels_in(date_of("old_date"), green), 0) << lines;
    EXPECT_GT(pixels_in(date_of("current_date"), green), 10) << lines;
    // A team without a date is shown in red like an outdated one. The text is short, so fewer
    // pixels are asked for.
    EXPECT_GT(pixels_in("None", red), 5) << lines;
}

}  // namespace
