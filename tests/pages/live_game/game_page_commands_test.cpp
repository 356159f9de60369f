// game_page_commands_test.cpp - the game screen's orders: while a play's
// lines show only the general commands act; pitching and batting orders
// move the phase or play the plate appearance through; the simulate
// buttons stop where they say; the mound visit answers; the position menus
// move fielders, the designated hitter only after the warning; the saved
// replay carries the box score; leaving a finished game posts its recap.
#include "pages/live_game/game_page_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/dialog_help.h"
#include "dialogs/game/widget_dialog.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "engine/links/reports.h"
#include "engine/links/commentary.h"
#include "engine/manager.h"
#include "engine/play_parts.h"
#include "engine/replay_recording.h"
#include "game_page_fixture.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/strategy_menus.h"
#include "pages/live_game/substitutions_drop.h"
#include "pages/live_game/views/widget_layout.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Makes both sides human for batting, fielding, pitching and substitutions. human_baserunning is
// left as it is; a test that needs runner questions sets it itself.
void game_page_commands_humans(GAME *played)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        played->human_offense[side] = played->human_defense[side] = 1;
        played->human_pitching[side] = played->human_substitutions[side] = 1;
    }
}

// The reverse of the helper above, over the same four flags.
void game_page_commands_computers(GAME *played)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        played->human_offense[side] = played->human_defense[side] = 0;
        played->human_pitching[side] = played->human_substitutions[side] = 0;
    }
}

MESSAGE_BOX *game_page_commands_top_box()
{
    return wm_toolkit.dialog_stack.empty() ? nullptr
                                           : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
}

// A test that calls handle() directly just gets a code back, and PMC_REMOVE_FROM_DIALOG_STACK
// changes nothing by itself. The tests therefore take the dialogs down with this afterwards.
void game_page_commands_close_dialogs()
{
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
}

// The last topic handed to the help hook. It lives at namespace scope so that the hook's lambda
// can write it without a capture.
int32_t game_page_commands_help_opened = 0;

// The position menu of a lineup slot with the value chosen, as the
// substitutions view builds it.
WM_LIST_BOX *game_page_commands_menu(GAME_PAGE *shown, int slot, int value)
{
    // The page's substitution_side decides whose lineup the menu is for, so a test sets that field
    // before calling this. The caller owns the menu and deletes it.
    WM_LIST_BOX *menu = shown->create_position_menu(slot, 0, shown->substitution_side);
    // Selection is by value, so the value must be in the list; appending it makes the choice
    // possible whatever the page offered.
    menu->append_item("x", value);   // whichever the list offers
    menu->select_item_by_value(value, true);
    return menu;
}

}   // namespace

// Sends commands of different kinds while showing_play_lines is set and expects no trace of them,
// then clears the flag and sends one of them again.
TEST_F(GamePageTest, WhileAPlaysLinesShowOnlyTheGeneralCommandsAct)
{
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, game_page_commands_humans);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    shown->showing_play_lines = 1;
    shown->phase = 4;
    const struct {
        const char *name;
        intptr_t command;
    } dropped[] = {{"Swing Away", 51}, {"Pitch", 11}, {"one-pitch mode", GAME_COMMAND_ONE_PITCH_MODE},
                   {"GAME", GAME_COMMAND_QUICK_GAME}, {"At Bat", GAME_COMMAND_AT_BAT},
                   {"Visit Mound", 29}, {"Save & Leave", GAME_COMMAND_SAVE_AND_LEAVE}};
    // Each check stands for an effect that one of the commands would have: a moved phase, a
    // switched mode, a game given up, a game played to its end, or a box opened by the mound
    // visit.
    for (const auto &c : dropped) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown->handle(nullptr, c.command, 0), PMC_NOTHING);
        EXPECT_EQ(shown->phase, 4);
        EXPECT_EQ(shown->one_pitch_mode, 0);
        EXPECT_EQ(shown->game.get(), played);
        EXPECT_EQ(played->game_over, 0);
        EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    }
    // The starting value is whatever the local user has, so the test looks for a change and not
    // for a fixed value.
    const uint8_t paused = app_state.local_user.pause_after_each_play;
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_PAUSE_AFTER_PLAY, 0), PMC_NOTHING);
    EXPECT_NE(app_state.local_user.pause_after_each_play, paused);
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_WIDGET_CLOSE, WIDGET_PITCHER_INFO), PMC_REBUILD_PAGE);
    // A widget size of -1 marks the widget as closed.
    EXPECT_EQ(app_state.local_user.widget_size[WIDGET_PITCHER_INFO], -1);
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_CONTINUE_PROMPT, 0), PMC_NOTHING);
    EXPECT_EQ(shown->showing_play_lines, 0);
    // The same command was dropped in the loop above. That it acts now shows that the flag held it
    // back, and not the phase or the kind of game.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_ONE_PITCH_MODE, 0), PMC_NOTHING);
    EXPECT_EQ(shown->one_pitch_mode, 1) << "acts once the lines are gone";
    EXPECT_EQ(app_state.local_user.one_pitch_default, 1);
}

// Runs each order on a game of its own, from the phase in which that order is given. An order that
// does not finish the plate appearance must move the phase on by one and leave batter and count
// alone; the others must end with pa_over set.
TEST_F(GamePageTest, PitchingAndBattingOrdersMoveThePhaseOrPlayTheAtBatThrough)
{
    struct CASE {
        const char *name;
        bool one_pitch;
        // Applies to the side at bat; the fielding side is human in each case.
        bool batting_human;
        int phase;
        intptr_t command;
        bool plays_through;      // the plate appearance ends
        int phase_after;         // when it does not
        int32_t pitching_order;  // -1: not looked at
        // As with pitching_order, -1 means that the value is not looked at.
        int32_t batting_call;
    };
    // Where an order is checked, its number can be read off the command: 12 gives pitching order
    // 2, 56 gives batting call 6 and 52 gives batting call 2. The two Pitch and Swing Away rows
    // check that one-pitch mode plays on to the end, whereas Take Pitch in the same mode stops at
    // phase 5. In rows that play through, phase_after is not read.
    const CASE cases[] = {
        {"Pitch Around pitch by pitch", false, true, 3, 12, false, 4, 2, -1},
        {"Steal 2nd pitch by pitch", false, true, 4, 56, false, 5, -1, 6},
        {"Take Pitch in one-pitch mode", true, true, 4, 52, false, 5, -1, 2},
        {"Swing Away in one-pitch mode", true, true, 4, 51, true, 0, -1, -1},
        {"Pitch in one-pitch mode against the computer", true, false, 3, 11, true, 0, -1, -1},
    };
    hold_live_loop = true;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A case that plays through changes its game for good, so the next case needs a fresh one.
        game = &add_game(GT_REGULAR, 6, 16);
        // Static, so that the lambda below can read it without a capture. The initializer runs
        // just once, which is why the value is assigned again for each case.
        static bool batting_human = true;
        batting_human = c.batting_human;
        GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
            game_page_commands_humans(g);
            // Has to follow the helper, which has just set this flag to 1 for both sides.
            g->human_offense[g->batting_side] = batting_human;
        });
        ASSERT_NE(played, nullptr);
        GAME_PAGE *shown = page();
        shown->one_pitch_mode = c.one_pitch;
        // In phase 4 the batting side answers a pitching order that is already in. Setting the
        // phase alone would skip the step that brings it, so phase 3 is run on the game first.
        if (c.phase == 4)
            step_game(played, 3);   // the fielding side's order is in
        shown->phase = c.phase;
        const int side = played->batting_side;
        // Taken before the command, as the values that an order short of the end must not touch.
        const int16_t batter = played->batting_order_pos[side];
        const int16_t balls = played->balls, strikes = played->strikes;
        EXPECT_EQ(shown->handle(nullptr, c.command, 0), PMC_NOTHING);
        if (c.plays_through) {
            EXPECT_EQ(played->pa_over, 1) << "the plate appearance was played to its end";
        } else {
            EXPECT_EQ(shown->phase, c.phase_after);
            EXPECT_EQ(played->pa_over, 0);
            EXPECT_EQ(played->batting_order_pos[side], batter);
            EXPECT_EQ(played->balls, balls);
            EXPECT_EQ(played->strikes, strikes);
        }
        if (c.pitching_order >= 0) {
            EXPECT_EQ(played->pitching_order, c.pitching_order);
        }
        if (c.batting_call >= 0) {
            EXPECT_EQ(played->batting_order_call, c.batting_call);
        }
        // The page owns the game and played is a bare pointer to it, so played is not used after
        // this.
        shown->game.reset();
    }
}

// Each button starts on a new game with phase 3 set by hand. The innings, sides and runners
// afterwards show where the run stopped, and the phase shows whether the next pitch was begun.
TEST_F(GamePageTest, TheSimulateButtonsStopWhereTheySay)
{
    struct CASE {
        const char *name;
        intptr_t command;
    };
    // The target inning is added to the command itself, so GAME_COMMAND_QUICK_TO_INNING + 4 means
    // "stop at the 4th".
    const CASE cases[] = {{"Half Inning", GAME_COMMAND_QUICK_HALF_INNING},
                          {"Inning", GAME_COMMAND_QUICK_INNING},
                          {"Until RISP", GAME_COMMAND_QUICK_UNTIL_RISP},
                          {"to the 4th", GAME_COMMAND_QUICK_TO_INNING + 4},
                          {"GAME", GAME_COMMAND_QUICK_GAME},
                          {"to an inning the game ends before", GAME_COMMAND_QUICK_TO_INNING + 10}};
    hold_live_loop = true;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        game = &add_game(GT_REGULAR, 6, 16);
        GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, game_page_commands_humans);
        ASSERT_NE(played, nullptr);
        GAME_PAGE *shown = page();
        shown->phase = 3;
        const int16_t side = played->batting_side;
        const int inning = live_inning(*played);
        EXPECT_EQ(shown->handle(nullptr, c.command, 0), PMC_REBUILD_PAGE);
        // The run must hand the decisions back to the human side, so neither of its working flags
        // may be left set.
        EXPECT_EQ(played->auto_decide, 0);
        EXPECT_EQ(played->runner_order_in_progress, 0);
        EXPECT_EQ(played->play_pbp_lines.count(), 0) << "the skipped plays' lines are not shown";
        switch (c.command) {
        case GAME_COMMAND_QUICK_HALF_INNING:
            // The run starts in the top half, so one change of sides leaves the inning's number as
            // it was.
            EXPECT_NE(played->batting_side, side);
            EXPECT_EQ(live_inning(*played), inning);
            break;
        case GAME_COMMAND_QUICK_INNING:
            EXPECT_EQ(live_inning(*played), inning + 1);
            break;
        case GAME_COMMAND_QUICK_UNTIL_RISP:
            // The run may also stop because the half inning ended with nobody on second or third.
            // Those bases are runner[1] and runner[2].
            EXPECT_TRUE(played->batting_side != side || played->runner[1] || played->runner[2]);
            break;
        case GAME_COMMAND_QUICK_TO_INNING + 4:
            // Side 0 at bat means the run stopped at the top of the 4th, before any of it was
            // played.
            EXPECT_EQ(live_inning(*played), 4);
            EXPECT_EQ(played->batting_side, 0);
            break;
        // The whole game and the run to the 10th have no stopping place to check here; the phase
        // checks below cover them.
        default:
            break;
        }
        if (c.command == GAME_COMMAND_QUICK_GAME) {
            EXPECT_EQ(played->game_over, 1);
            EXPECT_EQ(shown->phase, 1);
        } else if (played->game_over) {
            EXPECT_EQ(shown->phase, 3) << "no step follows the end";
        } else {
            EXPECT_EQ(shown->phase, 2) << "the next pitch's first phase ran";
        }
        shown->game.reset();
    }
}

// A runner question in the middle of a simulated run (send him?) first
// shows the lines of the play it stops, not every skipped play's before it.
TEST_F(GamePageTest, AQuestionInASimulatedRunShowsOnlyItsOwnPlaysLines)
{
    // Without commentary the plays would leave no lines, and the limit checked at the end would
    // prove nothing.
    install_commentary();   // the plays' lines
    // Static for the sake of the lambda, which has no capture. They are set to zero separately
    // because statics keep their values if the test is repeated in one process.
    static int asked = 0, most_lines = 0;
    asked = most_lines = 0;
    // Starts from a copy of the parts in use and replaces one function, so the rest of the play
    // runs as usual.
    PLAY_PARTS parts = play_parts();
    // Counts the questions and keeps the largest number of lines seen at one of them. Returning
    // true at once lets the run go on without a dialog, up to the end of the game.
    parts.ask_manager_question = [](GAME *g, const char *) {
        ++asked;
        most_lines = std::max(most_lines, static_cast<int>(g->play_pbp_lines.count()));
        return true;
    };
    set_play_parts(parts);
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
        game_page_commands_humans(g);
        // The helper does not set this flag, so it is set here for both sides to have the runner
        // decisions put to the manager.
        for (int side = 0; side < GAME_SIDES; ++side)
            g->human_baserunning[side] = 1;
    });
    ASSERT_NE(played, nullptr);
    page()->phase = 3;
    page()->handle(nullptr, GAME_COMMAND_QUICK_GAME, 0);
    // Both links are restored before the results are checked, so a failing check cannot leave this
    // lambda installed for later tests.
    set_play_parts(default_play_parts());
    set_commentary_link(COMMENTARY_LINK());
    EXPECT_EQ(played->game_over, 1);
    // Comes before the limit because with no question asked most_lines would be 0 and pass
    // unearned.
    ASSERT_GT(asked, 0) << "the run asked the manager about a runner";
    // One play's lines stay below 40. If the skipped plays' lines were kept, the count would grow
    // with each play and pass that mark during the game.
    EXPECT_LT(most_lines, 40) << "a question saw " << most_lines << " lines: the skipped plays' too";
}

// A human side's fielder left his slot (hurt on a play, the manager not yet
// asked): no simulate button plays a pitch past the hole, so nobody bats
// from an empty slot and no ball goes to an empty position.
TEST_F(GamePageTest, TheSimulateButtonsWaitForTheManagerToFillAHole)
{
    hold_live_loop = true;
    // Runs of three lengths are tried, and each must stop before its first plate appearance.
    for (const intptr_t command : {intptr_t{GAME_COMMAND_QUICK_INNING}, intptr_t{GAME_COMMAND_QUICK_TO_INNING + 5},
                                   intptr_t{GAME_COMMAND_QUICK_GAME}}) {
        SCOPED_TRACE(command);
        game = &add_game(GT_REGULAR, 6, 16);
        GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, game_page_commands_humans);
        ASSERT_NE(played, nullptr);
        GAME_PAGE *shown = page();
        shown->phase = 3;
        const int side = played->fielding_side;
        TEAM &team = *played->teams[side];
        // The side's substitutions are human, so the fielder's slot is left empty and no
        // substitute is chosen for him. This sets up the hole that the buttons must respect.
        replace_departing_player(played, side, played->get_fielder_at(GP_LEFT_FIELD));
        const int16_t batter = played->batting_order_pos[played->batting_side];
        // The page is rebuilt as after a real run, so the code alone does not tell whether
        // anything was played. The batter, the sides and game_over below do.
        EXPECT_EQ(shown->handle(nullptr, command, 0), PMC_REBUILD_PAGE);
        EXPECT_EQ(played->batting_order_pos[played->batting_side], batter) << "no plate appearance played";
        EXPECT_EQ(played->fielding_side, side);
        EXPECT_EQ(played->game_over, 0);
        EXPECT_EQ(played->auto_decide, 0);
        // A slot with player_id 0 is empty. Finding one after the command shows that the run did
        // not fill the hole by itself.
        bool hole = false;
        for (const LINEUP_SPOT &spot : team.batting_order)
            hole = hole || spot.player_id == 0;
        EXPECT_TRUE(hole) << "the manager fills it";
        shown->game.reset();
    }
}

TEST_F(GamePageTest, UntilRispWithARunnerInScoringPositionIsAnAtBat)
{
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, game_page_commands_computers);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    // Puts a man on second directly. Which player he is does not matter, as long as he belongs to
    // the side at bat.
    played->runner[1] = played->teams[played->batting_side]->game_players.get_as<PLAYER>(0);
    shown->phase = 1;
    const int16_t side = played->batting_side, batter = played->batting_order_pos[side];
    // A simulated run answers PMC_REBUILD_PAGE. PMC_NOTHING, together with the same batter and
    // side below, shows that the command took the other path.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_QUICK_UNTIL_RISP, 0), PMC_NOTHING);
    EXPECT_GT(shown->phase, 1) << "played as At Bat, not simulated";
    EXPECT_EQ(played->batting_side, side);
    EXPECT_EQ(played->batting_order_pos[side], batter);
    EXPECT_EQ(played->auto_decide, 0);
}

// Checks the pitcher's answer and the mark left by the visit, then uses the open box to test its
// "Help" and "OK" commands.
TEST_F(GamePageTest, TheMoundVisitAsksThePitcherOnce)
{
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, game_page_commands_humans);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    shown->phase = 3;
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_VISIT_MOUND, 0), PMC_REBUILD_PAGE);
    MESSAGE_BOX *box = game_page_commands_top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Pitcher Comment");
    EXPECT_EQ(std::string(box->message_label()->get_text()), "I am perfectly fine... let me pitch, please!")
        << "a fresh starter";
    // The visit is noted for the fielding side, and the phase stays at 3, so the pitch can still
    // be ordered.
    EXPECT_EQ(shown->mound_visit_used[played->fielding_side], 1);
    EXPECT_EQ(shown->phase, 3);

    // The box's "Help" opens its topic and leaves the box up; "OK" closes it.
    UI_GAME_HOOKS hooks;
    // Stands in for the help page and just keeps the topic, so the test can see which one was
    // asked for.
    hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t, int32_t, const char *,
                              uint8_t) { game_page_commands_help_opened = topic; };
    install_ui_game_hooks(hooks);
    game_page_commands_help_opened = 0;
    // Help topics and scout choices arrive through the same handle(), so a topic's number could be
    // mistaken for a scout. The setting is kept here to show that it does not change.
    const int32_t scout = app_state.local_user.ratings_scout;
    EXPECT_EQ(shown->handle(nullptr, HELP_PITCHER_COMMENT, 0), PMC_NOTHING);
    EXPECT_EQ(game_page_commands_help_opened, HELP_PITCHER_COMMENT);
    EXPECT_EQ(app_state.local_user.ratings_scout, scout) << "a help id is no scout's";
    EXPECT_EQ(shown->handle(nullptr, PAGE_BOX_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // Empty hooks go back in, so later tests do not end up in the lambda above.
    install_ui_game_hooks(UI_GAME_HOOKS());
    game_page_commands_close_dialogs();
}

// Goes through three situations in one game: before the start, after it with the designated hitter
// involved, and after it with two outfielders. Each part relies on the lineup that the one before
// it leaves.
TEST_F(GamePageTest, PositionMenusMoveFieldersAndTheDesignatedHitterOnlyAfterTheWarning)
{
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_AWAY_LINEUP, 0, false, game_page_commands_humans);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    // The menu helper and the page's position commands work on this side, so it is set before the
    // first menu is made.
    shown->substitution_side = 0;
    TEAM *team = played->teams[0];
    // Gives the first slot with the position, or -1 if nobody has it. The result is used as an
    // index, hence the checks on it below.
    auto slot_of = [&](int position) {
        for (int k = 0; k < LINEUP_SPOTS; ++k)
            if (team->batting_order[k].position == position)
                return k;
        return -1;
    };
    const int catcher = slot_of(2), first = slot_of(3);
    ASSERT_GE(catcher, 0);
    ASSERT_GE(first, 0);
    // A position menu reports with the page's own address as the command. The slot comes in the
    // last argument, added to GAME_COMMAND_POSITION_SLOT.
    const intptr_t menu_command = reinterpret_cast<intptr_t>(shown);

    // Before the start the slot takes the position at once; the slot that
    // held it gives it up.
    WM_LIST_BOX *menu = game_page_commands_menu(shown, first, 2);
    EXPECT_EQ(shown->handle(menu, menu_command, GAME_COMMAND_POSITION_SLOT + first), PMC_NOTHING);
    delete menu;
    // The slots do not trade places. The first baseman's slot goes from 3 to 2 and the old
    // catcher's slot from 2 to 0, which leaves position 3 open.
    EXPECT_EQ(team->batting_order[first].position, 2);
    EXPECT_EQ(team->batting_order[catcher].position, 0);
    EXPECT_TRUE(keep_list_view);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    // Puts both positions back by hand, so that the game starts with a complete lineup.
    team->batting_order[first].position = 3;
    team->batting_order[catcher].position = 2;

    // After the start a designated hitter taking the field asks first.
    start_game(played);
    // The designated hitter is set up by hand after the start. The first baseman's slot becomes
    // the hitter's, which leaves position 3 free for the menu choice below.
    played->dh_in_use[0] = 1;
    const int dh = first;
    team->batting_order[dh].position = GP_DESIGNATED_HITTER;
    // A copy of the nine slots, to show after "Cancel" that neither a name nor a position has
    // moved.
    const LINEUP_SPOT kept[LINEUP_SPOTS] = {team->batting_order[0], team->batting_order[1], team->batting_order[2],
                                            team->batting_order[3], team->batting_order[4], team->batting_order[5],
                                            team->batting_order[6], team->batting_order[7], team->batting_order[8]};
    // This one menu serves both tries, the cancelled one and the confirmed one, so it is not
    // deleted until the second has been sent.
    menu = game_page_commands_menu(shown, dh, 3);
    EXPECT_EQ(shown->handle(menu, menu_command, GAME_COMMAND_POSITION_SLOT + dh), PMC_NOTHING);
    MESSAGE_BOX *box = game_page_commands_top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Attention!");
    EXPECT_EQ(std::string(box->message_label()->get_text()),
              "The DH will take the field and the pitcher will bat in the place of the replaced player. "
              "You will lose the DH for the remainder of the game. Proceed?");
    EXPECT_EQ(team->batting_order[dh].position, GP_DESIGNATED_HITTER) << "nothing moves before the answer";
    EXPECT_EQ(shown->handle(nullptr, PAGE_BOX_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    game_page_commands_close_dialogs();
    for (int k = 0; k < LINEUP_SPOTS; ++k) {
        EXPECT_EQ(team->batting_order[k].player_id, kept[k].player_id);
        EXPECT_EQ(team->batting_order[k].position, kept[k].position);
    }
    EXPECT_EQ(shown->handle(menu, menu_command, GAME_COMMAND_POSITION_SLOT + dh), PMC_NOTHING);
    delete menu;
    // The menu no longer exists at this point, so the change is carried out from what was
    // remembered when the question was asked.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_APPLY_DH_CHANGE, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    game_page_commands_close_dialogs();
    EXPECT_EQ(team->batting_order[dh].position, 3) << "the designated hitter's slot took first base";
    // With the hitter in the field, side 0 has lost its designated hitter.
    EXPECT_EQ(played->dh_in_use[0], 0);

    // Any other change after the start goes straight to the engine.
    const int left = slot_of(7), right = slot_of(9);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    menu = game_page_commands_menu(shown, left, 9);
    EXPECT_EQ(shown->handle(menu, menu_command, GAME_COMMAND_POSITION_SLOT + left), PMC_NOTHING);
    delete menu;
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    // Again no trade: the left fielder's slot goes from 7 to 9, and the slot that had 9 drops to 0
    // until the manager gives it a position.
    EXPECT_EQ(team->batting_order[left].position, 9);
    EXPECT_EQ(team->batting_order[right].position, 0);
    // The position change sets this global flag, so it is cleared for the tests that follow.
    keep_list_view = false;
}

TEST_F(GamePageTest, ASavedReplayCarriesTheBoxScoreAsItStands)
{
    ASSERT_TRUE(database.set_up_league_folders());
    ENGINE_REPORTS_LINK reports{};
    reports.write_boxscores = [](const char *name, const FOLDER &folder, GAME *) {
        FILE *file = folder.open_file("wb", name);
        if (!file)
            return false;
        std::fputs("<html>\r\n<b>Box</b>\r\n</html>\r\n", file);
        return std::fclose(file) == 0;
    };
    set_engine_reports_link(reports);
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    // Gives the replay a frame, so there is a recording to save.
    record_replay_frame(played);
    GAME_PAGE *shown = page();
    shown->handle(nullptr, GAME_COMMAND_SAVE_REPLAY, 0);
    ASSERT_NE(shown->replay_dialog, nullptr);
    static_cast<ENTER_TEXT_DIALOG *>(shown->replay_dialog)->set_text("with box");
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_NAME_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    game_page_commands_close_dialogs();
    set_engine_reports_link(ENGINE_REPORTS_LINK{});

    // The file is opened under the typed name with ".rpl" added, in the replays folder, and read
    // back through the replay's own loader.
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*database.replays_folder, "with box.rpl", DATA_FILE_READ, BYTE_ORDER_HEADER);
    ASSERT_NE(file, nullptr);
    GAME_REPLAY loaded;
    ASSERT_TRUE(loaded.get_from_data_device(file.get()));
    // The carriage returns are gone: "</b>\r\n" was written and "</b>\n" comes back.
    EXPECT_STREQ(loaded.description.c_str(), "<html>\n<b>Box</b>\n</html>\n");
}

TEST_F(GamePageTest, LeavingAFinishedGamePostsItsRecapAsNewsOnlyWhenAsked)
{
    for (const bool as_news : {true, false}) {
        SCOPED_TRACE(as_news);
        game = &add_game(GT_REGULAR, 6, 16);
        hold_live_loop = true;
        GAME *played = show_page(GAME_VIEW_BOX_SCORE, 0, true);
        ASSERT_NE(played, nullptr);
        play_to_the_end(played);
        // Title and text are set after the last play, so that what is posted can be recognised.
        // The text uses the home team's own name, which is what the link checked at the end
        // depends on.
        played->recap_title.set("Walk-off in June");
        const TEAM *home = database.get_team(game->home_team);
        played->recap_text.set((std::string(home->get_name(true).c_str()) + " won it late.").c_str());
        GAME_PAGE *shown = page();
        // Posting is on to begin with. One flip turns it off for the second case, and two flips
        // bring it back on for the first, so the switch is tested in both directions.
        shown->handle(nullptr, GAME_COMMAND_RECAP_AS_NEWS, 0);   // no box: the flag flips
        if (as_news)
            shown->handle(nullptr, GAME_COMMAND_RECAP_AS_NEWS, 0);
        // Messages from before, including those of the first round, are left out of the search by
        // starting at this count.
        const int32_t before = database.messages.count();
        EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_LEAVE, 0), PMC_REBUILD_ALL_PAGES);
        MAIL_MESSAGE *posted = nullptr;
        for (int32_t i = before; i < database.messages.count(); ++i) {
            VOND_STRING subject;
            database.messages.get(i)->get_subject(&subject);
            if (std::string(subject.c_str()) == "Walk-off in June")
                posted = database.messages.get(i);
        }
        if (!as_news) {
            EXPECT_EQ(posted, nullptr);
            // With nothing posted there is no message to look into, so the round ends here.
            continue;
        }
        ASSERT_NE(posted, nullptr);
        EXPECT_TRUE(posted->names_team(home->team_id)) << "the team the recap names is linked";
    }
}

TEST_F(GamePageTest, FinishingTheRecapWritesTheBoxScoreAndConfigureScreenOpensOneDialog)
{
    // Static, so that the lambda can count without a capture, and set to zero apart from that in
    // case the test runs more than once.
    static int written = 0;
    written = 0;
    ENGINE_REPORTS_LINK reports{};
    // Counts the call and reports success in one expression, since the count is above 0 after the
    // increment.
    reports.write_boxscores = [](const char *, const FOLDER &, GAME *) { return ++written > 0; };
    set_engine_reports_link(reports);
    ASSERT_TRUE(database.set_up_league_folders());
    hold_live_loop = true;
    GAME *played = show_page(GAME_VIEW_BOX_SCORE, 0, true);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    // Showing the box score view may already write the page, so the later checks compare with this
    // count and not with 0.
    const int by_the_view = written;   // the view shows the page it writes
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_RECAP_EDIT, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(shown->recap_editing, 1);
    EXPECT_EQ(written, by_the_view) << "opening the editor writes nothing";
    // The same command opens and closes the editor. Closing it must write the box score exactly
    // once more.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_RECAP_EDIT, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(shown->recap_editing, 0);
    EXPECT_EQ(written, by_the_view + 1) << "the box score carries the recap";
    set_engine_reports_link(ENGINE_REPORTS_LINK{});

    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_CONFIGURE_SCREEN, 0), PMC_NOTHING);
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_CONFIGURE_SCREEN, 0), PMC_NOTHING);
    ASSERT_EQ(wm_toolkit.dialog_stack.size(), 1u) << "a second press opens no second dialog";
    EXPECT_NE(dynamic_cast<WIDGET_DIALOG *>(wm_toolkit.dialog_stack.back()), nullptr);
    game_page_commands_close_dialogs();
}

// Before the game a slot can lose its position with its player (a regular
// hurt since the lineup was made): a name dropped on it takes the one
// fielding position the order no longer holds, so Start Game takes the
// lineup; with two open it takes none (the manager's to set), and a slot
// that kept its position gives that one.
TEST_F(GamePageTest, ANameDroppedBeforeTheGameOnASlotWithoutPositionTakesTheOneOpen)
{
    // This local game hides the fixture's member of the same name for the rest of the test.
    GAME *game = show_page(GAME_VIEW_BROADCAST, 0, false);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->pregame);
    TEAM *team = game->teams[0];
    const auto slot_of_position = [&](int position) {
        for (int i = 0; i < LINEUP_SPOTS; ++i)
            if (team->batting_order[i].position == position)
                return i;
        return -1;
    };
    // Looks from the end of the roster for a player who is no pitcher and is in no batting slot,
    // or gives null. It reads the lineup at the time of the call, so a player whose slot has just
    // been cleared counts as free again.
    const auto bench_player = [&] {
        for (int32_t i = team->game_players.count() - 1; i >= 0; --i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            if (player->position == POSITION_PITCHER)
                continue;
            bool listed = false;
            for (const LINEUP_SPOT &spot : team->batting_order)
                listed = listed || spot.player_id == player->player_id;
            if (!listed)
                return player;
        }
        // The cast gives this return the same type as the one above, which a lambda without a
        // declared return type needs.
        return static_cast<PLAYER *>(nullptr);
    };
    const int catcher = slot_of_position(GP_CATCHER);
    const int shortstop = slot_of_position(GP_SHORTSTOP);
    ASSERT_GE(catcher, 0);
    ASSERT_GE(shortstop, 0);
    // Copied before the slot is cleared further down, so that it can be put back for the last
    // case.
    const LINEUP_SPOT shortstop_spot = team->batting_order[shortstop];

    // Clears both player and position. With the other fielding positions still held, catcher is
    // the one left open, and the drop can choose it.
    team->batting_order[catcher] = LINEUP_SPOT();
    PLAYER *first = bench_player();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(apply_substitution_drop(game, 0, first, catcher));
    EXPECT_EQ(team->batting_order[catcher].player_id, first->player_id);
    EXPECT_EQ(team->batting_order[catcher].position, GP_CATCHER);

    // The catcher's slot is emptied again, and now the shortstop's too. With two positions open
    // the drop cannot tell which is meant, so the name goes in with GP_NONE.
    team->batting_order[catcher] = LINEUP_SPOT();
    team->batting_order[shortstop] = LINEUP_SPOT();
    ASSERT_TRUE(apply_substitution_drop(game, 0, first, catcher));
    EXPECT_EQ(team->batting_order[catcher].position, GP_NONE) << "two open: the manager sets it";

    team->batting_order[shortstop] = shortstop_spot;
    // The slot has no player but still has its position. The drop must keep it and has nothing to
    // look for.
    team->batting_order[catcher] = LINEUP_SPOT{0, GP_CATCHER};
    PLAYER *second = bench_player();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(apply_substitution_drop(game, 0, second, catcher));
    EXPECT_EQ(team->batting_order[catcher].position, GP_CATCHER);
}
