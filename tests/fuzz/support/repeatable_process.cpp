// repeatable_process.cpp - linked into every fuzz program, so that a fixed
// seed and count of runs tries the same inputs on every machine and every
// run: what the code under test draws at random, the scratch folders it
// makes and the folder listings it reads are the same each time. A random
// draw, a folder name or a listing kept from the tick before decides
// branches, and a branch taken differently changes what the fuzzer keeps.
#include <sodium.h>

#include <dirent.h>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include <sys/stat.h>

#include "platform/folder.h"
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
    keep_folder_listings(false);
    std::srand(1);
    return true;
}();

unsigned long folder_count = 0;

}   // namespace

// The clock's seconds, as the code reads them for dates and log lines: one
// fixed moment (2024-03-01 12:00:00 UTC), so that the digits of a time
// written and read back are the same in every run. Timers and file times
// come from other calls and still move.
extern "C" time_t time(time_t *seconds)
{
    const time_t fixed = 1709294400;
    if (seconds)
        *seconds = fixed;
    return fixed;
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

// A folder lists its entries in name order, whatever the file system's
// own order (by hash on ext4, newest first on tmpfs): the program sorts
// most listings, and a sort compares more or less often as its input
// came, so the order alone moved what a run covered. libFuzzer reads its
// corpus folder in this order too. Each open folder is read whole at its
// first entry and handed out sorted.
namespace {

struct SORTED_FOLDER {
    std::vector<dirent> entries;
    size_t next = 0;
};

std::mutex sorted_folders_mutex;
std::map<DIR *, SORTED_FOLDER> sorted_folders;

}   // namespace

extern "C" dirent *__interceptor_readdir(DIR *folder);

extern "C" dirent *readdir(DIR *folder)
{
    const std::lock_guard<std::mutex> lock(sorted_folders_mutex);
    auto [entry, first] = sorted_folders.try_emplace(folder);
    SORTED_FOLDER &sorted = entry->second;
    if (first) {
        // Field by field: the system's entry ends with its name, short of
        // the full dirent.
        while (const dirent *read = __interceptor_readdir(folder)) {
            dirent &copy = sorted.entries.emplace_back();
            copy.d_ino = read->d_ino;
            copy.d_off = read->d_off;
            copy.d_reclen = sizeof copy;
            copy.d_type = read->d_type;
            std::snprintf(copy.d_name, sizeof copy.d_name, "%s", read->d_name);
        }
        std::sort(sorted.entries.begin(), sorted.entries.end(), [](const dirent &a, const dirent &b) {
            return std::strcmp(a.d_name, b.d_name) < 0;
        });
    }
    if (sorted.next >= sorted.entries.size())
        return nullptr;
    return &sorted.entries[sorted.next++];
}

extern "C" dirent64 *readdir64(DIR *folder)
{
    static_assert(sizeof(dirent) == sizeof(dirent64));
    return reinterpret_cast<dirent64 *>(readdir(folder));
}

extern "C" void rewinddir(DIR *folder)
{
    using REWIND_CALL = void (*)(DIR *);
    static const auto system_rewinddir = reinterpret_cast<REWIND_CALL>(dlsym(RTLD_NEXT, "rewinddir"));
    {
        const std::lock_guard<std::mutex> lock(sorted_folders_mutex);
        sorted_folders.erase(folder);
    }
    system_rewinddir(folder);
}

extern "C" int closedir(DIR *folder)
{
    using CLOSE_CALL = int (*)(DIR *);
    static const auto system_closedir = reinterpret_cast<CLOSE_CALL>(dlsym(RTLD_NEXT, "closedir"));
    {
        const std::lock_guard<std::mutex> lock(sorted_folders_mutex);
        sorted_folders.erase(folder);
    }
    return system_closedir(folder);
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
