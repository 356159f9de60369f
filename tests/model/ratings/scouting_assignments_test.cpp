// scouting_assignments_test.cpp - the days a scouting task takes and the
// tasks and reports a look gives, on the Part's worked examples.
#include "model/ratings/scouting_assignments.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Team 1 (the scout's, league 1, city 1) and team 2 (league 1, city 2,
// some 690 miles away); team 1 has 5 affiliates, teams 3 to 7.
class ScoutingAssignments : public ::testing::Test {
protected:
    ScoutingAssignments()
    {
        // The functions under test take only ids, so the database has to be reachable through the
        // global state before a test calls them.
        app_state.database = &loaded;
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2019), CALENDAR_DAY(3));
        for (int32_t id : {1, 2}) {
            auto city = std::make_unique<CITY>();
            city->id = id;
            // Both cities share a longitude, so the ten degrees of latitude alone make up the
            // distance.
            city->latitude = id == 1 ? 30.0 : 40.0;
            city->longitude = -80.0;
            loaded.world->cities.add(std::move(city));
        }
        for (int i = 0; i < 7; ++i) {
            auto team = std::make_unique<TEAM>();
            // The first two teams share league 1 and have cities 1 and 2; the five affiliates go
            // to league 2 with city 0, which is no city of this world.
            team->league_id = i < 2 ? 1 : 2;
            team->city_id = i < 2 ? i + 1 : 0;
            loaded.add_team(std::move(team));
        }
        // The link is set from both ends: slot 0 holds team 3 and slot 4 holds team 7, and those
        // teams name team 1 as parent.
        for (int32_t slot = 0; slot < 5; ++slot) {
            loaded.get_team(1)->affiliate_team_ids[slot] = slot + 3;
            loaded.get_team(slot + 3)->parent_team_id = 1;
        }
        auto coach = std::make_unique<COACH>();
        coach->team_id = 1;
        coach->league_id = 1;
        coach->organization_id = 1;
        coach->scout_value = 255;
        loaded.add_coach(std::move(coach));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        auto division = std::make_unique<DIVISION>();
        // Four team ids in the division make the t of the league example 4; changing this count
        // changes the expected days there.
        for (int32_t team_id = 1; team_id <= 4; ++team_id)
            division->team_ids.add(std::make_unique<int32_t>(team_id));
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
        loaded.world->leagues.add(std::move(league));
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the database still exists and never points at a dead one.
    ~ScoutingAssignments() override { app_state.database = nullptr; }

    DATABASE loaded{"Assignments.lg"};
};

TEST_F(ScoutingAssignments, TaskDaysOfTheWorkedExamples)
{
    // The expected days rest on this distance, so it is asserted first: if the cities were moved
    // closer, the test would stop here and not in a puzzling row of the table.
    ASSERT_GT(CITY::get_distance(loaded.world->get_city(1), *loaded.world->get_city(2)), 500);
    struct CASE {
        const char *name;
        int32_t type;
        int32_t target;
        int32_t days;
    };
    const CASE cases[] = {
        {"another team of his league", TASK_SCOUT_TEAM, 2, 7},
        {"the same, quick", TASK_QUICK_SCOUT_TEAM, 2, 4},
        {"his own team", TASK_SCOUT_TEAM, 1, 3},
        {"his own organisation", TASK_SCOUT_ORGANIZATION, 1, 18},
        {"his own organisation, quick", TASK_QUICK_SCOUT_ORGANIZATION, 1, 11},
        {"a quick player look", TASK_QUICK_SCOUT_PLAYER, 99, 1},
        {"a missing team", TASK_SCOUT_TEAM, 42, 0},
        {"a nation", TASK_SCOUT_NATION, 5, 2},
        {"a draft class", TASK_SCOUT_DRAFT_POOL, 1, 16},
        {"an unknown type", 11, 1, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The 0 expected for a missing team or an unknown type means that there is no task, as the
        // shortest real look in the table takes 1 day.
        EXPECT_EQ(get_scouting_task_days(1, c.type, c.target), c.days);
    }
    EXPECT_EQ(get_scouting_task_days(2, TASK_SCOUT_TEAM, 2), 0);   // no such coach

    // A league: t/2 days more outside the season.
    LEAGUE *league = loaded.world->get_league(1);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    const int32_t in_season = get_scouting_task_days(1, TASK_SCOUT_LEAGUE, 1);
    // Worked out: 6 * 4 = 24, plus 2, minus 12, gives 14 days in the season. Outside it t/2 = 2
    // are added, so 16.
    EXPECT_EQ(in_season, (12 - 6) * 4 + 2 - 12);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(get_scouting_task_days(1, TASK_SCOUT_LEAGUE, 1), in_season + 2);
}

// Covers the ways a request can end: a task for the coach, a report at once, or a refresh of one
// already filed.
TEST_F(ScoutingAssignments, PlayerLooks)
{
    auto own = std::make_unique<PLAYER>();
    own->team_id = 1;
    own->organization_id = 1;
    loaded.add_player(std::move(own));
    auto stranger = std::make_unique<PLAYER>();
    stranger->team_id = 2;
    stranger->organization_id = 2;
    // The stranger shares neither club, organisation nor league with the coach, and costs 2 days
    // where the own player costs 1.
    stranger->league_id = 3;
    loaded.add_player(std::move(stranger));
    EXPECT_EQ(get_scouting_task_days(1, TASK_SCOUT_PLAYER, 1), 1);
    EXPECT_EQ(get_scouting_task_days(1, TASK_SCOUT_PLAYER, 2), 2);

    // The last two arguments choose a quick look and an immediate one. With both false the coach
    // only becomes busy for the 2 days computed above, and no report exists yet.
    request_scouting_report(2, 1, false, false);
    const COACH_TASK &task = loaded.get_coach(1)->current_task;
    EXPECT_EQ(task.busy, 1);
    EXPECT_EQ(task.type, TASK_SCOUT_PLAYER);
    EXPECT_EQ(task.data, 2);
    EXPECT_EQ(task.days_left, 2);
    EXPECT_EQ(loaded.find_scouting_report(1, 2), nullptr);

    // The agency's look is computed at once and makes no task.
    loaded.get_coach(1)->current_task = COACH_TASK();
    request_scouting_report(2, -1, false, false);
    // Agency reports are found under scout id -1, apart from those of the organisation.
    EXPECT_NE(loaded.find_scouting_report(-1, 2), nullptr);
    EXPECT_EQ(loaded.get_coach(1)->current_task.busy, 0);
    // An immediate look by the coach files into his organisation.
    request_scouting_report(2, 1, false, true);
    EXPECT_NE(loaded.find_scouting_report(1, 2), nullptr);
    EXPECT_EQ(loaded.get_team(1)->scouting_reports.count(), 1);
    request_scouting_report(2, 1, true, false);   // found again: refreshed, not doubled
    EXPECT_EQ(loaded.get_team(1)->scouting_reports.count(), 1);

    // Gives the same 4 days as the quick team row of the table, so the assignment and the estimate
    // agree.
    assign_team_scouting(1, 2, true);
    EXPECT_EQ(loaded.get_coach(1)->current_task.type, TASK_QUICK_SCOUT_TEAM);
    EXPECT_EQ(loaded.get_coach(1)->current_task.days_left, 4);
    assign_nation_scouting(1, 7);
    EXPECT_EQ(loaded.get_coach(1)->current_task.days_left, 2);
    // Coach 9 does not exist; the call only has to return without harm, and no expectation follows
    // it.
    assign_league_scouting(9, false, 1);   // an unknown coach: nothing
}

}  // namespace
