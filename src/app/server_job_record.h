// server_job_record.h - SERVER_JOB_RECORD, what the headless server mode is
// asked to do, read from the command line, with its connection to the
// online database that holds the jobs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class MYSQL_DATABASE;

class SERVER_JOB_RECORD {
public:
    SERVER_JOB_RECORD();
    // log_server_closed when a connection exists.
    ~SERVER_JOB_RECORD();
    SERVER_JOB_RECORD(const SERVER_JOB_RECORD &) = delete;
    SERVER_JOB_RECORD &operator=(const SERVER_JOB_RECORD &) = delete;

    // Reads "league_name=", "path_to_league_file=", "html_ruv_path=", "jobs="
    // and "server_id=" arguments; others are left alone.
    void read_arguments(int argument_count, char *const *arguments);

    // The server id as a number (0 when the argument is none).
    int32_t server_number() const;

    // Writes the closed time into the server's row of `servers` (with its
    // console line), then closes the connection and wipes the password.
    void log_server_closed();

    std::string league_name;
    std::string path_to_league_file;
    std::string html_ruv_path;
    std::string jobs;
    std::string server_id;

    // The online database's settings, from app.cfg; the password is wiped
    // when the record goes.
    std::string host;
    std::string database_name;
    std::string user_name;
    std::string password;
    int32_t port = 0;
    std::unique_ptr<MYSQL_DATABASE> connection;
    // When the last job pass ran (whole seconds of the clock).
    bool has_passed = false;
    int64_t last_pass_seconds = 0;
};

// True when an argument begins with "run_as_server".
bool is_server_mode_argument(int argument_count, char *const *arguments);
