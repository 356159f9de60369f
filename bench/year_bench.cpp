// year_bench.cpp - how long a league's whole year takes and where the time
// goes: the standard preset (the major league and its minor leagues)
// through a whole year, the major league alone through its regular season,
// and the save and the load of each at the end of its run, for each seed
// and as the median, beside the targets. Then where the year's time went,
// by the day step's stamps and by part of the program (engine, daily
// passes, AI, news, reports, statistics, saves), the peak memory, the
// folders' sizes and the major league's totals beside the level's
// defaults. Each run starts in a fresh scratch home with the game data
// installed as the program installs it.
//
// year_bench [--compare FILE --compare-year Y] [seeds...]: the seeds, 1901
// 1902 1903 by default. FILE is a CSV season table, one row a team, with the
// columns year, league, games, ab, h, 2b, 3b, hr, bb, k, hbp, sf, r (by
// these names in its first row); the rows of year Y are summed into a third
// column of the totals. year_bench --check reads a hand-made two-team file
// and two bad ones and prints what it made of them. year_bench --season
// [seeds...] plays only the major league's regular season and prints its
// time and the peak memory; under callgrind (--collect-atstart=no) only that season is
// counted. A report, not a gate: it exits 0 once it has run.
#include <sched.h>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ai/links/news.h"
#include "allocation_counter.h"
#include "installed_home.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/game_data_install.h"
#include "engine/links/ai.h"
#include "engine/links/news.h"
#include "engine/links/post_game_news.h"
#include "engine/links/reports.h"
#include "link_members.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/reports.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "scratch_home.h"
#include "seed_table.h"
#include "utilities/performance_profiler.h"

namespace {

constexpr double YEAR_TARGET_S = 10;
constexpr double REGULAR_SEASON_TARGET_S = 2;
constexpr double SAVE_LOAD_TARGET_S = 1;
constexpr double ALLOCATIONS_PER_GAME_TARGET = 200;
constexpr double BREAKDOWN_TOLERANCE = 0.02;
// Peak resident memory: of the whole run, which the standard year leads,
// and of a run of the major league alone (--season).
constexpr double YEAR_PEAK_TARGET_MB = 250;
constexpr double MAJOR_PEAK_TARGET_MB = 150;

double peak_resident_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void print_peak_row(double target_mb)
{
    const double peak = peak_resident_mb();
    std::printf("%-36s%10.1f%10.1f%s\n", "peak resident memory (MB)", peak, target_mb, peak > target_mb ? " OVER" : "");
}

double seconds_of(int64_t nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e9;
}

// ---- Where the time goes, by part of the program. The parts nest (the AI
// sends news, a game's end computes standings): each nanosecond is charged
// to the innermost part running, and what no part claims is charged to
// PART_REST, which holds the daily passes and the job's own work.
enum PART { PART_REST, PART_ENGINE, PART_AI, PART_NEWS, PART_REPORTS, PART_STATISTICS, PART_SAVE, PART_COUNT };

// Charged only while the standard year plays, the one year split into
// parts: the major league's season is timed as a user plays it, without a
// clock read at each of its hundreds of thousands of timed calls.
struct PART_CLOCK {
    bool on = false;
    int64_t since = 0;
    int64_t allocations_since = 0;
    std::vector<PART> running;
    std::array<int64_t, PART_COUNT> spent{};
    std::array<int64_t, PART_COUNT> allocated{};   // allocations, charged as the time

    void charge()
    {
        const int64_t now = performance_counter();
        const int64_t allocations = allocations_so_far();
        const PART part = running.empty() ? PART_REST : running.back();
        spent[part] += now - since;
        allocated[part] += allocations - allocations_since;
        since = now;
        allocations_since = allocations;
    }
    void enter(PART part)
    {
        if (!on)
            return;
        charge();
        running.push_back(part);
    }
    void leave(PART part)
    {
        if (!on || running.empty() || running.back() != part)
            return;   // a stop of a timer never started
        charge();
        running.pop_back();
    }
    void restart()
    {
        on = true;
        running.clear();
        spent = {};
        allocated = {};
        since = performance_counter();
        allocations_since = allocations_so_far();
    }
    void stop()
    {
        on = false;
        running.clear();
    }
};

PART_CLOCK part_clock;

// The named profiler timers around the engine's games, the statistics and
// the saves.
void observe_timer(const PERFORMANCE_TIMER &timer, bool started)
{
    if (!part_clock.on)
        return;
    static const std::pair<const char *, PART> TIMED[] = {
        {"sim_a_game", PART_ENGINE},
        {"compute_standings", PART_STATISTICS},
        {"build_leader_list", PART_STATISTICS},
        {"compute_average_ratings", PART_STATISTICS},
        {"record_season_leaders", PART_STATISTICS},
        {"save_database", PART_SAVE},
    };
    for (const auto &[name, part] : TIMED)
        if (timer.name.equals_text(name)) {
            if (started)
                part_clock.enter(part);
            else
                part_clock.leave(part);
            return;
        }
}

// A timing wrapper in place of one installed link member: it charges its
// calls to the part, then calls the member it replaced.
template <typename LINK, size_t INDEX, typename FUNCTION> struct TIMED_MEMBER;

template <typename LINK, size_t INDEX, typename RESULT, typename... ARGUMENTS>
struct TIMED_MEMBER<LINK, INDEX, RESULT (*)(ARGUMENTS...)> {
    inline static RESULT (*original)(ARGUMENTS...) = nullptr;
    inline static PART part = PART_REST;

    static RESULT call(ARGUMENTS... arguments)
    {
        part_clock.enter(part);
        struct LEAVE {
            ~LEAVE() { part_clock.leave(part); }
        } leave;
        return original(std::forward<ARGUMENTS>(arguments)...);
    }
};

template <typename LINK, size_t INDEX, typename FUNCTION> void wrap_member(FUNCTION &member, PART part)
{
    using TIMED = TIMED_MEMBER<LINK, INDEX, FUNCTION>;
    if (!member || member == &TIMED::call)
        return;
    TIMED::original = member;
    TIMED::part = part;
    member = &TIMED::call;
}

template <typename LINK, size_t... INDEX> void wrap_members(LINK &table, PART part, std::index_sequence<INDEX...>)
{
    auto members = link_members(table);
    (wrap_member<LINK, INDEX>(std::get<INDEX>(members), part), ...);
}

template <typename LINK> void wrap_table(LINK &table, PART part)
{
    wrap_members(table, part, std::make_index_sequence<link_member_count<LINK>()>());
}

// The engine's links are held behind a getter and a setter.
template <typename LINK> void wrap_held_table(const LINK &(*get)(), void (*set)(const LINK &), PART part)
{
    LINK table = get();
    wrap_table(table, part);
    set(table);
}

// After install_all_links: every installed member of the AI's, the news'
// and the reports' links is timed.
void wrap_link_tables()
{
    wrap_table(ai_control_link, PART_AI);
    wrap_table(ai_day_gates_link, PART_AI);
    wrap_table(ai_draft_link, PART_AI);
    wrap_table(ai_playoff_link, PART_AI);
    wrap_table(ai_roster_moves_link, PART_AI);
    wrap_table(ai_season_end_link, PART_AI);
    wrap_table(ai_staff_link, PART_AI);
    wrap_table(ai_team_link, PART_AI);
    wrap_table(ai_finance_link, PART_AI);
    wrap_table(ai_roster_upkeep_link, PART_AI);
    wrap_table(ai_passes_link, PART_AI);
    wrap_held_table(&engine_ai_link, &set_engine_ai_link, PART_AI);

    wrap_table(ai_news_link, PART_NEWS);
    wrap_table(news_passes_link, PART_NEWS);
    wrap_table(news_contract_link, PART_NEWS);
    wrap_table(news_day_link, PART_NEWS);
    wrap_table(news_injury_link, PART_NEWS);
    wrap_table(news_league_link, PART_NEWS);
    wrap_table(news_playoff_link, PART_NEWS);
    wrap_table(news_prospects_link, PART_NEWS);
    wrap_table(news_retirement_link, PART_NEWS);
    wrap_table(news_roster_mail_link, PART_NEWS);
    wrap_table(news_staff_link, PART_NEWS);
    wrap_table(news_trade_request_link, PART_NEWS);
    wrap_table(storyline_engine_link, PART_NEWS);
    wrap_table(storyline_files_link, PART_NEWS);
    wrap_table(storyline_trigger_link, PART_NEWS);
    wrap_table(news_awards_link, PART_NEWS);
    wrap_table(news_leaders_link, PART_NEWS);
    wrap_table(news_owner_link, PART_NEWS);
    wrap_table(news_waivers_link, PART_NEWS);
    wrap_held_table(&engine_news_link, &set_engine_news_link, PART_NEWS);
    wrap_held_table(&post_game_news_link, &set_post_game_news_link, PART_NEWS);

    wrap_table(player_scores_link, PART_REPORTS);
    wrap_table(real_time_reports_link, PART_REPORTS);
    wrap_table(reports_year_link, PART_REPORTS);
    wrap_table(report_files_link, PART_REPORTS);
    wrap_table(report_templates_link, PART_REPORTS);
    wrap_table(sim_email_link, PART_REPORTS);
    wrap_held_table(&engine_reports_link, &set_engine_reports_link, PART_REPORTS);
}

// ---- Where the time goes, by the day step's stamps: the intervals summed
// over the days played, and the time between days outside the day step.
// The names follow the day step's order.
constexpr const char *STAMP_NAMES[] = {
    "the day's games",
    "decisions, score updates",
    "storylines",
    "events due",
    "last date written",
    "year end, next date",
    "daily auto-save",
    "yearly dumps, scouting",
    "monthly dumps",
    "events of the day start",
    "teams' daily update",
    "season states",
    "player development",
    "job offers",
    "computer managers",
    "staff, weekly, monthly, reminders",
    "waivers and AI",
    "AI trades",
    "yearly auto-save",
};

struct STAMP_SUMS {
    std::vector<int64_t> intervals;
    int64_t total = 0;
    int64_t days_wall = 0;   // from the year's start to the last day's end
    int64_t last_mark = 0;

    void start()
    {
        intervals.clear();
        total = 0;
        days_wall = 0;
        last_mark = performance_counter();
    }
    void add_day()
    {
        const int64_t now = performance_counter();
        days_wall += now - last_mark;
        last_mark = now;
        const PERFORMANCE_DATASET *dataset = nullptr;
        if (performance_profiler)
            for (const auto &held : performance_profiler->datasets)
                if (held && held->name.equals_text("advance_world"))
                    dataset = held.get();
        if (!dataset || dataset->stamps.size() < 2)
            return;
        if (intervals.size() < dataset->stamps.size() - 1)
            intervals.resize(dataset->stamps.size() - 1);
        for (size_t i = 1; i < dataset->stamps.size(); ++i) {
            const int64_t interval = dataset->stamps[i] - dataset->stamps[i - 1];
            intervals[i - 1] += interval;
            total += interval;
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
    double allocations_per_game = 0;
    int64_t allocations = 0;   // from the year's start to the end of the load
    double games_per_s = 0;
    int64_t games = 0;
    int64_t trades = 0;
    int64_t retirements = 0;
    STAMP_SUMS stamps;
    std::array<int64_t, PART_COUNT> parts{};
    std::array<int64_t, PART_COUNT> part_allocations{};
    PLAY_YEAR_RESULT major;
    YEAR_REALISM realism;   // the standard preset's major league
};

const LEAGUE *current_main_league()
{
    return app_state.database ? first_top_league(*app_state.database) : nullptr;
}

FILE *null_output()
{
    static FILE *file = std::fopen("/dev/null", "w");
    return file ? file : stdout;
}

void play_major_season(uint32_t seed, RUN *run);

RUN run_seed(uint32_t seed)
{
    RUN run;
    // 1. The standard preset's whole year, its time split by stamp and part.
    start_in_fresh_home();
    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = seed;
    year.league = "Year " + std::to_string(seed);
    year.website = false;
    int64_t allocations_before = 0;
    year.year_started = [&] {
        allocations_before = allocations_so_far();
        run.stamps.start();
        part_clock.restart();
    };
    year.after_day = [&run] {
        run.stamps.add_day();
        part_clock.charge();
        run.parts = part_clock.spent;
        run.part_allocations = part_clock.allocated;
    };
    PLAY_YEAR_RESULT result;
    if (play_year(year, null_output(), stderr, &result) != PLAY_YEAR_DONE)
        std::fprintf(stderr, "seed %u: the year did not end normally\n", seed);
    part_clock.stop();
    const int64_t allocations = allocations_so_far() - allocations_before;
    run.year_s = result.year_s;
    run.year_save_s = result.save_s;
    run.year_load_s = result.load_s;
    run.year_folder_mb = folder_mb(result.league_path);
    run.games = result.games;
    run.trades = result.trades;
    run.retirements = result.retirements;
    run.realism = result.realism;
    run.games_per_s = result.year_s > 0 ? static_cast<double>(result.games) / result.year_s : 0;
    run.allocations = allocations;
    run.allocations_per_day = result.days > 0 ? static_cast<double>(allocations) / result.days : 0;
    run.allocations_per_game = result.games > 0 ? static_cast<double>(allocations) / result.games : 0;

    play_major_season(seed, &run);
    return run;
}

// The major league alone, in a home of its own: up to opening day (not
// measured), then its regular season with every daily pass on.
void play_major_season(uint32_t seed, RUN *run_of_seed)
{
    RUN &run = *run_of_seed;
    start_in_fresh_home();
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
    CALLGRIND_TOGGLE_COLLECT;
    play_year(season, null_output(), stderr, &run.major);
    CALLGRIND_TOGGLE_COLLECT;
    run.season_s = run.major.year_s;
    run.season_save_s = run.major.save_s;
    run.season_load_s = run.major.load_s;
    run.season_folder_mb = folder_mb(run.major.league_path);
}

// A table of where the year's time went, one column a seed: the rows, an
// "other" row, their sum against each run's measured time and the slowest
// row of the first seed.
struct TIME_ROW {
    std::string name;
    std::vector<double> seconds;
};

void print_time_table(const char *title, const std::vector<uint32_t> &seeds, const std::vector<RUN> &runs,
                      std::vector<TIME_ROW> rows)
{
    print_seed_heading(title, seeds, "median");
    std::vector<double> sums(runs.size());
    for (const TIME_ROW &row : rows) {
        print_seed_row(row.name.c_str(), row.seconds, "%10.3f");
        for (size_t i = 0; i < runs.size(); ++i)
            sums[i] += row.seconds[i];
    }
    std::vector<double> measured;
    for (const RUN &run : runs)
        measured.push_back(run.year_s);
    print_seed_row("sum", sums, "%10.3f");
    print_seed_row("the year's measured time", measured, "%10.3f");
    bool within = true;
    for (size_t i = 0; i < runs.size(); ++i)
        within = within && std::fabs(sums[i] - measured[i]) <= BREAKDOWN_TOLERANCE * measured[i];
    std::printf("the sums are %s of the measured times\n", within ? "within 2 %" : "NOT within 2 %");
    const auto slowest = std::max_element(rows.begin(), rows.end(), [](const TIME_ROW &a, const TIME_ROW &b) {
        return median(a.seconds) < median(b.seconds);
    });
    if (slowest != rows.end())
        std::printf("slowest part: %s (%.3f s, %.1f %% of the median year)\n", slowest->name.c_str(),
                    median(slowest->seconds), 100 * median(slowest->seconds) / std::max(1e-9, median(measured)));
}

void print_stamp_table(const std::vector<uint32_t> &seeds, const std::vector<RUN> &runs)
{
    size_t count = 0;
    for (const RUN &run : runs)
        count = std::max(count, run.stamps.intervals.size());
    std::vector<TIME_ROW> rows;
    for (size_t i = 0; i < count; ++i) {
        TIME_ROW row;
        row.name = i < std::size(STAMP_NAMES) ? STAMP_NAMES[i] : "stamp " + std::to_string(i + 1);
        for (const RUN &run : runs)
            row.seconds.push_back(i < run.stamps.intervals.size() ? seconds_of(run.stamps.intervals[i]) : 0);
        rows.push_back(row);
    }
    TIME_ROW other{"other (between the day steps)", {}};
    for (const RUN &run : runs)
        other.seconds.push_back(seconds_of(run.stamps.days_wall - run.stamps.total));
    rows.push_back(other);
    print_time_table("the year by day-step stamp (s)", seeds, runs, rows);
}

// The daily passes are the day steps' time that no other part claims; the
// rest of the unclaimed time is the job's own, between the day steps.
void print_part_table(const std::vector<uint32_t> &seeds, const std::vector<RUN> &runs)
{
    const std::pair<const char *, PART> NAMED[] = {
        {"engine (games)", PART_ENGINE}, {"AI", PART_AI},
        {"news", PART_NEWS},             {"reports", PART_REPORTS},
        {"statistics", PART_STATISTICS}, {"saves", PART_SAVE},
    };
    std::vector<TIME_ROW> rows;
    TIME_ROW daily{"daily passes", {}};
    TIME_ROW other{"other (the job's own work)", {}};
    for (const RUN &run : runs) {
        int64_t claimed = 0;
        for (const auto &[name, part] : NAMED)
            claimed += run.parts[part];
        const int64_t passes = std::max<int64_t>(0, run.stamps.total - claimed);
        daily.seconds.push_back(seconds_of(passes));
        other.seconds.push_back(seconds_of(run.parts[PART_REST] - passes));
    }
    for (const auto &[name, part] : NAMED) {
        TIME_ROW row{name, {}};
        for (const RUN &run : runs)
            row.seconds.push_back(seconds_of(run.parts[part]));
        rows.push_back(row);
    }
    rows.insert(rows.begin() + 1, daily);
    rows.push_back(other);
    print_time_table("the year by part (s)", seeds, runs, rows);
}

// Each part's allocations a game of the year, and the save's and the
// load's after the year's last day.
void print_allocation_table(const std::vector<uint32_t> &seeds, const std::vector<RUN> &runs)
{
    const std::pair<const char *, PART> NAMED[] = {
        {"engine (games)", PART_ENGINE}, {"AI", PART_AI},
        {"news", PART_NEWS},             {"reports", PART_REPORTS},
        {"statistics", PART_STATISTICS}, {"saves (in the year)", PART_SAVE},
        {"daily passes and the job", PART_REST},
    };
    print_seed_heading("allocations a game of the year, by part", seeds, "median");
    const auto per_game = [](const RUN &run, int64_t count) {
        return run.games > 0 ? static_cast<double>(count) / static_cast<double>(run.games) : 0.0;
    };
    std::vector<double> after_year;
    for (const RUN &run : runs) {
        int64_t counted = 0;
        for (const int64_t part : run.part_allocations)
            counted += part;
        after_year.push_back(per_game(run, run.allocations - counted));
    }
    for (const auto &[name, part] : NAMED) {
        std::vector<double> values;
        for (const RUN &run : runs)
            values.push_back(per_game(run, run.part_allocations[part]));
        print_seed_row(name, values, "%10.0f");
    }
    print_seed_row("the save and the load after the year", after_year, "%10.0f");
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
    print_seed_heading("major league totals", seeds, "median", "target");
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
    if (compare)
        std::printf("(the last column: %s)\n", compare_note.c_str());
    else
        std::printf("(no compare file: %s)\n", compare_note.c_str());
}

// The compare file's reader on a hand-made two-team file and on two bad
// ones: what it made of each.
void check_compare_files()
{
    const std::string home = use_fresh_scratch_home();
    const char *const HEADER = "year,league,games,ab,h,2b,3b,hr,bb,k,hbp,sf,r\n";
    const std::pair<const char *, std::string> CASES[] = {
        {"two teams of 1990 (and one of 1991, left out)",
         std::string(HEADER) + "1990,AL,10,340,90,18,2,10,35,60,3,2,45\n1990,AL,10,330,85,17,1,8,30,65,2,3,40\n"
                               "1991,AL,10,1,1,0,0,0,0,0,0,0,1\n"},
        {"a missing column", "year,league,games,ab,h,2b,3b,hr,bb,k,hbp,sf\n1990,AL,10,340,90,18,2,10,35,60,3,2\n"},
        {"a cell that is not a number", std::string(HEADER) + "1990,AL,10,340,ninety,18,2,10,35,60,3,2,45\n"},
    };
    for (const auto &[name, text] : CASES) {
        const std::string path = home + "/compare.csv";
        std::ofstream(path) << text;
        RATES rates;
        std::string problem;
        if (read_compare_file(path, 1990, &rates, &problem))
            std::printf("%s: AVG %.4f OBP %.4f SLG %.4f K/PA %.4f BB/PA %.4f HR/AB %.4f runs per team-game %.3f\n",
                        name, rates.avg, rates.obp, rates.slg, rates.k_pa, rates.bb_pa, rates.hr_ab,
                        rates.runs_per_team_game);
        else
            std::printf("%s: %s\n", name, problem.c_str());
    }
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
    bool season_only = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--compare") == 0 && i + 1 < argc)
            compare_path = argv[++i];
        else if (std::strcmp(argv[i], "--compare-year") == 0 && i + 1 < argc)
            compare_year = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--season") == 0)
            season_only = true;
        else if (std::strcmp(argv[i], "--check") == 0) {
            check_compare_files();
            return 0;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("year_bench [--compare FILE --compare-year Y] [seeds...] | --season [seeds...] | --check\n"
                        "FILE: CSV, one row a team, columns year,league,games,ab,h,2b,3b,hr,bb,k,hbp,sf,r\n");
            return 0;
        } else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds = {1901, 1902, 1903};

    install_all_links();
    wrap_link_tables();
    start_performance_profiler(true, 1);
    performance_timer_observer = observe_timer;

    std::vector<RUN> runs;
    if (season_only) {
        for (const uint32_t seed : seeds) {
            runs.emplace_back();
            play_major_season(seed, &runs.back());
        }
        print_seed_heading("figure", seeds, "median", "target");
        std::vector<double> seasons;
        for (const RUN &run : runs)
            seasons.push_back(run.season_s);
        print_seed_row("major league, regular season (s)", seasons, "%10.2f", REGULAR_SEASON_TARGET_S);
        print_peak_row(MAJOR_PEAK_TARGET_MB);
        return 0;
    }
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
    print_seed_heading("figure", seeds, "median", "target");
    print_seed_row("standard preset, whole year (s)", column(&RUN::year_s), "%10.2f", YEAR_TARGET_S);
    print_seed_row("major league, regular season (s)", column(&RUN::season_s), "%10.2f", REGULAR_SEASON_TARGET_S);
    print_seed_row("standard preset, save (s)", column(&RUN::year_save_s), "%10.3f", SAVE_LOAD_TARGET_S);
    print_seed_row("standard preset, load (s)", column(&RUN::year_load_s), "%10.3f", SAVE_LOAD_TARGET_S);
    print_seed_row("major league, save (s)", column(&RUN::season_save_s), "%10.3f", SAVE_LOAD_TARGET_S);
    print_seed_row("major league, load (s)", column(&RUN::season_load_s), "%10.3f", SAVE_LOAD_TARGET_S);
    print_seed_row("standard league folder (MB)", column(&RUN::year_folder_mb), "%10.2f");
    print_seed_row("major league folder (MB)", column(&RUN::season_folder_mb), "%10.2f");
    print_seed_row("games per second (year)", column(&RUN::games_per_s), "%10.0f");
    print_seed_row("allocations per day (year)", column(&RUN::allocations_per_day), "%10.0f");
    print_seed_row("allocations per game (year)", column(&RUN::allocations_per_game), "%10.0f",
                   ALLOCATIONS_PER_GAME_TARGET);
    std::vector<double> games, trades, retirements;
    for (const RUN &run : runs) {
        games.push_back(static_cast<double>(run.games));
        trades.push_back(static_cast<double>(run.trades));
        retirements.push_back(static_cast<double>(run.retirements));
    }
    print_seed_row("games played (year)", games, "%10.0f");
    print_seed_row("trades (year)", trades, "%10.0f");
    print_seed_row("retirements (year)", retirements, "%10.0f");
    print_peak_row(YEAR_PEAK_TARGET_MB);

    print_stamp_table(seeds, runs);
    print_part_table(seeds, runs);
    print_allocation_table(seeds, runs);

    RATES compare;
    std::string note = compare_path.empty() ? "--compare FILE --compare-year Y adds a column"
                                            : compare_path + ", year " + std::to_string(compare_year);
    bool compared = false;
    if (!compare_path.empty()) {
        compared = read_compare_file(compare_path, compare_year, &compare, &note);
        if (!compared)
            std::printf("%s\n", note.c_str());
    }
    print_totals(seeds, runs, compared ? &compare : nullptr, note);
    // The same figures as the job's summary prints them, a seed at a time.
    for (size_t i = 0; i < runs.size(); ++i)
        std::printf("\nstandard preset, seed %u, major league regular season:\n%s", seeds[i],
                    year_realism_text(runs[i].realism).c_str());
    return 0;
}
