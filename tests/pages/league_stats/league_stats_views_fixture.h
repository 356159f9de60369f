// league_stats_views_fixture.h - the league statistics page's view tests:
// the small world of the editor tests in season 2031, the page shown on a
// tab, and the texts and styles of its boxes and grids.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "platform/ptr_array.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"

// Prepares two leagues and reads back what a view shows. A test sets app_state and stats_choices,
// calls show() and passes the page to view_grids(), then asks the cell helpers for texts and skin
// names. Both globals and the page registrations outlive a test, so SetUp sets them and TearDown
// clears the choices and registrations again. League 3 is current at the start; a test that wants
// league 5 has to switch before show().
class LeagueStatsViewsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        league = database->get_league(3);
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        reset_stats_choices();
        install_league_stats_pages();
        // Both leagues are named before any page exists, as the titles are made from the
        // abbreviations when a view is built.
        name_sub_leagues(league);
        name_sub_leagues(database->get_league(5));
    }
    // "EL" and "WL", the abbreviations the team tables' titles show.
    static void name_sub_leagues(LEAGUE *of)
    {
        // The first sub-league becomes EL and any further one WL; a league with a single
        // sub-league has only EL.
        for (int32_t s = 0; s < of->sub_league_count(); ++s)
            of->get_sub_league(s)->abbr.set(s == 0 ? "EL" : "WL");
    }
    void TearDown() override
    {
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_number_opener(LEAGUE_STATS_PAGE_NUMBER, nullptr);
        reset_stats_choices();
        WorldEditorTest::TearDown();
    }
    // Returns null if the content area ends up with a page of another type. The result of an
    // earlier call should not be used after a new one.
    LEAGUE_STATS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_STATS_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<LEAGUE_STATS_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // The league is a parameter because tests may want teams of league 3 or 5. The index must be
    // within that league's teams.
    TEAM *team(LEAGUE *of, int index) const
    {
        PTRARRAY teams;
        of->get_teams(&teams, true);
        return static_cast<TEAM *>(teams.get(index));
    }
    // The grids of the view in the order they were added.
    static std::vector<WM_GRID *> view_grids(const LEAGUE_STATS_PAGE &page)
    {
        std::vector<WM_GRID *> grids;
        // The list stores untyped pointers, so each is first cast to the common screen object
        // class; only then can dynamic_cast pick out the grids and pass over menus and labels. The
        // page must have a panel frame.
        for (LLIST_NODE *node = page.panel_frame->content()->child_list().first; node; node = node->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                grids.push_back(grid);
        return grids;
    }
    // A missing cell gives "(none)", so a failed comparison can tell it from a cell with an empty
    // text.
    static std::string cell_text(const WM_GRID &grid, int row, int column)
    {
        const WM_SCREEN_OBJECT *cell = grid.get_cell_object(row, column);
        return cell ? shown_text(*cell) : "(none)";
    }
    static std::string cell_style(const WM_GRID &grid, int row, int column)
    {
        const WM_SCREEN_OBJECT *cell = grid.get_cell_object(row, column);
        return cell ? cell->skin_name : "(none)";
    }
    static std::vector<std::string> row_texts(const WM_GRID &grid, int row)
    {
        std::vector<std::string> texts;
        // A row that does not exist is null and gives an empty list, since the loop condition
        // tests the pointer before it reads the size.
        const GRID_ROW *cells = grid.get_row(row);
        for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column)
            texts.push_back(cell_text(grid, row, column));
        return texts;
    }
    LEAGUE *league = nullptr;
};
