// vcdiff_decode_fuzz.cpp - the delta decoder on hostile input: the first
// byte picks a dictionary length (times 17), the rest is the delta.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcdiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::vector<uint8_t> dictionary = [] {
        std::vector<uint8_t> bytes(4096);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t((i * 7) ^ (i >> 5));
        return bytes;
    }();
    if (size == 0)
        return 0;
    const size_t dictionary_size = std::min(dictionary.size(), size_t(data[0]) * 17);
    VCDIFF_DECODE_LIMITS limits;
    limits.max_window_size = 1 << 20;
    limits.max_target_size = 4 << 20;
    std::vector<uint8_t> target;
    vcdiff_decode(dictionary.data(), dictionary_size, data + 1, size - 1, &target, limits);
    return 0;
}
