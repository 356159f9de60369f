// platform_entry.cpp - the program's entry: start-up, the main loop and the
// ordered shutdown, and the command-line splitter.
#include "platform/main_window.h"

#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform_error.h"
#include "platform/process_end.h"

namespace {

char program_file_path[2048];

bool is_server_mode(int argument_count, char **arguments)
{
    for (int i = 1; i < argument_count; ++i)
        if (arguments[i] && std::strncmp(arguments[i], "run_as_server", 13) == 0)
            return true;
    return false;
}

void choose_backend(bool server_mode)
{
    make_program_backend(server_mode);
    // The server's console is its log: it goes to standard output too.
    if (server_mode)
        if (auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend()))
            headless->set_console_echo(true);
}

void run_main_loop(bool starts_with_pump)
{
    bool is_first_turn = true;
    for (;;) {
        if (!is_first_turn || starts_with_pump)
            pump_messages();
        is_first_turn = false;
        if (page_server_on && serve_page_requests_hook)
            serve_page_requests_hook();
        if (!frame_idle_hook() || platform_quit)
            break;
    }
}

// Shutdown, in this order: the page manager's teardown, the application's,
// the server record, the single-instance lock, the window, the fonts, the
// cursors, the file buffers and options, the temporary folders.
void shut_down()
{
    if (exit_hook)
        exit_hook();
    app_shutdown();
    delete_server_job_record();
    if (single_instance_mutex != -1) {
        close(static_cast<int>(single_instance_mutex));
        single_instance_mutex = -1;
    }
    close_main_window();
    stop_font_system_hook();
    if (cursor_shape != 255) {
        cursor_shape = 255;
        set_mouse_cursor(255, false);
    }
    release_data_file_buffers_hook();
    release_platform_options_hook();
    remove_temp_folders_hook();
}

} // namespace

const char *program_path()
{
    if (!program_file_path[0]) {
        const ssize_t length = readlink("/proc/self/exe", program_file_path,
                                        sizeof program_file_path - 1);
        if (length > 0)
            program_file_path[length] = '\0';
        else
            std::strcpy(program_file_path, "kvrn13");
    }
    return program_file_path;
}

int platform_main(int argument_count, char **arguments)
{
    // A termination signal ends the program as the session's end does, in
    // the window, headless and in the server mode alike.
    install_termination_handlers();
    choose_backend(is_server_mode(argument_count, arguments));
    set_platform_error_handler(close_on_platform_error);
    start_font_system_hook();

    // Argument 0 becomes the program's full path; the rest are kept.
    std::vector<char *> vector;
    vector.push_back(const_cast<char *>(program_path()));
    for (int i = 1; i < argument_count; ++i)
        vector.push_back(arguments[i]);
    vector.push_back(nullptr);
    int remaining_count = 0;
    char **remaining = nullptr;
    int exit_status = 0;
    if (!parse_platform_options_hook(static_cast<int>(vector.size()) - 1, vector.data(),
                                     &remaining_count, &remaining, &exit_status)) {
        // An option that only informs ends the program here.
        close_main_window();
        release_platform_options_hook();
        return exit_status;
    }
    app_entry(remaining_count, remaining);

    bool starts_with_pump = false;
    if (cursor_shape != 0) {
        cursor_shape = 0;
        starts_with_pump = set_mouse_cursor(0, false);
    }
    if (!platform_quit)
        run_main_loop(starts_with_pump);
    shut_down();
    return platform_exit_status;
}

std::unique_ptr<char *[]> split_command_line(char *text, int *count_out)
{
    // First pass: count the arguments.
    int count = 0;
    for (const char *p = text; p && *p;) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        ++count;
        bool is_quoted = false;
        for (; *p && (is_quoted || *p != ' '); ++p)
            if (*p == '"')
                is_quoted = !is_quoted;
    }
    auto vector = std::make_unique<char *[]>(static_cast<size_t>(count) + 2);
    vector[0] = const_cast<char *>(program_path());
    int index = 1;
    for (char *p = text; p && *p;) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        char *start = p;
        bool is_quoted = false;
        for (; *p && (is_quoted || *p != ' '); ++p)
            if (*p == '"')
                is_quoted = !is_quoted;
        char *end = p;
        if (*p)
            ++p;
        *end = '\0';
        if (*start == '"')
            ++start;
        if (end > start && end[-1] == '"')
            end[-1] = '\0';
        vector[index++] = start;
    }
    vector[index] = nullptr;
    if (count_out)
        *count_out = count + 1;
    return vector;
}
