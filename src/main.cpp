// main.cpp - the program's entry: answers a request for its usage, plugs in
// the application and every area's links, then hands the command line to
// the platform.
#include <cstdio>

#include "app/app_entry.h"
#include "pages/program_help.h"
#include "pages/program_links.h"
#include "platform/backend.h"
#include "platform/main_window.h"

int main(int argument_count, char **arguments)
{
    // Before anything starts: asking for the usage opens no window.
    if (const int status = run_program_help(argument_count, arguments, stdout); status >= 0)
        return status;
    install_app_hooks();
    install_all_links();
    const int status = platform_main(argument_count, arguments);
    release_platform_backend();
    return status;
}
