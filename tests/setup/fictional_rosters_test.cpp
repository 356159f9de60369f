// fictional_rosters_test.cpp - rosters and staff for the teams of a new
// world, signed or put into the inaugural draft's pool.
#include "setup/world/fictional_rosters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/world/nation.h"
#include "setup/world/new_world_builders.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

class FictionalRosters : public LoadedLeagueFixture {
protected:
    FictionalRosters()
    {
        set_game_random_seed(1380);
        loaded.world->start_year = 2012;
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    }

    LEAGUE *build_league(int teams, int32_t parent = 0, uint8_t level = 1)
    {
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.team_count[0][0] = teams;
        int32_t id = create_fictional_league(&loaded, counts, parent, level, 0, nullptr);
        return loaded.world->get_league(id);
    }

    TEAM *team_of(const LEAGUE &league, int t) const
    {
        return loaded.get_team(league.get_division(0, 0)->get_team_id(t));
    }

    int players_of_league(int32_t league_id, bool on_team) const
    {
        int count = 0;
        for (const PLAYER *player : loaded.active_players)
            if (player->league_id == league_id || (!on_team && player->team_id == 0))
                count += (player->team_id != 0) == on_team ? 1 : 0;
        return count;
    }

    static int roster_count(const TEAM &team)
    {
        int count = 0;
        for (int32_t id : team.roster)
            count += id != 0 ? 1 : 0;
        return count;
    }
};

TEST_F(FictionalRosters, TopLeagueWithoutDraftSignsFullRostersAndAddsExtras)
{
    for (int relievers : {0, -2}) {
        SCOPED_TRACE(relievers);
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->start_year = 2012;
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        int before = static_cast<int>(loaded.active_players.size());
        LEAGUE *league = build_league(2);
        league->start_fantasy_draft = 0;
        league->strategy.strategy_relievers = static_cast<int16_t>(relievers);
        league->strategy.strategy_pitcher_stamina = 0;
        generate_fictional_teams(&loaded);
        EXPECT_EQ(0, league->next_draft_type);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(25, roster_count(*team_of(*league, t)));
            EXPECT_NE(nullptr, team_of(*league, t));
        }
        int made = static_cast<int>(loaded.active_players.size()) - before;
        // 25 signed and 21 extras per team.
        EXPECT_EQ(2 * (25 + 21), made);
        for (size_t i = static_cast<size_t>(before); i < loaded.active_players.size(); ++i) {
            const PLAYER *player = loaded.active_players[i];
            if (player->team_id == 0) {
                EXPECT_GE(player->age, 26);
                EXPECT_EQ(0, player->draft_eligible);
            }
        }
    }
}

TEST_F(FictionalRosters, InauguralDraftLeavesEveryPlayerInThePool)
{
    LEAGUE *league = build_league(2);
    ASSERT_EQ(1, league->start_fantasy_draft);
    generate_fictional_teams(&loaded);
    EXPECT_EQ(1, league->next_draft_type);
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(0, roster_count(*team_of(*league, t)));
    ASSERT_GE(loaded.active_players.size(), 2u * (25 + 21));
    for (const PLAYER *player : loaded.active_players) {
        EXPECT_EQ(1, player->draft_eligible);
        EXPECT_EQ(league->league_id, player->draft_league_id);
        EXPECT_EQ(0, player->team_id);
    }
}

TEST_F(FictionalRosters, AffiliatesAreSignedWithoutExtras)
{
    LEAGUE *top = build_league(2);
    top->start_fantasy_draft = 0;
    LEAGUE *minor = build_league(2, top->league_id, 2);
    minor->rules_active_roster_limit = 25;
    generate_fictional_teams(&loaded);
    for (int t = 0; t < 2; ++t) {
        const TEAM *affiliate = team_of(*minor, t);
        ASSERT_NE(0, affiliate->parent_team_id);
        EXPECT_EQ(25, roster_count(*affiliate));
    }
    // Extras come from the top teams alone.
    int unsigned_players = 0;
    for (const PLAYER *player : loaded.active_players)
        unsigned_players += player->team_id == 0 ? 1 : 0;
    EXPECT_EQ(2 * 21, unsigned_players);
}

// An organisation carried over from the older format keeps its own top
// teams as they are; its affiliates are filled, and with an inaugural draft
// what they got goes into the top league's pool.
TEST_F(FictionalRosters, CarriedOverOrganizationsFillOnlyTheirAffiliates)
{
    for (uint8_t draft : {0, 1}) {
        SCOPED_TRACE(int(draft));
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->start_year = 2012;
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        LEAGUE *top = build_league(2);
        top->was_kvrn6 = 1;
        top->start_fantasy_draft = draft;
        top->player_creation_modifier_contact = 1.1;
        top->player_creation_modifier_control = 0.7;
        LEAGUE *minor = build_league(2, top->league_id, 2);
        minor->rules_active_roster_limit = 25;
        generate_fictional_teams(&loaded);
        EXPECT_EQ(top->player_creation_modifier_contact, 1.1);
        EXPECT_EQ(top->player_creation_modifier_control, 0.7);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(0, roster_count(*team_of(*top, t)));
            EXPECT_EQ(draft ? 0 : 25, roster_count(*team_of(*minor, t)));
        }
        int in_pool = 0;
        for (const PLAYER *player : loaded.active_players)
            if (player->draft_eligible && player->draft_league_id == top->league_id && player->team_id == 0)
                ++in_pool;
        EXPECT_EQ(draft ? 2 * 25 : 0, in_pool);
    }
}

// A league joining a running world: a top team without affiliates gets its
// core roster twice (no top-up is needed then), and every team adds 3
// fielders, 2 pitchers and 2 x k players of any position to the market.
TEST_F(FictionalRosters, AddedLeagueDoublesAnUnaffiliatedTopTeam)
{
    LEAGUE *league = build_league(2);
    league->start_fantasy_draft = 0;
    league->strategy.strategy_relievers = 0;
    league->strategy.strategy_pitcher_stamina = 0;
    const size_t before = loaded.active_players.size();
    generate_league_rosters(&loaded, league->league_id);
    // 6 starters, 3 - DH relievers, a closer, 2 catchers, 4 infielders,
    // 2 + DH more, 3 outfielders and 2 more: 23 whatever the DH, twice.
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(46, roster_count(*team_of(*league, t))) << t;
    int on_market = 0;
    for (size_t i = before; i < loaded.active_players.size(); ++i)
        on_market += loaded.active_players[i]->team_id == 0 ? 1 : 0;
    EXPECT_EQ(2 * (3 + 2 + 4), on_market);
    EXPECT_EQ(0, league->next_draft_type);
}

// Every nation without a league gets a fresh pool by its baseball quality;
// the nation of a league keeps its own.
TEST_F(FictionalRosters, NationsWithoutALeagueGetPoolsByQuality)
{
    LEAGUE *league = build_league(2);
    std::vector<NATION *> nations;
    for (int quality = 0; quality <= 6; ++quality) {
        auto nation = std::make_unique<NATION>();
        nation->baseball_quality = quality;
        NATION *added = nation.get();
        ASSERT_TRUE(loaded.world->add_nation(std::move(nation)));
        nations.push_back(added);
    }
    league->nation_id = nations[6]->id;
    nations[6]->add_pool_player(424242);
    nations[2]->add_new_pool_player(&loaded);
    const size_t before = loaded.active_players.size();
    populate_nations(&loaded, true);
    const size_t expected[] = {1, 3, 10, 15, 30, 50};
    for (int quality = 0; quality <= 5; ++quality) {
        EXPECT_EQ(expected[quality], nations[static_cast<size_t>(quality)]->amateur_pool.size()) << quality;
        for (int32_t id : nations[static_cast<size_t>(quality)]->amateur_pool)
            EXPECT_EQ(1, loaded.get_player(id)->hidden) << quality;
    }
    EXPECT_EQ(std::vector<int32_t>{424242}, nations[6]->amateur_pool);
    // The old pool player of the second nation was deleted.
    EXPECT_EQ(before - 1 + 1 + 3 + 10 + 15 + 30 + 50, loaded.active_players.size());
}

}   // namespace
