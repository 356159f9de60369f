// crc32_test.cpp - the folded sum against zlib's, folding on and off.
#include "platform/crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

// uInt can be narrower than size_t, so the length must fit in it. The longest buffer here is 1 MiB
// and 77 bytes.
uint32_t zlib_crc(uint32_t crc, const unsigned char *bytes, size_t length)
{
    return static_cast<uint32_t>(crc32(crc, bytes, static_cast<uInt>(length)));
}

// The same seed gives the same bytes on every run, so a mismatch can be repeated.
std::vector<unsigned char> random_bytes(size_t count, unsigned seed)
{
    std::mt19937 draw(seed);
    std::vector<unsigned char> bytes(count);
    for (unsigned char &byte : bytes)
        byte = static_cast<unsigned char>(draw());
    return bytes;
}

// Restores the processor's own setting after each test.
// 0: zlib's; 1: folding in the encoding before AVX; 2: folding in AVX's
// where the processor has it.
class Crc32 : public testing::TestWithParam<int> {
protected:
    void SetUp() override { set_crc32_folding(GetParam() > 0, GetParam() == 2); }
    void TearDown() override { set_crc32_folding(true); }
};

} // namespace

TEST(Crc32Folding, RunsOnThisMachineAndTurnsOff)
{
    // The call returns whether folding is on afterwards. On a processor without the instruction it
    // stays off, and there is nothing to switch.
    if (!set_crc32_folding(true))
        GTEST_SKIP() << "no carry-less multiply on this processor";
    EXPECT_FALSE(set_crc32_folding(false));
    EXPECT_FALSE(crc32_folds());
    EXPECT_TRUE(set_crc32_folding(true));
}

TEST_P(Crc32, EveryShortLengthAtEveryAlignment)
{
    // The largest offset, 15, plus the longest length, 600, ends at byte 615, within the 616
    // drawn.
    const std::vector<unsigned char> bytes = random_bytes(600 + 16, 1);
    for (size_t offset = 0; offset < 16; ++offset)
        for (size_t length = 0; length <= 600; ++length)
            ASSERT_EQ(crc32_sum(0, bytes.data() + offset, length), zlib_crc(0, bytes.data() + offset, length))
                << "offset " << offset << " length " << length;
    EXPECT_EQ(crc32_sum(0, nullptr, 0), 0u);
    // With no bytes the starting sum comes back unchanged, and the null pointer is not followed.
    EXPECT_EQ(crc32_sum(0x12345678u, nullptr, 0), 0x12345678u);
}

TEST_P(Crc32, LargeBuffersAndKnownValue)
{
    const std::vector<unsigned char> bytes = random_bytes((1 << 20) + 77, 2);
    for (const size_t length : {size_t{1} << 20, (size_t{1} << 20) + 77, size_t{65536 + 63}, size_t{999983}})
        EXPECT_EQ(crc32_sum(0, bytes.data(), length), zlib_crc(0, bytes.data(), length)) << length;
    const std::vector<unsigned char> zeros(4096, 0);
    EXPECT_EQ(crc32_sum(0, zeros.data(), zeros.size()), zlib_crc(0, zeros.data(), zeros.size()));
    const char digits[] = "123456789";
    // The published check value of CRC-32, so the sum is also tested without zlib. The length 9
    // leaves out the ending zero.
    EXPECT_EQ(crc32_sum(0, digits, 9), 0xCBF43926u);
}

TEST_P(Crc32, ChainsAtEverySplitAndFromAnyStart)
{
    const std::vector<unsigned char> bytes = random_bytes(300, 3);
    const uint32_t whole = zlib_crc(0, bytes.data(), bytes.size());
    // The first and last splits pass an empty part, which must not change the sum. Each part
    // starts from the sum of the one before.
    for (size_t split = 0; split <= bytes.size(); ++split) {
        const uint32_t first = crc32_sum(0, bytes.data(), split);
        ASSERT_EQ(crc32_sum(first, bytes.data() + split, bytes.size() - split), whole) << split;
    }
    for (const uint32_t start : {0xFFFFFFFFu, 0xDEADBEEFu, 1u})
        for (const size_t length : {size_t{0}, size_t{5}, size_t{128}, size_t{300}})
            EXPECT_EQ(crc32_sum(start, bytes.data(), length), zlib_crc(start, bytes.data(), length))
                << start << " " << length;
}

INSTANTIATE_TEST_SUITE_P(FoldingOnAndOff, Crc32, testing::Values(0, 1, 2),
    [](const testing::TestParamInfo<int> &info) {
        // The names appear in the test's full name, so a failure says which setting it ran with.
        return info.param == 0 ? "Zlib" : info.param == 1 ? "Folding" : "FoldingAvx";
    });
