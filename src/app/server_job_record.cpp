// server_job_record.cpp - the server mode's job record and its arguments.
#include "app/server_job_record.h"

#include <cstdlib>
#include <cstring>

#include "app/utility_functions.h"
#include "platform/mysql/mysql_database.h"
#include "utilities/program_log.h"

namespace {

// Fills a job record from "key=value" command-line arguments and, at the end of the run, stamps
// the closing time into the server's database row. take_value recognises one prefix and stores the
// rest of the argument, possibly empty. The server id stays text until server_number turns it into
// the number the closing statement needs.
bool take_value(const char *argument, const char *prefix, std::string *value)
{
    const size_t length = std::strlen(prefix);
    if (std::strncmp(argument, prefix, length) != 0)
        return false;
    *value = argument + length;
    return true;
}

} // namespace

SERVER_JOB_RECORD::SERVER_JOB_RECORD() = default;

SERVER_JOB_RECORD::~SERVER_JOB_RECORD()
{
    // Harmless after an explicit call: the connection is then null and the password empty, so no
    // second update is sent.
    log_server_closed();
}

void SERVER_JOB_RECORD::read_arguments(int argument_count, char *const *arguments)
{
    for (int i = 0; i < argument_count; ++i) {
        const char *argument = arguments[i];
        if (!argument)
            continue;
        // The chain stops at the first prefix that matches. A repeated key overwrites the earlier
        // value, so the last one wins.
        take_value(argument, "league_name=", &league_name)
            || take_value(argument, "path_to_league_file=", &path_to_league_file)
            || take_value(argument, "html_ruv_path=", &html_ruv_path)
            || take_value(argument, "jobs=", &jobs)
            || take_value(argument, "server_id=", &server_id);
    }
}

int32_t SERVER_JOB_RECORD::server_number() const
{
    // Leading digits count and the rest is dropped: "12abc" gives 12, an empty id gives 0.
    return static_cast<int32_t>(std::strtol(server_id.c_str(), nullptr, 10));
}

void SERVER_JOB_RECORD::log_server_closed()
{
    if (connection) {
        const std::string statement =
            "UPDATE servers SET closed=NOW() WHERE serverid=" + std::to_string(server_number()) + " LIMIT 1;";
        if (connection->run_mysql_query(statement.c_str(), nullptr, nullptr))
            write_console_and_log("Server closed, time logged in servers table.\n");
        else
            write_console_and_log("Error: could not write closed time to servers table.\n");
        connection.reset();
    }
    // Wiped before clear(), which sets the length to 0 but need not erase the characters.
    UTILITY_FUNCTIONS::wipe_memory(password.data(), password.size());
    password.clear();
}

bool is_server_mode_argument(int argument_count, char *const *arguments)
{
    // 13 is the length of "run_as_server", so longer arguments such as "run_as_server=1" match
    // too.
    for (int i = 0; i < argument_count; ++i)
        if (arguments[i] && std::strncmp(arguments[i], "run_as_server", 13) == 0)
            return true;
    return false;
}
