// zeft_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows in turn the login dialog, the league browser's search form and
// its results, a GM request, the league file upload dialog and the manager
// dialog of a registered league, the child talking to the fake league
// server. Each picture is written beside the test program
// (ZeftDialogsScreenshotParent.DialogsAsTheUserSeesThem.<stage>.png) and
// checked against the screen tree the child reports. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/online/zeft_gm_request_dialog.h"
#include "dialogs/online/zeft_league_browser.h"
#include "dialogs/online/zeft_login_dialog.h"
#include "dialogs/online/zeft_upload_dialog.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "support/engine_league.h"
#include "support/online_session_fixture.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/program_log.h"

namespace {

// The parent test starts the child test in a window process and the two work in step through a
// report file. For each stage the child opens a dialog, appends its rectangles and screen tree,
// then the stage name, and keeps drawing until the parent's "seen" line arrives. The parent takes
// its pictures meanwhile, and checks pixels and texts once the child has ended. The stage number
// ties the name table, the switch in make_dialog and the parent's checks together, so their order
// must agree.
constexpr int ONLINE_SCREENSHOT_WIDTH = 1024, ONLINE_SCREENSHOT_HEIGHT = 768;
// The child opens its window under this title and the parent passes the same one when it takes the
// pictures.
const char *const ONLINE_SCREENSHOT_TITLE = "KVRN 13 online login dialogs test";
// The position here is the stage number, and the name is also the prefix of the stage's report
// lines, as in "login_rows 5". Both stage loops run to 6, so a new entry needs a new limit there
// and a new case in make_dialog.
const char *const ONLINE_SCREENSHOT_STAGES[] = {"login", "browser_form", "browser_results", "gm_request", "upload",
                                                "add_manager"};

// Set in the child before its first report line; the parent reads the file through its own
// SCREENSHOT_REPORT.
std::string online_screenshot_report_path;

// The stream is a temporary that closes at the end of the statement, so each line is in the file
// at once for the parent to read. Append mode keeps the lines already there.
void online_screenshot_report(const std::string &line)
{
    std::ofstream(online_screenshot_report_path, std::ios::app) << line << "\n";
}

int online_screenshot_no_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return PMC_NOTHING;
}

// One league of a search reply; just the id, title and open flag differ between leagues. The title
// goes in unescaped, so it must not hold quotes or other XML markup.
std::string online_screenshot_world(int id, const char *title, bool open)
{
    return "<WORLD worldid=\"" + std::to_string(id) + "\" title=\"" + title + "\" openforgmrequests=\""
           + (open ? "1" : "0")
           + "\" number_of_teams=\"16\" league_format=\"0\" league_rosters=\"2\" sims_per_week=\"3\" "
             "days_per_sim=\"2\" league_description=\"Sixteen teams\"/>";
}

class ZeftDialogsScreenshot : public EngineLeagueFixture {
protected:
    ZeftDialogsScreenshot() : EngineLeagueFixture(3) {}

    void prepare_online_league()
    {
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pause_ms = skip_retry_pause;
        set_http_transfer_hooks(hooks);
        create_online_services(0, nullptr);
        set_online_endpoint({server.host(), "/zeft/index.php", false});
        server.reset();
        // Queued ahead of the login, which takes it as its answer. The later stages rely on this
        // session.
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        online_league_interface()->login("jim", "secret");
        // Boxes are answered by default, so none waits for a click that would not come.
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) { return msgbox_default_answer(request.kind); });
        world().online_league = 1;
        world().online_world_id = 7;
        world().online_world_key.set("WorldKey20Characters");
        world().online_world_name.set("ServerKeyDb");
        world().league_file_upload.host.set("127.0.0.1");
        world().league_file_upload.port = 1;   // nothing listens: the upload fails at once
        database.settings_folder = std::make_unique<FOLDER>(home.folder());
        database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), LEAGUE_SETTINGS_FILE_NAME, true);
        database.initialized = 1;
        auto commissioner = std::make_unique<HUMAN_MANAGER>();
        commissioner->team_id = 1;
        // The plain pointer is taken before the move below hands the manager to the database and
        // leaves commissioner null. The names are therefore set through active_human_manager.
        database.active_human_manager = commissioner.get();
        database.add_human_manager(std::move(commissioner));
        database.active_human_manager->set_first_name(&database, "Jim");
        database.active_human_manager->set_last_name(&database, "Commish");
        database.active_human_manager->set_rights_code(true);
        auto gm = std::make_unique<HUMAN_MANAGER>();
        gm->team_id = 2;
        // Same reason: gm is null after the move, but the object lives on in the database.
        HUMAN_MANAGER *kept = gm.get();
        database.add_human_manager(std::move(gm));
        kept->set_first_name(&database, "Ann");
        kept->set_last_name(&database, "Lee");
        // Kept for the last stage, which opens this manager's record.
        gm_id = kept->player_id;
    }

    // Gives the dialog for a stage. Stage 2 returns the dialog passed in, and run_stages takes an
    // equal pointer as the sign not to reopen it. Server replies are queued before the call that
    // asks for them.
    DIALOG_BASE *make_dialog(int stage, DIALOG_BASE *shown)
    {
        switch (stage) {
        case 0: return new ZEFT_LOGIN_DIALOG(0, online_screenshot_no_opener);
        case 1: return new ZEFT_LEAGUE_BROWSER(0, online_screenshot_no_opener);
        case 2: {
            // The same browser, searched.
            auto *browser = dynamic_cast<ZEFT_LEAGUE_BROWSER *>(shown);
            // One league open for GM requests and one closed, so the results picture covers both
            // values of the flag. Stage 1 must have left the browser in shown, or the cast gives
            // null.
            server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>"
                                          + online_screenshot_world(31, "Open League", true)
                                          + online_screenshot_world(32, "Closed League", false)));
            // Starts the search through the dialog's callback, with the browser's own address as
            // the object argument.
            ZEFT_LEAGUE_BROWSER::handle_callback(browser, reinterpret_cast<intptr_t>(browser),
                                                 ZEFT_BROWSER_START_SEARCH);
            return browser;
        }
        case 3:
            server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><GMREQUEST id=\"55\" userid=\"900\" "
                                          "message=\"I know the club well.\" userinfo=\"Ann Lee (ann), member since "
                                          "2024\" username=\"ann\"/>"));
            // The request is fetched first because the dialog's constructor is given none.
            online_league_interface()->get_gm_request();
            return new ZEFT_GM_REQUEST_DIALOG();
        case 4: {
            auto *upload = new ZEFT_UPLOAD_DIALOG(1, 2, online_screenshot_no_opener, 0, false);
            // Runs before the dialog is on screen. The connection to port 1 fails, which leads to
            // the FTP error text the parent looks for.
            upload->upload_league_file(nullptr);
            return upload;
        }
        default: {
            auto *managers = new ADD_MANAGER_DIALOG(false, &database, "Add / Edit Human Managers", "OK", 0, 1,
                                                    "Cancel", 0, 2, online_screenshot_no_opener);
            // The record code is an offset plus the manager's id, so this selects Ann Lee rather
            // than the commissioner.
            ADD_MANAGER_DIALOG::handle_callback(managers, reinterpret_cast<intptr_t>(managers),
                                                MANAGER_FIRST_RECORD + gm_id);
            return managers;
        }
        }
    }

    // Writes what the parent cannot take from pixels alone: rectangles, row and column counts and
    // a button's state. Names are built from the stage, so stage "upload" gives "upload_dialog",
    // "upload_rich" and "upload_folder_enabled 0".
    void report_parts(const std::string &stage, DIALOG_BASE *dialog)
    {
        online_screenshot_report(object_rect_line(stage + "_dialog", dialog));
        online_screenshot_report(screen_tree_lines(stage, dialog));
        // The casts pick the extra lines by the dialog's real type; a dialog of another type, such
        // as the manager dialog, gets just the two general reports above.
        if (auto *login = dynamic_cast<ZEFT_LOGIN_DIALOG *>(dialog)) {
            online_screenshot_report(object_rect_line(stage + "_rich", login->intro_text()));
            online_screenshot_report(stage + "_rows " + std::to_string(login->form_grid()->get_row_count()));
        } else if (auto *request = dynamic_cast<ZEFT_GM_REQUEST_DIALOG *>(dialog)) {
            online_screenshot_report(object_rect_line(stage + "_rich", request->request_text()));
        } else if (auto *upload = dynamic_cast<ZEFT_UPLOAD_DIALOG *>(dialog)) {
            online_screenshot_report(object_rect_line(stage + "_rich", upload->status_text()));
            online_screenshot_report(stage + "_folder_enabled "
                                     + std::to_string(upload->button(ZEFT_UPLOAD_OPEN_FOLDER)->is_enabled()));
        } else if (auto *browser = dynamic_cast<ZEFT_LEAGUE_BROWSER *>(dialog); browser && browser->results_grid()) {
            online_screenshot_report(stage + "_columns " + std::to_string(browser->results_grid()->get_column_count()));
        }
    }

    void run_stages()
    {
        // Declared first, so the manager outlives the stages and is destroyed after the last
        // dialog has been removed.
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        // Drawing and window messages are handled together, so the window stays responsive during
        // each wait.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        DIALOG_BASE *dialog = nullptr;
        for (int stage = 0; stage < 6; ++stage) {
            DIALOG_BASE *made = make_dialog(stage, dialog);
            // From stage 1 to stage 2 the pointer is unchanged: the browser stays open and just
            // shows its results. Removing it here would leave the loop with a dialog no longer on
            // screen.
            if (made != dialog) {
                // Null at the first stage, when there is nothing to take away.
                if (dialog)
                    remove_dialog_from_screen(start->area_root(), dialog, true);
                frames(3);
                dialog = made;
                start->open_dialog(dialog, false);
                dialog->show(true);
            }
            // Lets the new contents be laid out and drawn before their rectangles are reported.
            frames(15);
            const std::string name = ONLINE_SCREENSHOT_STAGES[stage];
            report_parts(name, dialog);
            // The bare name comes after the stage's details, so a reader that finds it also finds
            // the rectangles.
            online_screenshot_report(name);
            // Frames go on while the child waits, so the window is still being drawn when the
            // picture is taken. Moving on earlier could put the next dialog into this stage's
            // picture.
            wait_for_parent_line(online_screenshot_report_path, std::string(name) + " seen", [&] { frames(1); });
        }
        // The loop removes a dialog only when the next one replaces it, so the last is removed
        // here.
        remove_dialog_from_screen(start->area_root(), dialog, true);
        frames(3);
        online_screenshot_report("end");
    }

    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    int32_t gm_id = 0;
};

TEST_F(ZeftDialogsScreenshot, ChildShowsTheDialogs)
{
    // The variable is set by the parent. In a plain run of all tests it is absent and no window is
    // opened.
    const char *path = std::getenv("KVRN_ZEFT_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ZeftDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    online_screenshot_report_path = path;
    // Comes after the report path is set and before any dialog is made, since the stages draw into
    // this window.
    ASSERT_TRUE(open_skinned_window(home, ONLINE_SCREENSHOT_TITLE, ONLINE_SCREENSHOT_WIDTH, ONLINE_SCREENSHOT_HEIGHT));
    message_wait_ms = 10;
    prepare_online_league();
    run_stages();
    database.initialized = 0;
    delete_online_services();
    set_online_endpoint({});
    reset_http_transfer_hooks();
    set_msgbox_presenter(nullptr);
    free_current_skin();
}

TEST(ZeftDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    // Null means the tools or the display are not there, which skips the test rather than failing
    // it.
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_online_dialogs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child gets the report's path through its environment, which also lifts its skip.
    report.watch(start_window_child(server->name(), "ZeftDialogsScreenshot.ChildShowsTheDialogs",
                                    {{"KVRN_ZEFT_DIALOGS_REPORT", report.path()}}));
    const SCREENSHOT_REPORT::STAGE_SHOTS taken =
        report.shoot_stages(*server, ONLINE_SCREENSHOT_TITLE, ONLINE_SCREENSHOT_STAGES);
    // The child is ended before the report is read, so lines holds what it wrote up to its last
    // stage.
    const int status = report.end_child();
    const std::string lines = report.lines();
    // Must hold before the shots are indexed below; the report is printed to show how far the
    // child came.
    ASSERT_TRUE(taken.ready) << lines;

    std::vector<SCREENSHOT_CHECK> checks;
    // checks[n] belongs to stage n, and each picture is saved before any content check, so a
    // failed check still leaves all six to look at.
    for (int stage = 0; stage < 6; ++stage) {
        checks.emplace_back(taken.shots[size_t(stage)], server->width(), taken.left, taken.top,
                            ONLINE_SCREENSHOT_WIDTH, ONLINE_SCREENSHOT_HEIGHT, lines, ONLINE_SCREENSHOT_STAGES[stage]);
        EXPECT_FALSE(checks.back().save(ONLINE_SCREENSHOT_STAGES[stage]).empty());
    }
    // A rich text is drawn: many colours over its rectangle.
    auto drawn = [&lines](const SCREENSHOT_CHECK &check, const std::string &part) {
        // Counts the different colours in the named rectangle. A blank area gives 1 and one flat
        // colour on a plain ground gives 2, so the checks ask for more than 2; an empty rectangle
        // gives 0 and fails as well.
        const RECT r = rect_of(lines, part);
        std::set<uint32_t> colours;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                colours.insert(check.at(x, y));
        return colours.size();
    };
    const auto expect_shown = [](const SCREENSHOT_CHECK &check, std::initializer_list<const char *> texts) {
        // EXPECT carries on after a miss, so one run names all the missing texts.
        for (const char *text : texts)
            EXPECT_TRUE(check.shows("", text)) << text;
    };

    const RECT login = rect_of(lines, "login_dialog");
    EXPECT_EQ(login.width, 520);
    EXPECT_EQ(login.height, 340);
    // The line break in the searched text ends the number, so "login_rows 50" would not pass for
    // 5.
    EXPECT_NE(lines.find("login_rows 5\n"), std::string::npos) << lines;
    EXPECT_GT(drawn(checks[0], "login_rich"), 2u);
    expect_shown(checks[0], {"Login to KVRN Online League Server", "User name:", "Password:", "Forgot password?",
                             "Save password:", "Log in on startup:", "New Account", "OK", "Cancel"});

    expect_shown(checks[1], {"Online League Browser", "Please enter your search criteria:",
                             "Search in league name / description:", "Number of teams (min):",
                             "Number of teams (max):", "League format:", "League rosters:", "Scouts:", "Coaches:",
                             "Financial System:", "I don't care", "Start Search", "Close"});
    // "New Search" is expected in the results picture below, so its absence here shows that this
    // one was taken before the search ran.
    EXPECT_FALSE(checks[1].shows("", "New Search"));

    EXPECT_NE(lines.find("browser_results_columns 8\n"), std::string::npos) << lines;
    // Both queued leagues must be listed, which shows that the reply passed through the browser
    // into its grid.
    expect_shown(checks[2], {"Name (Click to open web site)", "Teams", "Open", "Format", "Rosters", "S/W", "D/S",
                             "Open League", "Closed League", "X", "MLB", "Modern", "Request to join", "New Search"});

    EXPECT_GT(drawn(checks[3], "gm_request_rich"), 2u);
    expect_shown(checks[3], {"GM Request Dialog", "Assign", "Reject Request", "Close"});

    // No league file folder can be opened after the failed upload, so its button is expected to be
    // disabled.
    EXPECT_NE(lines.find("upload_folder_enabled 0\n"), std::string::npos) << lines;
    EXPECT_GT(drawn(checks[4], "upload_rich"), 2u);
    expect_shown(checks[4], {"Upload league file", "Create league file", "Create league file (force full-size file)",
                             "Open league file folder", "Publish league file status",
                             "Error, could not connect to FTP server!"});

    // These texts depend on the manager record having been opened in the child, not just on the
    // dialog being shown.
    expect_shown(checks[5], {"ZEFT user name", "Click to assign an ZEFT user account"});
    // A failed assertion in the child gives a nonzero exit code, and a crash fails WIFEXITED, so
    // trouble there also fails this test when the pictures look right.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
