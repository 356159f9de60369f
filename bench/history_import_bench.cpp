// history_import_bench.cpp - the historical database at the public data
// set's size (140 seasons of 16 teams, about 100,000 batting and fielding
// lines): reading the packed file (lines per second, peak memory),
// selecting one season's rows from the CSV files and from the packed lines,
// and building that season's players from their rows (players per second).
// A Batting.csv of a million rows more, outside the season's window, shows
// that the CSV selection's memory follows the rows it keeps, not the
// file's size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "history_import/db_historical_importer.h"
#include "history_import/historical_importer.h"
#include "history_import/packed_conversion.h"
#include "model/people/player.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/program_log.h"

namespace {

constexpr int FIRST_SEASON = 1871;
constexpr int SEASONS = 140;
constexpr int TEAMS = 16;
constexpr int PLAYERS_PER_TEAM = 25;
constexpr int CAREER_SEASONS = 6;   // a roster slot's player changes this often
constexpr int SELECTED_SEASON = 1927;

int answer_ok(const MSGBOX_REQUEST &)
{
    return MSGBOX_ANSWER_OK;
}

// Writes the database once per process, and its packed form.
const std::string &bench_database()
{
    static std::string folder;
    if (!folder.empty())
        return folder;
    char name[] = "/tmp/history_import_bench_XXXXXX";
    if (!mkdtemp(name))
        std::abort();
    folder = name;
    // The scratch database goes when the program ends.
    static struct REMOVER {
        ~REMOVER() { std::filesystem::remove_all(folder); }
    } remover;
    std::ofstream master(folder + "/Master.csv"), batting(folder + "/Batting.csv"),
        pitching(folder + "/Pitching.csv"), fielding(folder + "/Fielding.csv"), fielding_of(folder + "/FieldingOF.csv");
    master << "lahmanID,playerID,managerID\n";
    batting << "playerID,yearID,stint,teamID,lgID,G\n";
    pitching << "playerID,yearID,stint,teamID,lgID,W\n";
    fielding << "playerID,yearID,stint,teamID,lgID,POS\n";
    fielding_of << "playerID,yearID,stint,Glf,Gcf,Grf\n";
    int people = 0;
    for (int team = 0; team < TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            for (int career = 0; career * CAREER_SEASONS < SEASONS; ++career) {
                const std::string id = "p" + std::to_string(team) + "x" + std::to_string(slot) + "c" + std::to_string(career);
                master << ++people << "," << id << ",,,1890,5,5,USA,IN,\"Fort Wayne, IN\",,,,,,,First,Last,,,,175,71,R,R,4/13/"
                       << FIRST_SEASON + career * CAREER_SEASONS << "\n";
                for (int season = career * CAREER_SEASONS; season < SEASONS && season < (career + 1) * CAREER_SEASONS; ++season) {
                    const int year = FIRST_SEASON + season;
                    const std::string keys = id + "," + std::to_string(year) + ",1,T" + std::to_string(team) + ",AL,";
                    (slot < 16 ? batting : pitching) << keys << "120,120,450,60,120,20,5,10,55,8,4,40,50,,3,2,,,120\n";
                    fielding << keys << "SS,110,100,2900,200,150,10,30,,,,,\n";
                    if (slot < 3)
                        fielding_of << id << "," << year << ",1,0,110,0\n";
                }
            }
    for (std::ofstream *file : {&master, &batting, &pitching, &fielding, &fielding_of})
        file->close();
    // The other tables hold their header lines only.
    for (const auto &[name, header] : {std::pair{"AllstarFull.csv", "playerID,yearID"},
                                       {"AwardsPlayers.csv", "playerID,awardID,yearID"},
                                       {"HallOfFame.csv", "hofID,yearid"}, {"Teams.csv", "yearID,lgID"},
                                       {"TeamsFranchises.csv", "franchID"}, {"SeriesPost.csv", "yearID,round"},
                                       {"Managers.csv", "managerID,yearID"}})
        std::ofstream(folder + "/" + name) << header << "\n";
    DATABASE database("HistoryImportBench.lg");
    database.historical_folder = folder;
    set_msgbox_presenter(answer_ok);
    if (!convert_db(database))
        std::abort();
    set_msgbox_presenter(nullptr);
    return folder;
}

struct BENCH_DATABASE {
    BENCH_DATABASE() : database("HistoryImportBench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.historical_folder = bench_database();
        database.historical_season = SELECTED_SEASON;
    }
    DATABASE database;
};

void report_peak_memory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}

void BM_ReadPackedDatabase(benchmark::State &state)
{
    BENCH_DATABASE bench;
    size_t lines = 0;
    for (auto _ : state) {
        DB_HISTORICAL_IMPORTER importer(&bench.database);
        if (!importer.read_odb_file())
            state.SkipWithError("the packed file did not read");
        lines = importer.db_entries.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines) * state.iterations(), benchmark::Counter::kIsRate);
    report_peak_memory(state);
}
BENCHMARK(BM_ReadPackedDatabase)->Unit(benchmark::kMillisecond);

void BM_SelectSeasonFromCsv(benchmark::State &state)
{
    BENCH_DATABASE bench;
    size_t selected = 0;
    for (auto _ : state) {
        HISTORICAL_IMPORTER importer(&bench.database);
        if (!importer.load_league_rows(false))
            state.SkipWithError("the season did not select");
        selected = importer.player_ids.size();
    }
    state.counters["players"] = static_cast<double>(selected);
    report_peak_memory(state);
}
BENCHMARK(BM_SelectSeasonFromCsv)->Unit(benchmark::kMillisecond);

constexpr int MILLION_ROWS = 1000000;

// The bench database with a million batting rows of the 1870s and 1880s
// after its own, made once per process.
const std::string &million_row_database()
{
    static std::string folder;
    if (!folder.empty())
        return folder;
    folder = bench_database() + "_million";
    std::filesystem::remove_all(folder);
    std::filesystem::copy(bench_database(), folder);
    static struct REMOVER {
        ~REMOVER() { std::filesystem::remove_all(folder); }
    } remover;
    std::ofstream batting(folder + "/Batting.csv", std::ios::app);
    for (int row = 0; row < MILLION_ROWS; ++row)
        batting << "old" << row << "," << 1871 + row % 20 << ",1,T1,AL,120,120,450,60,120,20,5,10,55,8,4,40,50,,3,2,,,120\n";
    return folder;
}

// The million rows are read and dropped: the selection keeps the season's
// rows only, so the peak stays near BM_SelectSeasonFromCsv's.
void BM_SelectSeasonFromMillionRowCsv(benchmark::State &state)
{
    BENCH_DATABASE bench;
    bench.database.historical_folder = million_row_database();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    size_t kept = 0;
    for (auto _ : state) {
        HISTORICAL_IMPORTER importer(&bench.database);
        if (!importer.load_league_rows(false))
            state.SkipWithError("the season did not select");
        kept = importer.batting_rows.size();
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["kept_batting_rows"] = static_cast<double>(kept);
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(MILLION_ROWS) * state.iterations(),
                                                      benchmark::Counter::kIsRate);
    state.counters["peak_growth_MB"] = (after.ru_maxrss - before.ru_maxrss) / 1024.0;
    report_peak_memory(state);
}
BENCHMARK(BM_SelectSeasonFromMillionRowCsv)->Unit(benchmark::kMillisecond);

void BM_SelectSeasonFromPackedLines(benchmark::State &state)
{
    BENCH_DATABASE bench;
    DB_HISTORICAL_IMPORTER importer(&bench.database);
    if (!importer.read_odb_file()) {
        state.SkipWithError("the packed file did not read");
        return;
    }
    for (auto _ : state) {
        if (!importer.sort_database(false))
            state.SkipWithError("the season did not select");
    }
    state.counters["players"] = static_cast<double>(importer.player_ids.size());
    // Each player's rows through the index, as the player steps read them.
    size_t rows = 0;
    for (const std::string &id : importer.player_ids)
        rows += importer.player_rows(importer.batting_rows, id.c_str()).size();
    state.counters["indexed_batting_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SelectSeasonFromPackedLines)->Unit(benchmark::kMillisecond);

// Each selected Master row built whole: person, statistics, awards and
// every rating step, as the league import builds its players.
void BM_BuildSeasonPlayers(benchmark::State &state)
{
    // The era files are looked for in the scratch folder (there are none:
    // the built-in season stands in).
    BENCH_DATABASE bench;
    FOLDER scratch;
    if (!scratch.set_from_existing_path(bench_database().c_str())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    set_custom_folder_root("$MYCUSTDATA", scratch);
    HISTORICAL_IMPORTER importer(&bench.database);
    if (!importer.load_league_rows(false)) {
        state.SkipWithError("the season did not select");
        return;
    }
    importer.import_league_averages(false);
    size_t built = 0;
    for (auto _ : state)
        for (const HISTORICAL_ROW &row : importer.master_rows) {
            int32_t season = 0;
            std::unique_ptr<PLAYER> player = importer.create_historical_player(row, false, false, 0, &season);
            benchmark::DoNotOptimize(player.get());
            ++built;
        }
    state.counters["players"] = static_cast<double>(importer.master_rows.size());
    state.counters["players_per_s"] = benchmark::Counter(static_cast<double>(built), benchmark::Counter::kIsRate);
    report_peak_memory(state);
}
BENCHMARK(BM_BuildSeasonPlayers)->Unit(benchmark::kMillisecond);

}   // namespace
