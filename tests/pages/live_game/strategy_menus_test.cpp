// strategy_menus_test.cpp - the numbered pitching and batting lists by the
// runners, the count and the mound visit, each command held to the
// engine's order code, and the controls each phase of the live loop shows.
#include "pages/live_game/strategy_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manager.h"
#include "game_page_fixture.h"
#include "model/people/player.h"
#include "model/world/game_options.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"

namespace {

// Keeps the order of the entries, so comparing the result checks the numbering the user sees as
// well as which commands are offered.
std::vector<std::string> captions(const std::vector<COMMAND_ENTRY> &entries)
{
    std::vector<std::string> found;
    for (const COMMAND_ENTRY &entry : entries)
        found.push_back(entry.caption);
    return found;
}

} // namespace

class StrategyMenusTest : public GamePageTest {
protected:
    // The current batter stands in for every runner, since these tests care about which bases are
    // occupied and not by whom. Index 0 is first base; null means an empty base. A batter must be
    // present, or all three bases would stay empty.
    void set_runners(GAME *played, bool first, bool second, bool third)
    {
        PLAYER *someone = played->batter;
        played->runner[0] = first ? someone : nullptr;
        played->runner[1] = second ? someone : nullptr;
        played->runner[2] = third ? someone : nullptr;
    }
};

// One game is put into several base and strike situations, and the complete lists are compared, so
// an extra command fails the test just as a missing one does.
TEST_F(StrategyMenusTest, TheListsFollowTheRunnersTheCountAndTheVisit)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    struct CASE {
        const char *name;
        bool first, second, third;
        int strikes;
        std::vector<std::string> batting;
    };
    // The first two rows differ in the strikes alone: the second strike takes "Take Pitch" away.
    // With the bases loaded the plain bunt and the steals of second and third go, and with nobody
    // on the bunt becomes "Bunt for Hit". Two runners on first and second bring in "Double Steal".
    const CASE cases[] = {
        {"first and third, one strike", true, false, true, 1,
         {"Swing Away", "Take Pitch", "Bunt", "Squeeze Bunt", "Safety Squeeze", "Steal 2nd Base",
          "Steal Home", "Send Forced", "Hit & Run", "Run & Hit"}},
        {"first and third, two strikes", true, false, true, 2,
         {"Swing Away", "Bunt", "Squeeze Bunt", "Safety Squeeze", "Steal 2nd Base", "Steal Home",
          "Send Forced", "Hit & Run", "Run & Hit"}},
        {"bases loaded", true, true, true, 0,
         {"Swing Away", "Take Pitch", "Squeeze Bunt", "Steal Home", "Send Forced", "Hit & Run",
          "Run & Hit"}},
        {"bases empty", false, false, false, 0, {"Swing Away", "Take Pitch", "Bunt for Hit"}},
        {"first and second", true, true, false, 0,
         {"Swing Away", "Take Pitch", "Bunt", "Steal 3rd Base", "Double Steal", "Send Forced",
          "Hit & Run", "Run & Hit"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        set_runners(played, c.first, c.second, c.third);
        played->strikes = static_cast<int16_t>(c.strikes);
        EXPECT_EQ(captions(batting_commands(*played)), c.batting);
    }
    // With first and second occupied the throw offered is the one to second; first base has no
    // entry of its own here.
    set_runners(played, true, true, false);
    const std::vector<std::string> pitching = {"Pitch", "Pitch Around", "Hold Runner(s)",
                                               "Throw to 2nd", "Pitch Out", "Intentional Walk",
                                               "Hit Batter", "Visit Mound"};
    EXPECT_EQ(captions(pitching_commands(*played, false)), pitching);
    // The flag stands for a mound visit already used: "Visit Mound" is last in the list above, so
    // without it the list ends with "Hit Batter".
    EXPECT_EQ(captions(pitching_commands(*played, true)).back(), "Hit Batter");
    set_runners(played, false, false, false);
}

// A command is the engine's order plus a base number, so the order is recovered by subtraction.
// The tables pin the literal numbers, and a renumbered order or a changed base on either side
// shows up here.
TEST_F(StrategyMenusTest, EachCommandIsTheEnginesOrderCode)
{
    struct CASE {
        int32_t command, order;
    };
    const CASE orders[] = {{11, PO_PITCH},           {12, PO_PITCH_AROUND},
                           {13, PO_HOLD_RUNNERS},    {14, PO_THROW_TO_FIRST},
                           {15, PO_THROW_TO_SECOND}, {16, PO_THROW_TO_THIRD},
                           {17, PO_WALK_BATTER},     {18, PO_HIT_BATTER},
                           {19, PO_PITCHOUT}};
    for (const CASE &c : orders)
        EXPECT_EQ(c.command - PITCHING_COMMAND_BASE, c.order) << c.command;
    const CASE calls[] = {{51, BO_SWING_AWAY},          {53, BO_BUNT},
                          {54, BO_SQUEEZE_BUNT},        {55, BO_SAFETY_SQUEEZE_BUNT},
                          {56, BO_STEAL_2ND},           {57, BO_STEAL_3RD},
                          {58, BO_STEAL_HOME_PLATE},    {59, BO_DOUBLE_STEAL_CALL},
                          {61, BO_SEND_RUNNERS},        {62, BO_HIT_AND_RUN_CALL},
                          {63, BO_RUN_AND_HIT_CALL}};
    for (const CASE &c : calls)
        EXPECT_EQ(c.command - BATTING_COMMAND_BASE, c.order) << c.command;
    // And the lists use those commands.
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    // All three bases are filled because that situation offers the squeeze, whose number is
    // checked below; the test before this one proves that the caption is in the list.
    played->runner[0] = played->runner[1] = played->runner[2] = played->batter;
    for (const COMMAND_ENTRY &entry : batting_commands(*played)) {
        if (std::string(entry.caption) == "Squeeze Bunt") {
            EXPECT_EQ(entry.command, 54);
        }
    }
    played->runner[0] = played->runner[1] = played->runner[2] = nullptr;
}

// Takes one page through batting, pitching, watching and the end of the game. Changing a field
// does not alter the controls by itself, so game_page_strategy_menus runs after every change.
TEST_F(StrategyMenusTest, EachPhaseShowsItsControls)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->command_buttons[0], nullptr);
    // Unused buttons may be null or hidden, so just the visible ones count, in button order. The
    // captions include the number in front.
    auto visible_captions = [&]() {
        std::vector<std::string> found;
        for (WM_BUTTON *button : shown->command_buttons)
            if (button && button->visible)
                found.push_back(button->get_caption());
        return found;
    };
    // Batting: numbered entries, the defence line tells the alignments.
    played->infield_alignment = 7;
    // With infield 7 and outfield 3 the defence line has to read "IF Shift Left; OF Deep"; the
    // same two values are expected from the menus in the pitching phase.
    played->outfield_alignment = 3;
    shown->phase = 4;
    game_page_strategy_menus(shown);
    std::vector<std::string> batting = visible_captions();
    // Stops the test before batting[0] is read from an empty list.
    ASSERT_FALSE(batting.empty());
    EXPECT_EQ(batting[0], "1 - Swing Away");
    EXPECT_STREQ(shown->defense_label->get_text(), "Defense: IF Shift Left; OF Deep");
    EXPECT_TRUE(shown->defense_label->visible);
    EXPECT_FALSE(shown->infield_menu->visible);
    EXPECT_TRUE(shown->quick_play_buttons[QUICK_PLAY_GAME]->visible);
    // The button carries the command number, 51 for "Swing Away", and not its place in the list.
    EXPECT_EQ(shown->command_buttons[0]->user_data, 51);

    // Pitching: the menus show and follow the computer's alignments.
    shown->phase = 3;
    // The defence is left to the computer, so the menus must take over the alignments stored in
    // the game, 7 and 3.
    played->options->human_defense[played->fielding_side] = 0;
    game_page_strategy_menus(shown);
    EXPECT_EQ(visible_captions()[0], "1 - Pitch");
    EXPECT_TRUE(shown->infield_menu->visible);
    EXPECT_EQ(shown->infield_menu->get_selected_value(), 7);
    EXPECT_EQ(shown->outfield_menu->get_selected_value(), 3);

    // Watching without decisions: "Continue" only with the pause on.
    played->human_offense[played->batting_side] = 0;
    // With neither the batting nor the pitching side run by a person, there is no decision to
    // offer, and what remains depends on the pause setting.
    played->human_pitching[played->fielding_side] = 0;
    played->automatic = 0;
    // Cleared so that an earlier request to continue cannot influence whether the button is
    // offered.
    shown->continue_requested = 0;
    shown->phase = 5;
    app_state.local_user.pause_after_each_play = 1;
    game_page_strategy_menus(shown);
    EXPECT_EQ(visible_captions(), std::vector<std::string>{"1 - Continue"});
    EXPECT_EQ(shown->command_buttons[0]->user_data, GAME_COMMAND_CONTINUE);
    // Same phase with the pause switched off: the command buttons must empty out while the quick
    // play bar remains.
    app_state.local_user.pause_after_each_play = 0;
    game_page_strategy_menus(shown);
    EXPECT_TRUE(visible_captions().empty());
    EXPECT_TRUE(shown->quick_play_buttons[QUICK_PLAY_GAME]->visible) << "the bar stays";

    // The end hides every command.
    played->game_over = 1;
    // The game's end must win over the phase, which is still 5 here, and it also takes away the
    // quick play bar and the mode button that the watching phase leaves alone.
    game_page_strategy_menus(shown);
    EXPECT_TRUE(visible_captions().empty());
    EXPECT_FALSE(shown->quick_play_buttons[QUICK_PLAY_GAME]->visible);
    EXPECT_FALSE(shown->mode_button->visible);
}
