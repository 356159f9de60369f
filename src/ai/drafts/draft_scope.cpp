// draft_scope.cpp - a draft's leagues and teams.
#include "ai/drafts/draft_scope.h"

#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// The association sharing the draft, when the draft names one that does.
const ASSOCIATION *sharing_association(const WORLD &world, int32_t association_id, bool rule5)
{
    if (association_id == 0)
        return nullptr;
    for (int32_t i = 0; i < world.associations.count(); ++i) {
        const ASSOCIATION *association = world.associations.get(i);
        // The first association with this id settles the matter: if it is deleted or its switch
        // for this kind of draft is off, the answer is null and the draft stays with its own
        // league.
        if (association && association->association_id == association_id)
            return !association->deleted && (rule5 ? association->rules_rule_5 : association->rules_amateur_draft)
                       ? association
                       : nullptr;
    }
    return nullptr;
}

} // namespace

bool DRAFT_SCOPE::covers_league(int32_t league_id) const
{
    for (const LEAGUE *member : leagues)
        if (member->league_id == league_id)
            return true;
    return false;
}

std::vector<TEAM *> DRAFT_SCOPE::teams() const
{
    std::vector<TEAM *> list;
    for (const LEAGUE *member : leagues) {
        PTRARRAY member_teams;
        // Leagues are walked one after another, so in a shared draft the list holds all teams of
        // the first league before those of the second.
        member->get_teams(&member_teams, true);
        for (int32_t i = 0; i < member_teams.count(); ++i)
            if (TEAM *team = member_teams.get_as<TEAM>(i))
                list.push_back(team);
    }
    return list;
}

std::vector<TEAM *> DRAFT_SCOPE::order_teams(const DRAFT &draft) const
{
    std::vector<TEAM *> list = teams();
    if (draft.draft_type == DRAFT_TYPE_EXPANSION)
        std::erase_if(list, [](const TEAM *team) { return !team->expansion_team; });
    return list;
}

int32_t DRAFT_SCOPE::count_teams() const
{
    // Counts the teams of all draft leagues, also in an expansion draft, where order_teams() can
    // return fewer. Use order_teams() for the length of a round.
    return static_cast<int32_t>(teams().size());
}

namespace {

// may_share false: the league's own draft, whatever the association.
DRAFT_SCOPE make_scope(int32_t league_id, int32_t association_id, bool may_share, bool rule5)
{
    // The early returns hand back a scope with league still null, though database and world may
    // already be set. Callers have to test league before they rely on the rest.
    DRAFT_SCOPE scope;
    scope.database = get_loaded_database();
    if (!scope.database || !scope.database->world)
        return scope;
    scope.world = scope.database->world.get();
    scope.league = scope.world->get_league(league_id);
    if (!scope.league)
        return scope;
    scope.first_league = scope.league;
    if (may_share)
        scope.association = sharing_association(*scope.world, association_id, rule5);
    if (scope.association)
        scope.association->get_leagues(&scope.leagues);
    // An association that yields no leagues is dropped again and the draft falls back to its own
    // league. So once league is set, leagues has at least one entry and is_shared() agrees with
    // it.
    if (scope.leagues.empty()) {
        scope.association = nullptr;
        scope.leagues.push_back(scope.league);
    } else {
        // In a shared draft this can be another league than the draft's own, which stays in
        // league.
        scope.first_league = scope.leagues.front();
    }
    return scope;
}

} // namespace

DRAFT_SCOPE get_draft_scope(const DRAFT &draft)
{
    // An expansion draft is its league's own, whatever the association.
    return make_scope(draft.league_id, draft.association_id, draft.draft_type != DRAFT_TYPE_EXPANSION, false);
}

DRAFT_SCOPE get_draft_scope(const RULE5_DRAFT &draft)
{
    // The same association can share one kind of draft and not the other: here rules_rule_5
    // decides, for the amateur draft rules_amateur_draft.
    return make_scope(draft.league_id, draft.association_id, true, true);
}
