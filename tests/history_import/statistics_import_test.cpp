// statistics_import_test.cpp - a player's batting, pitching and fielding
// lines from his rows: equal to the rows in both database forms, and the
// derived counts, stints, outfield splits and position of their rules.
#include <gtest/gtest.h>

#include "player_steps.h"
#include "model/people/small_player_records.h"

namespace {

using StatisticsImport = HistoricalPlayerSteps;

// Checks that a player's database rows become batting, pitching and fielding lines, both from the
// CSV files and from the packed file made of them. A test loads one player's rows into an
// importer, creates an empty player for a season, runs the import steps and compares the resulting
// lines. Expected values come from the raw rows, where a missing or blank column counts as zero,
// or from small files the test writes itself. Those files have to be written before load(), which
// converts and reads them.
int field(const std::vector<std::string> &row, size_t n) { return n < row.size() ? std::atoi(row[n].c_str()) : 0; }

TEST_F(StatisticsImport, KnownPlayersLinesEqualHisRowsInBothForms)
{
    const auto batting = rows_of("Batting.csv", "ashgrab01");
    const auto pitching = rows_of("Pitching.csv", "merrimi01");
    const auto fielding = rows_of("Fielding.csv", "ashgrab01");
    // Without these checks a misspelt id would give no rows, and the comparisons below would pass
    // without comparing anything.
    ASSERT_FALSE(batting.empty());
    ASSERT_FALSE(pitching.empty());
    ASSERT_FALSE(fielding.empty());
    // The CSV round has to come first. The packed round creates the packed file, and nothing here
    // removes it again.
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        auto importer = load("ashgrab01", packed);
        auto hitter = new_player("ashgrab01", 1927);
        importer->import_batting_stats(hitter.get());
        importer->import_fielding_stats(hitter.get());
        ASSERT_EQ(hitter->batting_lines.count(), static_cast<int32_t>(batting.size()));
        ASSERT_EQ(hitter->batting_lines_2.count(), hitter->batting_lines.count());
        for (size_t i = 0; i < batting.size(); ++i) {
            const BASIC_BATTING_STATS &l = *hitter->batting_lines.get(static_cast<int32_t>(i));
            const auto &r = batting[i];
            // Lines count stints from 0 and rows from 1, hence the added 1. Column 6, the separate
            // count of games as a batter, is not compared.
            const std::vector<int> got = {l.year, l.stint + 1, l.g, l.ab, l.r, l.h, l.d, l.t, l.hr, l.rbi,
                                          l.sb, l.cs, l.bb, l.k, l.ibb, l.hp, l.sh, l.sf, l.gdp};
            const std::vector<int> want = {field(r, 1), field(r, 2), field(r, 5), field(r, 7), field(r, 8),
                                           field(r, 9), field(r, 10), field(r, 11), field(r, 12), field(r, 13),
                                           field(r, 14), field(r, 15), field(r, 16), field(r, 17), field(r, 18),
                                           field(r, 19), field(r, 20), field(r, 21), field(r, 22)};
            EXPECT_EQ(got, want) << "batting row " << i;
            // The league comes from the importer's league_id, which load() sets after reading the
            // rows.
            EXPECT_EQ(l.league_id, league->league_id);
            EXPECT_EQ(1, l.level_id);
            EXPECT_EQ(1, l.split_id);
        }
        ASSERT_EQ(hitter->fielding_lines.count(), static_cast<int32_t>(fielding.size()));
        for (size_t i = 0; i < fielding.size(); ++i) {
            const BASIC_FIELDING_STATS &l = *hitter->fielding_lines.get(static_cast<int32_t>(i));
            const auto &r = fielding[i];
            // Rows give playing time in outs, while a line holds whole innings in ip and the
            // remaining outs in ipf, so ip * 3 + ipf leads back to the row. Total chances have no
            // column of their own and are putouts plus assists plus errors.
            EXPECT_EQ((std::vector<int>{l.year, l.position, l.g, l.gs, l.ip * 3 + l.ipf, l.po, l.a, l.e, l.dp, l.tc}),
                      (std::vector<int>{field(r, 1), fielding_position_code(r[5].c_str()), field(r, 6), field(r, 7),
                                        field(r, 8), field(r, 9), field(r, 10), field(r, 11), field(r, 12),
                                        field(r, 9) + field(r, 10) + field(r, 11)}))
                << "fielding row " << i;
            EXPECT_EQ(0, l.split_id);
        }

        // False only means that nothing is converted again; in the second round the packed file
        // already exists from the hitter's load.
        auto pitcher_importer = load("merrimi01", false);
        auto pitcher = new_player("merrimi01", 1927);
        pitcher_importer->import_pitching_stats(pitcher.get());
        ASSERT_EQ(pitcher->pitching_lines.count(), static_cast<int32_t>(pitching.size()));
        for (size_t i = 0; i < pitching.size(); ++i) {
            const BASIC_PITCHING_STATS &l = *pitcher->pitching_lines.get(static_cast<int32_t>(i));
            const auto &r = pitching[i];
            // Columns 18 to 20, the opponents' average, the earned run average and the intentional
            // walks, are left out of the comparison.
            EXPECT_EQ((std::vector<int>{l.year, l.w, l.l, l.g, l.gs, l.cg, l.sho, l.s, l.ip * 3 + l.ipf, l.ha, l.er,
                                        l.hra, l.bb, l.k, l.wp, l.hp, l.bk, l.bf, l.gf, l.r}),
                      (std::vector<int>{field(r, 1), field(r, 5), field(r, 6), field(r, 7), field(r, 8), field(r, 9),
                                        field(r, 10), field(r, 11), field(r, 12), field(r, 13), field(r, 14),
                                        field(r, 15), field(r, 16), field(r, 17), field(r, 21), field(r, 22),
                                        field(r, 23), field(r, 24), field(r, 25), field(r, 26)}))
                << "pitching row " << i;
        }
    }
}

TEST_F(StatisticsImport, BattingAndPitchingDerivedCountsAndStints)
{
    const std::string batting_header = "playerID,yearID,stint,teamID,lgID,G,G_batting,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,"
                                       "SO,IBB,HBP,SH,SF,GIDP\n";
    // The first three rows have no strikeout count. 1910 gets an estimate of 41 and 1913 stays at
    // 0. In 1905 he has 100 hits in 100 at-bats, so no out is left that could be a strikeout. The
    // rows are not in order of year, and the lines keep the order of the file.
    write_file("Batting.csv", batting_header + "ashgrab01,1910,1,NYA,AL,100,,400,50,120,20,5,3,40,5,2,30,,,,,,\n"
                                               "ashgrab01,1913,1,NYA,AL,100,,400,50,120,20,5,3,40,5,2,30,,,,,,\n"
                                               "ashgrab01,1905,1,NYA,AL,100,,100,50,100,20,5,3,40,5,2,30,,,,,,\n"
                                               "ashgrab01,1926,1,NYA,AL,150,,500,80,150,20,5,3,40,5,2,60,50,7,5,3,4,9\n"
                                               "ashgrab01,1927,1,BOS,AL,50,,100,8,25,2,1,0,4,1,0,6,10,,,,,\n"
                                               "ashgrab01,1927,2,NYA,AL,60,,120,9,30,2,1,0,4,1,0,6,10,,,,,\n");
    // The first row leaves batters faced blank and the second gives 20, so one has to be derived
    // and the other taken over.
    write_file("Pitching.csv", "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,"
                               "ERA,IBB,WP,HBP,BK,BFP,GF,R,SH,SF,GIDP\n"
                               "ashgrab01,1926,1,NYA,AL,5,5,20,10,2,0,1,200,180,70,10,50,80,,,5,2,3,0,,4,80,,,\n"
                               "ashgrab01,1927,1,CHA,AL,1,0,3,0,0,0,0,9,3,1,0,1,2,,,,,,,20,1,1,,,\n");
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        auto importer = load("ashgrab01", packed);
        auto player = new_player("ashgrab01", 1927);
        importer->import_batting_stats(player.get());
        importer->import_pitching_stats(player.get());
        ASSERT_EQ(6, player->batting_lines.count());
        struct CASE { int line; int k; int pa; int stint; };
        // Appearances add walks, hit by pitch and both kinds of sacrifice to the at-bats: 500 + 60
        // + 5 + 3 + 4 = 572 for 1926. The 7 intentional walks are not added again.
        for (const CASE c : {CASE{0, 41, 430, 0}, CASE{1, 0, 430, 0}, CASE{2, 0, 130, 0}, CASE{3, 50, 572, 0},
                             CASE{4, 10, 106, 0}, CASE{5, 10, 126, 1}}) {
            const BASIC_BATTING_STATS &line = *player->batting_lines.get(c.line);
            EXPECT_EQ(c.k, line.k) << "line " << c.line;
            EXPECT_EQ(c.pa, line.pa) << "line " << c.line;
            EXPECT_EQ(c.stint, line.stint) << "line " << c.line;
        }
        // The stint-1 batting row of his season names his team before the pitching row does.
        EXPECT_STREQ("BOS", player->historical_team_id.c_str());
        ASSERT_EQ(2, player->pitching_lines.count());
        const BASIC_PITCHING_STATS &pitching = *player->pitching_lines.get(0);
        // 200 outs are 66 full innings with 2 outs left over.
        EXPECT_EQ(66, pitching.ip);
        EXPECT_EQ(2, pitching.ipf);
        // The blank count is made up of 200 outs, 180 hits, 50 walks, 3 hit batters and 5
        // intentional walks.
        EXPECT_EQ(438, pitching.bf);
        // At-bats are the outs and hits, 200 + 180. For the second line it is the 20 batters given
        // less 1 walk.
        EXPECT_EQ(380, pitching.ab);
        EXPECT_EQ(20, player->pitching_lines.get(1)->bf);   // given, not derived
        EXPECT_EQ(19, player->pitching_lines.get(1)->ab);
        EXPECT_EQ(2, player->pitching_lines_2.count());
    }
}

TEST_F(StatisticsImport, FieldingSplitsOutfieldRowsAndSetsThePositionFromNeutralRows)
{
    const std::string header = "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
    // The 1926 outfield row is shared out by games per field, 60 in left, none in centre and 40 in
    // right. The designated hitter's row has no outs, so his innings must be estimated.
    write_file("Fielding.csv", header + "ashgrab01,1926,1,NYA,AL,OF,100,90,2700,200,10,5,2,0\n"
                                        "ashgrab01,1925,1,NYA,AL,OF,100,90,2700,200,10,5,2,0\n"
                                        "ashgrab01,1927,1,NYA,AL,DH,20,20,,,,,,,,,,\n");
    write_file("FieldingOF.csv", "playerID,yearID,stint,Glf,Gcf,Grf\nashgrab01,1926,1,60,0,40\n");
    // These rows feed the third list of fielding lines, the position and the real ratings. The
    // first row carries five extra columns after ZR; the catcher's row ends early and still gets a
    // record.
    write_file("Fielding2.csv", header + "ashgrab01,1926,1,NYA,AL,1B,30,30,810,300,20,2,30,0,,,,,1.1,1.2,0.9,1.3,1.0\n"
                                         "ashgrab01,1926,1,NYA,AL,C,30,30,810,200,20,2,3,4\n"
                                         "ashgrab01,1927,1,NYA,AL,DH,10,10,,,,,,,,,,\n");
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        auto importer = load("ashgrab01", packed);
        auto player = new_player("ashgrab01", 1927);
        importer->import_fielding_stats(player.get());
        // The 1925 "OF" row has no outfield row: no line.
        ASSERT_EQ(3, player->fielding_lines.count());
        struct CASE { int position; int g; int gs; int ip; int po; int a; int e; int dp; int tc; };
        // Left field gets 0.6 of the row: 2700 outs are 900 innings, so 540, and 2 double plays
        // give 1.2, rounded to 1. Right field gets 0.4, where 0.8 also rounds to 1. Centre field
        // has no games and therefore no line. The designated hitter's 160 innings are 8 for each
        // of his 20 games.
        const CASE cases[] = {{7, 60, 54, 540, 120, 6, 3, 1, 129}, {9, 40, 36, 360, 80, 4, 2, 1, 86},
                              {10, 20, 20, 160, 0, 0, 0, 0, 0}};
        for (int i = 0; i < 3; ++i) {
            const BASIC_FIELDING_STATS &l = *player->fielding_lines.get(i);
            const CASE &c = cases[i];
            EXPECT_EQ((std::vector<int>{c.position, c.g, c.gs, c.ip, c.po, c.a, c.e, c.dp, c.tc}),
                      (std::vector<int>{l.position, l.g, l.gs, l.ip, l.po, l.a, l.e, l.dp, l.tc}))
                << "line " << i;
        }
        EXPECT_EQ(3, player->fielding_lines_2.count());
        ASSERT_EQ(3, player->fielding_lines_3.count());
        // 30 games at first base and 30 at catcher: the smaller position.
        EXPECT_EQ(2, player->position);
        // The designated hitter's row has no real ratings.
        ASSERT_EQ(2, player->real_fielding_ratings.count());
        const REAL_FIELDING_RATINGS &first = *player->real_fielding_ratings.get(0);
        EXPECT_EQ(3, first.position);
        // The value is the row's count of outs, 810.
        EXPECT_EQ(810, first.value);
        EXPECT_DOUBLE_EQ(1.1, first.rating[0]);
        EXPECT_DOUBLE_EQ(1.2, first.rating[1]);
        // The third and fifth ratings are stored in exchanged order: the row reads 1.1, 1.2, 0.9,
        // 1.3, 1.0, and its last column lands here.
        EXPECT_DOUBLE_EQ(1.0, first.rating[2]);
        EXPECT_DOUBLE_EQ(1.3, first.rating[3]);
        EXPECT_DOUBLE_EQ(0.9, first.rating[4]);
        // The sixth rating is no column but the fielding average, (300 + 20) / (300 + 20 + 2).
        EXPECT_DOUBLE_EQ(320.0 / 322.0, first.rating[5]);
    }
}

TEST_F(StatisticsImport, PositionCodes)
{
    // The match is exact, so lower case "ss" is not recognised. Unknown and empty texts give 10,
    // and "OF" therefore gets the same code as "DH".
    const std::pair<const char *, int> cases[] = {{"P", 1}, {"C", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6},
                                                  {"LF", 7}, {"CF", 8}, {"RF", 9}, {"DH", 10}, {"OF", 10},
                                                  {"", 10}, {"ss", 10}};
    for (const auto &[text, code] : cases)
        EXPECT_EQ(code, fielding_position_code(text)) << text;
}

} // namespace
