// files_bench.cpp - the small typed transfers of a league save through
// DATA_FILE, a league file's copy into a save's staging folder, settings
// lookups with and without the cache, new files written into a folder
// that already holds many, a year's game logs
// written into one folder, a year's box score pages into another, a save's
// message texts written, committed and moved into place, a case-blind
// look-up in a folder another program has just changed, and the file
// chooser's listing of a folder of 20,000 files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "allocation_counter.h"
#include "app/replaced_file.h"
#include "model/world/league_save_writer.h"
#include "model/world/league_transaction.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

namespace {

FOLDER bench_folder()
{
    static const std::string home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        setenv("KVRN_HOME", pattern.c_str(), 1);
        return pattern;
    }();
    static const bool cleaned_at_exit = [] {
        return std::atexit([] { std::filesystem::remove_all(home); }) == 0;
    }();
    (void)cleaned_at_exit;
    return FOLDER("$TEMP", true);
}

void BM_DataFileSmallWrites(benchmark::State &state)
{
    const FOLDER folder = bench_folder();
    const int64_t values = state.range(0);
    for (auto _ : state) {
        std::unique_ptr<DATA_FILE> file = open_data_file(folder, "bench.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        for (int64_t i = 0; i < values; ++i)
            file->put_int32(static_cast<int32_t>(i));
        benchmark::DoNotOptimize(close_data_file(file));
    }
    state.SetBytesProcessed(state.iterations() * values * 4);
}
BENCHMARK(BM_DataFileSmallWrites)->Arg(1 << 10)->Arg(1 << 20);

// A save's staging of one league file: copied into another folder, left
// to the system's write-back as the save's tree copy leaves it.
void BM_CopyFileUnsynced(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    FOLDER staging = folder;
    if (!staging.enter_subfolder("copy_staging", true))
        std::abort();
    const auto bytes = static_cast<size_t>(state.range(0));
    std::ofstream(folder.native_path("league_file.dat"), std::ios::binary) << std::string(bytes, 'k');
    for (auto _ : state)
        benchmark::DoNotOptimize(copy_file_unsynced(folder, "league_file.dat", staging));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CopyFileUnsynced)->Arg(4 << 10)->Arg(256 << 10)->Arg(8 << 20);

void BM_DataFileSmallReads(benchmark::State &state)
{
    const FOLDER folder = bench_folder();
    const int64_t values = state.range(0);
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "read.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    for (int64_t i = 0; i < values; ++i)
        out->put_int32(static_cast<int32_t>(i));
    close_data_file(out);
    for (auto _ : state) {
        std::unique_ptr<DATA_FILE> file = open_data_file(folder, "read.dat", DATA_FILE_READ, BYTE_ORDER_HEADER);
        int32_t value = 0;
        for (int64_t i = 0; i < values; ++i)
            file->get_int32(&value);
        benchmark::DoNotOptimize(value);
        close_data_file(file);
    }
    state.SetBytesProcessed(state.iterations() * values * 4);
}
BENCHMARK(BM_DataFileSmallReads)->Arg(1 << 10)->Arg(1 << 20);

void BM_SettingsLookup(benchmark::State &state)
{
    const FOLDER folder = bench_folder();
    const bool cached = state.range(0) != 0;
    {
        CONFIG_FILE writer(folder, "bench.cfg", true);
        for (int i = 0; i < 200; ++i)
            writer.write(("key_" + std::to_string(i)).c_str(), "value");
    }
    CONFIG_FILE file(folder, "bench.cfg", cached);
    char value[CONFIG_VALUE_SIZE];
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.read(("key_" + std::to_string(i++ % 200)).c_str(), value));
}
BENCHMARK(BM_SettingsLookup)->Arg(0)->Arg(1);

}   // namespace

// Enters a new subfolder (folder_prefix and the count) holding count empty
// files.
void fill_folder(FOLDER *folder, const char *folder_prefix, const char *file_prefix, int64_t count)
{
    if (!folder->enter_subfolder((folder_prefix + std::to_string(count)).c_str(), true))
        std::abort();
    for (int64_t i = 0; i < count; ++i) {
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*folder, (file_prefix + std::to_string(i) + ".txt").c_str(), DATA_FILE_WRITE, 0);
        close_data_file(file);
    }
}

// A game log's way into the league folder: a new ".part" file beside the
// target, written and renamed over it. The file is deleted again so the
// folder keeps its size of range(0) files.
void BM_NewFileInAFullFolder(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    const int64_t files = state.range(0);
    fill_folder(&folder, "full_", "log_", files);
    for (auto _ : state) {
        const std::string part = unused_name_beside(folder, "new_game.txt");
        std::unique_ptr<DATA_FILE> file = open_data_file(folder, part.c_str(), DATA_FILE_WRITE, 0);
        file->put_int32(1);
        benchmark::DoNotOptimize(close_data_file(file));
        benchmark::DoNotOptimize(folder.move_file(part.c_str(), folder, "new_game.txt"));
        benchmark::DoNotOptimize(folder.delete_file("new_game.txt"));
    }
}
BENCHMARK(BM_NewFileInAFullFolder)->Arg(100)->Arg(5000);

// A game's files as the year writes them: each one new, in a folder that
// grows by it, with a tick of the clock between them (the games of a day
// are apart by more than the folder times' tick). The folder starts with
// range(0) files; the wait for the tick is not timed. Writing a file must
// cost the same in an empty folder and in one of 10,000 files.
void BM_NewFileEachTick(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    const int64_t files = state.range(0);
    fill_folder(&folder, "growing_", "old_", files);
    int64_t written = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string name = "game_" + std::to_string(written++) + ".txt";
        const int64_t allocations_before = allocations_so_far();
        state.ResumeTiming();
        const std::string part = unused_name_beside(folder, name.c_str());
        std::unique_ptr<DATA_FILE> file = open_data_file(folder, part.c_str(), DATA_FILE_WRITE, 0);
        file->put_int32(1);
        benchmark::DoNotOptimize(close_data_file(file));
        benchmark::DoNotOptimize(folder.move_file(part.c_str(), folder, name.c_str()));
        allocations += allocations_so_far() - allocations_before;
    }
    state.counters["allocations_per_file"] = static_cast<double>(allocations) / static_cast<double>(written);
}
BENCHMARK(BM_NewFileEachTick)->Arg(0)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The year's game logs: each a new file of a log's size (22 KB) in one
// folder that grows by it, written through write_replacing_file as
// finish_game writes them.
void BM_GameLogsIntoOneFolder(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    fill_folder(&folder, "logs_", "old_", 0);
    const std::string text(22 * 1024, 'x');
    int64_t written = 0;
    for (auto _ : state) {
        const std::string name = "log_" + std::to_string(written++) + ".txt";
        benchmark::DoNotOptimize(write_replacing_file(folder, name.c_str(), [&text](DATA_DEVICE *device) {
            return device->write_exact(text.data(), static_cast<int32_t>(text.size()));
        }));
    }
}
BENCHMARK(BM_GameLogsIntoOneFolder)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The year's box score pages: each a new file of a page's size (21 KB) in
// one folder that grows by it, opened as the page writer opens it.
void BM_BoxScoresIntoOneFolder(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    fill_folder(&folder, "boxes_", "old_", 0);
    const std::string page(21 * 1024, 'x');
    int64_t written = 0;
    for (auto _ : state) {
        const std::string name = "game_box_" + std::to_string(written++) + ".html";
        std::unique_ptr<DATA_FILE> file = open_data_file(folder, name.c_str(), DATA_FILE_WRITE, 0);
        benchmark::DoNotOptimize(file->write(page.data(), static_cast<int32_t>(page.size())));
        benchmark::DoNotOptimize(close_data_file(file));
    }
}
BENCHMARK(BM_BoxScoresIntoOneFolder)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// A day's box score pages, then the save's one sync of the file system:
// range(0) pages of 21 KB, with (range(1) = 1) or without their write-back
// started at close. The time is the pages' writing and the sync together;
// "sync_ms" is the sync's wait alone.
void BM_PagesThenOneSync(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    fill_folder(&folder, "synced_", "old_", 0);
    const std::string page(21 * 1024, 'y');
    const bool starts_write_back = state.range(1) != 0;
    int64_t written = 0;
    double sync_seconds = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            const std::string name = "game_box_" + std::to_string(written++) + ".html";
            std::unique_ptr<DATA_FILE> file = open_data_file(folder, name.c_str(), DATA_FILE_WRITE, 0);
            benchmark::DoNotOptimize(file->write(page.data(), static_cast<int32_t>(page.size())));
            if (starts_write_back)
                benchmark::DoNotOptimize(file->start_write_back());
            benchmark::DoNotOptimize(close_data_file(file));
        }
        const auto sync_start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sync_file_system(folder));
        sync_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - sync_start).count();
    }
    state.counters["sync_ms"] = 1000 * sync_seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PagesThenOneSync)->Args({300, 0})->Args({300, 1})->Iterations(10)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A save's range(0) message texts with one record file, as the yearly save
// writes them: each made in the staging folder's "messages", the save
// committed, and every file moved into the league folder (the last save's
// record file into "auto-save"). The time is a text's share.
void BM_SaveOfMessageTexts(benchmark::State &state)
{
    FOLDER league = bench_folder();
    if (!league.enter_subfolder("save_league", true))
        std::abort();
    const int64_t texts = state.range(0);
    const std::string text(150, 'm');
    for (auto _ : state) {
        FOLDER staging;
        if (!open_staging_folder(league, &staging))
            std::abort();
        LEAGUE_SAVE_WRITER writer(&staging, false);
        for (int64_t i = 1; i <= texts; ++i)
            writer.write_file(("messages/message" + std::to_string(i) + ".txt").c_str(), text.data(), text.size());
        writer.sync_written_files();
        std::unique_ptr<DATA_FILE> file = writer.open_file("messages.dat", 0);
        file->put_int32(static_cast<int32_t>(texts));
        writer.finish_file(file, true);
        SAVE_MANIFEST manifest;
        manifest.files = writer.files();
        if (!commit_staged_files(staging, manifest) || !finish_committed_save(league))
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * texts);
}
BENCHMARK(BM_SaveOfMessageTexts)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);

// A name looked up ignoring case in a folder of range(0) game logs that
// another program has just changed: the folder is listed again and its
// names kept, as a league folder's game logs are after each change the
// program cannot account for. The outside change is not timed.
void BM_CaseLookupAfterAnOutsideChange(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    const int64_t files = state.range(0);
    fill_folder(&folder, "relisted_", "log_", files);
    const std::string outside = folder.native_path("outside.txt");
    for (auto _ : state) {
        state.PauseTiming();
        // Past the tick of the last listing, so that the change moves the
        // folder's time.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::filesystem::exists(outside))
            std::filesystem::remove(outside);
        else
            std::ofstream(outside) << "x";
        state.ResumeTiming();
        benchmark::DoNotOptimize(folder.existing_name("LOG_17.TXT"));
    }
}
BENCHMARK(BM_CaseLookupAfterAnOutsideChange)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The file chooser's listing of a folder of range(0) files: both passes
// (folders, then files), the files stopping at the chooser's 1,000 rows.
void BM_ChooserListingOfAFullFolder(benchmark::State &state)
{
    FOLDER folder = bench_folder();
    const int64_t files = state.range(0);
    fill_folder(&folder, "listed_", "file_", files);
    for (auto _ : state) {
        int64_t rows = 0;
        for (int pass = 0; pass < 2 && rows < 1000; ++pass) {
            FOLDER_LISTING_PTR listing = open_folder_listing(folder, nullptr, false, MATCH_CONTAINS_IGNORE_CASE, false);
            FOLDER_ENTRY entry;
            while (rows < 1000 && listing && next_folder_entry(listing.get(), &entry)) {
                if (entry.is_folder == (pass == 0))
                    ++rows;
            }
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ChooserListingOfAFullFolder)->Arg(20000);
