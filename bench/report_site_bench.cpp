// report_site_bench.cpp - the season bench league's whole website written
// by one report run after a season with every game's log kept: pages per
// second, files listed, and the longest wall-clock time between two polls
// of the run (each poll pumps the window when 300 ms have passed, so a pump
// is never later than 300 ms plus that gap); then a table of the pages each
// report key's writer wrote and their milliseconds per page.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
#include "reports/history/history_report.h"
#include "reports/league/scores_page.h"
#include "reports/reports_links.h"
#include "scratch_home.h"
#include "season_league.h"
#include "site_report_run.h"
#include "utilities/folder_copy.h"
#include "utilities/txt_file_cache.h"

namespace {

bool install_templates()
{
    FOLDER shipped;
    FOLDER templates;
    return shipped.set("$APPDATA") && shipped.enter_subfolder("templates")
           && templates.set_path("$MYCUSTDATA/templates", true) && copy_tree(shipped, templates, true, true);
}

// Each key's writer timed: the table's writers are plain functions, so one
// stand-in per key calls the writer it replaced.
struct KEY_TIMES {
    REPORT_PAGE_WRITER writer = nullptr;
    int32_t pages = 0;
    double seconds = 0;
};
KEY_TIMES key_times[REPORT_KEY_COUNT];

template <int32_t KEY>
std::string timed_writer(const REPORT_PAGE_REQUEST &request)
{
    const auto start = std::chrono::steady_clock::now();
    std::string name = key_times[KEY].writer(request);
    key_times[KEY].seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++key_times[KEY].pages;
    return name;
}

template <int32_t... KEYS>
void time_every_writer(std::integer_sequence<int32_t, KEYS...>)
{
    ((key_times[KEYS] = KEY_TIMES{report_page_writers.by_key[KEYS]},
      report_page_writers.by_key[KEYS] = key_times[KEYS].writer ? timed_writer<KEYS> : nullptr),
     ...);
}

void print_key_times()
{
    std::printf("%-5s %-48s %8s %10s %10s\n", "key", "report key", "pages", "total ms", "ms/page");
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key) {
        const KEY_TIMES &times = key_times[key];
        if (times.pages > 0)
            std::printf("%-5d %-48s %8d %10.1f %10.3f\n", key, report_key_name(key), times.pages,
                        times.seconds * 1000, times.seconds * 1000 / times.pages);
    }
}

// The daily scoreboards of the league's season year, as the run writes
// them: the index built, one page a day, the index freed.
void print_season_scoreboards(const WORLD &world)
{
    const LEAGUE &league = *world.leagues.get(0);
    const auto start = std::chrono::steady_clock::now();
    build_scores_page_index();
    const double index_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    CALENDAR_DATE day;
    day.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(league.season_year), CALENDAR_DAY(1));
    int32_t pages = 0;
    for (; day.year == league.season_year; day.add_days(1), ++pages)
        make_league_scores_page(league.league_id, day.year, day.month, day.day);
    free_scores_page_index();
    const double total_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("season scoreboards outside the run (templates read again for each page): %d pages in %.1f ms "
                "(index build %.1f ms), %.3f ms/page\n",
                pages, total_ms,
                index_ms, (total_ms - index_ms) / pages);
}

void BM_WholeSiteAfterASeason(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    install_reports();
    if (!install_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    clear_templates();
    if (!app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "ReportSiteBench.lg");
    league->make_folder();
    league->world().save_game_logs_from = SAVE_ALL_LEAGUES;
    league->play_season();

    double seconds = 0;
    uint32_t pages = 0;
    int32_t listed = 0;
    double longest_gap_ms = 0;
    time_every_writer(std::make_integer_sequence<int32_t, REPORT_KEY_COUNT>());
    for (auto _ : state) {
        REPORTS_SET set;
        const auto start = std::chrono::steady_clock::now();
        if (!site_report_run::write_whole_site(&set)) {
            state.SkipWithError("the report run did not end normally");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pages += g_report_page_count;
        listed += set.listed_count;
        longest_gap_ms = std::max(longest_gap_ms, set.longest_poll_gap_ms);
    }
    if (seconds > 0) {
        state.counters["pages"] = pages;
        state.counters["files_listed"] = listed;
        state.counters["pages_per_s"] = pages / seconds;
        state.counters["longest_poll_gap_ms"] = longest_gap_ms;
    }
    reset_report_page_writers();
    print_key_times();
    print_season_scoreboards(league->world());
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_WholeSiteAfterASeason)->Iterations(1)->Unit(benchmark::kMillisecond);

// The history dispatcher timed by history type.
struct TYPE_TIMES {
    int32_t pages = 0;
    double seconds = 0;
};
TYPE_TIMES type_times[HISTORY_TYPE_COUNT];
REPORT_PAGE_WRITER untimed_history = nullptr;

std::string timed_history(const REPORT_PAGE_REQUEST &request)
{
    const auto start = std::chrono::steady_clock::now();
    std::string name = untimed_history(request);
    if (request.history_type >= HISTORY_TYPE_FIRST && request.history_type <= HISTORY_TYPE_LAST) {
        TYPE_TIMES &times = type_times[request.history_type - HISTORY_TYPE_FIRST];
        times.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++times.pages;
    }
    return name;
}

void print_type_times()
{
    double seconds = 0;
    int32_t pages = 0;
    std::printf("%-5s %8s %10s %10s\n", "type", "pages", "total ms", "ms/page");
    for (int32_t i = 0; i < HISTORY_TYPE_COUNT; ++i) {
        const TYPE_TIMES &times = type_times[i];
        if (times.pages == 0)
            continue;
        std::printf("%-5d %8d %10.1f %10.3f\n", HISTORY_TYPE_FIRST + i, times.pages, times.seconds * 1000,
                    times.seconds * 1000 / times.pages);
        seconds += times.seconds;
        pages += times.pages;
    }
    std::printf("history section: %d pages in %.2f s\n", pages, seconds);
}

void BM_HistorySectionOfTwoYears(benchmark::State &state)
{
    use_fresh_scratch_home();
    install_all_links();
    if (!install_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    PLAY_YEAR_OPTIONS two_years;
    two_years.preset = "small";
    two_years.seed = 1901;
    two_years.days = 730;
    two_years.website = false;
    static FILE *quiet = std::fopen("/dev/null", "w");
    if (play_year(two_years, quiet ? quiet : stdout, stderr) != PLAY_YEAR_DONE) {
        state.SkipWithError("the two years did not end normally");
        return;
    }
    auto league = std::make_unique<DATABASE>("Year 1901.lg");
    app_state.database = league.get();
    if (!league->load_database(true)) {
        state.SkipWithError("the two-year league could not be loaded");
        return;
    }
    clear_templates();
    if (!app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    untimed_history = report_page_writers.history;
    report_page_writers.history = timed_history;
    double seconds = 0;
    for (auto _ : state) {
        REPORTS_SET set;
        const auto start = std::chrono::steady_clock::now();
        if (!site_report_run::write_whole_site(&set)) {
            state.SkipWithError("the report run did not end normally");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["site_s"] = seconds;
    reset_report_page_writers();
    print_type_times();
    app_state.database = nullptr;
    league->initialized = 0;   // the bench's league is never saved
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_HistorySectionOfTwoYears)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
