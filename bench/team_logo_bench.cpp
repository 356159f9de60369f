// team_logo_bench.cpp - a team's logo asked for at the sizes pages use once
// every size is cached, and the first scaling of the 150 x 150 logo to 50
// with its save.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "scratch_home.h"

namespace {

constexpr int16_t PAGE_SIZES[] = {16, 20, 25, 50, 64, 67, 72, 100, 108, 150};

DATABASE *database_with_logo_folder()
{
    use_scratch_home();
    static DATABASE database("Bench.lg");
    database.team_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/bench/team_logos", true);
    app_state.database = &database;
    IMAGE full(150, 150);
    full.fill(0xFF336699, true);
    full.save_png_file(*database.team_logos_folder, "bench_town_herons_150.png");
    return &database;
}

// A million lookups over the ten sizes, all cached.
void BM_CachedLogoLookups(benchmark::State &state)
{
    database_with_logo_folder();
    TEAM team("Bench Town", "BT", "Herons");
    team.logo_file.set("bench_town_herons.png");
    for (int16_t size : PAGE_SIZES)
        team.get_logo_image(size, size);
    for (auto _ : state)
        for (int i = 0; i < 1000000; ++i)
            benchmark::DoNotOptimize(team.get_logo_image(PAGE_SIZES[i % 10], PAGE_SIZES[i % 10]));
}
BENCHMARK(BM_CachedLogoLookups)->Unit(benchmark::kMillisecond);

// The 50 x 50 file made from the 150 one and saved, then read back.
void BM_FirstScaledLogo(benchmark::State &state)
{
    DATABASE *database = database_with_logo_folder();
    for (auto _ : state) {
        state.PauseTiming();
        database->team_logos_folder->delete_file("bench_town_herons_50.png");
        TEAM team("Bench Town", "BT", "Herons");
        team.logo_file.set("bench_town_herons.png");
        team.get_logo_image(150, 150);
        state.ResumeTiming();
        benchmark::DoNotOptimize(team.get_logo_image(50, 50));
    }
}
BENCHMARK(BM_FirstScaledLogo)->Unit(benchmark::kMillisecond);

} // namespace
