// php_test_server.h - PHP's built-in web server on a free loopback port,
// serving one folder, for the tests of the server scripts and the HTTP
// test; stopped when the object goes. Skipped where php is missing.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_client.h"
#include "support/run_program.h"
#include "support/wait_until.h"

class PHP_TEST_SERVER {
public:
    explicit PHP_TEST_SERVER(const std::string &folder) : port(free_loopback_port())
    {
        if (!program_exists("php"))
            return;
        const std::string address = "127.0.0.1:" + std::to_string(port);
        std::vector<std::string> arguments = {"php", "-S", address, "-t", folder};
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid, "php", &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        is_running = pid > 0 && wait_until([this] { return LOOPBACK_CLIENT(port).is_connected(); }, EVENT_LIMIT);
    }
    ~PHP_TEST_SERVER()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }
    PHP_TEST_SERVER(const PHP_TEST_SERVER &) = delete;
    PHP_TEST_SERVER &operator=(const PHP_TEST_SERVER &) = delete;

    bool running() const { return is_running; }
    std::string url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The whole reply to a GET of the path.
    std::string get(const std::string &path) const
    {
        LOOPBACK_CLIENT client(port);
        if (!client.is_connected()
            || !client.send_text("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"))
            return "";
        return client.read_reply([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, 6000);
    }

private:
    int32_t port;
    pid_t pid = -1;
    bool is_running = false;
};
