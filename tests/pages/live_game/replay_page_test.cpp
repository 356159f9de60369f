// replay_page_test.cpp - a stored replay played back on the headless
// screen: the opener's refusals, the loop's timing and its end, the views
// built from each play, the commands and the saved replay, and a marker
// dragged on the field.
#include "pages/live_game/replay_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "game_page_fixture.h"
#include "engine/game_replay.h"
#include "engine/commentary/game_sound.h"
#include "engine/replay_recording.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/play_timing.h"
#include "pages/player_drop.h"
#include "panels/links/browser_view.h"
#include "pages/live_game/views/options_view.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// One play for make_replay to build. Innings count from 1; side 0 is the away team batting and 1
// the home team. A line count of 0 leaves the play empty, so that a test can add lines with its
// own text and cues.
struct REPLAY_PAGE_FIXTURE_PLAY {
    int inning;
    int side;
    int lines;
};

// Appends one line to the play, which takes ownership of it. A sound cue is attached when either
// the sound or the boost is nonzero, so a call with the defaults gives a line with an empty sound
// list.
void replay_page_fixture_line(GAME_REPLAY_ENTRY *play, const std::string &text, int sound_id = 0,
                              int crowd_boost = 0)
{
    auto line = std::make_unique<GAME_PBP>();
    line->text.set(text.c_str());
    if (sound_id || crowd_boost) {
        auto cue = std::make_unique<GAME_PBP_SOUND>();
        cue->sound_id = sound_id;
        cue->crowd_boost = crowd_boost;
        line->sounds.add(std::move(cue));
    }
    play->pbp_lines.add(std::move(line));
}

// Looks at the last entry of the dialog stack, the topmost one. The result is null both for an
// empty stack and for a top dialog of another type, such as the name prompt.
MESSAGE_BOX *replay_page_top_box()
{
    return wm_toolkit.dialog_stack.empty() ? nullptr : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
}

std::string replay_page_box_text()
{
    // Without a box or a label the text is empty, so a missing message shows up as a failed
    // comparison and not as a null access.
    MESSAGE_BOX *box = replay_page_top_box();
    return box && box->message_label() ? box->message_label()->get_text() : "";
}

// Outlives a single test, so a test that reads it sets it to zero first.
int replay_page_help_calls = 0;

void replay_page_count_help(WM_SCREEN_OBJECT *, int32_t, int32_t, int32_t, int32_t, const char *, uint8_t)
{
    ++replay_page_help_calls;
}

}   // namespace

// Shared setup for the replay tests: builds replays in memory, puts a page on the headless screen
// and drives its frames by hand. Tests call handle_page directly, so the code it returns is
// carried out by settle_code or by the test itself.
class ReplayPageTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        headless()->advance_clock(1000);
        database.get_park(1)->reset_coordinates(false);
    }

    void TearDown() override
    {
        // Some tests end with prompts or boxes still open. They come off from the top down, before
        // the base class takes the rest of the fixture apart.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // Puts back empty hooks, so that a counting hook from one test is not called in the next.
        install_ui_game_hooks(UI_GAME_HOOKS());
        GamePageTest::TearDown();
    }

    // The cast is unchecked and relies on the fixture running on the headless backend.
    HEADLESS_BACKEND *headless() { return static_cast<HEADLESS_BACKEND *>(platform_backend()); }

    // A replay of the fixture's two teams: one play per entry, each with
    // its lines ("play p line l").
    std::unique_ptr<GAME_REPLAY> make_replay(std::initializer_list<REPLAY_PAGE_FIXTURE_PLAY> plays)
    {
        // Both team ids must exist in the database, as the teams are dereferenced below without a
        // check. Player ids are not set here; a test that needs a marker on the field sets the id
        // itself.
        auto replay = std::make_unique<GAME_REPLAY>();
        replay->title.set("June 15, Away vs. Home");
        replay->away_team_id = AWAY_TEAM;
        replay->home_team_id = HOME_TEAM;
        replay->park_id = 1;
        replay->crowd_base = 30;
        replay->game_id = game->game_id;
        // Side 0 is away and 1 is home, the same numbering as batting_side. The names are taken
        // from the database, so they agree with it unless a test overwrites them.
        for (int side = 0; side < 2; ++side) {
            const TEAM *team = database.get_team(side == 0 ? AWAY_TEAM : HOME_TEAM);
            replay->team_names[side].assign(team->get_name_copy(true));
            replay->team_abbrs[side].assign(team->abbr);
        }
        int index = 0;
        for (const REPLAY_PAGE_FIXTURE_PLAY &spec : plays) {
            auto play = std::make_unique<GAME_REPLAY_ENTRY>();
            play->inning = static_cast<int8_t>(spec.inning);
            play->batting_side = static_cast<int8_t>(spec.side);
            play->ball_x = 320;
            play->ball_y = 200;
            for (int l = 0; l < spec.lines; ++l)
                replay_page_fixture_line(play.get(), "play " + std::to_string(index) + " line " + std::to_string(l));
            // Batting slots count from 0 while the names count from 1: slot 0 holds "Batter 1".
            for (int slot = 0; slot < REPLAY_BATTERS; ++slot)
                play->batter_names[slot].set(("Batter " + std::to_string(slot + 1)).c_str());
            // Fielding positions run from 1 to 9, so element 0 of the array is left alone.
            for (int position = 1; position <= 9; ++position)
                play->fielder_names[position].set(("Fielder " + std::to_string(position)).c_str());
            replay->entries.add(std::move(play));
            ++index;
        }
        return replay;
    }

    // Opens a page on the replay at the given play and view, and runs frames so that its controls
    // exist before a test reads them. The replay is moved into the page; a caller that needs it
    // afterwards goes through the page.
    REPLAY_PAGE *show(std::unique_ptr<GAME_REPLAY> replay, int32_t index = 0, int32_t mode = REPLAY_VIEW_BROADCAST)
    {
        new REPLAY_PAGE(manager, std::move(replay), index, mode);
        manager->areas[AREA_LIVE_GAME].root->show(false);
        manager->install_area_page(AREA_LIVE_GAME);
        frames();
        return shown();
    }

    // Looks the page up anew on each call. Tests fetch it again after settle_code, because a
    // rebuild or an install may have replaced the object they held.
    REPLAY_PAGE *shown() { return current_replay_page(manager); }

    // Runs frames, the clock moving by step each, until the test holds.
    template <typename TEST> bool run_until(TEST test, int step_ms = 10, int limit = 2000)
    {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // defaults allow 2000 frames of 10 ms, 20 seconds of stepped clock, plus whatever the
        // backend adds per present. The last call after the loop sees the effect of the final
        // frame.
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            headless()->advance_clock(step_ms);
            manager->frame();
            pump_messages();
        }
        return test();
    }

    // Carries out the code a direct handle_page or open call returned: new pages and cross fades
    // install the area's pages, a rebuild marks the area changed. Any other code just runs frames.
    void settle_code(int code)
    {
        if (code == PMC_INSTALL_PAGES || code == PMC_CROSS_FADE)
            manager->install_area_pages(AREA_LIVE_GAME);
        if (code == PMC_REBUILD_PAGE)
            manager->mark_area_changed(AREA_LIVE_GAME);
        frames();
    }

    // Counts by asking for rows until one is null. A page without a grid gives 0.
    int grid_rows(REPLAY_PAGE *page)
    {
        int rows = 0;
        while (page->pbp_grid && page->pbp_grid->get_row(rows))
            ++rows;
        return rows;
    }
};

// Four files that cannot be played must each give exactly one error box and no page: a replay
// without plays, one cut short, arbitrary bytes and a file that does not exist. A good file is
// opened last, which shows that the refusals left the manager able to open a page.
TEST_F(ReplayPageTest, RefusedReplaysShowTheErrorAndOpenNoPage)
{
    // Must come first: the replays folder is dereferenced on the next line.
    ASSERT_TRUE(database.set_up_league_folders());
    const FOLDER &folder = *database.replays_folder;
    ASSERT_TRUE(save_replay(*make_replay({}), true, "empty.rpl"));
    ASSERT_TRUE(save_replay(*make_replay({{1, 0, 2}, {1, 1, 2}}), true, "good.rpl"));
    std::string bytes;
    {
        std::ifstream in(folder.native_path("good.rpl"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Drops the last 7 bytes of a file that loads, so the beginning is still well formed and the
    // loader has to notice the missing end.
    std::ofstream(folder.native_path("truncated.rpl"), std::ios::binary) << bytes.substr(0, bytes.size() - 7);
    std::string noise;
    // A fixed formula instead of random numbers, so each run writes the same bytes: 13 first, then
    // 7932 % 251 = 151.
    for (int i = 0; i < 4000; ++i)
        noise.push_back(static_cast<char>((i * 7919 + 13) % 251));
    std::ofstream(folder.native_path("noise.rpl"), std::ios::binary) << noise;

    for (const char *name : {"empty.rpl", "truncated.rpl", "noise.rpl", "missing.rpl"}) {
        SCOPED_TRACE(name);
        shown_boxes().clear();
        EXPECT_EQ(open_replay_page(manager, folder, name), PMC_NOTHING);
        ASSERT_EQ(shown_boxes().size(), 1u);
        // Position 0 means the text starts with this sentence; whatever follows it is left open.
        EXPECT_EQ(shown_boxes()[0].text.find("This replay could not be loaded!"), 0u);
        frames();
        EXPECT_EQ(shown(), nullptr);
    }
    settle_code(open_replay_page(manager, folder, "good.rpl"));
    REPLAY_PAGE *page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->play_index, 0);
    EXPECT_EQ(page->view_mode, REPLAY_VIEW_BROADCAST);
    EXPECT_FALSE(manager->areas[AREA_CONTENT].root->visible);
    EXPECT_TRUE(replay_page_open);
}

TEST_F(ReplayPageTest, LinesArePacedAsTheUserAsks)
{
    LOCAL_USER &user = app_state.local_user;
    struct CASE {
        const char *name;
        int32_t delay_ms, per_character;
        uint64_t first_wait_ms, second_wait_ms;   // before line 0 and after it
    } cases[] = {
        {"per line", 500, 0, 500, 500},
        {"per character: 40 characters at 30 ms", 30, 1, 30, 1200},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        user.pbp_delay_ms = c.delay_ms;
        user.pbp_delay_per_character = c.per_character;
        auto replay = make_replay({{1, 0, 0}, {1, 0, 0}});
        replay_page_fixture_line(replay->entries.get(0), std::string(40, 'x'));
        replay_page_fixture_line(replay->entries.get(0), "second");
        REPLAY_PAGE *page = show(std::move(replay));
        ASSERT_NE(page, nullptr);
        settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
        page = shown();
        ASSERT_TRUE(page->playing_play);
        // Line 0 waits for the delay from the play's start; line 1 for
        // its wait after line 0 (the loop keeps the tick of each line).
        headless()->set_present_advance_ms(0);
        // Starts the measurement from a known state: no line shown yet and the last tick set to
        // now. With the present advance at 0 and steps of 1 ms, the clock moves slowly enough for
        // the 20 ms tolerance below.
        page->line_index = -1;
        page->last_line_tick = get_tick_count_ms();
        const uint64_t start = page->last_line_tick;
        ASSERT_TRUE(run_until([&] { return page->line_index == 0; }, 1));
        const uint64_t first = page->last_line_tick - start;
        ASSERT_TRUE(run_until([&] { return page->line_index == 1; }, 1, 3000));
        const uint64_t second = page->last_line_tick - start - first;
        // The wait must be exceeded, not just reached, and by no more than 20 ms.
        EXPECT_GT(first, c.first_wait_ms);
        EXPECT_LE(first, c.first_wait_ms + 20);
        EXPECT_GT(second, c.second_wait_ms);
        EXPECT_LE(second, c.second_wait_ms + 20);
        headless()->set_present_advance_ms(16);
    }
}

// The grid keeps the newest line in view while it stands at the bottom, and stays where the user
// put it once scrolled up. Forty lines are used so that the box overflows and lines are still to
// come after the scroll.
TEST_F(ReplayPageTest, TheBoxFollowsTheNewestLineUntilTheUserScrollsUp)
{
    app_state.local_user.pbp_delay_ms = 10;
    app_state.local_user.pbp_delay_per_character = 0;
    auto replay = make_replay({{1, 0, 0}, {1, 0, 0}});
    for (int i = 0; i < 40; ++i)
        replay_page_fixture_line(replay->entries.get(0), "line " + std::to_string(i));
    REPLAY_PAGE *page = show(std::move(replay));
    ASSERT_NE(page, nullptr);
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
    page = shown();
    ASSERT_TRUE(page->playing_play);
    WM_GRID *box = page->pbp_grid;
    ASSERT_NE(box, nullptr);
    // Three lines past the first that did not fit, the newest is the last shown.
    ASSERT_TRUE(run_until([&] { return box->is_scrollable(); }, 1, 5000));
    const int32_t first_below = page->line_index;
    ASSERT_TRUE(run_until([&] { return page->line_index >= first_below + 3; }, 1, 5000));
    EXPECT_EQ(box->get_last_shown_row(), page->line_index);
    EXPECT_GT(box->get_first_shown_row(), 0);
    // The scroll value counts up from the bottom: the full range brings row 0 to the top.
    box->set_parameter(box->scroll_range());   // the user scrolls to the first line
    const int32_t scrolled_at = page->line_index;
    // Three more lines have to arrive before the check; otherwise an unmoved box would prove
    // nothing.
    ASSERT_TRUE(run_until([&] { return page->line_index > scrolled_at + 2; }, 1, 5000));
    EXPECT_EQ(box->get_first_shown_row(), 0);
}

// With a delay of 0 the whole play appears at once. The rows are the two made lines plus "hit".
// That line's cue would lift the crowd from 10 to 50 if it ran, so a level of 10 shows that cues
// are passed over in this mode.
TEST_F(ReplayPageTest, InstantShowsThePlayInOneFrameWithTheBallAtItsEnd)
{
    LOCAL_USER &user = app_state.local_user;
    user.pbp_delay_ms = 0;
    auto replay = make_replay({{1, 0, 2}, {1, 0, 1}});
    replay_page_fixture_line(replay->entries.get(0), "hit", GSC_HIT_NORMAL, 40);
    replay->entries.get(0)->crowd_excitement = 10;
    REPLAY_PAGE *page = show(std::move(replay));
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
    page = shown();
    EXPECT_EQ(grid_rows(page), 3) << "every line in the first frame of the play";
    EXPECT_GE(page->line_index, 3);
    ASSERT_NE(page->ball_marker, nullptr);
    EXPECT_TRUE(page->ball_marker->visible);
    EXPECT_EQ(page->ball_x, 320);
    EXPECT_EQ(page->ball_y, 200);
    EXPECT_EQ(page->crowd_level, 10) << "no cue changes the crowd";
}

// A crowd of 90 with a boost of 25 would make 115 and is held at 100. The cue also makes the ball
// marker visible, with its text and step time taken from the batted ball type.
TEST_F(ReplayPageTest, ACueLiftsTheCrowdToAtMostAHundredAndStartsTheBall)
{
    app_state.local_user.pbp_delay_ms = 5000;
    app_state.local_user.pbp_delay_per_character = 0;
    auto replay = make_replay({{1, 0, 0}, {1, 0, 1}});
    replay->entries.get(0)->crowd_excitement = 90;
    replay->entries.get(0)->batted_ball_type = 1;
    replay->entries.get(0)->ball_speed = 0;
    replay_page_fixture_line(replay->entries.get(0), "a liner", GSC_HIT_HARD, 25);
    REPLAY_PAGE *page = show(std::move(replay));
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
    page = shown();
    // The default limit of 20 seconds leaves room for the 5000 ms wait before the line.
    ASSERT_TRUE(run_until([&] { return page->line_index == 0; }));
    EXPECT_EQ(page->crowd_level, 100);
    EXPECT_TRUE(page->ball_marker->visible);
    EXPECT_STREQ(page->ball_marker->get_text(), "    L");
    // Either value is accepted, as the small random part of the step time can be 1 or 2.
    EXPECT_TRUE(page->ball_step_ms == 6 || page->ball_step_ms == 7) << page->ball_step_ms;
    // The raised level belongs to the page; writing it back to the play would make a second
    // showing start too loud.
    EXPECT_EQ(page->current_play->crowd_excitement, 90) << "the stored play keeps its level";
}

TEST_F(ReplayPageTest, BallSpeedFollowsStrengthAndTheLineDriveWins)
{
    // The last input, previous, is what the step time falls back to. Strengths 0, 1 and 2 give 12,
    // 8 and 5 plus r, so strength 0 with r = 2 gives 14. Type 1 gives 5 plus r whatever the
    // strength. Strength 3 with another type keeps the previous 11.
    struct CASE {
        int strength, type, r;
        int32_t previous, expected;
    } cases[] = {{0, 0, 1, 0, 13}, {0, 2, 2, 0, 14}, {1, 0, 1, 0, 9}, {2, 2, 1, 0, 6},
                 {0, 1, 1, 0, 6},  {1, 1, 2, 0, 7},  {3, 2, 1, 11, 11}, {3, 1, 2, 11, 7}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.strength) + " " + std::to_string(c.type));
        EXPECT_EQ(ball_step_ms_for(c.previous, c.strength, c.type, c.r), c.expected);
    }
    // Foul goes before the type: type 1 would otherwise read "L".
    EXPECT_STREQ(ball_marker_text(true, 1), "    FOUL");
    EXPECT_STREQ(ball_marker_text(false, 0), "    G");
    EXPECT_STREQ(ball_marker_text(false, 5), "    F");
}

// A finished play waits until something continues it. Without the pause option time is enough;
// with it, a key or a click is needed, and a click on the rightmost 50 pixels of the box, where
// its scroll strip lies, must not count.
TEST_F(ReplayPageTest, WaitingContinuesByTimerKeyOrAClickLeftOfTheStrip)
{
    LOCAL_USER &user = app_state.local_user;
    user.pbp_delay_ms = 0;
    struct CASE {
        const char *name;
        uint8_t pause;
        int action;   // 0 wait 800 ms, 1 key, 2 click inside, 3 click on the last 50 pixels
        bool moves;
    } cases[] = {{"pause off: the timer", 0, 0, true},  {"pause on: no timer", 1, 0, false},
                 {"pause on: a key", 1, 1, true},       {"pause on: a click", 1, 2, true},
                 {"pause on: a click on the strip", 1, 3, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        user.pause_after_each_play = c.pause;
        REPLAY_PAGE *page = show(make_replay({{1, 0, 1}, {1, 0, 1}}));
        settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
        page = shown();
        ASSERT_TRUE(run_until([&] { return page->waiting_for_continue != 0; }));
        mouse_buttons = 0;
        if (c.action == 0) {
            // The condition never holds, so this simply lets 8 frames of 100 ms go by.
            run_until([] { return false; }, 100, 8);
        } else if (c.action == 1) {
            last_key = 'x';
            frames(1);
        } else {
            // 60 pixels from the right edge falls outside the 50 pixel strip, 20 pixels falls
            // inside it. monitor is called while the button is down, and the button is released
            // before further frames run.
            mouse_x = static_cast<int16_t>(page->pbp_box->x + page->pbp_box->width - (c.action == 2 ? 60 : 20));
            mouse_buttons = 1;
            page->monitor();
            mouse_buttons = 0;
        }
        frames();
        page = shown();
        EXPECT_EQ(page->play_index, c.moves ? 1 : 0);
        EXPECT_EQ(page->waiting_for_continue != 0, !c.moves);
    }
}

// Covers the end of a replay: the heading turns to "Final", the buttons that move on disappear,
// and neither a key nor the command leaves the last play. Jumping back must undo all of this.
TEST_F(ReplayPageTest, TheLastPlayShowsFinalAndStaysLast)
{
    app_state.local_user.pbp_delay_ms = 0;
    app_state.local_user.pause_after_each_play = 1;
    auto replay = make_replay({{1, 0, 1}, {8, 0, 1}, {9, 0, 1}});
    // Side 1 is home. It leads 3 to 0 after the top of the ninth, so its ninth inning is marked
    // "X" in place of a number.
    replay->entries.get(2)->runs[1] = 3;
    REPLAY_PAGE *page = show(std::move(replay), 2);
    EXPECT_TRUE(page->at_bat_button->visible);
    EXPECT_EQ(page->jump_label, nullptr) << "no \"Jump to:\" from inning 9";
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
    page = shown();
    ASSERT_TRUE(run_until([&] { return page->waiting_for_continue != 0; }));
    EXPECT_TRUE(page->at_replay_end());
    EXPECT_STREQ(page->inning_label->get_text(), "Final 9");
    EXPECT_FALSE(page->at_bat_button->visible);
    EXPECT_FALSE(page->inning_button->visible);
    EXPECT_STREQ(page->inning_cells[1][8]->get_text(), "X") << "the home side led without its last half";
    last_key = 'x';
    frames(3);
    page = shown();
    EXPECT_EQ(page->play_index, 2);
    EXPECT_STREQ(page->inning_label->get_text(), "Final 9");
    EXPECT_FALSE(page->at_bat_button->visible);
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0), PMC_NOTHING);
    // Back to an earlier play: the normal state again.
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_JUMP_TO_INNING + 8, 0));
    page = shown();
    EXPECT_EQ(page->play_index, 1);
    EXPECT_FALSE(page->at_replay_end());
    EXPECT_STREQ(page->inning_label->get_text(), "Top 8");
    EXPECT_TRUE(page->at_bat_button->visible);
}

// Each move lands on the first play of the part it looks for, or on the last play if there is
// none. From play 0 the next half inning is play 2; from play 1 the next inning is play 3, passing
// over play 2, which is still inning 1. A jump to the 1st is the special case that lands on play 1
// and not on play 0.
TEST_F(ReplayPageTest, MovingLandsWhereTheValueChanges)
{
    // 0: 1 top, 1: 1 top, 2: 1 btm, 3: 2 top, 4: 3 btm, 5: 4 top
    auto plays = [&] { return make_replay({{1, 0, 1}, {1, 0, 1}, {1, 1, 1}, {2, 0, 1}, {3, 1, 1}, {4, 0, 1}}); };
    struct CASE {
        const char *name;
        int32_t from;
        intptr_t command;
        int32_t lands;
    } cases[] = {
        {"half inning", 0, REPLAY_COMMAND_HALF_INNING, 2}, {"inning", 1, REPLAY_COMMAND_INNING, 3},
        {"inning at the end", 5, REPLAY_COMMAND_INNING, 5}, {"last play", 0, REPLAY_COMMAND_LAST_PLAY, 5},
        {"1st lands on the second play", 4, REPLAY_COMMAND_JUMP_TO_INNING + 1, 1},
        {"3rd", 0, REPLAY_COMMAND_JUMP_TO_INNING + 3, 4},
        {"past the last inning", 0, REPLAY_COMMAND_JUMP_TO_INNING + 9, 5},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        REPLAY_PAGE *page = show(plays(), c.from);
        EXPECT_EQ(page->handle_page(nullptr, c.command, 0), PMC_REBUILD_PAGE);
        EXPECT_EQ(page->play_index, c.lands);
        // The index and the play pointer must change together, as the views are built from the
        // pointer.
        EXPECT_EQ(page->current_play, page->replay->entries.get(c.lands));
    }
    // While a play's lines show, only the prompt and the check box count.
    app_state.local_user.pbp_delay_ms = 1000;
    // The 1000 ms delay keeps the play running while the commands are tried. Moving and saving are
    // refused without a dialog, while the prompt command ends the play at once.
    REPLAY_PAGE *page = show(plays());
    settle_code(page->handle_page(nullptr, REPLAY_COMMAND_AT_BAT, 0));
    page = shown();
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_INNING, 0), PMC_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_SAVE, 0), PMC_NOTHING);
    EXPECT_EQ(page->play_index, 0);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_CONTINUE_PROMPT, 0), PMC_NOTHING);
    EXPECT_FALSE(page->playing_play);
}

TEST_F(ReplayPageTest, TheScoreboardShowsNineInningsAndTheCurrentHalf)
{
    struct CASE {
        int inning, side;
        const char *first_heading, *last_heading, *label;
    } cases[] = {{12, 0, "4", "12", "Top 12"}, {5, 1, "1", "9", "Btm 5"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.label);
        auto replay = make_replay({{c.inning, c.side, 1}, {c.inning, c.side, 1}});
        GAME_REPLAY_ENTRY *play = replay->entries.get(0);
        // Line scores are indexed by the inning itself, not from 0. Different values in
        // neighbouring innings show a column that is off by one.
        play->line_score[0][c.inning] = 2;   // the visitors scored in this inning
        play->line_score[0][c.inning - 1] = 1;
        REPLAY_PAGE *page = show(std::move(replay));
        EXPECT_STREQ(page->inning_label->get_text(), c.label);
        // Nine columns are shown and later innings push the earlier ones out. Inning 12 sits in
        // column 8, so column 7 is inning 11; inning 5 sits in column 4.
        const int column = c.inning > 8 ? 8 : c.inning - 1;
        EXPECT_STREQ(page->inning_cells[0][column - 1]->get_text(), "1");
        if (c.side == 1) {
            EXPECT_STREQ(page->inning_cells[0][column]->get_text(), "2") << "the visitors' half is over";
            EXPECT_STREQ(page->inning_cells[1][column]->get_text(), "") << "the home side has not scored";
        } else {
            EXPECT_STREQ(page->inning_cells[0][column]->get_text(), "2");
            EXPECT_STREQ(page->inning_cells[1][column]->get_text(), "");
        }
        EXPECT_EQ(page->jump_label != nullptr, c.inning < 9);
    }
    int width = 0, height = 0;
    // The field keeps the 4 to 3 shape of the 640 by 480 park points: 643 * 3 / 4 is 482 in whole
    // pixels.
    REPLAY_PAGE::field_size_for(1000, 700, &width, &height);
    EXPECT_EQ(width, 643);
    EXPECT_EQ(height, 482);
}

// A team name that differs from the database makes the teams count as unknown, and the page then
// uses the names stored in the play. Runner markers start at 2 for first base and fielders at 4
// plus the position, so the pitcher is 5 and the catcher 6. The id decides whether a marker
// exists: the catcher has a stored name but no id.
TEST_F(ReplayPageTest, StoredNamesShowWhenTheTeamsAreNotKnown)
{
    auto replay = make_replay({{1, 0, 1}, {1, 0, 1}});
    replay->team_names[0].set("Somebody Else");
    replay->entries.get(0)->runner_ids[1] = 5;   // a runner on second only
    replay->entries.get(0)->runner_names[1].set("R. Unner");
    replay->entries.get(0)->batter_ids[0] = 7;
    replay->entries.get(0)->fielder_ids[1] = 9;
    app_state.local_user.show_field_header = 0;
    REPLAY_PAGE *page = show(std::move(replay));
    EXPECT_EQ(page->teams_known, 0);
    EXPECT_STREQ(page->lineup_buttons[0]->get_caption(), "1 Batter 1");
    EXPECT_EQ(page->player_markers[2], nullptr) << "first base is empty";
    EXPECT_NE(page->player_markers[3], nullptr);
    EXPECT_EQ(page->player_markers[4], nullptr);
    EXPECT_NE(page->player_markers[5], nullptr) << "the pitcher";
    EXPECT_EQ(page->player_markers[6], nullptr) << "a catcher with no id";
}

TEST_F(ReplayPageTest, HelpOpensOnlyWithoutADialog)
{
    UI_GAME_HOOKS hooks;
    hooks.open_help_page = replay_page_count_help;
    install_ui_game_hooks(hooks);
    replay_page_help_calls = 0;
    REPLAY_PAGE *page = show(make_replay({{1, 0, 1}, {1, 0, 1}}));
    page->handle_page(nullptr, REPLAY_COMMAND_SAVE, 0);
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(replay_page_help_calls, 0);
    // The return code is ignored here, so the dialog is taken off the stack by hand. The key is
    // then set again for the second try.
    page->handle_page(nullptr, REPLAY_COMMAND_SAVE_NAME_CANCEL, 0);
    remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(replay_page_help_calls, 1);
}

TEST_F(ReplayPageTest, OptionsFollowTheChosenSpeedAndBox)
{
    LOCAL_USER &user = app_state.local_user;
    REPLAY_PAGE *page = show(make_replay({{1, 0, 1}, {1, 0, 1}}), 0, REPLAY_VIEW_OPTIONS);
    // Imitates a user's choice: a temporary list with one selected item is passed as the sender of
    // the command. The page is looked up on each call because the option may have rebuilt it.
    auto choose = [&](intptr_t command, intptr_t value) {
        WM_LIST_BOX list(nullptr, nullptr, nullptr, 0, 0, 10, 10, nullptr, command, 0, nullptr);
        list.append_item("a", value);
        list.select_item_by_value(value, true);
        shown()->handle_page(&list, command, 0);
        frames();
    };
    user.pbp_delay_per_character = 0;
    // The same speed choice means a different delay in each mode: choice 1 is 600 ms per line, and
    // the change to per character mode turns it into 20 ms. Choice 5 leaves the current value
    // alone.
    choose(GAME_OPTION_PBP_SPEED, 1);
    EXPECT_EQ(user.pbp_delay_ms, 600);
    choose(GAME_OPTION_DELAY_MODE, 1);
    EXPECT_EQ(user.pbp_delay_ms, 20);
    choose(GAME_OPTION_PBP_SPEED, 5);
    EXPECT_EQ(user.pbp_delay_ms, 20) << "Custom keeps the delay";
    // The leading digits count: "25ms" gives 25, and text without any gives 0.
    for (const auto &[text, expected] : {std::pair{"abc", 0}, std::pair{"25ms", 25}}) {
        WM_TEXT_EDIT edit(GAME_OPTION_DELAY_MS, nullptr, nullptr, 0, 0, 99, 6, text);
        shown()->handle_page(&edit, GAME_OPTION_DELAY_MS, 0);
        EXPECT_EQ(user.pbp_delay_ms, expected) << text;
    }
    user.ball_animation = 1;
    choose(GAME_OPTION_PBP_BOX, 1);
    EXPECT_EQ(user.ball_animation, 0);
    choose(GAME_OPTION_PBP_BOX, 0);
    EXPECT_EQ(user.ball_animation, 0) << "Normal again leaves the animation off";
    (void)page;

    EXPECT_EQ(REPLAY_PAGE::pbp_visible_rows(400, true), 19);
    EXPECT_EQ(REPLAY_PAGE::pbp_visible_rows(400, false), 25);
}

// Goes through the name prompt in order: a name with path characters, a good name, then the same
// name again with the write made to fail. A refusal returns PMC_NOTHING, which keeps the prompt
// open for another try.
TEST_F(ReplayPageTest, SaveAsRefusesBadNamesAndSaysWhenTheWriteFails)
{
    ASSERT_TRUE(database.set_up_league_folders());
    const FOLDER &folder = *database.replays_folder;
    REPLAY_PAGE *page = show(make_replay({{1, 0, 1}, {1, 0, 1}}));
    auto type_name = [&](const char *name) {
        page->handle_page(nullptr, REPLAY_COMMAND_SAVE, 0);
        ASSERT_NE(page->save_dialog, nullptr);
        static_cast<ENTER_TEXT_DIALOG *>(page->save_dialog)->set_text(name);
    };
    type_name("../x");
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_SAVE_NAME_OK, 0), PMC_NOTHING);
    EXPECT_EQ(replay_page_box_text(), "Please enter a name made of letters, digits, blanks, '-' and '_'.");
    remove_dialog_from_screen(nullptr, replay_page_top_box(), true);

    static_cast<ENTER_TEXT_DIALOG *>(page->save_dialog)->set_text("walk off");
    // Held from before the OK, so the prompt can be removed below without relying on what the page
    // does with save_dialog after a save.
    WM_SCREEN_OBJECT *prompt = page->save_dialog;
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_SAVE_NAME_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(replay_page_box_text(), std::string("File saved as:\n") + folder.path() + "/walk off.rpl");
    remove_dialog_from_screen(nullptr, replay_page_top_box(), true);
    remove_dialog_from_screen(nullptr, prompt, true);
    std::unique_ptr<GAME_REPLAY> loaded = load_replay_file(folder, "walk off.rpl");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->entries.count(), 2);

    type_name("walk off");
    EXPECT_EQ(page->handle_page(nullptr, REPLAY_COMMAND_SAVE_NAME_OK, 0), PMC_NOTHING);
    EXPECT_EQ(replay_page_box_text(), "A replay of that name exists. Replace it?");
    // The fault is armed just for the replacing write and taken off right after it, so that the
    // load at the end reads the disk normally. A failed replacement must leave the earlier file
    // readable and the replay in memory.
    fail_file_call(1, true);
    page->handle_page(nullptr, REPLAY_COMMAND_SAVE_REPLACE, 0);
    disarm_file_fault_seam();
    EXPECT_EQ(replay_page_box_text(), "The replay could not be saved.");
    EXPECT_NE(page->get_replay(), nullptr) << "the replay stays loaded";
    EXPECT_NE(load_replay_file(folder, "walk off.rpl"), nullptr) << "the earlier file is kept";
}

// Dragging a fielder changes the park's own coordinates, not just the marker, and the change has
// to survive a save and a reload.
TEST_F(ReplayPageTest, AMarkerDroppedOnTheFieldMovesTheParkPointForGood)
{
    ASSERT_TRUE(database.set_up_league_folders());
    auto replay = make_replay({{1, 0, 1}, {1, 0, 1}});
    replay->entries.get(0)->fielder_ids[6] = 1;
    REPLAY_PAGE *page = show(std::move(replay));
    PARK *park = database.get_park(1);
    const int16_t x = park->day.positions_x[6], y = park->day.positions_y[6];
    ASSERT_NE(page->field_overlay, nullptr);
    const int dx = page->field_width / 10, dy = -page->field_height / 10;
    // Screen pixels are scaled to the park's 640 by 480 points and rounded to the nearest. On a
    // field 643 wide, dx is 64 and 64 * 640 / 643 = 63.7 moves the point by 64.
    const int moved_x = x + static_cast<int>(std::lround(dx * 640.0 / page->field_width));
    const int moved_y = y + static_cast<int>(std::lround(dy * 480.0 / page->field_height));
    EXPECT_EQ(page->handle_player_drop(nullptr, page->field_overlay, 1, 6, 0, dx, dy), PMC_NOTHING);
    EXPECT_EQ(park->day.positions_x[6], moved_x);
    EXPECT_EQ(park->day.positions_y[6], moved_y);
    // Anywhere else, nothing moves.
    page->handle_player_drop(nullptr, nullptr, 1, 6, 0, 50, 50);
    EXPECT_EQ(park->day.positions_x[6], moved_x);
    // The game UI's one drop hook reaches the page shown in its area.
    manager->make_current(AREA_LIVE_GAME);
    // The opposite drag brings back the exact starting point, since rounding treats both signs
    // alike. The drag after it moves the marker again, so that the saved value differs from the
    // starting one.
    forward_player_drop(nullptr, page->field_overlay, 1, 6, 0, -dx, -dy);
    EXPECT_EQ(park->day.positions_x[6], x);
    EXPECT_EQ(park->day.positions_y[6], y);
    forward_player_drop(nullptr, page->field_overlay, 1, 6, 0, dx, dy);

    ASSERT_TRUE(database.save_parks());
    // Clearing the parks makes the reload prove what the file holds. The old park pointer must not
    // be used from here on, so the checks ask the database again.
    database.clear_parks();
    ASSERT_TRUE(database.load_parks());
    ASSERT_NE(database.get_park(1), nullptr);
    EXPECT_EQ(database.get_park(1)->day.positions_x[6], moved_x);
    EXPECT_EQ(database.get_park(1)->day.positions_y[6], moved_y);
}

// The box score comes from the game's file when the replay has none of its own, and saving then
// copies that text into the replay. A replay that carries its text has it written to "temp.html"
// for display.
TEST_F(ReplayPageTest, TheBoxScoreTabShowsTheReplaysOwnBoxScore)
{
    ASSERT_TRUE(database.set_up_league_folders());
    BROWSER_VIEW_LINK link;
    // A plain script control takes the browser's place. Its right and bottom edges are inclusive,
    // hence the minus 1.
    link.create_browser = [](int x, int y, int w, int h) -> WM_SCREEN_OBJECT * {
        return new WM_SCRIPT(nullptr, x, y, x + w - 1, y + h - 1, "");
    };
    install_browser_view_link(link);
    const FOLDER &box_folder = *database.box_scores_folder;
    // The name is built from the game id, which make_replay also puts into the replay; that is how
    // the page finds the file.
    const std::string box_file = "game_box_" + std::to_string(game->game_id) + ".html";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // page looks for it.
    std::ofstream(box_folder.native_path(box_file.c_str())) << "<html>\n<b>from the file</b>\n</html>\n";

    // A replay without its own box score takes the file's at its save.
    REPLAY_PAGE *page = show(make_replay({{1, 0, 1}, {1, 0, 1}}), 0, REPLAY_VIEW_BOX_SCORE);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_FALSE(box_folder.file_exists("temp.html"));
    page->handle_page(nullptr, REPLAY_COMMAND_SAVE, 0);
    static_cast<ENTER_TEXT_DIALOG *>(page->save_dialog)->set_text("boxed");
    page->handle_page(nullptr, REPLAY_COMMAND_SAVE_NAME_OK, 0);
    std::unique_ptr<GAME_REPLAY> saved = load_replay_file(*database.replays_folder, "boxed.rpl");
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->description.c_str(), "<html>\n<b>from the file</b>\n</html>\n");

    // A replay that carries it shows it through "temp.html".
    saved->description.set("<html>carried</html>");
    page = show(std::move(saved), 0, REPLAY_VIEW_BOX_SCORE);
    ASSERT_NE(page->frame, nullptr);
    std::ifstream in(box_folder.native_path("temp.html"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html>carried</html>");
    // Removes the link, so that later tests do not create browsers through it.
    install_browser_view_link({});
}
