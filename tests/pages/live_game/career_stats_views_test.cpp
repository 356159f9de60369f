// career_stats_views_test.cpp - the season-by-season batting, pitching and
// fielding tables of a game's player profile: season groups and their year
// totals, the career rows, the level and split choices, the real-life
// tables without OPS+ or ERA+, the kinds the views reset, and every menu
// item clicked through the input queue.
#include <gtest/gtest.h>

#include "pages/player_views/batting_stats_view.h"
#include "pages/player_views/pitching_stats_view.h"
#include "pages/player_views/stats_view_menus.h"
#include "platform/headless/headless_backend.h"
#include "career_views_fixture.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"

namespace {

// Lines go into the fixture's player first, the choices go into the shared player_view_settings(),
// and then show() or rebuild() builds the view from both. The tests read the finished grid back as
// text, finding it by its top left cell and most columns by their heading. A choice stays in force
// for the later rebuilds of a test until it is written again, so the order of settings and
// rebuilds matters. The last test works the other way round: it clicks a menu and checks what the
// click left in the same settings.
constexpr int32_t CAREER_BATTING = 5, REAL_BATTING = 17, CAREER_PITCHING = 10, REAL_PITCHING = 18;
constexpr int32_t SEASON_FIELDING = 15, CAREER_FIELDING = 16;

class CareerStatsTest : public CareerViewsTest {
protected:
    // Searches depth first below the object, not the object's own text. The text must match in
    // full, and an object without children gives false.
    static bool holds_text(WM_SCREEN_OBJECT *object, const std::string &text)
    {
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *label = dynamic_cast<WM_SCRIPT *>(child); label && text == label->get_text())
                return true;
            if (holds_text(child, text))
                return true;
        }
        return false;
    }
};

}   // namespace

TEST_F(CareerStatsTest, BattingGroupsATradedSeasonAndEndsWithTheCareerRows)
{
    // The arguments after the team are level, stint and home runs; the split is 1 unless a sixth
    // one is given.
    batting(2011, AWAY_TEAM, 1, 0, 10);
    batting(2011, HOME_TEAM, 1, 1, 30);
    batting(2012, HOME_TEAM, 3, 0, 5);    // Double-A, then the majors: no total
    batting(2012, HOME_TEAM, 1, 1, 12);
    batting(2013, HOME_TEAM, 1, 0, 1, 21);   // postseason only
    show(CAREER_BATTING);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // Index 18 makes nineteen columns in the basic form; the real-life table has eighteen.
    EXPECT_EQ(column_of(grid, "OPS+"), 18);
    // The two 2011 lines share a level and get a year total. The 2013 line is under split 21, so
    // it is absent while split 1 is chosen.
    EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Split", "2011 Season", "2011 Season", "Total 2011", "2012 Season",
                                            "2012 Season", " ", "TOTAL", "162 Game AVG", "Career Highs"}));
    EXPECT_EQ(column_texts(grid, 1), (TEXTS{"Team", "AWY", "HOM", "-", "HOM (AA)", "HOM", " ", "-", "", ""}));
    // The home run column is looked up once and used again after the rebuilds below, which keep
    // the basic form.
    const int hr = column_of(grid, "HR"), ops_plus = column_of(grid, "OPS+");
    // 10 + 30 from the two 2011 lines.
    EXPECT_EQ(text_at(grid, 3, hr), "40");
    EXPECT_EQ(text_at(grid, 3, ops_plus), "-") << "a year total has no OPS+";
    EXPECT_NE(text_at(grid, 1, ops_plus), "-");
    // 10 + 30 + 5 + 12 = 57. Adding the "Total 2011" row as well would give 97.
    EXPECT_EQ(text_at(grid, 7, hr), "57") << "every line once";
    EXPECT_EQ(text_at(grid, 9, hr), "40") << "the year total is a high; its lines alone are not higher";
    // Four lines of 40 games each, the fixture's fixed count; the row below scales to 162.
    EXPECT_EQ(text_at(grid, 7, column_of(grid, "G")), "160");
    EXPECT_EQ(text_at(grid, 8, column_of(grid, "G")), "162");

    // The postseason holds only its own line; the level scope keeps one level.
    player_view_settings().split = 21;
    // After a rebuild the grid has to be looked up again, since the old pointer belongs to the
    // view that was replaced.
    rebuild(CAREER_BATTING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // The label is the year and a blank with no split name, so the trailing space in "2013 " is
    // part of the expected text.
    EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Split", "2013 ", " ", "TOTAL", "162 Game AVG", "Career Highs"}));
    player_view_settings().split = 1;
    player_view_settings().league_scope = 3;
    // Split 1 with level 3 leaves the one Double-A line of 2012. Its rows are heading, line,
    // blank, TOTAL, which is why the 5 home runs are read from row 3.
    rebuild(CAREER_BATTING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column_texts(grid, 1), (TEXTS{"Team", "HOM (AA)", " ", "-", "", ""}));
    EXPECT_EQ(text_at(grid, 3, hr), "5");
}

TEST_F(CareerStatsTest, BattingFormsAndTheRealLifeTable)
{
    batting(2011, AWAY_TEAM, 1, 0, 10);
    // The last argument puts this line in the player's second batting list, the one the real-life
    // table reads; the 2011 line stays in the first.
    batting(1999, HOME_TEAM, 1, 0, 22, 1, true);
    player_view_settings().stats_view = 3;   // left by a pitching view
    show(CAREER_BATTING);
    EXPECT_EQ(player_view_settings().stats_view, 0) << "a pitching kind resets to the basic form";
    ASSERT_NE(grid_headed("Split"), nullptr);
    player_view_settings().stats_view = 1;
    rebuild(CAREER_BATTING);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // The heading row and a data row are counted separately, because a cell added or dropped in
    // one of them alone would shift the values under the wrong headings.
    EXPECT_EQ(row_texts(grid, 0).size(), 18u);
    EXPECT_EQ(text_at(grid, 0, 17), "WAR");
    EXPECT_EQ(row_texts(grid, 1).size(), 18u);

    player_view_settings().stats_view = 0;
    rebuild(REAL_BATTING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column_of(grid, "OPS+"), -1);
    // With OPS+ gone, OPS is the last column, at index 17.
    EXPECT_EQ(text_at(grid, 0, 17), "OPS");
    EXPECT_EQ(row_texts(grid, 1).size(), 18u) << "the OPS+ cell is left out with its column";
    EXPECT_EQ(text_at(grid, 1, 0), "1999 Season");
}

TEST_F(CareerStatsTest, APlayerWithoutLinesShowsTheHeadingsABlankRowAndZeroTotals)
{
    show(CAREER_BATTING);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // The blank separator row stands even with no lines above it, so TOTAL is row 2 here.
    EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Split", " ", "TOTAL", "162 Game AVG", "Career Highs"}));
    EXPECT_EQ(text_at(grid, 1, 18), " ") << "a blank cell in every column";
    EXPECT_EQ(text_at(grid, 2, column_of(grid, "HR")), "0");
    rebuild(CAREER_PITCHING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // Pitching has no 162-game row, so Career Highs follows TOTAL directly.
    EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Split", " ", "TOTAL", "Career Highs"}));
}

TEST_F(CareerStatsTest, PitchingGroupsATradedRelieverInEveryKind)
{
    // The fifth argument is strikeouts, the one count that differs between these lines.
    pitching(2011, AWAY_TEAM, 1, 0, 30);
    pitching(2011, HOME_TEAM, 1, 1, 25);
    pitching(2012, HOME_TEAM, 3, 0, 10);
    pitching(2012, HOME_TEAM, 1, 1, 11);
    // What one kind of pitching table must show: its number in stats_view, its column count and
    // its last heading. The last heading catches a table that has the right width but the wrong
    // columns.
    struct KIND_CASE {
        int kind;
        size_t columns;
        const char *last;
    };
    for (const KIND_CASE &c : {KIND_CASE{0, 18, "ERA+"}, KIND_CASE{1, 18, "OPS"}, KIND_CASE{2, 18, "RS/G"},
                               KIND_CASE{3, 19, "WAR"}, KIND_CASE{7, 19, "WAR"}}) {
        SCOPED_TRACE(c.kind);
        // The kind is stored before show(), which opens the page in the first round and rebuilds
        // it in the later ones.
        player_view_settings().stats_view = c.kind;
        show(CAREER_PITCHING);
        WM_GRID *grid = grid_headed("Split");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(row_texts(grid, 0).size(), c.columns);
        EXPECT_EQ(text_at(grid, 0, static_cast<int>(c.columns) - 1), c.last);
        EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Split", "2011 Season", "2011 Season", "Total 2011", "2012 Season",
                                                "2012 Season", " ", "TOTAL", "Career Highs"}));
        EXPECT_EQ(text_at(grid, 3, 1), "-");
        EXPECT_EQ(player_view_settings().stats_view, c.kind) << "the pitching view keeps the kind";
    }
    // The loop leaves kind 7 stored; the strikeout and ERA+ checks below read the columns of kind
    // 0.
    player_view_settings().stats_view = 0;
    rebuild(CAREER_PITCHING);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // 30 + 25 = 55 for 2011. The career row adds 10 + 11 for 76, and the high is again the year
    // total of 55.
    EXPECT_EQ(text_at(grid, 3, column_of(grid, "K")), "55");
    EXPECT_EQ(text_at(grid, 3, column_of(grid, "ERA+")), "-");
    EXPECT_EQ(text_at(grid, 7, column_of(grid, "K")), "76");
    EXPECT_EQ(text_at(grid, 8, column_of(grid, "K")), "55");

    player_view_settings().league_scope = 1;   // "ML Level"
    rebuild(CAREER_PITCHING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // The level 3 line of 2012 drops out, leaving one line for that year, while 2011 keeps both
    // lines and its total.
    EXPECT_EQ(column_texts(grid, 1), (TEXTS{"Team", "AWY", "HOM", "-", "HOM", " ", "-", ""}));
}

TEST_F(CareerStatsTest, PitchingSplitsAndTheRealLifeTable)
{
    pitching(2011, HOME_TEAM, 1, 0, 9, 21);
    pitching(1988, AWAY_TEAM, 1, 0, 140, 1, true);
    player_view_settings().split = 21;
    show(CAREER_PITCHING);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // Pitching writes a dash where the batting table leaves the split name blank ("2013 ").
    EXPECT_EQ(text_at(grid, 1, 0), "2011 -") << "the postseason has no split name";
    // The 1988 line is stored under split 1, so the choice goes back to it before the real-life
    // table is built.
    player_view_settings().split = 1;
    rebuild(REAL_PITCHING);
    grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    // Eighteen columns of the basic form less ERA+.
    EXPECT_EQ(row_texts(grid, 0).size(), 17u);
    EXPECT_EQ(column_of(grid, "ERA+"), -1);
    EXPECT_EQ(text_at(grid, 1, 0), "1988 Season");
    EXPECT_EQ(row_texts(grid, 1).size(), 17u);
}

TEST_F(CareerStatsTest, FieldingTotalsByPositionAndTheResetKind)
{
    // The third argument is the position and the fourth the games.
    fielding(2011, AWAY_TEAM, 6, 40);
    fielding(2011, HOME_TEAM, 6, 30);
    fielding(2011, HOME_TEAM, 0, 5);    // counts in a total never shown
    fielding(2011, HOME_TEAM, 11, 8);   // a pitcher role: a row, no total
    fielding(SEASON, HOME_TEAM, 4, 12);
    player_view_settings().stats_view = 1;   // the expanded batting view came before
    show(CAREER_FIELDING);
    EXPECT_EQ(player_view_settings().stats_view, 0);
    WM_GRID *grid = grid_headed("Year");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column_texts(grid, 1), (TEXTS{"Pos", "-", "SS", "SS", "SP", "2B", "<none>", "<none>", "<none>"}));
    EXPECT_EQ(column_texts(grid, 2),
              (TEXTS{"Team", "HOM (ML)", "HOM (ML)", "AWY (ML)", "HOM (ML)", "HOM (ML)", "<none>", "Total 2B",
                     "Total SS"}));
    // 40 + 30 games at shortstop for two teams; row 8 is "Total SS".
    EXPECT_EQ(text_at(grid, 8, 3), "70");

    rebuild(SEASON_FIELDING);
    grid = grid_headed("Year");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column_texts(grid, 2), (TEXTS{"Team", "HOM (ML)", "<none>", "Total 2B"})) << "this season only";
}

// Every item of each view's menus, chosen with the mouse through the input
// queue, stores its choice and rebuilds the view with it.
TEST_F(CareerStatsTest, EveryMenuItemRebuildsTheViewWithItsChoice)
{
    auto *headless = static_cast<HEADLESS_BACKEND *>(platform_backend());
    // Presses and releases the left button just inside the object's corner. The press is pumped
    // and given a frame before the release is queued, so the two are handled as separate steps;
    // the frames after it let the choice take effect before the caller checks it.
    auto click = [&](WM_SCREEN_OBJECT *object) {
        headless->inject_mouse_move(object->x + 4, object->y + 4);
        headless->inject_button(1, true);
        pump_messages();
        manager->frame();
        headless->inject_button(1, false);
        pump_messages();
        frames(3);
    };
    // The menus are listed in the order of the page's view_menus, because index m is used for
    // both.
    struct VIEW_MENUS {
        int32_t view;
        std::vector<STATS_MENU> menus;
    };
    for (const VIEW_MENUS &shown : {VIEW_MENUS{CAREER_BATTING, {STATS_MENU::BATTING_VIEW, STATS_MENU::LEAGUE_SCOPE,
                                                                 STATS_MENU::SPLITS}},
                                    VIEW_MENUS{CAREER_PITCHING, {STATS_MENU::PITCHING_VIEW, STATS_MENU::LEAGUE_SCOPE,
                                                                  STATS_MENU::SPLITS}},
                                    VIEW_MENUS{CAREER_FIELDING, {STATS_MENU::LEAGUE_SCOPE}}}) {
        for (size_t m = 0; m < shown.menus.size(); ++m) {
            const std::vector<STATS_MENU_ITEM> items = stats_menu_items(shown.menus[m]);
            for (size_t i = 0; i < items.size(); ++i) {
                SCOPED_TRACE(std::to_string(shown.view) + " " + items[i].caption);
                const int32_t code = items[i].code;
                // Each choice starts from a value other than its own.
                PLAYER_VIEW_SETTINGS &settings = player_view_settings();
                // settings refers to the shared object itself, so the checks after the click see
                // what the menu stored. The reset drops the choice of the item before.
                settings = PLAYER_VIEW_SETTINGS();
                // The thousands of a code name the setting and the rest is its value: 1000 is kind
                // 0, 2000 level 0, 3001 split 1. Those equal the usual starting values, so for
                // them the start is moved to 1, 5 and 2; otherwise a click that did nothing would
                // pass.
                settings.stats_view = code == 1000 ? 1 : 0;
                settings.league_scope = code == 2000 ? 5 : 0;
                settings.split = code == 3001 ? 2 : 1;
                show(shown.view);
                WM_MENU *menu = page()->view_menus[m];
                ASSERT_NE(menu, nullptr);
                EXPECT_STREQ(menu->get_caption(), stats_menu_caption(shown.menus[m]));
                click(menu);
                ASSERT_TRUE(menu->is_popup_open());
                // The popup's rows count separators too.
                WM_BUTTON *item = nullptr;
                // seen counts buttons alone. With a separator in row 1, item 2 is found in row 3.
                // The limit of 20 rows ends the search when the item is missing.
                for (int row = 0, seen = 0; row < 20 && !item; ++row)
                    if (WM_BUTTON *button = menu->get_popup()->get_item(row); button && seen++ == static_cast<int>(i))
                        item = button;
                ASSERT_NE(item, nullptr);
                EXPECT_STREQ(item->get_caption(), items[i].caption);
                // A mark of this build: a rebuilt view no longer holds it.
                WM_SCREEN_OBJECT *content = page()->frame->content();
                content->add_child(new WM_SCRIPT(empty_style_set(), 0, 0, 0, 0, "built before"), true);
                click(item);
                if (code < 2000)
                    EXPECT_EQ(settings.stats_view, code - 1000);
                else if (code < 3000)
                    EXPECT_EQ(settings.league_scope, code - 2000);
                else
                    EXPECT_EQ(settings.split, code - 3000);
                // The page is asked for anew, since the click may have replaced what the earlier
                // pointers referred to.
                ASSERT_NE(page(), nullptr);
                EXPECT_FALSE(holds_text(page()->frame->content(), "built before")) << "the view was built again";
            }
        }
    }
}
