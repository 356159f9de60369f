// trade_news.h - league news of completed trades and of stars who demand
// a trade.
#pragma once

#include <string>

class DATABASE;
class PLAYER;
class TEAM;
class TRADE;

// What one side (0 or 1) of the trade gives, as a sentence list: players
// by age, level and position, picks by round, then cash; "nothing" for an
// empty side. Players come from the database.
std::string get_trade_asset_list(const DATABASE &database, const TRADE &trade, int side);

// The article on a trade whose assets have moved; nothing when a team or
// the first team's league is missing. Star wording when both sides' best
// players are of tier 6 or 7.
void send_trade_news_message(TRADE *trade);
// News that the player of the team demands a trade; only for players of
// ability tier 4 and above.
void send_trade_demand_news_message(PLAYER *player, TEAM *team);
