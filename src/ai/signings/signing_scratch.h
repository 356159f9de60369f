// signing_scratch.h - the selection pool, the selection and the candidate
// marks a signing pass builds for each team it asks, kept between its calls:
// the pass asks every team every day, and a kept pool of about the same
// size costs no allocation.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/roster/selection.h"
#include "platform/scratch_loan.h"

class PLAYER;

struct SIGNING_SCRATCH {
    SELECTION_POOL pool;
    ROSTER_SELECTION selection;
    std::vector<uint8_t> keep;
    bool lent = false;
};

// The kept scratch while no other use holds it, else one of this use's own
// (a pass that ran inside another): the pool is assigned, the marks and the
// selection are filled afresh by each use.
using SIGNING_SCRATCH_LOAN = SCRATCH_LOAN<SIGNING_SCRATCH>;

// The lists one team's signing run fills (its own players and the pending
// free agents, their sorted ids, the chosen ones), kept between the runs
// the same way: each run empties them first.
struct SIGNING_RUN_LISTS {
    std::vector<PLAYER *> pool;
    std::vector<int32_t> pooled_ids;
    std::vector<PLAYER *> chosen;
    bool lent = false;

    void clear()
    {
        pool.clear();
        pooled_ids.clear();
        chosen.clear();
    }
};

using SIGNING_RUN_LISTS_LOAN = SCRATCH_LOAN<SIGNING_RUN_LISTS>;
