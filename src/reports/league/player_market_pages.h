// player_market_pages.h - the league's pages of players and coaches to be
// had: the trading block, the waiver wire and the coaches without a team.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_trading_block.html: the players of the league's
// organisations put on the block, by organisation (the higher team id
// first), with potential ratings and this season's totals in the league.
std::string make_trading_block_page(int32_t league_id);
// league_<id>_waiver_wire_block.html: the players on waivers with days
// left, in name order, with current ratings and the claiming team.
std::string make_waiver_wire_page(int32_t league_id);
// league_<id>_available_coaches_page.html: every free-agent coach of the
// world in name order; the same list for every league.
std::string make_available_coaches_page(int32_t league_id);
