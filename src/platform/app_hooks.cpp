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
    if (!temp.set("$TEMP", false, nullptr, true, false))
        return;
    rmdir(temp.native_path("temp").c_str());
    rmdir(temp.native_path().c_str());
}

void default_platform_error(int32_t code)
{
    report_platform_error(code);
}

} // namespace

void (*app_entry)(int, char **) = no_entry;
bool (*frame_idle_hook)() = no_frame;
void (*app_shutdown)() = nothing;
void (*delete_server_job_record)() = nothing;
bool (*close_request_callback)(int16_t) = nullptr;
void (*exit_hook)() = nullptr;

void (*start_font_system_hook)() = start_font_system;
void (*stop_font_system_hook)() = stop_font_system;
void (*release_data_file_buffers_hook)() = release_data_file_buffers;
void (*remove_temp_folders_hook)() = remove_temp_folders;
bool (*parse_platform_options_hook)(int, char **, int *, char ***, int *) = parse_platform_options;
void (*release_platform_options_hook)() = release_platform_options;
void (*platform_error_hook)(int32_t) = default_platform_error;

void reset_app_hooks()
{
    app_entry = no_entry;
    frame_idle_hook = no_frame;
    app_shutdown = nothing;
    delete_server_job_record = nothing;
    close_request_callback = nullptr;
    exit_hook = nullptr;
    start_font_system_hook = start_font_system;
    stop_font_system_hook = stop_font_system;
    release_data_file_buffers_hook = release_data_file_buffers;
    remove_temp_folders_hook = remove_temp_folders;
    parse_platform_options_hook = parse_platform_options;
    release_platform_options_hook = release_platform_options;
    platform_error_hook = default_platform_error;
}
