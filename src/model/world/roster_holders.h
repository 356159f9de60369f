// roster_holders.h - which teams hold a player id on their roster or active
// roster, so that the consistency pass finds the players listed by two
// teams without comparing every roster with every other.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class DATABASE;
class TEAM;

// The consistency pass's tidying of the team's roster list: the first
// entry of an id survives; an id naming no player leaves every list, and a
// deleted player or one without team leaves the roster lists and becomes a
// free agent.
void clean_up_roster(const DATABASE &database, TEAM *team);

// Counts, per player id, the roster and active roster entries of every
// team that is neither deleted nor an all-star team. The teams' deleted
// and all-star marks must not change while the index lives, and every
// change to those two lists must go through it.
class ROSTER_HOLDER_INDEX {
public:
    explicit ROSTER_HOLDER_INDEX(const DATABASE &database);

    // For every roster entry of the team (neither deleted nor an all-star
    // team) that another such team also lists: an id naming no player is
    // cleared from that entry; otherwise the player stays with the team
    // only when it is human-run and the other is not, else with the other,
    // leaves the losing team's lists and takes the keeper's ids. The other
    // teams are visited in slot order, as a plain scan would meet them.
    void settle_players_on_two_teams(DATABASE *database, TEAM *team);

private:
    struct HOLDER {
        int32_t team_slot;
        int32_t entry_count;   // roster plus active roster entries
    };
    // The first holder of the id after the slot other than the team's own.
    const HOLDER *next_holder(int32_t player_id, int32_t after_slot, int32_t own_slot) const;
    void drop_entry(int32_t player_id, int32_t team_slot);
    void drop_team(int32_t player_id, int32_t team_slot);

    std::unordered_map<int32_t, std::vector<HOLDER>> holders;   // by team slot, ascending
};
