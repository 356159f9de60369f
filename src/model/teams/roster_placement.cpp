// roster_placement.cpp - the shared lookups and text pieces of the roster
// placements.
#include "model/teams/roster_placement.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_value_text.h"

// Finds teams and leagues by id in the loaded database and builds the short texts that roster
// moves are reported with. Both finders return null without a database, and the helpers above them
// pass that on or fall back to what they were given. The climb to a parent, for a league or a
// team, is a single step.
TEAM *find_roster_team(int32_t team_id)
{
    return app_state.database && team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
}

LEAGUE *find_roster_league(int32_t league_id)
{
    return app_state.database ? app_state.database->get_league(league_id) : nullptr;
}

const LEAGUE *top_level_league_of(const TEAM &team)
{
    const LEAGUE *league = find_roster_league(team.league_id);
    // A parent id that finds no league leaves the team's own league as the answer.
    if (league && league->parent_league_id != 0)
        if (const LEAGUE *parent = find_roster_league(league->parent_league_id))
            return parent;
    return league;
}

TEAM *organization_of(TEAM *team)
{
    // Null goes straight back, which lets mark_just_signed test the result once.
    if (!team || team->parent_team_id == 0)
        return team;
    TEAM *parent = team->get_parent_team();
    return parent ? parent : team;
}

bool is_run_by_human(const TEAM &team) { return team.human_team && team.human_id > 0; }

// The player is marked even when team is null; the flag goes to the parent team, not the affiliate
// he joined.
void mark_just_signed(TEAM *team, PLAYER *player)
{
    player->just_signed = 1;
    if (TEAM *top = organization_of(team))
        top->may_have_new_signings = 1;
}

VOND_STRING player_move_label(const PLAYER &player)
{
    VOND_STRING label(roster_position_abbreviation(player));
    label.append(" ");
    label.append(player.get_html_link());
    return label;
}

VOND_STRING level_and_link(const TEAM &team)
{
    // Room for the link from the start: asked for every line of a move.
    VOND_STRING text(get_league_level_name(team.level, true), 192);
    text.append(" ");
    text.append(team.get_html_link(false));
    return text;
}
