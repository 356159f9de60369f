// trade_partner.h - what the trade and shop screens ask of the partner's
// general manager and of a proposal: whether he answers at once, whether he
// would take a player, whether the partner's side gives anything, and the
// rating cells of the players they list.
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;
class TRADE;
class WM_GRID;

// The "enable_developer_tools" switch: the valuation's account is shown and
// every answer comes at once.
bool trade_developer_tools_on();
// The partner answers a break-even or near proposal at once: his league's
// winter meetings, its trade deadline near, or the developer tools on.
bool trade_partner_answers_at_once(const TRADE &trade);
// A player in one of side 1's five offered slots, a pick or cash.
bool trade_second_side_has_items(const TRADE &trade);
// The team's general manager would take the player: a pitcher always,
// anyone else when he would make its active roster.
bool partner_would_take_player(TEAM *team, PLAYER *player, int32_t salary);
// The player's current and potential rating in the column and the next by
// the world's rating display ("-" while the agency's reports are shown);
// false, nothing added, when the display shows no ratings.
bool add_trade_rating_cells(WM_GRID *grid, int row, int column, PLAYER &player);
