// market_messages.h - mail and news of the market for players: free agents
// signing, the draft-pick compensation that follows, international free
// agents, drafted players' answers, and the news of big offers, signings and
// announced retirements.
#pragma once

#include <cstdint>

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TEAM;

// To the signing team's manager: signing the free agent costs a pick.
void send_compensation_pick_lost_message(PLAYER *player, TEAM *signing_team, TEAM *former_team, int32_t round);
// To the former team's manager: the free agent's leaving earns picks; round
// 0 gives the supplemental pick only.
void send_compensation_pick_received_message(PLAYER *player, TEAM *new_team, TEAM *former_team, int32_t round);
// The list of new international free agents, to the team's manager.
void send_international_free_agents_message(TEAM *team, const char *list_text);
// The drafted player's answer to the bonus offer: 1 signed, 0 refused (for
// the reason he gave), 2 broke off.
void send_signing_bonus_reaction_message(TEAM *team, PLAYER *player, int32_t result);
// The team's unsigned draft picks at the signing deadline.
void send_compensation_picks_message(TEAM *team);
// The player the team made an offer to signed with new_team.
void send_player_signed_elsewhere_message(TEAM *team, PLAYER *player, TEAM *new_team);
// News of a star's offer (offer_made) or signing.
void send_free_agent_market_message(TEAM *team, CONTRACT_OFFER *offer, PLAYER *player, LEAGUE *league,
                                    bool offer_made);
// News that a veteran of the team will retire.
void send_retirement_announcement_news(PLAYER *player, TEAM *team, LEAGUE *league);
