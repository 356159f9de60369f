// player_file_bench.cpp - saving and loading players.dat for 8,000 players
// with ten seasons of lines each, and loading faces.dat, whose owners are
// found by slot (twice the persons should take about twice the time).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "scratch_home.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// Measures writing and reading the people files of a league kept in a scratch folder. Each
// benchmark gets its own league from bench_league() and fills it through add_players(). The save
// benchmark times the writing itself, while the load benchmarks first write their file once,
// untimed, and then read it back in the loop. Throughput is worked out from the size of the file
// on disk, so file_size() is called only after a save.
constexpr int32_t PLAYER_COUNT = 8000;
constexpr int SEASONS = 10;

std::unique_ptr<DATABASE> bench_league()
{
    // Comes before the $SAVEDGAMES path below is opened.
    use_scratch_home();
    auto league = std::make_unique<DATABASE>("Bench.lg");
    league->league_folder = std::make_unique<FOLDER>();
    if (!league->league_folder->set_path("$SAVEDGAMES/Bench.lg", true))
        std::abort();
    league->world = std::make_unique<WORLD>(league.get());
    league->world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    return league;
}

// A season line of every kind per year, and a pitcher's lines for every
// fifth player.
void add_players(DATABASE &league, int32_t count)
{
    // Ids start at 1 on every call, so a second call on the same league would repeat them. With
    // 8,000 players this makes 80,000 batting, 80,000 fielding and 16,000 pitching lines.
    for (int32_t id = 1; id <= count; ++id) {
        auto player = std::make_unique<PLAYER>();
        player->player_id = id;
        player->expectation = 1;
        player->facial_type = 1;
        player->historical_id.set("bench");
        for (int year = 0; year < SEASONS; ++year) {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            // Seasons run from 2021 to 2030, all before the world's date in 2031.
            batting->year = static_cast<int16_t>(2021 + year);
            batting->ab = 400;
            player->batting_lines.add(std::move(batting));
            auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
            fielding->year = static_cast<int16_t>(2021 + year);
            player->fielding_lines.add(std::move(fielding));
            if (id % 5 == 0) {
                auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                pitching->year = static_cast<int16_t>(2021 + year);
                player->pitching_lines.add(std::move(pitching));
            }
        }
        league.players_by_id.add(std::move(player));
    }
}

int64_t file_size(const DATABASE &league, const char *name)
{
    // This overload of file_size throws if the file does not exist.
    return static_cast<int64_t>(std::filesystem::file_size(league.league_folder->native_path(name)));
}

void BM_SavePlayers(benchmark::State &state)
{
    std::unique_ptr<DATABASE> league = bench_league();
    add_players(*league, PLAYER_COUNT);
    for (auto _ : state)
        if (!league->save_players())
            state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * file_size(*league, "players.dat"));
}

void BM_LoadPlayers(benchmark::State &state)
{
    std::unique_ptr<DATABASE> league = bench_league();
    add_players(*league, PLAYER_COUNT);
    // A failed set-up ends the program, since there would be nothing to load.
    if (!league->save_players())
        std::abort();
    for (auto _ : state)
        if (!league->load_players())
            state.SkipWithError("load failed");
    state.SetBytesProcessed(state.iterations() * file_size(*league, "players.dat"));
}

// range(0) persons with a face each, players and coaches half and half.
void BM_LoadFaces(benchmark::State &state)
{
    std::unique_ptr<DATABASE> league = bench_league();
    const auto count = static_cast<int32_t>(state.range(0));
    add_players(*league, count / 2);
    for (int32_t id = 1; id <= count / 2; ++id) {
        auto coach = std::make_unique<COACH>();
        // Coaches use the same ids as the players, 1 to count / 2, so a face is told apart by its
        // person type as well as its id.
        coach->player_id = id;
        league->coaches.add(std::move(coach));
    }
    const auto give_faces = [&league] {
        // People were added in id order from 1, so the one in slot 0 has id 1, and slot + 1 is the
        // owner's id.
        for (int32_t slot = 0; slot < league->players_by_id.count(); ++slot)
            league->players_by_id.get(slot)->face = std::make_unique<PERSON_FACE>(slot + 1, PERSON_TYPE_PLAYER);
        for (int32_t slot = 0; slot < league->coaches.count(); ++slot)
            league->coaches.get(slot)->face = std::make_unique<PERSON_FACE>(slot + 1, PERSON_TYPE_COACH);
    };
    give_faces();
    if (!league->save_faces())
        std::abort();
    for (auto _ : state)
        if (!league->load_faces())
            state.SkipWithError("load failed");
    // The linear fit asked for at registration uses this number as its N.
    state.SetComplexityN(count);
    state.SetBytesProcessed(state.iterations() * file_size(*league, "faces.dat"));
}

} // namespace

BENCHMARK(BM_SavePlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlayers)->Unit(benchmark::kMillisecond);
// Range gives both ends and the powers of two between them: 2000, 2048, 4096, 8192 and 16000. All
// are even, so halving them loses nobody.
BENCHMARK(BM_LoadFaces)->RangeMultiplier(2)->Range(2000, 16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
