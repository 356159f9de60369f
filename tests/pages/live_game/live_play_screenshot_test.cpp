// live_play_screenshot_test.cpp - under Xvfb at 1024 x 768, a game of two
// computer sides played by the live loop: the broadcast view while a play's
// lines run with the ball in flight, every widget where the manual layout
// puts it, the webcast view with a human side's ten orders and its pitch
// panel, then (the rest played by the engine) the box score view the loop
// ends on. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "app/local_user.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "engine/play_processing.h"
#include "engine/links/commentary.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/strategy_menus.h"
#include "pages/live_game/views/widget_layout.h"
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
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title and the parent finds the window's origin by it, so
// both must use the same constant.
const char *const LIVE_PLAY_SCREENSHOT_WINDOW_TITLE = "KVRN 13 live play test";
// These are the size of the child's window and also the bounds the parent keeps its pixel reads
// and saved pictures within.
constexpr int WIDTH = 1024, HEIGHT = 768;

// The fixture has its own name because the parent starts the child by the test filter
// "LivePlayWindow.ChildPlaysTheGame"; renaming it means changing that string too.
class LivePlayWindow : public EngineLeagueFixture {};

}   // namespace

// This is the child's half of the test. At each stage it brings the screen to a state, reports
// rectangles and texts, then a "ready" word, and keeps drawing until the parent has answered with
// the matching "seen" word. The stages run in the order ready_follow, ready, ready3, ready4,
// ready2, which the parent must follow.
TEST_F(LivePlayWindow, ChildPlaysTheGame)
{
    // Only the parent sets this variable, so an ordinary run of the whole test program skips the
    // child's half.
    const char *path = std::getenv("KVRN_LIVE_PLAY_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by LivePlayScreenshot.AsTheUserSeesIt under Xvfb";
    // The file is opened for appending and closed again on each call, so a line is in the file as
    // soon as the call returns and earlier lines are kept.
    auto report = [&](const std::string &line) { std::ofstream(path, std::ios::app) << line << "\n"; };
    PAGE_MANAGER *shown_manager = nullptr;
    // Frames go on while the parent looks, so the window stays drawn.
    auto seen = [&](const std::string &answer) {
        // The newline closes the word: "seen" with its newline is not the beginning of
        // "seen_follow" or "seen3", so one stage's answer does not pass for another's.
        return wait_for_parent_line(path, answer + "\n", [&] {
            if (shown_manager) {
                shown_manager->frame();
                pump_messages();
            }
        });
    };
    ASSERT_TRUE(open_skinned_window(home, LIVE_PLAY_SCREENSHOT_WINDOW_TITLE, WIDTH, HEIGHT, {"ballparks"}));
    install_commentary();
    message_wait_ms = 10;
    app_state.local_user = LOCAL_USER();
    LOCAL_USER &user = app_state.local_user;
    user.pause_after_each_play = 0;
    user.pbp_delay_per_character = 0;
    user.pbp_delay_ms = 400;   // slow enough to catch the ball in flight
    {
        // The block ends the manager's life before the commentary link is emptied and the skin is
        // freed below, so the pages are not left using either.
        PAGE_MANAGER manager;
        shown_manager = &manager;
        OWNED_GAME running(create_interactive_game(game));
        ASSERT_NE(running, nullptr);
        start_game(running.get());
        // The park's picture name must be filled in before load_picture. A zero in positions_x[1]
        // is taken to mean that the day coordinates were not set, and they are then reset.
        if (running->park) {
            if (running->park->picture.is_empty())
                running->park->picture = DEFAULT_GRASS_PICTURE;
            running->park->load_picture(false);
            if (running->park->day.positions_x[1] == 0)
                running->park->reset_coordinates(false);
        }
        // The plain pointer is taken before the owning one moves into the page. The page keeps the
        // game alive from then on, and the test reads and changes it through this pointer.
        GAME *played = running.get();
        auto *page = new GAME_PAGE(&manager, GAME_VIEW_BROADCAST, 0);
        page->game = std::move(running);
        show_in_live_game_area(manager, page);
        auto frame = [&]() {
            manager.frame();
            pump_messages();
        };
        // Play until a play has more lines than the box holds (the first,
        // with its welcome): the box has followed them down to the newest.
        bool longer = false;
        // The deadline ends the loop if no such play comes, and the assertion after it then fails
        // instead of the test hanging.
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             !longer && std::chrono::steady_clock::now() < end;) {
            frame();
            // The page is looked up again after each frame instead of trusting a pointer kept from
            // before it.
            page = current_game_page(&manager);
            ASSERT_NE(page, nullptr);
            // Line indexes start at 0, so an index equal to rows_per_view is the first line that
            // does not fit: with 5 rows, index 5 is the sixth line. The check against count() also
            // makes the index good for the get() call below.
            longer = page->showing_play_lines && page->pbp_grid && page->pbp_line_index >= 0
                     && page->pbp_line_index < played->play_pbp_lines.count()
                     && page->pbp_line_index >= page->pbp_grid->rows_per_view;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(longer);
        // An open question holds the play, so the line reported as newest is still the newest when
        // the parent takes its picture. The three frames draw that held state.
        page->question_open = 1;
        for (int i = 0; i < 3; ++i)
            frame();
        // The data lines go out before the "ready" word, because the parent takes its picture as
        // soon as it reads that word.
        report(screen_tree_lines("follow", page->pbp_panel));
        report("newest " + std::string(played->play_pbp_lines.get(page->pbp_line_index)->text.c_str()));
        report("ready_follow");
        seen("seen_follow");
        page->question_open = 0;
        // Play until a batted ball flies with its lines on screen: the play
        // goes at its real-time pace, about nine seconds alone.
        bool flying = false;
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             !flying && std::chrono::steady_clock::now() < end;) {
            frame();
            page = current_game_page(&manager);
            ASSERT_NE(page, nullptr);
            // An index of at least 1 means that a second line has been reached, so the box has
            // text to be checked while the ball is in the air.
            flying = page->showing_play_lines && page->ball_marker && page->ball_marker->visible
                     && page->pbp_line_index >= 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(flying);
        page->question_open = 1;   // hold the play still for the picture
        for (int i = 0; i < 3; ++i)
            frame();
        report(object_rect_line("pbp", page->pbp_panel));
        report(object_rect_line("ball", page->ball_marker));
        report(object_rect_line("field", page->field_area));
        WM_SCREEN_OBJECT *content = page->frame->content();
        report(object_rect_line("content", content));
        report("ready");
        seen("seen");
        // Every widget of the broadcast view, each where the manual layout
        // puts it at its size.
        page->end_play_display(false);
        user.auto_screen_layout = 0;
        // Widgets 1 to 6 go down the left column and later ones down a column at x 382, 100 apart.
        // Widget 6 lands at 0, 500 and widget 7 starts again at 382, 0. Widgets may overlap, which
        // the parent allows for when it looks for titles.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n) {
            user.widget_size[n] = 0;
            user.widget_x[n] = static_cast<int16_t>(n <= 6 ? 0 : 382);
            user.widget_y[n] = static_cast<int16_t>(((n - 1) % 6) * 100);
        }
        // This comes after the loop because it replaces the size and place the loop gave the
        // field.
        user.widget_size[WIDGET_FIELD] = 1;   // framed; size 0 fills the area
        user.widget_x[WIDGET_FIELD] = 640;
        user.widget_y[WIDGET_FIELD] = 300;
        manager.mark_area_changed(AREA_LIVE_GAME);
        for (int i = 0; i < 3; ++i)
            frame();
        // Both pointers are fetched anew, as the area was marked changed and the earlier ones may
        // belong to a page already replaced.
        page = current_game_page(&manager);
        content = page->frame->content();
        // The manual places count from the content's corner, so the expected rectangle adds that
        // corner. With the content at 10, 50, widget 8 is expected at 392, 150, unless it is the
        // field. The sizes come from the layout's own functions.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
            report("expected" + std::to_string(n) + " " + std::to_string(content->x + user.widget_x[n])
                   + " " + std::to_string(content->y + user.widget_y[n]) + " "
                   + std::to_string(get_widget_width(user.widget_size[n], *page, n)) + " "
                   + std::to_string(get_widget_height(user.widget_size[n], *page, n)));
        // The children are reported without a widget number, so the parent matches them to the
        // expected rectangles by place and size alone.
        for (LLIST_NODE *node = content->child_list().first; node; node = node->next)
            report(object_rect_line("panel", static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))));
        report("ready3");
        seen("seen3");

        // The webcast view for a human batting side with runners on first
        // and third and one strike: ten orders and the pitch panel.
        PLAYER *runners[3] = {played->runner[0], played->runner[1], played->runner[2]};
        // The runners, strikes and human flag are changed only for the picture. They are kept here
        // and put back afterwards, so the engine finishes the game from its real state.
        const int16_t strikes = played->strikes;
        const uint8_t human = played->human_offense[played->batting_side];
        played->runner[0] = played->runner[2] = played->batter;
        played->runner[1] = nullptr;
        played->strikes = 1;
        played->human_offense[played->batting_side] = 1;
        // The phase lives on the page, not in the game, so it is saved apart and later written to
        // the page that takes this one's place.
        const int32_t phase = page->phase;
        // The new view is in place only after the area's pages are installed, so the page is
        // looked up after both calls. The way back to the broadcast view below takes the same
        // steps.
        page->rebuild_with_view(GAME_VIEW_WEBCAST, 0);
        manager.install_area_pages(AREA_LIVE_GAME);
        page = current_game_page(&manager);
        page->question_open = 1;
        page->phase = 4;
        // The menus are built last, once the runners, strikes, human side and phase they are meant
        // to show have been set.
        game_page_strategy_menus(page);
        for (int i = 0; i < 3; ++i)
            frame();
        // Only buttons that are present, visible and carry a non-zero user_data count as orders;
        // the array may hold null entries.
        int shown_orders = 0;
        for (WM_BUTTON *button : page->command_buttons)
            if (button && button->visible && button->user_data != 0)
                ++shown_orders;
        // The count is written in the shape of a rectangle line, padded with three zeros, so the
        // parent can read it with rect_of as the x value.
        report("orders " + std::to_string(shown_orders) + " 0 0 0");
        report(object_rect_line("pitchpanel", page->pitch_sequence_panel));
        report("ready4");
        seen("seen4");
        played->runner[0] = runners[0];
        played->runner[1] = runners[1];
        played->runner[2] = runners[2];
        played->strikes = strikes;
        played->human_offense[played->batting_side] = human;
        page->rebuild_with_view(GAME_VIEW_BROADCAST, 0);
        manager.install_area_pages(AREA_LIVE_GAME);
        page = current_game_page(&manager);
        page->phase = phase;
        user.pbp_delay_ms = 0;   // the rest at once
        // The rest of the game in the engine's whole pitches, the loop held;
        // then the loop finds the game over and ends on the box score.
        page->question_open = 1;
        // The limit of 5000 pitches keeps a game that does not finish from hanging the child; the
        // game_over assertion below then fails. The queues are flushed after each pitch so that
        // lines do not pile up.
        for (int pitch = 0; pitch < 5000 && !played->game_over; ++pitch) {
            step_game(played, 0);
            flush_play_queues(played);
        }
        page->question_open = 0;
        // The loop needs a few frames to notice the end of the game and change the view. It gets
        // at most 50, and the assertion on the view catches a change that did not come.
        for (int i = 0; i < 50 && current_game_page(&manager)->view_id == GAME_VIEW_BROADCAST; ++i)
            frame();
        page = current_game_page(&manager);
        ASSERT_EQ(page->view_id, GAME_VIEW_BOX_SCORE);
        ASSERT_TRUE(played->game_over);
        for (int i = 0; i < 4; ++i)
            frame();
        report(object_rect_line("frame", page->frame));
        report("ready2");
        seen("seen2");
    }
    // The manager is gone with the block above, so the pointer the waiting lambda draws through
    // must not outlive it.
    shown_manager = nullptr;
    set_commentary_link(COMMENTARY_LINK());
    report("end");
    free_current_skin();
}

// The parent's half starts the child on the shared X server, takes a picture at each "ready" word
// and answers it. The pictures are compared with the reported rectangles only after the child has
// ended.
TEST(LivePlayScreenshot, AsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_live_play_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "LivePlayWindow.ChildPlaysTheGame",
                                           {{"KVRN_LIVE_PLAY_TEST_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    // The window's origin is read once and used for every later picture, so the window has to stay
    // where it is for the whole run.
    int left = -1, top = -1;
    // Each stage's flag includes the one before it, so after a failed wait the later waits are
    // skipped and do not each run to their limit. The answers are sent all the same, so the child
    // is not left waiting for them.
    const bool following = report.wait_for("ready_follow")
                           && server.window_origin(LIVE_PLAY_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> follow_shot = SCREENSHOT_REPORT::shot_when(following, server);
    report.tell("seen_follow");
    const bool playing = following && report.wait_for("ready");
    const std::vector<uint32_t> play_shot = SCREENSHOT_REPORT::shot_when(playing, server);
    report.tell("seen");
    const bool all_widgets = playing && report.wait_for("ready3");
    const std::vector<uint32_t> widgets_shot = SCREENSHOT_REPORT::shot_when(all_widgets, server);
    report.tell("seen3");
    const bool webcast = all_widgets && report.wait_for("ready4");
    const std::vector<uint32_t> webcast_shot = SCREENSHOT_REPORT::shot_when(webcast, server);
    report.tell("seen4");
    // "ready2" is the child's last stage despite its number, so it is waited for after "ready4".
    const bool ended = webcast && report.wait_for("ready2");
    const std::vector<uint32_t> end_shot = SCREENSHOT_REPORT::shot_when(ended, server);
    report.tell("seen2");
    // An ASSERT leaves the function at once, so none stands between the waits above and this line;
    // the child is ended first and its report read whole.
    const int status = report.end_child();
    const std::string lines = report.lines();
    // The box follows its lines: a play longer than the box shows its newest.
    ASSERT_TRUE(following) << lines;
    const SCREENSHOT_CHECK follow(follow_shot, server.width(), left, top, WIDTH, HEIGHT, lines, "follow");
    EXPECT_FALSE(follow.save("follow").empty());
    // The search text is 8 characters long with its leading newline, so the line's own text starts
    // at newest_at + 8. The next newline is sought from newest_at + 1 to pass over that leading
    // one. With newest_at 100 and the next newline at 120, the text is 12 characters long.
    const size_t newest_at = lines.find("\nnewest ");
    ASSERT_NE(newest_at, std::string::npos) << lines;
    const std::string newest = lines.substr(newest_at + 8, lines.find('\n', newest_at + 1) - newest_at - 8);
    EXPECT_TRUE(follow.shows("", newest)) << newest;
    ASSERT_TRUE(playing) << lines;
    ASSERT_FALSE(play_shot.empty());
    save_window_png(play_shot, server.width(), left, top, WIDTH, HEIGHT, "live_play.png");

    // Counts the different colours in a rectangle given in window coordinates, reading every
    // second pixel across and down and clipping to the window. A flat area gives 1, so a count
    // above a small threshold shows that something was drawn there without tying the test to exact
    // pixels.
    auto distinct_colours = [&](const std::vector<uint32_t> &shot, const RECT &r) {
        std::vector<uint32_t> found;
        for (int py = std::max(0, r.y); py < std::min(HEIGHT, r.y + r.height); py += 2)
            for (int px = std::max(0, r.x); px < std::min(WIDTH, r.x + r.width); px += 2) {
                // The picture covers the whole screen, so the window's origin is added and a row
                // is as long as the server's width. Setting the top byte makes pixels that differ
                // only there count as one colour.
                const uint32_t colour =
                    shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
                if (std::find(found.begin(), found.end(), colour) == found.end())
                    found.push_back(colour);
                // The count stops at 41, far above the largest threshold used here, which keeps
                // the linear search short on a colourful area.
                if (found.size() > 40)
                    return found.size();
            }
        return found.size();
    };
    // The play's lines are drawn in the play-by-play box.
    const RECT box = rect_of(lines, "pbp");
    ASSERT_GT(box.width, 0) << lines;
    // The strip starts 8 in and 24 down from the panel's corner and stops 32 short of its right
    // edge, so it samples the inside of the box and not its border.
    EXPECT_GT(distinct_colours(play_shot, RECT{box.x + 8, box.y + 24, box.width - 40, 40}), 3u);
    // The ball and its letter on the field picture.
    const RECT ball = rect_of(lines, "ball");
    const RECT field = rect_of(lines, "field");
    // The checks are on the marker's top left corner, which must lie inside the field; the far
    // edges are excluded, as x + width is the first column outside.
    EXPECT_GE(ball.x, field.x);
    EXPECT_LT(ball.x, field.x + field.width);
    EXPECT_GE(ball.y, field.y);
    EXPECT_LT(ball.y, field.y + field.height);
    EXPECT_GT(distinct_colours(play_shot, RECT{ball.x, ball.y, 12, 12}), 3u) << "the ball's picture";

    ASSERT_TRUE(all_widgets) << lines;
    save_window_png(widgets_shot, server.width(), left, top, WIDTH, HEIGHT, "live_play_widgets.png");
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n) {
        const RECT expected = rect_of(lines, "expected" + std::to_string(n));
        // The closing newline makes the height match in full: without it, an expected height of 20
        // would also be found in a panel 200 high.
        const std::string panel = "panel " + std::to_string(expected.x) + " "
                                  + std::to_string(expected.y) + " " + std::to_string(expected.width)
                                  + " " + std::to_string(expected.height) + "\n";
        EXPECT_NE(lines.find(panel), std::string::npos) << "widget " << n;
        // The title is drawn unless a widget built later lies over it.
        bool covered = false;
        // The title strip checked below runs from x + 4 to x + 84 and from y + 2 to y + 18. The
        // comparisons are strict, so a widget that only touches the strip does not cover it: with
        // this one at x 0, another starting at x 84 leaves it clear.
        for (int later = n + 1; later <= GAME_SCREEN_WIDGETS; ++later) {
            const RECT over = rect_of(lines, "expected" + std::to_string(later));
            covered = covered
                      || (expected.x + 84 > over.x && expected.x + 4 < over.x + over.width
                          && expected.y + 18 > over.y && expected.y + 2 < over.y + over.height);
        }
        if (!covered) {
            EXPECT_GT(distinct_colours(widgets_shot, RECT{expected.x + 4, expected.y + 2, 80, 16}),
                      2u)
                << "widget " << n << "'s title";
        }
    }
    ASSERT_TRUE(webcast) << lines;
    save_window_png(webcast_shot, server.width(), left, top, WIDTH, HEIGHT, "live_play_webcast.png");
    // The x value is the number of orders, not a place on the screen.
    EXPECT_EQ(rect_of(lines, "orders").x, 10);
    const RECT pitch_panel = rect_of(lines, "pitchpanel");
    EXPECT_GT(distinct_colours(webcast_shot, RECT{pitch_panel.x + 4, pitch_panel.y + 25,
                                                  pitch_panel.width - 8, 200}),
              5u);
    ASSERT_TRUE(ended) << lines;
    ASSERT_FALSE(end_shot.empty());
    save_window_png(end_shot, server.width(), left, top, WIDTH, HEIGHT, "live_play_box_score.png");
    // The box score's frame with its tabs and title, the "LEAVE GAME"
    // button in the bottom bar below it.
    const RECT frame = rect_of(lines, "frame");
    EXPECT_GT(distinct_colours(end_shot, RECT{frame.x + 4, frame.y + 2, 400, 20}), 3u);
    // This is the first row below the frame, where the bottom bar begins.
    const int bar_top = frame.y + frame.height;
    EXPECT_GT(distinct_colours(end_shot, RECT{8, bar_top + 8, 120, 20}), 3u) << "LEAVE GAME";
    // A failed check in the child makes its test program exit with a non-zero status, so it fails
    // the parent too, as does an end by a signal. The child's report is printed to show how far it
    // came.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}
