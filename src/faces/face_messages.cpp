// face_messages.cpp - the face code's log lines and boxes.
#include "faces/face_messages.h"

#include <string>

#include "app/app_state.h"
#include "platform/main_window.h"
#include "utilities/program_log.h"

namespace {

// A server run shows no box at all; a headless one answers its boxes itself.
bool no_one_answers()
{
    return app_state.server_job_record != nullptr;
}

} // namespace

void face_gl_log(const char *tag, const char *message)
{
    add_to_log_file(tag, message);
}

void face_gl_failure(const char *tag, const char *reason)
{
    if (!is_logging_on())
        return;
    face_error_box((std::string(tag) + " - " + reason).c_str());
    add_to_log_file(tag, reason);
}

void face_error_box(const char *text)
{
    if (no_one_answers())
        add_to_log_file("faces", text, true);
    else
        error_msgbox(text);
}

void face_logged_box(const char *text)
{
    if (is_logging_on())
        face_error_box(text);
}

void face_attention_box(const char *text)
{
    if (!is_logging_on())
        return;
    if (no_one_answers())
        add_to_log_file("faces", text, true);
    else
        show_message_box("Attention", text, nullptr, 0, MESSAGE_ICON::INFORMATION);
}
