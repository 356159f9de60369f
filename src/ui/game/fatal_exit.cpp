// fatal_exit.cpp - fatal_exit_with_message.
#include "ui/game/fatal_exit.h"

#include <cstdarg>
#include <cstdio>

#include "platform/main_window.h"
#include "platform/platform_error.h"
#include "utilities/program_log.h"

namespace {

// Formats a message into a fixed stack buffer, logs it and closes the main window before handing
// the text to the platform's exit report.
constexpr int FATAL_MESSAGE_SIZE = 4096;

}  // namespace

void fatal_exit_with_message(const char *format, ...)
{
    char text[FATAL_MESSAGE_SIZE] = "";
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        // A longer message is cut to 4095 characters and the terminator.
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
    }
    add_to_log_file("fatal_exit", text, true);
    close_main_window();
    report_application_exit(text);
}
