// replay_page_screenshot_test.cpp - under Xvfb at 1024 x 768, the replay of
// a game the engine played in the fixture league: the broadcast view while
// a play's lines run, the last play with "Final" and no advance buttons,
// the options view and the box score tab. Skipped where Xvfb or the X
// tools are missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "engine/box_score.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "engine/play_processing.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/replay_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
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
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace fs = std::filesystem;

namespace {

// Photographs the replay page in a real window, with two processes working in step. The parent
// test starts the child test under the X server; the child plays a whole game, shows its replay
// and writes rectangles and "ready" lines to a report file. The parent takes a picture at each
// "ready" and answers with a "seen" line, and the child moves on to the next view after that
// answer. The parent checks the pictures by counting colours inside the reported rectangles, after
// the child has ended.
const char *const REPLAY_SHOT_TITLE = "KVRN 13 replay test";
constexpr int REPLAY_SHOT_WIDTH = 1024, REPLAY_SHOT_HEIGHT = 768;

// A suite name of its own lets the parent start exactly this test by name.
class ReplayShotWindow : public EngineLeagueFixture {};

}   // namespace

TEST_F(ReplayShotWindow, ChildPlaysTheReplay)
{
    // Without the variable the test was started by an ordinary run and not by the parent, so there
    // is no one to answer its lines.
    const char *path = std::getenv("KVRN_REPLAY_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ReplayPageScreenshot.AsTheUserSeesIt under Xvfb";
    // Opens, appends and closes for each line, so the parent can read it at once.
    auto report = [&](const std::string &line) { std::ofstream(path, std::ios::app) << line << "\n"; };
    PAGE_MANAGER *shown_manager = nullptr;
    // Keeps drawing frames and handling window messages while it waits, so the window stays
    // painted for the picture. Before the page manager exists there is nothing to draw and it just
    // waits.
    auto seen = [&](const std::string &answer) {
        return wait_for_parent_line(path, answer + "\n", [&] {
            if (shown_manager) {
                shown_manager->frame();
                pump_messages();
            }
        });
    };
    ASSERT_TRUE(open_skinned_window(home, REPLAY_SHOT_TITLE, REPLAY_SHOT_WIDTH, REPLAY_SHOT_HEIGHT, {"ballparks"}));
    ASSERT_TRUE(database.set_up_league_folders());
    install_commentary();
    message_wait_ms = 10;
    app_state.local_user = LOCAL_USER();
    LOCAL_USER &user = app_state.local_user;
    user.pause_after_each_play = 1;
    user.pbp_delay_per_character = 0;
    // 400 ms for a line, with no extra time per character, leaves the first play half told when
    // its picture is taken.
    user.pbp_delay_ms = 400;

    // Names for the fixture's players, so the markers and lineups read.
    const char *const first_names[] = {"Al", "Ben", "Cal", "Dan", "Eli", "Fred", "Gus", "Hal"};
    const char *const last_names[] = {"Adams", "Baker", "Cruz", "Diaz", "Evans", "Ford", "Gray",
                                      "Hill", "Irwin", "Jones", "Kent"};
    // Owns the names while the players hold plain pointers to them, so it has to stay alive as
    // long as the page draws players.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    for (int32_t id = 1; id <= 200; ++id) {
        PLAYER *player = database.get_player(id);
        if (!player)
            continue;
        for (int part = 0; part < 2; ++part) {
            names.push_back(std::make_unique<PERSON_NAME>());
            // 8 and 11 share no factor, so a full name comes back only after 88 ids. Id 13 gives
            // 13 % 8 = 5 and 13 % 11 = 2, Fred Cruz.
            names.back()->set_text(part == 0 ? first_names[id % 8] : last_names[id % 11]);
            if (part == 0)
                player->set_first_name_entry(names.back().get());
            else
                player->set_last_name_entry(names.back().get());
        }
    }
    // The engine plays the whole game; its replay is what the page shows.
    OWNED_GAME played(create_interactive_game(game));
    ASSERT_NE(played, nullptr);
    start_game(played.get());
    PARK *park = played->park;
    ASSERT_NE(park, nullptr);
    // A park without a picture or fielder positions would leave the field view with nothing to
    // draw, so both get defaults.
    if (park->picture.is_empty())
        park->picture = DEFAULT_GRASS_PICTURE;
    if (park->day.positions_x[1] == 0)
        park->reset_coordinates(false);
    // The limit ends a game that never finishes; the assertion after the loop then reports it.
    for (int pitch = 0; pitch < 20000 && !played->game_over; ++pitch) {
        step_game(played.get(), 0);
        flush_play_queues(played.get());
    }
    ASSERT_TRUE(played->game_over);
    write_box_score(played.get(), true);
    ASSERT_NE(played->replay, nullptr);
    // The replay leaves the game here and is later passed from page to page; one owner holds it at
    // a time.
    std::unique_ptr<GAME_REPLAY> replay = std::move(played->replay);
    ASSERT_GT(replay->entries.count(), 20);
    // A play with a batted ball and a few lines, for the picture mid-play.
    int32_t busy = 0;
    // Takes the first play with at least three lines and a runner in slot 0. The search starts at
    // 1 because 0 means none found yet; if no play fits, the page opens at play 0.
    for (int32_t i = 1; i < replay->entries.count() && busy == 0; ++i) {
        const GAME_REPLAY_ENTRY *play = replay->entries.get(i);
        if (play->pbp_lines.count() >= 3 && play->runner_ids[0] != 0)
            busy = i;
    }
    // Read now, because the replay is moved into the page below.
    const int32_t last = replay->entries.count() - 1;
    {
        // The inner block ends the manager and its pages before the skin they draw with is freed.
        PAGE_MANAGER manager;
        shown_manager = &manager;
        for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
            manager.areas[k].root->hide(false, true);
        // The page registers itself with the manager, so the result of new is not kept; page()
        // finds it again.
        new REPLAY_PAGE(&manager, std::move(replay), busy, REPLAY_VIEW_BROADCAST);
        manager.areas[AREA_LIVE_GAME].root->show(false);
        manager.install_area_page(AREA_LIVE_GAME);
        auto frame = [&]() {
            manager.frame();
            pump_messages();
        };
        // Looks the page up at each use, since a rebuild or a view change can put another page in
        // its place.
        auto page = [&]() { return current_replay_page(&manager); };
        for (int i = 0; i < 3; ++i)
            frame();
        ASSERT_NE(page(), nullptr);
        const int code = page()->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0);
        ASSERT_EQ(code, PMC_REBUILD_PAGE);
        // The handler only returns the rebuild code when called directly; marking the area does
        // what the code asks for.
        manager.mark_area_changed(AREA_LIVE_GAME);
        // The replay shows its lines at their real-time pace.
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             page()->line_index < 1 && std::chrono::steady_clock::now() < end;) {
            // Runs until the second line is reached or the time limit passes, with a short sleep
            // so the loop does not take a whole processor.
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_GE(page()->line_index, 1);
        REPLAY_PAGE *shown = page();
        report(object_rect_line("pbp", shown->pbp_box));
        report(object_rect_line("field", shown->field_view));
        report(object_rect_line("content", shown->frame->content()));
        // Comes after the rectangles, so they are in the report by the time the parent acts on it.
        report("ready");
        seen("seen");
        // The last play, played to its end.
        user.pbp_delay_ms = 0;
        // Answers a prompt that may still be open from the first play, before the jump to the last
        // one.
        shown->handle_page(nullptr, REPLAY_COMMAND_CONTINUE_PROMPT, 0);
        shown->handle_page(nullptr, REPLAY_COMMAND_LAST_PLAY, 0);
        manager.mark_area_changed(AREA_LIVE_GAME);
        frame();
        page()->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0);
        manager.mark_area_changed(AREA_LIVE_GAME);
        for (int i = 0; i < 50 && !page()->at_replay_end(); ++i)
            frame();
        ASSERT_TRUE(page()->at_replay_end());
        ASSERT_EQ(page()->play_index, last);
        // The label's own text follows the word "final", so the parent looks for "final Final ".
        report(std::string("final ") + page()->inning_label->get_text());
        report(std::string("atbat ") + (page()->at_bat_button->visible ? "shown" : "hidden"));
        report(object_rect_line("board", page()->inning_label));
        report("ready2");
        seen("seen2");
        // The view number plus one names the step: the options are view 3 and report "ready4", the
        // box score is view 2 and reports "ready3". The parent waits in this same order.
        for (int mode_shown : {REPLAY_VIEW_OPTIONS, REPLAY_VIEW_BOX_SCORE}) {
            page()->handle_page(nullptr, REPLAY_COMMAND_CONTINUE_PROMPT, 0);
            // The new page takes the replay out of the old one, which must not be used as a replay
            // page after this.
            new REPLAY_PAGE(&manager, std::move(page()->replay), page()->play_index, mode_shown);
            manager.install_area_pages(AREA_LIVE_GAME);
            for (int i = 0; i < 4; ++i)
                frame();
            ASSERT_NE(page(), nullptr);
            ASSERT_NE(page()->frame, nullptr);
            report(object_rect_line("frame" + std::to_string(mode_shown), page()->frame->content()));
            report("ready" + std::to_string(mode_shown + 1));
            seen("seen" + std::to_string(mode_shown + 1));
        }
    }
    // The manager is gone, and seen() would otherwise still draw through this pointer.
    shown_manager = nullptr;
    set_commentary_link(COMMENTARY_LINK());
    report("end");
    free_current_skin();
}

TEST(ReplayPageScreenshot, AsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_replay_shot_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child runs in a process of its own with its window on the test server, and the variable
    // tells it where to report.
    const pid_t child = start_window_child(server.name(), "ReplayShotWindow.ChildPlaysTheReplay",
                                           {{"KVRN_REPLAY_SHOT_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The position is asked for only after "ready", when the window is up; the pixel sums below
    // need it.
    const bool playing = report.wait_for("ready") && server.window_origin(REPLAY_SHOT_TITLE, &left, &top);
    const std::vector<uint32_t> play_shot = SCREENSHOT_REPORT::shot_when(playing, server);
    // Sent even when the wait failed, so that a child still running is not held up by a missing
    // answer.
    report.tell("seen");
    // A step counts only if the one before it worked, so one failure does not add the full waiting
    // time of the later steps.
    const bool ended = playing && report.wait_for("ready2");
    const std::vector<uint32_t> end_shot = SCREENSHOT_REPORT::shot_when(ended, server);
    report.tell("seen2");
    const bool options = ended && report.wait_for("ready4");
    const std::vector<uint32_t> options_shot = SCREENSHOT_REPORT::shot_when(options, server);
    report.tell("seen4");
    const bool box = options && report.wait_for("ready3");
    const std::vector<uint32_t> box_shot = SCREENSHOT_REPORT::shot_when(box, server);
    report.tell("seen3");
    // The child is ended before the first assertion on its results, so a failed one cannot leave
    // it running.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(playing) << lines;
    // Counts the different colours in a rectangle given in window coordinates, as a sign that
    // something was drawn there and not just a plain background. It looks at every second pixel
    // both ways, cuts the rectangle to the window and stops at 41 colours, which is above all the
    // limits used here.
    auto distinct = [&](const std::vector<uint32_t> &shot, const RECT &r) {
        std::vector<uint32_t> found;
        for (int py = std::max(0, r.y); py < std::min(REPLAY_SHOT_HEIGHT, r.y + r.height); py += 2)
            for (int px = std::max(0, r.x); px < std::min(REPLAY_SHOT_WIDTH, r.x + r.width); px += 2) {
                // The picture covers the whole screen, so the window's origin is added first. The
                // top byte is set to full, so that pixels differing only there count as one
                // colour.
                const uint32_t colour = shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
                if (std::find(found.begin(), found.end(), colour) == found.end())
                    found.push_back(colour);
                if (found.size() > 40)
                    return found.size();
            }
        return found.size();
    };
    save_window_png(play_shot, server.width(), left, top, REPLAY_SHOT_WIDTH, REPLAY_SHOT_HEIGHT, "replay_play.png");
    const RECT pbp = rect_of(lines, "pbp");
    EXPECT_GT(distinct(play_shot, RECT{pbp.x + 8, pbp.y + 24, pbp.width - 40, 30}), 3u) << "the play's lines";
    const RECT field = rect_of(lines, "field");
    // The field starts 355 to the right of the content's edge, and the scoreboard is sampled in
    // the 351 before it, which leaves the field out.
    EXPECT_EQ(field.x, rect_of(lines, "content").x + 355);
    EXPECT_GT(distinct(play_shot, RECT{field.x + 1, field.y + 80, field.width - 2, 100}), 8u) << "the park";
    EXPECT_GT(distinct(play_shot, RECT{rect_of(lines, "content").x, rect_of(lines, "content").y, 351, 100}), 3u)
        << "the scoreboard";
    ASSERT_TRUE(ended) << lines;
    save_window_png(end_shot, server.width(), left, top, REPLAY_SHOT_WIDTH, REPLAY_SHOT_HEIGHT, "replay_final.png");
    EXPECT_NE(lines.find("final Final "), std::string::npos) << lines;
    EXPECT_NE(lines.find("atbat hidden"), std::string::npos) << lines;
    ASSERT_TRUE(options) << lines;
    save_window_png(options_shot, server.width(), left, top, REPLAY_SHOT_WIDTH, REPLAY_SHOT_HEIGHT,
                    "replay_options.png");
    const RECT options_content = rect_of(lines, "frame3");
    EXPECT_GT(distinct(options_shot, RECT{options_content.x + 4, options_content.y + 24, 200, 200}), 3u);
    ASSERT_TRUE(box) << lines;
    save_window_png(box_shot, server.width(), left, top, REPLAY_SHOT_WIDTH, REPLAY_SHOT_HEIGHT,
                    "replay_box_score.png");
    // The tabs above the box score; the page inside is the in-game HTML
    // view's, which this build may lack (then the page says so in a box).
    const RECT box_content = rect_of(lines, "frame2");
    // The tabs lie above the content rectangle, so the sample starts 22 above it and ends 4 short
    // of it.
    EXPECT_GT(distinct(box_shot, RECT{box_content.x + 4, box_content.y - 22, 320, 18}), 3u) << "the tabs";
    // A failed check in the child gives a nonzero exit status, so its own assertions count here
    // too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}
