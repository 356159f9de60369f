// text_routines.h - small text routines: delimited fields, splitting, digit
// tests, accent-blind search, path pieces and address paths.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

// Delimited fields.

// Reads the comma-separated fields of one line in turn. With start the
// cursor goes to the beginning of line; without it the cursor steps over the
// comma it stands on (false at the end of the text). Double quotes are
// dropped from the field; commas inside quotes still separate. A null field
// only moves the cursor. The cursor is one program-wide position, so line
// must stay alive and unchanged until its last field is read.
bool get_next_csv_field(const char *line, VOND_STRING *field, bool start);

// The field of index (0 first) of text. A field counts only when a delimiter
// follows it, so callers append one to each line. One double quote is taken
// from each end; an empty field gives false. A null delimiter keeps the one
// given last.
bool get_field_text(const char *delimiter, int index, const VOND_STRING &text, VOND_STRING *result);
// A missing field converts as the empty text (0).
int get_field_as_int(int index, const VOND_STRING &text, const char *delimiter);
int get_csv_field_as_long(int index, const VOND_STRING &text);
double get_csv_field_as_double(int index, const VOND_STRING &text);

// Field lists: the fields of one comma-separated line, field 0 first, each
// an owned text. A list keeps no cursor, so two can be read at once.
using CSV_FIELD_LIST = OWNED_PTRARRAY<VOND_STRING>;

// A new list (grow step 15) filled from line by split_csv_line.
std::unique_ptr<CSV_FIELD_LIST> make_csv_field_list(VOND_STRING *line);
// Empties the list, then a comma inside double quotes becomes "/" in line
// itself and the line is cut at every comma, double quotes dropped: n
// commas give n + 1 fields, an empty line one empty field. A field keeps at
// most 2047 characters. A null line leaves the list empty.
void split_csv_line(CSV_FIELD_LIST *list, VOND_STRING *line);
// Field n, or one shared empty text when n is out of range or list is null.
const VOND_STRING &get_csv_field(const CSV_FIELD_LIST *list, int n);
// Deletes every field; the count becomes 0.
void clear_csv_field_list(CSV_FIELD_LIST *list);
// Deletes every field and releases the list's storage; the owner deletes
// the list itself.
void free_csv_field_list(CSV_FIELD_LIST *list);

// Lists and tests.

// Appends every piece between delimiters, empty ones included, and the last
// piece when it is not empty. Only the first character of delimiter counts.
void split_text(const char *text, const char *delimiter, OWNED_PTRARRAY<VOND_STRING> *list);
// Appends each comma-separated piece trimmed and read with atol; the last
// piece only when it is not blank.
void split_comma_number_list(const char *text, OWNED_PTRARRAY<int32_t> *list);
// Stores up to four runs of digits, each once a non-digit follows it; all
// four are -1 first unless the text is empty. Digits ending the text are not
// stored ("12:34" stores 12 only).
void parse_four_numbers(const char *text, int *first, int *second, int *third, int *fourth);
bool is_digit_string(const char *text);   // false for null or empty
bool is_hex_string(const char *text);
// Position of pattern in text, both folded to unaccented capitals and cut to
// 511 characters; -1 when absent or either is null.
int16_t find_text_position_ignore_case(const char *text, const char *pattern);
// toupper below 224; Latin-1 small letters with accents to their capitals.
char to_upper_latin1(char character);
// The text with every character through to_upper_latin1.
std::string upper_cased_latin1(std::string text);

// Placeholders ("%t") and their values.
using TEXT_PLACEHOLDERS = std::vector<std::pair<const char *, std::string>>;
// Each placeholder replaced at its first occurrence, in one pass, so that
// no value is read again as a placeholder. Where two start alike, the
// longer comes first in the list.
std::string fill_placeholders_once(const char *text, const TEXT_PLACEHOLDERS &placeholders);

// Paths and addresses ("\" and "/" both separate).

inline bool is_path_separator(char c) { return c == '/' || c == '\\'; }
// The path's last separator; null when it has none.
const char *last_path_separator(const char *path);

// The folder part with its last separator, in a shared buffer valid until
// the next call; empty when the path has no separator.
const char *get_path_folder_with_separator(const char *path);
// Points into path after its last separator; the whole path without one.
const char *get_path_file_name(const char *path);
// The file name without folder and without the extension from its last ".".
void get_file_base_name(const char *path, VOND_STRING *result);
// Points after the last "."; the empty text without one.
const char *get_file_extension(const char *name);
void get_file_extension_string(VOND_STRING *result, const char *name, bool with_dot);
// Trims the address, appends "/" (unless there) and component, and with
// trailing_slash a last "/"; then "\" becomes "/" and "//" becomes "/" in one
// left-to-right pass. For server folder paths, not full addresses.
void append_url_path(VOND_STRING *address, const char *component, bool trailing_slash);
// The text percent-encoded: every byte outside the unreserved set (and
// outside "/" with keep_slash) written as %XX, so that it stands as one
// query value or path.
std::string percent_encode(const std::string &text, bool keep_slash = false);
