// game_io.cpp - the game file: its record and its load and save.
#include "engine/game.h"

// The record's layout is fixed and comes with the game file; until then a
// game has no stored form, so a load fails and the drivers play the game
// afresh.
bool GAME::get_from_data_device(DATA_DEVICE *)
{
    return false;
}

bool GAME::put_to_data_device(DATA_DEVICE *)
{
    return false;
}

bool GAME::load_game_file()
{
    return false;
}

void GAME::save_game_file() {}

void GAME::sync_real_time_clock() {}
