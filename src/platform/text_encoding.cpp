// text_encoding.cpp - Windows-1252 <-> UTF-8 / UTF-16 conversion.
#include "platform/text_encoding.h"

#include <bit>
#include <cstring>
#include <emmintrin.h>

namespace {

// Unicode characters of the bytes 0x80-0x9F; 0 marks the undefined ones.
constexpr uint16_t CP1252_HIGH_CONTROLS[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void append_run_group(std::string &out, uint32_t unit)
{
    char group[5];
    write_run_group(group, unit);
    out.append(group, sizeof group);
}

}   // namespace

void write_run_group(char *out, uint32_t unit)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    out[0] = ',';
    for (int i = 0; i < 4; ++i)
        out[1 + i] = HEX[(unit >> (12 - 4 * i)) & 0xF];
}

int hex_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

uint32_t unicode_from_cp1252(uint8_t byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const uint16_t mapped = CP1252_HIGH_CONTROLS[byte - 0x80];
    return mapped ? mapped : byte;
}

int cp1252_from_unicode(uint32_t code_point)
{
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
        return static_cast<int>(code_point);
    if (code_point <= 0x9F)
        return CP1252_HIGH_CONTROLS[code_point - 0x80] == 0 ? static_cast<int>(code_point) : -1;
    for (int i = 0; i < 32; ++i) {
        if (CP1252_HIGH_CONTROLS[i] == code_point)
            return 0x80 + i;
    }
    return -1;
}

namespace {

// The UTF-8 bytes of one code point at out (at most four); the end of them.
char *put_utf8(char *out, uint32_t code_point)
{
    if (code_point >= 0xD800 && code_point <= 0xDFFF)
        code_point = 0xFFFD;   // a lone surrogate has no UTF-8 form
    if (code_point < 0x80) {
        *out++ = static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code_point >> 6));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code_point >> 12));
        *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point <= 0x10FFFF) {
        *out++ = static_cast<char>(0xF0 | (code_point >> 18));
        *out++ = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    }
    return out;
}

}   // namespace

void append_utf8(std::string &out, uint32_t code_point)
{
    char bytes[4];
    out.append(bytes, static_cast<size_t>(put_utf8(bytes, code_point) - bytes));
}

int utf8_sequence_length(uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

int32_t decode_utf8(std::string_view text, size_t *position)
{
    // The smallest value each length may carry: anything below is over-long.
    static constexpr uint32_t MINIMUM[5] = {0, 0, 0x80, 0x800, 0x10000};
    const size_t start = *position;
    const uint8_t lead = static_cast<uint8_t>(text[start]);
    *position = start + 1;
    const int length = utf8_sequence_length(lead);
    if (length == 1)
        return lead;
    if (length == 0 || start + static_cast<size_t>(length) > text.size())
        return -1;
    uint32_t value = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        const uint8_t next = static_cast<uint8_t>(text[start + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (next & 0x3F);
    }
    // Over-long forms and values past Unicode are not valid UTF-8.
    if (value < MINIMUM[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    *position = start + static_cast<size_t>(length);
    return static_cast<int32_t>(value);
}

void append_internal_character(std::string &out, uint32_t code_point, bool *run_open)
{
    const int byte = cp1252_from_unicode(code_point);
    if (byte >= 0 && byte != RUN_MARK) {
        close_internal_run(out, run_open);
        out += static_cast<char>(byte);
        return;
    }
    if (!*run_open) {
        out += RUN_MARK;
        *run_open = true;
    }
    if (code_point > 0xFFFF && code_point <= 0x10FFFF) {
        const uint32_t offset = code_point - 0x10000;
        append_run_group(out, 0xD800 + (offset >> 10));
        append_run_group(out, 0xDC00 + (offset & 0x3FF));
    } else {
        append_run_group(out, code_point);
    }
}

void close_internal_run(std::string &out, bool *run_open)
{
    if (*run_open) {
        out += RUN_MARK;
        *run_open = false;
    }
}

namespace {

bool is_plain_byte(char c)
{
    return static_cast<uint8_t>(c) < 0x80 && c != RUN_MARK;
}

// Where the plain stretch of text starting at from ends: the first byte
// that is high or the run mark, or the text's end. A page is tens of
// kilobytes of mostly plain bytes, so they are tested 32 at a time: each
// byte's lane keeps its high bit and the mark's lane is made all ones, so
// the lanes' high bits name every byte that ends the stretch, and the
// lowest of them is the first.
size_t plain_stretch_end(std::string_view text, size_t from)
{
    constexpr size_t LANES = sizeof(__m128i);
    const __m128i marks = _mm_set1_epi8(RUN_MARK);
    const auto ends_of = [&marks](const char *bytes) {
        const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
        return _mm_or_si128(lanes, _mm_cmpeq_epi8(lanes, marks));
    };
    size_t at = from;
    for (; at + 2 * LANES <= text.size(); at += 2 * LANES) {
        const __m128i low = ends_of(text.data() + at);
        const __m128i high = ends_of(text.data() + at + LANES);
        if (_mm_movemask_epi8(_mm_or_si128(low, high)) != 0) {
            const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(low))
                              | static_cast<uint32_t>(_mm_movemask_epi8(high)) << LANES;
            return at + static_cast<size_t>(std::countr_zero(mask));
        }
    }
    // Fewer than 32 bytes are left (a name, a field): their 16-byte groups,
    // the last one ending at the text's end and so overlapping bytes already
    // found plain, whose lanes then name nothing.
    const auto first_end = [&](size_t group) -> size_t {
        const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(ends_of(text.data() + group)));
        return mask != 0 ? group + static_cast<size_t>(std::countr_zero(mask)) : text.size();
    };
    if (at + LANES <= text.size()) {
        if (const size_t end = first_end(at); end != text.size())
            return end;
        at += LANES;
    }
    if (at < text.size() && text.size() - from >= LANES)
        return first_end(text.size() - LANES);
    while (at < text.size() && is_plain_byte(text[at]))
        ++at;
    return at;
}

}   // namespace

bool is_plain_ascii(std::string_view text)
{
    return plain_stretch_end(text, 0) == text.size();
}

namespace {

// Where the runs beginning at the opening mark at start end: past the
// closing mark of the last of them. Runs that touch are walked as one, as
// a surrogate pair may be split between them.
size_t end_of_touching_runs(std::string_view text, size_t start)
{
    size_t close = text.find(RUN_MARK, start + 1);
    while (close != std::string_view::npos && close + 1 < text.size() && text[close + 1] == RUN_MARK)
        close = text.find(RUN_MARK, close + 2);
    return close == std::string_view::npos ? text.size() : close + 1;
}

}   // namespace

std::string utf8_from_internal(std::string_view text)
{
    size_t at = plain_stretch_end(text, 0);
    if (at == text.size())
        return std::string(text);
    // A page is mostly plain bytes: they are copied a stretch at a time,
    // and only runs go through the walk of characters. The room is the
    // text's and a little more, grown as appends need it: a page zeroed at
    // three times its size first cost more than its conversion.
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    out.append(text.data(), at);
    const auto put = [&out](uint32_t code_point) {
        char bytes[4];
        out.append(bytes, static_cast<size_t>(put_utf8(bytes, code_point) - bytes));
    };
    while (at < text.size()) {
        const char c = text[at];
        if (c == RUN_MARK) {
            const size_t after = end_of_touching_runs(text, at);
            for_each_internal_character(text.substr(at, after - at), put);
            at = after;
        } else if (!is_plain_byte(c)) {
            put(unicode_from_cp1252(static_cast<uint8_t>(c)));
            ++at;
        } else {
            const size_t start = at;
            at = plain_stretch_end(text, at);
            out.append(text.data() + start, at - start);
        }
    }
    return out;
}

std::string internal_from_utf8(std::string_view text)
{
    if (is_plain_ascii(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    bool run_open = false;
    size_t position = 0;
    while (position < text.size()) {
        const size_t start = position;
        int32_t code_point = decode_utf8(text, &position);
        if (code_point < 0)
            code_point = static_cast<int32_t>(unicode_from_cp1252(static_cast<uint8_t>(text[start])));
        append_internal_character(out, static_cast<uint32_t>(code_point), &run_open);
    }
    close_internal_run(out, &run_open);
    return out;
}

std::u16string utf16_from_internal(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for_each_internal_character(text, [&](uint32_t code_point) {
        if (code_point > 0xFFFF) {
            const uint32_t offset = code_point - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            out += static_cast<char16_t>(code_point);
        }
    });
    return out;
}

std::string internal_from_utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool run_open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        append_internal_character(out, unit, &run_open);
    }
    close_internal_run(out, &run_open);
    return out;
}
