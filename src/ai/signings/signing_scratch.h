// signing_scratch.h - the selection pool, the selection and the candidate
// marks a signing pass builds for each team it asks, kept between its calls:
// the pass asks every team every day, and a kept pool of about the same
// size costs no allocation.
#pragma once

#include <algorithm>
#include <array>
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

// The ids of a run's own pool. The run asks of every free agent of the
// market whether he is in it, and almost none is: a filter of the ids' low
// bits tells most of them no without searching the sorted ids.
class POOLED_IDS {
public:
    void clear()
    {
        ids.clear();
        filter.fill(0);
    }
    template <typename PLAYERS> void assign(const PLAYERS &players)
    {
        clear();
        ids.reserve(players.size());
        for (const auto *player : players) {
            ids.push_back(player->player_id);
            const uint32_t bit = filter_bit(player->player_id);
            filter[bit / 64] |= uint64_t{1} << (bit % 64);
        }
        std::sort(ids.begin(), ids.end());
    }
    bool holds(int32_t id) const
    {
        const uint32_t bit = filter_bit(id);
        return (filter[bit / 64] >> (bit % 64) & 1) != 0 && std::binary_search(ids.begin(), ids.end(), id);
    }

private:
    static constexpr uint32_t FILTER_BITS = 1024;   // a pool of 150 leaves about one in seven to search
    static uint32_t filter_bit(int32_t id) { return static_cast<uint32_t>(id) % FILTER_BITS; }

    std::array<uint64_t, FILTER_BITS / 64> filter{};
    std::vector<int32_t> ids;   // sorted
};

// The lists one team's signing run fills (its own players and the pending
// free agents, their ids, the chosen ones), kept between the runs the same
// way: each run empties them first.
struct SIGNING_RUN_LISTS {
    std::vector<PLAYER *> pool;
    POOLED_IDS pooled_ids;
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
