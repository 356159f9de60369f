// number_text.h - numbers, rates, ordinals and sizes as texts, without allocating.
#pragma once

#include <cstdarg>
#include <cstdint>

class VOND_STRING;

constexpr int NUMBER_TEXT_RING_SIZE = 20;
constexpr int NUMBER_TEXT_LENGTH = 128;
constexpr int SHARED_URL_BUFFER_SIZE = 32768;
constexpr int INT_TEXT_RING_SIZE = 16;

// The plain formatters take the next of twenty buffers, so a text stays valid
// until twenty further texts have been made by any user of the ring. Code
// with a format of its own takes buffers through format() or next_buffer().
class NUMBER_TEXT_RING {
public:
    char *next_buffer();   // advances first, then hands out that buffer
    const char *format(const char *format, ...) __attribute__((format(printf, 2, 3)));
    const char *format_list(const char *format, va_list arguments);
    void clear();

private:
    char buffers[NUMBER_TEXT_RING_SIZE][NUMBER_TEXT_LENGTH] = {};
    int32_t index = 0;
};

extern NUMBER_TEXT_RING number_text_ring;

// Report and box-score writers build file names and line pieces here.
extern char shared_url_buffer[SHARED_URL_BUFFER_SIZE];
// Appends the whole text when it fits (the buffer keeps its terminator);
// false, buffer unchanged, when it does not.
bool append_to_shared_url_buffer(const char *text);

void init_number_text_ring();   // once at start-up: empties the ring and shared_url_buffer

const char *short_to_text(int16_t value);
const char *char_to_text(int8_t value);
const char *ushort_to_text(uint16_t value);
const char *uchar_to_text(uint8_t value);
const char *long_to_text(int32_t value);
const char *ulong_to_text(uint32_t value);
const char *double_to_text_0(double value);
const char *double_to_text_1(double value);
const char *double_to_text_2(double value);
const char *double_to_text_3(double value);
const char *double_to_text_4(double value);
const char *double_to_text_16(double value);
// Batting-average style: a value in [0, 1) loses its leading zero (".300").
const char *rate_to_text_1(double value);
const char *rate_to_text_2(double value);
const char *rate_to_text_3(double value);
const char *rate_to_text_4(double value);
const char *long_to_ordinal_text(int32_t value);   // "1st", "22nd", "113th"

const char *ordinal_suffix(int32_t value);   // "st", "nd", "rd" or "th"
const VOND_STRING &get_ordinal_text(int32_t value);   // one static string
VOND_STRING &int_text_ring(int32_t value);   // next of INT_TEXT_RING_SIZE strings

// "%.*f"; every precision but 1 and 2 drops a leading zero (".300"); a
// negative that rounds to zero has no sign.
VOND_STRING double_to_string(double value, int precision);
VOND_STRING get_number_with_commas(int32_t value);   // "-1,234,567"
VOND_STRING &get_approx_meters_text(int32_t value);  // "~1500 m"; ring of 3
VOND_STRING get_byte_size_text(int64_t size);        // "1023 bytes", "1.50 MB"
VOND_STRING append_half_sign(const char *text);      // text and the one-half sign
void set_string_to_char(char character, VOND_STRING *string);
