// team_game_fields.cpp - the team's per-game positions start afresh.
#include "model/teams/team.h"

void TEAM::clear_game_positions()
{
    for (PLAYER *&player : position_player)
        player = nullptr;
    for (LINEUP_SPOT &slot : batting_order)
        slot = LINEUP_SPOT();
    game_lineup_value = 0;
}
