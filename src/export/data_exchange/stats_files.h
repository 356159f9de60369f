// stats_files.h - the players' season statistics lines as the three files
// of the league's import_export folder, out and back in.
#pragma once

#include <string>
#include <vector>

#include "export/data_exchange/exchange_csv.h"

class DATABASE;
class FOLDER;
class PLAYER;

constexpr const char *BATTING_STATS_FILE = "player_batting_stats.txt";
constexpr const char *PITCHING_STATS_FILE = "player_pitching_stats.txt";
constexpr const char *FIELDING_STATS_FILE = "player_fielding_stats.txt";
constexpr const char *MINOR_BATTING_FILE = "minor_batting.csv";
constexpr const char *MINOR_PITCHING_FILE = "minor_pitching.csv";
constexpr const char *MINOR_FIELDING_FILE = "minor_fielding.csv";

// The league's import_export folder, made when missing; false without one.
bool open_exchange_folder(const DATABASE &database, FOLDER *folder);

// "Export COMPLETED to path:\n <path>" when the three files were written;
// "Could not open import_export folder" or "Could not create file:\n <path>"
// otherwise. Without players every player not deleted is written (not
// retired either in the historical form, which writes outside ids, team
// abbreviations and only the lines of level 1).
std::string export_stats_files(DATABASE *database, bool historical, const std::vector<PLAYER *> *players = nullptr);

// "Import COMPLETE!" when the three files (the minor-league ones with
// minor_league) were read; a player named in a file loses his lines of that
// kind first, with minor_league only those above level 1. All three are
// read before any line changes, so a failure changes nothing: "Error -
// Could not open import_export folder", "ERROR: Could not open file:\n
// <path>", or "ERROR: <file> line <n>: ..." for a damaged file (a line too
// long to read, no header, cut inside a row). Lines whose player id names
// no player are skipped.
std::string import_csv_stats(DATABASE *database, bool minor_league);

// The two halves of import_csv_stats, for an import that reads every file
// it needs before it changes anything: false with import_csv_stats's
// message, or the rows of the batting, pitching and fielding files.
struct CSV_STATS_ROWS {
    EXCHANGE_ROWS kinds[3];
};
bool read_csv_stats_files(DATABASE *database, bool minor_league, CSV_STATS_ROWS *files, std::string *message);
std::string apply_csv_stats(DATABASE *database, bool minor_league, const CSV_STATS_ROWS &files);
