// player_ability.cpp - the player's contract class in a league.
#include "model/people/player.h"

int PLAYER::determine_role(int32_t /*league_id*/) const
{
    // Until the class is worked out from his lines and ratings, the role he
    // holds stands for it.
    return get_position_or_role();
}
