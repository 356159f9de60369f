// game_page_commands_screenshot_test.cpp - under Xvfb at 1024 x 768 the
// manager's refusals as he sees them: "Start Game" on the pre-game view of
// a lineup without its catcher answers with the "ATTENTION!" box, and the
// replay's name prompt given "../x" keeps its place under the box that
// asks for a plain name. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "app/local_user.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/replay_recording.h"
#include "model/teams/team.h"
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
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title and the parent finds the window's place on the
// screen by the same title, so both tests must go on sharing the one constant.
const char *const COMMANDS_SHOT_TITLE = "KVRN 13 game commands test";
constexpr int COMMANDS_SHOT_WIDTH = 1024, COMMANDS_SHOT_HEIGHT = 768;

// Null means either that no dialog is up or that the top one is some other kind of dialog. The
// empty test has to come first, because back() may not be called on an empty stack.
MESSAGE_BOX *commands_shot_top_box()
{
    return wm_toolkit.dialog_stack.empty() ? nullptr
                                           : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
}

// Searches the object and then its children, depth first, and stops at the first hit. The
// comparison is for the whole text, so a label that merely contains the sentence does not count.
bool commands_shot_shows_text(WM_SCREEN_OBJECT *object, const std::string &text)
{
    if (auto *label = dynamic_cast<WM_SCRIPT *>(object); label && text == label->get_text())
        return true;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        if (commands_shot_shows_text(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), text))
            return true;
    return false;
}

class GameCommandsWindow : public EngineLeagueFixture {};

}   // namespace

// The child half of the pair: it drives the page in a real window and writes what it finds to the
// file named by the environment variable. After each "ready" line it waits for the parent's "seen"
// line, so the dialog is still up while its picture is taken. Run without the variable, it skips
// itself.
TEST_F(GameCommandsWindow, ChildShowsTheRefusals)
{
    const char *path = std::getenv("KVRN_GAME_COMMANDS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by GameCommandsScreenshot.AsTheUserSeesIt under Xvfb";
    // The stream is opened for appending and closed again within the statement, so a line is in
    // the file before the child goes on. When the parent reads "ready1", the lines that were
    // written before it are there too.
    auto report = [&](const std::string &line) { std::ofstream(path, std::ios::app) << line << "\n"; };
    PAGE_MANAGER *shown_manager = nullptr;
    // Frames go on being drawn and messages pumped during the wait, which keeps the window painted
    // for the picture. The pointer is null outside the manager's lifetime, so the callback touches
    // no destroyed manager.
    auto seen = [&](const std::string &answer) {
        return wait_for_parent_line(path, answer + "\n", [&] {
            if (shown_manager) {
                shown_manager->frame();
                pump_messages();
            }
        });
    };
    ASSERT_TRUE(open_skinned_window(home, COMMANDS_SHOT_TITLE, COMMANDS_SHOT_WIDTH, COMMANDS_SHOT_HEIGHT));
    ASSERT_TRUE(database.set_up_league_folders());
    message_wait_ms = 10;
    app_state.local_user = LOCAL_USER();
    {
        PAGE_MANAGER manager;
        shown_manager = &manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto show = [&](OWNED_GAME made, int32_t view) {
            auto *page = new GAME_PAGE(&manager, view, 0);
            // The game goes into the page before the page is shown, so the first frames already
            // have a game to draw. The caller gets the page the manager reports as current, and
            // checks it for null.
            page->game = std::move(made);
            page->question_open = 1;   // the loop stays still for the pictures
            show_in_live_game_area(manager, page);
            frames(10);
            return current_game_page(&manager);
        };

        // The away side is the manager's, its catcher taken out of the lineup.
        OWNED_GAME pre_game(create_interactive_game(game));
        ASSERT_NE(pre_game, nullptr);
        pre_game->human_substitutions[0] = 1;
        pre_game->human_substitutions[1] = 0;
        // Just the position is cleared; the player stays in his slot. The lineup therefore has no
        // empty name in it, and what is wrong with it is the missing position 2.
        for (LINEUP_SPOT &spot : pre_game->teams[0]->batting_order)
            if (spot.position == 2)
                spot.position = 0;
        GAME_PAGE *page = show(std::move(pre_game), GAME_VIEW_OPTIONS);
        ASSERT_NE(page, nullptr);
        // The zeros fill the line up to four numbers after its name. The parent looks for "start 0
        // " with the blank, so a code such as 01 or 05 could not pass for 0.
        report("start " + std::to_string(page->handle(nullptr, GAME_COMMAND_START, 0)) + " 0 0 0");
        // The box gets a few frames before it is measured and photographed.
        frames(5);
        MESSAGE_BOX *box = commands_shot_top_box();
        ASSERT_NE(box, nullptr);
        report(std::string("title1 ") + box->get_title());
        report("text1 " + std::string(box->message_label()->get_text()));
        report(object_rect_line("box1", box));
        report("ready1");
        seen("seen1");
        // back() is read again on each round because the call takes that dialog off the stack;
        // without the removal the loop would not end.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        page->game.reset();

        // A started game with a recorded play; its replay named "../x".
        OWNED_GAME running(create_interactive_game(&add_game(GT_REGULAR, 6, 16)));
        ASSERT_NE(running, nullptr);
        start_game(running.get());
        record_replay_frame(running.get());
        page = show(std::move(running), GAME_VIEW_BROADCAST);
        ASSERT_NE(page, nullptr);
        page->handle(nullptr, GAME_COMMAND_SAVE_REPLAY, 0);
        // The cast leaves a null pointer null, so the check below also catches a command that
        // opened no prompt.
        auto *prompt = static_cast<ENTER_TEXT_DIALOG *>(page->replay_dialog);
        ASSERT_NE(prompt, nullptr);
        prompt->set_text("../x");
        frames(3);
        // "OK" as the user presses it: the toolkit answers the press.
        const int pressed = prompt->trigger_button(DIALOG_BUTTON_POSITIVE);
        report("ok " + std::to_string(pressed) + " 0 0 0");
        // The button was triggered directly, so nobody else acts on the code it returns; the test
        // has to take the prompt down itself.
        if (pressed == PMC_REMOVE_FROM_DIALOG_STACK)
            remove_dialog_from_screen(nullptr, prompt, true);   // as the toolkit does with the code
        frames(5);
        // The old pointer may not be used after the removal. The page's field names the prompt
        // that stands now, which can be a new object.
        prompt = static_cast<ENTER_TEXT_DIALOG *>(page->replay_dialog);
        ASSERT_NE(prompt, nullptr);
        report("dialogs " + std::to_string(wm_toolkit.dialog_stack.size()) + " 0 0 0");
        // The search starts at the prompt, so the rule shown in a separate box would be reported
        // as "missing".
        report(std::string("rule ")
               + (commands_shot_shows_text(prompt, "Please enter a name made of letters, digits, blanks, '-' and '_'.")
                      ? "shown" : "missing"));
        report(object_rect_line("prompt", prompt));
        report(std::string("typed ") + prompt->get_text());
        report("ready2");
        seen("seen2");
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // The loop above removed the dialog behind the page's back; clearing the field leaves the
        // page no stale pointer when the manager goes out of scope.
        page->replay_dialog = nullptr;
        page->game.reset();
    }
    shown_manager = nullptr;
    report("end");
    // The skin goes last, after the closing brace above has destroyed the manager.
    free_current_skin();
}

// The parent half: it starts the child, photographs the screen at each "ready" line and answers
// with "seen". The checks on the results come after end_child(), so a failing one cannot leave the
// child waiting for an answer.
TEST(GameCommandsScreenshot, AsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_game_commands_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "GameCommandsWindow.ChildShowsTheRefusals",
                                           {{"KVRN_GAME_COMMANDS_TEST_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The origin is asked for only once the child has reported its box. If either step fails, the
    // second wait below is skipped as well.
    const bool refused = report.wait_for("ready1") && server.window_origin(COMMANDS_SHOT_TITLE, &left, &top);
    const std::vector<uint32_t> start_shot = SCREENSHOT_REPORT::shot_when(refused, server);
    report.tell("seen1");
    const bool prompted = refused && report.wait_for("ready2");
    const std::vector<uint32_t> save_shot = SCREENSHOT_REPORT::shot_when(prompted, server);
    report.tell("seen2");
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(refused) << lines;
    ASSERT_FALSE(start_shot.empty());
    save_window_png(start_shot, server.width(), left, top, COMMANDS_SHOT_WIDTH, COMMANDS_SHOT_HEIGHT,
                    "game_commands_start_refused.png");

    // Turns a point of the window into an index into the whole screen's pixels. With the window at
    // left 10, top 20, the point (8, 2) is read at 22 * width + 18. The OR sets the top byte, so
    // pixels that differ in that byte alone count as one colour.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // Counts the colours in a rectangle given in window coordinates, clipped to the window. A flat
    // area gives 1, while drawn text adds its own shades. Counting stops at 41, which keeps the
    // linear search short.
    auto distinct_colours = [&](const std::vector<uint32_t> &shot, const RECT &r) {
        std::vector<uint32_t> found;
        for (int py = std::max(0, r.y); py < std::min(COMMANDS_SHOT_HEIGHT, r.y + r.height); ++py)
            for (int px = std::max(0, r.x); px < std::min(COMMANDS_SHOT_WIDTH, r.x + r.width); ++px) {
                const uint32_t colour = at(shot, px, py);
                if (std::find(found.begin(), found.end(), colour) == found.end())
                    found.push_back(colour);
                if (found.size() > 40)
                    return found.size();
            }
        return found.size();
    };
    // The size floor also keeps the inner rectangles below valid: a height over 60 leaves
    // box1.height - 60 at 1 or more.
    auto inside_window = [&](const RECT &r) {
        return r.width > 100 && r.height > 60 && r.x >= 0 && r.y >= 0 && r.x + r.width <= COMMANDS_SHOT_WIDTH
               && r.y + r.height <= COMMANDS_SHOT_HEIGHT;
    };

    // "Start Game" stays refused: the box names the missing catcher, drawn
    // over the pre-game view with its title and text on it.
    EXPECT_NE(lines.find("start 0 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("title1 ATTENTION!\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" has a position missing in its lineup: "), std::string::npos) << lines;
    const RECT box1 = rect_of(lines, "box1");
    ASSERT_TRUE(inside_window(box1)) << lines;
    // The title strip is 20 pixels high, 2 below the box's top. The text area starts 30 below the
    // top and ends 30 above the bottom: in a box 400 by 200 it is 384 by 140.
    EXPECT_GT(distinct_colours(start_shot, RECT{box1.x + 8, box1.y + 2, box1.width - 16, 20}), 3u)
        << "the box's title";
    EXPECT_GT(distinct_colours(start_shot, RECT{box1.x + 8, box1.y + 30, box1.width - 16, box1.height - 60}), 3u)
        << "the box's text";

    // Checked this late so that a failure in the second scene still leaves the first one's picture
    // and results.
    ASSERT_TRUE(prompted) << lines;
    ASSERT_FALSE(save_shot.empty());
    save_window_png(save_shot, server.width(), left, top, COMMANDS_SHOT_WIDTH, COMMANDS_SHOT_HEIGHT,
                    "game_commands_replay_name_refused.png");
    // The name is refused in the prompt itself: it comes again, alone on
    // the stack, with the rule above its field and the typed text kept.
    EXPECT_NE(lines.find("ok 4 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("dialogs 1 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("rule shown\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("typed ../x\n"), std::string::npos) << lines;
    const RECT prompt = rect_of(lines, "prompt");
    ASSERT_TRUE(inside_window(prompt)) << lines;
    EXPECT_GT(distinct_colours(save_shot, RECT{prompt.x + 8, prompt.y + 30, prompt.width - 16, 30}), 3u)
        << "the rule's text";
    // A failed check in the child shows up here as a nonzero exit code. WIFEXITED is tested first
    // because the exit code means nothing when a signal ended the child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}
