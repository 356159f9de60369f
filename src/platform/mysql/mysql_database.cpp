// mysql_database.cpp - MYSQL_DATABASE over the MariaDB client library.
#include "platform/mysql/mysql_database.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>

#include <mysql.h>

#include "platform/debug_stream.h"
#include "platform/main_window.h"
#include "platform/platform_streams.h"

namespace {

constexpr unsigned SERVER_GONE_ERROR = 2006;
constexpr unsigned SERVER_LOST_ERROR = 2013;
constexpr unsigned CONNECT_TIMEOUT_SECONDS = 5;
constexpr int PUMP_INTERVAL_MS = 20;

// Nothing written here ever holds the password.
void write_modules_trace(const char *line)
{
    write_debug_stream(__FILE__, platform_debug_stream(PLATFORM_STREAM::VOND_MODULES), __LINE__, line, true);
}

// The wait is real time (the server comes back in real time, whatever the
// back end's clock does); the window is serviced all along.
void wait_pumping_messages(int delay_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        pump_messages();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(PUMP_INTERVAL_MS), end - now));
    }
}

std::string text_or_empty(const char *text)
{
    return text ? text : "";
}

// The modes that make the server read a double-quoted text as a name or a
// backslash as a plain character, and the combined modes that bring one of
// them along.
const char *const UNSAFE_SQL_MODES[] = {"ANSI_QUOTES", "NO_BACKSLASH_ESCAPES", "ANSI", "DB2", "MAXDB",
                                        "MSSQL", "ORACLE", "POSTGRESQL"};

// The session's mode without the unsafe ones; false when the mode reads
// as anything but a list of mode names.
bool safe_sql_mode(const std::string &mode, std::string *safe)
{
    safe->clear();
    size_t start = 0;
    while (start <= mode.size()) {
        size_t end = mode.find(',', start);
        if (end == std::string::npos)
            end = mode.size();
        const std::string name = mode.substr(start, end - start);
        for (const char c : name)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                return false;
        const bool unsafe = std::find_if(std::begin(UNSAFE_SQL_MODES), std::end(UNSAFE_SQL_MODES),
                                         [&](const char *mode_name) { return name == mode_name; })
            != std::end(UNSAFE_SQL_MODES);
        if (!name.empty() && !unsafe)
            *safe += (safe->empty() ? "" : ",") + name;
        start = end + 1;
    }
    return true;
}

// Our statements quote texts with backslash escapes and names with
// backticks, in Windows-1252: each session says so itself, so the server's
// default mode cannot take a statement apart.
bool set_up_session(MYSQL *handle)
{
    if (mysql_real_query(handle, "SET NAMES latin1", 16) != 0)
        return false;
    static const char QUERY[] = "SELECT @@SESSION.sql_mode";
    if (mysql_real_query(handle, QUERY, sizeof QUERY - 1) != 0)
        return false;
    MYSQL_RES *set = mysql_store_result(handle);
    if (!set)
        return false;
    MYSQL_ROW row = mysql_fetch_row(set);
    const std::string mode = row && row[0] ? row[0] : "";
    mysql_free_result(set);
    std::string safe;
    if (!safe_sql_mode(mode, &safe))
        return false;
    const std::string statement = "SET SESSION sql_mode='" + safe + "'";
    return mysql_real_query(handle, statement.c_str(), (unsigned long)statement.size()) == 0;
}

int default_reconnect_attempts = MYSQL_DATABASE::DEFAULT_RECONNECT_ATTEMPTS;
int default_reconnect_delay_ms = MYSQL_DATABASE::DEFAULT_RECONNECT_DELAY_MS;

// Wipes a secret before its memory goes back to the heap.
void wipe(std::string *secret)
{
    volatile char *bytes = secret->data();
    for (size_t i = 0; i < secret->size(); ++i)
        bytes[i] = 0;
    secret->clear();
}

}  // namespace

MYSQL_DATABASE::MYSQL_DATABASE(const char *host_name, const char *user_name, uint16_t port_number,
                               const char *user_password, const char *database_name)
    : host(text_or_empty(host_name)), port(port_number), user(text_or_empty(user_name)),
      password(text_or_empty(user_password)), database(text_or_empty(database_name)),
      reconnect_attempts(default_reconnect_attempts), reconnect_delay_ms(default_reconnect_delay_ms)
{
    connect();
}

void MYSQL_DATABASE::set_default_reconnect_policy(int attempts, int delay_ms)
{
    default_reconnect_attempts = attempts;
    default_reconnect_delay_ms = delay_ms < 0 ? 0 : delay_ms;
}

int MYSQL_DATABASE::default_reconnect_attempt_limit()
{
    return default_reconnect_attempts;
}

MYSQL_DATABASE::~MYSQL_DATABASE()
{
    disconnect();
    wipe(&password);
}

void MYSQL_DATABASE::set_reconnect_policy(int attempts, int delay_ms)
{
    reconnect_attempts = attempts;
    reconnect_delay_ms = delay_ms < 0 ? 0 : delay_ms;
}

void MYSQL_DATABASE::note_error(const char *context)
{
    error_number = connection ? mysql_errno(connection) : 0;
    error_text = connection ? text_or_empty(mysql_error(connection)) : "";
    char line[768];
    std::snprintf(line, sizeof line, "%s %u: %s", context, error_number, error_text.c_str());
    write_modules_trace(line);
}

bool MYSQL_DATABASE::connect()
{
    MYSQL *handle = mysql_init(nullptr);
    if (!handle) {
        message = OPEN_FAILED_MESSAGE;
        write_modules_trace(message);
        return false;
    }
    const unsigned timeout = CONNECT_TIMEOUT_SECONDS;
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    // Texts inside the program are Windows-1252, which the server calls latin1.
    mysql_options(handle, MYSQL_SET_CHARSET_NAME, "latin1");
    if (!mysql_real_connect(handle, host.c_str(), user.c_str(), password.c_str(), database.c_str(), port,
                            nullptr, CLIENT_FOUND_ROWS)) {
        error_number = mysql_errno(handle);
        error_text = text_or_empty(mysql_error(handle));
        mysql_close(handle);
        message = CONNECT_FAILED_MESSAGE;
        write_modules_trace(message);
        return false;
    }
    if (!set_up_session(handle)) {
        error_number = mysql_errno(handle);
        error_text = "the session's character set and SQL mode could not be set: " + text_or_empty(mysql_error(handle));
        mysql_close(handle);
        message = CONNECT_FAILED_MESSAGE;
        write_modules_trace(message);
        return false;
    }
    connection = handle;
    message = nullptr;
    return true;
}

void MYSQL_DATABASE::disconnect()
{
    if (connection)
        mysql_close(connection);
    connection = nullptr;
}

// Makes the connection again with the stored settings, waiting between
// attempts; *attempts_made counts across one statement so that the bound
// holds however often the server drops it.
bool MYSQL_DATABASE::reconnect(int *attempts_made)
{
    disconnect();
    for (;;) {
        if (reconnect_attempts >= 0 && *attempts_made >= reconnect_attempts)
            return false;
        if (*attempts_made > 0) {
            wait_pumping_messages(reconnect_delay_ms);
            // The pump may have seen the end of the session: the statement
            // is given up rather than holding the program's end back.
            if (platform_quit)
                return false;
        }
        ++*attempts_made;
        if (connect())
            return true;
    }
}

bool MYSQL_DATABASE::run_mysql_query(const char *statement, int64_t *rows_affected, MYSQL_RESULT *result)
{
    return run_mysql_query(statement, statement ? std::strlen(statement) : 0, rows_affected, result);
}

bool MYSQL_DATABASE::run_mysql_query(const char *statement, size_t length, int64_t *rows_affected,
                                     MYSQL_RESULT *result)
{
    if (result)
        result->clear();
    if (!connection || !statement || length == 0)
        return false;
    int attempts_made = 0;
    while (!send(statement, length, rows_affected, result)) {
        if (error_number != SERVER_GONE_ERROR && error_number != SERVER_LOST_ERROR)
            return false;
        // A statement lost on the way is sent again once the server is back.
        if (!reconnect(&attempts_made))
            return false;
    }
    return true;
}

bool MYSQL_DATABASE::send(const char *statement, size_t length, int64_t *rows_affected, MYSQL_RESULT *result)
{
    if (mysql_real_query(connection, statement, (unsigned long)length) != 0) {
        note_error("MYSQL_DATABASE::run_mysql_query() - Query Error");
        return false;
    }
    MYSQL_RES *set = mysql_store_result(connection);
    if (!set && mysql_field_count(connection) != 0) {
        note_error("MYSQL_DATABASE::run_mysql_query() - Result Error");
        return false;
    }
    error_number = 0;
    error_text.clear();
    if (rows_affected)
        *rows_affected = int64_t(mysql_affected_rows(connection));
    if (!set)
        return true;
    bool is_stored = true;
    if (result) {
        const uint64_t row_count = mysql_num_rows(set);
        const unsigned column_count = mysql_num_fields(set);
        if (row_count > uint64_t(MYSQL_RESULT::MAX_ROWS) || !result->resize(int32_t(row_count), int32_t(column_count))) {
            error_text = "the result of " + std::to_string(row_count) + " rows and " + std::to_string(column_count)
                + " columns does not fit a result table";
            write_modules_trace(("MYSQL_DATABASE::run_mysql_query() - " + error_text).c_str());
            is_stored = false;
        }
        for (int32_t row = 0; is_stored && row < result->rows; ++row) {
            MYSQL_ROW values = mysql_fetch_row(set);
            const unsigned long *lengths = mysql_fetch_lengths(set);
            for (int32_t column = 0; values && column < result->columns; ++column)
                is_stored = is_stored && result->set_cell_bytes(row, column, values[column], lengths[column]);
        }
        if (!is_stored)
            result->clear();
    }
    mysql_free_result(set);
    return is_stored;
}

bool MYSQL_DATABASE::append_quoted_text(const char *bytes, size_t length, VOND_STRING *statement)
{
    if (!connection)
        return false;
    std::string escaped(length * 2 + 1, '\0');
    const unsigned long size = mysql_real_escape_string(connection, escaped.data(), bytes, (unsigned long)length);
    if (size == (unsigned long)-1)
        return false;
    escaped.resize(size);
    statement->append("'");
    statement->append(escaped.c_str());
    statement->append("'");
    return true;
}
