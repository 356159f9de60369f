// packed_conversion.cpp - CSV files to packed files. A line's text is its
// fields, each ended by a tab; the line count goes in front when all lines
// are written.
#include "history_import/packed_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history_import/historical_row.h"
#include "history_import/historical_table.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/historical/db_entry.h"
#include "setup/historical/historical_folder.h"
#include "utilities/program_log.h"

namespace {

// Turns CSV tables into one packed file per conversion. Each public function fills a CONVERSION
// with input files, a line suffix and a filter, and run_conversion does the rest: it writes a
// ".part" file, sends each CSV through convert_file and gives the result its final name only when
// every step succeeded. The filters pick fields through comma_field, and PACKED_WRITER stores the
// text as a DB_ENTRY and keeps count. The mark defined here stands for a missing field, which
// keeps it apart from an empty one.
constexpr const char *END_OF_FIELDS_MARK = "\xA7";
constexpr size_t MESSAGE_PATH_LIMIT = 2047;

// Field n of a comma-ended text, or the mark when no comma ends it (and for
// field 0 of a text beginning with a comma); one leading and then one
// trailing double quote are taken off a field of two characters or more.
std::string comma_field(const std::string &text, int n)
{
    // This lets keep_whole_line drop blank lines: an empty line with the suffix "," is just ",".
    if (n == 0 && !text.empty() && text[0] == ',')
        return END_OF_FIELDS_MARK;
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            return END_OF_FIELDS_MARK;
        start = comma + 1;
    }
    const size_t end = text.find(',', start);
    // Text after the last comma is not a field, which is why a suffix is added to each line: "a,b"
    // becomes "a,b,", where field 1 is "b" and field 2 is the mark.
    if (end == std::string::npos)
        return END_OF_FIELDS_MARK;
    std::string field = text.substr(start, end - start);
    if (field.size() >= 2 && field.front() == '"')
        field.erase(0, 1);
    // The length is tested again once the front quote is gone, so a field of two quotes and
    // nothing else comes out as one quote.
    if (field.size() >= 2 && field.back() == '"')
        field.pop_back();
    return field;
}

bool is_mark(const std::string &field)
{
    return field == END_OF_FIELDS_MARK;
}

void remove_first(std::string *field, const char *piece)
{
    // The first match goes wherever it stands, and a field without one is left alone: "5000.00"
    // becomes "5000".
    const size_t found = field->find(piece);
    if (found != std::string::npos)
        field->erase(found, std::strlen(piece));
}

// Fields 0 up to the last one before the mark, at most the limit.
std::string leading_fields(const std::string &text)
{
    std::string packed;
    // Empty fields keep their place: "a,,b," packs as a, tab, tab, b, tab.
    for (int n = 0; n < PACKED_FIELD_LIMIT; ++n) {
        const std::string field = comma_field(text, n);
        if (is_mark(field))
            break;
        packed += field;
        packed += '\t';
    }
    return packed;
}

// What one conversion reads and keeps. text_of gives the packed text of a
// line (with its suffix), or false to leave the line out.
struct CONVERSION {
    const char *name;        // "convert_db", the message box's title without "()"
    const char *file_name;   // the packed file
    // Files are read in this order, so their records stand in the packed file in the same order,
    // each with its kind.
    std::vector<std::pair<int, const char *>> inputs;   // kind and CSV file
    // Must begin with a comma, or the last field of a line would be lost.
    const char *suffix = ",";
    std::function<bool(int kind, const std::string &line, std::string *text)> text_of;
};

// The state of one run, shared by its input files: the count ends up at the front of the packed
// file, the greatest length in the closing message.
struct PACKED_WRITER {
    std::unique_ptr<DATA_FILE> file;
    int32_t count = 0;
    size_t max_length = 0;

    bool write_line(int kind, const std::string &text)
    {
        // The length includes the tab after each field.
        max_length = std::max(max_length, text.size());
        DB_ENTRY entry;
        entry.kind = static_cast<uint8_t>(kind);
        entry.set_text(text.c_str());
        // Counted before the write is known to succeed; a failed write ends the run, so such a
        // count never reaches a finished file.
        ++count;
        return entry.put_to_data_device(file.get());
    }
};

bool convert_file(const FOLDER &folder, const CONVERSION &conversion, int kind, const char *csv_name,
                  PACKED_WRITER *writer)
{
    // The database's own tables are checked as the import checks them; the
    // transactions and lineups files have no layout of theirs here.
    const bool is_database_table = std::strcmp(csv_name, historical_file_name(kind)) == 0;
    std::string fault;
    // The callback's result says whether to go on. A line the filter leaves out gives true and is
    // simply skipped, while a failed write gives false and stops the read.
    const HISTORICAL_TABLE_READ read = read_historical_table(
        folder, csv_name, is_database_table ? kind : -1,
        [&](int32_t, const RAW_CSV_LINE &line) {
            const std::string text_line = line.quoted_text() + conversion.suffix;
            std::string text;
            return !conversion.text_of(kind, text_line, &text) || writer->write_line(kind, text);
        },
        &fault);
    switch (read) {
    case HISTORICAL_TABLE_READ::READ:
        return true;
    case HISTORICAL_TABLE_READ::STOPPED:
        return false;
    case HISTORICAL_TABLE_READ::DAMAGED:
        add_to_log_file(conversion.name, fault.c_str());
        error_msgbox(("The historical database cannot be converted: " + fault).c_str());
        return false;
    case HISTORICAL_TABLE_READ::MISSING:
        break;
    }
    // A missing file is excused only if it is the table that belongs to its kind and
    // is_own_historical_file accepts that kind. Transactions and lineups also carry kind 0, and
    // the name test keeps that from excusing them.
    if (!is_own_historical_file(kind) || !is_database_table)
        return false;
    add_to_log_file(conversion.name, (std::string("No ") + csv_name + " to convert; none of its lines written").c_str());
    return true;
}

bool run_conversion(const DATABASE &database, const CONVERSION &conversion)
{
    FOLDER folder;
    if (!point_at_historical_folder(database.historical_folder.c_str(), &folder))
        return false;
    // Writing under another name leaves an earlier packed file alone until the new one is
    // complete.
    const std::string part_name = std::string(conversion.file_name) + ".part";
    PACKED_WRITER writer;
    writer.file = open_data_file(folder, part_name.c_str(), DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!writer.file)
        return false;
    // The number of lines is not known yet, so a 0 holds its place at the front and is overwritten
    // after the last input.
    bool is_complete = writer.file->put_int32(0);
    for (const auto &[kind, csv_name] : conversion.inputs) {
        if (!is_complete)
            break;
        is_complete = convert_file(folder, conversion, kind, csv_name, &writer);
    }
    is_complete = is_complete && writer.file->seek(0, false) && writer.file->put_int32(writer.count);
    // The close stands on the left so that it runs even after a failure. It also has to come
    // before the file is moved or deleted.
    is_complete = close_data_file(writer.file) && is_complete;
    if (!is_complete || !folder.move_file(part_name.c_str(), folder, conversion.file_name)) {
        folder.delete_file(part_name.c_str());
        return false;
    }

    std::string path = folder.native_path().substr(0, MESSAGE_PATH_LIMIT);
    if (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    const std::string text = std::string(conversion.name) + " finished!\ncount = " + std::to_string(writer.count)
                             + "\nmax_len = " + std::to_string(writer.max_length) + "\nfile written to " + path;
    const std::string title = std::string(conversion.name) + "()";
    msgbox(title.c_str(), text.c_str(), MSGBOX_OK);
    return true;
}

bool keep_whole_line(int, const std::string &line, std::string *text)
{
    if (is_mark(comma_field(line, 0)))
        return false;
    *text = leading_fields(line);
    return true;
}

// The chosen fields in order, a missing one empty; the first ".00" taken
// out of those marked.
std::string chosen_fields(const std::string &line, const std::vector<std::pair<int, bool>> &fields)
{
    // Unlike leading_fields this gives a fixed number of fields, so each keeps its position even
    // when the line is short.
    std::string packed;
    for (const auto &[n, is_amount] : fields) {
        std::string field = comma_field(line, n);
        if (is_mark(field))
            field.clear();
        if (is_amount)
            remove_first(&field, ".00");
        packed += field;
        packed += '\t';
    }
    return packed;
}

bool is_major_league(const std::string &field)
{
    return field == "AL" || field == "NL";
}

bool keep_reduced_line(int kind, const std::string &line, std::string *text)
{
    // The suffix of a reduced line is three bytes long, so this drops lines with at most one
    // character of their own.
    if (line.size() <= 4)
        return false;
    switch (kind) {
    case KIND_MASTER: {
        const std::string last_game = comma_field(line, 26);
        if (comma_field(line, 1).empty() || is_mark(comma_field(line, 1)))
            return false;
        // An empty or missing field 26 keeps the line; otherwise 1900 drops it and 1901 keeps it.
        if (!last_game.empty() && !is_mark(last_game) && leading_number(last_game.c_str()) <= 1900)
            return false;
        break;
    }
    case KIND_TEAMS:
    case KIND_FRANCHISES:
    case KIND_UNIFORM_NUMBERS: break;
    default:
        // atoi gives 0 for a missing or non-numeric field, so those lines go out together with the
        // years up to 1889; 1890 is the first kept.
        if (std::atoi(comma_field(line, 1).c_str()) <= 1889)
            return false;
    }
    *text = leading_fields(line);
    return true;
}

std::vector<std::pair<int, const char *>> files_of(std::initializer_list<int> kinds)
{
    std::vector<std::pair<int, const char *>> inputs;
    // Taking the name from the kind makes convert_file treat each of these as a database table.
    for (int kind : kinds)
        inputs.emplace_back(kind, historical_file_name(kind));
    return inputs;
}

}   // namespace

bool convert_db(const DATABASE &database)
{
    CONVERSION conversion{"convert_db", "historical_database.odb", {}, ",", keep_whole_line};
    for (int kind = 0; kind < HISTORICAL_KIND_COUNT; ++kind)
        conversion.inputs.emplace_back(kind, historical_file_name(kind));
    return run_conversion(database, conversion);
}

bool convert_transactions_db(const DATABASE &database)
{
    // Each kept line gives five fields; field 5 loses its ".00", so "250000.00" is stored as
    // "250000".
    const CONVERSION conversion{"convert_transactions_db", PACKED_TRANSACTIONS_FILE, {{0, "Transactions.csv"}}, ",",
                                [](int, const std::string &line, std::string *text) {
                                    if (is_mark(comma_field(line, 0)))
                                        return false;
                                    *text = chosen_fields(line, {{0, false}, {5, true}, {8, false}, {10, false}, {12, false}});
                                    return true;
                                }};
    return run_conversion(database, conversion);
}

bool convert_lineups_db(const DATABASE &database)
{
    const CONVERSION conversion{
        "convert_lineups_db", PACKED_LINEUPS_FILE, {{0, "Lineups.csv"}}, ",",
        [](int, const std::string &line, std::string *text) {
            // Fields 4 and 6 serve only this test and are not stored.
            if (is_mark(comma_field(line, 0)) || !is_major_league(comma_field(line, 4))
                || !is_major_league(comma_field(line, 6)))
                return false;
            std::vector<std::pair<int, bool>> fields = {{1, false}, {2, true}, {3, false}, {5, false}, {10, false}, {12, false}};
            // Eighteen groups of three start at field 14, and the middle one of each is passed
            // over: k = 0 takes 14 and 16, k = 17 takes 65 and 67. With the six above, each line
            // gives 42 fields.
            for (int k = 0; k < 18; ++k) {
                fields.emplace_back(14 + 3 * k, false);
                fields.emplace_back(16 + 3 * k, true);
            }
            *text = chosen_fields(line, fields);
            return true;
        }};
    return run_conversion(database, conversion);
}

bool convert_reduced_db(const DATABASE &database)
{
    // This suffix puts the mark itself behind the last field, so leading_fields stops there just
    // as it does where the text runs out.
    const CONVERSION conversion{"convert_reduced_db", PACKED_REDUCED_FILE,
                                files_of({KIND_MASTER, KIND_BATTING, KIND_PITCHING, KIND_FIELDING, KIND_FIELDING2,
                                          KIND_FIELDING_OF, KIND_FIELDING_OF2, KIND_TEAMS, KIND_FRANCHISES,
                                          KIND_UNIFORM_NUMBERS}),
                                ",\xA7,", keep_reduced_line};
    return run_conversion(database, conversion);
}
