// report_site_bench.cpp - the season bench league's whole website written
// by one report run after a season with every game's log kept: pages per
// second, files listed, and the longest wall-clock time between two polls
// of the run (each poll pumps the window when 300 ms have passed, so a pump
// is never later than 300 ms plus that gap).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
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
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_WholeSiteAfterASeason)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
