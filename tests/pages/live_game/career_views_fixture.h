// career_views_fixture.h - a game page over the engine league showing the
// profile of a player of the test's own (on no roster, so the game gives
// him no lines), with helpers to give him lines and read the view's grids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "pages/live_game/content_panels.h"
#include "game_page_fixture.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

// Puts one known player into the league database and shows his profile in a view chosen by number.
// The helpers batting(), pitching() and fielding() add lines to him, show() or rebuild() then
// builds the view, and the reading helpers turn its grids into strings that tests compare whole.
// Lines and settings have to be in place before the build that should show them. The player views,
// content panels and view settings are shared beyond a single test, so SetUp saves or resets them
// and TearDown puts them back.
class CareerViewsTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        // Both sets are saved before install_player_views() so that TearDown restores what was
        // there before this test.
        saved_views = game_page_player_views();
        saved_panels = game_page_content_panels();
        install_player_views();
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        auto made = std::make_unique<PLAYER>();
        made->position = 6;
        made->age = 27;
        // The plain pointer is taken before the database receives the player, because made is
        // empty after the move.
        player = made.get();
        database.add_player(std::move(made));
        player->set_first_name(&database, "Cato");
        player->set_last_name(&database, "Reyes");
        player->league_id = LEAGUE_ID;
    }
    void TearDown() override
    {
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        set_game_page_player_views(saved_views);
        set_game_page_content_panels(saved_panels);
        // The base class goes last, after the shared views are restored.
        GamePageTest::TearDown();
    }

    // Adds a line whose counts are fixed except for home runs, so expected sums are easy to work
    // out: two lines give 80 games. real_life chooses the player's second list. The reference
    // returned lets a test change the line before the view is built.
    BASIC_BATTING_STATS &batting(int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int hr,
                                 uint8_t split = 1, bool real_life = false)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->split_id = split;
        line->stint = stint;
        line->g = 40;
        line->ab = 150;
        line->h = 45;
        // The count is stored in eight bits, so a value above 255 would wrap.
        line->hr = static_cast<uint8_t>(hr);
        line->bb = 15;
        line->pa = 168;
        // Taken before the move, after which line no longer points to anything.
        BASIC_BATTING_STATS &kept = *line;
        (real_life ? player->batting_lines_2 : player->batting_lines).add(std::move(line));
        return kept;
    }
    // The pitching counterpart of batting(), where strikeouts are the count that varies.
    BASIC_PITCHING_STATS &pitching(int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int k,
                                   uint8_t split = 1, bool real_life = false)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->split_id = split;
        line->stint = stint;
        line->g = 30;
        line->ip = 35;
        line->er = 12;
        line->ha = 30;
        line->bb = 12;
        line->k = static_cast<int16_t>(k);
        line->bf = 150;
        line->ab = 135;
        BASIC_PITCHING_STATS &kept = *line;
        (real_life ? player->pitching_lines_2 : player->pitching_lines).add(std::move(line));
        return kept;
    }
    // Fielding lines have no split, stint or real-life choice here; games are what varies.
    BASIC_FIELDING_STATS &fielding(int16_t year, int32_t team_id, int16_t position, int games, uint8_t level = 1)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = year;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->position = position;
        line->g = static_cast<int16_t>(games);
        line->po = 50;
        line->a = 90;
        // Total chances agree with the parts: 50 putouts + 90 assists + 5 errors = 145.
        line->tc = 145;
        line->e = 5;
        BASIC_FIELDING_STATS &kept = *line;
        player->fielding_lines.add(std::move(line));
        return kept;
    }

    // Works as the first call of a test and again later, which lets a loop call it in every round.
    void show(int32_t view)
    {
        if (!page())
            show_page(view, player->player_id, true);
        else
            rebuild(view);
    }
    // Needs a page already shown. The page is rebuilt, the live game area is installed again and
    // frames are run before returning, so the caller can read the new grids at once. Grid pointers
    // from before the call should be fetched again.
    void rebuild(int32_t view)
    {
        page()->rebuild_with_view(view, player->player_id);
        manager->install_area_pages(AREA_LIVE_GAME);
        frames();
    }

    // The grids of the view area, in the order added.
    std::vector<WM_GRID *> view_grids()
    {
        std::vector<WM_GRID *> found;
        // Without a page, frame or content the result is an empty list, and grid_headed() then
        // returns null.
        WM_SCREEN_OBJECT *content = page() && page()->frame ? page()->frame->content() : nullptr;
        if (content)
            collect_grids(content, &found);
        return found;
    }
    // Walks the children in list order and does not descend into a grid it has found, so a grid
    // nested in another's cell is not listed.
    static void collect_grids(WM_SCREEN_OBJECT *object, std::vector<WM_GRID *> *found)
    {
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *grid = dynamic_cast<WM_GRID *>(child))
                found->push_back(grid);
            else
                collect_grids(child, found);
        }
    }
    // The first grid whose top left cell reads heading.
    WM_GRID *grid_headed(const std::string &heading)
    {
        for (WM_GRID *grid : view_grids())
            if (text_at(grid, 0, 0) == heading)
                return grid;
        return nullptr;
    }
    static std::string text_at(const WM_GRID *grid, int row, int column)
    {
        const auto *label = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column));
        return label ? label->get_text() : "<none>";
    }
    static std::vector<std::string> column_texts(const WM_GRID *grid, int column)
    {
        std::vector<std::string> found;
        for (int row = 0; row < grid->get_row_count(); ++row)
            found.push_back(text_at(grid, row, column));
        return found;
    }
    // Uses the cell count of this row rather than of the heading row, so its size shows when a row
    // is shorter or longer than the headings.
    static std::vector<std::string> row_texts(const WM_GRID *grid, int row)
    {
        std::vector<std::string> found;
        for (int column = 0; column < grid->get_row_cell_count(row); ++column)
            found.push_back(text_at(grid, row, column));
        return found;
    }
    // The column of a heading in row 0; -1 when absent.
    static int column_of(const WM_GRID *grid, const std::string &heading)
    {
        for (int column = 0; column < grid->get_row_cell_count(0); ++column)
            if (text_at(grid, 0, column) == heading)
                return column;
        return -1;
    }

    // Not owned here: the database holds the player.
    PLAYER *player = nullptr;
    GAME_PAGE_PLAYER_VIEWS saved_views;
    GAME_PAGE_CONTENT_PANELS saved_panels;
};

using TEXTS = std::vector<std::string>;
