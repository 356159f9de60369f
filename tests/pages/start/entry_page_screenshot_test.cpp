// entry_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the start screen offline: the panel with its
// boxes and buttons, the greyed Login, the five link pairs and the version
// line; then the "Quit Program" question over it. Skipped where Xvfb or the
// X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "pages/start/entry_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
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
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace fs = std::filesystem;

namespace {

// Shows the start screen and the dialogs opened from it in a real window, and compares pictures of
// them with the expected texts and positions. The parent test starts the child once for each
// window size and finds its window by this title. Both use one report file: the child writes what
// is on screen and then a stage name, and goes on drawing until the parent's "seen" line. The
// parent takes its picture before it answers, and does its checking after the child has ended.
const char *const ENTRY_SHOT_TITLE = "KVRN 13 start screen test";

// Set by the child from its environment before it reports anything.
std::string entry_shot_report_path;

void entry_shot_report(const std::string &line)
{
    // Both processes write to this file, so lines are appended, and the stream closes with the
    // statement to make each line readable at once.
    std::ofstream(entry_shot_report_path, std::ios::app) << line << "\n";
}

void entry_shot_rect(const std::string &name, const WM_SCREEN_OBJECT *object)
{
    // The parent reads these lines back with rect_of. In the 1280 x 1024 window the panel's line
    // is "panel 300 242 700 480".
    entry_shot_report(name + " " + std::to_string(object->x) + " " + std::to_string(object->y) + " " +
                      std::to_string(object->width) + " " + std::to_string(object->height));
}

TEST(EntryPageScreenshot, ChildShowsTheStartScreen)
{
    const char *path = std::getenv("KVRN_ENTRY_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by EntryPageScreenshot.StartScreenAsThePlayerSeesIt under Xvfb";
    entry_shot_report_path = path;
    TEST_HOME home;
    // The width and height variables must be set whenever the report path is, as the parent does.
    ASSERT_TRUE(open_skinned_window(home, ENTRY_SHOT_TITLE, std::atoi(std::getenv("KVRN_ENTRY_SHOT_WIDTH")),
                                    std::atoi(std::getenv("KVRN_ENTRY_SHOT_HEIGHT"))));
    message_wait_ms = 10;
    // Marks this question as already asked. The stages below report whichever dialog is on top, so
    // an extra one would be taken for the one expected.
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    {
        DATABASE league("Pennant Race.lg");
        // A plain pointer to a local object, which is why it is set back to null before the block
        // ends. The league's file name also supplies the "Pennant Race" the parent looks for in
        // the tooltip.
        app_state.database = &league;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        create_entry_page(&manager);
        frames(10);
        // The cast is not checked, so the area must hold the entry page by now.
        auto *page = static_cast<ENTRY_PAGE *>(manager.get_area_page(AREA_START_PAGE));
        entry_shot_rect("panel", page->panel);
        entry_shot_rect("continue", page->continue_button);
        entry_shot_rect("login", page->login_button);
        entry_shot_rect("version", page->version_text);
        // Each link caption whole inside its button.
        for (WM_BUTTON *link : page->link_captions) {
            // Measured in the font the button itself uses. An equal width still fits: 120 in a
            // button of 120 is whole, 121 is cut.
            const int needed = widget_text_width(resolve_widget_font(link->font_id, link->font_x_size,
                                                                     link->font_y_size),
                                                 link->get_caption());
            entry_shot_report(std::string("caption ") + (needed <= link->width ? "fits " : "is cut ") +
                              link->get_caption());
        }
        entry_shot_report(std::string("continue tip ") + page->continue_button->get_tooltip()->get_text());
        // The icons draw their skin pictures, not a blank button.
        for (WM_BUTTON *icon : page->link_icons)
            entry_shot_report(std::string("icon ") + (icon->has_state_images() ? "pictured" : "blank"));
        // The parent expects 0 here: the content area has to be hidden while the start screen is
        // up.
        entry_shot_report(std::string("content visible ") +
                          std::to_string(manager.areas[AREA_CONTENT].root->visible));
        entry_shot_report(screen_tree_lines("start", manager.areas[AREA_START_PAGE].root.get()));
        // Comes after the rectangles, captions and tree, because the parent starts its work on
        // this stage when it reads the name.
        entry_shot_report("start");
        wait_for_parent_line(entry_shot_report_path, "start seen", [&] { frames(1); });
        // The command goes straight to the page's handler with no sender, so this test needs no
        // mouse.
        page->handle(nullptr, EC_EXIT, 0);
        frames(10);
        // The page and the dialog over it are reported under the same stage name, so that the
        // check of the picture knows both.
        entry_shot_report(screen_tree_lines("quit", manager.areas[AREA_START_PAGE].root.get()));
        // back() needs a dialog on the stack, so the ten frames above must have been enough to
        // bring it up.
        entry_shot_report(screen_tree_lines("quit", wm_toolkit.dialog_stack.back()));
        entry_shot_report("quit");
        wait_for_parent_line(entry_shot_report_path, "quit seen", [&] { frames(1); });
        // Ends because each call takes the top dialog off the stack. Emptying it makes the next
        // back() refer to the next stage's dialog.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        frames(4);
        // Nothing is opened here directly; the frames that follow notice the flag and put up the
        // dialog.
        app_state.show_debug_dialog = true;
        frames(10);
        entry_shot_report(screen_tree_lines("debug", manager.areas[AREA_START_PAGE].root.get()));
        entry_shot_report(screen_tree_lines("debug", wm_toolkit.dialog_stack.back()));
        entry_shot_report("debug");
        wait_for_parent_line(entry_shot_report_path, "debug seen", [&] { frames(1); });
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        frames(4);
        // The previous version's import: the world.dat chooser, then the
        // new game's name.
        page->handle(nullptr, EC_IMPORT, 0);
        frames(10);
        entry_shot_report(screen_tree_lines("import", wm_toolkit.dialog_stack.back()));
        entry_shot_report("import");
        wait_for_parent_line(entry_shot_report_path, "import seen", [&] { frames(1); });
        // The chooser is not removed here first, so the question for the name is read from the top
        // of the stack.
        page->handle(nullptr, EC_IMPORT_CONFIRM, 0);
        frames(10);
        entry_shot_report(screen_tree_lines("import_name", wm_toolkit.dialog_stack.back()));
        entry_shot_report("import_name");
        wait_for_parent_line(entry_shot_report_path, "import_name seen", [&] { frames(1); });
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // Must come before the league is destroyed at the end of the block, or app_state would
        // point to a dead object.
        app_state.database = nullptr;
    }
    // Freed after the block, when the page manager and its pages no longer exist.
    free_current_skin();
    entry_shot_report("end");
}

TEST(EntryPageScreenshot, StartScreenAsThePlayerSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    for (const auto &[W, H] : {std::pair{1280, 1024}, std::pair{1024, 768}}) {
        const std::string size = std::to_string(W) + "x" + std::to_string(H);
        SCOPED_TRACE(size);
        // A new report for each size, so that lines from the first run cannot satisfy the checks
        // of the second.
        SCREENSHOT_REPORT report("/tmp/kvrn_entry_page_test_XXXXXX");
        ASSERT_TRUE(report.made());
        report.watch(start_window_child(server->name(), "EntryPageScreenshot.ChildShowsTheStartScreen",
                                        {{"KVRN_ENTRY_SHOT_REPORT", report.path()},
                                         {"KVRN_ENTRY_SHOT_WIDTH", std::to_string(W)},
                                         {"KVRN_ENTRY_SHOT_HEIGHT", std::to_string(H)}}));
        int left = -1, top = -1;
        // The window's origin is asked for once the child has reported, since the window exists by
        // then.
        const bool ready = report.wait_for("start") && server->window_origin(ENTRY_SHOT_TITLE, &left, &top);
        // The picture has to be taken before "start seen" is written, because the child then moves
        // on to the next dialog.
        const std::vector<uint32_t> start_shot = SCREENSHOT_REPORT::shot_when(ready, *server);
        report.tell("start seen");
        // Each wait depends on the stage before it, so a child that stopped early costs one
        // timeout and not one for each stage left. The answers are sent regardless.
        const bool asked = ready && report.wait_for("quit");
        const std::vector<uint32_t> quit_shot = SCREENSHOT_REPORT::shot_when(asked, *server);
        report.tell("quit seen");
        const bool debug_shown = asked && report.wait_for("debug");
        const std::vector<uint32_t> debug_shot = SCREENSHOT_REPORT::shot_when(debug_shown, *server);
        report.tell("debug seen");
        const bool import_shown = debug_shown && report.wait_for("import");
        const std::vector<uint32_t> import_shot = SCREENSHOT_REPORT::shot_when(import_shown, *server);
        report.tell("import seen");
        const bool name_shown = import_shown && report.wait_for("import_name");
        const std::vector<uint32_t> name_shot = SCREENSHOT_REPORT::shot_when(name_shown, *server);
        report.tell("import_name seen");
        // The child is ended before the report is read, so that lines holds everything it wrote.
        const int status = report.end_child();
        const std::string lines = report.lines();
        ASSERT_TRUE(ready && asked) << lines;

        // The panel and its buttons where the layout puts them.
        const RECT panel = rect_of(lines, "panel");
        // For 1280 x 1024 this gives x = 290 + 10 = 300 and y = 272 - 30 = 242; for 1024 x 768 it
        // gives 172 and 114.
        EXPECT_EQ(panel.x, (W - 700) / 2 + 10);
        EXPECT_EQ(panel.y, (H - 480) / 2 - 30);
        EXPECT_EQ(panel.width, 700);
        EXPECT_EQ(panel.height, 480);
        const RECT continue_rect = rect_of(lines, "continue"), login = rect_of(lines, "login");
        // Measured from the panel's corner, so the same numbers hold at both window sizes.
        EXPECT_EQ(continue_rect.x - panel.x, 22);
        EXPECT_EQ(continue_rect.y - panel.y, 116);
        EXPECT_EQ(login.y - panel.y, 408);
        // The version line keeps to the bottom edge, at y 1008 in the larger window and 752 in the
        // smaller.
        EXPECT_EQ(rect_of(lines, "version").y, H - 16);
        EXPECT_NE(lines.find("continue tip Continue Pennant Race\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("content visible 0\n"), std::string::npos) << lines;

        const SCREENSHOT_CHECK start(start_shot, server->width(), left, top, W, H, lines, "start");
        EXPECT_FALSE(start.save("start_" + size).empty());
        // Kept in a variable because the table below stores a pointer into its text.
        const std::string version = entry_page_version_text();
        const std::pair<const char *, const char *> buttons[] = {
            {"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue"},
            {"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"},
            {"ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start"},
            {"ENTRY_SCREEN_HISTORICAL_BUTTON", "Historical League"},
            {"ENTRY_SCREEN_CUSTOM_BUTTON", "Custom League"},
            {"ENTRY_SCREEN_QUICKSTART_BUTTON", "Quick Start Files"},
            {"ENTRY_SCREEN_IMPORT_BUTTON", "Import League"},
            {"ENTRY_SCREEN_PREFERENCES_BUTTON", "Preferences"},
            {"ENTRY_SCREEN_LOGIN_BUTTON", "Login"},
            {"ENTRY_SCREEN_EXIT_BUTTON", "Exit"},
            {"ENTRY_SCREEN_KVRN_LOGO", "KVRN 13"},
            {"ENTRY_SCREEN_HEADLINE", "WELCOME TO KORVENFIELD BASEBALL!"},
            {"ENTRY_SCREEN_HEADLINE", "KVRN ONLINE LEAGUES"},
            {"ENTRY_SCREEN_BACKGROUND", ""},
            {"ENTRY_SCREEN_BOX", ""},
            {"ENTRY_SCREEN_VERSION_TEXT", version.c_str()}};
        for (const auto &[style, text] : buttons)
            EXPECT_TRUE(start.shows(style, text)) << style << " " << text;
        for (const char *text : {"Visit the Official Website", "Visit the Forums", "Add-Ons Central",
                                 "Open the Online Manual", "View Game Credits"})
            EXPECT_TRUE(start.shows("ENTRY_SCREEN_SMALL_BUTTON", text)) << text;
        for (const char *icon : {"WEBSITE_BUTTON", "COMMUNITY_BUTTON", "ADD_ONS_BUTTON", "ONLINE_MANUAL_BUTTON",
                                 "CREDITS_BUTTON"})
            EXPECT_TRUE(start.shows(icon)) << icon;
        // Counts the child's "icon pictured" lines. A link icon without a picture is reported as
        // "icon blank" and leaves the count short of five.
        size_t pictured = 0;
        for (size_t at = lines.find("icon pictured\n"); at != std::string::npos;
             at = lines.find("icon pictured\n", at + 1))
            ++pictured;
        EXPECT_EQ(pictured, 5u) << lines;
        // The background picture: the sky at the top is no flat panel colour.
        EXPECT_NE(start.at(W / 2, 60), start.at(W / 2, H - 40));
        // The line break in the searched text makes the whole caption match, and a caption
        // reported as cut is not found.
        for (const char *text : {"Visit the Official Website", "Visit the Forums", "Add-Ons Central",
                                 "Open the Online Manual", "View Game Credits"})
            EXPECT_NE(lines.find(std::string("caption fits ") + text + "\n"), std::string::npos) << lines;

        const SCREENSHOT_CHECK quit(quit_shot, server->width(), left, top, W, H, lines, "quit");
        EXPECT_FALSE(quit.save("quit_" + size).empty());
        EXPECT_TRUE(quit.shows("DIALOG_TITLE", "Quit Program"));
        const SCREENSHOT_CHECK debug(debug_shot, server->width(), left, top, W, H, lines, "debug");
        EXPECT_FALSE(debug.save("debug_" + size).empty());
        EXPECT_TRUE(debug.shows("DIALOG_TITLE", "Debug Streams"));
        EXPECT_TRUE(debug.shows("DIALOG_LABEL_LEFT_ALIGNED", "HTTP Request Trace")) << lines;
        const SCREENSHOT_CHECK chooser(import_shot, server->width(), left, top, W, H, lines, "import");
        EXPECT_FALSE(chooser.save("import_" + size).empty());
        EXPECT_TRUE(chooser.shows("DIALOG_TITLE", "Select WORLD.DAT file from a KVRN 12 league folder...")) << lines;
        const SCREENSHOT_CHECK name(name_shot, server->width(), left, top, W, H, lines, "import_name");
        EXPECT_FALSE(name.save("import_name_" + size).empty());
        EXPECT_TRUE(name.shows("DIALOG_TITLE", "Destination Game Name")) << lines;
        // WIFEXITED comes first because a child killed by a signal has no exit status to read. A
        // failed check inside the child gives a status other than 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
    }
}

}   // namespace
