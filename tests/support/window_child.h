// window_child.h - runs one test of this test program in a child process
// with the SDL back end on a given X display, for tests that look at the
// real window from outside.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Forks; the child sets DISPLAY, KVRN_BACKEND=sdl and the given variables and
// runs the test named (e.g. "Suite.Case") with its standard output dropped.
// The child's pid, or -1 when fork failed.
inline pid_t start_window_child(const std::string &display, const std::string &test_name,
                                const std::vector<std::pair<std::string, std::string>> &environment)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("KVRN_BACKEND", "sdl", 1);
    for (const auto &[name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    // The desktop libraries under SDL (D-Bus, the GL driver) keep memory to
    // the end; the leak check stays with the tests' own code.
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        _exit(126);
    self[length] = '\0';
    std::string filter = "--gtest_filter=" + test_name;
    char *argv[] = {self, filter.data(), nullptr};
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    execv(self, argv);
    _exit(127);
}
