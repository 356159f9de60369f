// csv_database.h - the league database as comma-separated files in the
// league's import_export folder for outside editing (teams, leagues,
// nations, cities, players, coaches and the statistics files), and
// players.csv and coaches.csv read back into the live league.
#pragma once

#include <string>

class DATABASE;
class PLAYER;
struct LEVEL_ADJUSTMENT;

constexpr const char *TEAMS_CSV = "teams.csv";
constexpr const char *LEAGUES_CSV = "leagues.csv";
constexpr const char *NATIONS_CSV = "nations.csv";
constexpr const char *CITIES_CSV = "cities.csv";
constexpr const char *PLAYERS_CSV = "players.csv";
constexpr const char *COACHES_CSV = "coaches.csv";

// The six files, then the statistics files; false at the first that could
// not be written (the ones before it stay). Changes nothing in the league.
bool export_db(DATABASE *database);

// The expected statistics a player's true ratings give at a level, as
// players.csv carries them: a batter's average, doubles, triples, home
// runs, walks, strikeouts and hit by pitch per 550 plate appearances (a
// pitcher's against him, doubles and triples 0).
struct EXPECTED_STATISTICS {
    double average = 0;
    int doubles = 0;
    int triples = 0;
    int home_runs = 0;
    int walks = 0;
    int strikeouts = 0;
    int hit_by_pitch = 0;
};
EXPECTED_STATISTICS compute_expected_statistics(PLAYER &player, const LEVEL_ADJUSTMENT &factors);
