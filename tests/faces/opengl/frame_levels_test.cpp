// frame_levels_test.cpp - the levels the software frame picks for a
// fragment without the library's log2 are the ones it picks with it.
#include "faces/opengl/frame_levels.h"

#include <gtest/gtest.h>

#include "platform/processor_features.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

#if defined(__SSE2__)
float float_of_bits(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Every float from 1 to 8, where faces' footprints mostly lie, and a
// sweep of all the others up to NaN: each code frame_level_codes() is sure
// of is frame_level_code()'s, and it is unsure of few.
TEST(FrameLevels, CodesWithoutTheLibrarysLog2AreItsCodes)
{
    constexpr int LAST = 9;
    const uint32_t dense_from = 0x3F800000, dense_to = 0x41000000;   // 1, 8
    size_t checked = 0, unsure = 0, wrong = 0;
    alignas(16) float footprints[4];
    alignas(16) int32_t codes[4];
    for (uint64_t bits = 0; bits < 0x7FC00004u; bits += bits >= dense_from && bits < dense_to ? 4 : 4099 * 4) {
        for (uint32_t k = 0; k < 4; ++k)
            footprints[k] = float_of_bits(static_cast<uint32_t>(bits) + k);
        const int needed = frame_level_codes(footprints, codes);
        for (int k = 0; k < 4; ++k) {
            ++checked;
            if (needed >> k & 1) {
                ++unsure;
                continue;
            }
            if (codes[k] != frame_level_code(footprints[k], LAST) && ++wrong <= 5)
                ADD_FAILURE() << "footprint " << footprints[k] << ": " << codes[k] << ", the library's log2 "
                              << frame_level_code(footprints[k], LAST);
        }
    }
    EXPECT_EQ(wrong, 0u) << "of " << checked;
    // Those past 2^64 are all left to the library's log2.
    EXPECT_LT(unsure, checked / 4);
    // Negative footprints (none arise) are magnified, sure.
    footprints[0] = -1;
    footprints[1] = -0.0f;
    footprints[2] = float_of_bits(0xFFC00000);
    footprints[3] = -1e30f;
    EXPECT_EQ(frame_level_codes(footprints, codes), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(codes[k], -1);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The eight-lane way gives every lane the four-lane way's code and the same
// unsure lanes, over the same sweep and the edge values.
TEST(FrameLevels, EightAtATimeAreTheFourLanesCodes)
{
    if (!processor_has_avx2())
        GTEST_SKIP() << "no AVX2";
    alignas(32) float footprints[8];
    alignas(32) int32_t wide[8];
    alignas(16) int32_t narrow[8];
    size_t differing = 0;
    const auto compare = [&] {
        const int wide_unsure = frame_level_codes_wide(footprints, wide);
        const int narrow_unsure =
            frame_level_codes(footprints, narrow) | frame_level_codes(footprints + 4, narrow + 4) << 4;
        bool same = wide_unsure == narrow_unsure;
        for (int k = 0; k < 8; ++k)
            same = same && (wide_unsure >> k & 1 || wide[k] == narrow[k]);
        if (!same && ++differing <= 5)
            ADD_FAILURE() << "footprints from " << footprints[0] << ": unsure " << wide_unsure << " against "
                          << narrow_unsure;
    };
    for (uint64_t bits = 0; bits < 0x7FC00008u; bits += bits >= 0x3F800000 && bits < 0x41000000 ? 8 : 4099 * 8) {
        for (uint32_t k = 0; k < 8; ++k)
            footprints[k] = float_of_bits(static_cast<uint32_t>(bits) + k);
        compare();
    }
    const float edges[8] = {0.0f, -0.0f, -1.0f, 1.0f, float_of_bits(0x7F800000), float_of_bits(0xFFC00000),
                            18446744073709551616.0f, 1e-30f};
    std::copy(edges, edges + 8, footprints);
    compare();
    EXPECT_EQ(differing, 0u);
}
#endif

// Footprints of the faces' range are nearly all sure.
TEST(FrameLevels, FewCodesNeedTheLibrarysLog2)
{
    size_t unsure = 0, checked = 0;
    alignas(16) float footprints[4];
    alignas(16) int32_t codes[4];
    for (float f = 1.0f; f < 65536.0f; f *= 1.0001f) {
        for (int k = 0; k < 4; ++k)
            footprints[k] = f * (1.0f + 0.00002f * static_cast<float>(k));
        unsure += static_cast<size_t>(__builtin_popcount(static_cast<unsigned>(frame_level_codes(footprints, codes))));
        checked += 4;
    }
    EXPECT_LT(unsure, checked / 100);
}
#endif

} // namespace
