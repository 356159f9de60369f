// csv_bench.cpp - the CSV database export and its import on a league of
// 5,000 players on 200 teams, each with two season lines of each kind, in
// a scratch import_export folder. The import's name lookups go through the
// names index, so its time grows with the rows, not with rows x names.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "export/data_exchange/csv_database.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

constexpr int32_t TEAM_COUNT = 200;
constexpr int32_t PLAYER_COUNT = 5000;

// Fills the league with regular, repeatable data and points the global database at it before
// anything is added. The caller must clear that pointer before freeing the returned database.
std::unique_ptr<DATABASE> make_league(const std::string &folder)
{
    auto database = std::make_unique<DATABASE>("Bench.lg");
    app_state.database = database.get();
    database->import_export_folder = std::make_unique<FOLDER>();
    database->import_export_folder->set_from_existing_path(folder.c_str());
    database->world = std::make_unique<WORLD>(database.get());
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->league_level = 1;
    league->season_year = 2031;
    league->world = database->world.get();
    database->world->leagues.add(std::move(league));
    for (int32_t t = 0; t < TEAM_COUNT; ++t) {
        auto team = std::make_unique<TEAM>(("Town " + std::to_string(t)).c_str(), "TWN", "Nicks");
        team->league_id = 1;
        team->level = 1;
        database->add_team(std::move(team));
    }
    for (int32_t i = 0; i < PLAYER_COUNT; ++i) {
        auto player = std::make_unique<PLAYER>();
        // Names are shared by several players, but no full name occurs twice: 700 first and 1,900
        // last names repeat as a pair only after 13,300 players. Players 0 and 700 are both
        // First0, yet one is Last0 and the other Last700.
        player->set_first_name(database.get(), ("First" + std::to_string(i % 700)).c_str());
        player->set_last_name(database.get(), ("Last" + std::to_string(i % 1900)).c_str());
        player->position = static_cast<uint8_t>(i % 9 + 1);
        player->bats = player->throws = 1;
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        // Deals the players out evenly, 25 to a team, assuming team ids run from 1 in the order of
        // adding. Player 0 and player 200 both get team 1.
        const int32_t team_id = i % TEAM_COUNT + 1;
        // Two years for each player make 10,000 lines of each kind, and the last year matches the
        // league's season_year.
        for (int16_t year = 2030; year <= 2031; ++year) {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->year = year;
            batting->split_id = 1;
            batting->team_id = team_id;
            batting->ab = 400;
            added->batting_lines.add(std::move(batting));
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = year;
            pitching->split_id = 1;
            pitching->team_id = team_id;
            added->pitching_lines.add(std::move(pitching));
            auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
            fielding->year = year;
            fielding->split_id = 1;
            added->fielding_lines.add(std::move(fielding));
        }
    }
    return database;
}

// The folder name is fixed, so both benchmarks use the same place and each removes it when done.
// Creating it is no error if it is already there.
std::string scratch_folder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvrn_csv_bench";
    std::filesystem::create_directories(folder);
    return folder.string();
}

void export_league(benchmark::State &state)
{
    const std::string folder = scratch_folder();
    // One league serves all iterations, since building it is not part of what is measured; every
    // export goes to the same folder.
    std::unique_ptr<DATABASE> database = make_league(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(export_db(database.get()));
    // The global pointer is cleared before the database it points to is freed.
    app_state.database = nullptr;
    database.reset();
    std::filesystem::remove_all(folder);
}

// Each iteration builds a new league and exports it with the timer paused, so the import finds its
// files in the folder. The import therefore runs on a league that already holds the players and
// teams in those files, not on an empty one.
void import_league(benchmark::State &state)
{
    const std::string folder = scratch_folder();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DATABASE> database = make_league(folder);
        export_db(database.get());
        state.ResumeTiming();
        benchmark::DoNotOptimize(import_csv_database(database.get()));
        state.PauseTiming();
        app_state.database = nullptr;
        database.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(export_league)->Unit(benchmark::kMillisecond);
// Two fixed iterations limit the untimed work, as each one also pays for building and exporting a
// whole league.
BENCHMARK(import_league)->Unit(benchmark::kMillisecond)->Iterations(2);
