// database_delete_league.cpp - deleting a league: its games and events are
// marked deleted, its players and coaches become free agents, its teams are
// marked deleted and every reference to them or to it is cleared.
#include "model/world/database.h"

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

// The player's id leaves every roster list of the team.
void take_off_roster_lists(TEAM *team, int32_t player_id)
{
    // Hits are zeroed in place without closing the gap, and the scan goes on after one, so a
    // player listed twice in a list leaves both slots.
    for (int32_t *list : {team->roster.edit(), team->active_roster, team->roster_40_man, team->disabled_list,
                          team->playoff_roster})
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            if (list[slot] == player_id)
                list[slot] = 0;
}

// True only for a team of the given league that is already marked, so the caller must mark the
// league's teams before asking. A team deleted earlier from another league gives false.
bool is_deleted_team(const DATABASE &database, int32_t team_id, int32_t league_id)
{
    const TEAM *team = team_id != 0 ? database.get_team(team_id) : nullptr;
    return team && team->league_id == league_id && team->deleted;
}

}  // namespace

// With remove set the league record leaves the world's list; otherwise it stays there as inactive.
// People, teams and references are treated the same either way.
void DATABASE::delete_league(int32_t league_id, bool remove)
{
    if (world) {
        for (int32_t slot = 0; slot < world->schedule.count(); ++slot)
            if (SCHEDULED_GAME *game = world->schedule.get(slot); game && game->league_id == league_id)
                game->deleted = 1;
        for (int32_t slot = 0; slot < world->league_events.count(); ++slot)
            if (LEAGUE_EVENT *event = world->league_events.get(slot); event && event->league_id == league_id)
                event->deleted = 1;
    }
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player)
            continue;
        if (player->league_id == league_id) {
            // The organisation's lists must be cleared before its id is zeroed below. A player of
            // team 12 under organisation 3 leaves the lists of team 3; where both ids are equal,
            // the lists are left alone.
            if (player->organization_id != 0 && player->organization_id != player->team_id)
                if (TEAM *organisation = get_team(player->organization_id))
                    take_off_roster_lists(organisation, player->player_id);
            player->team_id = 0;
            player->league_id = 0;
            player->organization_id = 0;
            player->free_agent = 1;
            player->withdraw_contract_offers();
            // In a new game database the players are also marked deleted; elsewhere they live on
            // as free agents.
            if (is_new_game_database) {
                player->deleted = 1;
                player->clear_picture(profile_pictures_folder.get(), person_pictures_folder.get());
                player->face.reset();
            }
        }
        // Tested for every player, since one now in another league may still name this one as his
        // last.
        if (player->last_league_id == league_id)
            player->last_league_id = 0;
    }
    if (is_new_game_database)
        recount_deleted_players();
    for (int32_t slot = 0; slot < coaches.count(); ++slot) {
        COACH *coach = coaches.get(slot);
        if (!coach)
            continue;
        // Coaches are freed but not marked deleted, even in a new game database.
        if (coach->league_id == league_id) {
            coach->team_id = 0;
            coach->league_id = 0;
            coach->organization_id = 0;
            coach->free_agent = 1;
        }
        if (coach->last_league_id == league_id)
            coach->last_league_id = 0;
    }
    // Marking needs a pass of its own: an affiliate in slot 2 whose parent sits in slot 7 would
    // otherwise be checked before the parent is marked, and keep its link.
    for (int32_t slot = 0; slot < teams.count(); ++slot)
        if (TEAM *team = teams.get(slot); team && team->league_id == league_id)
            team->deleted = 1;
    for (int32_t slot = 0; slot < teams.count(); ++slot) {
        TEAM *team = teams.get(slot);
        if (!team)
            continue;
        // A team that loses its parent becomes its own organisation: if team 40 had parent 3, its
        // parent id turns 0 and its roster players get organisation 40.
        if (team->parent_team_id != 0 && is_deleted_team(*this, team->parent_team_id, league_id)) {
            team->parent_team_id = 0;
            for (int32_t player_id : team->roster)
                if (PLAYER *player = player_id != 0 ? get_player(player_id) : nullptr)
                    player->organization_id = team->team_id;
        }
        for (int32_t &affiliate : team->affiliate_team_ids)
            if (is_deleted_team(*this, affiliate, league_id))
                affiliate = 0;
    }
    if (!world)
        return;
    for (int32_t slot = 0; slot < world->leagues.count(); ++slot) {
        LEAGUE *league = world->leagues.get(slot);
        if (!league || league->league_id != league_id)
            continue;
        if (remove) {
            world->leagues.remove(slot);
            // The cache holds plain pointers, so all of them are dropped lest one still lead to
            // the removed league.
            for (LEAGUE *&cached : world->league_cache)
                cached = nullptr;
        } else {
            // The league record's own release of every organisation comes
            // with the signing and release rules; its players are free
            // agents already.
            league->league_inactive = 1;
        }
        break;
    }
    // Runs for a removed and for an inactive league alike, so no remaining league names it as
    // parent or fed league.
    for (int32_t slot = 0; slot < world->leagues.count(); ++slot) {
        LEAGUE *league = world->leagues.get(slot);
        if (!league)
            continue;
        if (league->parent_league_id == league_id)
            league->parent_league_id = 0;
        if (league->fed_league_id == league_id)
            league->fed_league_id = 0;
    }
}
