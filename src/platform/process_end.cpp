// process_end.cpp - the termination signal handlers and the immediate end.
#include "platform/process_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/platform_info.h"

namespace {

// Set in the signal handler and read by the program through termination_signal; volatile makes
// every read fetch it anew, and sig_atomic_t keeps an access from being split by a signal.
volatile sig_atomic_t requested_signal = 0;
int wake_pipe[2] = {-1, -1};
bool is_installed = false;

// Only write(2): the texts are put together before any signal can come.
void write_end_text(const char *text)
{
    size_t left = std::strlen(text);
    // write may take only part of the text, so the loop sends the rest; on an error or zero it
    // gives up.
    while (left > 0) {
        const ssize_t written = write(2, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void write_application_name()
{
    write_end_text(app_description.application_name ? app_description.application_name : "kvrn13");
    write_end_text(": ");
}

void end_after_grace(int)
{
    write_application_name();
    write_end_text("did not end in time after the termination signal; ending at once.\n");
    _exit(1);
}

void on_termination_signal(int signal_number)
{
    // The stored number doubles as the mark of a first signal, so SIGINT after SIGTERM also ends
    // here.
    if (requested_signal != 0) {
        write_application_name();
        write_end_text("a second termination signal; ending at once.\n");
        _exit(1);
    }
    requested_signal = signal_number;
    write_application_name();
    write_end_text("asked to end by a signal; ending.\n");
    if (wake_pipe[1] != -1) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
    }
    // Whatever the program is doing (a wait on a dead connection, a retry
    // loop), it ends within the grace time.
    alarm(TERMINATION_GRACE_SECONDS);
}

void handle(int signal_number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A blocking read that a signal interrupts resumes instead of failing with EINTR, so the flag
    // and the pipe must carry the news.
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

} // namespace

void install_termination_handlers()
{
    if (is_installed)
        return;
    is_installed = true;
    // Made before the handlers, which write to it. Without a pipe, signals still set the flag and
    // start the alarm.
    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_pipe[0] = wake_pipe[1] = -1;
    // In place before any handler can call alarm, as SIGALRM's default action would end the
    // process without the message.
    handle(SIGALRM, end_after_grace);
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP})
        handle(signal_number, on_termination_signal);
}

int termination_signal()
{
    return requested_signal;
}

int termination_wake_descriptor()
{
    return wake_pipe[0];
}

void end_program_at_once(const char *reason)
{
    write_application_name();
    write_end_text(reason ? reason : "ending");
    write_end_text("; ending.\n");
    _exit(1);
}
