// historical_row.h - the files of a historical database and one selected
// row of them, whether a split CSV line or a line of the packed file: the
// import steps read both through the same field accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utilities/text_routines.h"

class DB_ENTRY;

// The source files, numbered as the packed file's line kinds.
enum HISTORICAL_KIND : uint8_t {
    KIND_MASTER = 0,
    KIND_BATTING = 1,
    KIND_BATTING2 = 2,
    KIND_PITCHING = 3,
    KIND_PITCHING2 = 4,
    KIND_FIELDING = 5,
    KIND_FIELDING2 = 6,
    KIND_FIELDING_OF = 7,
    KIND_FIELDING_OF2 = 8,
    KIND_ALLSTAR = 9,
    KIND_AWARDS = 10,
    KIND_HALL_OF_FAME = 11,
    KIND_TEAMS = 12,
    KIND_FRANCHISES = 13,
    KIND_SERIES_POST = 14,
    KIND_UNIFORM_NUMBERS = 15,
    KIND_MANAGERS = 16,
};
constexpr int HISTORICAL_KIND_COUNT = 17;

// "Master.csv" ... "Managers.csv".
const char *historical_file_name(int kind);
// The program's own files, which the public data set lacks: they read as
// empty when missing.
bool is_own_historical_file(int kind);
// The column holding the row's year (Master: its numeric id), -1 for a
// file without one.
int historical_year_column(int kind);

// Field access shared by raw lines, split lines and packed lines: a
// missing field is the empty text.
class ROW_FIELDS {
public:
    virtual ~ROW_FIELDS() = default;
    virtual int field_count() const = 0;
    virtual const char *field(int n) const = 0;

    bool has_field(int n) const { return n >= 0 && n < field_count(); }
    // The field as a string; empty when missing.
    std::string text(int n) const
    {
        const char *value = has_field(n) ? field(n) : nullptr;
        return value ? value : "";
    }
    // atoi of the field: 0 when empty or not a number.
    int32_t number(int n) const;
    // The leading number after the field's last "/" (the whole field when
    // it has none): the year of a month/day/year date; -1 when missing.
    int32_t date_year(int n) const;
};

// The public files begin with a line of column names; it is told from a row
// by a year column that is not a number (or, in the franchise file, by its
// first column's name).
bool is_header_row(int kind, const ROW_FIELDS &row);
// What is wrong with the first line of a kind's file as its header: not a
// header at all, or a column named otherwise than the one the import reads
// there (letters' case aside); empty when it is right. A header may name
// fewer columns: those it leaves out read as empty.
std::string historical_header_fault(int kind, const ROW_FIELDS &row);

// One selected row: a view of a field list or a packed line owned by the
// importer. Cheap to copy.
class HISTORICAL_ROW : public ROW_FIELDS {
public:
    HISTORICAL_ROW() = default;
    explicit HISTORICAL_ROW(const CSV_FIELD_LIST *fields) : csv(fields) {}
    explicit HISTORICAL_ROW(const DB_ENTRY *entry) : packed(entry) {}

    int field_count() const override;
    const char *field(int n) const override;

    const CSV_FIELD_LIST *csv_fields() const { return csv; }
    const DB_ENTRY *packed_entry() const { return packed; }

private:
    const CSV_FIELD_LIST *csv = nullptr;
    const DB_ENTRY *packed = nullptr;
};

using HISTORICAL_ROWS = std::vector<HISTORICAL_ROW>;

// The split's quote rule on a raw line: a comma inside double quotes
// becomes "/", so every reader sees the same columns.
void protect_quoted_commas(std::string *text);

// The text in small letters (ASCII).
std::string lower_cased(const char *text);
