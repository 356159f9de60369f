// exchange_csv.h - the comma-separated files the league trades with outside
// editors (the database files, the statistics files, the model export):
// how a row is written and read back, and the league-level factors that
// carry expected statistics between levels.
//
// A file starts with a header line beginning with "//"; every line that
// begins with "/" is a comment to the readers. A data row is its values,
// each followed by a comma, then "eol": no quoting, so texts lose their
// double quotes (to apostrophes) and commas (to blanks) on the way out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ratings/rating_sets.h"
#include "utilities/text_routines.h"

class FOLDER;
class TEXT_FILE;

constexpr int EXCHANGE_LINE_BUFFER_SIZE = 4096;   // what the readers take per line
constexpr int EXCHANGE_LEVEL_COUNT = 10;

// The records of a table in slot order (empty slots come as null), for a
// range-for over the tables the exchange files walk.
template <typename T> class EXCHANGE_RECORDS {
public:
    explicit EXCHANGE_RECORDS(const OWNED_PTRARRAY<T> &records) : array(records) {}
    class iterator {
    public:
        iterator(const OWNED_PTRARRAY<T> *records, int32_t slot) : array(records), index(slot) {}
        T *operator*() const { return array->get(index); }
        iterator &operator++()
        {
            ++index;
            return *this;
        }
        bool operator!=(const iterator &other) const { return index != other.index; }

    private:
        const OWNED_PTRARRAY<T> *array;
        int32_t index;
    };
    iterator begin() const { return iterator(&array, 0); }
    iterator end() const { return iterator(&array, array.count()); }

private:
    const OWNED_PTRARRAY<T> &array;
};
template <typename T> EXCHANGE_RECORDS<T> each_record(const OWNED_PTRARRAY<T> &records)
{
    return EXCHANGE_RECORDS<T>(records);
}

// One row being written.
class EXCHANGE_ROW {
public:
    EXCHANGE_ROW &text(const char *value);   // sanitized
    EXCHANGE_ROW &number(int64_t value);
    EXCHANGE_ROW &decimal(double value, int places);   // double_to_string
    EXCHANGE_ROW &fixed(double value, int places);     // "%.*f", leading zero kept
    EXCHANGE_ROW &flag(bool value) { return number(value ? 1 : 0); }
    // The values so far with "eol" and the line end; the row starts empty again.
    std::string finish();

private:
    std::string line;
};

// A file being written: false from write_line or close once a write failed.
class EXCHANGE_FILE_WRITER {
public:
    EXCHANGE_FILE_WRITER(const FOLDER &folder, const char *name);
    ~EXCHANGE_FILE_WRITER();
    bool is_open() const { return file != nullptr; }
    bool write_line(const std::string &line);   // adds the line end
    bool write_row(EXCHANGE_ROW &row);
    bool close();

private:
    std::unique_ptr<TEXT_FILE> file;
    bool failed = false;
};

// The data rows of a file read whole, header and comment lines left out.
struct EXCHANGE_ROWS {
    std::vector<std::unique_ptr<CSV_FIELD_LIST>> rows;
    std::vector<int32_t> line_numbers;   // each row's line in the file, from 1
    bool has_header = false;             // the file's first line begins with "//"
};

// The files this program writes end every row with "eol": a last row
// without it is a file cut inside that row. With has_header, a file whose
// first line is no "//" header is refused too (an empty file among them).
// True when the rows are whole; otherwise *error names the file and the
// line.
bool exchange_rows_are_whole(const EXCHANGE_ROWS &rows, const char *name, std::string *error);

enum class EXCHANGE_READ { READ, NOT_OPENED, DAMAGED };

// Reads every line not beginning with "/"; with stop_at_empty an empty line
// ends the file. A line too long for the readers' buffer, or a row whose
// field 0 is not a whole number when numbered_rows is set, makes the file
// damaged: *error then names the file and the line, and rows is empty.
EXCHANGE_READ read_exchange_rows(const FOLDER &folder, const char *name, bool stop_at_empty, bool numbered_rows,
                                 EXCHANGE_ROWS *rows, std::string *error);

// Field n as the standard text-to-number conversions read it (empty: 0).
int32_t exchange_long(const CSV_FIELD_LIST &row, int n);
double exchange_double(const CSV_FIELD_LIST &row, int n);
bool exchange_empty(const CSV_FIELD_LIST &row, int n);

// An import's failure: the text goes to the log under the tag and to
// *error (when given); false.
bool exchange_failure(const char *tag, std::string *error, const std::string &text);

// The factors that expected statistics of a lower level are measured by.
struct LEVEL_ADJUSTMENT {
    double hits = 1;
    double home_runs = 1;
    double extra_bases = 1;
    double walks = 1;
    double strikeouts = 1;
    double hit_by_pitch = 1;
};

LEVEL_ADJUSTMENT &fill_level_adjustment(LEVEL_ADJUSTMENT &record, int level);
// Entry level - 1 for the levels 1 to 10; any other level reads entry 0.
class LEVEL_ADJUSTMENT_TABLE {
public:
    LEVEL_ADJUSTMENT_TABLE();
    const LEVEL_ADJUSTMENT &operator[](int level) const;

private:
    LEVEL_ADJUSTMENT levels[EXCHANGE_LEVEL_COUNT];
};

// The pitches in the column order of the players file's grades.
constexpr PITCH EXCHANGE_PITCH_ORDER[PITCH_COUNT] = {
    PITCH::FASTBALL, PITCH::SLIDER,   PITCH::CURVEBALL, PITCH::CHANGEUP,     PITCH::CUTTER,       PITCH::SINKER,
    PITCH::SPLITTER, PITCH::FORKBALL, PITCH::SCREWBALL, PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE, PITCH::KNUCKLEBALL,
};

// The text without the blanks at either end.
std::string trim_blanks(const char *text);

// A pitch rating as one grade digit: "0" for 0, then 1-29, 30-69, 70-109,
// 110-159 and 160 up give "1" to "5".
const char *pitch_rating_grade_text(uint8_t rating);
