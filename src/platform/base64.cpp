// base64.cpp - standard base64 encoding and decoding.
#include "platform/base64.h"

#include <cstring>

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

int32_t base64_encode(const void *bytes, int32_t count, char *output, int32_t output_size)
{
    if (!bytes || count <= 0)
        count = 0;
    const int64_t length = 4 * ((static_cast<int64_t>(count) + 2) / 3);
    if (length >= INT32_MAX)
        return -1;
    if (!output || output_size < length + 1)
        return static_cast<int32_t>(length);
    const auto *in = static_cast<const unsigned char *>(bytes);
    char *out = output;
    for (int32_t i = 0; i < count; i += 3) {
        const int32_t left = count - i;
        const uint32_t group = (in[i] << 16) | (left > 1 ? in[i + 1] << 8 : 0) | (left > 2 ? in[i + 2] : 0);
        *out++ = ALPHABET[(group >> 18) & 63];
        *out++ = ALPHABET[(group >> 12) & 63];
        *out++ = left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        *out++ = left > 2 ? ALPHABET[group & 63] : '=';
    }
    *out = 0;
    return static_cast<int32_t>(length);
}

int32_t base64_decode(const char *text, void *output, int32_t output_size)
{
    if (!text)
        return 0;
    const size_t length = std::strlen(text);
    if (length == 0)
        return 0;
    if (length % 4 != 0 || length / 4 * 3 > static_cast<size_t>(INT32_MAX))
        return -1;
    size_t padding = 0;
    if (text[length - 1] == '=')
        padding = text[length - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < length - padding; ++i)
        if (sextet(static_cast<unsigned char>(text[i])) < 0)
            return -1;
    const int32_t decoded = static_cast<int32_t>(length / 4 * 3 - padding);
    if (!output || output_size < decoded)
        return decoded;
    auto *out = static_cast<unsigned char *>(output);
    int32_t written = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const int value = sextet(static_cast<unsigned char>(text[i + j]));
            group = (group << 6) | static_cast<uint32_t>(value < 0 ? 0 : value);
        }
        const unsigned char three[3] = {static_cast<unsigned char>(group >> 16),
                                        static_cast<unsigned char>(group >> 8),
                                        static_cast<unsigned char>(group)};
        for (int j = 0; j < 3 && written < decoded; ++j)
            out[written++] = three[j];
    }
    return decoded;
}
