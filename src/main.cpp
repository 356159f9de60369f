// main.cpp - the program's entry: hands the command line to the platform.
#include "platform/main_window.h"

int main(int argument_count, char **arguments)
{
    return platform_main(argument_count, arguments);
}
