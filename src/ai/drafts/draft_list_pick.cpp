// draft_list_pick.cpp - a team's pick from its own draft list.
#include "ai/drafts/draft_list_pick.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"

// Turns a team's own list into a pick: the round's entries are gathered, sorted by position and
// tried until one names a player still in the pool. The pool is left alone, but the team's list is
// changed on the way.
PLAYER *take_from_draft_list(TEAM *team, int32_t round, const PTRARRAY &pool, const DATABASE &database)
{
    std::vector<DRAFT_LIST *> entries;
    for (int32_t i = 0; i < team->draft_lists.count(); ++i)
        if (team->draft_lists.get(i)->list_number == round)
            entries.push_back(team->draft_lists.get(i));
    if (entries.empty())
        return nullptr;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DRAFT_LIST *a, const DRAFT_LIST *b) { return a->position < b->position; });
    std::unordered_set<const void *> in_pool;
    for (int32_t i = 0; i < pool.count(); ++i)
        in_pool.insert(pool.get(i));
    for (size_t i = 0; i < entries.size(); ++i) {
        PLAYER *player = database.get_player(entries[i]->player_id);
        if (!player || in_pool.count(player) == 0) {
            entries[i]->flag = 0;
            continue;
        }
        const bool linked = entries[i]->flag != 0;
        entries[i]->flag = 0;
        // A nonzero flag ties an entry to the one after it. With flags 1, 1, 0 and the first
        // player available, the second and third entries are removed and the loop stops. The flag
        // is read before the removal, as the entry may not outlive it.
        for (size_t j = i + 1; linked && j < entries.size(); ++j) {
            const bool more = entries[j]->flag != 0;
            team->remove_draft_list_entry(entries[j]->list_number, entries[j]->position);
            if (!more)
                break;
        }
        return player;
    }
    return nullptr;
}
