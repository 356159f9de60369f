// report_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the report upload dialog's selection page with the leagues grid
// of two leagues, its upload page after "Create Reports" with the buttons
// enabled, and the report set's profile dialog. Each picture is written
// beside the test program (report_dialog_<name>.png) and checked at the
// rectangles the child reports. Skipped where Xvfb or the X tools are
// missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "reports/engine/report_page_writers.h"
#include "report_dialogs_fixture.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace fs = std::filesystem;

namespace {

// A child process shows the dialogs and reports where their parts lie; the parent photographs the
// window, crops the picture and counts dark pixels inside those rectangles. Both sides wait for
// each other through "shown <name>" and "seen <name>" lines in one report file. The upload dialog
// serves the first two pictures, before and after its reports are created, and stays open under
// the profile dialog of the third. The rectangles have to be reported before show() hands the turn
// to the parent, as they describe the state being photographed.
constexpr int REPORT_SHOT_WIDTH = 1024, REPORT_SHOT_HEIGHT = 768;
const char *const REPORT_SHOT_TITLE = "KVRN 13 report dialogs test";
// The index is used by show() in the child and for pictures in the parent; a new name needs a
// change to the fixed count of 3 there.
const char *const REPORT_SHOT_NAMES[] = {"selection", "upload", "profile"};

// Filled by the child test before run_dialogs(); the line writer below depends on it.
std::string report_shot_path;

void report_shot_line(const std::string &line) { std::ofstream(report_shot_path, std::ios::app) << line << "\n"; }

// Gives "x y width height", such as "10 20 300 40". A missing widget gives four zeros, so the
// child carries on and the parent's pixel count for that part fails instead.
std::string report_shot_rect(const WM_SCREEN_OBJECT *object)
{
    if (!object)
        return "0 0 0 0";
    return std::to_string(object->x) + " " + std::to_string(object->y) + " " + std::to_string(object->width) + " " +
           std::to_string(object->height);
}

// Ignores the codes the dialogs send to their owner, so nothing closes by itself and run_dialogs()
// removes both dialogs.
int report_shot_owner(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return PMC_NOTHING; }

class ReportDialogsScreenshot : public EngineLeagueFixture {
protected:
    ReportDialogsScreenshot() : EngineLeagueFixture(3) {}

    void prepare_league()
    {
        app_state.current_league_id = LEAGUE_ID;
        // The second league gives the leagues grid another row beside the fixture's own league.
        auto second = std::make_unique<LEAGUE>();
        second->league_id = 2;
        second->world = &world();
        second->name.set("Northern Winter League");
        second->season_year = SEASON;
        second->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
        world().leagues.add(std::move(second));
        // Installs the scripted page writers in a table that outlives this fixture, which is why
        // the child test resets them at the end.
        report_dialogs_fixture::prepare_report_league(database);
    }

    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto show = [&](int index) {
            // Fifteen more frames bring the last change to the screen before the parent is told to
            // look.
            frames(15);
            const std::string name = REPORT_SHOT_NAMES[index];
            report_shot_line("shown " + name);
            wait_for_parent_line(report_shot_path, "seen " + name, [&] { frames(1); });
        };
        frames(10);
        auto *upload = new FTP_UPLOAD_DIALOG(report_shot_owner, FTP_UPLOAD_CLOSE, "Create Reports & FTP Upload",
                                             "reports_set_online_league", "Previous page", 0, FTP_UPLOAD_PAGE, "Close",
                                             0, FTP_UPLOAD_MODE_INTERACTIVE, true);
        start->open_dialog(upload, false);
        upload->show(true);
        // The rectangles are read after these frames, when the dialog has been through several
        // rounds of drawing and messages.
        frames(5);
        report_shot_line("dialog " + report_shot_rect(upload));
        report_shot_line("leagues " + report_shot_rect(upload->leagues()));
        report_shot_line("create " + report_shot_rect(upload->button_of(FTP_UPLOAD_CREATE_REPORTS)));
        show(0);

        // Takes the place of a click on "Create Reports". The same dialog then shows its upload
        // page, so the buttons are looked up after this call.
        FTP_UPLOAD_DIALOG::handle_callback(upload, reinterpret_cast<intptr_t>(upload), FTP_UPLOAD_CREATE_REPORTS);
        frames(5);
        // The numeric code becomes part of the line's name, and the parent builds the same name
        // from the same codes. The button is tested for null before is_enabled(), so a missing one
        // reports zeros and no " enabled".
        for (intptr_t code : {FTP_UPLOAD_FILES, FTP_UPLOAD_CREATE_ARCHIVE, FTP_UPLOAD_CREATE_PHP_ARCHIVE})
            report_shot_line("button" + std::to_string(code) + " " + report_shot_rect(upload->button_of(code)) +
                             (upload->button_of(code) && upload->button_of(code)->is_enabled() ? " enabled" : ""));
        show(1);

        auto *profile = new EDIT_PROFILE_DIALOG("reports_set_online_league", report_shot_owner,
                                                EDIT_PROFILE_MODE_REPORT_SET, EDIT_PROFILE_SAVE, 0, EDIT_PROFILE_CANCEL,
                                                0, EDIT_PROFILE_KIND_REPORT_SET);
        start->open_dialog(profile, false);
        profile->show(true);
        frames(5);
        report_shot_line("options " + report_shot_rect(profile->options_grid()));
        // An empty list of boxes is turned into null, and so into a zero rectangle, instead of
        // reading element 0.
        report_shot_line("first_box " + report_shot_rect(profile->boxes().empty() ? nullptr : profile->boxes()[0]));
        show(2);
        // The profile lies on top and goes first, then the upload dialog under it.
        remove_dialog_from_screen(start->area_root(), profile, true);
        remove_dialog_from_screen(start->area_root(), upload, true);
        frames(3);
        report_shot_line("end");
    }
};

TEST_F(ReportDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_REPORT_DIALOGS_REPORT");
    // Run by itself, the child would have no report file and nobody to answer it, so it skips.
    if (!path)
        GTEST_SKIP() << "run by ReportDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    report_shot_path = path;
    ASSERT_TRUE(open_skinned_window(home, REPORT_SHOT_TITLE, REPORT_SHOT_WIDTH, REPORT_SHOT_HEIGHT));
    message_wait_ms = 10;
    prepare_league();
    run_dialogs();
    // Undoes the changes prepare_league() made outside the fixture: the page writers here and the
    // current league id below.
    reset_report_page_writers();
    free_current_skin();
    app_state.current_league_id = 0;
}

TEST(ReportDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    // A machine without the X tools counts as skipped, not failed.
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_report_dialogs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "ReportDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_REPORT_DIALOGS_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    std::vector<IMAGE> pictures(3);
    bool all_shown = true;
    for (int index = 0; index < 3; ++index) {
        const std::string name = REPORT_SHOT_NAMES[index];
        int left = -1, top = -1;
        // The origin is asked for after the child has reported, as && stops at a failed wait; left
        // and top then stay -1.
        const bool shown = report.wait_for("shown " + name) && server.window_origin(REPORT_SHOT_TITLE, &left, &top);
        const std::vector<uint32_t> shot = report.shot_when(shown, server);
        // Sent before the failure check below, so the child is released from its wait even when
        // the loop is about to end.
        report.tell("seen " + name);
        // Recorded ahead of the break, so the assertion after the loop sees the failure.
        all_shown = all_shown && shown && !shot.empty();
        if (!shown || shot.empty())
            break;
        // Cropping moves the window's corner to (0, 0), which lets the child's rectangles be used
        // on the picture unchanged. A widget reported at (10, 20) is then found at (10, 20).
        crop_window(shot, server.width(), left, top, REPORT_SHOT_WIDTH, REPORT_SHOT_HEIGHT, &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), ("report_dialog_" + name + ".png").c_str()));
    }
    // Comes before the assertion, which would return from the test with the child still to be
    // ended.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // The leagues grid with its header, select rows and two leagues, and the
    // "Create Reports" button with its caption.
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "leagues")), 200) << lines;
    // A lower limit on dark pixels shows that something was drawn in the rectangle, not which
    // words. The zero rectangle of a missing button cannot reach it.
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "create")), 10) << lines;
    // The upload page's buttons, enabled, each with its caption.
    for (intptr_t code : {FTP_UPLOAD_FILES, FTP_UPLOAD_CREATE_ARCHIVE, FTP_UPLOAD_CREATE_PHP_ARCHIVE}) {
        const std::string part = "button" + std::to_string(code);
        // The blank after the code keeps a short code from matching the start of a longer one:
        // "button1 " is not found in "button12 ".
        EXPECT_NE(lines.find(part + " "), std::string::npos) << lines;
        EXPECT_GT(dark_pixels_in(pictures[1], rect_of(lines, part)), 10) << part << lines;
    }
    size_t enabled = 0;
    // Counts the word in the whole report, where the button lines alone add it, so three buttons
    // give exactly 3. Searching on from at + 1 is what moves past the match just counted.
    for (size_t at = lines.find(" enabled"); at != std::string::npos; at = lines.find(" enabled", at + 1))
        ++enabled;
    EXPECT_EQ(enabled, 3u) << lines;
    // The profile's option boxes.
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "options")), 200) << lines;
    // The first option box is a small area, so its limit is 5 where the whole grid needs more than
    // 200.
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "first_box")), 5) << lines;
    // The pictures can be right while the child fails afterwards, for instance during its cleanup;
    // the exit status catches that.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

} // namespace
