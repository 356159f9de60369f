// text_encoding.h - conversion between the program's 8-bit Windows-1252 text
// and Unicode (UTF-8, UTF-16) at the edges: file names, files, clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Inside the program a character that Windows-1252 cannot hold is written as
// a run: byte RUN_MARK opens it, each character is a comma and four
// hexadecimal digits, RUN_MARK closes it. Characters above U+FFFF appear in a
// run as their UTF-16 surrogate pair (two groups).
constexpr char RUN_MARK = 0x01;

// The Unicode character a Windows-1252 byte stands for. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, so every byte round-trips.
uint32_t unicode_from_cp1252(uint8_t byte);

// The Windows-1252 byte of a Unicode character, or -1 when it has none.
int cp1252_from_unicode(uint32_t code_point);

// Appends the UTF-8 form of a code point (up to U+10FFFF; others are dropped).
void append_utf8(std::string &out, uint32_t code_point);

// The length of the UTF-8 sequence a lead byte opens: 1 for ASCII, 2 to 4
// for a multi-byte lead, 0 for a byte that cannot open one.
int utf8_sequence_length(uint8_t lead);

// Decodes one UTF-8 sequence at text[*position]; advances *position past it.
// An invalid or cut sequence gives -1 and advances by one byte.
int32_t decode_utf8(std::string_view text, size_t *position);

// Internal text (with runs) to UTF-8 and back. Bytes that are not valid
// UTF-8 are taken as Windows-1252 characters; characters without a
// Windows-1252 byte become runs.
std::string utf8_from_internal(std::string_view text);
std::string internal_from_utf8(std::string_view text);
// Plain ASCII without the run mark reads the same as internal text and as
// UTF-8, so it needs no conversion either way; most names and paths are.
bool is_plain_ascii(std::string_view text);

// The same for UTF-16 (host order units). An unpaired surrogate is kept as
// a run group of its own value.
std::u16string utf16_from_internal(std::string_view text);
std::string internal_from_utf16(std::u16string_view text);

// Walks an internal text character by character, resolving runs: calls
// visit(code_point) for each character, joining surrogate pairs. Incomplete
// run groups are skipped.
template <typename VISIT> void for_each_internal_character(std::string_view text, VISIT visit);

// Appends the internal form of one Unicode character to out, opening or
// closing a run as needed; *run_open keeps the run state between calls.
// Call close_internal_run at the end of the text.
void append_internal_character(std::string &out, uint32_t code_point, bool *run_open);
void close_internal_run(std::string &out, bool *run_open);

// Writes the five bytes of the run group of unit (its low 16 bits): a comma
// and four upper-case hexadecimal digits.
void write_run_group(char *out, uint32_t unit);

// The value of a hexadecimal digit (either case), or -1 for any other byte.
int hex_digit_value(char c);

namespace text_encoding_detail {
using ::hex_digit_value;
}

template <typename VISIT> void for_each_internal_character(std::string_view text, VISIT visit)
{
    bool in_run = false;
    uint32_t high_surrogate = 0;
    size_t i = 0;
    auto emit = [&](uint32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (high_surrogate)
                visit(high_surrogate);
            high_surrogate = unit;
            return;
        }
        if (high_surrogate) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                visit(0x10000 + ((high_surrogate - 0xD800) << 10) + (unit - 0xDC00));
                high_surrogate = 0;
                return;
            }
            visit(high_surrogate);
            high_surrogate = 0;
        }
        visit(unit);
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == RUN_MARK) {
            in_run = !in_run;
            ++i;
            // The comma of an opening mark begins its first group; one after
            // a closing mark is the text's own.
            if (in_run && i < text.size() && text[i] == ',')
                ++i;
            continue;
        }
        if (!in_run) {
            emit(unicode_from_cp1252(static_cast<uint8_t>(c)));
            ++i;
            continue;
        }
        uint32_t value = 0;
        size_t digits = 0;
        while (digits < 4 && i + digits < text.size()) {
            const int digit = hex_digit_value(text[i + digits]);
            if (digit < 0)
                break;
            value = value * 16 + static_cast<uint32_t>(digit);
            ++digits;
        }
        if (digits < 4) {
            // An incomplete group is skipped up to the next separator.
            i += digits == 0 ? 1 : digits;
            continue;
        }
        i += 4;
        if (i < text.size() && text[i] == ',')
            ++i;
        emit(value);
    }
    if (high_surrogate)
        visit(high_surrogate);
}
