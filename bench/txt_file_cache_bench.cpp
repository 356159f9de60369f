// txt_file_cache_bench.cpp - what a news line costs: buffering it (which
// should allocate nothing once the buffers exist), a day's flush, and a
// season's league news file made into its report-set page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/template_cache.h"
#include "scratch_home.h"
#include "utilities/calendar_date.h"
#include "utilities/folder_copy.h"
#include "utilities/txt_file_cache.h"

namespace {

FOLDER bench_folder;

bool bench_txt_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = bench_folder;
    return true;
}

// Made once, removed with its files when the program ends.
char scratch_path[4096];

void use_scratch_folder()
{
    if (!scratch_path[0]) {
        const std::string pattern =
            (std::filesystem::temp_directory_path() / "kvrn_txt_bench_XXXXXX").string();
        std::snprintf(scratch_path, sizeof scratch_path, "%s", pattern.c_str());
        if (!mkdtemp(scratch_path))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(scratch_path); });
    }
    bench_folder.set_from_existing_path(scratch_path);
    install_txt_file_folder_provider({bench_txt_folder});
}

const char *const LINE =
    "<a href=\"../players/player_1234.html\">Jo Lind</a> signed a 3-year contract with the "
    "<a href=\"../teams/team_5.html\">Korvenfield Pilots</a>";

void BM_AddLineNothingDue(benchmark::State &state)
{
    use_scratch_folder();
    TXT_FILE_CACHE cache(3000);
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(14));
    // Every buffer made once, so the timed adds only reuse them.
    for (int i = 0; i < cache.capacity(); ++i)
        cache.add_line_to_txt_file(LINE, TXT_FILE_TEAM_NEWS, i % 30 + 1, &date);
    cache.flush_txt_file_cache();
    int64_t lines = 0;
    const int64_t allocations_before = allocations_so_far();
    int64_t flush_allocations = 0;
    for (auto _ : state) {
        if (cache.next_index() + 1 >= cache.capacity()) {
            state.PauseTiming();
            const int64_t before = allocations_so_far();
            cache.flush_txt_file_cache();
            flush_allocations += allocations_so_far() - before;
            state.ResumeTiming();
        }
        cache.add_line_to_txt_file(LINE, TXT_FILE_TEAM_NEWS, static_cast<int32_t>(lines % 30 + 1), &date);
        ++lines;
    }
    state.counters["allocations_per_line"] = benchmark::Counter(
        static_cast<double>(allocations_so_far() - allocations_before - flush_allocations) /
        static_cast<double>(lines));
}
BENCHMARK(BM_AddLineNothingDue);

// A busy day's moves of one team into its day buffers, the text cache left
// out: each move's line lands after the day's lines before it.
void BM_TransactionLinesOfADay(benchmark::State &state)
{
    const auto moves = static_cast<int>(state.range(0));
    std::unique_ptr<TXT_FILE_CACHE> held = std::move(app_state.txt_file_cache);
    TEAM club;
    club.team_id = 5;
    for (auto _ : state) {
        club.day_transactions_text.clear();
        club.day_all_transactions_text.clear();
        for (int i = 0; i < moves; ++i)
            club.add_transaction_line(LINE, i % 2 == 0, true);
        benchmark::DoNotOptimize(club.day_all_transactions_text.c_str());
    }
    app_state.txt_file_cache = std::move(held);
    state.SetItemsProcessed(state.iterations() * moves);
}
BENCHMARK(BM_TransactionLinesOfADay)->Arg(40)->Arg(200);

// A busy simulated day: 3000 lines over 30 teams' files, then one flush.
void BM_FlushADay(benchmark::State &state)
{
    use_scratch_folder();
    TXT_FILE_CACHE cache(3000);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < cache.capacity(); ++i)
            cache.add_line_to_txt_file(LINE, TXT_FILE_TEAM_TRANSACTIONS, i % 30 + 1, nullptr);
        state.ResumeTiming();
        cache.flush_txt_file_cache();
        state.PauseTiming();
        for (int team = 1; team <= 30; ++team)
            delete_txt_file(TXT_FILE_TEAM_TRANSACTIONS, team, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cache.capacity());
}
BENCHMARK(BM_FlushADay)->Unit(benchmark::kMillisecond);

// A day of development and history lines: 3000 lines over 1000 players'
// files, then one flush. The cost per file must not grow with the lines
// buffered for other files.
void BM_FlushManyFiles(benchmark::State &state)
{
    use_scratch_folder();
    TXT_FILE_CACHE cache(3000);
    constexpr int FILES = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < cache.capacity(); ++i)
            cache.add_line_to_txt_file(LINE, TXT_FILE_PLAYER_HISTORY, i % FILES + 1, nullptr);
        state.ResumeTiming();
        cache.flush_txt_file_cache();
        state.PauseTiming();
        for (int player = 1; player <= FILES; ++player)
            delete_txt_file(TXT_FILE_PLAYER_HISTORY, player, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cache.capacity());
}
BENCHMARK(BM_FlushManyFiles)->Unit(benchmark::kMillisecond);

// The same lines onto files that are there already, as most of a season's
// flushes find them: the cost of an append to a file that exists.
void BM_FlushOntoExistingFiles(benchmark::State &state)
{
    use_scratch_folder();
    TXT_FILE_CACHE cache(3000);
    constexpr int FILES = 1000;
    const auto buffer_all = [&cache] {
        for (int i = 0; i < cache.capacity(); ++i)
            cache.add_line_to_txt_file(LINE, TXT_FILE_PLAYER_HISTORY, i % FILES + 1, nullptr);
    };
    buffer_all();
    cache.flush_txt_file_cache();
    int flushes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buffer_all();
        state.ResumeTiming();
        cache.flush_txt_file_cache();
        // The files made afresh now and then, so their size stays that of a
        // season's.
        if (++flushes % 50 == 0) {
            state.PauseTiming();
            for (int player = 1; player <= FILES; ++player)
                delete_txt_file(TXT_FILE_PLAYER_HISTORY, player, 0);
            buffer_all();
            cache.flush_txt_file_cache();
            state.ResumeTiming();
        }
    }
    for (int player = 1; player <= FILES; ++player)
        delete_txt_file(TXT_FILE_PLAYER_HISTORY, player, 0);
    state.SetItemsProcessed(state.iterations() * cache.capacity());
}
BENCHMARK(BM_FlushOntoExistingFiles)->Unit(benchmark::kMillisecond);

// A flush of the standard preset's year: 3000 lines over about 470 files in
// a saved league's three text folders, at their depth below the home (a
// file opened by its whole path walks every level), some 70 of the files
// new (the players' history files a flush begins). The folders are made
// afresh now and then, so the files' sizes stay those of a season.
void BM_FlushASeasonFlush(benchmark::State &state)
{
    use_scratch_folder();
    static FOLDER folders[3];
    static constexpr const char *NAMES[] = {"leagues", "teams", "players"};
    const std::filesystem::path tree = std::filesystem::path(scratch_path) / "data";
    // The three folders made empty, outside the timed flushes.
    const auto make_folders = [&] {
        std::filesystem::remove_all(tree);
        for (int which = 0; which < 3; ++which) {
            folders[which] = bench_folder;
            for (const char *level : {"data", "kvrn13", "saved_games", "Year 1901.lg", "news", "txt", NAMES[which]})
                if (!folders[which].enter_subfolder(level, true))
                    return false;
        }
        return true;
    };
    if (!make_folders()) {
        state.SkipWithError("the league's text folders could not be made");
        return;
    }
    install_txt_file_folder_provider({[](TXT_FILE_FOLDER which, FOLDER *folder) {
        *folder = folders[static_cast<int>(which)];
        return true;
    }});
    constexpr int TEAMS = 50;
    constexpr int LEAGUES = 5;
    constexpr int PLAYERS = 250;      // a flush's history files
    constexpr int NEW_PLAYERS = 70;   // of them begun by the flush
    constexpr int32_t TEAM_TYPES[] = {TXT_FILE_TEAM_TRANSACTIONS, TXT_FILE_TEAM_ALL_TRANSACTIONS,
                                      TXT_FILE_TEAM_NEWS, TXT_FILE_TEAM_INJURIES};
    constexpr int32_t LEAGUE_TYPES[] = {TXT_FILE_LEAGUE_TRANSACTIONS, TXT_FILE_LEAGUE_ALL_TRANSACTIONS,
                                        TXT_FILE_LEAGUE_NEWS, TXT_FILE_LEAGUE_INJURIES};
    TXT_FILE_CACHE cache(3000);
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(14));
    int32_t first_player = 1;
    // 2400 team lines over 200 files, 200 league lines over 20, 400 history
    // lines over 250 players, the last 70 of them new.
    const auto buffer_a_flush = [&] {
        for (int i = 0; i < 2400; ++i)
            cache.add_line_to_txt_file(LINE, TEAM_TYPES[i % 4], i / 4 % TEAMS + 1, &date);
        for (int i = 0; i < 200; ++i)
            cache.add_line_to_txt_file(LINE, LEAGUE_TYPES[i % 4], i / 4 % LEAGUES + 1, &date);
        for (int i = 0; i < 400; ++i)
            cache.add_line_to_txt_file(LINE, TXT_FILE_PLAYER_HISTORY, first_player + i % PLAYERS, &date);
        first_player += NEW_PLAYERS;
    };
    buffer_a_flush();
    cache.flush_txt_file_cache();
    int flushes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buffer_a_flush();
        state.ResumeTiming();
        cache.flush_txt_file_cache();
        if (++flushes % 50 == 0) {
            state.PauseTiming();
            make_folders();
            first_player = 1;
            buffer_a_flush();
            cache.flush_txt_file_cache();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(tree);
    install_txt_file_folder_provider({bench_txt_folder});
    state.SetItemsProcessed(state.iterations() * cache.capacity());
}
BENCHMARK(BM_FlushASeasonFlush)->Unit(benchmark::kMillisecond);

// 5,000 lines over the 180 days of a season, written whole on one page
// with the shipped templates.
void BM_SeasonNewsFilePage(benchmark::State &state)
{
    use_scratch_home();
    use_scratch_folder();
    FOLDER shipped;
    FOLDER templates;
    if (!shipped.set("$APPDATA") || !shipped.enter_subfolder("templates")
        || !templates.set_path("$MYCUSTDATA/templates", true) || !copy_tree(shipped, templates, true, true)) {
        state.SkipWithError("the shipped templates could not be copied");
        return;
    }
    {
        TXT_FILE_CACHE cache(5000);
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
        for (int i = 0; i < 5000; ++i) {
            if (i % 28 == 27)
                date.add_days(1);
            cache.add_line_to_txt_file(LINE, TXT_FILE_LEAGUE_NEWS, 1, &date);
        }
    }
    DATABASE database("bench.lg");
    database.html_leagues_folder = std::make_unique<FOLDER>(bench_folder);
    app_state.database = &database;
    for (auto _ : state)
        benchmark::DoNotOptimize(convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_PAGE_MODE_REPORT));
    app_state.database = nullptr;
    clear_templates();
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_SeasonNewsFilePage)->Unit(benchmark::kMillisecond);

} // namespace

