// kept_team_slots.h - per-team slots a search keeps and reuses.
#pragma once

#include <cstddef>
#include <vector>

class TEAM;

// One slot a team, for a search that asks about the same teams many times.
// A clear forgets the teams but keeps the slots and their room (their
// vectors' capacity), so the next search's slots allocate nothing new.
// SLOT has a `const TEAM *team` member.
template <class SLOT> class KEPT_TEAM_SLOTS {
public:
    // The team's slot; *made is true when it was taken afresh, its team set
    // and the rest as the last team to use it left it.
    SLOT &of(const TEAM &team, bool *made)
    {
        for (size_t i = 0; i < used; ++i)
            if (slots[i].team == &team) {
                *made = false;
                return slots[i];
            }
        if (used == slots.size())
            slots.emplace_back();
        SLOT &slot = slots[used++];
        slot.team = &team;
        *made = true;
        return slot;
    }
    void clear() { used = 0; }

private:
    std::vector<SLOT> slots;
    size_t used = 0;   // slots[0, used) are the teams' own
};
