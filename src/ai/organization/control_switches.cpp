// control_switches.cpp - the computer's control switches: the team's block,
// the organisation's say over an affiliate, the historical replay and the
// human manager's settings.
#include "ai/organization/control_switches.h"

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/team_pages.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// No real organisation is deeper than its affiliate slots; a damaged league
// whose parents close a circle must not recurse without end, so beyond this
// a parent counts as missing.
constexpr int MAX_PARENT_DEPTH = TEAM_AFFILIATE_SLOTS;

// The top league replays its real transactions and still has some to go.
bool replays_historical_transactions(const TEAM &team)
{
    const DATABASE *database = get_loaded_database();
    const LEAGUE *top = database ? database->get_parent_league(team.league_id) : nullptr;
    return top && top->historical_league && top->use_historical_transactions
        && top->historical_transactions.count() > 0;
}

bool manager_switch(const HUMAN_MANAGER &manager, int kind)
{
    if (kind < 0 || kind >= MANAGER_CONTROL_COUNT)
        return false;
    if (manager.on_vacation && manager.vacation_controls[kind] == 1)
        return true;
    return manager.team_controls[kind] == 1;
}

bool handles(const TEAM &team, int kind, bool ignore_historical_transactions, int depth)
{
    if (is_team_blocked(team))
        return false;
    const TEAM *parent = depth < MAX_PARENT_DEPTH ? team.get_parent_team() : nullptr;
    if (parent && !team.human_team) {
        if (kind == CONTROL_LINEUPS && handles(*parent, CONTROL_MINOR_LEAGUE_LINEUPS, false, depth + 1))
            return true;
        if (kind == CONTROL_ROSTER_MOVES && handles(*parent, CONTROL_MINOR_LEAGUE_PROMOTIONS, false, depth + 1))
            return true;
        if (!handles(*parent, CONTROL_MINOR_LEAGUE_SIGNINGS, false, depth + 1))
            return false;
    }
    if ((kind == CONTROL_TRANSACTIONS || kind == CONTROL_TRADES) && !ignore_historical_transactions
        && replays_historical_transactions(team))
        return false;
    if (!team.human_team)
        return true;
    const DATABASE *database = get_loaded_database();
    const HUMAN_MANAGER *manager = database ? database->get_human_manager(team.human_id) : nullptr;
    if (!manager)
        return true;
    // A human-run affiliate's manager sets only his lineups; the rest is the
    // organisation's general manager's.
    if (team.parent_team_id > 0 && kind != CONTROL_LINEUPS)
        return true;
    return manager_switch(*manager, kind);
}

} // namespace

bool is_ai_override_on()
{
    return team_pages_link.is_computer_move_override_on && team_pages_link.is_computer_move_override_on();
}

bool is_team_blocked(const TEAM &team)
{
    return team.prevent_any_moves && !is_ai_override_on();
}

bool computer_handles(const TEAM &team, int kind, bool ignore_historical_transactions)
{
    return handles(team, kind, ignore_historical_transactions, 0);
}
