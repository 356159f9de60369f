// app_hooks.cpp - the replaceable points of the entry and their defaults.
#include "platform/app_hooks.h"

#include <unistd.h>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/platform_error.h"
#include "platform/platform_options.h"

namespace {

void no_entry(int, char **) {}
bool no_frame() { return false; }   // nothing to run: the loop ends at once
void nothing() {}

void release_data_file_buffers()
{
    set_data_file_cache_size(0);
}

// Only empty folders go: rmdir refuses the others, so files left in the
// temporary folder stay.
void remove_temp_folders()
{
    FOLDER temp;
    if (!temp.set("$TEMP", FOLDER_LOOKUP::NO_FALLBACK))
        return;
    rmdir(temp.native_path("temp").c_str());
    rmdir(temp.native_path().c_str());
}

void default_platform_error(int32_t code)
{
    report_platform_error(code);
}

} // namespace

// Every hook with its default, listed once for the definitions and the reset.
#define APP_HOOK_DEFAULTS(HOOK)                                        \
    HOOK(app_entry, no_entry)                                          \
    HOOK(frame_idle_hook, no_frame)                                    \
    HOOK(app_shutdown, nothing)                                        \
    HOOK(delete_server_job_record, nothing)                            \
    HOOK(close_request_callback, nullptr)                              \
    HOOK(exit_hook, nullptr)                                           \
    HOOK(start_font_system_hook, start_font_system)                    \
    HOOK(stop_font_system_hook, stop_font_system)                      \
    HOOK(release_data_file_buffers_hook, release_data_file_buffers)    \
    HOOK(remove_temp_folders_hook, remove_temp_folders)                \
    HOOK(parse_platform_options_hook, parse_platform_options)          \
    HOOK(release_platform_options_hook, release_platform_options)      \
    HOOK(platform_error_hook, default_platform_error)

#define DEFINE_HOOK(name, initial) decltype(name) name = initial;
APP_HOOK_DEFAULTS(DEFINE_HOOK)
#undef DEFINE_HOOK

void reset_app_hooks()
{
#define RESET_HOOK(name, initial) name = initial;
    APP_HOOK_DEFAULTS(RESET_HOOK)
#undef RESET_HOOK
}
