// box_score_bench.cpp - the box score page written after every game, as
// the day loop does: ms per page over a simulated day of 15 games, with the
// templates kept between pages and with "cache_templates" off, and the
// allocations per page once the writer is warm; and the broadcast's live
// page of that day, written again and again as the refresh interval does.
// Then each page of a day written again many times over, for a profile of
// the page's own work with samples enough.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "engine/links/reports.h"
#include "platform/folder.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "reports/engine/box_score_page.h"
#include "reports/engine/real_time_page.h"
#include "reports/engine/template_cache.h"
#include "reports/reports_links.h"
#include "game_data.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

struct PAGE_TIMES {
    int64_t pages = 0;
    double seconds = 0;
    int64_t allocations = 0;
};
PAGE_TIMES page_times;

bool timed_write(const char *file_name, const FOLDER &folder, GAME *game)
{
    const int64_t allocations_before = allocations_so_far();
    const auto start = std::chrono::steady_clock::now();
    const bool written = write_boxscores(file_name, folder, game);
    page_times.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    page_times.allocations += allocations_so_far() - allocations_before;
    ++page_times.pages;
    return written;
}

// Each page written this many times more by written_again, each time to a
// new name, as the year's pages are new files in one growing folder.
constexpr int PAGE_REPEATS = 200;

bool written_again(const char *file_name, const FOLDER &folder, GAME *game)
{
    bool written = write_boxscores(file_name, folder, game);
    const int64_t allocations_before = allocations_so_far();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < PAGE_REPEATS; ++i) {
        const std::string name = std::to_string(i) + "_" + file_name;
        written = write_boxscores(name.c_str(), folder, game) && written;
    }
    page_times.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    page_times.allocations += allocations_so_far() - allocations_before;
    page_times.pages += PAGE_REPEATS;
    return written;
}

void run_days(benchmark::State &state, bool cache_templates, bool (*write)(const char *, const FOLDER &, GAME *) = timed_write)
{
    use_scratch_home();
    install_shipped_game_data();
    install_game_engine();
    install_reports();
    ENGINE_REPORTS_LINK link;
    link.write_boxscores = write;
    set_engine_reports_link(link);
    app_state.keep_report_templates = cache_templates;
    clear_templates();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "BoxScoreBench.lg");
    league->make_folder();
    league->world().save_box_scores_from = SAVE_ALL_LEAGUES;
    // Warm: the first pages load the templates and size the texts. The
    // league's first day may play no game, so days are played until one
    // has written its pages.
    page_times = PAGE_TIMES();
    for (int day = 0; day < 5 && page_times.pages == 0; ++day)
        league->play_day();
    for (auto _ : state) {
        page_times = PAGE_TIMES();
        league->play_day();
    }
    if (page_times.pages > 0) {
        state.counters["pages"] = static_cast<double>(page_times.pages);
        state.counters["ms_per_page"] = 1000 * page_times.seconds / static_cast<double>(page_times.pages);
        state.counters["allocations_per_page"] =
            static_cast<double>(page_times.allocations) / static_cast<double>(page_times.pages);
    }
    app_state.keep_report_templates = true;
    clear_templates();
}

void BM_BoxScorePagesOfADayCached(benchmark::State &state)
{
    run_days(state, true);
}
BENCHMARK(BM_BoxScorePagesOfADayCached)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BoxScorePagesOfADayUncached(benchmark::State &state)
{
    run_days(state, false);
}
BENCHMARK(BM_BoxScorePagesOfADayUncached)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BoxScorePagesWrittenAgain(benchmark::State &state)
{
    run_days(state, true, written_again);
}
BENCHMARK(BM_BoxScorePagesWrittenAgain)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RealTimePageOfADay(benchmark::State &state)
{
    use_scratch_home();
    install_shipped_game_data();
    install_game_engine();
    install_reports();
    clear_templates();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "RealTimeBench.lg");
    league->make_folder();
    WORLD &world = league->world();
    const CALENDAR_DATE day = world.current_date;
    league->play_day();
    league->play_day();   // the day shown: its games finished, the players' lines warm
    world.current_date = day;
    world.current_date.add_days(1);
    int32_t games = 0;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        games += game && game->played && game->month == world.current_date.month && game->day == world.current_date.day;
    }
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        world.leagues.get(i)->broadcast_real_time_sim = 1;
    make_real_time_sim_page(false);   // warm
    const int64_t allocations_before = allocations_so_far();
    int64_t pages = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(make_real_time_sim_page(false));
        ++pages;
    }
    if (pages > 0) {
        state.counters["games"] = games;
        state.counters["allocations_per_page"] =
            static_cast<double>(allocations_so_far() - allocations_before) / static_cast<double>(pages);
    }
    clear_templates();
}
BENCHMARK(BM_RealTimePageOfADay)->Unit(benchmark::kMillisecond);

}   // namespace
