// team_removals.cpp - a player taken off a team's lists and a coach off its
// staff, as the league's repairs do them.
#include "model/teams/team.h"

#include "model/people/coach.h"

namespace {

// The staff slots a coach may hold, in the order of the staff lists.
constexpr int32_t TEAM::*STAFF_SLOTS[] = {
    &TEAM::head_scout,     &TEAM::manager,     &TEAM::general_manager, &TEAM::pitching_coach,
    &TEAM::hitting_coach,  &TEAM::bench_coach, &TEAM::doctor,          &TEAM::scouts0,
    &TEAM::scouts1,        &TEAM::scouts2,     &TEAM::scouts3,         &TEAM::scouts4,
};

template <size_t N> void clear_ids(int32_t (&slots)[N], int32_t player_id)
{
    for (int32_t &slot : slots)
        if (slot == player_id)
            slot = 0;
}

void clear_lineup_ids(TEAM *team, int32_t player_id)
{
    for (auto &lineup : team->lineups)
        for (LINEUP_SPOT &spot : lineup)
            if (spot.player_id == player_id)
                spot = LINEUP_SPOT{};
    for (auto &lineup : team->daily_lineups)
        for (LINEUP_SPOT &spot : lineup)
            if (spot.player_id == player_id)
                spot = LINEUP_SPOT{};
    for (auto &chart : team->depth_chart)
        for (DEPTH_CHART_ENTRY &entry : chart) {
            if (entry.starter == player_id)
                entry.starter = 0;
            for (DEPTH_CHART_BACKUP &backup : entry.backups)
                if (backup.player_id == player_id)
                    backup = DEPTH_CHART_BACKUP{};
        }
}

}   // namespace

void TEAM::remove_player(int32_t player_id)
{
    if (player_id == 0)
        return;
    clear_ids(roster, player_id);
    clear_ids(active_roster, player_id);
    clear_ids(roster_40_man, player_id);
    clear_ids(disabled_list, player_id);
    clear_ids(playoff_roster, player_id);
    clear_lineup_ids(this, player_id);
}

void TEAM::remove_player_from_lists(bool roster_list, int32_t player_id, bool list_40_man)
{
    if (player_id == 0)
        return;
    clear_ids(active_roster, player_id);
    clear_ids(disabled_list, player_id);
    if (roster_list)
        clear_ids(roster, player_id);
    if (list_40_man)
        clear_ids(roster_40_man, player_id);
    clear_lineup_ids(this, player_id);
}

void TEAM::release_coach(COACH *coach, bool settle)
{
    if (!coach)
        return;
    for (int32_t TEAM::*slot : STAFF_SLOTS)
        if (this->*slot == coach->player_id)
            this->*slot = 0;
    coach->contract_salary = 0;
    coach->contract_years = 0;
    coach->current_task.busy = 0;
    coach->current_task.type = 0;
    coach->current_task.data = 0;
    if (settle)
        coach->make_free_agent();
}
