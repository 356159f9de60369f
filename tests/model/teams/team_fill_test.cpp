// team_fill_test.cpp - a filled roster's make-up by the league's pitching
// tendencies and the designated hitter, and a default staff's hires.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "model/people/coach.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Tally of one roster. Every pitcher lands in exactly one of starters or relievers, so for 25
// players with 5 starters and 6 relievers, 14 are position players, catchers among them.
struct MAKE_UP {
    int players = 0;
    int starters = 0;
    int relievers = 0;
    int catchers = 0;
};

MAKE_UP make_up_of(TEAM *team)
{
    MAKE_UP make_up;
    // Must run before the loop, which reads players rather than the roster slots that the tests
    // clear and fill_roster() fills.
    team->get_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        const PLAYER *player = team->players.get_as<PLAYER>(i);
        ++make_up.players;
        // Position 1 is a pitcher and role 11 a starter. Each comparison adds 0 or 1, and a
        // pitcher with any other role counts as a reliever.
        make_up.starters += player->position == 1 && player->role == 11;
        make_up.relievers += player->position == 1 && player->role != 11;
        make_up.catchers += player->position == 2;
    }
    return make_up;
}

} // namespace

class TeamFill : public LoadedLeagueFixture {
protected:
    TeamFill()
    {
        // A fixed seed makes the generated players and coaches repeatable. The constructor runs
        // anew for each test, so neither test depends on the other's random draws.
        set_game_random_seed(2207);
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        league = add_league();
        league->season_year = 2031;
        league->rules_active_roster_limit = 0;   // counts as 25
        sub_league = add_sub_league(league, "American", "AL", {"East"});
        team = add_team(league, 0, 0, "Top");
    }

    LEAGUE *league = nullptr;
    SUB_LEAGUE *sub_league = nullptr;
    TEAM *team = nullptr;
};

TEST_F(TeamFill, EmptyRosterGetsAFullTeamByTheLeaguesTendencies)
{
    // Between the first two cases only the designated hitter changes: without one, a seventh
    // reliever takes a position player's place, 5 + 7 pitchers and 13 others. The third lowers
    // only the reliever tendency, leaving 8 pitchers and 17 others.
    struct CASE {
        const char *name;
        bool dh;
        int16_t relievers_tendency;
        int16_t stamina_tendency;
        int expected_relievers;
    };
    const CASE cases[] = {
        {"designated hitter", true, 2, -1, 6},
        {"no designated hitter", false, 2, -1, 7},
        {"relievers -2, stamina -1", true, -2, -1, 3},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one team, so the slots filled by the previous case must be emptied, or
        // fill_roster() would start from a full roster.
        for (int32_t &slot : team->roster.edit())
            slot = 0;
        sub_league->designated_hitter = c.dh;
        league->strategy.strategy_relievers = c.relievers_tendency;
        league->strategy.strategy_pitcher_stamina = c.stamina_tendency;
        team->fill_roster();
        const MAKE_UP made = make_up_of(team);
        EXPECT_EQ(made.players, 25);
        EXPECT_EQ(made.starters, 5);
        EXPECT_EQ(made.relievers, c.expected_relievers);
        EXPECT_GE(made.catchers, 2);
    }
}

TEST_F(TeamFill, DefaultStaffOfATopTeamAndOfAnAffiliate)
{
    team->create_default_staff(false);
    // A staff slot holds a coach's id, with 0 for a vacancy. The general manager's slot is
    // expected to stay vacant even on a top team.
    for (int32_t slot : {team->manager, team->bench_coach, team->doctor, team->head_scout, team->hitting_coach,
                         team->pitching_coach})
        EXPECT_NE(slot, 0);
    EXPECT_EQ(team->general_manager, 0);
    COACH *manager = loaded.get_coach(team->manager);
    ASSERT_NE(manager, nullptr);
    // The link must hold both ways: the team's slot names the coach, and the coach names the team.
    EXPECT_EQ(manager->team_id, team->team_id);

    TEAM *affiliate = add_loose_team();
    affiliate->league_id = league->league_id;
    // The parent id is what sets this team apart from the top team, so it must be set before the
    // staff is hired. An affiliate gets just its hitting and pitching coaches.
    affiliate->parent_team_id = team->team_id;
    affiliate->create_default_staff(false);
    EXPECT_NE(affiliate->hitting_coach, 0);
    EXPECT_NE(affiliate->pitching_coach, 0);
    for (int32_t slot : {affiliate->manager, affiliate->bench_coach, affiliate->general_manager, affiliate->doctor,
                         affiliate->head_scout})
        EXPECT_EQ(slot, 0);
}
