// platform_error.h - fatal platform errors with a replaceable handler, and
// the process-wide settings-file error state.
#pragma once

#include <functional>

// Called with the error code and its message from the error table (or
// "Undefined error encountered"). The default handler writes to standard
// error; the window layer installs one that shows a box. When the handler
// returns, the program ends; a test handler may throw instead.
using PLATFORM_ERROR_HANDLER = std::function<void(int code, const char *message)>;

// Installs a handler; an empty one restores the default. Returns the old one.
PLATFORM_ERROR_HANDLER set_platform_error_handler(PLATFORM_ERROR_HANDLER handler);

// The message of an error code, or null when the table does not hold it.
const char *platform_error_message(int code);

// Reports a fatal error through the handler and ends the program.
[[noreturn]] void report_platform_error(int code);

// The code the handler gets for an exit the application asked for with a
// message of its own (fatal_exit_with_message); the message is shown as it is.
constexpr int PLATFORM_ERROR_APPLICATION_EXIT = 0x7FFF;
// Hands the message to the handler with that code and ends the program.
[[noreturn]] void report_application_exit(const char *message);

// Platform error codes raised by the file layer.
constexpr int PLATFORM_ERROR_BAD_FOLDER_ROOT = 0xC;
constexpr int PLATFORM_ERROR_READ_FROM_WRITE_FILE = 0xE;
constexpr int PLATFORM_ERROR_WRITE_TO_READ_FILE = 0xF;
constexpr int PLATFORM_ERROR_DATA_FILE_CACHE_MEMORY = 0x15;

// Settings-file error codes.
constexpr int CONFIG_ERROR_NONE = 0;
constexpr int CONFIG_ERROR_KEY_NOT_FOUND = 256;
constexpr int CONFIG_ERROR_UNEXPECTED_END = 257;
constexpr int CONFIG_ERROR_COLOUR_PERCENTAGE = 4096;
constexpr int CONFIG_ERROR_BLANK_KEY = 4097;
constexpr int CONFIG_ERROR_OPEN_FAILED = 4098;
constexpr int CONFIG_ERROR_NO_CALLBACK = 4099;
constexpr int CONFIG_ERROR_NO_MEMORY = 4100;
constexpr int CONFIG_ERROR_WRITE_FAILED = 4104;

constexpr int CONFIG_ERROR_DETAIL_SIZE = 1024;

// Sets the settings-file error state: the detail is copied up to 1023
// characters; null means empty.
void set_config_file_error(const char *detail, int code);
int config_file_error_code();
const char *config_file_error_detail();
// The text of the current code with the detail standing for "%s", in a
// static buffer valid until the next call.
const char *config_file_error_text();
