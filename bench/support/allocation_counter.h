// allocation_counter.h - how many times the program has allocated, for the
// benchmarks that report the allocations of a hot path (which should be none).
// The counting replacements of the global allocation functions are in
// allocation_counter.cpp, linked into every benchmark program.
#pragma once

#include <cstdint>

int64_t allocations_so_far();
