// front_office_tabs_bench.cpp - the team page's Advanced Info tab, built for
// the human team of the picture league (the standard league, ten games
// played) at 1280 x 800: milliseconds a build, and the VORP sums of its
// "Cost per VORP" rank alone, which walk every active player's season lines
// once a build. The finances tab beside it for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "headless_screen.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/advanced_info_view.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "screenshot_play.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

namespace {

struct OFFICE_BENCH {
    OFFICE_BENCH()
    {
        manager = open_headless_screen(1280, 800);
        FOLDER installed;
        if (installed.set("$APPDATA"))
            set_custom_folder_root("$MYAPPDATA", installed);
        league = std::make_unique<SCREENSHOT_PLAY>();
    }
    ~OFFICE_BENCH()
    {
        league.reset();
        close_headless_screen(&manager);
    }
    std::unique_ptr<PAGE_MANAGER> manager;
    std::unique_ptr<SCREENSHOT_PLAY> league;
};

OFFICE_BENCH &office_bench()
{
    static OFFICE_BENCH bench;
    return bench;
}

void build_tab(benchmark::State &state, int32_t tab)
{
    OFFICE_BENCH &bench = office_bench();
    if (!bench.league->made) {
        state.SkipWithError(bench.league->error.c_str());
        return;
    }
    for (auto _ : state) {
        TEAM_PAGE page(bench.manager.get(), bench.league->team->team_id, tab, 0);
        bench.manager->make_current(AREA_CONTENT);
        page.create_page(bench.manager.get());
        state.PauseTiming();
        remove_all_children(bench.manager->areas[AREA_CONTENT].root.get(), true, false);
        state.ResumeTiming();
    }
    state.counters["active_players"] = static_cast<double>(bench.league->database->active_players.size());
}

void BM_AdvancedInfoBuild(benchmark::State &state)
{
    build_tab(state, 39);
}
BENCHMARK(BM_AdvancedInfoBuild)->Unit(benchmark::kMillisecond);

void BM_FinancesBuild(benchmark::State &state)
{
    build_tab(state, 24);
}
BENCHMARK(BM_FinancesBuild)->Unit(benchmark::kMillisecond);

void BM_LeagueVorpTotals(benchmark::State &state)
{
    OFFICE_BENCH &bench = office_bench();
    if (!bench.league->made) {
        state.SkipWithError(bench.league->error.c_str());
        return;
    }
    const LEAGUE *league = bench.league->database->get_league(bench.league->team->league_id);
    size_t teams = 0;
    for (auto _ : state) {
        const auto totals = league_vorp_totals(*league);
        teams = totals.size();
        benchmark::DoNotOptimize(teams);
    }
    state.counters["teams_with_vorp"] = static_cast<double>(teams);
}
BENCHMARK(BM_LeagueVorpTotals)->Unit(benchmark::kMillisecond);

}  // namespace
