// history_index_pages_test.cpp - the history index of the leagues (deleted
// ones with seasons, unknown parents) and a league's index of its seasons
// (sub leagues then and now, champions, the hint).
#include "reports/history/history_index_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "reports/history/history_report.h"

namespace {

// Checks the index of all leagues, type 52, and one league's index of its seasons, type 53, by
// writing the pages and reading them back. The constructor reduces the templates to markers and
// token lists, so that the chosen layout and each value can be seen. Past seasons are added to the
// fixture league by a helper. Within a test the league is changed step by step, so later
// expectations rest on the earlier changes.
class HistoryIndexPagesTest : public HistoryPagesFixture {
protected:
    HistoryIndexPagesTest()
    {
        report_templates::write_template_file("history_index_table_start.tpl", "");
        report_templates::write_template_file("history_index_headline.tpl", "<heads>\n");
        report_templates::write_template_file("history_index_table_end.tpl", "<end>\n");
        show_tokens("history_index_dataline.tpl", {"CLASS", "ID", "Name", "FromTo", "ParentLeagueID", "ParentLeagueName"},
                    "\n");
        // The league index: its menus out of the way, its lines shown.
        for (const char *name : {"history_teams_sub_menu.tpl", "history_player_sub_menu.tpl",
                                 "history_players_by_letter_sub_menu2.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_league_index_table_start.tpl", "<start [%TITLE] [%SUBTITLE]>\n");
        // The markers of the two headers show which layout the writer chose, the one for a single
        // sub league or the one for two.
        report_templates::write_template_file("history_league_index_header1.tpl", "<one>\n");
        report_templates::write_template_file("history_league_index_header2.tpl", "<two>\n");
        report_templates::write_template_file("history_league_index_table_end.tpl", "<end>\n");
        report_templates::write_template_file("history_hint_line.tpl", "<hint [%HINT]>\n");
        show_tokens("history_league_index_dataline1.tpl",
                    {"CLASS", "Year", "Lg1_Abbr", "Lg1_ID", "Champion1_ID", "Champion1_Name", "LINKCLASS1"}, "\n");
        show_tokens("history_league_index_dataline2.tpl",
                    {"CLASS", "Year", "Lg1_Abbr", "Champion1_ID", "LINKCLASS1", "Lg2_Abbr", "Lg2_ID", "LINKCLASS2"},
                    "\n");
    }

    std::string page(int32_t type)
    {
        // Each call writes the page anew, so it can be called again after a change to the league.
        return content_of(history_page(make_history_report("", type, 1, -1, -1, -1, -1, -1, -1, -1)));
    }

    // The season's sub leagues are left as constructed, without names set here; only their number
    // matters to the tests. The reference holds until the league's histories are cleared.
    LEAGUE_HISTORY &add_season(int32_t year, int sub_leagues, int32_t champion = 0)
    {
        auto season = std::make_unique<LEAGUE_HISTORY>();
        season->year = year;
        season->winner = champion;
        for (int s = 0; s < sub_leagues; ++s)
            season->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
        // The pointer is taken before the move, which leaves "season" null.
        LEAGUE_HISTORY *added = season.get();
        fixture_league().histories.add(std::move(season));
        return *added;
    }
};

}   // namespace

TEST_F(HistoryIndexPagesTest, TheIndexListsLiveLeaguesAndDeletedOnesWithSeasons)
{
    // A league without past seasons spans the current year alone, 2031-2031.
    EXPECT_EQ(page(52), "<heads>\nCLASS=g;ID=1;Name=Fixture League;FromTo=2031-2031;ParentLeagueID=;ParentLeagueName=;\n<end>\n");
    fixture_league().parent_league_id = 7;   // no such league
    fixture_league().league_inactive = 1;
    // An inactive league with no recorded season drops out of the index, and only the frame of the
    // table is left.
    EXPECT_EQ(page(52), "<heads>\n<end>\n");
    // One recorded season brings the inactive league back, now from 2029. Its parent's number 7 is
    // printed, but the name stays empty because there is no such league.
    add_season(2029, 1);
    EXPECT_EQ(page(52), "<heads>\nCLASS=g;ID=1;Name=Fixture League;FromTo=2029-2031;ParentLeagueID=7;ParentLeagueName=;\n<end>\n");
}

TEST_F(HistoryIndexPagesTest, TheLeagueIndexHasASeasonLineFromTheFirstRecordToNow)
{
    fixture_league().abbr.set("FXL");
    // With the sub league's abbreviation empty, the league's own FXL has to appear in its place.
    fixture_league().get_sub_league(0)->abbr.set("");
    // With two rounds, the name at index 1 is that of the last one. Left empty, it makes the hint
    // say "World Championship".
    fixture_league().max_round = 2;
    fixture_league().round_names[1].set("");
    // A season of two sub leagues; one now.
    add_season(2030, 2, 3);
    // The layout follows the sub leagues of today, so 2030 is shown in the form for one although
    // its record holds two. Winner 3 appears by id and name, while the running year has id 0 and a
    // single space for the name.
    EXPECT_EQ(page(53), "<start Fixture League History Index>\n<one>\n"
                        "CLASS=g;Year=2030;Lg1_Abbr=FXL;Lg1_ID=0;Champion1_ID=3;Champion1_Name=Millbrook Otters;"
                        "LINKCLASS1=bold;\n"
                        "CLASS=;Year=2031;Lg1_Abbr=FXL;Lg1_ID=0;Champion1_ID=0;Champion1_Name= ;LINKCLASS1=bold;\n"
                        "<end>\n<hint Bold indicates World Championship Champion>\n");

    // Two sub leagues now, one in the record of 2030.
    fixture_league().histories.clear_elements();
    add_season(2030, 1, 3);
    auto second = std::make_unique<SUB_LEAGUE>();
    second->abbr.set("SEC");
    // From here on the league has two sub leagues, which switches the page to the second layout.
    fixture_league().sub_leagues.add(std::move(second));
    fixture_league().round_names[1].set("Final");
    const std::string two = page(53);
    // The record of 2030 has no second sub league, so its three Lg2 tokens are empty. In this
    // layout the season's winner 3 does not appear as the first champion: the id is 0 and the link
    // class a1, not bold.
    EXPECT_NE(two.find("<two>\nCLASS=g;Year=2030;Lg1_Abbr=FXL;Champion1_ID=0;LINKCLASS1=a1;Lg2_Abbr=;Lg2_ID=;"
                       "LINKCLASS2=;\nCLASS=;Year=2031;Lg1_Abbr=FXL;Champion1_ID=0;LINKCLASS1=bold;Lg2_Abbr=SEC;"
                       "Lg2_ID=1;LINKCLASS2=bold;\n"),
              std::string::npos)
        << two;
    EXPECT_NE(two.find("<hint Bold indicates Final Champion>"), std::string::npos);

    // A league without sub leagues: year and league alone.
    fixture_league().sub_leagues.clear_elements();
    // Only the current sub leagues were cleared. The record of 2030 still has one, yet every token
    // but the class and the year is blank.
    EXPECT_NE(page(53).find("<one>\nCLASS=g;Year=2030;Lg1_Abbr=;Lg1_ID=;Champion1_ID=;Champion1_Name=;LINKCLASS1=;\n"),
              std::string::npos);
}

TEST_F(HistoryIndexPagesTest, AnUnknownLeagueOrNoFileWritesNothing)
{
    EXPECT_FALSE(write_history_index(nullptr));
    // The league exists here, so the missing file alone makes the writer refuse.
    EXPECT_FALSE(write_history_league_index(nullptr, 1));
    EXPECT_EQ(content_of(history_page(make_history_report("", 53, 42, -1, -1, -1, -1, -1, -1, -1))), "");
}
