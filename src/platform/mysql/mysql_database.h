// mysql_database.h - MYSQL_DATABASE, the one connection type to a MySQL or
// MariaDB server: one statement at a time, results as text tables, and a
// lost connection made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/mysql/mysql_result.h"
#include "platform/vond_string.h"

struct st_mysql;

class MYSQL_DATABASE {
public:
    static constexpr const char *OPEN_FAILED_MESSAGE = "MYSQL_DATABASE - Unable to open mysql interface";
    static constexpr const char *CONNECT_FAILED_MESSAGE = "MYSQL_DATABASE - Unable to connect to mysql database";
    // Outside the server mode a lost connection is tried this many times
    // (unless the caller's setting says otherwise), then reported.
    static constexpr int DEFAULT_RECONNECT_ATTEMPTS = 12;
    static constexpr int DEFAULT_RECONNECT_DELAY_MS = 5000;
    static constexpr int RECONNECT_FOREVER = -1;

    // The password comes from the caller's settings; it is kept only to
    // connect again and is never written to any trace or message.
    MYSQL_DATABASE(const char *host, const char *user, uint16_t port, const char *password,
                   const char *database);
    ~MYSQL_DATABASE();
    MYSQL_DATABASE(const MYSQL_DATABASE &) = delete;
    MYSQL_DATABASE &operator=(const MYSQL_DATABASE &) = delete;

    // Runs one statement. rows_affected and result may be null; a given
    // result is emptied first and filled from the statement's result set.
    bool run_mysql_query(const char *statement, int64_t *rows_affected, MYSQL_RESULT *result);
    // The same for a statement of `length` bytes, which may hold zero bytes.
    bool run_mysql_query(const char *statement, size_t length, int64_t *rows_affected,
                         MYSQL_RESULT *result);

    // Appends `bytes` as a quoted SQL text literal, escaped for this
    // connection (quotes, backslashes and zero bytes included). False
    // without a connection.
    bool append_quoted_text(const char *bytes, size_t length, VOND_STRING *statement);

    // attempts < 0 (RECONNECT_FOREVER) retries until the server is back, as
    // the headless server mode wants; otherwise a lost connection is tried
    // that many times per statement and then reported as a failure. Even
    // forever ends when the program is asked to end (platform_quit).
    void set_reconnect_policy(int attempts, int delay_ms);
    int reconnect_attempt_limit() const { return reconnect_attempts; }
    int reconnect_delay() const { return reconnect_delay_ms; }

    // The policy a new connection starts with; the server mode sets
    // RECONNECT_FOREVER when it starts.
    static void set_default_reconnect_policy(int attempts, int delay_ms);
    static int default_reconnect_attempt_limit();

    bool is_connected() const { return connection != nullptr; }
    // Null when connected, else one of the two messages above.
    const char *last_message() const { return message; }
    // The client's number and text of the last failure (0 and "" when none).
    unsigned last_error_number() const { return error_number; }
    const char *last_error_text() const { return error_text.c_str(); }

private:
    bool connect();
    void disconnect();
    bool reconnect(int *attempts_made);
    bool send(const char *statement, size_t length, int64_t *rows_affected, MYSQL_RESULT *result);
    void note_error(const char *context);

    st_mysql *connection = nullptr;
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    std::string database;
    const char *message = nullptr;
    unsigned error_number = 0;
    std::string error_text;
    int reconnect_attempts = DEFAULT_RECONNECT_ATTEMPTS;
    int reconnect_delay_ms = DEFAULT_RECONNECT_DELAY_MS;
};
