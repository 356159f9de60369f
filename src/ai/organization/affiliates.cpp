// affiliates.cpp - the affiliate slots of a top-level team and the questions
// asked of the whole organisation.
#include "ai/organization/affiliates.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "platform/ptr_array.h"

namespace {

// The affiliate's roster players and the coaches working for it join the
// organisation of organization_id.
void move_to_organization(TEAM *affiliate, int32_t organization_id)
{
    affiliate->get_roster();
    for (int32_t i = 0; i < affiliate->players.count(); ++i)
        affiliate->players.get_as<PLAYER>(i)->organization_id = organization_id;
    const DATABASE *database = get_loaded_database();
    if (!database)
        return;
    for (int32_t i = 0; i < database->coaches.count(); ++i) {
        COACH *coach = database->coaches.get(i);
        if (coach && coach->team_id == affiliate->team_id)
            coach->organization_id = organization_id;
    }
}

double league_strength(const TEAM &team)
{
    const LEAGUE *league = get_loaded_league(team.league_id);
    return league ? league->ml_equivalencies_avg + league->ml_equivalencies_bb + league->ml_equivalencies_hr : 0;
}

// The team's league first, then each affiliate's.
template <typename TEST> bool any_organization_league(const TEAM &team, TEST test)
{
    if (const LEAGUE *league = get_loaded_league(team.league_id); league && test(*league))
        return true;
    for (int32_t id : team.affiliate_team_ids) {
        const TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr;
        const LEAGUE *league = affiliate ? get_loaded_league(affiliate->league_id) : nullptr;
        if (league && test(*league))
            return true;
    }
    return false;
}

} // namespace

int add_affiliate(TEAM *team, int32_t affiliate_id, bool link)
{
    int slot = -1;
    for (int index = 0; index < TEAM_AFFILIATE_SLOTS; ++index) {
        if (team->affiliate_team_ids[index] == affiliate_id)
            return index;
        if (slot < 0 && team->affiliate_team_ids[index] == 0)
            slot = index;
    }
    // A full team relinks nothing: the affiliate's people must never belong
    // to an organisation that does not list it.
    if (slot < 0)
        return NO_FREE_AFFILIATE_SLOT;
    team->affiliate_team_ids[slot] = affiliate_id;
    TEAM *affiliate = link ? get_loaded_team(affiliate_id) : nullptr;
    if (affiliate) {
        affiliate->parent_team_id = team->team_id;
        move_to_organization(affiliate, team->team_id);
    }
    return slot;
}

void remove_affiliate(TEAM *team, int32_t affiliate_id, bool unlink)
{
    for (int32_t &slot : team->affiliate_team_ids)
        if (slot == affiliate_id)
            slot = 0;
    TEAM *affiliate = unlink ? get_loaded_team(affiliate_id) : nullptr;
    if (affiliate) {
        affiliate->parent_team_id = 0;
        move_to_organization(affiliate, affiliate->team_id);
    }
}

bool has_affiliates(const TEAM *team)
{
    return team && team->count_affiliates() > 0;
}

void get_affiliates_by_level(const TEAM *team, PTRARRAY *list)
{
    list->clear_elements();
    if (!team)
        return;
    // Asked for every team many times a day: a list on the stack, and a
    // sort with no buffer (the order is total, so any sort gives it).
    INLINE_VECTOR<TEAM *, 16> affiliates;
    for (int32_t id : team->affiliate_team_ids)
        if (TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr) {
            affiliate->sort_value = league_strength(*affiliate);
            affiliates.push_back(affiliate);
        }
    std::sort(affiliates.begin(), affiliates.end(), [](const TEAM *a, const TEAM *b) {
        if (a->level != b->level)
            return a->level < b->level;
        if (a->sort_value != b->sort_value)
            return a->sort_value > b->sort_value;
        return a->team_id < b->team_id;
    });
    for (TEAM *affiliate : affiliates)
        list->add(affiliate);
}

bool is_organization_in_season(const TEAM &team)
{
    return any_organization_league(
        team, [](const LEAGUE &league) { return league.league_state == LEAGUE_STATE_REGULAR_SEASON; });
}

bool is_organization_opening_day(const TEAM &team)
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return false;
    // Asked for every team every day, and most days no league opens.
    const WORLD::OPENING_DAYS days = world->get_opening_days_today();
    if (days.none())
        return false;
    return any_organization_league(team, [&](const LEAGUE &league) { return days.includes(league.league_id); });
}
