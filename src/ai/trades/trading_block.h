// trading_block.h - a computer team's trading block, put up when it starts
// rebuilding and taken down when it stops, and the random picks its trade
// offers fill a side with.
#pragma once

class PLAYER;
class TEAM;

// A computer-run top team of a league that trades blocks each player of its
// roster in the last year of his contract, without an extension and with
// the service for free agency, whose demand it cannot afford, or (a market
// of 4 or less) who asks a star's salary. Each gets a news line.
void put_on_trading_block(TEAM *team);
// A computer-run top team takes everyone off the block, with news lines;
// untouchable players stay as they are.
void remove_from_trading_block(TEAM *team);

// The class (1..4) of a potential ability rating on the 20..80 scale, 0
// below 22: 1 from 70, 2 from 50, 3 from 35, 4 from 22.
int prospect_class_of(int ability_rating);
// A random player of the team's players as the caller filled them: a
// tradable prospect of 24 or younger still well short of his talent or of
// the league's average at his position, of the class asked for or, when
// none is, of the next lower class; null when no class down to 4 has one.
PLAYER *pick_trade_prospect(TEAM *team, int prospect_class);
// A random player on the trading block among the team's players; null for
// none.
PLAYER *pick_trading_block_player(TEAM *team);
