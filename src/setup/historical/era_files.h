// era_files.h - the yearly text files kept beside the historical database
// in "$MYCUSTDATA/database", and the one way they are read: one line per
// year, comma-separated fields counted from 0.
#pragma once

#include <cstdint>
#include <memory>

#include "utilities/text_routines.h"

class TEXT_FILE;

constexpr const char *ERA_STATS_FILE = "era_stats.txt";
constexpr const char *ERA_FIELDING_FILE = "era_fielding.txt";
constexpr const char *ERA_BALLPARKS_FILE = "era_ballparks.txt";
constexpr const char *ERA_FINANCIALS_FILE = "financials.txt";
constexpr const char *ERA_MODIFIERS_FILE = "era_modifiers.txt";
constexpr const char *TOTAL_MODIFIERS_FILE = "total_modifiers.txt";
constexpr const char *TOTAL_MODIFIERS_NEUTRALIZED_FILE = "total_modifiers_neutralized.txt";

// Longest line each reader takes; the rest of a longer line reads as the
// next line.
constexpr int ERA_LINE_LIMIT = 1024;
constexpr int ERA_FINANCIALS_LINE_LIMIT = 255;
constexpr int TOTAL_MODIFIERS_LINE_LIMIT = 4096;

// Opens the file of the era folder in the mode given (the folder is created
// when missing). When the folder root or the folder cannot be reached, a
// non-null log_tag logs why under that tag; a file that does not open is
// never logged. False when the file is not open.
bool open_era_file(const char *name, int32_t mode, const char *log_tag, TEXT_FILE *file);

// The next line of at most limit characters that is not empty, as a field
// list; null at the end of the file.
std::unique_ptr<CSV_FIELD_LIST> read_era_line(TEXT_FILE *file, int limit);

// The first line whose field 0 is year; null when the file does not open or
// has no such line. With last_line_stands_in, the file's last line stands
// in for a missing year (null only for a file without lines), and
// *year_found tells which it was.
std::unique_ptr<CSV_FIELD_LIST> find_era_year_line(const char *name, const char *log_tag, int32_t year, int limit,
                                                   bool last_line_stands_in = false, bool *year_found = nullptr);

// Field n as a whole number or a decimal; a missing or empty field is 0.
int32_t era_int(const CSV_FIELD_LIST *fields, int n);
double era_double(const CSV_FIELD_LIST *fields, int n);
