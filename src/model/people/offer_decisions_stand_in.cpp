// offer_decisions_stand_in.cpp - a player's daily decisions on the offers
// made to him, until those rules exist: the offers wait as they are.
#include "model/people/player.h"

void PLAYER::decide_on_contract_offers(TEAM *) {}
