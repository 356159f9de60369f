// shop_offers.h - shopping a player of the user's organisation: the computer
// teams that may answer, and the one-for-one offers both sides' valuations
// accept. The offers are kept as player ids for the last shopped player, for
// as long as the league stays loaded.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;
class TEAM;

constexpr int SHOP_OFFERS_PER_TEAM = 5;
constexpr int SHOPPED_PLAYER_EVENT = 28;

// Every team of the database's table, in table order, that may offer: in
// its league, no affiliate or all-star team, not the user's, not run by a
// human, and in the user's league or (when that league trades with other
// leagues) in a league that trades with other leagues too.
std::vector<TEAM *> shop_eligible_teams(const TEAM &user_team);

// The team's organisation players, highest career value first (compared
// unsigned), ties by player id, highest first.
std::vector<PLAYER *> shop_sorted_roster(TEAM &team);

// Whether the user's team (of the focus) would look at the candidate for
// the shopped player before valuing the trade: not of his position within
// four years of his age, none of 29 or more when rebuilding, none under 25
// or below 0.8 of his talent when winning now, and worth strictly between
// 80 % and 130 % of him.
bool shop_candidate_fits(const PLAYER &candidate, const PLAYER &shopped, uint8_t user_focus);

// The players of the eligible teams offered for the shopped player, at
// most SHOP_OFFERS_PER_TEAM a team, under the progress dialog.
std::vector<int32_t> search_shop_offers(PLAYER &shopped, TEAM &user_team);

// The stored offers for the player: searched when he is not the one they
// were found for, else the ones kept.
const std::vector<int32_t> &shop_offers_for(PLAYER &shopped, TEAM &user_team);
