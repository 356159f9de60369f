// pool.h - the players a draft may pick from.
#pragma once

class DRAFT;
class PLAYER;

// Empties the pool and gathers every eligible player of the database, in
// its list order; nothing is gathered without the draft's league.
void make_player_pool(DRAFT *draft);

// After a pick: the drafted player leaves the pool once he no longer
// qualifies, and an expansion draft with a loss limit gathers again (a
// pick may have closed a whole organisation). Gives the pool a rebuild
// would give, as only the pick's players have changed.
void update_player_pool_after_pick(DRAFT *draft, PLAYER *drafted);
