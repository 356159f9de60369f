// sqldb_checks.h - what the dump table tests share: the dump settings for
// one test, the error boxes shown, a column's value, a whole row, and the
// test MariaDB server.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/links/sqldb_table_object.h"
#include "platform/mysql/mysql_database.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

// The dump settings for one test, put back afterwards.
class DUMP_SETTINGS {
public:
    DUMP_SETTINGS(DB_DUMP_FORMAT format, bool replace_accents = false)
        : saved_format(dump_format), saved_accents(dump_replace_accents)
    {
        dump_format = format;
        dump_replace_accents = replace_accents;
    }
    ~DUMP_SETTINGS()
    {
        dump_format = saved_format;
        dump_replace_accents = saved_accents;
    }

private:
    DB_DUMP_FORMAT saved_format;
    bool saved_accents;
};

// Collects the error boxes shown while it lives.
class BOX_RECORDER {
public:
    BOX_RECORDER()
    {
        boxes().clear();
        set_message_box_presenter(
            [](MESSAGE_BOX_KIND, const char *, const char *text, const char *) { boxes().push_back(text ? text : ""); });
    }
    ~BOX_RECORDER() { set_message_box_presenter(nullptr); }
    static std::vector<std::string> &boxes()
    {
        static std::vector<std::string> shown;
        return shown;
    }
};

inline std::string value_of(const SQLDB_TABLE_OBJECT &table, const char *column)
{
    const SQLDB_FIELD *field = table.find_field(column);
    return field ? field->value : "<no column " + std::string(column) + ">";
}

inline std::vector<std::string> column_names(const SQLDB_TABLE_OBJECT &table)
{
    std::vector<std::string> names;
    for (size_t index = 0; index < table.field_count(); ++index)
        names.push_back(table.get_field(index)->name);
    return names;
}

// Every column was set by the row, and by a name the list declares.
inline void expect_whole_row(const SQLDB_TABLE_OBJECT &table)
{
    EXPECT_EQ(table.unknown_name_count(), 0) << table.get_name();
    for (size_t index = 0; index < table.field_count(); ++index)
        EXPECT_FALSE(table.get_field(index)->value.empty()) << table.get_name() << "." << table.get_field(index)->name;
}

inline CALENDAR_DATE date_of(int year, int month, int day)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

// The test server's settings (scripts/services start); false without it.
inline bool read_server_settings(std::map<std::string, std::string> *values)
{
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/mariadb-default.env");
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            (*values)[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return !(*values)["KVRN_MYSQL_PORT"].empty();
}

// A connection to the test server, or null with the reason to skip.
inline std::unique_ptr<MYSQL_DATABASE> connect_test_server(std::string *skip_reason)
{
    std::map<std::string, std::string> settings;
    if (!read_server_settings(&settings)) {
        *skip_reason = "no test MariaDB server (scripts/services start)";
        return nullptr;
    }
    auto database = std::make_unique<MYSQL_DATABASE>(
        settings["KVRN_MYSQL_HOST"].c_str(), settings["KVRN_MYSQL_USER"].c_str(),
        uint16_t(std::stoi(settings["KVRN_MYSQL_PORT"])), settings["KVRN_MYSQL_PASSWORD"].c_str(),
        settings["KVRN_MYSQL_DATABASE"].c_str());
    if (!database->is_connected()) {
        *skip_reason = "the test MariaDB server is not reachable";
        return nullptr;
    }
    return database;
}
