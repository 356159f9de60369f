// commentary_bench.cpp - what the game log and the commentary cost a
// background game: whole games per second with the log off (only the
// commentary's gate per event), with the log kept, with the commentary
// forced on by its dump to in_game.txt, and with the dump in "Short PbP"
// (every log line also a play-by-play line). Finishing a game is not timed.
// Then a watched game told in full with the shipped texts, and one text
// chosen from a category of thirty conditioned texts about the game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_league.h"
#include "scratch_home.h"
#include "app/app_state.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_log.h"
#include "engine/links/commentary.h"
#include "engine/links/live_game.h"
#include "engine/texts/text_handlers.h"
#include "platform/folder.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

enum MODE : int { LOG_OFF = 0, LOG_ON = 1, DUMPED = 2, DUMPED_SHORT_PBP = 3 };

bool short_pbp_on = false;

void BM_CommentaryGames(benchmark::State &state)
{
    const auto mode = static_cast<MODE>(state.range(0));
    use_scratch_home();
    BENCH_LEAGUE bench;
    bench.database.set_up_league_folders();
    install_commentary();
    bench.database.world->save_game_logs_from = mode == LOG_OFF ? SAVE_NONE : SAVE_ALL_LEAGUES;
    app_state.config.set_for_run("dump_in_game_commentary_to_file", mode >= DUMPED ? 1 : 0);
    short_pbp_on = mode == DUMPED_SHORT_PBP;
    LIVE_GAME_LINK live;
    live.short_pbp_mode = [] { return short_pbp_on; };
    set_live_game_link(live);
    set_game_random_seed(1884);
    GAME_OPTIONS options;
    int64_t log_lines = 0;
    for (auto _ : state) {
        auto game = bench.play_replay(&options);
        state.PauseTiming();
        log_lines += game->game_log_lines.count();
        game->game_log_lines.clear();   // no log file is written
        finish_game(game.get());
        game.reset();
        state.ResumeTiming();
    }
    app_state.config.set_for_run("dump_in_game_commentary_to_file", 0);
    set_live_game_link(LIVE_GAME_LINK());
    set_commentary_link(COMMENTARY_LINK());
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["log_lines_per_game"] =
        static_cast<double>(log_lines) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_CommentaryGames)
    ->ArgName("log_off_log_on_dumped_dumped_short_pbp")
    ->Arg(LOG_OFF)
    ->Arg(LOG_ON)
    ->Arg(DUMPED)
    ->Arg(DUMPED_SHORT_PBP)
    ->Unit(benchmark::kMicrosecond);

// One kept game's log written to its file again and again: the file's
// open, naming and write with the text handed to it. A log replaces the
// last one, as a game played again would.
void BM_GameLogFile(benchmark::State &state)
{
    use_scratch_home();
    BENCH_LEAGUE bench;
    if (!bench.database.set_up_league_folders()) {
        state.SkipWithError("the league's folders could not be made");
        return;
    }
    install_commentary();
    bench.database.world->save_game_logs_from = SAVE_ALL_LEAGUES;
    set_game_random_seed(1884);
    GAME_OPTIONS options;
    auto game = bench.play_replay(&options);
    state.counters["log_lines"] = game->game_log_lines.count();
    for (auto _ : state)
        if (!write_game_log_file(game.get())) {
            state.SkipWithError("the game log could not be written");
            break;
        }
    game->game_log_lines.clear();
    finish_game(game.get());
    set_commentary_link(COMMENTARY_LINK());
}
BENCHMARK(BM_GameLogFile)->Unit(benchmark::kMicrosecond);

// The shipped texts, as the program reads them from its data folder.
bool load_shipped_texts(TEXT_ENGINE *engine)
{
    FOLDER data;
    data.set("$APPDATA");
    return engine->my_load_text_file(&data);
}

// A watched game told line by line: its lines stay with the game, as the
// live screen would take them, and nothing is written to a file.
void BM_ToldGame(benchmark::State &state)
{
    use_scratch_home();
    BENCH_LEAGUE bench;
    install_commentary();
    install_text_handlers();
    TEXT_ENGINE engine;
    if (!load_shipped_texts(&engine)) {
        state.SkipWithError("the shipped text file was not found");
        return;
    }
    TEXT_ENGINE *kept = text_engine;
    text_engine = &engine;
    set_game_random_seed(1884);
    GAME_OPTIONS options;
    int64_t lines = 0;
    for (auto _ : state) {
        auto game = bench.start_replay(&options);
        prepare_game(game.get());
        start_game(game.get());
        game->automatic = 0;
        play_to_the_end(game.get());
        state.PauseTiming();
        lines += game->play_pbp_lines.count();
        game->game_log_lines.clear();
        finish_game(game.get());
        game.reset();
        state.ResumeTiming();
    }
    text_engine = kept;
    remove_text_handlers();
    set_commentary_link(COMMENTARY_LINK());
    state.counters["lines_per_game"] =
        static_cast<double>(lines) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_ToldGame)->Unit(benchmark::kMillisecond);

// Thirty texts, each kept to one count, runners and play kind.
FOLDER conditioned_texts_folder()
{
    static std::string path;
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / "kvrn_commentary_bench_texts").string();
        std::filesystem::create_directories(path + "/text");
        FILE *file = std::fopen((path + "/text/english.xml").c_str(), "wb");
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"bench\">\n<CAT id=\"900\">\n",
                   file);
        for (int object = 1; object <= 30; ++object)
            std::fprintf(file,
                         "  <OBJ id=\"%d\"><TXT>[%%game batter] with %d on, [%%game balls]-[%%game strikes] to "
                         "[%%game pitcher]</TXT><COND id=\"60\" value=\"%d\"/><COND id=\"61\" value=\"%d\"/>"
                         "<COND id=\"71\" value=\"%d\"/></OBJ>\n",
                         object, object, object % 4, object % 3, object % 2 == 0 ? 2 : 0);
        std::fputs("</CAT>\n</TEXT_FILE>\n", file);
        std::fclose(file);
    }
    FOLDER folder;
    folder.set_from_existing_path(path.c_str());
    return folder;
}

void BM_ConditionedCategoryText(benchmark::State &state)
{
    use_scratch_home();
    BENCH_LEAGUE bench;
    install_text_handlers();
    TEXT_ENGINE engine;
    const FOLDER folder = conditioned_texts_folder();
    engine.my_load_text_file(&folder);
    set_game_random_seed(5);
    GAME_OPTIONS options;
    auto game = bench.start_replay(&options);
    prepare_game(game.get());
    start_game(game.get());
    int request = 0;
    for (auto _ : state) {
        ++request;
        game->balls = static_cast<int16_t>(request % 4);
        game->strikes = static_cast<int16_t>(request / 4 % 3);
        game->commentary_play_kind = request % 5 == 0 ? 2 : 0;
        if (request % 1000 == 0) {
            state.PauseTiming();
            engine.reset_game_counters();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(engine.get_category_text(900, game.get(), TEXT_ARGUMENT_GAME));
    }
    remove_text_handlers();
}
BENCHMARK(BM_ConditionedCategoryText);

}   // namespace
