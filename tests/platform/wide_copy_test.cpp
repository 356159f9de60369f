// wide_copy_test.cpp - a wide copy writes every byte of the record and no
// byte beside it, whatever the record's size against the 16-byte moves.
#include "platform/wide_copy.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

template <size_t SIZE> struct BYTES_RECORD {
    uint8_t bytes[SIZE];
};

// The record between two guards, so that a move past either end shows.
template <size_t SIZE> struct GUARDED {
    uint8_t before[16];
    BYTES_RECORD<SIZE> record;
    uint8_t after[16];
};

template <size_t SIZE> void check_copy_of_size()
{
    SCOPED_TRACE(SIZE);
    BYTES_RECORD<SIZE> from;
    for (size_t i = 0; i < SIZE; ++i)
        from.bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    GUARDED<SIZE> to;
    std::memset(&to, 0xA5, sizeof to);
    copy_record_wide(&to.record, from);
    EXPECT_EQ(std::memcmp(to.record.bytes, from.bytes, SIZE), 0);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(to.before[i], 0xA5) << "before, byte " << i;
        EXPECT_EQ(to.after[i], 0xA5) << "after, byte " << i;
    }
}

TEST(WideCopy, EveryByteOfTheRecordAndNoneBesideIt)
{
    check_copy_of_size<1>();
    check_copy_of_size<15>();
    check_copy_of_size<16>();
    check_copy_of_size<17>();
    check_copy_of_size<48>();
    check_copy_of_size<392>();   // a player's game block
    check_copy_of_size<401>();
}

} // namespace
