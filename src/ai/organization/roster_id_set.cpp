// roster_id_set.cpp - the organisation's roster lists as one sorted id set.
#include "ai/organization/roster_id_set.h"

#include <algorithm>

#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"

ROSTER_ID_SET::ROSTER_ID_SET(const TEAM &team, uint8_t gathered)
{
    if (gathered & ACTIVE)
        add(team.active_roster, TEAM_ROSTER_SLOTS, ACTIVE);
    if (gathered & FORTY_MAN)
        add(team.roster_40_man, TEAM_ROSTER_SLOTS, FORTY_MAN);
    if (gathered & DISABLED) {
        // Affiliates of affiliates count too; a damaged league's slots may
        // name a team twice or close a circle, so each team is visited once.
        INLINE_VECTOR<const TEAM *, TEAM_AFFILIATE_SLOTS + 1> teams;
        teams.push_back(&team);
        for (size_t next = 0; next < teams.size(); ++next) {
            add(teams[next]->disabled_list, TEAM_ROSTER_SLOTS, DISABLED);
            for (int32_t id : teams[next]->affiliate_team_ids) {
                const TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr;
                if (affiliate && std::find(teams.begin(), teams.end(), affiliate) == teams.end())
                    teams.push_back(affiliate);
            }
        }
    }
    finish();
}

void ROSTER_ID_SET::finish()
{
    std::sort(entries.begin(), entries.end(), [](const ENTRY &a, const ENTRY &b) { return a.id < b.id; });
    // One entry per id, holding every list it was found on.
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && entries[kept - 1].id == entries[i].id)
            entries[kept - 1].lists |= entries[i].lists;
        else
            entries[kept++] = entries[i];
    }
    entries.shrink_to(kept);
}

uint8_t ROSTER_ID_SET::lists_of(int32_t player_id) const
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), player_id,
                                        [](const ENTRY &entry, int32_t id) { return entry.id < id; });
    return found != entries.end() && found->id == player_id ? found->lists : 0;
}

void ROSTER_ID_SET::add(const int32_t *ids, int count, uint8_t list)
{
    for_each_listed_id(ids, static_cast<size_t>(count), [this, list](int32_t id) { entries.push_back(ENTRY{id, list}); });
}
