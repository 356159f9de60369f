// http_progress.h - HTTP_PROGRESS, the program's HTTP client on libcurl:
// form posts of named values (optionally carrying a local file as Base64),
// downloads to memory or to a file, HEAD lengths, retries, the CDATA cut of
// a reply and a throttled progress callback that can cancel a transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FOLDER;

// One form value of a post. A pair whose name or value is null is not sent;
// a secret value is sent as it is but logged as asterisks.
struct HTTP_FORM_VALUE {
    const char *name = nullptr;
    const char *value = nullptr;
    bool is_secret = false;
};

// The total (the first argument) and a whole percentage 0..100; true cancels.
using HTTP_PROGRESS_CALLBACK = std::function<bool(uint32_t total, int32_t percentage)>;

constexpr int32_t HTTP_DEFAULT_TIMEOUT_MS = 30000;
constexpr int32_t HTTP_LEAST_TIMEOUT_MS = 1000;
constexpr const char *HTTP_TIMEOUT_SETTING = "http_timeout_milliseconds";
// What a reply may grow to unless its caller knows better: a page of the
// league server is XML of some kilobytes, a download to memory a list or a
// page, a download to a file an add-on or a picture.
constexpr size_t HTTP_DEFAULT_REPLY_LIMIT_BYTES = size_t(1) << 20;
constexpr size_t HTTP_DEFAULT_DOWNLOAD_LIMIT_BYTES = size_t(256) << 20;
// A download to a file may take this long in all; the time-out still ends
// one that stalls.
constexpr uint32_t HTTP_FILE_DEADLINE_MS = 30u * 60u * 1000u;
// Sent with every request: some servers answer nothing to a client that
// names none.
constexpr const char *HTTP_USER_AGENT = "KVRN13/37";

// One object serves one caller at a time, on the calling thread: every
// transfer blocks until it ends, and the percent notification (and with it
// the one message-pump step) runs on that thread.
class HTTP_PROGRESS {
public:
    HTTP_PROGRESS();
    ~HTTP_PROGRESS();
    HTTP_PROGRESS(const HTTP_PROGRESS &) = delete;
    HTTP_PROGRESS &operator=(const HTTP_PROGRESS &) = delete;

    // The transfer's notification: runs the callback and one pump step at
    // most every callback_interval_ms across all clients; sets abort once
    // the callback has cancelled.
    void percent_done(int32_t percentage, bool *abort);

    // HEAD: the reported length when the status is 200, else -1 (also for
    // an empty or null address).
    int32_t content_length_of(const char *url);
    // Downloads the address: with a local name into that file of the folder
    // (one attempt; a failed one leaves an existing file as it was), else
    // into download_buffer (three attempts). An HTTP error status fails.
    bool load_file(const char *local_name, const char *url, const FOLDER *folder);
    // Posts the values to the host and path (which carries its query). Mode
    // "upload" sends the folder's file as the last field "bindata"; mode
    // "download" deletes that file first. Any reply counts, whatever its
    // status; body then holds it. A redirect is not followed: the post and
    // its values go to the host given or nowhere (a 3xx reply fails).
    bool load_page(const char *mode, const char *path, const char *host, const HTTP_FORM_VALUE *values,
                   int32_t value_count, const FOLDER *folder, const char *file_name);
    // Moves the first CDATA section of body into cdata; false when body has
    // none (or its end marker comes first).
    bool cut_cdata();

    // The reason of the last failed transfer, in words for the user ("the
    // server did not answer within 30 seconds").
    const std::string &last_error() const { return error_text; }
    // Whether the last transfer's attempt ended on the time-out.
    bool timed_out = false;
    // Whether the last transfer's reply outgrew its limit.
    bool too_large = false;
    // The HTTP status of the last reply; 0 without one.
    long status = 0;

    HTTP_PROGRESS_CALLBACK callback;   // null: no progress reporting
    int32_t callback_interval_ms = 250;   // 0 or less turns the callback off
    bool cancelled = false;   // stays set for the life of the object
    uint32_t total_size = 0;   // the callback is not called while it is 0
    std::string cdata;
    std::vector<uint8_t> download_buffer;
    std::string body;
    uint32_t timeout_ms = HTTP_DEFAULT_TIMEOUT_MS;
    // A download (into memory or a file) or a page's reply that would grow
    // past its limit fails at once, so a reply from outside can take
    // neither the memory nor the disk (0: no limit).
    size_t max_download_bytes = HTTP_DEFAULT_DOWNLOAD_LIMIT_BYTES;
    size_t max_reply_bytes = HTTP_DEFAULT_REPLY_LIMIT_BYTES;
    // The whole of one page request, from connecting to the reply's last
    // byte; timeout_ms after construction. A request that runs out is not
    // tried again.
    uint32_t page_deadline_ms = HTTP_DEFAULT_TIMEOUT_MS;
    int32_t content_length = 0;

private:
    struct TRANSFER;
    bool perform(TRANSFER &transfer);
    void report_failure(const char *tag);

    void *connection = nullptr;   // CURL, kept opaque so users need not see libcurl
    std::string error_text;
};

// What a transfer waits with: the clock of the throttle (real milliseconds,
// through the clock seam when a test arms it), the pump step, and the pause
// between attempts. Tests replace them to watch; null members keep the
// defaults.
struct HTTP_TRANSFER_HOOKS {
    uint64_t (*now_ms)() = nullptr;
    void (*pump_step)() = nullptr;
    void (*pause_ms)(int32_t milliseconds) = nullptr;
};
void set_http_transfer_hooks(const HTTP_TRANSFER_HOOKS &hooks);
const HTTP_TRANSFER_HOOKS &http_transfer_hooks();
void reset_http_transfer_hooks();   // also forgets the last callback's time
uint64_t http_now_ms();
