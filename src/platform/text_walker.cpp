// text_walker.cpp - the character walk shared by measuring, layout and drawing.
#include "platform/text_walker.h"

namespace {

// 0x80-0x9F of Windows-1252; the five unused bytes keep their own value.
constexpr uint16_t HIGH_CONTROL_CHARACTERS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The cache slot of a hex character: bytes' own characters use the slot of
// their byte, everything else is drawn from a temporary glyph.
int cache_index_of(uint32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code < 0x100))
        return static_cast<int>(code);
    for (int i = 0; i < 32; ++i) {
        if (HIGH_CONTROL_CHARACTERS[i] == code)
            return 0x80 + i;
    }
    return -1;
}

// One "%hd" field as sscanf reads it: blanks, a sign, digits. Stops at
// anything else, so it never passes the escape's closing byte.
bool read_short(const char *text, int *position, int16_t *value)
{
    int at = *position;
    while (text[at] == ' ' || text[at] == '\t')
        ++at;
    bool negative = false;
    if (text[at] == '-' || text[at] == '+')
        negative = text[at++] == '-';
    if (text[at] < '0' || text[at] > '9')
        return false;
    uint32_t number = 0;
    while (text[at] >= '0' && text[at] <= '9')
        number = number * 10 + static_cast<uint32_t>(text[at++] - '0');
    *value = static_cast<int16_t>(negative ? 0u - number : number);
    *position = at;
    return true;
}

}  // namespace

uint32_t windows_1252_code_point(uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HIGH_CONTROL_CHARACTERS[byte - 0x80];
    return byte;
}

TEXT_WALKER::TEXT_WALKER(const char *text, bool hex_mode, ESCAPES escapes)
    : text(text ? text : ""), is_hex(hex_mode), escapes(escapes)
{
}

TEXT_WALKER::STEP TEXT_WALKER::next()
{
    for (;;) {
        begin = position;
        const char c = text[position];
        if (c == 0)
            return STEP::END;
        if ((c == 2 || c == 3) && escapes != ESCAPES::AS_CHARACTERS) {
            const STEP step = read_escape(c);
            if (escapes == ESCAPES::REPORT)
                return step;
            continue;
        }
        if (c == 1) {
            is_hex = !is_hex;
            ++position;
            if (text[position] == ',')
                ++position;
            continue;
        }
        if (is_hex) {
            int digits = 0;
            uint32_t code = 0;
            while (digits < 4 && hex_digit(text[position + digits]) >= 0)
                code = code * 16 + static_cast<uint32_t>(hex_digit(text[position + digits++]));
            if (digits < 4) {
                position += digits > 0 ? digits : 1;   // a short run or a stray byte
                continue;
            }
            position += 4;
            if (text[position] == ',')
                ++position;
            current = {code, cache_index_of(code)};
            return STEP::CHARACTER;
        }
        const uint8_t byte = static_cast<uint8_t>(c);
        ++position;
        current = {windows_1252_code_point(byte), byte};
        return STEP::CHARACTER;
    }
}

// "\2\2" resets; "\2a,r,g,b\2" sets the colour; the walk goes on after the
// closing byte, or at the end when there is none.
TEXT_WALKER::STEP TEXT_WALKER::read_escape(char opener)
{
    const STEP step = opener == 2 ? STEP::TEXT_COLOUR : STEP::BACKGROUND_COLOUR;
    int at = position + 1;
    escape_is_reset = text[at] == opener;
    escape_colour = 0;
    if (!escape_is_reset) {
        int16_t channel[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                if (text[at] != ',')
                    break;
                ++at;
            }
            if (!read_short(text, &at, &channel[i]))
                break;
        }
        escape_colour = (static_cast<uint32_t>(channel[0] & 0xFF) << 24)
                      | (static_cast<uint32_t>(channel[1] & 0xFF) << 16)
                      | (static_cast<uint32_t>(channel[2] & 0xFF) << 8)
                      | static_cast<uint32_t>(channel[3] & 0xFF);
    }
    while (text[at] != 0 && text[at] != opener)
        ++at;
    position = text[at] == opener ? at + 1 : at;
    return step;
}
