// roster_id_set.cpp - the organisation's roster lists as one id set.
#include "model/teams/roster_id_set.h"

#include <algorithm>

#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"

// Gathers the ids of a team's roster lists into one hash table, each entry holding a player id and
// a bit for each kind of list he is on. The constructor picks the lists by the bits in gathered
// and passes them to add, which sends ids above zero to insert. The disabled lists of the whole
// organisation come from walk_organization, so a player on two of them still has one entry.
static_assert(ORGANIZATION_WALK_ROOM == TEAM_AFFILIATE_SLOTS + 1);

ORGANIZATION_WALK walk_organization(const TEAM &team)
{
    ORGANIZATION_WALK teams;
    teams.push_back(&team);
    // The vector is queue and result at once: size() is read again on each turn because the body
    // appends to it.
    for (size_t next = 0; next < teams.size(); ++next)
        // An affiliate's own slots are mostly all free: passed a block at a time.
        for_each_listed_id(teams[next]->affiliate_team_ids, TEAM_AFFILIATE_SLOTS, [&teams](int32_t id) {
            const TEAM *affiliate = get_loaded_team(id);
            if (affiliate && std::find(teams.begin(), teams.end(), affiliate) == teams.end())
                teams.push_back(affiliate);
        });
    return teams;
}

ROSTER_ID_SET::ROSTER_ID_SET(const TEAM &team, uint8_t gathered)
{
    if (gathered & ACTIVE)
        add(team.active_roster, TEAM_ROSTER_SLOTS, ACTIVE);
    if (gathered & FORTY_MAN)
        add(team.roster_40_man, TEAM_ROSTER_SLOTS, FORTY_MAN);
    if (gathered & DISABLED)
        for (const TEAM *member : walk_organization(team))
            add(member->disabled_list, TEAM_ROSTER_SLOTS, DISABLED);
    if (gathered & OWN_DISABLED)
        add(team.disabled_list, TEAM_ROSTER_SLOTS, OWN_DISABLED);
}

void ROSTER_ID_SET::grow()
{
    // Copied out first, since from the second growth on slots points into the very vector
    // reassigned below.
    std::vector<ENTRY> old(slots, slots + mask + 1);
    heap_slots.assign(old.size() * 2, ENTRY{0, 0});
    slots = heap_slots.data();
    mask = static_cast<uint32_t>(heap_slots.size()) - 1;
    // One bit less of shift for twice the slots keeps slot_of within mask: 256 slots go with 24,
    // 512 with 23.
    --shift;
    used = 0;
    for (const ENTRY &entry : old)
        if (entry.id != 0)
            insert(entry.id, entry.lists);
}

void ROSTER_ID_SET::add(const int32_t *ids, int count, uint8_t list)
{
    for_each_listed_id(ids, static_cast<size_t>(count), [this, list](int32_t id) { insert(id, list); });
}
