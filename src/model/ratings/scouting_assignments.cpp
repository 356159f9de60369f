// scouting_assignments.cpp - scouting tasks of coaches and their days.
#include "model/ratings/scouting_assignments.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Shared by assign_nation_scouting and the TASK_SCOUT_NATION case below, so the days given and the
// days quoted stay equal.
constexpr int32_t NATION_TASK_DAYS = 2;

// Null without a loaded database or for an id below 1. A non-null coach therefore also means that
// app_state.database is set, which get_scouting_task_days relies on when it uses loaded unchecked.
COACH *find_coach(int32_t coach_id)
{
    const DATABASE *loaded = app_state.database;
    return loaded && coach_id >= 1 ? loaded->get_coach(coach_id) : nullptr;
}

// Overwrites all four task fields at once; days left over from an earlier task are not carried on.
void give_task(COACH *coach, int32_t type, int32_t target, int32_t days)
{
    coach->current_task.type = type;
    coach->current_task.data = target;
    coach->current_task.days_left = days;
    coach->current_task.busy = 1;
}

void assign(int32_t coach_id, int32_t type, int32_t target)
{
    if (COACH *coach = find_coach(coach_id))
        give_task(coach, type, target, get_scouting_task_days(coach_id, type, target));
}

// 0 up to 500 miles, 1 to 3999, 2 from 4000; 1 when a city is missing.
int32_t distance_days(const WORLD *world, const TEAM &from, const TEAM &to)
{
    const CITY *first = world ? world->get_city(from.city_id) : nullptr;
    const CITY *second = world ? world->get_city(to.city_id) : nullptr;
    if (!first || !second)
        return 1;
    const int32_t miles = CITY::get_distance(first, *second);
    return miles <= 500 ? 0 : miles < 4000 ? 1 : 2;
}

// Divisions are whole-number, so scout_value counts in steps of 40 and 50. A value of 100 gives 12
// - 2 = 10 days within the coach's league and 10 + (6 - 2) = 14 for a team of another league.
int32_t team_base_days(const TEAM &coach_team, const TEAM &team, int32_t scout_value)
{
    int32_t base = 12 - scout_value / 40;
    if (team.league_id != coach_team.league_id)
        base += 6 - scout_value / 50;
    return base;
}

// True when one shared team, organisation or league is found. The tests against 0 keep two people
// who both lack a former team or organisation from matching on that 0.
bool knows_player(const COACH &coach, const PLAYER &player)
{
    return player.team_id == coach.team_id
        || (player.last_team_id != 0 && player.last_team_id == coach.last_team_id)
        || player.organization_id == coach.organization_id
        || (player.organization_id != 0 && player.organization_id == coach.last_organization_id)
        || (player.last_organization_id != 0 && player.last_organization_id == coach.organization_id)
        || player.league_id == coach.league_id || player.draft_league_id == coach.league_id;
}

}  // namespace

void request_scouting_report(int32_t player_id, int32_t coach_id, bool quick, bool immediate)
{
    DATABASE *loaded = app_state.database;
    if (!loaded)
        return;
    // Queues a task for later and files no report now, even when the coach is unknown. A coach_id
    // of -1 has no coach to occupy, so it goes on to the immediate path whatever the flags.
    if (coach_id != -1 && !quick && !immediate) {
        if (COACH *coach = find_coach(coach_id))
            give_task(coach, TASK_SCOUT_PLAYER, player_id,
                      get_scouting_task_days(coach_id, TASK_SCOUT_PLAYER, player_id));
        return;
    }
    // A scout and player pair that already has a report gets it refreshed, so no second one is
    // filed for the pair.
    if (SCOUTING_REPORT *report = loaded->find_scouting_report(coach_id, player_id)) {
        report->scout_player(quick);
        return;
    }
    if (coach_id < 1 && coach_id != -1)
        return;
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = player_id;
    report->scout_id = coach_id;
    // Taken before the move, which leaves report null. Using filed afterwards depends on the
    // database holding the object whenever add_scouting_report returns false.
    SCOUTING_REPORT *filed = report.get();
    if (!loaded->add_scouting_report(std::move(report)))
        filed->compute_scouted_ratings(player_id, coach_id, quick);
}

void assign_team_scouting(int32_t coach_id, int32_t team_id, bool quick)
{
    assign(coach_id, quick ? TASK_QUICK_SCOUT_TEAM : TASK_SCOUT_TEAM, team_id);
}

void assign_organization_scouting(int32_t coach_id, bool quick, int32_t team_id)
{
    assign(coach_id, quick ? TASK_QUICK_SCOUT_ORGANIZATION : TASK_SCOUT_ORGANIZATION, team_id);
}

void assign_league_scouting(int32_t coach_id, bool quick, int32_t league_id)
{
    assign(coach_id, quick ? TASK_QUICK_SCOUT_LEAGUE : TASK_SCOUT_LEAGUE, league_id);
}

// The league comes before the coach here, the reverse of the other assign functions. Both are
// int32_t, so swapped arguments still compile.
void assign_draft_class_scouting(int32_t league_id, int32_t coach_id)
{
    assign(coach_id, TASK_SCOUT_DRAFT_POOL, league_id);
}

void assign_nation_scouting(int32_t coach_id, int32_t nation_id)
{
    // Bypasses assign and its day calculation: a coach without a team gets the full 2 days here,
    // while get_scouting_task_days would answer 0 for him.
    if (COACH *coach = find_coach(coach_id))
        give_task(coach, TASK_SCOUT_NATION, nation_id, NATION_TASK_DAYS);
}

int32_t get_scouting_task_days(int32_t coach_id, int32_t type, int32_t target_id)
{
    const DATABASE *loaded = app_state.database;
    const COACH *coach = find_coach(coach_id);
    const TEAM *coach_team = coach && coach->team_id > 0 ? loaded->get_team(coach->team_id) : nullptr;
    if (!coach_team)
        return 0;
    const int32_t sv = coach->scout_value;
    const WORLD *world = loaded->world.get();
    switch (type) {
    case TASK_QUICK_SCOUT_PLAYER:
        return 1;
    case TASK_SCOUT_PLAYER: {
        const PLAYER *player = loaded->get_player(target_id);
        return !player ? 0 : knows_player(*coach, *player) ? 1 : 2;
    }
    case TASK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_TEAM: {
        const TEAM *team = loaded->get_team(target_id);
        if (!team)
            return 0;
        const bool quick = type == TASK_QUICK_SCOUT_TEAM;
        if (team == coach_team)
            return quick ? 2 : 3;
        const int32_t base = team_base_days(*coach_team, *team, sv);
        // Halved before the distance is added, so a quick look saves no travel. With a base of 10
        // and 3000 miles between the cities, a full look takes 11 days and a quick one 5 + 1 = 6.
        return (quick ? base / 2 : base) + distance_days(world, *coach_team, *team);
    }
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_ORGANIZATION: {
        const TEAM *team = loaded->get_team(target_id);
        if (!team)
            return 0;
        const bool quick = type == TASK_QUICK_SCOUT_ORGANIZATION;
        const int32_t affiliates = team->count_affiliates();
        int32_t days;
        if (team == coach_team) {
            // With 5 affiliates this is 13, then 13 + 5 = 18 days in full or 6 + 5 = 11 quick. The
            // one day per affiliate is added after the halving, as in the branch below.
            days = 2 * affiliates + 3;
            days = (quick ? days / 2 : days) + affiliates;
        } else {
            days = (affiliates + 1) * team_base_days(*coach_team, *team, sv);
            days = (quick ? days / 2 : days) + affiliates + distance_days(world, *coach_team, *team);
        }
        // A high scout_value can bring the base to 0 or less (480 gives 12 - 12), so the total is
        // held to at least one day.
        return days < 1 ? 1 : days;
    }
    case TASK_SCOUT_LEAGUE:
    case TASK_QUICK_SCOUT_LEAGUE: {
        const LEAGUE *league = loaded->get_league(target_id);
        if (!league)
            return 0;
        const int32_t teams = league->count_teams(-1);
        // For 30 teams and a scout_value of 100: 10 * 30 + 15 - 5 = 310. Out of season adds 15 for
        // 325, a quick look halves that to 162, and a league of another nation adds 3 after the
        // halving.
        int32_t days = (12 - sv / 40) * teams + teams / 2 - sv / 20;
        // A range test, so it depends on the order of the league state values from spring training
        // to playoffs.
        const bool in_season = league->league_state >= LEAGUE_STATE_SPRING_TRAINING
                            && league->league_state <= LEAGUE_STATE_PLAYOFFS;
        if (!in_season)
            days += teams / 2;
        if (type == TASK_QUICK_SCOUT_LEAGUE)
            days /= 2;
        return days + (league->nation_id != coach_team->nation_id ? 3 : 0);
    }
    case TASK_SCOUT_DRAFT_POOL: {
        const LEAGUE *league = loaded->get_league(target_id);
        if (!league)
            return 0;
        return 28 - sv / 20 + (league->nation_id != coach_team->nation_id ? 2 : 0);
    }
    case TASK_SCOUT_NATION:
        return NATION_TASK_DAYS;
    default:
        return 0;
    }
}
