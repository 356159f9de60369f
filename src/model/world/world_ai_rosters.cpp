// world_ai_rosters.cpp - the computer managers' roster management run over
// every team at once, after ratings change across the world.
#include "model/world/world.h"

#include "model/links/ai.h"
#include "model/teams/team.h"
#include "model/world/database.h"

void WORLD::manage_all_ai_rosters(int mode, int option)
{
    if (!database)
        return;
    // As in the computer managers' day: the roster work values players
    // through the main league, and adds, deletes or re-levels none.
    const DATABASE::MAIN_LEAGUE_HELD main_league(*database);
    // Each organisation asks whether a league of it opens or holds a day of
    // full review today, and each move whether the league is first stocked
    // today: as in the managers' day, the roster work changes a league event
    // only through the world's event methods.
    const TODAYS_EVENTS_HELD todays_events(*this);
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!team || team->deleted || team->allstar_team || team->prevent_any_moves)
            continue;
        ai_roster_moves_link.manage_roster(team, true, mode, option);
    }
}
