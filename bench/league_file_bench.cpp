// league_file_bench.cpp - writing and reading the league records of a
// six-league world, as world.dat saves and loads them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/record_versions.h"
#include "platform/message.h"

namespace {

// Times the saving and loading of whole league records through a MESSAGE in memory, so no disk is
// involved. Both benchmarks make the same six sample leagues before the clock starts. One writes
// them one after another into a new message in each pass; the other writes them once and reads
// them back in each pass.
constexpr int LEAGUE_COUNT = 6;
constexpr int SEASONS = 10;

// Two sub leagues of three divisions of five teams, ten archived seasons
// and a season's worth of transactions.
std::unique_ptr<LEAGUE> sample_league(int32_t league_id)
{
    auto league = std::make_unique<LEAGUE>();
    league->league_id = league_id;
    league->name.set("Sample League");
    league->abbr.set("SL");
    for (int32_t s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        sub_league->name.set("Sub League");
        for (int32_t d = 0; d < 3; ++d) {
            auto division = std::make_unique<DIVISION>();
            division->division_id = d;
            division->name.set("Division");
            // Numbers the teams 1 to 30 through the league: sub league 1, division 2, t = 4 gives
            // 1 + 15 + 10 + 4 = 30. Each league uses the same ids.
            for (int32_t t = 0; t < 5; ++t)
                division->add_team_id(1 + s * 15 + d * 5 + t);
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
    // Each history is constructed from the league as it stands, so this comes after the sub
    // leagues are in place and before the transactions are added.
    for (int32_t year = 0; year < SEASONS; ++year) {
        auto history = std::make_unique<LEAGUE_HISTORY>(*league);
        history->year = 2000 + year;
        league->histories.add(std::move(history));
    }
    for (int32_t i = 0; i < 500; ++i) {
        auto trans = std::make_unique<LEAGUE_TRANS>();
        trans->player_id = i;
        trans->text.set("Signed a free agent to a one-year contract.");
        league->transactions.add(std::move(trans));
    }
    return league;
}

std::vector<std::unique_ptr<LEAGUE>> sample_world_leagues()
{
    std::vector<std::unique_ptr<LEAGUE>> leagues;
    for (int32_t id = 1; id <= LEAGUE_COUNT; ++id)
        leagues.push_back(sample_league(id));
    return leagues;
}

void BM_WriteSixLeagues(benchmark::State &state)
{
    std::vector<std::unique_ptr<LEAGUE>> leagues = sample_world_leagues();
    int64_t bytes = 0;
    for (auto _ : state) {
        // A new message in each pass, so that the bytes do not pile up; its growth from empty is
        // part of the time measured.
        MESSAGE device;
        for (auto &league : leagues)
            if (!league->put_to_data_device(&device))
                state.SkipWithError("write failed");
        // The size of all six records together. The leagues do not change between passes, so the
        // last size serves for the total below.
        bytes = device.size();
        benchmark::DoNotOptimize(device.bytes());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ReadSixLeagues(benchmark::State &state)
{
    // The record versions are kept outside the message, so they are reset before the leagues are
    // written and read.
    reset_record_versions();
    std::vector<std::unique_ptr<LEAGUE>> leagues = sample_world_leagues();
    MESSAGE written;
    for (auto &league : leagues)
        league->put_to_data_device(&written);
    for (auto _ : state) {
        // A new message over the written bytes lets each pass read from the start again.
        MESSAGE device(written.bytes(), written.size());
        // The message holds no count of leagues: the loop must read as many as were written, and
        // each read has to end where the next record begins.
        for (int i = 0; i < LEAGUE_COUNT; ++i) {
            auto league = std::make_unique<LEAGUE>();
            if (!league->get_from_data_device(&device))
                state.SkipWithError("read failed");
            benchmark::DoNotOptimize(league.get());
        }
    }
    state.SetBytesProcessed(state.iterations() * written.size());
}

} // namespace

BENCHMARK(BM_WriteSixLeagues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSixLeagues)->Unit(benchmark::kMillisecond);
