// world_retirements_save_test.cpp - a year's retirements leave no list
// naming a retired or deleted player, and survive a save and a load.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/saved_league.h"
#include "utilities/game_random.h"

namespace {

// An id of 0 is an empty slot and never counts as stale. Any other id does if its player is
// missing, retired or deleted.
bool names_gone_player(const DATABASE &database, int32_t id)
{
    const PLAYER *player = database.get_player(id);
    return id != 0 && (!player || player->retired || player->deleted);
}

// Every roster list, affiliate list and the active list, searched for
// retired or deleted players.
int count_stale_references(const DATABASE &database)
{
    int stale = 0;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        if (!team)
            continue;
        // Five lists of the same type are walked through pointers, so none of them is copied. A
        // further roster list of a team has to be added here to be covered.
        for (const auto *list : {&team->roster.read(), &team->active_roster, &team->roster_40_man, &team->disabled_list,
                                 &team->playoff_roster})
            for (int32_t id : *list)
                stale += names_gone_player(database, id) ? 1 : 0;
        // Affiliates are team ids, so they are checked against the teams: 0 is an empty place, and
        // an id with no team behind it is stale.
        for (int32_t affiliate_id : team->affiliate_team_ids)
            stale += affiliate_id != 0 && !database.get_team(affiliate_id) ? 1 : 0;
    }
    for (const PLAYER *player : database.active_players)
        stale += player->retired || player->deleted ? 1 : 0;
    return stale;
}

} // namespace

using WorldRetirementsSave = SavedLeagueFixture;

// Every player on a team is made old enough to retire, and half of them lose their career lines.
// Those must end up deleted, the others kept as retired, both in memory and after a save and a
// load.
TEST_F(WorldRetirementsSave, RetireesAreSavedAndTheDeletedGone)
{
    set_game_random_seed(31);
    league.world->delete_never_majors = 1;
    std::vector<int32_t> veterans;
    for (int32_t i = 0; i < league.players_by_id.count(); ++i) {
        PLAYER *player = league.players_by_id.get(i);
        if (!player || player->team_id == 0)
            continue;
        player->age = 46;
        player->experience = 20;
        player->contract_extension.years = 0;
        // Every other veteran never reached the majors.
        if (veterans.size() % 2 == 1) {
            // The size is read before the player is added, so the players at indexes 1, 3, 5 and
            // so on are emptied. The check after the run uses the same odd indexes.
            player->batting_lines.clear();
            player->pitching_lines.clear();
        }
        veterans.push_back(player->player_id);
    }
    ASSERT_GT(veterans.size(), 10u);

    league.world->retire_players(1);

    EXPECT_EQ(count_stale_references(league), 0);
    std::vector<int32_t> retired_ids;
    std::vector<int32_t> deleted_ids;
    for (size_t i = 0; i < veterans.size(); ++i) {
        const PLAYER *player = league.get_player(veterans[i]);
        // Deleted players are still found in memory at this point and carry the retired flag as
        // well; deleted is an extra mark.
        ASSERT_TRUE(player->retired) << veterans[i];
        (i % 2 == 1 ? deleted_ids : retired_ids).push_back(veterans[i]);
        EXPECT_EQ(player->deleted != 0, i % 2 == 1) << veterans[i];
    }

    ASSERT_TRUE(league.save_database(false));
    EXPECT_TRUE(std::filesystem::exists(folder() + "/retired.dat"));
    DATABASE opened{"Fixture.lg"};
    // The second database becomes the current one before it loads, and the first is put back at
    // the end, because the pointer would otherwise outlive the local object.
    app_state.database = &opened;
    ASSERT_TRUE(opened.load_database(true));
    for (int32_t id : retired_ids) {
        const PLAYER *player = opened.get_player(id);
        ASSERT_NE(player, nullptr) << id;
        EXPECT_TRUE(player->retired && !player->deleted) << id;
        EXPECT_EQ(player->retirement_year, league_fixture::SEASON_YEAR);
    }
    for (int32_t id : deleted_ids) {
        const PLAYER *player = opened.get_player(id);
        // After a load a deleted player may be absent altogether or present with his mark; both
        // count as gone.
        EXPECT_TRUE(!player || player->deleted) << id;
    }
    EXPECT_EQ(count_stale_references(opened), 0);
    opened.initialized = 0;
    app_state.database = &league;
}
