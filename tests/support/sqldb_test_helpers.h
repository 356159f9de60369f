// sqldb_test_helpers.h - what the dump table tests share: the dump settings
// of one test, the recorded error boxes, a column's value and the column
// names, a whole row and a date.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/links/sqldb_table_object.h"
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

