// csv_database.h - the league database as comma-separated files in the
// league's import_export folder for outside editing (teams, leagues,
// nations, cities, players, coaches and the statistics files), and
// players.csv and coaches.csv read back into the live league.
#pragma once

#include <string>

class DATABASE;
class EXCHANGE_ROW;
class LEVEL_ADJUSTMENT_TABLE;
class PLAYER;
struct LEVEL_ADJUSTMENT;

constexpr const char *TEAMS_CSV = "teams.csv";
constexpr const char *LEAGUES_CSV = "leagues.csv";
constexpr const char *NATIONS_CSV = "nations.csv";
constexpr const char *CITIES_CSV = "cities.csv";
constexpr const char *PLAYERS_CSV = "players.csv";
constexpr const char *COACHES_CSV = "coaches.csv";

// players.csv's header names through "On DL", which the full export and the
// main-league model share; each adds its own last columns.
extern const char *const PLAYERS_HEADER_COMMON;

// The six files, then the statistics files; false at the first that could
// not be written (the ones before it stay). Changes nothing in the league.
bool export_db(DATABASE *database);
// iKVRN's players-only export: players.csv, then every park's file with
// its pictures; false when players.csv could not be written.
bool export_db_for_ikvrn(DATABASE *database);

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

// A players.csv row. The main-league model's form differs in the team name
// (the organization's abbreviation), the expected figures (the true
// ratings' own rates), the salaries (the contract's years, then zeros) and
// its end (status, 40-man and disabled flags, the historical id, injury
// days left and injury proneness).
enum class PLAYER_ROW_FORM { DATABASE_EXPORT, MAIN_LEAGUE_MODEL };
void add_players_csv_row(EXCHANGE_ROW &row, const DATABASE &database, PLAYER &player,
                         const LEVEL_ADJUSTMENT_TABLE &levels, PLAYER_ROW_FORM form);

// players.csv and coaches.csv into the live league, then the statistics
// files: every row updates or makes the person of its id and puts him on
// the row's team; an active player no row names ends deleted (without
// statistics lines) or retired. The league is changed in place and nothing
// is saved. Every file is read and checked first, so the import applies
// whole or not at all: false, with nothing changed, when a file is missing
// or damaged (error then says which, with the line): no header, a line too
// long, a last row cut before its eol, an id twice or beyond what the
// league can hold.
bool import_csv_database(DATABASE *database, std::string *error = nullptr);

// Takes the player off every team; his current team, organization and
// league become his last ones and he is a free agent.
void detach_player_for_import(DATABASE *database, int32_t player_id);
