// platform_output.h - where the platform's own console text and warning
// boxes go; the one place to switch when the window's console and message
// boxes take them over.
#pragma once

// Writes text to the program's console.
void platform_console_write(const char *text);

// printf-style into a 4096-byte buffer, then platform_console_write.
void platform_console_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Shows a warning box with caption and text and returns when it is closed;
// the result is the button chosen (0 for the only one).
int platform_warning_box(const char *caption, const char *text);
