// matchup_widgets_test.cpp - the pitcher and batter widgets of the
// broadcast view (status, count splits, titles, today's line, the line
// against this pitcher) and the webcast's pitch panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_pitch.h"
#include "game_page_fixture.h"
#include "model/people/player.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// Shows a broadcast or webcast page through the GamePageTest fixture, then walks its object tree
// and compares the texts and positions found there with the game behind it. The helpers build on
// each other: child lists feed a depth-first walk, the walk yields grids in tree order, and the
// tests address those grids by index. A widget's panel is recognised by the player link it holds.
// The status and count texts are checked by direct calls, with no page. The pitch panel test
// changes the shown game and rebuilds the panel by hand.
std::vector<WM_SCREEN_OBJECT *> matchup_children_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<WM_SCREEN_OBJECT *> found;
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        found.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    return found;
}

// Depth first, each object before its own children, so the grids come out in child-list order. The
// tests rely on that when they take grid 0, 1 or 3. Only child lists are followed; grid cells are
// read separately through get_cell_object.
void collect(const WM_SCREEN_OBJECT *parent, std::vector<WM_GRID *> *grids,
             std::vector<WM_SCREEN_OBJECT *> *all)
{
    for (WM_SCREEN_OBJECT *child : matchup_children_of(parent)) {
        all->push_back(child);
        if (auto *grid = dynamic_cast<WM_GRID *>(child))
            grids->push_back(grid);
        collect(child, grids, all);
    }
}

std::vector<WM_GRID *> grids_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<WM_GRID *> grids;
    std::vector<WM_SCREEN_OBJECT *> all;
    collect(parent, &grids, &all);
    return grids;
}

std::string matchup_text_of(WM_SCREEN_OBJECT *cell)
{
    auto *label = dynamic_cast<WM_SCRIPT *>(cell);
    return label ? label->get_text() : "<none>";
}

// The row whose first cell reads label, or -1.
int row_labelled(WM_GRID *grid, const std::string &label)
{
    for (int row = 0; row < grid->get_row_count(); ++row)
        if (matchup_text_of(grid->get_cell_object(row, 0)) == label)
            return row;
    return -1;
}

// Looks at direct children only and goes by the command, since a panel can hold other buttons.
// Null means that this object is not a player widget, which is how widget_panel skips the rest.
WM_BUTTON *title_link(WM_SCREEN_OBJECT *panel)
{
    for (WM_SCREEN_OBJECT *child : matchup_children_of(panel))
        if (auto *button = dynamic_cast<WM_BUTTON *>(child))
            if (button->user_data == GAME_COMMAND_OPEN_PLAYER)
                return button;
    return nullptr;
}

}   // namespace

TEST(MatchupTexts, ThePitchersStatusFollowsHisLimit)
{
    struct CASE {
        int pitches, limit;
        const char *text;
    };
    // 108 is 120 percent of 90, so the rows 108 and 109 pin the last "Tired" count and the first
    // "Exhausted" one. Exactly 90 of 90 is still OK, and a limit of 0 switches the comparison off
    // however many pitches there are.
    const CASE cases[] = {{90, 90, "OK (90 Pitches)"},
                          {100, 90, "Tired(100 Pitches)"},
                          {108, 90, "Tired(108 Pitches)"},
                          {109, 90, "Exhausted(109 Pitches)"},
                          {120, 0, "OK (120 Pitches)"}};   // no allowance set
    for (const CASE &c : cases)
        EXPECT_EQ(pitcher_status_text(c.pitches, c.limit), c.text) << c.pitches << "/" << c.limit;
}

TEST(MatchupTexts, TheCountsSplitIsThePitchersOrTheBatters)
{
    struct CASE {
        int balls, strikes;
        const char *pitcher, *batter;
        int pitcher_split;
    };
    // Behind and ahead swap between the two columns, while the split number is checked for the
    // pitcher's view only. 3-2 counts as full although there are more balls than strikes, and the
    // level counts 1-1 and 2-2 are named by their own figures.
    const CASE cases[] = {{0, 0, "First Pitch", "First Pitch", 52},
                          {1, 0, "Behind in Count", "Ahead in Count", 64},
                          {0, 2, "Ahead in Count", "Behind in Count", 65},
                          {3, 1, "Behind in Count", "Ahead in Count", 64},
                          {2, 1, "Behind in Count", "Ahead in Count", 64},
                          {3, 2, "Full Count", "Full Count", 63},
                          {2, 2, "Count 2-2", "Count 2-2", 60},
                          {1, 1, "Count 1-1", "Count 1-1", 56}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << "-" << c.strikes);
        // Set back for each row, so a number left by the row before cannot pass for an answer.
        int split = 0;
        EXPECT_EQ(count_split_label(c.balls, c.strikes, true, &split), c.pitcher);
        EXPECT_EQ(split, c.pitcher_split);
        // Passing null shows that the split number is optional for callers who want only the
        // label.
        EXPECT_EQ(count_split_label(c.balls, c.strikes, false, nullptr), c.batter);
    }
}

class MatchupWidgetsTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        hold_live_loop = true;
        LOCAL_USER &user = app_state.local_user;
        // With the automatic layout off, the sizes and positions stored below are the ones the
        // page uses.
        user.auto_screen_layout = 0;
        // Widget numbers start at 1 and include GAME_SCREEN_WIDGETS itself. This loop has to run
        // before the next one, or it would overwrite the expanded size of the two widgets under
        // test.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
            user.widget_size[n] = -1;
        for (const int n : {WIDGET_PITCHER_INFO, WIDGET_BATTER_INFO}) {
            user.widget_size[n] = 1;   // expanded
            user.widget_x[n] = 0;
            user.widget_y[n] = n == WIDGET_PITCHER_INFO ? 0 : 360;
        }
    }

    // The panel of a widget: the one holding its title link.
    WM_SCREEN_OBJECT *widget_panel(int player_id)
    {
        // The link's extra holds the player's id, which tells the pitcher's panel from the
        // batter's. Other objects on the page have no such link, so the null test comes first.
        for (WM_SCREEN_OBJECT *panel : matchup_children_of(page()->frame->content()))
            if (WM_BUTTON *link = title_link(panel); link && link->extra == player_id)
                return panel;
        return nullptr;
    }
};

TEST_F(MatchupWidgetsTest, TheTitlesTodaysLineAndTheLineAgainstThisPitcher)
{
    // The callback fixes what the checks below depend on: the pinch hitter's ", PH", an empty
    // history against this pitcher, and a pitcher without a line for this game.
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
        g->batter->game_position = GP_PINCH_HITTER;
        g->batter->batter_vs_pitcher_lines.clear();
        g->pitcher->cur_game_pitching_line = nullptr;
    });
    ASSERT_NE(played, nullptr);
    ASSERT_NE(played->pitcher, nullptr);
    ASSERT_NE(played->batter, nullptr);
    WM_SCREEN_OBJECT *pitcher_panel = widget_panel(played->pitcher->player_id);
    WM_SCREEN_OBJECT *batter_panel = widget_panel(played->batter->player_id);
    ASSERT_NE(pitcher_panel, nullptr);
    ASSERT_NE(batter_panel, nullptr);

    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // title, which depends on the player, stays free.
    const std::string pitcher_title = title_link(pitcher_panel)->get_caption();
    EXPECT_EQ(pitcher_title.rfind(played->pitcher->throws == 2 ? "PITCHING: LHP " : "PITCHING: RHP ",
                                  0),
              0u)
        << pitcher_title;
    const std::string batter_title = title_link(batter_panel)->get_caption();
    // The suffix ", PH" is four characters long. The caption must have at least that many, as
    // substr throws when its start lies past the end.
    EXPECT_EQ(batter_title.substr(batter_title.size() - 4), ", PH") << batter_title;

    // Summary, ratings, third table, expanded lines.
    const std::vector<WM_GRID *> pitcher_grids = grids_of(pitcher_panel);
    // Must stop the test on a mismatch, since grids 0, 1 and 3 are indexed below.
    ASSERT_EQ(pitcher_grids.size(), 4u);
    EXPECT_EQ(row_labelled(pitcher_grids[0], "Today"), -1) << "he has not pitched yet";
    EXPECT_EQ(matchup_text_of(pitcher_grids[1]->get_cell_object(2, 0)),
              played->batter_bats_left ? "Vs LHB" : "Vs RHB");
    EXPECT_NE(row_labelled(pitcher_grids[3], "Opp. Batting"), -1);
    EXPECT_NE(row_labelled(pitcher_grids[3], "First Pitch"), -1);

    const std::vector<WM_GRID *> batter_grids = grids_of(batter_panel);
    ASSERT_EQ(batter_grids.size(), 4u);
    const std::string versus = std::string("Vs. ") + played->pitcher->get_last_name();
    const int row = row_labelled(batter_grids[3], versus);
    ASSERT_NE(row, -1);
    // A batter with no history against this pitcher still gets his row, filled with zeros and
    // ".000", rather than losing it.
    for (const int column : {1, 2, 3})
        EXPECT_EQ(matchup_text_of(batter_grids[3]->get_cell_object(row, column)), "0");
    EXPECT_EQ(matchup_text_of(batter_grids[3]->get_cell_object(row, 7)), ".000");
}

TEST_F(MatchupWidgetsTest, ThePitchPanelListsThePitchesAndKeepsItsPlaceOnARebuild)
{
    GAME *played = show_page(GAME_VIEW_WEBCAST, 0, true);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    WM_SCREEN_OBJECT *panel = shown->pitch_sequence_panel;
    ASSERT_NE(panel, nullptr);
    // Object positions include the content's own offset, so it is taken off to get the place
    // within the view.
    EXPECT_EQ(panel->x - shown->frame->content()->x, 355);
    // Looks the grid up anew at each call. The panel survives a rebuild, but its contents may be
    // replaced, so a grid pointer must not be kept across one.
    auto list_of = [&]() -> WM_GRID * {
        const std::vector<WM_GRID *> grids = grids_of(panel);
        return grids.empty() ? nullptr : grids[0];
    };
    ASSERT_NE(list_of(), nullptr);
    EXPECT_EQ(list_of()->get_row(1), nullptr) << "no pitch, only the heading";
    EXPECT_EQ(matchup_text_of(list_of()->get_cell_object(0, 0)), "PITCH SEQUENCE");

    GAME_PITCH pitches[4];
    const int results[] = {PR_BALL, PR_SWINGING_STRIKE, PR_FOUL, PR_FOUL};
    // Speeds run from 90 to 93, so list row 1 reads "90 Mph" and row 4 "93 Mph", which is the 89 +
    // row below.
    for (int i = 0; i < 4; ++i) {
        pitches[i].result = results[i];
        pitches[i].speed = static_cast<uint8_t>(90 + i);
        played->pa_pitches.add(&pitches[i]);
    }
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        played->batter_bats_left = left ? 1 : 0;
        shown->create_pitch_sequence_panel();
        EXPECT_EQ(shown->pitch_sequence_panel, panel) << "the panel is kept";
        WM_GRID *list = list_of();
        ASSERT_NE(list, nullptr);
        // Each row shows the count before its pitch. The ball turns 0-0 into 1-0, the swinging
        // strike makes it 1-1 and the first foul 1-2, where the last pitch is thrown.
        const char *counts[] = {"0-0", "1-0", "1-1", "1-2"};
        const char *texts[] = {"Ball", "Swinging Strike", "Foul", "Foul"};
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(matchup_text_of(list->get_cell_object(row, 1)), counts[row - 1]);
            EXPECT_EQ(matchup_text_of(list->get_cell_object(row, 2)), texts[row - 1]);
            EXPECT_EQ(matchup_text_of(list->get_cell_object(row, 4)), std::to_string(89 + row) + " Mph");
        }
        // The zone sits by the batter's box: 91 in the inner area for a
        // left-handed batter, 35 for a right-handed one.
        WM_SCREEN_OBJECT *inner = nullptr;
        // The inner area is told from the panel's other children by having children of its own.
        // Should several qualify, the last one is taken.
        for (WM_SCREEN_OBJECT *child : matchup_children_of(panel))
            if (!matchup_children_of(child).empty())
                inner = child;
        ASSERT_NE(inner, nullptr);
        bool zone_found = false;
        // The zone has no name to search for, so its size of 41 by 61 identifies it. If nothing
        // has that size, zone_found stays false and the check fails.
        for (WM_SCREEN_OBJECT *child : matchup_children_of(inner))
            if (child->width == 41 && child->height == 61)
                zone_found = child->x - inner->x == (left ? 91 : 35);
        EXPECT_TRUE(zone_found);
    }
    // The list holds pointers into the local array above, so it is emptied before that array goes
    // out of scope.
    played->pa_pitches.clear();
}
