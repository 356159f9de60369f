// fictional_rosters_test.cpp - rosters and staff for the teams of a new
// world, signed or put into the inaugural draft's pool.
#include "setup/world/fictional_rosters.h"

#include <gtest/gtest.h>

#include "model/leagues/league_structure.h"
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

}   // namespace
