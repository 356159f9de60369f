// involvement_cache_test.cpp - the line list builders and the player
// involvement caches: the caches answer every membership question as the
// scan does, count and walk the distinct players, and leave nothing behind
// when switched off or cancelled.
#include "model/people/involvement_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "queries_league_fixture.h"
#include "support/headless_platform.h"

namespace {

// Asks the same membership questions of a small six-player league with and without caches and
// compares the answers. The fixture's batting and pitching lines decide what a cache holds: one
// entry per player and season, walked in order of player id. The cached calls still answer while
// no cache exists, so a test can take its scanned answers first, build, and ask again. The cache
// switch outlives a single test, so the fixture's destructor turns it back on. The final test
// needs no cache and checks how a player's batting lines are filtered and sorted.
constexpr const char *CACHE_SWITCH = "use_player_involvement_caches";

// Traded, free-agent, retired, minor-league and deleted players over three
// seasons.
class InvolvementCaches : public QueriesLeagueFixture {
protected:
    // The tests name players by id, and ids follow the order of the add_player calls, from 1 to 6.
    // A new player belongs at the end, since one put in earlier would shift every expected id
    // after him.
    InvolvementCaches()
    {
        PLAYER &regular = add_player();
        regular.set_team(HAWKS, HAWKS, MAJOR_LEAGUE);
        for (int32_t year : {2006, 2007, 2008})
            bat(regular, year, HAWKS, 400);

        PLAYER &traded = add_player();
        traded.set_team(OWLS, OWLS, MAJOR_LEAGUE);
        // The last two arguments are the split and the stint. Two teams in one season put him in
        // both team caches for 2007.
        bat(traded, 2007, HAWKS, 200, 1, 0);
        bat(traded, 2007, OWLS, 150, 1, 1);
        bat(traded, 2008, OWLS, 300);

        PLAYER &free_agent = add_player();
        bat(free_agent, 2007, TRIPLE_A_HAWKS, 250);

        PLAYER &retired = add_player();
        retired.retired = 1;
        bat(retired, 2005, HAWKS, 500);

        PLAYER &pitcher = add_player(POSITION_PITCHER);
        pitcher.set_team(TRIPLE_A_OWLS, OWLS, MINOR_LEAGUE);
        pitch(pitcher, 2008, TRIPLE_A_OWLS, 80);
        pitch(pitcher, 2007, OWLS, 20);

        PLAYER &deleted = add_player();
        // His line stays in place, so a build that ignored the deleted mark would put id 6 into
        // the Hawks cache.
        bat(deleted, 2008, HAWKS, 100);
        deleted.deleted = 1;
    }
    ~InvolvementCaches() override
    {
        free_player_involvement_caches();
        app_state.config.set_for_run(CACHE_SWITCH, 1);
    }

    std::vector<PLAYER *> live_players()
    {
        std::vector<PLAYER *> players;
        // Ids start at 1, so the count itself is still an id to ask for.
        for (int32_t id = 1; id <= database.players_by_id.count(); ++id)
            if (PLAYER *player = database.get_player(id); player && !player->deleted)
                players.push_back(player);
        return players;
    }

    // Every team and league question of every player, in a fixed order.
    std::vector<bool> membership_answers()
    {
        std::vector<bool> answers;
        for (PLAYER *player : live_players()) {
            // Runs through every id between the two constants, so the teams need consecutive ids.
            // The years go one beyond the lines of 2005 to 2008 at both ends, which adds seasons
            // in which nobody played.
            for (int32_t team_id = HAWKS; team_id <= TRIPLE_A_OWLS; ++team_id)
                for (int32_t year = 2004; year <= 2009; ++year)
                    answers.push_back(player->played_for_team_in_year_cached(year, &team(team_id)));
            for (int32_t league_id : {MAJOR_LEAGUE, MINOR_LEAGUE})
                answers.push_back(player->played_in_league_cached(&league(league_id)));
        }
        return answers;
    }

    bool has_any_cache()
    {
        for (int32_t team_id = HAWKS; team_id <= TRIPLE_A_OWLS; ++team_id)
            if (team(team_id).player_involvement_cache)
                return true;
        return league(MAJOR_LEAGUE).player_involvement_cache || league(MINOR_LEAGUE).player_involvement_cache;
    }

    std::vector<int32_t> walk(PLAYER_INVOLVEMENT_CACHE *cache)
    {
        // The walk's position is kept in the cache itself. Without this reset a second walk would
        // go on from where the last one stopped.
        cache->read_index = -1;
        cache->last_player_id = -1;
        std::vector<int32_t> ids;
        // The count sets the number of steps. A null player becomes 0 in the list, so a walk that
        // ends too early fails the comparison instead of crashing the test.
        for (int32_t n = stats_list_count_players(cache); n > 0; --n) {
            const PLAYER *player = stats_list_next_player(cache);
            ids.push_back(player ? player->player_id : 0);
        }
        return ids;
    }
};

TEST_F(InvolvementCaches, AnswerAsTheScanDoes)
{
    // Must come before the build, because afterwards the same calls can use the caches and there
    // would be nothing independent to compare with.
    const std::vector<bool> scanned = membership_answers();
    ASSERT_TRUE(build_player_involvement_caches());
    ASSERT_TRUE(team(HAWKS).player_involvement_cache);
    EXPECT_EQ(membership_answers(), scanned);
    // The deleted player is in no cache.
    EXPECT_FALSE(player_involvement_cache_contains(team(HAWKS).player_involvement_cache.get(), 6));
}

TEST_F(InvolvementCaches, CountAndWalkTheDistinctPlayers)
{
    ASSERT_TRUE(build_player_involvement_caches());
    PLAYER_INVOLVEMENT_CACHE *hawks = team(HAWKS).player_involvement_cache.get();
    EXPECT_EQ(walk(hawks), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(stats_list_count_players(hawks), 3);   // three years of player 1 count once
    EXPECT_TRUE(player_involvement_cache_contains_year(hawks, 1, 2007));
    EXPECT_FALSE(player_involvement_cache_contains_year(hawks, 1, 2005));

    // The free agent comes in through his line, not through a team.
    const PLAYER_INVOLVEMENT_CACHE *minors = league(MINOR_LEAGUE).player_involvement_cache.get();
    EXPECT_TRUE(player_involvement_cache_contains_year(minors, 3, 2007));
    EXPECT_EQ(walk(league(MINOR_LEAGUE).player_involvement_cache.get()), (std::vector<int32_t>{3, 5}));
}

TEST_F(InvolvementCaches, AnAddAfterTheBuildKeepsTheOrder)
{
    ASSERT_TRUE(build_player_involvement_caches());
    PLAYER &free_agent = *database.get_player(3);
    // Player 3 has no Hawks line, so he has to go in between players 2 and 4. Both calls return
    // true: a repeated add counts as success although it stores nothing.
    ASSERT_TRUE(free_agent.add_to_involvement_caches(2009, MAJOR_LEAGUE, HAWKS));
    ASSERT_TRUE(free_agent.add_to_involvement_caches(2009, MAJOR_LEAGUE, HAWKS));   // once only
    PLAYER_INVOLVEMENT_CACHE *hawks = team(HAWKS).player_involvement_cache.get();
    EXPECT_TRUE(free_agent.played_for_team_in_year_cached(2009, &team(HAWKS)));
    EXPECT_TRUE(player_involvement_cache_contains(hawks, 4));
    EXPECT_EQ(walk(hawks), (std::vector<int32_t>{1, 2, 3, 4}));
    // Five entries from the build, three for player 1 and one each for players 2 and 4, plus the
    // single new one for 2009.
    EXPECT_EQ(hawks->entries.size(), 6u);
    EXPECT_FALSE(player_involvement_cache_add(hawks, nullptr, 2009));
}

TEST_F(InvolvementCaches, SwitchedOffOrCancelledLeaveNoCache)
{
    const std::vector<bool> scanned = membership_answers();

    app_state.config.set_for_run(CACHE_SWITCH, 0);
    EXPECT_FALSE(build_player_involvement_caches());
    EXPECT_FALSE(has_any_cache());
    EXPECT_EQ(membership_answers(), scanned);

    app_state.config.set_for_run(CACHE_SWITCH, 1);
    HEADLESS_BACKEND *backend = install_headless_platform();
    WINDOW_REQUEST request;
    request.width = 640;
    request.height = 480;
    ASSERT_TRUE(backend->open_window(request));
    // A held Escape key cancels the build. The caches must then be gone altogether, since a
    // half-filled one would answer no for players it had not reached.
    backend->set_key_held(VK_ESCAPE, true);
    EXPECT_FALSE(build_player_involvement_caches());
    EXPECT_FALSE(has_any_cache());
    EXPECT_EQ(membership_answers(), scanned);
    backend->set_key_held(VK_ESCAPE, false);
    EXPECT_TRUE(build_player_involvement_caches());

    // Comes last because the fixture's league is reached through this pointer; without a database
    // the build just returns false.
    app_state.database = nullptr;
    EXPECT_FALSE(build_player_involvement_caches());
}

using LineLists = QueriesLeagueFixture;

TEST_F(LineLists, SortByYearAndStintAndKeepToTheSplit)
{
    PLAYER &player = add_player();
    bat(player, 2008, OWLS, 300);
    bat(player, 2007, OWLS, 150, 1, 1);
    bat(player, 2007, HAWKS, 200, 1, 0);
    bat(player, 2007, HAWKS, 60, 2);
    bat(player, 2007, HAWKS, 5, 0);
    bat(player, 2006, TRIPLE_A_HAWKS, 400);

    // Starts with a null entry to show that the builder replaces the contents; if it appended, the
    // loop below would read through the null pointer.
    std::vector<BASIC_BATTING_STATS *> list{nullptr};
    // Year 0 and level 0 mean no limit, and the last argument keeps split 1, which drops the lines
    // with 60 and 5 at bats. The two 2007 lines were added in the wrong order, so 200 before 150
    // proves the sort by stint.
    player.get_batting_lines(&list, 0, 0, 1);
    std::vector<int> at_bats;
    for (const BASIC_BATTING_STATS *line : list)
        at_bats.push_back(line->ab);
    EXPECT_EQ(at_bats, (std::vector<int>{400, 200, 150, 300}));

    player.get_batting_lines(&list, 2007, LEAGUE_LEVEL_MAJOR, 1);
    EXPECT_EQ(list.size(), 2u);
    player.get_major_batting_lines(&list);
    EXPECT_EQ(list.size(), 3u);
    player.get_minor_batting_lines(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->ab, 400);
}

} // namespace
