// ratings_summary_view_test.cpp - the profile's first view on a game page:
// the scale caption over every pair of scales, the season rows through the
// row builders, the row of a season without lines, and the hidden overall
// values of the complete scouting system without a scout.
#include "pages/player_views/ratings_summary_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/texts/text_handlers.h"
#include "game_page_fixture.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "utilities/text_engine.h"

namespace {

// Opens the first profile view for a batter and reads its grids back as text. The helpers work in
// a chain: view_grids() collects the grids from the content's children, first_cells() and
// text_at() turn their cells into strings, and the tests compare these with the batting lines they
// added. The order of the grids matters, since the tests address them by index: status,
// statistics, then three boxes. Model changes made after the page is shown need a rebuild, an
// install and some frames before the grids reflect them.
class RatingsSummaryTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        saved_views = game_page_player_views();
        saved_panels = game_page_content_panels();
        install_player_views();
        batter = database.get_player(team(HOME_TEAM).roster[14]);
        ASSERT_NE(batter, nullptr);
        // Position 1 is the pitcher; the tests add batting lines and expect the rows of a batter.
        ASSERT_NE(batter->position, 1);
    }
    void TearDown() override
    {
        set_game_page_player_views(saved_views);
        set_game_page_content_panels(saved_panels);
        GamePageTest::TearDown();
    }

    // Adds one line to the batter's own list. The tests tell lines apart by year, split and hits,
    // so the other numbers are fixed. Split 1 is the whole season and split 2 the games against
    // left-handers, as the row labels show.
    void add_line(int16_t year, uint8_t split, int32_t hits)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->split_id = split;
        line->team_id = HOME_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->ab = 40;
        line->h = hits;
        line->g = 10;
        batter->batting_lines.add(std::move(line));
    }

    // The grids of the shown view, in the order added.
    std::vector<WM_GRID *> view_grids()
    {
        std::vector<WM_GRID *> found;
        WM_SCREEN_OBJECT *content = page() && page()->frame ? page()->frame->content() : nullptr;
        if (!content)
            return found;
        // Walks the children in stored order and skips those that are no grids, such as frames and
        // labels, so an index counts grids alone.
        for (LLIST_NODE *node = content->child_list().first; node; node = node->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(grid);
        return found;
    }
    static std::string text_at(WM_GRID *grid, int row, int column)
    {
        const auto *label = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column));
        return label ? label->get_text() : "<none>";
    }
    // The first cells of the grid's rows.
    static std::vector<std::string> first_cells(WM_GRID *grid)
    {
        std::vector<std::string> found;
        for (int row = 0; row < grid->get_row_count(); ++row)
            found.push_back(text_at(grid, row, 0));
        return found;
    }

    PLAYER *batter = nullptr;
    GAME_PAGE_PLAYER_VIEWS saved_views;
    GAME_PAGE_CONTENT_PANELS saved_panels;
};

using TEXTS = std::vector<std::string>;

}   // namespace

TEST(RatingScaleCaption, OverEveryPairOfScales)
{
    // 0 means that the scale is off, and any other value only that it is on: 0 and 4 give
    // "Potential", 3 and 4 give "Current / Potential".
    for (int actual = 0; actual <= 6; ++actual)
        for (int potential = 0; potential <= 6; ++potential) {
            SCOPED_TRACE(std::to_string(actual) + " " + std::to_string(potential));
            const std::string expected = actual && potential ? "Current / Potential"
                                         : potential        ? "Potential"
                                         : actual           ? "Current"
                                                            : "";
            EXPECT_EQ(rating_scale_caption(actual, potential), expected);
        }
}

TEST_F(RatingsSummaryTest, TheSeasonRowsThenThePastSeasons)
{
    add_line(SEASON - 5, 1, 9);   // too old for the last seasons
    add_line(SEASON - 1, 1, 11);
    // The split against left-handers is added before the whole season, yet the season row must
    // come first: the order comes from the rows the view builds, not from the list.
    add_line(SEASON, 2, 12);
    add_line(SEASON, 1, 13);
    show_page(1, batter->player_id, true);
    ASSERT_NE(page(), nullptr);
    const std::vector<WM_GRID *> grids = view_grids();
    ASSERT_EQ(grids.size(), 5u) << "the status grid, the statistics and three boxes";
    WM_GRID *statistics = grids[1];
    EXPECT_EQ(page()->header_rows, 15);
    EXPECT_EQ(page()->view_y, 302);
    // The grid sits a pixel inside its frame, which starts right of the header.
    EXPECT_EQ(statistics->x - page()->frame->content()->x, page()->header_width + 2 + 1);
    const TEXTS firsts = first_cells(statistics);
    ASSERT_GE(firsts.size(), 5u);
    const std::string season = std::to_string(SEASON);
    EXPECT_EQ(firsts[0], "Split");
    EXPECT_EQ(firsts[1], season + " Season") << "the whole season first";
    EXPECT_EQ(firsts[2], season + " vs. Left");
    // The number of rows above differs with the lines he has, so the heading is searched for. If
    // it is missing, the index equals the size and the assertion below stops the test before the
    // range is built.
    const size_t past = std::find(firsts.begin(), firsts.end(), "Past 3 yrs.") - firsts.begin();
    ASSERT_LT(past, firsts.size());
    // The comparison takes all rows to the end, so a row for the season five years back would make
    // it fail as a third entry.
    EXPECT_EQ(TEXTS(firsts.begin() + static_cast<long>(past) + 1, firsts.end()),
              (TEXTS{std::to_string(SEASON - 1), season})) << "stored order, this season too";
    EXPECT_EQ(text_at(statistics, 1, 1), "HOM");
    // 13 belongs to this season's split 1 line; 12 would mean that the row had taken the split
    // against left-handers, 11 last year's line.
    EXPECT_EQ(text_at(statistics, 1, 5), "13") << "the hits";
    EXPECT_EQ(text_at(grids[2], 0, 0), "Personality") << "on by default";
}

// The personality paragraph is laid out at its cell's width, the width it
// is drawn at: its row holds every line, for every player of the team.
TEST_F(RatingsSummaryTest, ThePersonalityParagraphFitsItsRow)
{
    // The shipped sentences, so the paragraphs have their real lengths.
    TEXT_ENGINE shipped;
    FOLDER texts;
    ASSERT_TRUE(texts.set_from_existing_path(source_data_folder().c_str()));
    ASSERT_TRUE(shipped.my_load_text_file(&texts));
    // Swaps the shared text engine for the length of the test. The destructor puts the old one
    // back even when an assertion leaves the test early, and since this object is declared after
    // the engine it points to, it goes first and no one is left with a dead engine.
    struct SHIPPED_TEXTS {
        explicit SHIPPED_TEXTS(TEXT_ENGINE *engine) : kept(text_engine)
        {
            install_text_handlers();
            text_engine = engine;
        }
        ~SHIPPED_TEXTS()
        {
            text_engine = kept;
            remove_text_handlers();
        }
        TEXT_ENGINE *kept;
    } in_use(&shipped);
    show_page(1, batter->player_id, true);
    int shown = 0;
    for (int32_t id : team(HOME_TEAM).roster) {
        // An id of 0 is an empty roster place.
        const PLAYER *player = id ? database.get_player(id) : nullptr;
        if (!player)
            continue;
        SCOPED_TRACE(player->get_full_name().c_str());
        page()->rebuild_with_view(1, id);
        manager->install_area_pages(AREA_LIVE_GAME);
        frames();
        const std::vector<WM_GRID *> grids = view_grids();
        ASSERT_EQ(grids.size(), 5u);
        // Row 0 of the box is its heading, so the paragraph sits in row 1.
        const auto *paragraph = dynamic_cast<const HYPER_TEXT_BASE *>(grids[2]->get_cell_object(1, 0));
        ASSERT_NE(paragraph, nullptr);
        EXPECT_EQ(paragraph->tagged().shown_text().find("#Error"), std::string::npos);
        // The height the laid-out text needs against the height its cell got; text that wraps to
        // one more line than the row allows for fails here.
        EXPECT_LE(paragraph->content_height(), paragraph->height) << paragraph->tagged().shown_text();
        ++shown;
    }
    // Guards the loop itself: a roster of empty places would otherwise pass without a single
    // paragraph checked.
    EXPECT_GT(shown, 20);
}

TEST_F(RatingsSummaryTest, NoLinesThisYearAndHiddenOverallValues)
{
    world().use_scouts = 1;
    world().overall_rating_display = 1;
    world().personality_ratings = 0;
    // Shown once before the lines are removed, because starting the game hands him new ones;
    // removing them first would have no lasting effect.
    show_page(1, batter->player_id, true);
    // The game's start gave him this season's lines.
    batter->cur_season_batting_line = batter->cur_vs_left_batting_line = batter->cur_vs_right_batting_line = nullptr;
    batter->cur_game_batting_line = nullptr;
    // The list holds the lines, so the player's pointers to the current ones are set to null
    // before it is emptied.
    batter->batting_lines.clear();
    // -1 stands for no scout, the case in which the overall values must be hidden.
    app_state.local_user.ratings_scout = -1;
    page()->rebuild_with_view(1, batter->player_id);
    manager->install_area_pages(AREA_LIVE_GAME);
    frames();
    const std::vector<WM_GRID *> grids = view_grids();
    ASSERT_EQ(grids.size(), 5u);
    const TEXTS firsts = first_cells(grids[1]);
    EXPECT_NE(std::find(firsts.begin(), firsts.end(), "No Stats so far this Year"), firsts.end());
    // As the last row, the heading has no seasons under it.
    EXPECT_EQ(firsts.back(), "Past 3 yrs.");
    // Without the personality box the defensive ratings move up to index 2, and the view still has
    // five grids.
    EXPECT_EQ(text_at(grids[2], 0, 0), "Defensive Ratings") << "no personality box";
    WM_GRID *other = grids[4];
    EXPECT_EQ(text_at(other, 0, 0), "Other Ratings");
    EXPECT_EQ(text_at(other, 1, 0), "Overall");
    // Row 1 holds the captions and row 2 the two values, both replaced by a dash.
    EXPECT_EQ(text_at(other, 2, 0), "-");
    EXPECT_EQ(text_at(other, 2, 1), "-");
    EXPECT_EQ(text_at(other, 4, 0), "Speed");
}
