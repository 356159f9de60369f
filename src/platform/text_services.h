// text_services.h - small text services: the HTTP date, accent folding for
// name sorting and the translation lookup.
#pragma once

#include <cstdint>

// "Sun, 06 Nov 1994 08:49:37 GMT" of a time in seconds since 1970, in UTC.
// The text lives in a static buffer until the next call.
const char *http_date(int64_t seconds_since_1970);

// The base-letter text of a Latin-1 character: "A" for the A with accents,
// "AE" for the ligature, "?" for other characters from 128 up, characters
// below 128 themselves. Written into buffer (at least 4 bytes) or, when
// buffer is null, into a static one.
const char *fold_accented_char(char *buffer, unsigned char character);

// Writes the folded text of source into output; appending stops once the
// output holds more than 1020 characters, so output needs
// FOLDED_TEXT_BUFFER_SIZE bytes.
constexpr int FOLDED_TEXT_BUFFER_SIZE = 1024;
void fold_accented_text(const char *source, char *output);

// -1, 0 or 1 comparing the texts character by character on their folded
// forms; null counts as empty.
int compare_text_accent_folded(const char *left, const char *right, bool ignore_case);

// The program keeps no translation table: the text itself comes back and
// *found is cleared.
const char *lookup_translation(const char *text, bool *found);
