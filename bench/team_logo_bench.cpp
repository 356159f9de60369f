// team_logo_bench.cpp - a team's logo asked for at the sizes pages use once
// every size is cached, the first scaling of the 150 x 150 logo to 50 with
// its save, and the logos of a league's 240 teams as an open of the league
// takes them (each logo with its sized copies on the disk).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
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

// 240 teams whose logos and sized copies are all on the disk, as a saved
// league holds them; each open gives every team its logo.
void BM_OpenLeagueTeamLogos(benchmark::State &state)
{
    constexpr int TEAMS = 240;
    constexpr int16_t COPY_SIZES[] = {110, 90, 60, 50, 40, 25, 16};
    DATABASE *database = database_with_logo_folder();
    database->logo_flag = 1;
    const FOLDER &folder = *database->team_logos_folder;
    for (int i = 0; i < TEAMS; ++i) {
        auto team = std::make_unique<TEAM>(("Town " + std::to_string(i)).c_str(), "TT", "Owls");
        const std::string base = "town_" + std::to_string(i) + "_owls";
        team->logo_file.set((base + ".png").c_str());
        // A drawn logo, not a flat square: rings and a band in two colours.
        IMAGE full(150, 150);
        full.fill(0xFF102030u + static_cast<uint32_t>(i), true);
        for (int ring = 70; ring > 10; ring -= 12)
            full.fill_rect(75 - ring, 75 - ring / 2, 75 + ring, 75 + ring / 2, 0xFFE0C020u ^ static_cast<uint32_t>(ring * i), false);
        full.save_png_file(folder, (base + ".png").c_str());
        for (int16_t size : COPY_SIZES) {
            IMAGE sized(size, size);
            sized.fill(0xFF336699, true);
            sized.save_png_file(folder, (base + "_" + std::to_string(size) + ".png").c_str());
        }
        database->teams.add(std::move(team));
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < database->teams.count(); ++i)
            database->teams.get(i)->logo_images.clear();
        state.ResumeTiming();
        database->load_team_logos();
    }
    database->teams.clear();
}
BENCHMARK(BM_OpenLeagueTeamLogos)->Unit(benchmark::kMillisecond);

} // namespace
