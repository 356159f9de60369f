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

constexpr size_t LINEUP_AT_BAT_ROOM = 24;   // a batter's appearances in a long game

// An id of 0 or less means nobody and is not looked up; callers must expect null.
PLAYER *player_by_id(int32_t id)
{
    DATABASE *database = get_loaded_database();
    return database && id > 0 ? database->get_player(id) : nullptr;
}

}   // namespace

// Must run before stand_in_build_game_lineup, which reads position_player[1] to fill the pitcher's
// batting spot.
void stand_in_choose_starting_pitcher(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    const PITCHING_STAFF &staff = team->pitching_staff;
    PLAYER *starter = nullptr;
    // next_starter counts from 1 and rotation from 0, so a value of 3 reads rotation[2]. A value
    // outside 1 to 6 leaves the choice to the loop below.
    if (staff.next_starter >= 1 && staff.next_starter <= 6)
        starter = player_by_id(staff.rotation[staff.next_starter - 1]);
    // Runs only when the rotation gave nobody, and takes the first pitcher in list order.
    for (int32_t i = 0; !starter && i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->position == POSITION_PITCHER)
            starter = player;
    }
    // Set even when null, so that no earlier pitcher stays in place.
    team->position_player[1] = starter;
}

void stand_in_build_game_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    const int kind = game->dh_in_use[side] ? 2 : 0;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // A copy, so that putting in the starter leaves the team's stored lineup as it was.
        LINEUP_SPOT spot = team->lineups[kind][slot];
        // The stored lineup may name another pitcher; today's starter takes his spot, or id 0 when
        // there is none.
        if (spot.position == 1)
            spot.player_id = team->position_player[1] ? team->position_player[1]->player_id : 0;
        team->batting_order[slot] = spot;
        // Position 1 is left out because the starter is already set there. An id that finds no
        // player leaves the position's entry unchanged.
        if (PLAYER *player = player_by_id(spot.player_id); player && spot.position >= 2 && spot.position <= 10)
            team->position_player[spot.position] = player;
        // Slots count from 0. With no pitcher in the batting order the game's value is left alone.
        if (spot.position == 1)
            game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
    }
}

// Needs the starter already chosen. It covers a pitcher who does not bat, whom the lineup
// registration would not reach.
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
        starter->game_started = 1;
        starter->record_pitching_appearance(*game->scheduled_game, true);
        starter->record_game_fielding(*game->scheduled_game, true);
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
            player->game_started = 1;
            // Room is taken ahead so that the list need not grow during play.
            player->game_at_bat_lines.reserve(LINEUP_AT_BAT_ROOM);
            player->record_batting_appearance(*game->scheduled_game, true);
            // A pitcher who bats has his fielding recorded in stand_in_register_starting_pitchers;
            // recording it here too would make it twice.
            if (player->game_position != GP_PITCHER)
                player->record_game_fielding(*game->scheduled_game, true);
            game->lineup_slot_players[side][slot].add(player);
        }
    }
}
