// contract_messages.h - a human manager's mail about his players' contracts:
// option years, salary arbitration, and the replies of the players he makes
// offers to.
#pragma once

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TEAM;

// The option step of the season's end, to the team's manager; each asks
// for a response.
void send_option_executed_message(TEAM *team, PLAYER *player);
void send_option_declined_message(TEAM *team, PLAYER *player);
void send_vesting_option_message(TEAM *team, PLAYER *player, bool met);
// A team option: the manager executes it or voids the year (reply -2).
void send_option_decision_needed_message(TEAM *team, PLAYER *player);

// The outcome of the player's salary arbitration: a hearing's ruling, or,
// settled before one, his accepting or declining.
void send_arbitration_result_message(TEAM *team, bool ruled_for_player, bool settled_before_hearing,
                                     bool declined, PLAYER *player);

// The player's answer to the offer, by its response code; nothing for a
// code without a letter.
void send_contract_offer_reply_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer);
// The team's offer, best so far, was overtaken by offer.
void send_offer_outbid_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer,
                               CONTRACT_OFFER *outbid_offer);
// His thanks to the team he signed with.
void send_minor_league_thanks_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer);
