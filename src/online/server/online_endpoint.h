// online_endpoint.h - the league server's host and script path, chosen once
// at start-up: the live pair, or the test pair when a command-line argument
// holds "zeftsandbox" or app.cfg's "zeftsandbox" is 1.
#pragma once

#include <string>

constexpr const char *ONLINE_SANDBOX_WORD = "zeftsandbox";
constexpr const char *ONLINE_SERVER_HOST_SETTING = "online_server_host";
constexpr const char *ONLINE_SERVER_PATH_SETTING = "online_server_path";
constexpr const char *ONLINE_SANDBOX_HOST_SETTING = "online_sandbox_host";
constexpr const char *ONLINE_SANDBOX_PATH_SETTING = "online_sandbox_path";

// A host may carry a port ("example.org:8080"); one written "https://..."
// is reached over TLS with its certificate checked, any other over plain
// HTTP. An empty host sends nothing.
struct ONLINE_ENDPOINT {
    std::string host;
    std::string script_path;
    bool is_sandbox = false;
};

const ONLINE_ENDPOINT &online_endpoint();
// Reads the pair from app.cfg (the application state's settings).
void choose_online_endpoint(int argument_count, char **arguments);
// Tests.
void set_online_endpoint(const ONLINE_ENDPOINT &endpoint);
