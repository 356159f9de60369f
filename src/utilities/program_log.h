// program_log.h - the program log (the debug stream "kvrn_trace"), the
// storyline trace, and the error and information messages around them.
#pragma once

// How a fault travels, one route for each kind:
//
// - A mistake of the programmer (a broken invariant, an argument no caller
//   may pass) is an assert. It is not reported to the user.
// - A failure (a file that does not open, a damaged record, a refused
//   connection) returns false or nullptr. It is logged once, where it is
//   understood, with silent_error_msg and words the user would recognise;
//   the callers above only pass the failure on. Readers of outside data
//   (files, XML, network replies) always fail this way and never end the
//   program; XML_PARSER's default error report shows its box and fails the
//   parse.
// - Only the UI layer shows a box: visible_error_msg or error_msgbox for a
//   failure the user must see, show_info_message for news. Simulation code
//   never waits on one: headless, in batch and in server mode the box is
//   logged and answered with its default button.
// - The platform layer's own codes stay inside it: report_platform_error
//   for the few faults it cannot go on from (platform_error.h, a handler
//   that tests replace), report_platform_warning for its warnings, and the
//   settings-file error state that CONFIG_FILE leaves beside its false.
// - show_system_error_message is for misuse of these routines only.
// - Texts the system itself defines for a missing entry ("#Error: category
//   not found" and its like) are results, not errors: they are written like
//   any other text.

#include "utilities/calendar_date.h"

class DEBUG_STREAM;
class VOND_STRING;

// A log line: local date and time ("2012-01-05 09:05:07"), a blank, the tag,
// ": " and the message. Lines are written while logging is switched on;
// forced lines whenever the log stream writes at all. Before the log stream
// exists (and after shutdown) lines collect in the pending log text.

struct PROGRAM_LOG_SWITCHES {
    bool logging = false;           // "tracemode", "trace_mode"
    bool storyline_trace = false;   // "storylinetracemode", "storyline_trace_mode"
    bool ftp_trace = false;         // "ftp_trace_mode" only
};

// The switches asked for by command-line options beginning with their names
// (leading dashes are skipped). The settings "trace_mode" and
// "storyline_trace_mode" may then change them ("1" on, "0" off).
PROGRAM_LOG_SWITCHES log_switches_from_command_line(int argument_count, char *const *arguments);

// The log's start-up work, called once by the application's start-up: makes
// the number texts ready, creates the streams "kvrn_trace" and
// "storyline_trace" (each writing to its file, truncated on the first write,
// when its switch is on, else silent), and writes a non-empty pending log
// text as one entry tagged "startup".
void init_program_log(const PROGRAM_LOG_SWITCHES &switches);
// Deletes the streams; later lines collect in the pending text again.
void shutdown_program_log();

void set_logging_switch(bool on);   // also switches the log stream's output
bool is_logging_on();
void set_storyline_trace_switch(bool on);
bool is_storyline_trace_on();
// Server mode echoes write_console_and_log to standard output and shows no
// error boxes.
void set_log_server_mode(bool on);
bool is_log_server_mode();

DEBUG_STREAM *get_log_stream();              // null before start-up and after shutdown
DEBUG_STREAM *get_storyline_trace_stream();
DEBUG_STREAM *get_ftp_trace_stream();        // "ftp_trace", the file transfers' trace
// Switches the stream's output to its file, emptied at the first line (on),
// or off; the log's own switches follow their streams. False without a
// stream.
bool set_debug_stream_to_file(DEBUG_STREAM *stream, bool on);
const VOND_STRING &get_pending_log_text();
void append_to_pending_log_text(const char *text);

// Writes to stream, or to the log stream when it is null.
void add_to_log_file(const char *tag, const char *message, bool force = false,
                     DEBUG_STREAM *stream = nullptr);
// "<game date> <tag> - <message>", the date (style 14) only when given.
void sl_trace(const CALENDAR_DATE *game_date, const char *tag, const char *message);
// The message as it stands, without time stamp or newline, to the log and,
// in server mode, to standard output.
void write_console_and_log(const char *message);
// The line add_to_log_file writes for the moment given.
void format_log_line(VOND_STRING *line, const CALENDAR_DATE &moment, const char *tag,
                     const char *message);

// Logs the message tagged "ERROR" and, when data is not empty, a second
// line tagged "Data". The user sees nothing. Cold, as every error report
// is: the paths that call them leave the callers' hot code.
[[gnu::cold]] void silent_error_msg(const char *message, const char *data = nullptr);
// Logs as silent_error_msg does, then shows the message in an error box.
[[gnu::cold]] void visible_error_msg(const char *message);

// Message boxes. The game's UI installs a presenter that shows real boxes;
// until then each box goes to standard error, and the system error and
// information boxes are also logged (forced).
enum class MESSAGE_BOX_KIND { SYSTEM_ERROR, ERROR, INFO };
using MESSAGE_BOX_PRESENTER = void (*)(MESSAGE_BOX_KIND kind, const char *title, const char *text,
                                       const char *details);
void set_message_box_presenter(MESSAGE_BOX_PRESENTER presenter);
MESSAGE_BOX_PRESENTER message_box_presenter();   // null: the stand-in

// The game's error box titled "Error"; then logs the message and the details
// tagged "error_msgbox", forced. Nothing at all in server mode.
[[gnu::cold]] void error_msgbox(const char *message, const char *details = nullptr);
// The plain box titled "Error", for misuse of the routines above; printf-style
// into 4096 bytes; a null format shows nothing.
[[gnu::cold]] void show_system_error_message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A box titled "Info"; printf-style, at most 4095 characters.
void show_info_message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Questions. Kinds: 0 OK; 1 OK and Cancel; 2 Yes and No; 3 Help, Yes, No
// and Cancel. Answers: 0 OK, 1 Cancel, 2 Yes, 3 No, 4 Help (a script only:
// a user's Help leaves the box open).
constexpr int MSGBOX_OK = 0, MSGBOX_OK_CANCEL = 1, MSGBOX_YES_NO = 2,
              MSGBOX_HELP_YES_NO_CANCEL = 3;
constexpr int MSGBOX_ANSWER_OK = 0, MSGBOX_ANSWER_CANCEL = 1, MSGBOX_ANSWER_YES = 2,
              MSGBOX_ANSWER_NO = 3, MSGBOX_ANSWER_HELP = 4;

struct MSGBOX_REQUEST {
    const char *title = "";
    const char *text = "";
    int kind = MSGBOX_OK;
    const char *detail = nullptr;       // shown under the text
    const char *identifier = nullptr;   // names the box to a script and to the help
    int auto_close_seconds = -1;        // -1: stays open
};
// Shows the request and returns its answer.
using MSGBOX_PRESENTER = int (*)(const MSGBOX_REQUEST &request);
void set_msgbox_presenter(MSGBOX_PRESENTER presenter);
MSGBOX_PRESENTER msgbox_presenter();   // null: the stand-in

// OK for kinds 0 and 1, Yes for 2 and 3: what a box answers when nobody can.
int msgbox_default_answer(int kind);
// The captions of a kind, default first (kind 3: Yes, No, Cancel, Help), and
// the answer of each caption's position; returns the count.
int msgbox_buttons(int kind, const char *captions[4], int answers[4]);
// Logs "<title>: <text> -> <answer>" tagged "msgbox", forced.
void log_msgbox_answer(const MSGBOX_REQUEST &request, int answer);

// The platform's plain box with the kind's buttons, the detail and the
// identifier (headless: the back end's record and script); the answer is
// logged as above. The stand-in, and the UI wherever no dialog can show.
int platform_msgbox(const MSGBOX_REQUEST &request);

// The game's question box. In server mode nothing is shown: the default is
// logged and answered at once. A missing title or text, or an unknown kind,
// shows "msgbox() called with invalid parameters!" and answers the default.
// The stand-in asks through the platform's plain box.
int msgbox(const char *title, const char *text, int kind, const char *detail = nullptr,
           const char *identifier = nullptr, int auto_close_seconds = -1);
