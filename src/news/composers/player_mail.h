// player_mail.h - personal mail to a human manager from his players, his
// organisation, his fans and his owner.
#pragma once

class ASSOCIATION;
class HUMAN_MANAGER;
class PLAYER;
class TEAM;

// Letters of a player to the manager, from the player.
void send_trade_demand_message(PLAYER *player, HUMAN_MANAGER *manager);
// second_text: the complaint of a player whose morale has fallen to 19 or
// less.
void send_player_role_message(PLAYER *player, HUMAN_MANAGER *manager, bool second_text);
void send_extension_request_message(PLAYER *player, HUMAN_MANAGER *manager);
void send_retirement_announcement_message(PLAYER *player, HUMAN_MANAGER *manager);

// "Player Transaction News": the team's players_received_text and
// players_lost_text to its human manager, from the organisation's moves or
// from the day's historical transactions. Both texts are empty afterwards,
// whether a message was sent or not.
void send_transaction_news_message(TEAM *team);
void send_historical_transaction_message(TEAM *team);
// "Please Set Your Playoff Roster!"; the association is null for a
// league's own playoffs. The team's roster texts are emptied unreported.
void send_set_playoff_roster_message(TEAM *team, const ASSOCIATION *association);

// The fans' reaction, levels 3 to 6, to a player acquired, lost or
// extended; an extension is told before a loss.
void send_fan_reaction_message(TEAM *team, PLAYER *player, int level, bool loss, bool extension);
// The owner's word on the team's new market size and fan loyalty, which
// rose (increase) or fell by one step.
void send_market_size_message(TEAM *team, bool increase);
void send_fan_loyalty_message(TEAM *team, bool increase);
