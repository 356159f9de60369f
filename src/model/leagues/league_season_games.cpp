// league_season_games.cpp - the league's own games in the world's schedule:
// clearing the old schedule or the postseason's games, and the fixtures of
// the last postseason.
#include "model/leagues/league.h"

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"

namespace {

bool team_in_sub_league(const SUB_LEAGUE &sub_league, int32_t team_id)
{
    for (int32_t d = 0; d < sub_league.division_count(); ++d)
        if (sub_league.get_division(d)->has_team(team_id))
            return true;
    return false;
}

} // namespace

bool LEAGUE::owns_game(const SCHEDULED_GAME &game) const
{
    // Without a world no game belongs to the league.
    return world && world->game_belongs_to_league(game, league_id);
}

// A negative index clears the whole league. An index with no sub league behind it returns before
// anything is deleted.
void LEAGUE::clear_regular_schedule(int32_t sub_league_index)
{
    if (!world)
        return;
    const SUB_LEAGUE *sub_league = sub_league_index >= 0 ? get_sub_league(sub_league_index) : nullptr;
    if (sub_league_index >= 0 && !sub_league)
        return;
    // Spring, playoff and extra games go for the whole league, even when only one sub league was
    // asked for.
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (game && !game->deleted && owns_game(*game)
            && (game->game_type == GT_SPRING || game->game_type == GT_PLAYOFF || game->extra_game))
            game->deleted = 1;
    }
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (!game || game->deleted || !owns_game(*game))
            continue;
        if (game->game_type != GT_REGULAR && game->game_type != GT_ALLSTAR)
            continue;
        // One team in the sub league is enough, so its games against the other sub leagues are
        // removed too.
        if (sub_league && !team_in_sub_league(*sub_league, game->home_team)
            && !team_in_sub_league(*sub_league, game->away_team))
            continue;
        game->clear_result();
        game->deleted = 1;
    }
}

void LEAGUE::clear_playoff_fixtures()
{
    playoff_fixtures.clear_elements();
    winner = 0;
}

// Outside the playoffs-only mode, regular games stay scheduled and lose just their results, while
// All-Star games are left alone.
void LEAGUE::clear_season_games(bool playoffs_only)
{
    for (int32_t i = 0; world && i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (!game || game->deleted || !owns_game(*game))
            continue;
        if (playoffs_only) {
            // Extra games are tested before the regular type, so an extra game is deleted even if
            // it is marked as regular.
            if (game->game_type == GT_PLAYOFF)
                game->deleted = 1;
        } else if (game->game_type == GT_SPRING || game->game_type == GT_PLAYOFF || game->extra_game) {
            game->deleted = 1;
        } else if (game->game_type == GT_REGULAR) {
            game->clear_result();
        }
    }
}
