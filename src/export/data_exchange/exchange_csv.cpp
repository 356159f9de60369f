// exchange_csv.cpp - rows of the exchange files out and in, the level
// factors and the pitch grades.
#include "export/data_exchange/exchange_csv.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

// Builds rows of comma-separated text and reads them back, with two small lookups beside them. A
// row is gathered value by value in one string, finish() ends it with eol, and the writer sends it
// out while remembering any failure. Reading loads a file completely into split rows with their
// line numbers; exchange_rows_are_whole then judges the header and the last row, and the exchange_
// accessors convert single fields by index. The level factors and pitch grades depend on their
// argument alone.
EXCHANGE_ROW &EXCHANGE_ROW::text(const char *value)
{
    line += sanitize_text_for_export(value ? value : "");
    line += ',';
    return *this;
}

EXCHANGE_ROW &EXCHANGE_ROW::number(int64_t value)
{
    line += std::to_string(value);
    line += ',';
    return *this;
}

EXCHANGE_ROW &EXCHANGE_ROW::decimal(double value, int places)
{
    line += double_to_string(value, places).c_str();
    line += ',';
    return *this;
}

EXCHANGE_ROW &EXCHANGE_ROW::fixed(double value, int places)
{
    // Holds 63 characters and the terminator; snprintf cuts a longer result instead of writing
    // past the end.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    line += buffer;
    line += ',';
    return *this;
}

// A row of text "Ann" and number 3 comes out as "Ann,3,eol". The line break is not included, since
// write_line appends it.
std::string EXCHANGE_ROW::finish()
{
    std::string done = std::move(line);
    // A moved-from string has no guaranteed content, so the clear is what lets the same row object
    // be filled again.
    line.clear();
    done += "eol";
    return done;
}

EXCHANGE_FILE_WRITER::EXCHANGE_FILE_WRITER(const FOLDER &folder, const char *name)
    : file(open_text_file(folder, name, TEXT_FILE_WRITE))
{
}

// A failure met here cannot be reported, so a caller that needs the outcome calls close() itself
// first.
EXCHANGE_FILE_WRITER::~EXCHANGE_FILE_WRITER()
{
    close();
}

bool EXCHANGE_FILE_WRITER::write_line(const std::string &line)
{
    // The failure flag is never reset: after one failed write every later call returns false, even
    // if its own text was written. This lets callers ignore single results and test close() once.
    if (!file || !file->write_text((line + "\n").c_str()))
        failed = true;
    return !failed;
}

bool EXCHANGE_FILE_WRITER::write_row(EXCHANGE_ROW &row)
{
    return write_line(row.finish());
}

bool EXCHANGE_FILE_WRITER::close()
{
    // A file that did not open is passed over here, so is_open() is the test for that case.
    if (file && !close_text_file(file))
        failed = true;
    return !failed;
}

namespace {

// Accepts one optional sign and then digits only: "+12" passes, while "", "-" and "1.5" fail. The
// size of the number is not checked.
bool is_whole_number(const char *text)
{
    if (*text == '-' || *text == '+')
        ++text;
    if (!*text)
        return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return false;
    }
    return true;
}

}  // namespace

EXCHANGE_READ read_exchange_rows(const FOLDER &folder, const char *name, bool stop_at_empty, bool numbered_rows,
                                 EXCHANGE_ROWS *rows, std::string *error)
{
    rows->rows.clear();
    rows->line_numbers.clear();
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, name, TEXT_FILE_READ);
    if (!file)
        return EXCHANGE_READ::NOT_OPENED;
    // Every damaged exit goes through here, so the caller never gets the rows read before the bad
    // line.
    auto damaged = [&](int32_t line_number, const char *what) {
        *error = std::string(name) + " line " + std::to_string(line_number) + ": " + what;
        rows->rows.clear();
        rows->line_numbers.clear();
        close_text_file(file);
        return EXCHANGE_READ::DAMAGED;
    };
    char buffer[EXCHANGE_LINE_BUFFER_SIZE];
    int32_t line_number = 0;
    while (file->read_line(buffer, sizeof buffer)) {
        // Counted before any line is skipped, so reported numbers match the file with its comment
        // lines included.
        ++line_number;
        if (file->line_was_cut())
            return damaged(line_number, "the line is longer than 4095 characters");
        // Must come before the skip below, because the header itself begins with "/".
        if (line_number == 1)
            rows->has_header = buffer[0] == '/' && buffer[1] == '/';
        if (buffer[0] == '/')
            continue;
        if (stop_at_empty && buffer[0] == '\0')
            break;
        VOND_STRING line(buffer);
        std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
        // An empty line is exempt from the number test and, unless stop_at_empty is set, becomes a
        // row of its own.
        if (numbered_rows && buffer[0] != '\0' && !is_whole_number(get_csv_field(fields.get(), 0).c_str()))
            return damaged(line_number, "the first field is not a whole number");
        rows->rows.push_back(std::move(fields));
        rows->line_numbers.push_back(line_number);
    }
    // The loop ends alike at the end of the file and on a read error; this separates the two. The
    // line that failed was not counted yet, hence the + 1.
    if (file->has_read_error())
        return damaged(line_number + 1, "the file could not be read to its end");
    close_text_file(file);
    return EXCHANGE_READ::READ;
}

bool exchange_rows_are_whole(const EXCHANGE_ROWS &rows, const char *name, std::string *error)
{
    if (!rows.has_header) {
        *error = std::string(name) + " line 1: the file does not begin with its \"//\" header line";
        return false;
    }
    // A file with only its header counts as whole, and back() below needs at least one row.
    if (rows.rows.empty())
        return true;
    const CSV_FIELD_LIST &last = *rows.rows.back();
    if (trim_blanks(get_csv_field(&last, last.count() - 1).c_str()) != "eol") {
        *error = std::string(name) + " line " + std::to_string(rows.line_numbers.back())
                 + ": the row does not end with eol; the file ends inside it";
        return false;
    }
    return true;
}

// Conversion stops at the first character that does not fit: "12abc" gives 12 and "abc" gives 0.
// Use exchange_empty to tell a missing value from a real 0.
int32_t exchange_long(const CSV_FIELD_LIST &row, int n)
{
    return static_cast<int32_t>(std::atol(get_csv_field(&row, n).c_str()));
}

double exchange_double(const CSV_FIELD_LIST &row, int n)
{
    return std::atof(get_csv_field(&row, n).c_str());
}

bool exchange_empty(const CSV_FIELD_LIST &row, int n)
{
    return get_csv_field(&row, n).c_str()[0] == '\0';
}

// The constant false lets an import log, fill the error and leave in one return statement.
bool exchange_failure(const char *tag, std::string *error, const std::string &text)
{
    add_to_log_file(tag, text.c_str(), true);
    if (error)
        *error = text;
    return false;
}

LEVEL_ADJUSTMENT &fill_level_adjustment(LEVEL_ADJUSTMENT &record, int level)
{
    // hits, home runs, extra bases, walks, strikeouts, hit by pitch
    static const double FACTORS[][6] = {
        {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},         // 1, 7, 8 and any other
        {0.75, 0.65, 0.7, 0.75, 0.8, 0.85},     // 2
        {0.7, 0.55, 0.6, 0.7, 0.7, 0.8},        // 3
        {0.6, 0.45, 0.55, 0.6, 0.6, 0.7},       // 4
        {0.55, 0.3, 0.4, 0.5, 0.55, 0.7},       // 5
        {0.5, 0.25, 0.3, 0.3, 0.4, 0.7},        // 6
        {0.45, 0.25, 0.3, 0.3, 0.35, 0.6},      // 9
        {0.35, 0.2, 0.3, 0.25, 0.3, 0.6},       // 10
    };
    // Levels 2 to 6 sit in rows 1 to 5, so level 4 takes row 3 with home runs at 0.45. Levels 9
    // and 10 follow directly in rows 6 and 7, as 7 and 8 share row 0.
    int row = 0;
    if (level >= 2 && level <= 6)
        row = level - 1;
    else if (level == 9)
        row = 6;
    else if (level == 10)
        row = 7;
    const double *factor = FACTORS[row];
    // Filled by position, so the columns must keep the order of the struct's fields.
    record = {factor[0], factor[1], factor[2], factor[3], factor[4], factor[5]};
    return record;
}

LEVEL_ADJUSTMENT_TABLE::LEVEL_ADJUSTMENT_TABLE()
{
    for (int level = 1; level <= EXCHANGE_LEVEL_COUNT; ++level)
        fill_level_adjustment(levels[level - 1], level);
}

const LEVEL_ADJUSTMENT &LEVEL_ADJUSTMENT_TABLE::operator[](int level) const
{
    // An index outside the table cannot occur: level 0 or 11 gets the entry of level 1, whose
    // factors are all 1.0.
    return levels[level >= 1 && level <= EXCHANGE_LEVEL_COUNT ? level - 1 : 0];
}

std::string trim_blanks(const char *text)
{
    const std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    // Only spaces are trimmed, tabs stay. For "  ab " first is 2 and the last match 3, giving
    // length 2.
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

const char *pitch_rating_grade_text(uint8_t rating)
{
    static const char *const GRADES[] = {"0", "1", "2", "3", "4", "5"};
    if (rating == 0)
        return GRADES[0];
    // Each bound belongs to the higher grade: 29 gives "1" and 30 gives "2".
    if (rating < 30)
        return GRADES[1];
    if (rating < 70)
        return GRADES[2];
    if (rating < 110)
        return GRADES[3];
    if (rating < 160)
        return GRADES[4];
    return GRADES[5];
}
