// browser_frame_screenshot_test.cpp - under Xvfb at 1024 x 768, the game
// frame's browser page shows a player's report page; real clicks (xdotool
// on the window) sort his career table by home runs with the title, header
// and totals rows in place, open the game's team page from a team link of
// the table scrolled into view, and the top bar's Back shows the player
// page again, scrolled where it was left. Skipped where Xvfb or the X tools
// are missing.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "browser/browser.h"
#include "browser/browser_page_script.h"
#include "browser/widgets/html_link.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/frame/game_frame.h"
#include "pages/info/browser_page.h"
#include "pages/program_links.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "reports/players/player_report_page.h"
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
#include "ui/game/fixed_size_script.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child test builds a league and walks through the browser page, while the parent test plays
// the user with xdotool. They share a report file: the child writes where to click or which key to
// press, then the stage's name, and draws frames until the parent has answered that the stage was
// seen. After that answer the parent sends the input, and the child waits for its effect before it
// goes on. An input line must therefore be written before its stage is announced. Positions are
// relative to the window, and the parent adds the window's place on the screen.
constexpr int BROWSER_FRAME_WIDTH = 1024, BROWSER_FRAME_HEIGHT = 768;
const char *const BROWSER_FRAME_TITLE = "KVRN 13 browser frame test";
// The parent goes through these in the order in which the child announces them. Each name also
// forms the "key_" or "click_" prefix of the input sent after that stage; "back" has none, as it
// is the last.
const char *const BROWSER_FRAME_STAGES[] = {"player", "scrolled", "sorted", "team", "back"};
// Home runs of the four career seasons, one team each.
constexpr int BROWSER_FRAME_HOME_RUNS[] = {6, 19, 11, 24};
std::string browser_frame_report_path;

// Opening and closing the file for each line gets it out of the buffer at once, which the parent
// depends on while the child is still running.
void browser_frame_report(const std::string &line)
{
    std::ofstream(browser_frame_report_path, std::ios::app) << line << "\n";
}

// Looks through the direct children of the page script and keeps those of the wanted type. The
// result follows the child list, not the place on the page, and the pointers still belong to the
// page, so they must not be kept after it is gone.
template <typename WIDGET> std::vector<WIDGET *> browser_frame_widgets(const BROWSER *browser)
{
    std::vector<WIDGET *> found;
    for (LLIST_NODE *node = browser->get_page_script()->child_list().first; node; node = node->next)
        if (auto *widget = dynamic_cast<WIDGET *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            found.push_back(widget);
    return found;
}

// The parent splits this text at the commas again, so a caption must not contain one.
std::string browser_frame_captions(const std::vector<HTML_LINK *> &links)
{
    std::string text;
    for (const HTML_LINK *link : links)
        text += std::string(text.empty() ? "" : ",") + link->get_caption();
    return text;
}

// Gives the middle of the object as the x and y of a rectangle whose size is 0 0, the form the
// parent reads with rect_of. An object at x = 100 that is 31 wide gives 115.
std::string browser_frame_target(const char *name, const WM_SCREEN_OBJECT *object)
{
    return std::string("click_") + name + " " + std::to_string(object->x + object->width / 2) + " "
           + std::to_string(object->y + object->height / 2) + " 0 0";
}

// Everything from the templates to the page manager lives in an inner block, so it is destroyed
// before the skin is freed at the end.
TEST(BrowserFrameScreenshot, ChildWalksThePlayerPage)
{
    const char *path = std::getenv("KVRN_BROWSER_FRAME_REPORT");
    if (!path)
        GTEST_SKIP() << "run by BrowserFrameScreenshot.PlayerPageInTheGameFrame under Xvfb";
    browser_frame_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, BROWSER_FRAME_TITLE, BROWSER_FRAME_WIDTH, BROWSER_FRAME_HEIGHT));
    message_wait_ms = 10;
    {
        REPORT_TEMPLATES_SCOPE templates;
        install_all_links();
        report_templates::install_shipped_templates();
        // Four teams are needed because each of the four past seasons gets its own.
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1,
                                                 .teams_per_division = 4, .seed = 1901},
                             "BrowserFrame.lg");
        // The folder has to be made first: the style sheet and the player's page are put into the
        // league's HTML folders below.
        ASSERT_TRUE(league.make_folder());
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
        ASSERT_TRUE(shipped.copy_file("styles_Default.css", *league.database.html_folder, "styles.css"));
        PLAYER *player = nullptr;
        // Takes the first active player whose position is not 1, as the test sorts a batting
        // table.
        for (PLAYER *candidate : league.database.active_players)
            if (candidate->position != 1) {
                player = candidate;
                break;
            }
        ASSERT_NE(player, nullptr);
        // Four past seasons, one team each, before this one.
        for (int season = 0; season < 4; ++season) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            // The four lines cover SEASON - 4 to SEASON - 1, so none falls into the current
            // season.
            line->year = static_cast<int16_t>(SEASON_LEAGUE::SEASON - 4 + season);
            // A different team in each season lets the team's link identify its row, which is how
            // the sort order is read back later.
            line->team_id = league.team_ids[static_cast<size_t>(season)];
            line->league_id = SEASON_LEAGUE::LEAGUE_ID;
            line->level_id = 1;
            line->split_id = 1;   // the season's overall line
            // The counts are the same in all four seasons; among the batting figures set here,
            // home runs alone can decide the order.
            line->g = 150;
            line->pa = 600;
            line->ab = 540;
            line->h = 150;
            line->hr = static_cast<uint8_t>(BROWSER_FRAME_HOME_RUNS[season]);
            player->batting_lines.add(std::move(line));
        }
        VOND_STRING name;
        // The page is made after the seasons were added, so that they are in its table. The call
        // fills in the file name that the browser opens.
        make_player_report_page(player->player_id, &name);
        ASSERT_FALSE(name.is_empty());
        const FOLDER &players = *league.database.html_players_folder;

        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Draws frames until the condition holds or 60 seconds are over. Ten more frames let the
        // page settle, and the condition is then tested again, so a state that held for just a
        // moment counts as a failure.
        auto frames_until = [&](const std::function<bool()> &done) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done() && std::chrono::steady_clock::now() < limit)
                frames(1);
            frames(10);
            return done();
        };
        auto content_page = [&] { return area_page(&manager, AREA_CONTENT); };
        // Gives null when the content area holds something other than a browser page, as a team
        // page of the game does. It looks the browser up anew on each call, because the page
        // changes during the walk.
        auto shown_browser = [&]() -> BROWSER * {
            auto *page = dynamic_cast<BROWSER_PAGE *>(content_page());
            return page && page->browser_panel ? dynamic_cast<BROWSER *>(page->browser_panel->get_browser())
                                               : nullptr;
        };
        // The stage's name follows the widget trees, and any "key_" or "click_" line must already
        // be written, since the parent looks for it right after taking the picture.
        auto stage = [&](const char *shot) {
            browser_frame_report(screen_tree_lines(shot, manager.areas[AREA_TOP_BAR].root.get()));
            browser_frame_report(screen_tree_lines(shot, manager.areas[AREA_CONTENT].root.get()));
            browser_frame_report(shot);
            wait_for_parent_line(browser_frame_report_path, (std::string(shot) + " seen").c_str(), [&] { frames(1); });
        };
        enter_game_frame(&manager);
        global_command_link.open_browser_page(players, name.c_str());
        manager.install_area_pages(AREA_CONTENT);
        // The links can be searched once the page has its grid, so the search below waits for it.
        ASSERT_TRUE(frames_until([&] { return shown_browser() && shown_browser()->page_grid(); }));
        BROWSER *browser = shown_browser();
        // Kept to tell later whether the browser has left this page and whether Back has returned
        // to it.
        const std::string player_page = browser->address.c_str();
        HTML_LINK *home_runs = nullptr;
        // Caption and command are both checked, so an "HR" link that does not sort a table is
        // passed over. The first match is used.
        for (HTML_LINK *link : browser_frame_widgets<HTML_LINK>(browser))
            if (!home_runs && link->data_command == HTML_LINK_SORT_TABLE && std::string(link->get_caption()) == "HR")
                home_runs = link;
        ASSERT_NE(home_runs, nullptr);
        const auto totals_y = [&] {
            // rfind with position 0 is a test for "starts with". Without a totals row the result
            // is -1, and no link can then lie between the header and it.
            for (FIXED_SIZE_WM_SCRIPT *run : browser_frame_widgets<FIXED_SIZE_WM_SCRIPT>(shown_browser()))
                if (std::string(run->get_text()).rfind("Total", 0) == 0)
                    return run->page_y;
            return -1;
        };
        // The career rows' team links, from the top down.
        const auto row_teams = [&] {
            // Career rows are the links below the "HR" header and above the totals. They are
            // sorted by page_y because the child list need not follow the screen from top to
            // bottom.
            std::vector<HTML_LINK *> links;
            for (HTML_LINK *link : browser_frame_widgets<HTML_LINK>(shown_browser()))
                if (link->page_y > home_runs->page_y && link->page_y < totals_y())
                    links.push_back(link);
            std::sort(links.begin(), links.end(),
                      [](const HTML_LINK *a, const HTML_LINK *b) { return a->page_y < b->page_y; });
            return links;
        };
        const std::string before = browser_frame_captions(row_teams());
        browser_frame_report("teams before " + before);
        // Header and totals are noted by page_y and noted again after the sort. The page has been
        // scrolled in between, so the comparison needs positions within the page, not on the
        // screen.
        browser_frame_report("fixed before " + std::to_string(home_runs->page_y) + " " + std::to_string(totals_y()));
        // The parent's End key scrolls the page down to the career table.
        browser_frame_report("key_player End");
        stage("player");
        ASSERT_TRUE(frames_until([&] { return shown_browser()->get_page_script()->scrolled() > 0; }));
        // The click point is taken after the scrolling, because scrolling moves the link on the
        // screen and an earlier point would miss it.
        browser_frame_report(browser_frame_target("scrolled", home_runs));
        stage("scrolled");

        // The parent's click on "HR" sorts the table.
        ASSERT_TRUE(frames_until([&] { return browser_frame_captions(row_teams()) != before; }));
        // The wait above ends at any change of order; whether it is the right one is decided by
        // the parent from this line.
        browser_frame_report("teams sorted " + browser_frame_captions(row_teams()));
        // The link found before the sort is used again, so this relies on the header staying the
        // same object while the rows move.
        browser_frame_report("fixed sorted " + std::to_string(home_runs->page_y) + " " + std::to_string(totals_y()));
        WM_GRID *grid = browser->page_grid();
        // Both scroll values are written before the click on the team. The "back" line ends with
        // the same two in the same form, so the parent can compare them as text.
        browser_frame_report("left at " + std::to_string(grid->scroll_value()) + " "
                             + std::to_string(browser->get_page_script()->scrolled()));
        // The parent clicks the last row's team link.
        browser_frame_report(browser_frame_target("sorted", row_teams().back()));
        stage("sorted");

        // Either sign of having left is accepted: no browser in the content area, or a browser at
        // another address.
        ASSERT_TRUE(frames_until([&] {
            const BROWSER *shown = shown_browser();
            return !shown || std::string(shown->address.c_str()) != player_page;
        }));
        auto *top_bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(&manager, AREA_TOP_BAR));
        ASSERT_TRUE(top_bar && top_bar->back_button);
        browser_frame_report("away " + std::string(shown_browser() ? shown_browser()->address.c_str() : "(a game page)"));
        browser_frame_report(browser_frame_target("team", top_bar->back_button));
        stage("team");

        ASSERT_TRUE(frames_until([&] {
            const BROWSER *shown = shown_browser();
            return shown && std::string(shown->address.c_str()) == player_page;
        }));
        // The browser is fetched again, since the earlier pointer belongs to the page that was
        // left.
        browser = shown_browser();
        browser_frame_report("back " + std::string(browser->address.c_str()) + " "
                             + std::to_string(browser->page_grid()->scroll_value()) + " "
                             + std::to_string(browser->get_page_script()->scrolled()));
        stage("back");
        // The global link is reset while the manager it was used with still exists.
        reset_global_command_link();
    }
    browser_frame_report("end");
    free_current_skin();
}

TEST(BrowserFrameScreenshot, PlayerPageInTheGameFrame)
{
    const XVFB_DISPLAY *server = shared_x_server();
    // xdotool is checked here on its own because this test sends real input; without it the child
    // is not even started.
    if (!server || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "Xvfb, xdotool, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_browser_frame_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server->name(), "BrowserFrameScreenshot.ChildWalksThePlayerPage",
                                    {{"KVRN_BROWSER_FRAME_REPORT", report.path()}}));
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The window's origin is found once, after the first stage is announced, and serves all
    // pictures and clicks.
    bool is_ready = report.wait_for("player") && server->window_origin(BROWSER_FRAME_TITLE, &left, &top);
    for (const char *stage : BROWSER_FRAME_STAGES) {
        if (!is_ready || !report.wait_for(stage))
            break;
        // The picture is taken before the answer and the input, so it shows the stage before the
        // next step changes it.
        shots.push_back(report.shot_when(true, *server));
        report.tell(std::string(stage) + " seen");
        const std::string key_line = std::string("key_") + stage + " ";
        const size_t key_at = report.lines().find(key_line);
        if (key_at != std::string::npos) {
            std::istringstream in(report.lines().substr(key_at + key_line.size()));
            std::string key, output;
            in >> key;
            // The pointer goes to the middle of the window, 512 and 384 from its corner, before
            // the key is pressed. If xdotool fails, is_ready turns false and the loop ends at the
            // next stage.
            is_ready = capture_program_output({"/usr/bin/env", "DISPLAY=" + server->name(), "/usr/bin/xdotool",
                                               "mousemove", "--sync", std::to_string(left + BROWSER_FRAME_WIDTH / 2),
                                               std::to_string(top + BROWSER_FRAME_HEIGHT / 2), "key", key},
                                              &output);
        }
        const RECT target = rect_of(report.lines(), std::string("click_") + stage);
        // A stage without a click line leaves both values at 0 or below and gets no click.
        if (target.x > 0 || target.y > 0) {
            std::string output;
            is_ready = capture_program_output({"/usr/bin/env", "DISPLAY=" + server->name(), "/usr/bin/xdotool",
                                               "mousemove", "--sync", std::to_string(left + target.x),
                                               std::to_string(top + target.y), "click", "1"},
                                              &output);
        }
    }
    const int status = report.end_child();
    const std::string lines = report.lines();
    // A stage that was not reached leaves the list short, so the test stops here before the
    // pictures are checked by index.
    ASSERT_EQ(shots.size(), std::size(BROWSER_FRAME_STAGES)) << lines;
    for (size_t i = 0; i < shots.size(); ++i) {
        const SCREENSHOT_CHECK shot(shots[i], server->width(), left, top, BROWSER_FRAME_WIDTH, BROWSER_FRAME_HEIGHT, lines, BROWSER_FRAME_STAGES[i]);
        EXPECT_FALSE(shot.save(BROWSER_FRAME_STAGES[i]).empty());
    }
    // Returns the rest of the line behind the first place where the key occurs, or an empty string
    // when it is missing: "teams before A,B" gives "A,B" for the key "teams before ".
    const auto after = [&](const char *key) {
        const size_t at = lines.find(key);
        return at == std::string::npos ? std::string() : lines.substr(at + std::strlen(key), lines.find('\n', at) - at - std::strlen(key));
    };
    // The career rows by home runs, ascending: 6, 11, 19, 24 are the first,
    // third, second and fourth seasons' teams.
    std::vector<std::string> before, sorted;
    std::istringstream before_in(after("teams before ")), sorted_in(after("teams sorted "));
    for (std::string team; std::getline(before_in, team, ',');)
        before.push_back(team);
    for (std::string team; std::getline(sorted_in, team, ',');)
        sorted.push_back(team);
    // This must be an ASSERT, because the next check reads before[0] to before[3].
    ASSERT_EQ(before.size(), 4u) << lines;
    EXPECT_EQ(sorted, (std::vector<std::string>{before[0], before[2], before[1], before[3]})) << lines;
    EXPECT_EQ(after("fixed before "), after("fixed sorted ")) << lines;   // header and totals in place
    // Back shows the player page where it was left.
    const std::string left_at = after("left at ");
    // An empty value would reduce the search two checks below to a single space, which any "back"
    // line with scroll values contains.
    EXPECT_FALSE(left_at.empty()) << lines;
    EXPECT_NE(lines.find("back player_"), std::string::npos) << lines;
    // The leading space makes the first number match as a whole: without it, "40 7" would also be
    // found within "240 7".
    EXPECT_NE(after("back player_").find(" " + left_at), std::string::npos) << lines;
    EXPECT_NE(lines.find("away "), std::string::npos) << lines;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
