// literal_roster_scan.h - the consistency pass's search for players listed
// by two teams written out as a plain scan, entry against entry, for the
// test and the benchmark that hold the indexed search against it.
#pragma once

#include <cstdint>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace literal_roster_scan {

// Every roster entry of the team against the 200 roster and 200 active
// roster entries of every other team (neither all-star nor deleted) in slot
// order, the team's entry read anew at each comparison.
inline void settle_players_on_two_teams(DATABASE *database, TEAM *team)
{
    for (int32_t entry = 0; entry < TEAM_ROSTER_SLOTS; ++entry) {
        const int32_t player_id = team->roster[entry];
        if (player_id <= 0)
            continue;
        for (int32_t slot = 0; slot < database->teams.count(); ++slot) {
            TEAM *other = database->teams.get(slot);
            if (!other || other == team || other->allstar_team || other->deleted)
                continue;
            for (int32_t k = 0; k < 2 * TEAM_ROSTER_SLOTS; ++k) {
                const int32_t held = k < TEAM_ROSTER_SLOTS ? other->roster[k] : other->active_roster[k - TEAM_ROSTER_SLOTS];
                if (team->roster[entry] <= 0 || held != team->roster[entry])
                    continue;
                PLAYER *player = database->get_player(player_id);
                if (!player) {
                    team->roster.set(entry, 0);
                    continue;
                }
                const bool stays_here = team->human_team && !other->human_team;
                TEAM *keeper = stays_here ? team : other;
                (stays_here ? other : team)->remove_player_from_lists(true, player_id, true);
                if (player->team_id != keeper->team_id && player->face)
                    player->face->mark_pictures_outdated();
                player->team_id = keeper->team_id;
                player->league_id = keeper->league_id;
                player->organization_id = keeper->parent_team_id ? keeper->parent_team_id : keeper->team_id;
                player->free_agent = 0;
                player->changed = 1;
            }
        }
    }
}

// Pass 1 step 5 over the whole table: every team neither deleted nor an
// all-star team, in slot order.
inline void settle_all_teams(DATABASE *database)
{
    for (int32_t slot = 0; slot < database->teams.count(); ++slot) {
        TEAM *team = database->teams.get(slot);
        if (team && !team->deleted && !team->allstar_team)
            settle_players_on_two_teams(database, team);
    }
}

}   // namespace literal_roster_scan
