// db_dump_mysql.cpp - the dump's MySQL output: each statement of a MySQL
// dump sent to a server as it is written, counted, failures logged.
#include <cstdlib>
#include <string>

#include "export/dump/db_dump_engine.h"
#include "platform/mysql/mysql_database.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *LOG_TAG = "write_to_mysql";
constexpr int32_t LOGGED_FAILURES = 100;

// The leading decimal digits of the text ("3306x" is 3306); 0 for none or
// for a number no port can be, which the client takes as its default.
uint16_t port_number(const char *text)
{
    const long value = std::strtol(text ? text : "", nullptr, 10);
    return value > 0 && value <= 65535 ? static_cast<uint16_t>(value) : 0;
}

}   // namespace

bool DB_DUMP_ENGINE::open_mysql_connection()
{
    mysql_connection = std::make_unique<MYSQL_DATABASE>(mysql_host.c_str(), mysql_user.c_str(),
                                                        port_number(mysql_port.c_str()), mysql_passwd.c_str(),
                                                        mysql_database.c_str());
    if (mysql_connection->is_connected()) {
        add_to_log_file(LOG_TAG, "Successfully connected to MySQL database");
        return true;
    }
    add_to_log_file(LOG_TAG, "Error, could not connect to MySQL database");
    return false;
}

bool DB_DUMP_ENGINE::write_to_mysql(const char *statement)
{
    if (mysql_connection_failed)
        return false;
    const bool has_text = statement && statement[0];
    if (has_text) {
        if (!mysql_connection)
            open_mysql_connection();
        if (!mysql_connection || !mysql_connection->is_connected())
            mysql_connection_failed = 1;
        else if (mysql_connection->run_mysql_query(statement, nullptr, nullptr)) {
            ++sql_queries_successful;
            return true;
        }
    }
    ++sql_queries_failed;
    if (sql_queries_failed == LOGGED_FAILURES) {
        add_to_log_file(LOG_TAG, "Too many SQL errors. KVRN will not log any further SQL errors.");
    } else if (sql_queries_failed < LOGGED_FAILURES) {
        const bool live = mysql_connection && mysql_connection->is_connected();
        if (live && has_text)
            add_to_log_file(LOG_TAG, (std::string("Error running this query: ") + statement).c_str());
        else if (live)
            add_to_log_file(LOG_TAG, "Error: empty SQL string");
        else
            add_to_log_file(LOG_TAG, "Error, no connection to MySQL database");
    }
    return false;
}

void DB_DUMP_ENGINE::send_out(const std::string &text)
{
    if (write_to_mysql_database && format == DB_DUMP_FORMAT::MYSQL)
        write_to_mysql(text.c_str());
}
