// ai_team.cpp - the defaults of the affiliates hooks.
#include "model/links/ai.h"

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"

namespace {

// Takes an untyped element because the sort's comparison receives its entries that way. Without a
// database each level is 0.
int league_level_of(const void *element)
{
    const TEAM *team = static_cast<const TEAM *>(element);
    const DATABASE *database = app_state.database;
    return database ? database->get_league_level(team->league_id) : 0;
}

// The list is emptied before the checks, so a null team or missing database leaves it empty rather
// than holding old entries.
void sorted_affiliates(const TEAM *team, PTRARRAY *list)
{
    list->clear_elements();
    const DATABASE *database = app_state.database;
    if (!team || !database)
        return;
    // Slots with an id of 0 or less are skipped, as are ids for which the database returns no
    // team.
    for (int32_t affiliate_id : team->affiliate_team_ids)
        if (TEAM *affiliate = affiliate_id > 0 ? database->get_team(affiliate_id) : nullptr)
            list->add(affiliate);
    // Stable: affiliates of one level keep their slot order.
    list->sort([](const void *a, const void *b, intptr_t) -> int16_t {
        // Ascending by level number: level 2 against level 4 gives -2, so level 2 comes first.
        return static_cast<int16_t>(league_level_of(a) - league_level_of(b));
    }, 0);
}

bool any_affiliate(const TEAM *team)
{
    return team && team->count_affiliates() > 0;
}

constexpr AI_TEAM_LINK DEFAULT_TEAM_LINK = {sorted_affiliates, any_affiliate};

} // namespace

AI_TEAM_LINK ai_team_link = DEFAULT_TEAM_LINK;

void install_ai_team_link(const AI_TEAM_LINK *link)
{
    ai_team_link.get_affiliates_by_level =
        link && link->get_affiliates_by_level ? link->get_affiliates_by_level
                                              : DEFAULT_TEAM_LINK.get_affiliates_by_level;
    ai_team_link.has_affiliates =
        link && link->has_affiliates ? link->has_affiliates : DEFAULT_TEAM_LINK.has_affiliates;
}

namespace {

// True when neither the team nor its parent is run by a human; a human parent thus also takes its
// affiliates out of the computer's hands. The kind and the flag are not read.
bool no_human_runs(const TEAM &team, int, bool)
{
    if (team.human_team)
        return false;
    const TEAM *parent = team.get_parent_team();
    return !parent || !parent->human_team;
}

} // namespace

AI_CONTROL_LINK ai_control_link = {no_human_runs};

void install_ai_control_link(const AI_CONTROL_LINK *link)
{
    // The fallback is named directly, the same function the link starts with.
    ai_control_link.computer_handles = link && link->computer_handles ? link->computer_handles : no_human_runs;
}

bool TEAM::computer_handles(int kind, bool flag) const
{
    return ai_control_link.computer_handles(*this, kind, flag);
}

// The cast picks the int overload above; without it this method would call itself without end.
bool TEAM::computer_handles(CONTROL_KIND kind, bool ignore_historical_transactions) const
{
    return computer_handles(static_cast<int>(kind), ignore_historical_transactions);
}
