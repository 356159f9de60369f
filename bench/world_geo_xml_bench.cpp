// world_geo_xml_bench.cpp - reading the shipped world geography file into
// a new world, as a new saved game does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "scratch_home.h"

namespace {

void BM_ImportShippedWorld(benchmark::State &state)
{
    // The installed data as the program finds it: in a build tree, the
    // source tree's "data".
    // The program's folder roots: the nations' flags are looked up there.
    use_scratch_home();
    FOLDER installed;
    installed.set("$APPDATA");
    installed.enter_subfolder("database");
    std::ifstream in(installed.native_path("world_default.xml"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty()) {
        state.SkipWithError("world_default.xml not found");
        return;
    }
    const int32_t minimums[BASEBALL_QUALITY_COUNT] = {};
    for (auto _ : state) {
        auto world = std::make_unique<WORLD>(nullptr);
        import_from_xml_text(world.get(), text.data(), static_cast<int32_t>(text.size()), minimums);
        benchmark::DoNotOptimize(world->nations.count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportShippedWorld)->Unit(benchmark::kMillisecond);

}   // namespace
