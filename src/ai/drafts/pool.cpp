// pool.cpp - who may be drafted: free of any team in an expansion draft's
// organisations, draft-eligible amateurs, and the graduates of the
// leagues that feed the draft.
#include "ai/drafts/pool.h"

#include <algorithm>

#include "ai/drafts/draft_scope.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// A first-year draftee who has not signed yet: his drafting team still
// lists him among the picks it negotiates with.
bool is_unsigned_pick(const DATABASE &database, const PLAYER &player)
{
    const TEAM *team = player.draft_team_id != 0 ? database.get_team(player.draft_team_id) : nullptr;
    return team
           && std::find(team->unsigned_draft_picks.begin(), team->unsigned_draft_picks.end(), player.player_id)
                  != team->unsigned_draft_picks.end();
}

bool is_available(const PLAYER &player)
{
    return !player.deleted && !player.retired && !player.hidden;
}

bool enters_expansion_pool(const DRAFT_SCOPE &scope, const PLAYER &player)
{
    const LEAGUE &league = *scope.league;
    // Passing team id 0 leaves the question open to any team, as no picking team is known while
    // the pool is made.
    if (!is_available(player) || player.draft_protected
        || !league.can_sign_player(player.player_id, 0, false, false))
        return false;
    const TEAM *organization = player.organization_id ? scope.database->get_team(player.organization_id) : nullptr;
    // A man without an organisation has no team to be taken from, and the expansion teams are not
    // drafted from themselves.
    if (!organization || organization->expansion_team)
        return false;
    // One match is enough: a player in an affiliate's league still enters when his organisation's
    // own team plays in the drafting league.
    if (player.league_id != league.league_id && organization->league_id != league.league_id)
        return false;
    // With 3 protected years a player with 3 years of service stays out and one with 4 goes on; 0
    // turns the protection off.
    if (league.expansion_auto_protect_years != 0 && player.pro_service_years <= league.expansion_auto_protect_years)
        return false;
    // With a limit of 2, an organisation that has lost 2 players is closed, and everyone left in
    // it drops out of the pool together; 0 means no limit.
    return league.expansion_pick_limit_per_team == 0
           || organization->expansion_players_lost < league.expansion_pick_limit_per_team;
}

bool enters_as_amateur(const DRAFT &draft, const DRAFT_SCOPE &scope, const PLAYER &player)
{
    // No test for deleted here: belongs_in_pool has turned such players away before it calls this.
    if (player.retired || player.hidden || !player.draft_eligible)
        return false;
    if (player.draft_league_id != 0 && !scope.covers_league(player.draft_league_id))
        return false;
    const bool first_year = draft.draft_type == DRAFT_TYPE_FIRST_YEAR;
    return scope.first_league->can_sign_player(player.player_id, 0, false, first_year);
}

// A player out of a league whose draft pool is this draft's, older than
// that league's age maximum on draft day; one who has left it only within
// a year of passing it.
bool enters_as_graduate(const DRAFT_SCOPE &scope, const PLAYER &player)
{
    const int32_t from_id = player.league_id != 0 ? player.league_id : player.last_league_id;
    const LEAGUE *from = from_id != 0 ? scope.world->get_league(from_id) : nullptr;
    if (!from || from->league_inactive)
        return false;
    if (!scope.covers_league(from->feeder_for_league_id) && !scope.covers_league(from->fed_league_id))
        return false;
    const int age = years_between(player.date_of_birth, scope.league->draft_date);
    if (age <= from->age_maximum)
        return false;
    // With an age maximum of 20, a player still in the league enters at 21 or any age above; one
    // who has left it enters at 21 but not at 22.
    return player.league_id != 0 || age <= from->age_maximum + 1;
}

bool belongs_in_pool(const DRAFT &draft, const DRAFT_SCOPE &scope, const PLAYER &player)
{
    if (draft.draft_type == DRAFT_TYPE_EXPANSION)
        return enters_expansion_pool(scope, player);
    if (player.deleted)
        return false;
    const bool first_year = draft.draft_type == DRAFT_TYPE_FIRST_YEAR;
    // Tested before both ways in, or a player could be drafted again while his team still
    // negotiates with him.
    if (first_year && is_unsigned_pick(*scope.database, player))
        return false;
    if (enters_as_amateur(draft, scope, player))
        return true;
    // Availability is tested here because enters_as_amateur may have refused him for being retired
    // or hidden.
    return first_year && is_available(player) && enters_as_graduate(scope, player);
}

} // namespace

void make_player_pool(DRAFT *draft)
{
    // Cleared before the league is looked up, so a draft without one is left with an empty pool
    // rather than an old one; pool_made is then not touched.
    draft->pool.clear();
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    for (int32_t i = 0; i < scope.database->players_by_id.count(); ++i) {
        PLAYER *player = scope.database->players_by_id.get(i);
        if (player && belongs_in_pool(*draft, scope, *player))
            draft->pool.add(player);
    }
    draft->pool_made = 1;
}

void update_player_pool_after_pick(DRAFT *draft, PLAYER *drafted)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    // The loss count bars whole organisations, so removing the drafted player would not be enough:
    // his former team mates may have become ineligible with this pick.
    if (draft->draft_type == DRAFT_TYPE_EXPANSION && scope.league->expansion_pick_limit_per_team != 0) {
        make_player_pool(draft);
        return;
    }
    if (!drafted || belongs_in_pool(*draft, scope, *drafted))
        return;
    for (int32_t i = 0; i < draft->pool.count(); ++i)
        if (draft->pool.get(i) == drafted) {
            draft->pool.remove(i);
            return;
        }
}
