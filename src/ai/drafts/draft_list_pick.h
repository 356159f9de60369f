// draft_list_pick.h - the pick a team's own draft list makes for it, the
// same in every kind of draft.
#pragma once

#include <cstdint>

class DATABASE;
class PLAYER;
class PTRARRAY;
class TEAM;

// The first player the team listed for the round (by place in the list)
// who is still in the pool, or null. The linked alternatives after him are
// struck from the list, and every entry looked at loses its link.
PLAYER *take_from_draft_list(TEAM *team, int32_t round, const PTRARRAY &pool, const DATABASE &database);
