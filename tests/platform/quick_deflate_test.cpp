// quick_deflate_test.cpp - the quick levels' streams against zlib's own, byte
// for byte, over inputs that reach their stored, fixed and dynamic blocks,
// window slides and length limits, in large and tiny pieces, at each quick
// level and window.
#include "platform/quick_deflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SETTINGS {
    int level, window_bits;
};

std::vector<uint8_t> zlib_stream(const std::vector<uint8_t> &input, size_t piece, SETTINGS settings)
{
    z_stream z;
    std::memset(&z, 0, sizeof z);
    EXPECT_EQ(deflateInit2(&z, settings.level, Z_DEFLATED, -settings.window_bits, 8, Z_FILTERED), Z_OK);
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(input.size())) + 64);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    for (size_t at = 0; at < input.size(); at += piece) {
        z.next_in = const_cast<uint8_t *>(input.data() + at);
        z.avail_in = static_cast<uInt>(std::min(piece, input.size() - at));
        EXPECT_EQ(deflate(&z, Z_NO_FLUSH), Z_OK);
        EXPECT_EQ(z.avail_in, 0u);
    }
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::vector<uint8_t> quick_stream(const std::vector<uint8_t> &input, size_t piece, SETTINGS settings)
{
    QUICK_DEFLATE deflater(settings.level, settings.window_bits);
    for (size_t at = 0; at < input.size(); at += piece)
        deflater.add(input.data() + at, std::min(piece, input.size() - at));
    deflater.finish();
    return std::vector<uint8_t>(deflater.data(), deflater.data() + deflater.size());
}

struct NUMBERS {
    uint32_t seed;
    uint32_t next()
    {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
};

// Rows as a picture's sub-filtered rows come: small steps, flat stretches
// and a few sharp edges, the row above often repeated.
std::vector<uint8_t> picture_rows(size_t rows, size_t row_bytes, uint32_t seed)
{
    NUMBERS numbers{seed};
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> row(row_bytes);
    for (size_t y = 0; y < rows; ++y) {
        if (y == 0 || numbers.next() % 4 != 0) {
            row[0] = 1;
            for (size_t x = 1; x < row_bytes; ++x) {
                const uint32_t draw = numbers.next() % 100;
                row[x] = draw < 60 ? 0 : draw < 90 ? static_cast<uint8_t>(draw % 5) : static_cast<uint8_t>(draw * 37);
            }
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

} // namespace

TEST(QuickDeflate, MakesZlibsQuickLevelsStreams)
{
    NUMBERS numbers{7};
    std::vector<uint8_t> noise(200000);
    for (uint8_t &byte : noise)
        byte = static_cast<uint8_t>(numbers.next());
    // Long runs of one byte: the longest matches, inserted only at their start.
    std::vector<uint8_t> runs;
    for (int run = 0; runs.size() < 300000; ++run)
        runs.insert(runs.end(), 1 + numbers.next() % 2000, static_cast<uint8_t>(run % 3 == 0 ? 0 : numbers.next()));
    // A byte k about 2^-(k+1) of the time: code lengths past the 15 bits
    // allowed, held down as zlib holds them.
    std::vector<uint8_t> skewed(120000);
    for (uint8_t &byte : skewed) {
        uint8_t k = 0;
        while (k < 40 && numbers.next() % 2 == 0)
            ++k;
        byte = k;
    }
    // Every byte value (or every one of a few) equally often, in a shuffled
    // order: most of the tree's nodes tie, which zlib's heap settles by
    // depth and then by where they stand in it.
    const auto tied = [&numbers](int values, int each) {
        std::vector<uint8_t> bytes;
        for (int value = 0; value < values; ++value)
            bytes.insert(bytes.end(), static_cast<size_t>(each), static_cast<uint8_t>(value));
        for (size_t i = bytes.size() - 1; i > 0; --i)
            std::swap(bytes[i], bytes[numbers.next() % (i + 1)]);
        return bytes;
    };
    const std::vector<uint8_t> all_tied = tied(256, 40), few_tied = tied(24, 16);
    std::vector<uint8_t> text;
    const std::string line = "Sergio Gerhold, 2012 All-Star: .312 AVG, 24 HR, 88 RBI\n";
    for (int i = 0; i < 40; ++i)
        text.insert(text.end(), line.begin(), line.end() - (i % 7));
    std::vector<uint8_t> mixed = picture_rows(120, 1001, 3);
    mixed.insert(mixed.end(), noise.begin(), noise.begin() + 70000);
    const std::vector<uint8_t> rows = picture_rows(350, 1001, 11);
    const std::vector<uint8_t> nothing, three = {'a', 'b', 'c'};
    const struct {
        const char *name;
        const std::vector<uint8_t> &input;
        size_t piece;
    } cases[] = {
        {"nothing", nothing, 1},
        {"three bytes", three, 1},
        {"text", text, 1000000},
        {"text a byte at a time", text, 1},
        {"noise, stored blocks", noise, 2049},
        {"runs", runs, 65536 + 13},
        {"skewed", skewed, 777},
        {"picture rows", rows, 1001},
        {"picture rows a few bytes at a time", rows, 7},
        {"rows, then noise", mixed, 1001},
        {"every byte equally often", all_tied, 4096},
        {"a few bytes equally often", few_tied, 100},
    };
    // The cards' level and window, the logos' level, and the narrower
    // windows a small picture's rows are given.
    const SETTINGS all_settings[] = {{1, 15}, {2, 15}, {3, 15}, {1, 9}, {3, 9}, {3, 11}, {1, 14}};
    for (const SETTINGS settings : all_settings)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(settings.level) + ", window bits "
                         + std::to_string(settings.window_bits));
            const std::vector<uint8_t> expected = zlib_stream(c.input, c.piece, settings);
            const std::vector<uint8_t> made = quick_stream(c.input, c.piece, settings);
            ASSERT_EQ(made.size(), expected.size());
            size_t first = 0;
            while (first < made.size() && made[first] == expected[first])
                ++first;
            EXPECT_EQ(first, made.size()) << "first differing byte";
        }
}
