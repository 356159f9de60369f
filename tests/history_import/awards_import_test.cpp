// awards_import_test.cpp - the league's award winners and all-stars of its
// earlier seasons and a player's own award records from the award rows.
#include <gtest/gtest.h>

#include "model/leagues/league_history.h"
#include "model/people/award_kinds.h"
#include "model/people/small_player_records.h"
#include "player_steps.h"

namespace {

// Writes an awards file and an all-star file, then checks two imports of the same rows: one into
// the league's season history, the other into a player's own award list. The constructor writes
// both files before a test body runs, and each test then loads them through an importer. The
// expected slots and lists rest on the order of the rows, so moving or adding a row changes the
// results.
class AwardsImport : public HistoricalPlayerSteps {
protected:
    AwardsImport()
    {
        const std::string award_rows = "playerID,awardID,yearID,lgID,tie,notes\n"
                                       "ashgrab01,Gold Glove,1926,AL,,OF\n"
                                       "fenwibr01,Gold Glove,1926,AL,,OF\n"
                                       "gallogu01,Gold Glove,1926,AL,,OF\n"
                                       "ashgrab01,Gold Glove,1926,NL,,\n"
                                       "fenwibr01,Most Valuable Player,1926,XX,,\n"
                                       "gallogu01,MVP,1926,NL,,\n"
                                       "ashgrab01,Cy Young Award,1926,NL,,\n"
                                       "ashgrab01,most valuable player,1925,AL,,\n"
                                       "ashgrab01,Rookie of the Year,1927,AL,,\n";
        write_file("AwardsPlayers.csv", award_rows);
        // These make 32 rows for one season and league. ashgrab01 takes slot 0, the repeats of
        // fenwibr01 each take a slot of their own up to 29, and gallogu01 comes last, when the
        // slots are used up.
        std::string allstar_rows = "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\n"
                                   "ashgrab01,1926,0,NLS192607060,NYA,NL,1,1\n";
        for (int i = 0; i < 30; ++i)
            allstar_rows += "fenwibr01,1926,0,NLS192607060,NYA,NL,1,1\n";
        allstar_rows += "gallogu01,1926,0,NLS192607060,NYA,NL,1,1\n";
        write_file("AllstarFull.csv", allstar_rows);
    }
};

TEST_F(AwardsImport, LeagueHistoryTakesWinnersOutfieldSlotsAndThirtyAllStars)
{
    auto history = std::make_unique<LEAGUE_HISTORY>();
    history->year = 1926;
    // The list takes ownership on the next line, so a plain pointer is kept for reading the record
    // after the import.
    LEAGUE_HISTORY *season = history.get();
    league->histories.add(std::move(history));
    std::map<std::string, int32_t> ids;
    for (const char *id : {"ashgrab01", "fenwibr01", "gallogu01"}) {
        PLAYER *player = add_player(id);
        player->historical_id.set(id);
        ids[id] = player->player_id;
    }
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
    ASSERT_TRUE(importer->load_all_rows());
    importer->league_id = league->league_id;
    importer->import_league_awards();

    // Three AL winners share the position "OF", so they fill the outfield slots 7, 8 and 9 in row
    // order.
    EXPECT_EQ(ids["ashgrab01"], season->best_fielder_id[0][7]);
    EXPECT_EQ(ids["fenwibr01"], season->best_fielder_id[0][8]);
    EXPECT_EQ(ids["gallogu01"], season->best_fielder_id[0][9]);
    EXPECT_EQ(ids["ashgrab01"], season->best_fielder_id[1][0]);   // no position: slot 0
    EXPECT_EQ(ids["fenwibr01"], season->best_hitter_id[0]);       // "XX" is not "NL"
    EXPECT_EQ(ids["gallogu01"], season->best_hitter_id[1]);
    EXPECT_EQ(ids["ashgrab01"], season->best_pitcher_id[1]);
    EXPECT_EQ(ids["ashgrab01"], season->all_star[1][0]);
    EXPECT_EQ(ids["fenwibr01"], season->all_star[1][29]);         // the 31st, gallogu01, has no slot
    for (int32_t id : season->all_star[1])
        EXPECT_NE(ids["gallogu01"], id);
}

TEST_F(AwardsImport, PlayerAwardsOfEarlierSeasonsOnceEach)
{
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping the season" : "earlier seasons");
        // Set before the importer is loaded. The player is made for 1927, so this flag decides
        // whether the 1927 rookie award is expected.
        loaded.historical_keep_season_stats = keep;
        auto importer = load("ashgrab01");
        auto player = new_player("ashgrab01", 1927);
        importer->import_player_awards(player.get());
        importer->import_player_awards(player.get());   // a second run adds nothing
        std::vector<std::vector<int>> awards;
        for (int32_t i = 0; i < player->awards.count(); ++i) {
            const PLAYER_AWARD &a = *player->awards.get(i);
            EXPECT_EQ(league->league_id, a.league_id);
            EXPECT_EQ(a.year, a.season);
            EXPECT_EQ(1, a.day);
            awards.push_back({a.award_id, a.year, a.sub_league_id, a.position, a.month});
        }
        // Each entry is award, year, sub-league, position and month. "OF" is always 8 here,
        // although the league history puts the same ashgrab01 award in slot 7.
        std::vector<std::vector<int>> expected = {{AWARD_DEFENSE, 1926, 0, 8, 11},
                                                  {AWARD_DEFENSE, 1926, 1, 0, 11},
                                                  {AWARD_PITCHER_OF_THE_YEAR, 1926, 1, 0, 11}};
        if (keep)
            expected.push_back({AWARD_ROOKIE_OF_THE_YEAR, 1927, 0, 0, 11});
        // The comparison includes order, so the all-star entry must follow the rookie award when
        // there is one.
        expected.push_back({AWARD_ALL_STAR, 1926, 1, 0, 7});
        EXPECT_EQ(expected, awards);
    }
    auto importer = load("fenwibr01");
    auto player = new_player("fenwibr01", 1927);
    importer->import_player_awards(player.get());
    // Stops the test here if there are fewer than two awards, since the next line reads index 1.
    // Index 0 is left to the Gold Glove, whose row comes first.
    ASSERT_LE(2, player->awards.count());
    EXPECT_EQ(AWARD_HITTER_OF_THE_YEAR, player->awards.get(1)->award_id);   // "Most Valuable Player"
}

} // namespace
