// world_record_bench.cpp - the world record of the shipped geography (about
// 24,000 cities) written and read again, as world.dat is in every save and
// load of a league.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "scratch_home.h"
#include "platform/message.h"

namespace {

// Returns null when the geography file is missing or empty; both benchmarks test for that before
// they use the world.
std::unique_ptr<WORLD> shipped_world()
{
    // The program's folder roots: the nations' flags are looked up there.
    use_scratch_home();
    FOLDER installed;
    installed.set("$APPDATA");
    installed.enter_subfolder("database");
    std::ifstream in(installed.native_path("world_default.xml"), std::ios::binary);
    // The extra parentheses around the first iterator keep this a variable; without them the line
    // could be parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open also yields empty text, so this one test covers both cases.
    if (text.empty())
        return nullptr;
    auto world = std::make_unique<WORLD>(nullptr);
    const int32_t minimums[BASEBALL_QUALITY_COUNT] = {};
    import_from_xml_text(world.get(), text.data(), static_cast<int32_t>(text.size()), minimums);
    return world;
}

// Leaves the world pointing at the caller's engine after it returns. A failed write gives an empty
// vector.
std::vector<uint8_t> written(WORLD &world, STORYLINE_ENGINE_BASE *engine)
{
    MESSAGE device;
    world.storyline_engine = engine;
    if (!world.put_to_data_device(&device))
        return {};
    // The bytes are copied out because the device ends with this function; the save timing
    // includes that copy.
    return std::vector<uint8_t>(device.bytes(), device.bytes() + device.size());
}

void BM_SaveShippedWorld(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = shipped_world();
    if (!world) {
        state.SkipWithError("world_default.xml not found");
        return;
    }
    STORYLINE_ENGINE_BASE engine(nullptr);
    // Keeps the size of the last pass for the throughput figure below, which multiplies it by the
    // number of passes.
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = written(*world, &engine).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["cities"] = static_cast<double>(world->cities.count());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SaveShippedWorld)->Unit(benchmark::kMillisecond);

void BM_LoadShippedWorld(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = shipped_world();
    if (!world) {
        state.SkipWithError("world_default.xml not found");
        return;
    }
    STORYLINE_ENGINE_BASE engine(nullptr);
    // Written once, outside the timed loop, so only the reading side is measured.
    const std::vector<uint8_t> bytes = written(*world, &engine);
    for (auto _ : state) {
        // A new device and a new world on each pass make every read start at the first byte and
        // fill an empty world; building and destroying both is part of the time.
        MESSAGE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        WORLD copy(nullptr);
        copy.storyline_engine = &engine;
        if (!copy.get_from_data_device(&device)) {
            state.SkipWithError("the shipped world did not read back");
            // SkipWithError does not leave a range-based loop by itself, so the return is needed.
            return;
        }
        benchmark::DoNotOptimize(copy.cities.count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadShippedWorld)->Unit(benchmark::kMillisecond);

}   // namespace
