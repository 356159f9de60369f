// program_log.cpp - log lines, the storyline trace, the pending text and the message stand-ins.
#include "utilities/program_log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/debug_stream.h"
#include "platform/main_window.h"
#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// File, truncated on the first write of the run: each run starts a fresh log.
constexpr uint16_t LOG_STREAM_FLAGS = DEBUG_TO_FILE | DEBUG_TRUNCATE_FIRST;
// The code locations a stream reports when a developer switches them on.
constexpr const char *LOG_SOURCE = "tools";
constexpr int LOG_SOURCE_LINE = 3770;
constexpr int TRACE_SOURCE_LINE = 3809;
// Counts the terminating zero, so a formatted message holds at most 4095 characters.
constexpr int MESSAGE_LENGTH = 4096;
// The most text kept while no log stream exists (headless runs and benches
// may never open one): later lines are left out, noted once.
constexpr int32_t PENDING_TEXT_LIMIT = 1 << 20;
// Carries its own newline, and its length is held back from the limit so that it still fits when
// the text is full.
constexpr const char *PENDING_TEXT_FULL = "(later lines were left out: the text kept before the log opened was full)\n";

// The one state behind all functions here. A null stream means lines are kept in pending_text; an
// existing stream with flags 0 means they are dropped. The two is_ switches for logging and
// tracing are set together with their streams' flags.
struct PROGRAM_LOG_STATE {
    std::unique_ptr<DEBUG_STREAM> log_stream;
    std::unique_ptr<DEBUG_STREAM> storyline_stream;
    std::unique_ptr<DEBUG_STREAM> ftp_stream;   // the file transfers' trace
    bool is_logging = false;
    bool is_storyline_tracing = false;
    bool is_server_mode = false;
    VOND_STRING pending_text{""};
    // The pending text's length, kept so that an append costs the length of
    // what is added, not of all that is kept.
    int32_t pending_length = 0;
    // Once set, further text is refused until clear_pending, so the note appears once and stays
    // last.
    bool pending_full = false;
    MESSAGE_BOX_PRESENTER presenter = nullptr;
    MSGBOX_PRESENTER msgbox_presenter = nullptr;
};

PROGRAM_LOG_STATE &state()
{
    // Made on first use, so lines logged during static start-up are kept.
    static PROGRAM_LOG_STATE log_state;
    return log_state;
}

// Flags of 0 make a stream silent, which deliver_line tests before it writes.
uint16_t stream_flags(bool on)
{
    return on ? LOG_STREAM_FLAGS : 0;
}

// Compares only the beginning, after any dashes: "--tracemode=1" matches "tracemode".
// "storylinetracemode" does not, because the comparison starts at its first letter.
bool option_begins_with(const char *argument, const char *name)
{
    while (*argument == '-')
        ++argument;
    return std::strncmp(argument, name, std::strlen(name)) == 0;
}

void keep_pending_bytes(PROGRAM_LOG_STATE &log, const char *text, int32_t extra)
{
    VOND_STRING &pending = log.pending_text;
    // The 1 is for the terminating zero, which pending_length leaves out.
    const int32_t needed = log.pending_length + extra + 1;
    if (needed > pending.allocated()) {
        // Doubling keeps many small appends from reallocating each time: with 100 bytes allocated,
        // 90 used and 20 to add, 111 are needed and 200 reserved. The cap never falls below what
        // is needed, because keep_pending has checked the room.
        const int32_t grown = std::min(PENDING_TEXT_LIMIT, std::max(needed, pending.allocated() * 2));
        // When no memory is to be had the text is dropped and the length stays, so the two still
        // agree.
        if (!pending.reserve(grown))
            return;
    }
    // Overwrites the old terminating zero; the new one is set after the length has moved on.
    std::memcpy(pending.data() + log.pending_length, text, static_cast<size_t>(extra));
    log.pending_length += extra;
    pending.data()[log.pending_length] = 0;
}

// Appends to the pending text up to its limit; what no longer fits is left
// out, and the first text left out leaves a note in its place.
void keep_pending(const char *text)
{
    PROGRAM_LOG_STATE &log = state();
    if (text == nullptr || log.pending_full)
        return;
    const size_t extra = std::strlen(text);
    const auto note = static_cast<int32_t>(std::strlen(PENDING_TEXT_FULL));
    // The room for the note and the zero is always held back. With nothing kept yet, 1048576 - 1 -
    // 74 = 1048501 bytes are the most one text may have. The difference cannot go negative, since
    // no accepted text ever uses the held-back part, and comparing as size_t keeps a huge length
    // from being narrowed first.
    if (extra > static_cast<size_t>(PENDING_TEXT_LIMIT - 1 - note - log.pending_length)) {
        keep_pending_bytes(log, PENDING_TEXT_FULL, note);
        log.pending_full = true;
        return;
    }
    keep_pending_bytes(log, text, static_cast<int32_t>(extra));
}

void clear_pending()
{
    // Text, length and full mark must be reset together: appends write at pending_length, not at
    // the end the string itself would find.
    PROGRAM_LOG_STATE &log = state();
    log.pending_text.set("");
    log.pending_length = 0;
    log.pending_full = false;
}

// Hands a built line to its stream, or keeps it until a stream exists.
void deliver_line(DEBUG_STREAM *stream, const VOND_STRING &line, int source_line)
{
    if (stream != nullptr) {
        // A silent stream swallows the line. Only a missing one sends it to the pending text.
        if (stream->get_flags() != 0)
            write_debug_stream(LOG_SOURCE, stream, source_line, line.c_str(), true);
        return;
    }
    keep_pending(line.c_str());
    keep_pending("\n");
}

void stand_in_box(MESSAGE_BOX_KIND kind, const char *title, const char *text, const char *details)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (details != nullptr && details[0] != '\0')
        std::fprintf(stderr, "%s\n", details);
    // The ERROR kind is left out because error_msgbox logs its own message after presenting it,
    // and the line would appear twice. Both calls pass a fixed tag and a built text, so they
    // cannot trip the missing-parameter report and come back here.
    if (kind == MESSAGE_BOX_KIND::SYSTEM_ERROR)
        add_to_log_file("show_system_error_message", text, true);
    else if (kind == MESSAGE_BOX_KIND::INFO)
        add_to_log_file("show_info_message", text, true);
}

void present(MESSAGE_BOX_KIND kind, const char *title, const char *text, const char *details)
{
    MESSAGE_BOX_PRESENTER presenter = state().presenter != nullptr ? state().presenter : stand_in_box;
    presenter(kind, title, text, details);
}

void present_formatted(MESSAGE_BOX_KIND kind, const char *title, const char *format,
                       va_list arguments)
{
    // The buffer lives only for this call, so a presenter that wants the text later has to copy
    // it. A longer message is cut, not refused.
    char text[MESSAGE_LENGTH];
    std::vsnprintf(text, sizeof text, format, arguments);
    present(kind, title, text, nullptr);
}

} // namespace

PROGRAM_LOG_SWITCHES log_switches_from_command_line(int argument_count, char *const *arguments)
{
    PROGRAM_LOG_SWITCHES switches;
    for (int i = 0; i < argument_count; ++i) {
        const char *argument = arguments[i];
        if (argument == nullptr)
            continue;
        // Options are independent and may come in any order; one that matches nothing is ignored.
        // There is no way to turn a switch off here.
        if (option_begins_with(argument, "tracemode") || option_begins_with(argument, "trace_mode"))
            switches.logging = true;
        if (option_begins_with(argument, "storylinetracemode")
            || option_begins_with(argument, "storyline_trace_mode"))
            switches.storyline_trace = true;
    }
    // ftp_trace keeps its default of false, as no option above sets it.
    return switches;
}

void init_program_log(const PROGRAM_LOG_SWITCHES &switches)
{
    init_number_text_ring();
    PROGRAM_LOG_STATE &log = state();
    // Replaces whatever set_logging_switch or set_storyline_trace_switch stored earlier, so the
    // switches passed in have the last word.
    log.is_logging = switches.logging;
    log.is_storyline_tracing = switches.storyline_trace;
    log.log_stream = std::make_unique<DEBUG_STREAM>("kvrn_trace");
    log.log_stream->set_flags(stream_flags(log.is_logging));
    log.storyline_stream = std::make_unique<DEBUG_STREAM>("storyline_trace");
    log.storyline_stream->set_flags(stream_flags(log.is_storyline_tracing));
    log.ftp_stream = std::make_unique<DEBUG_STREAM>("ftp_trace");
    log.ftp_stream->set_flags(stream_flags(switches.ftp_trace));
    if (!log.pending_text.is_empty()) {
        // The text is copied because clearing empties the original. The entry is not forced: with
        // logging off, add_to_log_file returns early and the text kept from start-up is gone.
        const VOND_STRING pending = log.pending_text;
        clear_pending();
        add_to_log_file("startup", pending.c_str());
    }
}

// With its streams gone the log is off, so nothing later asks for lines
// that would go nowhere.
void shutdown_program_log()
{
    // Pointers handed out by the three stream getters end here and must not be used afterwards.
    // Server mode, both presenters and any pending text stay as they are.
    state().log_stream.reset();
    state().storyline_stream.reset();
    state().ftp_stream.reset();
    state().is_logging = false;
    state().is_storyline_tracing = false;
}

void set_logging_switch(bool on)
{
    state().is_logging = on;
    // Before start-up there is no stream yet and only the switch is stored.
    if (state().log_stream)
        state().log_stream->set_flags(stream_flags(on));
}

bool set_debug_stream_to_file(DEBUG_STREAM *stream, bool on)
{
    // Must come before the comparisons, since a null argument would equal a log stream that does
    // not exist yet.
    if (!stream)
        return false;
    if (stream == state().log_stream.get())
        state().is_logging = on;
    else if (stream == state().storyline_stream.get())
        state().is_storyline_tracing = on;
    // Done for any stream passed in. One that is neither the log nor the storyline trace, such as
    // the transfer trace, has no switch to follow it.
    stream->set_flags(stream_flags(on));
    return true;
}

DEBUG_STREAM *get_ftp_trace_stream()
{
    return state().ftp_stream.get();
}

bool is_logging_on()
{
    return state().is_logging;
}

void set_storyline_trace_switch(bool on)
{
    state().is_storyline_tracing = on;
    if (state().storyline_stream)
        state().storyline_stream->set_flags(stream_flags(on));
}

bool is_storyline_trace_on()
{
    return state().is_storyline_tracing;
}

void set_log_server_mode(bool on)
{
    state().is_server_mode = on;
}

bool is_log_server_mode()
{
    return state().is_server_mode;
}

DEBUG_STREAM *get_log_stream()
{
    return state().log_stream.get();
}

DEBUG_STREAM *get_storyline_trace_stream()
{
    return state().storyline_stream.get();
}

const VOND_STRING &get_pending_log_text()
{
    // A reference to the live text, not a copy: it changes with each line kept and is emptied by
    // init_program_log.
    return state().pending_text;
}

void append_to_pending_log_text(const char *text)
{
    keep_pending(text);
}

void format_log_line(VOND_STRING *line, const CALENDAR_DATE &moment, const char *tag,
                     const char *message)
{
    // Setting replaces what the line held, so the same string can be used again for each call.
    line->set(format_date(moment, 15, &stamp_date_text_ring));
    line->append(" ");
    line->append(tag);
    line->append(": ");
    line->append(message);
}

void add_to_log_file(const char *tag, const char *message, bool force, DEBUG_STREAM *stream)
{
    // Shared by all calls, so nothing between building the line and delivering it may log. The
    // missing-parameter report does call back into this function, but returns before the line is
    // touched.
    static VOND_STRING line;
    DEBUG_STREAM *target = stream != nullptr ? stream : state().log_stream.get();
    // Tested before the logging switch, so a missing parameter is reported even with logging off.
    if (tag == nullptr || message == nullptr) {
        show_system_error_message("add_to_log_file - missing parameter!");
        return;
    }
    // Force passes this switch only; deliver_line still drops the line when the stream's flags are
    // 0. An unforced line with logging off is not kept in the pending text either.
    if (!state().is_logging && !force)
        return;
    CALENDAR_DATE now;
    now.set_to_now();
    format_log_line(&line, now, tag, message);
    deliver_line(target, line, LOG_SOURCE_LINE);
}

void sl_trace(const CALENDAR_DATE *game_date, const char *tag, const char *message)
{
    static VOND_STRING line;
    // Here the switch comes first, unlike in add_to_log_file: with tracing off even a missing
    // parameter goes unreported.
    if (!state().is_storyline_tracing)
        return;
    if (tag == nullptr || message == nullptr) {
        show_system_error_message("sl_trace - missing parameter!");
        return;
    }
    line.set("");
    if (game_date != nullptr) {
        line.append(format_date(*game_date, 14, &stamp_date_text_ring));
        line.append(" ");
    }
    line.append(tag);
    line.append(" - ");
    line.append(message);
    // Before the stream exists, trace lines share the pending text with log lines and come out
    // with them in the log's "startup" entry.
    deliver_line(state().storyline_stream.get(), line, TRACE_SOURCE_LINE);
}

void write_console_and_log(const char *message)
{
    if (message == nullptr)
        return;
    // Without a stream the message is not kept, unlike a line of add_to_log_file.
    if (state().is_logging && state().log_stream)
        debug_stream_printf(state().log_stream.get(), "%s", message);
    // Independent of logging. The flush makes a message without a newline show at once, also when
    // the output goes to a pipe.
    if (state().is_server_mode) {
        std::fputs(message, stdout);
        std::fflush(stdout);
    }
}

void silent_error_msg(const char *message, const char *data)
{
    if (message == nullptr)
        show_system_error_message("Error, silent_error_msg called with invalid parameter");
    // Neither line is forced, so an error is recorded only while logging is on.
    add_to_log_file("ERROR", message);
    if (data != nullptr && data[0] != '\0')
        add_to_log_file("Data", data);
}

void visible_error_msg(const char *message)
{
    if (message == nullptr)
        show_system_error_message("Error, visible_error_msg called with invalid parameter");
    add_to_log_file("ERROR", message);
    // With logging on the message is logged twice, above as "ERROR" and by the box as
    // "error_msgbox". In server mode the box returns at once and only the first remains.
    error_msgbox(message, nullptr);
}

void set_message_box_presenter(MESSAGE_BOX_PRESENTER presenter)
{
    state().presenter = presenter;
}

MESSAGE_BOX_PRESENTER message_box_presenter()
{
    return state().presenter;
}

void error_msgbox(const char *message, const char *details)
{
    // Comes before the parameter check, so in server mode an empty message is not reported either.
    if (state().is_server_mode)
        return;
    if (message == nullptr || message[0] == '\0') {
        show_system_error_message("error_msgbox() called with invalid parameters!");
        return;
    }
    present(MESSAGE_BOX_KIND::ERROR, "Error", message, details);
    // Written after the presenter returns, so with a box that waits for the user the time stamp is
    // that of its closing.
    add_to_log_file("error_msgbox", message, true);
    if (details != nullptr && details[0] != '\0')
        add_to_log_file("error_msgbox", details, true);
}

void show_system_error_message(const char *format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    present_formatted(MESSAGE_BOX_KIND::SYSTEM_ERROR, "Error", format, arguments);
    va_end(arguments);
}

void show_info_message(const char *format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    present_formatted(MESSAGE_BOX_KIND::INFO, "Info", format, arguments);
    va_end(arguments);
}

void set_msgbox_presenter(MSGBOX_PRESENTER presenter)
{
    state().msgbox_presenter = presenter;
}

MSGBOX_PRESENTER msgbox_presenter()
{
    return state().msgbox_presenter;
}

int msgbox_default_answer(int kind)
{
    // An unknown kind gives OK, which lets msgbox ask for the default before it has checked the
    // kind.
    return kind == MSGBOX_YES_NO || kind == MSGBOX_HELP_YES_NO_CANCEL ? MSGBOX_ANSWER_YES
                                                                      : MSGBOX_ANSWER_OK;
}

int msgbox_buttons(int kind, const char *captions[4], int answers[4])
{
    struct BUTTON {
        const char *caption;
        int answer;
    };
    static constexpr BUTTON OK = {"OK", MSGBOX_ANSWER_OK}, CANCEL = {"Cancel", MSGBOX_ANSWER_CANCEL},
                            YES = {"Yes", MSGBOX_ANSWER_YES}, NO = {"No", MSGBOX_ANSWER_NO},
                            HELP = {"Help", MSGBOX_ANSWER_HELP};
    // The row is the kind. Shorter rows are filled with null captions, so COUNTS must match the
    // entries given. The first button of each row has to be the one msgbox_default_answer names.
    static constexpr BUTTON KINDS[4][4] = {
        {OK}, {OK, CANCEL}, {YES, NO}, {YES, NO, CANCEL, HELP}};
    static constexpr int COUNTS[4] = {1, 2, 2, 4};
    const int index = kind >= MSGBOX_OK && kind <= MSGBOX_HELP_YES_NO_CANCEL ? kind : MSGBOX_OK;
    // Writes only as many entries as the kind has; the rest of the caller's arrays stay untouched.
    // Kind 2 gives "Yes", "No" with answers 2, 3 and returns 2.
    for (int i = 0; i < COUNTS[index]; ++i) {
        captions[i] = KINDS[index][i].caption;
        answers[i] = KINDS[index][i].answer;
    }
    return COUNTS[index];
}

void log_msgbox_answer(const MSGBOX_REQUEST &request, int answer)
{
    // Indexed by answer, so the order must follow the MSGBOX_ANSWER values from 0 to 4.
    static constexpr const char *ANSWER_NAMES[] = {"OK", "Cancel", "Yes", "No", "Help"};
    const char *name = answer >= 0 && answer <= MSGBOX_ANSWER_HELP ? ANSWER_NAMES[answer] : "?";
    char line[MESSAGE_LENGTH];
    std::snprintf(line, sizeof line, "%s: %s -> %s", request.title, request.text, name);
    add_to_log_file("msgbox", line, true);
}

int platform_msgbox(const MSGBOX_REQUEST &request)
{
    const char *captions[4];
    int answers[4];
    const int count = msgbox_buttons(request.kind, captions, answers);
    const int chosen = show_message_box(request.title, request.text, captions, count,
                                        MESSAGE_ICON::NONE, request.detail, request.identifier);
    // The box returns a position, not an answer: for kind 3, position 2 is "Cancel" and becomes
    // answer 1. A position outside the buttons counts as the first, the default.
    const int answer = answers[chosen >= 0 && chosen < count ? chosen : 0];
    log_msgbox_answer(request, answer);
    return answer;
}

int msgbox(const char *title, const char *text, int kind, const char *detail,
           const char *identifier, int auto_close_seconds)
{
    const int answer = msgbox_default_answer(kind);
    if (title == nullptr || text == nullptr || title[0] == '\0' || text[0] == '\0'
        || kind < MSGBOX_OK || kind > MSGBOX_HELP_YES_NO_CANCEL) {
        show_system_error_message("msgbox() called with invalid parameters!");
        return answer;
    }
    // Holds the caller's pointers without copying the texts, so a presenter may rely on them only
    // until it returns.
    MSGBOX_REQUEST request;
    request.title = title;
    request.text = text;
    request.kind = kind;
    request.detail = detail;
    request.identifier = identifier;
    request.auto_close_seconds = auto_close_seconds;
    if (state().is_server_mode) {
        log_msgbox_answer(request, answer);
        return answer;
    }
    MSGBOX_PRESENTER presenter = state().msgbox_presenter;
    // The answer is not logged here. platform_msgbox does it itself, and an installed presenter
    // has to call log_msgbox_answer if its answers are to be in the log.
    return presenter != nullptr ? presenter(request) : platform_msgbox(request);
}
