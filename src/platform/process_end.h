// process_end.h - ending the program from outside: a termination signal asks
// the main loop to end as the end of a session does, with a deadline, and a
// window system that has gone away ends the program at once.
#pragma once

// How long a termination signal leaves the program to end by itself before
// it is ended without its shutdown. A second signal ends it at once.
constexpr unsigned TERMINATION_GRACE_SECONDS = 5;

// Installs the handlers of SIGTERM, SIGINT and SIGHUP; again does nothing.
void install_termination_handlers();
// The signal that asked the program to end; 0 while none has.
int termination_signal();
// Readable from the moment a termination signal arrives, so that a wait for
// input ends with it; -1 before the handlers are installed.
int termination_wake_descriptor();

// Writes "<application>: <reason>; ending." to standard error and ends the
// process with status 1 at once: no exit handler and no static destructor
// runs, since what they would tear down (the display connection) is gone.
// Safe inside a signal handler or a library's error handler.
[[noreturn]] void end_program_at_once(const char *reason);
