// xvfb_display.cpp - starting Xvfb and reading the X screen with the X tools.
#include "support/xvfb_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_services.h"

extern char **environ;

namespace {

bool is_executable(const char *path)
{
    return access(path, X_OK) == 0;
}

// The number after "label" in xwininfo's output.
int info_number(const std::string &info, const std::string &label)
{
    const size_t at = info.find(label);
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + label.size());
}

}  // namespace

bool capture_program_output(const std::vector<std::string> &arguments, std::string *output)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (spawned != 0) {
        close(pipe_ends[0]);
        return false;
    }
    char buffer[65536];
    ssize_t count = 0;
    while ((count = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, static_cast<size_t>(count));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string read_text_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool XVFB_DISPLAY::start(int width, int height, const std::string &font_path)
{
    const bool started = start_server(width, height, font_path);
    // The window tests skip where the X tools are missing; under CI they were
    // installed by scripts/test, so a missing one is a fault, never a pass.
    if (!started && test_services_required())
        [] {
            FAIL() << "Xvfb did not start (or /usr/bin/Xvfb, ImageMagick's import or xwininfo is missing): "
                      "under CI a window test fails instead of skipping";
        }();
    return started;
}

bool XVFB_DISPLAY::start_server(int width, int height, const std::string &font_path)
{
    if (!is_executable("/usr/bin/Xvfb") || !is_executable("/usr/bin/import")
        || !is_executable("/usr/bin/xwininfo"))
        return false;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return false;
    const std::string fd_text = std::to_string(pipe_ends[1]);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: by default the server starts over each time its last client
    // leaves, and a client that connects meanwhile is dropped, so a program
    // starting beside the tools' short connections finds no display at
    // times; the starting over itself also slows the program on a loaded
    // machine.
    std::vector<std::string> arguments = {"/usr/bin/Xvfb", "-displayfd", fd_text, "-screen", "0",
                                          size, "-nolisten", "tcp", "-noreset", "-fp", font_path};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Forked rather than spawned, so the server can be told to end with its
    // parent: a test program that crashes leaves no server running.
    const pid_t parent = getpid();
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(126);   // the parent ended before the request took hold
        close(pipe_ends[0]);
        const int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipe_ends[1]);
    if (server < 0) {
        close(pipe_ends[0]);
        server = -1;
        return false;
    }
    std::string number;
    char c = 0;
    while (read(pipe_ends[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipe_ends[0]);
    if (number.empty())
        return false;
    display = ":" + number;
    screen_width = width;
    screen_height = height;
    return true;
}

bool XVFB_DISPLAY::attach(const std::string &name)
{
    std::string info;
    if (!is_executable("/usr/bin/import")
        || !capture_program_output({"/usr/bin/xwininfo", "-display", name, "-root"}, &info))
        return false;
    display = name;
    screen_width = info_number(info, "Width:");
    screen_height = info_number(info, "Height:");
    return screen_width > 0 && screen_height > 0;
}

XVFB_DISPLAY::~XVFB_DISPLAY()
{
    stop();
}

void XVFB_DISPLAY::stop()
{
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    server = -1;
}

std::vector<uint32_t> XVFB_DISPLAY::screenshot() const
{
    std::string bytes;
    std::vector<uint32_t> pixels;
    if (!capture_program_output({"/usr/bin/import", "-display", display, "-window", "root",
                                 "-depth", "8", "rgb:-"},
                                &bytes)
        || bytes.size() != static_cast<size_t>(screen_width) * screen_height * 3)
        return pixels;
    pixels.resize(static_cast<size_t>(screen_width) * screen_height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(static_cast<uint8_t>(bytes[3 * i])) << 16
                    | static_cast<uint32_t>(static_cast<uint8_t>(bytes[3 * i + 1])) << 8
                    | static_cast<uint8_t>(bytes[3 * i + 2]);
    return pixels;
}

bool XVFB_DISPLAY::window_origin(const std::string &title, int *left, int *top) const
{
    std::string info;
    if (!capture_program_output({"/usr/bin/xwininfo", "-display", display, "-name", title}, &info))
        return false;
    *left = info_number(info, "Absolute upper-left X:");
    *top = info_number(info, "Absolute upper-left Y:");
    return *left >= 0 && *top >= 0;
}
