// online_endpoint.cpp - the process-wide server endpoint.
#include "online/server/online_endpoint.h"

#include <strings.h>

#include <cstring>

#include "app/app_state.h"

namespace {

// Keeps the process's one server endpoint in a function-local static. The choice made at start-up
// replaces it whole, and so does the setter, so a reference handed out earlier shows the new
// values.
ONLINE_ENDPOINT &endpoint()
{
    static ONLINE_ENDPOINT chosen;
    return chosen;
}

bool names_sandbox(const char *argument)
{
    if (!argument)
        return false;
    const size_t word_length = std::strlen(ONLINE_SANDBOX_WORD);
    // The length test ends the scan once the rest is shorter than the word: "-ZeftSandbox=1"
    // matches at its second character, a bare "zeft" is not compared.
    for (const char *at = argument; std::strlen(at) >= word_length; ++at)
        if (strncasecmp(at, ONLINE_SANDBOX_WORD, word_length) == 0)
            return true;
    return false;
}

}   // namespace

const ONLINE_ENDPOINT &online_endpoint()
{
    return endpoint();
}

void choose_online_endpoint(int argument_count, char **arguments)
{
    bool is_sandbox = app_state.config.is_on(ONLINE_SANDBOX_WORD);
    for (int i = 0; i < argument_count && arguments; ++i)
        is_sandbox = is_sandbox || names_sandbox(arguments[i]);
    ONLINE_ENDPOINT chosen;
    chosen.is_sandbox = is_sandbox;
    chosen.host = app_state.config.get_text(is_sandbox ? ONLINE_SANDBOX_HOST_SETTING : ONLINE_SERVER_HOST_SETTING);
    chosen.script_path =
        app_state.config.get_text(is_sandbox ? ONLINE_SANDBOX_PATH_SETTING : ONLINE_SERVER_PATH_SETTING);
    endpoint() = chosen;
}

void set_online_endpoint(const ONLINE_ENDPOINT &chosen)
{
    endpoint() = chosen;
}
