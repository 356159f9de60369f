// repeatable_process.cpp - linked into every fuzz program, so that a fixed
// seed and count of runs tries the same inputs on every machine and every
// run: what the code under test draws at random, and the scratch folders
// it makes, are the same each time. A random draw or a folder name decides
// branches, and a branch taken differently changes what the fuzzer keeps.
#include <sodium.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/stat.h>

#include "platform/platform_random.h"

namespace {

// A fixed stream for libsodium's random bytes (salts and nonces): never
// a secret in a fuzz program.
uint64_t sodium_state = 0x9e3779b97f4a7c15ull;

uint32_t next_sodium_word()
{
    sodium_state ^= sodium_state << 13;
    sodium_state ^= sodium_state >> 7;
    sodium_state ^= sodium_state << 17;
    return static_cast<uint32_t>(sodium_state >> 16);
}

const char *sodium_name()
{
    return "repeatable";
}

void sodium_buffer(void *const buffer, const size_t size)
{
    auto *bytes = static_cast<unsigned char *>(buffer);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(next_sodium_word());
}

randombytes_implementation repeatable_sodium = {
    sodium_name, next_sodium_word, nullptr, nullptr, sodium_buffer, nullptr,
};

const bool started = [] {
    randombytes_set_implementation(&repeatable_sodium);
    seed_platform_random(1);
    std::srand(1);
    return true;
}();

unsigned long folder_count = 0;

}   // namespace

// The clock's seconds, as the code reads them for dates and log lines: one
// fixed moment (2024-03-01 12:00:00 UTC), so that the digits of a time
// written and read back are the same in every run. Timers and file times
// come from other calls and still move, but for the coarse clock below.
extern "C" time_t time(time_t *seconds)
{
    const time_t fixed = 1709294400;
    if (seconds)
        *seconds = fixed;
    return fixed;
}

// The coarse clock, which the folder listing cache compares with folder
// times to tell whether a listing may have missed a change made in the
// same tick: standing at the epoch, before every file time, so that no
// tick is ever over and the cache lists a folder again only when its
// times have moved, not as the machine's speed spreads the inputs over
// the clock. A listing made or not made runs code outside the cache, and
// its counts change what the fuzzer keeps. The other clocks (the fuzzer's
// own timers among them) are the system's.
extern "C" int clock_gettime(clockid_t clock, timespec *now)
{
    if (clock == CLOCK_REALTIME_COARSE) {
        *now = timespec{};
        return 0;
    }
    using CLOCK_CALL = int (*)(clockid_t, timespec *);
    static const auto system_clock_gettime =
        reinterpret_cast<CLOCK_CALL>(dlsym(RTLD_NEXT, "clock_gettime"));
    if (!system_clock_gettime) {
        errno = ENOSYS;
        return -1;
    }
    return system_clock_gettime(clock, now);
}

// A new thread returns from pthread_create only once it runs: the
// sanitizer's set-up of a thread allocates and frees a little, and
// libFuzzer counts the allocations made while an input runs, in every
// thread. Its memory watch thread starts as the first inputs run, so an
// input that saw that allocation but not its free looked like a leak and
// was run a second time, moving every later run on by one: now and then
// another result, as the thread started sooner or later.
namespace {

struct THREAD_START {
    void *(*routine)(void *);
    void *argument;
    std::atomic<bool> running{false};
};

void *run_started_thread(void *start)
{
    auto *info = static_cast<THREAD_START *>(start);
    void *(*routine)(void *) = info->routine;
    void *argument = info->argument;
    info->running.store(true, std::memory_order_release);
    return routine(argument);
}

}   // namespace

extern "C" int __interceptor_pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                                            void *(*routine)(void *), void *argument);

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                              void *(*routine)(void *), void *argument)
{
    THREAD_START start{routine, argument};
    const int result = __interceptor_pthread_create(thread, attributes, run_started_thread, &start);
    if (result == 0)
        while (!start.running.load(std::memory_order_acquire))
            sched_yield();
    return result;
}

// Scratch folders get numbered names in place of random ones; a fuzz run
// starts in an empty folder of its own, so the numbers repeat.
extern "C" char *mkdtemp(char *name_template)
{
    (void)started;
    const size_t length = std::strlen(name_template);
    if (length < 6 || std::strcmp(name_template + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    for (int tries = 0; tries < 1000000; ++tries) {
        char digits[7];
        std::snprintf(digits, sizeof digits, "%06lu", folder_count++ % 1000000);
        std::memcpy(name_template + length - 6, digits, 6);
        if (mkdir(name_template, 0700) == 0)
            return name_template;
        if (errno != EEXIST)
            return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}
