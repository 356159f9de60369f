// game_batted_ball.cpp - the batted-ball model run over the game's values.
#include "engine/game_batted_ball.h"

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/model/ball_coordinates.h"
#include "engine/model/batted_ball.h"
#include "engine/model/fielder_choice.h"
#include "engine/model/fielder_range.h"
#include "engine/model/fielding_conversion.h"
#include "engine/game_parts.h"
#include "model/world/database.h"
#include "engine/model/hit_zones.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

// Copies fields of a GAME into the input struct of a model function, runs the model and writes its
// results back to the GAME. The steps share no other state, so their order counts:
// draw_batted_ball sets the type, zone, direction and depth, choose_fielder turns the zone into a
// fielder, and the range, speed and backup steps read what those two left behind.
// convert_fielding_play comes last and may still change the outcome, the fielder and the range.
// Landing points all go through compute_ball_coordinates, which first asks ball_coordinates_kept.
double league_position_modifier(const GAME *game, int position)
{
    return game->league ? game->league->position_range_modifiers[position] : 1.0;
}

// Out of line: most balls are drawn in games that keep no landing point,
// and their draws then only test the flag.
[[gnu::noinline]] void land_ball(GAME *game, bool use_given_zone, int32_t zone)
{
    BALL_LANDING landing;
    landing.night_game = game->night_game != 0;
    landing.is_home_run = game->pa_outcome == PA_HOME_RUN;
    landing.direction = game->ball_direction;
    // Without the flag the zone argument is ignored, so the calls here that pass false and 0 land
    // the ball in hit_zone, not in zone 0.
    landing.zone = use_given_zone ? zone : game->hit_zone;
    landing.use_given_zone = use_given_zone;
    landing.home_run_distance = game->home_run_distance;
    // The park is dereferenced without a test; ball_coordinates_kept has already ruled out a game
    // without one.
    compute_ball_coordinates(*game->park, landing, &game->ball_flight);
}

}   // namespace

// Outcome, type, zone and range go in and are copied back, as the model may change them;
// direction, depth, column, row and infield_hit are results alone.
void draw_batted_ball(int32_t forced_zone, GAME *game, bool no_coordinates)
{
    BATTED_BALL ball;
    ball.bats_left = game->batter_bats_left != 0;
    // runner[] counts bases from 0, so index 2 is the runner on third.
    ball.runner_on_third = game->runner[2] != nullptr;
    // Without a pitcher the percentage is 0 and without a league the modifier is a neutral 1.0;
    // without a batter his two fields keep the struct's defaults.
    ball.pitcher_ground_ball_percent = game->pitcher ? game->pitcher->true_pitching_ratings.misc.ground_fly : 0;
    ball.league_ground_ball_modifier = game->league ? game->league->engine_mod_groundballs : 1.0;
    ball.ground_ball_factor_percent = app_state.engine_factors.get(ENGINE_FACTOR::GAME_GROUNDBALL_FLYBALL_FACTOR);
    if (game->batter) {
        ball.hitting_tendency = game->batter->true_batting_ratings.misc.hitter_type;
        ball.batter_speed = game->batter->running_ratings.speed;
    }
    ball.outcome = game->pa_outcome;
    ball.type = game->batted_ball_type;
    ball.zone = game->hit_zone;
    ball.fielder_range = game->fielder_range;
    // The argument types pick the model's overload here, so this is no recursion.
    draw_batted_ball(forced_zone, &ball);
    game->pa_outcome = ball.outcome;
    game->batted_ball_type = ball.type;
    game->hit_zone = ball.zone;
    game->fielder_range = ball.fielder_range;
    game->infield_hit = ball.infield_hit;
    game->ball_direction = ball.direction;
    game->ball_depth = ball.depth;
    game->ball_column = ball.column;
    game->ball_row = ball.row;
    // Comes after the copying back because land_ball reads the outcome, zone and direction from
    // the game, not from the struct.
    if (!no_coordinates)
        compute_ball_coordinates(game, false, 0);
}

void choose_fielder(GAME *game)
{
    FIELDER_CHOICE choice;
    choice.zone = game->hit_zone;
    choice.type = game->batted_ball_type;
    choice.bats_left = game->batter_bats_left != 0;
    choice.alignment = game->infield_alignment;
    choice.bases_loaded = game->bases_loaded();
    // Positions 7, 8 and 9 are left, center and right field; each modifier is 1.0 when the game
    // has no league.
    choice.left_field_modifier = league_position_modifier(game, 7);
    choice.center_field_modifier = league_position_modifier(game, 8);
    choice.right_field_modifier = league_position_modifier(game, 9);
    choice.direction = game->ball_direction;
    // Clears the targets of the previous play before a new fielder is chosen.
    game->throw_target = 0;
    game->relay_target = 0;
    choose_fielder(&choice);
    game->fielder = choice.fielder;
    // The choice may move the ball's direction, and assign_outfield_backup and the wall height
    // lookup must see the moved one.
    game->ball_direction = choice.direction;
}

void set_ball_speed(GAME *game)
{
    // Needs the depth, row and range of this ball, so it has to follow the steps that set them.
    game->ball_speed = choose_ball_speed(game->batted_ball_type, game->hit_zone, game->ball_depth, game->ball_row,
                                         game->pa_outcome, game->fielder_range);
}

void set_fielder_range(GAME *game)
{
    // Depends on the chosen fielder and replaces the range that draw_batted_ball wrote back.
    game->fielder_range = compute_fielder_range(game->fielder, game->hit_zone, game->batted_ball_type,
                                                game->infield_alignment);
}

void assign_outfield_backup(GAME *game)
{
    const OUTFIELD_BACKUP backup =
        choose_outfield_backup(game->fielder, game->pa_outcome, game->infield_hit != 0, game->hit_zone,
                               game->ball_direction, game->batted_ball_type, game->fielder_range);
    // The three fields are overwritten together, so no backup from an earlier ball remains;
    // convert_fielding_play later reads bypassed_infielder.
    game->retrieving_outfielder = backup.retrieving_outfielder;
    game->bypassed_infielder = backup.bypassed_infielder;
    game->converging_fielder = backup.converging_fielder;
}

void place_bunted_ball(GAME *game)
{
    choose_bunted_ball(&game->fielder, &game->hit_zone);
    game->batted_ball_type = BB_GROUNDBALL;
    game->ball_speed = 0;
    // Must follow choose_bunted_ball, since the landing uses the new hit_zone.
    compute_ball_coordinates(game, false, 0);
}

bool ball_coordinates_kept(const GAME *game)
{
    // An automatic game with detailed set still keeps its landing point, provided it has a park.
    return !(game->automatic && !game->detailed) && game->park;
}

void compute_ball_coordinates(GAME *game, bool use_given_zone, int32_t zone)
{
    // When nothing is kept, ball_flight stays as it was.
    if (ball_coordinates_kept(game))
        land_ball(game, use_given_zone, zone);
}

bool is_foul_zone(const GAME *game)
{
    return is_foul_hit_zone(game->hit_zone);
}

bool convert_fielding_play(GAME *game)
{
    // Reset ahead of the early return, so a play without a fielder reports neither a chance nor a
    // wind change, and previous_outcome equals pa_outcome.
    game->count_fielding_chance = 0;
    game->wind_changed_outcome = 0;
    game->previous_outcome = game->pa_outcome;
    const PLAYER *fielder = game->get_ball_fielder();
    if (game->fielder < 1 || game->fielder > 9 || !fielder)
        return false;
    FIELDING_PLAY play;
    play.zone = game->hit_zone;
    play.type = game->batted_ball_type;
    play.depth = game->ball_depth;
    play.ball_speed = game->ball_speed;
    play.column = game->ball_column;
    play.row = game->ball_row;
    play.infield_alignment = game->infield_alignment;
    play.outfield_alignment = game->outfield_alignment;
    play.first_runner_going = game->runner_going[0] != 0;
    play.second_runner_going = game->runner_going[1] != 0;
    // The league modifier scales the rating before rounding: 60 with a modifier of 1.1 gives 66.
    // The bypassed infielder's rating below is taken without it.
    play.quality = round_to_int(fielder->game_block.defense_scaled[game->fielder]
                                * league_position_modifier(game, game->fielder));
    // Positions 1 to 6 are the battery and infield; for other values bypassed_quality keeps its
    // default.
    if (game->bypassed_infielder >= 1 && game->bypassed_infielder <= 6)
        if (const PLAYER *infielder = game->get_fielder_at(game->bypassed_infielder))
            play.bypassed_quality = infielder->game_block.defense_scaled[game->bypassed_infielder];
    play.draw_range = percent_to_scale(app_state.engine_factors.get(ENGINE_FACTOR::GAME_DEFENSE_INFLUENCE));
    if (game->batter) {
        play.batter_power = game->batter->true_batting_ratings.overall.power;
        play.batter_speed = game->batter->running_ratings.speed;
    }
    play.wind_speed = game->wind_speed;
    if (game->wind_speed > 0) {
        play.wind_blows_out = game_parts().wind_blows_out(game);
        play.wind_blows_in = game_parts().wind_blows_in(game);
    }
    // The direction indexes wall_heights, so a value outside 0 to PARK_DIRECTIONS - 1 leaves the
    // default height.
    if (game->park && game->ball_direction >= 0 && game->ball_direction < PARK_DIRECTIONS)
        play.wall_height = game->park->wall_heights[game->ball_direction];
    play.outcome = game->pa_outcome;
    play.fielder = game->fielder;
    play.fielder_range = game->fielder_range;
    play.bypassed_infielder = game->bypassed_infielder;
    const bool changed = convert_fielding_play(&play);
    game->pa_outcome = play.outcome;
    game->fielder = play.fielder;
    game->fielder_range = play.fielder_range;
    game->bypassed_infielder = play.bypassed_infielder;
    game->count_fielding_chance = play.count_chance;
    game->wind_changed_outcome = play.wind_changed;
    // pa_outcome already holds the new result: PA_SINGLE or above counts as an out turned into a
    // hit, anything lower as the reverse. Without a database only the counting is skipped.
    if (changed)
        if (DATABASE *database = get_loaded_database())
            ++database->engine_counters.events[game->pa_outcome >= PA_SINGLE ? EE_OUTS_TURNED_TO_HITS
                                                                              : EE_HITS_TURNED_TO_OUTS];
    return changed;
}
