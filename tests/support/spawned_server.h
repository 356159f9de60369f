// spawned_server.h - a loopback server program of a test's own (a private
// FTP server to stop mid-run, "php -S" serving a folder), started with an
// argument vector, its output dropped, ready once its port accepts, and
// stopped when the object goes.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/loopback_client.h"

extern char **environ;

class SPAWNED_SERVER {
public:
    SPAWNED_SERVER() = default;
    ~SPAWNED_SERVER() { stop(); }
    SPAWNED_SERVER(const SPAWNED_SERVER &) = delete;
    SPAWNED_SERVER &operator=(const SPAWNED_SERVER &) = delete;

    // Runs the program and waits until the port accepts (bounded by tries,
    // not by a time); false when it does not.
    bool start(std::vector<std::string> arguments, int32_t port)
    {
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        // A bare name ("php") is looked up in PATH; a path is taken as it is.
        const bool is_started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        if (!is_started) {
            pid = -1;
            return false;
        }
        for (int tries = 0; tries < 2000 && !accepts(port); ++tries)
            usleep(5000);
        return accepts(port);
    }
    void stop()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }

private:
    static bool accepts(int32_t port) { return LOOPBACK_CLIENT(port).is_connected(); }

    pid_t pid = -1;
};
