// standings_page_test.cpp - the standings page: its tab rows by state, the
// team rows and value texts, a past date, the leaderboards switch, the
// bracket's geometry, the expanded table's expectation columns, the
// simulation page's panel and the page link.
#include "pages/league/standings_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/page_columns.h"
#include "support/league_day_games.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/page_factory.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/game/skin_loader.h"

namespace {

// Fixture for the tests below. They share one prepared league, the world's date and two globals
// (show_leaderboards and app_state), so SetUp gives each test the same start whatever an earlier
// one left behind.
class StandingsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because the lines after it use the database and the
        // world.
        WorldEditorTest::SetUp();
        show_leaderboards = false;
        league = database->get_league(3);
        league->get_sub_league(0)->abbr.set("AL");
        league->get_sub_league(1)->abbr.set("NL");
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        install_league_pages();
        // Division 1 of the first sub league: 20-10, 19-10 (half a game
        // back), then the others a little worse each.
        int n = 0;
        // n runs on across divisions and sub leagues, so the n % 3 below gives the three divisions
        // of a sub league different records. Six teams make a full cycle, so the second sub league
        // repeats the first one's numbers.
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d)
                for (int t = 0; t < 2; ++t) {
                    TEAM *team = database->get_team(league->get_division(s, d)->get_team_id(t));
                    // Worked through for the first sub league: n = 0 and 1 give 20-10 and 18-11, n
                    // = 2 and 3 give 18-12 and 19-10, n = 4 and 5 give 19-11 and 17-12. Several
                    // tests below expect the 20-10 and 18-11 of the first division, so a change
                    // here changes their texts too.
                    team->w = static_cast<int16_t>(20 - t - n % 3);
                    team->g = static_cast<int16_t>(30 - t);
                    // Losses and percentage are derived from w and g, which keeps the four fields
                    // consistent with one another.
                    team->l = static_cast<int16_t>(team->g - team->w);
                    team->pct = static_cast<double>(team->w) / team->g;
                    team->streak = static_cast<int16_t>(t == 0 ? 4 : -4);
                    ++n;
                }
    }
    // The switch and the page constructors outlive a single test, so they are put back before the
    // base class takes its world down.
    void TearDown() override
    {
        show_leaderboards = false;
        register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Installs a new standings page in the content area and runs frames so that it gets built.
    // Passing tab 0 leaves the choice of tab to the page. The result is looked up again through
    // the manager, so the caller gets the page that is really in the area.
    LEAGUE_STANDINGS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_STANDINGS_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    // Gives null when the area holds another kind of page or none. Tests call it again after a
    // rebuild or an install instead of keeping an older pointer.
    LEAGUE_STANDINGS_PAGE *current() { return dynamic_cast<LEAGUE_STANDINGS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Reads one grid row as the texts on screen. A null grid gives an empty row and a missing cell
    // an empty string, so a wrong layout shows up as a failed comparison and not as a crash.
    static std::vector<std::string> row(const WM_GRID *grid, int index)
    {
        std::vector<std::string> cells;
        for (int column = 0; grid && column < grid->get_row_cell_count(index); ++column) {
            const WM_SCREEN_OBJECT *cell = grid->get_cell_object(index, column);
            cells.push_back(cell ? shown_text(*cell) : "");
        }
        return cells;
    }
    LEAGUE *league = nullptr;
};

TEST_F(StandingsPageTest, TheTabRowFollowsTheSeasonAndThePlayoffRules)
{
    // One league setting with the tabs it should produce. default_tab is the page's own tab number
    // and not a position in the row: in the playoffs the bracket comes first in the row, yet its
    // number is 2.
    struct CASE {
        uint8_t state;
        uint16_t wild_cards;
        uint8_t disabled;
        std::vector<std::string> tabs;
        int32_t default_tab;
    };
    // The cases separate the rules: one wild card adds its tab, the playoffs and the offseason add
    // the bracket, and disabled playoffs take away both the bracket and the wild card tab even
    // with num_wild_cards at 1.
    const CASE cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 0, 0, {"Standings", "By Subleague", "Expanded Standings"}, 1},
        {LEAGUE_STATE_REGULAR_SEASON, 1, 0, {"Standings", "Wild Cards", "By Subleague", "Expanded Standings"}, 1},
        {LEAGUE_STATE_PLAYOFFS, 1, 0, {"Playoffs", "Standings", "Wild Cards", "By Subleague", "Expanded Standings"}, 2},
        {LEAGUE_STATE_OFFSEASON, 0, 0, {"Playoffs", "Standings", "By Subleague", "Expanded Standings"}, 2},
        {LEAGUE_STATE_OFFSEASON, 1, 1, {"Standings", "By Subleague", "Expanded Standings"}, 1},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(std::to_string(each.state) + " " + std::to_string(each.wild_cards));
        league->league_state = each.state;
        league->num_wild_cards = each.wild_cards;
        league->disable_playoffs = each.disabled;
        // Tab 0 asks for the default, which the page must have replaced with a real tab number by
        // the time it is shown.
        LEAGUE_STANDINGS_PAGE *page = show(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab, each.default_tab);
        EXPECT_EQ(page->tab_captions, each.tabs);
    }
}

TEST_F(StandingsPageTest, TeamRowsShowTheirRecordsInTheStandingsOrder)
{
    TEAM *second = database->get_team(league->get_division(0, 0)->get_team_id(1));
    // A magic number of 1000 stands for nothing to show, so the last cell of this team's row is
    // expected to be a single space.
    second->magic_number = 1000;
    LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_STANDINGS);
    ASSERT_NE(page->first_grid, nullptr);
    // One grid for each of the two sub leagues; first_grid is the one for AL, with its header in
    // row 0 and the teams from row 1.
    EXPECT_EQ(page->grids_built, 2);
    EXPECT_EQ(row(page->first_grid, 0),
              (std::vector<std::string>{"#", " ", "AL Division 1", "W", "L", "PCT", "GB", "Last 10", "Strk", "Magic#"}));
    const std::vector<std::string> leader = row(page->first_grid, 1), trailer = row(page->first_grid, 2);
    ASSERT_EQ(leader.size(), 10u);
    EXPECT_EQ(leader[0], "1");
    EXPECT_EQ(leader[3], "20");
    // 20 wins in 30 games is .6667, written with three decimals and no leading zero.
    EXPECT_EQ(leader[5], ".667");
    EXPECT_EQ(leader[6], "-");
    EXPECT_EQ(leader[8], "W4");
    // Games behind is half the sum of the win and loss gaps: ((20 - 18) + (11 - 10)) / 2 = 1.5.
    // The half is the single Latin-1 byte BD, not a UTF-8 sequence.
    EXPECT_EQ(trailer[6], "1\xBD");   // 18-11 behind 20-10
    EXPECT_EQ(trailer[8], "L4");
    EXPECT_EQ(trailer[9], " ");
    EXPECT_NE(page->date_selector, nullptr);
    EXPECT_EQ(page->page_title, "ALPHA LEAGUE STANDINGS");
}

TEST_F(StandingsPageTest, TeamRowValuesAreWrittenAsTheStandingsShowThem)
{
    // Inputs for one row and the four texts they should give. Games behind is passed in directly
    // and need not agree with the wins and losses.
    struct CASE {
        double gb;
        int streak, magic, w, l;
        const char *gb_text, *streak_text, *magic_text, *pct_text;
    };
    // The edges of each format: no games behind is a dash and 0.5 has no leading zero; a streak of
    // 0 is blank; a magic number of 1000 is blank while 0 and below is an X; a perfect record
    // keeps its leading 1.
    const CASE cases[] = {
        {0, 4, 1000, 15, 15, "-", "W4", " ", ".500"},
        {0.5, -4, 5, 10, 0, "\xBD", "L4", "5", "1.000"},
        {3.5, 0, 0, 0, 10, "3\xBD", " ", "X", ".000"},
        {4, 1, -2, 1, 2, "4", "W1", "X", ".333"},
    };
    TEAM *team = database->get_team(league->get_division(0, 0)->get_team_id(0));
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.gb_text);
        team->streak = static_cast<int16_t>(each.streak);
        team->magic_number = static_cast<int16_t>(each.magic);
        // The row is added to a bare grid with no page around it, so the values can be chosen
        // freely without passing through the standings calculation.
        WM_GRID grid(0, 0, 800, 200, 20, 10, nullptr, skin_style_set("GRID"), nullptr);
        // The percentage follows from the case's wins and losses; the test for zero games keeps a
        // 0-0 case from dividing by zero.
        const double pct = each.w + each.l ? static_cast<double>(each.w) / (each.w + each.l) : 0;
        add_standings_team_row(&grid, 0, 1, *team, true, each.w, each.l, pct, each.gb, STANDINGS_FORM());
        const std::vector<std::string> cells = row(&grid, 0);
        ASSERT_EQ(cells.size(), 10u);
        EXPECT_EQ(cells[5], each.pct_text);
        EXPECT_EQ(cells[6], each.gb_text);
        EXPECT_EQ(cells[8], each.streak_text);
        EXPECT_EQ(cells[9], each.magic_text);
    }
}

TEST_F(StandingsPageTest, ASubLeagueOfDivisionLeadersAloneHasNoWildCardRows)
{
    // One division of one team each: every team leads its division.
    LEAGUE *beta = database->get_league(5);
    beta->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Wild cards are switched on, so the missing rows can't be put down to the league's rules:
    // there is simply no team left that doesn't lead its division.
    beta->num_wild_cards = 1;
    app_state.current_league_id = 5;
    for (int d = 0; d < 2; ++d)
        beta->get_division(0, d)->team_ids.remove(1);
    LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_STANDINGS);
    // The whole content tree is searched as text. The check for Division 1 shows that the
    // standings were really built, as an empty page would also lack the wild card rows.
    const std::string tree = screen_tree_lines("s", page->frame->content());
    EXPECT_EQ(tree.find("Wild Card"), std::string::npos);
    EXPECT_NE(tree.find("Division 1"), std::string::npos);
}

TEST_F(StandingsPageTest, APastDateShowsSevenColumnsUntilATabIsChosen)
{
    LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_STANDINGS);
    CALENDAR_DATE earlier = world().current_date;
    // Ten days before May 10 is April 30, so the chosen day also falls in another month.
    earlier.subtract_days(10);
    page->date_selector->set_date(earlier);
    // The handler is called directly, so its return code is checked here and the test itself must
    // carry out what the code asks for: a rebuild now, an install further down.
    EXPECT_EQ(page->handle_page(page->date_selector, 0, 0), PMC_REBUILD_PAGE);
    EXPECT_FALSE(page->date_is_today);
    page->mark_area_changed();
    frames();
    // The rebuild may have put another page object in the area, so the pointer is fetched again
    // before use.
    page = current();
    ASSERT_NE(page->first_grid, nullptr);
    EXPECT_EQ(row(page->first_grid, 0).size(), 7u);
    EXPECT_TRUE(page->standings_date.same_day(earlier));
    // Choosing a tab, even the one already shown, goes back to today's standings. That brings the
    // table from seven columns back to ten.
    EXPECT_EQ(page->handle_page(page->frame, 0, STANDINGS_TAB_STANDINGS), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_TRUE(current()->date_is_today);
    EXPECT_EQ(row(current()->first_grid, 0).size(), 10u);
}

TEST_F(StandingsPageTest, TheLeaderboardsSwitchAddsABoxForEachSubLeague)
{
    LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_STANDINGS);
    // The count is taken with the switch off, so the test checks the difference and doesn't depend
    // on what else the page holds.
    const int without = static_cast<int>(page->frame->content()->child_list().count);
    show_leaderboards = true;
    page->mark_area_changed();
    frames();
    page = current();
    // Two boxes and their frames beside the two grids and theirs.
    EXPECT_EQ(static_cast<int>(page->frame->content()->child_list().count), without + 4);
    // The grids start right of the first box (the frame's content, then a
    // one-pixel inset).
    EXPECT_EQ(page->first_grid->x - page->frame->content()->x, get_page_column_width(2) + 2 + 1);
}

TEST_F(StandingsPageTest, TheBracketHasAColumnARoundWithItsSlotsAndByes)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    // A three-round bracket has 4, 2 and 1 series. Each column has a title row and two rows for a
    // series, which gives the 9, 5 and 3 rows expected below, though just two fixtures are filled
    // in.
    league->max_round = 3;
    league->round_names[0].set("Division Series");
    const int32_t a = league->get_division(0, 0)->get_team_id(0), b = league->get_division(0, 1)->get_team_id(0);
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = a;
    fixture->team_id1 = b;
    fixture->result0 = 2;
    fixture->result1 = 1;
    // The list takes ownership of the fixture, so the local pointer is empty after the move and
    // must not be used again.
    league->playoff_fixtures.add(std::move(fixture));
    auto bye = std::make_unique<PLAYOFF_FIXTURE>();
    // Setting one team alone makes this series a bye.
    bye->team_id0 = b;
    league->playoff_fixtures.add(std::move(bye));
    LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_PLAYOFFS);
    std::vector<const WM_GRID *> columns;
    // The children include frames and other objects, so the cast keeps the grids. They are
    // expected in list order, first round first.
    for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
        if (const auto *grid =
                dynamic_cast<const WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            columns.push_back(grid);
    ASSERT_EQ(columns.size(), 3u);
    const int width = page->frame->content()->width / 3 - 2;
    EXPECT_NEAR(columns[0]->width, width, 4);
    EXPECT_EQ(columns[0]->get_row_count(), 9);
    EXPECT_EQ(columns[1]->get_row_count(), 5);
    EXPECT_EQ(columns[2]->get_row_count(), 3);
    EXPECT_EQ(row(columns[0], 0)[0], "Division Series");
    EXPECT_EQ(row(columns[0], 1)[2], "2");
    // Row 0 is the title and rows 1 and 2 belong to the first series, so the second series starts
    // at row 3. Its team has no result, and the column that would hold one says Bye.
    EXPECT_EQ(row(columns[0], 3)[2], "Bye");
    // Just the first round was given a name, so the second falls back to its number.
    EXPECT_EQ(row(columns[1], 0)[0], "Round 2");
}

TEST_F(StandingsPageTest, TheExpandedTableShowsTheExpectedRecordAndItsDifference)
{
    struct CASE {
        int runs, allowed;
        const char *pyt, *diff;
    };
    TEAM *team = database->get_team(league->get_division(0, 0)->get_team_id(0));   // 20-10
    // The difference is actual wins minus expected wins, for a 20-10 team: 20 - 30 = -10 when it
    // allowed no runs, 20 - 0 = +20 when it scored none, and 20 - 15 = +5 when the runs are even.
    const CASE cases[] = {{50, 0, "30-0", "-10"}, {0, 50, "0-30", "+20"}, {150, 150, "15-15", "+5"}};
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.pyt);
        team->season_stats.batting.r = each.runs;
        team->season_stats.pitching.r = each.allowed;
        LEAGUE_STANDINGS_PAGE *page = show(STANDINGS_TAB_EXPANDED);
        ASSERT_NE(page->first_grid, nullptr);
        const std::vector<std::string> cells = row(page->first_grid, 1);
        ASSERT_EQ(cells.size(), 21u);
        EXPECT_EQ(cells[7], "30");
        EXPECT_EQ(cells[8], each.pyt);
        EXPECT_EQ(cells[9], each.diff);
        // The colour follows the sign: green for more wins than expected, red for fewer.
        EXPECT_EQ(page->first_grid->get_cell_object(1, 9)->skin_name,
                  each.diff[0] == '+' ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RED_RIGHT");
    }
}

TEST_F(StandingsPageTest, ThePanelLeavesTheBoxesOutBeforeSpringTraining)
{
    for (uint8_t state : {LEAGUE_STATE_PRESEASON, LEAGUE_STATE_REGULAR_SEASON}) {
        SCOPED_TRACE(int(state));
        league->league_state = state;
        auto *page = new SIM_PAGE(manager, 0, 0, world().current_date);
        page->install_content_page(0);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        auto *shown = dynamic_cast<SIM_PAGE *>(area_page(manager, AREA_CONTENT));
        ASSERT_NE(shown, nullptr);
        // The page's first frames played on; the panel is built for the
        // day as it stands.
        league->league_state = state;
        shown->build_panel();
        const std::string tree = screen_tree_lines("panel", shown->content_area);
        EXPECT_NE(tree.find("Latest News"), std::string::npos);
        EXPECT_NE(tree.find("AL Division 1"), std::string::npos);
        // Compares two truths, so the test fails both when the boxes appear in the preseason and
        // when they are absent in the season.
        EXPECT_EQ(tree.find("AL LEADERS") != std::string::npos, state != LEAGUE_STATE_PRESEASON);
        // Clears the area so that the next state starts without this page.
        manager->reset_area(AREA_CONTENT);
    }
}

TEST_F(StandingsPageTest, ThePageLinkKeepsLeagueAndTab)
{
    // This page is never installed; it exists to write the current league, 3, and its tab into the
    // link.
    LEAGUE_STANDINGS_PAGE page(manager, STANDINGS_TAB_EXPANDED);
    PAGE_LINK link;
    link.page_id = LEAGUE_STANDINGS_PAGE_ID;
    ASSERT_TRUE(page.write_to_page_link(&link));
    // Moves to another league first, so that finding 3 again proves the value came from the link.
    app_state.current_league_id = 5;
    WM_PAGE_BASE *made = create_page_from_link(manager, link);
    auto *read = dynamic_cast<LEAGUE_STANDINGS_PAGE *>(made);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tab, STANDINGS_TAB_EXPANDED);
    EXPECT_EQ(app_state.current_league_id, 3);
    // The page was created but never handed to the manager, so the test has to delete it.
    delete made;

    // A league deleted since keeps the current one.
    PAGE_LINK gone;
    gone.page_id = LEAGUE_STANDINGS_PAGE_ID;
    // Written by hand in the order the page reads them, league and then tab. The rewind puts the
    // reading position back at the start.
    gone.put_int32(77);
    gone.put_int32(1);
    gone.rewind();
    app_state.current_league_id = 5;
    LEAGUE_STANDINGS_PAGE from_gone(manager, gone);
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_NE(last_box().find("invalid league ID"), std::string::npos) << last_box();
}

}  // namespace
