// prefetch_test.cpp - a prefetch is only a hint: the daily passes ask for
// players and lines that may be gone, so no address may fault.
#include "platform/prefetch.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

TEST(Prefetch, NoAddressFaultsNullFreedOrUnmapped)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void *mapped = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    ASSERT_EQ(munmap(mapped, page), 0);   // now an address no read may touch
    const void *freed = nullptr;
    {
        auto block = std::make_unique<char[]>(4000);
        freed = block.get();
    }
    struct CASE {
        const char *name;
        const void *start;
        size_t size;
    };
    const CASE cases[] = {
        {"null line", nullptr, 1},
        {"null object", nullptr, 5000},
        {"freed block", freed, 4000},
        {"unmapped page", mapped, page},
        {"unmapped, unaligned, past the page", static_cast<const char *>(mapped) + 63, page + 1},
        {"nothing", mapped, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        prefetch_line(c.start);
        prefetch_bytes(c.start, c.size);
    }
    SUCCEED();
}

} // namespace
