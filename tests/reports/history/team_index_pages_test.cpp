// team_index_pages_test.cpp - the all-teams index (active and earlier
// franchises, all-star teams never, a moved team's rows of this league
// only) and a team's index of its seasons (games behind, the running
// season, balances without other revenue, totals).
#include "reports/history/team_index_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/history/history_report.h"

namespace {

// Runs the two index pages against templates cut down to bare NAME=value; tokens and checks the
// text that comes out. A test first changes teams of the fixture's league or gives them history
// rows, then asks for page type 75 (all teams) or 76 (one team). The result is a string of that
// moment, so a change made later shows only when the page is asked for again. Most checks cut out
// one line of the page first, so that a value found there belongs to the right team or season.
constexpr int32_t TEAM_INDEX_YEAR = league_fixture::SEASON_YEAR;

class TeamIndexPagesTest : public HistoryPagesFixture {
protected:
    TeamIndexPagesTest()
    {
        for (const char *name : {"history_teams_sub_menu.tpl", "history_teams_sub_menu2.tpl",
                                 "history_teams_sub_menu3.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_all_teams_table_start.tpl", "<table>\n");
        report_templates::write_template_file("history_all_teams_headline.tpl", "<title [%Title]>\n");
        report_templates::write_template_file("history_all_teams_table_end.tpl", "</table>\n");
        // The order of the tokens matters to the tests: CLASS stands first so that a check can ask
        // whether a line starts with it, and Playoffs, Champion and similar neighbours are
        // searched as one piece.
        show_tokens("history_all_teams_line.tpl",
                    {"CLASS", "Team_Name", "Years", "Record", "WinPct", "Playoffs", "Champion", "OtherNames",
                     "TEAM_BG_COLOR"},
                    "\n");
        report_templates::write_template_file("history_team_index_table_start.tpl", "<start [%TITLE]>\n");
        report_templates::write_template_file("history_team_index_headline.tpl", "<heads>\n");
        show_tokens("history_team_index_line.tpl",
                    {"CLASS", "Year", "W", "L", "WPct", "Finish", "GB", "ExpRecord", "Diff", "Playoffs", "Champion",
                     "Attendance", "Payroll", "Balance"},
                    "\n");
        // The foot of the table carries the totals on a line of its own, which the tests find by
        // TotalW=.
        show_tokens("history_team_index_table_end.tpl",
                    {"TotalW", "TotalL", "TotalWPct", "TotalExpRecord", "TotalPlayoffs", "TotalChampion",
                     "TotalAttendance", "TotalPayroll", "TotalBalance"},
                    "\n");
    }

    // The league is an argument because a team may have played elsewhere before, and the name
    // because it may have been called something else. The nickname is copied from the team as it
    // is now, so a row named Riverside for the Otters reads Riverside Otters.
    static TEAM_HISTORY &add_row(TEAM &team, int32_t year, int32_t league_id, const char *name, int16_t w, int16_t l)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->year = year;
        row->league_id = league_id;
        row->team_id = team.team_id;
        row->name.set(name);
        row->nickname.set(team.nickname.c_str());
        row->w = w;
        row->l = l;
        row->g = static_cast<int16_t>(w + l);
        // The cast keeps the division from being a whole-number one, and a row without a decision
        // gets 0 instead of a division by zero.
        row->pct = w + l > 0 ? static_cast<double>(w) / (w + l) : 0;
        TEAM_HISTORY *added = row.get();
        team.history.add(std::move(row));
        return *added;
    }

    // Each team made here has the nickname Comets, which is why Alder Creek is later looked up as
    // Alder Creek Comets. The pointer is taken before the move empties the unique_ptr.
    TEAM &add_team(const char *name, const char *abbr)
    {
        auto team = std::make_unique<TEAM>(name, abbr, "Comets");
        team->league_id = 1;
        TEAM *added = team.get();
        league.add_team(std::move(team));
        return *added;
    }

    // The all-teams page has no team to name, so it passes -1 in that place.
    std::string all_teams() { return content_of(history_page(page(75, 1, -1))); }
    std::string team_index(int32_t team_id) { return content_of(history_page(page(76, 1, team_id))); }
    static std::string page(int32_t type, int32_t league_id, int32_t team_id)
    {
        return make_history_report("", type, league_id, -1, -1, team_id, -1, -1, -1, -1);
    }
    // The line of the page that holds the piece.
    static std::string line_with(const std::string &text, const std::string &piece)
    {
        // Only the first place where the piece occurs counts, so the piece must be distinctive
        // enough to hit the wanted line first. An absent piece gives an empty string, which then
        // fails the check that uses it.
        const size_t at = text.find(piece);
        if (at == std::string::npos)
            return {};
        // Without a newline before the piece the line starts at 0, otherwise one past that
        // newline. In "ab\ncd\n" the piece "d" is at 4 and the newline before it at 2, so the line
        // starts at 3 and is 5 - 3 = 2 long: "cd". A last line without a newline runs to the end
        // of the text, as substr cuts an overlong count.
        const size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        return text.substr(start, text.find('\n', at) - start);
    }
};

TEST_F(TeamIndexPagesTest, AllTeamsListTheActiveFranchisesInNameOrderAndNeverAnAllStarTeam)
{
    // The name sorts ahead of Easton, so if this team slipped in it would also take the first,
    // shaded line.
    TEAM &stars = add_team("Aardvark All-Stars", "AAS");
    stars.allstar_team = 1;
    const std::string page = all_teams();
    // No team is inactive here, so the second table is left out together with its title.
    EXPECT_EQ(times_in(page, "<title "), 1);
    EXPECT_NE(page.find("<title Active Franchises>"), std::string::npos);
    EXPECT_EQ(page.find("All-Stars"), std::string::npos);
    // Easton, Harbourton, Millbrook, Stonefield; the first line shaded.
    const size_t easton = page.find("Team_Name=Easton Pilots;");
    const size_t harbour = page.find("Team_Name=Harbourton Gulls;");
    const size_t mill = page.find("Team_Name=Millbrook Otters;");
    const size_t stone = page.find("Team_Name=Stonefield Rams;");
    ASSERT_NE(easton, std::string::npos);
    EXPECT_TRUE(easton < harbour && harbour < mill && mill < stone);
    EXPECT_EQ(line_with(page, "Easton Pilots").rfind("CLASS=g;", 0), 0u);
    EXPECT_EQ(line_with(page, "Harbourton Gulls").rfind("CLASS=;", 0), 0u);
    // This test gives Easton no history rows, so its whole record is that of the running season.
    const TEAM &easton_team = *league.get_team(2);
    EXPECT_NE(line_with(page, "Easton Pilots")
                  .find("Record=" + std::to_string(easton_team.w) + "-" + std::to_string(easton_team.l) + ";"),
              std::string::npos);
}

TEST_F(TeamIndexPagesTest, AnInactiveTeamShowsOnlyUnderEarlierFranchisesAndAMovedTeamCountsOnlyThisLeague)
{
    TEAM &gone = add_team("Alder Creek", "ALD");
    gone.deleted = 1;
    add_row(gone, TEAM_INDEX_YEAR - 2, 1, "Alder Creek", 70, 92);
    // Both flags are set: being inactive must not bring an all-star team back through the second
    // table.
    TEAM &stars = add_team("Zenith All-Stars", "ZAS");
    stars.allstar_team = 1;
    stars.deleted = 1;
    add_row(stars, TEAM_INDEX_YEAR - 2, 1, "Zenith All-Stars", 1, 0);
    // Millbrook came from league 2 as Oldtown and played here as Riverside first.
    TEAM &moved = *league.get_team(3);
    moved.w = 10;
    moved.l = 5;
    // Were this row of league 2 counted, the record would be 281-220 instead of 181-158, and the
    // playoffs 3 instead of 2.
    add_row(moved, TEAM_INDEX_YEAR - 3, 2, "Oldtown", 100, 62).made_playoffs = 1;
    add_row(moved, TEAM_INDEX_YEAR - 2, 1, "Riverside", 81, 81).made_playoffs = 1;
    TEAM_HISTORY &last = add_row(moved, TEAM_INDEX_YEAR - 1, 1, "Millbrook", 90, 72);
    last.made_playoffs = 1;
    last.won_playoffs = 1;

    const std::string page = all_teams();
    const size_t earlier = page.find("<title Earlier Franchises>");
    // This has to stop the test, since a missing title gives npos, and any position found would
    // then count as lying before it.
    ASSERT_NE(earlier, std::string::npos);
    EXPECT_LT(page.find("<title Active Franchises>"), earlier);
    // Once on the whole page means the team is not in the active table as well.
    EXPECT_EQ(times_in(page, "Alder Creek"), 1);
    EXPECT_GT(page.find("Team_Name=Alder Creek Comets (Inactive);"), earlier);
    EXPECT_EQ(page.find("Zenith"), std::string::npos);
    // The alternation restarts in the second table.
    EXPECT_EQ(line_with(page, "Alder Creek").rfind("CLASS=g;", 0), 0u);
    // First and last year are both written even when they are the same, and an inactive team's
    // years end with its last row, not with the running season.
    EXPECT_NE(line_with(page, "Alder Creek").find("Years=" + std::to_string(TEAM_INDEX_YEAR - 2) + "-" +
                                                 std::to_string(TEAM_INDEX_YEAR - 2) + ";"),
              std::string::npos);

    const std::string millbrook = line_with(page, "Team_Name=Millbrook Otters;");
    // 81 + 90 + the running 10 wins; 81 + 72 + 5 losses; two appearances, one title.
    EXPECT_NE(millbrook.find("Record=181-158;"), std::string::npos) << millbrook;
    EXPECT_NE(millbrook.find("Playoffs=2;Champion=1;"), std::string::npos) << millbrook;
    // Names of this league only, the present one left out.
    EXPECT_NE(millbrook.find("OtherNames=Riverside Otters;"), std::string::npos) << millbrook;
}

TEST_F(TeamIndexPagesTest, TheTeamIndexShowsEachSeasonFromItsFirstRowToTheRunningSeasonWithTotals)
{
    TEAM &team = *league.get_team(1);
    team.w = 20;
    team.l = 10;
    team.g = 30;
    team.pct = 20.0 / 30;
    team.gb = 0;
    team.finances.gate_revenue = 5000;
    team.finances.other_revenue = 700000;   // never in a balance
    team.finances.player_expenses = 3000;
    team.finances.attendance = 1200;
    TEAM_HISTORY &first = add_row(team, TEAM_INDEX_YEAR - 2, 1, "Harbourton", 80, 82);
    first.gb = 2.5;
    first.pos = 2;
    first.finances.gate_revenue = 10000;
    first.finances.media_revenue = 2000;
    first.finances.other_revenue = 900000;
    first.finances.stadium_expenses = 1000;
    first.finances.attendance = 1500000;
    // Equal runs make the expected record half of the 162 games, 81-81. The team won 80, so the
    // difference below is 80 - 81 = -1.
    first.batting.r = 700;   // as many runs as allowed: an even expected record
    first.pitching.r = 700;
    TEAM_HISTORY &second = add_row(team, TEAM_INDEX_YEAR - 1, 1, "Harbourton", 90, 72);
    second.gb = 0.5;
    second.made_playoffs = 1;
    second.finances.attendance = 1000000;

    const std::string page = team_index(1);
    // Two archived rows and the running season, which has no row and is read from the team itself.
    EXPECT_EQ(times_in(page, "Year="), 3);
    const std::string y1 = line_with(page, "Year=" + std::to_string(TEAM_INDEX_YEAR - 2) + ";");
    const std::string y2 = line_with(page, "Year=" + std::to_string(TEAM_INDEX_YEAR - 1) + ";");
    const std::string y3 = line_with(page, "Year=" + std::to_string(TEAM_INDEX_YEAR) + ";");
    // The two bytes are the one-half sign in UTF-8. 2.5 games become 2 and the sign, 0.5 the sign
    // alone without a leading zero, and 0 a dash.
    EXPECT_NE(y1.find(std::string("GB=2\xC2\xBD;")), std::string::npos) << y1;
    EXPECT_NE(y2.find(std::string("GB=\xC2\xBD;")), std::string::npos) << y2;
    EXPECT_NE(y3.find("GB=-;"), std::string::npos) << y3;
    EXPECT_EQ(y1.rfind("CLASS=g;", 0), 0u);
    EXPECT_EQ(y2.rfind("CLASS=;", 0), 0u);
    EXPECT_NE(y1.find("Finish=2nd;"), std::string::npos) << y1;
    EXPECT_NE(y1.find("ExpRecord=81-81;Diff=-1;"), std::string::npos) << y1;
    // A season without playoffs or title has a single space in the cell, not an empty value.
    EXPECT_NE(y1.find("Playoffs= ;Champion= ;"), std::string::npos) << y1;
    EXPECT_NE(y2.find("Playoffs=X;Champion= ;"), std::string::npos) << y2;
    // Balances without other revenue; the running season from the team's figures now.
    EXPECT_NE(y1.find(std::string("Balance=") + league.format_money(11000).c_str() + ";"), std::string::npos) << y1;
    EXPECT_NE(y1.find("Attendance=1,500,000;"), std::string::npos) << y1;
    EXPECT_NE(y3.find("W=20;L=10;"), std::string::npos) << y3;
    // The payroll is the player expenses alone, and the balance is 5000 of gate revenue less those
    // 3000, with the 700000 left out.
    EXPECT_NE(y3.find(std::string("Payroll=") + league.format_money(3000).c_str() + ";"), std::string::npos) << y3;
    EXPECT_NE(y3.find(std::string("Balance=") + league.format_money(2000).c_str() + ";"), std::string::npos) << y3;
    EXPECT_NE(y3.find("Attendance=1,200;"), std::string::npos) << y3;

    const std::string totals = line_with(page, "TotalW=");
    // Wins are 80 + 90 + 20 = 190 and losses 82 + 72 + 10 = 164. The percentage comes from these
    // sums, 190 / 354 = .537, and is not a mean of the seasons' percentages.
    EXPECT_NE(totals.find("TotalW=190;TotalL=164;TotalWPct=.537;"), std::string::npos) << totals;
    // Attendance is 1,500,000 + 1,000,000 + 1,200. Of the two semicolons after the payroll, the
    // first belongs to the entity and the second ends the token.
    EXPECT_NE(totals.find("TotalPlayoffs=1;TotalChampion=0;TotalAttendance=2,501,200;TotalPayroll=&nbsp;;"),
              std::string::npos)
        << totals;
    // 11000 from the first season, nothing from the second, which was given no money, and 2000
    // from the running one.
    EXPECT_NE(totals.find(std::string("TotalBalance=") + league.format_money(13000).c_str() + ";"),
              std::string::npos)
        << totals;
}

TEST_F(TeamIndexPagesTest, ATeamInItsFirstSeasonShowsOneRunningLineAndNoWinPctWithoutADecision)
{
    // No history row is added, so the running season is both the first and the last line.
    TEAM &team = *league.get_team(2);
    team.w = 3;
    team.l = 4;
    team.g = 7;
    std::string page = team_index(2);
    EXPECT_EQ(times_in(page, "Year="), 1);
    EXPECT_NE(line_with(page, "Year=" + std::to_string(TEAM_INDEX_YEAR) + ";").find("W=3;L=4;"), std::string::npos) << page;
    // The same team is cleared and its page written anew. With no wins and no losses there is
    // nothing to divide by, so the total percentage is empty and not .000.
    team.w = 0;
    team.l = 0;
    team.g = 0;
    page = team_index(2);
    EXPECT_NE(page.find("TotalW=0;TotalL=0;TotalWPct=;"), std::string::npos) << page;
}

TEST_F(TeamIndexPagesTest, BothWritersRefuseWhatTheyCannotShow)
{
    // An unknown league or team gets head and foot only.
    EXPECT_EQ(content_of(history_page(page(75, 9, -1))), "");
    // Neither number is the id of a team in the fixture's league.
    for (const int32_t team_id : {0, 99})
        EXPECT_EQ(content_of(history_page(page(76, 1, team_id))), "") << team_id;
    // This team exists but now belongs to league 9, so asking for it under league 1 must give
    // nothing.
    league.get_team(4)->league_id = 9;
    EXPECT_EQ(content_of(history_page(page(76, 1, 4))), "");
    // Here the writers are called directly, without going through a page name; with no league they
    // report failure through their return value.
    EXPECT_FALSE(write_history_all_teams_index(nullptr, 1));
    EXPECT_FALSE(write_history_team_index(nullptr, 1));
}

}   // namespace
