// roster_player.h - a named player on a team's roster, and a season line of
// one league, as the page tests build their leagues.
#pragma once

#include <cstdint>
#include <memory>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

// A player of the database; on the team's roster in its first free slot,
// or without a team when team is null.
inline PLAYER *add_roster_player(DATABASE &database, TEAM *team, const char *first, const char *last,
                                 uint8_t position)
{
    auto made = std::make_unique<PLAYER>();
    PLAYER *player = made.get();
    database.add_player(std::move(made));
    player->set_first_name(&database, first);
    player->set_last_name(&database, last);
    player->position = position;
    if (!team)
        return player;
    player->set_team(team->team_id, team->team_id, team->league_id);
    for (int32_t &slot : team->roster.edit())
        if (slot == 0) {
            slot = player->player_id;
            break;
        }
    return player;
}

// An overall regular-season line (BASIC_BATTING_STATS or
// BASIC_PITCHING_STATS) of the top level.
template <typename LINE>
std::unique_ptr<LINE> season_line(int32_t team_id, int32_t league_id, int year)
{
    auto line = std::make_unique<LINE>();
    line->year = static_cast<int16_t>(year);
    line->team_id = team_id;
    line->league_id = league_id;
    line->level_id = 1;
    line->split_id = 1;
    line->g = 30;
    return line;
}
