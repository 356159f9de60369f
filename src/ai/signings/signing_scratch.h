// signing_scratch.h - the selection pool, the selection and the candidate
// marks a signing pass builds for each team it asks, kept between its calls:
// the pass asks every team every day, and a kept pool of about the same
// size costs no allocation.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/roster/selection.h"

struct SIGNING_SCRATCH {
    SELECTION_POOL pool;
    ROSTER_SELECTION selection;
    std::vector<uint8_t> keep;
    bool lent = false;
};

// The kept scratch while no other use holds it, else one of this use's own
// (a pass that ran inside another). Whatever the last use left in it is
// replaced by the next: the pool is assigned, the marks and the selection
// are filled afresh.
class SIGNING_SCRATCH_LOAN {
public:
    explicit SIGNING_SCRATCH_LOAN(SIGNING_SCRATCH &kept) : lends(!kept.lent), held(lends ? kept : own)
    {
        held.lent = true;
    }
    ~SIGNING_SCRATCH_LOAN()
    {
        if (lends)
            held.lent = false;
    }
    SIGNING_SCRATCH_LOAN(const SIGNING_SCRATCH_LOAN &) = delete;
    SIGNING_SCRATCH_LOAN &operator=(const SIGNING_SCRATCH_LOAN &) = delete;

    SIGNING_SCRATCH &get() { return held; }

private:
    SIGNING_SCRATCH own;
    bool lends;
    SIGNING_SCRATCH &held;
};
