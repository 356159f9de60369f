// association_playoffs.cpp - the association playoffs' qualifiers: a slot's
// team by the qualifying mode and the seeded list of every slot's team.
#include "model/leagues/association.h"

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"

namespace {

TEAM *find_team(const LEAGUE &league, int32_t team_id)
{
    const DATABASE *database = league.world ? league.world->database : nullptr;
    return database && team_id > 0 ? database->get_team(team_id) : nullptr;
}

// The league's champion, else its best team by wins.
TEAM *league_champion(const LEAGUE &league)
{
    if (TEAM *winner = find_team(league, league.winner))
        return winner;
    return league.get_team_by_wins_rank(1);
}

// The loser of the league's last series, else its second team by wins.
TEAM *league_runner_up(const LEAGUE &league)
{
    const int32_t series = league.playoff_fixtures.count();
    if (series == 0)
        return league.get_team_by_wins_rank(2);
    const PLAYOFF_FIXTURE &last = *league.playoff_fixtures.get(series - 1);
    return find_team(league, last.result0 > last.result1 ? last.team_id1 : last.team_id0);
}

int16_t seed_value_order(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = *static_cast<const TEAM *>(element_a);
    const TEAM &b = *static_cast<const TEAM *>(element_b);
    if (a.sort_value != b.sort_value)
        return a.sort_value > b.sort_value ? -1 : 1;
    return 0;
}

} // namespace

TEAM *ASSOCIATION::resolve_playoff_slot(const ASSOCIATION_SLOT &slot, bool *wild_card) const
{
    *wild_card = false;
    const LEAGUE *league = world ? world->get_league(slot.league_id) : nullptr;
    if (!league)
        return nullptr;
    switch (qualifying_mode) {
    case ASSOCIATION_QUALIFY_CHAMPIONS:
        return league_champion(*league);
    case ASSOCIATION_QUALIFY_FINALISTS:
        return slot.position == 1 ? league_champion(*league) : league_runner_up(*league);
    default:
        if (slot.wild_card) {
            *wild_card = true;
            return league->get_wild_card_team(slot.sub_league, slot.wild_card);
        }
        return league->get_team_at_division_position(slot.sub_league, slot.division, slot.position);
    }
}

TEAM *ASSOCIATION::get_seeded_team(int32_t seed) const
{
    PTRARRAY qualifiers;
    for (int32_t i = 0; i < playoff_slots.count(); ++i) {
        const ASSOCIATION_SLOT &slot = *playoff_slots.get(i);
        if (slot.empty)
            continue;
        if (!world || !world->get_league(slot.league_id))
            return nullptr;
        bool wild_card = false;
        TEAM *team = resolve_playoff_slot(slot, &wild_card);
        if (!team)
            continue;
        if (qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION) {
            if (wild_card)
                team->wild_card_qualifier = 1;
            team->sort_value = wild_card ? team->pct : team->pct * 1000;
        }
        qualifiers.add(team);
    }
    const bool by_seed_value = qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION && playoff_wildcards_seeded_lowest;
    qualifiers.sort(by_seed_value ? seed_value_order : compare_teams_by_record, 0);
    if (seed < 1 || seed > qualifiers.count())
        return nullptr;
    return qualifiers.get_as<TEAM>(seed - 1);
}
