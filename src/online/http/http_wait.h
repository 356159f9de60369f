// http_wait.h - the window kept alive while a request waits: the client's
// progress runs through the global progress dialog, which, once the wait
// has lasted a moment, shows what is awaited with a "Cancel" that ends it.
#pragma once

#include <cstdint>
#include <string>

class HTTP_PROGRESS;

// Waits shorter than this show nothing, so a quick answer does not flash a dialog.
constexpr uint64_t HTTP_WAIT_SHOWN_AFTER_MS = 500;

class HTTP_WAIT {
public:
    // Sets the client's callback for the life of this object; a cancel
    // belongs to the wait it ended, so the client starts uncancelled.
    HTTP_WAIT(HTTP_PROGRESS *client, const char *title, const char *text);
    ~HTTP_WAIT();   // the callback taken back, the dialog it opened closed
    HTTP_WAIT(const HTTP_WAIT &) = delete;
    HTTP_WAIT &operator=(const HTTP_WAIT &) = delete;

private:
    bool on_progress(uint32_t total, int32_t percentage);

    HTTP_PROGRESS *client;
    std::string title;
    std::string text;
    uint64_t started_ms = 0;
    bool is_open_tried = false;
    bool is_opened = false;
};
