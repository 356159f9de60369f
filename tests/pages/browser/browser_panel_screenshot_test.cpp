// browser_panel_screenshot_test.cpp - under Xvfb at 1024 x 768, a browser
// panel with the real browser shows a league's player report page; a click
// on a sort header reorders the career rows with the header and totals rows
// in place; after the page is scrolled, another page opened and Back taken
// through the main page history, the player page shows again scrolled where
// it was left; at its end his history shows a trade's clubs as links.
// Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "browser/browser.h"
#include "browser/browser_navigation.h"
#include "browser/browser_page_script.h"
#include "browser/widgets/html_link.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/page_history_navigation.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/links/browser_view.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "reports/players/player_report_page.h"
#include "reports/reports_links.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/season_league.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Drives a real window from two processes that talk through one report file. The parent test
// starts the child test on the shared X server and hands it the file's path in an environment
// variable. At a stage the child writes the widget tree and then the stage's bare name, and keeps
// drawing until the parent has taken its shot and answered with the name and "seen". After the
// last stage the parent ends the child and judges the pictures, trees and loose report lines
// together. The stages build on one another, so their order must be the same in both tests.
const char *const BROWSER_SHOT_TITLE = "KVRN 13 browser test";
constexpr int SHOT_WIDTH = 1024, SHOT_HEIGHT = 768;
std::string browser_shot_report_path;

// The stream is a temporary that closes at the end of the statement, so the line is in the file
// before the child goes on and the parent can wait for it. Append mode keeps what either side
// wrote earlier.
void browser_shot_report(const std::string &line)
{
    std::ofstream(browser_shot_report_path, std::ios::app) << line << "\n";
}

// Career rows under headers marked for sorting (name as text, home runs
// as numbers), striped, with a totals row that keeps its place.
const char *const CAREER_TABLE =
    "<html><head><title>Career</title><link rel=\"stylesheet\" type=\"text/css\" href=\"../styles.css\">"
    "<style>th.hsc { color: #FFFFFF } th.hsn { color: #FFFFFF }</style></head>"
    "<body class=\"report\"><div class=\"repdiv\"><table class=\"data player_list\" width=\"600\">"
    "<tr class=\"hsx\"><th class=\"hsc\">Team</th><th class=\"hsn\">Year</th><th class=\"hsn\">HR</th></tr>"
    "<tr class=\"g\"><td>Portland</td><td>2029</td><td>6</td></tr>"
    "<tr><td>Albany</td><td>2030</td><td>19</td></tr>"
    "<tr class=\"g\"><td>Tucson</td><td>2031</td><td>11</td></tr>"
    "<tr><td>Dover</td><td>2032</td><td>24</td></tr>"
    "<tr class=\"hsi\"><td>Total</td><td></td><td>60</td></tr>"
    "</table></div></body></html>";

// Gives null when the panel's browser is not a BROWSER. The child asks again after a change of
// page instead of keeping the old pointer, since the panel may by then hold another browser.
BROWSER *shown_browser(const BROWSER_PANEL *panel) { return dynamic_cast<BROWSER *>(panel->get_browser()); }

// The first sort header of the page, the texts of a column's cells in page
// order.
HTML_LINK *first_sort_header(const BROWSER *browser)
{
    // Walks the page script's children in list order, so the first match is the leftmost marked
    // header, "Team" in the career table. The cast to HTML_LINK gives null for other widgets and
    // passes over them.
    for (LLIST_NODE *node = browser->get_page_script()->child_list().first; node; node = node->next)
        if (auto *link = dynamic_cast<HTML_LINK *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            if (link->data_command == HTML_LINK_SORT_HEADER)
                return link;
    return nullptr;
}

TEST(BrowserPanelScreenshot, ChildShowsThePlayerPage)
{
    const char *path = std::getenv("KVRN_BROWSER_SHOT_REPORT");
    // Without the variable this is an ordinary run of the test program, where no window must be
    // opened; the parent sets it when it starts the child.
    if (!path)
        GTEST_SKIP() << "run by BrowserPanelScreenshot.PlayerPageAsTheUserSeesIt under Xvfb";
    browser_shot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, BROWSER_SHOT_TITLE, SHOT_WIDTH, SHOT_HEIGHT));
    message_wait_ms = 10;
    {
        // Declared first in this block, so it is destroyed last, after the page manager and the
        // league that are made below it.
        REPORT_TEMPLATES_SCOPE templates;
        install_reports();
        report_templates::install_shipped_templates();
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = 1901}, "BrowserShot.lg");
        ASSERT_TRUE(league.make_folder());
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
        // The career table asks for ../styles.css from the players folder, so the shipped sheet is
        // copied under that name to the league's html folder.
        ASSERT_TRUE(shipped.copy_file("styles_Default.css", *league.database.html_folder, "styles.css"));
        ASSERT_FALSE(league.database.active_players.empty());
        // His history names both clubs of a trade as the game writes it.
        const int32_t player_id = league.database.active_players.front()->player_id;
        // Written before the report page is made, because the history at that page's end is
        // checked for these words. The two links carry team numbers 1 and 2, which come back later
        // as the links' data.
        write_file_text(league.database.player_news_folder->native_path(
                            ("player_" + std::to_string(player_id) + "_history.txt").c_str()),
                        "20310412\t[G]Was traded by the <a href=\"../teams/team_1.html\">Chicago Coyotes</a> to the "
                        "<a href=\"../teams/team_2.html\">Texas Nomads</a>.\n");
        VOND_STRING name;
        // Also fills in the file name under which the panel opens the page below.
        make_player_report_page(player_id, &name);
        const FOLDER &players = *league.database.html_players_folder;

        install_browser_panel_links();
        reset_browser_navigation();
        PAGE_MANAGER manager;
        WM_SCREEN_OBJECT *root = manager.areas[AREA_CONTENT].root.get();
        root->show(false);
        // One step draws a frame and then handles the window's waiting messages. The same step
        // runs while the child waits for the parent, so the window stays painted when the shot is
        // taken.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto *panel = new BROWSER_PANEL(players, static_cast<int16_t>(root->width), static_cast<int16_t>(root->height),
                                        nullptr, 0, 0, 0, name.c_str());
        panel->move_to(root->x, root->y);
        root->add_child(panel, false);
        // The page as a game page's panel records it.
        browser_view_link().add_page_history_entry(nullptr, panel->get_browser());
        frames(10);
        BROWSER *browser = shown_browser(panel);
        ASSERT_NE(browser, nullptr);
        ASSERT_NE(browser->page_grid(), nullptr);
        browser_shot_report("title " + browser->page_title);
        // The tree goes out before the bare stage name. The parent wakes on the name, so by then
        // the whole tree is in the file.
        browser_shot_report(screen_tree_lines("player", root));
        browser_shot_report("player");
        // Holds the page still until the parent has its picture; without the wait the shot could
        // show the scrolled page or the table instead.
        wait_for_parent_line(browser_shot_report_path, "player seen", [&] { frames(1); });

        // Scrolled down, then away to a table of marked columns.
        WM_GRID *grid = browser->page_grid();
        // The grid's value counts what is left below, so the range is the top of the page and 0
        // its end. A range of 900 gives 700, which is 200 down from the top; a range of 150 gives
        // 0 and not -50.
        const int32_t scroll = std::max(0, grid->scroll_range() - 200);
        grid->set_parameter(scroll);
        frames(2);
        // Records the grid's value and the page script's own scroll position, as both have to come
        // back after Back is taken.
        browser_shot_report("left at " + std::to_string(scroll) + " "
                            + std::to_string(browser->get_page_script()->scrolled()));
        write_file_text(players.native_path("career_table.html"), CAREER_TABLE);
        request_browser_page(players, "career_table.html");
        frames(3);
        browser = shown_browser(panel);
        browser_shot_report("away " + std::string(browser->address.c_str()));
        HTML_LINK *header = first_sort_header(browser);
        ASSERT_NE(header, nullptr);
        browser_shot_report("header " + std::string(header->get_caption()));
        browser_shot_report(screen_tree_lines("table", root));
        browser_shot_report("table");
        wait_for_parent_line(browser_shot_report_path, "table seen", [&] { frames(1); });
        // The click is handed straight to the panel's callback with the header's list node as its
        // value, so the test does not depend on where the pointer is.
        BROWSER_PANEL::handle_callback(header, reinterpret_cast<intptr_t>(header->node), BROWSER_CLICKED_LINK);
        frames(4);
        browser_shot_report(screen_tree_lines("sorted", root));
        browser_shot_report("sorted");
        wait_for_parent_line(browser_shot_report_path, "sorted seen", [&] { frames(1); });

        navigate_page_history(true, false);
        frames(4);
        browser = shown_browser(panel);
        // Has the same two numbers in the same order as the "left at" line, so the parent can look
        // for that pair again behind the address.
        browser_shot_report("back " + std::string(browser->address.c_str()) + " "
                            + std::to_string(browser->page_grid()->scroll_value()) + " "
                            + std::to_string(browser->get_page_script()->scrolled()));
        browser_shot_report(screen_tree_lines("back", root));
        browser_shot_report("back");
        wait_for_parent_line(browser_shot_report_path, "back seen", [&] { frames(1); });

        // Down to the history at the page's end (the grid counts what is
        // left below).
        browser->page_grid()->set_parameter(0);
        frames(2);
        // Writes command, data and caption for the links of the page. A club's line ends in, for
        // example, "1 Chicago Coyotes", where 1 is the team number out of team_1.html.
        for (LLIST_NODE *node = browser->get_page_script()->child_list().first; node; node = node->next)
            if (auto *link = dynamic_cast<HTML_LINK *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                browser_shot_report("link " + std::to_string(link->data_command) + " " + std::to_string(link->data)
                                    + " " + link->get_caption());
        browser_shot_report(screen_tree_lines("history", root));
        browser_shot_report("history");
        wait_for_parent_line(browser_shot_report_path, "history seen", [&] { frames(1); });
        root->remove_child(panel, true, false);
        // The navigation state and the view link are shared beyond this test, so both are put back
        // once the panel has left the tree.
        reset_browser_navigation();
        install_browser_view_link({});
    }
    // The block above has ended, so the page manager with its widgets is gone before the skin they
    // were drawn with is freed.
    free_current_skin();
    // A failed ASSERT returns from the test early, so this line in the report tells that the child
    // came through all its stages.
    browser_shot_report("end");
}

TEST(BrowserPanelScreenshot, PlayerPageAsTheUserSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_browser_panel_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server->name(), "BrowserPanelScreenshot.ChildShowsThePlayerPage",
                                    {{"KVRN_BROWSER_SHOT_REPORT", report.path()}}));
    int left = -1, top = -1;
    // The origin is asked for after the first stage is reported, when the window is sure to exist.
    // It is read once and serves all five shots, as the child does not move the window.
    const bool shown = report.wait_for("player") && server->window_origin(BROWSER_SHOT_TITLE, &left, &top);
    const std::vector<uint32_t> player_shot = SCREENSHOT_REPORT::shot_when(shown, *server);
    // Told whether or not the stage was reached, so a child that is late does not hang waiting for
    // an answer.
    report.tell("player seen");
    // The flags form a chain: a stage that was missed makes the later waits fall through at once
    // instead of running out one by one.
    const bool table = shown && report.wait_for("table");
    const std::vector<uint32_t> table_shot = SCREENSHOT_REPORT::shot_when(table, *server);
    report.tell("table seen");
    const bool sorted = table && report.wait_for("sorted");
    const std::vector<uint32_t> sorted_shot = SCREENSHOT_REPORT::shot_when(sorted, *server);
    report.tell("sorted seen");
    const bool back = sorted && report.wait_for("back");
    const std::vector<uint32_t> back_shot = SCREENSHOT_REPORT::shot_when(back, *server);
    report.tell("back seen");
    const bool history = back && report.wait_for("history");
    const std::vector<uint32_t> history_shot = SCREENSHOT_REPORT::shot_when(history, *server);
    report.tell("history seen");
    // The child is ended before the report is read, so the lines are complete and can go into the
    // failure messages.
    const int status = report.end_child();
    const std::string lines = report.lines();
    // The table flag needs no mention, because sorted can be true only if table was.
    ASSERT_TRUE(shown && sorted && back && history) << lines;

    const SCREENSHOT_CHECK player(player_shot, server->width(), left, top, SHOT_WIDTH, SHOT_HEIGHT, lines, "player");
    EXPECT_FALSE(player.save("player").empty());
    const SCREENSHOT_CHECK table_page(table_shot, server->width(), left, top, SHOT_WIDTH, SHOT_HEIGHT, lines,
                                      "table");
    EXPECT_FALSE(table_page.save("table").empty());
    const SCREENSHOT_CHECK sorted_page(sorted_shot, server->width(), left, top, SHOT_WIDTH, SHOT_HEIGHT, lines,
                                       "sorted");
    EXPECT_FALSE(sorted_page.save("sorted").empty());
    const SCREENSHOT_CHECK back_page(back_shot, server->width(), left, top, SHOT_WIDTH, SHOT_HEIGHT, lines, "back");
    EXPECT_FALSE(back_page.save("back").empty());
    const SCREENSHOT_CHECK history_page(history_shot, server->width(), left, top, SHOT_WIDTH, SHOT_HEIGHT, lines,
                                        "history");
    EXPECT_FALSE(history_page.save("history").empty());

    // Back shows the player page again, scrolled where it was left.
    std::istringstream in(lines.substr(lines.find("left at ")));
    // The two words swallow "left" and "at". From "left at 700 200" the scroll becomes 700 and the
    // scrolled position 200.
    std::string word;
    int32_t scroll = -1, scrolled = -1;
    in >> word >> word >> scroll >> scrolled;
    EXPECT_NE(lines.find("away career_table.html"), std::string::npos) << lines;
    // The rows by team name, the header and totals rows where they were.
    const auto top_of = [&](const char *shot, const char *text) {
        // Takes the tree of the table stage for "table" and that of the sorted stage otherwise,
        // and gives the top edge of the first widget with exactly this text, or -1 if there is
        // none.
        for (const SHOWN_WIDGET &widget : (std::string(shot) == "table" ? table_page : sorted_page).tree())
            if (widget.text == text)
                return widget.rect.y;
        return -1;
    };
    // The page starts out of name order, Portland above Albany, so the order found after the click
    // must come from the sort.
    EXPECT_LT(top_of("table", "Portland"), top_of("table", "Albany"));
    EXPECT_LT(top_of("sorted", "Albany"), top_of("sorted", "Dover"));
    EXPECT_LT(top_of("sorted", "Dover"), top_of("sorted", "Portland"));
    EXPECT_LT(top_of("sorted", "Portland"), top_of("sorted", "Tucson"));
    for (const char *fixed : {"Team", "Total"})
        EXPECT_EQ(top_of("table", fixed), top_of("sorted", fixed)) << fixed;
    // By its text "Total" would come before "Tucson". Standing below it shows that the totals row
    // was kept out of the sort.
    EXPECT_LT(top_of("sorted", "Tucson"), top_of("sorted", "Total"));
    EXPECT_NE(lines.find("back player_"), std::string::npos) << lines;
    // The search begins at the "back" line. Started from the top it would find the same two
    // numbers in the "left at" line and prove nothing.
    EXPECT_NE(lines.find(" " + std::to_string(scroll) + " " + std::to_string(scrolled) + "\n",
                         lines.find("back player_")),
              std::string::npos)
        << lines;
    // The history at the page's end: the trade's clubs are links to their
    // pages, no markup shows as words.
    // The tree places the page's pieces unscrolled, so the picture proves
    // them in view and the tree their words.
    for (const char *words : {"PLAYER HISTORY", "Was traded by the ", "Chicago Coyotes", "Texas Nomads"})
        EXPECT_TRUE(std::any_of(history_page.tree().begin(), history_page.tree().end(),
                                [&](const SHOWN_WIDGET &widget) { return widget.text == words; }))
            << words;
    // The closing newline makes the caption match to its end, and the command shows that the click
    // leads to a team page and not just to some link.
    for (const char *club : {"1 Chicago Coyotes", "2 Texas Nomads"})
        EXPECT_NE(lines.find("link " + std::to_string(HTML_LINK_TEAM_PAGE) + " " + club + "\n"), std::string::npos)
            << club << "\n" << lines;
    for (const SHOWN_WIDGET &widget : history_page.tree())
        EXPECT_EQ(widget.text.find("href"), std::string::npos) << widget.text;
    // An exit by signal has no exit code, so WIFEXITED is asked first. A failed check in the child
    // shows here as a code other than 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
