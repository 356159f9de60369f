// prefetch.h - asking memory for bytes that a pass will read soon.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t CACHE_LINE_BYTES = 64;

// Only a hint: nothing is read, so any address, null or stale, is harmless.
// An asm statement on x86, as gcc drops a __builtin_prefetch it inlines
// into a loop (it has no effect the optimiser sees).
inline void prefetch_line(const void *address)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

// Every cache line that [start, start + size) touches. The addresses are
// summed as integers: the range may be of no live object (null or freed),
// where a sum of pointers is not defined.
inline void prefetch_bytes(const void *start, size_t size)
{
    if (size == 0)
        return;
    const uintptr_t first = reinterpret_cast<uintptr_t>(start);
    for (size_t offset = 0; offset < size; offset += CACHE_LINE_BYTES)
        prefetch_line(reinterpret_cast<const void *>(first + offset));
    prefetch_line(reinterpret_cast<const void *>(first + size - 1));
}
