// php_test_server.h - PHP's built-in web server on a free loopback port,
// serving one folder, for the tests of the server scripts and the HTTP
// test; stopped when the object goes. Skipped where php is missing.
#pragma once

#include <string>

#include "support/loopback_client.h"
#include "support/run_program.h"
#include "support/spawned_server.h"

class PHP_TEST_SERVER {
public:
    explicit PHP_TEST_SERVER(const std::string &folder) : port(free_loopback_port())
    {
        if (program_exists("php"))
            is_running = server.start({"php", "-S", "127.0.0.1:" + std::to_string(port), "-t", folder}, port);
    }

    bool running() const { return is_running; }
    std::string url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The whole reply to a GET of the path.
    std::string get(const std::string &path) const { return loopback_get(port, path); }

private:
    int32_t port;
    SPAWNED_SERVER server;
    bool is_running = false;
};
