// foundation_bench.cpp - the hot paths of loading a league: short strings,
// array growth and typed reads from memory.
#include <benchmark/benchmark.h>

#include "platform/message.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

// Times three basic operations of the platform types. The string and the array are constructed
// inside the timed loop, so each iteration pays for building them from scratch, while the record
// benchmark fills one message beforehand and times only the reading.
static void BM_ShortStringBuild(benchmark::State &state)
{
    for (auto _ : state) {
        VOND_STRING name("Kim");
        name.append(" Lee");
        name.append_int(42);
        benchmark::DoNotOptimize(name.text());
    }
}
BENCHMARK(BM_ShortStringBuild);

static void BM_PtrArrayAdd(benchmark::State &state)
{
    int value = 0;
    for (auto _ : state) {
        PTRARRAY array;
        for (int64_t i = 0; i < state.range(0); ++i)
            array.add(&value);
        benchmark::DoNotOptimize(array.get(0));
    }
}
BENCHMARK(BM_PtrArrayAdd)->Arg(100)->Arg(10000);

static void BM_RecordRead(benchmark::State &state)
{
    MESSAGE source;
    VOND_STRING name("Player name");
    // The && chain writes a record's fields in order and stops at the first put that fails; the
    // timed loop must get them in the same order.
    for (int i = 0; i < 1000; ++i)
        source.put_int32(i) && source.put_int16(static_cast<int16_t>(i)) && source.put_client(&name);
    for (auto _ : state) {
        // Each iteration reads the same 1,000 records, so it has to start again from the front.
        source.rewind();
        int32_t id = 0;
        int16_t small = 0;
        VOND_STRING text;
        for (int i = 0; i < 1000; ++i)
            source.get_int32(&id) && source.get_int16(&small) && source.get_client(&text);
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_RecordRead);
