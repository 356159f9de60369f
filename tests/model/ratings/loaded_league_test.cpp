// loaded_league_test.cpp - the ratings rules' leagues come from the loaded
// database's world, cached or not, and nothing comes without one.
#include "model/ratings/loaded_league.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/loaded_league.h"

namespace {

TEST_F(LoadedLeagueFixture, TheLoadedLeagueIsTheWorldsAnswerCachedOrNot)
{
    LEAGUE *first = add_league();
    LEAGUE *high = add_league();
    high->league_id = 250;   // beyond the cache: walked each time
    struct CASE {
        int32_t id;
        const LEAGUE *league;
    };
    const CASE cases[] = {{1, first}, {1, first}, {250, high}, {250, high}, {2, nullptr}, {0, nullptr}, {-1, nullptr}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(get_loaded_league(c.id), c.league);
        EXPECT_EQ(get_loaded_league(c.id), loaded.get_league(c.id));
    }
    // A league gone from the list, and its cache entry with it, is gone.
    loaded.world->leagues.remove(0);
    loaded.world->league_cache[1] = nullptr;
    EXPECT_EQ(get_loaded_league(1), nullptr);

    // Without a world, or without a database, there is no league.
    std::unique_ptr<WORLD> world = std::move(loaded.world);
    EXPECT_EQ(get_loaded_league(250), nullptr);
    loaded.world = std::move(world);
    app_state.database = nullptr;
    EXPECT_EQ(get_loaded_league(250), nullptr);
}

} // namespace
