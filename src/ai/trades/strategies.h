// strategies.h - the seven ways a computer general manager composes a trade
// offer; each tries a bounded number of proposers and partners and closes
// its candidates through the search's common close.
#pragma once

struct AI_TRADE_SEARCH;

constexpr int TRADE_OFFER_STRATEGIES = 7;

void make_trade_2ndbest_offer(AI_TRADE_SEARCH &search);
void make_trade_2ndbest_pitcher_offer(AI_TRADE_SEARCH &search);
void make_trade_2ndbest_prospect_offer(AI_TRADE_SEARCH &search);
void make_trade_similar_players_offer(AI_TRADE_SEARCH &search);
void make_trade_star_prospect_offer(AI_TRADE_SEARCH &search);
void make_trade_block_prospect_offer(AI_TRADE_SEARCH &search);
// True when it closed a trade (it stops after the first).
bool make_trade_block_2ndbest_offer(AI_TRADE_SEARCH &search);

// Step 1..7 in the order above; anything else does nothing.
void run_trade_offer_step(AI_TRADE_SEARCH &search, int step);

// The similar-players strategy asks a partner only now and then: 1 time in
// 100, else 1 in 10 when a human runs it.
bool similar_players_asks(bool human_partner);
// A trading-block player is offered for prospects only when his overall or
// his talent value reaches 80 % of the league's average at his position.
bool block_player_worth_offering(int overall_value, int talent_value, int league_average);
