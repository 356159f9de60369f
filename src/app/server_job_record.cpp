// server_job_record.cpp - the server mode's job record and its arguments.
#include "app/server_job_record.h"

#include <cstring>

namespace {

bool take_value(const char *argument, const char *prefix, std::string *value)
{
    const size_t length = std::strlen(prefix);
    if (std::strncmp(argument, prefix, length) != 0)
        return false;
    *value = argument + length;
    return true;
}

} // namespace

SERVER_JOB_RECORD::~SERVER_JOB_RECORD()
{
    // Without a connection to the online database there is no closed time
    // to write; the texts go with the members.
}

void SERVER_JOB_RECORD::read_arguments(int argument_count, char *const *arguments)
{
    for (int i = 0; i < argument_count; ++i) {
        const char *argument = arguments[i];
        if (!argument)
            continue;
        take_value(argument, "league_name=", &league_name)
            || take_value(argument, "path_to_league_file=", &path_to_league_file)
            || take_value(argument, "html_ruv_path=", &html_ruv_path)
            || take_value(argument, "jobs=", &jobs)
            || take_value(argument, "server_id=", &server_id);
    }
}

bool is_server_mode_argument(int argument_count, char *const *arguments)
{
    for (int i = 0; i < argument_count; ++i)
        if (arguments[i] && std::strncmp(arguments[i], "run_as_server", 13) == 0)
            return true;
    return false;
}
