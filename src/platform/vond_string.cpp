// vond_string.cpp - VOND_STRING, the program's string class.
#include "platform/vond_string.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/base64.h"
#include "platform/html_entities.h"
#include "platform/platform_random.h"

int32_t default_minimum_string_size = 50;

namespace {

const char EMPTY_TEXT[1] = {0};

unsigned char upper_byte(unsigned char c)
{
    if (c >= 0xE0)
        return static_cast<unsigned char>(c - 0x20);
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

unsigned char lower_byte(unsigned char c)
{
    if (c >= 0xC0 && c <= 0xDF)
        return static_cast<unsigned char>(c + 0x20);
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

unsigned char ascii_lower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 0x20) : c;
}

bool is_ascii_space(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int32_t text_length(const char *text)
{
    if (!text)
        return 0;
    const size_t length = std::strlen(text);
    return length > static_cast<size_t>(INT32_MAX - 1) ? INT32_MAX - 1 : static_cast<int32_t>(length);
}

int compare_bytes(const char *left, const char *right, bool ignore_case)
{
    if (!left || !right)
        return left == right ? 0 : (left ? 1 : -1);
    const auto *a = reinterpret_cast<const unsigned char *>(left);
    const auto *b = reinterpret_cast<const unsigned char *>(right);
    for (;; ++a, ++b) {
        const unsigned char x = ignore_case ? ascii_lower(*a) : *a;
        const unsigned char y = ignore_case ? ascii_lower(*b) : *b;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

// Each byte is mixed with the two framing bytes and the byte before it, so
// the same text scrambles differently every time.
unsigned char scramble_key(unsigned char first, unsigned char last, unsigned char before, int32_t i)
{
    return static_cast<unsigned char>(first * 7 + last * (2 * i + 1) + before * 13 + i);
}

} // namespace

VOND_STRING::VOND_STRING() : minimum(default_minimum_string_size) {}

VOND_STRING::VOND_STRING(const char *text, int32_t minimum_size)
    : minimum(minimum_size == -1 ? default_minimum_string_size : (minimum_size < 0 ? 0 : minimum_size))
{
    set(text);
}

VOND_STRING::VOND_STRING(const VOND_STRING &other, int32_t minimum_size)
    : VOND_STRING(other.buffer, minimum_size)
{
    if (!other.buffer)
        release();   // a copy of a string without a buffer has none either
}

VOND_STRING::VOND_STRING(const VOND_STRING &other) : VOND_STRING(other, other.minimum) {}

VOND_STRING::VOND_STRING(VOND_STRING &&other) noexcept
    : buffer(other.buffer), allocated_size(other.allocated_size), minimum(other.minimum)
{
    other.buffer = nullptr;
    other.allocated_size = 0;
}

VOND_STRING::VOND_STRING(int value) : minimum(default_minimum_string_size)
{
    set_int(value);
}

VOND_STRING::~VOND_STRING()
{
    std::free(buffer);
}

VOND_STRING &VOND_STRING::operator=(const VOND_STRING &other)
{
    if (this == &other)
        return *this;
    if (!other.buffer)
        release();
    else
        set(other.buffer);
    return *this;
}

VOND_STRING &VOND_STRING::operator=(VOND_STRING &&other) noexcept
{
    if (this != &other) {
        std::free(buffer);
        buffer = other.buffer;
        allocated_size = other.allocated_size;
        other.buffer = nullptr;
        other.allocated_size = 0;
    }
    return *this;
}

VOND_STRING &VOND_STRING::operator=(const char *text)
{
    set(text);
    return *this;
}

void VOND_STRING::release()
{
    std::free(buffer);
    buffer = nullptr;
    allocated_size = 0;
}

void VOND_STRING::clear()
{
    if (!buffer)
        return;
    if (minimum == 0)
        release();
    else
        buffer[0] = 0;
}

bool VOND_STRING::reserve(int32_t bytes)
{
    const int32_t needed = bytes > minimum ? bytes : minimum;
    if (allocated_size >= needed && buffer)
        return true;
    if (needed <= 0)
        return reserve(1);
    char *grown = static_cast<char *>(std::realloc(buffer, static_cast<size_t>(needed)));
    if (!grown)
        return false;
    if (!buffer)
        grown[0] = 0;
    buffer = grown;
    allocated_size = needed;
    return true;
}

void VOND_STRING::set_bytes(const char *bytes, int32_t length)
{
    if (!reserve(length + 1)) {
        clear();
        return;
    }
    std::memmove(buffer, bytes, static_cast<size_t>(length));
    buffer[length] = 0;
}

void VOND_STRING::set(const char *text)
{
    if (!text) {
        clear();
        return;
    }
    set_bytes(text, text_length(text));
}

void VOND_STRING::set_int(int32_t value)
{
    if (!reserve(15))
        return;
    std::snprintf(buffer, static_cast<size_t>(allocated_size), "%d", value);
}

void VOND_STRING::set_short(int16_t value)
{
    if (!reserve(15))
        return;
    std::snprintf(buffer, static_cast<size_t>(allocated_size), "%hd", value);
}

void VOND_STRING::append_text(const char *text, bool newline)
{
    if (!text)
        return;
    const int32_t old_length = length();
    const int32_t text_size = text_length(text);
    const int32_t extra = text_size + (newline ? 1 : 0);
    if (extra > INT32_MAX - 1 - old_length)
        return;
    if (buffer && text >= buffer && text < buffer + allocated_size) {
        // Appending our own text: copy it before the buffer can move.
        VOND_STRING copy(text, 0);
        append_text(copy.c_str(), newline);
        return;
    }
    // Grown by at least half again, so that many appends to one string
    // copy it a few times rather than once each; a string without a buffer
    // takes what it needs, as setting the text would give it.
    const int32_t needed = old_length + extra + 1;
    if (!buffer) {
        if (!reserve(needed))
            return;
    } else if (needed > allocated_size) {
        const int32_t half = allocated_size / 2;
        const int32_t grown = allocated_size > INT32_MAX - half ? INT32_MAX : allocated_size + half;
        if (!reserve(needed > grown ? needed : grown) && !reserve(needed))
            return;
    }
    std::memcpy(buffer + old_length, text, static_cast<size_t>(text_size));
    if (newline)
        buffer[old_length + text_size] = '\n';
    buffer[old_length + extra] = 0;
}

void VOND_STRING::append_int(int32_t value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    append(digits);
}

VOND_STRING VOND_STRING::concat(const VOND_STRING &other) const
{
    return concat_text(other.buffer);
}

VOND_STRING VOND_STRING::concat_text(const char *text) const
{
    VOND_STRING result(buffer);
    if (!buffer)
        result.release();
    result.append(text);
    return result;
}

VOND_STRING concat_text_and_string(const char *text, const VOND_STRING &string)
{
    VOND_STRING result(text);
    if (!text)
        result.release();
    result.append(string.text());
    return result;
}

void VOND_STRING::set_base64(const void *bytes, int32_t count)
{
    if (!bytes || count <= 0)
        return;
    const int32_t encoded = base64_encode(bytes, count, nullptr, 0);
    if (encoded < 0 || !reserve(encoded + 1)) {
        release();
        return;
    }
    base64_encode(bytes, count, buffer, allocated_size);
}

int32_t VOND_STRING::length() const
{
    return text_length(buffer);
}

const char *VOND_STRING::text_from(int32_t position) const
{
    if (!buffer || position < 0 || position >= length())
        return EMPTY_TEXT;
    return buffer + position;
}

int32_t VOND_STRING::find_text(const char *needle, int32_t start, bool case_sensitive) const
{
    if (!buffer || !needle || !needle[0] || start < 0)
        return -1;
    const int32_t haystack_length = length();
    const int32_t needle_length = text_length(needle);
    if (start >= haystack_length)
        return -1;
    for (int32_t at = start; at + needle_length <= haystack_length; ++at) {
        int32_t i = 0;
        for (; i < needle_length; ++i) {
            auto a = static_cast<unsigned char>(buffer[at + i]);
            auto b = static_cast<unsigned char>(needle[i]);
            if (!case_sensitive) {
                a = ascii_lower(a);
                b = ascii_lower(b);
            }
            if (a != b)
                break;
        }
        if (i == needle_length)
            return at;
    }
    return -1;
}

int32_t VOND_STRING::find_last_text(const char *needle) const
{
    if (!buffer || !needle || !needle[0])
        return -1;
    const int32_t needle_length = text_length(needle);
    for (int32_t at = length() - needle_length; at >= 0; --at)
        if (std::memcmp(buffer + at, needle, static_cast<size_t>(needle_length)) == 0)
            return at;
    return -1;
}

VOND_STRING VOND_STRING::substring(int32_t start, int32_t end) const
{
    VOND_STRING result("");
    const int32_t size = length();
    if (end == -1)
        end = size - 1;
    if (!buffer || start < 0 || start >= size || end < start || end >= size)
        return result;
    result.set_bytes(buffer + start, end - start + 1);
    return result;
}

bool VOND_STRING::equals_text(const char *text) const
{
    if (!buffer || !text)
        return buffer == nullptr && text == nullptr;
    return std::strcmp(buffer, text) == 0;
}

int VOND_STRING::compare(const VOND_STRING &other, bool ignore_case) const
{
    return compare_bytes(buffer, other.buffer, ignore_case);
}

int VOND_STRING::compare_text(const char *text, bool ignore_case) const
{
    return compare_bytes(buffer, text, ignore_case);
}

void VOND_STRING::to_upper()
{
    if (buffer)
        for (char *c = buffer; *c; ++c)
            *c = static_cast<char>(upper_byte(static_cast<unsigned char>(*c)));
}

void VOND_STRING::to_lower()
{
    if (buffer)
        for (char *c = buffer; *c; ++c)
            *c = static_cast<char>(lower_byte(static_cast<unsigned char>(*c)));
}

void VOND_STRING::capitalise_words()
{
    if (!buffer)
        return;
    bool starts_word = true;
    for (char *c = buffer; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (starts_word)
            *c = static_cast<char>(upper_byte(byte));
        starts_word = is_ascii_space(byte) || byte == '-';
    }
}

void VOND_STRING::trim_left()
{
    if (!buffer)
        return;
    int32_t skip = 0;
    while (buffer[skip] && is_ascii_space(static_cast<unsigned char>(buffer[skip])))
        ++skip;
    if (skip > 0)
        std::memmove(buffer, buffer + skip, static_cast<size_t>(length() - skip) + 1);
}

void VOND_STRING::trim_right()
{
    if (!buffer)
        return;
    int32_t end = length();
    while (end > 0 && is_ascii_space(static_cast<unsigned char>(buffer[end - 1])))
        --end;
    buffer[end] = 0;
}

void VOND_STRING::trim()
{
    trim_right();
    trim_left();
}

void VOND_STRING::escape_html()
{
    if (!buffer)
        return;
    int64_t extra = 0;
    for (const char *c = buffer; *c; ++c) {
        if (const std::string_view entity = html_entity_of(*c); !entity.empty())
            extra += static_cast<int64_t>(entity.size()) - 1;
    }
    if (extra == 0)
        return;
    const int64_t size = length() + extra + 1;
    if (size > INT32_MAX)
        return;
    char *escaped = static_cast<char *>(std::malloc(static_cast<size_t>(size)));
    if (!escaped)
        return;
    char *out = escaped;
    for (const char *c = buffer; *c; ++c) {
        const std::string_view entity = html_entity_of(*c);
        if (entity.empty()) {
            *out++ = *c;
            continue;
        }
        std::memcpy(out, entity.data(), entity.size());
        out += entity.size();
    }
    *out = 0;
    std::free(buffer);
    buffer = escaped;
    allocated_size = static_cast<int32_t>(size);
}

bool VOND_STRING::erase(int32_t start, int32_t end)
{
    const int32_t size = length();
    if (end == -1)
        end = size - 1;
    if (!buffer || start < 0 || end < start || end >= size)
        return false;
    std::memmove(buffer + start, buffer + end + 1, static_cast<size_t>(size - end));
    return true;
}

bool VOND_STRING::replace_buffer(const char *head, int32_t head_length, const char *middle,
                                 int32_t middle_length, const char *tail)
{
    const int32_t tail_length = text_length(tail);
    const int64_t total = static_cast<int64_t>(head_length) + middle_length + tail_length + 1;
    if (total > INT32_MAX)
        return false;
    const int32_t size = total > minimum ? static_cast<int32_t>(total) : minimum;
    char *rebuilt = static_cast<char *>(std::malloc(static_cast<size_t>(size)));
    if (!rebuilt)
        return false;
    std::memcpy(rebuilt, head, static_cast<size_t>(head_length));
    std::memcpy(rebuilt + head_length, middle, static_cast<size_t>(middle_length));
    std::memcpy(rebuilt + head_length + middle_length, tail, static_cast<size_t>(tail_length) + 1);
    std::free(buffer);
    buffer = rebuilt;
    allocated_size = size;
    return true;
}

void VOND_STRING::insert_text(const char *text, int32_t position)
{
    if (!text || !text[0])
        return;
    if (is_empty()) {
        set(text);
        return;
    }
    const int32_t size = length();
    if (position < 0 || position > size)
        return;
    replace_buffer(buffer, position, text, text_length(text), buffer + position);
}

bool VOND_STRING::replace_next(const char *token, const char *replacement, int32_t *position)
{
    if (!token || !token[0] || is_empty() || !position)
        return false;
    if (*position < 0 || *position >= length())
        return false;
    const int32_t found = find_text(token, *position, true);
    if (found < 0)
        return false;
    if (!replacement)
        replacement = EMPTY_TEXT;
    const int32_t replacement_length = text_length(replacement);
    if (!replace_buffer(buffer, found, replacement, replacement_length,
                        buffer + found + text_length(token)))
        return false;
    *position = found + replacement_length;
    return true;
}

void VOND_STRING::replace_all(const char *token, const char *replacement)
{
    int32_t position = 0;
    while (replace_next(token, replacement, &position)) {
    }
}

bool VOND_STRING::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_bytes_with_length(buffer, length());
}

bool VOND_STRING::get_from_data_device(DATA_DEVICE *device)
{
    clear();
    int32_t size = 0;
    if (!device->get_length(&size))
        return false;
    if (size == 0)
        return true;
    const bool ok = device->read_growing(size, [this](int32_t needed) -> char * {
        return reserve(needed + 1) ? buffer : nullptr;
    });
    if (!ok) {
        clear();
        device->failed = true;
        return false;
    }
    buffer[size] = 0;
    return true;
}

void obfuscate_string(VOND_STRING *string)
{
    if (string->is_empty())
        return;
    const int32_t size = string->length();
    if (size > INT32_MAX / 2)
        return;
    std::vector<unsigned char> framed(static_cast<size_t>(size) + 2);
    RANDOM_GENERATOR *generator = platform_random();
    const auto first = static_cast<unsigned char>(random_in_range(256, generator, 1));
    const auto last = static_cast<unsigned char>(random_in_range(256, generator, 1));
    framed[0] = first;
    framed[framed.size() - 1] = last;
    const char *text = string->text();
    for (int32_t i = 0; i < size; ++i) {
        const unsigned char before = framed[static_cast<size_t>(i)];
        framed[static_cast<size_t>(i) + 1] =
            static_cast<unsigned char>(static_cast<unsigned char>(text[i]) ^ scramble_key(first, last, before, i));
    }
    string->set_base64(framed.data(), static_cast<int32_t>(framed.size()));
}

void deobfuscate_string(VOND_STRING *string)
{
    if (string->is_empty())
        return;
    const int32_t decoded = base64_decode(string->text(), nullptr, 0);
    if (decoded < 3)
        return;
    std::vector<unsigned char> framed(static_cast<size_t>(decoded));
    base64_decode(string->text(), framed.data(), decoded);
    const unsigned char first = framed[0];
    const unsigned char last = framed[framed.size() - 1];
    std::vector<char> text(static_cast<size_t>(decoded) - 1);
    for (int32_t i = 0; i < decoded - 2; ++i) {
        const unsigned char before = framed[static_cast<size_t>(i)];
        text[static_cast<size_t>(i)] =
            static_cast<char>(framed[static_cast<size_t>(i) + 1] ^ scramble_key(first, last, before, i));
    }
    text[text.size() - 1] = 0;
    string->set(text.data());
}
