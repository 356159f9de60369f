// sqldb_table_object.h - one table of the database dump: its name, its
// ordered columns and the value texts of the row about to be written. The
// records' column lists and copy functions fill it; the data export writes
// the CREATE statement, CSV heading and rows from it. The texts are already
// in their output form: numbers in plain decimal, texts quoted and escaped
// for the current dump format, dates quoted or NULL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CALENDAR_DATE;

// The output of a dump; chooses how texts are escaped.
enum class DB_DUMP_FORMAT : int32_t { ACCESS = 0, MYSQL = 1, CSV = 2 };

// Process-wide dump settings, set by the dump run before its tables are
// filled: the format, and the "Replace accents" option that folds accented
// Latin-1 letters to their base letters.
extern DB_DUMP_FORMAT dump_format;
extern bool dump_replace_accents;

// Column type codes as the dump writes them (there is no 3).
enum class SQLDB_FIELD_TYPE : int32_t { BIT = 1, TEXT = 2, LONG = 4, BYTE = 5, SHORT = 6, DOUBLE = 7, DATE = 8 };

// Longest escaped text set_string hands on, quotes not counted.
constexpr size_t SQLDB_MAX_ESCAPED_TEXT = 1021;

struct SQLDB_FIELD {
    std::string name;
    SQLDB_FIELD_TYPE type = SQLDB_FIELD_TYPE::BIT;
    int16_t size = 0;          // greatest length of a text column's content; 0 otherwise
    uint8_t primary_key = 0;   // non-zero: part of the table's primary key
    std::string value;         // the current row's text; empty until set or after clear_values
};

// Lives for one table of one dump: columns are added once, then every row
// overwrites the values column by column. Single-threaded, like the dump.
class SQLDB_TABLE_OBJECT {
public:
    explicit SQLDB_TABLE_OBJECT(std::string_view table_name);
    SQLDB_TABLE_OBJECT(const SQLDB_TABLE_OBJECT &) = delete;
    SQLDB_TABLE_OBJECT &operator=(const SQLDB_TABLE_OBJECT &) = delete;

    const std::string &get_name() const { return name; }
    size_t field_count() const { return fields.size(); }
    const SQLDB_FIELD *get_field(size_t index) const { return index < fields.size() ? fields[index].get() : nullptr; }
    // The first column of that name, or null.
    const SQLDB_FIELD *find_field(std::string_view field_name) const;

    // Appends a column behind the others, its value empty. Names are not
    // compared: a second column of one name is appended too, and the
    // setters then reach only the first.
    SQLDB_FIELD *add_field(std::string_view field_name, SQLDB_FIELD_TYPE type, int16_t size = 0,
                           uint8_t primary_key = 0);
    // A run of consecutive columns of one type (and size), no key.
    void add_fields(SQLDB_FIELD_TYPE type, std::initializer_list<std::string_view> field_names, int16_t size = 0);

    // Empties every value, keeping the buffers. Called before every row, so
    // a column the row's copy does not set is written empty rather than
    // with the previous row's value.
    void clear_values();

    // The text into the first column of that name: false for a null text or
    // an unknown name (nothing changes). A text column's quoted text longer
    // than its size is cut to the size, never inside an escape pair of the
    // current format, and closed with a quote; a double column holding an
    // n or N (not-a-number, infinity) or nothing takes "0.0".
    bool set_value(const char *field_name, const char *text);
    bool set_value(std::string_view field_name, std::string_view text);

    // The typed setters; each reports true whether or not the column exists.
    bool set_char(const char *field_name, int8_t value);
    bool set_uchar(const char *field_name, uint8_t value);
    bool set_short(const char *field_name, int16_t value);
    bool set_ushort(const char *field_name, uint16_t value);
    bool set_long(const char *field_name, int32_t value);
    bool set_ulong(const char *field_name, uint32_t value);
    bool set_double(const char *field_name, double value);   // "%.4f"
    // "NULL" when day, month or year is 0, else the quoted "Y-M-D" without
    // leading zeros.
    bool set_date(const char *field_name, const CALENDAR_DATE &date);
    // The text quoted and escaped for dump_format (a null or empty text gives
    // ""), folded with dump_replace_accents, its escaped form cut at
    // SQLDB_MAX_ESCAPED_TEXT. The byte form takes texts with zero bytes.
    bool set_string(const char *field_name, const char *text);
    bool set_string_bytes(const char *field_name, std::string_view text);

    // The setter that fits a record field's own type: most columns carry a
    // field in the width its setter takes.
    bool set(const char *field_name, int8_t value) { return set_char(field_name, value); }
    bool set(const char *field_name, uint8_t value) { return set_uchar(field_name, value); }
    bool set(const char *field_name, int16_t value) { return set_short(field_name, value); }
    bool set(const char *field_name, uint16_t value) { return set_ushort(field_name, value); }
    bool set(const char *field_name, int32_t value) { return set_long(field_name, value); }
    bool set(const char *field_name, uint32_t value) { return set_ulong(field_name, value); }
    bool set(const char *field_name, double value) { return set_double(field_name, value); }
    bool set(const char *field_name, const CALENDAR_DATE &date) { return set_date(field_name, date); }

    // Names given to set_value that no column has, since construction; the
    // tests check that every copy sets only declared columns.
    int32_t unknown_name_count() const { return unknown_names; }

private:
    struct NAME_HASH {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    bool set_number(const char *field_name, const char *text, size_t length);
    template <typename T> bool set_integer(const char *field_name, T value);

    std::string name;
    std::vector<std::unique_ptr<SQLDB_FIELD>> fields;
    // First column of each name: the lookup the setters make once per
    // column and row.
    std::unordered_map<std::string, size_t, NAME_HASH, std::equal_to<>> index_by_name;
    std::string escape_buffer;   // set_string's work text, kept between calls
    int32_t unknown_names = 0;
};

// The error boxes of the records' column lists and copy functions, naming
// the class: "<class>::sqldb_copy_values_into_table_object - empty table
// object" and "<class>::<operation> - unknown table type". Both give false.
bool sqldb_report_empty_table_object(const char *class_name);

// The text as one MySQL string value: between double quotes, with the
// MySQL dump's escapes and without a cut or accent folding.
std::string mysql_quoted_text(std::string_view text);
bool sqldb_report_unknown_table_type(const char *class_name, const char *operation);

// Names of a column family numbered from first: "salary0" .. "salary9".
template <size_t COUNT> std::array<std::string, COUNT> sqldb_numbered_names(const char *stem, int first = 0)
{
    std::array<std::string, COUNT> names;
    for (size_t index = 0; index < COUNT; ++index)
        names[index] = stem + std::to_string(first + static_cast<int>(index));
    return names;
}

// Such a family's columns, in their order, all of one type.
template <size_t COUNT>
void sqldb_add_numbered_fields(SQLDB_TABLE_OBJECT *table, SQLDB_FIELD_TYPE type,
                               const std::array<std::string, COUNT> &names)
{
    for (const std::string &name : names)
        table->add_field(name, type);
}
