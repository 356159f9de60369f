// organization_rosters_test.cpp - a small league of organisations, each
// with two affiliates filled as a new league fills its teams, whose rosters
// are chosen every day between its games: after each day nobody is on two
// teams' rosters, every active roster keeps its limit and holds nobody
// twice, and every player of an organisation is still in it. A season of
// the daily roster work ends with every list within its limit
// and every active and 40-man player on a major-league contract.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ai/front_office.h"
#include "ai/organization/affiliates.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/manage_roster.h"
#include "engine/engine_link.h"
#include "model/world/game_engine_link.h"
#include "support/farm_levels.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

// Installs the engine and then the front office before each test. The engine link is set through a
// free function and is not a member of the fixture, so the destructor puts it back to null;
// otherwise it would outlast the test.
class OrganizationRosters : public TestHomeFixture {
protected:
    OrganizationRosters()
    {
        install_game_engine();
        install_front_office();
    }
    ~OrganizationRosters() override { install_game_engine_link(nullptr); }
};

// Each day runs in a fixed order for one organisation after another: list its members, build its
// rosters, compare. The day's games come only after the last organisation, so they are played with
// the rosters just checked.
TEST_F(OrganizationRosters, AWeekOfDailyChoicesKeepsEveryRosterSound)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1104});
    ASSERT_TRUE(league.imported_world && league.scheduled);
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    add_farm_level(league, LEAGUE_LEVEL_DOUBLE_A);
    // Called after both levels are added, so that the players of both are there to be signed.
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        for (int32_t top_id : league.team_ids) {
            TEAM *top = database.get_team(top_id);
            // Refills top->players, which the loop below reads. This is the state before the
            // rosters are built, and the same call has to be repeated afterwards for the
            // comparison.
            top->get_organization_roster();
            std::map<int32_t, int> members;
            for (int32_t i = 0; i < top->players.count(); ++i)
                ++members[top->players.get_as<PLAYER>(i)->player_id];
            // Worked out once per organisation, under its own evaluator's id, ahead of the top
            // team's build and those of its affiliates.
            compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
            build_active_roster(top, false);
            for (int32_t affiliate_id : top->affiliate_team_ids)
                if (TEAM *affiliate = affiliate_id ? database.get_team(affiliate_id) : nullptr)
                    build_active_roster(affiliate, false);

            // Everybody is in the organisation still, on one roster, unless
            // released as a free agent.
            top->get_organization_roster();
            std::map<int32_t, int> after;
            for (int32_t i = 0; i < top->players.count(); ++i)
                ++after[top->players.get_as<PLAYER>(i)->player_id];
            for (const auto &[id, times] : after)
                EXPECT_EQ(times, 1) << "player " << id;
            // Checked in one direction only: a player who joined during the builds is no failure.
            // One who left passes only if his record still exists with team 0; a record that is
            // gone fails.
            for (const auto &[id, times] : members) {
                const PLAYER *player = database.get_player(id);
                EXPECT_TRUE(after.count(id) || (player && player->team_id == 0)) << "player " << id;
            }
            {
                std::map<int32_t, int> active;
                int count = 0;
                // An id of 0 is an empty slot and is not counted. The map's count is 1 at a
                // player's first slot and would be 2 at a second, which fails.
                for (int32_t id : top->active_roster)
                    if (id) {
                        ++count;
                        EXPECT_EQ(++active[id], 1);
                    }
                EXPECT_LE(count, league.league().rules_active_roster_limit);
                EXPECT_GT(count, 0);
            }
            for (int32_t affiliate_id : top->affiliate_team_ids) {
                const TEAM *affiliate = affiliate_id ? database.get_team(affiliate_id) : nullptr;
                if (!affiliate)
                    continue;
                // An affiliate is held to the limit of the league it plays in, not to that of its
                // top team's league.
                const LEAGUE *own = database.world->get_league(affiliate->league_id);
                int count = 0;
                for (int32_t id : affiliate->active_roster)
                    if (id) {
                        ++count;
                        EXPECT_EQ(database.get_player(id)->team_id, affiliate->team_id);
                    }
                EXPECT_LE(count, own->rules_active_roster_limit);
                EXPECT_GT(count, 0);
            }
        }
        league.play_day();
    }
    // Four teams play at most two games a day, so seven days give up to 14; more than 10 leaves
    // room for a few idle dates.
    EXPECT_GT(league.games_played(), 10);
}

TEST_F(OrganizationRosters, ASeasonOfDailyRosterWorkKeepsEveryListSound)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1111});
    ASSERT_TRUE(league.imported_world && league.scheduled);
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    add_farm_level(league, LEAGUE_LEVEL_DOUBLE_A);
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    int played = 0;
    // The cap of 200 days leaves 38 beyond the 162 games of a team. If games stay open, the loop
    // still ends and the check below reports it.
    while (league.open_games() > 0 && played < 200) {
        // Read once before the teams are managed, so all of them get the same flag on a given day.
        const bool first_of_month = league.world().current_date.day == 1;
        for (int32_t top_id : league.team_ids)
            manage_roster(database.get_team(top_id), true, !first_of_month, false);
        league.play_day();
        ++played;
    }
    EXPECT_EQ(league.open_games(), 0);
    // 4 teams times 162 games, halved because each game has two teams, is 324.
    EXPECT_EQ(league.games_played(), 324);

    // emplace refuses an id already present, so this also catches a player listed twice on one
    // team's roster.
    std::map<int32_t, int32_t> holder;   // player id -> the team whose roster holds him
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        if (!team)
            continue;
        SCOPED_TRACE(team->team_id);
        for (int32_t id : team->roster)
            if (id) {
                EXPECT_TRUE(holder.emplace(id, team->team_id).second) << "player " << id << " on two teams";
                EXPECT_EQ(database.get_player(id)->team_id, team->team_id) << "player " << id;
            }
        const LEAGUE *own = database.world->get_league(team->league_id);
        EXPECT_LE(team->count_active_roster(), own->rules_active_roster_limit);
        EXPECT_GT(team->count_active_roster(), 0);
        // Only teams without a parent are held to the 40-man limit and to major-league contracts.
        if (team->parent_team_id == 0) {
            EXPECT_LE(team->count_40_man_roster(), own->rules_secondary_roster_limit);
            for (const auto *list : {&team->active_roster, &team->roster_40_man})
                for (int32_t id : *list)
                    if (id) {
                        EXPECT_TRUE(database.get_player(id)->contract.is_major) << "player " << id;
                    }
        }
    }
}

}   // namespace
