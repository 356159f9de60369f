// database_check.cpp - the league consistency pass: the links between
// teams, coaches, players, leagues and the nations' pools of hidden players
// repaired so that every id points where it should.
#include "model/world/database.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/leagues/league.h"
#include "model/links/leagues.h"
#include "model/links/setup.h"
#include "model/links/teams.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "model/world/roster_holders.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"

namespace {

// Teams of these levels (college and high school) are run without owner.
constexpr int32_t DATABASE_CHECK_LEVEL_COLLEGE = 9;
constexpr int32_t DATABASE_CHECK_LEVEL_HIGH_SCHOOL = 10;
// Fewer pool players than this in all nations together and the pools are
// filled again.
constexpr size_t MIN_POOL_PLAYERS = 10;

int32_t database_check_organization_of(const TEAM &team)
{
    return team.parent_team_id ? team.parent_team_id : team.team_id;
}

bool is_league_deleted(const DATABASE &database, int32_t league_id)
{
    const LEAGUE *league = database.get_league(league_id);
    return league && league->league_inactive;
}

// The staff take the team's ids, and a coach without salary in a league of
// financials his demand; without a league, or on a deleted team, they go.
void check_staff(const DATABASE &database, TEAM *team, const LEAGUE *league)
{
    PTRARRAY staff;
    team->get_staff(&staff);
    for (int32_t i = 0; i < staff.count(); ++i) {
        COACH *coach = staff.get_as<COACH>(i);
        if (!league || team->deleted) {
            team->release_coach(coach, true);
            continue;
        }
        coach->team_id = team->team_id;
        coach->league_id = team->league_id;
        coach->organization_id = database_check_organization_of(*team);
        if (league->rules_financials && league->rules_average_coach_salary != 0 && database.world->use_coaches
            && coach->contract_salary == 0)
            coach->calc_contract_demand(team->team_id, false, &coach->contract_salary, &coach->contract_years);
    }
}

void check_team_links(DATABASE *database, TEAM *team, ROSTER_HOLDER_INDEX *holders)
{
    const LEAGUE *league = database->get_league(team->league_id);
    if (league && league->sub_league_count() == 1 && team->sub_league_id > 0)
        team->sub_league_id = 0;
    if (league && league->rules_financials && league->average_scouting_budget != 0
        && team->finances.scouting_budget < team->finances.scouting_international)
        team_upkeep_link.set_scouting_budget(team);
    if (team->allstar_team)
        return;
    check_staff(*database, team, league);
    if (!team->deleted)
        holders->settle_players_on_two_teams(database, team);
}

void check_owner_and_roster(const DATABASE &database, TEAM *team)
{
    if (!team->deleted && team->parent_team_id == 0 && !team->allstar_team && team->owner == 0
        && team->level != DATABASE_CHECK_LEVEL_COLLEGE && team->level != DATABASE_CHECK_LEVEL_HIGH_SCHOOL)
        team_upkeep_link.replace_owner(team);
    else if (COACH *owner = database.get_coach(team->owner))
        owner->position = COACH_OWNER;
    if (!team->allstar_team)
        clean_up_roster(database, team);
}

void check_league(const DATABASE &database, LEAGUE *league)
{
    league->compute_standings();
    if (!(league->allstar_team_id0 != 0 && database.get_team(league->allstar_team_id0)
          && league->allstar_team_id1 > 0 && database.get_team(league->allstar_team_id1)))
        league_allstar_link.create_allstar_teams(league);
    if (is_league_deleted(database, league->parent_league_id))
        league->parent_league_id = 0;
    if (is_league_deleted(database, league->fed_league_id))
        league->fed_league_id = 0;
    for (int32_t sub_league = 0; sub_league < league->sub_league_count(); ++sub_league) {
        PTRARRAY teams;
        league->get_sub_league_teams(&teams, sub_league);
        for (int32_t i = 0; i < teams.count(); ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            team->league_id = league->league_id;
            team->sub_league_id = sub_league;
        }
    }
}

// The ids held in the nations' pools, gathered once before the players are
// walked, so that a player is compared with the pools only when he is in one.
// Pool players made during the walk are hidden and never looked up.
std::unordered_set<int32_t> pooled_player_ids(const WORLD &world)
{
    std::unordered_set<int32_t> ids;
    for (int32_t i = 0; i < world.nations.count(); ++i)
        if (const NATION *nation = world.nations.get(i))
            ids.insert(nation->amateur_pool.begin(), nation->amateur_pool.end());
    return ids;
}

// A player listed in a pool who is no longer hidden leaves it, and the
// nation gets a new pool player for each entry he held.
void replace_pool_entries(DATABASE *database, const PLAYER &player)
{
    const int32_t player_id = player.player_id;
    for (int32_t i = 0; i < database->world->nations.count(); ++i) {
        NATION *nation = database->world->nations.get(i);
        if (!nation)
            continue;
        const auto entries = std::count(nation->amateur_pool.begin(), nation->amateur_pool.end(), player_id);
        nation->remove_pool_player(player_id);
        for (auto n = entries; n > 0; --n)
            nation->add_new_pool_player(database);
    }
}

// Only a team id beyond the team table frees the player; one naming an empty
// or deleted slot is left to the deletion of that team.
void check_player(DATABASE *database, PLAYER *player, const std::unordered_set<int32_t> &pooled)
{
    if (player->team_id > database->teams.count())
        player->make_free_agent();
    if (!player->hidden && pooled.count(player->player_id) != 0)
        replace_pool_entries(database, *player);
}

size_t count_pool_players(const WORLD &world)
{
    size_t count = 0;
    for (int32_t i = 0; i < world.nations.count(); ++i)
        if (const NATION *nation = world.nations.get(i))
            count += nation->amateur_pool.size();
    return count;
}

}   // namespace

void clean_up_roster(const DATABASE &database, TEAM *team)
{
    for (int32_t entry = 0; entry < TEAM_ROSTER_SLOTS; ++entry) {
        const int32_t player_id = team->roster[entry];
        if (player_id <= 0)
            continue;
        for (int32_t later = entry + 1; later < TEAM_ROSTER_SLOTS; ++later)
            if (team->roster[later] == player_id)
                team->roster.set(later, 0);
        PLAYER *player = database.get_player(player_id);
        if (!player) {
            team->remove_player(player_id);
        } else if (player->deleted || player->team_id == 0) {
            team->remove_player_from_lists(true, player_id, true);
            player->make_free_agent();
        }
    }
}

void DATABASE::check_database()
{
    if (!world)
        return;
    ROSTER_HOLDER_INDEX holders(*this);
    for (int32_t slot = 0; slot < teams.count(); ++slot)
        if (TEAM *team = teams.get(slot))
            check_team_links(this, team, &holders);
    for (int32_t slot = 0; slot < teams.count(); ++slot)
        if (TEAM *team = teams.get(slot))
            check_owner_and_roster(*this, team);
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i); league && !league->league_inactive)
            check_league(*this, league);
    // New pool players join the table as it is walked; they are hidden.
    const std::unordered_set<int32_t> pooled = pooled_player_ids(*world);
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot))
            check_player(this, player, pooled);
    for (int32_t i = 0; i < coaches.count(); ++i) {
        COACH *coach = coaches.get(i);
        TEAM *team = coach ? get_team(coach->team_id) : nullptr;
        if (team && (team->deleted || !get_league(team->league_id)))
            team->release_coach(coach, true);
    }
    if (count_pool_players(*world) < MIN_POOL_PLAYERS && world->hidden_players)
        setup_nations_link.populate_nations(this, false);
}
