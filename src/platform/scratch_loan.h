// scratch_loan.h - kept work lists lent to one use at a time: a pass that
// runs every day for every team keeps its lists and costs no allocation,
// and a use that runs inside another gets lists of its own.
#pragma once

// SCRATCH holds the kept lists and a `bool lent`. The kept one while no
// other use holds it, else this use's own; whatever the last use left in
// it is the next use's to replace.
template <typename SCRATCH>
class SCRATCH_LOAN {
public:
    explicit SCRATCH_LOAN(SCRATCH &kept) : lends(!kept.lent), held(lends ? kept : own) { held.lent = true; }
    ~SCRATCH_LOAN()
    {
        if (lends)
            held.lent = false;
    }
    SCRATCH_LOAN(const SCRATCH_LOAN &) = delete;
    SCRATCH_LOAN &operator=(const SCRATCH_LOAN &) = delete;

    SCRATCH &get() { return held; }

private:
    SCRATCH own;
    bool lends;
    SCRATCH &held;
};
