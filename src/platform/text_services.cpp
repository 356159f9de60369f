// text_services.cpp - HTTP dates, accent folding and the translation lookup.
#include "platform/text_services.h"

#include <cstdio>
#include <cstring>

namespace {

// Sunday is 0, as http_date computes it. Fixed English names keep the date independent of the
// locale.
const char *const DAY_NAMES[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const MONTH_NAMES[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 to a proleptic Gregorian date; works for any 64-bit
// day count without the C library's time zone or range limits.
void civil_from_days(int64_t days, int64_t *year, int *month, int *day)
{
    // Moves day 0 to 1 March of year 0, so that a leap day falls at the end of a counted year.
    days += 719468;
    // An era is 400 years, 146097 days. The subtraction rounds negative days down: -1 gives era
    // -1, not 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t day_of_era = days - era * 146097;
    // Takes out the leap days before dividing, giving 0 to 399.
    const int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // 0 is March and 11 February; five months from March have 153 days. January and February
    // belong to the next calendar year, hence the added 1.
    const int64_t month_index = (5 * day_of_year + 2) / 153;
    *day = int(day_of_year - (153 * month_index + 2) / 5 + 1);
    *month = int(month_index < 10 ? month_index + 3 : month_index - 9);
    *year = year_of_era + era * 400 + (*month <= 2 ? 1 : 0);
}

// Plain division rounds towards zero: -1 / 86400 is 0, but that second belongs to day -1.
int64_t floor_div(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Folded texts of 0xC0 to 0xFF; "?" where no base letter is given. The
// capital Y with acute folds to "Y" alone, like its small letter.
const char *const FOLDED_HIGH[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C",     // C0-C7
    "E", "E", "E", "E", "I", "I", "I", "I",      // C8-CF
    "D", "N", "O", "O", "O", "O", "O", "?",      // D0-D7
    "O", "U", "U", "U", "U", "Y", "?", "?",      // D8-DF
    "a", "a", "a", "a", "a", "a", "ae", "c",     // E0-E7
    "e", "e", "e", "e", "i", "i", "i", "i",      // E8-EF
    "d", "n", "o", "o", "o", "o", "o", "?",      // F0-F7
    "o", "u", "u", "u", "u", "y", "p", "?",      // F8-FF
};

unsigned char lower_ascii(unsigned char character)
{
    return (character >= 'A' && character <= 'Z') ? character + ('a' - 'A') : character;
}

}  // namespace

// The result is a static buffer that the next call overwrites. 0 gives "Thu, 01 Jan 1970 00:00:00
// GMT".
const char *http_date(int64_t seconds_since_1970)
{
    static char text[64];
    const int64_t days = floor_div(seconds_since_1970, 86400);
    int64_t seconds_of_day = seconds_since_1970 % 86400;   // no product that could overflow
    if (seconds_of_day < 0)
        seconds_of_day += 86400;
    int64_t year = 0;
    int month = 0;
    int day = 0;
    civil_from_days(days, &year, &month, &day);
    // days % 7 is -6 to 6, so adding 11 (Thursday's 4 plus 7) keeps the sum positive: day -1 gives
    // 3, Wednesday.
    const int weekday = int(((days % 7) + 11) % 7);   // 1970-01-01 was a Thursday
    std::snprintf(text, sizeof text, "%s, %02d %s %04lld %02d:%02d:%02d GMT", DAY_NAMES[weekday], day,
                  MONTH_NAMES[month - 1], static_cast<long long>(year), int(seconds_of_day / 3600),
                  int(seconds_of_day / 60 % 60), int(seconds_of_day % 60));
    return text;
}

// A buffer needs 3 bytes, for "AE" and its terminator. Null selects a shared static one. 0x80 to
// 0xBF give "?".
const char *fold_accented_char(char *buffer, unsigned char character)
{
    static char static_buffer[4];
    char *out = buffer ? buffer : static_buffer;
    if (character < 128) {
        out[0] = char(character);
        out[1] = 0;
    } else if (character >= 0xC0) {
        std::strcpy(out, FOLDED_HIGH[character - 0xC0]);
    } else {
        std::strcpy(out, "?");
    }
    return out;
}

// Needs 1023 bytes of output: a character is added while length is at most 1020 and may add two.
// The rest is cut silently. The texts must not overlap, as output is written before source is
// read.
void fold_accented_text(const char *source, char *output)
{
    size_t length = 0;
    output[0] = 0;
    if (!source)
        return;
    char folded[4];
    for (const char *at = source; *at && length <= 1020; ++at) {
        fold_accented_char(folded, static_cast<unsigned char>(*at));
        const size_t folded_length = std::strlen(folded);
        std::memcpy(output + length, folded, folded_length + 1);
        length += folded_length;
    }
}

// Null and empty are equal and sort first. Characters without a base letter all fold to "?" and
// compare equal.
int compare_text_accent_folded(const char *left, const char *right, bool ignore_case)
{
    const bool left_empty = !left || !*left;
    const bool right_empty = !right || !*right;
    if (left_empty)
        return right_empty ? 0 : -1;
    if (right_empty)
        return 1;
    char left_folded[4];
    char right_folded[4];
    // Folds are compared position by position, not as whole texts: the single character 0xC6 folds
    // to "AE" but sorts after the text "AE", whose first character is only "A".
    for (size_t i = 0;; ++i) {
        if (!left[i])
            return right[i] ? -1 : 0;
        if (!right[i])
            return 1;
        fold_accented_char(left_folded, static_cast<unsigned char>(left[i]));
        fold_accented_char(right_folded, static_cast<unsigned char>(right[i]));
        for (size_t k = 0;; ++k) {
            unsigned char a = static_cast<unsigned char>(left_folded[k]);
            unsigned char b = static_cast<unsigned char>(right_folded[k]);
            if (ignore_case) {
                a = lower_ascii(a);
                b = lower_ascii(b);
            }
            if (a != b)
                return a < b ? -1 : 1;
            // Both folds ended together; unequal lengths have already differed at the terminator.
            if (!a)
                break;
        }
    }
}

const char *lookup_translation(const char *text, bool *found)
{
    if (found)
        *found = false;
    return text;
}
