// execute.h - carrying out a trade both general managers agreed to: past
// the deadline its players go on waivers first, otherwise players, picks
// and cash change hands at once and every text of the trade is written.
#pragma once

#include <cstdint>
#include <string>

class TRADE;

// Discards every other trade sharing a player with this one, then either
// puts its players on waivers and marks it a waiver trade (false) or
// transfers it (true). A trade one of whose teams has no roster room for
// the players it receives is closed at once, nothing moved (false).
bool execute_trade(TRADE *trade);

// A side that gives players belongs to a league past its deadline that has
// a waiver period. A missing team makes both tests false.
bool trade_needs_waivers(const TRADE &trade);
// The same league without a waiver period, unless the trade already waits
// for waivers.
bool trade_is_blocked_by_deadline(const TRADE &trade);

// Moves the players, the picks (between teams of one league that holds the
// amateur draft) and the cash (in a league with finances), writes the
// league, team, player and news texts, runs both teams' roster work when a
// player moved and closes the trade. A trade without teams or items stays
// as it is; one a team has no roster room for is closed with nothing moved
// and its players taken off waivers.
void transfer_trade_assets(TRADE *trade);

// The history line of the player who goes from the side.
std::string describe_trade_for_player(int32_t player_id, int side, const TRADE &trade);
