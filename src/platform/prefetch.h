// prefetch.h - asking memory for bytes that a pass will read soon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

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

// The line at a fixed offset from base: the offset goes into the
// instruction, so a range of such lines costs one instruction a line.
template <size_t OFFSET> inline void prefetch_line_at(uintptr_t base)
{
    static_assert(OFFSET < (size_t{1} << 31));   // a displacement
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %c1(%0)" : : "r"(base), "i"(OFFSET));
#else
    __builtin_prefetch(reinterpret_cast<const void *>(base + OFFSET));
#endif
}

// The lines prefetch_bytes(start + BEGIN, END - BEGIN) asks for, for a
// range known when compiled: written out, without the loop's count and
// test for every line (a daily pass asks this of thousands of players).
template <size_t BEGIN, size_t END> inline void prefetch_fixed_range(const void *start)
{
    static_assert(BEGIN < END);
    const uintptr_t base = reinterpret_cast<uintptr_t>(start);
    [base]<size_t... LINE>(std::index_sequence<LINE...>) {
        (prefetch_line_at<BEGIN + LINE * CACHE_LINE_BYTES>(base), ...);
    }(std::make_index_sequence<(END - BEGIN + CACHE_LINE_BYTES - 1) / CACHE_LINE_BYTES>());
    prefetch_line_at<END - 1>(base);
}

// The lines at each fixed offset from object, one instruction each: the
// fields a walk reads of an object it reaches a few steps later.
template <size_t... OFFSETS> inline void prefetch_lines_at(const void *object)
{
    const uintptr_t base = reinterpret_cast<uintptr_t>(object);
    (prefetch_line_at<OFFSETS>(base), ...);
}
