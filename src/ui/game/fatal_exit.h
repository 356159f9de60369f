// fatal_exit.h - ending the program at once with a message of the game's.
#pragma once

// Formats the message printf-style into 4096 bytes, logs it tagged
// "fatal_exit", closes the main window and ends the program through the
// platform's replaceable fatal handler, which shows the message.
[[noreturn]] void fatal_exit_with_message(const char *format, ...)
    __attribute__((format(printf, 1, 2)));
