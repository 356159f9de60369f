// main.cpp - the program's entry: hands the command line to the platform.
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/platform_options.h"

int main(int argc, char **argv)
{
    // The platform options expect the program's full path first.
    static char program_path[4096];
    const ssize_t length = readlink("/proc/self/exe", program_path, sizeof program_path - 1);
    std::vector<char *> arguments(argv, argv + argc);
    if (length > 0 && !arguments.empty())
        arguments[0] = program_path;
    arguments.push_back(nullptr);

    int remaining_count = 0;
    char **remaining = nullptr;
    int exit_status = 0;
    if (!parse_platform_options(argc, arguments.data(), &remaining_count, &remaining, &exit_status))
        return exit_status;

    // Until the application exists, start-up shows what it runs on.
    std::printf("KVRN 13 version %s\n\n", KVRN_VERSION_TEXT);
    print_system_info();
    release_platform_options();
    return 0;
}
