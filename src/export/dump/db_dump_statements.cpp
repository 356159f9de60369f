// db_dump_statements.cpp - the files of a dump and the DROP, CREATE and
// INSERT texts (or CSV heading and lines) written into them.
#include <string>

#include "app/app_state.h"
#include "app/app_framework.h"
#include "export/dump/db_dump_engine.h"
#include "export/dump/dump_options.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/engine/option_list.h"
#include "reports/engine/page_pieces.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Extended INSERT statements collect rows until they pass this length.
constexpr size_t EXTENDED_INSERT_LENGTH = 8192;
constexpr int DATE_STYLE_YEAR_MONTH_DAY = 14;

// The format is part of the extension, so an Access and a MySQL dump of the same table can sit in
// one folder without sharing a file name.
const char *file_extension(DB_DUMP_FORMAT format)
{
    switch (format) {
    case DB_DUMP_FORMAT::ACCESS:
        return ".access.sql";
    case DB_DUMP_FORMAT::MYSQL:
        return ".mysql.sql";
    case DB_DUMP_FORMAT::CSV:
        break;
    }
    return ".csv";
}

// Gives the SQL column type for Access or, for any other format, MySQL. The TEXT names end in an
// open bracket: write_create_structure adds the size and the closing one, so size 50 gives
// VARCHAR(50). A type outside the enum gives null, which the caller has to test.
const char *type_name(DB_DUMP_FORMAT format, SQLDB_FIELD_TYPE type)
{
    const bool access = format == DB_DUMP_FORMAT::ACCESS;
    switch (type) {
    case SQLDB_FIELD_TYPE::BIT:
        return access ? "BIT" : "TINYINT";
    case SQLDB_FIELD_TYPE::TEXT:
        return access ? "TEXT(" : "VARCHAR(";
    case SQLDB_FIELD_TYPE::LONG:
        return access ? "LONG" : "INT";
    case SQLDB_FIELD_TYPE::BYTE:
        // MySQL's signed TINYINT stops at 127 while an Access BYTE runs to 255, so the wider
        // SMALLINT is used.
        return access ? "BYTE" : "SMALLINT";
    case SQLDB_FIELD_TYPE::SHORT:
        return access ? "SHORT" : "SMALLINT";
    case SQLDB_FIELD_TYPE::DOUBLE:
        return "DOUBLE";
    case SQLDB_FIELD_TYPE::DATE:
        return access ? "DATETIME" : "DATE";
    }
    return nullptr;
}

// The CSV delimiter setting; an empty one counts as ",".
std::string csv_delimiter()
{
    const std::string &delimiter = app_state.config.get_text(FIELD_DELIMITER_SETTING);
    return delimiter.empty() ? std::string(",") : delimiter;
}

}   // namespace

// Wraps a name in the format's identifier quotes; CSV names stay bare. A closing quote inside the
// name is doubled so that it does not end the identifier early: for MySQL, a`b becomes `a``b`.
std::string dump_quoted_identifier(DB_DUMP_FORMAT format, const std::string &name)
{
    if (format == DB_DUMP_FORMAT::CSV)
        return name;
    const char close = format == DB_DUMP_FORMAT::ACCESS ? ']' : '`';
    std::string text(1, format == DB_DUMP_FORMAT::ACCESS ? '[' : '`');
    for (const char c : name) {
        text += c;
        if (c == close)
            text += c;
    }
    return text + close;
}

// Both settings last only for the importing session. The first tells the server how to read the
// file's bytes; the second replaces the session's whole mode list, so a mode not named here is off
// during the import.
std::string mysql_file_preamble()
{
    return "SET NAMES latin1;\n"
           "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';\n";
}

std::string DB_DUMP_ENGINE::quoted(const std::string &text) const
{
    return dump_quoted_identifier(format, text);
}

// The prefix goes inside the quotes: prefix x_ and table teams give `x_teams` for MySQL, one
// identifier and not two.
std::string DB_DUMP_ENGINE::full_table_name(const std::string &name) const
{
    return quoted(table_prefix + name);
}

// Does nothing without an open file or once a write has failed, so callers can write several
// pieces in a row without testing each one. Any call may end in fail_write and leave output_file
// null.
void DB_DUMP_ENGINE::write_out(const std::string &text)
{
    if (!output_file || write_failed)
        return;
    const int32_t length = static_cast<int32_t>(text.size());
    // A short count and the file's own error flag both count as failure.
    if (output_file->write(text.data(), length) != length || output_file->has_write_error())
        fail_write();
}

void DB_DUMP_ENGINE::fail_write()
{
    // A full disk or a lost device: the table's file would be cut short, so
    // it goes, and so does the rest of the dump.
    write_failed = 1;
    running = 0;
    // The file object is let go before the deletion, so the file is no longer held open here when
    // delete_file runs.
    output_file.reset();
    output_folder->delete_file(file_name.c_str());
    error_msgbox(("Problem during database dump: could not write '" + std::string(file_name.c_str()) + "'.").c_str());
}

// Closes the file still open, if any, then starts name plus extension, such as teams.mysql.sql.
// The result is true only if the file is open and its heading was written without a failure.
bool DB_DUMP_ENGINE::open_output_file(const char *name)
{
    if (output_file)
        close_data_file(output_file);
    file_name.set((std::string(name) + file_extension(format)).c_str());
    if (write_failed || !output_folder)
        return false;
    output_file = open_data_file(*output_folder, file_name.c_str(), DATA_FILE_WRITE, 0);
    if (!output_file) {
        error_msgbox(("Problem during database dump: Could not open file '" + std::string(file_name.c_str())
                      + "'. Maybe it's write-protected or in use?")
                         .c_str());
        file_name.set("");
        return false;
    }
    comment_prefix = format == DB_DUMP_FORMAT::CSV ? "// " : "# ";
    // The preamble comes first, so it is in force before any statement of the file. It goes to the
    // file alone, not through send_out.
    if (format == DB_DUMP_FORMAT::MYSQL)
        write_out(mysql_file_preamble());
    if (format != DB_DUMP_FORMAT::ACCESS && profile && profile->get_value(DUMP_OPTION_COMMENTS) == 1) {
        const DATABASE *database = app_state.database;
        VOND_STRING game_name;
        if (database)
            database->get_saved_game_name(&game_name);
        // Without a loaded world the date stays empty and the heading is still written.
        const VOND_STRING date = database && database->world
                                     ? get_date_text(DATE_STYLE_YEAR_MONTH_DAY, database->world->current_date)
                                     : VOND_STRING();
        write_out(comment_prefix + get_report_version_text().c_str() + "\n");
        write_out(comment_prefix + "\n");
        write_out(comment_prefix + "Dumping data for " + file_name.c_str() + "\n");
        write_out(comment_prefix + "Game name: " + game_name.c_str() + "\n");
        write_out(comment_prefix + "Game date: " + date.c_str() + "\n");
        write_out(comment_prefix + "\n");
    }
    // A failed heading write has already dropped output_file, so this test reports it as well.
    return output_file != nullptr;
}

// Returns true even after a failed write; write_failed is what carries that news.
bool DB_DUMP_ENGINE::close_output_file()
{
    if (!output_file)
        return true;
    // These writes can themselves fail and drop output_file, which is why it is tested again
    // before closing.
    if (profile && profile->get_value(DUMP_OPTION_COMMENTS) == 1) {
        write_out("\n");
        write_out(comment_prefix + "\n");
        write_out(comment_prefix + "Dump completed\n");
    }
    // The last bytes not reaching the disk is a failed write too.
    if (output_file && !close_data_file(output_file) && !write_failed)
        fail_write();
    output_file.reset();
    return true;
}

void DB_DUMP_ENGINE::write_drop_table(const SQLDB_TABLE_OBJECT *table)
{
    if (format == DB_DUMP_FORMAT::CSV)
        return;
    if (!table) {
        error_msgbox("DB_DUMP_ENGINE::write_drop_table - empty table object");
        return;
    }
    // Access SQL has no IF EXISTS clause, hence the two forms.
    statement = (format == DB_DUMP_FORMAT::ACCESS ? "DROP TABLE " : "DROP TABLE IF EXISTS ")
                + full_table_name(table->get_name()) + ";";
    // The file gets a line break after the statement, the server only the statement; send_out
    // itself checks the format and the setting.
    write_out(statement + "\n");
    send_out(statement);
    ++lines_written;
    show_progress();
}

// For SQL, builds one CREATE TABLE statement; for CSV, the heading line of column names. Key
// fields are gathered on the way and added at the end, so a key may span columns. For MySQL, LONG
// a and SHORT b, both keys, end as (`a` INT, `b` SMALLINT, PRIMARY KEY (`a`, `b`));
void DB_DUMP_ENGINE::write_create_structure(const SQLDB_TABLE_OBJECT *table)
{
    if (!table) {
        error_msgbox("DB_DUMP_ENGINE::write_create_structure - empty table object");
        return;
    }
    const bool sql = format != DB_DUMP_FORMAT::CSV;
    const std::string separator = sql ? ", " : csv_delimiter();
    statement = sql ? (format == DB_DUMP_FORMAT::ACCESS ? "CREATE TABLE " : "CREATE TABLE IF NOT EXISTS ")
                          + full_table_name(table->get_name()) + " ("
                    : "";
    std::string key_names;
    std::string key_columns;
    for (size_t i = 0; i < table->field_count(); ++i) {
        const SQLDB_FIELD &field = *table->get_field(i);
        if (i > 0)
            statement += separator;
        statement += quoted(field.name);
        if (!sql)
            continue;
        if (const char *type = type_name(format, field.type)) {
            statement += std::string(" ") + type;
            if (field.type == SQLDB_FIELD_TYPE::TEXT)
                statement += std::to_string(field.size) + ")";
        } else {
            error_msgbox("DB_DUMP_ENGINE::write_create_structure - unknown field type");
        }
        // key_names only serves to name the Access constraint: keys a and b give [a_b].
        if (field.primary_key) {
            key_names += (key_names.empty() ? "" : "_") + field.name;
            key_columns += (key_columns.empty() ? "" : ", ") + quoted(field.name);
        }
    }
    if (sql) {
        if (!key_columns.empty()) {
            statement += ",";
            if (format == DB_DUMP_FORMAT::ACCESS)
                statement += " CONSTRAINT " + quoted(key_names);
            statement += " PRIMARY KEY (" + key_columns + ")";
        }
        statement += ");";
    }
    write_out(statement + "\n");
    if (sql)
        send_out(statement);
    ++lines_written;
    show_progress();
}

// Adds one row, or with a null table writes out the rows still pending. With extended inserts that
// null call is needed after a table's last row: the table name is set only when a statement
// begins, so later rows would otherwise join the previous table's statement.
void DB_DUMP_ENGINE::write_insert(const SQLDB_TABLE_OBJECT *table)
{
    const bool sql = format != DB_DUMP_FORMAT::CSV;
    if (!table) {
        if (extended_inserts && output_file && !insert_statement.empty()) {
            write_out(insert_statement + ";\n");
            send_out(insert_statement + ";");
            insert_statement.clear();
        }
        return;
    }
    const std::string separator = sql ? ", " : csv_delimiter();
    statement.clear();
    value_list.clear();
    for (size_t i = 0; i < table->field_count(); ++i) {
        const SQLDB_FIELD &field = *table->get_field(i);
        if (!statement.empty())
            statement += ", ";
        if (!value_list.empty())
            value_list += separator;
        if (sql && include_field_names)
            statement += quoted(field.name);
        const std::string &value = field.value;
        const bool textual = field.type == SQLDB_FIELD_TYPE::TEXT || field.type == SQLDB_FIELD_TYPE::DATE;
        // Values are copied as they stand, so text must arrive with its quotes and escapes in
        // place. A leading # marks a value as empty: # in a LONG field gives NULL or, without
        // null_if_empty, 0; in a TEXT field it gives NULL, '' or nothing, with NULL winning over
        // the quotes.
        if (!value.empty() && value[0] != '#')
            value_list += value;
        else if (!value.empty() && !textual)
            value_list += null_if_empty ? "NULL" : "0";
        else if (null_if_empty)
            value_list += "NULL";
        else if (quotes_if_empty)
            value_list += "''";
    }
    if (output_file) {
        if (!sql) {
            write_out(value_list + "\n");
        } else {
            // A pending statement only needs a comma and the next bracketed row, as in VALUES (1,
            // 2), (3, 4).
            if (extended_inserts && !insert_statement.empty()) {
                insert_statement += ",";
            } else {
                insert_statement = "insert into " + full_table_name(table->get_name());
                if (include_field_names)
                    insert_statement += " (" + statement + ")";
                insert_statement += " VALUES";
            }
            insert_statement += " (" + value_list + ")";
            // The length is tested after the row is added, so a statement can pass the limit by up
            // to one row. Clearing it makes the next row start a new statement with its own table
            // name.
            if (!extended_inserts || insert_statement.size() > EXTENDED_INSERT_LENGTH) {
                write_out(insert_statement + ";\n");
                send_out(insert_statement + ";");
                insert_statement.clear();
            }
        }
    }
    ++lines_written;
    show_progress();
}
