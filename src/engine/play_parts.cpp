// play_parts.cpp - the table of the plays and their helpers, with the
// engine's own play for each entry.
#include "engine/play_parts.h"

#include <cstring>

#include "engine/base_running.h"
#include "engine/between_pitch.h"
#include "engine/bunt_plays.h"
#include "engine/error_plays.h"
#include "engine/foul_balls.h"
#include "engine/model/play_injuries.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/game_records.h"
#include "engine/fly_out_plays.h"
#include "engine/free_base_plays.h"
#include "engine/ground_out_plays.h"
#include "engine/hit_plays.h"
#include "engine/manager.h"
#include "engine/play_framework.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"

namespace {

// The table's entries take the game first and play_rare_play takes the kind first, so this only
// swaps the two.
bool rare_play(GAME *game, int kind) { return play_rare_play(kind, game); }
// The plays' throws are on the batter's ball in play.
bool batter_play_throwing_error(GAME *game, int position, int base)
{
    return try_throwing_error(game, position, base, true);
}
// The entry has no parameter for the fielder: retrieving_outfielder must already name him when a
// hit's play asks for the error.
bool outfield_single_error(GAME *game) { return try_outfield_single_error(game, game->retrieving_outfielder); }

// The manager's side of the plays: players hurt in a play leave, an open
// position at the change of sides gets a player, an empty slot coming up
// gets a batter, and the bullpens warm through the change of sides.
void replace_injured_players(GAME *game, int side)
{
    // Each slot is looked up when its turn comes, after the replacements made for the slots before
    // it.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (PLAYER *player = lineup_player(game, side, slot); player && player->game_block.injured_in_game)
            replace_departing_player(game, side, player);
}
void repair_defense(GAME *game, int side)
{
    if (computer_replaces_departing(game, side) && lineup_has_hole(game, side, false))
        order_defense(game, side);
}
void fill_batting_slot(GAME *game, int side)
{
    // With no substitute the slot stays empty; batter_coming_up looks at it again afterwards and
    // ends the game if nobody is there.
    if (PLAYER *hitter = find_substitute(game, side, GP_PINCH_HITTER, true))
        insert_player_lineup(hitter, game, side, game->batting_order_pos[side], GP_PINCH_HITTER);
}
void warm_up_between_halves(GAME *game) { warm_up_tick(game, true); }
bool intentional_walk(GAME *game)
{
    play_walk(game, true, false);
    return true;
}

void move_runners_by(GAME *game, int bases)
{
    // The lead runner goes first, so that a base is free before the runner behind reaches it. The
    // advance is cut off at home: on a double (2) the runner on third, base 2, would reach 4 and
    // so moves 3 - 2 = 1, the one on second moves 2 and scores, and the one on first stops at
    // third.
    for (int base = GAME_BASES - 1; base >= 0; --base)
        if (game->runner[base])
            advance_runner(game, base, base + bases > 3 ? 3 - base : bases, false);
}

PLAY_PARTS make_engine_play_parts()
{
    // The braces leave an entry that is not assigned below a null pointer, and the plays call
    // entries without testing them: a new member of PLAY_PARTS needs its line here.
    PLAY_PARTS parts{};
    parts.play_outcome = play_of_outcome;
    parts.play_intentional_walk = intentional_walk;
    parts.play_bunt = play_bunt;
    parts.introduce_players = introduce_players;
    parts.play_steal = play_steal;
    parts.play_wild_pitch_or_passed_ball = check_wild_pitch;
    parts.try_foul_pop_error = try_foul_fly_error;
    parts.play_foul_ball = play_foul_ball;
    parts.try_relay_throw_error = try_relay_throw_error;
    parts.try_outfield_error = outfield_single_error;
    parts.try_fielding_error = try_fielding_error;
    parts.try_throwing_error = batter_play_throwing_error;
    parts.try_catching_error = try_catching_error;
    parts.play_rare_play = rare_play;
    parts.check_play_injury = check_play_injury;
    parts.replace_injured_player = replace_injured_players;
    parts.ask_manager_question = ask_manager_question;
    parts.set_defensive_lineup = repair_defense;
    parts.fill_empty_lineup_slot = fill_batting_slot;
    parts.warm_up_bullpen = warm_up_between_halves;
    parts.attempt_steals = attempt_steals;
    parts.has_substitute = substitute_available;
    parts.player_must_leave = replace_departing_player;
    return parts;
}

const PLAY_PARTS engine_play_parts = make_engine_play_parts();

}   // namespace

// Must stay below engine_play_parts: the objects of one source file are initialized from top to
// bottom, and this one copies the other.
PLAY_PARTS play_parts_detail::installed_play_parts = engine_play_parts;

const PLAY_PARTS &default_play_parts()
{
    return engine_play_parts;
}

// The entries are copied into the installed table, so a reference from play_parts() stays good and
// sees the new ones. Passing default_play_parts() restores the engine's plays and sets
// own_play_parts again.
void set_play_parts(const PLAY_PARTS &parts)
{
    play_parts_detail::installed_play_parts = parts;
    // A table holds only pointers: equal bytes are equal entries.
    game_parts_detail::own_play_parts = std::memcmp(&parts, &engine_play_parts, sizeof parts) == 0;
}

bool play_of_outcome(GAME *game, int32_t outcome)
{
    // The four hits pass on their play's own answer; the plays from the walk down to the ground
    // out count as happened.
    switch (outcome) {
    case PA_SINGLE: return play_single(game);
    case PA_DOUBLE: return play_double(game);
    case PA_TRIPLE: return play_triple(game);
    case PA_HOME_RUN: return play_home_run(game);
    case PA_WALK: play_walk(game, false, false); return true;
    case PA_HIT_BY_PITCH: play_hit_by_pitch(game); return true;
    case PA_CATCHER_INTERFERENCE: play_catcher_interference(game); return true;
    case PA_STRIKEOUT: play_strikeout(game, false); return true;
    case PA_FLY_OUT: play_fly_out(game); return true;
    case PA_GROUND_OUT: play_ground_out(game); return true;
    default: return simple_play(game, outcome);
    }
}

bool simple_play(GAME *game, int32_t outcome)
{
    PLAYER *batter = game->batter;
    // Nothing has been counted yet, so a call without a batter leaves the game as it was.
    if (!batter)
        return false;
    credit_outcome_counts(game, outcome);
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = outcome;
    close.record_kind = outcome;
    switch (outcome) {
    case PA_WALK:
    case PA_HIT_BY_PITCH:
    case PA_CATCHER_INTERFERENCE:
        // First base is cleared before the batter is put there, or its runner would be
        // overwritten. With first empty nobody is forced, and runners on second or third stay.
        if (game->runner[0])
            advance_runner(game, 0, 1, false);
        game->runner[0] = batter;
        close.no_at_bat = true;
        close_plate_appearance(game, close);
        if (outcome == PA_WALK)
            check_game_records(game, batter, game->teams[game->batting_side], RK_WALK);
        break;
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
        count_hit(game);
        // Rests on the codes of single, double and triple following one another: a double gives 1
        // + 1 = 2 bases and puts the batter at runner[1], second. The runners move before he takes
        // his base.
        move_runners_by(game, outcome - PA_SINGLE + 1);
        game->runner[outcome - PA_SINGLE] = batter;
        close_plate_appearance(game, close);
        break;
    case PA_HOME_RUN:
        count_hit(game);
        move_runners_by(game, 3);
        // The batter never stands on a base here; he goes straight into the list that
        // score_runners turns into runs.
        game->runners_scored.add(batter);
        close_plate_appearance(game, close);
        break;
    case PA_STRIKEOUT:
        record_out(game);
        credit_putout(game, 2);
        close_plate_appearance(game, close);
        break;
    default: {
        const bool ground_ball = outcome == PA_GROUND_OUT;
        record_out(game);
        // A grounder to the shortstop (6) is an assist for 6 and a putout for 3; one fielded by
        // the first baseman himself, and a fly, is a putout alone.
        if (ground_ball && game->fielder != 3) {
            credit_assist(game, game->fielder);
            credit_putout(game, 3);
        } else {
            credit_putout(game, game->fielder);
        }
        close.ground_ball_out = ground_ball;
        close.record_kind = ground_ball ? RK_GROUND_OUT : RK_AT_BAT;
        close_plate_appearance(game, close);
        break;
    }
    }
    return finish_plate_appearance(game, outcome);
}
