// platform_output.h - where the platform's own console text and warning
// boxes go: the one place that decides it.
#pragma once

// Writes text to the program's console (standard output, also when the
// back end is headless).
void platform_console_write(const char *text);

// printf-style into a 4096-byte buffer, then platform_console_write.
void platform_console_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Shows a warning box with caption and text and returns when it is closed;
// the result is the button chosen (0 for the only one).
int platform_warning_box(const char *caption, const char *text);

// Makes a headless back end echo its console to standard output, as a
// program started from a terminal without a display needs.
void echo_console_to_terminal();
