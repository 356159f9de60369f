// online_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024
// x 768 shows the start page with two online dialogs over it in turn:
// Add-Ons Central with its add-on list, the selected add-on's details and
// the server list, and the FTP team-file dialog after a run, its team dates
// coloured. Each picture is written beside the test program
// (online_dialog_<name>.png) and checked at the rectangles the child
// reports. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/start_page.h"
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
#include "support/screenshot_report.h"
#include "support/scripted_team_file_run.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int ONLINE_DIALOGS_WIDTH = 1024, ONLINE_DIALOGS_HEIGHT = 768;
const char *const ONLINE_DIALOGS_TITLE = "KVRN 13 online dialogs test";
const char *const ONLINE_DIALOGS_NAMES[] = {"addons", "team_files"};

std::string online_dialogs_report_path;

void online_dialogs_report(const std::string &line)
{
    std::ofstream(online_dialogs_report_path, std::ios::app) << line << "\n";
}

std::string online_dialogs_rect(const WM_SCREEN_OBJECT *object)
{
    if (!object)
        return "0 0 0 0";
    return std::to_string(object->x) + " " + std::to_string(object->y) + " " + std::to_string(object->width) + " "
           + std::to_string(object->height);
}

class OnlineDialogsScreenshot : public EngineLeagueFixture {
protected:
    OnlineDialogsScreenshot() : EngineLeagueFixture(3) {}

    // Two add-ons and a second server in "addons.xml"; the hosts never
    // answer, so the servers show "*", and the add-ons stay listed because
    // their archives were downloaded.
    void write_addons_list()
    {
        FOLDER addons;
        ASSERT_TRUE(addons.set_path("$MYUSERDATA/addons/downloads", true));
        write_file_text(addons.native_path("classic_logos.tgz"), "archive");
        write_file_text(addons.native_path("sounds.tar"), "archive");
        ASSERT_TRUE(addons.go_to_parent());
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
        old.subtract_days(3);
        team(1).team_file_date = old;
        team(2).team_file_date = world().current_date;
        auto run = std::make_unique<SCRIPTED_TEAM_FILE_RUN>(&database, TEAM_FILE_RUN_SHOWN);
        run->outcomes[1] = {TEAM_FILE_LOADED, 0};
        run->outcomes[2] = {TEAM_FILE_LOADED, 7};
        run->outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
        SCRIPTED_TEAM_FILE_RUN *kept = run.get();
        auto *dialog = new DOWNLOAD_LEAGUE_FILES(std::move(run));
        kept->start_download();   // as the button does; the frames run it
        return dialog;
    }

    void report_rectangles(DIALOG_BASE *dialog)
    {
        online_dialogs_report("dialog " + online_dialogs_rect(dialog));
        if (auto *addons = dynamic_cast<ADDONS_DIALOG *>(dialog)) {
            online_dialogs_report("list " + online_dialogs_rect(addons->addon_grid()->get_cell_object(1, 0)));
            online_dialogs_report("details " + online_dialogs_rect(addons->detail_grid()->get_cell_object(1, 1)));
            online_dialogs_report("servers " + online_dialogs_rect(addons->server_grid()->get_cell_object(2, 0)));
        } else if (auto *files = dynamic_cast<TEAM_FILES_DIALOG *>(dialog)) {
            online_dialogs_report("old_date " + online_dialogs_rect(files->grid_control()->get_cell_object(1, 5)));
            online_dialogs_report("current_date " + online_dialogs_rect(files->grid_control()->get_cell_object(2, 5)));
            online_dialogs_report("import " + online_dialogs_rect(files->grid_control()->get_cell_object(2, 4)));
        }
    }

    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new START_PAGE(&manager);
        start->install_content_page();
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
            if (auto *addons = dynamic_cast<ADDONS_DIALOG *>(dialog)) {
                ADDONS_DIALOG::handle_callback(addons, reinterpret_cast<intptr_t>(addons), ADDONS_SELECT_BASE);
                frames(5);
            }
            report_rectangles(dialog);
            const std::string name = ONLINE_DIALOGS_NAMES[index];
            online_dialogs_report("shown " + name);
            wait_for_parent_line(online_dialogs_report_path, "seen " + name, [&] { frames(1); });
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        online_dialogs_report("end");
    }
};

TEST_F(OnlineDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_ONLINE_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by OnlineDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    online_dialogs_report_path = path;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    write_addons_list();

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = ONLINE_DIALOGS_TITLE;
    mode.width = ONLINE_DIALOGS_WIDTH;
    mode.height = ONLINE_DIALOGS_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_dialogs();
    free_current_skin();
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
    std::vector<IMAGE> pictures(2);
    bool all_shown = true;
    for (int index = 0; index < 2; ++index) {
        const std::string name = ONLINE_DIALOGS_NAMES[index];
        int left = -1, top = -1;
        const bool shown = report.wait_for("shown " + name) && server.window_origin(ONLINE_DIALOGS_TITLE, &left, &top);
        const std::vector<uint32_t> shot = report.shot_when(shown, server);
        report.tell("seen " + name);
        all_shown = all_shown && shown && !shot.empty();
        if (!shown || shot.empty())
            break;
        crop_window(shot, server.width(), left, top, ONLINE_DIALOGS_WIDTH, ONLINE_DIALOGS_HEIGHT, &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), ("online_dialog_" + name + ".png").c_str()));
    }
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;

    auto count_in = [](IMAGE &picture, const RECT &r, auto matches) {
        int found = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                found += matches(*picture.pixel_address(px, py)) ? 1 : 0;
        return found;
    };
    const auto dark = [](uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && ((p >> 16) & 0xFF) < 0x80; };
    const auto red = [](uint32_t p) { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; };
    const auto green = [](uint32_t p) { return ((p >> 8) & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; };
    // The add-on's title in the list, its details and the servers, each
    // with its text.
    for (const char *part : {"list", "details", "servers"})
        EXPECT_GT(count_in(pictures[0], rect_of(lines, part), dark), 10) << part << lines;
    // The team dates after the run: red before today, green from today.
    EXPECT_GT(count_in(pictures[1], rect_of(lines, "old_date"), red), 10) << lines;
    EXPECT_EQ(count_in(pictures[1], rect_of(lines, "old_date"), green), 0) << lines;
    EXPECT_GT(count_in(pictures[1], rect_of(lines, "current_date"), green), 10) << lines;
    EXPECT_GT(count_in(pictures[1], rect_of(lines, "import"), dark), 5) << lines;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
