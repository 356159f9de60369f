// table_row_comparisons.cpp - how browser table rows order by each kind of
// column.
#include "utilities/sorting/table_row_comparisons.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/text_services.h"

namespace {

// Reads the cells of two rows, settles their ascending order, then lets directed turn the result
// round for a descending sort. Empty and unreadable cells are placed before that turn, so they
// change ends with the direction as well. The element must not be null here; text_of is the
// reading that accepts null.
const TABLE_ROW_SORT_KEY &as_key(const void *element) { return *static_cast<const TABLE_ROW_SORT_KEY *>(element); }

// A null element and a null text both read as "", so callers can look at the first character
// without a check of their own.
const char *text_of(const void *element) { return element && as_key(element).text ? as_key(element).text : ""; }

// Reduces the difference before it is narrowed to 16 bits: 0.4 would otherwise become 0, and 70000
// would not fit.
int sign(double difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

int16_t directed(int order, intptr_t descending) { return static_cast<int16_t>(descending != 0 ? -order : order); }

// Readable cells by their own order; an unreadable one after every
// readable one, equal to another unreadable one.
template <typename ORDER> int with_unreadable_last(bool readable_a, bool readable_b, ORDER order)
{
    if (readable_a && readable_b)
        return order();
    return readable_a == readable_b ? 0 : readable_a ? -1 : 1;
}

// Only the length is tested. It also guarantees that the date order can read offsets 0 to 9 inside
// the text.
bool is_date(const char *text) { return std::strlen(text) == 10; }

// The match is exact, including case. Any other text gets 0 and so sorts ahead of "C".
int position_rank(const char *text)
{
    static const char *const positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int i = 0; i < 8; ++i)
        if (std::strcmp(text, positions[i]) == 0)
            return i + 1;
    return 0;
}

// The text must not be empty, because the search starts at its second character. The letter must
// be given in lower case.
bool contains_after_first(const char *text, char letter)
{
    for (const char *c = text + 1; *c; ++c)
        if (std::tolower(static_cast<unsigned char>(*c)) == letter)
            return true;
    return false;
}

// A leading digit is enough; the rest of the cell is not examined.
bool is_height(const char *text) { return std::isdigit(static_cast<unsigned char>(text[0])) != 0; }

}   // namespace

// The key keeps the caller's pointer, so the cell text must outlive it. "1,250.5" reads as 1250.5,
// and a null cell or one that does not start with a number reads as 0.
TABLE_ROW_SORT_KEY make_table_row_sort_key(const char *cell_text)
{
    TABLE_ROW_SORT_KEY key;
    key.text = cell_text;
    char digits[64];
    size_t length = 0;
    // Stops at 63 kept characters, which leaves room for the ending zero.
    for (const char *c = cell_text ? cell_text : ""; *c && length + 1 < sizeof digits; ++c)
        if (*c != ',')
            digits[length++] = *c;
    digits[length] = '\0';
    key.number = std::strtod(digits, nullptr);
    return key;
}

// "$1,500k" becomes "1500k", reads as 1500 and is scaled to 1,500,000; "$2m" gives 2,000,000. The
// letter is looked for in the original text, and a k is tried before an m.
double table_money_value(const char *text)
{
    if (!text || !*text)
        return 0;
    char digits[64];
    size_t length = 0;
    bool dollar_seen = false;
    for (const char *c = text; *c && length + 1 < sizeof digits; ++c) {
        // Only the first dollar sign is dropped; a second one stays and ends the number there.
        if (*c == ',' || (*c == '$' && !dollar_seen)) {
            dollar_seen = dollar_seen || *c == '$';
            continue;
        }
        digits[length++] = *c;
    }
    digits[length] = '\0';
    double value = std::strtod(digits, nullptr);
    if (contains_after_first(text, 'k'))
        value *= 1000;
    else if (contains_after_first(text, 'm'))
        value *= 1000000;
    return value;
}

// 6'2" gives 602 and 6' gives 600. Without an apostrophe the whole text counts as inches, so 72"
// gives 72. Inches count only when the closing double quote is present.
int32_t table_height_value(const char *text)
{
    if (!text || !*text)
        return 0;
    const char *apostrophe = std::strchr(text + 1, '\'');
    const int32_t feet = apostrophe ? std::atoi(text) : 0;
    int32_t inches = 0;
    if (std::strchr(text + 1, '"'))
        inches = std::atoi(apostrophe ? apostrophe + 1 : text);
    return feet * 100 + inches;
}

// Uses the number stored in the key, so nothing is parsed during the sort. A cell without a number
// takes part as 0.
int16_t compare_table_rows_by_number(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    return directed(sign(as_key(a).number - as_key(b).number), descending);
}

int16_t compare_table_rows_by_text(const void *a, const void *b, intptr_t descending)
{
    const char *text_a = text_of(a);
    const char *text_b = text_of(b);
    return directed(with_unreadable_last(*text_a != '\0', *text_b != '\0',
                                         [&] { return compare_text_accent_folded(text_a, text_b, true); }),
                    descending);
}

// Fixed-width digits order the same as bytes and as numbers, so no parsing is needed: 31/12/2012
// comes before 01/01/2013 because the year decides first.
int16_t compare_table_rows_by_date(const void *a, const void *b, intptr_t descending)
{
    const char *text_a = text_of(a);
    const char *text_b = text_of(b);
    return directed(with_unreadable_last(is_date(text_a), is_date(text_b),
                                         [&] {
                                             // Year (7-10), month (4-5), day (1-2), 1-based.
                                             static constexpr std::pair<int, int> parts[] = {{6, 4}, {3, 2}, {0, 2}};
                                             for (const auto &[from, count] : parts) {
                                                 const int order = std::memcmp(text_a + from, text_b + from,
                                                                               static_cast<size_t>(count));
                                                 if (order != 0)
                                                     return order < 0 ? -1 : 1;
                                             }
                                             return 0;
                                         }),
                    descending);
}

int16_t compare_table_rows_by_money(const void *a, const void *b, intptr_t descending)
{
    const char *text_a = text_of(a);
    const char *text_b = text_of(b);
    // Empty cells are settled here because table_money_value would read them as 0, the same as
    // "$0".
    if (!*text_a || !*text_b)
        return directed(!*text_a == !*text_b ? 0 : !*text_a ? -1 : 1, descending);
    return directed(sign(table_money_value(text_a) - table_money_value(text_b)), descending);
}

int16_t compare_table_rows_by_height(const void *a, const void *b, intptr_t descending)
{
    const char *text_a = text_of(a);
    const char *text_b = text_of(b);
    return directed(with_unreadable_last(is_height(text_a), is_height(text_b),
                                         [&] {
                                             // Feet weigh 100 each, so 5'11" (511) stays below
                                             // 6'0" (600).
                                             const int32_t height_a = table_height_value(text_a);
                                             const int32_t height_b = table_height_value(text_b);
                                             return height_a < height_b ? -1 : height_a > height_b ? 1 : 0;
                                         }),
                    descending);
}

// Positions outside the list all share rank 0: they equal one another and come before "C"
// ascending, while empty cells come last.
int16_t compare_table_rows_by_position(const void *a, const void *b, intptr_t descending)
{
    const char *text_a = text_of(a);
    const char *text_b = text_of(b);
    return directed(with_unreadable_last(*text_a != '\0', *text_b != '\0',
                                         [&] {
                                             const int rank_a = position_rank(text_a);
                                             const int rank_b = position_rank(text_b);
                                             return rank_a < rank_b ? -1 : rank_a > rank_b ? 1 : 0;
                                         }),
                    descending);
}
