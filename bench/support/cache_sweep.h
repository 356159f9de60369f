// cache_sweep.h - the caches emptied of a bench's records before a timed
// pass, as the day's other work leaves them in the year.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads a buffer larger than the machine's last-level cache, a line at a
// time: after it the players' records come from memory.
inline void sweep_caches()
{
    constexpr size_t SWEEP_BYTES = size_t{96} << 20;
    static std::vector<uint8_t> buffer(SWEEP_BYTES, 1);
    uint64_t sum = 0;
    for (size_t at = 0; at < buffer.size(); at += 64)
        sum += buffer[at];
    benchmark::DoNotOptimize(sum);
}
