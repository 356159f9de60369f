// platform_clock.h - the program's clocks, read through the active back end
// (the headless one keeps a virtual clock).
#pragma once

#include <cstdint>

// Monotonic milliseconds; 64 bits, so they never wrap.
uint64_t get_tick_count_ms();
// Wall-clock seconds since 1970.
int64_t get_time_seconds();
