// player_market.cpp - the player's market contract in a league.
#include "model/people/player.h"

void PLAYER::compute_market_contract(const LEAGUE & /*league*/, PLAYER_CONTRACT *contract) const
{
    // Until the market salary is worked out: the form of the contract
    // without its salary.
    *contract = PLAYER_CONTRACT();
    contract->is_major = 1;
    contract->player_id = player_id;
    contract->current_year = 0;
    contract->years = 1;
}
