// model_league_script.h - the league structure of the loaded world as a
// MySQL script of "model" rows: one in models, one per league in
// model_leagues, one per team in model_teams, linked through session
// variables so that each run makes rows of its own.
#pragma once

#include <cstdint>

class DATABASE;

// Writes add_model_league_data.sql in the league's import_export folder,
// anew with new_file, else appended (the historical seasons one after
// another into one file). Year 0 titles the model with the game's name;
// another year makes a historical model "Major League <year>". False when
// the folder or file could not be had (the folder with a box) or a league
// or team slot is empty (the statements before it stay written).
bool generate_model_league_data_script(DATABASE *database, int32_t year, bool new_file);
