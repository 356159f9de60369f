// number_text.cpp - the shared number ring, its formatters and the value texts.
#include "utilities/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/vond_string.h"
#include "utilities/string_ring.h"

NUMBER_TEXT_RING number_text_ring;
char shared_url_buffer[SHARED_URL_BUFFER_SIZE];

namespace {

// printf's "%.<digits>f" of a value below 2^31 in size with at most six
// digits, made in integers: the value is its significand times 2^-shift
// exactly, so the significand times 10^digits, cut shift bits down, is the
// text's digits, one more when the part cut is over a half, or a half
// with the kept digits odd (printf rounds the exact value, ties to even).
// A box score's rates and averages are most of a season's fixed texts, and
// this costs a fraction of to_chars' general way. Null for any other value.
char *put_small_fixed(char *out, double value, int digits)
{
    static constexpr uint64_t POWERS[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (digits < 0 || digits >= static_cast<int>(std::size(POWERS)) || !(std::fabs(value) < 2147483648.0))
        return nullptr;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t significand = bits & ((uint64_t{1} << 52) - 1);
    int shift = 1074;   // a subnormal's
    if (biased != 0) {
        significand |= uint64_t{1} << 52;
        shift = 1075 - biased;   // at least 22 below 2^31
    }
    using WIDE = unsigned __int128;
    const WIDE scaled = static_cast<WIDE>(significand) * POWERS[digits];   // below 2^73
    uint64_t kept = 0;   // from 128 bits down, under a half of the lowest digit
    if (shift < 128) {
        kept = static_cast<uint64_t>(scaled >> shift);
        const WIDE cut = scaled & ((WIDE{1} << shift) - 1);
        const WIDE half = WIDE{1} << (shift - 1);
        if (cut > half || (cut == half && (kept & 1) != 0))
            ++kept;
    }
    if (bits >> 63)
        *out++ = '-';   // printf's "-0.000" for a negative that rounds to zero
    uint64_t fraction = kept % POWERS[digits];
    out = std::to_chars(out, out + 16, kept / POWERS[digits]).ptr;
    if (digits > 0) {
        *out = '.';
        for (int i = digits; i > 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += digits + 1;
    }
    return out;
}

// The text printf's "%.<digits>f" makes, made by to_chars: the standard
// defines its fixed form with a precision as printf's in the "C" locale,
// which the program never leaves, and it costs a third of the printf. A
// text too long for a buffer is printf's, cut as before.
const char *fixed_text(double value, int digits)
{
    char *buffer = number_text_ring.next_buffer();
    if (char *end = put_small_fixed(buffer, value, digits)) {
        *end = '\0';
        return buffer;
    }
    const std::to_chars_result made =
        std::to_chars(buffer, buffer + NUMBER_TEXT_LENGTH - 1, value, std::chars_format::fixed, digits);
    if (made.ec != std::errc())
        std::snprintf(buffer, NUMBER_TEXT_LENGTH, "%.*f", digits, value);
    else
        *made.ptr = '\0';
    return buffer;
}

// An integer's decimal form, as "%d" or "%u" gives it; the suffix after it.
const char *integer_text(int64_t value, const char *suffix = "")
{
    char *buffer = number_text_ring.next_buffer();
    char *end = std::to_chars(buffer, buffer + NUMBER_TEXT_LENGTH - 1, value).ptr;
    const size_t room = static_cast<size_t>(buffer + NUMBER_TEXT_LENGTH - 1 - end);
    const size_t length = std::min(std::strlen(suffix), room);
    std::memcpy(end, suffix, length);
    end[length] = '\0';
    return buffer;
}

// A value in [0, 1) whose text starts "0." loses the zero; a value that
// rounds up to "1.000" keeps its text.
const char *rate_text(double value, int digits)
{
    const char *text = fixed_text(value, digits);
    if (value >= 0 && value < 1 && text[0] == '0')
        return text + 1;
    return text;
}

} // namespace

char *NUMBER_TEXT_RING::next_buffer()
{
    index = index + 1 >= NUMBER_TEXT_RING_SIZE ? 0 : index + 1;
    return buffers[index];
}

const char *NUMBER_TEXT_RING::format_list(const char *format, va_list arguments)
{
    char *buffer = next_buffer();
    // A text too long for the buffer is cut; every text that fits is exact.
    std::vsnprintf(buffer, NUMBER_TEXT_LENGTH, format, arguments);
    return buffer;
}

const char *NUMBER_TEXT_RING::format(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char *text = format_list(format, arguments);
    va_end(arguments);
    return text;
}

void NUMBER_TEXT_RING::clear()
{
    for (auto &buffer : buffers)
        buffer[0] = '\0';
    index = 0;
}

bool append_to_shared_url_buffer(const char *text)
{
    const size_t used = std::strlen(shared_url_buffer);
    const size_t length = std::strlen(text);
    if (used + length >= SHARED_URL_BUFFER_SIZE)
        return false;
    std::memcpy(shared_url_buffer + used, text, length + 1);
    return true;
}

void init_number_text_ring()
{
    number_text_ring.clear();
    shared_url_buffer[0] = '\0';
}

const char *short_to_text(int16_t value) { return integer_text(value); }
const char *char_to_text(int8_t value) { return integer_text(value); }
const char *ushort_to_text(uint16_t value) { return integer_text(value); }
const char *uchar_to_text(uint8_t value) { return integer_text(value); }
const char *long_to_text(int32_t value) { return integer_text(value); }
const char *ulong_to_text(uint32_t value) { return integer_text(value); }
const char *double_to_text_0(double value) { return fixed_text(value, 0); }
const char *double_to_text_1(double value) { return fixed_text(value, 1); }
const char *double_to_text_2(double value) { return fixed_text(value, 2); }
const char *double_to_text_3(double value) { return fixed_text(value, 3); }
const char *double_to_text_4(double value) { return fixed_text(value, 4); }
const char *double_to_text_16(double value) { return fixed_text(value, 16); }
const char *rate_to_text_1(double value) { return rate_text(value, 1); }
const char *rate_to_text_2(double value) { return rate_text(value, 2); }
const char *rate_to_text_3(double value) { return rate_text(value, 3); }
const char *rate_to_text_4(double value) { return rate_text(value, 4); }

// English rule: the teens, and any number ending in 11, 12 or 13, take "th".
// Negative numbers end in a negative remainder and so always take "th".
const char *ordinal_suffix(int32_t value)
{
    const int32_t tens = value % 100;
    if (tens >= 10 && tens <= 19)
        return "th";
    switch (value % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

const char *long_to_ordinal_text(int32_t value)
{
    return integer_text(value, ordinal_suffix(value));
}

const VOND_STRING &get_ordinal_text(int32_t value)
{
    static VOND_STRING text;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%d%s", value, ordinal_suffix(value));
    text.set(buffer);
    return text;
}

VOND_STRING &int_text_ring(int32_t value)
{
    static STRING_RING<INT_TEXT_RING_SIZE> ring;
    VOND_STRING &text = ring.next();
    text.set_int(value);
    return text;
}

VOND_STRING double_to_string(double value, int precision)
{
    // Nearly every figure fits the small buffer: formatted once, nothing
    // allocated. A longer one is formatted again into a buffer of its size.
    char small[64];
    const int length = std::snprintf(small, sizeof small, "%.*f", precision, value);
    std::vector<char> large;
    const char *text = length >= 0 ? small : "";
    if (length >= static_cast<int>(sizeof small)) {
        large.resize(static_cast<size_t>(length) + 1);
        std::snprintf(large.data(), large.size(), "%.*f", precision, value);
        text = large.data();
    }
    // A negative that rounds to zero reads as the zero it shows ("0.0", not
    // "-0.0"): a table of WAR or zone ratings has no use for the sign.
    if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1))
        ++text;
    // Only a zero before the point is dropped: a bare "0" stays.
    if (precision != 1 && precision != 2 && text[0] == '0' && text[1] == '.')
        ++text;
    VOND_STRING result;
    result.set(text);
    return result;
}

VOND_STRING get_number_with_commas(int32_t value)
{
    // Work in 64 bits: the magnitude of the most negative value has no
    // 32-bit form.
    int64_t magnitude = value;
    char text[32];
    size_t length = 0;
    if (magnitude < 0) {
        text[length++] = '-';
        magnitude = -magnitude;
    }
    char digits[24];
    const int count = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(magnitude));
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text[length++] = ',';
        text[length++] = digits[i];
    }
    text[length] = '\0';
    VOND_STRING result;
    result.set(text);
    return result;
}

VOND_STRING &get_approx_meters_text(int32_t value)
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    const int8_t low_byte = static_cast<int8_t>(value & 0xFF);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "~%d m", low_byte * 500);
    text.set(buffer);
    return text;
}

VOND_STRING get_byte_size_text(int64_t size)
{
    char buffer[64];
    if (size <= 0) {
        std::snprintf(buffer, sizeof buffer, "0 byte");
    } else if (size < 1024) {
        std::snprintf(buffer, sizeof buffer, "%lld bytes", static_cast<long long>(size));
    } else {
        double amount = static_cast<double>(size / 1024);
        const char *unit = " KB";
        if (amount >= 1024) {
            amount /= 1024;
            unit = " MB";
        }
        if (amount >= 1024) {
            amount /= 1024;
            unit = " GB";
        }
        std::snprintf(buffer, sizeof buffer, "%.2f%s", amount, unit);
    }
    VOND_STRING result;
    result.set(buffer);
    return result;
}

VOND_STRING append_half_sign(const char *text)
{
    static constexpr char HALF[] = {static_cast<char>(189), '\0'};
    VOND_STRING result;
    result.set(text);
    result.append(HALF);
    return result;
}

void set_string_to_char(char character, VOND_STRING *string)
{
    const char text[2] = {character, '\0'};
    string->set(text);
}
