// app_entry.cpp - the application's entry, its single-instance lock and the
// hooks that plug the application into the platform.
#include "app/app_entry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_framework.h"
#include "app/server_job_record.h"
#include "app/web_server_mode.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/mysql/mysql_database.h"
#include "platform/platform_info.h"
#include "utilities/program_log.h"

namespace {

// False ends the run: the online frame or the page manager asked for it, or a headless run has
// used up its start-up frames.
bool app_frame()
{
    return APP_FRAMEWORK::frame_idle_hook();
}

void app_teardown()
{
    APP_FRAMEWORK::shutdown();
}

// Outside server mode the record is null and the reset does nothing.
void delete_job_record()
{
    app_state.server_job_record.reset();
}

} // namespace

void report_second_instance()
{
    close_main_window();
    const std::string message =
        std::string(app_description.application_name) + " is already running...";
    std::fprintf(stderr, "%s\n", message.c_str());
    show_message_box(app_description.application_name, message.c_str(), nullptr, 0,
                     MESSAGE_ICON::ERROR);
}

void install_app_hooks()
{
    app_entry = run_app_entry;
    frame_idle_hook = app_frame;
    app_shutdown = app_teardown;
    delete_server_job_record = delete_job_record;
}

bool take_single_instance_lock()
{
    // A second call must stop here: flock treats a newly opened descriptor as a rival even within
    // one process, so the program would be refused by its own lock.
    if (single_instance_mutex != -1)
        return true;
    const FOLDER folder = user_preferences_folder();
    const std::string path = folder.native_path((std::string(SINGLE_INSTANCE_NAME) + ".lock").c_str());
    // The file may stay behind after a crash; only the lock on it counts. O_CLOEXEC keeps programs
    // started from here from inheriting the descriptor and holding the lock after this process
    // ends.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return true;   // no lock can be taken: do not keep the user out
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno. Only EWOULDBLOCK means another holder; any
        // other failure lets the program start without a lock.
        const bool is_held = errno == EWOULDBLOCK;
        close(descriptor);
        return !is_held;
    }
    single_instance_mutex = descriptor;
    return true;
}

void run_app_entry(int argument_count, char **arguments)
{
    if (!take_single_instance_lock()) {
        report_second_instance();
        std::exit(EXIT_FAILURE);
    }
    if (is_server_mode_argument(argument_count, arguments)) {
        // Nobody is there to answer for a lost database: the server waits
        // until it is back.
        MYSQL_DATABASE::set_default_reconnect_policy(MYSQL_DATABASE::RECONNECT_FOREVER,
                                                     MYSQL_DATABASE::DEFAULT_RECONNECT_DELAY_MS);
        // Made before startup, which looks for the record: without one, a server with no display
        // would end after HEADLESS_DEMO_FRAMES frames.
        app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
        app_state.server_job_record->read_arguments(argument_count, arguments);
        set_log_server_mode(true);
    }
    if (!APP_FRAMEWORK::startup(argument_count, arguments)) {
        platform_quit = true;
        return;
    }
    // Tested only now because startup sets page_server_on from the command line.
    if (page_server_on)
        start_web_server_mode(argument_count, arguments);
}
