// roster_files.h - a league's rosters as an editable comma-separated file,
// and uniform numbers of historical leagues.
#pragma once

#include <string>

class FOLDER;
class LEAGUE;
class PLAYER;

// Writes the league's roster file into the import_export folder under the
// name; result as the options page shows it.
void export_rosters(LEAGUE *league, std::string *result, const char *file_name);
// The player's line of the roster file in the loaded league, its line feed
// included.
void write_roster_player_line(std::string *text, PLAYER &player);
// Reads a roster file of the folder into the league.
void import_rosters(LEAGUE *league, std::string *result, const FOLDER &folder, const char *file_name);
// UniNumbers.csv of the league's historical import folder, for its season.
void import_uniform_numbers(LEAGUE *league);
