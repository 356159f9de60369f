// text_walker.cpp - the character walk shared by measuring, layout and drawing.
#include "platform/text_walker.h"

#include "platform/text_encoding.h"

namespace {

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
    return unicode_from_cp1252(byte);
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
            while (digits < 4 && hex_digit_value(text[position + digits]) >= 0)
                code = code * 16 + static_cast<uint32_t>(hex_digit_value(text[position + digits++]));
            if (digits < 4) {
                position += digits > 0 ? digits : 1;   // a short run or a stray byte
                continue;
            }
            position += 4;
            if (text[position] == ',')
                ++position;
            current = {code, cp1252_from_unicode(code)};   // -1: no byte, a temporary glyph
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
