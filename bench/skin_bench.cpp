// skin_bench.cpp - start-up cost of the skin: reading the compiled skin.bin
// against compiling the default skin from its source folders.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/folder.h"
#include "platform/font.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_file.h"

namespace {

// The installed data as the program finds it: "data" beside the program or
// above it, which in a build tree is the source tree's.
std::string installed_data_folder()
{
    FOLDER installed;
    return installed.set("$APPDATA") ? installed.path() : "data";
}

std::string default_skin_folder()
{
    return installed_data_folder() + "/skins/default";
}

std::string fonts_folder()
{
    return installed_data_folder() + "/fonts";
}

// A compiled copy in a temporary folder; the source tree stays untouched.
const std::string &compiled_folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/kvrn_skin_bench_XXXXXX";
        const std::string made = mkdtemp(pattern) ? pattern : "/tmp";
        start_font_system();
        WM_DLX_APP_INFO skin;
        compile_skin(&skin, default_skin_folder().c_str(), fonts_folder().c_str());
        write_skin_file(made.c_str(), &skin);
        return made;
    }();
    return folder;
}

}   // namespace

static void BM_CompileDefaultSkin(benchmark::State &state)
{
    start_font_system();
    for (auto _ : state) {
        WM_DLX_APP_INFO skin;
        compile_skin(&skin, default_skin_folder().c_str(), fonts_folder().c_str());
        benchmark::DoNotOptimize(skin.style_sets.size());
        skin.reset();
        get_image_cache()->clear();
    }
}
BENCHMARK(BM_CompileDefaultSkin)->Unit(benchmark::kMillisecond);

static void BM_ReadCompiledSkin(benchmark::State &state)
{
    const std::string &folder = compiled_folder();
    for (auto _ : state) {
        WM_DLX_APP_INFO skin;
        const bool ok = read_skin_file(&skin, folder.c_str());
        skin.load_fonts();
        benchmark::DoNotOptimize(ok);
        skin.reset();
        get_image_cache()->clear();
    }
}
BENCHMARK(BM_ReadCompiledSkin)->Unit(benchmark::kMillisecond);
