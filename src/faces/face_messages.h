// face_messages.h - how the face code tells of its steps and failures. Its
// log lines and most of its boxes appear only while logging is on; a box in a
// headless or server run is logged instead, so nothing waits for a user.
#pragma once

// A log line, only while logging is on.
void face_gl_log(const char *tag, const char *message);
// While logging is on: the box "tag - reason" and the log line of the reason.
void face_gl_failure(const char *tag, const char *reason);
// An error box shown whether or not logging is on (logged, forced, where
// no box can be answered).
void face_error_box(const char *text);
// An error box only while logging is on.
void face_logged_box(const char *text);
// The box titled "Attention" that says faces were switched off, only while
// logging is on.
void face_attention_box(const char *text);
