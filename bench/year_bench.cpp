// year_bench.cpp - how long a league's whole year takes and where the time
// goes: the standard preset (the major league and its minor leagues)
// through a whole year, the major league alone through its regular season,
// and the save and the load of each at the end of its run, for each seed
// and as the median, beside the targets. Then the time of the day step's
// stamps over the year, the peak memory, the folders' sizes and the major
// league's totals beside the level's defaults.
//
// year_bench [--compare FILE --compare-year Y] [seeds...]: the seeds, 1901
// 1902 1903 by default. FILE is a CSV season table, one row a team, with the
// columns year, league, games, ab, h, 2b, 3b, hr, bb, k, hbp, sf, r (by
// these names in its first row); the rows of year Y are summed into a third
// column of the totals. A report, not a gate: it exits 0 once it has run.
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "scratch_home.h"
#include "utilities/performance_profiler.h"

namespace {

constexpr double YEAR_TARGET_S = 30;
constexpr double REGULAR_SEASON_TARGET_S = 2;
constexpr double SAVE_LOAD_TARGET_S = 1;
constexpr double BREAKDOWN_TOLERANCE = 0.02;

// The day step's stamps summed over the days played, in microseconds.
struct STAMP_SUMS {
    std::vector<double> intervals;
    double total = 0;

    void add_day()
    {
        const PERFORMANCE_DATASET *dataset = nullptr;
        if (performance_profiler)
            for (const auto &held : performance_profiler->datasets)
                if (held && held->name.equals_text("advance_world"))
                    dataset = held.get();
        if (!dataset || dataset->stamps.size() < 2)
            return;
        if (intervals.size() < dataset->stamps.size() - 1)
            intervals.resize(dataset->stamps.size() - 1, 0);
        for (size_t i = 1; i < dataset->stamps.size(); ++i) {
            const double usec = static_cast<double>(dataset->stamps[i] - dataset->stamps[i - 1]) / 1000.0;
            intervals[i - 1] += usec;
            total += usec;
        }
    }
};

struct RUN {
    double year_s = 0;
    double season_s = 0;
    double year_save_s = 0;
    double year_load_s = 0;
    double season_save_s = 0;
    double season_load_s = 0;
    double year_folder_mb = 0;
    double season_folder_mb = 0;
    double allocations_per_day = 0;
    double games_per_s = 0;
    int64_t games = 0;
    int64_t trades = 0;
    int64_t retirements = 0;
    STAMP_SUMS stamps;
    PLAY_YEAR_RESULT major;
};

double folder_mb(const std::string &path)
{
    int64_t bytes = 0;
    std::error_code error;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(path, error))
        if (entry.is_regular_file(error))
            bytes += static_cast<int64_t>(entry.file_size(error));
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

const LEAGUE *current_main_league()
{
    const DATABASE *database = app_state.database;
    for (int32_t i = 0; database && database->world && i < database->world->leagues.count(); ++i)
        if (const LEAGUE *league = database->world->leagues.get(i); league && league->parent_league_id == 0)
            return league;
    return nullptr;
}

FILE *null_output()
{
    static FILE *file = std::fopen("/dev/null", "w");
    return file ? file : stdout;
}

RUN run_seed(uint32_t seed)
{
    RUN run;
    // 1. The standard preset's whole year, the day step's stamps summed.
    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = seed;
    year.league = "Year " + std::to_string(seed);
    year.website = false;
    year.after_day = [&run] { run.stamps.add_day(); };
    PLAY_YEAR_RESULT result;
    const int64_t allocations_before = allocations_so_far();
    if (play_year(year, null_output(), stderr, &result) != PLAY_YEAR_DONE)
        std::fprintf(stderr, "seed %u: the year did not end normally\n", seed);
    run.year_s = result.year_s;
    run.year_save_s = result.save_s;
    run.year_load_s = result.load_s;
    run.year_folder_mb = folder_mb(result.league_path);
    run.games = result.games;
    run.trades = result.trades;
    run.retirements = result.retirements;
    run.games_per_s = result.year_s > 0 ? static_cast<double>(result.games) / result.year_s : 0;
    run.allocations_per_day =
        result.days > 0 ? static_cast<double>(allocations_so_far() - allocations_before) / result.days : 0;

    // 2. The major league alone: up to opening day (not measured), then
    // its regular season with every daily pass on.
    PLAY_YEAR_OPTIONS before;
    before.preset = "major";
    before.seed = seed;
    before.league = "Major " + std::to_string(seed);
    before.website = false;
    before.stop_requested = [] {
        const LEAGUE *league = current_main_league();
        return league && league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    };
    play_year(before, null_output(), stderr);
    PLAY_YEAR_OPTIONS season = before;
    season.load = true;
    season.stop_requested = [] {
        const LEAGUE *league = current_main_league();
        return league && league->league_state != LEAGUE_STATE_REGULAR_SEASON;
    };
    play_year(season, null_output(), stderr, &run.major);
    run.season_s = run.major.year_s;
    run.season_save_s = run.major.save_s;
    run.season_load_s = run.major.load_s;
    run.season_folder_mb = folder_mb(run.major.league_path);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void heading(const char *title, const std::vector<uint32_t> &seeds, const char *last, const char *after)
{
    std::printf("\n%-36s", title);
    for (const uint32_t seed : seeds)
        std::printf("%10u", seed);
    std::printf("%10s%10s\n", last, after);
}

void figure_row(const char *name, const std::vector<double> &values, const char *format, double target)
{
    std::printf("%-36s", name);
    for (const double value : values)
        std::printf(format, value);
    const double middle = median(values);
    std::printf(format, middle);
    if (target > 0)
        std::printf("%9.1f%s", target, middle > target ? " OVER" : "");
    std::printf("\n");
}

// A league's batting totals as the rates of the targets.
struct RATES {
    double avg = 0, obp = 0, slg = 0, babip = 0, k_pa = 0, bb_pa = 0, hr_ab = 0, d_h = 0, t_h = 0;
    double runs_per_team_game = 0;
    double pa_per_team_game = 0;
};

RATES rates_of(double games, double ab, double h, double d, double t, double hr, double bb, double k, double hp,
               double sf, double runs)
{
    RATES rates;
    const double pa = ab + bb + hp + sf;
    if (ab <= 0 || pa <= 0 || h <= 0)
        return rates;
    rates.avg = h / ab;
    rates.obp = (h + bb + hp) / pa;
    rates.slg = (h + d + 2 * t + 3 * hr) / ab;
    rates.babip = (h - hr) / std::max(1.0, ab - hr - k + sf);
    rates.k_pa = k / pa;
    rates.bb_pa = bb / pa;
    rates.hr_ab = hr / ab;
    rates.d_h = d / h;
    rates.t_h = t / h;
    if (games > 0) {
        rates.runs_per_team_game = runs / (2 * games);
        rates.pa_per_team_game = pa / (2 * games);
    }
    return rates;
}

// The compare file's rows of the year, summed; false with the line that
// names the row and column at fault.
bool read_compare_file(const std::string &path, int year, RATES *rates, std::string *problem)
{
    std::ifstream file(path);
    if (!file) {
        *problem = path + ": cannot be read";
        return false;
    }
    const char *const NAMES[] = {"year", "league", "games", "ab", "h", "2b", "3b", "hr", "bb", "k", "hbp", "sf", "r"};
    std::string line;
    std::getline(file, line);
    std::vector<std::string> header;
    std::stringstream head(line);
    for (std::string cell; std::getline(head, cell, ',');)
        header.push_back(cell);
    std::map<std::string, size_t> column;
    for (size_t i = 0; i < header.size(); ++i)
        column[header[i]] = i;
    for (const char *name : NAMES)
        if (!column.count(name)) {
            *problem = path + ": row 1 has no column \"" + name + "\"";
            return false;
        }
    double sums[13] = {};
    int row = 1;
    int used = 0;
    while (std::getline(file, line)) {
        ++row;
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, ',');)
            cells.push_back(cell);
        double values[13] = {};
        for (int i = 0; i < 13; ++i) {
            if (i == 1)
                continue;   // the league's name
            const size_t at = column[NAMES[i]];
            const std::string cell = at < cells.size() ? cells[at] : std::string();
            char *end = nullptr;
            values[i] = std::strtod(cell.c_str(), &end);
            if (cell.empty() || !end || *end != '\0') {
                *problem = path + ": row " + std::to_string(row) + ", column \"" + NAMES[i] + "\" is not a number";
                return false;
            }
        }
        if (static_cast<int>(values[0]) != year)
            continue;
        ++used;
        for (int i = 2; i < 13; ++i)
            sums[i] += values[i];
    }
    if (used == 0) {
        *problem = path + ": no row of the year " + std::to_string(year);
        return false;
    }
    // Team rows: each game is counted by both of its teams.
    *rates = rates_of(sums[2] / 2, sums[3], sums[4], sums[5], sums[6], sums[7], sums[8], sums[9], sums[10], sums[11],
                      sums[12]);
    return true;
}

void print_totals(const std::vector<uint32_t> &seeds, const std::vector<RUN> &runs, const RATES *compare,
                  const std::string &compare_note)
{
    std::vector<RATES> seasons;
    for (const RUN &run : runs) {
        const BATTING_STATS &line = run.major.season_totals;
        seasons.push_back(rates_of(static_cast<double>(run.major.season_games), line.ab, line.h, line.d, line.t,
                                   line.hr, line.bb, line.k, line.hp, line.sf,
                                   static_cast<double>(run.major.season_runs)));
    }
    struct TOTAL {
        const char *name;
        double RATES::*field;
        double target;
    };
    const TOTAL totals[] = {
        {"AVG", &RATES::avg, .2667},     {"OBP", &RATES::obp, .3388},       {"SLG", &RATES::slg, .4358},
        {"BABIP", &RATES::babip, .3020}, {"K/PA", &RATES::k_pa, .1749},     {"BB/PA", &RATES::bb_pa, .0902},
        {"HR/AB", &RATES::hr_ab, .0333}, {"2B/H", &RATES::d_h, .216},       {"3B/H", &RATES::t_h, .0216},
    };
    heading("major league totals", seeds, "median", "target");
    for (const TOTAL &total : totals) {
        std::vector<double> values;
        for (const RATES &season : seasons)
            values.push_back(season.*total.field);
        std::printf("%-36s", total.name);
        for (const double value : values)
            std::printf("%10.4f", value);
        std::printf("%10.4f%10.4f", median(values), total.target);
        if (compare)
            std::printf("%10.4f", (*compare).*total.field);
        std::printf("\n");
    }
    // Base Runs of the target totals: about 0.133 runs a plate appearance.
    std::vector<double> runs_per_game;
    std::vector<double> reference;
    for (const RATES &season : seasons) {
        runs_per_game.push_back(season.runs_per_team_game);
        reference.push_back(0.133 * season.pa_per_team_game);
    }
    std::printf("%-36s", "runs per team-game");
    for (const double value : runs_per_game)
        std::printf("%10.3f", value);
    std::printf("%10.3f%10.3f", median(runs_per_game), median(reference));
    if (compare)
        std::printf("%10.3f", compare->runs_per_team_game);
    std::printf("\n");
    if (!compare)
        std::printf("(no compare file: %s)\n", compare_note.c_str());
}

}   // namespace

int main(int argc, char **argv)
{
    // One core, no thread: the figures are of one core's work.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(0, sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);

    std::vector<uint32_t> seeds;
    std::string compare_path;
    int compare_year = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--compare") == 0 && i + 1 < argc)
            compare_path = argv[++i];
        else if (std::strcmp(argv[i], "--compare-year") == 0 && i + 1 < argc)
            compare_year = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("year_bench [--compare FILE --compare-year Y] [seeds...]\n"
                        "FILE: CSV, one row a team, columns year,league,games,ab,h,2b,3b,hr,bb,k,hbp,sf,r\n");
            return 0;
        } else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds = {1901, 1902, 1903};

    use_scratch_home();
    FOLDER installed;
    if (installed.set("$APPDATA"))
        set_custom_folder_root("$MYAPPDATA", installed);
    install_all_links();
    start_performance_profiler(true, 1);

    std::vector<RUN> runs;
    for (const uint32_t seed : seeds) {
        runs.push_back(run_seed(seed));
        std::fprintf(stderr, "seed %u: year %.1f s, regular season %.1f s\n", seed, runs.back().year_s,
                     runs.back().season_s);
    }

    const auto column = [&](double RUN::*field) {
        std::vector<double> values;
        for (const RUN &run : runs)
            values.push_back(run.*field);
        return values;
    };
    heading("figure", seeds, "median", "target");
    figure_row("standard preset, whole year (s)", column(&RUN::year_s), "%10.2f", YEAR_TARGET_S);
    figure_row("major league, regular season (s)", column(&RUN::season_s), "%10.2f", REGULAR_SEASON_TARGET_S);
    figure_row("standard preset, save (s)", column(&RUN::year_save_s), "%10.3f", SAVE_LOAD_TARGET_S);
    figure_row("standard preset, load (s)", column(&RUN::year_load_s), "%10.3f", SAVE_LOAD_TARGET_S);
    figure_row("major league, save (s)", column(&RUN::season_save_s), "%10.3f", SAVE_LOAD_TARGET_S);
    figure_row("major league, load (s)", column(&RUN::season_load_s), "%10.3f", SAVE_LOAD_TARGET_S);
    figure_row("standard league folder (MB)", column(&RUN::year_folder_mb), "%10.2f", 0);
    figure_row("major league folder (MB)", column(&RUN::season_folder_mb), "%10.2f", 0);
    figure_row("games per second (year)", column(&RUN::games_per_s), "%10.0f", 0);
    figure_row("allocations per day (year)", column(&RUN::allocations_per_day), "%10.0f", 0);
    std::vector<double> games, trades, retirements;
    for (const RUN &run : runs) {
        games.push_back(static_cast<double>(run.games));
        trades.push_back(static_cast<double>(run.trades));
        retirements.push_back(static_cast<double>(run.retirements));
    }
    figure_row("games played (year)", games, "%10.0f", 0);
    figure_row("trades (year)", trades, "%10.0f", 0);
    figure_row("retirements (year)", retirements, "%10.0f", 0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-36s%10.1f\n", "peak resident memory (MB)", usage.ru_maxrss / 1024.0);

    // Where the year's day steps went, stamp by stamp, for the first seed.
    const RUN &first = runs.front();
    std::printf("\n%-36s%12s%8s\n", "day step of the year (first seed)", "s", "share");
    double slowest = 0;
    size_t slowest_at = 0;
    const double measured = first.year_s;
    for (size_t i = 0; i < first.stamps.intervals.size(); ++i) {
        const double s = first.stamps.intervals[i] / 1e6;
        std::printf("stamp %-30zu%12.3f%7.1f%%\n", i + 1, s, measured > 0 ? 100 * s / measured : 0);
        if (s > slowest) {
            slowest = s;
            slowest_at = i + 1;
        }
    }
    const double other = measured - first.stamps.total / 1e6;
    std::printf("%-36s%12.3f%7.1f%%\n", "other (outside the day step)", other, measured > 0 ? 100 * other / measured : 0);
    const double summed = first.stamps.total / 1e6 + other;
    std::printf("%-36s%12.3f (the run's time %.3f s, %s)\n", "sum", summed, measured,
                std::fabs(summed - measured) <= BREAKDOWN_TOLERANCE * measured ? "within 2 %" : "OFF");
    std::printf("slowest part: day-step stamp %zu (%.3f s)\n", slowest_at, slowest);

    RATES compare;
    std::string note = "--compare FILE --compare-year Y adds a column";
    bool compared = false;
    if (!compare_path.empty()) {
        compared = read_compare_file(compare_path, compare_year, &compare, &note);
        if (!compared)
            std::printf("%s\n", note.c_str());
    }
    print_totals(seeds, runs, compared ? &compare : nullptr, note);
    return 0;
}
