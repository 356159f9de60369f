// simulation_report.h - "simulation_report.html": both teams' summaries,
// their batting and pitching tables, the best batting and pitching games and
// the list of games of one simulation module run, from the per-game lines of
// the run's own games.
#pragma once

#include <cstdint>

class VOND_STRING;
struct SIMULATION_RUN;

constexpr const char *SIMULATION_REPORT_FILE = "simulation_report.html";
constexpr int SIMULATION_REPORT_GAME_ROWS = 500;
constexpr int SIMULATION_REPORT_BEST_GAMES = 25;

// Writes the page into the league's report folder and sets out_file_name
// to its name; false (nothing written) when a team or its league is
// missing or the file cannot be made. Call it before the run gives its
// state back: it reads the run's lines.
bool write_simulation_report(SIMULATION_RUN *run, VOND_STRING *out_file_name);

// The score of one game's batting line (runs, hits, home runs, runs batted
// in, walks, at bats) and of one pitching line.
int32_t best_batting_game_score(int runs, int hits, int home_runs, int runs_batted_in, int walks,
                                int at_bats);
int32_t best_pitching_game_score(int innings, int thirds, int strikeouts, int hits, int runs,
                                 int earned_runs, int walks);
// "Simulated games", or "First 500 games out of N simulated games".
const char *simulation_games_title(int32_t game_count, char *buffer, int size);
