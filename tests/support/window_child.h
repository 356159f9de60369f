// window_child.h - runs one test of this test program in a child process
// with the SDL back end on a given X display, for tests that look at the
// real window from outside, and the child's wait for its parent's answer.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// How long either side of a window test waits for the other's next line
// before it counts it as hung. Each wait ends as soon as the line comes (or
// the other side has ended), so this is no pace: it leaves room for a
// sanitizer build on two cores beside a whole test run, where compiling the
// skin, the first frames or a screenshot take many times their second.
constexpr std::chrono::seconds WINDOW_TEST_LIMIT{240};

// Forks; the child sets DISPLAY, KVRN_BACKEND=sdl and the given variables and
// runs the test named (e.g. "Suite.Case") with its standard output dropped,
// its standard error into error_path when one is given. The child's pid, or
// -1 when fork failed.
inline pid_t start_window_child(const std::string &display, const std::string &test_name,
                                const std::vector<std::pair<std::string, std::string>> &environment,
                                const std::string &error_path = {})
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("KVRN_BACKEND", "sdl", 1);
    setenv("KVRN_WINDOW_TEST_PARENT", std::to_string(getppid()).c_str(), 1);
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
    if (!error_path.empty()) {
        const int error_fd = open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (error_fd >= 0)
            dup2(error_fd, 2);
    }
    execv(self, argv);
    _exit(127);
}

// In the child: waits until the report file holds line (anywhere in it),
// calling between() between looks (a frame, so the window stays drawn
// while the parent takes its picture). True once the line is there; false
// when the parent has ended (it will never answer) or after
// WINDOW_TEST_LIMIT.
inline bool wait_for_parent_line(const std::string &report_path, const std::string &line,
                                 const std::function<void()> &between = {})
{
    const char *parent = std::getenv("KVRN_WINDOW_TEST_PARENT");
    const pid_t parent_pid = parent ? static_cast<pid_t>(std::atol(parent)) : getppid();
    const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
    while (std::chrono::steady_clock::now() < end && getppid() == parent_pid) {
        std::ifstream file(report_path, std::ios::binary);
        const std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (lines.find(line) != std::string::npos)
            return true;
        if (between)
            between();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));   // the pace of the looks
    }
    return false;
}
