// projections.h - a season's projected statistics (the PECOTA tables
// pecota_batting.csv and pecota_pitching.csv of "$MYCUSTDATA/projections")
// made into the true ratings, speed, size and role of the players they
// name, measured against the 2011 major-league totals.
#pragma once

#include <string>

class DATABASE;

constexpr const char *PROJECTED_BATTING_FILE = "pecota_batting.csv";
constexpr const char *PROJECTED_PITCHING_FILE = "pecota_pitching.csv";
constexpr int PROJECTION_SEASON = 2011;

// False, nothing changed, when the folder or either file cannot be had or
// a file is damaged (error then names it). Rows whose player is not found
// (by external id first, else by full name from the table's end) or has no
// 2011 batting line in the world's first league are passed over.
bool import_projections(DATABASE *database, std::string *error = nullptr);

// The banded speed for u (attempts per 140 times on first) and a draw
// r10 of 1..10, before the triples correction.
int projected_speed_band(int attempts_per_140, int r5, int r10);
