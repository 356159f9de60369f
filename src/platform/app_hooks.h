// app_hooks.h - the points where the application and the later parts of
// the platform plug into the entry and the main loop. Each is a function
// pointer with a harmless default, so the platform runs on its own and
// tests can watch the order of start-up and shutdown.
#pragma once

#include <cstdint>

// The application's entry: called once with the arguments the platform
// options left (argument 0 is the program's full path); returns when the
// application's start-up is done. The vector is valid only during the call.
extern void (*app_entry)(int argument_count, char **arguments);
// Called once per loop turn; false ends the main loop.
extern bool (*frame_idle_hook)();
// The application's own teardown, after the loop and the exit hook.
extern void (*app_shutdown)();
// Deletes the server job record of the server mode, when one exists.
extern void (*delete_server_job_record)();

// Asked when the user closes the window (mode 0) or the session ends
// (mode -1); true ends the loop. Null: close requests are ignored.
extern bool (*close_request_callback)(int16_t mode);
// Run right after the loop ends (the page manager's teardown); may be null.
extern void (*exit_hook)();

// Platform services supplied by other parts of the platform.
extern void (*start_font_system_hook)();
extern void (*stop_font_system_hook)();
extern void (*release_data_file_buffers_hook)();
extern void (*remove_temp_folders_hook)();
// The platform's own options (parse_platform_options and
// release_platform_options by default).
extern bool (*parse_platform_options_hook)(int argument_count, char **arguments,
                                           int *remaining_count, char ***remaining_arguments,
                                           int *exit_status);
extern void (*release_platform_options_hook)();
// A fatal platform error (0: the window cannot be made, 1: the display mode
// cannot be set); report_platform_error by default, which does not return.
extern void (*platform_error_hook)(int32_t code);

// Every hook back to its default (tests).
void reset_app_hooks();
