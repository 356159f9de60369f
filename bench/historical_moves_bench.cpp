// historical_moves_bench.cpp - a historical league's real moves: a year of
// 20,000 moves among 30 teams carried out day by day (time per day), and a
// packed move file of 500,000 lines loaded (time per load).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/historical/db_entry.h"
#include "setup/historical/historical_moves.h"
#include "utilities/system_routines.h"

namespace {

constexpr int TEAM_COUNT = 30;
constexpr int PLAYER_COUNT = 1200;
// About 55 moves fall on each day, and each player is moved 16 or 17 times in the year.
constexpr int MOVE_COUNT = 20000;
constexpr int DAYS = 365;
constexpr int LOAD_LINES = 500000;
constexpr int YEAR = 1950;

class MOVES_LEAGUE {
public:
    MOVES_LEAGUE() : database("Moves.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        // The first of January is day 0 of the year: fill_moves counts its dates from here.
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(YEAR), CALENDAR_DAY(1));
        app_state.database = &database;
        auto created = std::make_unique<LEAGUE>();
        // The plain pointer is taken before the move below; the world owns the league from then
        // on, and this pointer is good as long as the world keeps it.
        league = created.get();
        league->league_id = 1;
        league->historical_league = 1;
        league->historical_year = YEAR;
        league->world = database.world.get();
        database.world->leagues.add(std::move(created));
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>("Team", ("T" + std::to_string(t)).c_str(), "Club");
            team->league_id = 1;
            // The moves name teams and players by these text ids, "T0" to "T29" and "p0" to
            // "p1199", so fill_moves must build the same strings.
            team->historical_id.set(("T" + std::to_string(t)).c_str());
            database.add_team(std::move(team));
        }
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            auto player = std::make_unique<PLAYER>();
            player->historical_id.set(("p" + std::to_string(p)).c_str());
            database.add_player(std::move(player));
        }
    }
    // Runs before the database member is destroyed, so the global is never left pointing at it.
    ~MOVES_LEAGUE() { app_state.database = nullptr; }

    // The year's moves, sorted by day: each a trade of one player to a team.
    void fill_moves()
    {
        // Emptied first, so a second call replaces the list and does not double it.
        league->historical_transactions.clear();
        for (int m = 0; m < MOVE_COUNT; ++m) {
            auto move = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
            move->date = database.world->current_date;
            // Multiplying before the whole-number division spreads the moves: 0 to 54 fall on day
            // 0, move 55 gives 20,075 / 20,000 = day 1, and the last falls on day 364. Dividing
            // first would put them all on day 0.
            move->date.add_days(m * DAYS / MOVE_COUNT);
            move->kind = HISTORICAL_MOVE_TRADE;
            move->player_ref.set(("p" + std::to_string(m % PLAYER_COUNT)).c_str());
            move->from_team_ref.set("T0");
            // Move 1,231, for one, sends p31 from T0 to T1.
            move->to_team_ref.set(("T" + std::to_string(m % TEAM_COUNT)).c_str());
            league->historical_transactions.add(std::move(move));
        }
    }

    DATABASE database;
    LEAGUE *league = nullptr;
};

void BM_ApplyHistoricalMovesOfADay(benchmark::State &state)
{
    MOVES_LEAGUE moves;
    moves.fill_moves();
    // Kept because the loop changes the world's date; each pass counts from this copy, so the days
    // do not add up.
    CALENDAR_DATE first = moves.database.world->current_date;
    int day = 0;
    for (auto _ : state) {
        moves.database.world->current_date = first;
        moves.database.world->current_date.add_days(day);
        // After day 364 the year starts again on the same league, with the earlier passes' moves
        // already carried out.
        day = (day + 1) % DAYS;
        apply_historical_transactions(moves.league);
    }
}
BENCHMARK(BM_ApplyHistoricalMovesOfADay)->Unit(benchmark::kMillisecond);

void BM_LoadHistoricalMoves(benchmark::State &state)
{
    MOVES_LEAGUE moves;
    // A writable array, as mkdtemp puts the real name over the X's; the same array is then the
    // path to write, load and remove.
    char folder_name[] = "/tmp/historical_moves_bench_XXXXXX";
    if (!mkdtemp(folder_name)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    FOLDER folder;
    set_folder_to_path(folder_name, &folder, false);
    {
        std::unique_ptr<DATA_FILE> file =
            open_data_file(folder, HISTORICAL_TRANSACTIONS_FILE, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        // The line count goes first, and just as many entries must follow it.
        file->put_int32(LOAD_LINES);
        for (int i = 0; i < LOAD_LINES; ++i) {
            DB_ENTRY entry;
            const int year = YEAR - 20 + i % 40;
            const std::string line = "p" + std::to_string(i % PLAYER_COUNT) + "\t" + std::to_string(1 + i % 12) + "/"
                                   + std::to_string(1 + i % 28) + "/" + std::to_string(year) + "\tT\tT0\tT1\t";
            entry.set_text(line.c_str());
            entry.put_to_data_device(file.get());
        }
        // The file is closed, and its object gone with this block, before the first load opens it.
        file->close();
    }
    // Points the loader at the scratch folder.
    moves.league->historical_import_path.set(folder_name);
    for (auto _ : state) {
        load_historical_transactions(moves.league, true);
        benchmark::DoNotOptimize(moves.league->historical_transactions.count());
    }
    // Only after the last pass, since every load reads the same file again.
    std::filesystem::remove_all(folder_name);
}
BENCHMARK(BM_LoadHistoricalMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
