// roster_level_hint.cpp - whether a player of an affiliate looks ready for
// a higher level, or belongs lower.
#include "panels/small_player_list/small_player_list_panel.h"

#include "ai/roster/levels.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

int suggest_roster_level_change(PLAYER *player)
{
    const DATABASE *base = app_state.database;
    if (!player || !base || !base->world)
        return 0;
    // His evaluator's value is not saved: until a pass has judged him since
    // the league was read, there is nothing to place him by.
    if (!player->gm_values_seen.is_valid)
        return 0;
    LEAGUE *league = base->get_league(player->league_id);
    if (league && league->parent_league_id > 0)
        if (LEAGUE *parent = base->get_league(league->parent_league_id))
            league = parent;
    TEAM *team = base->get_team(player->team_id);
    if (!league || !team)
        return 0;
    const int current_level = team->level;
    bool borderline = false;
    const int fitting_level = get_fitting_level(league, *player, &borderline);
    const double value = player->get_current_stats_value();
    if (fitting_level < current_level && (value > 0 || fitting_level <= current_level - 2))
        return 1;
    const bool belongs_lower =
        (fitting_level > current_level && (value < -2.0 || fitting_level >= current_level + 2))
        || (fitting_level == current_level && value <= -7.0);
    // Nobody goes below the organisation's lowest affiliate or level 6.
    if (belongs_lower && !team->is_lowest_affiliate() && current_level != 6)
        return -1;
    return 0;
}
