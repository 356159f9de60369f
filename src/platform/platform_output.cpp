// platform_output.cpp - console text to standard output, warning boxes to
// standard error, until the window layer offers its own.
#include "platform/platform_output.h"

#include <cstdarg>
#include <cstdio>

void platform_console_write(const char *text)
{
    if (!text)
        return;
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void platform_console_printf(const char *format, ...)
{
    char text[4096];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    platform_console_write(text);
}

int platform_warning_box(const char *caption, const char *text)
{
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
    return 0;
}
