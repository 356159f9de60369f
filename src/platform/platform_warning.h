// platform_warning.h - the boxes of the platform's fatal errors and its
// warnings, with the detail texts that explain them.
#pragma once

// The warning codes the platform raises.
constexpr int PLATFORM_WARNING_DEBUG_MESSAGE = 0x0;
constexpr int PLATFORM_WARNING_CREATE_DEBUG_FILE = 0x1;
constexpr int PLATFORM_WARNING_OPEN_DEBUG_FILE = 0x2;
constexpr int PLATFORM_WARNING_SOUND_START = 0x3;
constexpr int PLATFORM_WARNING_PALETTE_COLOURS = 0x10;
constexpr int PLATFORM_WARNING_SCROLLBAR_SIZE = 0x20;
constexpr int PLATFORM_WARNING_SLIDER_WIDTH = 0x21;

// The detail text of an error code, or null when it has none.
const char *platform_error_detail(int code);

// The text of a fatal error's box: "ERROR: %04X:\n<message> " and, for an
// entry with a detail, the detail below it; "ERROR: Undefined error
// encountered" for a code the table lacks. In a static buffer.
const char *platform_error_box_text(int code);

// Shows the fatal error's box captioned "Error"; a handler of the kind
// set_platform_error_handler takes, for the window layer to install.
void show_platform_error_box(int code, const char *message);

// The warning's message, or null when the table lacks the code.
const char *platform_warning_message(int code);

// The text of a warning's box: "WARNING: %04X:\n<message> " with text behind
// it when the entry appends one; "WARNING: Undefined warning encountered"
// for a code the table lacks. In a static buffer.
const char *platform_warning_box_text(int code, const char *text);

// Shows the warning box captioned "Warning" and returns its result; the
// program goes on.
int report_platform_warning(int code, const char *text);
