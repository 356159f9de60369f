// out_of_town_scores_test.cpp - the broadcast view's out-of-town scores:
// only other games of the league are listed, the shown game's index wraps
// both ways, the pause switch reads back, the expanded size out_of_town_holds the
// league's scoring updates and a card per game, and the manual layout's
// buttons and drag handle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_page_fixture.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "pages/live_game/views/out_of_town_scores.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// Puts other games and scoring updates into the world, shows the broadcast page and reads the
// scores panel back as a list of texts and a list of buttons. Which game is shown and whether the
// scores are paused live in app_state, so they outlast a page and are reset before each test. The
// games belong to the fixture while the world's entries only point at them, which fixes the order
// of clean-up. Commands change the index or the pause and request a refresh; a test can also
// refill the panel directly.
void collect(const WM_SCREEN_OBJECT *parent, std::vector<std::string> *texts,
             std::vector<WM_BUTTON *> *buttons);

// A button is recorded twice: its caption with the other texts, and itself in a list of its own so
// that its command, extra and drag value can be checked.
void collect_one(WM_SCREEN_OBJECT *child, std::vector<std::string> *texts,
                 std::vector<WM_BUTTON *> *buttons)
{
    if (auto *button = dynamic_cast<WM_BUTTON *>(child)) {
        buttons->push_back(button);
        texts->push_back(button->get_caption());
    } else if (auto *script = dynamic_cast<WM_SCRIPT *>(child); script && script->get_text()) {
        texts->push_back(script->get_text());
    }
    collect(child, texts, buttons);
}

// Children and, for a grid, its cells, depth first.
void collect(const WM_SCREEN_OBJECT *parent, std::vector<std::string> *texts,
             std::vector<WM_BUTTON *> *buttons)
{
    if (auto *grid = dynamic_cast<const WM_GRID *>(parent))
        for (int row = 0; grid->get_row(row); ++row)
            for (int column = 0; column < 16; ++column)   // more than any row has
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    collect_one(cell, texts, buttons);
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        collect_one(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), texts, buttons);
}

// Compares whole texts, so "SCORES" is not found merely because the title "OUT OF TOWN SCORES" is
// there.
bool out_of_town_holds(const std::vector<std::string> &texts, const std::string &text)
{
    for (const std::string &found : texts)
        if (found == text)
            return true;
    return false;
}

} // namespace

class OutOfTownScoresTest : public GamePageTest {
protected:
    // Four clubs, because the other games are played by clubs 3 and 4 while the page shows a game
    // of its own.
    OutOfTownScoresTest() : GamePageTest(4) {}

    void SetUp() override
    {
        GamePageTest::SetUp();
        // The test keeps its games; the world's entries only point at them.
        saved_engine_link = game_engine_link;
        // Makes deleting a game through the link do nothing. The fixture frees its games itself,
        // and a second delete from the world's side would hit the same objects.
        game_engine_link.delete_game = [](GAME *) {};
        app_state.scores_game_index = 0;
        app_state.scores_paused = 0;
        LOCAL_USER &user = app_state.local_user;
        // The manual layout, so the size and position stored below are used as they stand.
        user.auto_screen_layout = 0;
        // Puts all widgets at size -1 first; the scores widget then gets size 0, its normal size,
        // and a place of its own.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
            user.widget_size[n] = -1;
        user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] = 0;
        user.widget_x[WIDGET_OUT_OF_TOWN_SCORES] = 10;
        user.widget_y[WIDGET_OUT_OF_TOWN_SCORES] = 20;
    }

    void TearDown() override
    {
        // The order matters. The world's entries go first, while deleting a game still does
        // nothing; then the real link returns, the fixture frees its games, and the base class
        // takes down the world.
        world().games_in_progress.clear();
        game_engine_link = saved_engine_link;
        other_games.clear();
        GamePageTest::TearDown();
    }

    // A started game of the third and fourth club, run in real time.
    GAME *add_other_game()
    {
        SCHEDULED_GAME &scheduled = add_game(GT_REGULAR, 6, 15);
        scheduled.away_team = 3;
        scheduled.home_team = 4;
        OWNED_GAME made(create_interactive_game(&scheduled));
        EXPECT_NE(made, nullptr);
        start_game(made.get());
        // The plain pointer is taken before ownership moves to other_games. The world's entry and
        // the caller both use it, so it is good only until TearDown.
        GAME *raw = made.get();
        world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(raw));
        other_games.push_back(std::move(made));
        return raw;
    }

    // Adds a scoring update of this league between clubs 3 and 4. The 7 stored in game_type is
    // what the expanded panel prints as "7th", which a test below counts.
    void add_update(const char *text, int side, uint8_t scoring_play)
    {
        auto update = std::make_unique<SCORE_UPDATE>();
        update->text.set(text);
        update->scoring_side = static_cast<int16_t>(side);
        update->first_team = &team(3);
        update->second_team = &team(4);
        update->game_type = 7;
        update->flag = scoring_play;
        update->league_id = LEAGUE_ID;
        world().score_updates.add(std::move(update));
    }

    // Appends to both lists, so a caller who reads the panel twice must clear them in between. A
    // failed ASSERT in here ends only the helper and leaves the lists as they were.
    void shown(std::vector<std::string> *texts, std::vector<WM_BUTTON *> *buttons)
    {
        ASSERT_NE(page(), nullptr);
        ASSERT_NE(page()->scores_panel, nullptr);
        collect(page()->scores_panel, texts, buttons);
    }

    // The owner of the games added by add_other_game. Empty it only after the world's entries are
    // gone, since they hold plain pointers to the same games.
    std::vector<OWNED_GAME> other_games;
    GAME_ENGINE_LINK saved_engine_link{};
};

TEST_F(OutOfTownScoresTest, OnlyThePagesOwnGameReadsNoOtherGamesInBothSizes)
{
    for (int16_t size : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        app_state.local_user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] = size;
        show_page(GAME_VIEW_BROADCAST, 0, true);
        std::vector<std::string> texts;
        std::vector<WM_BUTTON *> buttons;
        shown(&texts, &buttons);
        EXPECT_TRUE(out_of_town_holds(texts, "No other games."));
        EXPECT_TRUE(out_of_town_holds(texts, "OUT OF TOWN SCORES"));
        EXPECT_FALSE(out_of_town_holds(texts, "Next >>"));
        // The page's own game is in progress too but is not listed, so the count is 0.
        EXPECT_EQ(page()->other_games.count(), 0);
        // The panel is 380 wide at the normal size and 500 when expanded.
        EXPECT_EQ(page()->scores_panel->width, size == 0 ? 380 : 500);
    }
}

TEST_F(OutOfTownScoresTest, TheNormalSizeShowsOneGameWithStepButtonsAndWrapsAStaleIndex)
{
    GAME *other = add_other_game();
    // Only one other game exists, so 5 is out of range. Showing the page must bring the stored
    // index back to 0 rather than read past the list.
    app_state.scores_game_index = 5;   // a game that has left the list
    show_page(GAME_VIEW_BROADCAST, 0, true);
    std::vector<std::string> texts;
    std::vector<WM_BUTTON *> buttons;
    shown(&texts, &buttons);
    EXPECT_EQ(app_state.scores_game_index, 0);
    ASSERT_EQ(page()->other_games.count(), 1);
    EXPECT_EQ(page()->other_games.get(0), other);
    EXPECT_FALSE(out_of_town_holds(texts, "No other games."));
    std::vector<intptr_t> commands;
    // Relies on the scores commands being numbered in a row from previous to next. The order of
    // the result is also the order of the buttons in the panel: previous, pause, next.
    for (WM_BUTTON *button : buttons)
        if (button->user_data >= GAME_COMMAND_SCORES_PREVIOUS
            && button->user_data <= GAME_COMMAND_SCORES_NEXT)
            commands.push_back(button->user_data);
    EXPECT_EQ(commands, (std::vector<intptr_t>{255, 256, 257}));
    EXPECT_TRUE(out_of_town_holds(texts, "<< Previous"));
    EXPECT_TRUE(out_of_town_holds(texts, "Pause"));

    // The pause switch asks for a refresh, which then reads "Play".
    page()->handle(nullptr, GAME_COMMAND_SCORES_PAUSE, 0);
    EXPECT_EQ(app_state.scores_paused, 1);
    EXPECT_EQ(page()->scores_refresh_requested, 1);
    // Remembered so that the next check can tell a refill of the same panel from a new one.
    WM_SCREEN_OBJECT *panel = page()->scores_panel;
    // Called directly, so the test need not wait for the requested refresh to come round.
    page()->create_out_of_town_scores();
    EXPECT_EQ(page()->scores_panel, panel);   // refilled in place
    // The old texts include "Pause", which would spoil the last check, and the old button pointers
    // may not survive the refill.
    texts.clear();
    buttons.clear();
    shown(&texts, &buttons);
    EXPECT_TRUE(out_of_town_holds(texts, "Play"));
    EXPECT_FALSE(out_of_town_holds(texts, "Pause"));
}

TEST_F(OutOfTownScoresTest, TheStepButtonsWrapAtBothEnds)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown_page = page();
    ASSERT_NE(shown_page, nullptr);
    // The commands only count the list, so three entries of any game do.
    for (int i = 0; i < 3; ++i)
        shown_page->other_games.add(shown_page->game.get());
    struct STEP {
        int32_t from;
        int32_t command;
        int32_t to;
    };
    // With three entries, previous from 0 goes to 2 and next from 2 goes to 0. The index 7 is past
    // the end, and next takes it to 0; wrapping 8 by the count would give 2 instead.
    const STEP steps[] = {
        {0, GAME_COMMAND_SCORES_PREVIOUS, 2}, {2, GAME_COMMAND_SCORES_NEXT, 0},
        {1, GAME_COMMAND_SCORES_NEXT, 2},     {1, GAME_COMMAND_SCORES_PREVIOUS, 0},
        {7, GAME_COMMAND_SCORES_NEXT, 0},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(testing::Message() << step.from << " by " << step.command);
        app_state.scores_game_index = step.from;
        // Cleared before each step, so the request and its time must come from this command and
        // not from the one before.
        shown_page->scores_refresh_requested = 0;
        shown_page->scores_refresh_time = 0;
        shown_page->handle(nullptr, step.command, 0);
        EXPECT_EQ(app_state.scores_game_index, step.to);
        EXPECT_EQ(shown_page->scores_refresh_requested, 1);
        EXPECT_GT(shown_page->scores_refresh_time, 0u);
    }
}

TEST_F(OutOfTownScoresTest, TheExpandedSizeListsTheNewestUpdatesOfTheLeagueAndACardPerGame)
{
    add_other_game();
    // Added oldest first. The list has room for five of the league's six, so this one drops out,
    // and the five left are four plays and the closing note.
    add_update("AWY: first", 0, 1);
    add_update("AWY: early", 0, 1);
    add_update("THR: scores one", 0, 1);
    add_update("FOU: hits a double", 1, 0);
    add_update("THR: scores two", 0, 1);
    add_update("Game over, FOU wins", 1, 0);
    // Added last and so the newest of all. It would head the list if updates were not filtered by
    // league.
    auto foreign = std::make_unique<SCORE_UPDATE>();   // another league's clubs
    foreign->text.set("elsewhere");
    foreign->league_id = 99;
    world().score_updates.add(std::move(foreign));
    app_state.local_user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] = 1;
    show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(page(), nullptr);
    // The number of updates shown depends on the height, so the count below holds only on a page
    // this tall.
    ASSERT_GT(page()->frame->content()->height, 700);   // room for five
    std::vector<std::string> texts;
    std::vector<WM_BUTTON *> buttons;
    shown(&texts, &buttons);
    EXPECT_EQ(page()->scores_league_id, LEAGUE_ID);
    // Expanded, the panel takes the full height of the content.
    EXPECT_EQ(page()->scores_panel->height, page()->frame->content()->height);
    EXPECT_TRUE(out_of_town_holds(texts, "SCORING UPDATES"));
    EXPECT_TRUE(out_of_town_holds(texts, "SCORES"));
    // Five of the league's six, newest first; no inning for the game-over note.
    int innings = 0;
    // Each match adds 1, since a bool converts to an integer. Five updates are listed and the
    // closing note has no inning, which leaves 4.
    for (const std::string &text : texts)
        innings += text == "7th";
    EXPECT_EQ(innings, 4);
    EXPECT_FALSE(out_of_town_holds(texts, "No games scheduled today."));
}

TEST_F(OutOfTownScoresTest, OnlyTheManualLayoutHasSizeButtonsAndADragHandle)
{
    add_other_game();
    for (uint8_t automatic : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "automatic " << int(automatic));
        LOCAL_USER &user = app_state.local_user;
        // Set before the page is shown, because the layout mode decides which controls the panel
        // is built with.
        user.auto_screen_layout = automatic;
        show_page(GAME_VIEW_BROADCAST, 0, true);
        if (automatic) {   // the layout decides; place the widget where tests look
            user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] = 0;
            page()->create_out_of_town_scores();
        }
        std::vector<std::string> texts;
        std::vector<WM_BUTTON *> buttons;
        shown(&texts, &buttons);
        int handles = 0, size_buttons = 0;
        for (WM_BUTTON *button : buttons) {
            // The drag handle is known by its drag value, 20 plus the widget's number, which keeps
            // handles of different widgets apart.
            handles += button->drag_value == 20 + WIDGET_OUT_OF_TOWN_SCORES;
            // The size commands are numbered in a row from minimise to close, so a range test
            // finds all three. Each carries the widget's number in extra, which says which widget
            // to resize.
            if (button->user_data >= GAME_COMMAND_WIDGET_MINIMISE
                && button->user_data <= GAME_COMMAND_WIDGET_CLOSE) {
                ++size_buttons;
                EXPECT_EQ(button->extra, WIDGET_OUT_OF_TOWN_SCORES);
                // The widget is already at its normal size 0, so there is nothing to minimise and
                // the button is shown disabled.
                if (button->user_data == GAME_COMMAND_WIDGET_MINIMISE) {
                    EXPECT_FALSE(button->is_enabled());
                }
            }
        }
        EXPECT_EQ(handles, automatic ? 0 : 1);
        EXPECT_EQ(size_buttons, automatic ? 0 : 3);
        EXPECT_TRUE(out_of_town_holds(texts, "Next >>"));   // the step buttons stay
    }
}
