// text_engine_bench.cpp - loading a text file (the shipped one and one the
// size of a full set of game texts) and choosing and filling one text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

constexpr int LARGE_CATEGORIES = 400;
constexpr int LARGE_OBJECTS = 25;

// A league folder whose own text file has LARGE_CATEGORIES categories.
FOLDER large_league_folder()
{
    static std::string path;
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / "kvrn_text_engine_bench").string();
        std::filesystem::create_directories(path + "/text");
        FILE *file = std::fopen((path + "/text/english.xml").c_str(), "wb");
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"bench\">\n", file);
        int object_id = 1;
        for (int category = 1; category <= LARGE_CATEGORIES; ++category) {
            std::fprintf(file, "<CAT id=\"%d\">\n", 1000 + category);
            for (int object = 0; object < LARGE_OBJECTS; ++object, ++object_id) {
                std::fprintf(file,
                             "  <OBJ id=\"%d\"%s><TXT>[%%string] takes the %d%s pitch for a ball, and "
                             "[%%string#2] looks on from caf\xC3\xA9 [%%help=%d=row].</TXT>",
                             object_id, object % 5 == 0 ? " usage_chance_for_game=\"40\"" : "", object, "th",
                             category);
                if (object % 4 == 0)
                    std::fprintf(file, "<COND id=\"%d\" value=\"2\"/>", 7 + object % 12);
                if (object > 0 && object % 7 == 0)
                    std::fprintf(file, "<MUTEX1 dont_use_id=\"%d\"/>", object_id - 1);
                std::fputs("</OBJ>\n", file);
            }
            std::fputs("</CAT>\n", file);
        }
        std::fputs("</TEXT_FILE>\n", file);
        std::fclose(file);
    }
    FOLDER folder;
    folder.set_from_existing_path(path.c_str());
    return folder;
}

void use_source_data()
{
    // The installed data as the program finds it: "data" beside the program
    // or above it, which in a build tree is the source tree's.
    FOLDER installed;
    installed.set("$APPDATA");
    set_custom_folder_root("$MYAPPDATA", installed);
    // A custom data folder without a text file, so the installed one is read.
    const std::string empty = (std::filesystem::temp_directory_path() / "kvrn_text_engine_bench_empty").string();
    std::filesystem::create_directories(empty);
    FOLDER custom;
    custom.set_from_existing_path(empty.c_str());
    set_custom_folder_root("$MYCUSTDATA", custom);
}

void BM_LoadShippedTextFile(benchmark::State &state)
{
    use_source_data();
    TEXT_ENGINE engine;
    if (!engine.my_load_text_file(nullptr)) {
        state.SkipWithError("the shipped text file was not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.my_load_text_file(nullptr));
}
BENCHMARK(BM_LoadShippedTextFile);

void BM_LoadLargeTextFile(benchmark::State &state)
{
    const FOLDER league = large_league_folder();
    TEXT_ENGINE engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.my_load_text_file(&league));
    state.SetItemsProcessed(state.iterations() * LARGE_CATEGORIES * LARGE_OBJECTS);
}
BENCHMARK(BM_LoadLargeTextFile)->Unit(benchmark::kMillisecond);

void BM_SelectAndFillText(benchmark::State &state)
{
    set_game_random_seed(7);
    const FOLDER league = large_league_folder();
    TEXT_ENGINE engine;
    engine.my_load_text_file(&league);
    VOND_STRING batter("Hank Slugger");
    VOND_STRING fan("a fan");
    int request = 0;
    for (auto _ : state) {
        // A new game now and then, as the game engine resets the counters.
        if (++request % 1000 == 0) {
            state.PauseTiming();
            engine.reset_game_counters();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(engine.get_category_text(1001 + request % LARGE_CATEGORIES, &batter,
                                                          TEXT_ARGUMENT_STRING, &fan, TEXT_ARGUMENT_STRING));
    }
}
BENCHMARK(BM_SelectAndFillText);

}  // namespace
