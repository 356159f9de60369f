// box_widgets_test.cpp - the Team Info counts of a roster and the quick box
// scores of both lineups.
#include <gtest/gtest.h>

#include <vector>

#include "game_page_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/script.h"

// Tests bench counting by calling it directly on a roster, and the quick box and Team Info widgets
// by showing a page and reading back the grids it built. The page tests write the user's widget
// layout before show_page, then walk the frame's content panel by panel to find the grids. Widgets
// that would add grids of their own are switched off with size -1, so the remaining grids can be
// told apart by count or position. The counting test changes flags on shared player objects
// between counts, so its steps depend on their order.
class BoxWidgetsTest : public GamePageTest {
protected:
    // Calls get_roster() before reading team->players, since the list is taken from the team and
    // not from a return value. The vector holds pointers, not copies, so a flag changed on a
    // player shows up in the next count without collecting the roster again.
    std::vector<const PLAYER *> roster_of(TEAM *team)
    {
        std::vector<const PLAYER *> roster;
        team->get_roster();
        for (int32_t i = 0; i < team->players.count(); ++i)
            roster.push_back(static_cast<const PLAYER *>(team->players.get(i)));
        return roster;
    }
};

TEST_F(BoxWidgetsTest, TheBenchCountsLeaveOutStartersAndPlayersWhoCannotPlay)
{
    TEAM *team = database.get_team(HOME_TEAM);
    ASSERT_NE(team, nullptr);
    std::vector<const PLAYER *> roster = roster_of(team);
    // The fixed indices used further down (0, 10 and 20) rely on this size. The 26 split into 13
    // pitchers and 13 hitters.
    ASSERT_EQ(roster.size(), 26u);
    const TEAM_INFO_COUNTS all = count_team_bench(roster, *team);
    EXPECT_EQ(all.pinch_hitters, 13);
    EXPECT_EQ(all.relievers, 8);   // thirteen pitchers, five in the rotation
    EXPECT_EQ(all.rested_relievers, 8);

    // roster_of added the const, so the cast writes to the same object that count_team_bench reads
    // again through the roster.
    auto *hitter = const_cast<PLAYER *>(roster[20]);
    hitter->injury_is_injured = 1;
    auto *reliever = const_cast<PLAYER *>(roster[10]);
    reliever->removed_from_game = 1;
    // The rotation's first pitcher is not among the eight relievers, so relievers drop by one,
    // from 8 to 7, for the removed reliever alone.
    auto *starter = const_cast<PLAYER *>(roster[0]);   // the rotation's first
    starter->removed_from_game = 0;
    const TEAM_INFO_COUNTS fewer = count_team_bench(roster, *team);
    EXPECT_EQ(fewer.pinch_hitters, 12);
    EXPECT_EQ(fewer.relievers, 7);
    EXPECT_EQ(fewer.rested_relievers, 7);
    // injury_is_injured stays 1 here. The day-to-day flag outweighs it and brings the count from
    // 12 back to 13.
    hitter->injury_dtd_injury = 1;   // day to day: he can still play
    EXPECT_EQ(count_team_bench(roster, *team).pinch_hitters, 13);
}

TEST_F(BoxWidgetsTest, EachQuickBoxLinksItsNineBattersAndStartsAtZero)
{
    LOCAL_USER &user = app_state.local_user;
    // With the automatic layout off, the positions set below place the two boxes side by side, at
    // x 0 and x 400.
    user.auto_screen_layout = 0;
    user.widget_size[WIDGET_QUICKBOX_VISITOR] = 0;
    user.widget_size[WIDGET_QUICKBOX_HOME] = 0;
    user.widget_x[WIDGET_QUICKBOX_VISITOR] = 0;
    user.widget_y[WIDGET_QUICKBOX_VISITOR] = 0;
    user.widget_x[WIDGET_QUICKBOX_HOME] = 400;
    user.widget_y[WIDGET_QUICKBOX_HOME] = 0;
    user.widget_size[WIDGET_PITCHER_INFO] = user.widget_size[WIDGET_BATTER_INFO] = -1;   // their grids
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *game) {
        game->batting_order_pos[0] = 3;   // the away side's fourth is due up
        game->batting_order_pos[1] = 0;
    });
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    std::vector<WM_GRID *> grids;
    // Goes two levels deep: the panels on the content, then each panel's direct children. The
    // dynamic_cast keeps the grids and drops other objects.
    for (LLIST_NODE *node = shown->frame->content()->child_list().first; node; node = node->next) {
        auto *panel = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        if (panel == shown->pbp_panel)
            continue;   // the play-by-play box's own grid
        for (LLIST_NODE *inner = panel->child_list().first; inner; inner = inner->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(inner))))
                grids.push_back(grid);
    }
    // Exactly two grids must remain, because the loop below takes index 0 and 1 as the two sides.
    ASSERT_EQ(grids.size(), 2u);
    const int due_up[2] = {3, 0};   // seen gold in the broadcast view's screenshot
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        WM_GRID *grid = grids[static_cast<size_t>(side)];
        // Batters fill rows 1 to 9, with the player link in column 1 and at-bats in column 2.
        for (int row = 1; row <= 9; ++row) {
            WM_BUTTON *link = grid->get_cell_button(row, 1);
            ASSERT_NE(link, nullptr) << row;
            EXPECT_EQ(link->user_data, GAME_COMMAND_OPEN_PLAYER);
            // The due-up row's link takes the header style; headless tests run
            // without a skin, so only the screenshot shows its colour.
            (void)due_up;
            auto *at_bats = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, 2));
            ASSERT_NE(at_bats, nullptr);
            EXPECT_STREQ(at_bats->get_text(), "0");
        }
    }
}

TEST_F(BoxWidgetsTest, ExpandedTeamInfoListsEachSideBelowAThinSeparator)
{
    LOCAL_USER &user = app_state.local_user;
    user.auto_screen_layout = 0;
    // Widget numbers start at 1, so the loop runs up to and including GAME_SCREEN_WIDGETS. Team
    // Info is switched back on after it; the other order would hide it again.
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
        user.widget_size[n] = -1;
    user.widget_size[WIDGET_TEAM_INFO] = 1;
    user.widget_x[WIDGET_TEAM_INFO] = 0;
    user.widget_y[WIDGET_TEAM_INFO] = 0;
    ASSERT_NE(show_page(GAME_VIEW_BROADCAST, 0, true), nullptr);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    WM_GRID *grid = nullptr;
    for (LLIST_NODE *node = shown->frame->content()->child_list().first; node; node = node->next) {
        auto *panel = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        // A later grid replaces an earlier one, so the checks run on the last grid in child order.
        for (LLIST_NODE *inner = panel->child_list().first; inner; inner = inner->next)
            if (auto *found = dynamic_cast<WM_GRID *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(inner))))
                grid = found;
    }
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->get_row(7), nullptr);
    ASSERT_NE(grid->get_row(8), nullptr);
    // Row 6 gives the normal text height. Row 7 is the thin separator, and row 8 returns to normal
    // height as the first row of the second block.
    EXPECT_LT(grid->get_row(7)->height, grid->get_row(6)->height);
    EXPECT_EQ(grid->get_row(8)->height, grid->get_row(6)->height);
    // Both columns of row 8 must carry the heading, so each side has its own list.
    for (int column = 0; column < 2; ++column) {
        auto *heading = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(8, column));
        ASSERT_NE(heading, nullptr) << column;
        EXPECT_STREQ(heading->get_text(), "Pinch Hitters:");
    }
}
