// base64_fuzz.cpp - decodes and unscrambles arbitrary texts; whatever decodes
// must encode back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base64.h"
#include "platform/vond_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    const int32_t length = base64_decode(text.c_str(), nullptr, 0);
    if (length > 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(length));
        if (base64_decode(text.c_str(), bytes.data(), length) != length)
            std::abort();
        std::vector<char> again(text.size() + 1);
        if (base64_encode(bytes.data(), length, again.data(), static_cast<int32_t>(again.size()))
            != static_cast<int32_t>(text.size()))
            std::abort();
        // Unused bits of a final group may differ; the decoded bytes may not.
        std::vector<uint8_t> round(static_cast<size_t>(length));
        if (base64_decode(again.data(), round.data(), length) != length || round != bytes)
            std::abort();
    }
    VOND_STRING scrambled(text.c_str());
    deobfuscate_string(&scrambled);
    return 0;
}
