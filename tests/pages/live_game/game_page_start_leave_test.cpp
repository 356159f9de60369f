// game_page_start_leave_test.cpp - "Start Game" checks each human side's
// lineup and stops at the first problem; "Cancel Game" marks only an
// exhibition done; "Save & Leave" lets the game go only once its file is
// whole; "LEAVE GAME" ends a finished game.
#include "pages/live_game/game_page_start_leave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_page_fixture.h"
#include "engine/game_replay.h"
#include "engine/replay_recording.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"

namespace {

// Returns null both when no dialog is open and when the topmost one is of another type, so a
// non-null result means a message box lies on top of the stack.
MESSAGE_BOX *start_leave_top_box()
{
    return wm_toolkit.dialog_stack.empty() ? nullptr
                                           : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
}

// A null box or a box without a label gives an empty string. The result of start_leave_top_box()
// can therefore be passed straight in, and a missing box shows up as a text mismatch instead of a
// crash.
std::string start_leave_box_text(MESSAGE_BOX *box)
{
    return box && box->message_label() ? box->message_label()->get_text() : "";
}

// Whether a label of the dialog reads the text.
bool start_leave_shows_text(WM_SCREEN_OBJECT *object, const std::string &text)
{
    // The whole text must match, not a part of it. An object that is no label, or a label that
    // reads otherwise, still has its children searched below.
    if (auto *label = dynamic_cast<WM_SCRIPT *>(object); label && text == label->get_text())
        return true;
    // Depth-first search that ends at the first match. The list stores untyped pointers, so the
    // cast relies on each child being a screen object.
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        if (start_leave_shows_text(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), text))
            return true;
    return false;
}

}   // namespace

// Runs one table of lineup changes against a single team. Each case breaks the lineup, compares
// the reported text and help id, then undoes the change so that the next case starts from a sound
// lineup.
TEST_F(GamePageTest, TheLineupChecksStopAtTheFirstProblem)
{
    OWNED_GAME made(create_interactive_game(game));
    ASSERT_NE(made, nullptr);
    const int side = 0;
    TEAM *team = made->teams[side];
    ASSERT_NE(team, nullptr);
    const std::string name = team->get_name(false).c_str();
    int32_t help_id = 0;
    // An empty string means the side may start. This baseline has to hold first, or the cases
    // below could report a problem they did not cause.
    ASSERT_EQ(start_game_lineup_problem(*made, side, &help_id), "") << "the fixture's lineup starts";

    // Copies of the nine spots, not references: the cases write into the team's own batting order,
    // and these values are used to restore it.
    const LINEUP_SPOT kept[LINEUP_SPOTS] = {team->batting_order[0], team->batting_order[1],
                                            team->batting_order[2], team->batting_order[3],
                                            team->batting_order[4], team->batting_order[5],
                                            team->batting_order[6], team->batting_order[7],
                                            team->batting_order[8]};
    // The starting pitcher is taken from the position table, not from the batting order, so the
    // pitcher cases do not depend on his having a batting slot.
    PLAYER *pitcher = team->position_player[POSITION_PITCHER];
    ASSERT_NE(pitcher, nullptr);
    // Index 2 is the third spot, which the case names call slot 3 because they count from one.
    PLAYER *second = app_state.database->get_player(kept[2].player_id);
    ASSERT_NE(second, nullptr);
    // Position 2 is the catcher. His spot is searched for because the batting order does not fix
    // it; -1 stands for not found and is caught by the assertion before it could be used as an
    // index.
    const int catcher_slot = [&] {
        for (int i = 0; i < LINEUP_SPOTS; ++i)
            if (kept[i].position == 2)
                return i;
        return -1;
    }();
    ASSERT_GE(catcher_slot, 0);

    struct CASE {
        const char *name;
        // A plain function pointer, so the lambdas in the table can capture nothing and receive
        // all they change as arguments.
        void (*change)(TEAM *team, PLAYER *pitcher, PLAYER *second, int catcher_slot, GAME *g);
        std::string text;   // after the team's name
        // Zero, together with an empty text, marks a case in which the lineup is accepted.
        int32_t help_id;
    };
    const std::string twice = " has a player in the lineup listed twice!";
    const std::string injured = " has an in jured player in the lineup: ";
    const CASE cases[] = {
        {"an injured starting pitcher",
         [](TEAM *, PLAYER *p, PLAYER *, int, GAME *) { p->injury_is_injured = 1; },
         " has no starting pitcher selected or one that is injured. Please select a starting "
         "pitcher who is eligible to play!",
         HELP_NO_STARTING_PITCHER},
        {"a day-to-day pitcher passes",
         [](TEAM *, PLAYER *p, PLAYER *, int, GAME *) { p->injury_is_injured = p->injury_dtd_injury = 1; },
         "", 0},
        {"an injured player in slot 3",
         [](TEAM *, PLAYER *, PLAYER *s, int, GAME *) { s->injury_is_injured = 1; },
         injured + second->get_full_name().c_str(), HELP_INJURED_IN_LINEUP},
        {"a slot naming nobody",
         [](TEAM *t, PLAYER *, PLAYER *, int, GAME *) { t->batting_order[4].player_id = 987654; },
         injured + "(unknown player)", HELP_INJURED_IN_LINEUP},
        {"slots 1 and 6 the same player",
         [](TEAM *t, PLAYER *, PLAYER *, int, GAME *) {
             // Index 5 is slot 6 and index 0 is slot 1. The two spots keep their own positions, so
             // only the player is doubled.
             t->batting_order[5].player_id = t->batting_order[0].player_id;
         },
         twice, HELP_LISTED_TWICE},
        {"listed twice after an injured player",
         [](TEAM *t, PLAYER *, PLAYER *s, int, GAME *) {
             // The pair is complete only at slot 6, while the injured player stands in slot 3.
             // Both problems are present, and just the injury may be reported.
             t->batting_order[5].player_id = t->batting_order[0].player_id;
             s->injury_is_injured = 1;
         },
         injured + second->get_full_name().c_str(), HELP_INJURED_IN_LINEUP},
        {"no catcher",
         [](TEAM *t, PLAYER *, PLAYER *, int c, GAME *) { t->batting_order[c].position = 0; },
         std::string(" has a position missing in its lineup: ") + get_position_name(2, true, false).c_str(),
         HELP_POSITION_MISSING},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(team, pitcher, second, catcher_slot, made.get());
        // Cleared before each call so that an id left by the previous case cannot satisfy the
        // comparison.
        help_id = 0;
        const std::string problem = start_game_lineup_problem(*made, side, &help_id);
        // The team's name is put in front only when a problem is expected; an accepted lineup must
        // give a wholly empty string, not the bare name.
        EXPECT_EQ(problem, c.text.empty() ? "" : name + c.text);
        EXPECT_EQ(help_id, c.help_id);
        for (int i = 0; i < LINEUP_SPOTS; ++i)
            team->batting_order[i] = kept[i];
        // The flags sit on the players, not in the copied spots, so restoring the batting order
        // does not clear them. An injury left standing would be reported in the following cases
        // too.
        pitcher->injury_is_injured = pitcher->injury_dtd_injury = 0;
        second->injury_is_injured = 0;
    }
}

// Gives side 0 a lineup without a catcher in both rounds and changes only who runs that side, so a
// different outcome can come from nothing but the human flag.
TEST_F(GamePageTest, StartGameRefusesOnlyAHumanSidesBrokenLineup)
{
    struct CASE {
        const char *name;
        bool human;
        bool starts;
    };
    const CASE cases[] = {{"a human side without its catcher", true, false},
                          {"the computer's side is not checked", false, true}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Static so that the lambda below can read it without a capture. The initializer runs only
        // once, which is why the value is assigned separately in each round.
        static bool human = false;
        human = c.human;
        GAME *shown_game = show_page(GAME_VIEW_OPTIONS, 0, false, [](GAME *g) {
            g->human_substitutions[0] = human;
            // The other side is left to the computer, so its lineup cannot be the cause of a
            // refusal.
            g->human_substitutions[1] = 0;
            for (LINEUP_SPOT &spot : g->teams[0]->batting_order)
                if (spot.position == 2)
                    spot.position = 0;
        });
        ASSERT_NE(shown_game, nullptr);
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        // The command goes straight to the page's handler, so the returned code is only a request;
        // the test has to carry it out itself.
        const int code = shown->handle(nullptr, GAME_COMMAND_START, 0);
        if (c.starts) {
            EXPECT_EQ(code, PMC_INSTALL_PAGES);
            EXPECT_EQ(shown_game->pregame, 0);
            EXPECT_EQ(start_leave_top_box(), nullptr);
            settle(code);
        } else {
            // A refusal must leave the game where it was: still before its first pitch, with the
            // reason on top of the dialog stack.
            EXPECT_EQ(code, PMC_NOTHING);
            EXPECT_EQ(shown_game->pregame, 1);
            MESSAGE_BOX *box = start_leave_top_box();
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(box->get_title(), "ATTENTION!");
            EXPECT_EQ(start_leave_box_text(box), std::string(shown_game->teams[0]->get_name(false).c_str())
                                         + " has a position missing in its lineup: "
                                         + get_position_name(2, true, false).c_str());
            // OK only answers with the code that asks for the box to be removed. The box itself
            // stays on the stack until the loop below takes it off.
            EXPECT_EQ(shown->handle(nullptr, PAGE_BOX_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        }
        // Undoes the setup's change: a spot that names a player but has position 0 is taken to be
        // the catcher's and gets position 2 back.
        for (LINEUP_SPOT &spot : shown_game->teams[0]->batting_order)
            if (spot.position == 0 && spot.player_id != 0)
                spot.position = 2;
        // Dialogs come off from the top down, so none from this round is left to be mistaken for a
        // box of the next.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // The page is looked up again because starting the game asked for new pages, so the
        // earlier pointer may no longer be the current one. Dropping its game lets the next round
        // begin with a new one.
        if (GAME_PAGE *left = page())
            left->game.reset();
    }
}

TEST_F(GamePageTest, CancelMarksOnlyAnExhibitionDone)
{
    // The casts give both list elements the same type, which the braced list needs for its element
    // type to be deduced.
    for (const int16_t type : {int16_t(GT_EXHIBITION), int16_t(GT_REGULAR)}) {
        SCOPED_TRACE(type);
        game->game_type = type;
        // Both rounds use the same scheduled game, and the first one sets this flag to 1. Without
        // the reset the regular game would appear to be marked as well.
        game->exhibition_flag_b = 0;
        show_page(GAME_VIEW_OPTIONS, 0, false);
        ASSERT_NE(page(), nullptr);
        // The code is the same for both types of game, so only the flag checked next tells them
        // apart.
        EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_CANCEL, 0), PMC_REBUILD_ALL_PAGES);
        EXPECT_EQ(game->exhibition_flag_b, type == GT_EXHIBITION ? 1 : 0);
        // Cancelling must not count as playing, not even for the exhibition that is marked done.
        EXPECT_EQ(game->played, 0);
    }
}

// Sends the same command twice to one page, first with a file failure and then without. This shows
// that a failed save leaves the game in a state from which it can still be saved.
TEST_F(GamePageTest, SaveAndLeaveKeepsTheGameWhenItsFileFails)
{
    ASSERT_TRUE(database.set_up_league_folders());
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    // A count of 2-1 serves as a marker: it is looked for again in the game loaded from the file
    // at the end.
    shown_game->balls = 2;
    shown_game->strikes = 1;

    // The fault is armed just before the save and disarmed right after it, so the second attempt
    // below meets a working file system.
    fail_file_call(1, true);
    // A failed and a successful save both return PMC_NOTHING. The outcome shows only in the page's
    // game pointer, the visible area and the message box.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_SAVE_AND_LEAVE, 0), PMC_NOTHING);
    disarm_file_fault_seam();
    EXPECT_EQ(shown->game.get(), shown_game) << "the game stays open";
    EXPECT_TRUE(manager->areas[AREA_LIVE_GAME].root->visible);
    MESSAGE_BOX *box = start_leave_top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(start_leave_box_text(box), "The game could not be saved. It is still open.");
    EXPECT_EQ(shown->handle(nullptr, PAGE_BOX_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // The handler was called directly, so nobody acts on its removal code; the test takes the box
    // off itself.
    remove_dialog_from_screen(nullptr, box, true);

    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_SAVE_AND_LEAVE, 0), PMC_NOTHING);
    EXPECT_EQ(shown->game, nullptr);
    EXPECT_FALSE(manager->areas[AREA_LIVE_GAME].root->visible);
    EXPECT_TRUE(manager->areas[AREA_CONTENT].root->visible);

    // Declared before the game that receives its address, so it is destroyed after that game.
    GAME_OPTIONS options;
    // A second game object on the same scheduled game. It never saw the count set above, so a 2-1
    // count in it can only come from the file.
    GAME resumed(game, &options);
    ASSERT_TRUE(resumed.load_game_file());
    EXPECT_EQ(resumed.balls, 2);
    EXPECT_EQ(resumed.strikes, 1);
    EXPECT_EQ(resumed.pregame, 0);
}

// Needs no game page: the name check works on strings alone. Blanks at both ends are dropped and
// those inside are kept, and the longest accepted name has 32 characters, not counting the
// extension; the last two rows have 32 and 33.
TEST(ReplayFileName, OnlyPlainNamesBecomeFilesOfTheReplayFolder)
{
    const struct {
        const char *typed;
        const char *file;   // null: refused
    } cases[] = {
        {"opening day", "opening day.rpl"},
        {"  game_7-final ", "game_7-final.rpl"},
        {"", nullptr},
        {"   ", nullptr},
        {"a/b", nullptr},
        {"..", nullptr},
        {"x\ty", nullptr},
        {"a\\b", nullptr},
        {"01234567890123456789012345678901", "01234567890123456789012345678901.rpl"},
        {"012345678901234567890123456789012", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A marker value: a refused name must leave the output string as it was, not clear it.
        std::string file = "untouched";
        EXPECT_EQ(make_replay_file_name(c.typed, &file), c.file != nullptr);
        EXPECT_EQ(file, c.file ? c.file : "untouched");
    }
}

TEST_F(GamePageTest, SaveReplayBeforeTheFirstPlayHasNothingToSave)
{
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    // Without a recording the command must show a message in place of the name prompt, which is
    // why replay_dialog is expected to stay null.
    shown_game->replay.reset();
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_SAVE_REPLAY, 0), PMC_NOTHING);
    MESSAGE_BOX *box = start_leave_top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(start_leave_box_text(box), "There is nothing to save yet.");
    EXPECT_EQ(page()->replay_dialog, nullptr);
    remove_dialog_from_screen(nullptr, box, true);
}

TEST_F(GamePageTest, SaveReplayRefusesBadNamesAndAsksBeforeReplacing)
{
    ASSERT_TRUE(database.set_up_league_folders());
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    // One recorded frame is enough for a replay to exist; without it the command would stop at the
    // message that there is nothing to save.
    record_replay_frame(shown_game);
    ASSERT_NE(shown_game->replay, nullptr);
    const FOLDER *folder = app_state.database->replays_folder.get();
    ASSERT_NE(folder, nullptr);
    GAME_PAGE *shown = page();
    // Opens the name prompt through the page and fills it in as if typed. A failed assertion in
    // here leaves only the lambda, not the test.
    auto type_name = [&](const char *name) {
        shown->handle(nullptr, GAME_COMMAND_SAVE_REPLAY, 0);
        ASSERT_NE(shown->replay_dialog, nullptr);
        static_cast<ENTER_TEXT_DIALOG *>(shown->replay_dialog)->set_text(name);
    };

    type_name("../x");
    // Kept because the handler puts a new prompt in replay_dialog. The old one is still alive when
    // the two are compared, so different addresses do prove a second dialog.
    WM_SCREEN_OBJECT *first = shown->replay_dialog;
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_NAME_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_NE(shown->replay_dialog, nullptr);
    EXPECT_NE(shown->replay_dialog, first) << "the prompt comes again";
    auto *again = static_cast<ENTER_TEXT_DIALOG *>(shown->replay_dialog);
    EXPECT_STREQ(again->get_text(), "../x") << "kept for mending";
    EXPECT_TRUE(start_leave_shows_text(again, "Please enter a name made of letters, digits, blanks, '-' and '_'."));
    EXPECT_FALSE(folder->file_exists("x.rpl"));
    remove_dialog_from_screen(nullptr, first, true);   // as the toolkit does on code 4
    // Closes the second prompt through the page, so that the next save command begins with a new
    // one.
    shown->close_replay_save_dialog();

    type_name("opening day");
    // Remembered before the name is confirmed, because the test must still remove this prompt
    // afterwards.
    ENTER_TEXT_DIALOG *prompt = static_cast<ENTER_TEXT_DIALOG *>(shown->replay_dialog);
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_NAME_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(folder->file_exists("opening day.rpl"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the path that follows is left unchecked.
    EXPECT_EQ(start_leave_box_text(start_leave_top_box()).rfind("File saved as:\n", 0), 0u);
    // The result box was opened on top of the prompt, so it goes first.
    remove_dialog_from_screen(nullptr, start_leave_top_box(), true);
    remove_dialog_from_screen(nullptr, prompt, true);   // as the toolkit does on code 4

    type_name("opening day");
    // The file now exists, so the same name saves nothing yet: the prompt stays open and a
    // question is laid over it. Only the replace command that follows writes the file.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_NAME_OK, 0), PMC_NOTHING);
    EXPECT_EQ(start_leave_box_text(start_leave_top_box()), "A replay of that name exists. Replace it?");
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_REPLACE, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(shown->replay_dialog, nullptr);
    EXPECT_EQ(start_leave_box_text(start_leave_top_box()).rfind("File saved as:\n", 0), 0u);
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
}

// Starts with one real-time game already listed, so the test can see that the watched game is
// added to the list and does not replace what is there.
TEST_F(GamePageTest, SaveAndLeaveHandsTheGameToTheDaysRealTimeGames)
{
    hold_live_loop = true;
    game->time = 1905;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(create_interactive_game(game)));
    world().watched_game = game;
    // Goes into the expected clock below, so that the clock must include the time already played
    // and not just the start time.
    shown_game->elapsed_seconds = 1000;

    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_SAVE_AND_LEAVE, 0), PMC_NOTHING);
    EXPECT_EQ(world().games_in_progress.count(), 2);
    // Compares pointers: the very game that was on the page must be in the list, not a copy of it.
    bool held = false;
    for (int32_t i = 0; i < world().games_in_progress.count(); ++i)
        held = held || world().games_in_progress.get(i)->game == shown_game;
    EXPECT_TRUE(held) << "the real-time games play it on";
    EXPECT_EQ(shown_game->auto_decide, 1);
    EXPECT_EQ(world().watched_game, nullptr);
    // The start time is written as hours times 100 plus minutes. A start time of 1905 would give
    // 19 * 3600 + 5 * 60 + 1000 = 69700 seconds.
    EXPECT_EQ(world().real_time_clock, game->get_start_time_in_zone(0.0f) / 100 * 3600
                                           + game->get_start_time_in_zone(0.0f) % 100 * 60 + 1000);
    EXPECT_FALSE(manager->areas[AREA_LIVE_GAME].root->visible);
    // The real-time games hold the handed games; the test ends them.
    for (int32_t i = 0; i < world().games_in_progress.count(); ++i)
        delete_game_and_options(world().games_in_progress.get(i)->game);
    // Comes after the loop, because the games are reached through these entries.
    world().games_in_progress.clear_elements();
}

TEST_F(GamePageTest, AFailedReplayWriteSaysSoAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(database.set_up_league_folders());
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    record_replay_frame(shown_game);
    GAME_PAGE *shown = page();
    // Writes the earlier file directly, without the dialogs, so that the save under test meets a
    // name already in use.
    ASSERT_TRUE(save_replay_file(shown_game, true, "kept.rpl"));
    const std::string path = database.replays_folder->native_path("kept.rpl");
    // Reads the whole file anew on each call, in binary so that no byte is translated, which
    // allows an exact comparison before and after.
    auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // With an unchanged replay, a write that did go through could produce the same bytes, and the
    // comparison at the end would prove nothing.
    record_replay_frame(shown_game);   // the replay grows

    shown->handle(nullptr, GAME_COMMAND_SAVE_REPLAY, 0);
    ASSERT_NE(shown->replay_dialog, nullptr);
    static_cast<ENTER_TEXT_DIALOG *>(shown->replay_dialog)->set_text("kept");
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_REPLAY_NAME_OK, 0), PMC_NOTHING);
    // Armed only after the question about replacing has appeared, so the failure falls on the
    // write and not on the check for an existing file.
    fail_file_call(1, true);
    shown->handle(nullptr, GAME_COMMAND_REPLAY_REPLACE, 0);
    disarm_file_fault_seam();
    // The message names the folder, not the file.
    EXPECT_EQ(start_leave_box_text(start_leave_top_box()), std::string("The replay could not be saved.\n") + database.replays_folder->path());
    EXPECT_EQ(bytes(), before);
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
}

// Sends the same command before and after the end of the game; only the second may release the
// game and mark the scheduled game played.
TEST_F(GamePageTest, LeavingAFinishedGameMarksItPlayedAndEndsTheScreen)
{
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_LEAVE, 0), PMC_NOTHING) << "not before the end";
    EXPECT_EQ(page()->game.get(), shown_game);
    play_to_the_end(shown_game);
    ASSERT_EQ(shown_game->game_over, 1);
    GAME_PAGE *shown = page();
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_LEAVE, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_EQ(shown->game, nullptr);
    EXPECT_EQ(game->played, 1);
    EXPECT_FALSE(manager->areas[AREA_LIVE_GAME].root->visible);
}

// The day's other game, between the two other teams; every game the day
// plays through the engine's quick simulation is recorded, with whether a
// progress dialog was open for it.
class GamePageOfFourTeams : public GamePageTest {
protected:
    GamePageOfFourTeams() : GamePageTest(4) {}
    void SetUp() override
    {
        GamePageTest::SetUp();
        kept_engine = game_engine_link;
        // The list is static and outlives each test, so entries from an earlier one must be
        // dropped.
        simulated().clear();
        // Plays nothing and only notes the call. Whether a progress dialog is open is asked at
        // this moment, since it could be closed again by the time the test looks.
        game_engine_link.sim_a_game = [](SCHEDULED_GAME *scheduled) {
            simulated().push_back({scheduled, is_progress_bar_dialog_open()});
        };
        other = &add_game(GT_REGULAR, 6, 15);
        // Teams 3 and 4 keep this game apart from the live one, whose teams are left out when the
        // rest of the day is played.
        other->home_team = 3;
        other->away_team = 4;
    }
    void TearDown() override
    {
        game_engine_link = kept_engine;
        GamePageTest::TearDown();
    }

    struct SIMULATED {
        SCHEDULED_GAME *game;
        bool with_dialog;
    };
    // A static function with a static local, because the lambda stored in the engine link captures
    // nothing and so cannot reach a member of the fixture.
    static std::vector<SIMULATED> &simulated()
    {
        static std::vector<SIMULATED> games;
        return games;
    }

    GAME_ENGINE_LINK kept_engine;
    SCHEDULED_GAME *other = nullptr;
};

// With the day's real-time simulation running, leaving the finished game
// ends the real-time games only: the day's other games are the day step's,
// played when the day ends, not at once behind a progress dialog.
TEST_F(GamePageOfFourTeams, LeavingAFinishedGameEndsTheRealTimeGamesButPlaysNoOtherGame)
{
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    play_to_the_end(shown_game);
    // Set only after the game has been played out, so the leave command is the only step that runs
    // with real time on, and it must clear the flag again.
    world().real_time_running = 1;
    world().watched_game = game;
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_LEAVE, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_EQ(game->played, 1);
    // The other game is scheduled and unplayed, so an empty list shows that leaving did not
    // simulate it.
    EXPECT_TRUE(simulated().empty());
    EXPECT_EQ(world().real_time_running, 0);
}

// The day step's end of real time plays the day's other games with no
// progress dialog of its own, the live game's teams still left out.
TEST_F(GamePageOfFourTeams, TheDayStepsEndOfRealTimePlaysTheOtherGamesWithoutADialog)
{
    world().real_time_running = 1;
    world().watched_game = game;
    // Called on the world directly, with no page shown. The watched game marks whose teams to
    // leave out and must be cleared by the end of the call.
    world().finish_real_time_simulation();
    // Must be exactly one: the watched game is not simulated along with the other. It is an
    // assertion because the next lines index the first entry.
    ASSERT_EQ(simulated().size(), 1u);
    EXPECT_EQ(simulated()[0].game, other);
    EXPECT_FALSE(simulated()[0].with_dialog);
    EXPECT_EQ(world().watched_game, nullptr);
}

TEST_F(GamePageTest, LeaveGameHandsARunningGameToTheRealTimeSimulationOnly)
{
    hold_live_loop = true;
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(shown_game, nullptr);
    // With real time off there is nothing to hand the game to, so the command does nothing and the
    // page keeps the game.
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_LEAVE_REAL_TIME, 0), PMC_NOTHING)
        << "no real-time simulation runs";
    EXPECT_EQ(page()->game.get(), shown_game);

    world().real_time_running = 1;
    world().watched_game = game;
    // The start is given in seconds here: 19 * 3600 + 600 = 69000 is the clock expected after the
    // game is handed over.
    shown_game->start_seconds = 19 * 3600;
    shown_game->elapsed_seconds = 600;
    GAME_PAGE *shown = page();
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_LEAVE_REAL_TIME, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_EQ(shown->game, nullptr);
    ASSERT_EQ(world().games_in_progress.count(), 1);
    EXPECT_EQ(world().games_in_progress.get(0)->game, shown_game);
    EXPECT_EQ(world().real_time_clock, 19 * 3600 + 600);
    EXPECT_EQ(world().watched_game, nullptr);
    // The real-time games hold the handed games; the test ends them.
    for (int32_t i = 0; i < world().games_in_progress.count(); ++i)
        delete_game_and_options(world().games_in_progress.get(i)->game);
    world().games_in_progress.clear_elements();
    // The test switched this on itself and handing over one game does not end the day's
    // simulation, so it is switched off here.
    world().real_time_running = 0;
}
