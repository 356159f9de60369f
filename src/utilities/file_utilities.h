// file_utilities.h - small shared routines: file questions, file-name
// cleaning, choosing files in a folder, shortening paths for display,
// escaping texts, parsing amounts, opening addresses, and sorting helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

class FOLDER;
class PTRARRAY;
class VOND_STRING;

// Files and folders.

// The folder holding a shipped data file: "$MYCUSTDATA/<folder>" when the
// user's copy has the file, else "$MYAPPDATA/<folder>", where the program
// installed it. The name must be a plain file name; folder may hold "/".
// False, with where untouched, when neither has it.
bool find_installed_data_file(const char *folder, const char *name, FOLDER *where);

// Whether "$SAVEDGAMES" holds the sub-folder name, ".lg" appended unless the
// name holds it (in any case). Names with a separator or ".." never do.
bool saved_game_exists(const char *name);
bool get_file_size(const char *file_name, const FOLDER &folder, int64_t *size);
// Last write, seconds since 1970.
bool get_file_modification_time(const char *file_name, const FOLDER &folder, int64_t *time);
// The local date and time of the last write; the date is cleared first.
bool get_file_date(const char *file_name, CALENDAR_DATE *date, const FOLDER &folder);
// The date the file chooser shows.
extern CALENDAR_DATE file_chooser_date;
void set_global_date_from_time(int64_t seconds_since_1970);
// Deletes the files (not folders, not hidden ones) matching pattern in the
// listing's match mode; false when a deletion fails.
bool delete_files_in_folder(int32_t match_mode, const FOLDER &folder, const char *pattern);
// Renames matching files whose extension (from the last ".", dot included)
// equals old_extension ignoring case to end in new_extension instead. An
// existing file of the new name is replaced with overwrite, else the file is
// passed over. False for a null extension or a failed move.
bool change_file_extensions(const FOLDER &folder, const char *old_extension,
                            const char *new_extension, const char *pattern, int32_t match_mode,
                            bool overwrite);
// One of the ".png" files beginning with prefix (ignoring case), drawn with
// the game's generator; empty when there is none. Always true.
bool pick_random_png_file(const char *prefix, const FOLDER &folder, VOND_STRING *name);
// The small-letter name that follows current_name among the files beginning
// with prefix and ending with ending (ignoring case), sorted; wraps round;
// the first when current_name is empty or not among them; empty for none.
VOND_STRING get_next_file_name_with_prefix(const FOLDER &folder, const char *prefix,
                                           const char *ending, const char *current_name);
// Replaces in place each of " ' / \ : * ? < > | & , CR LF TAB (and the blank
// with replace_blanks) by "_".
void make_valid_file_name(char *text, bool replace_blanks);
// A display form no longer than max_length where possible: folder names
// after the first two become "..."; the file name always stays.
VOND_STRING shorten_path_text(const char *path, int max_length);

// Texts. Each routine hands out the next string of its own ring (3 strings,
// 16 for sanitize_text_for_export).
const char *html_escape_text(const char *text);     // report pages
const char *html_escape_text_b(const char *text);   // XML export and online data
const char *encode_spaces_for_url(const char *text);
// Double quotes become apostrophes and commas blanks, for comma-separated export.
const char *sanitize_text_for_export(const char *text);
// Percent-encoding of the text's UTF-8 form; letters, digits and "-_.~" stay.
VOND_STRING url_encode_text(const char *text);
// Drops "$ , / ." and reads the integer at the start, divided by divisor and
// rounded half away from zero; 0 for a null or empty text.
int parse_int_ignoring_symbols(const char *text, double divisor);
// Drops "$ , /" and reads a number, divided by divisor.
double parse_double_ignoring_symbols(const char *text, double divisor);

// Opening an address in the browser.

// The application's "my_browser_exe" and "my_browser_cmd" settings, handed
// over when the settings are read.
void set_web_browser_settings(const char *browser_exe, const char *browser_cmd);
// "my_browser_cmd" as arguments: split at blanks and tabs; a double-quoted
// stretch is part of one argument (quotes removed); nothing else is special.
std::vector<std::string> split_browser_arguments(const char *command);
// Only "http://" and "https://" addresses (any case) without control
// characters open; any other is logged and dropped. Logs the address, turns
// "\" into "/" and starts the browser program with its arguments and the
// address (a double quote in it as %22), without a shell and without
// waiting; with no browser set, the desktop's handler opens it once the
// main window exists.
void open_url_in_web_browser(const char *address);
// A page the program wrote itself (the help's): "file://" and the file's
// path, when the name is a plain file name and the file is in the folder.
void open_local_page_in_web_browser(const FOLDER &folder, const char *file_name);

// Sorting.

// Byte-wise order, a null text first: 1, -1 or 0; signs swapped when not
// ascending.
int compare_texts_for_sort(const char *first, const char *second, bool ascending);
// A random order from the game's generator, for a sort that shuffles; a
// stable merge sort with it is no fair shuffle, so new code calls
// shuffle_pointer_array.
int16_t compare_randomly(const void *first, const void *second, intptr_t flag);
// Fisher-Yates with the game's generator: the same seed, the same order.
// swap(i, j) exchanges two of the count elements.
template <typename SWAP> void shuffle_positions(int32_t count, SWAP swap)
{
    for (int32_t i = count - 1; i > 0; --i)
        swap(i, static_cast<int32_t>(get_random_in_range(0, i)));
}
void shuffle_pointer_array(PTRARRAY *array);
template <typename T> void shuffle_pointer_array(OWNED_PTRARRAY<T> *array)
{
    if (array)
        shuffle_positions(array->count(), [array](int32_t a, int32_t b) { array->swap(a, b); });
}
