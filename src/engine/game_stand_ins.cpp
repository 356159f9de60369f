// game_stand_ins.cpp - the simple forms of the Parts not built yet.
#include "engine/game_stand_ins.h"

#include "engine/game.h"
#include "engine/model/pitch_sequence.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

PLAYER *player_by_id(int32_t id)
{
    DATABASE *database = get_loaded_database();
    return database && id > 0 ? database->get_player(id) : nullptr;
}

// Walks and the like: each runner moves only when the one behind him must.
void force_runners(GAME *game, PLAYER *batter)
{
    if (game->runner[0]) {
        if (game->runner[1]) {
            if (game->runner[2])
                game->runners_scored.add(game->runner[2]);
            game->runner[2] = game->runner[1];
        }
        game->runner[1] = game->runner[0];
    }
    game->runner[0] = batter;
}

void advance_all(GAME *game, PLAYER *batter, int bases)
{
    for (int base = GAME_BASES - 1; base >= 0; --base) {
        PLAYER *on_base = game->runner[base];
        if (!on_base)
            continue;
        game->runner[base] = nullptr;
        if (base + bases >= GAME_BASES)
            game->runners_scored.add(on_base);
        else
            game->runner[base + bases] = on_base;
    }
    if (bases >= 4)
        game->runners_scored.add(batter);
    else
        game->runner[bases - 1] = batter;
}

void add_hit(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (game->batting_side == 0)
        ++scheduled->hits0;
    else
        ++scheduled->hits1;
    ++game->inning_hits;
}

}   // namespace

void stand_in_choose_starting_pitcher(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    const PITCHING_STAFF &staff = team->pitching_staff;
    PLAYER *starter = nullptr;
    if (staff.next_starter >= 1 && staff.next_starter <= 6)
        starter = player_by_id(staff.rotation[staff.next_starter - 1]);
    for (int32_t i = 0; !starter && i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->position == POSITION_PITCHER)
            starter = player;
    }
    team->position_player[1] = starter;
}

void stand_in_build_game_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    const int kind = game->dh_in_use[side] ? 2 : 0;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        LINEUP_SPOT spot = team->lineups[kind][slot];
        if (spot.position == 1)
            spot.player_id = team->position_player[1] ? team->position_player[1]->player_id : 0;
        team->batting_order[slot] = spot;
        if (PLAYER *player = player_by_id(spot.player_id); player && spot.position >= 2 && spot.position <= 10)
            team->position_player[spot.position] = player;
        if (spot.position == 1)
            game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
    }
}

void stand_in_register_starting_pitchers(GAME *game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        if (!team || !team->position_player[1])
            continue;
        PLAYER *starter = team->position_player[1];
        starter->game_block.in_game = 1;
        starter->game_block.started = 1;
        starter->game_position = GP_PITCHER;
        game->pitchers_used[side].add(starter);
    }
}

void stand_in_register_starting_lineups(GAME *game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        if (!team)
            continue;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            PLAYER *player = player_by_id(team->batting_order[slot].player_id);
            if (!player)
                continue;
            player->game_block.in_game = 1;
            player->game_block.started = 1;
            player->game_block.order_slot = static_cast<int16_t>(slot);
            player->game_position = team->batting_order[slot].position;
            game->lineup_slot_players[side][slot].add(player);
        }
    }
}

bool stand_in_process_play(GAME *game)
{
    game->elapsed_seconds += 20;
    const GAME_PITCH *pitch = game->pitch;
    if (!pitch)
        return false;
    if (pitch->result == PR_IN_PLAY)
        apply_simple_outcome(game, game->pa_outcome);
    else if (pitch->result == PR_BALL && game->balls == 3)
        apply_simple_outcome(game, PA_WALK);
    else if ((pitch->result == PR_SWINGING_STRIKE || pitch->result == PR_CALLED_STRIKE) && game->strikes == 2)
        apply_simple_outcome(game, PA_STRIKEOUT);
    return game->pa_over != 0;
}

void apply_simple_outcome(GAME *game, int outcome)
{
    PLAYER *batter = game->batter;
    switch (outcome) {
    case PA_WALK:
    case PA_HIT_BY_PITCH:
    case PA_CATCHER_INTERFERENCE:
        force_runners(game, batter);
        break;
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
    case PA_HOME_RUN:
        add_hit(game);
        advance_all(game, batter, outcome == PA_HOME_RUN ? 4 : outcome - PA_SINGLE + 1);
        break;
    default:
        ++game->outs;
        break;
    }
    game->pa_over = 1;
}

void stand_in_score_runners(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    const int scored = game->runners_scored.count();
    if (scored == 0)
        return;
    if (game->batting_side == 0)
        scheduled->runs0 = static_cast<uint8_t>(scheduled->runs0 + scored);
    else
        scheduled->runs1 = static_cast<uint8_t>(scheduled->runs1 + scored);
    const int inning = scheduled->innings - 1;
    if (inning >= 0 && inning < SCHEDULED_GAME_INNINGS)
        scheduled->inning_runs[game->batting_side][inning] =
            static_cast<uint8_t>(scheduled->inning_runs[game->batting_side][inning] + scored);
    game->inning_runs = static_cast<int16_t>(game->inning_runs + scored);
    game->runners_scored.clear_elements();
}

namespace {

void bring_up_batter(GAME *game)
{
    const TEAM *team = game->teams[game->batting_side];
    const int slot = game->batting_order_pos[game->batting_side];
    game->batter = team ? player_by_id(team->batting_order[slot].player_id) : nullptr;
    if (game->batter)
        game->batter->game_block.responsible_pitcher = game->pitcher;
    game->balls = game->strikes = 0;
    free_pa_pitches(game);
    game->pa_over = 0;
    game->outcome_pending = 1;
}

}   // namespace

void stand_in_next_batter(GAME *game)
{
    int16_t &slot = game->batting_order_pos[game->batting_side];
    slot = static_cast<int16_t>((slot + 1) % GAME_LINEUP_SLOTS);
    bring_up_batter(game);
}

void stand_in_change_sides(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (game->batting_side == 1 && scheduled->innings < UINT8_MAX)
        ++scheduled->innings;
    game->batting_side = static_cast<int16_t>(1 - game->batting_side);
    game->fielding_side = static_cast<int16_t>(1 - game->fielding_side);
    game->outs = 0;
    for (PLAYER *&on_base : game->runner)
        on_base = nullptr;
    game->inning_runs = game->inning_hits = game->inning_errors = game->inning_left_on_base = 0;
    const TEAM *fielding = game->teams[game->fielding_side];
    game->pitcher = fielding ? fielding->position_player[1] : nullptr;
    game->half_inning_start = 1;
    game->sides_changed = 1;
    bring_up_batter(game);
}
