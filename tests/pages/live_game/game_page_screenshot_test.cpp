// game_page_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a running game's broadcast view: the frame with its eight tabs, the
// title "<date>: <league> Regular Season Game", "Configure Screen", the
// scouting menu and the bottom bar LOWER_AREA_HEIGHT above the window's
// bottom; then the pre-game frame filling the whole window. Skipped where
// Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/manager.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "pages/live_game/game_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Both processes use these numbers: the child opens its window with them, and the parent cuts and
// checks the picture by them. They have to agree for the coordinates in the report to fit the
// pixels.
constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
// The parent finds the child's window on the server by this title, so it has to be the one the
// child opens with.
const char *const GAME_PAGE_SCREENSHOT_WINDOW_TITLE = "KVRN 13 game page test";
// Colours are written with a full alpha byte, because the parent's at() sets that byte on the
// pixels it reads before comparing.
constexpr uint32_t ACCENT = 0xFF2F6F9F;     // the frame's title line
constexpr uint32_t GAME_BAR = 0xFF1E2A36;   // the bottom bar
constexpr uint32_t PANEL = 0xFFF6F4EF;      // the frame's background

// Set in the child process from the environment. The parent never sets it and reads through its
// SCREENSHOT_REPORT instead.
std::string game_page_screenshot_report_path;

// The stream is a temporary, so it is closed, and the line written out, when the statement ends.
// That matters because the parent waits for these lines while the child is still running.
// Appending keeps the earlier ones.
void game_page_screenshot_report(const std::string &line)
{
    std::ofstream(game_page_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height", for example "0 0 1024 768". Written after a name, this is the form the
// parent reads back by that name with rect_of, so the order of the four numbers must stay.
std::string rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// The view's content and its first three children: the options panel and
// the two preview boxes.
void report_content(GAME_PAGE *page, const std::string &name)
{
    // With the name "options" this writes options_content, options0, options1 and options2. A
    // content with fewer children writes fewer lines.
    WM_SCREEN_OBJECT *content = page->frame->content();
    game_page_screenshot_report(name + "_content " + rect(content));
    int n = 0;
    for (LLIST_NODE *node = content->child_list().first; node && n < 3; node = node->next, ++n)
        game_page_screenshot_report(name + std::to_string(n) + " "
               + rect(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))));
}

// The child's half of the test. run() brings up one view after another, and for each it writes
// what it measured, then a line ending in "ready", and waits until the parent has answered. The
// ready lines and the "seen" answers must keep the same order as in GamePageScreenshot below, or
// both sides wait for each other.
class GamePageWindow : public EngineLeagueFixture {
protected:
    // Four clubs, because show_network needs a second pair, 3 and 4, for its live game.
    GamePageWindow() : EngineLeagueFixture(4) {}
    void run();
    void show_network(PAGE_MANAGER &manager, GAME_PAGE *page);
    void show_open_slot(PAGE_MANAGER &manager);
    void wait_for_parent(PAGE_MANAGER &manager, const char *line);
    void show(PAGE_MANAGER &manager, OWNED_GAME made, int32_t view);
};

// Frames and messages go on while waiting, so the window stays drawn and responsive while the
// parent takes its picture.
void GamePageWindow::wait_for_parent(PAGE_MANAGER &manager, const char *line)
{
    wait_for_parent_line(game_page_screenshot_report_path, line, [&] { manager.frame(); pump_messages(); });
}

// The game must be in the page before the page goes into the area. It is moved there, so the
// caller's own pointer is empty afterwards and the game is reached through current_game_page. The
// ten frames give the page time to be built and painted before it is measured.
void GamePageWindow::show(PAGE_MANAGER &manager, OWNED_GAME made, int32_t view)
{
    auto *page = new GAME_PAGE(&manager, view, 0);
    page->game = std::move(made);
    show_in_live_game_area(manager, page);   // over the page shown before
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
}

void GamePageWindow::run()
{
    PAGE_MANAGER manager;
    OWNED_GAME running(create_interactive_game(game));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    show(manager, std::move(running), GAME_VIEW_BROADCAST);
    GAME_PAGE *page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    // A std::string can't be made from a null pointer, so a missing title is reported as an empty
    // one.
    game_page_screenshot_report("title " + std::string(page->frame->get_title() ? page->frame->get_title() : ""));
    game_page_screenshot_report("frame " + rect(page->frame));
    // Only buttons that are direct children of the frame count as tabs. "Configure Screen" and the
    // scouting menu hang under the holder row and are looked up separately below, so they don't
    // disturb the count. Numbering starts at 1, and the parent reads tab1 to tab8.
    int tabs = 0;
    for (LLIST_NODE *node = page->frame->child_list().first; node; node = node->next)
        if (auto *button = dynamic_cast<WM_BUTTON *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
            ++tabs;
            game_page_screenshot_report("tab" + std::to_string(tabs) + " " + rect(button));
        }
    game_page_screenshot_report("tabs " + std::to_string(tabs));
    for (LLIST_NODE *node = page->frame->holder_row()->child_list().first; node; node = node->next)
        if (auto *button = dynamic_cast<WM_BUTTON *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
            // The scouting menu is known by the start of its caption, since the scout's initials
            // follow it; rfind with position 0 tests just that start.
            const std::string caption = button->get_caption();
            if (caption == "Configure Screen")
                game_page_screenshot_report("configure " + rect(button));
            else if (caption.rfind("Scouted by: ", 0) == 0)
                game_page_screenshot_report("scouting " + rect(button));
        }
    // The height is reported by the child because the skin is loaded in this process. The parent
    // loads none and couldn't look it up.
    game_page_screenshot_report("lower " +
                                std::to_string(static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"))));
    // The prefix "in_game" marks these lines. The parent passes the same word to its
    // SCREENSHOT_CHECK to pick this tree out of the one report that holds them all.
    game_page_screenshot_report(screen_tree_lines("in_game", manager.areas[AREA_LIVE_GAME].root.get()));
    // Written after all measurements of this view. From here until "first seen" arrives nothing
    // may change on the screen, since the parent takes its picture in between.
    game_page_screenshot_report("ready");
    wait_for_parent(manager, "first seen");

    // This game is created but not started, which gives the page its pre-game form with other tabs
    // and no bottom bar.
    OWNED_GAME fresh(create_interactive_game(&add_game(GT_REGULAR, 6, 16)));
    ASSERT_NE(fresh, nullptr);
    show(manager, std::move(fresh), GAME_VIEW_OPTIONS);
    page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    game_page_screenshot_report("pregame " + rect(page->frame));
    report_content(page, "options");
    game_page_screenshot_report(screen_tree_lines("pregame", manager.areas[AREA_LIVE_GAME].root.get()));
    game_page_screenshot_report("pregame ready");
    wait_for_parent(manager, "second seen");
    // Rebuilding makes a new page for the other view, and installing puts it in the area. The old
    // pointer must not be used after that, so page is fetched again below.
    page->rebuild_with_view(GAME_VIEW_TEAM_STATS, 0);
    manager.install_area_pages(AREA_LIVE_GAME);
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
    page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    report_content(page, "stats");
    game_page_screenshot_report("stats ready");
    wait_for_parent(manager, "third seen");
    // This page still belongs to the game that has not started. It only serves to open the network
    // view, whose cards come from the world's games.
    show_network(manager, page);
    show_open_slot(manager);
    game_page_screenshot_report("end");
}

// The network view over a game of the third and fourth club in its 5th
// inning and a final of the first two.
void GamePageWindow::show_network(PAGE_MANAGER &manager, GAME_PAGE *page)
{
    SCHEDULED_GAME &other = add_game(GT_REGULAR, 6, 15);
    other.away_team = 3;
    other.home_team = 4;
    OWNED_GAME running(create_interactive_game(&other));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    running->elapsed_seconds = 5400;
    running->half_inning_start = 0;
    running->outs = 1;
    running->balls = 2;
    // Innings, runs and hits are set by hand, so they have to fit together: the 2 runs in one
    // inning are also the total of 2 in runs0 and the 2 in the score update below.
    other.innings = 5;
    other.inning_runs[0][1] = 2;
    other.runs0 = 2;
    other.hits0 = 4;
    running->play_summary.set("A two-run double to left.");
    // The entry is made from a bare pointer while running keeps the ownership, so running has to
    // live as long as the entry is in the list.
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(running.get()));
    // The final gets its result directly instead of being played: 3 runs in one inning against 1
    // in another, matching the totals of 3 and 1.
    SCHEDULED_GAME &final_game = add_game(GT_REGULAR, 6, 15);
    final_game.time = 1305;
    final_game.played = 1;
    final_game.innings = 9;
    final_game.inning_runs[0][3] = 3;
    final_game.inning_runs[1][6] = 1;
    final_game.runs0 = 3;
    final_game.runs1 = 1;
    auto update = std::make_unique<SCORE_UPDATE>();
    update->text.set("THR: A two-run double to left.");
    // Clubs 3 and 4 are the ones of the live game above, so the update tells of the same score as
    // the card.
    update->first_team = database.get_team(3);
    update->second_team = database.get_team(4);
    update->first_team_runs = 2;
    update->game_type = 2;
    update->flag = 1;
    update->league_id = LEAGUE_ID;
    world().score_updates.add(std::move(update));
    app_state.current_league_id = LEAGUE_ID;
    page->rebuild_with_view(GAME_VIEW_NETWORK, 0);
    manager.install_area_pages(AREA_LIVE_GAME);
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
    page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    WM_SCREEN_OBJECT *content = page->frame->content();
    game_page_screenshot_report("network_content " + rect(content));
    // The view is the last child of the frame's content. The card grid is the first grid among the
    // view's children, and the search stops there.
    WM_SCREEN_OBJECT *view = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(content->child_list().last));
    for (LLIST_NODE *node = view->child_list().first; node; node = node->next)
        if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
            game_page_screenshot_report("cards " + rect(grid));
            // Column 1 is the gap between the cards, so cards sit in columns 0 and 2. The cell
            // holds a holder whose first child is the card itself; an empty cell writes no line.
            for (int column : {0, 2})
                if (WM_SCREEN_OBJECT *holder = grid->get_cell_object(0, column); holder && holder->child_list().first)
                    game_page_screenshot_report("card" + std::to_string(column) + " "
                           + rect(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(holder->child_list().first))));
            break;
        }
    game_page_screenshot_report("network ready");
    wait_for_parent(manager, "fourth seen");
    // Emptied here while running is still alive, because the function's end destroys that game.
    world().games_in_progress.clear();
}

// The visitors' substitutions during a game in which their cleanup hitter
// left and the manager has not yet filled his slot.
void GamePageWindow::show_open_slot(PAGE_MANAGER &manager)
{
    OWNED_GAME running(create_interactive_game(&add_game(GT_REGULAR, 6, 17)));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    // The flag is set before the player leaves, so that the slot is left to the manager to fill
    // and not taken care of for him.
    running->human_substitutions[0] = 1;
    // Slots count from 0, so index 3 is the fourth in the order. The parent looks for the "4"
    // beside the open slot.
    replace_departing_player(running.get(), 0, lineup_player(running.get(), 0, 3));
    show(manager, std::move(running), GAME_VIEW_AWAY_LINEUP);
    GAME_PAGE *page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    game_page_screenshot_report(screen_tree_lines("open_slot", manager.areas[AREA_LIVE_GAME].root.get()));
    game_page_screenshot_report("open slot ready");
    wait_for_parent(manager, "fifth seen");

    // Before a game: a fielder gone from the stored lineup leaves his slot
    // for the manager to fill before Start Game.
    OWNED_GAME fresh(create_interactive_game(&add_game(GT_REGULAR, 6, 18)));
    ASSERT_NE(fresh, nullptr);
    fresh->human_substitutions[0] = 1;
    // Takes the first spot in batting order whose position lies between catcher and right field.
    // Spots outside that range are passed over, and the loop stops after one, so a single slot is
    // open. A player_id of 0 stands for nobody.
    for (LINEUP_SPOT &spot : fresh->teams[0]->batting_order)
        if (spot.position >= GP_CATCHER && spot.position <= GP_RIGHT_FIELD) {
            spot.player_id = 0;
            break;
        }
    show(manager, std::move(fresh), GAME_VIEW_AWAY_LINEUP);
    game_page_screenshot_report(screen_tree_lines("pregame_open_slot", manager.areas[AREA_LIVE_GAME].root.get()));
    game_page_screenshot_report("pregame open slot ready");
    wait_for_parent(manager, "sixth seen");
}

// This is the body of the child process and not a check by itself: the parent starts it by its
// full test name, so renaming it means changing the string there too. In an ordinary run the
// variable is unset and it skips.
TEST_F(GamePageWindow, ChildRunsTheGamePage)
{
    const char *path = std::getenv("KVRN_GAME_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by GamePageScreenshot.AsTheUserSeesIt under Xvfb";
    game_page_screenshot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, GAME_PAGE_SCREENSHOT_WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT));
    message_wait_ms = 10;
    run();
    // run() has returned by now and its PAGE_MANAGER is destroyed, so the skin is freed after the
    // pages that were drawn with it.
    free_current_skin();
}

// For lines with a single number, such as "lower" and its height. It reuses rect_of, where the
// first number lands in x.
int number_of(const std::string &lines, const std::string &name)
{
    const RECT value = rect_of(lines, name);
    return value.x;
}

// The parent's half. It starts the child, takes a picture at each ready line and answers, and
// checks the pictures and the report only after the child has ended.
TEST(GamePageScreenshot, AsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_game_page_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "GamePageWindow.ChildRunsTheGamePage",
                                           {{"KVRN_GAME_PAGE_TEST_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The window is looked up only once "ready" has been written, since && stops at the first
    // false. Until then left and top stay -1, and the pixel checks below are not reached without
    // is_ready.
    const bool is_ready =
        report.wait_for("ready") && server.window_origin(GAME_PAGE_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> in_game = report.shot_when(is_ready, server);
    // Sent after the picture is taken, because the child moves on to the next view as soon as it
    // reads this. It is also sent when no picture was taken, so the child is not left waiting.
    report.tell("first seen");
    const std::vector<uint32_t> pre_game =
        report.shot_when(is_ready && report.wait_for("pregame ready"), server);
    report.tell("second seen");
    const std::vector<uint32_t> team_stats =
        report.shot_when(is_ready && report.wait_for("stats ready"), server);
    report.tell("third seen");
    const std::vector<uint32_t> network =
        report.shot_when(is_ready && report.wait_for("network ready"), server);
    report.tell("fourth seen");
    const std::vector<uint32_t> open_slot =
        report.shot_when(is_ready && report.wait_for("open slot ready"), server);
    report.tell("fifth seen");
    const std::vector<uint32_t> pregame_open_slot =
        report.shot_when(is_ready && report.wait_for("pregame open slot ready"), server);
    report.tell("sixth seen");
    // The child is ended before the first assertion that could leave the test, and the report is
    // read after that, so lines holds all the child wrote. The status is kept for the last check.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(in_game.empty());
    ASSERT_FALSE(pre_game.empty());

    // The window as PPM files for a person to look at.
    if (const char *dump = std::getenv("KVRN_GAME_PAGE_SHOT_DUMP")) {
        // The variable's value is used as it is for the broadcast picture and as the start of the
        // other names: "shot" gives shot, shot.pregame.ppm, shot.stats.ppm and so on.
        const std::pair<std::string, const std::vector<uint32_t> *> shots[] = {
            {dump, &in_game}, {std::string(dump) + ".pregame.ppm", &pre_game},
            {std::string(dump) + ".stats.ppm", &team_stats},
            {std::string(dump) + ".network.ppm", &network}, {std::string(dump) + ".open_slot.ppm", &open_slot},
            {std::string(dump) + ".pregame_open_slot.ppm", &pregame_open_slot}};
        for (const auto &[name, shot] : shots)
            save_window_ppm(*shot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, name);
    }
    // Turns window coordinates into an index in the picture of the whole screen, which is stored
    // row by row at the server's width. For example, with the window at 10, 20 on a screen 1280
    // wide, pixel 2, 2 is number 22 x 1280 + 12 = 28172. px and py must lie inside the window, as
    // nothing is checked here.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // Counts the pixels in the rectangle that differ from one colour, with the right and bottom
    // edges left out. Called with a background colour, it tells whether something is drawn there
    // without depending on the exact letters. An empty rectangle gives 0.
    auto pixels_unlike = [&](const std::vector<uint32_t> &shot, const RECT &r, uint32_t colour) {
        int count = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                count += at(shot, px, py) != colour;
        return count;
    };

    // What the broadcast view must show, by its skin names and texts, each
    // drawn on the picture.
    const SCREENSHOT_CHECK broadcast(in_game, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, lines,
                                     "in_game");
    EXPECT_FALSE(broadcast.save("broadcast").empty());
    const std::pair<const char *, const char *> broadcast_shows[] = {
        {"PANEL_FRAME_TITLE", "MONDAY, JUNE 15TH, 2026: ENGINE LEAGUE REGULAR SEASON GAME"},
        {"PANEL_FRAME_TAB_SELECTED", "RUV Broadcast"},
        {"PANEL_FRAME_TAB", "RUV Webcast"},
        {"PANEL_FRAME_TAB", "RUV Network"},
        {"PANEL_FRAME_TAB", "AWY Substitutions"},
        {"PANEL_FRAME_TAB", "HOM Substitutions"},
        {"PANEL_FRAME_TAB", "Options"},
        {"PANEL_FRAME_TAB", "Box Score"},
        {"PANEL_FRAME_TAB", "Game Log"},
        {"PANEL_BUTTON", "Configure Screen"},
        {"PANEL_BUTTON_MENU", ""},   // "Scouted by: " and the scout's initials
        {"VERDANA_WHITE_BIG_BOLD", "RUV Live"},
        {"GAME_TITLE_BAR_MAIN", "AWY"},
        {"GAME_TITLE_BAR_MAIN", "HOM"},
    };
    for (const auto &[skin_name, text] : broadcast_shows)
        EXPECT_TRUE(broadcast.shows(skin_name, text));
    // The line end is part of the search, so "tabs 80" would not match.
    EXPECT_NE(lines.find("tabs 8\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(": ENGINE LEAGUE REGULAR SEASON GAME\n"), std::string::npos) << lines;
    const int lower = number_of(lines, "lower");
    ASSERT_GT(lower, 0);
    const RECT frame = rect_of(lines, "frame");
    EXPECT_EQ(frame.y + frame.height, WINDOW_HEIGHT - lower);
    // The title line in the accent colour with its capitals on it.
    EXPECT_EQ(at(in_game, 2, 2), ACCENT);
    // The strip is 400 x 20, or 8000 pixels; more than 100 of them in another colour means there
    // is lettering on the line.
    EXPECT_GT(pixels_unlike(in_game, RECT{0, 0, 400, 20}, ACCENT), 100);
    // The bottom bar starts LOWER_AREA_HEIGHT above the bottom.
    EXPECT_EQ(at(in_game, 600, WINDOW_HEIGHT - lower), GAME_BAR);
    EXPECT_EQ(at(in_game, 600, WINDOW_HEIGHT - 1), GAME_BAR);
    // With the two checks above this fixes the bar's top edge to the pixel. For a height of 60 the
    // rows 708 and 767 must be bar and 707 must not.
    EXPECT_NE(at(in_game, 600, WINDOW_HEIGHT - lower - 1), GAME_BAR);
    // Eight tabs side by side in the tab row, each with its caption.
    for (int i = 1; i <= 8; ++i) {
        const RECT tab = rect_of(lines, "tab" + std::to_string(i));
        SCOPED_TRACE(i);
        EXPECT_GT(tab.width, 0);
        // A tab's own pixel near its corner serves as its background, so selected and unselected
        // tabs are tested alike without naming their colours.
        EXPECT_GT(pixels_unlike(in_game, tab, at(in_game, tab.x + 1, tab.y + 1)), 20);
    }
    // "Configure Screen" and the scouting menu at the title line's right end,
    // above the tabs and right of the title's text, both lettered.
    const RECT configure = rect_of(lines, "configure"), scouting = rect_of(lines, "scouting");
    const RECT last_tab = rect_of(lines, "tab8");
    ASSERT_GT(configure.width, 0);
    ASSERT_GT(scouting.width, 0);
    // The button ends 4 pixels before the window's right edge, at 1020.
    EXPECT_EQ(configure.x + configure.width, WINDOW_WIDTH - 4);
    EXPECT_LT(scouting.x + scouting.width, configure.x);
    EXPECT_LE(configure.y + configure.height, last_tab.y);
    EXPECT_LE(scouting.y + scouting.height, last_tab.y);
    EXPECT_GT(scouting.x, 520) << "clear of the title's text";
    EXPECT_GT(pixels_unlike(in_game, configure, at(in_game, configure.x + 2, configure.y + 2)), 30);
    EXPECT_GT(pixels_unlike(in_game, scouting, at(in_game, scouting.x + 2, scouting.y + 2)), 30);

    const SCREENSHOT_CHECK before_start(pre_game, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, lines,
                                        "pregame");
    EXPECT_FALSE(before_start.save("options").empty());
    const std::pair<const char *, const char *> before_start_shows[] = {
        {"PANEL_FRAME_TAB_SELECTED", "Options & Preview"},
        {"PANEL_FRAME_TAB", "Team Stats"},
        {"PANEL_FRAME_TAB", "AWY Lineup & Starting Pitcher"},
        {"PANEL_FRAME_TAB", "HOM Lineup & Starting Pitcher"},
        {"PANEL_BUTTON", "START GAME"},
        {"PANEL_BUTTON", "CANCEL GAME"},
        {"", "Pause after each play"},
        {"VERDANA_BLACK_BIG_BOLD", "GAME OPTIONS"},
        {"VERDANA_BLACK_BIG_BOLD", "AWY CLUB LINEUP & STARTING PITCHER"},
        {"VERDANA_BLACK_BIG_BOLD", "HOM CLUB LINEUP & STARTING PITCHER"},
    };
    for (const auto &[skin_name, text] : before_start_shows)
        EXPECT_TRUE(before_start.shows(skin_name, text));
    // The section titles read on the setup screen's light panels: dark
    // letters, none of the white that vanished into the cream.
    for (const SHOWN_WIDGET &widget : before_start.tree()) {
        // Other widgets of the tree are passed over; this check concerns the section titles alone.
        if (widget.skin_name != "VERDANA_BLACK_BIG_BOLD")
            continue;
        int white = 0;
        // The loop stops at the window's edge, because a title's widget may be wider than what is
        // seen, and a pixel beyond the edge would belong to something else.
        for (int py = widget.rect.y; py < widget.rect.y + widget.rect.height; ++py)
            for (int px = widget.rect.x; px < std::min(widget.rect.x + widget.rect.width, WINDOW_WIDTH); ++px)
                white += before_start.at(px, py) == 0xFFFFFFFFu ? 1 : 0;
        EXPECT_EQ(white, 0) << widget.text;
    }
    // Before the start the frame fills the window: no bottom bar.
    const RECT pregame = rect_of(lines, "pregame");
    EXPECT_EQ(pregame.width, WINDOW_WIDTH);
    EXPECT_EQ(pregame.height, WINDOW_HEIGHT);
    EXPECT_NE(at(pre_game, 600, WINDOW_HEIGHT - 2), GAME_BAR);
    EXPECT_EQ(at(pre_game, 2, 2), ACCENT);
    (void)PANEL;

    // "Options & Preview": the options panel (W - 6) / 4 + 50 wide on the
    // left, the two lineup boxes stacked right of it; "Team Stats": the two
    // statistics boxes side by side. Each holds lettering.
    ASSERT_FALSE(team_stats.empty());
    const RECT content = rect_of(lines, "options_content");
    // For a content 1018 wide this is 1012 / 4 + 50 = 303. The panel's width is then 304, and the
    // next box starts 305 from the content's left, which leaves one free column.
    const int panel = (content.width - 6) / 4 + 50;
    const RECT options = rect_of(lines, "options0"), top_box = rect_of(lines, "options1"),
               bottom_box = rect_of(lines, "options2");
    EXPECT_EQ(options.x, content.x);
    EXPECT_EQ(options.width, panel + 1);
    EXPECT_EQ(top_box.x, content.x + panel + 2);
    EXPECT_EQ(top_box.y, content.y);
    // With a content 700 high the upper box is 698 / 2 + 1 = 350. The lower one starts at 351
    // after one free row and takes the remaining 349, so an odd height changes the lower box and
    // not the outer edge.
    EXPECT_EQ(top_box.height, (content.height - 2) / 2 + 1);
    EXPECT_EQ(bottom_box.y, top_box.y + top_box.height + 1);
    EXPECT_EQ(bottom_box.x + bottom_box.width, content.x + content.width);
    EXPECT_EQ(bottom_box.y + bottom_box.height, content.y + content.height);
    // The background is read 3 pixels from the box's lower right corner, inside the border and
    // away from the text.
    for (const RECT &box : {options, top_box, bottom_box})
        EXPECT_GT(pixels_unlike(pre_game, box, at(pre_game, box.x + box.width - 3, box.y + box.height - 3)), 500);
    const RECT stats_content = rect_of(lines, "stats_content");
    // The numbers are those of the content's children, counted from 0, so the two statistics boxes
    // are the second and third child.
    const RECT left_box = rect_of(lines, "stats1"), right_box = rect_of(lines, "stats2");
    // The space beside the panel is halved with the remainder dropped. A content of 1018 and a
    // panel of 303 give 715 / 2 = 357, less 2 is 355. The left box is then 356 wide, and the right
    // one starts at 305 + 357 = 662.
    const int box_width = (stats_content.width - panel) / 2 - 2;
    EXPECT_EQ(left_box.x, stats_content.x + panel + 2);
    EXPECT_EQ(left_box.width, box_width + 1);
    EXPECT_EQ(right_box.x, left_box.x + left_box.width + 1);
    EXPECT_EQ(left_box.y, right_box.y);
    EXPECT_EQ(left_box.height, stats_content.height);
    for (const RECT &box : {left_box, right_box})
        EXPECT_GT(pixels_unlike(team_stats, box, at(team_stats, box.x + box.width - 3, box.y + box.height - 3)), 500);

    // "RUV Network": the 986-pixel card grid centred in the view, a live
    // card and a final beside it, each 480 x 170 and lettered.
    ASSERT_FALSE(network.empty());
    const RECT network_content = rect_of(lines, "network_content"), cards = rect_of(lines, "cards");
    EXPECT_EQ(cards.width, 986);
    // In a content of 1018 the grid would start (1018 - 986) / 2 = 16 pixels in.
    EXPECT_EQ(cards.x - network_content.x, (network_content.width - 986) / 2);
    const RECT live = rect_of(lines, "card0"), final_card = rect_of(lines, "card2");
    for (const RECT &card : {live, final_card}) {
        EXPECT_EQ(card.width, 480);
        EXPECT_EQ(card.height, 170);
        // The colour at 200, 150 inside the card is taken as its background, so that spot has to
        // stay free of lettering if the card's design changes.
        EXPECT_GT(pixels_unlike(network, card, at(network, card.x + 200, card.y + 150)), 800);
    }
    EXPECT_EQ(final_card.x - live.x, 480 + 8);   // the 8-pixel column between

    // A slot the visitors' manager must fill shows a row that takes a name.
    ASSERT_FALSE(open_slot.empty());
    const SCREENSHOT_CHECK substitutions(open_slot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, lines,
                                         "open_slot");
    EXPECT_FALSE(substitutions.save("open_slot").empty());
    // The tab is checked too, so that the open slot is known to come from the visitors' view and
    // not from another one.
    EXPECT_TRUE(substitutions.shows("PANEL_FRAME_TAB_SELECTED", "AWY Substitutions"));
    EXPECT_TRUE(substitutions.shows("VERDANA_BLUE", "(open slot)"));
    EXPECT_TRUE(substitutions.shows("", "4")) << "the open row keeps its slot's number";
    ASSERT_FALSE(pregame_open_slot.empty());
    const SCREENSHOT_CHECK before_game(pregame_open_slot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT,
                                       lines, "pregame_open_slot");
    EXPECT_FALSE(before_game.save("pregame_open_slot").empty());
    EXPECT_TRUE(before_game.shows("", "Starting Lineup"));
    EXPECT_TRUE(before_game.shows("VERDANA_BLUE", "(open slot)")) << "a slot Start Game would refuse";
    // The child's own failed assertions show up here, since a failing test ends its process with a
    // nonzero status. WIFEXITED comes first, because the exit code has a meaning only for a
    // process that was not ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
