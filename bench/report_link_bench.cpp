// report_link_bench.cpp - classifying the report website's links: every
// click in the in-game browser runs this before its page is written.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "panels/browser_panel/report_link_map.h"

namespace {

// Links of every group, the late ones in the tables among them.
std::vector<std::string> sample_links()
{
    const char *patterns[] = {
        "go('../teams/team_%d_batting_stats_0_1.html", "go('../teams/team_%d.html",
        "go('../teams/team_%d_positional_strength_overview.html",
        "go('../leagues/league_%d_financial_report.html", "go('../leagues/league_%d_home.html",
        "go('../leagues/league_100_scores_2012_04_%02d.html",
        "go('../history/league_%d_all_managers_leaders.html",
        "go('../history/sl_golden_glove_award_winners_100_%d.html",
        "go('../players/player_%d.html", "go('../box_scores/game_box_%d.html",
    };
    std::vector<std::string> links;
    char text[160];
    for (int i = 0; i < 10000; ++i) {
        std::snprintf(text, sizeof text, patterns[i % 10], i % 28 + 1);
        links.push_back(text);
    }
    return links;
}

void BM_ClassifyTenThousandLinks(benchmark::State &state)
{
    const std::vector<std::string> links = sample_links();
    for (auto _ : state) {
        int found = 0;
        for (const std::string &link : links)
            found += classify_report_link(link).action != REPORT_LINK_ACTION::NONE;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(links.size()));
}
BENCHMARK(BM_ClassifyTenThousandLinks)->Unit(benchmark::kMillisecond);

}   // namespace
