// game_page_loop_test.cpp - the live loop frame by frame: a watched game
// of two computer sides to its box score, the pauses and the keys, the
// play-by-play's pace, the crowd and the ball's flight, with the clock past
// 2^32 ms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/commentary/game_sound.h"
#include "engine/commentary/install_commentary.h"
#include "engine/links/commentary.h"
#include "engine/game_replay.h"
#include "game_page_fixture.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "pages/live_game/views/widget_layout.h"
#include "platform/platform_clock.h"
#include "ui/game/player_drag.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

namespace {

// Added to the clock in SetUp, this puts tick values beyond what 32 bits hold. A time stamp kept
// in 32 bits would come out 4294967296 ms too small, and the waits measured in these tests would
// look long past.
constexpr uint64_t PAST_32_BITS = (uint64_t{1} << 32) + 5;

// Clears all five human flags of both sides, so the loop has no human choice to wait for. Its
// signature fits the adjust parameter of show_page and playing, and it is playing's default.
void computer_sides(GAME *played)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        played->human_offense[side] = played->human_defense[side] = 0;
        played->human_pitching[side] = played->human_substitutions[side] = 0;
        played->human_baserunning[side] = 0;
    }
}

// Clears everything first, so that one flag alone differs from a computer game. The side is read
// from fielding_side when the function runs, and the flag stays with that side if the halves
// change later.
void human_fielding(GAME *played)
{
    computer_sides(played);
    played->human_pitching[played->fielding_side] = 1;
}

// A dynamic_cast of null gives null, so a missing object and one that is no script both come back
// as "". A check against "" can't tell those two from an empty text.
std::string script_text(WM_SCREEN_OBJECT *object)
{
    auto *script = dynamic_cast<WM_SCRIPT *>(object);
    return script ? script->get_text() : "";
}

// Searches depth first: an object is tried before its children, and the children in list order, so
// the first grid met wins. Returns null for a null object or a tree without a grid. The
// static_cast relies on child lists holding screen objects.
WM_GRID *find_grid(WM_SCREEN_OBJECT *object)
{
    if (!object)
        return nullptr;
    if (auto *grid = dynamic_cast<WM_GRID *>(object))
        return grid;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        if (WM_GRID *found = find_grid(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            return found;
    return nullptr;
}

// Builds one line and moves it into the game's list, which then owns it. With both numbers 0 the
// line has no sound cue at all. If either is set it gets one cue carrying both, so a call with
// GSC_HIT_HARD and 40 adds one cue, not two.
void add_line(GAME *played, const std::string &text, int sound_id = 0, int crowd_boost = 0)
{
    auto line = std::make_unique<GAME_PBP>();
    line->text.set(text.c_str());
    if (sound_id || crowd_boost) {
        auto cue = std::make_unique<GAME_PBP_SOUND>();
        cue->sound_id = sound_id;
        cue->crowd_boost = crowd_boost;
        line->sounds.add(std::move(cue));
    }
    played->play_pbp_lines.add(std::move(line));
}

}   // namespace

// The tests drive the loop at two levels: through manager->frame() for whole frames, or by calling
// game_page_pbp_step, monitor and the step methods directly on a page prepared by playing(). Time
// comes from the headless clock, which moves by advance_clock and by a set amount when a frame is
// presented.
class GameLoopTest : public GamePageTest {
protected:
    // The base goes first, since the later steps use the backend and app_state. The pause after
    // each play is switched off here so that a computer game runs on. The one test about the pause
    // sets it again for its own cases.
    void SetUp() override
    {
        GamePageTest::SetUp();
        install_commentary();   // the plays' lines
        headless()->advance_clock(PAST_32_BITS);
        app_state.local_user.pause_after_each_play = 0;
    }

    // The commentary link is set through a free function and outlives the fixture, so it is
    // replaced by a default-made one before the base is torn down. Otherwise a later test in the
    // same process would still find the lines installed by SetUp.
    void TearDown() override
    {
        set_commentary_link(COMMENTARY_LINK());
        GamePageTest::TearDown();
    }

    // The cast is unchecked, so it holds only while the platform backend is the headless one. The
    // clock, the injected keys and the mouse all go through it.
    HEADLESS_BACKEND *headless() { return static_cast<HEADLESS_BACKEND *>(platform_backend()); }

    // The page with a play's lines queued, none shown yet.
    GAME_PAGE *playing(void (*adjust)(GAME *) = computer_sides, int32_t view = GAME_VIEW_BROADCAST)
    {
        GAME *played = show_page(view, 0, true, adjust);
        GAME_PAGE *shown = page();
        // ASSERT_NE returns without a value and can't stand in a function that returns a pointer.
        // So the failure is recorded, null goes back, and the callers assert on it. The game is
        // not touched before this check.
        EXPECT_NE(shown, nullptr);
        if (!shown)
            return nullptr;
        played->play_pbp_lines.clear();
        shown->showing_play_lines = 1;
        shown->pbp_line_index = -1;
        shown->pbp_line_time = 0;
        return shown;
    }
};

TEST_F(GameLoopTest, AComputerGameWatchedHeadlessPlaysToItsBoxScore)
{
    app_state.local_user.pbp_speed = 6;   // "Instant"
    app_state.local_user.pbp_delay_ms = 0;
    LOCAL_USER &user = app_state.local_user;
    // Size 0 is a widget's normal size. The automatic layout is off because it would size the
    // widgets itself, and the check below needs the pitch list to be there.
    user.auto_screen_layout = 0;
    user.widget_size[WIDGET_PITCH_LOCATIONS] = 0;
    user.widget_x[WIDGET_PITCH_LOCATIONS] = 0;
    user.widget_y[WIDGET_PITCH_LOCATIONS] = 0;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, computer_sides);
    ASSERT_NE(played, nullptr);
    std::string last_runs[2];
    int plays_checked = 0;
    // The limit turns a game that never ends into a failure, not a hang: 60000 frames of 100 ms
    // are 100 minutes of game clock. Leaving the broadcast view ends the loop. The page is fetched
    // anew in each round because the view change can put another page in its place.
    for (int frame = 0; frame < 60000; ++frame) {
        headless()->advance_clock(100);   // an unchanged frame presents nothing
        manager->frame();
        pump_messages();
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        if (shown->view_id != GAME_VIEW_BROADCAST)
            break;
        if (shown->waiting_to_continue) {
            // Widget 11 lists the plate appearance's pitches after every play.
            WM_GRID *list = find_grid(shown->pitch_sequence_panel);
            ASSERT_NE(list, nullptr);
            const int pitches = played->pa_pitches.count();
            // The grid has a header row above the pitches, but not when there is nothing to list:
            // 3 pitches make 4 rows, 0 pitches make 0 rows and not 1.
            EXPECT_EQ(list->get_row_count(), pitches > 0 ? pitches + 1 : 0) << "frame " << frame;
            ++plays_checked;
        }
        // Cells 20 and 21 hold the two run totals. They are copied in every broadcast frame
        // because the loop ends on a page of another view, and the last copy is what the
        // scoreboard showed just before the change.
        for (int side = 0; side < GAME_SIDES; ++side)
            last_runs[side] = script_text(shown->scoreboard_cells[20 + side]);
    }
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->view_id, GAME_VIEW_BOX_SCORE);
    ASSERT_TRUE(played->game_over);
    EXPECT_TRUE(shown->end_handled);
    // Counts the frames seen waiting for the continue. Without this check, a loop that never
    // reached that state would skip the grid checks and still pass.
    EXPECT_GT(plays_checked, 50);
    const SCHEDULED_GAME &scheduled = *played->scheduled_game;
    EXPECT_EQ(last_runs[0], std::to_string(scheduled.runs0));
    EXPECT_EQ(last_runs[1], std::to_string(scheduled.runs1));
    // The end shows no command of the game.
    for (WM_BUTTON *button : shown->command_buttons)
        EXPECT_TRUE(!button || !button->visible);
    // The two groups are held to different rules: a command button may exist as long as it is
    // hidden, while a quick play button must not have been made.
    for (WM_BUTTON *button : shown->quick_play_buttons)
        EXPECT_EQ(button, nullptr);
}

TEST_F(GameLoopTest, TheLoopRunsOnePhasePerFrameAndStopsWhereAHumanOrThePauseWaits)
{
    struct CASE {
        const char *name;
        void (*adjust)(GAME *);
        uint8_t pause;
        int32_t stops_at;   // the phase the loop stands at
    };
    // With nobody human and the pause on, the loop gets as far as phase 5. With a human pitching
    // for the fielding side it already stops at 3, two phases earlier.
    const CASE cases[] = {
        {"paused, nobody human", computer_sides, 1, 5},
        {"a human fielding side", human_fielding, 0, 3},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        app_state.local_user.pause_after_each_play = c.pause;
        show_page(GAME_VIEW_BROADCAST, 0, true, c.adjust);
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        int32_t previous = shown->phase;
        for (int frame = 0; frame < 12 && shown->phase != c.stops_at; ++frame) {
            manager->frame();
            shown = page();
            ASSERT_NE(shown, nullptr);
            // This is an upper bound only: going from 2 to 3 passes, from 2 to 4 fails, and
            // staying at 2 or going back to 0 passes as well.
            EXPECT_LE(shown->phase - previous, 1);   // one phase per frame
            previous = shown->phase;
        }
        ASSERT_EQ(shown->phase, c.stops_at);
        // Reaching the phase is not enough. Twenty further frames show that the loop stands there
        // and does not merely pass through.
        frames(20);
        shown = page();
        EXPECT_EQ(shown->phase, c.stops_at);
        EXPECT_FALSE(shown->showing_play_lines);
        if (c.pause) {
            // SPACE plays the plate appearance to its end.
            headless()->inject_key(VK_SPACE);
            // The injected key has to be delivered before the frame that acts on it. The page is
            // then read again through page() for both checks.
            pump_messages();
            manager->frame();
            EXPECT_TRUE(page()->showing_play_lines);
            EXPECT_NE(page()->phase, c.stops_at);
        }
    }
}

TEST_F(GameLoopTest, AfterAPlayTheTimerOrAClickOffTheScrollBarContinues)
{
    struct CASE {
        const char *name;
        void (*adjust)(GAME *);
        uint64_t wait_ms;
        int click;   // 0 none, 1 on the scroll-bar strip, 2 inside the box
        bool continues;
        bool dragging = false;
    };
    // The 700 and 701 ms cases fix the limit: the wait must be more than 700 ms, not equal to it.
    // The 5000 ms cases wait far longer, so there it is the human side or the drag that holds the
    // play.
    const CASE cases[] = {
        {"nobody human, 700 ms", computer_sides, 700, 0, false},
        {"nobody human, 701 ms", computer_sides, 701, 0, true},
        {"a human side waits for the click", human_fielding, 5000, 0, false},
        {"a click on the scroll bar", human_fielding, 0, 1, false},
        {"a click elsewhere", human_fielding, 0, 2, true},
        {"a drag holds the timer", computer_sides, 5000, 0, false, true},
        {"a drag holds the click", human_fielding, 0, 2, false, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        show_page(GAME_VIEW_BROADCAST, 0, true, c.adjust);
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->pbp_panel, nullptr);
        // Presenting a frame must not move the clock here. At 16 ms a frame, the 700 ms case would
        // be measured at 716 or more and continue when it should wait. The normal 16 is put back
        // at the end of the case.
        headless()->set_present_advance_ms(0);
        shown->waiting_to_continue = 1;
        // The stamp is taken after the clock has been frozen, so the time seen by the deciding
        // frame is exactly wait_ms.
        shown->pbp_line_time = get_tick_count_ms();
        manager->frame();   // the page's pending rebuild
        ASSERT_TRUE(shown->waiting_to_continue);
        shown->pbp_panel->show(false);
        headless()->advance_clock(c.wait_ms);
        drag_in_progress = c.dragging;
        if (c.click) {
            const WM_SCREEN_OBJECT &box = *shown->pbp_panel;
            // The last pixel column inside the box. For a box at x 0 and 300 wide this is 299: the
            // scroll-bar click lands at 289 and the other one at 20. The hidden box still supplies
            // its rectangle.
            const int right = box.x + box.width - 1;
            headless()->inject_mouse_move(c.click == 1 ? right - 10 : box.x + 20, box.y + 30);
            headless()->inject_button(1, true);
            pump_messages();
        }
        manager->frame();
        // The flag is global, so it is cleared right after the frame that decides. Left set, it
        // would hold back the following cases too.
        drag_in_progress = false;
        EXPECT_EQ(shown->waiting_to_continue == 0, c.continues);
        // The button is still down during the deciding frame and is released only now, so that the
        // next case starts with a fresh press.
        if (c.click) {
            headless()->inject_button(1, false);
            pump_messages();
        }
        headless()->set_present_advance_ms(16);
    }
}

TEST_F(GameLoopTest, OnlyTheFieldViewsPlayAndComingBackStartsAtTheFirstPhase)
{
    for (const int32_t view : {GAME_VIEW_BOX_SCORE, GAME_VIEW_GAME_LOG, GAME_VIEW_OPTIONS}) {
        SCOPED_TRACE(view);
        GAME *played = show_page(view, 0, true, computer_sides);
        ASSERT_NE(played, nullptr);
        // Taken before the frames run: a loop that played on behind one of these views would
        // change the pitches or the outs.
        const int pitches = played->pa_pitches.count(), outs = played->outs;
        frames(30);
        EXPECT_EQ(page()->phase, 0);
        EXPECT_EQ(played->pa_pitches.count(), pitches);
        EXPECT_EQ(played->outs, outs);
        settle(page()->rebuild_with_view(GAME_VIEW_BROADCAST, 0));
        EXPECT_EQ(page()->view_id, GAME_VIEW_BROADCAST);
        // Some phases may already have run while the page settled, so a small number is accepted
        // instead of exactly 0.
        EXPECT_LE(page()->phase, 2);   // a new page starts again from 0
    }
}

TEST_F(GameLoopTest, LinesFollowTheDelayPerCharacterAndTheFirstShowsAtOnce)
{
    app_state.local_user.pbp_delay_per_character = 1;
    app_state.local_user.pbp_delay_ms = 30;
    GAME_PAGE *shown = playing();
    ASSERT_NE(shown, nullptr);
    const std::string forty(40, 'x');
    add_line(shown->game.get(), forty);
    add_line(shown->game.get(), "second");
    headless()->set_present_advance_ms(0);
    // The step returns true here, with a line on show and another to come. In the tests below it
    // returns false once the lines are through or when there were none.
    EXPECT_TRUE(game_page_pbp_step(shown, true));
    EXPECT_EQ(shown->pbp_line_index, 0);
    EXPECT_TRUE(shown->pbp_panel->visible);
    EXPECT_EQ(script_text(shown->pbp_grid->get_cell_object(0, 0)), forty);
    headless()->advance_clock(1200);
    game_page_pbp_step(shown, true);
    EXPECT_EQ(shown->pbp_line_index, 0);   // 40 x 30 ms have not yet passed
    headless()->advance_clock(1);
    game_page_pbp_step(shown, true);
    EXPECT_EQ(shown->pbp_line_index, 1);
    // Although "second" is now on show, the stored delay is still that of the line before it. Its
    // own 6 characters would give 180.
    EXPECT_EQ(shown->pbp_line_delay, 1200);
}

// The webcast's field shows the count after the pitch the lines told of,
// not the one before it: its red dots are the strikes once the play ends.
TEST_F(GameLoopTest, TheWebcastFieldShowsTheCountOfThePlayJustShown)
{
    app_state.local_user.pbp_delay_per_character = 0;
    app_state.local_user.pbp_delay_ms = 10;
    GAME_PAGE *shown = playing(computer_sides, GAME_VIEW_WEBCAST);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->small_field_box, nullptr);
    // Finds the "Strikes" label among the box's direct children, then counts the images on the
    // same y. If there is no such label the second loop ends at once and the count is 0.
    const auto strike_dots = [&] {
        const WM_SCREEN_OBJECT *label = nullptr;
        for (LLIST_NODE *node = shown->small_field_box->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (script_text(child) == "Strikes")
                label = child;
        }
        int dots = 0;
        for (LLIST_NODE *node = shown->small_field_box->child_list().first; label && node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            dots += dynamic_cast<WM_IMAGE *>(child) && child->y == label->y ? 1 : 0;
        }
        return dots;
    };
    // Compared before anything is changed, so that the later 2 is known to come from a redraw.
    EXPECT_EQ(strike_dots(), shown->game->strikes);
    shown->game->strikes = 2;   // the pitch the line tells of
    add_line(shown->game.get(), "he just gets a piece of it, foul...");
    // Steps of 50 ms are well past the 10 ms delay, so one step shows the line and a later one
    // finds the end of the play. The limit of 10 keeps a play that never ends from hanging the
    // test.
    for (int i = 0; i < 10 && !shown->waiting_to_continue; ++i) {
        headless()->advance_clock(50);
        game_page_pbp_step(shown, true);
    }
    ASSERT_TRUE(shown->waiting_to_continue);
    EXPECT_EQ(strike_dots(), 2);
}

// The announcer sits beside the play-by-play's lines, not under them; a
// box too narrow for both, or the picture switched off, gives the lines
// the whole width.
TEST_F(GameLoopTest, ThePlayByPlayLinesEndLeftOfTheAnnouncer)
{
    const auto children = [](const WM_SCREEN_OBJECT &box) {
        std::vector<const WM_SCREEN_OBJECT *> list;
        for (LLIST_NODE *node = box.child_list().first; node; node = node->next)
            list.push_back(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        return list;
    };
    // For the pictured case the box is 660 wide, so its inner right edge is 657. The 300 wide box
    // is too narrow for him, and the last case has the width but the picture switched off.
    const struct {
        int width;
        bool hidden;
        bool pictured;
    } cases[] = {{660, false, true}, {300, false, false}, {660, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.hidden ? " hidden" : ""));
        app_state.local_user.hide_announcer_picture = c.hidden ? 1 : 0;
        WM_SCRIPT box(nullptr, 0, 0, c.width - 1, 199, "");
        // The result is the right edge left over for the lines. Without the announcer it is the
        // edge passed in, 297 for the box of 300. With him it lies left of his picture.
        const int lines_right = add_pbp_background(&box, 2, 21, c.width - 3, 196);
        const std::vector<const WM_SCREEN_OBJECT *> made = children(box);
        ASSERT_FALSE(made.empty());
        if (!c.pictured) {
            EXPECT_EQ(lines_right, c.width - 3);
            EXPECT_EQ(made.size(), 1u) << "the white background alone";
            continue;
        }
        ASSERT_EQ(made.size(), 3u);
        const WM_SCREEN_OBJECT *announcer = made[1];
        EXPECT_EQ(announcer->x + announcer->width - 1, c.width - 3) << "at the box's right end";
        EXPECT_LT(lines_right, announcer->x);
        // At a width of 660 the lines must get at least 320 pixels, counted from their left edge
        // at 2, so the returned edge is 322 or more.
        EXPECT_GE(lines_right - 2, c.width / 2 - 10) << "room left for the lines";
    }
    app_state.local_user.hide_announcer_picture = 0;
    // On the webcast the lines stop short of him.
    GAME_PAGE *shown = playing(computer_sides, GAME_VIEW_WEBCAST);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->pbp_grid && shown->pbp_panel);
    EXPECT_LT(shown->pbp_grid->x + shown->pbp_grid->width, shown->pbp_panel->x + shown->pbp_panel->width - 200);
}

TEST_F(GameLoopTest, TheBoxFollowsTheNewestLineUntilTheUserScrollsUp)
{
    app_state.local_user.pbp_delay_per_character = 0;
    app_state.local_user.pbp_delay_ms = 10;
    for (const int32_t view : {GAME_VIEW_BROADCAST, GAME_VIEW_WEBCAST}) {
        SCOPED_TRACE(view);
        GAME_PAGE *shown = playing(computer_sides, view);
        ASSERT_NE(shown, nullptr);
        WM_GRID *box = shown->pbp_grid;
        ASSERT_NE(box, nullptr);
        // Three views' worth of lines leave enough for the steps after the loop. With 5 rows there
        // are 15 lines: the loop stops at index 10, and the two later calls reach 11 and 12. This
        // needs at least 3 rows per view.
        const int lines = box->rows_per_view * 3;
        for (int i = 0; i < lines; ++i)
            add_line(shown->game.get(), "line " + std::to_string(i));
        headless()->set_present_advance_ms(0);
        auto next_line = [&] {
            // 11 ms is just past the 10 ms delay, so one call brings one more line.
            headless()->advance_clock(11);
            game_page_pbp_step(shown, true);
            return shown->pbp_line_index;
        };
        game_page_pbp_step(shown, true);
        // Past the first view's worth the newest line stays in view, at the bottom.
        while (shown->pbp_line_index < box->rows_per_view * 2) {
            const int newest = next_line();
            ASSERT_TRUE(box->is_scrolled_to_bottom()) << newest;
            EXPECT_EQ(box->get_last_shown_row(), newest);
        }
        EXPECT_GT(box->get_first_shown_row(), 0);
        // Scrolled up to the first line: new lines leave the view where it is.
        box->set_parameter(box->scroll_range());
        // The parameter counts up from the bottom: its full range puts row 0 at the top of the
        // view.
        const int newest = next_line();
        EXPECT_EQ(box->get_first_shown_row(), 0);
        EXPECT_LT(box->get_last_shown_row(), newest);
        // Back at the bottom, it follows again.
        box->scroll_to_bottom();
        const int after_return = next_line();   // before the row is read: arguments have no order
        EXPECT_EQ(box->get_last_shown_row(), after_return);
    }
}

TEST_F(GameLoopTest, InstantShowsThePlayInOneFrameWithTheBallWhereItLanded)
{
    app_state.local_user.pbp_delay_ms = 0;
    GAME_PAGE *shown = playing();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->ball_marker, nullptr);
    GAME &played = *shown->game;
    played.ball_flight.ball_start_x = 314;
    played.ball_flight.ball_start_y = 400;
    played.ball_flight.ball_x = 200;
    played.ball_flight.ball_y = 150;
    played.is_foul = 0;
    played.batted_ball_type = 1;
    add_line(&played, "It's hit");
    add_line(&played, "on a line", GSC_HIT_HARD, 40);
    add_line(&played, "into left field");
    const int32_t crowd = played.crowd_excitement_2;
    EXPECT_FALSE(game_page_pbp_step(shown, true));
    // One past the last line, whose index is 2: all three went by in a single call.
    EXPECT_EQ(shown->pbp_line_index, 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(shown->pbp_grid->get_cell_object(row, 0), nullptr);
    // The second line carries a boost of 40, yet the crowd stays as it was: an instant play does
    // not apply the boosts of its lines.
    EXPECT_EQ(played.crowd_excitement_2, crowd);
    EXPECT_EQ(script_text(shown->ball_marker), "    L");
    // The marker stands at the target 200, 150 and not at the start 314, 400. Flight coordinates
    // are scaled to the field's size and then moved by its origin.
    EXPECT_EQ(shown->ball_marker->x,
              shown->field_area->x + round_to_int(200 * shown->field_scale_x));
    EXPECT_EQ(shown->ball_marker->y,
              shown->field_area->y + round_to_int(150 * shown->field_scale_y));
    // The next step finds the end and waits for the continue.
    headless()->advance_clock(1);
    EXPECT_FALSE(game_page_pbp_step(shown, true));
    EXPECT_TRUE(shown->waiting_to_continue);
}

TEST_F(GameLoopTest, APlayWithoutLinesShowsTheContinueAtOnce)
{
    GAME_PAGE *shown = playing();
    ASSERT_NE(shown, nullptr);
    // With an empty list the first step already finds the end. The index stays at -1, since no
    // line was shown.
    EXPECT_FALSE(game_page_pbp_step(shown, true));
    EXPECT_TRUE(shown->waiting_to_continue);
    EXPECT_TRUE(shown->continue_button->visible);
    EXPECT_EQ(shown->pbp_line_index, -1);
}

TEST_F(GameLoopTest, TheBallFliesAPixelAStepAndOnlyWithTheAnimationOn)
{
    struct CASE {
        const char *name;
        uint8_t animation;
        int16_t target_x, target_y;
        bool moves;
    };
    // The second case has equal start and target, so there is no way to fly although the animation
    // is on. The third has a real target but must not move.
    const CASE cases[] = {
        {"a flight up the left side", 1, 250, 200, true},
        {"a flight to its own start", 1, 314, 400, false},
        {"animation off", 0, 250, 200, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        app_state.local_user.ball_animation = c.animation;
        app_state.local_user.pbp_delay_ms = 100;
        app_state.local_user.pbp_delay_per_character = 0;
        GAME_PAGE *shown = playing();
        ASSERT_NE(shown, nullptr);
        GAME &played = *shown->game;
        played.ball_flight.ball_start_x = 314;
        played.ball_flight.ball_start_y = 400;
        played.ball_flight.ball_x = c.target_x;
        played.ball_flight.ball_y = c.target_y;
        played.is_foul = 1;
        played.ball_speed = 2;
        add_line(&played, "Swung on", GSC_HIT_NORMAL);
        headless()->set_present_advance_ms(0);
        game_page_pbp_step(shown, true);
        // Whether the marker shows depends on the animation setting alone: in the second case it
        // is visible although it never moves.
        EXPECT_EQ(shown->ball_marker->visible, c.animation != 0);
        if (c.animation) {
            EXPECT_EQ(script_text(shown->ball_marker), "    FOUL");
        }
        // The markers give way to their labels only while the ball flies.
        WM_SCREEN_OBJECT *fielder = shown->marker_pictures[6];
        if (fielder) {
            EXPECT_EQ(fielder->visible, c.animation == 0);
        }
        const int start_x = shown->ball_marker->x, start_y = shown->ball_marker->y;
        // Every call past the step time moves one pixel along y, the
        // slope's share along x.
        for (int step = 0; step < 40; ++step) {
            headless()->advance_clock(10);
            shown->step_ball_animation();
        }
        // In the case without animation the same 40 calls are made, so it is the setting that
        // keeps the marker still and not a lack of steps.
        const bool moved = shown->ball_marker->x != start_x || shown->ball_marker->y != start_y;
        EXPECT_EQ(moved, c.moves);
        if (c.moves) {
            // One pixel a call for 40 calls: 400 - 40 = 360. The target is 200 pixels up and 64 to
            // the left, so x loses 0.32 a call and stands at 301.2.
            EXPECT_EQ(shown->ball_position[1], 360);
            EXPECT_EQ(shown->ball_position[0], 301);   // 314 - 40 x 64 / 200, rounded
            EXPECT_EQ(shown->ball_marker->y,
                      shown->field_area->y + round_to_int(360 * shown->field_scale_y));
        }
        headless()->set_present_advance_ms(16);
    }
    // app_state outlives this test, and the last case left the animation off.
    app_state.local_user.ball_animation = 1;
}

TEST_F(GameLoopTest, TheCrowdRisesEverySixtyAndFallsEveryHundredFiftyMilliseconds)
{
    GAME_PAGE *shown = playing();
    ASSERT_NE(shown, nullptr);
    GAME &played = *shown->game;
    headless()->set_present_advance_ms(0);
    played.crowd_base = 50;
    // With both excitements at 0 the target is crowd_base alone, so the level should climb from 45
    // to 50.
    played.crowd_excitement = played.crowd_excitement_2 = 0;
    played.crowd_level = 45;
    shown->crowd_volume_time = get_tick_count_ms();
    headless()->advance_clock(60);
    shown->step_crowd_volume();
    EXPECT_EQ(played.crowd_level, 45);   // not past 60 ms
    headless()->advance_clock(1);
    shown->step_crowd_volume();
    EXPECT_EQ(played.crowd_level, 46);
    // From 46, ten calls would lead to 56 without a limit.
    for (int i = 0; i < 10; ++i) {
        headless()->advance_clock(61);
        shown->step_crowd_volume();
    }
    EXPECT_EQ(played.crowd_level, 50);   // it stops at its target
    played.crowd_base = 40;
    // The level reached 50 several calls ago, yet 149 ms is still too early to fall. So the time
    // stamp must move on even in calls that leave the level alone. Counted from the last change,
    // the wait would already be over 500 ms.
    headless()->advance_clock(149);
    shown->step_crowd_volume();
    EXPECT_EQ(played.crowd_level, 50);
    // 149 + 2 makes 151 ms, just past the 150 needed for a fall.
    headless()->advance_clock(2);
    shown->step_crowd_volume();
    EXPECT_EQ(played.crowd_level, 49);
}

TEST_F(GameLoopTest, TheOutOfTownGameChangesEveryFourSecondsAtNormalSizeUnpaused)
{
    struct CASE {
        const char *name;
        int16_t size;
        uint8_t paused;
        bool changes;
    };
    const CASE cases[] = {{"normal size", 0, 0, true},
                          {"paused", 0, 1, false},
                          {"expanded", 1, 0, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        app_state.local_user.auto_screen_layout = 0;   // the layout would size the widget itself
        app_state.local_user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] = c.size;
        app_state.scores_paused = c.paused;
        GAME_PAGE *shown = playing();
        ASSERT_NE(shown, nullptr);
        headless()->set_present_advance_ms(0);
        const uint64_t start = get_tick_count_ms();
        // Both flags are set afresh for each call, because a play without lines ends by waiting
        // for the continue, and the second call would otherwise start from that state.
        auto monitor_once = [&]() {
            // A play without lines: the monitor passes the timer, then
            // finds the play's end.
            shown->waiting_to_continue = 0;
            shown->showing_play_lines = 1;
            shown->monitor();
        };
        shown->scores_refresh_time = start;
        headless()->advance_clock(4000);
        monitor_once();
        // At exactly 4000 ms no case may have changed. The 1 ms added next separates "past four
        // seconds" from "at four seconds".
        EXPECT_EQ(shown->scores_refresh_time, start);
        headless()->advance_clock(1);
        monitor_once();
        EXPECT_EQ(shown->scores_refresh_time != start, c.changes);
        headless()->set_present_advance_ms(16);
    }
    // Put back because the setting is global; the cases above change it.
    app_state.scores_paused = 0;
}
