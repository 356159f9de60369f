// dump_bench.cpp - the whole database of the season bench league (30 teams)
// after a played season, every table on, dumped in the three formats: lines
// per second, total time and the peak resident memory.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "export/dump/db_dump_engine.h"
#include "export/dump/dump_options.h"
#include "export/export_links.h"
#include "model/links/export.h"
#include "model/world/world.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

// Each format once into the folder, emptied after each; the seconds.
double dump_three_formats(FOLDER &output)
{
    const char *const names[] = {"Access", "MySQL", "CSV"};
    double total_s = 0;
    for (int format = 0; format < 3; ++format) {
        const auto dump_format = static_cast<DB_DUMP_FORMAT>(format);
        const VOND_STRING profile(("dump_bench_" + std::to_string(format)).c_str());
        create_dump_profile(dump_format, profile);
        DB_DUMP_ENGINE engine(dump_format, &output, false, profile);
        const auto start = std::chrono::steady_clock::now();
        const bool ran = engine.dump();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total_s += seconds;
        std::printf("%-8s %s %10d lines %8.2f s %12.0f lines/s\n", names[format], ran ? "ok    " : "FAILED",
                    engine.lines_written, seconds, engine.lines_written / seconds);
        std::filesystem::remove_all(output.native_path(""));
        std::filesystem::create_directories(output.native_path(""));
    }
    return total_s;
}

void BM_DumpEveryTableInThreeFormats(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "DumpBench.lg");
    league->make_folder();
    league->database.initialized = 1;
    league->play_season();
    FOLDER output;
    output.assign(*league->database.import_export_folder);
    double total_s = 0;
    for (auto _ : state)
        total_s = dump_three_formats(output);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-36s%10.2f\n", "three dumps (s)", total_s);
    std::printf("%-36s%10.1f\n", "peak resident memory (MB)", usage.ru_maxrss / 1024.0);
    state.counters["dump_s"] = total_s;
}
BENCHMARK(BM_DumpEveryTableInThreeFormats)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the day step adds on a 1st with the three monthly dumps on (their
// profiles at the formats' defaults): the call it makes through the export
// link. The bench league keeps no active rosters, so it plays no day steps
// itself.
void BM_MonthlyDumpsOfADayStepOnTheFirst(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    install_export_links();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "DumpDayBench.lg");
    league->make_folder();
    league->database.initialized = 1;
    league->play_season();
    WORLD *world = league->database.world.get();
    world->db_monthly_dump_csv = world->db_monthly_dump_access = world->db_monthly_dump_mysql = 1;
    const CALENDAR_DATE &date = world->current_date;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        export_dumps_link.run_automatic_dumps(0, date.month, date.year);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%-36s%10.2f\n", "monthly dumps of a 1st (s)", seconds);
    state.counters["monthly_dumps_s"] = seconds;
}
BENCHMARK(BM_MonthlyDumpsOfADayStepOnTheFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
