// roster_placement.h - lookups, slot helpers and text pieces shared by the
// waiver, placement, disabled-list and organization moves.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vond_string.h"

class LEAGUE;
class PLAYER;
class TEAM;

TEAM *find_roster_team(int32_t team_id);   // null for 0 or a free slot
LEAGUE *find_roster_league(int32_t league_id);
// The league whose roster rules hold for the team: its own, or that
// league's parent when it has one.
const LEAGUE *top_level_league_of(const TEAM &team);
// The organization's top team: the parent, else the team itself.
TEAM *organization_of(TEAM *team);
bool is_run_by_human(const TEAM &team);   // human_team with a manager
// He has just joined the team (or come back to it): the organisation's
// roster work looks at him on its next day.
void mark_just_signed(TEAM *team, PLAYER *player);

// The position abbreviation, a blank and the player's anchor.
VOND_STRING player_move_label(const PLAYER &player);
// The long level name of the team, a blank and its anchor without nickname.
VOND_STRING level_and_link(const TEAM &team);

template <size_t N> int find_roster_slot(const int32_t (&list)[N], int32_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (list[i] == id)
            return static_cast<int>(i);
    return -1;
}

template <size_t N> bool holds_roster_id(const int32_t (&list)[N], int32_t id)
{
    return find_roster_slot(list, id) >= 0;
}

// The id into the first free slot; false when none is free.
template <size_t N> bool put_in_roster_slot(int32_t (&list)[N], int32_t id)
{
    const int slot = find_roster_slot(list, 0);
    if (slot < 0)
        return false;
    list[slot] = id;
    return true;
}

// He is on the list already, or a slot is free for him.
template <size_t N> bool has_room_for(const int32_t (&list)[N], int32_t id)
{
    return holds_roster_id(list, id) || holds_roster_id(list, 0);
}
