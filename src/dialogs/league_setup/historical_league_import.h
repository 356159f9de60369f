// historical_league_import.h - one new historical league imported into a
// database with its historical settings, by the packed database's importer
// when "historical_database.odb" is in the folder, else by the CSV one. The
// league creation wizard and the new-game page run it.
#pragma once

#include <cstdint>

class DATABASE;

constexpr const char *PACKED_HISTORICAL_DATABASE_FILE = "historical_database.odb";

struct HISTORICAL_LEAGUE_IMPORT {
    bool imported = false;
    bool packed = false;        // the packed importer ran
    int32_t league_id = -1;     // the league made; -1 when none
};

// The database's historical folder (the shipped copy standing in for a
// default folder the user has not made); a failed step of the packed run
// still lets its importer go.
HISTORICAL_LEAGUE_IMPORT import_new_historical_league(DATABASE *database);
