// stat_split_rows_test.cpp - the texts of every cell the statistics row
// builders write, and where each row leaves the two counters.
#include "pages/player_views/stat_split_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// Stands for a cell that holds no text object. It differs from a cell whose text is "" or " ", and
// the tests tell the three apart.
constexpr const char *EMPTY = "<none>";

// The tests hand a real grid and the two counters to the row builders by turns. Each builder
// writes at row, moves it on by one and leaves column at 0, so calls in sequence fill successive
// rows unless a test sets row back.
class StatSplitRowsTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        database.world = std::make_unique<WORLD>(&database);
        auto made = std::make_unique<TEAM>("Abacus", "ABC", "Club");
        // The pointer is taken before the team is moved into the database, because made is empty
        // afterwards. The tests use it to read the team's id.
        team = made.get();
        database.add_team(std::move(made));
        // The builders receive a line with a team id but no database. The abbreviation "ABC" has
        // to be found through this global.
        app_state.database = &database;
        // As many columns as the widest row.
        static const int16_t WIDTHS[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        grid = std::make_unique<WM_GRID>(0, 0, 1999, 400, 20, 20, WIDTHS, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The grid goes before the base fixture is taken down, and the global pointer is cleared
        // because the database dies with this fixture.
        grid.reset();
        app_state.database = nullptr;
        WIDGET_TEST::TearDown();
    }

    // The texts of row's cells up to the last one set.
    std::vector<std::string> cells(int row) const
    {
        std::vector<std::string> texts;
        for (int column = 0; column < grid->get_column_count(); ++column) {
            // The cast gives null both for an empty cell and for an object of another kind; either
            // one reads as EMPTY.
            const auto *label = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column));
            texts.push_back(label ? label->get_text() : EMPTY);
        }
        // With the unset cells at the end removed, the size tells how many cells a builder wrote.
        // Blank texts such as " " still count.
        while (!texts.empty() && texts.back() == EMPTY)
            texts.pop_back();
        return texts;
    }

    DATABASE database{"Rows.lg"};
    TEAM *team = nullptr;
    std::unique_ptr<WM_GRID> grid;
    // Passed to the builders, which change them; they start at 0 in each test.
    uint16_t row = 0, column = 0;
};

using TEXTS = std::vector<std::string>;

}   // namespace

TEST_F(StatSplitRowsTest, FieldingRowsOfACatcherAShortstopAndALabel)
{
    FIELDING_STATS catcher;
    catcher.year = 2011;
    catcher.team_id = team->team_id;
    catcher.level_id = 1;
    catcher.position = 2;
    catcher.g = 40;
    catcher.gs = 38;
    // Whole innings and the outs beyond them are kept apart and joined with a point: 45 and 2 read
    // "45.2", which is 45 and two thirds.
    catcher.ip = 45;
    catcher.ipf = 2;
    catcher.tc = 300;
    catcher.po = 280;
    catcher.a = 15;
    catcher.e = 5;
    catcher.dp = 3;
    catcher.pct = 0.98333;
    catcher.range = 7.456;
    catcher.zr = 2.4;
    catcher.eff = 0.5;
    catcher.pb = 4;
    catcher.rto = 12;
    // A fraction here but a percentage in its cell: 0.3127 is shown as "31.3". The fielding
    // percentage stays a fraction, 0.98333 as ".983".
    catcher.rtop = 0.3127;
    catcher.cera = 3.456;
    add_fielding_stat_rows(nullptr, grid.get(), row, column, catcher);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(cells(0), (TEXTS{"2011", "C", "ABC (ML)", "40", "38", "45.2", "300", "280", "15", "5", "3", ".983", "7.46",
                               "+2.4", ".500", "4", "12", "31.3", "3.46"}));

    // The catcher's figures stay in the copy, so the last four cells must turn blank because of
    // the position and not for lack of values. Team 0 empties the team cell although the level is
    // still set.
    FIELDING_STATS shortstop = catcher;
    shortstop.position = 6;
    shortstop.team_id = 0;
    shortstop.zr = 0;
    add_fielding_stat_rows(nullptr, grid.get(), row, column, shortstop);
    EXPECT_EQ(cells(1), (TEXTS{"2011", "SS", "", "40", "38", "45.2", "300", "280", "15", "5", "3", ".983", "7.46",
                               "0.0", ".500", " ", " ", " ", " "}));

    shortstop.zr = -1.3;
    // A label takes the team's place in the third cell and leaves the year and position cells
    // unset. The remaining cells stay in their columns, so a total lines up with the rows above
    // it.
    add_fielding_stat_rows("Total", grid.get(), row, column, shortstop);
    const TEXTS total = cells(2);
    ASSERT_EQ(total.size(), cells(1).size()) << "a label row has the cells of a line";
    EXPECT_EQ(total[0], EMPTY);
    EXPECT_EQ(total[1], EMPTY);
    EXPECT_EQ(total[2], "Total");
    EXPECT_EQ(total[13], "-1.3");
    EXPECT_EQ(row, 3);

    // A rating that rounds to zero has neither sign.
    for (double near_zero : {-0.04, 0.04}) {
        // The sign has to be chosen after rounding. Taken from the raw value, -0.04 would read
        // "-0.0" and 0.04 would read "+0.0".
        shortstop.zr = near_zero;
        add_fielding_stat_rows(nullptr, grid.get(), row, column, shortstop);
        EXPECT_EQ(cells(row - 1)[13], "0.0") << near_zero;
    }
}

TEST_F(StatSplitRowsTest, BattingRowsLabelTheSplitAndRoundTheirRates)
{
    BATTING_STATS line;
    line.year = 2011;
    // This split has no name in these rows: after the year the basic row writes nothing, "2011 ",
    // and the expanded one a dash, "2011 -".
    line.split_id = 5;
    line.team_id = team->team_id;
    line.level_id = 1;
    line.g = 0;
    line.ab = 32;
    line.h = 10;
    line.avg = 0.3127;
    line.ops = 1.0421;
    line.ops_plus = 0;
    line.vorp = 0;
    line.gs = 0;
    struct CASE {
        double ops_plus;
        const char *shown;
    };
    // OPS+ 0 counts as no figure and gives a dash. Other values round to whole numbers with halves
    // going away from zero: 99.5 to 100 and -0.5 to -1.
    for (const CASE &c : {CASE{0, "-"}, CASE{99.5, "100"}, CASE{-0.5, "-1"}}) {
        SCOPED_TRACE(c.ops_plus);
        line.ops_plus = c.ops_plus;
        // Each pass writes over row 0, so the checks can keep reading that row.
        row = 0;
        // The first flag adds the team cell and the second the VORP cell; with both set the row
        // has its full 20 cells. Turning off either one leaves 19, as the calls further down show.
        add_batting_split_rows(nullptr, grid.get(), row, column, line, true, true);
        const TEXTS basic = cells(0);
        ASSERT_EQ(basic.size(), 20u);
        EXPECT_EQ(basic[0], "2011 ");
        EXPECT_EQ(basic[1], "ABC") << "a major-league line shows the team alone";
        EXPECT_EQ(basic[2], " ") << "no games: a blank";
        EXPECT_EQ(basic[14], ".313");
        EXPECT_EQ(basic[17], "1.042");
        EXPECT_EQ(basic[18], c.shown);
        EXPECT_EQ(basic[19], "-") << "VORP 0";
    }
    add_expanded_batting_split_rows(nullptr, grid.get(), row, column, line, true);
    const TEXTS expanded = cells(1);
    ASSERT_EQ(expanded.size(), 18u);
    EXPECT_EQ(expanded[0], "2011 -");
    EXPECT_EQ(expanded[2], " ");
    // The same zero is a dash in the basic row, so the two builders must not share one rule for an
    // empty VORP.
    EXPECT_EQ(expanded[16], "0.0") << "VORP 0 in the expanded row";

    // Now neither a year nor a team is set. The expanded row still puts a dash for the split where
    // the basic row leaves an empty text.
    line.year = 0;
    line.team_id = 0;
    line.level_id = 3;
    add_batting_split_rows(nullptr, grid.get(), row, column, line, true, false);
    add_expanded_batting_split_rows(nullptr, grid.get(), row, column, line, true);
    EXPECT_EQ(cells(2)[0], "") << "year 0: an empty split cell";
    EXPECT_EQ(cells(2)[1], "-") << "no team but a level";
    EXPECT_EQ(cells(2).size(), 19u) << "no VORP without the flag";
    EXPECT_EQ(cells(3)[0], "-");

    line.split_id = 2;
    line.year = 2012;
    line.team_id = team->team_id;
    line.level_id = 2;
    // Without the team cell everything after the split moves one column to the left, so the blank
    // for no games is found at 1 and not at 2.
    add_batting_split_rows(nullptr, grid.get(), row, column, line, false, true);
    const TEXTS without_team = cells(4);
    EXPECT_EQ(without_team[0], "2012 vs. Left");
    EXPECT_EQ(without_team[1], " ") << "the games come right after the split";
    EXPECT_EQ(without_team.size(), 19u);
    add_batting_split_rows(nullptr, grid.get(), row, column, line, true, true);
    // Level 2 is added in brackets after the team, unlike level 1 earlier, which leaves "ABC"
    // alone.
    EXPECT_EQ(cells(5)[1], "ABC (AAA)");
}

TEST_F(StatSplitRowsTest, PitchingRowsOfEveryKind)
{
    PITCHING_STATS line;
    line.year = 2011;
    line.split_id = 1;
    line.team_id = team->team_id;
    line.level_id = 1;
    line.w = 5;
    line.ip = 45;
    line.ipf = 2;
    line.era = 0;
    line.avg = 0.2516;
    line.era_plus = 99.5;
    // Chosen to tell cutting from rounding: the cell must read 15 where rounding would give 16.
    line.pig = 15.9;
    line.kbb = 2.5;
    line.vorp = 3.27;
    line.war = -0.04;
    // The flag adds a team cell at 1, which puts the wins at 2.
    add_pitching_split_rows(nullptr, grid.get(), row, column, line, true);
    const TEXTS basic = cells(0);
    ASSERT_EQ(basic.size(), 18u);
    EXPECT_EQ(basic[0], "2011 Season");
    EXPECT_EQ(basic[2], "5");
    EXPECT_EQ(basic[5], "0.00");
    EXPECT_EQ(basic[8], "45.2");
    EXPECT_EQ(basic[15], ".252");
    EXPECT_EQ(basic[17], "100");

    // A label replaces the whole split text, year included, and the number of cells stays the
    // same.
    add_pitching_split_rows_2("Projected", grid.get(), row, column, line, true);
    EXPECT_EQ(cells(1).size(), 18u);
    EXPECT_EQ(cells(1)[0], "Projected");
    add_pitching_split_rows_3(nullptr, grid.get(), row, column, line, false);
    EXPECT_EQ(cells(2).size(), 17u);
    add_pitching_split_rows_4(nullptr, grid.get(), row, column, line, true);
    const TEXTS second = cells(3);
    ASSERT_EQ(second.size(), 19u);
    EXPECT_EQ(second[9], "15") << "pitches per game truncated";
    EXPECT_EQ(second[10], "2.50");
    EXPECT_EQ(second[17], "3.3");
    EXPECT_EQ(second[18], "0.0") << "a WAR that rounds to zero has no sign";
    EXPECT_EQ(row, 4);
    EXPECT_EQ(column, 0);
}

TEST_F(StatSplitRowsTest, ASpringLineReadsADashForVorpInTheExpandedRows)
{
    // Spring games set no VORP; any other split shows its figure.
    BATTING_STATS batting;
    batting.vorp = 2.5;
    PITCHING_STATS pitching;
    pitching.vorp = 1.5;
    // The third case uses the split number just below spring training, to show that the dash
    // belongs to that one split and does not reach its neighbour.
    const struct {
        int split;
        const char *batting_vorp, *pitching_vorp;
    } cases[] = {{SPLIT_SPRING_TRAINING, "-", "-"}, {1, "2.5", "1.5"}, {SPLIT_SPRING_TRAINING - 1, "2.5", "1.5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.split);
        batting.split_id = static_cast<uint8_t>(c.split);
        pitching.split_id = static_cast<uint8_t>(c.split);
        row = 0;
        // The label says "Spring Training" in every case, so the dash can't come from the text;
        // split_id has to decide it.
        add_expanded_batting_split_rows("Spring Training", grid.get(), row, column, batting, false);
        add_pitching_split_rows_4("Spring Training", grid.get(), row, column, pitching, false);
        // The rows are built without a team cell, so VORP stands at 15 and 16 here. With the team
        // it is at 16 and 17, as in the tests above.
        EXPECT_EQ(cells(0)[15], c.batting_vorp);
        EXPECT_EQ(cells(1)[16], c.pitching_vorp);
    }
}
