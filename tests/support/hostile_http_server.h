// hostile_http_server.h - the loopback HTTP server of the hostile-server
// tests: hostile_http_server.py on a free port, its log of every request
// it received read back line by line.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/loopback_client.h"
#include "support/spawned_server.h"

class HOSTILE_HTTP_SERVER {
public:
    HOSTILE_HTTP_SERVER()
        : port(free_loopback_port()),
          log_path(std::filesystem::temp_directory_path().string() + "/kvrn_hostile_http_" + std::to_string(getpid())
                   + "_" + std::to_string(port) + ".log")
    {
        is_started = server.start({"/usr/bin/python3", std::string(KVRN_TEST_DATA_DIR) + "/support/hostile_http_server.py",
                                   std::to_string(port), log_path},
                                  port);
    }
    ~HOSTILE_HTTP_SERVER()
    {
        server.stop();
        std::filesystem::remove(log_path);
    }
    HOSTILE_HTTP_SERVER(const HOSTILE_HTTP_SERVER &) = delete;
    HOSTILE_HTTP_SERVER &operator=(const HOSTILE_HTTP_SERVER &) = delete;

    bool is_running() const { return is_started; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    std::string address(const std::string &path) const { return "http://" + host() + path; }

    // "<method> <path> agent=<User-Agent or -> body=<length>", one per
    // request received, in order.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> lines;
        std::ifstream log(log_path);
        for (std::string line; std::getline(log, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }

private:
    int32_t port;
    std::string log_path;
    SPAWNED_SERVER server;
    bool is_started = false;
};
