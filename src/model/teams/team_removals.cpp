// team_removals.cpp - a player taken off a team's lists and a coach off its
// staff, as the league's repairs do them.
#include "model/teams/team.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// The staff slots a coach may hold, in the order of the staff lists.

// Every slot is written, the ones kept with their own id: a loop with no
// branch, which the compiler does a few slots at a time, where a look and a
// store a slot walked the 200 slots of each list one by one.
template <size_t N, typename GONE> void clear_ids(int32_t (&slots)[N], GONE gone)
{
    for (int32_t &slot : slots)
        slot = gone(slot) ? 0 : slot;
}

template <typename GONE> void clear_lineup_ids(TEAM *team, GONE gone)
{
    for (auto &lineup : team->lineups)
        for (LINEUP_SPOT &spot : lineup)
            if (gone(spot.player_id))
                spot = LINEUP_SPOT{};
    for (auto &lineup : team->daily_lineups)
        for (LINEUP_SPOT &spot : lineup)
            if (gone(spot.player_id))
                spot = LINEUP_SPOT{};
    for (auto &chart : team->depth_chart)
        for (DEPTH_CHART_ENTRY &entry : chart) {
            if (gone(entry.starter))
                entry.starter = 0;
            for (DEPTH_CHART_BACKUP &backup : entry.backups)
                if (gone(backup.player_id))
                    backup = DEPTH_CHART_BACKUP{};
        }
    for (int32_t &starter : team->daily_starting_pitchers)
        if (gone(starter))
            starter = 0;
}

template <typename GONE> void clear_roster_ids(TEAM *team, GONE gone)
{
    clear_ids(team->roster.edit(), gone);
    clear_ids(team->active_roster, gone);
    clear_ids(team->roster_40_man, gone);
    clear_ids(team->disabled_list, gone);
    clear_ids(team->playoff_roster, gone);
    clear_lineup_ids(team, gone);
}

auto same_id(int32_t player_id)
{
    return [player_id](int32_t id) { return id == player_id; };
}

// The rest of a released coach's contract, charged to the organization.
void pay_off_coach(const TEAM *team, const COACH *coach)
{
    const DATABASE *database = app_state.database;
    if (!database || team->deleted || coach->contract_years == 0)
        return;
    const LEAGUE *league = database->get_league(team->league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE *parent = database->get_league(league->parent_league_id))
            league = parent;
    const WORLD *world = database->world.get();
    if (!league || !league->rules_financials || !world || !(world->use_scouts || world->use_coaches))
        return;
    TEAM *organization = team->parent_team_id != 0 ? database->get_team(team->parent_team_id)
                                                   : database->get_team(team->team_id);
    if (!organization)
        return;
    const int games = league->rules_schedule_games_per_team;
    // Without a schedule length the whole season is still ahead.
    const double left = games > 0 ? static_cast<double>(games - organization->g) / games : 1.0;
    int64_t owed = std::llround(left * coach->contract_salary);
    owed += static_cast<int64_t>(coach->contract_salary) * (coach->contract_years - 1);
    if (coach->contract_extension_years > 0)
        owed += static_cast<int64_t>(coach->contract_extension_salary) * (coach->contract_extension_years - 1);
    organization->finances.staff_expenses = static_cast<int32_t>(
        std::clamp<int64_t>(organization->finances.staff_expenses + owed, INT32_MIN, INT32_MAX));
}

}   // namespace

void TEAM::remove_player(int32_t player_id)
{
    if (player_id == 0)
        return;
    clear_roster_ids(this, same_id(player_id));
    remove_from_pitching_staff(player_id);
}

void TEAM::remove_players(const std::vector<uint8_t> &is_gone)
{
    clear_roster_ids(this, [&is_gone](int32_t id) {
        return id > 0 && static_cast<size_t>(id) < is_gone.size() && is_gone[static_cast<size_t>(id)] != 0;
    });
    remove_from_pitching_staff(is_gone);
}

void TEAM::remove_player_from_lists(bool roster_list, int32_t player_id, bool list_40_man)
{
    if (player_id == 0)
        return;
    const auto gone = same_id(player_id);
    clear_ids(active_roster, gone);
    clear_ids(disabled_list, gone);
    if (roster_list)
        clear_ids(roster.edit(), gone);
    if (list_40_man)
        clear_ids(roster_40_man, gone);
    clear_lineup_ids(this, gone);
    remove_from_pitching_staff(player_id);
}

void TEAM::release_coach(COACH *coach, bool settle)
{
    if (!coach)
        return;
    if (settle) {
        coach->make_free_agent();
        pay_off_coach(this, coach);
    }
    coach->contract_salary = 0;
    coach->contract_years = 0;
    coach->contract_extension_salary = 0;
    coach->contract_extension_years = 0;
    coach->current_task.busy = 0;
    coach->current_task.type = 0;
    coach->current_task.data = 0;
    coach->clear_tasks();
    if (general_manager == coach->player_id) {
        std::memset(strategy_flags, 0, sizeof strategy_flags);
        std::memset(strategy_values, 0, sizeof strategy_values);
    }
    if (manager == coach->player_id)
        std::memset(player_strategy, 0, sizeof player_strategy);
    for (int32_t TEAM::*slot : TEAM_STAFF_SLOTS)
        if (this->*slot == coach->player_id)
            this->*slot = 0;
    if (owner == coach->player_id)
        owner = 0;
}
