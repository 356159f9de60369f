// help_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768 shows
// the help dialog on the team page's roster help, built from the shipped
// templates, with its links to the index and the contents; a real click on
// the index link (xdotool) shows the help index. The pictures are written
// beside the test program (help_dialog_roster.png, help_dialog_index.png)
// and checked with the screen tree the child reports. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "browser/browser_navigation.h"
#include "browser/help/help_pages.h"
#include "browser/help/help_system.h"
#include "browser/widgets/html_link.h"
#include "dialogs/game/help_dialog.h"
#include "dialogs/game/help_opener.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/browser_panel/browser_view_links.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/folder_copy.h"

namespace fs = std::filesystem;

namespace {

// Shared by both processes: the child opens its window at this size, and the parent cuts the same
// size out of its shot.
constexpr int HELP_SHOT_WIDTH = 1024, HELP_SHOT_HEIGHT = 768;
// The parent finds the child's window on the server by this title, so both sides must use the same
// constant.
const char *const HELP_SHOT_TITLE = "KVRN 13 help dialog test";
// They go into the "shown" and "seen" lines and the picture file names. run_help() writes "index"
// as a literal, so the second name can't be changed here alone.
const char *const HELP_SHOT_NAMES[] = {"roster", "index"};
constexpr int HELP_SHOT_COUNT = 2;

// Set in the child from its environment; the parent reaches the same file through its own
// SCREENSHOT_REPORT.
std::string help_shot_report_path;

// Opens, appends and closes on each call, so the text is in the file before the child goes on and
// the parent can read it at once. Callers supply their own line ends.
void help_shot_report(const std::string &text)
{
    std::ofstream(help_shot_report_path, std::ios::app) << text;
}

// The first link of the tree (grid cells included) to that address.
HTML_LINK *find_link(WM_SCREEN_OBJECT *root, const char *address)
{
    // Accepting null lets the grid search below pass a cell on without testing it first.
    if (!root)
        return nullptr;
    if (auto *link = dynamic_cast<HTML_LINK *>(root); link && link->address == address)
        return link;
    // Depth first: a link deep under the first child is found before one directly under the
    // second.
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (HTML_LINK *found = find_link(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), address))
            return found;
    // The cells are reached through the rows, apart from the child list. A null row is skipped by
    // the loop condition, and the column count is read from each row, so rows may differ in
    // length. The cast only fits the cell to this function's parameter; the search changes
    // nothing.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row) {
            const GRID_ROW *cells = grid->get_row(row);
            for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column)
                if (HTML_LINK *found = find_link(const_cast<WM_SCREEN_OBJECT *>(cells->cell(column)), address))
                    return found;
        }
    return nullptr;
}

class HelpScreenshot : public EngineLeagueFixture {
protected:
    HelpScreenshot() : EngineLeagueFixture(3) {}

    void prepare_help()
    {
        report_templates::install_shipped_templates();
        app_state.config.set_for_run("online_mode", 0);
        // Creates the help system whose templates folder receives the shipped files below; copying
        // first would have no target.
        ASSERT_TRUE(help_system_construct());
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/help/templates").c_str()));
        ASSERT_TRUE(copy_tree(shipped, help_system()->templates_folder, true, true));
        UI_GAME_HOOKS hooks;
        // Fills the local set only. The installation on the next line is what puts the hooks in
        // force.
        set_help_hooks(&hooks);
        install_ui_game_hooks(hooks);
        install_browser_view_links();
        install_browser_panel_links();
    }

    void run_help()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        // Pumping the window's messages is what brings in the parent's click, so each wait in this
        // function has to keep calling this.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        open_help_page(nullptr, 2, 3, 4);   // the team page's roster tab
        frames(15);
        HELP_DIALOG *dialog = nullptr;
        // Without a break the last help dialog in the stack wins; one is expected.
        for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
            if (auto *help = dynamic_cast<HELP_DIALOG *>(object))
                dialog = help;
        if (!dialog) {
            // The closing line is written on this early way out too, so the report ends as a full
            // run's does.
            help_shot_report("no dialog\nend\n");
            return;
        }
        const std::string name = HELP_SHOT_NAMES[0];
        help_shot_report("page " + name + " " + dialog->browser_control()->url + "\n");
        const HTML_LINK *index = find_link(dialog, "help_index.html");
        help_shot_report(std::string("index link ") + (index ? "found" : "missing") + "\n");
        // The centre of the link with a zero size, in the four-number form rect_of() reads. A link
        // at x 400 and 60 wide is reported as 430, which the parent can click without further
        // sums.
        if (index)
            help_shot_report("index_link " + std::to_string(index->x + index->width / 2) + " "
                             + std::to_string(index->y + index->height / 2) + " 0 0\n");
        // Written ahead of the "shown" line: once the parent reads that line, it counts on the
        // rest being there.
        help_shot_report(screen_tree_lines(name, dialog));
        help_shot_report("shown " + name + "\n");
        // The same file carries the answer back. Frames go on during the wait, so the window stays
        // alive while the parent takes its picture.
        wait_for_parent_line(help_shot_report_path, "seen " + name, [&] { frames(1); });
        // The parent clicks the index link on the real window; the frames
        // take the click until the dialog shows the index.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Ends when the click has led to the index or after 60 seconds. Without xdotool no click
        // comes, so the time runs out and the child still reports whatever page it has.
        while (dialog->browser_control()->url != "help_index.html" && std::chrono::steady_clock::now() < limit)
            frames(1);
        // The address may change before the page is drawn; these frames come before the tree and
        // the picture.
        frames(10);
        help_shot_report("page index " + dialog->browser_control()->url + "\n");
        // Back has the roster page to go to.
        const NAVIGATION_HISTORY *history = browser_navigation().history_of(BROWSER_PANEL_KIND::HELP_DIALOG);
        // After roster and index the current position is 1, so entry 0 is the roster page. At
        // position 0 the subtraction would give -1, which as a size_t is a huge index.
        if (history && history->current_index() > 0)
            help_shot_report("back to " + history->entry(size_t(history->current_index() - 1)).address + "\n");
        help_shot_report(screen_tree_lines("index", dialog));
        help_shot_report("shown index\n");
        wait_for_parent_line(help_shot_report_path, "seen index", [&] { frames(1); });
        remove_dialog_from_screen(nullptr, dialog, true);
        frames(3);
        help_shot_report("end\n");
    }
};

TEST_F(HelpScreenshot, ChildShowsTheHelp)
{
    // Only the parent test sets this variable. In an ordinary run of the test program it is
    // absent, and the test skips before it opens a window.
    const char *path = std::getenv("KVRN_HELP_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by HelpScreenshotParent.HelpAsTheUserSeesIt under Xvfb";
    help_shot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, HELP_SHOT_TITLE, HELP_SHOT_WIDTH, HELP_SHOT_HEIGHT));
    message_wait_ms = 10;
    prepare_help();
    run_help();
    // The installed hooks serve pages from the help system, so an empty set replaces them before
    // that system is destroyed.
    install_ui_game_hooks(UI_GAME_HOOKS());
    help_system_destroy();
    clear_templates();
    free_current_skin();
    app_state.config.set_for_run("online_mode", 2);
}

TEST(HelpScreenshotParent, HelpAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_help_shot_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // Runs one test of this program in a process of its own on the virtual display. The filter
    // must match the suite and test name above exactly.
    const pid_t child = start_window_child(server.name(), "HelpScreenshot.ChildShowsTheHelp",
                                           {{"KVRN_HELP_SHOT_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    std::vector<IMAGE> pictures(HELP_SHOT_COUNT);
    bool all_shown = true;
    // The click is optional: without the tool both pictures are still taken, and only the checks
    // on the index page are left out.
    const bool can_click = access("/usr/bin/xdotool", X_OK) == 0;
    for (int index = 0; index < HELP_SHOT_COUNT; ++index) {
        const std::string name = HELP_SHOT_NAMES[index];
        int left = -1, top = -1;
        // The window is looked up only after the child has reported the page; left and top are
        // then its corner on the server's screen.
        const bool shown = report.wait_for("shown " + name) && server.window_origin(HELP_SHOT_TITLE, &left, &top);
        const std::vector<uint32_t> shot = report.shot_when(shown, server);
        // Sent after the picture, because this line lets the child go on, and after the second
        // page it removes the dialog.
        report.tell("seen " + name);
        if (shown && index == 0 && can_click) {
            // The child reports positions inside its window, so the window's corner is added to
            // get the place on the screen.
            const RECT link = rect_of(report.lines(), "index_link");
            std::string output;
            // The display is set through env so that the pointer moves on the virtual server. With
            // --sync the click waits until the move has happened.
            capture_program_output({"/usr/bin/env", "DISPLAY=" + server.name(), "/usr/bin/xdotool", "mousemove",
                                    "--sync", std::to_string(left + link.x), std::to_string(top + link.y), "click",
                                    "1"},
                                   &output);
        }
        all_shown = all_shown && shown && !shot.empty();
        if (!shown || shot.empty())
            break;
        // The shot covers the whole server screen, hence its width as the row length; only the
        // window's part is kept.
        crop_window(shot, server.width(), left, top, HELP_SHOT_WIDTH, HELP_SHOT_HEIGHT, &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), ("help_dialog_" + name + ".png").c_str()));
    }
    // Comes before the first ASSERT that follows the loop, so a failed picture doesn't leave the
    // child running, and before the report is read for the checks.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;
    EXPECT_NE(lines.find("page roster help_team_page.roster.html"), std::string::npos) << lines;
    EXPECT_NE(lines.find("index link found"), std::string::npos) << lines;
    if (can_click) {
        EXPECT_NE(lines.find("page index help_index.html"), std::string::npos) << lines;
        // Searches from the "page index" line onwards, so the same words in the roster's tree
        // can't satisfy the check.
        EXPECT_NE(lines.find("The pages of the game:", lines.find("page index")), std::string::npos) << lines;
        EXPECT_NE(lines.find("back to help_team_page.roster.html"), std::string::npos) << lines;
    }
    // What a person reads: the title, the links row, the roster text and
    // the dialog's Back.
    for (const char *text : {"Korvenfield Baseball In-game Help", "Index", "Table of contents", "roster tab lists",
                             "Back"})
        EXPECT_NE(lines.find(text), std::string::npos) << text << "\n" << lines;
    // A failed assertion in the child shows only in its exit status, and a crash makes WIFEXITED
    // false, so both are tested.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
