// play_parts.cpp - the table of the plays and their helpers, with the
// stand-ins that keep a game playable until each is built.
#include "engine/play_parts.h"

#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_records.h"
#include "engine/play_framework.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"

namespace {

void no_step(GAME *) {}
void no_side_step(GAME *, int) {}
bool nothing_happened(GAME *) { return false; }
bool no_relay_error(GAME *, int, int) { return false; }
bool no_rare_play(GAME *, int) { return false; }
bool no_injury(GAME *, int, PLAYER *) { return false; }
bool answered_yes(GAME *, const char *) { return true; }
bool simple_intentional_walk(GAME *game) { return simple_play(game, PA_WALK); }
// A bunt stand-in: the batter is out at first and the runners move up.
bool simple_bunt(GAME *game) { return simple_play(game, PA_GROUND_OUT); }

// The counts of the outcome in the batter's and the pitcher's lines.
void credit_outcome_counts(GAME *game, int32_t outcome)
{
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    switch (outcome) {
    case PA_STRIKEOUT: batting.k = 1; pitching.k = 1; break;
    case PA_WALK: batting.bb = 1; batting.pa = 1; pitching.bb = 1; pitching.bf = 1; break;
    case PA_HIT_BY_PITCH: batting.hp = 1; batting.pa = 1; pitching.hp = 1; pitching.bf = 1; break;
    case PA_CATCHER_INTERFERENCE: batting.ci = 1; batting.pa = 1; pitching.ci = 1; pitching.bf = 1; break;
    case PA_SINGLE: batting.h = 1; pitching.ha = 1; pitching.sa = 1; break;
    case PA_DOUBLE: batting.h = 1; batting.d = 1; pitching.ha = 1; pitching.da = 1; break;
    case PA_TRIPLE: batting.h = 1; batting.t = 1; pitching.ha = 1; pitching.ta = 1; break;
    case PA_HOME_RUN: batting.h = 1; batting.hr = 1; pitching.ha = 1; pitching.hra = 1; break;
    case PA_FLY_OUT: pitching.fb = 1; break;
    default: return;
    }
    game->batter->record_game_batting(batting, *game->scheduled_game);
    if (game->pitcher)
        game->pitcher->record_game_pitching(pitching, *game->scheduled_game, game->batter_bats_left != 0);
}

void count_hit(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    uint8_t &hits = game->batting_side == 0 ? scheduled->hits0 : scheduled->hits1;
    if (hits < UINT8_MAX)
        ++hits;
    ++game->inning_hits;
}

void move_runners_by(GAME *game, int bases)
{
    for (int base = GAME_BASES - 1; base >= 0; --base)
        if (game->runner[base])
            advance_runner(game, base, base + bases > 3 ? 3 - base : bases, false);
}

const PLAY_PARTS engine_play_parts = {
    simple_play,   simple_intentional_walk, simple_bunt,    no_step,        nothing_happened,
    nothing_happened, nothing_happened,     no_step,        no_relay_error, no_rare_play,
    no_injury,     no_side_step,            answered_yes,   no_side_step,   no_side_step,
    no_step,
};
PLAY_PARTS installed_play_parts = engine_play_parts;

}   // namespace

const PLAY_PARTS &play_parts()
{
    return installed_play_parts;
}

const PLAY_PARTS &default_play_parts()
{
    return engine_play_parts;
}

void set_play_parts(const PLAY_PARTS &parts)
{
    installed_play_parts = parts;
}

bool simple_play(GAME *game, int32_t outcome)
{
    PLAYER *batter = game->batter;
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
        if (game->runner[0])
            advance_runner(game, 0, 1, false);
        game->runner[0] = batter;
        if (outcome == PA_WALK)
            check_game_records(game, batter, game->teams[game->batting_side], RK_WALK);
        break;
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
        count_hit(game);
        move_runners_by(game, outcome - PA_SINGLE + 1);
        game->runner[outcome - PA_SINGLE] = batter;
        close_plate_appearance(game, close);
        break;
    case PA_HOME_RUN:
        count_hit(game);
        move_runners_by(game, 3);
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
