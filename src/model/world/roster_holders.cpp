// roster_holders.cpp - the index of the teams holding each player id, and
// the settling of players that two teams list.
#include "model/world/roster_holders.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Finds players that two teams list and settles each with one of them. The constructor scans the
// teams once and notes, per player id, the slots of the teams holding it and their entry counts;
// deleted and all-star teams are left out. settle_players_on_two_teams then walks one team's
// roster, asks next_holder for other holders and updates the index with each change, so that a
// later call for another team sees the new state.
bool is_indexed(const TEAM *team)
{
    return team && !team->deleted && !team->allstar_team;
}

void count_entries(std::unordered_map<int32_t, int32_t> *counts, const int32_t (&list)[TEAM_ROSTER_SLOTS])
{
    // An id of 0 or below is no player. One listed on both the roster and the active roster ends
    // with a count of 2, since both calls share a map.
    for (int32_t player_id : list)
        if (player_id > 0)
            ++(*counts)[player_id];
}

// The player joins the team he stays with: its ids, no longer a free agent.
void assign_to_team(PLAYER *player, const TEAM &team)
{
    // Compared before team_id is overwritten, or the change of team could no longer be seen.
    if (player->team_id != team.team_id && player->face)
        player->face->mark_pictures_outdated();
    player->team_id = team.team_id;
    player->league_id = team.league_id;
    // A team with parent 3 gives organization 3; with parent 0 the team's own id is taken.
    player->organization_id = team.parent_team_id ? team.parent_team_id : team.team_id;
    player->free_agent = 0;
    player->changed = 1;
}

// The team's slot in the table: its id's, unless a stored id says otherwise.
int32_t team_slot(const DATABASE &database, const TEAM *team)
{
    // Id 7 is expected in slot 6; the scan runs only when that slot does not hold this team.
    if (database.teams.get(team->team_id - 1) == team)
        return team->team_id - 1;
    for (int32_t slot = 0; slot < database.teams.count(); ++slot)
        if (database.teams.get(slot) == team)
            return slot;
    return -1;
}

}   // namespace

ROSTER_HOLDER_INDEX::ROSTER_HOLDER_INDEX(const DATABASE &database)
{
    // Going through the slots upwards keeps each player's list ascending, which next_holder relies
    // on.
    for (int32_t slot = 0; slot < database.teams.count(); ++slot) {
        const TEAM *team = database.teams.get(slot);
        if (!is_indexed(team))
            continue;
        std::unordered_map<int32_t, int32_t> counts;
        count_entries(&counts, team->roster);
        count_entries(&counts, team->active_roster);
        for (const auto &[player_id, count] : counts)
            holders[player_id].push_back({slot, count});
    }
}

const ROSTER_HOLDER_INDEX::HOLDER *ROSTER_HOLDER_INDEX::next_holder(int32_t player_id, int32_t after_slot,
                                                                    int32_t own_slot) const
{
    const auto found = holders.find(player_id);
    if (found == holders.end())
        return nullptr;
    // With holders in slots 2, 5 and 9, own slot 5 and after_slot 2, the answer is slot 9.
    for (const HOLDER &holder : found->second)
        if (holder.team_slot > after_slot && holder.team_slot != own_slot)
            return &holder;
    return nullptr;
}

void ROSTER_HOLDER_INDEX::drop_entry(int32_t player_id, int32_t team_slot)
{
    std::vector<HOLDER> &list = holders[player_id];
    for (auto holder = list.begin(); holder != list.end(); ++holder)
        if (holder->team_slot == team_slot) {
            if (--holder->entry_count == 0)
                list.erase(holder);
            return;
        }
}

void ROSTER_HOLDER_INDEX::drop_team(int32_t player_id, int32_t team_slot)
{
    std::vector<HOLDER> &list = holders[player_id];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [team_slot](const HOLDER &holder) { return holder.team_slot == team_slot; }),
               list.end());
}

void ROSTER_HOLDER_INDEX::settle_players_on_two_teams(DATABASE *database, TEAM *team)
{
    const int32_t own_slot = team_slot(*database, team);
    for (int32_t &entry : team->roster.edit()) {
        const int32_t player_id = entry;
        if (player_id <= 0)
            continue;
        int32_t after_slot = -1;
        while (entry == player_id) {
            const HOLDER *holder = next_holder(player_id, after_slot, own_slot);
            if (!holder)
                break;
            // Copied out first, because drop_team below may erase the element holder points to.
            after_slot = holder->team_slot;
            TEAM *other = database->teams.get(after_slot);
            PLAYER *player = database->get_player(player_id);
            if (!player) {
                entry = 0;
                // Only this one entry was cleared, so the count falls by one and the team stays a
                // holder while it has another entry of the id.
                drop_entry(player_id, own_slot);
                break;
            }
            // When both teams are human-run, or neither is, the player goes to the other team.
            const bool stays_here = team->human_team && !other->human_team;
            TEAM *loser = stays_here ? other : team;
            loser->remove_player_from_lists(true, player_id, true);
            drop_team(player_id, stays_here ? after_slot : own_slot);
            assign_to_team(player, stays_here ? *team : *other);
        }
    }
}
