// server_job_record.h - SERVER_JOB_RECORD, what the headless server mode is
// asked to do, read from the command line.
#pragma once

#include <string>

class SERVER_JOB_RECORD {
public:
    SERVER_JOB_RECORD() = default;
    ~SERVER_JOB_RECORD();
    SERVER_JOB_RECORD(const SERVER_JOB_RECORD &) = delete;
    SERVER_JOB_RECORD &operator=(const SERVER_JOB_RECORD &) = delete;

    // Reads "league_name=", "path_to_league_file=", "html_ruv_path=", "jobs="
    // and "server_id=" arguments; others are left alone.
    void read_arguments(int argument_count, char *const *arguments);

    std::string league_name;
    std::string path_to_league_file;
    std::string html_ruv_path;
    std::string jobs;
    std::string server_id;
    // Whether the online database was reached; the closed time is logged
    // there only then.
    bool has_online_connection = false;
};

// True when an argument begins with "run_as_server".
bool is_server_mode_argument(int argument_count, char *const *arguments);
