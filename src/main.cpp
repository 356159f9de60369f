// main.cpp - the program's entry: plugs in the application and every
// area's links, then hands the command line to the platform.
#include "app/app_entry.h"
#include "pages/program_links.h"
#include "platform/backend.h"
#include "platform/main_window.h"

int main(int argument_count, char **arguments)
{
    install_app_hooks();
    install_all_links();
    const int status = platform_main(argument_count, arguments);
    release_platform_backend();
    return status;
}
