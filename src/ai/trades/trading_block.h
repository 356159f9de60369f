// trading_block.h - a computer team's trading block, put up when it starts
// rebuilding and taken down when it stops, and the random picks its trade
// offers fill a side with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/teams/kept_team_slots.h"

class PLAYER;
class TEAM;

// The classes by ability pick_trade_prospect worked out for the prospects of
// the teams it was asked about, kept for one trade search: by team, in the
// order of its players, each with his value revision when it was worked
// out. A class reads his values and ratings, the league's grading and the
// world's rating switches; within a search only an executed trade or a new
// valuation changes any of them, so the search clears the cache after every
// executed trade and an entry holds only while his revision stands.
struct TRADE_PROSPECT_CACHE {
    struct ENTRY {
        const PLAYER *player = nullptr;
        uint32_t revision = 0;
        int prospect_class = 0;
    };
    struct TEAM_ENTRIES {
        const TEAM *team = nullptr;
        std::vector<ENTRY> entries;
    };
    KEPT_TEAM_SLOTS<TEAM_ENTRIES> teams;

    // The team's entries, sized for its players (new ones empty).
    std::vector<ENTRY> &entries_for(const TEAM &team, int32_t player_count);
    void clear() { teams.clear(); }
};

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
// With a cache, the classes it holds stand in for working them out again.
PLAYER *pick_trade_prospect(TEAM *team, int prospect_class, TRADE_PROSPECT_CACHE *kept = nullptr);
// A random player on the trading block among the team's players; null for
// none.
PLAYER *pick_trading_block_player(TEAM *team);
