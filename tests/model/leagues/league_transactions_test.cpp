// league_transactions_test.cpp - the league's transaction log, its copies to
// the managers of the teams a move names, and the league's text-file lines.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league_trans.h"
#include "model/people/human_manager.h"
#include "support/recording_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Gives the two eastern teams a human manager and leaves WEST_TEAM without one, so the tests can
// tell a team with nobody to copy to from one with a manager.
class LeagueTransactions : public RecordingLeagueFixture {
protected:
    LeagueTransactions()
    {
        // The cache hangs on the shared app_state, so the destructor takes it down again and each
        // test starts with an empty one.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        for (int32_t team_id : {EAST_TEAM, EAST_RIVAL}) {
            auto manager = std::make_unique<HUMAN_MANAGER>();
            // The pointer is taken before the move, which leaves manager empty. The id is read
            // through it once the database has the manager.
            HUMAN_MANAGER *added = manager.get();
            database.add_human_manager(std::move(manager));
            // The team has to point to its manager by id as well as be marked as human.
            team(team_id).human_team = 1;
            team(team_id).human_id = added->player_id;
            managers[team_id] = added;
        }
    }
    ~LeagueTransactions() override { app_state.txt_file_cache.reset(); }

    // Indexed by team id, so slot 0 stays null. The array has room for teams 1 and 2 only, and
    // WEST_TEAM, 3, must not be used as an index.
    HUMAN_MANAGER *managers[3] = {};
};

TEST_F(LeagueTransactions, MovesAreLoggedAndCopiedToTheManagersNamed)
{
    struct MOVE_CASE {
        uint8_t type;
        int32_t team_id, other_team_id;
        size_t east_copies, rival_copies;
    };
    // Type 1 reaches the managers of both teams, type 0 only the first team's. In the third case
    // the first team has no manager, so just the rival gets a copy. Ids 40 and -3 match no team:
    // the move is still logged, but nobody gets a copy.
    for (const MOVE_CASE &test : {MOVE_CASE{1, EAST_TEAM, EAST_RIVAL, 1, 1}, {0, EAST_TEAM, EAST_RIVAL, 1, 0},
                                  {2, WEST_TEAM, EAST_RIVAL, 0, 1}, {1, 40, -3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << int(test.type) << " " << test.team_id << " " << test.other_team_id);
        // Managers and league keep their entries from one case to the next, so both are emptied to
        // make the counts below belong to a single move.
        for (HUMAN_MANAGER *manager : {managers[EAST_TEAM], managers[EAST_RIVAL]})
            manager->transactions.clear();
        league->clear_transactions();
        league->add_transaction(77, test.team_id, test.type, test.other_team_id, "Round 1, Pick 3");
        ASSERT_EQ(league->transactions.count(), 1);
        const LEAGUE_TRANS &logged = *league->transactions.get(0);
        EXPECT_EQ(logged.player_id, 77);
        EXPECT_EQ(logged.team_id, test.team_id);
        EXPECT_EQ(logged.other_team_id, test.other_team_id);
        EXPECT_EQ(logged.trans_type, test.type);
        EXPECT_EQ(logged.other_side, 0);
        EXPECT_STREQ(logged.text.c_str(), "Round 1, Pick 3");
        EXPECT_TRUE(logged.date.same_day(world().current_date));
        // These stop the test on a wrong count, because the first copy is read by index below.
        ASSERT_EQ(managers[EAST_TEAM]->transactions.size(), test.east_copies);
        ASSERT_EQ(managers[EAST_RIVAL]->transactions.size(), test.rival_copies);
        if (test.east_copies) {
            EXPECT_EQ(managers[EAST_TEAM]->transactions[0]->other_side, 0);
        }
        if (test.rival_copies) {
            // The copy for the other team carries 1, which tells its reader that the move is seen
            // from the far side. The league's own entry and the first team's copy carry 0.
            EXPECT_EQ(managers[EAST_RIVAL]->transactions[0]->other_side, 1);
        }
    }
    league->clear_transactions();
    EXPECT_EQ(league->transactions.count(), 0);
}

TEST_F(LeagueTransactions, TextLinesGoToTheLeaguesFiles)
{
    EXPECT_TRUE(league->add_transactions_txt_line("Traded."));
    EXPECT_TRUE(league->add_all_transactions_txt_line("Signed."));
    EXPECT_TRUE(league->add_draft_log_txt_line("Pick 1."));
    // A null line counts as success but writes nothing, which is why the cache below holds three
    // items after four calls.
    EXPECT_TRUE(league->add_transactions_txt_line(nullptr));
    TXT_FILE_CACHE &cache = *app_state.txt_file_cache;
    ASSERT_EQ(cache.next_index(), 3);
    // In the order of the calls above: transactions, all transactions, draft log.
    const int32_t kinds[] = {4, 5, 8};
    for (int32_t i = 0; i < 3; ++i) {
        const TXT_FILE_CACHE_ITEM *item = cache.item(i);
        EXPECT_EQ(item->file_type, kinds[i]);
        EXPECT_EQ(item->owner_id, LEAGUE_ID);
        const std::string line = item->line_buffer.get();
        // The draft log is undated: nothing before the TAB.
        EXPECT_EQ(line.find('\t') > 0, i < 2) << line;
    }
}

} // namespace
