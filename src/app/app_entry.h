// app_entry.h - the application's entry and the single-instance lock, and
// the installation of the application into the platform's hooks.
#pragma once

constexpr const char *SINGLE_INSTANCE_NAME = "KVRN 13 Mutex";

// Points the platform's entry, frame, shutdown and server-record hooks at
// the application. The program calls it before platform_main.
void install_app_hooks();

// The application entry: the lock, the server mode, start-up, then the
// web-server mode. A second instance ends the process here.
void run_app_entry(int argument_count, char **arguments);

// Takes the lock file "KVRN 13 Mutex.lock" in "$USERPREFS" and keeps its
// descriptor in single_instance_mutex; false when another process holds it.
// The lock lasts until the descriptor is closed (or the process ends).
bool take_single_instance_lock();

// Tells the user that another copy runs: "<name> is already running..." on
// standard error and in a message box (SDL shows one without a window;
// headless records it). The entry then ends the process.
void report_second_instance();
