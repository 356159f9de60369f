// league_spring_training.cpp - the spring-training schedule and the release
// of every player of the league's organizations.
#include "model/leagues/league.h"

#include <vector>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Games count handed to the world's schedule generator; the type constant below it both picks out
// the old games and labels the new ones, so the two uses must stay the same.
constexpr int32_t SPRING_TRAINING_GAMES = 24;
constexpr int16_t GAME_TYPE_SPRING_TRAINING = 2;

} // namespace

// Calling it again replaces the schedule instead of adding to it, since this league's earlier
// games of the type are marked deleted before new ones are generated. With no world on the league
// and none in the database it does nothing.
void LEAGUE::schedule_spring_training()
{
    WORLD *owner = world ? world : app_state.database ? app_state.database->world.get() : nullptr;
    if (!owner)
        return;
    for (int32_t i = 0; i < owner->schedule.count(); ++i) {
        SCHEDULED_GAME *game = owner->schedule.get(i);
        if (game && !game->deleted && game->league_id == league_id && game->game_type == GAME_TYPE_SPRING_TRAINING)
            game->deleted = 1;
    }
    owner->generate_schedule(league_id, SPRING_TRAINING_GAMES, owner->current_date, 1, true, true,
                             GAME_TYPE_SPRING_TRAINING, false);
}

void LEAGUE::release_all_players(bool make_draft_eligible)
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        // Fills team->players, which the copy below reads, so it has to run first.
        team->get_organization_roster();
        // The releases refill the team's lists, so the walk keeps its own.
        std::vector<PLAYER *> organization;
        for (int32_t i = 0; i < team->players.count(); ++i)
            organization.push_back(team->players.get_as<PLAYER>(i));
        for (PLAYER *player : organization) {
            // A player held by another team, such as one further down the organization, leaves
            // that team's lists before this team releases him.
            if (player->team_id != 0 && player->team_id != team->team_id)
                if (TEAM *holder = app_state.database->get_team(player->team_id))
                    holder->remove_player_from_lists(true, player->player_id, true);
            team->release_player(player, true, false);
            if (make_draft_eligible) {
                player->draft_league_id = league_id;
                player->draft_eligible = 1;
            }
        }
        team->players.clear_elements();
    }
}
