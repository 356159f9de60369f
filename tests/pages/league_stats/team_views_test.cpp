// team_views_test.cpp - the team batting, pitching and fielding tables
// (their rows, order, sums and the sub-league shown), the team finances
// (its notice, value classes and money styles) and the accuracy table (its
// ratios, limits and the seasons it lists).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league_stats_views_fixture.h"
#include "model/leagues/league_history.h"
#include "model/links/league_passes.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "pages/league_stats/league_stats_views.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/roster_player.h"
#include "ui/toolkit/menu.h"
#include "utilities/text_routines.h"

namespace {

// Shows tabs of the league stats page over a small prepared database and reads back the text and
// style of their grid cells. Most tests follow one path: fill team, player or league records, set
// the current league and the view's choices, call show(), then compare rows. The records and
// choices must be in place before show(), and every later change needs another show() and a fresh
// grid. The current league, stats_choices and the function links are shared state outside the
// page, which is why one fixture puts a replaced link back. The ratio test calls its function
// directly, while the second fixture feeds the accuracy view from a text file and archived
// seasons.
class TeamViewsTest : public LeagueStatsViewsTest {
protected:
    void TearDown() override
    {
        // Runs before the base teardown, so that a link replaced by a test body does not reach the
        // next test.
        ai_passes_link.get_remaining_budget = kept_room;
        LeagueStatsViewsTest::TearDown();
    }
    // One sub-league of two divisions of five teams.
    LEAGUE *add_five_team_divisions()
    {
        // The league arrives with two clubs in each division; the loop adds three more to each,
        // which gives the five that the batting test asserts before it indexes them.
        LEAGUE *made = add_league(7, "Gamma League", "GL", 1, 2);
        for (int d = 0; d < 2; ++d)
            for (int t = 0; t < 3; ++t)
                add_team(made, 0, d, ("GL extra " + std::to_string(d) + std::to_string(t)).c_str());
        name_sub_leagues(made);
        app_state.current_league_id = 7;
        return made;
    }
    std::vector<TEAM *> division(LEAGUE *of, int d) const
    {
        return division_teams_in_standings_order(*of, 0, d);
    }
    // Captured while the fixture is constructed, before a test body can replace the function.
    int32_t (*kept_room)(const TEAM *) = ai_passes_link.get_remaining_budget;
};

TEST_F(TeamViewsTest, TheBattingTableListsEachDivisionInStandingsOrderAndSumsThem)
{
    LEAGUE *gamma = add_five_team_divisions();
    PTRARRAY first;
    gamma->get_division_teams(0, &first, 0);
    ASSERT_EQ(first.count(), 5);
    // Games behind, then the higher percentage on a tie.
    const double behind[5] = {2.0, 0.0, 2.0, 5.0, 1.0};
    const double percentage[5] = {.550, .700, .600, .400, .650};
    for (int t = 0; t < 5; ++t) {
        // The index t follows the order of get_division_teams, not the standings; the expected
        // order further down refers to these same indices.
        TEAM *club = first.get_as<TEAM>(t);
        club->gb = behind[t];
        club->pct = percentage[t];
        BATTING_STATS &line = club->season_stats.batting;
        line.g = 30;
        line.ab = 1000;
        // The clubs get 250, 260, 270, 280 and 290 hits, 1350 together; over 5 x 1000 at-bats that
        // makes the total's .270.
        line.h = 250 + 10 * t;
        line.hr = 30;
        // Must follow the counts, since the averages are worked out from them.
        line.calc_averages();
    }
    stats_choices.stats_league_scope_choice = -1;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_BATTING);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(stats_choices.stats_league_scope_choice, -1);   // shown as sub-league 0, kept
    const std::vector<WM_GRID *> grids = view_grids(*page);
    ASSERT_EQ(grids.size(), 1u);
    const WM_GRID &grid = *grids[0];
    // Two blocks of a title row and five clubs fill rows 0 to 11; the blank row 12 and the TOTAL
    // in row 13 make 14.
    EXPECT_EQ(grid.get_row_count(), 14);
    EXPECT_EQ(cell_text(grid, 0, 1), "EL Division 1");
    EXPECT_EQ(cell_text(grid, 0, 22), "OPS");
    EXPECT_EQ(cell_text(grid, 6, 1), "EL Division 2");
    // Club 1 leads at 0 games behind and club 4 follows at 1. Clubs 0 and 2 tie at 2, where .600
    // puts club 2 ahead of club 0's .550. Club 3, 5 games behind, comes last.
    const int order[5] = {1, 4, 2, 0, 3};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(cell_text(grid, 1 + r, 1), first.get_as<TEAM>(order[r])->name.c_str()) << r;
    EXPECT_EQ(cell_text(grid, 1, 19), ".260");   // 260 hits in 1000 at-bats
    EXPECT_EQ(cell_text(grid, 12, 0), " ");
    EXPECT_EQ(cell_text(grid, 13, 1), "TOTAL");
    EXPECT_EQ(cell_text(grid, 13, 2), "150");     // games summed
    EXPECT_EQ(cell_text(grid, 13, 5), "1350");    // hits summed
    EXPECT_EQ(cell_text(grid, 13, 19), ".270");   // the summed line's own average
    EXPECT_NE(cell_text(grid, 13, 22), "(none)");
    ASSERT_NE(page->scope_menu, nullptr);
    EXPECT_EQ(page->scope_menu->get_caption(), std::string("Select Sub-League"));
    EXPECT_EQ(page->scope_menu->x, page->panel_frame->content()->x);
}

TEST_F(TeamViewsTest, TheScopeNamesTheSubLeagueShown)
{
    // In league 3 the scopes 0 and 1 pick a sub-league, while -1 and 2 match none and fall back to
    // the first. League 5 falls back already at 1.
    const struct {
        int32_t league, scope;
        const char *title;
    } cases[] = {{3, 1, "WL Division 1"}, {3, 0, "EL Division 1"}, {3, -1, "EL Division 1"}, {3, 2, "EL Division 1"},
                 {5, 1, "EL Division 1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scope);
        app_state.current_league_id = c.league;
        stats_choices.stats_league_scope_choice = c.scope;
        LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_FIELDING);
        const std::vector<WM_GRID *> grids = view_grids(*page);
        ASSERT_EQ(grids.size(), 1u);
        EXPECT_EQ(cell_text(*grids[0], 0, 1), c.title);
        // The fallback affects the display alone. The stored choice has to survive it, or a look
        // at a league with fewer sub-leagues would lose the selection made for another.
        EXPECT_EQ(stats_choices.stats_league_scope_choice, c.scope);
    }
    // A league without divisions: a blank row and a TOTAL of zeros.
    add_league(8, "Delta League", "DL", 1, 0);
    // The scope is still 1 from the last case, so this also covers a stored choice in a league
    // that has nothing to list.
    app_state.current_league_id = 8;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_BATTING);
    const WM_GRID &grid = *view_grids(*page)[0];
    EXPECT_EQ(grid.get_row_count(), 2);
    EXPECT_EQ(cell_text(grid, 1, 1), "TOTAL");
    EXPECT_EQ(cell_text(grid, 1, 2), "0");
    EXPECT_EQ(cell_text(grid, 1, 19), ".000");
}

TEST_F(TeamViewsTest, ThePitchingTotalsCarryOutsAndRecomputeTheBullpenEra)
{
    TEAM *first = team(league, 0);
    TEAM *second = team(league, 1);
    // ip holds whole innings and ipf the odd outs. 1447 and 1450 innings give 2897, and 2 + 2 outs
    // are one more inning and one out: 2898.1. Adding the displayed decimals would go wrong here.
    first->season_stats.pitching.ip = 1447;
    first->season_stats.pitching.ipf = 2;
    second->season_stats.pitching.ip = 1450;
    second->season_stats.pitching.ipf = 2;
    // Ten earned runs in 10 innings are an ERA of 9.00, ten in 90 innings 1.00. The unequal
    // innings keep the true combined figure, 20 x 9 / 100 = 1.80, well apart from the mean of the
    // two.
    PITCHING_STATS &pen_a = first->season_stats.bullpen_pitching;
    pen_a.ip = 10;
    pen_a.er = 10;
    pen_a.era = 9.0;
    PITCHING_STATS &pen_b = second->season_stats.bullpen_pitching;
    pen_b.ip = 90;
    pen_b.er = 10;
    pen_b.era = 1.0;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_PITCHING);
    WM_GRID *grid = view_grids(*page)[0];
    // Division 1 of sub-league 0: rows 1 and 2, then five more divisions'
    // worth of rows below: the TOTAL row is the last.
    const int total = grid->get_row_count() - 1;
    EXPECT_EQ(cell_text(*grid, total, 6), "2898.1");
    EXPECT_EQ(cell_text(*grid, 0, 6), "IP");
    EXPECT_EQ(cell_text(*grid, 0, 24), "ERA");

    // The command stores the split and asks for a rebuild; the figures are read only after the
    // page is shown again, from the new page's grid.
    EXPECT_EQ(page->handle_page(nullptr, LEADERS_FILTER_COMMAND, 8), PMC_REBUILD_PAGE);
    EXPECT_EQ(stats_choices.stats_pitching_split_choice, 2);
    page = show(LEAGUE_STATS_TAB_TEAM_PITCHING);
    grid = view_grids(*page)[0];
    // The row index found for the first page still holds, because the split changes the figures
    // and not the rows.
    EXPECT_EQ(cell_text(*grid, total, 6), "100.0");
    EXPECT_EQ(cell_text(*grid, total, 24), "1.80");   // 20 earned runs in 100 innings, not 5.00
    // No games behind are set for these two clubs, so their ERAs are sorted and the check does not
    // depend on which club comes first.
    std::vector<std::string> team_eras = {cell_text(*grid, 1, 24), cell_text(*grid, 2, 24)};
    std::sort(team_eras.begin(), team_eras.end());
    EXPECT_EQ(team_eras, (std::vector<std::string>{"1.00", "9.00"}));
    // The split menu beside the sub-league menu.
    const WM_MENU *split = nullptr;
    // The page gives direct access to its sub-league menu only, so the split menu is found as the
    // other menu among the panel's children.
    for (LLIST_NODE *node = page->panel_frame->content()->child_list().first; node; node = node->next) {
        const auto *menu = dynamic_cast<const WM_MENU *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (menu && menu != page->scope_menu)
            split = menu;
    }
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->get_caption(), std::string("Split: Bullpen"));
    EXPECT_EQ(split->x, page->scope_menu->x + page->scope_menu->width + 8);
}

TEST_F(TeamViewsTest, DefensiveEfficiencyNeedsBallsInPlay)
{
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    // Empty lines give a denominator of zero; the result must be a plain 0 and not the outcome of
    // a division by it.
    EXPECT_EQ(team_defensive_efficiency(pitching, fielding), 0);
    pitching.bf = 1000;
    pitching.hp = 10;
    pitching.bb = 90;
    pitching.k = 200;
    pitching.hra = 20;
    pitching.ha = 200;
    fielding.roe = 10;
    // Balls in play are 1000 batters less 10 hit, 90 walked, 200 struck out and 20 home runs: 680.
    // Of these 200 - 20 hits and 10 errors, 190 in all, let the batter reach, which leaves about
    // .721.
    EXPECT_NEAR(team_defensive_efficiency(pitching, fielding), 1 - 190.0 / 680, 1e-12);
    // One ball in play short of a denominator of 1.
    pitching.bf = 320;
    // 320 batters less the same 320 leave no ball in play, so the guard answers 0 although hits
    // and errors are recorded.
    EXPECT_EQ(team_defensive_efficiency(pitching, fielding), 0);

    // Games in the field put no ball in play by themselves, so the cell reads .000 and not a
    // perfect 1.000.
    team(league, 0)->season_stats.fielding.g = 30;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_FIELDING);
    const WM_GRID &grid = *view_grids(*page)[0];
    EXPECT_EQ(cell_text(grid, 0, 11), "DEF");
    EXPECT_EQ(cell_text(grid, 1, 11), ".000");
}

TEST_F(TeamViewsTest, ZoneRatingsAreTheFieldersSummedWithTheirSign)
{
    // Against an empty league line each play beyond the chances counts the
    // position's factor: 0.4 at first base, 0.5 for a pitcher.
    const auto add_fielder = [&](TEAM *club, const char *last, uint8_t position, int beyond) {
        PLAYER *player = add_roster_player(*database, club, "Al", last, position);
        player->batting_lines.add(season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2031));
        auto line = season_line<BASIC_FIELDING_STATS>(club->team_id, 3, 2031);
        line->position = position;
        line->plays_base = 100;
        line->plays = static_cast<int16_t>(100 + beyond);
        // The list takes over the line here, so its fields have to be filled in before.
        player->fielding_lines.add(std::move(line));
    };
    TEAM *first = team(league, 0), *second = team(league, 1);
    add_fielder(first, "Avila", 3, 31);
    add_fielder(second, "Brooks", 1, -3);
    add_fielder(second, "Cortez", 3, -4);
    // Fixes the standings, and with them which club stands in row 1 and which in row 2.
    first->gb = 0;
    second->gb = 1;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_FIELDING);
    const WM_GRID &grid = *view_grids(*page)[0];
    EXPECT_EQ(cell_text(grid, 0, 12), "ZR");
    // The first club has 31 x 0.4 = 12.4. The second has -3 x 0.5 - 4 x 0.4 = -3.1, which shows
    // that the factor is applied per fielder before summing.
    EXPECT_EQ(cell_text(grid, 1, 12), "+12.4");
    EXPECT_EQ(cell_text(grid, 2, 12), "-3.1");
    EXPECT_EQ(cell_text(grid, 4, 12), "0.0");   // the next division's first team has no fielders
    // 12.4 - 3.1 = 9.3. Unlike the clubs' cells, the total carries no plus sign.
    EXPECT_EQ(cell_text(grid, grid.get_row_count() - 1, 12), "9.3");
}

TEST_F(TeamViewsTest, FinancesShowValueClassesAndTheRoomsColour)
{
    app_state.current_league_id = 5;
    LEAGUE *beta = database->get_league(5);
    beta->season_year = 2012;
    // The replacement answers with the club's cash, so each case's room can be set through that
    // field. It captures nothing, as a plain function pointer requires.
    ai_passes_link.get_remaining_budget = [](const TEAM *club) { return club->finances.cash; };
    // Interest and modifier are added and held within 1 to 100: 0 + 0 shows 1, 140 + 10 shows 100,
    // 40 + 4 shows 44 and 60 - 5 shows 55. The room is red below zero, green above it and plain at
    // exactly 0.
    const struct {
        int16_t interest, modifier, market, loyalty;
        int32_t room;
        const char *interest_text, *interest_style, *room_style;
    } cases[] = {
        {0, 0, 10, 5, 0, "1", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_RIGHT"},
        {140, 10, 0, 10, -5000, "100", "GRID_ENTRY_VERY_HIGH_VALUE", "GRID_ENTRY_RED_RIGHT"},
        {40, 4, 3, 7, 5000, "44", "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_GREEN_RIGHT"},
        {60, -5, 8, 2, 1, "55", "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_GREEN_RIGHT"},
    };
    PTRARRAY teams;
    beta->get_teams(&teams, true);
    ASSERT_EQ(teams.count(), 4);
    for (int t = 0; t < 4; ++t) {
        TEAM_FINANCES &money = teams.get_as<TEAM>(t)->finances;
        money.fan_interest = cases[t].interest;
        money.fan_modifier = cases[t].modifier;
        money.market = cases[t].market;
        money.fan_loyalty = cases[t].loyalty;
        money.cash = cases[t].room;
        money.attendance = 1234567;
    }
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_FINANCES);
    const WM_GRID &grid = *view_grids(*page)[0];
    EXPECT_EQ(cell_text(grid, 0, 9), "Att. 2012");
    EXPECT_EQ(cell_text(grid, 0, 10), "Att. 2011");
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const TEAM &club = *teams.get_as<TEAM>(t);
        // Clubs are looked up by name because the table's order need not be that of the list; -1
        // makes a missing club stop the test before its row is used.
        int row = -1;
        for (int r = 0; r < grid.get_row_count(); ++r)
            if (cell_text(grid, r, 1) == club.name.c_str())
                row = r;
        ASSERT_GE(row, 0);
        EXPECT_EQ(cell_text(grid, row, 7), cases[t].interest_text);
        EXPECT_EQ(cell_style(grid, row, 7), cases[t].interest_style);
        EXPECT_EQ(cell_style(grid, row, 4), cases[t].room_style);
        EXPECT_EQ(cell_text(grid, row, 4), database->format_money(cases[t].room).c_str());
        // Compares the cell with the function itself, which proves only that the right value
        // reaches it; the table of classes below pins the scale.
        EXPECT_EQ(cell_style(grid, row, 5), finance_value_class(cases[t].market));
        EXPECT_EQ(cell_style(grid, row, 6), finance_value_class(cases[t].loyalty));
        EXPECT_EQ(cell_text(grid, row, 9), "1,234,567");
    }
    // Market and loyalty run on a short scale: up to 2 is very low, 3 low, 6 medium, 7 and 8 high,
    // 9 and 10 very high.
    const struct {
        int value;
        const char *style;
    } classes[] = {{0, "GRID_ENTRY_VERY_LOW_VALUE"}, {2, "GRID_ENTRY_VERY_LOW_VALUE"}, {3, "GRID_ENTRY_LOW_VALUE"},
                   {6, "GRID_ENTRY_MEDIUM_VALUE"},   {7, "GRID_ENTRY_HIGH_VALUE"},     {8, "GRID_ENTRY_HIGH_VALUE"},
                   {9, "GRID_ENTRY_VERY_HIGH_VALUE"}, {10, "GRID_ENTRY_VERY_HIGH_VALUE"}};
    for (const auto &c : classes)
        EXPECT_STREQ(finance_value_class(c.value), c.style) << c.value;
}

TEST_F(TeamViewsTest, AnOnlineLeagueShowsFinancesToItsCommissionerOnly)
{
    world().online_league = 1;
    add_manager(false);
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_TEAM_FINANCES);
    std::vector<WM_GRID *> grids = view_grids(*page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(cell_text(*grids[0], 0, 0),
              "This screen has confidential info and is not available in online leagues.");
    // The notice is itself a single grid, so the number of grids cannot tell it from the finances;
    // the absent sub-league menu can.
    EXPECT_EQ(page->scope_menu, nullptr);
    // The league stays online; with this manager added, the next show() builds the real table and
    // its menu.
    add_manager(true);
    page = show(LEAGUE_STATS_TAB_TEAM_FINANCES);
    grids = view_grids(*page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(cell_text(*grids[0], 0, 2), "Payroll");
    EXPECT_NE(page->scope_menu, nullptr);
}

// Parses one line as the view's file would hold it. The caller owns the result and must keep it
// while accuracy_ratios reads it through a bare pointer.
std::unique_ptr<CSV_FIELD_LIST> era_line(const char *text)
{
    VOND_STRING line(text);
    return make_csv_field_list(&line);
}

TEST(AccuracyRatios, DifferencesAreGreenWithinTheirLimits)
{
    // 10000 at-bats, 2000 hits, 100 triples of the real league.
    const std::unique_ptr<CSV_FIELD_LIST> real =
        era_line("2000,10000,2000,400,100,200,800,50,1500,100,50,0,0,0,0,0.08,0,4.5,0.980");
    // At-bats are equal on both sides, so a difference is simply the count against the real one:
    // 2100 / 2000 is +5.0% and 116 / 100 is +16.0%. The limits, 5% for ratio 0 and 15% for ratio
    // 2, still count as green. 2102 hits also display .210 but turn red, so the colour does not
    // come from the rounded value.
    const struct {
        const char *name;
        int32_t hits, triples;
        size_t ratio;
        const char *value, *difference, *style;
    } cases[] = {
        {"equal", 2000, 100, 0, ".200", "0.0%", "GRID_ENTRY_GREEN_RIGHT"},
        {"at the limit", 2100, 100, 0, ".210", "+5.0%", "GRID_ENTRY_GREEN_RIGHT"},
        {"beyond it", 2102, 100, 0, ".210", "+5.1%", "GRID_ENTRY_RED_RIGHT"},
        {"below", 1898, 100, 0, ".190", "-5.1%", "GRID_ENTRY_RED_RIGHT"},
        {"triples at 15", 2000, 115, 2, ".011", "+15.0%", "GRID_ENTRY_GREEN_RIGHT"},
        {"triples beyond", 2000, 116, 2, ".012", "+16.0%", "GRID_ENTRY_RED_RIGHT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BATTING_STATS batting;
        batting.ab = 10000;
        batting.h = c.hits;
        batting.t = c.triples;
        const std::vector<ACCURACY_CELLS> cells = accuracy_ratios(batting, FIELDING_STATS(), real.get());
        // Stops the test here if the list is shorter, since the cases index into it.
        ASSERT_EQ(cells.size(), 11u);
        EXPECT_EQ(cells[c.ratio].value, c.value);
        EXPECT_EQ(cells[c.ratio].difference, c.difference);
        EXPECT_STREQ(cells[c.ratio].difference_style, c.style);
    }
    // No games, no attempts, no chances: "-" for the value and its
    // difference; no real line: "-" for every difference.
    BATTING_STATS batting;
    batting.ab = 10000;
    batting.h = 2000;
    const std::vector<ACCURACY_CELLS> cells = accuracy_ratios(batting, FIELDING_STATS(), real.get());
    for (size_t r : {6u, 8u, 9u}) {
        EXPECT_EQ(cells[r].value, "-") << r;
        EXPECT_EQ(cells[r].difference, "-") << r;
    }
    EXPECT_EQ(cells[7].value, "0.00");   // no attempts in 2000 times on base
    // A hair below the real value reads 0.0, never -0.0.
    batting.ab = 100000;
    // .19999 against .200 is a difference of -0.005%, which printed with one decimal would keep
    // its minus sign.
    batting.h = 19999;
    EXPECT_EQ(accuracy_ratios(batting, FIELDING_STATS(), real.get())[0].difference, "0.0%");
    batting.ab = 10000;
    batting.h = 2000;
    const std::vector<ACCURACY_CELLS> unmatched = accuracy_ratios(batting, FIELDING_STATS(), nullptr);
    EXPECT_EQ(unmatched[0].value, ".200");
    EXPECT_EQ(unmatched[0].difference, "-");
}

// Prepares what the accuracy view needs: a league flagged as historical, a file of real-life
// totals and archived seasons to compare with them.
class AccuracyViewTest : public LeagueStatsViewsTest {
protected:
    void SetUp() override
    {
        LeagueStatsViewsTest::SetUp();
        league->historical_league = 1;
    }
    static void write_era_stats(const std::string &text)
    {
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path("era_stats.txt"), text);
    }
    void add_history(int32_t year, int32_t at_bats)
    {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = year;
        // Each entry gets half the at-bats and a quarter of those as hits: 10000 gives 5000 and
        // 1250, an average of .250. Pass a multiple of 8, or integer division shifts the average.
        for (BATTING_STATS &half : history->batting_stats) {
            half.g = 100;
            half.ab = at_bats / 2;
            half.h = at_bats / 8;
            half.r = 400;
        }
        league->histories.add(std::move(history));
    }
    std::vector<std::string> years(const LEAGUE_STATS_PAGE &page)
    {
        std::vector<std::string> shown;
        const std::vector<WM_GRID *> grids = view_grids(page);
        // Keeps a view without a grid apart from a grid that has headers but no seasons, which
        // yields an empty list.
        if (grids.empty())
            return {"no table"};
        // Rows 0 and 1 are the title and the column headers; seasons start at row 2.
        for (int row = 2; row < grids[0]->get_row_count(); ++row)
            shown.push_back(cell_text(*grids[0], row, 0));
        return shown;
    }
};

TEST_F(AccuracyViewTest, TheSeasonsListedAndTheirRows)
{
    // The blank line and the short 2030 line are deliberate: 2030 must still be found and compared
    // by its at-bats and hits, though its later fields are absent.
    write_era_stats("2029,5000,1250,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5.0,0.98\n\n2030,5000,1000\n");
    league->league_batting_stats[0].ab = 99;
    // No history, a season of 99 at-bats: the headers only.
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_ACCURACY);
    EXPECT_EQ(years(*page), std::vector<std::string>{});
    const WM_GRID &headers = *view_grids(*page)[0];
    EXPECT_EQ(cell_text(headers, 0, 0), "Simulation results compared to real life league totals");
    EXPECT_EQ(cell_text(headers, 1, 21), "BABIP");
    EXPECT_EQ(cell_text(headers, 1, 22), "+/-");
    // 100 at-bats is the lowest count that gives the current season a row; the 99 set before falls
    // just short.
    league->league_batting_stats[0].ab = 100;
    page = show(LEAGUE_STATS_TAB_ACCURACY);
    EXPECT_EQ(years(*page), std::vector<std::string>{"2031"});
    // 2031 has no line of its own: its differences show "-".
    EXPECT_EQ(cell_text(*view_grids(*page)[0], 2, 2), "-");

    // Archived seasons come first and the current one, 2031, last.
    add_history(2029, 10000);
    add_history(2030, 10000);
    page = show(LEAGUE_STATS_TAB_ACCURACY);
    EXPECT_EQ(years(*page), (std::vector<std::string>{"2029", "2030", "2031"}));
    const WM_GRID &grid = *view_grids(*page)[0];
    EXPECT_EQ(cell_text(grid, 2, 1), ".250");
    EXPECT_EQ(cell_text(grid, 2, 2), "0.0%");
    EXPECT_EQ(cell_style(grid, 2, 2), "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_EQ(cell_text(grid, 3, 2), "+25.0%");   // .250 against 2030's .200
    EXPECT_EQ(cell_style(grid, 3, 2), "GRID_ENTRY_RED_RIGHT");
    // R/G: half of 800 runs over the halved 200 games, against 5.0.
    EXPECT_EQ(cell_text(grid, 2, 13), "4.00");
    // 4.00 runs against the file's 5.0 is -20.0%, outside the limit and therefore red.
    EXPECT_EQ(cell_text(grid, 2, 14), "-20.0%");
    EXPECT_EQ(cell_style(grid, 2, 14), "GRID_ENTRY_RED_RIGHT");

    // The current season archived already: no second row of its year.
    add_history(2031, 10000);
    // The current season still has its 100 at-bats and would qualify by itself, so the single 2031
    // row shows that the archived year suppresses it.
    page = show(LEAGUE_STATS_TAB_ACCURACY);
    EXPECT_EQ(years(*page), (std::vector<std::string>{"2029", "2030", "2031"}));

    // Without the file no table shows.
    FOLDER("$MYCUSTDATA/database").delete_file("era_stats.txt");
    // The seasons are all still there, so the missing table can only be due to the deleted file.
    page = show(LEAGUE_STATS_TAB_ACCURACY);
    EXPECT_EQ(years(*page), std::vector<std::string>{"no table"});
}

}  // namespace
