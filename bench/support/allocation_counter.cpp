// allocation_counter.cpp - counting replacements of the global allocation
// functions. GCC takes the malloc and free behind them for a mismatch once
// they are inlined into a caller.
//
// With KVRN_ALLOCATION_SITES=N in the environment, one allocation in N also
// keeps its caller's stack; at exit the kept stacks are written, with their
// counts, as module offsets to KVRN_ALLOCATION_SITES_FILE (default
// allocation_sites.txt) for bench/support/allocation_sites.py to name. The
// table is fixed storage and the sampling path never allocates through
// operator new, so sampling does not count itself.
#include "allocation_counter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <new>

namespace {

std::atomic<int64_t> allocations{0};

constexpr int SITE_DEPTH = 40;           // frames kept above operator new
constexpr size_t SITE_SLOTS = 1u << 16;  // distinct stacks kept

struct SITE {
    uint64_t key;
    int64_t count;
    int depth;
    void *frames[SITE_DEPTH];
};

SITE *sites = nullptr;   // SITE_SLOTS entries, from calloc when sampling is on
int64_t sample_every = 0;
std::atomic<int64_t> sites_lost{0};
std::atomic_flag sites_locked = ATOMIC_FLAG_INIT;
thread_local int64_t until_sample = 0;
thread_local bool sampling = false;

void keep_site()
{
    sampling = true;
    void *frames[SITE_DEPTH + 2];
    const int got = backtrace(frames, SITE_DEPTH + 2);
    const int depth = got > 2 ? got - 2 : 0;   // not this function nor operator new
    void **kept = frames + 2;
    uint64_t key = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i)
        key = (key ^ reinterpret_cast<uintptr_t>(kept[i])) * 1099511628211ull;
    while (sites_locked.test_and_set(std::memory_order_acquire)) {}
    size_t slot = key & (SITE_SLOTS - 1);
    bool placed = false;
    for (size_t probe = 0; probe < 64; ++probe, slot = (slot + 1) & (SITE_SLOTS - 1)) {
        SITE &site = sites[slot];
        if (site.count == 0) {
            site.key = key;
            site.depth = depth;
            std::memcpy(site.frames, kept, sizeof(void *) * static_cast<size_t>(depth));
        } else if (site.key != key) {
            continue;
        }
        ++site.count;
        placed = true;
        break;
    }
    sites_locked.clear(std::memory_order_release);
    if (!placed)
        sites_lost.fetch_add(1, std::memory_order_relaxed);
    sampling = false;
}

void write_sites()
{
    const char *path = std::getenv("KVRN_ALLOCATION_SITES_FILE");
    FILE *out = std::fopen(path && *path ? path : "allocation_sites.txt", "w");
    if (!out)
        return;
    std::fprintf(out, "every %lld lost %lld\n", static_cast<long long>(sample_every),
                 static_cast<long long>(sites_lost.load()));
    for (size_t slot = 0; slot < SITE_SLOTS; ++slot) {
        const SITE &site = sites[slot];
        if (site.count == 0)
            continue;
        std::fprintf(out, "%lld", static_cast<long long>(site.count));
        for (int i = 0; i < site.depth; ++i) {
            Dl_info info{};
            if (dladdr(site.frames[i], &info) && info.dli_fname)
                std::fprintf(out, " %s+0x%zx", info.dli_fname,
                             static_cast<size_t>(static_cast<char *>(site.frames[i]) -
                                                 static_cast<char *>(info.dli_fbase)));
            else
                std::fprintf(out, " ?+%p", site.frames[i]);
        }
        std::fputc('\n', out);
    }
    std::fclose(out);
}

bool start_sampling()
{
    const char *every = std::getenv("KVRN_ALLOCATION_SITES");
    if (!every || std::atoll(every) <= 0)
        return false;
    sites = static_cast<SITE *>(std::calloc(SITE_SLOTS, sizeof(SITE)));
    if (!sites)
        return false;
    void *warm[1];
    backtrace(warm, 1);   // loads the unwinder now, not inside a sample
    sample_every = std::atoll(every);
    std::atexit(write_sites);
    return true;
}

[[maybe_unused]] const bool sampling_started = start_sampling();

}   // namespace

int64_t allocations_so_far()
{
    return allocations.load(std::memory_order_relaxed);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (sample_every > 0 && !sampling && --until_sample <= 0) {
        until_sample = sample_every;
        keep_site();
    }
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, size_t) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop
