// platform_output.cpp - the platform's console text and warning boxes, on
// the window layer's console and message boxes.
#include "platform/platform_output.h"

#include <cstdarg>
#include <cstdio>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"

void platform_console_write(const char *text)
{
    echo_console_to_terminal();
    console_write(text);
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
    return show_message_box(caption, text, nullptr, 0, MESSAGE_ICON::WARNING);
}

// The headless back end records its console; the platform's own console
// text (options, traces) must still reach a terminal the program runs in.
void echo_console_to_terminal()
{
    if (auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend()))
        headless->set_console_echo(true);
}
