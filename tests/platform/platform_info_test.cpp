// platform_info_test.cpp - the free memory shown is what the kernel calls
// available, read from its meminfo text without overflow.
#include "platform/platform_info.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformInfo, AvailableMemoryIsMemAvailableInMegabytes)
{
    const struct {
        const char *text;
        int32_t megabytes;
    } cases[] = {
        // A machine with 23 GB available and under 1 GB free.
        {"MemTotal:       32768000 kB\nMemFree:          853000 kB\nMemAvailable:   24117248 kB\n", 23552},
        {"MemAvailable:\t1023 kB\n", 0},
        {"MemAvailable: 99999999999999 kB\n", 0x7FFFFFFF},
        {"MemAvailable: 999999999999999999999999 kB\n", 0x7FFFFFFF},
        {"MemTotal: 1000 kB\nMemFree: 1000 kB\n", -1},
        {"MemAvailable: kB\n", -1},
        {"", -1},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(entry.megabytes, available_megabytes_of_meminfo(entry.text));
    }
}

TEST(PlatformInfo, TheMachinesFreeMemoryIsNotItsFreeRamAlone)
{
    PLATFORM_INFO info;
    gather_system_info(&info);
    EXPECT_GT(info.free_physical_memory, 0);
    EXPECT_LE(info.free_physical_memory, info.physical_memory);
    EXPECT_GE(info.free_virtual_memory, info.free_physical_memory);
    release_platform_info(&info);
}

}   // namespace
