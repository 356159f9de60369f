// league_history_import_test.cpp - the earlier seasons of a historical
// league: an archive per season, the sub-league and division numbers of
// each era, one team record per franchise, standings and World Series.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"

namespace {

// A Teams.csv row: year, league, team, franchise, division, rank, games,
// wins, losses, World Series flag and name; the other columns 0.
std::string history_team_row(int year, const char *league, const char *team, const char *franchise, const char *division,
                     int games, int wins, int losses, const char *name, bool won_series = false)
{
    // Columns are set by index, so a row keeps 48 fields whatever the header above it names, and a
    // number that no test sets stays 0.
    std::vector<std::string> fields(48, "0");
    fields[0] = std::to_string(year);
    fields[1] = league;
    fields[2] = team;
    fields[3] = franchise;
    fields[4] = division;
    fields[5] = "1";
    fields[6] = std::to_string(games);
    fields[8] = std::to_string(wins);
    fields[9] = std::to_string(losses);
    fields[13] = won_series ? "Y" : "N";
    // The league total in StandingsChampionAndWorldSeries rests on this 4000: two AL teams in 1993
    // add up to 8000, and 8000 / 3 in whole numbers is 2666.
    fields[32] = "4000";
    fields[40] = name;
    fields[41] = "Park";
    fields[43] = "100";
    std::string line;
    // An empty division still gets its comma, so the columns after it stay in place. The test for
    // an empty line works because the first field, the year, is not empty.
    for (const std::string &field : fields)
        line += (line.empty() ? "" : ",") + field;
    return line + "\n";
}

// GoogleTest builds a new fixture for each test, so the tables and settings below are set afresh.
// A test may overwrite them before it calls import(), since the importer is made there.
class HistoricalLeagueHistory : public HistoricalDatabaseFixture {
protected:
    HistoricalLeagueHistory()
    {
        // Franchise ATL plays as BSN in 1899 and as ATL later, which tests the join by franchise.
        // LAD has a row in 1899 and none in 1995, so it has no team in the new league. Oakland
        // stands in the east in 1994 so that the AL of that year has two divisions.
        write_file("Teams.csv", "yearID,lgID,teamID,franchID,divID\n"
                                    + history_team_row(1899, "NL", "BSN", "ATL", "", 150, 95, 55, "Boston Beaneaters")
                                    + history_team_row(1899, "NL", "BRO", "LAD", "", 150, 101, 47, "Brooklyn Superbas")
                                    + history_team_row(1993, "AL", "SEA", "SEA", "W", 162, 82, 80, "Seattle Mariners")
                                    + history_team_row(1993, "AL", "OAK", "OAK", "W", 162, 68, 94, "Oakland Athletics")
                                    + history_team_row(1993, "NL", "ATL", "ATL", "W", 162, 104, 58, "Atlanta Braves", true)
                                    + history_team_row(1994, "AL", "SEA", "SEA", "W", 112, 49, 63, "Seattle Mariners")
                                    + history_team_row(1994, "AL", "OAK", "OAK", "E", 114, 51, 63, "Oakland Athletics")
                                    + history_team_row(1995, "AL", "SEA", "SEA", "W", 144, 79, 66, "Seattle Mariners")
                                    + history_team_row(1995, "AL", "OAK", "OAK", "W", 144, 67, 77, "Oakland Athletics")
                                    + history_team_row(1995, "NL", "ATL", "ATL", "E", 144, 90, 54, "Atlanta Braves"));
        // The 1899 row is there to be passed over: that season must end up without a fixture. The
        // 1993 row gives the one pairing the tests expect, Atlanta over Seattle by 4 to 2.
        write_file("SeriesPost.csv", "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n"
                                         "1899,WS,BRO,NL,BSN,NL,4,0,0\n"
                                         "1993,WS,ATL,NL,SEA,AL,4,2,0\n");
        // With 1995 as the import season the archives end at 1994, and the 1995 rows give the new
        // league its teams.
        loaded.historical_season = 1995;
        loaded.historical_complete_history = 1;
    }

    // The structure comes first, because it creates the league and its teams that the history is
    // then attached to. EXPECT_TRUE is used since an ASSERT macro cannot return from a function
    // with a result. The league belongs to the world and outlives the local importer.
    LEAGUE *import()
    {
        HISTORICAL_IMPORTER importer(&loaded);
        EXPECT_TRUE(importer.import_league_structure());
        importer.import_league_history();
        return loaded.world->get_league(importer.league_id);
    }

    // Returns nullptr for a year without an archive. The tests use the result unchecked, so they
    // must ask for years from 1871 to 1994.
    const LEAGUE_HISTORY *season(const LEAGUE &league, int32_t year) const
    {
        for (int32_t i = 0; i < league.histories.count(); ++i)
            if (league.histories.get(i)->year == year)
                return league.histories.get(i);
        return nullptr;
    }

    // Finds the franchise's team first and then its row of the year; nullptr means that either is
    // missing. With true as the last argument the search also finds a team marked deleted, such as
    // LAD.
    const TEAM_HISTORY *row_of(const char *franchise, int32_t league_id, int32_t year) const
    {
        const TEAM *team = loaded.find_team_by_historical_franchise_id(franchise, league_id, true);
        for (int32_t i = 0; team && i < team->history.count(); ++i)
            if (team->history.get(i)->year == year)
                return team->history.get(i);
        return nullptr;
    }
};

TEST_F(HistoricalLeagueHistory, EverySeasonBeforeTheImportYearIsArchived)
{
    const LEAGUE *league = import();
    ASSERT_NE(league, nullptr);
    // Both ends count, so 1871 to 1994 makes 124 archives, oldest first.
    ASSERT_EQ(league->histories.count(), 1994 - 1871 + 1);
    EXPECT_EQ(league->histories.get(0)->year, 1871);
    // A season without rows still has both sub-leagues, empty.
    const LEAGUE_HISTORY *empty = season(*league, 1950);
    ASSERT_EQ(empty->sub_leagues.count(), 2);
    EXPECT_EQ(empty->sub_leagues.get(0)->divisions.count(), 0);
    EXPECT_EQ(empty->fixtures.count(), 0);
    // The round's name is set even for a season that has no pairing.
    EXPECT_STREQ(empty->round_names[0].c_str(), "World Series");
}

TEST_F(HistoricalLeagueHistory, SubLeaguesDivisionsAndFranchisesByEra)
{
    const LEAGUE *league = import();
    const int32_t id = league->league_id;
    // The two numbers are those stored in the team's own row of that year, where from 1901 the AL
    // is 0 and the NL 1.
    struct CASE {
        const char *franchise;
        int32_t year;
        int32_t sub_league, division;
        const char *name;
    };
    const CASE cases[] = {
        {"ATL", 1899, 0, 0, "Boston"},    // the NL before 1901
        {"ATL", 1993, 1, 1, "Atlanta"},   // a western division before 1994
        {"SEA", 1993, 0, 1, "Seattle"},
        {"SEA", 1994, 0, 2, "Seattle"},   // from 1994 the third division
        {"OAK", 1994, 0, 0, "Oakland"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.franchise) + " " + std::to_string(c.year));
        const TEAM_HISTORY *row = row_of(c.franchise, id, c.year);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->sub_league_id, c.sub_league);
        EXPECT_EQ(row->division_id, c.division);
        // The row's name is the city alone: "Boston Beaneaters" is split, and the rest goes to the
        // nickname.
        EXPECT_STREQ(row->name.c_str(), c.name);
        EXPECT_EQ(row->league_id, id);
    }
    // The renamed franchise is one team; a franchise without a team of the
    // new league gets an inactive one.
    const TEAM *braves = loaded.find_team_by_historical_franchise_id("ATL", id, true);
    EXPECT_EQ(braves->deleted, 0);
    // The two rows are 1899 and 1993; 1995 is the import season and is not archived.
    EXPECT_EQ(braves->history.count(), 2);
    const TEAM *dodgers = loaded.find_team_by_historical_franchise_id("LAD", id, true);
    ASSERT_NE(dodgers, nullptr);
    EXPECT_EQ(dodgers->deleted, 1);
    EXPECT_STREQ(dodgers->nickname.c_str(), "Superbas");
    // The history's 1899 NL holds both teams in one division.
    const LEAGUE_HISTORY *early = season(*league, 1899);
    // In the archive the NL sits at position 1 in 1899 too, although the teams' own rows of that
    // year carry sub-league 0.
    ASSERT_EQ(early->sub_leagues.get(1)->divisions.count(), 1);
    EXPECT_EQ(early->sub_leagues.get(1)->divisions.get(0)->team_count(), 2);
    const LEAGUE_HISTORY *split = season(*league, 1994);
    // The archive holds just the divisions that have teams, so the west is at position 1 here
    // while Seattle's own row says division 2.
    ASSERT_EQ(split->sub_leagues.get(0)->divisions.count(), 2);
    EXPECT_STREQ(split->sub_leagues.get(0)->divisions.get(0)->name.c_str(), "Eastern Division");
    EXPECT_STREQ(split->sub_leagues.get(0)->divisions.get(1)->name.c_str(), "Western Division");
}

TEST_F(HistoricalLeagueHistory, StandingsChampionAndWorldSeries)
{
    const LEAGUE *league = import();
    const int32_t id = league->league_id;
    // Seattle won 82 and Oakland 68, both over 162 games, so Oakland is 14 back.
    EXPECT_DOUBLE_EQ(row_of("OAK", id, 1993)->gb, 14.0);
    EXPECT_DOUBLE_EQ(row_of("SEA", id, 1993)->gb, 0.0);
    // The gap is the difference in wins plus half the difference in games: 101 - 95 = 6, and both
    // played 150. Counting losses instead would give (6 + 8) / 2 = 7, because Brooklyn's wins and
    // losses add up to 148.
    EXPECT_DOUBLE_EQ(row_of("ATL", id, 1899)->gb, 6.0 + (150 - 150) / 2.0);
    EXPECT_DOUBLE_EQ(row_of("SEA", id, 1993)->pct, 82.0 / 162);
    // Seasons before 1903 have no pairing.
    EXPECT_EQ(season(*league, 1899)->fixtures.count(), 0);
    const LEAGUE_HISTORY *series = season(*league, 1993);
    const TEAM *braves = loaded.find_team_by_historical_franchise_id("ATL", id, true);
    EXPECT_EQ(series->winner, braves->team_id);
    ASSERT_EQ(series->fixtures.count(), 1);
    const PLAYOFF_FIXTURE &fixture = *series->fixtures.get(0);
    // The winner takes side 0, so result0 holds the winner's games and result1 the loser's.
    EXPECT_EQ(fixture.team_id0, braves->team_id);
    EXPECT_EQ(fixture.team_id1, loaded.find_team_by_historical_franchise_id("SEA", id, true)->team_id);
    EXPECT_EQ(fixture.winner, braves->team_id);
    EXPECT_EQ(fixture.result0, 4);
    EXPECT_EQ(fixture.result1, 2);
    EXPECT_EQ(fixture.best_of, 7);
    // The league totals add the sub-league's teams.
    EXPECT_EQ(series->pitching_stats[0].ip, 2 * 4000 / 3);
}

TEST_F(HistoricalLeagueHistory, NoEarlierSeasonNoHistory)
{
    // 1871 is the first season archived, so nothing lies before it. The league itself must still
    // be made, with an empty history.
    loaded.historical_season = 1871;
    write_file("Teams.csv", "yearID,lgID\n" + history_team_row(1871, "NL", "BS1", "BNA", "", 31, 20, 10, "Boston Red Stockings"));
    const LEAGUE *league = import();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->histories.count(), 0);
}

}   // namespace
