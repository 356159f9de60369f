// schedule_grid_report_test.cpp - the grid has a row for every day from the
// first game to the last and a cell for every team in its column order.
#include "reports/engine/schedule_grid_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

using report_templates::write_template_file;

// The fixture league (teams HAR 1, EAS 2, MIL 3, STO 4) with grid
// templates that show their tokens in a line per row.
class ScheduleGridReportTest : public LeagueFixture {
protected:
    // The shipped templates go in first and the small ones are written over them; the other way
    // round the shipped text would replace the test's. Compression is off so that the line breaks
    // ending the rows stay in the page and can be compared.
    ScheduleGridReportTest()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        write_template_file("head_bits.tpl", "");
        write_template_file("page_header_league.tpl", "[%TITLE]");
        write_template_file("page_footer.tpl", "F");
        write_template_file("page_bottom_line.tpl", "B");
        const char *const GRID[][2] = {
            {"header", "[%HEAD_BITS][%PAGE_HEADER_LEAGUE]\n"},
            {"data_header", "<"},
            {"row_start", "|"},
            {"data_cell_headline", "[%VALUE] "},
            {"data_cell_empty", "[%VALUE]/"},
            {"data_cell_home", " v[%TEAM_ABBR][%TEAM_ID]"},
            {"data_cell_away", " @[%TEAM_ABBR][%TEAM_ID]"},
            {"data_cell_offday", " -[%VALUE]"},
            {"row_end", "\n"},
            {"data_footer", ">"},
            {"footer", "[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]"},
        };
        // The template files share the prefix league_schedule_grid_, so the table above needs just
        // the part of the name that differs.
        for (const auto &[piece, text] : GRID)
            write_template_file(("league_schedule_grid_" + std::string(piece) + ".tpl").c_str(), text);
    }

    // The world takes ownership of the game. The deleted mark is set through the pointer it
    // returns, since the local one is empty after the move.
    void add_game(int month, int day, int year, int32_t home, int32_t away, int16_t type = GT_REGULAR,
                  bool deleted = false)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = static_cast<uint16_t>(year);
        game->game_type = type;
        league.world->add_scheduled_game(std::move(game))->deleted = deleted ? 1 : 0;
    }

    std::string page() const
    {
        return file_text(league.html_leagues_folder->native_path("league_1_schedule_grid.html"));
    }

    REPORT_TEMPLATES_SCOPE scope;
};

// The heading row has the cells M and D, then the team abbreviations in column order. Tests
// without rows expect this text followed by the two footers.
constexpr const char *HEADING = "Schedule Grid 07/01/2031\n<|M D HAR EAS MIL STO \n";

}   // namespace

TEST_F(ScheduleGridReportTest, EveryDayFromTheFirstGameToTheLastIsARow)
{
    // The games are added out of date order and across a year's end, so the rows from 12/30 to 1/4
    // show that first and last day come from the dates and not from the order of adding.
    add_game(1, 2, 2032, 2, 3);
    add_game(12, 30, 2031, 1, 2);
    add_game(1, 2, 2032, 4, 1);
    // Teams 1 and 4 meet twice on this day with the sides swapped. The game added last fills both
    // cells, so HAR shows vSTO4 and STO shows @HAR1.
    add_game(1, 2, 2032, 1, 4);   // the later game of the day stays
    add_game(12, 30, 2031, 3, 4);
    // This game still makes 1/4 the last row, but no column matches its teams. Its cells have an
    // empty value, where a day without games shows a non-breaking space.
    add_game(1, 4, 2032, 90, 91, GT_ALLSTAR);   // no team of the league plays
    // A deleted game does not stretch the grid: without this rule the rows would run on to 1/9.
    add_game(1, 9, 2032, 1, 2, GT_REGULAR, true);
    EXPECT_STREQ(write_schedule_grid_report(1).c_str(), "league_1_schedule_grid.html");
    EXPECT_EQ(page(), std::string(HEADING)
                          + "|12/30/ vEAS2 @HAR1 vSTO4 @MIL3\n"
                            "|12/31/ -&#160; -&#160; -&#160; -&#160;\n"
                            "|1/1/ -&#160; -&#160; -&#160; -&#160;\n"
                            "|1/2/ vSTO4 vMIL3 @EAS2 @HAR1\n"
                            "|1/3/ -&#160; -&#160; -&#160; -&#160;\n"
                            "|1/4/ - - - -\n"
                            ">FB");
}

TEST_F(ScheduleGridReportTest, ColumnsGoBySubLeagueThenDivisionThenTeamId)
{
    LEAGUE *fixture_league = league.get_league(1);
    auto east = std::make_unique<DIVISION>();
    east->name.set("East");
    fixture_league->get_sub_league(0)->divisions.add(std::move(east));
    // After the change the first division holds teams 1 and 3 and the second 2 and 4. Both are
    // filled with the higher id first, so the expected HAR MIL EAS STO needs a sort by id within
    // the division.
    DIVISION *central = fixture_league->get_division(0, 0);
    central->team_ids.clear();
    central->add_team_id(3);
    central->add_team_id(1);
    fixture_league->get_division(0, 1)->add_team_id(4);
    fixture_league->get_division(0, 1)->add_team_id(2);
    write_schedule_grid_report(1);
    EXPECT_EQ(page(), "Schedule Grid 07/01/2031\n<|M D HAR MIL EAS STO \n>FB");
}

TEST_F(ScheduleGridReportTest, ALeagueWithoutGamesHasTheHeadingRowOnly)
{
    // The league's one game is deleted, which has to count the same as having no games at all: no
    // first day, and so no rows.
    add_game(5, 1, 2031, 1, 2, GT_REGULAR, true);
    write_schedule_grid_report(1);
    EXPECT_EQ(page(), std::string(HEADING) + ">FB");
}

TEST_F(ScheduleGridReportTest, WithoutTheLeagueOrItsFolderNothingIsWrittenButTheNameIsGiven)
{
    // No league 7 is in the fixture. The caller still gets the file name, so a returned name is no
    // sign that a page was written.
    EXPECT_STREQ(write_schedule_grid_report(7).c_str(), "league_7_schedule_grid.html");
    EXPECT_FALSE(league.html_leagues_folder->file_exists("league_7_schedule_grid.html"));

    // Removing the leagues folder through a copy of its parent takes the target folder from under
    // the writer, which then has to give the name without making the page.
    FOLDER html = *league.html_folder;
    ASSERT_TRUE(html.remove_subfolder("leagues", true));
    EXPECT_STREQ(write_schedule_grid_report(1).c_str(), "league_1_schedule_grid.html");
    EXPECT_FALSE(league.html_leagues_folder->file_exists("league_1_schedule_grid.html"));
}
