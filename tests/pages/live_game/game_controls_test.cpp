// game_controls_test.cpp - the manager's controls and play-by-play box of
// both game views, the quick-play bar, the scoreboard and its refresh, the
// position list of a lineup slot and the situation box, on a running game
// of the engine's fixture league.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_pitch.h"
#include "game_page_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/situation_box.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"

namespace {

// Returns a copy of the direct children in list order, without owning them, so a test can go
// through a panel by position or type.
std::vector<WM_SCREEN_OBJECT *> game_controls_children_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<WM_SCREEN_OBJECT *> found;
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        found.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    return found;
}

// Every label below parent with its text, in the order added.
void collect_labels(const WM_SCREEN_OBJECT *parent, std::vector<WM_SCRIPT *> *found)
{
    // Labels inside other labels are found as well, since a label can be the panel for further
    // objects. The parent is not tested, and the vector is appended to.
    for (WM_SCREEN_OBJECT *child : game_controls_children_of(parent)) {
        if (auto *label = dynamic_cast<WM_SCRIPT *>(child))
            found->push_back(label);
        collect_labels(child, found);
    }
}

// Compares the whole text and returns the first match in depth-first order, or null. Looking for
// "1" therefore does not stop at "1)" or "1-0", but does stop at the first label that reads just
// "1".
WM_SCRIPT *label_with(const WM_SCREEN_OBJECT *parent, const std::string &text)
{
    std::vector<WM_SCRIPT *> labels;
    collect_labels(parent, &labels);
    for (WM_SCRIPT *label : labels)
        if (text == label->get_text())
            return label;
    return nullptr;
}

std::string text_of(WM_SCREEN_OBJECT *cell)
{
    auto *label = dynamic_cast<WM_SCRIPT *>(cell);
    return label ? label->get_text() : "<none>";
}

// The values are read through the selection: each entry is selected in turn, and the first
// selection is put back at the end so that later checks still see it.
std::vector<intptr_t> menu_values(WM_LIST_BOX *menu)
{
    std::vector<intptr_t> values;
    const int selected = menu->get_selected_index();
    for (int i = 0; i < menu->item_count(); ++i) {
        menu->select_index(i, true);
        values.push_back(menu->get_selected_value());
    }
    menu->select_index(selected, true);
    return values;
}

} // namespace

class GameControlsTest : public GamePageTest {
protected:
    // The broadcast view with only the controls (and optionally the
    // scoreboard) placed by hand at the top left.
    GAME *show_controls(int controls_size, void (*adjust)(GAME *) = nullptr)
    {
        LOCAL_USER &user = app_state.local_user;
        user.auto_screen_layout = 0;
        // Every widget is switched off first, so that only the two placed below are shown whatever
        // the settings held before.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
            user.widget_size[n] = -1;
        user.widget_size[WIDGET_CONTROLS] = static_cast<int16_t>(controls_size);
        user.widget_x[WIDGET_CONTROLS] = 0;
        user.widget_y[WIDGET_CONTROLS] = 0;
        user.widget_size[WIDGET_SCOREBOARD] = 0;
        // At x 500 the scoreboard stands clear of the controls' corner, and the scoreboard test
        // finds its panel by this place.
        user.widget_x[WIDGET_SCOREBOARD] = 500;
        user.widget_y[WIDGET_SCOREBOARD] = 0;
        // The settings must be complete before this call, since the page is built from them. The
        // adjust function is a plain pointer, so a lambda passed here cannot capture anything.
        return show_page(GAME_VIEW_BROADCAST, 0, true, adjust);
    }
};

TEST_F(GameControlsTest, CommandButtonsFillColumnsThatFitThePanel)
{
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    struct CASE {
        int height;
        std::vector<int> xs, ys;
    };
    // Buttons go down a column first, 25 apart from y 48, and columns are 168 apart. In a panel
    // 150 high the limit is 150 - 29 = 121: the third button ends at 98 + 22 = 120, a fourth at
    // 123 would pass the limit, so a new column starts at 176. At 400 the limit is 371 and all ten
    // fit in one column.
    const CASE cases[] = {
        {150, {8, 8, 8, 176, 176, 176, 344, 344, 344, 512}, {48, 73, 98, 48, 73, 98, 48, 73, 98, 48}},
        {400, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, {48, 73, 98, 123, 148, 173, 198, 223, 248, 273}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.height);
        auto panel = std::make_unique<WM_SCRIPT>(empty_style_set(), 0, 0, 999, c.height - 1, "");
        // This replaces the page's own button pointers with buttons of the temporary panel, so
        // they are checked inside the loop while that panel lives. The rebuild after the loop
        // gives the page its own again.
        add_command_buttons(*shown, panel.get(), 48, 25, c.height - 29);
        for (int i = 0; i < GAME_PAGE::COMMAND_BUTTONS; ++i) {
            WM_BUTTON *button = shown->command_buttons[i];
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->x, c.xs[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(button->y, c.ys[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(button->width, 160);
            EXPECT_EQ(button->height, 22);
            EXPECT_FALSE(button->visible);
            EXPECT_EQ(button->user_data, 0);
        }
    }
    // The page's own build: hidden buttons, menus and box (the command
    // lists show them by the phase).
    settle(shown->rebuild_with_view(GAME_VIEW_BROADCAST, 0));
    shown = page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->controls_panel, nullptr);
    ASSERT_NE(shown->defense_label, nullptr);
    EXPECT_STREQ(shown->defense_label->get_text(), "Defense:");
    for (WM_SCREEN_OBJECT *hidden :
         {static_cast<WM_SCREEN_OBJECT *>(shown->infield_menu),
          static_cast<WM_SCREEN_OBJECT *>(shown->outfield_menu),
          static_cast<WM_SCREEN_OBJECT *>(shown->mode_button),
          static_cast<WM_SCREEN_OBJECT *>(shown->replay_button), shown->pbp_panel}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->visible);
    }
    EXPECT_EQ(shown->infield_menu->get_selected_value(), played->infield_alignment);
    EXPECT_EQ(shown->infield_menu->item_count(), 8);
    EXPECT_EQ(shown->outfield_menu->item_count(), 3);
    // Mode switch in the bottom-right corner, the replay button above it.
    WM_SCREEN_OBJECT *panel = shown->controls_panel;
    WM_BUTTON *mode = shown->mode_button;
    EXPECT_STREQ(mode->get_caption(), "Switch to one-pitch mode");
    // The mode button keeps 8 pixels to the panel's right and lower edges. Both sides of the
    // comparison are absolute places, so no offset is added.
    EXPECT_EQ(mode->x + mode->width, panel->x + panel->width - 8);
    EXPECT_EQ(mode->y + mode->height, panel->y + panel->height - 8);
    EXPECT_EQ(shown->replay_button->x, mode->x);
    EXPECT_EQ(shown->replay_button->y, mode->y - 26);
    EXPECT_EQ(shown->replay_button->width, mode->width);
}

TEST_F(GameControlsTest, TheDefenceLineWarnsOfAnUnannouncedReliever)
{
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    PLAYER *pitcher = played->get_fielder_at(1);
    ASSERT_NE(pitcher, nullptr);
    PTRARRAY &used = played->pitchers_used[played->fielding_side];
    // Only the number of pitchers used matters here, so the same pitcher may be added until there
    // are two.
    while (used.count() < 2)
        used.add(pitcher);
    struct CASE {
        uint8_t introduced;
        const char *text;
    };
    // With two pitchers used, the introduced flag alone decides whether the warning stands before
    // the label.
    for (const CASE &c : {CASE{0, "NEW PITCHER!!          Defense:"}, CASE{1, "Defense:"}}) {
        pitcher->game_block.pitcher_introduced = c.introduced;
        EXPECT_EQ(defense_text(*played), c.text);
    }
    // Back to a single pitcher: the flag is 0 again, as in the first case, but now it must not
    // lead to a warning.
    used.clear_elements();
    used.add(pitcher);
    pitcher->game_block.pitcher_introduced = 0;   // the starter is never "new"
    EXPECT_EQ(defense_text(*played), "Defense:");
}

TEST_F(GameControlsTest, ThePlayByPlayBoxSizesItsTextByTheBox)
{
    LOCAL_USER &user = app_state.local_user;
    // The user's font size is an offset added to the size worked out from the box, so -2 checks
    // that it counts.
    user.pbp_font_size = -2;
    user.pause_after_each_play = 0;
    ASSERT_NE(show_controls(1), nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    WM_SCREEN_OBJECT *box = shown->pbp_panel;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->height, get_widget_height(1, *shown, WIDGET_CONTROLS));
    // A box up to 200 high gives k = 1 and font size 14. A higher one adds its full hundreds: 350
    // gives k = 1 + 3 = 4 and font size 4 - 2 + 15 = 17.
    const int k = 1 + (box->height > 200 ? box->height / 100 : 0);
    EXPECT_EQ(shown->pbp_style.font_y_sz, k - 2 + 15);
    ASSERT_NE(shown->pbp_grid, nullptr);
    // The rows are what fits below 32 pixels kept free, at font size plus one each: for a box of
    // 350 and font 17, 318 / 18 = 17 rows.
    EXPECT_EQ(shown->pbp_grid->rows_per_view,
              (box->height - 32) / (shown->pbp_style.font_y_sz + 1));
    ASSERT_NE(shown->continue_button, nullptr);
    // The button is there even without the pause; only its caption is empty.
    EXPECT_STREQ(shown->continue_button->get_caption(), "");   // no pause, no prompt
    EXPECT_NE(label_with(box, "Live Play-by-Play"), nullptr);

    // "Big": from y 94 to the bottom of the area.
    user.big_pbp_box = 1;
    user.pause_after_each_play = 1;
    settle(shown->rebuild_with_view(GAME_VIEW_BROADCAST, 0));
    // Box size and prompt are settled while the page is built, so the changed settings need a
    // rebuild and a fresh page pointer.
    shown = page();
    ASSERT_NE(shown, nullptr);
    WM_SCREEN_OBJECT *content = shown->frame->content();
    EXPECT_EQ(shown->pbp_panel->y - content->y, 94);
    EXPECT_EQ(shown->pbp_panel->y + shown->pbp_panel->height, content->y + content->height);
    EXPECT_STREQ(shown->continue_button->get_caption(), "Hit any key or click mouse to continue.");
}

TEST_F(GameControlsTest, TheQuickPlayBarFollowsTheInningAndTheKindOfGame)
{
    struct CASE {
        int inning;
        std::vector<std::string> innings;   // the "Quick-Play to..." captions
    };
    // The bar offers the innings after the current one up to the 9th: eight of them in the 1st,
    // only the 9th in the 8th, and none from the 9th on.
    const CASE cases[] = {
        {1, {"2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"}},
        {8, {"9th"}},
        {9, {}},
        {12, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.inning);
        // The adjusting lambda cannot capture, so the inning reaches it through a static variable,
        // which is set anew in each pass before the page is shown.
        static int inning;
        inning = c.inning;
        ASSERT_NE(show_page(GAME_VIEW_BROADCAST, 0, true,
                            [](GAME *game) { game->scheduled_game->innings = static_cast<uint8_t>(inning); }),
                  nullptr);
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        struct FIXED {
            int slot;
            const char *caption;
            intptr_t command;
            const char *tooltip;
        };
        const FIXED fixed[] = {
            {QUICK_PLAY_AT_BAT, "At Bat (SPACE or Enter)", 72, "Simulates the current at-bat."},
            {QUICK_PLAY_HALF_INNING, "Half Inning", 71, "Simulates the current half-inning."},
            {QUICK_PLAY_INNING, "Inning", 70, "Simulates until the next inning."},
            {QUICK_PLAY_UNTIL_RISP, "Until RISP", 76,
             "Simulates until runners reach scoring position or the half-inning ends."},
            {QUICK_PLAY_GAME, "GAME", 73, "Simulates the entire game."},
            {QUICK_PLAY_LEAVE, "Save & Leave", 74, ""},
        };
        // The fixed buttons are listed in their order on the bar, so each must start to the right
        // of where the one before it ends. The leave button is checked apart, as its place depends
        // on the inning buttons.
        int right = 0;
        for (const FIXED &f : fixed) {
            WM_BUTTON *button = shown->quick_play_buttons[f.slot];
            ASSERT_NE(button, nullptr) << f.caption;
            EXPECT_STREQ(button->get_caption(), f.caption);
            EXPECT_EQ(button->user_data, f.command);
            // A button without a tooltip counts as having an empty one, so the leave button fits
            // the same table.
            const std::string tooltip =
                button->get_tooltip() ? button->get_tooltip()->get_text() : "";
            EXPECT_EQ(tooltip, f.tooltip);
            if (f.slot != QUICK_PLAY_LEAVE) {
                EXPECT_GT(button->x, right) << "left to right";
                right = button->x + button->width;
            }
        }
        std::vector<std::string> innings;
        // Slots 1 to 9 belong to the innings, with null for those not offered. The command is 80
        // plus the inning, so the 9th sends 89.
        for (int i = 1; i <= 9; ++i)
            if (WM_BUTTON *button = shown->quick_play_buttons[i]) {
                innings.push_back(button->get_caption());
                EXPECT_EQ(button->user_data, 80 + i);
            }
        EXPECT_EQ(innings, c.innings);
        const WM_SCREEN_OBJECT *area = manager->areas[AREA_LIVE_GAME].root.get();
        // The heading appears only together with at least one inning button.
        EXPECT_EQ(label_with(area, "Quick-Play to...") != nullptr, !c.innings.empty());
        WM_BUTTON *game_button = shown->quick_play_buttons[QUICK_PLAY_GAME];
        WM_BUTTON *leave = shown->quick_play_buttons[QUICK_PLAY_LEAVE];
        // Without inning buttons the leave button follows GAME at a distance of 12; otherwise it
        // follows the 9th, which is the last one offered, at a distance of 6.
        if (c.innings.empty())
            EXPECT_EQ(leave->x, game_button->x + game_button->width + 12);
        else {
            WM_BUTTON *last = shown->quick_play_buttons[9];
            EXPECT_EQ(leave->x, last->x + last->width + 6);
        }
    }
    // A game of the real-time simulation is left, not saved.
    database.world->watched_game = game;
    ASSERT_NE(show_page(GAME_VIEW_BROADCAST, 0, true), nullptr);
    // The pointer is needed only while the page is built. It is cleared before the checks so that
    // the next page shown here is again that of an ordinary game.
    database.world->watched_game = nullptr;
    WM_BUTTON *leave = page()->quick_play_buttons[QUICK_PLAY_LEAVE];
    ASSERT_NE(leave, nullptr);
    EXPECT_STREQ(leave->get_caption(), "Leave Game");
    EXPECT_EQ(leave->user_data, 75);
    // No bar once the game is over.
    ASSERT_NE(show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *game) { game->game_over = 1; }),
              nullptr);
    EXPECT_EQ(page()->quick_play_buttons[QUICK_PLAY_GAME], nullptr);
}

TEST_F(GameControlsTest, TheScoreboardFollowsTheGame)
{
    GAME *played = show_controls(0, [](GAME *game) { game->scheduled_game->innings = 12; });
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    // Entries 0 to 8 are the away side's inning cells and 10 to 18 the home side's, so 9 and 19
    // stay null. Entries from 20 on hold the totals, names, inning and count.
    WM_SCREEN_OBJECT **cells = shown->scoreboard_cells;
    for (int entry : {0, 8, 10, 18, 20, 25, 26, 27, 28, 29, 30, 31, 32})
        ASSERT_NE(cells[entry], nullptr) << entry;
    EXPECT_EQ(cells[9], nullptr);
    EXPECT_EQ(cells[19], nullptr);
    // The 12th inning: headings 4 to 12 over the same nine cells.
    WM_SCREEN_OBJECT *board = nullptr;
    WM_SCREEN_OBJECT *content = shown->frame->content();
    // The board is looked up by the place that show_controls gave it, relative to the content's
    // corner.
    for (WM_SCREEN_OBJECT *child : game_controls_children_of(content))
        if (child->x == content->x + 500 && child->y == content->y)
            board = child;
    ASSERT_NE(board, nullptr);
    // Nine columns ending with the 12th begin with the 4th. From first to last are eight steps of
    // 20 pixels, 160 in all.
    WM_SCRIPT *four = label_with(board, "4"), *twelve = label_with(board, "12");
    ASSERT_NE(four, nullptr);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(label_with(board, "3"), nullptr);
    EXPECT_EQ(twelve->x - four->x, 8 * 20);
    EXPECT_EQ(text_of(cells[28]), "Top 12th");
    EXPECT_EQ(text_of(cells[26]), std::string(played->teams[0]->name.c_str()));

    // The refresh: innings 4..12 by column, the current half only once scored.
    SCHEDULED_GAME &scheduled = *played->scheduled_game;
    // The runs are stored by inning from 0, so index 3 is the 4th inning. With the 4th as first
    // heading it lands in cell 0, and index 11, the 12th, in cell 8.
    scheduled.inning_runs[0][3] = 2;    // the 4th
    scheduled.inning_runs[0][11] = 0;   // the away side's 12th so far
    scheduled.runs0 = 5;
    scheduled.hits0 = 9;
    scheduled.errors1 = 1;
    played->balls = 3;
    played->strikes = 2;
    played->outs = 1;
    shown->refresh_scoreboard();
    EXPECT_EQ(text_of(cells[0]), "2");
    // A half still being played stays blank while it has no runs, so the stored 0 is not shown;
    // the home side's 12th has not begun and is blank too.
    EXPECT_EQ(text_of(cells[8]), "");    // the top of the 12th, nothing scored yet
    EXPECT_EQ(text_of(cells[18]), "");
    EXPECT_EQ(text_of(cells[20]), "5");
    EXPECT_EQ(text_of(cells[22]), "9");
    EXPECT_EQ(text_of(cells[25]), "1");
    // Balls, strikes and outs are joined into one text: 3, 2 and 1 give "321", so a mix-up between
    // the three cells would show.
    EXPECT_EQ(text_of(cells[31]) + text_of(cells[32]) + text_of(cells[29]), "321");
    // Both side fields change together, as the heading and the line score must agree on who is
    // batting.
    played->batting_side = 1;
    played->fielding_side = 0;
    shown->refresh_scoreboard();
    EXPECT_EQ(text_of(cells[28]), "Btm 12th");
    EXPECT_EQ(text_of(cells[8]), "0");   // the away side has had its half

    // "LP": empty at the start, then the last pitch before this plate
    // appearance, then this one's last pitch.
    played->last_pitch_speed = 0;
    shown->refresh_scoreboard();
    EXPECT_EQ(text_of(cells[30]), "");
    played->last_pitch_speed = 91;
    shown->refresh_scoreboard();
    EXPECT_EQ(text_of(cells[30]), "91");
    GAME_PITCH pitch;
    pitch.speed = 84;
    // The list now points to a pitch on the stack, so it is emptied right after the refresh,
    // before the check. The 84 of this pitch must win over the stored 91.
    played->pa_pitches.add(&pitch);
    shown->refresh_scoreboard();
    played->pa_pitches.clear_elements();
    EXPECT_EQ(text_of(cells[30]), "84");
}

TEST_F(GameControlsTest, AFinishedHomeWinMarksTheUnplayedHalf)
{
    struct CASE {
        int home_ninth, home_runs, away_runs;
        const char *shown;
    };
    // The X needs a home lead and no home runs in the last half. At 4 to 2 without a run it is
    // shown; at 3 to 2 with one run in the 9th the half was played, so 1 is shown; at 2 to 3 the
    // home side lost and its 0 stays.
    const CASE cases[] = {{0, 4, 2, "X"}, {1, 3, 2, "1"}, {0, 2, 3, "0"}};
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.shown);
        SCHEDULED_GAME &scheduled = *played->scheduled_game;
        scheduled.innings = 9;
        scheduled.inning_runs[1][8] = static_cast<uint8_t>(c.home_ninth);
        scheduled.runs1 = static_cast<uint8_t>(c.home_runs);
        scheduled.runs0 = static_cast<uint8_t>(c.away_runs);
        played->game_over = 1;
        // The refresh works the cells out from the game each time, so one page serves all three
        // cases without a rebuild.
        shown->refresh_scoreboard();
        EXPECT_EQ(text_of(shown->scoreboard_cells[18]), c.shown);
        EXPECT_EQ(text_of(shown->scoreboard_cells[28]), "Final 9th");
    }
}

TEST_F(GameControlsTest, AFreshScoreboardLeavesTheLineScoreToTheRefresh)
{
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    played->scheduled_game->runs0 = 3;
    played->balls = 2;
    // Building puts in the count and the inning but leaves the line score blank, even with 3 runs
    // stored, so a build has to be followed by a refresh. The call also points the page's cells to
    // this new board.
    build_scoreboard_widget(*shown, 500, 200);
    EXPECT_EQ(text_of(shown->scoreboard_cells[20]), "");
    EXPECT_EQ(text_of(shown->scoreboard_cells[0]), "");
    EXPECT_EQ(text_of(shown->scoreboard_cells[31]), "2");
    EXPECT_EQ(text_of(shown->scoreboard_cells[28]), "Top 1st");
}

TEST_F(GameControlsTest, ThePositionListOffersWhatTheSlotMayTake)
{
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    const int side = 0;
    TEAM *team = played->teams[side];
    ASSERT_NE(team, nullptr);
    // The test changes the last spot in the batting order, so a copy is kept and put back at the
    // end.
    const LINEUP_SPOT saved = team->batting_order[8];
    struct CASE {
        const char *name;
        bool started, dh, dh_left;
        int slot_code;
        std::vector<intptr_t> values;
    };
    // Position 1 is the pitcher, 10 the designated hitter, 11 a pinch hitter and 12 a pinch
    // runner. The lists differ only in whether the pitcher and the designated hitter are offered.
    const std::vector<intptr_t> nine_with_pitcher = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<intptr_t> ten = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<intptr_t> nine = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    // The pitcher is offered only once the game has started without the DH. Before the start the
    // DH is offered whenever he is in use; afterwards only to the slot that holds him or once he
    // is gone. The pinch codes are offered only to a slot that has that code already, at the end
    // of its list.
    const CASE cases[] = {
        {"before the start, with the DH", false, true, false, 3, ten},
        {"before the start, without", false, false, false, 3, nine},
        {"started without the DH", true, false, false, 3, nine_with_pitcher},
        {"started, the DH in his slot", true, true, false, 10, ten},
        {"started, the DH in the lineup", true, true, false, 3, nine},
        {"started, the DH gone", true, true, true, 3, ten},
        {"a pinch hitter", true, false, false, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
        {"a pinch runner", true, true, false, 12, {0, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        played->pregame = c.started ? 0 : 1;
        played->dh_in_use[side] = c.dh ? 1 : 0;
        played->dh_vacated = c.dh_left ? 1 : 0;
        // The DH is put into the last spot, not the one asked about, so a list with 10 is not
        // explained by a lineup that lacks him.
        team->batting_order[8].position = GP_DESIGNATED_HITTER;   // the lineup holds a DH
        // The menu has no parent, so the test owns it and it is freed at the end of each pass.
        std::unique_ptr<WM_LIST_BOX> menu(shown->create_position_menu(4, c.slot_code, side));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu_values(menu.get()), c.values);
        EXPECT_EQ(menu->get_selected_value(), c.slot_code);
        // The menu carries the page's address and a number for its slot, 104 for slot 4 of side 0,
        // so a choice can be traced back to both.
        EXPECT_EQ(menu->list_user_data, reinterpret_cast<intptr_t>(shown));
        EXPECT_EQ(menu->list_extra, 104);
    }
    // The lineup misses its DH: he is offered again.
    team->batting_order[8].position = GP_PITCHER;
    // These are the settings of "the DH in the lineup", which gave nine values. Only the last spot
    // has changed, to pitcher, and that alone brings 10 back.
    played->pregame = 0;
    played->dh_in_use[side] = 1;
    played->dh_vacated = 0;
    std::unique_ptr<WM_LIST_BOX> menu(shown->create_position_menu(4, 3, side));
    EXPECT_EQ(menu_values(menu.get()), ten);
    team->batting_order[8] = saved;
}

TEST_F(GameControlsTest, TheSituationBoxTellsTheGameInWords)
{
    GAME *played = show_controls(0);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    TEAM *away = played->teams[0], *home = played->teams[1];
    // The title by the kind of game and the teams' sub-leagues.
    const int32_t away_sub = away->sub_league_id;
    // One more than the home side's id always differs from it, whatever ids the fixture gave the
    // teams. It is put back before the next titles, which expect teams of one sub-league.
    away->sub_league_id = home->sub_league_id + 1;
    EXPECT_EQ(summary_title_text(*played), "Interleague Game");
    away->sub_league_id = away_sub;
    played->scheduled_game->game_type = GT_SPRING;
    EXPECT_EQ(summary_title_text(*played), "Spring Training Game");
    played->scheduled_game->game_type = GT_REGULAR;

    // Each of the eight base texts.
    PLAYER *runner = played->get_fielder_at(2);
    const char *bases[] = {"Bases empty",         "Runner on 1st",       "Runner on 2nd",
                           "Runner on 1st & 2nd", "Runner on 3rd",       "Runner on 1st & 3rd",
                           "Runner on 2nd & 3rd", "Bases loaded"};
    // Each bit of the mask fills one base, the lowest being 1st: mask 5 is 1 + 4, so 1st and 3rd.
    // The texts stand in the same order, so the mask is also their index.
    for (int mask = 0; mask < 8; ++mask) {
        for (int base = 0; base < GAME_BASES; ++base)
            played->runner[base] = mask & (1 << base) ? runner : nullptr;
        EXPECT_EQ(bases_text(*played), bases[mask]) << mask;
    }
    // The bases are emptied again, since the texts checked below are made from the same game.
    for (PLAYER *&on_base : played->runner)
        on_base = nullptr;

    // The page's own game has begun from its first moment; another game in
    // the top of the first, before a pitch, shows its start time instead.
    EXPECT_EQ(summary_situation_text(*played, true), "Top 1st ");
    // 1905 is seven in the evening on a 24-hour clock, so the start time must read as pm.
    played->scheduled_game->time = 1905;
    const std::string start = summary_situation_text(*played, false);
    EXPECT_NE(start.find("pm"), std::string::npos) << start;
    EXPECT_EQ(summary_block_text(*played, false).find("Batting: "), std::string::npos);
    // Position 0 means that the text begins with the batting line, not merely that it holds it
    // somewhere.
    EXPECT_EQ(summary_block_text(*played, true).find("Batting: "), 0u);

    // Home runs: the number only for more than one; "Low Detail" lists none.
    PLAYER *hitter = played->batter;
    ASSERT_NE(hitter, nullptr);
    ASSERT_NE(hitter->cur_game_batting_line, nullptr);
    hitter->cur_game_batting_line->hr = 2;
    // The tag is copied into a string at once: a pointer from c_str() of a temporary would be
    // invalid after this statement.
    const std::string tag = hitter->get_link_tag().c_str();
    std::string block = summary_block_text(*played, true);
    EXPECT_NE(block.find(tag + " 2 ("), std::string::npos) << block;
    hitter->cur_game_batting_line->hr = 1;
    block = summary_block_text(*played, true);
    EXPECT_NE(block.find(tag + " ("), std::string::npos) << block;
    played->league->stats_detail = 0;
    block = summary_block_text(*played, true);
    // The hitter still has his home run here, so the word None comes from the league's detail
    // level and not from an empty batting line.
    EXPECT_NE(block.find("HR - None"), std::string::npos) << block;
    hitter->cur_game_batting_line->hr = 0;
    played->league->stats_detail = 3;

    // The box of the page's own game keeps its cells for the refresh.
    for (WM_SCREEN_OBJECT *&cell : shown->scoreboard_cells)
        cell = nullptr;
    // The cells were cleared just before, so those found afterwards were set by this box. Entry
    // 30, the last pitch, stays null as the box has no such cell.
    std::unique_ptr<WM_SCREEN_OBJECT> box(shown->create_situation_box());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 353);
    EXPECT_EQ(box->height, 140);
    EXPECT_EQ(text_of(shown->scoreboard_cells[28]), "Top 1st ");
    EXPECT_EQ(shown->scoreboard_cells[30], nullptr);
    for (int entry : {0, 8, 10, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32})
        EXPECT_NE(shown->scoreboard_cells[entry], nullptr) << entry;
    // The cells point into a box that this test owns, so the page must forget them before the box
    // is destroyed at the end of the test.
    for (WM_SCREEN_OBJECT *&cell : shown->scoreboard_cells)
        cell = nullptr;
}

TEST_F(GameControlsTest, TheSituationBoxWidensTheGapBehindEveryThirdInning)
{
    GAME *played = show_controls(0, [](GAME *game) { game->scheduled_game->innings = 12; });
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    // The last two places are the far corner, counted in: 0 to 352 gives a width of 353, the
    // number used below for the first heading.
    std::unique_ptr<WM_SCREEN_OBJECT> box(create_game_summary_box(0, 0, 352, 139, *shown, *played));
    ASSERT_NE(box, nullptr);
    std::vector<WM_SCRIPT *> labels;
    collect_labels(box.get(), &labels);
    // The headings row (y 22): inning numbers, then R, H, E.
    std::vector<int> xs;
    std::vector<std::string> texts;
    for (WM_SCRIPT *label : labels)
        if (label->y - box->y == 22 && label->get_text()[0] != '\0') {
            xs.push_back(label->x - box->x);
            texts.push_back(label->get_text());
        }
    const std::vector<std::string> headings = {"4", "5", "6", "7", "8", "9", "10", "11", "12",
                                               "R", "H", "E"};
    EXPECT_EQ(texts, headings);
    // This must be fatal: the loop below takes one gap for every two neighbours, so with more than
    // twelve headings it would read past the eleven gaps.
    ASSERT_EQ(xs.size(), headings.size());
    // The step is 15, or 18 behind the 6th, 9th and 12th, the innings divisible by three, and 18
    // again between R, H and E.
    const std::vector<int> gaps = {15, 15, 18, 15, 15, 18, 15, 15, 18, 18, 18};
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        EXPECT_EQ(xs[i + 1] - xs[i], gaps[i]) << texts[i];
    EXPECT_EQ(xs[0], 353 - 200);
    // The away row's cells follow the same spacing.
    for (WM_SCRIPT *label : labels) {
        // Labels to the left of the first heading, at x 153, are not part of the line score and
        // are passed over.
        if (label->y - box->y == 38 && label->x - box->x >= xs[0]) {
            EXPECT_NE(std::find(xs.begin(), xs.end(), label->x - box->x), xs.end());
        }
    }
}

TEST_F(GameControlsTest, TheLineupsListEachSideBySlotAndSwapAfterTheThirdOut)
{
    LOCAL_USER &user = app_state.local_user;
    user.auto_screen_layout = 0;
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
        user.widget_size[n] = -1;
    for (int n : {WIDGET_LINEUP_OFFENSE, WIDGET_LINEUP_DEFENSE}) {
        user.widget_size[n] = 0;
        user.widget_x[n] = 0;
        // The two widgets share x 0 and differ in y, so 0 and 300 are enough to tell them apart
        // later.
        user.widget_y[n] = n == WIDGET_LINEUP_OFFENSE ? 0 : 300;
    }
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *game) {
        game->teams[0]->batting_order[4].player_id = 0;   // an empty fifth slot
    });
    ASSERT_NE(played, nullptr);
    // The link captions of one widget, by the row they stand in.
    auto captions_of = [&](int top) {
        std::vector<std::string> rows(9);
        WM_SCREEN_OBJECT *content = page()->frame->content();
        for (WM_SCREEN_OBJECT *panel : game_controls_children_of(content)) {
            // The drop layer starts at the content's top as the offence widget does, so the height
            // alone would not rule it out.
            if (panel->y != content->y + top || panel == page()->field_overlay)
                continue;
            for (WM_SCREEN_OBJECT *cell : game_controls_children_of(panel))
                for (WM_SCREEN_OBJECT *child : game_controls_children_of(cell))
                    if (auto *link = dynamic_cast<WM_BUTTON *>(child))
                        if (link->user_data == GAME_COMMAND_OPEN_PLAYER) {
                            const int row = (cell->y - panel->y - 69) / 18;
                            if (row >= 0 && row < 9)
                                rows[static_cast<size_t>(row)] = link->get_caption();
                        }
        }
        return rows;
    };
    std::vector<std::string> offence = captions_of(0);
    EXPECT_EQ(offence[4], "") << "the empty slot leaves a gap";
    // rfind with position 0 is a test for the beginning of the text. The sixth slot keeps its
    // number and row, so an empty slot does not move up those behind it.
    EXPECT_EQ(offence[5].rfind("6 ", 0), 0u) << offence[5];
    EXPECT_EQ(offence[0].rfind("1 ", 0), 0u) << offence[0];
    const std::vector<std::string> defence = captions_of(300);
    EXPECT_EQ(defence[4].rfind("5 ", 0), 0u) << defence[4];
    // The home side bats next: the widgets swap teams on the next build.
    played->batting_side = 1;
    played->fielding_side = 0;
    settle(page()->rebuild_with_view(GAME_VIEW_BROADCAST, 0));
    EXPECT_EQ(captions_of(0), defence);
    EXPECT_EQ(captions_of(300), offence);
}

TEST_F(GameControlsTest, ThePitchSequenceListsEachPitchWithTheCountBeforeIt)
{
    LOCAL_USER &user = app_state.local_user;
    user.auto_screen_layout = 0;
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
        user.widget_size[n] = -1;
    user.widget_size[WIDGET_PITCH_LOCATIONS] = 0;
    user.widget_x[WIDGET_PITCH_LOCATIONS] = 0;
    user.widget_y[WIDGET_PITCH_LOCATIONS] = 0;
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    WM_SCREEN_OBJECT *panel = shown->pitch_sequence_panel;
    ASSERT_NE(panel, nullptr);
    // The list is looked up anew on every call, two levels below the panel. The panel stays the
    // same through a refresh, but nothing here relies on the grid doing so.
    auto list_of = [&]() -> WM_GRID * {
        for (WM_SCREEN_OBJECT *child : game_controls_children_of(panel))
            for (WM_SCREEN_OBJECT *inner : game_controls_children_of(child))
                if (auto *grid = dynamic_cast<WM_GRID *>(inner))
                    return grid;
        return nullptr;
    };
    ASSERT_NE(list_of(), nullptr);
    // Row 0 is the heading, so the pitches start with row 1.
    EXPECT_EQ(list_of()->get_row(1), nullptr) << "no pitch, only the heading";

    // The pitches live on the stack and the game only points to them, so the list is emptied
    // before the test ends.
    GAME_PITCH pitches[4];
    const int results[] = {PR_BALL, PR_CALLED_STRIKE, PR_FOUL, PR_FOUL};
    for (int i = 0; i < 4; ++i) {
        pitches[i].result = results[i];
        pitches[i].speed = static_cast<uint8_t>(90 + i);
        pitches[i].location_x = 4 * i;
        pitches[i].location_y = 10;
        played->pa_pitches.add(&pitches[i]);
    }
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        played->batter_bats_left = left ? 1 : 0;
        // This refreshes the list in place, without a page rebuild, so the panel pointer taken at
        // the start must still be the page's.
        shown->create_field_view(true);   // the refresh after a step
        EXPECT_EQ(shown->pitch_sequence_panel, panel) << "the panel is kept";
        WM_GRID *list = list_of();
        ASSERT_NE(list, nullptr);
        // Each row shows the count before its pitch: the ball makes 1-0, the called strike 1-1 and
        // the first foul 1-2, so the second foul is thrown at 1-2.
        const char *counts[] = {"0-0", "1-0", "1-1", "1-2"};
        const char *texts[] = {"Ball", "Called S.", "Foul", "Foul"};
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(text_of(list->get_cell_object(row, 0)), std::to_string(row) + ")");
            EXPECT_EQ(text_of(list->get_cell_object(row, 1)), counts[row - 1]);
            EXPECT_EQ(text_of(list->get_cell_object(row, 2)), texts[row - 1]);
            // The speeds were set from 90 up, and rows count from 1, so row 1 shows 89 + 1 = 90.
            EXPECT_EQ(text_of(list->get_cell_object(row, 4)), std::to_string(89 + row) + " Mph");
        }
        // The first ball's number sits at the zone's left edge plus its x.
        WM_SCRIPT *first = label_with(panel, "1");
        ASSERT_NE(first, nullptr);
        // The first pitch has x 0, so its mark gives the left edge itself: 88 for a left-handed
        // batter and 32 for a right-handed one. The height does not depend on the batter's side.
        EXPECT_EQ(first->x - panel->x, left ? 88 : 32);
        EXPECT_EQ(first->y - panel->y, 130);
    }
    played->pa_pitches.clear_elements();
}
