// play_year.h - the program's headless year: a league made from a built-in
// preset (or an existing one loaded), a whole year played day by day with
// every team left to the computer, then saved, loaded again, written out as
// its website and summed up on standard output.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/people/batting_lines.h"

// The word that names the job among the program's arguments.
constexpr const char *PLAY_YEAR_JOB = "play_year";

// Exit codes of the job.
constexpr int PLAY_YEAR_DONE = 0;
constexpr int PLAY_YEAR_FAILED = 1;
constexpr int PLAY_YEAR_BAD_INPUT = 2;
constexpr int PLAY_YEAR_INTERRUPTED = 130;

constexpr int PLAY_YEAR_MOST_DAYS = 3660;

struct PLAY_YEAR_OPTIONS {
    std::string preset = "standard";   // standard, major or small
    uint32_t seed = 1901;
    std::string league;   // empty: "Year <seed>"
    bool load = false;    // the league exists and is played on
    int days = 0;         // 0: until the main league's next preseason
    int games = 0;        // 0: the preset's schedule
    bool website = true;
    bool full_website = false;   // every key and page group, history included
    // Only the top league's row, every group but its history, every day:
    // what the report dialog writes with the major league's row alone ticked.
    bool top_league_website = false;
    // The abbreviation of the team the human manager runs as its general
    // manager (a new league only); empty: every team in the computer's hands.
    std::string manager_team;
    std::string summary_path;   // empty: standard output only
    // The links left at their defaults are listed in the program log, and
    // with verbose on the summary too.
    bool verbose = false;
    // Saved and loaded again into a fresh database on the 1st of every
    // month, as a user who quits and comes back (the year must not change).
    bool reload_each_month = false;
    // Saved on the 1st of every month and played on, not loaded: a save
    // must leave the year as a load of it would go on.
    bool save_each_month = false;
    // Asked after each day; true ends the year there (the program's
    // termination signal by default).
    std::function<bool()> stop_requested;
    // Called as the first day starts and after each day played (benches
    // read the day's profile).
    std::function<void()> year_started;
    std::function<void()> after_day;
    // The program ends when the job does: the loaded league's memory is
    // not handed back to the system on the way out.
    bool program_ends_after = false;
};

// How the main league's regular season looks beside what its own settings
// imply: printed by the job's summary and by the year bench, never held
// against a bound.
constexpr int REALISM_RUNS_BUCKETS = 16;   // 0 to 14 runs, then 15 and more
struct YEAR_REALISM {
    int teams = 0;
    double games_per_team = 0;
    double win_spread = 0;           // standard deviation of the winning percentages
    double luck_floor = 0;           // 0.5 / sqrt(games per team)
    double pythagorean_spread = 0;   // the same of the runs' percentages, exponent 1.83
    int64_t games = 0;
    double extra_inning_share = 0;   // games past nine innings
    double tie_after_nine = 0;       // sum of p_k squared, p_k the team-games of k runs through nine
    double runs_per_team_game = 0;
    double base_runs_reference = 0;   // 0.133 runs a plate appearance
    int64_t runs_histogram[REALISM_RUNS_BUCKETS] = {};
};

// What a run measured, for the benches.
struct PLAY_YEAR_RESULT {
    double create_s = 0;
    double year_s = 0;
    double save_s = 0;
    double load_s = 0;
    double website_s = 0;
    int days = 0;
    int64_t games = 0;
    int64_t trades = 0;
    int64_t retirements = 0;
    std::string league_path;
    // The main league's regular season: its batting totals, games, runs.
    BATTING_STATS season_totals;
    int64_t season_games = 0;
    int64_t season_runs = 0;
    YEAR_REALISM realism;
};

class SCHEDULED_GAME;
// The figures of a league's played regular-season games among these; the
// plate appearances per team-game come from the season's batting totals.
YEAR_REALISM measure_year_realism(const std::vector<const SCHEDULED_GAME *> &games, int64_t plate_appearances);
// The figures one a line, each beside its reference.
std::string year_realism_text(const YEAR_REALISM &realism);

class DATABASE;
class LEAGUE;

// The league the job follows: the world's first league without a parent
// (not DATABASE::get_main_league, the strongest of them); null without one.
LEAGUE *first_top_league(const DATABASE &database);

// The options the words give; false with a line for the user in *error.
bool parse_play_year_arguments(const std::vector<std::string> &words, PLAY_YEAR_OPTIONS *options,
                               std::string *error);

// What "kvrn13 play_year help" prints: every key and an example.
const char *play_year_usage();

// The whole job: its report on out, problems on err; one of the exit codes.
int play_year(const PLAY_YEAR_OPTIONS &options, FILE *out, FILE *err, PLAY_YEAR_RESULT *result = nullptr);

// The program's headless jobs: -1 when no argument names one, else the
// job's exit code. Arguments after the job word are its own.
int run_headless_job(int argument_count, char **arguments);
