// offer_decisions_stand_in.cpp - a player's daily decisions on the offers
// made to him, until those rules exist: the offers wait as they are.
#include "model/people/player.h"
#include "model/people/contract_offer.h"

void PLAYER::decide_on_contract_offers(TEAM *) {}
void PLAYER::compare_offer_with_best(const CONTRACT_OFFER &, const CONTRACT_OFFER *, OFFER_RESPONSE *) {}
int32_t PLAYER_CONTRACT::get_value_to_player() const { return 0; }
