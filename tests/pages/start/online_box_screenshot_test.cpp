// online_box_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the start screen's online box as the player sees
// it, the child talking to the fake league server: online mode off, the
// login form, logged in without leagues, four leagues, "Edit Profile", and
// more leagues than the list has rows for. Skipped where Xvfb or the X
// tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/online/zeft_login_dialog.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "pages/start/entry_page.h"
#include "pages/start/online_leagues.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/fake_league_server.h"
#include "support/online_session_fixture.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// The child gives its window this title and the parent finds the window on the X server by it, so
// both must use the same constant.
const char *const ONLINE_BOX_TITLE = "KVRN 13 online box test";
// The child must show the stages in exactly this order: the parent waits for them one after
// another, and check() picks picture and name by the same index.
const char *const ONLINE_BOX_STAGES[] = {"off", "login", "none", "four", "profile", "many"};

std::string online_box_report_path;

// The file is opened for appending and closed again for each line, so a line has left the child's
// buffer when this returns and the parent, another process, can read it.
void online_box_report(const std::string &line)
{
    std::ofstream(online_box_report_path, std::ios::app) << line << "\n";
}

// No line is written for a null object. The parent relies on that: a missing "off_list" or
// "none_list" line means that the page has no league list.
void online_box_rect(const std::string &name, const WM_SCREEN_OBJECT *object)
{
    if (object)
        online_box_report(name + " " + std::to_string(object->x) + " " + std::to_string(object->y) + " " +
                          std::to_string(object->width) + " " + std::to_string(object->height));
}

// The strings go into the attributes as they are, so titles must hold no quotes or angle brackets.
std::string world(int id, const std::string &title, int version, bool is_commissioner, const std::string &teams)
{
    return "<WORLD worldid=\"" + std::to_string(id) + "\" title=\"" + title + "\" gamename=\"G" +
           std::to_string(id) + "\" version=\"" + std::to_string(version) + "\" iscommish=\"" +
           (is_commissioner ? "1" : "0") + "\" leaguefilesurl=\"http://127.0.0.1/f/\">" + teams + "</WORLD>";
}

// Each league covers one form of row: the commissioner's gets "* " and the number of teams, a
// single team gets its name and record, Elmira has neither nickname nor record, and the last has
// no team and shows its title alone. The versions 3, 2 and 1 bring a "Download"; version 0 does
// not.
std::string four_leagues()
{
    return fake_reply(
        "<SUCCESS sessionid=\"41\"/>" +
        world(31, "Capital League", 3, true,
              "<TEAM datteamid=\"1\" name=\"Boston\" nickname=\"Pilgrims\" record=\"10-5, .667\"/>"
              "<TEAM datteamid=\"2\" name=\"Dover\" nickname=\"Gulls\" record=\"7-8, .467\"/>") +
        world(32, "Coast League", 0, false,
              "<TEAM datteamid=\"1\" name=\"Dover\" nickname=\"Gulls\" record=\"7-8, .467\"/>") +
        world(33, "Valley League", 2, false, "<TEAM datteamid=\"1\" name=\"Elmira\" nickname=\"\" record=\"\"/>") +
        world(34, "Open League", 1, false, ""));
}

// The parent's row count uses the same 14, so both numbers must change together. Just the first
// league has the player as commissioner, which gives the row "* League 1".
std::string many_leagues()
{
    std::string worlds = "<SUCCESS sessionid=\"41\"/>";
    for (int i = 0; i < 14; ++i)
        worlds += world(40 + i, "League " + std::to_string(i + 1), 0, i == 0, "");
    return fake_reply(worlds);
}

TEST(OnlineBoxScreenshot, ChildShowsTheOnlineBox)
{
    // The variable is set by the parent test alone. In an ordinary run of the test program this
    // test has no window to show and is skipped.
    const char *path = std::getenv("KVRN_ONLINE_BOX_REPORT");
    if (!path)
        GTEST_SKIP() << "run by OnlineBoxScreenshot.OnlineBoxAsThePlayerSeesIt under Xvfb";
    online_box_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, ONLINE_BOX_TITLE, std::atoi(std::getenv("KVRN_ONLINE_BOX_WIDTH")),
                                    std::atoi(std::getenv("KVRN_ONLINE_BOX_HEIGHT"))));
    message_wait_ms = 10;
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);

    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    ASSERT_TRUE(server.is_running());
    use_fake_league_server(server);
    {
        // The manager lives in its own block so that it and its pages are gone before the server
        // and the skin they use are released.
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The page is looked up at each call, because create_entry_page() is called again for
        // later stages and a kept pointer could refer to a former page.
        auto page = [&] { return static_cast<ENTRY_PAGE *>(manager.get_area_page(AREA_START_PAGE)); };
        // Shows the stage: its tree, then waits for the parent's picture.
        auto show = [&](const char *stage) {
            // Ten frames let the page finish its start-up work and its layout before rectangles
            // are written down.
            frames(10);
            online_box_rect(std::string(stage) + "_panel", page()->panel);
            online_box_rect(std::string(stage) + "_list", page()->league_list);
            online_box_report(screen_tree_lines(stage, manager.areas[AREA_START_PAGE].root.get()));
            for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
                online_box_report(screen_tree_lines(stage, dialog));
            // The bare stage name goes last. The parent waits for it, so the rectangles and the
            // tree of this stage are already in the file when the picture is taken.
            online_box_report(stage);
            // Frames go on while the child waits, so the window keeps being drawn and answers its
            // messages until the parent has its picture.
            wait_for_parent_line(online_box_report_path, std::string(stage) + " seen", [&] { frames(1); });
            while (!wm_toolkit.dialog_stack.empty())
                remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        };
        auto start_screen_logged_in = [&](const std::string &list) {
            online_league_interface()->logout();   // before the replies: its act takes one
            // The replies are used in the order they are queued: the login takes this one and its
            // request for the leagues takes the next.
            server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
            server.queue_reply(list);
            const bool is_in = login_to_online_leagues("jim", "secret", false, false);
            // The parent searches the report for "login failed", so these words must stay the same
            // in both tests.
            online_box_report(std::string("login ") + (is_in ? "ok" : "failed: ") +
                              online_league_interface()->reply_text.c_str());
            server.queue_reply(list);   // the first build asks again
            create_entry_page(&manager);
            manager.install_area_pages(AREA_START_PAGE);
        };

        app_state.online_league_mode = false;
        create_entry_page(&manager);
        show("off");

        app_state.online_league_mode = true;
        create_entry_page(&manager);
        manager.install_area_pages(AREA_START_PAGE);
        // The new page gets a few frames before the command, and the dialog two more before its
        // fields are filled and measured.
        frames(4);
        page()->handle(nullptr, EC_LOGIN, 0);
        frames(2);
        if (auto *login = dynamic_cast<ZEFT_LOGIN_DIALOG *>(wm_toolkit.dialog_stack.back())) {
            login->user_name_field()->set_text("jim");
            login->password_field()->set_text("secret");
            online_box_rect("user_field", login->user_name_field());
            online_box_rect("password_field", login->password_field());
        }
        show("login");

        start_screen_logged_in(fake_reply("<SUCCESS sessionid=\"41\"/>"));
        show("none");

        // The sandbox mode is what adds "(SANDBOX MODE)" to the heading of the list.
        app_state.sandbox = true;
        start_screen_logged_in(four_leagues());
        frames(4);
        show("four");
        // The user's data must be waiting at the server before EC_PROFILE is handled.
        server.queue_reply(fake_reply(
            "<SUCCESS sessionid=\"41\"/><USERDATA username=\"jim\" firstname=\"Jim\" lastname=\"Hart\"/>"));
        page()->handle(nullptr, EC_PROFILE, 0);
        show("profile");

        start_screen_logged_in(many_leagues());
        show("many");
    }
    stop_using_fake_league_server();
    free_current_skin();
    online_box_report("end");
}

TEST(OnlineBoxScreenshot, OnlineBoxAsThePlayerSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    for (const auto &[screen_width, screen_height] : {std::pair{1280, 1024}, std::pair{1024, 768}}) {
        const int W = screen_width, H = screen_height;   // a lambda below takes them
        const std::string size = std::to_string(W) + "x" + std::to_string(H);
        SCOPED_TRACE(size);
        SCREENSHOT_REPORT report("/tmp/kvrn_online_box_test_XXXXXX");
        ASSERT_TRUE(report.made());
        report.watch(start_window_child(server->name(), "OnlineBoxScreenshot.ChildShowsTheOnlineBox",
                                        {{"KVRN_ONLINE_BOX_REPORT", report.path()},
                                         {"KVRN_ONLINE_BOX_WIDTH", std::to_string(W)},
                                         {"KVRN_ONLINE_BOX_HEIGHT", std::to_string(H)}}));
        // A left of -1 means that the window has not been found yet. Once it is known the search
        // is skipped, since the same window serves all stages.
        int left = -1, top = -1;
        std::vector<std::vector<uint32_t>> shots;
        bool is_ready = true;
        for (const char *stage : ONLINE_BOX_STAGES) {
            // After one failed stage the && chain waits for nothing more, but the loop still adds
            // a picture and sends "seen" for the others. So the child is not left waiting, and the
            // pictures keep the same index as the stages.
            is_ready = is_ready && report.wait_for(stage) &&
                       (left >= 0 || server->window_origin(ONLINE_BOX_TITLE, &left, &top));
            shots.push_back(SCREENSHOT_REPORT::shot_when(is_ready, *server));
            report.tell(std::string(stage) + " seen");
        }
        // The child is ended before the first ASSERT about its work, because a failing ASSERT
        // leaves the function at once.
        const int status = report.end_child();
        const std::string lines = report.lines();
        ASSERT_TRUE(is_ready) << lines;
        EXPECT_EQ(lines.find("login failed"), std::string::npos) << lines;
        auto check = [&](int index) {
            const char *stage = ONLINE_BOX_STAGES[index];
            SCREENSHOT_CHECK shot(shots[size_t(index)], server->width(), left, top, W, H, lines, stage);
            EXPECT_FALSE(shot.save(std::string(stage) + "_" + size).empty());
            return shot;
        };

        const SCREENSHOT_CHECK off = check(0);
        EXPECT_TRUE(off.shows("ENTRY_SCREEN_LOGIN_BUTTON", "Login"));
        EXPECT_TRUE(off.shows("ENTRY_SCREEN_BROWSE_BUTTON", "Browse Leagues"));
        EXPECT_EQ(rect_of(lines, "off_panel").height, 480);
        EXPECT_EQ(lines.find("off_list"), std::string::npos);

        // The two fields of the login form apart, with the dialog's colour
        // between them, not one white block.
        const SCREENSHOT_CHECK login = check(1);
        EXPECT_TRUE(login.shows("DIALOG_TITLE", "Login to KVRN Online League Server"));
        EXPECT_TRUE(login.shows("DIALOG_TEXT_EDIT", "jim"));
        const RECT user = rect_of(lines, "user_field"), password = rect_of(lines, "password_field");
        EXPECT_GE(password.y, user.y + user.height + 2) << lines;
        // The middle of the gap between the fields: with the first at y 100 and 20 high and the
        // second at y 126, it is 120 + 6 / 2 = 123. Its colour must differ from that of a point
        // just inside the upper field.
        const int gap_y = user.y + user.height + (password.y - user.y - user.height) / 2;
        EXPECT_NE(login.at(user.x + user.width / 2, gap_y), login.at(user.x + user.width / 2, user.y + 2));

        const SCREENSHOT_CHECK none = check(2);
        for (const auto &[style, caption] : {std::pair{"ENTRY_SCREEN_LOGOUT_BUTTON", "Logout"},
                                              std::pair{"ENTRY_SCREEN_PROFILE_BUTTON", "Profile"},
                                              std::pair{"ENTRY_SCREEN_BROWSE_BUTTON", "Browse Leagues"}})
            EXPECT_TRUE(none.shows(style, caption)) << caption;
        EXPECT_EQ(rect_of(lines, "none_panel").height, 480);
        EXPECT_EQ(lines.find("none_list"), std::string::npos);

        const SCREENSHOT_CHECK four = check(3);
        EXPECT_TRUE(four.shows("ENTRY_SCREEN_LIST_HEADER_MIDDLE", "jim - Online Leagues (SANDBOX MODE)"));
        for (const char *row : {"* Capital League (2 teams)", "Coast League (Dover Gulls: 7-8, .467)",
                                "Valley League (Elmira)", "Open League"})
            EXPECT_TRUE(four.shows("GRID_ONLINE_ENTRY", row)) << row;
        // The panel is 532 high with one row and grows by 20 for each further one, so four rows
        // give 532 + 3 * 20 = 592. The list is its heading of 20, the rows and one more pixel:
        // 101.
        EXPECT_EQ(rect_of(lines, "four_panel").height, 592);
        EXPECT_EQ(rect_of(lines, "four_list").height, 20 + 4 * 20 + 1);
        size_t downloads = 0;
        std::istringstream report_lines(lines);
        for (std::string line; std::getline(report_lines, line);)
            if (line.rfind("widget four GRID_ONLINE_ENTRY ", 0) == 0 && line.size() > 9 &&
                line.compare(line.size() - 9, 9, " Download") == 0)
                ++downloads;
        EXPECT_EQ(downloads, 3u) << "none for the league whose files are at its version";

        const SCREENSHOT_CHECK profile = check(4);
        EXPECT_TRUE(profile.shows("DIALOG_TITLE", "Edit Profile"));
        EXPECT_TRUE(profile.shows("", "Confirm Password"));

        // Every league has its row; the list shows as many as fit.
        const SCREENSHOT_CHECK many = check(5);
        // The panel grows row by row until it reaches H - 100 or every league has a row. At 1024
        // the 14 rows end it, with a height of 792 and a list of 301. At 768 the limit is 668, so
        // it stops at 8 rows, with a height of 672 and a list of 181. The limit is tested before a
        // row is added, so the height may pass it by less than one row.
        int rows = 1, height = 532;
        while (height < H - 100 && rows < 14) {
            height += 20;
            ++rows;
        }
        EXPECT_EQ(rect_of(lines, "many_panel").height, height);
        EXPECT_EQ(rect_of(lines, "many_list").height, 20 + rows * 20 + 1);
        // 768 high the list holds fewer rows than leagues and scrolls;
        // 1024 high every league has a row.
        EXPECT_EQ(rows < 14, H < 1024) << rows << " rows";
        EXPECT_TRUE(many.shows("GRID_ONLINE_ENTRY", "* League 1"));
        // The child is a test run of its own, and a failed expectation in it shows up here as an
        // exit status other than 0. WIFEXITED also rules out an end by a signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
    }
}

}   // namespace
