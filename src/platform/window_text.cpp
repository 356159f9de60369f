// window_text.cpp - Windows-1252 and UTF-8 at the window system's edge.
#include "platform/window_text.h"

#include <cstdint>

namespace {

// Unicode of the bytes 0x80 to 0x9F; the five undefined ones map to
// themselves so every byte survives a round trip.
constexpr uint16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

uint32_t unicode_of(uint8_t byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HIGH_CONTROLS[byte - 0x80] : byte;
}

int byte_of(uint32_t code_point)
{
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
        return static_cast<int>(code_point);
    for (int i = 0; i < 32; ++i)
        if (HIGH_CONTROLS[i] == code_point)
            return 0x80 + i;
    return -1;
}

void append_utf8(std::string &out, uint32_t code_point)
{
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// One code point from text at *position, or -1 for a bad or cut sequence
// (then one byte is skipped).
int32_t decode_utf8(std::string_view text, size_t *position)
{
    const auto lead = static_cast<uint8_t>(text[*position]);
    int length = 0;
    uint32_t code_point = 0;
    if (lead < 0x80) {
        ++*position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code_point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code_point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code_point = lead & 0x07;
    } else {
        ++*position;
        return -1;
    }
    if (*position + length > text.size()) {
        ++*position;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[*position + i]);
        if ((next & 0xC0) != 0x80) {
            ++*position;
            return -1;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    *position += length;
    return static_cast<int32_t>(code_point);
}

} // namespace

std::string utf8_from_window_text(std::string_view text_1252)
{
    std::string out;
    out.reserve(text_1252.size());
    for (const char c : text_1252)
        append_utf8(out, unicode_of(static_cast<uint8_t>(c)));
    return out;
}

std::string window_text_from_utf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t position = 0;
    while (position < utf8.size()) {
        const int32_t code_point = decode_utf8(utf8, &position);
        const int byte = code_point < 0 ? -1 : byte_of(static_cast<uint32_t>(code_point));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}
